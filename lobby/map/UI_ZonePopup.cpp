/*
 * Runs the map popup: the row of stage islands, the chapter pages of the focused stage and the
 * level details. Screen changes arrive through the Events hooks set in Subscribe; the view
 * handlers start their own animations and let ShowView switch the parts on or off for the current
 * state. FocusedStage is the shared centre: scrolling, the dark-mode switch and node taps write
 * it, while the pages, title and locks are drawn from it, so it has to be right before a state
 * change. The buttons check their preconditions and then call StateManager::GoTo, or LoadLevel to
 * leave for another scene.
 */
#include "lobby/map/UI_ZonePopup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/flow/LevelManager.h"
#include "data/ColorList.h"
#include "data/GameSession.h"
#include "data/LevelDB.h"
#include "data/LevelData.h"
#include "data/Tuning.h"
#include "lobby/UI_ItemPopup.h"
#include "lobby/UI_MainScreen.h"
#include "lobby/loot/UI_ZoneLoot.h"
#include "lobby/map/UI_ChapterPage.h"
#include "lobby/map/UI_LevelInfo.h"
#include "lobby/map/UI_StarNode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/ProfileNotices.h"
#include "profile/Quillmoor_UserDataMgr.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/Boot.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"
#include "shop/UI_ConfirmationPopup.h"

namespace qm {

namespace {
constexpr int kDesignHeight = 1280;  // the height the template is laid out for
using SS = Enums::ScreenState;

Handle<UI_ZonePopup>& Current() {
    static Handle<UI_ZonePopup> h;
    return h;
}
// The profile's energy changes reach the open map; subscribed once, for the run.
void ListenToProfile() {
    // The static makes the subscription happen on the first call only, however many maps are
    // created. The handler looks the map up each time instead of capturing it, so it serves the
    // map open now and does nothing when there is none.
    static Subscription energy = ProfileNotices::EnergyChanged().Subscribe([] {
        if (UI_ZonePopup* map = UI_ZonePopup::Instance().Get()) map->CheckForEnergyLabelColor();
    });
}
void Slide(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance().Get())
        sound->PlayPitchedSfx(clip, Random::Range(0.95f, 1.2f), false, 0.65f);
}
bool Contains(const std::vector<Enums::StageType>& stages, Enums::StageType s) {
    return std::find(stages.begin(), stages.end(), s) != stages.end();
}
void SetShown(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.Get()) o->SetActive(on);
}
void SetAlpha(const Handle<Widget>& h, float a) {
    if (Widget* w = h.Get()) w->SetAlpha(a);
}
}  // namespace

Handle<UI_ZonePopup> UI_ZonePopup::Instance() { return Current(); }

std::string UI_ZonePopup::CompletionText(float share) {
    // Rounds to the nearest whole percent: 0.456 becomes 46%, and 0.996 already reads 100%.
    return std::to_string(static_cast<int>(std::lround(share * 100.0f))) + "%";
}

void UI_ZonePopup::Awake() {
    Current() = GetHandle<UI_ZonePopup>();
    ListenToProfile();
}

void UI_ZonePopup::Start() {
    for (int c = 0; c < static_cast<int>(allChapters.size()); ++c)
        if (UI_ChapterPage* page = allChapters[c].Get()) {
            page->InitChapter(c);
            page->gameObject().SetActive(false);
        }
    if (GameObject* buttons = buttonGroup.Get()) {
        // The buttons keep to the screen's foot, as the lobby's bottom bar and the light/dark
        // switch do: on a screen taller than the design's 1280 units they go down by half the
        // extra height instead of floating above the switch.
        const int extra = std::max(0, ScreenX::Height() - kDesignHeight);
        const Vec3 at = buttons->transform().LocalPosition();
        buttons->transform().SetLocalPosition({at.x, at.y - static_cast<float>(extra / 2), at.z});
        // Read back after the shift, because the slides in AnimateIntro, OnTeam and ShowLevelInfo
        // all return to buttonPos_. A screen 1380 high has 100 extra, so the resting height lies
        // 50 lower.
        buttonPos_ = buttons->transform().LocalPosition().y;
    }
    // Noted while the panel is still at rest; ShowLevelInfo starts 40 above this height and comes
    // back to it.
    if (Widget* info = LevelinfoFader.Get()) levelInfoY_ = info->gameObject().transform().LocalPosition().y;
    // The set-up's light/dark pass: it draws the islands for the active book and clears
    // firstsy, so that the next switch refocuses.
    OnDarkMode(StateManager::DarkMode());
    ReflashEnemies();
    Subscribe(true);
    if (GameObject* row = islandRow.Get())
        if (Transform* list = row->transform().Parent())
            if (auto* scroll = list->gameObject().GetComponent<ScrollView>()) {
                Handle<UI_ZonePopup> self = GetHandle<UI_ZonePopup>();
                dragSub_ = scroll->onDragStarted.Subscribe([self] {
                    if (UI_ZonePopup* z = self.Get()) z->IslandDragStarted();
                });
            }
    UpdateTrayNode(Enums::ToInt(FocusedStage));
    ShowView(StateManager::ScreenState());
}

