// The first battle's scripted opening: the fixed board, the fairy's lines, the two swaps the
// player is led to make and the fuse held while she talks. After the second swap the board is
// the player's and the battle goes on as an ordinary one; the win moves the flow on.
#include <algorithm>
#include <string>

#include "battle/board/GameManager.h"
#include "battle/board/Grid.h"
#include "battle/board/SelectionMoves.h"
#include "battle/board/Tile.h"
#include "battle/board/Timer.h"
#include "battle/flow/LevelManager.h"
#include "data/ColorList.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/VectorX.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {
using TT = Enums::TileType;
using Guide = DataUpEnums::GuideStepID;

constexpr Vec3 kFairyAway{0, -560, 0};
// Cells count along rows of seven: 9 is row 1, column 2 and 10 its right neighbour. On the fixed
// board they hold yellow and green, so the swap lines up green at 7, 8, 9 and yellow at 3, 10, 17.
constexpr int kFirstTile = 9, kFirstPartner = 10;
// Row 4, column 4 and row 3, column 3: 32 - 24 is one row of 7 plus one column. The pair must
// agree with the DownLeft move given to ShowHint and StartMove.
constexpr int kSecondTile = 32, kSecondPartner = 24;

void Report(Guide step) { Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGuide(step); }

// Null stands for an index outside the grid as well as for a cell without a tile, so callers test
// the result.
Tile* TileAt(int index) {
    const Grid::TileArray tiles = Grid::AllTiles();
    if (index < 0 || index >= Grid::CellCount) return nullptr;
    return tiles[static_cast<std::size_t>(index)];
}

Vec3 TilePos(int index) {
    const Tile* t = TileAt(index);
    return t ? t->Position() : Vec3{0, 0, 0};
}

// The early Forest levels burn a slower fuse.
bool EarlyForest() {
    // The index counts from zero: 5 gives 6 <= 6 and is still early, 6 gives 7 and is not.
    return LevelManager::CurrentStage == Enums::StageType::Forest && LevelManager::CurrentLevelIndex + 1 <= 6;
}

// The pace for free play, in place of the 30 used while the fuse is explained. The win handlers
// later put the saved values back.
void SetPlayFuse() {
    Tuning::TimerLength = EarlyForest() ? 5.0f : 3.0f;
    Tuning::TimerIncremental = 3;
}

void FairyIn(Tutorial& t) {
    if (GameObject* f = t.fairyMover.Get()) Tweens::MoveLocalY(*f, -100, 0.7f)->SetEase(Ease::OutBack);
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::Jump);
}

// A fade still running on the blackout is killed first; otherwise two tweens would write the same
// alpha against each other.
void Dim(Tutorial& t, float to) {
    if (Sprite* b = t.blackout.Get()) {
        Tweens::Kill(&b->gameObject());
        WidgetTweens::Alpha(*b, to, 0.2f);
    }
}

void VignetteAt(Tutorial& t, Vec3 world) {
    if (TextureWidget* v = t.vignette.Get()) v->gameObject().transform().SetPosition(world);
}

// One flash: within a second the ring fades from full to nothing while it scales from 1 to
// scaleTo. The scale is set back to 1 on each call because the flash before left the ring
// shrunken.
void Pulse(Tutorial& t, Vec3 world, float scaleTo, Ease scaleEase) {
    Sprite* h = t.highlight.Get();
    if (!h) return;
    h->gameObject().SetActive(true);
    h->SetColor(ColorList::GetFontColor(TT::Yellow, 0.3f));
    h->gameObject().transform().SetPosition(world);
    WidgetTweens::Alpha(*h, 1, 0, 1)->SetEase(Ease::OutQuad);
    h->gameObject().transform().SetLocalScale(1.0f);
    Tweens::Scale(h->gameObject(), scaleTo, 1)->SetEase(scaleEase);
}

