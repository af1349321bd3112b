// The team editor's teams: building the tiles and slots, the stored and working arrays,
// storing and reverting, the hero unlock hooks and the drag-and-drop steps.
#include <algorithm>
#include <string>

#include "arena/UI_ArenaPopup.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/WhispData.h"
#include "heroes/team/TeamRules.h"
#include "heroes/team/UI_HeroDragDropItem.h"
#include "heroes/team/UI_HeroSlot.h"
#include "heroes/team/UI_TeamPopup.h"
#include "heroes/tiles/UI_CharacterWidget.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_PointConifg.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/util/ScreenX.h"

namespace qm {

namespace {

using Array = UI_TeamPopup::TeamArray;

// The vector is const once wrapped, so a team is changed by swapping in a new array and never by
// editing one in place. Code that holds an older Array keeps seeing the team it was given.
Array MakeArray(std::vector<int> team) { return std::make_shared<const std::vector<int>>(std::move(team)); }

// A null array counts as holding no hero, so callers such as EnableHeroDrop need no check of their
// own.
bool Contains(const Array& team, int hero) {
    return team && std::find(team->begin(), team->end(), hero) != team->end();
}

// Unlocked heroes of a pool sorted by OrderByValue, strongest first (ties keep pool order).
std::vector<std::shared_ptr<HeroData>> ByValue(std::vector<std::shared_ptr<HeroData>> heroes) {
    // The sort key is worked out once per hero and kept beside it, so the comparator doesn't call
    // OrderByValue again for each comparison.
    std::vector<std::pair<float, std::shared_ptr<HeroData>>> keyed;
    for (auto& h : heroes)
        if (h && h->IsUnlocked()) keyed.emplace_back(h->OrderByValue(), h);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::shared_ptr<HeroData>> out;
    for (auto& [key, h] : keyed) out.push_back(h);
    return out;
}

// A team's whisps and heroes never look like another kind: a team is dark when it holds a
// whisp or a dark hero.
bool IsDarkTeam(const std::vector<int>& team) {
    // Walks to the first entry that settles the question. A whisp makes the team dark at once, an
    // entry HeroDB doesn't know is skipped, and the first known hero decides by its own IsDark
    // without a look at the rest. An empty team, or one with no known entry, counts as light.
    for (int entry : team) {
        if (entry == TeamRules::kWhisp) return true;
        if (auto h = HeroDB::GetData(entry)) return h->IsDark;
    }
    return false;
}

// The event is dropped without a word when the SDK manager doesn't exist, so callers can report a
// point at any time.
void Checkpoint(Quillmoor_PointConifg::PointConifgEnum point) {
    if (OrsinaSDKManager* sdk = OrsinaSDKManager::Existing()) sdk->CustomEventDot(Quillmoor_PointConifg::GetPointString(point));
}

void Play(const char* clip, bool low) {
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(clip, low);
}

// Tweens already running on the tile are finished first, so the punch starts from the resting
// scale and repeated drops don't add up to a wrong size.
void PunchIn(UI_CharacterWidget& tile) {
    Tweens::Complete(&tile.gameObject());
    Tweens::PunchScale(tile.gameObject(), 0.1f, 0.35f, 10, 1);
    if (Widget* f = tile.Fader.Get()) WidgetTweens::Alpha(*f, 0, 1, 0.15f)->SetEase(Ease::InQuint);
}

}  // namespace

// ---- Stored and current teams ----

Array UI_TeamPopup::Stored(bool dark) const {
    // The profile is read on each call, but the cached array is replaced only when its contents
    // differ. As long as the profile is unchanged the same pointer comes back, and RevertDeck
    // relies on that when it compares arrays by pointer.
    Array& cached = dark ? storedDark_ : storedLight_;
    const std::vector<int> now = dark ? UserProfile::DarkDeck() : UserProfile::Deck();
    if (!cached || *cached != now) cached = MakeArray(now);
    return cached;
}

// Works like Stored, with a cache of its own for the arena team. The result can be an empty array
// but not a null one, which lets CurrentDeck call empty() straight away.
Array UI_TeamPopup::StoredArena() const {
    const std::vector<int> now = UserProfile::ArenaDeck();
    if (!storedArena_ || *storedArena_ != now) storedArena_ = MakeArray(now);
    return storedArena_;
}

Array UI_TeamPopup::CurrentDeck() const {
    if (isArena()) {
        Array stored = StoredArena();
        if (!stored->empty()) return stored;
        // A default made anew on every read, never stored: the strongest unlocked light
        // heroes by arena power.
        std::vector<std::pair<int, int>> ranked;
        for (const auto& h : HeroDB::GetAllData())
            if (h && h->IsUnlocked()) ranked.emplace_back(h->PowerAmu() * UI_ArenaPopup::GetBonusMultiplier(*h), h->Index);
        // The sort is stable, so heroes with equal arena power keep the order in which HeroDB
        // lists them.
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        // With exactly five unlocked heroes the stored light team is returned as it stands, in its
        // own order. Otherwise up to five are taken from the top of the ranking: eight unlocked
        // heroes give the best five, three give a team of three.
        if (ranked.size() == 5) return Stored(false);
        std::vector<int> team;
        for (std::size_t i = 0; i < ranked.size() && i < 5; ++i) team.push_back(ranked[i].second);
        return MakeArray(team);
    }
    return Stored(isDarkMode());
}

void UI_TeamPopup::RefreshDeck(const std::vector<int>& team) {
    // The array the profile stores next becomes both the working and the stored team of its kind.
    const bool dark = IsDarkTeam(team);
    // One array object serves both the working field and Install, so the two can later be matched
    // by pointer and not just by contents.
    Array array = MakeArray(team);
    (dark ? darkdeck : deck) = array;
    Install(dark, array);
}

// ---- Building ----

UI_CharacterWidget* UI_TeamPopup::NewTile(bool dark) {
    GameObject* grid = dark ? topGridDark.Get() : topGrid.Get();
    if (!grid) return nullptr;
    UI_CharacterWidget* tile = UI_CharacterWidget::Build(*grid);
    // The tile joins the list of its kind as soon as it is built, so code that gathers existing
    // tiles and wants to leave the new one out has to do so before calling this.
    Tiles(dark).push_back(tile->GetHandle<UI_CharacterWidget>());
    return tile;
}

// Turns a tile into box tile number p, counted from 0. It sets parent, position, slot number and
// drag behaviour, but not the hero, which callers set through InitHero.
void UI_TeamPopup::PlaceInBox(UI_CharacterWidget& tile, int p, GameObject* grid, bool jump) {
    if (grid) tile.gameObject().SetParent(grid, true);
    if (jump) tile.transform().SetLocalPosition({static_cast<float>(p * CardGap), 0, 0});
    // MySlot holds two ranges: 0 and up is a team slot, below zero is a place in the box. Place 0
    // becomes -1 and place 4 becomes -5, and -MySlot - 1 gives the place back, as CardSwap does.
    tile.MySlot = -(p + 1);
    if (DragScrollView* s = tile.Scroll.Get()) s->SetEnabled(true);
    tile.AllowDragging(true, false);
    // Box tiles are restricted to vertical dragging. RevertDeck lifts this again when it puts a
    // tile into a team slot.
    if (UI_HeroDragDropItem* d = tile.DragAndDrop.Get()) d->restriction = DragDropItem::Restriction::Vertical;
}

// Builds box tiles for the unlocked heroes of the pool that aren't in the team, strongest first.
// The team is matched by hero index, so a whisp entry in it removes a hero only if the numbers are
// equal.
void UI_TeamPopup::FillBox(bool dark, std::vector<std::shared_ptr<HeroData>> pool, const std::vector<int>& team) {
    std::vector<std::shared_ptr<HeroData>> box;
    for (auto& h : ByValue(std::move(pool)))
        if (std::find(team.begin(), team.end(), h->Index) == team.end()) box.push_back(h);
    GameObject* grid = dark ? topGridDark.Get() : topGrid.Get();
    UI_CharacterWidget* last = nullptr;
    for (std::size_t p = 0; p < box.size(); ++p) {
        UI_CharacterWidget* tile = NewTile(dark);
        // NewTile gives null only when the grid is missing, which would be the same for the
        // remaining heroes, so the whole fill stops here.
        if (!tile) return;
        tile->InitHero(box[p], -(static_cast<int>(p) + 1));
        PlaceInBox(*tile, static_cast<int>(p), grid, true);
        tile->gameObject().SetName(tile->gameObject().Name() + " -> " + std::to_string(p));
        last = tile;
    }
    if (box.size() > 5 && last) last->ShrinkNotificationGlowSoItFitsPanelBetter();
    ScrollView* view = dark ? scrollView_Dark.Get() : scrollView.Get();
    if (view) {
        // The spring is stopped before the reset, so a movement still under way can't pull the
        // view off its start position afterwards.
        view->DisableSpring();
        view->ResetPosition();
        // Scrolling is switched on by the number of tiles in the box. AddHeroToTopDeck repeats
        // this test after it adds one.
        view->SetEnabled(static_cast<int>(box.size()) >= topHeroDeckScrollRequirement);
    }
}

GameObject* UI_TeamPopup::MakeSlotRow(GameObject& deckGridObject, const char* name) {
    GameObject* row = GameObject::Create(name, &deckGridObject).Get();
    row->transform().SetLocalPosition({static_cast<float>(SlotDepthX(0)), 0, 0});
    // The row is scaled by kSlotRowScale and Setup gives each slot the inverse, so the slots keep
    // their normal size while the gaps between them are scaled. Changing one scale without the
    // other would resize the slots.
    row->transform().SetLocalScale({kSlotRowScale, kSlotRowScale, 1});
    return row;
}

void UI_TeamPopup::Setup() {
    // The flag is set before any work, so later calls return at once. Running the body twice would
    // append a second set of slots and tiles to the lists.
    if (setupDone_) return;
    setupDone_ = true;
    const int H = ScreenX::Height();
    if (Sprite* b = teamBlackout.Get()) b->SetAlpha(0);
    if (Widget* w = topBoxFader.Get()) w->SetAlpha(0);
    if (GameObject* box = TopHeroesBox.Get()) {
        // The box's resting height is read from the scene here, and the arena height is derived
        // from it. At a screen height of 960 the two are equal; at 1136 the sum is 176 / -176 *
        // 64, so the arena position lies 64 units lower.
        topheroPosY = static_cast<int>(box->transform().LocalPosition().y);
        topheroArenaPosY = static_cast<int>(static_cast<float>(topheroPosY) + static_cast<float>(H - 960) / -176.0f * 64.0f);
    }
    if (Sprite* b = teamBlackout.Get()) b->transform().SetLocalPosition({0, static_cast<float>(-H / 2), 0});
    if (Widget* w = TeamPopupFader.Get()) w->SetAlpha(0);
    // Whole-number halves: a height of 1136 gives btsPosY = -568 and btsPosYoff = -738. The tray
    // starts inactive at the lower of the two.
    btsPosY = -H / 2;
    btsPosYoff = -H / 2 - 170;
    if (GameObject* row = buttonsTray.Get()) {
        Vec3 p = row->transform().LocalPosition();
        row->transform().SetLocalPosition({p.x, static_cast<float>(btsPosYoff), p.z});
        row->SetActive(false);
    }
    if (GameObject* tray = teamTrayNode.Get())
        if (GameObject* park = teamTrayPositioner.Get()) tray->transform().SetPosition(park->transform().Position());
    animatingSwap = false;
    darkUnlocked = UserProfile::IsDarkModeUnlocked();

    // The light team, filled when short.
    deck = Stored(false);
    const int F = TeamRules::ForestLevels();
    const int usable = TeamRules::UsableSlots(F, static_cast<int>(deck->size()));
    // A team shorter than its usable slots is topped up from unlocked heroes outside it, offered
    // strongest first. With nobody to add, the team stays short and the profile isn't written.
    if (static_cast<int>(deck->size()) < usable) {
        std::vector<int> outside;
        for (const auto& h : ByValue(HeroDB::GetAllData()))
            if (!Contains(deck, h->Index)) outside.push_back(h->Index);
        if (!outside.empty()) {
            std::vector<int> filled = TeamRules::FillShortTeam(*deck, usable, outside);
            UserProfile::SetDeck(filled);
            // Read back through Stored so that deck is the cached array itself. A separate copy of
            // the same team would look like an unsaved change to RevertDeck.
            deck = Stored(false);
        }
    }
    // Taken after the top-up, because the locks and tiles below depend on the final length.
    const int lightLength = static_cast<int>(deck->size());
    GameObject* lightGrid = deckGrid.Get();
    GameObject* lightSlots = lightGrid ? MakeSlotRow(*lightGrid, "slotRow") : nullptr;
    for (int i = 0; i < TeamRules::kSlots && lightSlots; ++i) {
        UI_HeroSlot* slot = UI_HeroSlot::Build(*lightSlots, false);
        slot->transform().SetLocalPosition({static_cast<float>(i * kSlotGap), 0, 0});
        slot->transform().SetLocalScale({1.0f / kSlotRowScale, 1.0f / kSlotRowScale, 1});
        slot->Init(i, !TeamRules::LightSlotLocked(i, F, lightLength));
        slots.push_back(slot->GetHandle<UI_HeroSlot>());
    }
    for (int i = 0; i < TeamRules::kSlots && lightGrid; ++i) {
        UI_CharacterWidget* tile = UI_CharacterWidget::Build(*lightGrid);
        // The tile is listed before it is known whether a hero goes into it, so a locked or empty
        // slot still has an inactive tile at its own index.
        cacWidgets.push_back(tile->GetHandle<UI_CharacterWidget>());
        tile->transform().SetLocalPosition({static_cast<float>(SlotDepthX(i)), 0, 0});
        std::shared_ptr<HeroData> hero = i < lightLength ? HeroDB::GetData((*deck)[static_cast<std::size_t>(i)]) : nullptr;
        if (i < lightLength && !hero) Log::Warning("DATA NULL: index: " + std::to_string((*deck)[static_cast<std::size_t>(i)]));
        if (!TeamRules::LightSlotLocked(i, F, lightLength) && hero) {
            tile->InitHero(hero, i);
            // Tiles in the light team don't scroll the box when dragged; PlaceInBox turns that on
            // for box tiles.
            if (DragScrollView* s = tile->Scroll.Get()) s->SetEnabled(false);
            tile->AllowDragging(true, true);
            tile->gameObject().SetName(tile->gameObject().Name() + " -> " + hero->Name);
        } else {
            tile->gameObject().SetActive(false);
        }
    }
    if (Sprite* s = innerShadow.Get()) s->SetDimensions(ScreenX::Width() / 4, H / 4);
    FillBox(false, HeroDB::GetAllData(), *deck);

    // The dark slots, tiles and box are built only if dark mode is unlocked at this moment, since
    // Setup does its work once.
    if (darkUnlocked) {
        darkdeck = Stored(true);
        std::vector<Enums::TileType> colours = WhispData::WhispsTypes();
        GameObject* darkGrid = deckGrid_Dark.Get();
        const int darkLength = static_cast<int>(darkdeck->size());
        GameObject* darkSlots = darkGrid ? MakeSlotRow(*darkGrid, "slotRow_Dark") : nullptr;
        for (int j = 0; j < TeamRules::kSlots && darkSlots; ++j) {
            UI_HeroSlot* slot = UI_HeroSlot::Build(*darkSlots, true);
            slot->transform().SetLocalPosition({static_cast<float>(j * kSlotGap), 0, 0});
            slot->transform().SetLocalScale({1.0f / kSlotRowScale, 1.0f / kSlotRowScale, 1});
            slot->Init(j, !TeamRules::DarkSlotLocked(j, darkLength));
            slots_Dark.push_back(slot->GetHandle<UI_HeroSlot>());
        }
        for (int j = 0; j < TeamRules::kSlots && darkGrid; ++j) {
            UI_CharacterWidget* tile = UI_CharacterWidget::Build(*darkGrid);
            cacWidgets_Dark.push_back(tile->GetHandle<UI_CharacterWidget>());
            tile->transform().SetLocalPosition({static_cast<float>(SlotDepthX(j)), 0, 0});
            if (j >= darkLength) {
                Log::Warning("Missing Whisps!");
                tile->gameObject().SetActive(false);
                continue;
            }
            const int entry = (*darkdeck)[static_cast<std::size_t>(j)];
            std::shared_ptr<HeroData> hero;
            if (entry == TeamRules::kWhisp) {
                // While colours remain, a whisp takes the one at the front; when none are left it
                // is picked by slot number instead.
                hero = colours.empty() ? WhispData::GetWhispData(j) : WhispData::GetWhispData(colours.front());
            } else {
                hero = HeroDB::GetData(entry);
                if (!hero) Log::Warning("DATA NULL: DARK index: " + std::to_string(entry));
            }
            if (!hero) {
                tile->gameObject().SetActive(false);
                continue;
            }
            tile->InitHero(hero, j);
            if (DragScrollView* s = tile->Scroll.Get()) s->SetEnabled(!hero->IsWhisp());
            tile->AllowDragging(true, true);
            // Removes the colour just used, whether by a whisp or a dark hero, so the next whisp
            // gets the next one in the list. A colour that isn't in the list changes nothing.
            auto it = std::find(colours.begin(), colours.end(), hero->TileType);
            if (it != colours.end()) colours.erase(it);
        }
        FillBox(true, HeroDB::GetAllData_Dark(), *darkdeck);
    }
    if (ScrollView* v = scrollView.Get()) {
        v->DisableSpring();
        RestScrollviewPos(v);
    }
    UpdateDeckStats(false);
    ToggleTeamStats();
    arenaDeck = false;
    OnDarkMode(isDarkMode());
    // Leaves the tile colliders on and the slot colliders off, the resting state between drags.
    EnableHeroDrop();
}

void UI_TeamPopup::RestScrollviewPos(ScrollView* scroll) {
    if (!scroll) return;
    // The reset comes first, because the fixed position and clip offset set below have to be the
    // last word on where the box rests.
    scroll->ResetPosition();
    scroll->transform().SetLocalPosition(kBoxScrollPos);
    if (Panel* panel = scroll->GetPanel()) panel->SetClipOffset(kBoxClipOffset);
}

// ---- Storing and restoring ----

UI_CharacterWidget* UI_TeamPopup::GetHero(int slot) const {
    // Inactive tiles are passed over, since unused deck tiles stay in the list and may carry a
    // slot number. Returns null when no active tile sits in the slot.
    for (const auto& h : CurrentTiles())
        if (UI_CharacterWidget* tile = h.Get(); tile && tile->MySlot == slot && tile->gameObject().ActiveSelf()) return tile;
    Log::Info("NO HERO");
    return nullptr;
}

// The team is read from where the tiles sit, not from an array, so MySlot must be up to date
// before the call. The working array is used just for its length, to work out the usable slots,
// and is read before it is replaced.
void UI_TeamPopup::SaveDeck(bool saveToMemory, bool animateBoosts) {
    const TeamArray& working = Working();
    const int F = TeamRules::ForestLevels();
    const int usable = isDarkMode() ? TeamRules::kSlots
                                    : TeamRules::UsableSlots(F, working ? static_cast<int>(working->size()) : 0);
    // Box tiles drop out through their negative MySlot. Whisps are written as kWhisp and not by
    // their index, so the stored team doesn't keep a whisp's colour.
    std::vector<TeamRules::Placed> placed;
    for (const auto& h : CurrentTiles())
        if (UI_CharacterWidget* tile = h.Get(); tile && tile->Data && tile->MySlot >= 0 && tile->MySlot < TeamRules::kSlots &&
                                                 tile->gameObject().ActiveSelf())
            placed.push_back({tile->MySlot, tile->Data->IsWhisp() ? TeamRules::kWhisp : tile->Data->Index});
    Array team = MakeArray(TeamRules::TeamFromPlaces(placed, usable));
    if (saveToMemory) {
        if (isArena()) {
            UserProfile::SetArenaDeck(*team);
            deck = team;
            storedArena_ = team;
        } else if (isDarkMode()) {
            UserProfile::SetDarkDeck(*team);
            darkdeck = team;
            Install(true, team);
        } else {
            UserProfile::SetDeck(*team);
            deck = team;
            Install(false, team);
        }
    } else {
        // The profile isn't touched, and the working team becomes a new array. Its pointer then
        // differs from the stored one, which is how RevertDeck knows there is something to undo.
        Working() = team;
    }
    UpdateDeckStats(animateBoosts);
}

void UI_TeamPopup::RevertDeck() {
    const Array current = CurrentDeck();
    TeamArray& working = Working();
    // Compares pointers, not contents. It works because Stored and StoredArena hand back the same
    // array while the profile is unchanged. The default arena team is a new array on each read, so
    // with that one the tiles are laid out again on each call.
    if (current == working) return;
    working = current;
    const bool dark = isDarkMode();
    GameObject* grid = dark ? deckGrid_Dark.Get() : deckGrid.Get();
    const auto& list = Tiles(dark);
    const auto& slotList = dark ? slots_Dark : slots;
    // Remembers tiles already used, so repeated entries get different tiles. A team with two whisp
    // entries takes the first whisp tile for one and the next whisp tile for the other.
    std::vector<UI_CharacterWidget*> placed;
    for (std::size_t i = 0; i < current->size(); ++i) {
        const int hero = (*current)[i];
        UI_CharacterWidget* found = nullptr;
        for (const auto& h : list) {
            UI_CharacterWidget* tile = h.Get();
            if (!tile || !tile->Data || std::find(placed.begin(), placed.end(), tile) != placed.end()) continue;
            const bool match = hero == TeamRules::kWhisp ? tile->Data->IsWhisp() : tile->Data->Index == hero;
            if (match) {
                found = tile;
                break;
            }
        }
        // An entry without a tile leaves its slot unfilled, and the others still go to their own
        // slots, because MySlot comes from i and not from the number placed.
        if (!found) {
            Log::Warning("Widget is null: " + std::to_string(i));
            continue;
        }
        placed.push_back(found);
        if (grid) found->gameObject().SetParent(grid, true);
        found->gameObject().SetActive(true);
        found->MySlot = static_cast<int>(i);
        if (DragScrollView* s = found->Scroll.Get()) s->SetEnabled(false);
        if (UI_HeroDragDropItem* d = found->DragAndDrop.Get()) d->restriction = DragDropItem::Restriction::None;
        // The tile is put at the slot's world position, so it lines up although slots sit in a
        // scaled row of their own.
        if (i < slotList.size())
            if (UI_HeroSlot* slot = slotList[i].Get()) found->transform().SetPosition(slot->transform().Position());
        found->Refresh();
    }
    std::vector<std::pair<int, UI_CharacterWidget*>> rest;
    for (const auto& h : list) {
        UI_CharacterWidget* tile = h.Get();
        // Whisps that weren't placed are left out, because the box holds heroes only.
        if (!tile || !tile->Data || tile->Data->IsWhisp() || std::find(placed.begin(), placed.end(), tile) != placed.end())
            continue;
        if (tile->MySlot >= 0 && !tile->gameObject().ActiveSelf()) continue;  // an unused deck tile
        // In the arena the box is ordered by power times the bonus, the same measure that ranks
        // the default team in CurrentDeck.
        const int power = isArena() ? tile->Data->PowerAmu() * UI_ArenaPopup::GetBonusMultiplier(*tile->Data)
                                    : tile->Data->PowerAmu();
        rest.emplace_back(power, tile);
    }
    std::stable_sort(rest.begin(), rest.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    GameObject* box = dark ? topGridDark.Get() : topGrid.Get();
    for (std::size_t p = 0; p < rest.size(); ++p) {
        // Tiles are numbered again from place 0, which closes gaps left by heroes that went back
        // into the team.
        PlaceInBox(*rest[p].second, static_cast<int>(p), box, true);
        rest[p].second->Refresh();
    }
    AnimateTray();
    UpdateDeckStats(false);
}

void UI_TeamPopup::ToggleDecks(bool arena) {
    // Nothing happens when the wanted kind is already shown, so repeated calls don't undo unsaved
    // changes.
    if (arenaDeck == arena) return;
    for (const auto& h : cacWidgets)
        if (UI_CharacterWidget* tile = h.Get()) tile->UpdateVisuals();
    RevertDeck();
    arenaDeck = arena;
    SetupColors();
}

// ---- Hero unlock hooks ----

void UI_TeamPopup::AddHeroToTopDeck(int heroIndex) {
    std::shared_ptr<HeroData> hero = HeroDB::GetData(heroIndex);
    if (!hero) return;
    // In the arena a dark hero goes into the light box, as there is one mixed team there. The same
    // test picks the row in AddToDeck, DisableHeroDrop and CardSwap.
    const bool dark = hero->IsDark && !isArena();
    const Array stored = dark ? Stored(true) : Stored(false);
    GameObject* grid = dark ? topGridDark.Get() : topGrid.Get();
    std::vector<UI_CharacterWidget*> order;
    // The present box tiles are gathered before NewTile adds the new one to the same list, so that
    // it can't appear in the order twice.
    for (const auto& h : Tiles(dark))
        if (UI_CharacterWidget* tile = h.Get(); tile && tile->Data && tile->MySlot < 0 && !Contains(stored, tile->Data->Index))
            order.push_back(tile);
    UI_CharacterWidget* fresh = NewTile(dark);
    if (!fresh) return;
    order.insert(order.begin(), fresh);
    for (std::size_t p = 0; p < order.size(); ++p) {
        // The new hero takes place 0, which is slot -1, and the others follow in list order from
        // -2. Each is set up again with its own hero because its slot number changes.
        order[p]->InitHero(p == 0 ? hero : order[p]->Data, -(static_cast<int>(p) + 1));
        PlaceInBox(*order[p], static_cast<int>(p), grid, true);
    }
    fresh->ShowNewTag();
    if (ScrollView* view = dark ? scrollView_Dark.Get() : scrollView.Get()) {
        view->SetEnabled(static_cast<int>(order.size()) >= topHeroDeckScrollRequirement);
        RestScrollviewPos(view);
    }
    UpdateDeckStats(false);
}

void UI_TeamPopup::AddToDeck(int slotIndex, int heroIndex) {
    std::shared_ptr<HeroData> hero = HeroDB::GetData(heroIndex);
    if (!hero) {
        // The hero is unknown, so the warning names the team entry at that slot, or -1 when the
        // slot lies outside the team. No tile or slot is changed.
        const int entry = deck && slotIndex >= 0 && slotIndex < static_cast<int>(deck->size()) ? (*deck)[static_cast<std::size_t>(slotIndex)] : -1;
        Log::Warning("DATA NULL: index: " + std::to_string(entry));
        UpdateDeckStats(false);
        ToggleTeamStats();
        return;
    }
    const bool dark = hero->IsDark && !isArena();
    auto& list = Tiles(dark);
    const auto& slotList = dark ? slots_Dark : slots;
    // Tile and slot are checked against their lists separately, so an index outside one of them
    // skips that part and the statistics are still refreshed.
    if (slotIndex >= 0 && slotIndex < static_cast<int>(list.size()))
        if (UI_CharacterWidget* tile = list[static_cast<std::size_t>(slotIndex)].Get()) {
            tile->gameObject().SetActive(true);
            tile->InitHero(hero, slotIndex);
            if (dark) tile->UpdateFromWhisp();
            tile->AllowDragging(true, true);
            tile->gameObject().SetName(tile->gameObject().Name() + (dark ? " -----> " : " ---> ") + hero->Name);
        }
    if (slotIndex >= 0 && slotIndex < static_cast<int>(slotList.size()))
        if (UI_HeroSlot* slot = slotList[static_cast<std::size_t>(slotIndex)].Get()) slot->Init(slotIndex, true);
    UpdateDeckStats(false);
    ToggleTeamStats();
}

// Hides the padlock and nothing more; AddToDeck is the one that sets a slot up as open. The row
// follows the mode now shown, and an index outside it is ignored.
void UI_TeamPopup::DisableDeckLock(int slot) {
    const auto& list = isDarkMode() ? slots_Dark : slots;
    if (slot >= 0 && slot < static_cast<int>(list.size()))
        if (UI_HeroSlot* s = list[static_cast<std::size_t>(slot)].Get()) s->TogglePadlock(false);
}

void UI_TeamPopup::UpdateWhisps() {
    // Colours are handed out in slot order. A hero takes its own colour off the list and a whisp
    // gets the first one left: with a red hero in slot 0 and whisps in slots 1 and 2, the whisps
    // become yellow and blue.
    std::vector<Enums::TileType> colours = {Enums::TileType::Red, Enums::TileType::Yellow, Enums::TileType::Blue,
                                            Enums::TileType::Purple, Enums::TileType::Green};
    // The shared list is emptied first because it is rebuilt below from the whisps that receive a
    // colour.
    WhispData::WhispTypesInDeck().clear();
    for (int slot = 0; slot < TeamRules::kSlots; ++slot) {
        UI_CharacterWidget* tile = nullptr;
        for (const auto& h : cacWidgets_Dark)
            if (UI_CharacterWidget* t = h.Get(); t && t->MySlot == slot) tile = t;
        if (!tile || !tile->Data) continue;
        if (tile->Data->IsWhisp()) {
            if (colours.empty()) continue;
            tile->Data->TileType = colours.front();
            colours.erase(colours.begin());
            // The tile is set up again after the colour changes, so that it is built from the new
            // TileType.
            tile->InitHero(tile->Data, slot);
            WhispData::WhispTypesInDeck().push_back(tile->Data->TileType);
        } else if (auto it = std::find(colours.begin(), colours.end(), tile->Data->TileType); it != colours.end()) {
            colours.erase(it);
        }
    }
}

// ---- Drag and drop ----

GameObject* UI_TeamPopup::DeckGridFor(const UI_CharacterWidget* tile) const {
    // A null tile, or one without a hero, falls back to the light grid.
    const bool dark = tile && tile->Data && tile->Data->IsDark && !isArena();
    return dark ? deckGrid_Dark.Get() : deckGrid.Get();
}

void UI_TeamPopup::DisableHeroDrop(UI_CharacterWidget& dragged) {
    const bool dark = dragged.Data && dragged.Data->IsDark && !isArena();
    const auto& list = Tiles(dark);
    const auto& slotList = dark ? slots_Dark : slots;
    // During a drag the other tiles' colliders are off, so they can't catch the drop in front of
    // the slot they cover.
    for (const auto& h : list)
        if (UI_CharacterWidget* tile = h.Get(); tile && tile != &dragged)
            if (BoxCollider2D* c = tile->Collider.Get()) c->SetEnabled(false);
    const int F = TeamRules::ForestLevels();
    const int lightLength = static_cast<int>(UserProfile::Deck().size());
    for (int i = 0; i < TeamRules::kSlots && i < static_cast<int>(slotList.size()); ++i)
        if (UI_HeroSlot* slot = slotList[static_cast<std::size_t>(i)].Get())
            if (BoxCollider2D* c = slot->Collider.Get())
                c->SetEnabled(dark ? !slot->PadlockShown() : !TeamRules::LightSlotLocked(i, F, lightLength));
}

// Ends what DisableHeroDrop set up: tiles can be touched again and slots no longer catch drops. It
// follows the mode now shown, while DisableHeroDrop goes by the dragged hero.
void UI_TeamPopup::EnableHeroDrop() {
    const bool dark = isDarkMode();
    const TeamArray& team = Working();
    for (const auto& h : CurrentTiles())
        if (UI_CharacterWidget* tile = h.Get()) {
            if (BoxCollider2D* c = tile->Collider.Get()) c->SetEnabled(true);
            tile->AllowDragging(true, tile->Data && Contains(team, tile->Data->Index) && tile->MySlot >= 0);
        }
    for (const auto& h : dark ? slots_Dark : slots)
        if (UI_HeroSlot* slot = h.Get())
            if (BoxCollider2D* c = slot->Collider.Get()) c->SetEnabled(false);
}

void UI_TeamPopup::UpdateCardSwap(UI_CharacterWidget& dropped) {
    // The coroutine runs on after this call returns, so it gets a handle it can check again and
    // not the reference.
    StartCoroutine(CardSwap(dropped.GetHandle<UI_CharacterWidget>()));
}

Routine UI_TeamPopup::CardSwap(Handle<UI_CharacterWidget> handle) {
    UI_CharacterWidget* tile = handle.Get();
    if (!tile) co_return;
    // Stays true until the drop has settled. Both ways out below clear it, and a new exit would
    // have to do the same.
    animatingSwap = true;
    Tweens::Complete(&tile->gameObject());
    const bool dark = tile->Data && tile->Data->IsDark && !isArena();
    GameObject* boxGrid = dark ? topGridDark.Get() : topGrid.Get();
    GameObject* grid = dark ? deckGrid_Dark.Get() : deckGrid.Get();
    const auto& slotList = dark ? slots_Dark : slots;
    UI_HeroSlot* target = DroppedSlot.Get();
    const int from = tile->MySlot;
    // A box tile let go outside the slots goes back to its place and the team stays as it was.
    // With from = -3 the place is 2, so it moves to x = 2 * CardGap.
    if (!target && from < 0) {
        if (boxGrid) tile->gameObject().SetParent(boxGrid, true);
        Play(AudioConfig::Error, true);
        tile->AllowDragging(false, true);
        const int p = -from - 1;
        auto move = Tweens::MoveLocal(tile->gameObject(), {static_cast<float>(p * CardGap), 0, 0}, 0.3f);
        move->SetEase(Ease::OutBack);
        auto wait = Tweens::WaitForCompletion(move);
        co_await wait;
        // The tile may have been destroyed during the wait, so it is fetched through the handle
        // again and the old pointer isn't used.
        if (UI_CharacterWidget* t = handle.Get()) t->Refresh();
        DroppedSlot.Reset();
        EnableHeroDrop();
        animatingSwap = false;
        co_return;
    }
    UI_HeroSlot* place = target;
    // A team tile let go outside the slots flies back to the slot it came from.
    if (!place && from >= 0 && from < static_cast<int>(slotList.size())) place = slotList[static_cast<std::size_t>(from)].Get();
    UI_CharacterWidget* resident = nullptr;
    // The resident is the other active tile already in the target slot. Leaving out the dragged
    // tile keeps a drop on its own slot from counting as a swap with itself.
    if (target)
        for (const auto& h : Tiles(dark))
            if (UI_CharacterWidget* t = h.Get(); t && t != tile && t->MySlot == target->Index() && t->gameObject().ActiveSelf())
                resident = t;
    // ResolveDrop sees slot numbers only, with -1 for no target. The code below uses resident
    // unchecked for a replace or a swap, so ResolveDrop must give those results only when it was
    // told there is a resident.
    const TeamRules::DropResult result = TeamRules::ResolveDrop(from, target ? target->Index() : -1, resident != nullptr);
    TweenPtr move;
    if (place) {
        move = Tweens::Move(tile->gameObject(), place->transform().Position(), 0.3f);
        move->SetEase(Ease::OutBack);
    }
    if (result.drop == TeamRules::Drop::ReplaceFromBox || result.drop == TeamRules::Drop::SwapSlots) {
        Play(AudioConfig::Click, false);
        if (DragScrollView* s = resident->Scroll.Get()) s->SetEnabled(true);
        Tweens::Complete(&resident->gameObject());
        resident->AllowDragging(false, true);
        tile->AllowDragging(false, true);
        if (result.drop == TeamRules::Drop::ReplaceFromBox) {
            Checkpoint(Quillmoor_PointConifg::PointConifgEnum::Quillmoor_ReplaceHero);
            tile->MySlot = result.draggedSlot;
            resident->MySlot = result.residentSlot;
            if (boxGrid) resident->gameObject().SetParent(boxGrid, true);
            if (grid) tile->gameObject().SetParent(grid, true);
            // Worked out from the resident's new MySlot, so the slot numbers have to be assigned
            // first. A resident sent to -4 lands at place 3. Its local position is set after the
            // change of parent because it is measured from the box grid.
            const int p = -resident->MySlot - 1;
            resident->transform().SetLocalPosition({static_cast<float>(p * CardGap), 0, 0});
            if (DragScrollView* s = tile->Scroll.Get()) s->SetEnabled(false);
            PunchIn(*tile);
            PunchIn(*resident);
            resident->Refresh();
        } else {
            Tweens::Complete(&resident->gameObject());
            // In a swap the resident jumps straight to the dragged tile's old slot, while the
            // dragged tile glides to the target.
            if (from >= 0 && from < static_cast<int>(slotList.size()))
                if (UI_HeroSlot* old = slotList[static_cast<std::size_t>(from)].Get())
                    resident->transform().SetPosition(old->transform().Position());
            PunchIn(*resident);
            tile->MySlot = result.draggedSlot;
            resident->MySlot = result.residentSlot;
        }
    } else if (result.drop == TeamRules::Drop::MoveToEmptySlot) {
        tile->MySlot = result.draggedSlot;
        if (grid) tile->gameObject().SetParent(grid, true);
        if (DragScrollView* s = tile->Scroll.Get()) s->SetEnabled(false);
    }
    if (result.leaderChanged) Checkpoint(Quillmoor_PointConifg::PointConifgEnum::Quillmoor_TeamLeaderChange);
    // Runs after the slot numbers change, because SaveDeck reads the team from them, and before
    // the wait, so the team is recorded even if the tile is gone by the end of the move. While
    // isOn is set, only the working team changes and RevertDeck can still undo it.
    if (result.stores) SaveDeck(!isOn, result.leaderChanged);
    if (move) {
        auto wait = Tweens::WaitForCompletion(move);
        co_await wait;
    }
    if (UI_CharacterWidget* t = handle.Get()) t->Refresh();
    // The target is cleared once the move is over, so the next drop can't pick up this one's slot.
    DroppedSlot.Reset();
    EnableHeroDrop();
    animatingSwap = false;
}

}  // namespace qm
