/*
 * Runs the arena lobby as a state machine with the states Lobby, LevelInfo, Team and Shop, and
 * Disabled once it is closed. Setup loads the floors, binds the buttons and builds strip and shop;
 * press handlers then start transitions that go through SetState and redraw with UpdateButtons,
 * which ends in ShowNodes. The flag clicked is the press lock: an accepted press sets it and the
 * end of the transition clears it, so a new path through the code must release it too. LoadLevel
 * leaves for the battle scene, QuitScreen for the main lobby.
 */
#include "arena/UI_ArenaPopup.h"

#include <algorithm>
#include <map>
#include <string>

#include "arena/UI_ArenaBoostWidget.h"
#include "arena/UI_ArenaItem.h"
#include "arena/UI_ArenaLevelInfo.h"
#include "battle/flow/LevelManager.h"
#include "data/ColorList.h"
#include "data/CurrentArenaFloor.h"
#include "data/Tuning.h"
#include "data/EnemyData.h"
#include "data/EnemyDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/state/Events.h"
#include "shell/util/Core.h"
#include "shell/util/ScreenX.h"
#include "lobby/UI_MainScreen.h"
#include "shell/hud/UI_HUD.h"
#include "reporting/events/Quillmoor_PointConifg.h"
#include "sdk/OrsinaSDKManager.h"
#include "shop/UI_ConfirmationPopup.h"
#include "stalls/StoreManager.h"
#include "heroes/team/UI_TeamPopup.h"