// A copy of a board tile above the dimming layer, drawn white so it stands out. The copy
// takes the tile's pictures only (the tile's behaviour is not copied), so the board never
// sees it.
Handle<GameObject> CloneTile(Tutorial& t, int index, GameObject* under) {
    Tile* tile = TileAt(index);
    if (!tile) return {};
    Handle<GameObject> clone = t.CloneButtonItem(&tile->gameObject(), under, 1);
    GameObject* c = clone.Get();
    if (!c) return {};
    for (Sprite* s : c->GetComponentsInChildren<Sprite>(true)) {
        if (s->gameObject().Name() == "TileSprite") s->SetColor({1, 1, 1, 1});
        if (s->gameObject().Name() == "Icon") s->SetAlpha(1);
    }
    t.ChangeButtonDepth(c, true);
    return clone;
}

// The copies go at once, not at the end of the frame. Clearing both handles lets _Tut01 use the
// same two variables again for the second swap.
void DestroyClones(Handle<GameObject>& a, Handle<GameObject>& b) {
    if (GameObject* c = a.Get()) DestroyImmediate(c);
    if (GameObject* c = b.Get()) DestroyImmediate(c);
    a = {};
    b = {};
}

// Puts the two touch areas over the tiles of a swap and notes the pair in swipeTile and
// swipePartner. The areas are hidden between swaps, so each swap has to switch them on here;
// RemoveColliders hides them but leaves the noted pair.
void PlaceColliders(Tutorial& t, int tile, int partner) {
    if (GameObject* c = t.tileCollider.Get()) {
        c->SetActive(true);
        c->transform().SetPosition(TilePos(tile));
    }
    if (GameObject* c = t.tileCollider2.Get()) {
        c->SetActive(true);
        c->transform().SetPosition(TilePos(partner));
    }
    t.swipeTile = tile;
    t.swipePartner = partner;
}

// The tile touch areas sit in the overlay above every popup of the battle: once a swap is made
// they go, so that no later tap (the revive offer's buttons among them) lands on them.
void RemoveColliders(Tutorial& t) {
    if (GameObject* c = t.tileCollider.Get()) c->SetActive(false);
    if (GameObject* c = t.tileCollider2.Get()) c->SetActive(false);
}

void ShowHint(int index, SelectionMoves move) {
    GameManager* gm = GameManager::Instance().Get();
    if (!gm) return;
    GameManager::MatchData hint(index, move, TileAt(index));
    gm->ShowSuggestion(&hint);
}

// The move runs as a coroutine of the board and is not awaited, so the script goes on while it
// plays. With no board or no tile this only logs, and the lesson carries on without the swap.
void StartMove(int index, SelectionMoves move) {
    GameManager* gm = GameManager::Instance().Get();
    Tile* tile = TileAt(index);
    if (!gm || !tile) {
        Log::Warning("Tutorial: the prescribed swap of tile " + std::to_string(index) + " has no board");
        return;
    }
    gm->StartCoroutine(gm->PlayTileMove(tile, move));
}
}  // namespace

// Five rows of seven, read by cell index: row 3, column 3 is 3 * 7 + 3 = 24. The layout and the
// swap cells at the top belong together; another colour at 7, 8 or 10 would take away the first
// green match.
const std::array<Enums::TileType, 35>& Tutorial::TutorialBoard() {
    static const std::array<TT, 35> board{
        TT::Pink,  TT::Red,    TT::Red,    TT::Yellow, TT::Green, TT::Pink,  TT::Yellow,  // row 0
        TT::Green, TT::Green,  TT::Yellow, TT::Green,  TT::Red,   TT::Pink,  TT::Red,     // row 1
        TT::Pink,  TT::Pink,   TT::Red,    TT::Yellow, TT::Pink,  TT::Yellow, TT::Pink,   // row 2
        TT::Green, TT::Yellow, TT::Yellow, TT::Green,  TT::Red,   TT::Green, TT::Red,     // row 3
        TT::Red,   TT::Green,  TT::Pink,   TT::Red,    TT::Yellow, TT::Pink, TT::Yellow,  // row 4
    };
    return board;
}

