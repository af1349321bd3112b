#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace qm {

// The top bar of the game's screens. Until the bar is built only its presence and its
// counter routines are known: a routine started by name ("UpdateGold", "UpdateDarkGold",
// "UpdateGems", "UpdateEnergy", "UpdateXP") sets its counter to the value passed at once,
// the animation being part of the bar.
class UI_HUD : public Component {
public:
    // The bar of the current scene; null when there is none.
    static Handle<UI_HUD> Instance();

    void StartCoroutine(std::string_view routine, int value);
    void UpdateLevelDisplay() { ++levelDisplays_; }

    // The value the routine's counter shows, and whether the routine ever ran.
    int Shown(std::string_view routine) const;
    bool HasShown(std::string_view routine) const;
    int RoutinesStarted() const { return started_; }
    int LevelDisplays() const { return levelDisplays_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::map<std::string, int, std::less<>> shown_;
    int started_ = 0;
    int levelDisplays_ = 0;
};

}  // namespace qm
