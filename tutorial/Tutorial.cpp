/*
 * Runs one tutorial overlay over the lobby or the battle: it sets up the dimmer, the touch area
 * and the HUD, then starts the routine registered for the pending moment or, with none pending,
 * for the saved flow step. The routines sit in two static tables, so they must be registered
 * before an overlay starts. The other methods are the steps such a routine can await: spoken
 * lines, presses on a copied button, swipes and popups. They work through member flags polled
 * frame by frame. A shared handle keeps a second overlay from playing beside the first.
 */
#include "tutorial/Tutorial.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "arena/UI_ArenaFinalePopup.h"
#include "data/ColorList.h"
#include "lobby/UI_DailyPopup.h"
#include "lobby/UI_XpLevelUpPopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/TypewriterEffect.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "results/UI_ResultsPopup.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/Boot.h"
#include "shell/hud/UI_HUD.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/PressUtil.h"
#include "shell/util/ScreenX.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_StallUnlockPopup.h"
#include "stalls/UI_Store.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {
using Flow = Enums::TutorialFlow;
using Moment = Enums::TutorialMoment;

constexpr int kLobbyScene = 1;
constexpr int kBattleScene = 2;
// Moments with bits 0 to 13 have a slot; a new moment beyond them needs a larger table.
constexpr int kMomentBits = 14;
// The least size of the dimmer: more than any screen from 16:9 to 20:9 shows of the scene.
constexpr std::pair<int, int> kDimmerCover{2000, 3000};

// The overlay now playing, empty when there is none. Awake claims it, and OnDestroy or Reset gives
// it up.
Handle<Tutorial>& Current() {
    static Handle<Tutorial> h;
    return h;
}
// Indexed by the number of the flow step; a null entry means that no routine is registered.
std::array<Tutorial::RoutineFn, 8>& FlowTable() {
    static std::array<Tutorial::RoutineFn, 8> t{};
    return t;
}
std::array<Tutorial::RoutineFn, kMomentBits>& MomentTable() {
    static std::array<Tutorial::RoutineFn, kMomentBits> t{};
    return t;
}
// The bit number of a single known moment, or -1.
int MomentBit(Moment m) {
    // Moments are bit flags, and just one may be set: 8 gives bit 3, 6 has two bits and gives -1,
    // and 1 << 14 gives -1 because it lies past the table.
    const auto v = static_cast<std::uint32_t>(m);
    if (v == 0 || !std::has_single_bit(v)) return -1;
    const int bit = std::countr_zero(v);
    return bit < kMomentBits ? bit : -1;
}
bool InBattle() { return StateManager::ScreenState() == Enums::ScreenState::Gameplay; }

// Hides the chosen parts at once, without a tween. Without a HUD, or for a fader that is gone, it
// does nothing.
void FadeHud(bool bottom, bool tray, bool top, bool notifications) {
    UI_HUD* hud = UI_HUD::Instance().Get();
    if (!hud) return;
    auto zero = [](const Handle<Widget>& w) {
        if (Widget* p = w.Get()) p->SetAlpha(0);
    };
    if (bottom) zero(hud->BottomHUDFader);
    if (tray) zero(hud->TrayFader);
    if (top) zero(hud->TopHUDFader);
    if (notifications) zero(hud->NotificationsFader);
}

// The first stall's locked sign and name stay hidden while the intro unveils it.
void HideLockedUI(UI_Store& store) {
    if (GameObject* n = store.LockedNode.Get()) n->SetActive(false);
    for (const Handle<Label>& l : store.NameLabels)
        if (Label* p = l.Get()) p->gameObject().SetActive(false);
}

// Called before a new fade of the dimmer, so that an older one still running does not work against
// it.
void StopTweens(Widget* w) {
    if (w) Tweens::Kill(&w->gameObject());
}
}  // namespace

Handle<Tutorial> Tutorial::Instance() { return Current(); }

std::vector<Handle<Sprite>>& Tutorial::glowingAnimals() {
    static std::vector<Handle<Sprite>> list;
    return list;
}

