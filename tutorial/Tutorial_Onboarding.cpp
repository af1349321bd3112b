// The onboarding steps around the first battle: the first stall opened and the next battle
// chosen on the map, the first sale collected, the hero tokens talk over the results and the
// first hero level-up. Each step writes the flow as it goes, so that quitting half-way resumes
// where the manager's set-up picks the step up again.
//
// The spotlight, the touch areas and the hand are put over the real targets (the stall's
// picture, the lobby's buttons, the map's buttons and level node, the hero card and the
// level-up button) at their world positions, so they follow the screens' layouts.
#include <string>

#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/LevelDB.h"
#include "data/StarNodeData.h"
#include "heroes/growth/UI_CharacterInfo.h"
#include "heroes/roster/UI_HeroesPopup.h"
#include "heroes/team/UI_TeamPopup.h"
#include "heroes/tiles/UI_HeroCard.h"
#include "lobby/UI_MainScreen.h"
#include "lobby/map/MapArt.h"
#include "lobby/map/UI_ChapterPage.h"
#include "lobby/map/UI_StarNode.h"
#include "lobby/map/UI_ZonePopup.h"
#include "data/GameSession.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "reporting/analytics/GEManager.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "results/UI_ResultsPopup.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/PressUtil.h"
#include "shell/util/VectorX.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_Store.h"
#include "stalls/visuals/UI_StoreWidgets.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {
using Flow = Enums::TutorialFlow;
using Guide = DataUpEnums::GuideStepID;
using SS = Enums::ScreenState;

constexpr Vec3 kFairyAway{0, -560, 0};
constexpr int kBattleScene = 2;
// _Tut_03_Collect compares the number of Forest records with this for equality: 3 leads straight
// into the upgrade lesson, while 2 or 4 take the ordinary ending.
constexpr int kTokensForestLevels = 3;
// 14,400 seconds. It is negated where it is used, to place the start of a sale in the past.
constexpr double kSaleRewindSeconds = 4 * 3600;

void Report(Guide step) { Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGuide(step); }

// Can be null, so callers test it. It is asked for again after waits because the screen may have
// gone in the meantime.
UI_MainScreen* Lobby() { return UI_MainScreen::Instance().Get(); }

// Gives an empty handle both when there is no manager and when its list is empty, so callers need
// a single test.
Handle<UI_Store> FirstStall() {
    StoreManager* m = StoreManager::Instance().Get();
    if (!m || m->Stores().empty()) return {};
    return m->Stores().front();
}

GameObject* Obj(const Handle<GameObject>& h) { return h.Get(); }

template <class T>
GameObject* ObjOf(const Handle<T>& h) {
    T* p = h.Get();
    return p ? &p->gameObject() : nullptr;
}

// As a non-template, this overload is chosen over the template above for handles that already hold
// a GameObject.
GameObject* ObjOf(const Handle<GameObject>& h) { return h.Get(); }

// Without a fallback, a missing object yields the world origin, so steps that can name a better
// place pass one.
Vec3 WorldOf(const GameObject* o, Vec3 fallback = {0, 0, 0}) { return o ? o->transform().Position() : fallback; }

// The clones of the lobby's and the map's objects keep the size they have on the screen: the
// local scale under the touch area that gives the source's own world scale.
float SameSize(const GameObject* source, const Tutorial& t) {
    const GameObject* parent = t.Clicker.Get();
    if (!source || !parent) return 1;
    const float under = parent->transform().LossyScale().x;
    // With a source at world scale 0.006 under an area at 0.003, the clone needs a local scale of
    // 2. Only x is compared, and a missing object or a zero scale gives 1.
    return under > 0 ? source->transform().LossyScale().x / under : 1;
}

// Only what the screen shows is copied: a hidden part (the sign of a stall that is no longer
// locked) has no clone.
GameObject* Shown(GameObject* o) { return o && o->ActiveInHierarchy() ? o : nullptr; }

// The label and bubble are emptied as well as the fairy moved, so the previous line is not seen
// when she comes back in.
void FairyOff(Tutorial& t) {
    if (GameObject* f = t.fairyMover.Get()) f->transform().SetLocalPosition(kFairyAway);
    if (Label* l = t.fairyLabel.Get()) l->SetText("");
    if (Sprite* b = t.speechBubble.Get()) b->SetAlpha(0);
}

// OutBack carries her slightly past y before she settles. The call returns at once, so callers add
// their own wait for the 0.7 s move.
void FairyIn(Tutorial& t, float y) {
    if (GameObject* f = t.fairyMover.Get()) Tweens::MoveLocalY(*f, y, 0.7f)->SetEase(Ease::OutBack);
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::Jump);
}

void FairyTo(Tutorial& t, float y, float duration, Ease ease) {
    if (GameObject* f = t.fairyMover.Get()) Tweens::MoveLocalY(*f, y, duration)->SetEase(ease);
}

// Fades from the present alpha. The kill stops a longer BlackoutFrom fade from going on writing
// the same value.
void Dim(Tutorial& t) {
    if (Sprite* b = t.blackout.Get()) {
        Tweens::Kill(&b->gameObject());
        WidgetTweens::Alpha(*b, 0.5f, 0.2f);
    }
}