void UI_ZonePopup::Update() {
    if (!dragging_) return;
    if (!Input::GetPress()) {
        dragging_ = false;
        return;
    }
    // An eighth of the finger's travel goes into the lean. In dark mode the movers before and
    // after the centred one rest at 66 and -66; a drag of 80 to the right gives a pull of 10, so
    // they go to 56 and -76.
    const float pull = (Input::PressPosition().x - dragStartX_) * 0.125f;
    for (std::size_t i = 0; i < islandsMoversX.size() && i < dragNotedX_.size(); ++i) {
        GameObject* mover = islandsMoversX[i].Get();
        if (!mover) continue;
        Transform& t = mover->transform();
        // Truncation to int treats anything less than one unit from 0 as the centred island, which
        // stays still. A mover that has been pulled to 0 also stays there for the rest of the
        // drag.
        if (static_cast<int>(t.LocalPosition().x) == 0) continue;
        const float noted = dragNotedX_[i];
        float x = noted - pull;
        // The clamp keeps each mover on the side it started from: one noted at 66 stops at 0
        // however far the finger goes.
        x = noted <= 0 ? std::min(x, 0.0f) : std::max(x, 0.0f);
        const Vec3 p = t.LocalPosition();
        t.SetLocalPosition({x, p.y, p.z});
    }
}

void UI_ZonePopup::IslandDragStarted() { UpdateIslandDrag(false); }

// With reset the movers go back to 0 and dragging ends. Otherwise their present x and the finger's
// x are noted as the base from which Update works out each frame, so rounding errors don't add up.
void UI_ZonePopup::UpdateIslandDrag(bool reset) {
    if (reset) {
        dragging_ = false;
        for (const Handle<GameObject>& h : islandsMoversX)
            if (GameObject* mover = h.Get()) {
                if (static_cast<int>(mover->transform().LocalPosition().x) != 0)
                    Tweens::MoveLocalX(*mover, 0, 0.1f, true)->SetEase(Ease::InQuint);
                else
                    Tweens::Complete(mover);
            }
        return;
    }
    dragNotedX_.clear();
    for (const Handle<GameObject>& h : islandsMoversX)
        dragNotedX_.push_back(h.Get() ? h.Get()->transform().LocalPosition().x : 0.0f);
    dragStartX_ = Input::PressPosition().x;
    dragging_ = true;
}

void UI_ZonePopup::UpdateTrayNode(int index) {
    const std::vector<Enums::StageType> unlocked = UserProfile::UnlockedStages();
    for (int d = 0; d < static_cast<int>(pageDots.size()); ++d) {
        Sprite* dot = pageDots[d].Get();
        if (!dot) continue;
        if (d == index) {
            dot->SetColor(Color::White());
            // The previous punch is finished and the scale set to 1 before the new one starts, so
            // quick scrolling can't leave a dot enlarged.
            Tweens::Complete(&dot->gameObject());
            dot->gameObject().transform().SetLocalScale({1, 1, 1});
            Tweens::PunchScale(dot->gameObject(), 1.0f, 0.3f, 4, 0.5f);
        } else {
            Color c = idleColor;
            c.a = Contains(unlocked, static_cast<Enums::StageType>(d)) ? 1.0f : 0.5f;
            dot->SetColor(c);
        }
    }
}

void UI_ZonePopup::OnDestroy() {
    Subscribe(false);
    // Another map may have put itself here in its own Awake, so the handle is cleared only if it
    // still names this one.
    if (Current().Get() == this) Current() = Handle<UI_ZonePopup>();
}

void UI_ZonePopup::Subscribe(bool add) {
    Events* hub = Events::Instance().Get();
    // Adding twice or removing without having added is stopped here. Without a hub subscribed_ is
    // left alone, so the call can be repeated later.
    if (!hub || add == subscribed_) return;
    subscribed_ = add;
#define QM_HOOK(list, method) \
    if (add) hub->list.Add(this, &UI_ZonePopup::method); else hub->list.Remove(this, &UI_ZonePopup::method)
    QM_HOOK(UI_On_Zone, OnZonePopup);
    QM_HOOK(UI_On_Levels, OnLevels);
    QM_HOOK(UI_On_LevelDetails, OnLevelDetails);
    QM_HOOK(UI_On_Team, OnTeam);
    QM_HOOK(UI_On_Lobby, OnLobby);
    QM_HOOK(UI_On_DarkMode, OnDarkMode);
    QM_HOOK(UI_On_LevelMode, onLevelMode);
#undef QM_HOOK
}

// ---- Views ----

