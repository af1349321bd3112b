#include "arena/UI_ArenaPopup.h"

#include <algorithm>
#include <map>
#include <string>

#include "arena/UI_ArenaItem.h"
#include "battle/flow/LevelManager.h"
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
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "reporting/events/Quillmoor_PointConifg.h"
#include "sdk/OrsinaSDKManager.h"
#include "shop/UI_ConfirmationPopup.h"
#include "stalls/StoreManager.h"
#include "heroes/team/UI_TeamPopup.h"

namespace qm {
namespace {

using AS = UI_ArenaPopup::ArenaState;

Handle<UI_ArenaPopup>& Open() {
    static Handle<UI_ArenaPopup> h;
    return h;
}

constexpr int kArenaBattleScene = 4;
constexpr int kArenaEnemyStart = 120;
constexpr int kArenaEnemyEnd = 134;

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

int UI_ArenaPopup::GetBonusMultiplier(const HeroData& hero) {
    int m = 1;
    const Enums::TileType colour = UserProfile::ArenaBonusColor();
    const Enums::HeroClass heroClass = UserProfile::ArenaBonusClass();
    if (colour != Enums::TileType::None && hero.TileType == colour) m *= Tuning::ArenaColorBonusMultiplier;
    if (heroClass != Enums::HeroClass::None && hero.Class == heroClass) m *= Tuning::ArenaClassBonusMultiplier;
    return std::max(1, m);
}

void UI_ArenaPopup::SetState(ArenaState value) {
    if (value == state) return;
    formerState = state;
    state = value;
}

std::vector<std::pair<Enums::EnemyType, int>> UI_ArenaPopup::EnemyRows(const LevelData& floor) {
    std::map<int, int, std::greater<>> kinds;
    for (const auto& wave : floor.Waves)
        for (Enums::EnemyType e : wave) {
            const int t = Enums::ToInt(e);
            if (t < kArenaEnemyStart || t > kArenaEnemyEnd) continue;
            ++kinds[t - (t - kArenaEnemyStart) % 3];
        }
    std::vector<std::pair<Enums::EnemyType, int>> rows;
    for (const auto& [kind, count] : kinds) rows.emplace_back(static_cast<Enums::EnemyType>(kind), count);
    return rows;
}

void UI_ArenaPopup::Reset() {
    CurrentArenaFloor::Reset();
    state = ArenaState::Disabled;
    formerState = ArenaState::Disabled;
    clicked = false;
    SelectedItem = {};
    floors.clear();
    UI_ArenaShopItem::clicked = false;
}

void UI_ArenaPopup::Awake() {
    PopupHelper::Awake();
    if (!Open()) Open() = GetHandle<UI_ArenaPopup>();
}

void UI_ArenaPopup::OnDestroy() {
    if (!hidden_) OnDisable();
    if (Open().Get() == this) Open() = Handle<UI_ArenaPopup>();
}

void UI_ArenaPopup::OnDisable() {
    if (!setUp_ || hidden_) return;
    hidden_ = true;
    state = ArenaState::Disabled;
    StoreManager::CheckForRain(false);
}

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
    const auto bind = [self](GameObject* button, void (UI_ArenaPopup::*handler)()) {
        RegisterButton(button, [self, handler] {
            if (auto* p = self.Get()) (p->*handler)();
        }, true);
    };
    bind(PlayButton.Get(), &UI_ArenaPopup::EnterPressed);
    bind(ShopButton.Get(), &UI_ArenaPopup::ShopTeamPressed);
    bind(TeamButton.Get(), &UI_ArenaPopup::ShopTeamPressed);
    bind(BackButton.Get(), &UI_ArenaPopup::BackPressed);
    bind(ShopReturnButton.Get(), &UI_ArenaPopup::ShopReturnPressed);