void FadeOverlay(Tutorial& t, float alpha, float duration) {
    if (Widget* f = t.fader.Get()) WidgetTweens::Alpha(*f, alpha, duration);
}

// The alpha jumps to from and then fades. Pass the present alpha, as _Tut_04_Tokens does, where a
// jump would show.
void BlackoutFrom(Tutorial& t, float from, float to, float duration) {
    if (Sprite* b = t.blackout.Get()) {
        Tweens::Kill(&b->gameObject());
        WidgetTweens::Alpha(*b, from, to, duration);
    }
}

// The spotlight over a world position: width w, fading to alpha over the duration.
void Spot(Tutorial& t, Vec3 world, int width, float alpha, float duration, Ease ease = Ease::Linear) {
    // Sets the width and leaves the height as it is, unlike Spotlight and Focus, which set both.
    TextureWidget* v = t.vignette.Get();
    if (!v) return;
    v->gameObject().SetActive(true);
    v->gameObject().transform().SetPosition(world);
    v->SetWidth(width);
    WidgetTweens::Alpha(*v, alpha, duration)->SetEase(ease);
}

void VignetteAlpha(Tutorial& t, float alpha, float duration, Ease ease = Ease::Linear) {
    if (TextureWidget* v = t.vignette.Get()) WidgetTweens::Alpha(*v, alpha, duration)->SetEase(ease);
}

// Lets a step put its touch area where the last Spot landed, so it has to be read after that call.
Vec3 VignetteWorld(Tutorial& t) { return WorldOf(ObjOf(t.vignette)); }

// A touch area of w x h at a world position, active.
void Area(const Handle<GameObject>& area, Vec3 world, int w, int h) {
    // Takes the handle as a parameter, unlike ClickerAt, because the stall step uses Clicker and
    // ClickerSec side by side.
    GameObject* c = area.Get();
    if (!c) return;
    c->SetActive(true);
    if (Widget* widget = c->GetComponent<Widget>()) widget->SetDimensions(w, h);
    c->transform().SetPosition(world);
}

void AreaOff(const Handle<GameObject>& area) {
    if (GameObject* c = area.Get()) c->SetActive(false);
}

void HandAt(Tutorial& t, Vec3 world) {
    if (GameObject* h = t.handScaler.Get()) h->transform().SetPosition(world);
    t.SetTutorialHand(true);
}

void CloseBubble(Tutorial& t) {
    Sprite* b = t.speechBubble.Get();
    if (!b) return;
    // An opening animation still running is brought to its end first; otherwise it would go on
    // growing the bubble while the next line shrinks it.
    Tweens::Complete(&b->gameObject());
    Tweens::Scale(b->gameObject(), 0.0f, 0.1f)->SetEase(Ease::InQuint);
    WidgetTweens::Alpha(*b, 0, 0.1f);
}

// The handle is emptied as well, so a second call does nothing. The immediate form removes the
// clone within this step, before the real object is used.
void DestroyNow(Handle<GameObject>& h) {
    if (GameObject* o = h.Get()) DestroyImmediate(o);
    h = {};
}

// The member pointer picks which HUD fader to drive, so one helper serves both the bottom bar and
// the notifications. A duration of 0 sets the alpha at once with no tween.
void HudFader(Handle<Widget> UI_HUD::*fader, float alpha, float duration) {
    UI_HUD* hud = UI_HUD::Instance().Get();
    Widget* w = hud ? (hud->*fader).Get() : nullptr;
    if (!w) return;
    if (duration <= 0)
        w->SetAlpha(alpha);
    else
        WidgetTweens::Alpha(*w, alpha, duration);
}

// Waits while the fairy's line is still appearing.
Routine WhileTyping(Handle<Tutorial> self) {
    while (self && self->animatingFairy) co_await Wait::NextFrame();
}

// "Talk K (g)": the guide report, then the line closed by the player's tap.
Routine TalkLine(Handle<Tutorial> self, const char* key, Guide step) {
    // The report goes out before the line is shown, so it counts lines reached and not lines
    // closed.
    Report(step);
    if (Tutorial* t = self.Get()) co_await t->TalkAction(key, false, true);
}

// The level node of the next level on the open chapter page (the one the player plays next).
GameObject* NextLevelNode(const UI_ZonePopup& zone, int nextIndex) {
    // A null result means that no page is selected or that the page holds no node with this index.
    // Nodes without data are passed over. The caller then falls back to posRef.
    UI_ChapterPage* page = zone.selectedChapter.Get();
    if (!page) return nullptr;
    for (const Handle<UI_StarNode>& h : page->allNodes) {
        UI_StarNode* node = h.Get();
        if (node && node->MyNodeData && node->MyNodeData->LevelIndex == nextIndex) return &node->gameObject();
    }
    return nullptr;
}

// Null both when the hero has no entry and when the entry's card no longer exists.
GameObject* HeroCard(int heroIndex) {
    auto& cards = UI_HeroesPopup::AllHeroesCards();
    auto it = cards.find(heroIndex);
    return it == cards.end() ? nullptr : ObjOf(it->second);
}

