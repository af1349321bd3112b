// The stall's street life: the queue of customers while it sells, the animals (or its enemies
// in front of a locked stall) crossing the road while it does not.
#include <algorithm>
#include <cstdio>

#include "battle/combatants/CombatantArt.h"
#include "data/EnemyDB.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/StoreData.h"
#include "shell/state/StateManager.h"
#include "shop/UI_ConfirmationPopup.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_Store.h"
#include "stalls/visuals/StallSprites.h"
#include "stalls/visuals/UI_StoreWidgets.h"

namespace qm {

namespace {
// Customer looks are numbered 1 to 25, and each number becomes part of a sprite name.
constexpr int kLooks = 25;
constexpr int kQueueDepth = 28;
const Color kNight{0.65f, 0.65f, 0.8f, 1};
const Color kLockedNight{0.45f, 0.45f, 0.6f, 1};

// The zero padding matters beyond the sprite's name: ChangePeasantState counts on the look taking
// exactly two characters.
std::string TwoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}
Sprite* FigureSprite(SpriteAnimation* a) { return a ? a->gameObject().GetComponent<Sprite>() : nullptr; }

// A dialog over the village holds its street still.
bool DialogOn() {
    const UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get();
    return dialog && dialog->IsOn();
}
}  // namespace

// StreetWait and StreetMove ask this every frame and add no time while it holds, so figures resume
// where they stood. The coin's flight is a tween and does not ask.
bool UI_Store::StreetPaused() {
    return StateManager::ScreenState() != Enums::ScreenState::MainLobby || DialogOn();
}

// The bands are tied to WalkerSequence, which reuses the same r: from 0.48 up, the dog, the cat
// and both chickens, the animal stops to peck. Moving a band means checking that limit too.
std::string UI_Store::AnimalPrefix(float r) {
    if (r < 0.12f) return "sheep_";
    if (r < 0.24f) return "blacksheep_";
    if (r < 0.36f) return "pig_";
    if (r < 0.48f) return "goat";
    if (r < 0.6f) return "dog_walking_";
    if (r < 0.73f) return "cat_walking";
    if (r < 0.85f) return "chicken_01_walking_";
    return "chicken_02_walking_";
}

void UI_Store::CreatePeasants() {
    GameObject* tpl = peasantTemplate.Get();
    // Figures are made once; a second call, or a stall without a template, changes nothing.
    if (!tpl || !lineupPeasants.empty() || !animalPeasants.empty()) return;
    if (GameObject* spot = LineupSpot.Get()) LineupSpotPos = spot->transform().LocalPosition();
    tpl->SetActive(false);
    GameObject* parent = tpl->transform().Parent() ? &tpl->transform().Parent()->gameObject() : nullptr;
    auto copy = [&](const std::string& name) -> SpriteAnimation* {
        GameObject* go = GameObject::Instantiate(*tpl, parent).Get();
        if (!go) return nullptr;
        go->SetName(name);
        return go->GetComponent<SpriteAnimation>();
    };
    // The same field counts walkers first and customers next, so it ends up holding the length of
    // the queue.
    peasantsAmount = Tuning::PeasantsMax;
    for (int i = 0; i < peasantsAmount; ++i)
        if (SpriteAnimation* a = copy("Walker" + std::to_string(i))) animalPeasants.push_back(a->GetHandle<SpriteAnimation>());
    peasantsAmount = Tuning::LineMax;
    for (int i = 0; i < peasantsAmount; ++i) {
        SpriteAnimation* a = copy("Customer" + std::to_string(i));
        if (!a) continue;
        if (Sprite* s = FigureSprite(a)) {
            // Depth 28 lies below the walkers' range of 32 to 42, which keeps the queue behind
            // whoever crosses the road.
            s->SetDepth(kQueueDepth);
            s->SetFlip(Sprite::Flip::Horizontally);
        }
        a->SetFrameIndex(0);
        lineupPeasants.push_back(a->GetHandle<SpriteAnimation>());
    }
    possiblePeasants.clear();
    for (int k = 1; k <= kLooks; ++k) possiblePeasants.push_back(k);
    leftPeasants = possiblePeasants;
}