    SetText(SkullCoinsLabel, UI_HUD_widget::FormatValue(UserProfile::ArenaCoins()));
    SetText(DungeonTitleLabel, Upper(LanguageManager::Get("arena_name")) + " " + Core::ToRoman(UserProfile::ArenaProgress() + 1));
    SetText(DungeonFloorLabel, Upper(LanguageManager::Get("arena_stage")) + " " +
                                   std::to_string(UserProfile::ArenaLevelProgress() + 1) + "/" +
                                   std::to_string(floors.size()));
    if (Sprite* icon = BonusColorIcon.Get())
        icon->SetSpriteName(Enums::ToString(UserProfile::ArenaBonusColor()) + "_tileicon_00_null");
    SetText(BonusLabel, Enums::ToString(UserProfile::ArenaBonusColor()) + " " +
                            std::to_string(Tuning::ArenaColorBonusMultiplier) + "x   " +
                            Enums::ToString(UserProfile::ArenaBonusClass()) + " " +
                            std::to_string(Tuning::ArenaClassBonusMultiplier) + "x");
    SetupShop();
    CreateFloorsUI();
    UpdateTimers();
    keycounting = true;
    shopOnly = UserProfile::IsArenaCoolingDown();
    if (shopOnly) {
        clicked = false;
        ShopTeamPressed();
    } else {
        StartCoroutine(AnimateEntrance());
    }
}

void UI_ArenaPopup::CreateFloorsUI() {
    const int p = UserProfile::ArenaLevelProgress();
    const int n = static_cast<int>(floors.size());
    for (auto& item : FloorsUI)
        if (UI_ArenaItem* i = item.Get()) Destroy(&i->gameObject());
    FloorsUI.clear();
    int s = 0;
    if (p >= 2) s = p < n - 4 ? p - 1 : n - 4;
    stripScroll = std::max(0, gap * s - (s == n - 4 ? 20 : 0));
    GameObject* strip = FloorStrip.Get();
    for (int i = 0; strip && i < n; ++i) {
        UI_ArenaItem* item = UI_ArenaItem::Build(*strip, "Floor" + std::to_string(i + 1));
        item->Init(floors[static_cast<std::size_t>(i)], i, i == n - 1);
        item->gameObject().transform().SetLocalPosition({static_cast<float>(-300 + i * gap - stripScroll), 0, 0});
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
    if (p < n) SetCurrentFloorData(floors[static_cast<std::size_t>(p)]);
    UpdateKeys();
    UpdateLevelInfoVisuals();
}

void UI_ArenaPopup::SetupShop() {
    for (auto& slot : shopItems)
        if (UI_ArenaShopItem* s = slot.Get()) Destroy(&s->gameObject());
    shopItems.clear();
    GameObject* node = ShopNode.Get();
    if (!node) return;
    // The stock drawn with the arena, purchase marks included: reopening the lobby never
    // draws a new one.
    const std::vector<UI_ArenaShopItem::Data> stock = UserProfile::GetArenaShopItems();
    for (std::size_t i = 0; i < stock.size(); ++i) {
        UI_ArenaShopItem* slot = UI_ArenaShopItem::Build(*node, "Slot" + std::to_string(i + 1));
        const int col = static_cast<int>(i % 3), row = static_cast<int>(i / 3);
        slot->gameObject().transform().SetLocalPosition({static_cast<float>(-220 + col * 220), static_cast<float>(200 - row * 250), 0});
        slot->Setup(stock[i]);
        shopItems.push_back(slot->GetHandle<UI_ArenaShopItem>());
    }
}

void UI_ArenaPopup::UpdateKeys() {
    UserProfile::CheckForArenaKeys();
    const auto floor = CurrentFloorData();
    const int cost = floor ? floor->EnergyCost : 0;
    const int keys = UserProfile::ArenaKeys();
    SetText(KeyCountLabel, std::string(keys < cost ? "[FF0000]" : "[C0CEDD]") + std::to_string(keys) + "[-][A3B0BD]/" +
                               std::to_string(Tuning::ArenaKeysCap));
    if (Label* l = NextKeyLabel.Get()) {
        l->gameObject().SetActive(keys != Tuning::ArenaKeysCap);
        l->SetText(keys < Tuning::ArenaKeysCap ? Core::TimerFromSeconds(std::max(0, UserProfile::NextArenaKeyTimerSecs())) : "");
    }
    UpdateButtons();
}

void UI_ArenaPopup::UpdateButtons() {
    const bool lobby = state == AS::Lobby;
    Show(ShopButton, lobby && !shopOnly);
    Show(PlayButton, lobby || state == AS::LevelInfo);
    Show(TeamButton, state == AS::LevelInfo);
    const auto floor = CurrentFloorData();
    if (Label* l = EnterButtonLabel.Get()) {
        l->SetText(lobby ? LanguageManager::Get("arena_enter")
                         : LanguageManager::Get("arena_play") + " " + std::to_string(floor ? floor->EnergyCost : 0));
        l->SetColor(lobby || UserProfile::IsArenaAffordable() ? Color::White() : Color{1, 0, 0, 1});
    }
    ShowNodes();
}

void UI_ArenaPopup::ShowNodes() {
    // The team editor lies under the popup nest: the lobby (its window and its blackout)
    // steps aside for it.
    for (const auto& child : gameObject().Children())
        if (child) child->SetActive(state != AS::Team);
    if (Sprite* blackout = MainBlackout().Get()) blackout->gameObject().SetActive(state != AS::Team);
    Show(LobbyNode, state != AS::Shop);
    Show(LevelDetailsNode, state == AS::LevelInfo);
    Show(ShopNode, state == AS::Shop);
    Show(ShopReturnButton, state == AS::Shop);
}

void UI_ArenaPopup::UpdateLevelInfoVisuals() {
    const auto floor = ArenaDB::GetCurrentArenaLevel();
    if (!floor) {
        SetText(LevelInfoLabel, "");
        return;
    }
    SetText(LevelInfoLabel, Upper(LanguageManager::Get("arena_stage")) + " " + std::to_string(floor->ArenaIndex + 1));
    const auto current = CurrentFloorData();
    // The enemies as pictures, one per kind with its count, in a centred row; the boss alone.
    std::vector<std::pair<Enums::EnemyType, int>> rows;
    if (current && current->IsBoss()) rows.push_back({LevelManager::GetBossType(true), 0});
    else rows = EnemyRows(*floor);
    const std::size_t shown = std::min(rows.size(), EnemyIcons.size());
    const float first = -static_cast<float>(kEnemyGap) * (static_cast<float>(shown) - 1) / 2;
    for (std::size_t i = 0; i < EnemyIcons.size(); ++i) {
        Sprite* icon = EnemyIcons[i].Get();
        Label* count = i < EnemyCounts.size() ? EnemyCounts[i].Get() : nullptr;
        const bool on = i < shown;
        if (icon) {
            icon->gameObject().SetActive(on);
            if (on) {
                const auto enemy = EnemyDB::GetEnemyData(rows[i].first);
                icon->SetSpriteName((enemy ? enemy->Prefix : std::string()) + "_idle_00");
                icon->gameObject().transform().SetLocalPosition({first + static_cast<float>(i) * kEnemyGap, 20, 0});
            }
        }
        if (count) {
            count->gameObject().SetActive(on && rows[i].second > 0);
            if (on) {
                count->SetText("x" + std::to_string(rows[i].second));
                count->gameObject().transform().SetLocalPosition({first + static_cast<float>(i) * kEnemyGap, -44, 0});
            }
        }
    }
    if (Sprite* drop = DropIcon.Get()) drop->SetSpriteName(UI_ArenaItem::GetDropName(current ? *current : *floor));
}

void UI_ArenaPopup::UpdateTimers() {
    const bool cooling = UserProfile::IsArenaCoolingDown();
    const int r = cooling ? UserProfile::ArenaCoolDownRemainingSecs() : UserProfile::ArenaRemainingSecs();
    if (r == shownRemaining_) return;
    shownRemaining_ = r;
    const int b = cooling ? r : r + Tuning::ArenaCooldownInHours * 3600;
    if (Label* l = TimerLabel.Get()) {
        l->SetText(r < 0 ? "00:00:00" : Core::TimerFromSeconds(r));
        l->SetColor(UserProfile::IsArenaEnding() ? Color{1, 0, 0, 1} : Color::White());
    }
    SetText(TimerBonusLabel, Core::TimerFromSeconds(std::max(0, b)));
}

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

Routine UI_ArenaPopup::Settle(float seconds) {
    co_await Wait::Seconds(seconds);
    clicked = false;
}

Routine UI_ArenaPopup::AnimateEntrance() {
    clicked = true;
    PlaySound(AudioConfig::Slide);
    co_await Wait::Seconds(0.3f);
    SetState(AS::Lobby);
    TeamEditor(false);
    UpdateButtons();
    co_await Wait::Seconds(0.3f);
    clicked = false;
}

Routine UI_ArenaPopup::GoToArenaTeamSelect(bool animateBonus) {
    PlaySound(AudioConfig::Slide);
    if (Label* l = BonusLabel.Get()) l->gameObject().SetActive(!animateBonus);
    co_await Wait::Seconds(0.2f);
    if (animateBonus) {
        // The colour bonus, then the class bonus.
        if (Label* l = BonusLabel.Get()) l->gameObject().SetActive(true);
        PlaySound(AudioConfig::ChestItem);
        co_await Wait::Seconds(0.5f);
    }
    PlaySound(AudioConfig::Slide);
    SetState(AS::Team);
    UpdateButtons();
    TeamEditor(true);
    // clicked stays set until the editor confirms or cancels.
}

Routine UI_ArenaPopup::GoToArenaLevelDetails(bool fromLevelInfo) {
    clicked = true;
    SetState(AS::LevelInfo);
    PlaySound(AudioConfig::SlideSoft);
    if (fromLevelInfo)
        if (auto team = UI_TeamPopup::Instance()) team->HideTopHeroesBox();
    co_await Wait::Seconds(0.2f);
    UpdateLevelInfoVisuals();
    UpdateButtons();
    co_await Wait::Seconds(0.2f);
    clicked = false;
}

Routine UI_ArenaPopup::GoToShop() {
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForArenaShopOpen(UserProfile::GetArenaLevelIndexID(),
                                                                          UserProfile::ArenaCoins());
    clicked = true;
    SetState(AS::Shop);
    for (auto& slot : shopItems)
        if (UI_ArenaShopItem* s = slot.Get()) s->UpdateFontColor();
    UpdateButtons();
    co_await Wait::Seconds(0.2f);
    clicked = false;
}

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
    GeneralManager::buyItemsIDList.clear();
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
    TeamEditor(false);
    SetState(AS::LevelInfo);
    UpdateLevelInfoVisuals();
    UpdateButtons();
    StartCoroutine(Settle(0.3f));
}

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

bool UI_ArenaPopup::LaunchKeyPurchase() {
    UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get();
    if (!dialog) return false;
    dialog->LaunchArenaKeyPopup();
    return true;
}

void UI_ArenaPopup::ForceQuitScreen() {
    if (forcedQuit) return;
    forcedQuit = true;
    TeamEditor(false);
    QuitScreen();
}

void UI_ArenaPopup::PurchaseItem() {
    if (UserProfile::ArenaCoins() < SelectedItem.Price) {
        Log::Warning("PurchaseItem PROBLEMO!!!");
        PlaySound(AudioConfig::Error);
        return;
    }
    if (!UserProfile::PurchaseArenaItem(SelectedItem)) return;
    PlaySound(AudioConfig::BuyWithGold);
    const std::vector<UI_ArenaShopItem::Data> stock = UserProfile::GetArenaShopItems();
    for (std::size_t i = 0; i < shopItems.size() && i < stock.size(); ++i)
        if (UI_ArenaShopItem* s = shopItems[i].Get()) s->Setup(stock[i]);
    SetText(SkullCoinsLabel, UI_HUD_widget::FormatValue(UserProfile::ArenaCoins()));
}

void UI_ArenaPopup::PurchaseCanceled() {
    clicked = false;
    UI_ArenaShopItem::clicked = false;
}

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
    TeamEditor(false);
    SceneManager::LoadScene(kArenaBattleScene);
}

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
    GameObject* lobby = GameObject::Create("LobbyNode", window).Get();
    popup.LobbyNode = lobby->GetHandle();
    popup.BonusLabel = PopupLayout::AddLabel(*lobby, "BonusFader", "", 26, {0, 320, 0}, 640, 44, ink)->GetHandle<Label>();
    {
        GameObject* colour = GameObject::Create("BonusColorIcon", lobby).Get();
        colour->transform().SetLocalPosition({-200, 320, 0});
        auto* icon = colour->AddComponent<Sprite>();
        icon->SetAtlas("CombatantAtlas");
        icon->SetDimensions(44, 44);
        icon->SetDepth(45);
        popup.BonusColorIcon = icon->GetHandle<Sprite>();
    }
    GameObject* strip = GameObject::Create("FloorStrip", lobby).Get();
    strip->transform().SetLocalPosition({0, 180, 0});
    popup.FloorStrip = strip->GetHandle();
    GameObject* details = GameObject::Create("LevelDetailsFader", lobby).Get();
    popup.LevelDetailsNode = details->GetHandle();
    popup.LevelInfoLabel = PopupLayout::AddLabel(*details, "LevelInfo", "", 28, {0, 90, 0}, 600, 44, ink)->GetHandle<Label>();
    for (int i = 0; i < 5; ++i) {
        GameObject* enemy = GameObject::Create("Enemy" + std::to_string(i), details).Get();
        auto* icon = enemy->AddComponent<Sprite>();
        icon->SetAtlas("CombatantAtlas");
        icon->SetDimensions(96, 96);
        icon->SetDepth(45);
        popup.EnemyIcons.push_back(icon->GetHandle<Sprite>());
        popup.EnemyCounts.push_back(
            PopupLayout::AddLabel(*details, "EnemyCount" + std::to_string(i), "", 28, {0, -4, 0}, 100, 46, ink)
                ->GetHandle<Label>());
    }
    popup.DropIcon = PopupLayout::AddSpriteChild(*details, "DropIcon", "gift_icon_arena", {0, -130, 0}, 92, 92, 45)
                         ->GetHandle<Sprite>();
    details->SetActive(false);
    GameObject* shop = GameObject::Create("ShopFader", window).Get();
    popup.ShopNode = shop->GetHandle();
    shop->SetActive(false);
    GameObject* play = PopupLayout::AddButton(*window, "PlayButton", LanguageManager::Get("arena_enter"), {120, -480, 0}, 260, 92, "green", 46);
    popup.PlayButton = play->GetHandle();
    if (GameObject* caption = play->FindChild("Face/Caption"))
        if (Label* l = caption->GetComponent<Label>()) popup.EnterButtonLabel = l->GetHandle<Label>();
    popup.ShopButton = PopupLayout::AddButton(*window, "ShopButton", LanguageManager::Get("arena_shop"), {-160, -480, 0}, 220, 92, "blue", 46)->GetHandle();
    popup.TeamButton = PopupLayout::AddButton(*window, "TeamButton", LanguageManager::Get("arena_team"), {-160, -480, 0}, 220, 92, "blue", 46)->GetHandle();
    popup.BackButton = PopupLayout::AddButton(*window, "BackButton", "X", {290, 560, 0}, 80, 80, "red", 46)->GetHandle();
    popup.ShopReturnButton = PopupLayout::AddButton(*window, "StoreBackButton", LanguageManager::Get("btn_back"), {0, -480, 0}, 260, 92, "red", 46)->GetHandle();
}

}  // namespace qm
