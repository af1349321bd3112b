/*
 * Fills and runs the item finder. The choice of item lives in static state outside the popup, so
 * callers can set it before one exists; a choice of None makes Setup take the stall-ingredient
 * path. Start subscribes, then Setup builds the rows and the head, then the intro plays; a
 * light/dark switch rebuilds the rows but not the head. Closing takes two steps: OnCloseClicked
 * only asks StateManager for another screen, and the popup leaves when UI_On_ItemPopup arrives
 * with false and starts CloseSequence.
 */
#include "lobby/UI_ItemPopup.h"

#include <algorithm>
#include <cctype>

#include "data/AmuletDB.h"
#include "data/ColorList.h"
#include "data/EnemyDB.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/LevelDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/StallSelection.h"
#include "heroes/growth/UI_AmuletPopup.h"
#include "heroes/growth/UI_CharacterInfo.h"
#include "heroes/roster/UI_HeroesPopup.h"
#include "lobby/ItemPopCell.h"
#include "lobby/UI_DarkModeButton.h"
#include "lobby/UI_MainScreen.h"
#include "lobby/map/UI_ZonePopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/boot/Boot.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/TableView.h"
#include "shell/util/iPhoneXAutoOffset.h"
#include "stalls/UI_StorePopup.h"

namespace qm {

namespace {
using SS = Enums::ScreenState;
using LD = Enums::LevelDrop;

// Shared by all finders: which one is registered, and what is looked for. The setters keep
// levelDrop and selectedEvo from both being set at once.
struct ItemPopupState {
    Handle<UI_ItemPopup> current;
    LD levelDrop = LD::None;
    Enums::Evos selectedEvo = Enums::Evos::None;
};
// Built on first use, so static code in other files can call the setters before this file's own
// globals would be ready.
ItemPopupState& S() {
    static ItemPopupState s;
    return s;
}

constexpr float kScreenWidth = 720;
constexpr float kScreenHeight = 1280;

std::string Upper(std::string s) {
    // The cast matters: toupper is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The localised name of a gemstone or spice: the enum name past its prefix, first letter up.
std::string MaterialName(LD drop, std::size_t prefix) {
    std::string key = Enums::ToString(drop);
    // A name no longer than the prefix is kept whole. With a prefix of 12, a 17-letter name keeps
    // its last 5 letters as the language key.
    key = key.size() > prefix ? key.substr(prefix) : key;
    if (!key.empty()) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    return Upper(LanguageManager::Get(key));
}

template <class T>
void Show(const Handle<T>& h, bool on) {
    if (T* t = h.Get()) t->gameObject().SetActive(on);
}
}  // namespace

Handle<UI_ItemPopup> UI_ItemPopup::Instance() { return S().current; }

LD UI_ItemPopup::LevelDrop() { return S().levelDrop; }
// Passing None clears only the drop and leaves a chosen evo in place.
void UI_ItemPopup::SetLevelDrop(LD drop) {
    S().levelDrop = drop;
    if (drop != LD::None) S().selectedEvo = Enums::Evos::None;
}
Enums::Evos UI_ItemPopup::SelectedEvo() { return S().selectedEvo; }
void UI_ItemPopup::SetEvo(Enums::Evos evo) {
    S().selectedEvo = evo;
    if (evo != Enums::Evos::None) S().levelDrop = LD::None;
}

void UI_ItemPopup::Reset() {
    // Also forgets the registered popup, so Instance() gives null afterwards even if one is still
    // alive.
    S() = ItemPopupState{};
    BubbleScreenWasLoaded = false;
}

// Registers this popup as the open one. The callback given to LevelDB captures nothing and asks
// Instance() at each call, so it stays valid after the popup is gone and then answers false.
void UI_ItemPopup::Awake() {
    S().current = GetHandle<UI_ItemPopup>();
    // The level table asks whether the popup is shown (the bubbles of a boss wave).
    LevelDB::ItemPopupShown = [] { return static_cast<bool>(Instance()); };
}

// Setup has to come before PlayIntro, which moves the bar between the two positions that Setup
// computes. The zone map's island colliders go off while the finder lies over it.
void UI_ItemPopup::Start() {
    started_ = true;
    Subscribe(true);
    Setup();
    PlayIntro();
    if (UI_ZonePopup* map = UI_ZonePopup::Instance().Get()) map->ToggleIslandsColliders(false);
}

void UI_ItemPopup::OnEnable() {
    // Before Start has run this does nothing, as Start subscribes itself; it serves later
    // re-enabling.
    if (started_) Subscribe(true);
}

void UI_ItemPopup::OnDisable() { Subscribe(false); }

void UI_ItemPopup::OnDestroy() {
    Subscribe(false);
    // Cleared only if still ours, so that a newer popup that has registered itself keeps its
    // place.
    if (S().current.Get() == this) S().current = Handle<UI_ItemPopup>();
}

// Safe to repeat: a call that asks for the present state returns at once, which lets OnDisable and
// OnDestroy both unsubscribe. Without a hub the flag stays as it was.
void UI_ItemPopup::Subscribe(bool add) {
    Events* hub = Events::Instance().Get();
    if (!hub || add == subscribed_) return;
    subscribed_ = add;
    if (add) {
        hub->UI_On_ItemPopup.Add(this, &UI_ItemPopup::OnItemPopup);
        hub->UI_On_DarkMode.Add(this, &UI_ItemPopup::OnDarkMode);
    } else {
        hub->UI_On_ItemPopup.Remove(this, &UI_ItemPopup::OnItemPopup);
        hub->UI_On_DarkMode.Remove(this, &UI_ItemPopup::OnDarkMode);
    }
}

void UI_ItemPopup::Setup() {
    // The click handler holds a handle instead of this, so a click that arrives after destruction
    // finds null and does nothing.
    Handle<UI_ItemPopup> self = GetHandle<UI_ItemPopup>();
    if (GameObject* close = closeButton.Get()) RegisterButton(close, [self] {
        if (UI_ItemPopup* p = self.Get()) p->OnCloseClicked();
    }, true);
    // Must be set before SetupLevels and SetupHead, which both branch on it.
    isIngredient = LevelDrop() == LD::None;
    const float offset = Boot::IsiPhoneX() ? static_cast<float>(iPhoneXAutoOffset::OffsetSize) : 0.0f;
    // The bar's origin goes to the bottom-left corner: (-360, -640) without an offset, and (-360,
    // -790) when out. The Close button reaches 132 above that origin, so a drop of 150 hides it.
    buttonPos = {-kScreenWidth / 2, offset - kScreenHeight / 2, 0};
    buttonPosOut = {buttonPos.x, buttonPos.y - 150, 0};
    SetupLevels();
    SetupHead();
    // The template draws the light frames, so only dark mode needs a change here.
    if (UserProfile::IsDarkModeUnlocked() && StateManager::DarkMode()) UpdateBGsDarkness(true);
}

// Fills picture, name, count and hint for one of four cases: stall ingredient, hero token,
// gemstone, or spice as the fallback. Parts whose handle is null are skipped.
void UI_ItemPopup::SetupHead() {
    const LD drop = LevelDrop();
    Sprite* picture = itemSprite.Get();
    // The first label is the front text; any further one is its shadow and takes the second
    // colour.
    auto setName = [this](const std::string& name, Color first, Color second) {
        for (std::size_t i = 0; i < itemNameLabels.size(); ++i)
            if (Label* l = itemNameLabels[i].Get()) {
                l->SetText(name);
                l->SetColor(i == 0 ? first : second);
            }
    };
    auto setText = [](const Handle<Label>& h, const std::string& text) {
        if (Label* l = h.Get()) l->SetText(text);
    };
    const std::string youHave = LanguageManager::Get("finder_pop_youhave") + " ";
    const Color white = Color::White();
    const Color under{0.2f, 0.14f, 0.3f, 1};
    if (isIngredient) {
        BubbleScreenWasLoaded = true;
        UI_MainScreen::SetStateOrigin(SS::ItemDetails);
        const Enums::EnemyType type = StallSelection::Current().Type;
        if (picture) {
            const auto enemy = EnemyDB::GetEnemyData(type);
            picture->SetAtlas("CollectionFXAtlas");
            // An enemy without data falls back to the blob's bubble.
            picture->SetSpriteName(enemy ? enemy->Prefix + "_bubble" : "blob_bubble");
            picture->MakePixelPerfect();
            Vec3 p = picture->gameObject().transform().LocalPosition();
            // The shift is relative, so each run of Setup lowers the picture by another 4 units,
            // which the doubled parent scale shows as 8.
            picture->gameObject().transform().SetLocalPosition({p.x, p.y - 4, p.z});
        }
        setName(LanguageManager::Get("level_levelselect"), white, under);
        setText(itemCountLabel, youHave + std::to_string(UserProfile::GetBubbles(type)));
        setText(infoLabel, LanguageManager::Get("confirm_pop_enemydesc"));
        return;
    }
    if (picture) {
        picture->SetSpriteName(Enums::IsDropToken(drop) ? Enums::CheckForDarkTokenSpriteName(Enums::ToString(drop))
                                                        : std::string(Enums::ToString(drop)));
        // Comes after the sprite name, as the size is taken from the sprite then shown, replacing
        // the template's 48 x 48.
        picture->MakePixelPerfect();
    }
    if (Enums::IsDropToken(drop)) {
        // A token's enum value doubles as the hero's id, here and in GetTokens below, so the two
        // numberings must stay equal.
        const auto hero = HeroDB::GetData(Enums::ToInt(drop));
        std::string name;
        Color first = white, second = under;
        if (hero) {
            // Simplified Chinese joins the hero's Chinese name to the localised word without a
            // space; other languages get the plain name and the English word.
            name = LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified
                       ? hero->ZnName + LanguageManager::Get("Token")
                       : hero->Name + " TOKEN";
            first = ColorList::GetFontColor(hero->TileType, 1);
            second = ColorList::GetSecondaryColor(hero->TileType, 1);
        } else {
            // The name stays empty in this case, while count and hint are still filled.
            Log::Warning("UI_ItemPopup: no hero for " + std::string(Enums::ToString(drop)));
        }
        setName(Upper(name), first, second);
        setText(itemCountLabel, youHave + std::to_string(UserProfile::GetTokens(Enums::ToInt(drop))));
        setText(infoLabel, LanguageManager::Get("finder_pop_tokens"));
    } else if (Enums::IsDropMaterial(drop)) {
        // 12 here and 14 below are the lengths cut from the front of the enum names, so renaming
        // those values means changing these numbers.
        setName(MaterialName(drop, 12), white, under);
        setText(itemCountLabel, youHave + std::to_string(UserProfile::GetRecipeItem(drop)));
        setText(infoLabel, "");
    } else {
        // Spices, and any other drop a caller passes, read as a spice.
        setName(MaterialName(drop, 14), white, under);
        setText(itemCountLabel, youHave + std::to_string(UserProfile::GetRecipeItem(drop)));
        setText(infoLabel, LanguageManager::Get("finder_pop_spices"));
    }
}

int UI_ItemPopup::AddSection(const std::map<Enums::StageType, std::vector<StarNodeData>>& stages,
                             Enums::LevelMode mode) {
    int added = 0;
    for (const auto& [stage, records] : stages) {
        // A stage without levels gets no header. Stages holding 3 and 0 records add one header and
        // three rows, and the result is 3, since headers are not counted.
        if (records.empty()) continue;
        auto header = std::make_shared<StarNodeData>();
        header->IsStage = true;
        header->Stage = stage;
        header->LevelMode = mode;
        rows_.push_back(header);
        for (const StarNodeData& r : records) {
            // Each row is its own copy, so marking it with mode and kind leaves the query's record
            // alone, and its address can identify it in GetTutorialItem.
            auto row = std::make_shared<StarNodeData>(r);
            row->IsStage = false;
            row->LevelMode = mode;
            row->IsIngredient = isIngredient;
            rows_.push_back(row);
            ++added;
        }
    }
    return added;
}

// Rebuilds the rows from nothing, hands them to the table and picks the note to show. Reads the
// mode from StateManager, so that must already have switched when OnDarkMode calls this.
void UI_ItemPopup::SetupLevels() {
    rows_.clear();
    const LD drop = LevelDrop();
    const bool dark = StateManager::DarkMode();
    const Enums::EnemyType stall = StallSelection::Current().Type;
    levelRows_ = AddSection(isIngredient ? LevelDB::GetNodesByBubbleIngredient(stall)
                                         : LevelDB::GetNodesByDrop(drop, Enums::LevelMode::Easy),
                            Enums::LevelMode::Easy);
    if (Quillmoor_ControllerDB::Instance().JudgeLimit("Normal") && !dark && UserProfile::LevelNormalUnlock()) {
        // The capture query reads the active book and takes no mode: its Normal section is
        // the same levels again, drawn from the Normal book.
        levelRows_ += AddSection(isIngredient ? LevelDB::GetNodesByBubbleIngredient(stall)
                                              : LevelDB::GetNodesByDrop(drop, Enums::LevelMode::Normal),
                                 Enums::LevelMode::Normal);
    }
    if (TableView* view = _tableView.Get()) {
        auto items = std::make_shared<TableView::Items>();
        // The table gets its own list, but the records in it are shared with rows_.
        for (const auto& r : rows_) items->push_back(r);
        view->SetData(items);
    }
    // Tokens match neither kind and so get neither mode note. The dark-only and light-only notes
    // exclude each other, one needing light mode and the other dark; the gold test does the same
    // for the chests-only and dark-only notes.
    const bool gemstone = !isIngredient && Enums::IsDropMaterial(drop);
    const bool spice = !isIngredient && !gemstone && !Enums::IsDropToken(drop);
    const bool gold = !isIngredient && AmuletDB::IsMaterialGold(drop);
    Show(chestsOnlyLabel, levelRows_ == 0 && UserProfile::IsDarkModeUnlocked() && gold);
    Show(darkModeOnlyLabel, gemstone && !gold && !dark);
    Show(lightModeOnlyLabel, spice && dark);
    if (GameObject* templ = node.Get()) templ->SetActive(false);
}

// The drop argument is ignored, as the choice is read through LevelDrop(). Opening again replays
// the intro without rebuilding anything.
void UI_ItemPopup::OnItemPopup(bool on, LD) {
    if (on) PlayIntro();
    else StartCoroutine(CloseSequence());
}

void UI_ItemPopup::OnCloseClicked() {
    // Once the state has moved on, a second click during the closing has no effect.
    if (StateManager::ScreenState() != SS::ItemDetails) return;
    // Waits for the mode button's animation, so the screen does not change in the middle of a
    // switch.
    if (UserProfile::IsDarkModeUnlocked())
        if (UI_DarkModeButton* b = UI_DarkModeButton::Instance().Get(); b && !b->IsAnimDone()) return;
    // Checked first, so an open amulet popup wins over every return screen below.
    if (UI_AmuletPopup::Instance()) {
        StateManager::GoTo(SS::Amulets);
        return;
    }
    SS to = SS::MainLobby;
    // The first match decides. With both hero details and the hero list open, the details win; an
    // ingredient list goes to the lobby even with a stall open.
    if (isIngredient) to = SS::MainLobby;
    else if (UI_StorePopup::Instance()) to = SS::Stall;
    else if (UI_CharacterInfo::Data) to = SS::HeroDetails;
    else if (UI_HeroesPopup::Instance()) to = SS::Heroes;
    StateManager::GoTo(to);
    if (to == SS::MainLobby)
        if (UI_ZonePopup* map = UI_ZonePopup::Instance().Get()) map->ResetIslandsAndAll();
}

void UI_ItemPopup::OnDarkMode(bool on) {
    SetupLevels();
    UpdateBGsDarkness(on);
}

void UI_ItemPopup::UpdateBGsDarkness(bool isDark) {
    for (const Handle<Sprite>& h : bgs)
        if (Sprite* s = h.Get()) s->SetSpriteName(isDark ? "StoneBGframeDark" : "StoneBGframe");
}

// The index counts headers too, so index 0 is a header. Cells are matched by record address, and
// the result is also null when no cell holds that record at the moment.
GameObject* UI_ItemPopup::GetTutorialItem(int index) const {
    const TableView* view = _tableView.Get();
    if (!view || index < 0 || index >= static_cast<int>(rows_.size())) return nullptr;
    const std::shared_ptr<StarNodeData>& wanted = rows_[static_cast<std::size_t>(index)];
    for (ItemPopCell* cell : view->gameObject().GetComponentsInChildren<ItemPopCell>())
        if (cell->NodeDataShown() == wanted) return &cell->gameObject();
    return nullptr;
}

void UI_ItemPopup::PlayIntro() {
    Widget* f = fader.Get();
    if (f) {
        // The intro can run again on an open popup, so a fade still under way is stopped before
        // alpha restarts at 0.
        Tweens::Kill(&f->gameObject());
        f->SetAlpha(0);
        WidgetTweens::Alpha(*f, 1, 0.25f)->SetEase(Ease::InQuint)->SetDelay(0.1f);
    }
    if (GameObject* bar = ButtonNode.Get()) {
        bar->transform().SetLocalPosition(buttonPosOut);
        Tweens::MoveLocal(*bar, buttonPos, 0.3f)->SetEase(Ease::OutBack);
    }
    Tweens::PunchScale(gameObject(), 0.07f, 0.4f, 1, 0.5f);
    if (Sprite* picture = itemSprite.Get()) {
        GameObject& o = picture->gameObject();
        o.transform().SetLocalScale({0.75f, 0.75f, 1});
        Tweens::Scale(o, 1, 0.9f)->SetEase(Ease::OutElastic);
        // Starts at double brightness and settles to plain white while the picture springs to
        // size.
        WidgetTweens::ColorTo(*picture, Color::White() * 2.0f, Color::White(), 0.6f);
    }
    if (Widget* b = border.Get()) WidgetTweens::Alpha(*b, 1, 0, 0.5f)->SetEase(Ease::InQuad);
}

Routine UI_ItemPopup::CloseSequence() {
    // callquits is never set back, so repeated close events start only one sequence per popup.
    if (callquits) co_return;
    callquits = true;
    co_await Wait::Seconds(0.05f);
    if (GameObject* bar = ButtonNode.Get()) Tweens::MoveLocal(*bar, buttonPosOut, 0.2f)->SetEase(Ease::InQuint);
    co_await Wait::Seconds(0.05f);
    QuitPopup(true);
}

}  // namespace qm
