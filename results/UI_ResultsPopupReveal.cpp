// The results popup's presentation: the entrance, the star bar, the chest's drop and opening,
// the card-by-card reveal with its speed-up, the end of the reveal and the removal.
#include <cmath>
#include <string>

#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/CinematicManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/popups/UI_PausePopup.h"
#include "data/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "results/UI_ResultInsiderXPLevelUpPopup.h"
#include "lobby/UI_DailyPopup.h"
#include "shop/UI_ChestPopup.h"
#include "shop/UI_NewStore.h"
#include "shop/UI_ShopPopup.h"
#include "shell/hud/UI_HUD.h"
#include "results/UI_ResultsEnergy_Widget.h"
#include "results/UI_ResultsGems_Widget.h"
#include "results/UI_ResultsPopup.h"
#include "results/Quillmoor_InstanceField.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/PressUtil.h"
#include "shell/util/VelbrookTools.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {

// The pointer is held while the pause screen is not on.
bool Held() { return PressUtil::GetPress() && !UI_PausePopup::IsOn; }

void Fade(Handle<Sprite> s, float from, float to, float seconds) {
    if (Sprite* sprite = s.Get()) VelbrookTools::DOAlpha(*sprite, from, to, seconds);
}

}  // namespace

float UI_ResultsPopup::spd() {
    if (!SkipAnims || ShopChest) return QuickLoot ? 0.7f : 1.0f;
    return QuickLoot ? 0.35f : 0.65f;
}

int UI_ResultsPopup::GetStarBarLength() const {
    if (!LevelManager::LevelNewData) return 1;
    const int t = BattleStatsProfile::Turns();
    const int r0 = LevelManager::LevelNewData->StarRequirements[0];
    const int r1 = LevelManager::LevelNewData->StarRequirements[1];
    if (t <= r1) return barWidths[2];
    if (t > r0) return std::max(kMinBarWidth + 30, barWidths[1] - 20 * (t - r0));
    if (r0 == r1) return barWidths[2];
    const float share = static_cast<float>(t - r0) / static_cast<float>(r1 - r0);
    return barWidths[1] + static_cast<int>(std::lround(share * static_cast<float>(barWidths[2] - barWidths[1])));
}

