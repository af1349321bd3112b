// The results popup's template, drawn in code for the 720 x 1280 design screen, top to bottom
// in drawing order: the backdrop, the counters, the title and the result panel (stars and
// turns, or the defeat's shortcuts), the captured enemies, the chest and the card row, the
// buttons, the low-stars tip, the energy panel, the message strip and the XP level-up panel.
#include <memory>
#include <string>

#include "battle/flow/LevelManager.h"
#include "data/LevelDB.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "results/ResultsArt.h"
#include "results/UI_ResultInsiderXPLevelUpPopup.h"
#include "results/UI_ResultsEnergy_Widget.h"
#include "results/UI_ResultsGems_Widget.h"
#include "results/UI_ResultsPopup.h"
#include "results/UI_RewardItem.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {

constexpr const char* A = ResultsArt::kAtlas;
constexpr Color kGold{1, 0.86f, 0.3f, 1};
constexpr Color kPale{0.93f, 0.9f, 1, 1};

// Layout of the design screen (centre origin).
constexpr float kCountersY = 580;
constexpr float kTitleY = 470;
constexpr float kStarsY = 312;  // the stars' tops stay under the subtitle (level and number)
constexpr float kCapturedY = 175;
constexpr float kCardRowY = 140;
constexpr float kTapTipY = -340;  // 300 above the button row at rest (the set-up places it)
constexpr float kButtonsY = 150;  // the buttons above the button row's resting height

std::string T(const char* key) { return LanguageManager::Get(key); }

GameObject* Button(GameObject& parent, const std::string& name, const std::string& caption, Vec3 pos, int w, int h,
                   const std::string& colour, int depth) {
    return PopupLayout::AddButton(parent, name, caption, pos, w, h, colour, depth);
}

}  // namespace

