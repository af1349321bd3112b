/*
 * Shows one chapter of a stage as a page: its node list, star bar and banner, or the goals that
 * still lock it. Build makes the empty object tree, InitChapter sets the title and the book's
 * look, and ShowChapter fills in the rest from the profile and the level data. ShowChapter can run
 * again on the same page, and UnlockChapter relies on that to redraw it after an unlock. The stage
 * and chapter last shown are kept for this purpose.
 */
#include "lobby/map/UI_ChapterPage.h"

#include <cstdio>

#include "data/LevelDB.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "lobby/map/MapArt.h"
#include "lobby/map/UI_ChapterProgress.h"
#include "lobby/map/UI_StarNode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {
constexpr Color kGoalRed{0.93f, 0.33f, 0.3f, 1};
constexpr Color kGoalGreen{0.45f, 0.9f, 0.4f, 1};
// Five rows high. The clip region and JumpToIndex both use it, so the first row stays lined up
// with the top of the window.
constexpr int kListHeight = 5 * UI_ChapterPage::kItemSize;

void SetTexts(const std::vector<Handle<Label>>& labels, const std::string& text) {
    for (const Handle<Label>& l : labels)
        if (Label* label = l.Get()) label->SetText(text);
}
// Colours the first label alone; any others in the list keep their own colour.
void SetFirstColour(const std::vector<Handle<Label>>& labels, Color c) {
    if (!labels.empty())
        if (Label* l = labels[0].Get()) l->SetColor(c);
}
}  // namespace

// Gives the chapter's levels as a half-open range, first included and end not. With requirements
// {0, 10, 25} and 30 levels, chapter 1 is 10 to 25 and chapter 2 is 25 to 30. A chapter past the
// list gets 30 to 30, which is empty. The clamps at the end keep the range valid when the stage
// has fewer levels than the requirements expect.
UI_ChapterPage::Span UI_ChapterPage::ChapterSpan(Enums::StageType stage, int chapter) {
    const std::vector<int>& req = StoreDB::GetRestLevelRequirements(stage);
    const auto levels = LevelDB::GetStage(stage);
    const int count = levels ? static_cast<int>(levels->size()) : 0;
    Span s;
    s.first = chapter == 0 ? 0 : (chapter < static_cast<int>(req.size()) ? req[chapter] : count);
    s.end = chapter + 1 < static_cast<int>(req.size()) ? req[chapter + 1] : count;
    if (s.end > count) s.end = count;
    if (s.first > s.end) s.first = s.end;
    return s;
}

// Numbers the chapters through all stages in one row. With five chapters a stage, chapter 3 of
// stage 2 would get 13.
int UI_ChapterPage::RewardIndex(Enums::StageType stage, int chapter) {
    return chapter + Tuning::ChaptersPerStage * Enums::ToInt(stage);
}

// Makes one record for each level of the chapter and returns two results by reference: the stars
// earned in it, and the one-based place of the next level to play, or 0 when that level is not in
// this chapter. With a span of 10 to 25 and 12 levels done, levels 10 and 11 carry their stars and
// nextPos is 3.
std::vector<std::shared_ptr<StarNodeData>> UI_ChapterPage::BuildRecords(Enums::StageType stage, int chapter,
                                                                        bool unlocked, int& starTotal, int& nextPos) {
    starTotal = 0;
    nextPos = 0;
    const Span span = ChapterSpan(stage, chapter);
    const auto levels = LevelDB::GetStage(stage);
    const std::vector<UserProfile::LevelProgress> records = UserProfile::GetLevelProgress(stage, true);
    const int done = static_cast<int>(records.size());
    std::vector<std::shared_ptr<StarNodeData>> out;
    for (int L = span.first; L < span.end; ++L) {
        auto node = std::make_shared<StarNodeData>();
        node->Stage = stage;
        node->LevelIndex = L;
        node->IsBoss = levels && L < static_cast<int>(levels->size()) && (*levels)[L] && (*levels)[L]->IsBoss();
        node->ChapterIndex = chapter;
        if (unlocked && L < done) {
            node->StarProgress = records[L].Stars;
            node->IsDropAvailable = records[L].DropAvailable;
            starTotal += records[L].Stars;
        } else if (unlocked && L == done) {
            // The next level to play is marked by -1 stars, which sets it apart from a level with
            // a record. Levels beyond it, and all levels of a locked chapter, keep the defaults of
            // StarNodeData.
            node->StarProgress = -1;
            node->IsDropAvailable = true;
        }
        if (L == done && nextPos == 0) nextPos = L - span.first + 1;
        out.push_back(std::move(node));
    }
    return out;
}