// Draws without putting back: an entry leaves the bag when picked, and an empty bag is refilled
// from possiblePeasants. The first 25 draws therefore give 25 different looks.
int UI_Store::GetPeasantID() {
    if (leftPeasants.empty()) leftPeasants = possiblePeasants;
    if (leftPeasants.empty()) return 1;
    const int i = Random::Range(0, static_cast<int>(leftPeasants.size()));
    const int look = leftPeasants[static_cast<std::size_t>(i)];
    leftPeasants.erase(leftPeasants.begin() + i);
    return look;
}

void UI_Store::ChangePeasantState(SpriteAnimation& figure, const std::string& action, int look) {
    std::string prefix;
    // A negative look keeps the present one: the first 11 characters, such as "peasant_07_", stay
    // and only the action after them is replaced. It needs a prefix set earlier with a real look.
    if (look >= 0) prefix = "peasant_" + TwoDigits(look) + "_" + action + "_";
    else prefix = figure.NamePrefix().substr(0, 11) + action + "_";
    figure.SetNamePrefix(prefix);
}

// Counts only frames in which the street is not held still, so a wait can last longer than its
// seconds. Zero seconds returns without giving up the frame, which the prewarmed walkers depend
// on.
Routine UI_Store::StreetWait(float seconds) {
    float t = 0;
    while (t < seconds) {
        co_await Wait::NextFrame();
        if (!StreetPaused()) t += Time::DeltaTime();
    }
}

// Places the figure before the first wait, so a move whose start differs from the present position
// jumps there at once. It ends exactly on the target; a duration of zero goes straight to it, and
// a destroyed figure ends the move.
Routine UI_Store::StreetMove(Handle<GameObject> figure, Vec3 from, Vec3 to, float seconds) {
    float t = 0;
    for (;;) {
        GameObject* go = figure.Get();
        if (!go) co_return;
        const float k = seconds > 0 ? std::min(1.0f, t / seconds) : 1.0f;
        // Whole units, as the figures' pixel art asks.
        go->transform().SetLocalPosition({static_cast<float>(Mathf::RoundToInt(from.x + (to.x - from.x) * k)),
                                          static_cast<float>(Mathf::RoundToInt(from.y + (to.y - from.y) * k)), from.z});
        if (k >= 1.0f) co_return;
        co_await Wait::NextFrame();
        if (!StreetPaused()) t += Time::DeltaTime();
    }
}

Routine UI_Store::MoveLineSignal() {
    // The flag stays up across two frames so that customers polling once a frame see it whatever
    // order the routines resume in. It must drop again, or those who have moved up would start
    // another step straight away.
    moveLine = true;
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    moveLine = false;
}

// Lets only walkers that set off in the frame of ShowAnimals begin in mid-road; the delayed ones
// find the flag down and enter from the edge.
Routine UI_Store::ClearPrewarm() {
    co_await Wait::NextFrame();
    prewarm = false;
}

void UI_Store::ShowLineUp(bool state) {
    // A repeated call with the same state is ignored, so a status refresh does not restart a queue
    // in progress.
    if (state == lineupIsShowing || lineupPeasants.empty()) return;
    lineupIsShowing = state;
    if (!state) {
        for (const RoutineHandle& h : customerRoutines_)
            if (h.IsRunning()) StopCoroutine(h);
        customerRoutines_.clear();
        // The next queue's first customer then walks up without the usual wait.
        lineFirstsy = true;
    }
    const int n = static_cast<int>(lineupPeasants.size());
    for (int i = 0; i < n; ++i) {
        SpriteAnimation* a = lineupPeasants[static_cast<std::size_t>(i)].Get();
        if (!a) continue;
        Tweens::Complete(&a->gameObject());
        a->gameObject().SetActive(state);
        if (!state) continue;
        // Customer 0 stands on the line-up spot and the others 24 apart to its left, so customer 2
        // is 48 to the left.
        a->gameObject().transform().SetLocalPosition(
            {LineupSpotPos.x - static_cast<float>(i * lineupGap), LineupSpotPos.y, LineupSpotPos.z});
        if (i == n - 1) endOfLine = i;
        customerRoutines_.push_back(StartCoroutine(CustomerSequence(i, i)));
    }
}

