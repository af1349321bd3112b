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
#include "platform/ui/Label.h"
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

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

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

void UI_ArenaFinalePopup::Awake() { Open() = GetHandle<UI_ArenaFinalePopup>(); }

void UI_ArenaFinalePopup::OnDestroy() {
    if (Open().Get() == this) Open() = Handle<UI_ArenaFinalePopup>();
}

void UI_ArenaFinalePopup::Start() {
    Open() = GetHandle<UI_ArenaFinalePopup>();
    Handle<UI_ArenaFinalePopup> self = GetHandle<UI_ArenaFinalePopup>();
    PopupHelper::RegisterButton(CollectButton.Get(), [self] { if (auto* p = self.Get()) p->CollectClicked(); }, true);
    PopupHelper::RegisterButton(DoneButton.Get(), [self] { if (auto* p = self.Get()) p->DoneClicked(); }, true);
    PopupHelper::RegisterButton(ShopButton.Get(), [self] { if (auto* p = self.Get()) p->ShopClicked(); }, true);
    clicked = true;
    CreatePrizes();
    Show(DoneButton, false);
    Show(ShopButton, false);
    StoreManager::RainAllowed = false;
    StateManager::SetFirstsy(false);
    // The balance before the prize: the collection counts it up.
    SetText(ArenaCoinsLabel, UI_HUD_widget::FormatValue(UserProfile::ArenaCoins() - prizeAmount));
    PlaySound(AudioConfig::VictoryShimmer);
    ShowTimer();
    clicked = false;
}

void UI_ArenaFinalePopup::CreatePrizes() {
    const ArenaDB::Floors floors = ArenaDB::GetCurrentArena();
    const int n = static_cast<int>(floors.size());
    reached = UserProfile::ArenaLevelProgress();
    const int arena = UserProfile::ArenaProgress();
    prizeAmount = Tuning::GetArenaCoinPrize(reached - 1, arena);
    UserProfile::SaveArenaResults(n > 0 && reached == n, prizeAmount);
    UserProfile::SetArenaLevelProgress(0);
    prizeList.clear();
    floorsShown = 0;
    const std::vector<ArenaDB::Floors> all = ArenaDB::GetAllArenas();
    if (all.empty()) {
        Log::Error("CreatePrizes problemo!!!");
    } else {
        const int played = std::clamp(arena, 0, static_cast<int>(all.size()) - 1);
        floorsShown = static_cast<int>(all[static_cast<std::size_t>(played)].size());
        for (int i = 0; i < floorsShown; ++i) {
            const int prize = Tuning::GetArenaCoinPrize(i, arena);
            // The reached floor's row is marked; the others are dimmed on screen.
            prizeList += (i ? "\n" : "") + std::string(i + 1 == reached ? "> " : "  ") + std::to_string(i + 1) + "   " +
                         UI_HUD_widget::FormatValue(prize) + (SpiritRainShown() ? "   " + UI_HUD_widget::FormatValue(prize / 2) : "");
        }
    }
    SetText(PrizeListLabel, prizeList);
    SetText(StageLabel, Upper(LanguageManager::Get("arena_stage")) + " " + std::to_string(reached) + "/" +
                            std::to_string(floorsShown));
    if (auto widget = UI_ArenaWidget::Instance()) widget->CheckForArenaStatus();
}

void UI_ArenaFinalePopup::CollectClicked() {
    if (clicked) return;
    if (collected) {
        QuitScreen(false);
        return;
    }
    clicked = true;
    collected = true;
    PlaySound(AudioConfig::MagicChest);
    if (SpiritRainShown()) UserProfile::AddSpriterRains(103, prizeAmount / 2, true);
    SetText(ArenaCoinsLabel, UI_HUD_widget::FormatValue(UserProfile::ArenaCoins()));
    if (UserProfile::IsArenaCoolingDown()) {
        Show(CollectButton, false);
        Show(ShopButton, true);
        Show(DoneButton, true);
    } else if (GameObject* caption = CollectButton.Get() ? CollectButton->FindChild("Face/Caption") : nullptr) {
        if (Label* l = caption->GetComponent<Label>()) l->SetText(LanguageManager::Get("btn_done"));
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
    clicked = true;
    if (gotoShop && UserProfile::IsArenaCoolingDown()) {
        PlaySound(AudioConfig::SlideSoftReverse);
        if (auto hud = UI_HUD::Instance()) hud->TurnOff();
        StateManager::GoTo(Enums::ScreenState::Arena);
    }
    if (StoreManager::IsRaining) StoreManager::CheckForRain(false);
    PlaySound(AudioConfig::SlideSoftReverse);
    if (Open().Get() == this) Open() = Handle<UI_ArenaFinalePopup>();
    Destroy(&gameObject());
}

void UI_ArenaFinalePopup::ShowTimer() {
    if (timerOver_) return;
    const int left = UserProfile::ArenaCoolDownRemainingSecs();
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
        popup->PrizeListLabel = PopupLayout::AddLabel(*window, "PrizesNode", "", 30, {0, 120, 0}, 580, 64,
                                                      PopupLayout::kInk)
                                    ->GetHandle<Label>();
        popup->ArenaCoinsLabel = PopupLayout::AddLabel(*window, "ArenaCoinsLabels", "", 36, {0, -230, 0}, 580, 64,
                                                       PopupLayout::kInk)
                                     ->GetHandle<Label>();
        popup->CollectButton =
            PopupLayout::AddButton(*window, "CollectButton", LanguageManager::Get("market_collect"), {0, -340, 0}, 300,
                                   92, "green", 66)
                ->GetHandle();
        popup->DoneButton = PopupLayout::AddButton(*window, "DoneButton", LanguageManager::Get("btn_done"),
                                                   {150, -340, 0}, 260, 92, "red", 66)
                                ->GetHandle();
        popup->ShopButton = PopupLayout::AddButton(*window, "ShopButton", LanguageManager::Get("confirm_gotoshop"),
                                                   {-150, -340, 0}, 260, 92, "green", 66)
                                ->GetHandle();
    });
}

}  // namespace qm