// Colours go by cell, not by a running tile count: an empty cell skips its entry and the cells
// after it keep theirs. A wrong number of tiles is only logged, and the tiles that exist are still
// coloured.
void Tutorial::SetupTutorialBoard() {
    const Grid::TileArray tiles = Grid::AllTiles();
    int count = 0;
    for (const Tile* t : tiles)
        if (t) ++count;
    if (count != 35) Log::Warning("TUTORIAL BOARD DIFF");
    const int n = std::min<int>(static_cast<int>(tiles.size()), 35);
    for (int i = 0; i < n; ++i)
        if (Tile* t = tiles[static_cast<std::size_t>(i)])
            t->SetTileType(TutorialBoard()[static_cast<std::size_t>(i)], true);
}

// Runs on the win: it unsubscribes itself so that a later sublevel does not fire it again, moves
// the flow on and gives back the fuse values _Tut01 saved.
void Tutorial::FinishTutorial01() {
    if (Events* hub = Events::Instance().Get()) hub->On_Sublevel_Beat.Remove(this, &Tutorial::FinishTutorial01);
    TutorialManager::SetTutorialFlow(Enums::TutorialFlow::OpenStall_02);
    Log::Info(":D Tut01 Concluded");
    Tuning::TimerLength = _timerLength;
    Tuning::TimerIncremental = _timerIncremental;
}

// The same ending for the event that carries a number, which is ignored; a change to the flow or
// the fuse values belongs in both handlers.
void Tutorial::FinishTutorial01_Pass(int) {
    if (Events* hub = Events::Instance().Get())
        hub->On_Sublevel_Beat_Pass.Remove(this, &Tutorial::FinishTutorial01_Pass);
    TutorialManager::SetTutorialFlow(Enums::TutorialFlow::OpenStall_02);
    Log::Info(":D Tut01 Concluded");
    Tuning::TimerLength = _timerLength;
    Tuning::TimerIncremental = _timerIncremental;
}

// Keeps the spotlight on the burning end frame by frame. The loop ends when WaitTrigger goes up,
// so the flag has to be down before the start or the routine would end at once.
Routine Tutorial::FollowTicker() {
    while (!WaitTrigger) {
        if (Timer* timer = Timer::Instance().Get()) VignetteAt(*this, timer->GetTickerPos());
        co_await Wait::NextFrame();
    }
}

// Keeps the fuse from burning out during the lesson: once a frame a fill below 0.1 is put back, so
// 0.07 becomes 0.1. SafeTimer must be up before the start; lowering it ends the loop.
Routine Tutorial::CheckForPause() {
    while (SafeTimer) {
        if (Timer* timer = Timer::Instance().Get(); timer && timer->TimerFill < 0.1f) timer->SetTimerValue(0.1f);
        co_await Wait::NextFrame();
    }
}

namespace {
// Shows a hand only to a player who hesitates: after two seconds it fades in, and it stays until
// WaitTrigger goes up. The pointer is passed as a handle and looked up again after waits, because
// it may be destroyed meanwhile.
Routine IndicateSwipe(Handle<Tutorial> self, Handle<GameObject> pointer, Vec3 pos) {
    // Counted frame by frame, not in one wait, so that a swap made early ends the routine before
    // the hand appears.
    for (float t = 0; t < 2; t += Time::DeltaTime()) {
        if (Tutorial::WaitTrigger) co_return;
        co_await Wait::NextFrame();
    }
    GameObject* p = pointer.Get();
    if (!p || !self) co_return;
    p->SetActive(true);
    p->transform().SetPosition(pos);
    Widget* w = p->GetComponentInChildren<Widget>();
    if (w) WidgetTweens::Alpha(*w, 0, 1, 0.2f);
    while (!Tutorial::WaitTrigger) co_await Wait::NextFrame();
    if (!pointer) co_return;
    Tweens::Complete(pointer.Get());
    if (Widget* fade = pointer->GetComponentInChildren<Widget>()) WidgetTweens::Alpha(*fade, 0, 0.1f);
    co_await Wait::Seconds(0.1f);
    if (GameObject* q = pointer.Get()) q->SetActive(false);
}
}  // namespace