// The count serves two ends: it is stored as the current level index, and _Tut_03_Collect uses it
// to choose its ending.
int ForestRecords() { return static_cast<int>(UserProfile::GetLevelProgress(Enums::StageType::Forest, true).size()); }
}  // namespace

// Pulses the stall's picture and sign between white and the given intensity. Either object may be
// null, so a stall without a visible sign pulses its picture alone.
void Tutorial::AniCloneStore(GameObject* go1, GameObject* go2, bool on, float intensity) {
    Sprite* a = go1 ? go1->GetComponent<Sprite>() : nullptr;
    Sprite* b = go2 ? go2->GetComponent<Sprite>() : nullptr;
    if (!on) {
        for (Sprite* s : {a, b})
            if (s) Tweens::Kill(&s->gameObject(), true);
        return;
    }
    // A second call while the picture is already pulsing changes nothing. Only the first object is
    // tested, so it stands for the pair.
    if (a && Tweens::IsTweening(&a->gameObject())) return;
    const Color c{intensity, intensity, intensity, 1};
    for (Sprite* s : {a, b}) {
        if (!s) continue;
        // Any earlier tween is finished before the endless loop starts, so two tweens do not write
        // the same colour.
        Tweens::Complete(&s->gameObject());
        WidgetTweens::ColorTo(*s, Color::White(), c, 0.3f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InSine);
    }
}

// Unlocks the first stall, then hands over to the battle scene. The unlock is written even when no
// stall object exists; only the refresh of its look needs one.
Routine Tutorial::_Tut_00_Intro(Handle<Tutorial> self) {
    // The first stall gets its star, and the first battle loads.
    if (Handle<UI_Store> first = FirstStall()) {
        UserProfile::UnlockFirstStore();
        // Has to follow the unlock, so that the status is worked out from the new state.
        if (UI_Store* s = first.Get()) s->UpdateStatus();
    } else {
        UserProfile::UnlockFirstStore();
    }
    // Written before the scene changes, so quitting during the load does not bring the intro back.
    TutorialManager::SetTutorialFlow(Flow::Battle_01);
    SceneManager::LoadScene(kBattleScene);
    (void)self;
    co_return;
}