// One customer's endless round. Place 0 is the head, which orders, leaves and rejoins at the back;
// the other places wait for the head's signal and move up by one.
Routine UI_Store::CustomerSequence(int figure, int place) {
    // The figure may be destroyed during a wait, so the pointer is fetched again from the handle
    // before it is used after a co_await.
    Handle<SpriteAnimation> handle = lineupPeasants[static_cast<std::size_t>(figure)];
    SpriteAnimation* a = handle.Get();
    if (!a) co_return;
    Handle<GameObject> go = a->gameObject().GetHandle();
    const float W = static_cast<float>(kStreetWidth);
    ChangePeasantState(*a, "idle", GetPeasantID());
    a->framesPerSecond = 7;
    if (Sprite* s = FigureSprite(a)) WidgetTweens::ColorTo(*s, Color{2, 2, 2, 1}, Color::White(), 0.5f);
    for (;;) {
        if (place < 0) co_return;
        if (place == 0) {
            if (!lineFirstsy) co_await StreetWait(Tuning::LineWaitinlineDuration);
            lineFirstsy = false;
            // Raised as the head sets off, so the queue closes up while the order is still being
            // placed.
            StartCoroutine(MoveLineSignal());
            if ((a = handle.Get())) ChangePeasantState(*a, "walk", -1);
            else co_return;
            Vec3 p = a->gameObject().transform().LocalPosition();
            const float up = p.y + (static_cast<float>(static_cast<int>(LineupSpotPos.y)) + 18.0f);
            co_await StreetMove(go, p, {0, up, p.z}, Tuning::LineWalkinDuration);
            if (!(a = handle.Get())) co_return;
            ChangePeasantState(*a, "back", -1);
            a->ResetToBeginning();
            co_await StreetWait(Tuning::LineOrderDuration);
            if (!(a = handle.Get())) co_return;
            AnimateCoinPurchase();
            if (Sprite* s = FigureSprite(a)) WidgetTweens::ColorTo(*s, Color{2, 2, 2, 1}, Color::White(), 0.3f);
            ChangePeasantState(*a, "walk", -1);
            p = a->gameObject().transform().LocalPosition();
            // The way out has two legs of equal time: from the counter to x 97 on the queue's line
            // (195 / 2 in whole numbers), then on to x 195.
            const float out = 15.0f + static_cast<float>(kStreetWidth / 4);
            const float half = static_cast<float>((15 + kStreetWidth / 4) / 2);
            co_await StreetMove(go, p, {half, LineupSpotPos.y, p.z}, Tuning::LineWalkoutDuration / 2);
            co_await StreetMove(go, {half, LineupSpotPos.y, p.z}, {out, LineupSpotPos.y, p.z}, Tuning::LineWalkoutDuration / 2);
            if (!(a = handle.Get())) co_return;
            // Back at the end of the queue as somebody else.
            const int look = GetPeasantID();
            possiblePeasants.push_back(look);
            ChangePeasantState(*a, "walk", look);
            // Place is set one too high on purpose, because the shared step at the loop's end
            // takes one off. With endOfLine at 3 the customer gets place 4, walks to 3 * 24 = 72
            // left of the spot and ends with place 3.
            place = endOfLine + 1;
            endOfLine = place;
            p = a->gameObject().transform().LocalPosition();
            // Re-enters at x -195, the mirror of the exit; StreetMove makes the jump on its first
            // step.
            const Vec3 from{-W / 4 - 15, p.y, p.z};
            co_await StreetMove(go, from, {LineupSpotPos.x - static_cast<float>((place - 1) * lineupGap), p.y, p.z},
                                Tuning::LineWalkinDuration);
        } else {
            while (!moveLine) co_await Wait::NextFrame();
            // One second per place makes the movement run back through the queue: place 1 starts
            // after 1 s, place 3 after 3 s.
            co_await StreetWait(static_cast<float>(place));
            if (!(a = handle.Get())) co_return;
            ChangePeasantState(*a, "walk", -1);
            const Vec3 p = a->gameObject().transform().LocalPosition();
            // The target is the spot of the place ahead: place 1 goes to the line-up spot itself,
            // place 3 to 48 left of it.
            co_await StreetMove(go, p,
                                {LineupSpotPos.x + static_cast<float>(lineupGap * (1 - place)), LineupSpotPos.y, p.z},
                                Tuning::LineWalkForward);
        }
        if (!(a = handle.Get())) co_return;
        ChangePeasantState(*a, "idle", -1);
        // When the last customer moves up, the end of the queue moves with it; this must be tested
        // before place changes.
        if (place == endOfLine) endOfLine -= 1;
        place -= 1;
    }
}

