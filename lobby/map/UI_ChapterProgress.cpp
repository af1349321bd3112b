/*
 * Turns a chapter's star count into a bar width, or into a collect state that pays gems.
 * SetupUnlocked computes readyToCollect_, and the icons, the collect node, UpdateBar and the tap
 * all follow that flag. Set-up leaves the widget transparent, and ToggleVisibility then fades it.
 * A tap runs from OnClick through the optional LaunchGemReward dialog to GiveGemReward, which
 * clears the flag and redraws the bar.
 */
#include "lobby/map/UI_ChapterProgress.h"

#include <cmath>

#include "battle/effects/FXManager.h"
#include "data/GameSession.h"
#include "data/Tuning.h"
#include "lobby/map/MapArt.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/Quillmoor_UserDataMgr.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/hud/UI_HUD.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {
// Accepts null, so a part missing from the template is skipped. Callers test the handle first
// because taking gameObject() of an empty one would dereference null.
void SetShown(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// The cast to double comes before the division, since an integer division would give 0 for every
// count below the goal. With fullbar 400, 7 of 30 stars give 93.33, so 93, and 3 of 96 give 12.5,
// so 12. A goal of zero or less counts as full and avoids dividing by zero.
int UI_ChapterProgress::BarWidth(int starCount, int starGoal, int fullbar) {
    if (starGoal <= 0) return fullbar;
    return static_cast<int>(std::nearbyint(static_cast<double>(starCount) / starGoal * fullbar));
}

// Takes the bar's present width as the full one, so it must run before SetupUnlocked has resized
// the bar. Without a bar, fullbar keeps its value.
void UI_ChapterProgress::Setup() {
    if (Sprite* bar = progressBar.Get()) fullbar = bar->Width();
}

void UI_ChapterProgress::SetupUnlocked(int starCount, int starGoal, int chapterIndex) {
    show_ = true;
    chapterIndex_ = chapterIndex;
    if (Widget* f = fader.Get()) {
        // The running fade is finished before alpha is set to 0; otherwise it would go on writing
        // its own alpha over this one.
        Tweens::Complete(&f->gameObject());
        f->SetAlpha(0);
    }
    readyToCollect_ = false;
    Sprite* bar = progressBar.Get();
    if (starCount < starGoal) {
        if (bar) {
            // With no stars the fill is switched off rather than drawn at width 0.
            bar->gameObject().SetActive(starCount > 0);
            bar->SetWidth(BarWidth(starCount, starGoal, fullbar));
        }
        SetShown(gemIcon.Get() ? &gemIcon.Get()->gameObject() : nullptr, true);
        SetShown(checkmark.Get() ? &checkmark.Get()->gameObject() : nullptr, false);
    } else {
        if (bar) {
            bar->gameObject().SetActive(true);
            // With Build's fullbar of 400 this is 420, the width of the backing.
            bar->SetWidth(fullbar + 20);
        }
        readyToCollect_ = UserProfile::IsChapterRewardGiven(chapterIndex_, Enums::LevelMode::Easy);
        SetShown(gemIcon.Get() ? &gemIcon.Get()->gameObject() : nullptr, readyToCollect_);
        SetShown(checkmark.Get() ? &checkmark.Get()->gameObject() : nullptr, !readyToCollect_);
    }
    SetShown(collectNode.Get(), readyToCollect_);
    // The count is written even when the reward is ready; UpdateBar, called next, hides the labels
    // in that case, and they reappear with this text after the collect.
    for (const Handle<Label>& l : progressCounterLabels)
        if (Label* label = l.Get()) label->SetText(std::to_string(starCount) + "/" + std::to_string(starGoal));
    UpdateBar();
}

void UI_ChapterProgress::SetupLocked() {
    show_ = false;
    if (Widget* f = fader.Get()) f->SetAlpha(0);
}

void UI_ChapterProgress::UpdateBar() {
    if (Sprite* bar = progressBar.Get()) bar->SetSpriteName(readyToCollect_ ? "progress_bar_purple2" : "progress_bar_star");
    for (const Handle<Label>& l : progressCounterLabels)
        if (Label* label = l.Get()) label->gameObject().SetActive(!readyToCollect_);
}

void UI_ChapterProgress::ToggleVisibility(bool state) {
    if (!show_ && state != status_) return;
    status_ = state;
    if (Widget* f = fader.Get()) {
        Tweens::Kill(&f->gameObject());
        WidgetTweens::Alpha(*f, state ? 1.0f : 0.0f, 0.2f)->SetEase(Ease::InQuad);
    }
}

void UI_ChapterProgress::OnClick() {
    if (!readyToCollect_ || StateManager::ScreenState() != Enums::ScreenState::Levels) return;
    // The collect may run long after the tap, so it holds a handle and looks the bar up again. If
    // the bar is gone by then, nothing is paid.
    Handle<UI_ChapterProgress> self = GetHandle<UI_ChapterProgress>();
    auto collect = [self] {
        if (UI_ChapterProgress* p = self.Get()) p->GiveGemReward();
    };
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForChapterReward(
        chapterIndex_, UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true));
    if (LaunchGemReward) LaunchGemReward(collect);
    else collect();
}

