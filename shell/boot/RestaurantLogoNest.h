#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// The lobby's nest of the loading screens: when the lobby loads, it puts the second loading
// screen over it once after start-up (DataManager::IsBootLoading, which it clears), and the
// logo's outro on every later load.
class RestaurantLogoNest : public Cloneable<RestaurantLogoNest, Behaviour> {
public:
    static constexpr const char* kLoadingPanelPath = "prefabs/LoadingPanel/LoadingPanel";
    static constexpr const char* kLogoPath = "prefabs/QuillmoorLogo";

protected:
    void Awake() override;
};

}  // namespace qm
