#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// The lobby scene (build index 1) until the lobby is built: the event hub, the main screen's
// stand-in, the lobby's quit question, the popup nest and the logo nest that puts the loading
// screen or the logo's outro over it. On its first frame the screen state becomes the lobby.
class LobbyScene : public Cloneable<LobbyScene, Behaviour> {
public:
    static constexpr int kBuildIndex = 1;

    static void Register();
    static void Build();

protected:
    void Start() override;
};

}  // namespace qm