void UI_ZonePopup::ShowView(SS state) {
    // Works out the parts afresh from the state, the focus and the profile, not from what was
    // shown before, so handlers can call it repeatedly. Team counts as a map view, but the island
    // row, the chapters and the details are all off in it.
    const bool map = state == SS::Zone || state == SS::Levels || state == SS::LevelDetails || state == SS::Team;
    SetAlpha(fader, map ? 1.0f : 0.0f);
    const bool zone = state == SS::Zone;
    const bool levels = state == SS::Levels;
    const bool details = state == SS::LevelDetails;
    if (GameObject* row = islandRow.Get()) row->SetActive(zone || levels || details);
    for (std::size_t i = 0; i < islands.size(); ++i)
        if (GameObject* island = islands[i].Get())
            island->SetActive(zone || static_cast<int>(i) == Enums::ToInt(FocusedStage));
    if (Widget* chapters = ChaptersFader.Get()) chapters->gameObject().SetActive(levels);
    if (Widget* info = LevelinfoFader.Get()) info->gameObject().SetActive(details);
    const bool unlocked = Contains(UserProfile::UnlockedStages(), FocusedStage);
    SetShown(SelectBtNode, zone && unlocked);
    SetShown(LockedNode, zone && !unlocked);
    // A level won with three stars offers the quick loot in place of Play and Team.
    const bool quickLoot = details && UserProfile::GetCurrentLevelProgress().Stars == 3;
    SetShown(TeamBtsNode, details && !quickLoot);
    if (UI_ZoneLoot* loot = UI_ZoneLoot::Instance().Get()) loot->ShowGroup(quickLoot);
    SetShown(levelModeRow, zone && UserProfile::LevelNormalUnlock() && !StateManager::DarkMode());
    SetShown(returnButton, levels);
    SetShown(backButton, zone || details);
}

void UI_ZonePopup::OnZonePopup(bool on) {
    // ScreenState is read as the screen being entered, so on the way out to the lobby it is
    // already MainLobby. The focus then goes back to the saved stage before the leaving animation
    // starts.
    if (StateManager::ScreenState() == SS::MainLobby) ResetIslandsAndAll();
    if (on) {
        if (StateManager::PreviousState() == SS::MainLobby) {
            Slide(AudioConfig::SlideSoft);
            // The furthest open island, taking the number of unlocked stages as its index plus
            // one: three stages give 2, none gives 0. The cast comes before the subtraction, since
            // size() is unsigned and 0 - 1 would wrap.
            const int a = std::max(0, static_cast<int>(UserProfile::UnlockedStages().size()) - 1);
            CenterOnIsland(a, true);
            StartCoroutine(AnimateIntro(true));
        }
        if (StateManager::PreviousState() == SS::Levels) ShowChapters(false);
        if (Widget* f = fader.Get()) WidgetTweens::Alpha(*f, 0, 1, 0.1f);
    } else if (StateManager::ScreenState() == SS::MainLobby) {
        Slide(AudioConfig::SlideSoftReverse);
        StartCoroutine(AnimateIntro(false));
    }
    ShowView(StateManager::ScreenState());
}

void UI_ZonePopup::OnLevels(bool on) {
    if (on) ShowChapters(true);
    // Five chapters a stage: the sixth dot serves the islands only.
    if (pageDots.size() > 5)
        if (Sprite* sixth = pageDots[5].Get()) sixth->gameObject().SetActive(!on);
    ShowView(StateManager::ScreenState());
}

void UI_ZonePopup::OnLobby(bool on) {
    if (!on) return;
    // AnimateIntro ignores a call that repeats introState_; clearing it here makes sure the next
    // opening of the map plays.
    introState_ = false;
    ShowView(SS::MainLobby);
}

Routine UI_ZonePopup::AnimateIntro(bool on) {
    if (on == introState_) co_return;
    introState_ = on;
    GameObject* buttons = buttonGroup.Get();
    const float out = buttonPos_ - (Boot::IsiPhoneX() ? 230.0f : 130.0f);
    if (!on) {
        co_await Wait::NextFrame();
        if (GameObject* b = buttonGroup.Get()) Tweens::MoveLocalY(*b, out, 0.45f)->SetEase(Ease::OutExpo);
        co_return;
    }
    // Blocks IslandClicked and BackClicked until the buttons are in place; it is cleared near the
    // end of the intro.
    clicked_ = true;
    if (buttons) {
        Tweens::Complete(buttons);
        const Vec3 p = buttons->transform().LocalPosition();
        // Put at the hidden height before the first wait, otherwise the buttons would show at rest
        // for a frame.
        buttons->transform().SetLocalPosition({p.x, out, p.z});
    }
    co_await Wait::NextFrame();
    // The title of the last open stage drops in from 400 above; the islands stand upright.
    const int a = std::max(0, static_cast<int>(UserProfile::UnlockedStages().size()) - 1);
    for (int i = 0; i < static_cast<int>(islandNames.size()); ++i)
        if (Label* name = islandNames[i].Get()) {
            Tweens::Complete(&name->gameObject());
            const Vec3 p = name->gameObject().transform().LocalPosition();
            name->gameObject().transform().SetLocalPosition({p.x, islandNamePos + (i == a ? 400.0f : 0.0f), p.z});
            if (i == a) Tweens::MoveLocalY(name->gameObject(), islandNamePos, 0.65f)->SetEase(Ease::OutBack);
        }
    UpdateIslandDrag(true);
    co_await Wait::Seconds(0.3f);
    // The handle is asked again instead of using the pointer from before the waits, as the object
    // may have gone in the meantime.
    if (GameObject* b = buttonGroup.Get()) {
        Tweens::MoveLocalY(*b, buttonPos_, 0.25f)->SetEase(Ease::OutExpo);
        co_await Wait::Seconds(0.25f);
    }
    clicked_ = false;
    // A tutorial that opened the map waits for its intro to end.
    if (Events* hub = Events::Instance().Get()) hub->TUTORIAL_CONTINUE();
}