// Leads from the closed stall to the next battle: the stall is tapped open, then come the play
// button, the map's main button, the level node and the level details. The tutorial object can be
// destroyed during a wait, so the handle is tested after each one, and t is fetched again before
// it is used. Keep that pattern when adding a wait, because a t from before it may dangle.
Routine Tutorial::_Tut_02_OpenStall(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    // 1.-2.
    Log::Info("_Tut_02_OpenStall   --- ");
    // Waits before the overlay is faded in, so the lesson does not start until this returns.
    co_await t->WaitXpLevel();
    if (!(t = self.Get())) co_return;
    Handle<UI_Store> stall = FirstStall();
    // With no stall to point at, the unlock is still written and the lesson does not start.
    if (!stall) {
        UserProfile::UnlockFirstStore();
        co_return;
    }
    FadeOverlay(*t, 1, 0.1f);
    // The fade takes 1.5 s and the wait below 1.75 s, so the blackout has settled before the fairy
    // or the spotlight moves.
    BlackoutFrom(*t, 1, 0.65f, 1.5f);
    FairyOff(*t);
    co_await Wait::Seconds(1.75f);
    if (!(t = self.Get())) co_return;

    // 3. A stall already opened (a resumed step) goes straight to the play button.
    const StoreData* data = stall ? stall->Data() : nullptr;
    // Also false when the stall has no data, in which case the opening steps are passed over as
    // well. The answer is kept for the branch, and the data is read again just before the stall is
    // clicked.
    const bool readyToOpen = data && data->IsReadyToOpen();
    if (readyToOpen) {
        FairyIn(*t, -130);
        co_await Wait::Seconds(0.5f);
        if (!(t = self.Get())) co_return;

        // 4. The stall in the spotlight, with a held line.
        UI_StoreWidgets* widgets = stall ? stall->Widgets.Get() : nullptr;
        GameObject* picture = widgets ? ObjOf(widgets->StoreSprite) : nullptr;
        GameObject* sign = widgets ? ObjOf(widgets->LockedSign) : nullptr;
        // Must come before the touch area is placed, because that is put at the vignette's
        // position.
        Spot(*t, WorldOf(picture), 1900, 0.8f, 0.2f, Ease::OutQuad);
        Dim(*t);
        Report(Guide::OpenStore1);
        if (UI_MainScreen* m = Lobby()) m->ShowTutorial_02_OpenStall(true);
        // Held, so the line stays up while the stall is prepared. It is released once the stall
        // has been tapped.
        t->StartCoroutine(t->_ShowFairyDialog(LanguageManager::Get("tutorial_02_line3"), true));
        // Gives the dialog started above a frame to raise animatingFairy before WhileTyping tests
        // it.
        co_await Wait::NextFrame();
        co_await WhileTyping(self);
        if (!(t = self.Get())) co_return;

        // 5. The stall's picture and sign lifted above the dimming, pulsing; two touch areas.
        VignetteAlpha(*t, 0, 0.1f, Ease::OutQuad);
        if (UI_Store* s = stall.Get()) s->GlowStore(true, 1.5f);
        Area(t->Clicker, VignetteWorld(*t), 240, 140);
        // The second area is larger and raised above the picture, so a tap on the upper part of
        // the stall counts too.
        Area(t->ClickerSec, VectorX::AddOffsetY(150, WorldOf(picture)), 400, 400);
        // The clones are only pictures above the dimming; the real stall stays where it is.
        Handle<GameObject> pictureClone = t->CloneButtonItem(Shown(picture), t->Clicker.Get(), SameSize(picture, *t));
        Handle<GameObject> signClone = t->CloneButtonItem(Shown(sign), t->Clicker.Get(), SameSize(sign, *t));
        // Without their colliders the clones cannot take the touch, so the selected object is one
        // of the two areas, which is what the loop below compares against.
        RemoveItemBoxClider(pictureClone.Get());
        RemoveItemBoxClider(signClone.Get());
        t->ChangeButtonDepth(pictureClone.Get(), false);
        t->ChangeButtonDepth(signClone.Get(), false);
        t->AniCloneStore(pictureClone.Get(), signClone.Get(), true, 1.5f);
        co_await Wait::Seconds(0.5f);
        if (!(t = self.Get())) co_return;

        // 6.
        if (UI_ZonePopup* zone = UI_ZonePopup::Instance().Get()) zone->HideReturnButtons();
        co_await Wait::NextFrame();
        co_await WhileTyping(self);
        if (!(t = self.Get())) co_return;

        // 7. The tap on the stall (either touch area); a press elsewhere closes the bubble.
        for (;;) {
            GameObject* selected = TouchRouter::SelectedObject();
            const bool down = PressUtil::GetPressDown();
            // Only a fully opened bubble is closed, so a second press during the 0.1 s closing
            // does not start it again. This test comes before the stall test, so the tap on the
            // stall closes the bubble too.
            if (down && selected)
                if (Sprite* b = t->speechBubble.Get(); b && b->Alpha() == 1.0f) CloseBubble(*t);
            // Needs a press that began in this frame. A finger already down from earlier does not
            // open the stall.
            if (down && selected && (selected == t->Clicker.Get() || selected == t->ClickerSec.Get())) break;
            co_await Wait::NextFrame();
            if (!(t = self.Get())) co_return;
        }

        // 8. The stall opens its first sale.
        if (UI_MainScreen* m = Lobby()) m->ShowTutorial_02_OpenStall(false);
        // The clones go before the sale opens, otherwise they would cover the stall's new look.
        DestroyNow(pictureClone);
        DestroyNow(signClone);
        UserProfile::SetIsFirstOpenStoreOver(true);
        t->PlayClickSound();
        t->holdFairyAccountable = false;
        AreaOff(t->Clicker);
        AreaOff(t->ClickerSec);
        if (UI_Store* s = stall.Get()) {
            const StoreData* d = s->Data();
            // Tested again because time has passed since the branch was chosen; a stall that has
            // left the ready state is not clicked.
            if (d && d->IsReadyToOpen()) s->StoreClicked();
        }
        co_await Wait::Seconds(0.5f);
        if (!(t = self.Get())) co_return;

        // 9.-10.
        co_await TalkLine(self, "tutorial_02_line4", Guide::OpenStore2);
        if (!(t = self.Get())) co_return;
        VignetteAlpha(*t, 0.7f, 0.2f, Ease::OutQuad);
        co_await TalkLine(self, "tutorial_02_line5", Guide::OpenStore3);
        // Only the handle is tested here, since t is not used until after the next line, where it
        // is fetched again.
        if (!self) co_return;
        co_await TalkLine(self, "tutorial_02_line6", Guide::OpenStore4);
        if (!(t = self.Get())) co_return;
        // The fairy leaves because the remaining steps use only the spotlight, the hand and touch
        // areas.
        FairyTo(*t, -500, 0.7f, Ease::OutBack);
    } else {
        // Stands in for the opening steps, so both branches reach the play button with the
        // vignette at 0.7.
        co_await Wait::Seconds(0.5f);
        if (!(t = self.Get())) co_return;
        // 11.
        VignetteAlpha(*t, 0.7f, 0.2f, Ease::OutQuad);
        if (UI_ZonePopup* zone = UI_ZonePopup::Instance().Get()) zone->HideReturnButtons();
    }

    // 12. The play button.
    HudFader(&UI_HUD::BottomHUDFader, 1, 0.3f);
    {
        UI_MainScreen* m = Lobby();
        Handle<GameObject> play = m ? m->playButton : Handle<GameObject>{};
        const Vec3 playWorld = WorldOf(play.Get());
        // The click step takes the button's place both as a local point and as a world position.
        // The local one is worked out in the space of the vignette's parent; this fixed point
        // serves when the button or that parent is missing.
        Vec3 spot{0, 90, 0};
        if (TextureWidget* v = t->vignette.Get())
            if (Transform* parent = v->gameObject().transform().Parent(); parent && play)
                spot = parent->InverseTransformPoint(playWorld);
        co_await t->WaitClickBtnAction(play, spot, {200, 100}, playWorld, true, false, true);
    }
    if (!(t = self.Get())) co_return;

    // 13.-14. The map, once its intro has played.
    Report(Guide::EnterBattle1);
    // Cleared before the map is opened, so that a signal from an earlier animation is not taken
    // for the end of the map's intro.
    t->tutorialAniContinue = false;
    co_await Wait::Seconds(0.2f);
    if (!(t = self.Get())) co_return;
    if (UI_MainScreen* m = Lobby()) m->GoToZoneSelection();
    // The screen changes some frames after the request, and the map's objects are looked up only
    // once it is current.
    while (StateManager::ScreenState() != SS::Zone) {
        co_await Wait::NextFrame();
        if (!self) co_return;
    }
    co_await self->WaitAniContinue();
    co_await Wait::Seconds(0.2f);
    if (!(t = self.Get())) co_return;

    // 15.-16. The Forest island and the map's main button.
    UI_ZonePopup* zone = UI_ZonePopup::Instance().Get();
    // The zone popup and its island list are both tested, so a map without islands just loses the
    // lifted picture.
    GameObject* mainButton = zone ? Obj(zone->mainButton) : nullptr;
    GameObject* island = zone && !zone->islands.empty() ? Obj(zone->islands[0]) : nullptr;
    Area(t->Clicker, WorldOf(mainButton), 520, 200);
    Spot(*t, WorldOf(mainButton), 2800, 0.6f, 0.3f);
    // The island is copied for show only. The tap is awaited on the main button, which is why the
    // clone loses its collider.
    Handle<GameObject> islandClone = t->CloneButtonItem(Shown(island), t->Clicker.Get(), SameSize(island, *t));
    t->ChangeButtonDepth(islandClone.Get(), true);
    RemoveItemBoxClider(islandClone.Get());
    co_await t->WaitClickAction(zone ? zone->mainButton : Handle<GameObject>{}, SameSize(mainButton, *t), true, false, true);
    if (!(t = self.Get())) co_return;
    DestroyNow(islandClone);
    Report(Guide::EnterBattle2);
    t->PlayClickSound();
    // The tutorial makes the call itself once its own click step has ended, and looks the popup up
    // again because waits have passed.
    if (UI_ZonePopup* z = UI_ZonePopup::Instance().Get()) z->MainClicked();
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;

    // 17.-19. The next level's node; any held press goes on.
    VignetteAlpha(*t, 0, 0.3f);
    co_await Wait::Seconds(0.6f);
    if (!(t = self.Get())) co_return;
    // The number of finished levels doubles as the next index: with 1 record, the level at index 1
    // comes next. It is counted for the current stage but used below for a Forest level, so the
    // two agree only while that stage is Forest.
    const int next = static_cast<int>(UserProfile::GetLevelProgress(GameSession::CurrentStage, true).size());
    zone = UI_ZonePopup::Instance().Get();
    GameObject* node = zone ? NextLevelNode(*zone, next) : nullptr;
    // If the open page has no such node, the spotlight, touch area and hand go to posRef.
    const Vec3 nodeWorld = WorldOf(node, WorldOf(ObjOf(t->posRef)));
    Area(t->Clicker, nodeWorld, 520, 200);
    Spot(*t, nodeWorld, 2800, 0.6f, 0.3f);
    HandAt(*t, nodeWorld);
    Handle<GameObject> nodeClone = t->CloneButtonItem(Shown(node), t->Clicker.Get(), SameSize(node, *t));
    RemoveItemBoxClider(nodeClone.Get());
    if (Widget* f = t->fader.Get()) f->SetAlpha(0);
    // Unlike the stall step, this does not look at what was pressed: a press anywhere ends it,
    // including one held over from the previous step.
    while (!PressUtil::GetPress()) {
        co_await Wait::NextFrame();
        if (!self) co_return;
    }
    // No test is needed: the loop either did not wait at all or tested the handle after its last
    // wait.
    t = self.Get();

    // 20. The level details of the next Forest level.
    DestroyNow(nodeClone);
    Report(Guide::EnterBattle3);
    t->SetTutorialHand(false);
    t->PlayClickSound();
    VignetteAlpha(*t, 0, 0.3f);
    {
        // The record is built by hand and not read from the node, so the details can open even
        // when no node was found.
        auto data = std::make_shared<StarNodeData>();
        data->IsBoss = false;
        data->IsDropAvailable = true;
        data->StarProgress = 0;
        data->ChapterIndex = 0;
        data->Stage = Enums::StageType::Forest;
        data->LevelIndex = next;
        data->MyLevelData = LevelDB::GetSubLevel(Enums::StageType::Forest, next);
        // The session values are in place before the screen changes, so the details and the battle
        // after them start from the same level.
        GameSession::CurrentStage = Enums::StageType::Forest;
        GameSession::CurrentLevelIndex = ForestRecords();
        GameSession::IsBossLevel = false;
        GameSession::Chapter = 0;
        // Without level data the selected drop keeps its earlier value.
        if (data->MyLevelData) GameSession::SelectedLevelDrop = MapArt::DropOf(*data->MyLevelData);
        StateManager::GoTo(SS::LevelDetails, data);
    }
    co_await Wait::Seconds(0.6f);
    if (!(t = self.Get())) co_return;

    // 21.-22. Play, and the battle loads; the overlay's end writes the collect step.
    zone = UI_ZonePopup::Instance().Get();
    GameObject* play = zone ? Obj(zone->playButton) : nullptr;
    Spot(*t, WorldOf(play), 2200, 0.7f, 0.3f);
    Area(t->Clicker, WorldOf(play), 300, 200);
    co_await t->WaitClickAction(zone ? zone->playButton : Handle<GameObject>{}, SameSize(play, *t), true, false, true);
    if (!(t = self.Get())) co_return;
    t->PlayClickSound();
    if (UI_ZonePopup* z = UI_ZonePopup::Instance().Get()) z->MainClicked();
    // Has to be set before Destroy, since it is the overlay's end that writes it. Quitting before
    // this point leaves the flow on the stall step.
    t->_tutSaver = Flow::Collect_03;
    Destroy(&t->gameObject());
}