// A second call for the same step replaces its routine. A step outside the table is logged and
// dropped, and FlowRoutine answers null for it.
void Tutorial::SetFlowRoutine(Flow flow, RoutineFn routine) {
    const int i = static_cast<int>(flow);
    if (i < 0 || i >= static_cast<int>(FlowTable().size())) {
        Log::Warning("Tutorial: no routine slot for flow step " + std::to_string(i));
        return;
    }
    FlowTable()[static_cast<std::size_t>(i)] = routine;
}

// Takes one single moment; None or a combination of moments has no slot and is logged and dropped.
void Tutorial::SetMomentRoutine(Moment moment, RoutineFn routine) {
    const int bit = MomentBit(moment);
    if (bit < 0) {
        Log::Warning("Tutorial: no routine slot for moment " + Enums::ToString(moment));
        return;
    }
    MomentTable()[static_cast<std::size_t>(bit)] = routine;
}

void Tutorial::ClearRoutines() {
    FlowTable().fill(nullptr);
    MomentTable().fill(nullptr);
}

Tutorial::RoutineFn Tutorial::FlowRoutine(Flow flow) {
    const int i = static_cast<int>(flow);
    if (i < 0 || i >= static_cast<int>(FlowTable().size())) return nullptr;
    return FlowTable()[static_cast<std::size_t>(i)];
}

Tutorial::RoutineFn Tutorial::MomentRoutine(Moment moment) {
    const int bit = MomentBit(moment);
    return bit < 0 ? nullptr : MomentTable()[static_cast<std::size_t>(bit)];
}

// Forgets the playing overlay without destroying it. The registered routines stay; ClearRoutines
// drops those.
void Tutorial::Reset() {
    Current() = {};
    WaitTrigger = false;
    SafeTimer = false;
    glowingAnimals().clear();
}

void Tutorial::Awake() {
    // The flag must be set before the object goes: Start and OnDestroy check it, so the duplicate
    // neither runs a routine, nor clears the handle of the overlay that plays, nor saves a flow
    // step.
    if (Current()) {
        // Only one overlay plays at a time; the request this one was made for stays pending.
        duplicate_ = true;
        Destroy(&gameObject());
        return;
    }
    Current() = GetHandle<Tutorial>();
}

void Tutorial::Start() {
    if (duplicate_) return;
    if (Events* hub = Events::Instance().Get()) {
        // Subscribed before Setup, so the routine that Setup starts cannot miss the event.
        hub->On_TutorialContinue.Add(this, &Tutorial::OnTutorialContinue);
    }
    Setup();
}

void Tutorial::OnDestroy() {
    if (duplicate_) return;
    if (Events* hub = Events::Instance().Get()) {
        hub->On_TutorialContinue.Remove(this, &Tutorial::OnTutorialContinue);
        // These two handlers are removed only if they were added, which the flag records.
        if (finishSubscribed_) {
            hub->On_Sublevel_Beat.Remove(this, &Tutorial::FinishTutorial01);
            hub->On_Sublevel_Beat_Pass.Remove(this, &Tutorial::FinishTutorial01_Pass);
        }
    }
    // After a Reset the handle may already belong to another overlay, so it is cleared only while
    // it still names this one.
    if (Current().Get() == this) Current() = {};
    // A step left in _tutSaver is stored here, when the overlay ends, and not while its routine
    // runs; None leaves the stored step alone.
    if (_tutSaver != Flow::None) TutorialManager::SetTutorialFlow(_tutSaver);
}

// The routine gets a handle to the overlay, not a bare pointer, and runs as a coroutine of this
// component.
void Tutorial::StartRoutine(RoutineFn routine) { StartCoroutine(routine(GetHandle<Tutorial>())); }

