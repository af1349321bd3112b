/*
 * Cycles one sprite through random pictures of the items a chest can drop, with a fade in, a hold
 * and a fade out per round. Build prepares the object with its picture invisible; Start and later
 * OnEnable calls go through Begin, which runs the one-time Setup and then the StartDisplay
 * coroutine. Each round asks NextSprite for a name, which it draws from a bag kept between rounds
 * and showings. The running_ flag ties these together: Begin does nothing while it is set, and
 * both OnDisable and the end of the loop clear it.
 */
#include "shop/UI_IconDisplay.h"

#include <string>

#include "data/AmuletDB.h"
#include "data/HeroDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

namespace {

// Draws without replacement: from {5, 6, 7} with i = 1 it returns 6 and leaves {5, 7}. The bag
// must not be empty, since there would be no valid index; callers refill it first.
template <class T>
T TakeRandom(std::vector<T>& bag) {
    const std::size_t i = static_cast<std::size_t>(Random::Range(0, static_cast<int>(bag.size())));
    T value = bag[i];
    bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(i));
    return value;
}

// Returns at once while the tween runs on, so the lambdas hold a handle rather than the raw
// pointer: the sprite may be destroyed before the tween ends. The fade starts from the current
// alpha, and a null sprite is ignored.
void Fade(Sprite* s, float to, float seconds, Ease ease) {
    if (!s) return;
    Handle<Sprite> h = s->GetHandle<Sprite>();
    Tweens::To([h] { return h ? h->GetColor().a : 0.0f; },
               [h](float v) {
                   if (Sprite* x = h.Get()) x->SetAlpha(v);
               },
               to, seconds)
        ->SetEase(ease);
}

// The first hero of a side, shown when a token bag names no hero.
constexpr int kFirstLight = 0, kFirstDark = 63;

}  // namespace

UI_IconDisplay* UI_IconDisplay::Build(GameObject& object, Enums::ItemType type, bool dark) {
    Sprite* picture = PopupLayout::AddSprite(object, "token_Warrior", 48, 48, 6);
    picture->SetAtlas(type == Enums::ItemType::Figurine ? "CollectionFXAtlas" : "MapAtlas");
    picture->SetAlpha(0);
    auto* display = object.AddComponent<UI_IconDisplay>();
    display->DropType = type;
    display->isDark = dark;
    if (type == Enums::ItemType::Figurine) {
        // The slot names don't match the art: legendaryNode holds the rare mark and
        // actualLegendaryNode the legendary one. The order is what counts, index i standing for
        // tier i + 1, and Setup and StartDisplay rely on the same order.
        const char* names[] = {"commonNode", "legendaryNode", "epicNode", "actualLegendaryNode"};
        const char* sprites[] = {"rarity_common", "rarity_rare", "rarity_epic", "rarity_legendary"};
        Handle<GameObject>* slots[] = {&display->commonNode, &display->legendaryNode, &display->epicNode,
                                       &display->actualLegendaryNode};
        for (int i = 0; i < 4; ++i) {
            Sprite* mark = PopupLayout::AddSpriteChild(object, names[i], sprites[i], {18, -18, 0}, 18, 18, 7);
            mark->gameObject().SetActive(false);
            *slots[i] = mark->gameObject().GetHandle();
        }
    }
    return display;
}

// Shown for the first time once its template values are in place (Start), and again on every
// later showing. A dark display stays blank until the dark side opens.
void UI_IconDisplay::Start() {
    started_ = true;
    Begin();
}

void UI_IconDisplay::OnEnable() {
    if (started_) Begin();
}

void UI_IconDisplay::Begin() {
    // A locked dark display returns without setting running_, so the next showing tests the unlock
    // again.
    if (running_ || (isDark && !UserProfile::IsDarkModeUnlocked())) return;
    Setup();
    StartCoroutine(StartDisplay());
}

// Hiding the display stops its sequence; showing it again starts it with the remaining bag.
void UI_IconDisplay::OnDisable() { running_ = false; }

void UI_IconDisplay::Setup() {
    // Without this guard each new showing would add another four mark copies.
    if (setup) return;
    setup = true;
    if (Sprite* s = gameObject().GetComponent<Sprite>()) sprite = s->GetHandle<Sprite>();
    if (DropType != Enums::ItemType::Figurine) return;
    Handle<GameObject>* made[] = {&_commonNode, &_rareNode, &_epicNode, &_legendaryNode};
    const Handle<GameObject>* from[] = {&commonNode, &legendaryNode, &epicNode, &actualLegendaryNode};
    for (int i = 0; i < 4; ++i)
        if (GameObject* tmpl = from[i]->Get()) {
            GameObject* copy = GameObject::Instantiate(*tmpl, &gameObject()).Get();
            copy->transform().SetLocalPosition({0, 0, 0});
            copy->SetActive(false);
            *made[i] = copy->GetHandle();
        }
}