void UI_ZonePopup::OnTeam(bool on) {
    ShowView(StateManager::ScreenState());
    // The bottom buttons make way for the team editor and come back with the level details.
    GameObject* buttons = buttonGroup.Get();
    if (!buttons) return;
    const float out = buttonPos_ - (Boot::IsiPhoneX() ? 230.0f : 130.0f);
    if (on) {
        Tweens::Complete(buttons);
        Tweens::MoveLocalY(*buttons, out, 0.25f)->SetEase(Ease::OutExpo);
    } else if (StateManager::ScreenState() == SS::LevelDetails) {
        Tweens::Complete(buttons);
        Tweens::MoveLocalY(*buttons, buttonPos_, 0.25f)->SetEase(Ease::OutExpo);
    }
}

void UI_ZonePopup::ShowChapters(bool state) {
    // OnLevelDetails doesn't touch the flag, so going from the details back to Levels returns here
    // and the chapter pages stay as they were; only a change between islands and pages does the
    // work below.
    if (state == chaptersState_) return;
    chaptersState_ = state;
    if (GameObject* dots = trayNode.Get()) {
        Tweens::Complete(dots);
        Tweens::MoveLocalY(*dots, state ? trayChapterPosY : trayStagePosY, 0.25f);
    }
    // The focused island rises over the chapter pages; the others wait at rest.
    for (int i = 0; i < static_cast<int>(islandsMoversY.size()); ++i)
        if (GameObject* mover = islandsMoversY[i].Get()) {
            Tweens::Complete(mover);
            if (i == Enums::ToInt(FocusedStage))
                Tweens::MoveLocalY(*mover, state ? islandPosUpY : islandPosY, 0.5f)->SetEase(Ease::OutBack);
            else
                mover->transform().SetLocalPosition({0, islandPosY, 0});
        }
    if (!state) {
        for (const Handle<UI_ChapterPage>& h : allChapters)
            if (UI_ChapterPage* page = h.Get()) page->gameObject().SetActive(false);
        UpdateTrayNode(Enums::ToInt(FocusedStage));
        return;
    }
    // The page to open on is the chapter reached, unless a page reports ReadyToUnlock; if several
    // do, the last one wins. The flag is read after ShowChapter has been called on the page for
    // this stage.
    int p = UserProfile::GetChapterProgress(FocusedStage, Enums::ModeType::Current);
    for (int c = 0; c < static_cast<int>(allChapters.size()); ++c)
        if (UI_ChapterPage* page = allChapters[c].Get()) {
            page->ShowChapter(FocusedStage, c);
            if (page->ReadyToUnlock) p = c;
        }
    // With five pages a progress of 5 is cut to index 4; with no pages the result is -1 and
    // nothing is centred.
    const int target = std::min(p, static_cast<int>(allChapters.size()) - 1);
    if (target < 0) {
        Log::Warning("ShowChapters not finding chapter");
        return;
    }
    UI_ChapterPage* page = allChapters[target].Get();
    UpdateTrayNode(target);
    if (CenterOnChild* centerer = chapterCenterer.Get(); centerer && page) {
        // Raising the spring for this one call makes the list jump instead of gliding; the old
        // strength is put back at once, so that later scrolling feels as before.
        const float strength = centerer->springStrength;
        centerer->springStrength = 1000;
        centerer->CenterOn(&page->gameObject());
        centerer->springStrength = strength;
    }
    if (page) page->HighlightPage();
}

void UI_ZonePopup::UpdateCenteredChapter(GameObject* object) {
    // Ignores an object that isn't a page, the page already selected and a page that isn't one of
    // this map's, so repeated centring plays no second sound or animation.
    UI_ChapterPage* page = object ? object->GetComponent<UI_ChapterPage>() : nullptr;
    if (!page || page == selectedChapter.Get()) return;
    if (std::none_of(allChapters.begin(), allChapters.end(), [page](const auto& h) { return h.Get() == page; })) return;
    Slide(AudioConfig::SlideSoft);
    // The old page is read before selectedChapter is overwritten. It moves off to HeightShift
    // while the new one comes to 0, and the progress widget is switched only on unlocked pages.
    // The first centring has no old page.
    if (UI_ChapterPage* old = selectedChapter.Get()) {
        Tweens::MoveLocalY(old->gameObject(), static_cast<float>(UI_ChapterPage::HeightShift), 0.2f);
        if (old->Unlocked) old->HideProgressWidget();
    }
    selectedChapter = page->GetHandle<UI_ChapterPage>();
    Tweens::MoveLocalY(page->gameObject(), 0, 0.4f)->SetEase(Ease::OutQuad);
    for (int c = 0; c < static_cast<int>(allChapters.size()); ++c)
        if (allChapters[c].Get() == page) UpdateTrayNode(c);
    if (page->Unlocked) page->ShowProgressWidget();
}

// ---- Islands ----

namespace {
constexpr Color kDarkTitleEffect{15 / 255.0f, 15 / 255.0f, 15 / 255.0f, 1};
}  // namespace