Routine UI_ResultsPopup::AnimateEntrance() {
    co_await Wait::NextFrame();
    EnsureBooked();
    const bool victory = _stars >= 1;
    if (!ShopChest) Fade(Backdrop, 0, 1, 0.3f);
    if (GameObject* captured = CapturedRow.Get()) captured->transform().SetLocalScale(victory ? Vec3{0, 0, 1} : Vec3{1, 1, 1});
    co_await Wait::Seconds(0.2f);
    if (!QuickLoot) {
        if (Label* title = TitleLabel.Get()) Tweens::PunchScale(title->gameObject(), 0.5f, 0.4f);
        if (GameObject* panel = ResultPanel.Get()) {
            panel->transform().SetLocalScale({0.5f, 0.5f, 1});
            Tweens::Scale(*panel, 1, 0.4f)->SetEase(Ease::OutBack);
        }
    }
    if (GameObject* chest = ChestNode.Get()) chest->SetActive(victory || QuickLoot);
    if (!QuickLoot && !victory) {
        // A defeat has no chest and no reveal: the buttons rise at once.
        if (GameObject* row = ButtonRow.Get()) Tweens::MoveLocalY(*row, buttonPos, 0.5f)->SetEase(Ease::OutQuint);
        revealEnded_ = true;
        co_return;
    }
    if (!QuickLoot) {
        // 3. The battle goes; the star bar fills star by star.
        CinematicManager::HideAll();
        for (int i = 0; i < _stars && i < 3; ++i) {
            const int width = i == _stars - 1 ? GetStarBarLength() : barWidths[static_cast<std::size_t>(i)];
            if (Sprite* bar = StarBar.Get()) {
                Handle<Sprite> h = StarBar;
                Tweens::To([h] { return h ? static_cast<float>(h->Width()) : 0.0f; },
                           [h](float w) {
                               if (Sprite* b = h.Get()) b->SetWidth(static_cast<int>(w));
                           },
                           static_cast<float>(width), 0.35f);
                (void)bar;
            }
            co_await Wait::Seconds(0.35f * 0.7f);
            if (Sprite* star = ProgressStars[static_cast<std::size_t>(i)].Get()) {
                star->SetSpriteName(StateManager::DarkMode() ? "star_dark" : "star_tile2");
                star->SetAlpha(1);
                Tweens::PunchScale(star->gameObject(), 1.0f, 0.5f);
            }
            co_await Wait::Seconds(0.35f * 0.3f);
            SoundManager::PlayEffect(AudioConfig::StarUpdate, 1 + 0.25f * static_cast<float>(i), 0.65f);
        }
        if (SoundManager* s = SoundManager::Instance().Get()) s->PlayMusic(AudioConfig::ChestMusic, 0.75f);
        if (Label* turns = TurnLabel.Get()) {
            turns->SetText(std::to_string(BattleStatsProfile::Turns()) + " " + LanguageManager::Get("level_turns"));
            VelbrookTools::DOAlpha(*turns, 0, 1, 0.3f);
        }
        co_await Wait::Seconds(1);
        if (GameObject* tip = TapTip.Get()) tip->SetActive(true);
        // 5. Hold to continue.
        co_await Wait::Until([] { return Held(); });
        if (GameObject* tip = TapTip.Get()) tip->SetActive(false);
        if (GameObject* captured = CapturedRow.Get()) Tweens::Scale(*captured, 1, 0.35f);
    }
    // 6. The chest drops.
    GameObject* chest = Chest ? &Chest->gameObject() : nullptr;
    const float target = QuickLoot ? -static_cast<float>(offsetChestY) : (chest ? chest->transform().LocalPosition().y : 0.0f);
    if (chest) {
        Fade(Chest, 0, 1, 0.3f);
        chest->transform().SetLocalPosition({0, 50, 0});
        Tweens::MoveLocalY(*chest, target, 0.5f)->SetEase(Ease::OutBounce);
    }
    Fade(ChestShadow, 0, 0.4f, 0.5f);
    SoundManager::PlayEffect(AudioConfig::Slide);
    co_await Wait::Seconds(0.25f);
    // 7. Landing.
    // A level chest lands with its own sound (bronze, or silver and gold); a store chest without.
    if (chestType == Enums::ChestTypes::Bronze) SoundManager::PlayEffect(AudioConfig::EnergyCharge);
    else if (chestType == Enums::ChestTypes::Silver || chestType == Enums::ChestTypes::Gold) SoundManager::PlayEffect(AudioConfig::XPCollect);
    SoundManager::PlayEffect(AudioConfig::ChestOpen);
    co_await Wait::Seconds(QuickLoot && !ShopChest ? 0.15f : 0.4f);
    // 8.
    if (!ShopChest) {
        if (GameObject* tip = TapTip.Get()) tip->SetActive(!QuickLoot);
        StartCoroutine(WaitForTapToReveal());
    }
    if (ShopChest || QuickLoot) {
        if (ShopChest) UserProfile::SetChestsOpenedCounter(UserProfile::ChestsOpenedCounter() + 1);
        RevealItems();
    }
}

Routine UI_ResultsPopup::WaitForTapToReveal() {
    // From the next frame on, the pointer held (outside the pause screen) opens the chest.
    co_await Wait::NextFrame();
    co_await Wait::Until([] { return Held(); });
    SoundManager::PlayEffect(AudioConfig::ClickSmall);
    SoundManager::PlayEffect(AudioConfig::QuickSlide);
    if (!Opening) RevealItems();
}

void UI_ResultsPopup::RevealItems() {
    if (chestRevealed || clicked) return;
    clicked = true;
    if (GameObject* tip = TapTip.Get()) tip->SetActive(false);
    openChest_ = StartCoroutine(OpenChest());
}