// Runs once, from Start. It sizes and hides the overlay's parts first and then picks the routine,
// so each routine begins with the dimmer, the vignette and the fader at alpha 0.
void Tutorial::Setup() {
    const int W = ScreenX::Width();
    const int H = ScreenX::Height();
    // Whole-number half of the height: 1137 puts the anchor at -568.
    if (GameObject* a = bottomAnchor.Get()) a->transform().SetLocalPosition({0, static_cast<float>(-(H / 2)), 0});
    if (StoreManager::Exists() && StoreManager::IsRaining) StoreManager::ToggleRain(false);
    // The dimmer reaches past every edge: in the battle ScreenX reports the resolution fixer's
    // virtual width (640) while the scene is drawn over the root's whole width, and a screen
    // of exactly that size left undimmed strips along both sides.
    if (Sprite* b = blackout.Get()) b->SetDimensions(std::max(W, kDimmerCover.first), std::max(H, kDimmerCover.second));
    if (Widget* c = clickBlocker.Get()) c->SetDimensions(W, H);
    if (Sprite* f = flash.Get()) f->SetDimensions(W, H);
    // Remembers where the label rests; _ShowFairyDialog puts it back there for each line.
    if (Label* l = fairyLabel.Get()) bubblePos = l->gameObject().transform().LocalPosition();
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    if (Sprite* b = blackout.Get()) b->SetAlpha(0);
    if (TextureWidget* v = vignette.Get()) v->SetAlpha(0);
    if (TextureWidget* v = vignette.Get()) {
        if (Transform* p = v->gameObject().transform().Parent()) {
            if (Boot::IsiPhoneX())
                p->SetLocalScale(1.2f);
            else if (H > 1137)
                p->SetLocalScale(static_cast<float>(H) / 1070.0f);
        }
    }
    if (Boot::IsiPhoneX())
        if (GameObject* c = Clicker.Get())
            if (Transform* p = c->transform().Parent()) p->SetLocalScale(1.5f);

    _tutState = TutorialManager::TutorialFlow();
    const Moment pending = TutorialManager::TutorialMoment();
    // A pending moment goes before the flow; the flow step is looked at only when there is none.
    if (pending == Moment::None) {
        switch (_tutState) {
            case Flow::Intro_00: {
                // Hides the sign and the names of the first stall, provided the manager exists and
                // has stalls.
                if (StoreManager* m = StoreManager::Instance().Get()) {
                    if (!m->Stores().empty())
                        if (UI_Store* first = m->Stores().front().Get()) HideLockedUI(*first);
                }
                FadeHud(true, true, true, true);
                break;
            }
            case Flow::Battle_01:
                // In the wrong scene this overlay only loads the right one and starts no routine.
                // The saved step is not changed, so it is still the one to play there.
                if (!InBattle()) {
                    SceneManager::LoadScene(kBattleScene);
                    return;
                }
                break;
            case Flow::OpenStall_02:
            case Flow::Collect_03:
                if (InBattle()) {
                    SceneManager::LoadScene(kLobbyScene);
                    return;
                }
                // The top of the HUD stays visible for these two steps.
                FadeHud(true, true, false, true);
                break;
            case Flow::Tokens_04:
                // This step belongs to the results popup; without one, no routine is started.
                if (!UI_ResultsPopup::Instance) return;
                break;
            case Flow::Upgrade_05:
                if (InBattle()) {
                    SceneManager::LoadScene(kLobbyScene);
                    return;
                }
                FadeHud(false, false, false, true);
                break;
            case Flow::Finished:
                Log::Info("tutorialMoment  -------  :" + Enums::ToString(pending));
                return;
            default:
                return;
        }
        // Unlike a moment, the flow step is not cleared when its routine starts.
        if (RoutineFn r = FlowRoutine(_tutState)) {
            StartRoutine(r);
        } else {
            Log::Warning("Tutorial: no routine for step " + Enums::ToString(_tutState));
        }
        return;
    }
    Log::Info("tutorialMoment  -------  :" + Enums::ToString(pending));
    RoutineFn r = MomentRoutine(pending);
    if (!r) {
        // Nothing would ever end an overlay with no routine: it would hold every screen closed.
        Log::Warning("TUTORIAL TYPE NOT FOUND");
        // The moment is cleared here too, or the next overlay would find the same one pending and
        // end the same way.
        TutorialManager::SetTutorialMoment(Moment::None);
        Destroy(&gameObject());
        return;
    }
    StartRoutine(r);
    // Taken off as soon as its routine has been started, so a later overlay does not play it
    // again.
    TutorialManager::SetTutorialMoment(Moment::None);
}

