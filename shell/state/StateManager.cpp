/*
 * Moves the player between screens by writing the new and the old state into GameSession and then
 * raising two notices on the event hub, one for the state left and one for the state entered. GoTo
 * is the path that does both; RunEvents maps a state to its hub call and unpacks the payload where
 * the screen expects one. The class holds no data of its own: the state, the dark-mode flag and
 * the battle flags are all static members of GameSession, so a direct write there has the same
 * effect as the plain setters here.
 */
#include "shell/state/StateManager.h"

#include <memory>
#include <string>

#include "data/GameSession.h"
#include "data/HeroData.h"
#include "data/StarNodeData.h"
#include "platform/core/Log.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/state/Events.h"
#include "shell/boot/GeneralManager.h"
#include "shell/audio/SoundManager.h"

namespace qm {

namespace {

using SS = Enums::ScreenState;

// The payload as the type the entered screen expects; empty when there is none, logged and
// empty when it is of another type.
template <class T>
T PayloadAs(const std::any& pass, T empty, SS state) {
    if (!pass.has_value()) return empty;
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The type must
    // match exactly: a bare nullptr passed for LevelDetails is stored as std::nullptr_t, not as a
    // shared_ptr, and so is logged as a wrong type.
    if (const T* value = std::any_cast<T>(&pass)) return *value;
    Log::Error("SCREEN PAYLOAD OF THE WRONG TYPE FOR " + Enums::ToString(state) + ": " + pass.type().name());
    return empty;
}

Events* Hub(SS state) {
    Events* hub = Events::Instance().Get();
    if (!hub) Log::Warning("NO EVENT HUB FOR THE NOTICE OF " + Enums::ToString(state));
    return hub;
}

}  // namespace

SS StateManager::ScreenState() { return GameSession::ScreenState; }
void StateManager::SetScreenState(SS state) {
    GameSession::ScreenState = state;
}
SS StateManager::PreviousState() { return GameSession::PreviousState; }
void StateManager::SetPreviousState(SS state) { GameSession::PreviousState = state; }

void StateManager::GoTo(SS state, std::any pass) {
    if (state == GameSession::ScreenState) {
        if (state != SS::Loading) Log::Warning("Already set to: " + Enums::ToString(state));
        return;
    }
    // Both records become Loading, so a GoToPrevious from here asks for Loading again and is
    // refused silently. The next GoTo then leaves Loading, which has no notice.
    if (state == SS::Loading) {
        GameSession::PreviousState = SS::Loading;
        GameSession::ScreenState = SS::Loading;
        return;
    }
    if (state == SS::MainLobby) {
        GeneralManager::ToMonthADCancelScreen = SS::None;
        OrsinaSDKManager::GetInstance()->gameMain();
    }
    // Both records are written before either notice goes out, so a handler of the leave notice
    // already reads the new state from ScreenState(). The old state must be saved first, as the
    // next line overwrites it.
    GameSession::PreviousState = GameSession::ScreenState;
    GameSession::ScreenState = state;
    RunEvents(GameSession::PreviousState, false, pass);
    RunEvents(state, true, pass);
}

// There is no history beyond one step: after Shop, then Heroes, a first call returns to Shop and a
// second one goes to Heroes again. The payload is empty, so going back to LevelDetails raises its
// notice with a null node.
void StateManager::GoToPrevious() { GoTo(GameSession::PreviousState, {}); }

void StateManager::RunEvents(SS state, bool on, const std::any& obj) {
    using NodePtr = std::shared_ptr<StarNodeData>;
    using HeroPtr = std::shared_ptr<HeroData>;
    // These states have no launch notice. They return before the hub is looked up, so that passing
    // through them without a hub logs no warning.
    switch (state) {
        case SS::Loading:
        case SS::LevelUp:
        case SS::Gameplay:
        case SS::GoldGradePay:
        case SS::EvoGradePay:
        case SS::SpriterRainPay:
        case SS::None:
            return;
        default:
            break;
    }
    Events* hub = Hub(state);
    if (!hub) return;
    switch (state) {
        case SS::MainLobby: hub->UI_LAUNCH_LOBBY(on); break;
        case SS::Zone: hub->UI_LAUNCH_ZONE(on); break;
        case SS::Levels: hub->UI_LAUNCH_LEVELS(on); break;
        case SS::LevelDetails:
            // On leaving, obj is the payload meant for the state being entered. It is not unpacked
            // then, or going from LevelDetails to HeroDetails would log a wrong type. The template
            // argument is spelled out because nullptr alone would make T std::nullptr_t.
            hub->UI_LAUNCH_LEVELDETAILS(on, on ? PayloadAs<NodePtr>(obj, nullptr, state) : nullptr);
            break;
        case SS::HeroDetails:
            hub->UI_LAUNCH_HEROINFO(on, on ? PayloadAs<HeroPtr>(obj, nullptr, state) : nullptr);
            break;
        case SS::Team: hub->UI_LAUNCH_TEAM(on); break;
        case SS::Results: hub->UI_LAUNCH_RESULTS(on); break;
        case SS::Stall: hub->UI_LAUNCH_STALL(on); break;
        case SS::ItemDetails:
            hub->UI_LAUNCH_ITEM(on, on ? PayloadAs(obj, Enums::LevelDrop::None, state) : Enums::LevelDrop::None);
            break;
        case SS::Shop: hub->UI_LAUNCH_SHOP(on); break;
        case SS::Chests: hub->UI_LAUNCH_CHESTS(on); break;
        case SS::Gift: hub->UI_LAUNCH_GIFT(on); break;
        case SS::Heroes: hub->UI_LAUNCH_HEROES(on); break;
        case SS::Daily: hub->UI_LAUNCH_DAILY(on); break;
        case SS::Settings: hub->UI_LAUNCH_SETTINGS(on); break;
        case SS::Arena: hub->UI_LAUNCH_ARENA(on); break;
        case SS::Amulets:
            hub->UI_LAUNCH_AMULETS(on, on ? PayloadAs(obj, Enums::HeroClass::None, state) : Enums::HeroClass::None);
            break;
        case SS::FirstPay: hub->UI_LAUNCH_FIRSTPAY(on); break;
        case SS::TotalPay: hub->UI_LAUNCH_TOTALPAY(on); break;
        case SS::OnLine: hub->UI_LAUNCH_ONLINE(on); break;
        case SS::NewUser: hub->UI_LAUNCH_NEWUSER(on); break;
        case SS::PassPay: hub->UI_LAUNCH_PassPay(on); break;
        case SS::DailyTimePay: hub->UI_LAUNCH_DAILYTIMEPAY(on); break;
        case SS::CardPay: hub->UI_LAUNCH_CARDPAY(on); break;
        case SS::KeyStorePay: hub->UI_LAUNCH_KEYSTOREPAY(on); break;
        case SS::StagePay: hub->UI_LAUNCH_STAGEPAY(on); break;
        case SS::GiftTimePay: hub->UI_LAUNCH_GIFTTIMEPAY(on); break;
        case SS::GemShop: hub->UI_LAUNCH_GEMSHOP(on); break;
        case SS::TimeGiftPay: hub->UI_LAUNCH_TIMEGIFTPAY(on); break;
        case SS::Spirite: hub->UI_LAUNCH_SPIRITE(on); break;
        case SS::Fetter: hub->UI_LAUNCH_FETTER(on); break;
        // obj goes through unopened in both directions, so the leave notice carries whatever was
        // passed for the next screen.
        case SS::GrowthFund: hub->UI_ON_GROWTHFUND(on, obj); break;
        default:
            Log::Warning("NO NOTICE FOR SCREEN STATE " + Enums::ToString(state));
            break;
    }
}

bool StateManager::DarkMode() { return GameSession::DarkMode; }
void StateManager::SetDarkMode(bool on) { GameSession::DarkMode = on; }

// The flag is set before the notice, so handlers that ask DarkMode() get the new mode. The music
// is chosen from the stored flag and not from the parameter, so it follows a handler that switched
// the mode again. Hub and sound manager are tested separately, and one being absent does not stop
// the other.
void StateManager::ToggleDarkMode(bool on) {
    if (on == GameSession::DarkMode) return;
    GameSession::DarkMode = on;
    if (Events* hub = Events::Instance().Get()) hub->UI_TOGGLE_DARKMODE(on);
    if (SoundManager* sound = SoundManager::Instance().Get())
        sound->PlayMusic(GameSession::DarkMode ? AudioConfig::DarkMarketSong : AudioConfig::MarketSong, 0.75f);
}

bool StateManager::Firstsy() { return GameSession::Firstsy; }
void StateManager::SetFirstsy(bool value) { GameSession::Firstsy = value; }

bool StateManager::IsArenaBattle() { return GameSession::IsArenaBattle; }
void StateManager::SetIsArenaBattle(bool value) { GameSession::IsArenaBattle = value; }
void StateManager::SetArenaBattleStatus(bool state) { GameSession::IsArenaBattle = state; }
// The arena flag wins over the dark book: with both set, this is false. A dark battle also counts
// as a campaign battle, so IsCampaignBattle does not mean the light book.
bool StateManager::IsDarkBattle() { return !GameSession::IsArenaBattle && GameSession::DarkMode; }
bool StateManager::IsCampaignBattle() { return !GameSession::IsArenaBattle; }

// Plain writes, with no notices and no music change, so screens already open are not told.
void StateManager::Reset() {
    GameSession::ScreenState = SS::Loading;
    GameSession::PreviousState = SS::Loading;
    GameSession::DarkMode = false;
    GameSession::Firstsy = true;
    GameSession::IsArenaBattle = false;
}

}  // namespace qm