void UI_Store::AnimateCoinPurchase() {
    Sprite* coin = coinSprite.Get();
    UI_StoreWidgets* w = Widgets.Get();
    if (!coin) return;
    GameObject& go = coin->gameObject();
    // There is a single coin sprite, so an earlier flight is ended before the coin goes back to
    // its start.
    Tweens::Kill(&go);
    if (GameObject* start = coinStarPos.Get()) go.transform().SetPosition(start->transform().Position());
    go.SetActive(true);
    WidgetTweens::Alpha(*coin, 0, 1, 0.1f);
    // Without a vendor picture the target stays the coin's own position, and it fades in and out
    // on the spot.
    Vec3 target = go.transform().Position();
    if (w)
        if (Sprite* vendor = w->VendorSprite.Get()) target = vendor->transform().Position();
    Handle<Sprite> h = coin->GetHandle<Sprite>();
    Handle<UI_StoreWidgets> widgets = Widgets;
    // The collected gold is refreshed on the coin's arrival. The fade-out begins at 0.3 s to
    // finish with the 0.4 s flight. Both callbacks hold handles because the stall may be gone by
    // then.
    Tweens::Move(go, target, 0.4f)->OnComplete([h, widgets] {
        if (Sprite* s = h.Get()) s->gameObject().SetActive(false);
        if (UI_StoreWidgets* ww = widgets.Get()) ww->UpdateCollectedGold(false);
    });
    Tweens::Delay(0.3f, [h] {
        if (Sprite* s = h.Get()) WidgetTweens::Alpha(*s, 0, 0.1f);
    });
}

void UI_Store::ShowAnimals(bool state) {
    if (state == animalIsShowing || animalPeasants.empty()) return;
    animalIsShowing = state;
    if (!state) {
        StopStreet();
        return;
    }
    const StoreData* data = Data();
    int count = 0;
    if (data && !data->IsUnlocked()) count = 5;
    else if (StoreManager::IsRaining) count = 3;
    else count = 3 + Random::Range(0, 2);
    prewarm = true;
    float delay = 0;
    for (int k = 0; k < count; ++k) {
        // The first half sets off at once, the rest at growing intervals. With five walkers and
        // draws of 0.5, the delays are 0, 0, 10, 25 and 45 s.
        if (k >= count / 2) delay += Random::Value() * static_cast<float>(k) * 10.0f;
        StartWalker(delay);
    }
    StartCoroutine(ClearPrewarm());
}

void UI_Store::StopStreet() {
    for (const RoutineHandle& h : walkerRoutines_)
        if (h.IsRunning()) StopCoroutine(h);
    walkerRoutines_.clear();
    for (const auto& h : animalPeasants)
        if (SpriteAnimation* a = h.Get()) {
            Tweens::Kill(&a->gameObject());
            a->gameObject().SetActive(false);
        }
    // A stopped routine never reaches its own release of the figure, so the list is emptied here;
    // otherwise those figures would count as taken at the next showing.
    activePeasants.clear();
}

void UI_Store::StartWalker(float delay) {
    // Walkers start their successors, so finished handles are dropped here to keep the list from
    // growing without end.
    std::erase_if(walkerRoutines_, [](const RoutineHandle& h) { return !h.IsRunning(); });
    walkerRoutines_.push_back(StartCoroutine(WalkerSequence(delay)));
}