// Opens up the lines of a short text: a height of 49 gives 7, 50 to 80 gives 6, and 81 or more
// gives 0.
int Tutorial::SpacingForHeight(float height) {
    if (height < 50) return 7;
    if (height <= 80) return 6;
    return 0;
}

// Says one line and ends when the line has closed. With noClick a press does not close it: the
// wait lasts until holdFairyAccountable is cleared from elsewhere.
Routine Tutorial::TalkAction(std::string key, bool noClick, bool showBg) {
    co_await Wait::Seconds(0.3f);
    if (showBg)
        if (Sprite* b = blackout.Get()) {
            StopTweens(b);
            WidgetTweens::Alpha(*b, 0.5f, 0.2f);
        }
    // The line runs as a coroutine of its own; the two meet through lineSkipped, which it sets to
    // true at its end.
    StartCoroutine(_ShowFairyDialog(LanguageManager::Get(key), noClick));
    // lineSkipped may still be true from the line before. This frame lets the new line reset it;
    // otherwise the loop below could end at once.
    co_await Wait::NextFrame();
    while (!lineSkipped) co_await Wait::NextFrame();
    PlayClickSound();
}

// Opens the bubble, types the text, waits for a press or for release, and closes the bubble. The
// flags are shared by all lines, so two lines must not run at the same time.
Routine Tutorial::_ShowFairyDialog(std::string text, bool holdFairy) {
    lineSkipped = false;
    animatingFairy = true;
    endFairy = false;
    holdFairyAccountable = holdFairy;
    if (Label* l = fairyLabel.Get()) {
        l->gameObject().transform().SetLocalPosition(bubblePos);
        l->SetWidth(kLabelWidth);
        l->SetText(std::move(text));
        // The height depends on the width and the text, so the spacing can be chosen only after
        // both are set.
        l->SetSpacingY(SpacingForHeight(static_cast<float>(l->Height())));
        // The text is already laid out but stays invisible while the bubble grows; it turns black
        // just before the typing starts.
        l->SetColor(ColorList::Transparent());
    }
    if (Sprite* b = speechBubble.Get()) {
        WidgetTweens::Alpha(*b, 0, 1, 0.1f);
        b->gameObject().transform().SetLocalScale(0.2f);
        Tweens::Scale(b->gameObject(), 1.0f, 0.3f)->SetEase(Ease::OutBack);
    }
    co_await Wait::Seconds(0.15f);
    if (auto sm = SoundManager::Instance()) sm->PlayPitchedSfx(AudioConfig::FairyTalk, Random::Range(0.9f, 1.1f), false, 0.1f);
    if (Label* l = fairyLabel.Get()) l->SetColor({0, 0, 0, 1});
    if (TypewriterEffect* tp = tpEffect.Get()) tp->ResetToBeginning();
    co_await Wait::NextFrame();
    for (;;) {
        // Fetched anew each frame, because the effect may be gone by then; that ends the wait just
        // as finished typing does.
        TypewriterEffect* tp = tpEffect.Get();
        if (!tp || !tp->IsActive()) break;
        co_await Wait::NextFrame();
    }
    co_await Wait::Seconds(0.1f);
    co_await Wait::NextFrame();
    // Stays true through the typing and the short pause after it, so it tells when the line can be
    // read in full.
    animatingFairy = false;
    co_await Wait::NextFrame();
    // A held line looks neither at presses nor at endFairy. For the others, an endFairy set during
    // the typing still counts and closes the line as soon as this wait is reached.
    if (holdFairyAccountable) {
        while (holdFairyAccountable) co_await Wait::NextFrame();
    } else {
        // A press that goes down on the frame the line starts waiting closes it at once.
        waitingLineTap_ = true;
        while (!PressUtil::GetPressDown() && !endFairy) co_await Wait::NextFrame();
        // True exactly while a press would close the line.
        waitingLineTap_ = false;
    }
    if (Sprite* b = speechBubble.Get()) {
        // Brings the opening tweens to their end first, so that they do not pull against the
        // closing ones.
        Tweens::Complete(&b->gameObject());
        Tweens::Scale(b->gameObject(), 0.0f, 0.1f)->SetEase(Ease::InQuint);
        WidgetTweens::Alpha(*b, 0, 0.1f);
    }
    endFairy = false;
    // This lets TalkAction go on, so it comes after the closing tweens are started; their 0.1 s is
    // not waited for.
    lineSkipped = true;
    holdFairyAccountable = false;
}

