#pragma once
#include <array>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Label;
class Sprite;
class Widget;

// The daily chest (popup kind DailyPopup, opened by the Daily screen state): a free golden
// chest of the player's chest level once every Tuning::DailyRewardDuration hours from XP
// level Tuning::GiftXpLevelRequirement on. Once dark mode is unlocked it first asks whether
// the chest is taken in light or in dark mode (the answer is kept in the preference
// "dailyOptionIsDark", default dark). One button: Open, then Collect.
//
// Rules it keeps:
// - The daily-gift time is stamped by the game clock when the chest opens, not when it is
//   collected: leaving the game between the two still counts the chest as taken.
// - The button is not locked during the intro; it is locked from the opening until 2 s later
//   and while the chest's reveal still opens. An answer already chosen ignores a tap.
// - Collect recomputes the lobby's dots, closes the popup and returns to MainLobby (through
//   the state machine when the state moved away).
class UI_DailyPopup : public PopupHelper {
public:
    static Handle<UI_DailyPopup> Instance();
    static bool DailyShown();
    static constexpr const char* kOptionKey = "dailyOptionIsDark";
    // Dark mode unlocked and the stored answer dark (default true); false while locked.
    static bool IsDailyOptionDark();
    static void Reset();

    // ---- Wiring (set by the template) ----
    Handle<Widget> blackout, fader, starburstFader, mainChestNode, darkQuestionFader;
    Handle<Sprite> chestSprite, lightChest;
    std::vector<Handle<Sprite>> bgResizers;
    Handle<GameObject> openButton;
    std::vector<Handle<Label>> buttonLabels;
    std::array<Handle<Sprite>, 2> questioBGs;
    std::array<Handle<GameObject>, 2> questionHighlights;
    std::array<Handle<Sprite>, 2> questionHighlightsFlash;
    std::array<Handle<Widget>, 2> questioFaders;
    bool darkIsSelected = true;
    bool clicked = true;
    bool opened = false;

    void ButtonClicked();
    void OpenChest();
    void CollectClicked();
    void ClickedLight();
    void ClickedDark();

    static void Build(GameObject& root, UI_DailyPopup& popup);

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowQuestion();
    void UpdateOptions(bool dark);
    std::string ChestName() const;
    Routine Intro();
    Routine ButtonChange();
};

}  // namespace qm