void UI_ChapterPage::InitChapter(int posIndex) {
    SetTexts(TitleLabels, LanguageManager::Get("level_chapter") + " " + std::to_string(posIndex + 1));
    if (GameObject* content = listContent.Get()) content->SetActive(true);
    // The list stays invisible until ShowChapter sets the alpha for an open or a locked chapter.
    if (Widget* f = NodesFader.Get()) f->SetAlpha(0);
    if (GameObject* lock = lockNode.Get()) lock->SetActive(false);
    const float x = gameObject().transform().LocalPosition().x;
    gameObject().transform().SetLocalPosition({x, static_cast<float>(HeightShift), 0});
    // The flag keeps a second InitChapter from adding the handler twice, and tells OnDestroy
    // whether there is one to remove.
    if (Events* hub = Events::Instance().Get(); hub && !subscribed_) {
        hub->UI_On_DarkMode.Add(this, &UI_ChapterPage::OnDarkMode);
        subscribed_ = true;
    }
    darkBanners_ = UserProfile::IsDarkModeUnlocked();
    // The dark atlas has to be registered before OnDarkMode below can switch the banner to it.
    // That call also applies the current mode, since the event is only heard from now on.
    if (darkBanners_) MapArt::RegisterDarkBanners();
    OnDarkMode(darkBanners_ && StateManager::DarkMode());
}

void UI_ChapterPage::OnDarkMode(bool isDark) {
    if (Sprite* frame = MainBg.Get()) frame->SetSpriteName(isDark ? "StoneBGframeDark" : "StoneBGframe");
    // Until InitChapter has seen dark mode unlocked, the banner's atlas is left alone, because the
    // dark one may not be registered yet.
    if (Sprite* banner = chapterBanner.Get(); banner && darkBanners_)
        banner->SetAtlas(isDark ? MapArt::kDarkBannerAtlas : MapArt::kAtlas);
}

void UI_ChapterPage::OnDestroy() {
    if (!subscribed_) return;
    // The handler was added with a plain this, so it must be removed before the page goes.
    if (Events* hub = Events::Instance().Get()) hub->UI_On_DarkMode.Remove(this, &UI_ChapterPage::OnDarkMode);
    subscribed_ = false;
}