// Shows a copy of the button above the dimmer and waits for a press on either touch area. The real
// button is not pressed here: its action is up to the calling routine.
Routine Tutorial::WaitClickAction(Handle<GameObject> btnObj, float scale, bool changeDepth, bool speech,
                                  bool AddHand) {
    Handle<GameObject> clone;
    if (GameObject* b = btnObj.Get()) clone = CloneButtonItem(b, Clicker.Get(), scale);
    // The copy only shows the button: its own touch boxes would take the press from the touch
    // area (and start the button's action a second time).
    RemoveItemBoxClider(clone.Get());
    if (changeDepth) ChangeButtonDepth(clone.Get(), true);
    // The hand is shown only when there is a copy to point at.
    const bool hand = AddHand && clone;
    if (hand) {
        if (GameObject* h = handScaler.Get()) h->transform().SetPosition(clone->transform().Position());
        SetTutorialHand(true);
    }
    for (;;) {
        GameObject* selected = TouchRouter::SelectedObject();
        // The first press that hits an object closes the bubble. The test for full alpha leaves a
        // bubble alone that is still opening, and keeps later presses from starting the closing
        // again.
        if (speech && PressUtil::GetPressDown() && selected)
            if (Sprite* b = speechBubble.Get(); b && b->Alpha() == 1.0f) {
                Tweens::Complete(&b->gameObject());
                Tweens::Scale(b->gameObject(), 0.0f, 0.1f)->SetEase(Ease::InQuint);
                WidgetTweens::Alpha(*b, 0, 0.1f);
            }
        // Tests for a held press, not for one that has just gone down, so a finger that is already
        // on the touch area ends the wait as well.
        if (PressUtil::GetPress() && selected && (selected == Clicker.Get() || selected == ClickerSec.Get())) break;
        co_await Wait::NextFrame();
    }
    // Removed at once, so the copy no longer covers the button when the calling routine goes on.
    if (GameObject* c = clone.Get()) DestroyImmediate(c);
    // Asked for a hand, the wait always ends with it hidden, also when there was no button to
    // put it on (a hand the routine showed before goes too).
    if (AddHand) SetTutorialHand(false);
    PlayClickSound();
}

// Moves the vignette and the touch area to a button, waits for the press through WaitClickAction,
// then puts the touch area back. The positions of the touch area are in world space, that of the
// vignette in its parent's.
Routine Tutorial::WaitClickBtnAction(Handle<GameObject> btnObj, Vec3 vignettePos, Vec2 clickerScale, Vec3 clickerPos,
                                     bool highLight, bool hideBg, bool AddHand) {
    if (TextureWidget* v = vignette.Get()) {
        v->gameObject().SetActive(true);
        WidgetTweens::Alpha(*v, 0.6f, 0.3f);
        Tweens::MoveLocal(v->gameObject(), vignettePos, 0.5f)->SetEase(Ease::InOutQuad);
        WidgetTweens::Width(*v, 2400, 0.3f);
    }
    // As long as the vignette's move takes, so the highlight below is placed where the vignette
    // has come to rest.
    co_await Wait::Seconds(0.5f);
    if (highLight)
        if (Sprite* h = highlight.Get()) {
            h->gameObject().SetActive(true);
            if (TextureWidget* v = vignette.Get()) h->gameObject().transform().SetPosition(v->gameObject().transform().Position());
            h->SetColor(ColorList::GetFontColor(Enums::TileType::Green, 1));
            WidgetTweens::Alpha(*h, 1, 0, 0.3f)->SetLoops(2);
        }
    if (GameObject* c = Clicker.Get()) {
        c->SetActive(true);
        if (Widget* w = c->GetComponent<Widget>())
            w->SetDimensions(static_cast<int>(clickerScale.x), static_cast<int>(clickerScale.y));
        c->transform().SetPosition(clickerPos);
    }
    if (Sprite* b = blackout.Get()) {
        StopTweens(b);
        WidgetTweens::Alpha(*b, 0.5f, 0.2f);
    }
    // The button's copy keeps the size the button has on the screen.
    float same = 1;
    // The copy hangs under the touch area and inherits its scale, which is divided out here: a
    // button at 0.6 under an area at 1.5 gets 0.4, and 0.4 * 1.5 is 0.6 again. An area scaled to 0
    // would mean dividing by zero, so 1 is kept.
    if (GameObject* b = btnObj.Get())
        if (GameObject* c = Clicker.Get(); c && c->transform().LossyScale().x > 0)
            same = b->transform().LossyScale().x / c->transform().LossyScale().x;
    co_await WaitClickAction(btnObj, same, false, false, AddHand);
    if (hideBg)
        if (Sprite* b = blackout.Get()) WidgetTweens::Alpha(*b, 0, 0.2f);
    if (TextureWidget* v = vignette.Get()) {
        // Ends a move or a widening still under way before the vignette fades out.
        Tweens::Complete(&v->gameObject());
        WidgetTweens::Alpha(*v, 0, 0.3f);
    }
    if (GameObject* c = Clicker.Get()) {
        // Back to the usual size and place, which a routine that calls WaitClickAction directly
        // relies on.
        if (Widget* w = c->GetComponent<Widget>()) w->SetDimensions(kClickerWidth, kClickerHeight);
        c->transform().SetLocalPosition(kClickerPos);
    }
}

