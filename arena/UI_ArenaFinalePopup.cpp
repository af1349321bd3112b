/*
 * Ends an arena run: it books the result, lists the prize of each floor, and leads the player
 * through collecting and leaving. Start calls CreatePrizes, which writes the profile and builds
 * the rows, then starts Entrance; Collection and Closing are the later coroutines. They share the
 * clicked flag, which shuts out the buttons while a sequence plays, and collected, which changes
 * what the collect button does. One handle, reached through Open, tracks the current popup.
 */
#include "arena/UI_ArenaFinalePopup.h"

#include <algorithm>

#include "arena/UI_ArenaWidget.h"
#include "data/ArenaDB.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/boot/QuillmoorIntro.h"
#include "shop/UI_ArenaSalePopup.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "stalls/StoreManager.h"

namespace qm {
namespace {

Handle<UI_ArenaFinalePopup>& Open() {
    static Handle<UI_ArenaFinalePopup> h;
    return h;
}

// Works byte by byte; the unsigned char parameter keeps bytes above 127 from reaching toupper as
// negative values, which would be undefined.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Both databases must agree. It is asked once for the prize rows and again when the prize is
// collected.
bool SpiritRainShown() {
    return Quillmoor_ControllerDB::Instance().JudgeLimit("Spriter") &&
           Quillmoor_ActionLimitDB::GetInstance().JudgeLimit("Spirite");
}

void SetText(const Handle<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}

void PlaySound(const char* clip) {
    if (auto sound = SoundManager::Instance()) sound->PlaySfx(clip);
}

void Show(const Handle<GameObject>& object, bool on) {
    if (GameObject* o = object.Get()) o->SetActive(on);
}

}  // namespace

Handle<UI_ArenaFinalePopup> UI_ArenaFinalePopup::Instance() { return Open(); }

// Published already in Awake, so that Instance finds the popup before its Start has run.
void UI_ArenaFinalePopup::Awake() { Open() = GetHandle<UI_ArenaFinalePopup>(); }

void UI_ArenaFinalePopup::OnDestroy() {
    // Clears the handle only if it still points here; a newer popup that has taken the place stays
    // registered.
    if (Open().Get() == this) Open() = Handle<UI_ArenaFinalePopup>();
}

void UI_ArenaFinalePopup::Start() {
    Open() = GetHandle<UI_ArenaFinalePopup>();
    // The buttons capture a handle instead of this, so a click that arrives after the popup is
    // gone does nothing.
    Handle<UI_ArenaFinalePopup> self = GetHandle<UI_ArenaFinalePopup>();
    PopupHelper::RegisterButton(CollectButton.Get(), [self] { if (auto* p = self.Get()) p->CollectClicked(); }, true);
    PopupHelper::RegisterButton(DoneButton.Get(), [self] { if (auto* p = self.Get()) p->DoneClicked(); }, true);
    PopupHelper::RegisterButton(ShopButton.Get(), [self] { if (auto* p = self.Get()) p->ShopClicked(); }, true);
    // Clicks are refused from here until Entrance lowers the flag at its end.
    clicked = true;
    // Has to come before the balance label below, which subtracts the prizeAmount set in there: a
    // balance of 120 with a prize of 20 starts at 100.
    CreatePrizes();
    Show(DoneButton, false);
    Show(ShopButton, false);
    if (GameObject* caption = CollectButton.Get() ? CollectButton->FindChild("Face/Caption") : nullptr)
        if (Label* l = caption->GetComponent<Label>()) l->SetText(LanguageManager::Get("market_collect"));
    StoreManager::RainAllowed = false;
    StateManager::SetFirstsy(false);
    // The balance before the prize: the collection counts it up.
    SetText(ArenaCoinsLabel, UI_HUD_widget::FormatValue(UserProfile::ArenaCoins() - prizeAmount));
    ShowTimer();
    // The stage label and the cool-down clock come in with the entrance.
    if (Label* l = StageLabel.Get()) l->SetAlpha(0);
    if (Label* l = ArenaTimerLabel.Get()) l->SetAlpha(0);
    StartCoroutine(Entrance());
}

// With 3 of 10 floors reached, the text ends in "3", then stageDarkColor, then "/10", so the
// insert stands between the two numbers.
std::string UI_ArenaFinalePopup::StageText(int reached, int floors) {
    return Upper(LanguageManager::Get("arena_stage")) + " " + std::to_string(reached) + stageDarkColor + "/" +
           std::to_string(floors);
}

Routine UI_ArenaFinalePopup::Entrance() {
    // The entrance holds back, checking once a frame, while the intro logo animates or the arena
    // sale popup is open.
    co_await Wait::NextFrame();
    while (QuillmoorIntro::AnimatingLogo || UI_ArenaSalePopup::Instance()) co_await Wait::NextFrame();
    PlaySound(AudioConfig::VictoryShimmer);
    co_await Wait::Seconds(0.2f);
    if (Label* l = StageLabel.Get()) {
        WidgetTweens::Alpha(*l, 1, 0.3f);
        Tweens::PunchScale(l->gameObject(), 0.2f, 0.3f);
    }
    // The list scrolls from floor 1 to the reached floor.
    if (GameObject* list = PrizesNode.Get()) {
        list->transform().SetLocalPosition(prizeNodeStartPos);
        Tweens::MoveLocal(*list, prizeNodeFinalPos, 1.6f);
    }
    co_await Wait::Seconds(0.7f);
    PlaySound(AudioConfig::XPCollect);
    if (Label* l = ArenaTimerLabel.Get()) WidgetTweens::Alpha(*l, 0.7f, 1);
    co_await Wait::Seconds(0.3f);
    co_await Wait::Seconds(0.1f);
    // Comes 1.1 seconds after the scroll began, so the buttons answer about half a second before
    // the 1.6 second scroll ends.
    clicked = false;
}

void UI_ArenaFinalePopup::CreatePrizes() {
    const ArenaDB::Floors floors = ArenaDB::GetCurrentArena();
    const int n = static_cast<int>(floors.size());
    // Progress and arena number are copied before the profile is written below; the rows, the
    // scroll and the stage label all work from these copies.
    reached = UserProfile::ArenaLevelProgress();
    const int arena = UserProfile::ArenaProgress();
    // Floors reached count from 1 and prize indexes from 0: reaching floor 3 pays index 2, the
    // same amount row 3 shows.
    prizeAmount = Tuning::GetArenaCoinPrize(reached - 1, arena);
    // The first argument is true only when the last floor was reached; the test of n keeps an
    // arena without floors from counting as completed.
    UserProfile::SaveArenaResults(n > 0 && reached == n, prizeAmount);
    // From here the profile no longer knows the reached floor, so a second call would read 0.
    UserProfile::SetArenaLevelProgress(0);
    for (auto& row : PrizeRows)
        if (GameObject* r = row.Get(); r && r != PrizeRow.Get()) Destroy(r);
    PrizeRows.clear();
    floorsShown = 0;
    const std::vector<ArenaDB::Floors> all = ArenaDB::GetAllArenas();
    if (all.empty()) {
        Log::Error("CreatePrizes problemo!!!");
    } else {
        // An arena number past the end shows the last arena's floors: 5 with three arenas becomes
        // index 2. The prizes still use the unclamped number.
        const int played = std::clamp(arena, 0, static_cast<int>(all.size()) - 1);
        floorsShown = static_cast<int>(all[static_cast<std::size_t>(played)].size());
        GameObject* model = PrizeRow.Get();
        const bool rain = SpiritRainShown();
        for (int i = 0; model && i < floorsShown; ++i) {
            const int prize = Tuning::GetArenaCoinPrize(i, arena);
            GameObject* row = Core::Duplicate(model).Get();
            if (!row) continue;
            row->SetName("Prize" + std::to_string(i + 1));
            row->SetActive(true);
            // Puts the reached floor's row at height 0, with lower floors above it and higher ones
            // below. With reached at 3, row 1 sits at two gapY, row 3 at 0 and row 4 at minus one
            // gapY.
            row->transform().SetLocalPosition({0, static_cast<float>((reached - i - 1) * gapY), 0});
            const auto label = [row](const char* name) -> Label* {
                GameObject* o = row->FindChild(name);
                return o ? o->GetComponent<Label>() : nullptr;
            };
            if (Label* l = label("PrizeLabels")) {
                l->SetText(UI_HUD_widget::FormatValue(prize));
                l->SetAlpha(i + 1 == reached ? 1.0f : 0.5f);
            }
            if (Label* l = label("SpriterRainLabels")) {
                // Integer division rounds down, so a prize of 15 shows 7; Collection halves
                // prizeAmount the same way.
                l->SetText(UI_HUD_widget::FormatValue(prize / 2));
                l->gameObject().SetActive(rain);
            }
            if (Label* l = label("PrizePosLabel")) l->SetText(std::to_string(i + 1));
            PrizeRows.push_back(row->GetHandle());
        }
        // The model is hidden only after the copies are made; each copy was switched on by itself.
        if (model) model->SetActive(false);
    }
    if (GameObject* list = PrizesNode.Get()) {
        // The list must stand at its resting place when this is read. The start lies reached minus
        // 1 rows lower, which brings floor 1 to the middle: two rows for floor 3, none for floor
        // 1, where nothing scrolls.
        prizeNodeFinalPos = list->transform().LocalPosition();
        prizeNodeStartPos = {prizeNodeFinalPos.x, prizeNodeFinalPos.y + static_cast<float>((1 - reached) * gapY),
                             prizeNodeFinalPos.z};
    }
    SetText(StageLabel, StageText(reached, floorsShown));
    // Last, so that the arena widget checks its status after the profile writes above.
    if (auto widget = UI_ArenaWidget::Instance()) widget->CheckForArenaStatus();
}

void UI_ArenaFinalePopup::CollectClicked() {
    if (clicked) return;
    // The button has two roles: the first click collects, and once that is done the same button
    // closes the popup.
    if (collected) {
        QuitScreen(false);
        return;
    }
    clicked = true;
    collected = true;
    StartCoroutine(Collection());
}

Routine UI_ArenaFinalePopup::Collection() {
    PlaySound(AudioConfig::MagicChest);
    co_await Wait::Seconds(0.05f);
    // The coin prize was already passed to SaveArenaResults in CreatePrizes; only this extra half
    // is added here, and the coins label merely catches up with the balance.
    if (SpiritRainShown()) UserProfile::AddSpriterRains(103, prizeAmount / 2, true);
    Show(CollectButton, false);
    SetText(ArenaCoinsLabel, UI_HUD_widget::FormatValue(UserProfile::ArenaCoins()));
    co_await Wait::Seconds(0.5f);
    // During a cool-down the player chooses between shop and done. Otherwise the collect button
    // returns with the done caption, and collected makes its next click leave.
    if (UserProfile::IsArenaCoolingDown()) {
        Show(ShopButton, true);
        co_await Wait::NextFrame();
        Show(DoneButton, true);
        co_await Wait::Seconds(0.1f);
    } else {
        if (GameObject* caption = CollectButton.Get() ? CollectButton->FindChild("Face/Caption") : nullptr)
            if (Label* l = caption->GetComponent<Label>()) l->SetText(LanguageManager::Get("btn_done"));
        Show(CollectButton, true);
        co_await Wait::Seconds(0.2f);
    }
    clicked = false;
}

void UI_ArenaFinalePopup::DoneClicked() {
    if (clicked) return;
    QuitScreen(false);
}

void UI_ArenaFinalePopup::ShopClicked() {
    if (clicked) return;
    QuitScreen(true);
}

void UI_ArenaFinalePopup::QuitScreen(bool gotoShop) {
    // Closing never lowers the flag again, so no further click can start a second closing.
    clicked = true;
    StartCoroutine(Closing(gotoShop));
}

Routine UI_ArenaFinalePopup::Closing(bool gotoShop) {
    co_await Wait::Seconds(0.2f);
    // The cool-down is checked again because it may have run out since the shop button appeared;
    // the popup then just closes without going to the arena screen.
    if (gotoShop && UserProfile::IsArenaCoolingDown()) {
        PlaySound(AudioConfig::SlideSoftReverse);
        if (auto hud = UI_HUD::Instance()) hud->TurnOff();
        StateManager::GoTo(Enums::ScreenState::Arena);
        co_await Wait::Seconds(0.05f);
    }
    if (StoreManager::IsRaining) StoreManager::CheckForRain(false);
    PlaySound(AudioConfig::SlideSoftReverse);
    co_await Wait::Seconds(0.3f);
    // Released before the destruction, so Instance stops returning this popup at once.
    if (Open().Get() == this) Open() = Handle<UI_ArenaFinalePopup>();
    Destroy(&gameObject());
}

void UI_ArenaFinalePopup::ShowTimer() {
    if (timerOver_) return;
    const int left = UserProfile::ArenaCoolDownRemainingSecs();
    // Zero seconds left still goes through the normal formatting; only a negative value fixes the
    // text at zeros, and timerOver_ then ends further queries.
    if (left < 0) {
        SetText(ArenaTimerLabel, "00:00:00");
        timerOver_ = true;
        return;
    }
    SetText(ArenaTimerLabel, Core::TimerFromSeconds(left));
}

void UI_ArenaFinalePopup::Update() {
    timerWait_ += Time::DeltaTime();
    if (timerWait_ < 1.0f) return;
    // Resetting drops any overshoot past one second, which does no harm: the text comes from the
    // profile's remaining time, not from counting these ticks.
    timerWait_ = 0;
    ShowTimer();
}

void UI_ArenaFinalePopup::RegisterTemplate() {
    Templates::Register(kTemplatePath, [](GameObject& root) {
        auto* popup = root.AddComponent<UI_ArenaFinalePopup>();
        PopupLayout::AddPanel(root, 60);
        GameObject* window = PopupLayout::AddWindow(root, Upper(LanguageManager::Get("arena_name")), {0, 0, 0}, 640,
                                                    900, 61);
        popup->StageLabel = PopupLayout::AddLabel(*window, "StageLabel", "", 40, {0, 360, 0}, 580, 64, PopupLayout::kInk)
                                ->GetHandle<Label>();
        popup->ArenaTimerLabel = PopupLayout::AddLabel(*window, "ArenaTimerLabel", "", 30, {0, 310, 0}, 580, 64,
                                                       PopupLayout::kInk)
                                     ->GetHandle<Label>();
        // The prize list: a clipped view of five rows, the reached floor's row in its middle.
        GameObject* view = GameObject::Create("Scrollview", window).Get();
        view->transform().SetLocalPosition({0, 80, 0});
        auto* clip = view->AddComponent<Panel>();
        clip->SetClipping(Panel::Clipping::SoftClip);
        clip->SetBaseClipRegion({0, 0, 560, static_cast<float>(5 * gapY)});
        clip->SetDepth(64);
        // A child of the view and not of the list, so the highlight stays on the middle row while
        // the prizes scroll past it.
        PopupLayout::AddSpriteChild(*view, "PrizeGlow", "Panel_dark", {0, 0, 0}, 540, gapY, 65,
                                    Color{1, 0.9f, 0.5f, 0.35f});
        GameObject* list = GameObject::Create("PrizesNode", view).Get();
        popup->PrizesNode = list->GetHandle();
        GameObject* row = GameObject::Create("PrizeRow", list).Get();
        // CreatePrizes finds these labels by name in each copied row; a cell renamed only here
        // would stay blank.
        const auto cell = [row](const char* name, float x, Color c) {
            Label* l = PopupLayout::AddLabel(*row, name, "", 28, {x, 1, 0}, 180, 66, c);
            return l;
        };
        cell("PrizePosLabel", -200, PopupLayout::kInk);
        cell("PrizeLabels", 0, Color{0.45f, 0.3f, 0.1f, 1});
        cell("SpriterRainLabels", 200, Color{0.3f, 0.4f, 0.75f, 1});
        popup->PrizeRow = row->GetHandle();
        popup->ArenaCoinsLabel = PopupLayout::AddLabel(*window, "ArenaCoinsLabels", "", 36, {0, -230, 0}, 580, 64,
                                                       PopupLayout::kInk)
                                     ->GetHandle<Label>();
        popup->CollectButton =
            PopupLayout::AddButton(*window, "CollectButton", LanguageManager::Get("market_collect"), {0, -340, 0}, 300,
                                   92, "green", 66)
                ->GetHandle();
        // Overlaps the collect button's area, so the two must not be visible together: Start hides
        // this one, and Collection hides the collect button before showing it.
        popup->DoneButton = PopupLayout::AddButton(*window, "DoneButton", LanguageManager::Get("btn_done"),
                                                   {150, -340, 0}, 260, 92, "red", 66)
                                ->GetHandle();
        popup->ShopButton = PopupLayout::AddButton(*window, "ShopButton", LanguageManager::Get("confirm_gotoshop"),
                                                   {-150, -340, 0}, 260, 92, "green", 66)
                                ->GetHandle();
    });
}

}  // namespace qm