Routine UI_ResultsPopup::CheckForSpeedUpTap() {
    // The frame the opening starts counts.
    while (!PressUtil::GetPressDown()) co_await Wait::NextFrame();
    SkipAnims = true;
}

Routine UI_ResultsPopup::OpenChest() {
    chestRevealed = true;
    Opening = true;
    ShowSkipBtn();
    speedUp_ = StartCoroutine(CheckForSpeedUpTap());
    const float e = chestType == Enums::ChestTypes::ShopGem ? 176.0f : chestType == Enums::ChestTypes::ShopSuperGem ? 210.0f : 140.0f;
    if (ShopChest) co_await Wait::Seconds(0.15f);
    else if (Sprite* backdrop = Backdrop.Get()) VelbrookTools::DOAlpha(*backdrop, 1, 0.2f);
    if (!QuickLoot) {
        if (GameObject* panel = ResultPanel.Get()) Tweens::Scale(*panel, 0, 0.45f);
        if (Sprite* c = Chest.Get()) {
            Tweens::PunchScale(c->gameObject(), 1.0f, 0.3f);
            Tweens::MoveLocalY(c->gameObject(), -static_cast<float>(offsetChestY), 0.4f)->SetEase(Ease::InOutCubic);
        }
        if (Sprite* s = ChestShadow.Get()) Tweens::MoveLocalY(s->gameObject(), -static_cast<float>(offsetChestY) - 60, 0.4f);
        SoundManager::PlayEffect(AudioConfig::Slide);
        co_await Wait::Seconds(0.35f);
    }
    // 4. Open.
    if (Sprite* c = Chest.Get()) c->SetSpriteName(chestSprite + "_open");
    if (Sprite* lid = ChestLid.Get()) {
        lid->SetSpriteName(chestSprite + "_lid");
        lid->gameObject().SetActive(true);
        lid->gameObject().transform().SetLocalPosition({0, -static_cast<float>(offsetChestY) + 80, 0});
    }
    if (Sprite* glow = ChestOpenGlow.Get()) glow->gameObject().SetActive(true);
    if (GameObject* row = CardRow.Get()) row->transform().SetLocalPosition({0, e, 0});
    // 5. One card after the other, in prize order.
    const Vec3 origin = Chest ? Chest->gameObject().transform().Position() + Vec3{0, 40, 0} : Vec3{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        UI_RewardItem* card = items[i].Get();
        if (!card) continue;
        SoundManager::PlayEffect(AudioConfig::ChestItem, Random::Range(0.9f, 1.2f), 0.65f);
        card->gameObject().SetActive(true);
        cardReveals_.push_back(card->StartCoroutine(card->AnimateEntrance(origin, i + 1 == items.size())));
        if (Sprite* c = Chest.Get()) {
            Tweens::PunchScale(c->gameObject(), Vec3{0.2f, 0, 0}, spd() * 0.2f, 2);
            Tweens::LocalJump(c->gameObject(), c->gameObject().transform().LocalPosition(), 20, 1, spd() * 0.3f);
        }
        co_await Wait::Seconds(0.15f);
        SoundManager::PlayEffect(AudioConfig::Match2, Random::Range(0.9f, 1.1f), 0.65f);
        co_await Wait::NextFrame();
        co_await Wait::While([] { return UI_RewardItem::Animating; });
    }
    // 6. The row settles.
    if (GameObject* skip = SkipBtn.Get()) skip->SetActive(false);
    clicked = false;
    if (Sprite* glow = ChestOpenGlow.Get()) glow->gameObject().SetActive(false);
    if (GameObject* row = CardRow.Get()) {
        const int n = static_cast<int>(items.size());
        const float k = n > 4 ? 2.5f : static_cast<float>(n - 1) * 0.5f;
        const float x = ShopChest ? row->transform().LocalPosition().x - 1.5f * static_cast<float>(UI_RewardItem::OffsetCard)
                                  : k * static_cast<float>(UI_RewardItem::OffsetCard);
        Tweens::MoveLocalX(*row, x, 0.2f);
    }
    co_await Wait::Seconds(0.2f);
    FinishChestReveal();
    // No re-issued order counts as being delivered any more.
    Quillmoor_InstanceField::GetInstance().InitPayOutParm();
}