// Both tiles of the swap may start the swipe, in opposite directions. Horizontal needs more than
// 40 along x: from the first tile dx 41 matches and 40 does not. The other swap is diagonal, and
// dx and dy must both pass 30.
bool Tutorial::SwipeMatches(Swap swap, bool onFirstTile, float dx, float dy) {
    if (swap == Swap::Horizontal) return onFirstTile ? dx > 40 : dx < -40;
    return onFirstTile ? (dy < -30 && dx < -30) : (dy > 30 && dx > 30);
}

Routine Tutorial::WaitForSwipe(Swap swap) {
    // All zeros stands for no press begun.
    pressOrigin = {0, 0, 0};
    waitingSwipe_ = true;
    for (;;) {
        GameObject* selected = TouchRouter::SelectedObject();
        const bool onFirst = selected && selected == tileCollider.Get();
        const bool onSecond = selected && selected == tileCollider2.Get();
        // Letting go or leaving both tiles forgets the start, so the distance is measured within
        // one unbroken press.
        if (!PressUtil::GetPress() || (!onFirst && !onSecond)) {
            pressOrigin = {0, 0, 0};
        } else if (pressOrigin.x == 0 && pressOrigin.y == 0 && pressOrigin.z == 0) {
            // The first frame on a tile only notes the start; distances are compared from the next
            // frame on. From (100, 300) to (145, 300) is dx 45, which completes a horizontal swipe
            // from the first tile.
            pressOrigin = PressUtil::PressPosition();
        } else {
            const Vec3 p = PressUtil::PressPosition();
            if (SwipeMatches(swap, onFirst, p.x - pressOrigin.x, p.y - pressOrigin.y)) {
                // True exactly while a swipe is awaited, so it is cleared before the routine ends.
                waitingSwipe_ = false;
                co_return;
            }
        }
        co_await Wait::NextFrame();
    }
}

// Copies the source under the parent, or under the touch area when none is given. A negative scale
// keeps the one the copy came with. The caller owns the copy and has to destroy it.
Handle<GameObject> Tutorial::CloneButtonItem(GameObject* source, GameObject* parent, float scalepre) {
    if (!source) return {};
    if (!parent) parent = Clicker.Get();
    Handle<GameObject> clone = GameObject::Instantiate(*source, parent);
    GameObject* c = clone.Get();
    if (!c) return {};
    if (scalepre >= 0) c->transform().SetLocalScale(scalepre);
    c->transform().SetLocalPosition({0, 0, 0});
    c->transform().SetLocalRotationZ(0);
    // Set last, in world space, so the copy lies over its source wherever the parent is.
    c->transform().SetPosition(source->transform().Position());
    // The source may be inactive; the copy is shown all the same.
    c->SetActive(true);
    return clone;
}