void UI_ZonePopup::RedrawIslands() {
    const bool dark = StateManager::DarkMode();
    const std::vector<Enums::StageType> unlockedStages = UserProfile::UnlockedStages();
    for (std::size_t s = 0; s < islands.size(); ++s) {
        const auto stage = static_cast<Enums::StageType>(s);
        const bool unlocked = Contains(unlockedStages, stage);
        if (Sprite* sprite = islandsSprites[s].Get()) {
            sprite->SetSpriteName(Enums::ToString(stage) + "_Stage" + (dark ? "_Dark" : ""));
            sprite->MakePixelPerfect();
            sprite->SetColor(unlocked ? Color::White() : outIslandColor);
        }
        if (Sprite* lock = locks[s].Get()) lock->gameObject().SetActive(!unlocked);
        if (Label* label = percentageLabels[s].Get()) {
            label->SetText(unlocked ? CompletionText(LevelDB::GetStageCompletion(stage)) : LanguageManager::Get("locked"));
            label->SetColor(unlocked ? Color{205 / 255.0f, 190 / 255.0f, 225 / 255.0f, 1}
                                     : Color{125 / 255.0f, 110 / 255.0f, 144 / 255.0f, 1});
        }
        // The title in the book's palette: its two layers and its backing.
        const std::string title = LevelManager::GetStageName(stage, dark);
        if (Label* name = islandNames[s].Get()) {
            name->SetText(title);
            name->SetColor(GetTitleColor(stage, 0, dark));
            if (dark) name->SetEffectColor(kDarkTitleEffect);
        }
        if (Label* under = s < islandNamesUnder.size() ? islandNamesUnder[s].Get() : nullptr) {
            under->SetText(title);
            under->SetColor(GetTitleColor(stage, 1, dark));
            if (dark) under->SetEffectColor(kDarkTitleEffect);
        }
        if (Sprite* back = s < islandTitleBacks.size() ? islandTitleBacks[s].Get() : nullptr)
            back->SetColor(GetTitleColor(stage, 2, dark));
    }
}

void UI_ZonePopup::ReflashEnemies() {
    for (int s = 0; s < static_cast<int>(enemieLst.size()); ++s) DisplayEnemiesLevelMode(s);
}

void UI_ZonePopup::DisplayEnemiesLevelMode(int stage) {
    if (stage < 0 || stage >= static_cast<int>(enemieLst.size())) return;
    const auto type = static_cast<Enums::StageType>(stage);
    // The number of figures to show: one more than the chapter progress in the selected mode, so
    // progress 2 shows figures 0, 1 and 2. A stage not unlocked in that mode, or a mode not
    // handled here, leaves 0 and hides them.
    int a = 0;
    switch (Quillmoor_UserDataMgr::GetInstance().LevelModeIndex()) {
        case Enums::LevelMode::Normal:
            if (Contains(UserProfile::UnlockedStages_Normal(), type))
                a = UserProfile::GetChapterProgress(type, Enums::ModeType::Normal) + 1;
            break;
        case Enums::LevelMode::Easy:
            if (Contains(UserProfile::UnlockedStages_Light(), type))
                a = UserProfile::GetChapterProgress(type, Enums::ModeType::Light) + 1;
            break;
        default:
            break;
    }
    const std::vector<Handle<Sprite>>& figures = enemieLst[static_cast<std::size_t>(stage)];
    for (int i = 0; i < static_cast<int>(figures.size()) && i < Tuning::MaxEnemies; ++i)
        if (Sprite* figure = figures[static_cast<std::size_t>(i)].Get()) figure->gameObject().SetActive(i < a);
}

// Shows or hides a stage's whole enemy layer by alpha, apart from the active flags that
// DisplayEnemiesLevelMode sets on the single figures, so neither undoes the other. The argument
// isn't used.
void UI_ZonePopup::ControllEnemyParent(bool) {
    const std::vector<Enums::StageType> open =
        StateManager::DarkMode() ? UserProfile::UnlockedStages() : UserProfile::UnlockedStages_Light();
    for (int s = 0; s < static_cast<int>(islandsAllEnemiesFader.size()); ++s)
        if (Widget* layer = islandsAllEnemiesFader[static_cast<std::size_t>(s)].Get())
            layer->SetAlpha(Contains(open, static_cast<Enums::StageType>(s)) ? 1.0f : 0.0f);
}

void UI_ZonePopup::CenterOnIsland(int stage, bool instant) {
    if (stage < 0 || stage >= static_cast<int>(islands.size())) return;
    GameObject* island = islands[stage].Get();
    CenterOnChild* centerer = islandCenterer.Get();
    if (!island) return;
    if (!centerer) {
        UpdateCenteredIsland(island);
        return;
    }
    const float strength = centerer->springStrength;
    if (instant) centerer->springStrength = 1000;
    centerer->CenterOn(island);
    centerer->springStrength = strength;
}