void UI_ChapterProgress::GiveGemReward() {
    // Makes the payout happen once per set-up: the flag is cleared below, so a second call of the
    // same collect returns here.
    if (!readyToCollect_) return;
    // This amount only feeds the flying gems effect; GiveChapterReward gets just the chapter
    // index. Dark mode is tested first, so the level mode matters only outside it.
    int amount = 0;
    const Enums::LevelMode mode = Quillmoor_UserDataMgr::GetInstance().LevelModeIndex();
    if (StateManager::DarkMode()) amount = Tuning::ChapterReward;
    else if (mode == Enums::LevelMode::Normal) amount = Tuning::ChapterRewardNormal;
    else if (mode == Enums::LevelMode::Easy) amount = Tuning::ChapterReward;
    UserProfile::GiveChapterReward(chapterIndex_);
    // The start point is read while the gem is still shown, before it gives way to the checkmark.
    // A missing effects manager or HUD drops only the flight, as the reward has already been
    // given.
    if (Sprite* gem = gemIcon.Get()) {
        const Vec3 from = gem->gameObject().transform().Position();
        FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::Poof, from);
        FXManager* fx = FXManager::Instance().Get();
        UI_HUD* hud = UI_HUD::Instance().Get();
        if (fx && hud) fx->ShowFlyingItemFX(from, hud->GetGemsPos(), amount, Enums::ItemType::Gems);
    }
    SetShown(collectNode.Get(), false);
    SetShown(gemIcon.Get() ? &gemIcon.Get()->gameObject() : nullptr, false);
    SetShown(checkmark.Get() ? &checkmark.Get()->gameObject() : nullptr, true);
    // Must precede UpdateBar, which reads the flag to bring back the star fill and the counter.
    readyToCollect_ = false;
    UpdateBar();
}

UI_ChapterProgress* UI_ChapterProgress::Build(GameObject& parent) {
    GameObject* root = GameObject::Create("ChapterProgress", &parent).Get();
    auto* w = root->AddComponent<Widget>();
    w->SetDimensions(440, 60);
    w->SetAlpha(0);
    auto* bar = root->AddComponent<UI_ChapterProgress>();
    bar->fader = w->GetHandle<Widget>();
    MapArt::AddSprite(*root, "Back", "progress_bar_back", {0, 0, 0}, 420, 36, 30)->SetType(Sprite::Type::Sliced);
    Sprite* fill = MapArt::AddSprite(*root, "Bar", "progress_bar_star", {-200, 0, 0}, 400, 30, 31);
    fill->SetType(Sprite::Type::Sliced);
    // The bar grows from the back's left end: a left pivot keeps the rectangle where it
    // stood, so the left end is placed again after it.
    fill->SetPivot(Pivot::Left);
    fill->gameObject().transform().SetLocalPosition({-200, 0, 0});
    bar->progressBar = fill->GetHandle<Sprite>();
    // Set directly to the fill's width, so a bar made here has its full width without a call to
    // Setup.
    bar->fullbar = 400;
    // Gem and checkmark share one place; the set-up and the payout show one and hide the other.
    bar->gemIcon = MapArt::AddSprite(*root, "Gem", "gem_small", {215, 0, 0}, 40, 40, 33)->GetHandle<Sprite>();
    bar->checkmark = MapArt::AddSprite(*root, "Check", "checkmark", {215, 0, 0}, 40, 40, 33)->GetHandle<Sprite>();
    // An outline keeps the count readable over the bright fill.
    Label* counter = PopupLayout::AddLabel(*root, "Counter", "", 24, {0, 1, 0}, 200, 34, Color::White());
    counter->SetEffect(Label::Effect::Outline);
    counter->SetEffectColor({0.24f, 0.14f, 0.3f, 1});
    bar->progressCounterLabels.push_back(counter->GetHandle<Label>());
    // The collect label lies at the counter's position, so the two must not be active together;
    // readyToCollect_ switches them in opposite ways.
    GameObject* collect = GameObject::Create("Collect", root).Get();
    PopupLayout::AddLabel(*collect, "Label", LanguageManager::Get("btn_collect"), 26, {0, 1, 0}, 300, 34, Color::White());
    collect->SetActive(false);
    bar->collectNode = collect->GetHandle();
    Handle<UI_ChapterProgress> self = bar->GetHandle<UI_ChapterProgress>();
    PopupHelper::RegisterButton(root, [self] {
        if (UI_ChapterProgress* p = self.Get()) p->OnClick();
    }, false);
    return bar;
}

}  // namespace qm
