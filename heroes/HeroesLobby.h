#pragma once

namespace qm {

class GameObject;

// The heroes' screens that live with the lobby scene rather than being loaded as popups: the
// team editor, the hero detail panel and the team power counter. The lobby scene builds them
// under its camera in this one call, below its popup nest, so that popups draw above them.
class HeroesLobby {
public:
    static void Build(GameObject& camera);
};

}  // namespace qm