// Makes sure the first stall has a finished sale, points the player at it and gets out of the way.
// The collecting itself is done on the real stall, without waiting for it here. With exactly three
// Forest records the same overlay carries on into the upgrade lesson.
Routine Tutorial::_Tut_03_Collect(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    // 1.-2.
    Log::Info("_Tut_03_Collect   --- ");
    // The overlay stays unseen in this step; the hint is drawn by the lobby.
    if (Widget* f = t->fader.Get()) f->SetAlpha(0);
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;
    HudFader(&UI_HUD::BottomHUDFader, 1, 0);
    Handle<UI_Store> stall = FirstStall();
    if (!stall) {
        Log::Warning("TUTORIAL IS BUGGED: RELOAD");
        UserProfile::UnlockFirstStore();
        co_return;
    }
    // 3. A sale not ready to collect is made to finish: its start moves 4 hours back.
    UI_Store* s = stall.Get();
    StoreData* data = s->Data();
    if (!data) {
        Log::Warning("TUTORIAL IS BUGGED: RELOAD");
        UserProfile::UnlockFirstStore();
        co_return;
    }
    if (!data->IsReadyToCollect()) {
        // A frame passes before the sale is made to finish.
        co_await Wait::NextFrame();
        if (!(t = self.Get())) co_return;
        // The stall and its data are looked up again, because either may have gone during the
        // frame.
        s = stall.Get();
        data = s ? s->Data() : nullptr;
        if (!data) {
            Log::Warning("Tutorial: the first stall went away before its sale was finished");
            co_return;
        }
        // The timer stops before the start time and the stage change under it. Then the status is
        // worked out from the new values, and the visuals come last.
        s->CancelTimer();
        // At 12:00 this sets the start to 08:00.
        data->SetStartingTime(Quillmoor_LoadTime::Now().AddSeconds(-kSaleRewindSeconds));
        s->State = UI_Store::StoreStage::ToCollect;
        s->UpdateStatus();
        if (UI_StoreWidgets* w = s->Widgets.Get()) w->UpdateVisuals(false);
        co_await Wait::NextFrame();
        if (!(t = self.Get())) co_return;
    }
    // 4.-5. The hand stays over the stall until the player collects.
    if (UI_MainScreen* m = Lobby()) m->ShowTutorial_03_CollectGold(true);
    if (UI_Store* st = stall.Get()) st->GlowStore(true, 1.5f);
    // Written before the player has collected. If the sale is left uncollected, _Tut_04_Tokens
    // sees that and sets the flow back to Collect_03.
    TutorialManager::SetTutorialFlow(Flow::Tokens_04);
    if (ForestRecords() == kTokensForestLevels) {
        TutorialManager::SetTutorialFlow(Flow::Upgrade_05);
        // The same object goes on with the next lesson, so its own state must follow the flow just
        // written.
        t->_tutState = Flow::Upgrade_05;
        HudFader(&UI_HUD::NotificationsFader, 0, 0);
        // Ends with its own Destroy, which is why this branch returns before reaching the one
        // below.
        co_await _Tut_05_Upgrade(self);
        co_return;
    }
    Destroy(&t->gameObject());
}