void UI_ResultsPopup::ShowSkipBtn() {
    const bool store = UI_NewStore::instance() || UI_ChestPopup::Instance || UI_DailyPopup::Instance();
    if (GameObject* skip = SkipBtn.Get()) skip->SetActive(store);
}

void UI_ResultsPopup::SkipProcess() {
    if (revealEnded_) return;
    // The card reveals and the opening stop before the end runs, so that it runs once.
    for (const RoutineHandle& h : cardReveals_) Scheduler::Stop(h);
    cardReveals_.clear();
    StopCoroutine(openChest_);
    UI_RewardItem::Animating = false;
    clicked = false;
    if (Sprite* glow = ChestOpenGlow.Get()) glow->gameObject().SetActive(false);
    FinishChestReveal();
    // No re-issued order counts as being delivered any more.
    Quillmoor_InstanceField::GetInstance().InitPayOutParm();
}

void UI_ResultsPopup::FinalShow() {
    const bool daily = static_cast<bool>(UI_DailyPopup::Instance());
    const bool store = UI_NewStore::instance() || UI_ChestPopup::Instance;
    if (!ShopChest || !(daily || store)) return;
    if (GameObject* row = CardRow.Get()) {
        Tweens::Kill(row);
        row->transform().SetLocalPosition({0, daily ? -15.0f : 42.0f, 0});
    }
    DisplayAnimation();
    StartCoroutine(ShowAni());
}

void UI_ResultsPopup::DisplayAnimation() {
    if (!items.empty())
        if (UI_RewardItem* first = items.front().Get()) first->ResetParent();
    // The last prize takes the first tile.
    const int n = static_cast<int>(items.size());
    for (int k = 0; k < n; ++k) {
        UI_RewardItem* card = items[static_cast<std::size_t>(n - 1 - k)].Get();
        if (!card) continue;
        card->FinalState();
        card->UpdateFinalView(k);
        card->gameObject().SetActive(false);
    }
}

Routine UI_ResultsPopup::ShowAni() {
    for (std::size_t k = items.size(); k-- > 0;) {
        if (UI_RewardItem* card = items[k].Get()) card->gameObject().SetActive(true);
        co_await Wait::Seconds(0.15f);
    }
}