namespace qm {
namespace {

using AS = UI_ArenaPopup::ArenaState;

// Holds the one registered lobby. Awake and Start fill it, and the closing paths clear it only
// when it still points at the closing object.
Handle<UI_ArenaPopup>& Open() {
    static Handle<UI_ArenaPopup> h;
    return h;
}

constexpr int kArenaBattleScene = 4;
// Below this screen height the floor label gives its place to the floor strip.
constexpr int kFloorLabelMinHeight = 1110;
// Sprite names run from arena_top_00 to arena_top_04; Setup clamps later arenas to the last one.
constexpr int kArenaTopSprites = 5;
constexpr int kDesignHeight = 1280;
// Must equal the background width that UI_ArenaItem::Build gives an ordinary entry, as the boss
// entry's shift is worked out from it.
constexpr int kEntryWidth = 54;

// Works byte by byte. The unsigned char parameter matters: std::toupper is undefined for negative
// values, which bytes of accented letters can have where char is signed.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

void PlaySound(const char* clip) {
    if (auto sound = SoundManager::Instance()) sound->PlaySfx(clip);
}

void SetText(const Handle<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}

void Show(const Handle<GameObject>& object, bool on) {
    if (GameObject* o = object.Get()) o->SetActive(on);
}

void TeamEditor(bool on) {
    if (auto team = UI_TeamPopup::Instance()) team->OnTeam(on);
}

}  // namespace

Handle<UI_ArenaPopup> UI_ArenaPopup::Instance() { return Open(); }

std::shared_ptr<LevelData> UI_ArenaPopup::CurrentFloorData() { return CurrentArenaFloor::Get(); }
void UI_ArenaPopup::SetCurrentFloorData(std::shared_ptr<LevelData> floor) { CurrentArenaFloor::Set(std::move(floor)); }
void UI_ArenaPopup::UpdateCurrentFloor() { CurrentArenaFloor::Update(UserProfile::ArenaLevelProgress()); }

// The two bonuses multiply, so a hero that matches both colour and class gets the product. The
// None tests keep a hero without a colour or class from matching a run without that bonus. The
// result is at least 1.
int UI_ArenaPopup::GetBonusMultiplier(const HeroData& hero) {
    int m = 1;
    const Enums::TileType colour = UserProfile::ArenaBonusColor();
    const Enums::HeroClass heroClass = UserProfile::ArenaBonusClass();
    if (colour != Enums::TileType::None && hero.TileType == colour) m *= Tuning::ArenaColorBonusMultiplier;
    if (heroClass != Enums::HeroClass::None && hero.Class == heroClass) m *= Tuning::ArenaClassBonusMultiplier;
    return std::max(1, m);
}

// Setting the current state again is ignored, so formerState keeps the last different state.
// ReturnToMainScreen depends on that to tell where the team editor was opened from.
void UI_ArenaPopup::SetState(ArenaState value) {
    if (value == state) return;
    formerState = state;
    state = value;
}

std::vector<std::pair<Enums::EnemyType, int>> UI_ArenaPopup::EnemyRows(const LevelData& floor) {
    return UI_ArenaLevelInfo::EnemyRows(floor);
}

// Clears the run's data and both press locks. It writes state and formerState directly instead of
// through SetState, so that no former state survives. Scene objects and event subscriptions are
// left alone.
void UI_ArenaPopup::Reset() {
    CurrentArenaFloor::Reset();
    state = ArenaState::Disabled;
    formerState = ArenaState::Disabled;
    clicked = false;
    SelectedItem = {};
    floors.clear();
    UI_ArenaShopItem::clicked = false;
}

// Registers early so that Instance() answers before Start, but does not displace a lobby that is
// already registered; Start sorts out the duplicate.
void UI_ArenaPopup::Awake() {
    PopupHelper::Awake();
    if (!Open()) Open() = GetHandle<UI_ArenaPopup>();
}

// Runs the teardown if it has not happened yet. A duplicate lobby fails the identity test and so
// leaves the first one's registration in place.
void UI_ArenaPopup::OnDestroy() {
    if (!hidden_) OnDisable();
    if (Open().Get() == this) Open() = Handle<UI_ArenaPopup>();
}

// The teardown shared by QuitScreen and OnDestroy. hidden_ makes it run once per Setup, and setUp_
// keeps it from undoing things that a lobby which never got through Start had not done.
void UI_ArenaPopup::OnDisable() {
    if (!setUp_ || hidden_) return;
    hidden_ = true;
    Subscribe(false);
    state = ArenaState::Disabled;
    StoreManager::CheckForRain(false);
    CheckForDarkDeckSwitch(false);
}

// The subscribed_ test prevents double registration. Without a hub the flag stays unchanged, so a
// later call can still subscribe. The two lists must mirror each other, or a handler would stay
// registered for a destroyed lobby.
void UI_ArenaPopup::Subscribe(bool on) {
    Events* hub = Events::Instance().Get();
    if (!hub || on == subscribed_) return;
    subscribed_ = on;
    if (on) {
        hub->UI_On_HeroDetails.Add(this, &UI_ArenaPopup::OnCharacterInfo);
        hub->UI_On_Arena.Add(this, &UI_ArenaPopup::OnArena);
        hub->UI_On_ItemPopup.Add(this, &UI_ArenaPopup::OnItemPopup);
        hub->UI_On_Lobby.Add(this, &UI_ArenaPopup::DestroyMyself);
    } else {
        hub->UI_On_HeroDetails.Remove(this, &UI_ArenaPopup::OnCharacterInfo);
        hub->UI_On_Arena.Remove(this, &UI_ArenaPopup::OnArena);
        hub->UI_On_ItemPopup.Remove(this, &UI_ArenaPopup::OnItemPopup);
        hub->UI_On_Lobby.Remove(this, &UI_ArenaPopup::DestroyMyself);
    }
}

// Steps aside for the hero details: window and team editor are hidden, and heroinfo notes that
// OnArena has something to restore. The screen origin is set to Arena for the way back.
void UI_ArenaPopup::OnCharacterInfo(bool on, std::shared_ptr<HeroData>) {
    if (!on) return;
    if (GameObject* w = WindowNode.Get()) w->SetActive(false);
    TeamEditor(false);
    if (auto hud = UI_HUD::Instance()) hud->ShowAllTops(true);
    UI_MainScreen::SetStateOrigin(Enums::ScreenState::Arena);
    heroinfo = true;
}

// Acts only after OnCharacterInfo has hidden the lobby; other arena events are ignored.
void UI_ArenaPopup::OnArena(bool on) {
    if (!on || !heroinfo) return;
    if (GameObject* w = WindowNode.Get()) w->SetActive(true);
    TeamEditor(true);
    if (auto hud = UI_HUD::Instance()) hud->TurnOff();
    heroinfo = false;
    // Runs last, so that the visibility belonging to the current state wins over the plain
    // activation of the window above.
    ShowNodes();
}

void UI_ArenaPopup::OnItemPopup(bool on, Enums::LevelDrop) {
    if (on) QuitPopup(true);
}

// Gives up the registration before Destroy, so Instance() is already empty whenever the object
// itself goes. The remaining teardown follows in OnDestroy.
void UI_ArenaPopup::DestroyMyself(bool on) {
    if (!on) return;
    if (Open().Get() == this) Open() = Handle<UI_ArenaPopup>();
    Destroy(&gameObject());
}

// Setup calls this with true and OnDisable with false. In dark mode, entering turns the team
// screen's dark deck off and leaving turns it on again; the status and deck refresh happens in
// either mode once dark mode is unlocked.
void UI_ArenaPopup::CheckForDarkDeckSwitch(bool entering) {
    if (!UserProfile::IsDarkModeUnlocked()) return;
    auto team = UI_TeamPopup::Instance();
    if (!team) return;
    if (StateManager::DarkMode()) team->OnDarkMode(!entering);
    team->RefreshAllStatus(false);
    team->UpdateDeckStats(false);
}

// Both numbers are shown as given, so callers pass a floor counted from 1. For 3 and 6 the text
// ends in "3[BCAACAFF]/6"; the colour tag stays open and tints everything after it.
std::string UI_ArenaPopup::FloorLabelText(int floor, int floors) {
    return Upper(LanguageManager::Get("arena_stage")) + " " + std::to_string(floor) + "[BCAACAFF]/" +
           std::to_string(floors);
}

// Awake may have left another lobby registered. In that case this one goes before Setup, so it
// never subscribes, binds buttons or changes the shared state.
void UI_ArenaPopup::Start() {
    if (Open() && Open().Get() != this) {
        Log::Warning("UI_ArenaPopup: a second arena lobby destroys itself");
        Destroy(&gameObject());
        return;
    }
    Open() = GetHandle<UI_ArenaPopup>();
    InitPopup(Pivot::Center, true);
    Setup();
}

// Brings the lobby up. The press lock is taken at the start and held until the entrance ends,
// because the buttons are bound long before the screen is ready. Floors are loaded and the current
// floor updated before the labels, the strip and the key display read them.
void UI_ArenaPopup::Setup() {
    setUp_ = true;
    hidden_ = false;
    if (auto team = UI_TeamPopup::Instance()) team->hideHeroTopBox();
    SetState(AS::Lobby);
    StoreManager::CheckForRain(true);
    UI_ArenaShopItem::clicked = false;
    clicked = true;
    forcedQuit = false;
    PlaySound(AudioConfig::Slide);
    floors = ArenaDB::GetCurrentArena();
    UpdateCurrentFloor();

    Handle<UI_ArenaPopup> self = GetHandle<UI_ArenaPopup>();
    // The callback captures a handle and not this, so a press that arrives after the lobby is
    // destroyed does nothing.
    const auto bind = [self](GameObject* button, void (UI_ArenaPopup::*handler)()) {
        RegisterButton(button, [self, handler] {
            if (auto* p = self.Get()) (p->*handler)();
        }, true);
    };
    bind(PlayButton.Get(), &UI_ArenaPopup::EnterPressed);
    // Shop and Team share one handler, which chooses by state; the two buttons are not shown at
    // the same time.
    bind(ShopButton.Get(), &UI_ArenaPopup::ShopTeamPressed);
    bind(TeamButton.Get(), &UI_ArenaPopup::ShopTeamPressed);
    bind(BackButton.Get(), &UI_ArenaPopup::BackPressed);
    bind(ShopReturnButton.Get(), &UI_ArenaPopup::ShopReturnPressed);
    Subscribe(true);

    SetText(SkullCoinsLabel, UI_HUD_widget::FormatValue(UserProfile::ArenaCoins()));
    // Progress counts from 0, so the first arena is shown as I.
    SetText(DungeonTitleLabel, Upper(LanguageManager::Get("arena_name")) + " " + Core::ToRoman(UserProfile::ArenaProgress() + 1));
    SetText(DungeonFloorLabel, FloorLabelText(UserProfile::ArenaLevelProgress() + 1, static_cast<int>(floors.size())));
    if (Label* l = DungeonFloorLabel.Get())
        if (ScreenX::Height() < kFloorLabelMinHeight) l->gameObject().SetActive(false);
    if (Sprite* top = ArenaTopSprite.Get()) {
        const int arena = std::clamp(UserProfile::ArenaProgress(), 0, kArenaTopSprites - 1);
        top->SetSpriteName(std::string("arena_top_") + (arena < 10 ? "0" : "") + std::to_string(arena));
    }
    // The bonus panel is hidden until the team choice: the lobby fills it.
    if (UI_ArenaBoostWidget* boost = ArenaBoost.Get()) boost->Setup();
    Show(BonusFader, false);
    SetupEnemiesDisplay();
    SetupShop();
    CreateFloorsUI();
    UpdateTimers();
    keycounting = true;
    shopOnly = UserProfile::IsArenaCoolingDown();
    // During the cool-down the lobby goes straight to the shop. The lock has to be released first,
    // as ShopTeamPressed ignores calls while it is held; the state is still Lobby, which makes
    // that handler open the shop.
    if (shopOnly) {
        clicked = false;
        ShopTeamPressed();
    } else {
        StartCoroutine(AnimateEntrance());
    }
    CheckForDarkDeckSwitch(true);
}

// Chooses who stands on the island. On a boss floor the wave stays empty for each ordinary slot,
// which hides them all and leaves the boss. Otherwise a slot draws a random wave and then a random
// enemy from it, so two slots may show the same one.
void UI_ArenaPopup::SetupEnemiesDisplay() {
    const auto floor = CurrentFloorData();
    const bool boss = floor && floor->IsBoss();
    if (SpriteAnimation* b = BossDisplay.Get()) {
        b->gameObject().SetActive(boss);
        if (boss) {
            const auto data = EnemyDB::GetEnemyData(LevelManager::GetBossType(true));
            b->SetNamePrefix((data ? data->Prefix : std::string()) + "_idle_");
            b->Play();
        }
    }
    for (const auto& h : EnemiesDisplay) {
        SpriteAnimation* enemy = h.Get();
        if (!enemy) continue;
        std::vector<Enums::EnemyType> wave;
        // The drawn number is used as an index, which relies on Random::Range leaving out its
        // upper bound for integers.
        if (!boss && floor && !floor->Waves.empty())
            wave = floor->Waves[static_cast<std::size_t>(Random::Range(0, static_cast<int>(floor->Waves.size())))];
        enemy->gameObject().SetActive(!wave.empty());
        if (wave.empty()) continue;
        const auto data = EnemyDB::GetEnemyData(wave[static_cast<std::size_t>(Random::Range(0, static_cast<int>(wave.size())))]);
        enemy->SetNamePrefix((data ? data->Prefix : std::string()) + "_idle_");
        enemy->Play();
        StartCoroutine(Stroll(h));
    }
}

// Walks one enemy back and forth until its sprite is gone. The random first wait keeps the enemies
// from setting off together.
Routine UI_ArenaPopup::Stroll(Handle<SpriteAnimation> enemy) {
    co_await Wait::Seconds(Random::Range(0.0f, 3.5f));
    // The handle is resolved anew on each round, because the object may be destroyed during the
    // waits; the pointer must not be kept across a co_await.
    while (SpriteAnimation* e = enemy.Get()) {
        GameObject& o = e->gameObject();
        if (Sprite* s = o.GetComponent<Sprite>())
            s->SetFlip(s->GetFlip() == Sprite::Flip::Horizontally ? Sprite::Flip::Nothing : Sprite::Flip::Horizontally);
        const float duration = Random::Range(11.0f, 14.5f);
        // The target is the mirrored x: an enemy at -180 walks to 180 and next time back to -180.
        // Each leg reverses the one before, hence one flip per leg.
        Tweens::MoveLocalX(o, -o.transform().LocalPosition().x, duration);
        co_await Wait::Seconds(duration);
        co_await Wait::Seconds(Random::Range(8.7f, 11.2f));
    }
}

// Rebuilds the strip from nothing, since UI_ArenaItem::Init expects new entries. Its second job is
// marking the floor records, so the key display and the floor details are refreshed after the loop
// and not before.
void UI_ArenaPopup::CreateFloorsUI() {
    const int p = UserProfile::ArenaLevelProgress();
    const int n = static_cast<int>(floors.size());
    for (auto& item : FloorsUI)
        if (UI_ArenaItem* i = item.Get()) Destroy(&i->gameObject());
    FloorsUI.clear();
    int s = 0;
    // Picks the first entry in view. With 10 floors, progress 0 or 1 gives 0, progress 2 gives 1,
    // progress 5 gives 4, and from 6 on it stays at 6 so that the last four remain in view.
    if (p >= 2) s = p < n - 4 ? p - 1 : n - 4;
    // The end position is pulled back by 20. The lower bound of 0 covers arenas of four floors or
    // fewer, where the sum goes negative: 3 floors at progress 2 give s = -1.
    stripScroll = std::max(0, gap * s - (s == n - 4 ? 20 : 0));
    GameObject* strip = FloorStrip.Get();
    for (int i = 0; strip && i < n; ++i) {
        UI_ArenaItem* item = UI_ArenaItem::Build(*strip, "Floor" + std::to_string(i + 1));
        item->Init(floors[static_cast<std::size_t>(i)], i, i == n - 1);
        // The wide boss entry stands clear of the entry before it.
        const int bossShift = i == n - 1 ? (UI_ArenaItem::kBossWidth - kEntryWidth) / 2 : 0;
        // The boss shift is (132 - 54) / 2 = 39, half the extra width, so the gap on its left
        // looks like the others.
        item->gameObject().transform().SetLocalPosition({static_cast<float>(-300 + i * gap + bossShift - stripScroll), 0, 0});
        FloorsUI.push_back(item->GetHandle<UI_ArenaItem>());
    }
    // Without a strip (a bare lobby) the records still get their marks.
    if (!strip)
        for (int i = 0; i < n; ++i) {
            LevelData& d = *floors[static_cast<std::size_t>(i)];
            d.ArenaIndex = i;
            d.BossType = i == n - 1 ? Enums::EnemyType::ArenaBear : Enums::EnemyType::None;
            d.ArenaState = i == p ? Enums::FloorState::Current
                                  : (i < p ? Enums::FloorState::Completed : Enums::FloorState::Locked);
        }
    // Once every floor is done the progress has no entry in the list, and the current floor stays
    // as UpdateCurrentFloor left it.
    if (p < n) SetCurrentFloorData(floors[static_cast<std::size_t>(p)]);
    UpdateKeys();
    UpdateLevelInfoVisuals();
}

// Rebuilds the slots in stock order. PurchaseItem uses a slot's index to look up the same entry in
// the stock, so the two orders must stay equal.
void UI_ArenaPopup::SetupShop() {
    for (auto& slot : shopItems)
        if (UI_ArenaShopItem* s = slot.Get()) Destroy(&s->gameObject());
    shopItems.clear();
    GameObject* node = ShopNode.Get();
    if (!node) return;
    // The stock drawn with the arena, purchase marks included: reopening the lobby never
    // draws a new one.
    const std::vector<UI_ArenaShopItem::Data> stock = UserProfile::GetArenaShopItems();
    // Four slots a row, rows downwards.
    for (std::size_t i = 0; i < stock.size(); ++i) {
        UI_ArenaShopItem* slot = UI_ArenaShopItem::Build(*node, "Slot" + std::to_string(i + 1));
        // The sixth item, i = 5, lands in column 1 of row 1.
        const int col = static_cast<int>(i % kShopColumns), row = static_cast<int>(i / kShopColumns);
        slot->gameObject().transform().SetLocalPosition({slotGap.x * static_cast<float>(col), slotGap.y * static_cast<float>(row), 0});
        slot->Init(stock[i]);
        shopItems.push_back(slot->GetHandle<UI_ArenaShopItem>());
    }
}

// A purchase lowers the coins, which can change what the other slots can be bought for, so their
// price colours are refreshed along with the total.
void UI_ArenaPopup::UpdateCurrencies() {
    SetText(SkullCoinsLabel, UI_HUD_widget::FormatValue(UserProfile::ArenaCoins()));
    for (auto& slot : shopItems)
        if (UI_ArenaShopItem* s = slot.Get()) s->UpdateFontColor();
}

// Holds the lobby's lock and the slots' own lock for 0.85 + 0.1 + 0.35 = 1.3 seconds, so no second
// purchase starts meanwhile.
Routine UI_ArenaPopup::ShowPurchaseCelebration() {
    clicked = true;
    UI_ArenaShopItem::clicked = true;
    co_await Wait::Seconds(0.85f);
    co_await Wait::Seconds(0.1f);
    co_await Wait::Seconds(0.35f);
    clicked = false;
    UI_ArenaShopItem::clicked = false;
}

// Lets the profile check for arena keys before the count is read. It ends in UpdateButtons because
// a changed count can change whether the floor is affordable, and with it the colour of the cost.
void UI_ArenaPopup::UpdateKeys() {
    UserProfile::CheckForArenaKeys();
    const auto floor = CurrentFloorData();
    const int cost = floor ? floor->EnergyCost : 0;
    const int keys = UserProfile::ArenaKeys();
    // With 2 keys and a cost of 3 the 2 is red; the [-] tag closes that colour before the cap
    // follows in grey.
    SetText(KeyCountLabel, std::string(keys < cost ? "[FF0000]" : "[C0CEDD]") + std::to_string(keys) + "[-][A3B0BD]/" +
                               std::to_string(Tuning::ArenaKeysCap));
    if (Label* l = NextKeyLabel.Get()) {
        // The countdown is hidden exactly at the cap. Above the cap the label stays active but its
        // text is empty.
        l->gameObject().SetActive(keys != Tuning::ArenaKeysCap);
        l->SetText(keys < Tuning::ArenaKeysCap ? Core::TimerFromSeconds(std::max(0, UserProfile::NextArenaKeyTimerSecs())) : "");
    }
    UpdateButtons();
}

// Sets the buttons from the state: Lobby shows Shop and Play, LevelInfo shows Play and Team, the
// other states show none of the three. A lobby opened during the cool-down has no Shop button.
// Call it after each change of state, or buttons and handlers disagree.
void UI_ArenaPopup::UpdateButtons() {
    const bool lobby = state == AS::Lobby;
    Show(ShopButton, lobby && !shopOnly);
    Show(PlayButton, lobby || state == AS::LevelInfo);
    Show(TeamButton, state == AS::LevelInfo);
    const auto floor = CurrentFloorData();
    const bool affordable = UserProfile::IsArenaAffordable();
    // Lobby: the Play button reads "enter"; elsewhere it shows the floor's key cost.
    if (Label* l = EnterButtonLabel.Get()) {
        l->gameObject().SetActive(lobby);
        l->SetText(LanguageManager::Get("arena_enter"));
    }
    Show(PlayNode, !lobby);
    if (Label* l = KeyCostButtonLabel.Get()) {
        l->SetText(std::to_string(floor ? floor->EnergyCost : 0));
        l->SetColor(affordable ? ColorList::ArenaKeyFontColor() : Color{1, 0, 0, 1});
        l->SetEffectColor(affordable ? ColorList::ArenaKeyFontColorDarker()
                                     : ColorList::GetIdleColor(Enums::TileType::Red, 1));
    }
    // The back button: a cross in the lobby, an arrow elsewhere.
    if (GameObject* back = BackButton.Get())
        if (GameObject* caption = back->FindChild("Face/Caption"))
            if (Label* l = caption->GetComponent<Label>()) l->SetText(lobby ? "X" : "<");
    ShowNodes();
}

// Derives the visible nodes from state alone, so it can be called at any time and in any number.
void UI_ArenaPopup::ShowNodes() {
    // The team editor lies under the popup nest: the lobby (its window and its blackout)
    // steps aside for it.
    for (const auto& child : gameObject().Children())
        if (child && child.get() != BonusFader.Get()) child->SetActive(state != AS::Team);
    if (Sprite* blackout = MainBlackout().Get()) blackout->gameObject().SetActive(state != AS::Team);
    Show(LobbyNode, state != AS::Shop);
    Show(ArenaIsland, state == AS::Lobby);
    Show(LevelDetailsNode, state == AS::LevelInfo);
    Show(ShopNode, state == AS::Shop);
    Show(ShopReturnButton, state == AS::Shop);
}

// Shows ArenaIndex + 1, so the strip must have marked the records before this runs.
void UI_ArenaPopup::UpdateLevelInfoVisuals() {
    const auto floor = ArenaDB::GetCurrentArenaLevel();
    SetText(LevelInfoLabel, floor ? Upper(LanguageManager::Get("arena_stage")) + " " + std::to_string(floor->ArenaIndex + 1)
                                  : std::string());
    if (UI_ArenaLevelInfo* info = LevelInfo.Get()) info->UpdateLevelInfoVisuals();
}

// Shows the time left in the arena, or in the cool-down once that has begun. It is polled more
// often than once a second and returns early while the value is unchanged, which avoids setting
// the same text again.
void UI_ArenaPopup::UpdateTimers() {
    if (clockOver_) return;
    const bool cooling = UserProfile::IsArenaCoolingDown();
    const int r = cooling ? UserProfile::ArenaCoolDownRemainingSecs() : UserProfile::ArenaRemainingSecs();
    // A negative reading ends the clock for later calls, while the current pass still goes on.
    if (r < 0) clockOver_ = true;
    if (r == shownRemaining_) return;
    shownRemaining_ = r;
    // The second timer counts to the end of the cool-down. With 600 seconds left and a cool-down
    // of 2 hours it would show 600 + 7200 = 7800 seconds.
    const int b = cooling ? r : r + Tuning::ArenaCooldownInHours * 3600;
    if (Label* l = TimerLabel.Get()) {
        l->SetText(r < 0 ? "00:00:00" : Core::TimerFromSeconds(r));
        l->SetColor(UserProfile::IsArenaEnding() ? Color{1, 0, 0, 1} : PopupLayout::kInk);
        l->SetEffectColor(UserProfile::IsArenaEnding() ? ColorList::GetIdleColor(Enums::TileType::Red, 1) : Color::White());
    }
    SetText(TimerBonusLabel, Core::TimerFromSeconds(std::max(0, b)));
}

// Polls the timers about every 0.3 seconds and the keys about every second, the latter only below
// the cap, where new keys and the countdown matter. Nothing runs before Setup or after the
// teardown.
void UI_ArenaPopup::Update() {
    if (!setUp_ || hidden_) return;
    clock_ += Time::DeltaTime();
    keyClock_ += Time::DeltaTime();
    if (clock_ >= 0.3f) {
        clock_ = 0;
        UpdateTimers();
    }
    if (keyClock_ >= 1.0f) {
        keyClock_ = 0;
        if (UserProfile::ArenaKeys() < Tuning::ArenaKeysCap) UpdateKeys();
    }
}

// Releases the press lock after a delay, for transitions that switch their screens at once.
Routine UI_ArenaPopup::Settle(float seconds) {
    co_await Wait::Seconds(seconds);
    clicked = false;
}

// The way back to the lobby from shop, floor details or team editor, and the first entrance. The
// state changes only after 0.4 seconds, so until then the old state is still set and the lock
// keeps presses from being judged by it.
Routine UI_ArenaPopup::AnimateEntrance() {
    clicked = true;
    ToggleScreens(true);
    PlaySound(AudioConfig::Slide);
    Show(BonusFader, false);
    co_await Wait::Seconds(0.1f);
    // The island, then the floor strip, then the buttons.
    co_await Wait::Seconds(0.2f);
    co_await Wait::Seconds(0.1f);
    SetState(AS::Lobby);
    TeamEditor(false);
    UpdateButtons();
    co_await Wait::Seconds(0.3f);
    clicked = false;
}

// Opens the team editor over the lobby. The state changes at the end, and that is when SetState
// records where the editor was opened from.
Routine UI_ArenaPopup::GoToArenaTeamSelect(bool animateBonus) {
    PlaySound(AudioConfig::Slide);
    Show(BonusFader, true);
    UI_ArenaBoostWidget* boost = ArenaBoost.Get();
    if (animateBonus) {
        // The first team choice of a run: the colour bonus, then the class bonus.
        if (boost) boost->HideBonuses();
        co_await Wait::Seconds(0.2f);
        // Fetched again through the handle after each wait, as the panel may be gone by then.
        if (auto* b = ArenaBoost.Get()) b->AnimateColor();
        co_await Wait::Seconds(0.3f);
        if (auto* b = ArenaBoost.Get()) b->AnimateClass();
        co_await Wait::Seconds(0.2f);
    } else {
        co_await Wait::Seconds(0.2f);
    }
    PlaySound(AudioConfig::Slide);
    SetState(AS::Team);
    UpdateButtons();
    TeamEditor(true);
    // clicked stays set until the editor confirms or cancels.
}

// Opens the floor details. The argument is true when the team editor was cancelled and false when
// the lobby's Play button was pressed.
Routine UI_ArenaPopup::GoToArenaLevelDetails(bool fromLevelInfo) {
    clicked = true;
    Show(BonusFader, false);
    SetState(AS::LevelInfo);
    PlaySound(AudioConfig::SlideSoft);
    if (fromLevelInfo)
        if (auto team = UI_TeamPopup::Instance()) team->HideTopHeroesBox();
    co_await Wait::Seconds(0.2f);
    // The content is filled in before UpdateButtons makes the details visible, so the old floor
    // does not flash up.
    UpdateLevelInfoVisuals();
    UpdateButtons();
    ToggleScreens(false);
    co_await Wait::Seconds(0.2f);
    clicked = false;
}

// Timer, title and floor label belong to the main lobby. The floor label also has to respect the
// minimum screen height, or this would bring back what Setup hid.
void UI_ArenaPopup::ToggleScreens(bool mainLobby) {
    if (Label* l = TimerLabel.Get()) l->gameObject().SetActive(mainLobby);
    if (Label* l = DungeonTitleLabel.Get()) l->gameObject().SetActive(mainLobby);
    if (Label* l = DungeonFloorLabel.Get())
        l->gameObject().SetActive(mainLobby && ScreenX::Height() >= kFloorLabelMinHeight);
}

// Reports the visit with the current coins, then shows the grid. UpdateButtons comes before the
// loop, since it activates the node that holds the slots which are about to animate.
Routine UI_ArenaPopup::GoToShop() {
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForArenaShopOpen(UserProfile::GetArenaLevelIndexID(),
                                                                          UserProfile::ArenaCoins());
    clicked = true;
    SetState(AS::Shop);
    UpdateButtons();
    for (std::size_t i = 0; i < shopItems.size(); ++i)
        if (UI_ArenaShopItem* s = shopItems[i].Get()) {
            s->UpdateFontColor();
            s->AnimateEntrance(static_cast<int>(i));
        }
    co_await Wait::Seconds(0.2f);
    clicked = false;
}

// Play leads from the lobby to the floor details, with a detour through the team editor while the
// arena deck is empty. From the details it starts the battle if the keys suffice. The lock taken
// here is released by whichever path follows, or at the end for a state without one.
void UI_ArenaPopup::EnterPressed() {
    if (clicked) return;
    clicked = true;
    if (state == AS::Lobby) {
        if (UserProfile::ArenaDeck().empty()) {
            StartCoroutine(GoToArenaTeamSelect(true));
        } else {
            if (auto team = UI_TeamPopup::Instance()) team->UpdateDeckStats(false);
            StartCoroutine(GoToArenaLevelDetails(false));
        }
        return;
    }
    if (state == AS::LevelInfo) {
        if (UserProfile::IsArenaAffordable()) {
            LoadLevel();
        } else {
            // The key-purchase dialog keeps the press until it is answered.
            PlaySound(AudioConfig::Error);
            if (!LaunchKeyPurchase()) {
                Log::Info("UI_ArenaPopup: " + std::to_string(UserProfile::ArenaKeys()) +
                          " keys do not cover the floor and no dialog offers more");
                clicked = false;
            }
        }
        return;
    }
    clicked = false;
}

// One handler for two buttons: the shop from the lobby, the team editor from the floor details. In
// other states the lock is given back at once.
void UI_ArenaPopup::ShopTeamPressed() {
    if (clicked) return;
    clicked = true;
    if (state == AS::Lobby) {
        StartCoroutine(GoToShop());
    } else if (state == AS::LevelInfo) {
        StartCoroutine(GoToArenaTeamSelect(false));
    } else {
        clicked = false;
    }
}

// Leaves the arena from Lobby and Shop, and steps back to the lobby from the floor details. In
// Team it does nothing, as the editor answers through TeamConfirmed or ReturnToMainScreen.
void UI_ArenaPopup::BackPressed() {
    if (clicked) return;
    if (state == AS::Lobby || state == AS::Shop) {
        QuitScreen();
    } else if (state == AS::LevelInfo) {
        clicked = true;
        TeamEditor(false);
        StartCoroutine(AnimateEntrance());
    }
}

void UI_ArenaPopup::ShopReturnPressed() {
    if (clicked || state != AS::Shop) return;
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForArenaShopBuyClose2(
        UserProfile::GetArenaLevelIndexID(), UserProfile::ArenaCoins(), GeneralManager::buyItemsIDList);
    // Cleared after the report has read it, so the next shop visit reports its own purchases
    // alone.
    GeneralManager::buyItemsIDList.clear();
    // During the cool-down there is no lobby to go back to, so closing the shop leaves the arena.
    if (shopOnly) {
        QuitScreen();
        return;
    }
    clicked = true;
    StartCoroutine(AnimateEntrance());
}

void UI_ArenaPopup::TeamConfirmed() {
    if (state != AS::Team) return;
    clicked = true;
    Show(BonusFader, false);
    TeamEditor(false);
    SetState(AS::LevelInfo);
    UpdateLevelInfoVisuals();
    ToggleScreens(false);
    UpdateButtons();
    StartCoroutine(Settle(0.3f));
}

// The editor's answer for a cancelled choice. It goes by formerState: opened from Lobby it replays
// the entrance, opened from LevelInfo it returns to the details. Both coroutines release the lock
// that was held while the editor was open.
void UI_ArenaPopup::ReturnToMainScreen() {
    if (state != AS::Team) {
        Log::Warning("ReturnToMainScreen???");
        return;
    }
    if (formerState == AS::Lobby) {
        StartCoroutine(AnimateEntrance());
    } else {
        StartCoroutine(GoToArenaLevelDetails(true));
    }
}

// The order matters: the registration goes first so that Instance() no longer offers a closing
// lobby, and OnDisable unsubscribes before GoTo, so events raised by the screen change do not
// reach this object. OnDestroy then finds the teardown done.
void UI_ArenaPopup::QuitScreen() {
    clicked = true;
    if (Open().Get() == this) Open() = Handle<UI_ArenaPopup>();
    TeamEditor(false);
    OnDisable();
    QuitPopup(true);
    StateManager::GoTo(Enums::ScreenState::MainLobby);
    PlaySound(AudioConfig::SlideSoftReverse);
    clicked = false;
}

// Returns false when there is no dialog to show, which tells EnterPressed to release the lock
// itself.
bool UI_ArenaPopup::LaunchKeyPurchase() {
    UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get();
    if (!dialog) return false;
    dialog->LaunchArenaKeyPopup();
    return true;
}

// Works once per Setup; repeated calls do not start a second exit. Unlike BackPressed it does not
// wait for the press lock.
void UI_ArenaPopup::ForceQuitScreen() {
    if (forcedQuit) return;
    forcedQuit = true;
    TeamEditor(false);
    QuitScreen();
}

// Buys SelectedItem. The slot is looked up before the purchase because the match compares the
// data, and the purchase changes the stock entry. If two slots hold equal entries the first one is
// taken; if none matches, the purchase still goes ahead and no slot is redrawn.
void UI_ArenaPopup::PurchaseItem() {
    if (UserProfile::ArenaCoins() < SelectedItem.Price) {
        Log::Warning("PurchaseItem PROBLEMO!!!");
        return;
    }
    // The slot that shows the entry (it is not bought yet, so its data is the selection's).
    std::size_t at = shopItems.size();
    for (std::size_t i = 0; i < shopItems.size(); ++i)
        if (UI_ArenaShopItem* s = shopItems[i].Get(); s && s->ItemData == SelectedItem) {
            at = i;
            break;
        }
    if (!UserProfile::PurchaseArenaItem(SelectedItem)) return;
    // Read again after the purchase so that the slot gets the entry with its new mark, found by
    // the shared index.
    const std::vector<UI_ArenaShopItem::Data> stock = UserProfile::GetArenaShopItems();
    if (at < shopItems.size())
        if (UI_ArenaShopItem* s = shopItems[at].Get()) {
            if (at < stock.size()) s->ItemData = stock[at];
            s->ShowItemPurchased();
        }
    StartCoroutine(ShowPurchaseCelebration());
    UpdateCurrencies();
}

// Releases both press locks; selection and stock stay as they are.
void UI_ArenaPopup::PurchaseCanceled() {
    clicked = false;
    UI_ArenaShopItem::clicked = false;
}

// Hands the floor to the battle through the static fields of LevelManager, which must be set
// before the scene loads. The index counts from 0. On success the lock stays set, since the lobby
// is about to go; without a floor it is released.
void UI_ArenaPopup::LoadLevel() {
    const auto floor = CurrentFloorData();
    if (!floor) {
        Log::Warning("UI_ArenaPopup.LoadLevel: no floor left in this arena");
        clicked = false;
        return;
    }
    LevelManager::IsBossLevel = floor->IsBoss();
    LevelManager::CurrentStage = Enums::StageType::Arena;
    LevelManager::CurrentLevelIndex = floor->ArenaIndex;
    StateManager::SetIsArenaBattle(true);
    clicked = true;
    if (auto sound = SoundManager::Instance()) sound->PlayPitchedSfx(AudioConfig::StarUpdate, 1.0f, false, 0.65f);
    StartCoroutine(LoadArenaScene());
}

Routine UI_ArenaPopup::LoadArenaScene() {
    // The screen darkens first.
    if (Sprite* blackout = MainBlackout().Get()) WidgetTweens::Alpha(*blackout, 1, 0.2f);
    co_await Wait::Seconds(0.2f);
    // Sets full darkness outright in case the tween has not quite ended after the wait. The sprite
    // is fetched again because it may have gone in between.
    if (Sprite* blackout = MainBlackout().Get()) blackout->SetAlpha(1);
    TeamEditor(false);
    SceneManager::LoadScene(kArenaBattleScene);
}

// Builds the window and fills the popup's handles. Parts that belong to one state are laid over
// each other in the same places, and ShowNodes and UpdateButtons decide which of them is seen.
void UI_ArenaPopup::Build(GameObject& root, UI_ArenaPopup& popup) {
    PopupLayout::AddPanel(root, 40);
    GameObject* window = PopupLayout::AddWindow(root, "", {0, 0, 0}, 700, 1200, 41);
    popup.WindowNode = window->GetHandle();
    if (GameObject* title = window->FindChild("Header/Title"))
        if (Label* l = title->GetComponent<Label>()) popup.DungeonTitleLabel = l->GetHandle<Label>();
    const Color ink = PopupLayout::kInk;
    popup.DungeonFloorLabel = PopupLayout::AddLabel(*window, "DungeonFloorLabels", "", 30, {0, 520, 0}, 640, 44, ink)->GetHandle<Label>();
    popup.TimerLabel = PopupLayout::AddLabel(*window, "TimerLabels", "", 30, {-160, 470, 0}, 300, 44, ink)->GetHandle<Label>();
    popup.TimerBonusLabel = PopupLayout::AddLabel(*window, "TimerBonusLabels", "", 22, {-160, 430, 0}, 300, 44, ink)->GetHandle<Label>();
    popup.KeyCountLabel = PopupLayout::AddLabel(*window, "KeyCountLabels", "", 30, {160, 470, 0}, 300, 44, ink)->GetHandle<Label>();
    popup.NextKeyLabel = PopupLayout::AddLabel(*window, "NextKeyLabel", "", 22, {160, 430, 0}, 300, 44, ink)->GetHandle<Label>();
    popup.SkullCoinsLabel = PopupLayout::AddLabel(*window, "SkullCoinsLabels", "", 30, {0, 380, 0}, 640, 44, ink)->GetHandle<Label>();
    popup.ArenaTopSprite = PopupLayout::AddSpriteChild(*window, "ArenaTopSprite", "arena_top_00", {-240, 380, 0}, 64, 64, 46)
                               ->GetHandle<Sprite>();
    GameObject* lobby = GameObject::Create("LobbyNode", window).Get();
    popup.LobbyNode = lobby->GetHandle();
    // The bonus panel hangs from the top of the screen over the team editor.
    {
        // Hangs on the root and not on the window, as the window is hidden while the team editor
        // is open.
        GameObject* bonus = GameObject::Create("BonusFader", &root).Get();
        bonus->transform().SetLocalPosition({0, static_cast<float>(kDesignHeight / 2), 0});
        PopupLayout::AddSpriteChild(*bonus, "Backing", "Panel_dark", {0, -70, 0}, 640, 110, 43, Color{0, 0, 0, 0.55f});
        UI_ArenaBoostWidget* boost = UI_ArenaBoostWidget::Build(*bonus);
        boost->gameObject().transform().SetLocalPosition({0, -70, 0});
        popup.ArenaBoost = boost->GetHandle<UI_ArenaBoostWidget>();
        popup.BonusFader = bonus->GetHandle();
        bonus->SetActive(false);
    }
    {
        // The island under the strip, with the floor's enemies walking on it.
        GameObject* island = GameObject::Create("ArenaIsland", lobby).Get();
        island->transform().SetLocalPosition({0, -150, 0});
        popup.ArenaIsland = island->GetHandle();
        // These start positions also set the length of the walk, because Stroll mirrors x: the
        // enemy at 40 covers 80 units, the one at -180 covers 360.
        const float xs[] = {-180, 40, 170};
        for (int i = 0; i < 3; ++i) {
            GameObject* e = GameObject::Create("Enemy" + std::to_string(i), island).Get();
            e->transform().SetLocalPosition({xs[i], 0, 0});
            auto* sprite = e->AddComponent<Sprite>();
            sprite->SetAtlas("CombatantAtlas");
            sprite->SetDimensions(84, 84);
            sprite->SetDepth(44);
            auto* anim = e->AddComponent<SpriteAnimation>();
            anim->framesPerSecond = 7;
            popup.EnemiesDisplay.push_back(anim->GetHandle<SpriteAnimation>());
        }
        GameObject* bossObject = GameObject::Create("BossDisplay", island).Get();
        auto* bossSprite = bossObject->AddComponent<Sprite>();
        bossSprite->SetAtlas("ArenaAtlas");
        bossSprite->SetDimensions(160, 160);
        bossSprite->SetDepth(44);
        auto* bossAnim = bossObject->AddComponent<SpriteAnimation>();
        bossAnim->framesPerSecond = 7;
        popup.BossDisplay = bossAnim->GetHandle<SpriteAnimation>();
        bossObject->SetActive(false);
    }
    GameObject* strip = GameObject::Create("FloorStrip", lobby).Get();
    strip->transform().SetLocalPosition({0, 180, 0});
    popup.FloorStrip = strip->GetHandle();
    GameObject* details = GameObject::Create("LevelDetailsFader", lobby).Get();
    popup.LevelDetailsNode = details->GetHandle();
    popup.LevelInfoLabel = PopupLayout::AddLabel(*details, "LevelInfo", "", 28, {0, 90, 0}, 600, 44, ink)->GetHandle<Label>();
    UI_ArenaLevelInfo* info = UI_ArenaLevelInfo::Build(*details);
    info->gameObject().transform().SetLocalPosition({0, -40, 0});
    popup.LevelInfo = info->GetHandle<UI_ArenaLevelInfo>();
    details->SetActive(false);
    // The shop grid: its slots stand slotGap apart in the grid's own units, the grid drawn at
    // kShopScale so that four slots fill a row of the window.
    GameObject* shop = GameObject::Create("ShopFader", window).Get();
    shop->transform().SetLocalScale({kShopScale, kShopScale, 1});
    // Shifts the grid left by half its scaled width between first and last column. With a gap of
    // 100 and a scale of 0.5, four columns would start at -75 and stand at -75, -25, 25 and 75.
    shop->transform().SetLocalPosition({-kShopScale * popup.slotGap.x * (kShopColumns - 1) / 2, 200, 0});
    popup.ShopNode = shop->GetHandle();
    shop->SetActive(false);
    GameObject* play = PopupLayout::AddButton(*window, "PlayButton", LanguageManager::Get("arena_enter"), {120, -480, 0}, 260, 92, "green", 46);
    popup.PlayButton = play->GetHandle();
    if (GameObject* caption = play->FindChild("Face/Caption"))
        if (Label* l = caption->GetComponent<Label>()) popup.EnterButtonLabel = l->GetHandle<Label>();
    {
        // The floor details' Play: the key icon and the floor's key cost.
        GameObject* face = play->FindChild("Face");
        // Shares the button face with the caption; UpdateButtons shows the caption in the lobby
        // and this node elsewhere.
        GameObject* node = GameObject::Create("PlayNode", face ? face : play).Get();
        PopupLayout::AddSpriteChild(*node, "KeyButtonIcon", "skull_key", {-30, 0, 0}, 44, 44, 48);
        Label* cost = PopupLayout::AddLabel(*node, "KeyCostButtonLabels", "", 40, {30, 2, 0}, 80, 48,
                                            ColorList::ArenaKeyFontColor());
        cost->SetEffect(Label::Effect::Outline);
        popup.KeyCostButtonLabel = cost->GetHandle<Label>();
        popup.PlayNode = node->GetHandle();
        node->SetActive(false);
    }
    popup.ShopButton = PopupLayout::AddButton(*window, "ShopButton", LanguageManager::Get("arena_shop"), {-160, -480, 0}, 220, 92, "blue", 46)->GetHandle();
    // Has the same place as the Shop button, which works because one is shown in Lobby and the
    // other in LevelInfo.
    popup.TeamButton = PopupLayout::AddButton(*window, "TeamButton", LanguageManager::Get("arena_team"), {-160, -480, 0}, 220, 92, "blue", 46)->GetHandle();
    popup.BackButton = PopupLayout::AddButton(*window, "BackButton", "X", {290, 560, 0}, 80, 80, "red", 46)->GetHandle();
    popup.ShopReturnButton = PopupLayout::AddButton(*window, "StoreBackButton", LanguageManager::Get("btn_back"), {0, -480, 0}, 260, 92, "red", 46)->GetHandle();
}

}  // namespace qm