Routine Tutorial::IndicateSwipeRight(Vec3 pos) {
    return IndicateSwipe(GetHandle<Tutorial>(), SwipeRightNode, VectorX::AddOffsetY(80, pos));
}

Routine Tutorial::IndicateSwipeDownLeft(Vec3 pos) {
    return IndicateSwipe(GetHandle<Tutorial>(), SwipeDownLeft, VectorX::AddOffsetX(40, pos));
}

// The whole lesson as one coroutine. The overlay can be destroyed during a wait, so t is fetched
// again from self before it is next used, and the routine ends if it is gone; a new step needs the
// same check. WaitTrigger and SafeTimer are shared flags that steer the helper coroutines started
// along the way.
Routine Tutorial::_Tut01(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    // 1. The board is the tutorial's; the fuse values of the level are kept for the win.
    Log::Info("_Tut01   ---");
    GameManager::SetGameplayState(Enums::GameplayState::Tutorial);
    // The second swap goes diagonally, so diagonal moves must be on before the lesson reaches it.
    if (!UserProfile::IsDiagonals()) UserProfile::SetIsDiagonals(true);
    // Must come before step 7 overwrites TimerLength with 30. In the early Forest levels the
    // default is saved instead of the current value.
    t->_timerLength = EarlyForest() ? Tuning::TimerLengthDefaultInFront : Tuning::TimerLength;
    t->_timerIncremental = Tuning::TimerIncremental;
    if (Events* hub = Events::Instance().Get()) {
        hub->On_Sublevel_Beat.Add(t, &Tutorial::FinishTutorial01);
        hub->On_Sublevel_Beat_Pass.Add(t, &Tutorial::FinishTutorial01_Pass);
        t->finishSubscribed_ = true;
    }
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;

    // 2. The fixed board; the fairy waits below the screen.
    t->SetupTutorialBoard();
    if (Widget* f = t->fader.Get()) WidgetTweens::Alpha(*f, 1, 0.1f);
    if (GameObject* f = t->fairyMover.Get()) f->transform().SetLocalPosition(kFairyAway);
    if (Label* l = t->fairyLabel.Get()) l->SetText("");
    if (Sprite* b = t->speechBubble.Get()) b->SetAlpha(0);
    co_await Wait::Seconds(3);
    if (!(t = self.Get())) co_return;

    // 3.-4. She comes in and explains the swipe.
    if (Sprite* b = t->blackout.Get()) {
        Tweens::Kill(&b->gameObject());
        WidgetTweens::Alpha(*b, 0.5f, 0.5f);
    }
    if (GameObject* f = t->fairyMover.Get()) Tweens::MoveLocalY(*f, -100, 0.7f)->SetEase(Ease::OutBack);
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    Report(Guide::Fight1);
    co_await t->TalkAction("tutorial_01_line2", false, true);
    if (!(t = self.Get())) co_return;

    // 5.-6. The first swap: tile 9 to the right.
    WaitTrigger = false;
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    if (GameObject* f = t->fairyMover.Get()) Tweens::MoveLocal(*f, kFairyAway, 0.5f)->SetEase(Ease::InQuad);
    if (TextureWidget* v = t->vignette.Get()) {
        v->gameObject().SetActive(true);
        v->SetWidth(2000);
        WidgetTweens::Alpha(*v, 0.65f, 0.3f)->SetEase(Ease::OutQuad);
    }
    Dim(*t, 0.5f);
    GameManager* gm = GameManager::Instance().Get();
    // The board's hint arrow is hung beside the touch areas, inside the overlay's panel, since in
    // the board it would lie under the dimming layer.
    if (gm)
        if (GameObject* arrow = gm->GetTutorialSuggestion())
            if (GameObject* c2 = t->tileCollider2.Get(); c2 && c2->Parent()) {
                arrow->SetParent(c2->Parent(), true);
                t->ChangeButtonDepth(arrow, false);
            }
    ShowHint(kFirstTile, SelectionMoves::Right);
    VignetteAt(*t, TilePos(kFirstTile));
    PlaceColliders(*t, kFirstTile, kFirstPartner);
    Pulse(*t, TilePos(kFirstTile), 0.2f, Ease::InQuad);
    t->StartCoroutine(t->IndicateSwipeRight(TilePos(kFirstTile)));
    t->pressOrigin = {0, 0, 0};
    // The copies hang under the touch areas, so PlaceColliders has to come first: under a parent
    // that is switched off they would not be seen.
    Handle<GameObject> cloneA = CloneTile(*t, kFirstTile, t->tileCollider.Get());
    Handle<GameObject> cloneB = CloneTile(*t, kFirstPartner, t->tileCollider2.Get());

    // 7. The player's drag makes the swap; the fuse is long while she explains it.
    co_await t->WaitForSwipe(Swap::Horizontal);
    if (!(t = self.Get())) co_return;
    // The copies go before the real tiles move, because they would stay in place above the board
    // and hide the swap.
    DestroyClones(cloneA, cloneB);
    RemoveColliders(*t);
    Dim(*t, 0);
    WaitTrigger = true;
    // Against the 5 or 3 of normal play this leaves time to read; SetPlayFuse ends it after the
    // second swap.
    Tuning::TimerLength = 30;
    StartMove(kFirstTile, SelectionMoves::Right);
    if (TextureWidget* v = t->vignette.Get()) WidgetTweens::Alpha(*v, 0, 0.2f)->SetEase(Ease::OutQuad);
    if (GameManager* board = GameManager::Instance().Get()) board->TurnOffSuggestion();
    co_await Wait::Seconds(1);
    if (!(t = self.Get())) co_return;

    // 8. The fuse, lifted above the dimming layer, with the spotlight on its burning end.
    Timer* timer = Timer::Instance().Get();
    // The old parent is kept in timerParent_ because step 12 needs it to hand the fuse back to the
    // battle.
    if (timer) {
        GameObject* parent = timer->gameObject().Parent();
        t->timerParent_ = parent ? parent->GetHandle() : Handle<GameObject>{};
        if (GameObject* c = t->Clicker.Get(); c && c->Parent()) timer->gameObject().SetParent(c->Parent(), true);
        t->ChangeButtonDepth(&timer->gameObject(), true);
    }
    if (TextureWidget* v = t->vignette.Get()) {
        v->SetWidth(1650);
        WidgetTweens::Alpha(*v, 0.85f, 0.2f)->SetEase(Ease::OutQuad);
        if (timer) VignetteAt(*t, timer->GetTickerPos());
    }
    // Raised at the swap to dismiss the hand, the flag has to come down before FollowTicker
    // starts.
    WaitTrigger = false;
    t->StartCoroutine(t->FollowTicker());
    FairyIn(*t);
    Dim(*t, 0.5f);
    Report(Guide::Fight2);
    // Started without waiting, so the fuse can be lit while she is still talking; the loop on
    // lineSkipped further down is what waits for this line.
    t->StartCoroutine(t->_ShowFairyDialog(LanguageManager::Get("tutorial_01_line4"), false));
    SafeTimer = true;
    t->StartCoroutine(t->CheckForPause());
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;

    // 9.-11. The fuse is lit; she tells what its end brings.
    if (Events* hub = Events::Instance().Get()) hub->BATTLE_START_TIMER();
    if (Timer* fuse = Timer::Instance().Get()) {
        fuse->HighlightTicked();
        if (Sprite* h = t->highlight.Get()) {
            h->gameObject().SetActive(true);
            h->SetColor(ColorList::GetFontColor(TT::Yellow, 0.3f));
            h->gameObject().transform().SetPosition(fuse->GetTickerPos());
            WidgetTweens::Alpha(*h, 1, 0, 1)->SetEase(Ease::OutQuad);
            h->gameObject().transform().SetLocalScale(1.0f);
            Tweens::Scale(h->gameObject(), 0.0f, 1)->SetEase(Ease::OutQuad);
        }
    }
    co_await Wait::NextFrame();
    while (self && !self->lineSkipped) co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;
    t->PlayClickSound();
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    Report(Guide::Fight3);
    co_await t->TalkAction("tutorial_01_line5", false, true);
    if (!(t = self.Get())) co_return;

    // 12. The fuse goes back to the battle.
    if (Timer* fuse = Timer::Instance().Get())
        if (GameObject* parent = t->timerParent_.Get()) fuse->gameObject().SetParent(parent, true);
    // Up for one frame only: FollowTicker looks at the flag once a frame, and without the wait
    // below it would miss the change, run on into step 13 and pull the spotlight back to the fuse.
    WaitTrigger = true;
    if (GameObject* f = t->fairyMover.Get()) Tweens::MoveLocal(*f, kFairyAway, 0.5f)->SetEase(Ease::InQuad);
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;

    // 13.-14. The second swap: tile 32 down to the left.
    WaitTrigger = false;
    ShowHint(kSecondTile, SelectionMoves::DownLeft);
    if (TextureWidget* v = t->vignette.Get()) {
        Tweens::Move(v->gameObject(), TilePos(kSecondTile), 0.54f);
        WidgetTweens::Alpha(*v, 0, 0.2f);
    }
    PlaceColliders(*t, kSecondTile, kSecondPartner);
    Dim(*t, 0.5f);
    cloneA = CloneTile(*t, kSecondTile, t->tileCollider.Get());
    cloneB = CloneTile(*t, kSecondPartner, t->tileCollider2.Get());
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    Pulse(*t, TilePos(kSecondTile), 0.2f, Ease::InQuad);
    WaitTrigger = false;
    t->pressOrigin = {0, 0, 0};

    // 15. The player's diagonal drag; the fuse takes the level's pace again.
    co_await t->WaitForSwipe(Swap::Diagonal);
    if (!(t = self.Get())) co_return;
    DestroyClones(cloneA, cloneB);
    RemoveColliders(*t);
    SetPlayFuse();
    SafeTimer = false;
    Dim(*t, 0);
    StartMove(kSecondTile, SelectionMoves::DownLeft);
    if (GameManager* board = GameManager::Instance().Get()) board->TurnOffSuggestion();
    // Has to be up before Tutorial_PauseTimer starts, since its condition reads this flag; step 18
    // lowers it to let the fuse go.
    WaitTrigger = true;
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;

    // 16.-17. The fuse is held while she tells the last line.
    if (Timer* fuse = Timer::Instance().Get()) {
        fuse->StartCoroutine(fuse->Tutorial_PauseTimer([] { return Tutorial::WaitTrigger; }));
        VignetteAt(*t, fuse->GetTickerPos());
    }
    FairyIn(*t);
    if (TextureWidget* v = t->vignette.Get()) WidgetTweens::Alpha(*v, 0.75f, 0.2f);
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    Report(Guide::Fight4);
    co_await t->TalkAction("tutorial_01_line7", false, true);
    if (!(t = self.Get())) co_return;

    // 18. The board is the player's.
    Dim(*t, 0);
    WaitTrigger = false;
    if (TextureWidget* v = t->vignette.Get()) WidgetTweens::Alpha(*v, 0, 0.2f);
    if (GameObject* f = t->fairyMover.Get()) Tweens::MoveLocalY(*f, -500, 0.7f)->SetEase(Ease::InBack);
    GameManager::SetGameplayState(Enums::GameplayState::Reset);
    if (Widget* c = t->clickBlocker.Get()) c->gameObject().SetActive(false);
    if (Widget* f = t->fader.Get()) WidgetTweens::Alpha(*f, 0, 0.3f)->SetEase(Ease::InQuad);
    // Past this wait t is no longer used. The rest works on shared state and checks self on its
    // own, so the fuse pace is set even if the overlay has gone.
    co_await Wait::Seconds(1);

    // 19. Once the battle has moved on, the level's fuse pace holds.
    while (GameManager::GameplayState() == Enums::GameplayState::Ready) co_await Wait::NextFrame();
    SetPlayFuse();
    if (self) self->swipeTile = self->swipePartner = -1;
}

}  // namespace qm