void Tutorial::ChangeButtonDepth(GameObject* go, bool resHide) {
    if (!go) return;
    Sprite* b = blackout.Get();
    // The lowest depth that is still in front of the dimmer.
    const int A = (b ? b->Depth() : 0) + 1;
    std::vector<Sprite*> sprites = go->GetComponentsInChildren<Sprite>(true);
    int B = 0;
    for (Sprite* s : sprites)
        if (s->Depth() < A) B = std::max(B, A - s->Depth());
    if (B > 0)
        for (Sprite* s : sprites) s->SetDepth(s->Depth() + B);
    // Leaves the object active, even if it came in inactive.
    if (resHide) {
        go->SetActive(false);
        go->SetActive(true);
    }
}

void Tutorial::RemoveItemBoxClider(GameObject* go) {
    if (!go) return;
    // Inactive children are included, and the boxes go at once, so none is left to take a press
    // when the wait begins.
    for (BoxCollider2D* c : go->GetComponentsInChildren<BoxCollider2D>(true)) DestroyImmediate(c);
}

// Holds a routine back while a popup is open. The popup gets one frame to appear; if it is not
// open by then, the wait ends.
Routine Tutorial::WaitPopup(bool (*open)()) {
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    co_await Wait::NextFrame();
    if (!open()) co_return;
    // The blocker would keep presses from the popup, so it is off while the popup is open and
    // comes back once it has closed.
    if (Widget* c = clickBlocker.Get()) c->gameObject().SetActive(false);
    while (open()) co_await Wait::NextFrame();
    if (Widget* c = clickBlocker.Get()) c->gameObject().SetActive(true);
}

Routine Tutorial::WaitXpLevel() {
    // The lambda captures nothing and so converts to the plain function pointer that WaitPopup
    // keeps across its frames.
    return WaitPopup([] { return static_cast<bool>(UI_XpLevelUpPopup::Instance()); });
}
Routine Tutorial::WaitStallUnLock() {
    return WaitPopup([] { return static_cast<bool>(UI_StallUnlockPopup::Instance()); });
}
Routine Tutorial::WaitAreanFinal() {
    return WaitPopup([] { return static_cast<bool>(UI_ArenaFinalePopup::Instance()); });
}

void Tutorial::DoBlackAni(bool isShow, float timer, int alphaIdx) {
    Sprite* b = blackout.Get();
    if (!b) return;
    StopTweens(b);
    // Index 2 dims to 0.65 and other values to 0.5; when hiding, the index does not matter.
    const float to = !isShow ? 0.0f : (alphaIdx == 2 ? 0.65f : 0.5f);
    WidgetTweens::Alpha(*b, to, timer);
}

// Ends at once if the event has already come. The flag is not cleared here, so a routine that
// wants the next event has to clear it first.
Routine Tutorial::WaitAniContinue() {
    while (!tutorialAniContinue) co_await Wait::NextFrame();
}

void Tutorial::OnTutorialContinue() { tutorialAniContinue = true; }

void Tutorial::SetTutorialHand(bool show) {
    if (GameObject* h = handScaler.Get()) h->SetActive(show);
}

void Tutorial::SetTutorialLocalPos(Vec2 p) {
    // Relative to the hand's parent, while WaitClickAction places the same hand in world space.
    if (GameObject* h = handScaler.Get()) h->transform().SetLocalPosition({p.x, p.y, 0});
}

void Tutorial::PlayClickSound() {
    if (auto sm = SoundManager::Instance()) sm->PlayPitchedSfx(AudioConfig::ClickSmall, Random::Range(0.85f, 1.15f), false, 0.2f);
}

// True while the level-up, the daily or the arena finale popup is open; the stall unlock popup
// does not count.
bool Tutorial::ShouldWait() {
    return static_cast<bool>(UI_XpLevelUpPopup::Instance()) || static_cast<bool>(UI_DailyPopup::Instance()) ||
           static_cast<bool>(UI_ArenaFinalePopup::Instance());
}

}  // namespace qm
