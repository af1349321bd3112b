#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// The lobby scene (build index 1): the event hub, the popup manager, the top bar with its
// energy regeneration, the effects manager (flying reward icons, the village's feedback
// pool), the platform game services, the lobby screen with its bottom bar and tip strip, the
// island map's stand-in, the light/dark switch and its flash (both remove themselves while
// dark mode is locked), the popup nest, the lobby's quit question and the logo nest that puts
// the loading screen or the logo's outro over it. The screen state is forgotten (Loading) as
// the scene is made; the lobby's entry sequence enters the first screen one frame later.
class LobbyScene : public Cloneable<LobbyScene, Behaviour> {
public:
    static constexpr int kBuildIndex = 1;

    static void Register();
    static void Build();

protected:
    void Start() override;
};

}  // namespace qm