Routine UI_Store::WalkerSequence(float delay) {
    const StoreData* data = Data();
    // Ending here also breaks the chain of successors, so the road empties by itself once IsDay
    // holds.
    if (!data || data->IsDay()) co_return;
    int k = -1;
    for (int i = 0; i < static_cast<int>(animalPeasants.size()); ++i)
        if (std::find(activePeasants.begin(), activePeasants.end(), i) == activePeasants.end() &&
            animalPeasants[static_cast<std::size_t>(i)].Get()) {
            k = i;
            break;
        }
    if (k < 0) co_return;
    // Reserved before the delay, or another walker starting in the meantime would pick the same
    // figure.
    activePeasants.push_back(k);
    Handle<SpriteAnimation> handle = animalPeasants[static_cast<std::size_t>(k)];
    SpriteAnimation* a = handle.Get();
    Sprite* s = FigureSprite(a);
    if (!s) co_return;
    Handle<GameObject> go = a->gameObject().GetHandle();
    a->gameObject().SetActive(true);
    s->SetAlpha(0);
    co_await StreetWait(delay);
    if (!(a = handle.Get()) || !(s = FigureSprite(a))) co_return;
    // Looked up afresh, since the profile may have been reloaded during the delay.
    data = Data();
    if (!data) co_return;
    float r = Random::Value();
    std::string walking;
    if (data->IsUnlocked() || zapped) {
        s->SetAtlas(StallSprites::kAtlas);
        s->SetColor(State == StoreStage::Open ? Color::White() : kNight);
        a->framesPerSecond = 5;
        walking = AnimalPrefix(r);
        s->SetDimensions(40, 30);
    } else {
        // Picks one of the three enemy types that start at the stall's own.
        const int type = Enums::ToInt(data->Type) + Random::Range(0, 3);
        auto enemy = EnemyDB::GetEnemyData(static_cast<Enums::EnemyType>(type));
        s->SetAtlas(CombatantArt::AtlasName);
        s->SetColor(kLockedNight);
        walking = (enemy ? enemy->Prefix : std::string()) + "_idle_";
        s->SetDimensions(44, 44);
        // Keeps enemies under the 0.48 limit below, so they cross without stopping.
        r = 0;
    }
    s->SetSpriteName(walking + "00");
    a->SetNamePrefix(walking);
    // Despite the name, this is a duration: a full crossing takes 32 to 47 s.
    float crossing = static_cast<float>(peasantspeed + Random::Range(-peasantspeedIncremental, peasantspeedIncremental));
    const int lane = Random::Range(0, 11);
    // A lane lower on the screen is drawn further in front: lane 0 has y -10 and depth 42, lane 10
    // has y 10 and depth 32.
    s->SetDepth(42 - lane);
    const float y = static_cast<float>(roadHeight * (lane - 5)) / 10.0f;
    const bool leftToRight = Random::Value() < 0.5f;
    s->SetFlip(leftToRight ? Sprite::Flip::Nothing : Sprite::Flip::Horizontally);
    // A quarter of street plus gap, (720 + 40) / 4 = 190; the walker goes from one side to its
    // mirror image.
    const float edge = static_cast<float>(kStreetWidth + kDividerGap) / 4.0f;
    Vec3 from{leftToRight ? -edge : edge, y, 0};
    const Vec3 to{-from.x, y, 0};
    if (prewarm) {
        // Time and distance shrink by the same factor, so the pace is unchanged. At 0.5 the walker
        // starts at x 0 with half the crossing time left.
        const float f = Random::Range(0.3f, 0.7f);
        crossing *= f;
        from.x = to.x + (from.x - to.x) * f;
    }
    s->SetAlpha(1);
    if (r >= 0.48f) {
        // Stops once on the way for 5 s, pecking.
        const int latest = std::max(5, static_cast<int>(crossing) - 6);
        const float stopAt = std::min(crossing, static_cast<float>(Random::Range(5, latest + 1)));
        const Vec3 mid{from.x + (to.x - from.x) * (stopAt / crossing), y, 0};
        co_await StreetMove(go, from, mid, stopAt);
        if (!(a = handle.Get())) co_return;
        std::string pecking = walking;
        // Turns "dog_walking_" into "dog_pecking_"; a prefix without that word would stay as it
        // is.
        if (auto p = pecking.find("walking"); p != std::string::npos) pecking.replace(p, 7, "pecking");
        a->SetNamePrefix(pecking);
        co_await StreetWait(5.0f);
        if (!(a = handle.Get())) co_return;
        a->SetNamePrefix(walking);
        co_await StreetMove(go, mid, to, crossing - stopAt);
    } else {
        co_await StreetMove(go, from, to, crossing);
    }
    if (auto it = std::find(activePeasants.begin(), activePeasants.end(), k); it != activePeasants.end()) {
        if ((a = handle.Get())) a->gameObject().SetActive(false);
        // Released before any successor starts, so that the same figure can be chosen again.
        activePeasants.erase(it);
    }
    const std::size_t left = activePeasants.size();
    // Keeps the road from emptying: with nobody left a walker follows at once, with one left
    // within 2 s. Walkers still waiting out a delay count as present.
    if (left == 0) StartWalker(0);
    else if (left <= 1) StartWalker(Random::Range(0.0f, 2.0f));
    // On top of that, half of the crossings bring one more walker 5 to 14 s later, if a figure is
    // free.
    if (Random::Value() < 0.5f) StartWalker(static_cast<float>(Random::Range(5, 15)));
}

}  // namespace qm