void UI_ChapterPage::ShowChapter(Enums::StageType stage, int chapter) {
    gameObject().SetActive(true);
    stage_ = stage;
    chapter_ = chapter;
    // Chapters up to and including the progress value are open: a progress of 2 opens chapters 0,
    // 1 and 2.
    Unlocked = UserProfile::GetChapterProgress(stage, Enums::ModeType::Current) >= chapter;
    int stars = 0, k = 0;
    list = BuildRecords(stage, chapter, Unlocked, stars, k);
    const Span span = ChapterSpan(stage, chapter);

    // The node list: one cell a record, top to bottom.
    GameObject* content = listContent.Get();
    // The old nodes are destroyed and their handles dropped before new ones are built, so showing
    // a page again does not pile up rows.
    for (const Handle<UI_StarNode>& h : allNodes)
        if (UI_StarNode* n = h.Get()) Destroy(&n->gameObject());
    allNodes.clear();
    if (content)
        for (std::size_t i = 0; i < list.size(); ++i) {
            UI_StarNode* node = UI_StarNode::Build(*content, "Node" + std::to_string(i),
                                                   {0, -static_cast<float>(i) * kItemSize, 0});
            node->SetData(list[i], static_cast<int>(i));
            allNodes.push_back(node->GetHandle<UI_StarNode>());
        }
    // Places the next level ScrolSize rows down from the top. If ScrolSize were 4 and k were 6,
    // the list would start at row 2, and the next level, row 5, would be the fourth one visible. A
    // locked chapter starts at the top.
    JumpToIndex(Unlocked && k > ScrolSize ? k - ScrolSize : 0);

    if (UI_ChapterProgress* bar = progressWidget.Get()) {
        if (Unlocked) bar->SetupUnlocked(stars, StarGoal(span), RewardIndex(stage, chapter));
        else bar->SetupLocked();
    }
    // The title of the chapter (the stall of its base enemy kind names it).
    const StoreDB::StoreDataRaw* stall =
        StoreDB::GetStoreDataRaw(static_cast<Enums::EnemyType>(Enums::ToInt(stage) * 15 + chapter * 3));
    // The enemy kind above counts 15 a stage and 3 a chapter, so stage 2, chapter 1 looks up kind
    // 33. When it has no stall, the subtitle is emptied so that no text of an earlier chapter
    // remains.
    SetTexts(SubTitleLabels, stall ? LanguageManager::Get(stall->ChapterKey) : std::string());
    if (Sprite* banner = chapterBanner.Get()) {
        char name[32];
        // The pattern must match the names MapArt registers. Both banner atlases use the same
        // names, so OnDarkMode can swap the atlas without touching the name.
        std::snprintf(name, sizeof name, "banner_%02d_%02d", Enums::ToInt(stage), chapter);
        banner->SetSpriteName(name);
        banner->SetColor(Unlocked ? Color::White() : Color{70 / 255.0f, 78 / 255.0f, 120 / 255.0f, 0.5f});
    }
    if (Sprite* frame = MainBg.Get()) frame->SetColor(Unlocked ? Color::White() : Color{0.45f, 0.5f, 0.55f, 1});
    if (GameObject* lock = lockNode.Get()) lock->SetActive(!Unlocked);
    if (Widget* f = NodesFader.Get()) f->SetAlpha(Unlocked ? 1.0f : 0.2f);

    // Reset on each call, so a chapter that is already open never counts as ready to unlock.
    ReadyToUnlock = false;
    if (!Unlocked) {
        const std::vector<int>& starReq = StoreDB::GetStarRequirements(stage);
        // A chapter past the end of the star list asks for 0 stars, which is met at once.
        const int need = chapter < static_cast<int>(starReq.size()) ? starReq[chapter] : 0;
        const int have = UserProfile::StarCount();
        const bool starsMet = have >= need;
        SetTexts(Goal1Labels, std::to_string(have) + "/" + std::to_string(need));
        SetFirstColour(Goal1Labels, starsMet ? kGoalGreen : kGoalRed);
        if (Sprite* border = starBorder.Get()) border->SetColor(starsMet ? kGoalGreen : kGoalRed);
        if (Sprite* mark = Goal1Sprite.Get()) mark->SetSpriteName(starsMet ? "checkmark" : "x_close_icon");
        std::string boss = LanguageManager::Get("chapter_boss");
        // The chapter index counts from 0, so put in as it is it names the chapter before this
        // one: the page titled 3 has index 2 and asks for the boss of chapter 2.
        if (const auto at = boss.find("_X_"); at != std::string::npos) boss.replace(at, 3, std::to_string(chapter));
        const int records = static_cast<int>(UserProfile::GetLevelProgress(stage, false).size());
        // The goal is met once the last level before this chapter has a record. If the chapter
        // starts at level 10, that level is 9, and 9 < records needs at least 10 records.
        const bool bossMet = span.first - 1 < records;
        SetTexts(Goal2Labels, boss);
        SetFirstColour(Goal2Labels, bossMet ? kGoalGreen : kGoalRed);
        if (Sprite* mark = Goal2Sprite.Get()) mark->SetSpriteName(bossMet ? "checkmark" : "x_close_icon");
        ReadyToUnlock = starsMet && bossMet;
        // UnlockChapter does not test the goals itself; the button being active only when both are
        // met is what guards it.
        if (GameObject* button = unlockButton.Get()) button->SetActive(ReadyToUnlock);
        if (GameObject* lock = lockNode.Get()) {
            Vec3 p = lock->transform().LocalPosition();
            // The lock block moves up when the unlock button shows beneath it, and back to the
            // middle when it does not.
            p.y = ReadyToUnlock ? 58.0f : 0.0f;
            lock->transform().SetLocalPosition(p);
        }
    }
}