void UI_ZonePopup::UpdateCenteredIsland(GameObject* island) {
    const auto it = islandCenters_.find(island);
    if (it == islandCenters_.end()) {
        Log::Warning("islandCenters.ContainsKey(go)");
        return;
    }
    // Compared before FocusedStage is overwritten below; afterwards the stage would look
    // unchanged. Methods that set the focus themselves and then centre, such as OnDarkMode,
    // therefore cause no slide sound here.
    if (StateManager::ScreenState() == SS::Zone && it->second != FocusedStage) Slide(AudioConfig::SlideSoft);
    // The neighbours lean towards the centred island.
    const int c = Enums::ToInt(it->second);
    // How far the neighbours lean: 66 in dark mode, otherwise 80 plus a share of the width above
    // 640. A width of 825 gives 185 / 3.7 = 50, so 130.
    const float d = StateManager::DarkMode() ? 66.0f : std::round((ScreenX::Width() - 640) / 3.7f) + 80.0f;
    // Stops Update from writing x while the tweens below move the same objects.
    dragging_ = false;
    for (int i = 0; i < static_cast<int>(islandsMoversX.size()); ++i)
        if (GameObject* mover = islandsMoversX[i].Get()) {
            Tweens::Complete(mover);
            if (i == c) Tweens::MoveLocalX(*mover, 0, 0.5f)->SetEase(Ease::OutExpo);
            else Tweens::MoveLocalX(*mover, i < c ? d : -d, 0.5f)->SetEase(Ease::OutQuint);
        }
    FocusedStage = it->second;
    UpdateTrayNode(c);
    ShowView(StateManager::ScreenState());
}

void UI_ZonePopup::IslandClicked(int i) {
    if (i != Enums::ToInt(FocusedStage) || clicked_ || StateManager::ScreenState() != SS::Zone) return;
    if (!Contains(UserProfile::UnlockedStages(), FocusedStage)) return;
    if (GameObject* island = islands[i].Get()) Tweens::PunchScale(*island, 0.3f, 0.2f, 1, 1);
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::Click);
    MainClicked();
}

void UI_ZonePopup::OnDarkMode(bool isDark) {
    RedrawIslands();
    ControllEnemyParent(true);
    if (firstsy_) {
        firstsy_ = false;
        return;
    }
    (void)isDark;
    const int a = std::max(0, static_cast<int>(UserProfile::UnlockedStages().size()) - 1);
    if (a == 6) return;
    // The current stage and the focus are set together and before centring. Whatever island the
    // player was on, the furthest unlocked one takes over, and the instant centring jumps to it.
    GameSession::CurrentStage = FocusedStage = static_cast<Enums::StageType>(a);
    CenterOnIsland(a, true);
}

Color UI_ZonePopup::GetTitleColor(Enums::StageType stage, int k, bool dark) const {
    const std::vector<Color>& palette = dark ? titleColorsDark : titleColors;
    // Three colours a stage, in the order name, under-layer, backing: stage 2 with k 1 reads entry
    // 7. A palette that is too short gives white.
    const std::size_t i = static_cast<std::size_t>(std::max(0, 3 * Enums::ToInt(stage) + k));
    return i < palette.size() ? palette[i] : Color::White();
}

void UI_ZonePopup::ToggleIslandsColliders(bool on) {
    for (const Handle<Sprite>& h : islandsSprites)
        if (Sprite* island = h.Get())
            if (BoxCollider2D* area = island->gameObject().GetComponent<BoxCollider2D>()) area->SetEnabled(on);
}

void UI_ZonePopup::onLevelMode() {
    // The other book of the light campaign: its islands, locks, completion and enemy figures.
    OnDarkMode(false);
    ReflashEnemies();
}

void UI_ZonePopup::ResetIslandsAndAll() {
    // The saved stage is the one focused at the last MainClicked in the Zone view or the last node
    // tap in the item popup. Focus and current stage go back to it together, so that the map and
    // the session agree.
    GameSession::CurrentStage = FocusedStage = savedStageFromItemPopup_;
    CenterOnIsland(Enums::ToInt(FocusedStage), true);
}

void UI_ZonePopup::NodeClickedFromItemPopup(std::shared_ptr<StarNodeData> node) {
    if (!node) return;
    // The old focus is saved before it is overwritten, for ResetIslandsAndAll to restore: with
    // focus 1 and a node of stage 3, 1 is saved and 3 becomes the focus.
    savedStageFromItemPopup_ = FocusedStage;
    FocusedStage = GameSession::CurrentStage = node->Stage;
}

// ---- Buttons ----

void UI_ZonePopup::MainClicked() {
    // In the Zone view this opens the chapters of the focused stage, in the level details it
    // starts the battle; other states are ignored. IslandClicked comes through here too.
    const SS state = StateManager::ScreenState();
    if (state == SS::Zone) {
        GameSession::CurrentStage = FocusedStage;
        savedStageFromItemPopup_ = FocusedStage;
        if (Contains(UserProfile::UnlockedStages(), FocusedStage)) StateManager::GoTo(SS::Levels);
        return;
    }
    if (state != SS::LevelDetails || !SelectedLevelData) return;
    // Energy equal to the cost is enough, the same limit CheckForEnergyLabelColor uses for
    // choosing the play button. This only compares; nothing is deducted here.
    if (UserProfile::Energy() >= SelectedLevelData->EnergyCost) {
        LoadLevel();
        return;
    }
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForEnergyPopOpen(
        UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(),
        UserProfile::LevelStarLast(), DataUpEnums::WindowIDBeforeOpen::MainLobbyEnterGame);
    // When the energy popup calls back, MainClicked starts over, so the state and the energy are
    // tested again rather than taken for granted.
    Handle<UI_ZonePopup> self = GetHandle<UI_ZonePopup>();
    UI_ConfirmationPopup::LaunchOutOfEnergy([self] {
        if (UI_ZonePopup* map = self.Get()) map->MainClicked();
    });
}