// Empty handles are left out, so a position in the result matches tier - 1 only when all four
// marks exist.
std::vector<GameObject*> UI_IconDisplay::RarityMarks() const {
    std::vector<GameObject*> out;
    for (const Handle<GameObject>& h : {_commonNode, _rareNode, _epicNode, _legendaryNode})
        if (GameObject* o = h.Get()) out.push_back(o);
    return out;
}

// On false, name is left unset and the caller shows no picture. tier stays -1 except for
// figurines, which matches none of the marks.
bool UI_IconDisplay::NextSprite(std::string& name, int& tier) {
    tier = -1;
    switch (DropType) {
        case Enums::ItemType::Token: {
            if (tokenList.empty()) {
                // Refilled only once empty, so a change in the possible drops shows up after the
                // current bag has run out.
                tokenList = isDark ? UserProfile::DarkTokensPossibleDrops() : UserProfile::TokensPossibleDrops();
                if (tokenList.empty()) tokenList.push_back(static_cast<Enums::LevelDrop>(20));
            }
            const int entry = static_cast<int>(TakeRandom(tokenList));
            auto hero = HeroDB::GetData(entry);
            if (!hero) {
                // An entry that names no hero shows the side's first hero instead.
                Log::Warning("UI_IconDisplay: token entry " + std::to_string(entry) + " names no hero");
                hero = HeroDB::GetData(isDark ? kFirstDark : kFirstLight);
            }
            if (!hero) return false;
            name = "token_" + hero->Prefix;
            return true;
        }
        case Enums::ItemType::Spice:
        case Enums::ItemType::Material: {
            if (ingList.empty()) ingList = isDark ? AmuletDB::GetMaterialDrawList(0) : UserProfile::IngPossibleDrops();
            // Nothing to show from an empty source: the display stays blank this round.
            if (ingList.empty()) return false;
            name = Enums::ToString(TakeRandom(ingList));
            return true;
        }
        case Enums::ItemType::Figurine: {
            if (figsList.empty()) {
                figsList = isDark ? UserProfile::DarkFigPossibleDrops() : UserProfile::FigPossibleDrops();
                if (figsList.empty()) {
                    if (isDark) {
                        for (int i = 63; i <= 78; ++i) figsList.push_back(i);
                    } else {
                        // The light fallback holds 20 ids, 5 to 19 and 43 to 47; the dark one
                        // holds 16.
                        for (int i = 5; i <= 19; ++i) figsList.push_back(i);
                        for (int i = 43; i <= 47; ++i) figsList.push_back(i);
                    }
                }
            }
            const auto hero = HeroDB::GetData(TakeRandom(figsList));
            // Unlike a token, a figurine id without a hero gets no substitute: the entry is used
            // up and the round stays blank.
            if (!hero) return false;
            name = "fig_" + hero->Prefix;
            tier = hero->TierValue();
            return true;
        }
        default: return false;
    }
}

Routine UI_IconDisplay::StartDisplay() {
    running_ = true;
    while (gameObject().ActiveInHierarchy()) {
        Sprite* s = sprite.Get();
        if (!s) break;
        s->SetAlpha(0);
        std::string name;
        int tier = -1;
        const bool shown = NextSprite(name, tier);
        if (shown) {
            // Only the mark of the hero's tier: Common, Rare, Epic or Legendary.
            const Handle<GameObject> marks[] = {_commonNode, _rareNode, _epicNode, _legendaryNode};
            for (int i = 0; i < 4; ++i)
                if (GameObject* m = marks[i].Get()) m->SetActive(tier == i + 1);
            s->SetSpriteName(name);
        }
        // Only the first round is delayed, and only if firstsy was set. The flag is cleared at the
        // round's end, so a display hidden before then waits again when next shown.
        if (firstsy) {
            const float delay = DropType == Enums::ItemType::Token ? 0.0f : DropType == Enums::ItemType::Figurine ? 0.4f : 0.2f;
            if (delay > 0) co_await Wait::Seconds(delay);
        }
        // Fetched again because the sprite may have gone during the wait above.
        if (shown && (s = sprite.Get())) {
            s->MakePixelPerfect();
            Fade(s, 1, 0.24f, Ease::Linear);
            Tweens::PunchScale(gameObject(), 0.1f, 0.3f, 10, 1);
        }
        co_await Wait::Seconds(2.5f);
        Fade(sprite.Get(), 0, 0.34f, Ease::InQuart);
        // Matches the fade's length, so the next round swaps the picture only once this one has
        // faded out. A round lasts 2.5 + 0.34 = 2.84 seconds, plus any first delay.
        co_await Wait::Seconds(0.34f);
        firstsy = false;
    }
    running_ = false;
}

}  // namespace qm