void UI_ResultsPopup::FinishChestReveal() {
    if (revealEnded_) return;
    revealEnded_ = true;
    Opening = false;
    if (GameObject* skip = SkipBtn.Get()) skip->SetActive(false);
    Fade(Chest, 1, 0, 0.3f);
    Fade(ChestShadow, 0.4f, 0, 0.3f);
    Fade(ChestGlow, 0.6f, 0, 0.3f);
    if (Sprite* lid = ChestLid.Get()) lid->gameObject().SetActive(false);
    FinalShow();
    for (const Handle<UI_RewardItem>& h : items)
        if (UI_RewardItem* card = h.Get()) card->FinishShowing();
    if (_stars == 1 && !QuickLoot) LowStarsTip();
    if (ShopChest) {
        // The store may go on.
        UI_ChestPopup::IsWaitingForReturn = UI_ShopPopup::IsWaitingForReturn = false;
        // A daily chest has no button of its own: the daily popup's Collect closes it.
        if (IsDailyChest() && !IsBundleChest()) return;
        if (GameObject* m = MainButton.Get()) m->SetActive(true);
        for (GameObject* o : {LevelMainButton.Get(), LevelNextButton.Get()})
            if (o) o->SetActive(false);
        if (GameObject* row = ButtonRow.Get()) Tweens::MoveLocalY(*row, buttonPos, 0.4f)->SetEase(Ease::OutQuint);
        return;
    }
    if (QuickLoot) {
        // The map ends its quick loot (mask, collect button, the drop shown as taken).
        if (QuickLootFinished) QuickLootFinished();
    } else {
        if (GameObject* panel = ResultPanel.Get()) Tweens::Scale(*panel, 1, 0.4f);
        if (GameObject* row = CardRow.Get()) Tweens::MoveLocalY(*row, 50, 0.5f)->SetEase(Ease::OutExpo);
        // The back button's badge tells of what waits in the lobby once the prizes are in.
        CheckForTeamNotification();
        CheckForChestKeys();
        CheckForStores();
        // The XP was booked at set-up; its level-up shows now, unless the onboarding's token
        // step takes the third Forest level over: the tutorial then shows the panel and slides
        // the button row in itself when its talk is done (ShowContinueButton). A player past
        // that step (levelling hero 0 or done) who replays a level with three Forest records
        // gets no second lesson: writing the step again would send the onboarding back.
        const Enums::TutorialFlow flow = UserProfile::TutorialFlow();
        const bool beforeTokens = static_cast<int>(flow) <= static_cast<int>(Enums::TutorialFlow::Tokens_04);
        if (!StateManager::DarkMode() && beforeTokens &&
            UserProfile::GetLevelProgress_Light(Enums::StageType::Forest, false).size() == 3) {
            Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGuide(DataUpEnums::GuideStepID::WinInThirdLevel);
            TutorialManager::SetTutorialFlow(Enums::TutorialFlow::Tokens_04);
            if (GameObject* row = ButtonRow.Get()) Tweens::Kill(row);
            TutorialManager::LoadTutorial();
            return;
        }
        if (UserProfile::IsLevelingUp())
            if (UI_ResultInsiderXPLevelUpPopup* panel = XPLevelUpFader.Get()) {
                panel->gameObject().SetActive(true);
                panel->Setup();
            }
        for (Component* counter : {static_cast<Component*>(EnergyCounter.Get()), static_cast<Component*>(GemCounter.Get())})
            if (counter) counter->gameObject().SetActive(true);
        if (GameObject* row = ButtonRow.Get()) Tweens::MoveLocalY(*row, buttonPos, 0.4f)->SetEase(Ease::OutQuint);
    }
    ReleaseAfterReveal();
}

void UI_ResultsPopup::ReleaseAfterReveal() {
    // Over the level details the top bar's counters come back.
    if (StateManager::ScreenState() == Enums::ScreenState::LevelDetails)
        if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->ShowAllTops(true);
    // The quick-loot lesson waits for the prizes to be in before it takes the screen back.
    if (TutorialManager::LastTutorialMoment() == Enums::TutorialMoment::Quickloot) {
        Tutorial::WaitTrigger = false;
        TutorialManager::SetLastTutorialMoment(Enums::TutorialMoment::None);
    }
}

void UI_ResultsPopup::ShowContinueButton() {
    if (UserProfile::IsLevelingUp())
        if (UI_ResultInsiderXPLevelUpPopup* panel = XPLevelUpFader.Get()) {
            panel->gameObject().SetActive(true);
            panel->Setup();
        }
    if (GameObject* row = ButtonRow.Get()) Tweens::MoveLocalY(*row, buttonPos, 0.4f)->SetEase(Ease::OutQuint);
}

void UI_ResultsPopup::DestroyMyself() {
    if (Instance.Get() == this) Instance.Reset();
    // A quick loot's popup goes from over the map, which stays: the shared blackout it raised
    // goes with it, so that the map is neither dimmed nor cut off from touches.
    if (QuickLoot && !ShopChest)
        if (Sprite* blackout = MainBlackout().Get()) VelbrookTools::DOAlpha(*blackout, 0, 0.15f);
    Handle<GameObject> me = gameObject().GetHandle();
    Tweens::Delay(0.15f, [me] {
        if (GameObject* o = me.Get()) Destroy(o);
    });
}

}  // namespace qm