// Two spoken lines over the results screen, with no button to press. The overlay then fades out
// and the results' own controls return.
Routine Tutorial::_Tut_04_Tokens(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    // 1.-2.
    Log::Info("_Tut_04_Tokens ---- ");
    co_await t->WaitXpLevel();
    if (!(t = self.Get())) co_return;
    // Chosen at the start, so quitting during the talk loses nothing: with the first sale already
    // collected the upgrade lesson comes next, otherwise the collect step is repeated.
    TutorialManager::SetTutorialFlow(UserProfile::IsFirstCollectStoreOver() ? Flow::Upgrade_05 : Flow::Collect_03);
    FadeOverlay(*t, 1, 0.1f);
    FairyOff(*t);
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;

    // 3.-4.
    FairyIn(*t, 0);
    if (GameObject* ref = t->posRef.Get()) ref->transform().SetLocalPosition({-180, -20, 0});
    const Vec3 at = WorldOf(ObjOf(t->posRef));
    // Keeps the vignette's present width, so only its place and alpha change.
    Spot(*t, at, t->vignette ? t->vignette->Width() : 2400, 0.7f, 0.5f);
    if (Sprite* h = t->highlight.Get()) {
        h->gameObject().SetActive(true);
        h->gameObject().transform().SetPosition(at);
        WidgetTweens::Alpha(*h, 1, 0, 0.5f);
    }
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    // Starts from the present alpha, so the results do not flash dark first.
    BlackoutFrom(*t, t->blackout ? t->blackout->Alpha() : 0, 0.5f, 0.7f);
    co_await TalkLine(self, "tutorial_04_line1", Guide::UpGradeHeroLevel1);
    if (!self) co_return;
    co_await TalkLine(self, "tutorial_04_line2", Guide::UpGradeHeroLevel2);
    if (!(t = self.Get())) co_return;

    // 5.-6. The results' own level-up panel and buttons come back.
    if (auto* results = dynamic_cast<UI_ResultsPopup*>(UI_ResultsPopup::Instance.Get())) results->ShowContinueButton();
    FadeOverlay(*t, 0, 0.5f);
    FairyTo(*t, -200, 0.5f, Ease::OutBack);
    // Matches the 0.5 s of both tweens above, so the object is destroyed once they have run.
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    Destroy(&t->gameObject());
}