void UI_ResultsPopup::Build(GameObject& root, UI_ResultsPopup& popup) {
    PopupLayout::AddPanel(root, 40);
    popup.Backdrop = ResultsArt::AddSprite(root, "Backdrop", A, "results_backdrop", {0, 0, 0}, 720, 1600, 40);

    // Counters.
    GameObject* energy = ResultsArt::AddNode(root, "EnergyCounter", {-150, kCountersY, 0});
    auto* ew = energy->AddComponent<UI_ResultsEnergy_Widget>();
    energy->AddComponent<Widget>()->SetDimensions(170, 56);
    ew->bg = ResultsArt::AddSprite(*energy, "Bg", A, "HeroBoxSquare", {0, 0, 0}, 170, 56, 41);
    ew->icon = ResultsArt::AddSprite(*energy, "Icon", "CollectionFXAtlas", "icon_energy", {-64, 0, 0}, 44, 44, 42);
    ew->label = ResultsArt::AddLabel(*energy, "Label", "", 28, {14, 0, 0}, 130, 42, Color::White());
    popup.EnergyCounter = ew->GetHandle<UI_ResultsEnergy_Widget>();
    GameObject* gems = ResultsArt::AddNode(root, "GemCounter", {150, kCountersY, 0});
    auto* gw = gems->AddComponent<UI_ResultsGems_Widget>();
    gw->bg = ResultsArt::AddSprite(*gems, "Bg", A, "HeroBoxSquare", {0, 0, 0}, 140, 56, 41);
    gw->icon = ResultsArt::AddSprite(*gems, "Icon", "CollectionFXAtlas", "icon_gems", {-44, 0, 0}, 44, 44, 42);
    gw->label = ResultsArt::AddLabel(*gems, "Label", "", 28, {14, 0, 0}, 100, 42, Color::White());
    popup.GemCounter = gw->GetHandle<UI_ResultsGems_Widget>();

    // Title, ribbon and the result panel.
    GameObject* success = ResultsArt::AddNode(root, "SuccessNode", {0, 0, 0});
    popup.SuccessNode = success->GetHandle();
    ResultsArt::AddSprite(*success, "Ribbon", A, "ribbon_victory", {0, kTitleY, 0}, 560, 130, 43);
    GameObject* defeat = ResultsArt::AddNode(root, "DefeatNode", {0, 0, 0});
    popup.DefeatNode = defeat->GetHandle();
    ResultsArt::AddSprite(*defeat, "Ribbon", A, "ribbon_defeat", {0, kTitleY, 0}, 560, 130, 43);
    // The set-up shows the one the battle's end calls for; until then (the frame the popup is
    // attached in) neither the victory's nor the defeat's parts are drawn.
    success->SetActive(false);
    defeat->SetActive(false);
    popup.TitleLabel = ResultsArt::AddLabel(root, "Title", "", 58, {0, kTitleY + 8, 0}, 500, 45, kGold);
    popup.SubtitleLabel = ResultsArt::AddLabel(root, "Subtitle", "", 28, {0, kTitleY - 70, 0}, 400, 45, kPale);

    GameObject* panel = ResultsArt::AddNode(*success, "ResultPanel", {0, kStarsY, 0});
    popup.ResultPanel = panel->GetHandle();
    ResultsArt::AddSprite(*panel, "StarBarBg", A, "bar_bg", {0, -40, 0}, 210, 26, 44);
    Handle<Sprite> bar = ResultsArt::AddSprite(*panel, "StarBar", A, "progress_bar_yellow", {-97, -40, 0}, kMinBarWidth, 18, 45);
    bar->SetPivot(Pivot::Left);
    popup.StarBar = bar;
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i - 1) * 110.0f;
        ResultsArt::AddSprite(*panel, "StarSlot" + std::to_string(i + 1), A, "star_slot", {x, 30, 0}, 92, 92, 46);
        Handle<Sprite> star = ResultsArt::AddSprite(*panel, "Star" + std::to_string(i + 1), A, "star_tile2", {x, 30, 0}, 92,
                                                    92, 47, {1, 1, 1, 0});
        popup.ProgressStars[static_cast<std::size_t>(i)] = star;
    }
    popup.TwoStarLabel = ResultsArt::AddLabel(*panel, "TwoStars", "", 18, {0, -70, 0}, 80, 46, kPale);
    popup.ThreeStarLabel = ResultsArt::AddLabel(*panel, "ThreeStars", "", 18, {100, -70, 0}, 80, 46, kPale);
    popup.TurnLabel = ResultsArt::AddLabel(*panel, "Turns", "", 24, {0, -100, 0}, 300, 46, Color::White());

    // The defeat's shortcuts.
    const std::array<const char*, 5> shortcuts{"results_go_heroes", "results_go_map", "results_go_chests",
                                               "results_go_spirit", "results_go_bonds"};
    const std::array<const char*, 5> icons{"shortcut_heroes", "shortcut_map", "shortcut_chests", "shortcut_spirit",
                                           "shortcut_bonds"};
    GameObject* helps = ResultsArt::AddNode(*defeat, "Shortcuts", {0, 120, 0});
    ResultsArt::AddLabel(*helps, "Hint", T("results_defeat_hint"), 26, {0, 150, 0}, 560, 46, kPale);
    for (std::size_t i = 0; i < shortcuts.size(); ++i) {
        const float x = (static_cast<float>(i) - 2.0f) * 128.0f;
        GameObject* b = ResultsArt::AddNode(*helps, std::string("DefeatGo") + std::to_string(i + 1) + "Button", {x, 40, 0});
        b->AddComponent<Widget>()->SetDimensions(116, 150);
        ResultsArt::AddSprite(*b, "Frame", A, "shortcut_frame", {0, 0, 0}, 116, 150, 46);
        ResultsArt::AddSprite(*b, "Icon", A, icons[i], {0, 16, 0}, 76, 76, 47);
        ResultsArt::AddLabel(*b, "Caption", T(shortcuts[i]), 18, {0, -50, 0}, 110, 48, Color::White());
        popup.DefeatShortcuts[i] = b->GetHandle();
    }

    // Captured enemies (filled at set-up).
    GameObject* captured = ResultsArt::AddNode(root, "CapturedRow", {0, kCapturedY, 0});
    popup.CapturedRow = captured->GetHandle();

    // Chest and card row.
    GameObject* chest = ResultsArt::AddNode(root, "ChestNode", {0, 0, 0});
    popup.ChestNode = chest->GetHandle();
    popup.ChestGlow = ResultsArt::AddSprite(*chest, "ChestGlow", A, "chest_glow", {0, -40, 0}, 420, 420, 47, {1, 1, 1, 0.6f});
    popup.ChestShadow = ResultsArt::AddSprite(*chest, "ChestShadow", A, "chest_shadow", {0, -120, 0}, 260, 60, 48, {1, 1, 1, 0});
    popup.ChestOpenGlow = ResultsArt::AddSprite(*chest, "ChestOpenGlow", A, "chest_glow", {0, -150, 0}, 520, 520, 48);
    popup.ChestOpenGlow->gameObject().SetActive(false);
    popup.Chest = ResultsArt::AddSprite(*chest, "Chest", A, "chest_00", {0, -40, 0}, 240, 200, 49, {1, 1, 1, 0});
    popup.ChestLid = ResultsArt::AddSprite(*chest, "ChestLid", A, "chest_00_lid", {0, 40, 0}, 240, 120, 50);
    popup.ChestLid->gameObject().SetActive(false);
    GameObject* cards = ResultsArt::AddNode(root, "CardRow", {0, kCardRowY, 0});
    popup.CardRow = cards->GetHandle();
    // The first cards' objects, made with the popup (ahead of the battle's end) and only
    // filled at set-up; the set-up makes any further card and leaves the shells it does not take hidden.
    for (int i = 0; i < UI_ResultsPopup::kCardShells; ++i)
        popup.cardShells.push_back(UI_RewardItem::BuildCard(*cards, "Card" + std::to_string(i + 1))->GetHandle<UI_RewardItem>());
    GameObject* tapTip = ResultsArt::AddNode(root, "TapTip", {0, kTapTipY, 0});
    ResultsArt::AddLabel(*tapTip, "Label", T("results_tap"), 30, {0, 0, 0}, 500, 60, Color::White());
    tapTip->SetActive(false);
    popup.TapTip = tapTip->GetHandle();

    // Buttons. The row rests at the screen's foot (the set-up places it); its buttons stand
    // kButtonsY above that, clear of the bottom edge.
    GameObject* row = ResultsArt::AddNode(root, "ButtonRow", {0, -900, 0});
    popup.ButtonRow = row->GetHandle();
    popup.MainButton = Button(*row, "MainButton", T("results_quit"), {0, kButtonsY, 0}, 280, 96, "red", 60)->GetHandle();
    popup.MainButton->SetActive(false);
    Handle<Sprite> ready = ResultsArt::AddSprite(*row, "ReadyGlow", A, "button_glow", {-150, kButtonsY, 0}, 320, 140, 59);
    popup.ReadyGlow = ready->gameObject().GetHandle();
    popup.LevelMainButton = Button(*row, "LevelMainButton", T("results_quit"), {-150, kButtonsY, 0}, 260, 96, "red", 60)->GetHandle();
    popup.LevelMainHideButton =
        Button(*row, "LevelMainHideButton", T("results_quit"), {-150, kButtonsY, 0}, 260, 96, "grey", 60)->GetHandle();
    // The badge of the back button: something waits in the lobby (a hero, the chest keys, a stall).
    Handle<Sprite> badge = ResultsArt::AddSprite(*popup.LevelMainButton.Get(), "Notification", A, "badge_dot", {112, 36, 0}, 36, 36, 66);
    badge->gameObject().SetActive(false);
    popup.Notification = badge->gameObject().GetHandle();
    for (bool greyed : {false, true}) {
        GameObject* next = Button(*row, greyed ? "LevelNextHideButton" : "LevelNextButton", T("results_next"), {150, kButtonsY, 0}, 260,
                                  96, greyed ? "grey" : "green", 60);
        if (GameObject* caption = next->FindChild("Face/Caption")) caption->transform().SetLocalPosition({-30, 4, 0});
        GameObject* face = next->FindChild("Face");
        GameObject* cost = ResultsArt::AddNode(face ? *face : *next, "Cost", {78, 2, 0});
        ResultsArt::AddSprite(*cost, "Icon", "CollectionFXAtlas", "icon_energy", {-16, 0, 0}, 30, 30, 63);
        popup.nextEnergyLabels.push_back(ResultsArt::AddLabel(*cost, "EnergyLabel", "", 24, {12, 0, 0}, 40, 63, Color::White()));
        (greyed ? popup.LevelNextHideButton : popup.LevelNextButton) = next->GetHandle();
    }
    Handle<Sprite> hand = ResultsArt::AddSprite(*row, "HandScaler", A, "hand_pointer", {230, kButtonsY - 50, 0}, 70, 80, 64);
    popup.HandScaler = hand->gameObject().GetHandle();
    for (GameObject* o : {popup.LevelMainButton.Get(), popup.LevelMainHideButton.Get(), popup.LevelNextButton.Get(),
                          popup.LevelNextHideButton.Get(), popup.ReadyGlow.Get(), popup.HandScaler.Get()})
        o->SetActive(false);

    // The skip button of a store or daily chest's reveal (hidden until the opening shows it).
    popup.SkipBtn = Button(root, "SkipBtn", T("results_skip"), {0, -520, 0}, 220, 84, "blue", 62)->GetHandle();
    popup.SkipBtn->SetActive(false);

    // The tip of a 1-star victory.
    GameObject* vic = ResultsArt::AddNode(root, "VicTip", {0, -330, 0});
    ResultsArt::AddLabel(*vic, "Hint", T("results_lowstars_hint"), 22, {0, 60, 0}, 560, 55, kPale);
    // The five tips take turns in one place (a carousel; the first four have a dark look).
    for (std::size_t i = 0; i < icons.size(); ++i) {
        GameObject* b = ResultsArt::AddNode(*vic, std::string("VicTipButton") + std::to_string(i + 1), {0, -10, 0});
        b->AddComponent<Widget>()->SetDimensions(116, 150);
        ResultsArt::AddSprite(*b, "Frame", A, "shortcut_frame", {0, 0, 0}, 116, 150, 55);
        ResultsArt::AddSprite(*b, "Icon", A, icons[i], {0, 16, 0}, 76, 76, 56);
        if (i + 1 < icons.size()) {
            Handle<Sprite> dark = ResultsArt::AddSprite(*b, "IconDark", A, icons[i], {0, 16, 0}, 76, 76, 56);
            dark->SetColor(kDarkIcon);
            dark->gameObject().SetActive(false);
        }
        ResultsArt::AddLabel(*b, "Caption", T(shortcuts[i]), 18, {0, -50, 0}, 110, 57, Color::White());
        popup.VicTipButtons[i] = b->GetHandle();
    }
    vic->SetActive(false);
    popup.VicTip = vic->GetHandle();

    // The energy panel.
    GameObject* energyPanel = ResultsArt::AddNode(root, "EnergyFader", {0, 0, 0});
    popup.EnergyFader = energyPanel->GetHandle();
    GameObject* dim = ResultsArt::AddNode(*energyPanel, "Blackout", {0, 0, 0});
    ResultsArt::AddSprite(*dim, "Dim", "ShellAtlas", "Blackout_black", {0, 0, 0}, 2000, 2000, 70);
    dim->AddComponent<Widget>()->SetDimensions(2000, 2000);
    ResultsArt::AddSprite(*energyPanel, "Frame", A, "levelup_panel", {0, 0, 0}, 560, 520, 71);
    ResultsArt::AddLabel(*energyPanel, "Title", T("results_energy_title"), 40, {0, 200, 0}, 500, 72, kGold);
    popup.EnergyInfoLabel = ResultsArt::AddLabel(*energyPanel, "Info", "", 22, {0, 140, 0}, 500, 72, kPale);
    popup.ADSEnergyButton = Button(*energyPanel, "ADSEnergyButton", T("results_watch_video"), {-130, 30, 0}, 220, 110, "blue", 73)->GetHandle();
    popup.ADSEnergyLabel = ResultsArt::AddLabel(*energyPanel, "ADSEnergy", "", 28, {-130, -50, 0}, 200, 74, Color::White());
    popup.BigEnergyButton = Button(*energyPanel, "BigEnergyButton", "", {130, 30, 0}, 220, 110, "green", 73)->GetHandle();
    ResultsArt::AddSprite(*popup.BigEnergyButton.Get(), "GemIcon", "CollectionFXAtlas", "icon_gems", {-40, 4, 0}, 40, 40, 76);
    popup.BigEnergyGemLabel = ResultsArt::AddLabel(*popup.BigEnergyButton.Get(), "Price", "", 30, {20, 4, 0}, 100, 76, Color::White());
    popup.BigEnergyLabel = ResultsArt::AddLabel(*energyPanel, "BigEnergy", "", 28, {130, -50, 0}, 200, 74, Color::White());
    popup.CloseEnergyButton = Button(*energyPanel, "CloseEnergyButton", T("btn_close"), {0, -170, 0}, 240, 90, "red", 73)->GetHandle();
    GameObject* mask = ResultsArt::AddNode(*energyPanel, "Mask", {0, 0, 0});
    mask->AddComponent<Widget>()->SetDimensions(2000, 2000);
    mask->SetActive(false);
    popup.Mask = mask->GetHandle();
    energyPanel->SetActive(false);

    // Message strip, share.
    popup.messagerBg = ResultsArt::AddSprite(root, "MessageBg", A, "message_strip", {0, 250, 0}, 600, 70, 90);
    popup.messagerBg->gameObject().SetActive(false);
    popup.messagerLabel = ResultsArt::AddLabel(root, "Message", "", 28, {0, 250, 0}, 580, 91, Color::White());
    popup.messagerLabel->gameObject().SetActive(false);
    popup.shareButton = Button(root, "ShareButton", T("results_share"), {280, -560, 0}, 120, 70, "blue", 60)->GetHandle();
    popup.GetRewardInPopShare = ResultsArt::AddLabel(root, "ShareToast", "", 26, {0, 515, 0}, 560, 92, kGold);
    popup.GetRewardInPopShare->gameObject().SetActive(false);

    // The XP level-up panel, over everything.
    popup.XPLevelUpFader = UI_ResultInsiderXPLevelUpPopup::Build(root)->GetHandle<UI_ResultInsiderXPLevelUpPopup>();

    // The texts the set-up writes that can be known now, as they read now: the set-up writes
    // them again (which changes nothing while they still read so), and a popup built ahead of
    // the battle's end has their layout paid before it.
    popup.SetEnergyOffer();
    popup.RefreshEnergyTexts();
    popup.SubtitleLabel->SetText(UI_ResultsPopup::SubtitleText());
    popup.TitleLabel->SetText(LanguageManager::Get("level_youwin"));  // a defeat's title is laid out at the set-up
    // The next level's energy cost, on the Next buttons (shown only when there is a next level).
    if (const std::shared_ptr<LevelData> next =
            LevelDB::GetSubLevel(LevelManager::CurrentStage, LevelManager::CurrentLevelIndex + 1))
        for (const Handle<Label>& h : popup.nextEnergyLabels)
            if (Label* l = h.Get()) l->SetText(std::to_string(next->EnergyCost));
    // The buttons no one can press before the set-up shows them, registered now.
    popup.RegisterHiddenButtons();
}

}  // namespace qm