void UI_ZonePopup::LoadLevel() {
    if (loading_) return;
    loading_ = true;
    ++loadRequests_;
    Slide(AudioConfig::StarUpdate);
    Sprite* blackout = mainBlackout.Get();
    // The lambda captures nothing of this popup, so it can still run from the fade's callback if
    // the popup has gone. Tweens are completed ahead of the scene change, while their objects
    // still exist.
    auto load = [] {
        Tweens::CompleteAll();
        SceneManager::LoadScene(2);
    };
    if (!blackout) {
        load();
        return;
    }
    blackout->gameObject().SetActive(true);
    WidgetTweens::Alpha(*blackout, 1, 0.2f)->OnComplete([self = mainBlackout, load] {
        if (Sprite* b = self.Get()) b->SetAlpha(1);
        load();
    });
}

void UI_ZonePopup::BackClicked() {
    if (clicked_) return;
    UI_ZoneLoot::ReportFollowUp(DataUpEnums::FleshOrCompeletID::Compelet);
    const SS state = StateManager::ScreenState();
    if (state == SS::Zone) {
        StateManager::GoTo(SS::MainLobby);
    } else if (state == SS::LevelDetails) {
        // StateOrigin, not the previous state, decides where the details lead back to: an origin
        // of Team, Stall, Heroes, Arena or ItemDetails returns to the item popup with its drop,
        // Zone returns to the chapter pages.
        const SS origin = UI_MainScreen::StateOrigin();
        if (origin == SS::Team || origin == SS::Stall || origin == SS::Heroes || origin == SS::Arena) {
            StateManager::GoTo(SS::ItemDetails, UI_ItemPopup::LevelDrop());
        } else if (origin == SS::Zone) {
            // A node tapped in the item popup may have moved the focus to another stage. It is put
            // back before GoTo, because the Levels handlers draw whatever FocusedStage names.
            if (StateManager::PreviousState() == SS::ItemDetails && FocusedStage != savedStageFromItemPopup_)
                ResetIslandsAndAll();
            StateManager::GoTo(SS::Levels);
        } else if (origin == SS::ItemDetails) {
            StateManager::GoTo(SS::ItemDetails, UI_ItemPopup::LevelDrop());
        }
    } else {
        return;
    }
    Slide(AudioConfig::SlideSoftReverse);
}

void UI_ZonePopup::HideReturnButtons() {
    SetShown(returnButton, false);
    GameObject* back = backButton.Get();
    if (!back) return;
    // The button's outermost widgets take the alpha; the ones inside them follow it.
    for (Widget* w : back->GetComponentsInChildren<Widget>(true)) {
        // Walks up from the widget's parent as far as backButton itself; a Widget met on the way
        // rules this one out. Setting 0.2 on a widget and again on one inside it would fade the
        // inner one twice, to 0.04.
        bool outermost = true;
        for (GameObject* o = w->gameObject().Parent(); o && o != back->Parent(); o = o->Parent())
            if (o != &w->gameObject() && o->GetComponent<Widget>()) outermost = false;
        if (outermost) w->SetAlpha(0.2f);
    }
}

void UI_ZonePopup::ReturnClicked() {
    if (StateManager::ScreenState() != SS::Levels) return;
    Slide(AudioConfig::SlideSoftReverse);
    StateManager::GoTo(SS::Zone);
}

void UI_ZonePopup::OnTeamClicked() {
    if (StateManager::ScreenState() == SS::LevelDetails) StateManager::GoTo(SS::Team);
}

// ---- Level details ----

void UI_ZonePopup::OnLevelDetails(bool on, std::shared_ptr<StarNodeData> node) {
    if (on) {
        GeneralManager::ToMonthADCancelScreen = SS::Zone;
        Slide(AudioConfig::SlideSoft);
        if (node) {
            // Must be set before UpdateLevelInfo, whose energy check reads SelectedLevelData.
            // Without a record the previous level's data stays.
            SelectedLevelData = node->MyLevelData ? node->MyLevelData
                                                  : LevelDB::GetSubLevel(node->Stage, node->LevelIndex);
            UpdateLevelInfo(*node);
        }
    }
    // ShowView activates the details before ShowLevelInfo animates them. Going to Team plays no
    // closing animation, so the title stays at the top.
    ShowView(StateManager::ScreenState());
    if (on) ShowLevelInfo(true);
    else if (StateManager::ScreenState() == SS::Levels) ShowLevelInfo(false);
}