void UI_ChapterPage::JumpToIndex(int i) {
    // Index 0 is accepted even for an empty list, so a page without levels still gets its start
    // position. Other indexes must name an existing row, or the call changes nothing.
    if (i < 0 || (i > 0 && i >= static_cast<int>(list.size()))) return;
    // The content moves up one row height for each index. With rows of 100, index 0 puts the
    // content at 200, the centre of the top row in a window from -250 to 250. Index 2 puts it at
    // 400, and row 2, built at -200, lands on 200.
    topIndex_ = i;
    if (GameObject* content = listContent.Get())
        content->transform().SetLocalPosition({0, static_cast<float>(kListHeight / 2 - kItemSize / 2 + i * kItemSize), 0});
}

void UI_ChapterPage::UnlockChapter() {
    if (clicked_) return;
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::VictoryShimmer);
    UserProfile::UnlockChapter(stage_);
    // Holds off further presses until the delayed redraw has run. The profile call takes only the
    // stage, so a second press in between would ask for another unlock.
    clicked_ = true;
    Handle<UI_ChapterPage> self = GetHandle<UI_ChapterPage>();
    Tweens::Delay(0.05f, [self] {
        // The page may be destroyed during the delay, so it is looked up again through the handle
        // before anything is touched.
        UI_ChapterPage* page = self.Get();
        if (!page) return;
        page->clicked_ = false;
        page->ShowChapter(page->stage_, page->chapter_);
        if (Sprite* hl = page->Highlight.Get()) WidgetTweens::Alpha(*hl, 1, 0, 2.0f);
        page->ShowProgressWidget();
    });
}

void UI_ChapterPage::HighlightPage() {
    // Build leaves the glow at alpha 0; each highlight starts it at full and fades it out, so it
    // ends hidden again.
    if (Sprite* hl = Highlight.Get()) WidgetTweens::Alpha(*hl, 1, 0, 0.7f);
    Tweens::PunchScale(gameObject(), 0.2f, 0.4f, 10, 1);
}

void UI_ChapterPage::ShowProgressWidget() {
    if (UI_ChapterProgress* bar = progressWidget.Get()) bar->ToggleVisibility(true);
}
void UI_ChapterPage::HideProgressWidget() {
    if (UI_ChapterProgress* bar = progressWidget.Get()) bar->ToggleVisibility(false);
}

