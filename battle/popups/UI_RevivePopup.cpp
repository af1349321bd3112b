/*
 * Runs the revive offer of a lost battle from entrance to exit. Set-up fills the labels, binds the
 * buttons and starts the entrance routine, which holds `clicked` until the body has faded in. The
 * gem and video paths both end in the Revive routine, which restarts the battle and destroys the
 * popup, while giving up closes it and loads the results. Tweens signal waiting routines through
 * member flags, and their callbacks go through handles, so one that fires after the popup is gone
 * does nothing.
 */
#include "battle/popups/UI_RevivePopup.h"

#include <cmath>
#include <string>

#include "battle/board/GameManager.h"
#include "battle/board/Grid.h"
#include "battle/flow/LevelManager.h"
#include "battle/board/Tile.h"
#include "data/Tuning.h"
#include "platform/core/Time.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "reporting/analytics/AnalyticsManager.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/util/Core.h"
#include "shell/state/Events.h"
#include "shell/boot/GeneralManager.h"
#include "shell/util/ScreenX.h"
#include "shell/audio/SoundManager.h"
#include "shell/state/StateManager.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/util/VelbrookTools.h"

namespace qm {

namespace {

void PlaySfx(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(clip);
}

// The caller picks the nest by member pointer; without a board the result is null.
GameObject* BoardNest(Handle<GameObject> GameManager::*nest) {
    Handle<GameManager> board = GameManager::Instance();
    return board ? ((*board).*nest).Get() : nullptr;
}

}  // namespace

// With ReviveCost 100 and three revives taken this gives 100 x 8 = 800. The count is read at each
// call, so the price being paid has to be taken before RevivedCount is raised.
int UI_RevivePopup::cost() {
    return static_cast<int>(static_cast<float>(Tuning::ReviveCost) *
                            std::pow(2.0f, static_cast<float>(RevivedCount)));
}

// ---- Set-up and entrance ----

void UI_RevivePopup::Start() { Setup(); }

void UI_RevivePopup::Setup() {
    IsOn = true;
    Widget* dim = blackout.Get();
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    if (dim) dim->SetAlpha(0);
    // The template draws both layers at 720 x 1280; here they are stretched to the real screen.
    for (Widget* w : {dim, flash.Get()})
        if (w) w->SetDimensions(ScreenX::Width(), ScreenX::Height());

    Label* first = gemCostLabels.empty() ? nullptr : gemCostLabels[0].Get();
    // Remember the normal colour before UpdateGemFontColor can paint the label red; in the other
    // order red would be kept as the normal colour.
    if (first) gemColor = first->GetColor();
    UpdateGemFontColor();
    Core::RenameLabelArray(gemCostLabels, std::to_string(cost()));
    ShowGems();
    if (GameObject* h = reviveHighlight.Get()) h->SetActive(UserProfile::Gems() >= cost());

    if (GameObject* corner = topLeftAnchor.Get())
        corner->transform().SetLocalPosition(
            {static_cast<float>(ScreenX::Width()) / 2, static_cast<float>(ScreenX::Height()) / 2, 0});
    Handle<UI_RevivePopup> self = GetHandle<UI_RevivePopup>();
    // Turns a handler into a callback that looks the popup up at click time instead of holding a
    // raw pointer.
    auto bind = [self](void (UI_RevivePopup::*handler)()) {
        return [self, handler] {
            if (auto* p = self.Get()) (p->*handler)();
        };
    };
    RegisterButton(gotoButton.Get(), bind(&UI_RevivePopup::ReviveClicked), true);
    RegisterButton(videoButton.Get(), bind(&UI_RevivePopup::ReviveADClicked), true);
    RegisterButton(closeButton.Get(), bind(&UI_RevivePopup::GiveUpClicked), true);
    RegisterButton(canelButton.Get(), bind(&UI_RevivePopup::GiveUpClicked), true);

    // The video and cancel buttons share one spot in the template, so exactly one of them is
    // shown.
    const bool videoLeft = GeneralManager::ReviveADNum > 0;
    if (GameObject* c = canelButton.Get()) c->SetActive(!videoLeft);
    if (GameObject* v = videoButton.Get()) v->SetActive(videoLeft);
    StartCoroutine(LaunchScreen());
}

void UI_RevivePopup::ShowGems() { Core::RenameLabelArray(gemHudLabels, UI_HUD_widget::FormatValue(UserProfile::Gems())); }

// Only the first label, the face layer, is recoloured; the dark layer under it stays as it is. A
// balance equal to the price counts as enough.
void UI_RevivePopup::UpdateGemFontColor() {
    Label* first = gemCostLabels.empty() ? nullptr : gemCostLabels[0].Get();
    if (first) first->SetColor(UserProfile::Gems() < cost() ? Color{1, 0, 0, 1} : gemColor);
}

Routine UI_RevivePopup::LaunchScreen() {
    clicked = true;
    if (Widget* dim = blackout.Get()) VelbrookTools::DoColor(*dim, blackoutColorLight, blackoutColor, 0.7f);
    Handle<UI_RevivePopup> self = GetHandle<UI_RevivePopup>();
    bodyFaded_ = false;
    if (Widget* body = fader.Get()) {
        VelbrookTools::DOAlpha(*body, 0, 1, 0.3f)->SetEase(Ease::InQuart)->OnComplete([self] {
            if (auto* p = self.Get()) p->bodyFaded_ = true;
        });
        Tweens::PunchScale(body->gameObject(), 0.4f, 0.4f, 5, 0.5f);
    } else {
        // With no body to fade, no tween would set the flag and the wait below would never end.
        bodyFaded_ = true;
    }
    if (Widget* glow = border.Get()) VelbrookTools::DOAlpha(*glow, 1, 0, 1.5f);
    // The routine stops with the popup, so it may read the popup's own flag.
    co_await Wait::Until([this] { return bodyFaded_; });
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlayMusic(AudioConfig::GameOverShimmer, 0.75f);
    clicked = false;
}

// ---- Revive with gems ----

void UI_RevivePopup::ReviveClicked() {
    if (clicked) return;
    // Price and balance are read once up front, so the report and the charge agree: 250 gems at a
    // price of 100 report -100, 250 and 150.
    const int price = cost();
    const int before = UserProfile::Gems();
    if (before < price) {
        PopupHelper* shop = LoadPopup(Enums::Popups::ShopPopup, BoardNest(&GameManager::StoreNest));
        if (!shop) Log::Warning("UI_RevivePopup: no shop to buy gems in");
        if (Widget* body = fader.Get()) VelbrookTools::DOAlpha(*body, 0, 0.2f);
        shop_ = shop ? shop->gameObject().GetHandle() : Handle<GameObject>();
        StartCoroutine(WaitForReturn());
        return;
    }
    clicked = true;
    StartCoroutine(Revive());
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGem(-price, DataUpEnums::CostPotID::ReviveClicked,
                                                               DataUpEnums::AddPotID::None, before, before - price);
    UserProfile::SetGems(before - price);
    RevivedCount += 1;
    AnalyticsManager::ReportRevivePurchased(RevivedCount, price);
}

Routine UI_RevivePopup::WaitForReturn() {
    co_await Wait::NextFrame();
    // The handle empties when the shop object is destroyed. If no shop could be loaded it is null
    // from the start, so the offer fades straight back in.
    co_await Wait::While([this] { return static_cast<bool>(shop_); });
    UpdateGemFontColor();
    ShowGems();
    if (Widget* body = fader.Get()) VelbrookTools::DOAlpha(*body, 1, 0.2f);
    // Switched on when the balance now covers the price, never switched off here.
    if (UserProfile::Gems() >= cost())
        if (GameObject* h = reviveHighlight.Get()) h->SetActive(true);
    co_await Wait::Seconds(0.2f);
    clicked = false;
}

// ---- Revive by video ----

void UI_RevivePopup::ReviveADClicked() {
    if (clicked) return;
    clicked = true;
    StartCoroutine(WaitClickedCD());
    if (GameObject* m = Mask.Get()) m->SetActive(true);
    if (GeneralManager* manager = GeneralManager::Instance().Get()) manager->PlayAd();
    else {
        Log::Warning("UI_RevivePopup: no global manager to play the video");
        // Stand in for a finished, failed video, so that WaitADResult takes its error branch
        // instead of waiting on.
        GeneralManager::AdSuccessful = false;
        GeneralManager::WaitForAds = false;
    }
    StartCoroutine(WaitADCD());
    StopCoroutine(adResult_);
    adResult_ = StartCoroutine(WaitADResult());
}

Routine UI_RevivePopup::WaitClickedCD() {
    co_await Wait::Seconds(0.1f);
    clicked = false;
}

Routine UI_RevivePopup::WaitADCD() {
    float countdown = 5;
    while (GeneralManager::WaitForAds) {
        if (countdown <= 0) {
            if (GameObject* m = Mask.Get()) m->SetActive(false);
            co_return;
        }
        co_await Wait::NextFrame();
        // One fixed step is taken off per frame, so the limit is really a number of frames: a step
        // of 0.02 s would give about 250.
        countdown -= Time::FixedDeltaTime();
    }
}

Routine UI_RevivePopup::WaitADResult() {
    // An answer that arrives within the first second is acted on only once that second is over.
    co_await Wait::Seconds(1);
    co_await Wait::While([] { return GeneralManager::WaitForAds; });
    if (GeneralManager::AdSuccessful) {
        GeneralManager::ReviveADNum -= 1;
        // WaitClickedCD has released the flag by now, so it is taken again to block the other
        // buttons during the revive.
        clicked = true;
        StartCoroutine(Revive());
        RevivedCount += 1;
        AnalyticsManager::ReportRevivePurchased(RevivedCount, cost());
    } else {
        PlaySfx(AudioConfig::Error);
    }
    if (GameObject* m = Mask.Get()) m->SetActive(false);
}

// ---- The revive ----

Routine UI_RevivePopup::Revive() {
    // The frame's wait lets the caller finish its charge and count before the battle is revived.
    co_await Wait::NextFrame();
    const bool dark = StateManager::IsDarkBattle();
    const char* song = LevelManager::IsLastWave() ? (dark ? AudioConfig::DarkBossSong : AudioConfig::BossSong)
                                                  : (dark ? AudioConfig::DarkBattleSong : AudioConfig::BattleSong);
    if (SoundManager* sound = SoundManager::Instance().Get()) {
        sound->PlayMusic(song, 0.75f);
        sound->PlaySfx(AudioConfig::PowerTile);
    }
    // The offer vanishes at once, but the object must live on, since this routine and the flash
    // run on it.
    if (Widget* dim = blackout.Get()) dim->SetAlpha(0);
    if (Widget* body = fader.Get()) body->SetAlpha(0);
    Handle<UI_RevivePopup> self = GetHandle<UI_RevivePopup>();
    flashDone_ = false;
    if (Widget* f = flash.Get()) {
        VelbrookTools::DOAlpha(*f, 1, 0, 0.5f)->OnComplete([self] {
            if (auto* p = self.Get()) p->flashDone_ = true;
        });
    } else {
        flashDone_ = true;
    }
    if (Events* hub = Events::Instance().Get()) hub->BATTLE_REVIVE();
    else Log::Warning("UI_RevivePopup: no event hub to revive the team");
    const Grid::TileArray tiles = Grid::AllTiles();
    // The value passed grows by 0.05 per tile: 0.2 for tile 0, 1.2 for tile 20. Empty cells are
    // skipped but still count.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (Tile* t = tiles[i]) t->AnimateRevive(static_cast<float>(i) / 20.0f + 0.2f);
    co_await Wait::Until([this] { return flashDone_; });
    PlaySfx(AudioConfig::PlayerHeal);
    Destroy(&gameObject());
}

// ---- Give up ----

void UI_RevivePopup::GiveUpClicked() {
    if (clicked) return;
    clicked = true;
    QuitPopup(true);
    LevelManager::DeadEnemies.clear();
    // The defeat's results screen (the shared results step of the battle's transitions).
    LevelManager::LoadResultsPopup();
}

// IsOn is static and outlives the popup, so it has to be cleared here.
void UI_RevivePopup::OnDisable() { IsOn = false; }

}  // namespace qm