// Walks the player from the lobby to hero 0's level-up: heroes button, hero card, details,
// level-up button. At each stop the tutorial waits for the tap and then makes the screen change
// itself. It is started from the flow table or directly by _Tut_03_Collect, so it resets the
// fader, the fairy and the blackout before speaking.
Routine Tutorial::_Tut_05_Upgrade(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    // 1.-2. From here on the lesson is not repeated.
    Log::Info("_Tut_05_Upgrade   ----  ");
    // Takes down the collect hint that _Tut_03_Collect may have left on, so two hints do not
    // compete.
    if (UI_MainScreen* m = Lobby()) m->ShowTutorial_03_CollectGold(false);
    co_await t->WaitXpLevel();
    if (!(t = self.Get())) co_return;
    // Saved after the level-up wait and before the first line. Quitting earlier than this still
    // brings the lesson back.
    TutorialManager::SetTutorialFlow(Flow::Finished);
    if (UI_MainScreen* m = Lobby()) m->ToggleTeamNotification(true, true);
    if (Widget* f = t->fader.Get()) f->SetAlpha(1);
    BlackoutFrom(*t, 1, 0.65f, 1.5f);
    FairyOff(*t);
    co_await Wait::Seconds(1.75f);
    if (!(t = self.Get())) co_return;

    // 3.-6. The heroes button.
    FairyIn(*t, 20);
    co_await Wait::Seconds(0.5f);
    if (!self) co_return;
    co_await TalkLine(self, "tutorial_05_line1", Guide::UpGradeHeroLevel3);
    if (!(t = self.Get())) co_return;
    Report(Guide::UpGradeHeroLevel4);
    t->StartCoroutine(t->_ShowFairyDialog(LanguageManager::Get("tutorial_05_line2"), true));
    UI_MainScreen* lobby = Lobby();
    // Without a lobby the handle is empty and the spotlight goes to the world origin.
    Handle<GameObject> target = lobby ? lobby->teamButton : Handle<GameObject>{};
    Spot(*t, WorldOf(target.Get()), 2200, 0.8f, 0.2f, Ease::OutQuad);
    Dim(*t);
    // Reads the position that Spot has just set, so these two must stay in this order.
    Area(t->Clicker, VignetteWorld(*t), 120, 120);
    if (Sprite* g = t->bottomGradient.Get()) WidgetTweens::Alpha(*g, 0, 0.2f);
    if (Sprite* h = t->highlight.Get()) {
        h->gameObject().SetActive(true);
        h->gameObject().transform().SetPosition(VignetteWorld(*t));
        h->SetColor(ColorList::GetFontColor(Enums::TileType::Purple, 1));
        h->SetDimensions(250, 250);
        WidgetTweens::Alpha(*h, 1, 0, 2)->SetEase(Ease::OutQuart);
    }
    co_await Wait::NextFrame();
    co_await WhileTyping(self);
    if (!(t = self.Get())) co_return;
    co_await t->WaitClickAction(target, SameSize(target.Get(), *t), false, true, true);
    if (!(t = self.Get())) co_return;

    // 7.-8. The heroes screen.
    if (!UserProfile::IsFirstCollectStoreOver())
        if (UI_MainScreen* m = Lobby()) m->ShowTutorial_03_CollectGold(true);
    t->PlayClickSound();
    // Lets go of the held line about the heroes button before the next held line is started.
    t->holdFairyAccountable = false;
    FairyTo(*t, -100, 0.5f, Ease::InOutQuad);
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::Jump);
    // The screen change is made here, after the click step has ended.
    StateManager::GoTo(SS::Heroes);
    VignetteAlpha(*t, 0, 0.2f);
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;
    if (UI_TeamPopup* team = UI_TeamPopup::Instance().Get()) team->HideBackButton();
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;

    // 9.-11. Hero 0's card, then its details.
    Report(Guide::UpGradeHeroLevel5);
    t->StartCoroutine(t->_ShowFairyDialog(LanguageManager::Get("tutorial_05_line3"), true));
    GameObject* card = HeroCard(0);
    // When the card is not in the roster, the spotlight and the touch area fall back to posRef.
    const Vec3 cardWorld = WorldOf(card, WorldOf(ObjOf(t->posRef)));
    Spot(*t, cardWorld, t->vignette ? t->vignette->Width() : 2200, 0.7f, 0.2f);
    Area(t->Clicker, cardWorld, 300, 200);
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    co_await WhileTyping(self);
    if (!(t = self.Get())) co_return;
    // Read once and used for both calls, so the hand is taken away exactly when the roster existed
    // to show it.
    const bool roster = static_cast<bool>(UI_HeroesPopup::Instance());
    if (roster && card) HandAt(*t, cardWorld);
    co_await t->WaitClickAction(card ? card->GetHandle() : Handle<GameObject>{}, SameSize(card, *t), true, true, false);
    if (!(t = self.Get())) co_return;
    if (roster) t->SetTutorialHand(false);
    t->PlayClickSound();
    t->holdFairyAccountable = false;
    VignetteAlpha(*t, 0, 0.2f);
    if (std::shared_ptr<HeroData> hero = HeroDB::GetData(0)) {
        // The hero is selected and the transition started before the details screen is requested
        // with the same record.
        if (UI_TeamPopup* team = UI_TeamPopup::Instance().Get()) team->SelectWidget(hero->Index);
        if (UI_HeroesPopup* r = UI_HeroesPopup::Instance().Get()) r->ShowHeroInfoTransition();
        StateManager::GoTo(SS::HeroDetails, hero);
    } else {
        Log::Warning("Tutorial: hero 0 has no record; its details are not opened");
    }
    // Hidden a second time, after the move to the details, so the player is not led out of the
    // lesson half-way.
    if (UI_TeamPopup* team = UI_TeamPopup::Instance().Get()) team->HideBackButton();
    co_await Wait::Seconds(1);
    if (!(t = self.Get())) co_return;

    // 12.-13. The hero details.
    Dim(*t);
    Report(Guide::UpGradeHeroLevel6);
    if (TextureWidget* v = t->vignette.Get()) v->SetWidth(1700);
    if (GameObject* ref = t->posRef.Get()) ref->transform().SetLocalPosition({-7, -146, 0});
    Spot(*t, WorldOf(ObjOf(t->posRef)), 1700, 0.75f, 0.1f, Ease::OutQuad);
    // Its report was sent above, before the spotlight moved, so this calls TalkAction directly;
    // TalkLine would send another.
    co_await t->TalkAction("tutorial_05_line4", false, true);
    if (!self) co_return;
    co_await TalkLine(self, "tutorial_05_line5", Guide::UpGradeHeroLevel7);
    if (!(t = self.Get())) co_return;

    // 14.-16. The level-up button; the tutorial presses it for the player.
    t->PlayClickSound();
    VignetteAlpha(*t, 0, 0.5f);
    UI_CharacterInfo* info = UI_CharacterInfo::Instance().Get();
    Handle<GameObject> levelUp = info ? info->LevelUpButton : Handle<GameObject>{};
    // If the info panel or its button is missing, the area goes 100 below the spotlight's centre.
    Area(t->Clicker, WorldOf(levelUp.Get(), VectorX::AddOffsetY(-100, VignetteWorld(*t))), 600, 120);
    FairyTo(*t, -500, 0.5f, Ease::OutBack);
    co_await Wait::NextFrame();
    // The level-up click is awaited only when the fairy's line has finished appearing.
    co_await WhileTyping(self);
    if (!(t = self.Get())) co_return;
    co_await t->WaitClickAction(levelUp, SameSize(levelUp.Get(), *t), false, true, true);
    if (!(t = self.Get())) co_return;
    Report(Guide::UpGradeHeroLevel8);
    t->PlayClickSound();
    t->holdFairyAccountable = false;
    if (UI_CharacterInfo* i = UI_CharacterInfo::Instance().Get()) i->LevelUpClicked();
    FairyTo(*t, -500, 0.7f, Ease::OutBack);
    FadeOverlay(*t, 0, 0.5f);
    // As long as the fairy's 0.7 s exit and longer than the 0.5 s fade, so both can finish before
    // the object is destroyed.
    co_await Wait::Seconds(0.7f);
    if (!(t = self.Get())) co_return;

    // 17.
    if (UI_MainScreen* m = Lobby()) m->ToggleTeamNotification(false, false);
    // Sent only when the lesson has run to its end; each early return above skips it.
    GEManager::SendEvent(Json{{"eventName", "$GuideComplete"}, {"$guide_step", 5}});
    Destroy(&t->gameObject());
}

// Battle_01, which the intro writes, and Finished get no routine here.
void Tutorial::RegisterOnboarding() {
    SetFlowRoutine(Flow::Intro_00, &Tutorial::_Tut_00_Intro);
    SetFlowRoutine(Flow::OpenStall_02, &Tutorial::_Tut_02_OpenStall);
    SetFlowRoutine(Flow::Collect_03, &Tutorial::_Tut_03_Collect);
    SetFlowRoutine(Flow::Tokens_04, &Tutorial::_Tut_04_Tokens);
    SetFlowRoutine(Flow::Upgrade_05, &Tutorial::_Tut_05_Upgrade);
}

}  // namespace qm
