/*
 * Shows one pending XP level at a time and books it when the player collects. Setup fills the
 * labels from the profile as it stands before the level-up and starts AnimateIntro, which brings
 * the button in last. CallItQuits then raises the level and either runs Setup again for the next
 * one or reports, hides the panel and saves. GeneralManager's needNextLevelUp and beforeLevelUp
 * carry the starting level across such a chain.
 */
#include "results/UI_ResultInsiderXPLevelUpPopup.h"

#include <string>

#include "arena/UI_ArenaFinalePopup.h"
#include "data/Tuning.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "results/ResultsArt.h"
#include "results/UI_ResultsPopup.h"
#include "shell/audio/AudioConfig.h"
#include "shop/UI_ArenaSalePopup.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/Boot.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"
#include "shell/util/VelbrookTools.h"
#include "shell/util/iPhoneXAutoOffset.h"

namespace qm {

namespace {

// Swaps only the first occurrence and returns the text unchanged when there is none: "Gain _X_
// gems" with "_X_" and "20" gives "Gain 20 gems".
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

void UI_ResultInsiderXPLevelUpPopup::Awake() { Instance = GetHandle<UI_ResultInsiderXPLevelUpPopup>(); }

void UI_ResultInsiderXPLevelUpPopup::OnDestroy() {
    // Only the panel still registered clears the handle, so an old panel's end does not drop a
    // newer one.
    if (Instance.Get() == this) Instance.Reset();
}

void UI_ResultInsiderXPLevelUpPopup::Setup() {
    // The starting level is kept only at the head of a chain. From level 7 with XP for two levels,
    // the first Setup stores 7, the second leaves it alone, and the report goes from 7 to 9.
    if (!GeneralManager::needNextLevelUp) GeneralManager::beforeLevelUp = UserProfile::XPLevel();
    // The previous collect left this true; without the reset the button would do nothing on a
    // chained level.
    clicked = false;
    // The profile still holds the old level until the collect, hence the + 1.
    if (Label* l = levelLabel.Get()) l->SetText(std::to_string(UserProfile::XPLevel() + 1));
    if (Label* l = xpCountLabel.Get())
        l->SetText(std::to_string(UserProfile::XP()) + "/" + std::to_string(UserProfile::XpRequired()));
    if (Label* l = bonusLabel.Get())
        l->SetText("+" + std::to_string(Tuning::XpAttackBonus) + "% " + LanguageManager::Get("xp_pop_atkbonus"));
    if (Label* l = attackSubLabel.Get())
        l->SetText(Replace(LanguageManager::Get("xp_pop_atkdesc2"), "_X_", std::to_string(Tuning::XpAttackBonus)));
    if (Label* l = energyTitleLabel.Get())
        l->SetText(LanguageManager::Get("xp_pop_stamina") + " +" + std::to_string(Tuning::XpRewardEnergyCap));
    if (Label* l = lootSubLabel.Get())
        l->SetText(Replace(LanguageManager::Get("xp_pop_extradesc"), "_X_", std::to_string(Tuning::XpRewardGems)));
    const float offset = Boot::IsiPhoneX() ? static_cast<float>(iPhoneXAutoOffset::OffsetSize) : 0.0f;
    // Positions count from the screen's centre: a height of 1280 gives a resting place of -640 and
    // a start of -900, and the iPhone X offset raises both. The button itself stands 220 above
    // this anchor.
    buttonPos = offset - static_cast<float>(ScreenX::Height()) / 2;
    buttonPosOut = buttonPos - 260;
    Handle<UI_ResultInsiderXPLevelUpPopup> self = GetHandle<UI_ResultInsiderXPLevelUpPopup>();
    RegisterButton(collectButton.Get(), [self] {
        if (auto* p = self.Get()) p->CallItQuits();
    }, true);
    StartCoroutine(AnimateIntro());
}

// Apart from the first frame and the wait for other popups, the pauses add up to 3.5 seconds with
// three reward rows; only then does the button slide in.
Routine UI_ResultInsiderXPLevelUpPopup::AnimateIntro() {
    if (SoundManager* s = SoundManager::Instance().Get()) s->PlaySfx(AudioConfig::XPLevel);
    if (GameObject* anchor = buttonAnchor.Get()) anchor->transform().SetLocalPosition({0, buttonPosOut, 0});
    // Everything is hidden before the first wait, which on a chained level also clears away the
    // panel just collected.
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    if (Sprite* badge = top.Get()) badge->SetAlpha(0);
    if (Label* t = levelUpText.Get()) t->SetAlpha(0);
    for (const Handle<GameObject>& h : rewardWidgets)
        if (GameObject* row = h.Get())
            if (Widget* w = row->GetComponent<Widget>()) w->SetAlpha(0);
    co_await Wait::NextFrame();
    co_await Wait::Seconds(0.7f);
    // The panel stays dark while the arena finale or the gem sale popup is up.
    co_await Wait::While([] {
        return static_cast<bool>(UI_ArenaFinalePopup::Instance()) || static_cast<bool>(UI_ArenaSalePopup::Instance());
    });
    // OnLaunchOut leaves this same widget at alpha 0, so a panel shown again depends on this fade
    // to become visible.
    if (Widget* f = fader.Get()) VelbrookTools::DOAlpha(*f, 0, 1, 0.1f);
    co_await Wait::Seconds(0.3f);
    co_await Wait::Seconds(0.3f);
    if (Label* t = levelUpText.Get()) {
        VelbrookTools::DOAlpha(*t, 0, 1, 0.4f);
        Tweens::PunchScale(t->gameObject(), 0.3f, 0.4f, 10, 1);
    }
    co_await Wait::Seconds(0.2f);
    if (Sprite* badge = top.Get()) {
        VelbrookTools::DOAlpha(*badge, 0, 1, 0.3f);
        // The badge starts at double size and drops to normal with a bounce, like a stamp.
        badge->gameObject().transform().SetLocalScale({2, 2, 1});
        Tweens::Scale(badge->gameObject(), 1, 0.5f)->SetEase(Ease::OutBounce);
    }
    co_await Wait::Seconds(0.5f);
    for (const Handle<GameObject>& h : rewardWidgets) {
        if (GameObject* row = h.Get()) {
            if (Widget* w = row->GetComponent<Widget>()) VelbrookTools::DOAlpha(*w, 0, 1, 0.5f)->SetEase(Ease::OutQuart);
            Tweens::PunchScale(*row, 0.1f, 0.3f, 10, 1);
        }
        // The pause is outside the null check, so a missing row still takes its half second and
        // the rhythm holds.
        co_await Wait::Seconds(0.5f);
    }
    if (GameObject* anchor = buttonAnchor.Get()) Tweens::MoveLocalY(*anchor, buttonPos, 0.5f)->SetEase(Ease::OutQuint);
}

void UI_ResultInsiderXPLevelUpPopup::CallItQuits() {
    // The panel stays up for a moment while it closes, and a second tap then would book another
    // level.
    if (clicked) return;
    clicked = true;
    // Booked before anything below, since the chain check and the report read the level and XP it
    // leaves behind.
    UserProfile::LevelUpXPInGameplay();
    if (SoundManager* s = SoundManager::Instance().Get()) s->PlaySfx(AudioConfig::Collect);
    auto* results = dynamic_cast<UI_ResultsPopup*>(UI_ResultsPopup::Instance.Get());
    // Without a results popup the level-up still goes through; only the counters' flashes and the
    // button refresh are skipped.
    if (results) {
        results->HighlightGems();
        results->HighlightEnergy();
    }
    if (UserProfile::IsLevelingUp()) {
        GeneralManager::needNextLevelUp = true;
        Setup();
    } else {
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForLevelUp(
            GeneralManager::beforeLevelUp, UserProfile::XPLevel(), UserProfile::GetMaxLevelIndex(false),
            UserProfile::GetMaxLevelIndex(true));
        // Cleared once the chain is reported, so that the next Setup records a new starting level
        // instead of reusing this one.
        GeneralManager::needNextLevelUp = false;
        OnLaunchOut();
        OrsinaSDK_OnFileMgr::Instance().SaveToOnLineActualTime(0);
    }
    if (results) results->ReflashNextButton();
}

// Swells the panel slightly, then hides it at once. The object is kept for later use, so its scale
// goes back to 1, and the handle covers the case that it is destroyed before the tween ends.
void UI_ResultInsiderXPLevelUpPopup::OnLaunchOut() {
    Handle<GameObject> me = gameObject().GetHandle();
    Tweens::Scale(gameObject(), 1.07f, 0.15f)->SetEase(Ease::InQuart)->OnComplete([me] {
        if (GameObject* o = me.Get()) {
            if (Widget* w = o->GetComponent<Widget>()) w->SetAlpha(0);
            o->SetActive(false);
            o->transform().SetLocalScale({1, 1, 1});
        }
    });
}

// Returns the panel inactive and with its number labels empty: whoever shows it has to activate it
// and call Setup.
UI_ResultInsiderXPLevelUpPopup* UI_ResultInsiderXPLevelUpPopup::Build(GameObject& parent) {
    GameObject* root = GameObject::Create("XPLevelUpFader", &parent).Get();
    auto* panel = root->AddComponent<UI_ResultInsiderXPLevelUpPopup>();
    Widget* w = root->AddComponent<Widget>();
    w->SetDimensions(720, 1280);
    panel->fader = w->GetHandle<Widget>();
    // Larger than the 720 by 1280 panel, so the dimming also reaches past its edges on taller or
    // wider screens.
    ResultsArt::AddSprite(*root, "Dim", "ShellAtlas", "Blackout_black", {0, 0, 0}, 2000, 2000, 80, {1, 1, 1, 0.75f});
    ResultsArt::AddSprite(*root, "Background", ResultsArt::kAtlas, "levelup_panel", {0, 60, 0}, 560, 640, 81);
    panel->top = ResultsArt::AddSprite(*root, "Top", ResultsArt::kAtlas, "xp_badge", {0, 330, 0}, 150, 150, 83);
    panel->levelLabel = ResultsArt::AddLabel(*root, "Level", "", 56, {0, 330, 0}, 140, 84, Color::White());
    panel->levelUpText = ResultsArt::AddLabel(*root, "LevelUpText", LanguageManager::Get("xp_pop_levelup"), 44, {0, 220, 0},
                                              500, 84, {1, 0.86f, 0.3f, 1});
    panel->xpCountLabel = ResultsArt::AddLabel(*root, "XpCount", "", 24, {0, 160, 0}, 400, 85, Color::White());
    panel->bar = ResultsArt::AddSprite(*root, "Bar", ResultsArt::kAtlas, "progress_bar_blue", {0, 160, 0}, 360, 30, 84);
    // Rows 88 high at steps of 100 leave a gap of 12 between them.
    const float rows[3] = {70, -30, -130};
    for (int i = 0; i < 3; ++i) {
        GameObject* row = ResultsArt::AddNode(*root, "Reward" + std::to_string(i + 1), {0, rows[i], 0});
        row->AddComponent<Widget>()->SetDimensions(480, 88);
        ResultsArt::AddSprite(*row, "Box", ResultsArt::kAtlas, "reward_row", {0, 0, 0}, 480, 88, 84);
        panel->rewardWidgets.push_back(row->GetHandle());
    }
    // The order of the rows is the order of their reveal: attack, energy, gems. Their icons and
    // labels are children of the row, so they go with it.
    GameObject* r0 = panel->rewardWidgets[0].Get();
    ResultsArt::AddSprite(*r0, "Icon", ResultsArt::kAtlas, "icon_attack", {-190, 0, 0}, 56, 56, 85);
    panel->bonusLabel = ResultsArt::AddLabel(*r0, "Bonus", "", 26, {30, 16, 0}, 380, 85, Color::White());
    panel->attackSubLabel = ResultsArt::AddLabel(*r0, "Desc", "", 18, {30, -18, 0}, 380, 85, {0.85f, 0.85f, 1, 1});
    GameObject* r1 = panel->rewardWidgets[1].Get();
    ResultsArt::AddSprite(*r1, "Icon", "CollectionFXAtlas", "icon_energy", {-190, 0, 0}, 56, 56, 85);
    panel->energyTitleLabel = ResultsArt::AddLabel(*r1, "Energy", "", 26, {30, 0, 0}, 380, 85, Color::White());
    GameObject* r2 = panel->rewardWidgets[2].Get();
    ResultsArt::AddSprite(*r2, "Icon", "CollectionFXAtlas", "icon_gems", {-190, 0, 0}, 56, 56, 85);
    panel->lootSubLabel = ResultsArt::AddLabel(*r2, "Loot", "", 22, {30, 0, 0}, 380, 85, Color::White());
    GameObject* anchor = ResultsArt::AddNode(*root, "ButtonAnchor", {0, -400, 0});
    panel->buttonAnchor = anchor->GetHandle();
    panel->collectButton =
        PopupLayout::AddButton(*anchor, "CollectButton", LanguageManager::Get("btn_collect"), {0, 220, 0}, 280, 96, "green", 86)
            ->GetHandle();
    root->SetActive(false);
    return panel;
}

}  // namespace qm