// Creates the objects and stores their handles, with empty texts and placeholder sprites. The page
// has no chapter yet, so InitChapter and then ShowChapter must follow.
UI_ChapterPage* UI_ChapterPage::Build(GameObject& parent, const std::string& name) {
    GameObject* root = GameObject::Create(name, &parent).Get();
    auto* w = root->AddComponent<Widget>();
    w->SetDimensions(560, 860);
    auto* page = root->AddComponent<UI_ChapterPage>();
    Sprite* frame = MapArt::AddSprite(*root, "Frame", "StoneBGframe", {0, 0, 0}, 560, 860, 10);
    frame->SetType(Sprite::Type::Sliced);
    page->MainBg = frame->GetHandle<Sprite>();
    // Lies one depth below the frame and is 40 larger each way, so the glow shows as a rim of 20
    // around the page.
    Sprite* hl = MapArt::AddSprite(*root, "Highlight", "select_glow", {0, 0, 0}, 600, 900, 9, {1, 1, 0.8f, 0});
    hl->SetType(Sprite::Type::Sliced);
    page->Highlight = hl->GetHandle<Sprite>();
    page->chapterBanner = MapArt::AddSprite(*root, "Banner", "banner_00_00", {0, 360, 0}, 520, 120, 12)->GetHandle<Sprite>();
    page->TitleLabels.push_back(PopupLayout::AddLabel(*root, "Title", "", 36, {0, 378, 0}, 480, 14, Color::White())
                                    ->GetHandle<Label>());
    page->SubTitleLabels.push_back(
        PopupLayout::AddLabel(*root, "SubTitle", "", 26, {0, 332, 0}, 480, 14, Color{0.95f, 0.92f, 1, 1})
            ->GetHandle<Label>());
    // The node list, clipped to five rows.
    GameObject* listRoot = GameObject::Create("List", root).Get();
    listRoot->transform().SetLocalPosition({0, -20, 0});
    Panel* panel = PopupLayout::AddPanel(*listRoot, 8);
    panel->SetClipping(Panel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 520, static_cast<float>(kListHeight)});
    auto* nodesFader = listRoot->AddComponent<Widget>();
    nodesFader->SetDimensions(520, kListHeight);
    page->NodesFader = nodesFader->GetHandle<Widget>();
    auto* scroll = listRoot->AddComponent<ScrollView>();
    scroll->movement = ScrollView::Movement::Vertical;
    page->scrollView = scroll->GetHandle<ScrollView>();
    // The rows hang on a child of their own, so JumpToIndex can move them while the clip region on
    // the list root stays in place.
    GameObject* content = GameObject::Create("Content", listRoot).Get();
    page->listContent = content->GetHandle();
    // The star-reward bar.
    UI_ChapterProgress* bar = UI_ChapterProgress::Build(*root);
    bar->gameObject().transform().SetLocalPosition({0, -370, 0});
    page->progressWidget = bar->GetHandle<UI_ChapterProgress>();
    // The lock block: the two goals and the unlock button.
    GameObject* lock = GameObject::Create("Lock", root).Get();
    // The lock block uses depths 40 to 43, above the frame, banner and titles at 10 to 14.
    Sprite* lockBg = MapArt::AddSprite(*lock, "LockBg", "progress_bar_back", {0, 0, 0}, 460, 240, 40, {0, 0, 0, 0.85f});
    lockBg->SetType(Sprite::Type::Sliced);
    page->LockBg = lockBg->GetHandle<Sprite>();
    MapArt::AddSprite(*lock, "LockIcon", "icon_lock", {0, 80, 0}, 44, 52, 41);
    page->starBorder = MapArt::AddSprite(*lock, "StarBorder", "star_node", {-150, 20, 0}, 34, 34, 41)->GetHandle<Sprite>();
    page->Goal1Labels.push_back(PopupLayout::AddLabel(*lock, "Goal1", "", 30, {0, 20, 0}, 240, 42, kGoalRed)->GetHandle<Label>());
    page->Goal1Sprite = MapArt::AddSprite(*lock, "Goal1Mark", "x_close_icon", {150, 20, 0}, 40, 40, 41)->GetHandle<Sprite>();
    page->Goal2Labels.push_back(PopupLayout::AddLabel(*lock, "Goal2", "", 26, {0, -40, 0}, 280, 42, kGoalRed)->GetHandle<Label>());
    page->Goal2Sprite = MapArt::AddSprite(*lock, "Goal2Mark", "x_close_icon", {170, -40, 0}, 40, 40, 41)->GetHandle<Sprite>();
    GameObject* unlock = PopupLayout::AddButton(*lock, "UnlockButton", LanguageManager::Get("btn_unlock"), {0, -170, 0},
                                                240, 84, "green", 43);
    page->unlockButton = unlock->GetHandle();
    Handle<UI_ChapterPage> self = page->GetHandle<UI_ChapterPage>();
    RegisterButton(unlock, [self] {
        if (UI_ChapterPage* p = self.Get()) p->UnlockChapter();
    }, true);
    // The button and its block start hidden. ShowChapter turns the block on for a locked chapter,
    // and the button only once its goals are met.
    unlock->SetActive(false);
    lock->SetActive(false);
    page->lockNode = lock->GetHandle();
    return page;
}

}  // namespace qm