void UI_ZonePopup::ShowLevelInfo(bool in) {
    const int focused = Enums::ToInt(FocusedStage);
    Label* name = focused < static_cast<int>(islandNames.size()) ? islandNames[focused].Get() : nullptr;
    GameObject* moverY = focused < static_cast<int>(islandsMoversY.size()) ? islandsMoversY[focused].Get() : nullptr;
    // Running tweens are finished first, because the name's height is read below: caught halfway,
    // a passing height would be noted as its resting place.
    if (name) Tweens::Complete(&name->gameObject());
    if (moverY) Tweens::Complete(moverY);
    if (GameObject* dots = trayNode.Get()) {
        Tweens::Complete(dots);
        Tweens::MoveLocalY(*dots, in ? trayPosYOut : trayChapterPosY, 0.2f)->SetEase(Ease::OutQuint);
    }
    // The island's name climbs to the top of the details and the island rises clear of them.
    if (in) {
        if (name) {
            // Back from the team editor the name is up already: its resting height stays noted.
            const float y = name->gameObject().transform().LocalPosition().y;
            if (y != TopTitlePosY) titlePosSaved_ = y;
            Tweens::MoveLocalY(name->gameObject(), TopTitlePosY, 0.6f)->SetEase(Ease::OutQuart);
        }
        if (moverY) Tweens::MoveLocalY(*moverY, islandPosUpY, 0.25f)->SetEase(Ease::OutQuart);
    } else {
        if (name) Tweens::MoveLocalY(name->gameObject(), titlePosSaved_, 0.25f)->SetEase(Ease::InOutQuint);
        if (moverY) Tweens::MoveLocalY(*moverY, islandPosUpY, 0.2f)->SetEase(Ease::OutBack);
    }
    // The bottom buttons' hidden place: 130 lower, 230 on a notched screen.
    const float out = buttonPos_ - (Boot::IsiPhoneX() ? 230.0f : 130.0f);
    if (GameObject* buttons = buttonGroup.Get()) {
        Tweens::Complete(buttons);
        Vec3 p = buttons->transform().LocalPosition();
        // Both directions start from the hidden place, so the changed set of buttons rises into
        // view instead of swapping on the spot.
        buttons->transform().SetLocalPosition({p.x, out, p.z});
        if (in) Tweens::MoveLocalY(*buttons, buttonPos_, 0.23f)->SetEase(Ease::InOutBack)->SetDelay(0.2f);
        else Tweens::MoveLocalY(*buttons, buttonPos_, 0.35f)->SetEase(Ease::InOutExpo)->SetDelay(0.2f);
    }
    if (in) {
        if (Widget* info = LevelinfoFader.Get()) {
            GameObject& o = info->gameObject();
            Tweens::Complete(&o);
            const Vec3 p = o.transform().LocalPosition();
            // The panel starts 40 above its rest and transparent. Both must be set now, as the
            // tweens wait 0.1 before they begin.
            o.transform().SetLocalPosition({p.x, levelInfoY_ + 40, p.z});
            info->SetAlpha(0);
            WidgetTweens::Alpha(*info, 1, 0.1f)->SetEase(Ease::OutQuad)->SetDelay(0.1f);
            Tweens::MoveLocalY(o, levelInfoY_, 0.3f)->SetEase(Ease::OutQuint)->SetDelay(0.1f);
        }
    } else if (Widget* chapters = ChaptersFader.Get()) {
        Tweens::Complete(&chapters->gameObject());
        chapters->SetAlpha(0);
        WidgetTweens::Alpha(*chapters, 1, 0.15f)->SetEase(Ease::OutQuad)->SetDelay(0.1f);
    }
}

void UI_ZonePopup::UpdateLevelInfo(const StarNodeData& node) {
    NowMyNodeData = std::make_shared<StarNodeData>(node);
    // Indices count from zero: LevelIndex 4 in ChapterIndex 1 reads as level 5, chapter 2.
    const std::string sub = LanguageManager::Get("level_level") + " " + std::to_string(node.LevelIndex + 1) +
                            "[C2BFCEC4] - " + LanguageManager::Get("level_chapter2") + " " +
                            std::to_string(node.ChapterIndex + 1);
    for (const Handle<Label>& l : subTitleLabels)
        if (Label* label = l.Get()) label->SetText(sub);
    CheckForEnergyLabelColor();
}

void UI_ZonePopup::CheckForEnergyLabelColor() {
    // Energy notices can come in on any screen; outside the details, or before a level is chosen,
    // there is nothing to update.
    if (StateManager::ScreenState() != SS::LevelDetails || !SelectedLevelData) return;
    const int cost = SelectedLevelData->EnergyCost;
    const bool short_ = UserProfile::Energy() < cost;
    for (const Handle<Label>& l : energyLabels)
        if (Label* label = l.Get()) {
            label->SetText(std::to_string(cost));
            label->SetColor(short_ ? Color{1, 0, 0, 1} : ColorList::EnergyFontColor());
        }
    SetShown(playButton, !short_);
    SetShown(playHideButton, short_);
}

void UI_ZonePopup::QuickLoot() {
    UI_ZoneLoot* loot = UI_ZoneLoot::Instance().Get();
    if (!loot) {
        Log::Warning("UI_ZonePopup: no quick loot on this map; QuickLoot skipped");
        return;
    }
    loot->QuickLoot();
}

GameObject* UI_ZonePopup::GetTutorialRaidNode() const {
    UI_ZoneLoot* loot = UI_ZoneLoot::Instance().Get();
    // Null when the map has no quick loot or its button is gone, so callers have to check.
    return loot ? loot->lootButton.Get() : nullptr;
}

}  // namespace qm
