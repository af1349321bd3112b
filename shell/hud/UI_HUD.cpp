/*
 * Drives the top bar: its counters, the energy countdown, the slides between full, energy-only and
 * hidden, and the message banner. Screen events arrive through the Events hub and pick a mode,
 * while profile notices start counter routines by name on the current bar. The bar's handle and
 * mode live in one static state, and the mode functions return early when that mode is already
 * set. Energy is worked out from a stored time stamp, first in one step by CheckForEnergy and then
 * tick by tick by a single countdown coroutine.
 */
#include "shell/hud/UI_HUD.h"

#include <algorithm>
#include <cstdint>

#include "data/Tuning.h"
#include "framework/time/LocalDateTime.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/ProfileNotices.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/boot/Boot.h"
#include "shell/state/Events.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shell/util/ScreenX.h"
#include "shell/state/StateManager.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/util/VectorX.h"
#include "shell/util/iPhoneXAutoOffset.h"

namespace qm {

namespace {

// Kept outside the component so that static callers can reach the bar and its mode; a new bar
// resets the mode to None in Awake.
struct BarState {
    Handle<UI_HUD> instance;
    UI_HUD::HUDtypes currentType = UI_HUD::HUDtypes::None;
};

BarState& S() {
    static BarState s;
    return s;
}

// Whole seconds from a to b, cut toward zero.
std::int64_t SecondsBetween(const LocalDateTime& a, const LocalDateTime& b) { return b.MillisecondsSince(a) / 1000; }

// The regeneration period; nothing when the balance value cannot serve as one.
bool EnergyPeriod(int& period) {
    // Callers must stop on false, although period is written either way. A zero would divide by
    // zero in CheckForEnergy, and in StartEnergyTimer it would fill the energy to its cap without
    // any time passing.
    period = Tuning::EnergyFillerSecs;
    if (period > 0) return true;
    Log::Error("ENERGY PERIOD IS NOT POSITIVE: EnergyFillerSecs = " + std::to_string(period) +
               "; no energy regenerates");
    return false;
}

// The amount reported is the difference, so a refill cut off by the cap reports what was really
// added: 19 to 20 reports 1.
void ReportNaturalEnergy(int before, int after) {
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForEnergy(after - before, DataUpEnums::CostPotID::None,
                                                                  DataUpEnums::AddPotID::NatureTime, before, after);
}

void FadeTo(const Handle<Widget>& w, float alpha, float seconds, Ease ease = Ease::OutQuad) {
    if (Widget* widget = w.Get()) WidgetTweens::Alpha(*widget, alpha, seconds)->SetEase(ease);
}

void Show(const Handle<UI_HUD_widget>& w, bool on) {
    if (UI_HUD_widget* counter = w.Get()) counter->SetActive(on);
}

void SetUp(const Handle<UI_HUD_widget>& w) {
    if (UI_HUD_widget* counter = w.Get()) counter->Setup();
}

// The profile's counter changes and level-ups reach the bar of the current scene; subscribed
// once, for the run.
void ListenToProfile() {
    // The bar is looked up at each notice instead of being captured, so the subscription outlives
    // scene changes and a notice without a bar is ignored.
    static Subscription counters = ProfileNotices::CounterChanged().Subscribe([](std::string_view routine, int value) {
        if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->StartCoroutine(routine, value);
    });
    static Subscription level = ProfileNotices::XpLevelShown().Subscribe([] {
        if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->UpdateLevelDisplay();
    });
}

}  // namespace

Handle<UI_HUD> UI_HUD::Instance() { return S().instance; }
UI_HUD::HUDtypes UI_HUD::CurrentType() { return S().currentType; }
// Changes the record without moving anything. A later call for the same mode then returns early,
// since the mode functions compare against this value.
void UI_HUD::SetCurrentType(HUDtypes type) { S().currentType = type; }
void UI_HUD::Reset() { S() = BarState{}; }

// ---- Life cycle ----

void UI_HUD::Awake() {
    // The instance is set before the profile subscription, so a notice from then on finds this
    // bar.
    S().instance = GetHandle<UI_HUD>();
    S().currentType = HUDtypes::None;
    ListenToProfile();
    UpdateXPLevel();
}

void UI_HUD::OnEnable() { Subscribe(); }

void UI_HUD::Start() {
    // A second try for the case that the hub did not exist yet in OnEnable; Subscribe's flag keeps
    // the handlers from being added twice.
    Subscribe();
    Setup();
}

void UI_HUD::OnDisable() { Unsubscribe(); }

void UI_HUD::OnDestroy() {
    // A newer bar may already have taken the slot in its Awake, and its handle must not be cleared
    // by the old one.
    if (S().instance.Get() == this) S().instance.Reset();
}

// Each Add here needs its matching Remove in Unsubscribe. Without a hub the flag stays false, so a
// later call can still subscribe.
void UI_HUD::Subscribe() {
    if (eventsSubscribed) return;
    Events* hub = Events::Instance().Get();
    if (!hub) return;
    hub->UI_On_Zone.Add(this, &UI_HUD::TurnOff);
    hub->UI_On_Lobby.Add(this, &UI_HUD::OnLobby);
    hub->UI_On_Levels.Add(this, &UI_HUD::ShowEnergyOnly);
    hub->UI_On_Results.Add(this, &UI_HUD::OnResults);
    hub->UI_On_Hero_LevelUp.Add(this, &UI_HUD::OnHeroLevelUpOff);
    hub->UI_On_Hero_LevelUp_Screen.Add(this, &UI_HUD::TurnOff);
    hub->UI_On_LevelDetails.Add(this, &UI_HUD::OnLevelDetails);
    hub->UI_On_ItemPopup.Add(this, &UI_HUD::OnItemPopup);
    hub->UI_On_DarkMode.Add(this, &UI_HUD::OnDarkMode);
    eventsSubscribed = true;
}

void UI_HUD::Unsubscribe() {
    if (!eventsSubscribed) return;
    // Cleared before the hub is looked up, so that a bar whose hub is gone can subscribe to a new
    // one when it is enabled again.
    eventsSubscribed = false;
    Events* hub = Events::Instance().Get();
    if (!hub) return;
    hub->UI_On_Zone.Remove(this, &UI_HUD::TurnOff);
    hub->UI_On_Lobby.Remove(this, &UI_HUD::OnLobby);
    hub->UI_On_Levels.Remove(this, &UI_HUD::ShowEnergyOnly);
    hub->UI_On_Results.Remove(this, &UI_HUD::OnResults);
    hub->UI_On_Hero_LevelUp.Remove(this, &UI_HUD::OnHeroLevelUpOff);
    hub->UI_On_Hero_LevelUp_Screen.Remove(this, &UI_HUD::TurnOff);
    hub->UI_On_LevelDetails.Remove(this, &UI_HUD::OnLevelDetails);
    hub->UI_On_ItemPopup.Remove(this, &UI_HUD::OnItemPopup);
    hub->UI_On_DarkMode.Remove(this, &UI_HUD::OnDarkMode);
}

// Light mode gives -120. Dark mode gives -120 while a dark offer is shown and -220 otherwise, also
// when the OffersShowDarkOffer hook is unset.
int UI_HUD::NotificationsX(bool dark) const {
    if (!dark) return -120;
    return OffersShowDarkOffer && OffersShowDarkOffer() ? -120 : -220;
}

void UI_HUD::Setup() {
    // The counters are set up before the code below gives them values.
    for (const auto* w : {&gemsHUD, &primaryCoinsHUD, &energyHUD, &SettingHUD, &xpHUD, &secondaryCoinsHUD}) SetUp(*w);
    const int H = ScreenX::Height();
    const int W = ScreenX::Width();
    // Derived from the screen height: 1280 gives 590 shown and 810 hidden. The bar starts at the
    // hidden height, and AnimateTopHUD slides it between the two.
    topPosY = (H - 100) / 2;
    topHiddenPosY = topPosY + 220;
    if (GameObject* top = topNode.Get()) {
        Vec3 p = top->transform().LocalPosition();
        top->transform().SetLocalPosition({p.x, static_cast<float>(topHiddenPosY), p.z});
    }
    if (GameObject* a = age.Get()) a->transform().SetLocalPosition({35, static_cast<float>(topHiddenPosY - 200), 0});
    if (GameObject* n = noticationsBtTopNode.Get())
        n->transform().SetLocalPosition(
            {static_cast<float>(NotificationsX(StateManager::DarkMode())), static_cast<float>((H - 100) / 2), 0});
    if (GameObject* d = DailiesNode.Get()) d->transform().SetLocalPosition(rightOffPos);
    if (GameObject* d = LeftDailiesNode.Get()) d->transform().SetLocalPosition(leftOffPos);
    // The side nodes sit on the screen edges: a width of 720 puts them at -360 and 360.
    if (GameObject* l = LeftNode.Get()) l->transform().SetLocalPosition({static_cast<float>(-W / 2), 0, 0});
    if (GameObject* r = RightNode.Get()) r->transform().SetLocalPosition({static_cast<float>(W / 2), 0, 0});
    if (Widget* f = rightIconsFader.Get()) f->SetAlpha(1);
    if (Widget* f = leftIconsFader.Get()) f->SetAlpha(1);

    UI_HUD_widget* primary = primaryCoinsHUD.Get();
    UI_HUD_widget* secondary = secondaryCoinsHUD.Get();
    // The primary counter shows the coin of the current mode and the secondary one the other coin;
    // OnDarkMode swaps them later.
    if (StateManager::DarkMode()) {
        if (primary) primary->UpdateDarkCoins(HUDtypes::DarkCoins);
        if (secondary) secondary->UpdateDarkCoins(HUDtypes::Coins);
    } else {
        if (primary) primary->SetValue(UserProfile::Gold());
        if (secondary) secondary->SetValue(UserProfile::DarkGold());
    }
    if (UI_HUD_widget* g = gemsHUD.Get()) g->SetValue(UserProfile::Gems());
    if (UI_HUD_widget* e = energyHUD.Get()) e->SetValue(UserProfile::Energy());
    if (UI_HUD_widget* x = xpHUD.Get()) x->SetValue(UserProfile::XP());

    if (Sprite* bg = messagerBg.Get()) {
        bg->SetWidth(W);
        // The banner slides by its background's parent, so that parent is what Banner moves.
        if (GameObject* parent = bg->gameObject().Parent()) _msgMover = parent->GetHandle();
    }
    // The energy value starts visible and the countdown hidden; UpdateEnergyTimerSwitch alternates
    // them.
    if (Widget* f = energyFader.Get()) f->SetAlpha(1);
    if (Widget* f = energyTimerFader.Get()) f->SetAlpha(0);
    // Comes last, since it may change the energy and start the countdown, which uses the faders
    // set above.
    CheckForEnergy();
}

// ---- Routines started by name ----

void UI_HUD::StartCoroutine(std::string_view routine, int value) {
    // Maps the name from the profile notice to a routine. An unknown name is logged and returns
    // before the count and the shown values change.
    Routine r;
    if (routine == "UpdateGold") r = UpdateGold(value);
    else if (routine == "UpdateDarkGold") r = UpdateDarkGold(value);
    else if (routine == "UpdateGems") r = UpdateGems(value);
    else if (routine == "UpdateEnergy") r = UpdateEnergy(value);
    else if (routine == "UpdateXP") r = UpdateXP(value);
    else {
        Log::Warning("HUD HAS NO ROUTINE: " + Log::Printable(routine));
        return;
    }
    ++started_;
    // Keeps the last value per routine name, for Shown and HasShown.
    auto it = shown_.find(routine);
    if (it == shown_.end()) shown_.emplace(std::string(routine), value);
    else it->second = value;
    // The qualified name selects the base class version, which takes a ready routine.
    Behaviour::StartCoroutine(std::move(r));
}

// Gives 0 for a routine that never ran as well as for a shown 0; HasShown tells the two apart.
int UI_HUD::Shown(std::string_view routine) const {
    auto it = shown_.find(routine);
    return it == shown_.end() ? 0 : it->second;
}

bool UI_HUD::HasShown(std::string_view routine) const { return shown_.find(routine) != shown_.end(); }

// Looks a counter up by the coin it currently shows, not by its slot, because the dark mode swaps
// the coins. Null when neither counter shows that coin.
UI_HUD_widget* UI_HUD::CoinCounter(HUDtypes kind) const {
    UI_HUD_widget* primary = primaryCoinsHUD.Get();
    if (primary && primary->type == kind) return primary;
    UI_HUD_widget* secondary = secondaryCoinsHUD.Get();
    if (secondary && secondary->type == kind) return secondary;
    return nullptr;
}

Routine UI_HUD::UpdateGold(int value) {
    if (UI_HUD_widget* c = CoinCounter(HUDtypes::Coins)) c->SetValue(value);
    co_await Wait::NextFrame();
}

Routine UI_HUD::UpdateDarkGold(int value) {
    if (UI_HUD_widget* c = CoinCounter(HUDtypes::DarkCoins)) c->SetValue(value);
    co_await Wait::NextFrame();
}

Routine UI_HUD::UpdateGems(int value) {
    if (UI_HUD_widget* c = gemsHUD.Get()) c->SetValue(value);
    co_await Wait::NextFrame();
}

Routine UI_HUD::UpdateEnergy(int value) {
    if (UI_HUD_widget* c = energyHUD.Get()) c->SetValue(value);
    co_await Wait::NextFrame();
    // Energy that was just spent below the cap needs a countdown, and this check starts one if
    // none is running.
    CheckForEnergy();
}

Routine UI_HUD::UpdateXP(int value) {
    if (UI_HUD_widget* c = xpHUD.Get()) c->SetValue(value);
    co_await Wait::NextFrame();
}

// ---- Energy ----

void UI_HUD::CheckForEnergy() {
    const int energy = UserProfile::Energy();
    // At or above the cap nothing regenerates, so neither the stamp nor the countdown is touched.
    if (energy >= UserProfile::EnergyMax()) return;
    int period = 0;
    if (!EnergyPeriod(period)) return;
    const LocalDateTime stamp = UserProfile::EnergyTime();
    std::int64_t s = SecondsBetween(stamp, Quillmoor_LoadTime::Now());
    const bool future = s < 0;
    if (future) s = period;  // the clock went back: one period, and a full one starts now
    // With a period of 300 and 750 seconds gone, gained is 2 and the remainder 150: the stamp
    // moves on by 600 seconds, and the countdown starts with 150 seconds left.
    const std::int64_t gained = s / period;
    if (gained >= 1) {
        const int max = UserProfile::EnergyMax();
        // The sum is formed in 64 bits and capped before the cast, so a very long absence cannot
        // overflow the int.
        const int next = static_cast<int>(std::min<std::int64_t>(max, energy + gained));
        ReportNaturalEnergy(energy, next);
        UserProfile::SetEnergy(next);
        // The setter stamps the time of this change; below the cap the period already under
        // way is kept, so that the stored time stays the start of the running period.
        if (!future && next < max) UserProfile::SetEnergyTime(stamp.AddMilliseconds(gained * period * 1000));
    }
    // Energy is read again because the refill above may have reached the cap. The running check
    // keeps a single countdown, as two would each add energy for the same period.
    if (UserProfile::Energy() < UserProfile::EnergyMax() && !energyTimer_.IsRunning())
        energyTimer_ = Behaviour::StartCoroutine(StartEnergyTimer(static_cast<int>(s % period)));
}

void UI_HUD::ShowCountdown(int remaining) {
    const std::string text = CountdownText(remaining);
    for (const auto& l : energyTimerLabels)
        if (Label* label = l.Get()) label->SetText(text);
}

// Minutes are not split into hours: 65 gives 1:05 and 3661 gives 61:01.
std::string UI_HUD::CountdownText(int seconds) {
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (rest < 10 && rest > -10 ? "0" : "") + std::to_string(rest);
}

// Takes the seconds already spent in the running period. It shows the time left, adds one energy
// per finished period and ends once the cap is reached.
Routine UI_HUD::StartEnergyTimer(int rest) {
    Behaviour::StartCoroutine(UpdateEnergyTimerSwitch());
    int period = 0;
    if (!EnergyPeriod(period)) co_return;
    // The end is a point in time, not a counter, so slow frames do not make the countdown drift.
    LocalDateTime end = Quillmoor_LoadTime::Now().AddMilliseconds(static_cast<std::int64_t>(period - rest) * 1000);
    Label* first = energyTimerLabels.empty() ? nullptr : energyTimerLabels.front().Get();
    Handle<Label> firstHandle = energyTimerLabels.empty() ? Handle<Label>() : energyTimerLabels.front();
    if (first) first->gameObject().SetActive(true);
    // Holds a handle by value, so hiding the label is harmless after the label is gone.
    auto finish = [firstHandle] {
        if (Label* l = firstHandle.Get()) l->gameObject().SetActive(false);
    };
    if (UserProfile::Energy() >= UserProfile::EnergyMax()) {
        finish();
        co_return;
    }
    // Starts positive so that the first pass skips the payout and measures the real time left.
    std::int64_t remaining = 1;
    for (;;) {
        while (remaining <= 0) {
            // A period ended. Energy is earned only below the cap: a gift that reached or passed
            // it meanwhile ends the countdown without adding to it.
            if (UserProfile::Energy() >= UserProfile::EnergyMax()) {
                finish();
                co_return;
            }
            // The end moves on by a whole period instead of restarting from now, so a long pause
            // pays out each period that passed. With a period of 300 and remaining at -650, the
            // passes give -350, -50 and 250, which adds three energy unless the cap stops it.
            end = end.AddMilliseconds(static_cast<std::int64_t>(period) * 1000);
            remaining = SecondsBetween(Quillmoor_LoadTime::Now(), end);
            const int before = UserProfile::Energy();
            ReportNaturalEnergy(before, before + 1);
            UserProfile::SetEnergy(before + 1);
            if (UserProfile::Energy() >= UserProfile::EnergyMax()) {
                finish();
                co_return;
            }
            // The period now running began when the last one ended.
            UserProfile::SetEnergyTime(end.AddMilliseconds(-static_cast<std::int64_t>(period) * 1000));
        }
        // Seconds are cut toward zero, so 900 ms left already counts as 0 and the next tick pays.
        // The stamp may then lie under a second ahead, which SecondsBetween also reads as 0, so
        // CheckForEnergy does not take it for a clock set back.
        remaining = SecondsBetween(Quillmoor_LoadTime::Now(), end);
        // A clock that jumped past the end since the last tick shows 0:00 until the next one adds.
        ShowCountdown(static_cast<int>(std::clamp<std::int64_t>(remaining, 0, INT32_MAX)));
        co_await Wait::Seconds(0.3f);
    }
}

// Shows the energy value for 13 seconds, then the countdown for 3, by fading one out as the other
// fades in. It stops once the energy is at the cap.
Routine UI_HUD::UpdateEnergyTimerSwitch() {
    auto belowCap = [] { return UserProfile::Energy() < UserProfile::EnergyMax(); };
    for (;;) {
        if (!belowCap()) co_return;
        co_await Wait::Seconds(13);
        // The energy may have filled up during the wait, so the value is faded back in before the
        // routine ends.
        if (!belowCap()) {
            FadeTo(energyTimerFader, 0, 1);
            FadeTo(energyFader, 1, 1);
            co_return;
        }
        FadeTo(energyFader, 0, 0.6f);
        FadeTo(energyTimerFader, 1, 0.6f);
        co_await Wait::Seconds(3);
        FadeTo(energyTimerFader, 0, 1);
        FadeTo(energyFader, 1, 1);
    }
}

// ---- Modes and slides ----

void UI_HUD::ShowAllTops(bool) {
    // A repeated request must not restart the slide or the fades.
    if (S().currentType == HUDtypes::Full) return;
    S().currentType = HUDtypes::Full;
    Show(gemsHUD, true);
    Show(primaryCoinsHUD, true);
    Show(xpHUD, true);
    Show(SettingHUD, true);
    Show(energyHUD, true);
    // The second coin stays out of the bar until the player has unlocked the dark mode.
    if (UserProfile::IsDarkModeUnlocked()) Show(secondaryCoinsHUD, true);
    AnimateTopHUD(true);
    for (const auto* f : {&rightIconsFader, &leftIconsFader}) {
        if (Widget* w = f->Get()) {
            // A fade still running from TurnOff would otherwise work against the new one.
            Tweens::Kill(&w->gameObject());
            WidgetTweens::Alpha(*w, 1, 0.2f);
        }
    }
}

// Reacts to true alone; leaving the mode is up to whichever event asks for another one.
void UI_HUD::ShowEnergyOnly(bool on) {
    if (!on || S().currentType == HUDtypes::Energy) return;
    S().currentType = HUDtypes::Energy;
    Show(gemsHUD, false);
    Show(primaryCoinsHUD, false);
    Show(xpHUD, false);
    Show(SettingHUD, false);
    AnimateTopHUD(true);
}

void UI_HUD::ShowEnergyOnly(bool on, Enums::LevelDrop) { ShowEnergyOnly(on); }

// The flag is ignored: true and false both hide the bar, unlike in TurnOffOnEntrance.
void UI_HUD::TurnOff(bool) { TurnOff(); }

// Slides the bar out and fades the side icons, but leaves the counters active.
void UI_HUD::TurnOff() {
    if (S().currentType == HUDtypes::None) return;
    S().currentType = HUDtypes::None;
    AnimateTopHUD(false);
    for (const auto* f : {&rightIconsFader, &leftIconsFader}) {
        if (Widget* w = f->Get()) {
            Tweens::Kill(&w->gameObject());
            WidgetTweens::Alpha(*w, 0, 0.2f);
        }
    }
}

void UI_HUD::TurnOffOnEntrance(bool on) {
    if (on) TurnOff();
}

// None is ignored here; hiding goes through TurnOff.
void UI_HUD::SwitchHUD(HUDtypes type) {
    if (type == HUDtypes::Full) ShowAllTops();
    else if (type == HUDtypes::Energy) ShowEnergyOnly(true);
}

// Switching off is passed on from any screen, but switching on counts just in the main lobby, so
// the lobby icons do not slide in over another screen.
void UI_HUD::SwitchRightAnchor(bool value) {
    if (!value || StateManager::ScreenState() == Enums::ScreenState::MainLobby) OnLobby(value);
}

// Leaving the lobby moves the side icons out but leaves the top bar alone, since the next screen's
// event decides its mode.
void UI_HUD::OnLobby(bool on) {
    if (on) ShowAllTops();
    AnimateTopDailies(on);
}

void UI_HUD::OnResults(bool on) {
    if (on) TurnOff();
    else ShowAllTops();
}

void UI_HUD::OnHeroLevelUpOff(std::shared_ptr<HeroData>) { ShowAllTops(); }

void UI_HUD::OnLevelDetails(bool on, std::shared_ptr<StarNodeData>) {
    if (on) ShowAllTops();
}

// Opening saves the current mode and closing brings it back: Full becomes Energy and then Full
// again. None also stands for nothing saved, so a close without an open changes nothing.
void UI_HUD::OnItemPopup(bool on, Enums::LevelDrop) {
    if (on) {
        itemPopupSave = S().currentType;
        ShowEnergyOnly(true);
        return;
    }
    if (itemPopupSave != HUDtypes::None && itemPopupSave != S().currentType) SwitchHUD(itemPopupSave);
    itemPopupSave = HUDtypes::None;
}

// Swaps the coin types of the two counters, which is what CoinCounter searches by, then repaints
// the backgrounds and moves the notifications button to the place for the new mode.
void UI_HUD::OnDarkMode(bool isDark) {
    if (UI_HUD_widget* primary = primaryCoinsHUD.Get())
        primary->UpdateDarkCoins(isDark ? HUDtypes::DarkCoins : HUDtypes::Coins);
    if (UI_HUD_widget* secondary = secondaryCoinsHUD.Get())
        secondary->UpdateDarkCoins(isDark ? HUDtypes::Coins : HUDtypes::DarkCoins);
    for (const auto* w : {&xpHUD, &gemsHUD, &primaryCoinsHUD, &secondaryCoinsHUD, &energyHUD})
        if (UI_HUD_widget* counter = w->Get()) counter->UpdateBackground(isDark);
    if (GameObject* n = noticationsBtTopNode.Get())
        Tweens::MoveLocal(*n,
                          Vec3{static_cast<float>(NotificationsX(isDark)), static_cast<float>((ScreenX::Height() - 100) / 2), 0},
                          0.5f)
            ->SetEase(Ease::OutBack);
}

void UI_HUD::AnimateTopHUD(bool state) {
    GameObject* top = topNode.Get();
    if (!top) return;
    // A slide still under way is finished at once, so that two do not move the bar together.
    Tweens::Complete(top);
    const float y = static_cast<float>(state ? topPosY : topHiddenPosY);
    // While Firstsy() holds, the slide takes 2.5 seconds instead of 0.5.
    if (StateManager::Firstsy())
        Tweens::MoveLocalY(*top, y, 2.5f)->SetEase(Ease::InOutQuart);
    else
        Tweens::MoveLocalY(*top, y, 0.5f)->SetEase(state ? Ease::OutQuint : Ease::InQuint);
}

// Shown means the local origin of nodes whose parents sit on the screen edges; hidden means the
// stored off positions. Sliding in takes 1 second and out 0.2, or 3.5 either way while Firstsy()
// holds.
void UI_HUD::AnimateTopDailies(bool state) {
    GameObject* right = DailiesNode.Get();
    GameObject* left = LeftDailiesNode.Get();
    if (right) Tweens::Complete(right);
    if (left) Tweens::Complete(left);
    const bool first = StateManager::Firstsy();
    const float seconds = first ? 3.5f : (state ? 1.0f : 0.2f);
    const Ease ease = first ? Ease::InOutQuart : (state ? Ease::OutQuint : Ease::InQuint);
    if (right) Tweens::MoveLocal(*right, state ? Vec3{0, 0, 0} : rightOffPos, seconds)->SetEase(ease);
    if (left) Tweens::MoveLocal(*left, state ? Vec3{0, 0, 0} : leftOffPos, seconds)->SetEase(ease);
}

// ---- Targets and pulses ----

Vec3 UI_HUD::GetGoldPos() const {
    // Falls back to the bar's own position when no counter shows this coin, so callers still get a
    // usable target. The other position getters do the same.
    const UI_HUD_widget* c = CoinCounter(HUDtypes::Coins);
    return VectorX::AddOffsetX(-20, c ? c->IconPos() : transform().Position());
}

Vec3 UI_HUD::GetDarkGoldPos() const {
    const UI_HUD_widget* c = CoinCounter(HUDtypes::DarkCoins);
    return VectorX::AddOffsetX(-20, c ? c->IconPos() : transform().Position());
}

Vec3 UI_HUD::GetGemsPos() const {
    const UI_HUD_widget* c = gemsHUD.Get();
    return VectorX::AddOffsetX(-20, c ? c->IconPos() : transform().Position());
}

Vec3 UI_HUD::GetEnergyPos() const {
    const UI_HUD_widget* c = energyHUD.Get();
    return VectorX::AddOffsetX(20, c ? c->IconPos() : transform().Position());
}

Vec3 UI_HUD::GetXpPos() const {
    const UI_HUD_widget* c = xpHUD.Get();
    return VectorX::AddOffsetX(20, c ? c->IconPos() : transform().Position());
}

void UI_HUD::HighlightGold() {
    if (UI_HUD_widget* c = CoinCounter(HUDtypes::Coins)) c->Highlight();
}

void UI_HUD::HighlightDarkGold() {
    if (UI_HUD_widget* c = CoinCounter(HUDtypes::DarkCoins)) c->Highlight();
}

void UI_HUD::HighlightGems() {
    if (UI_HUD_widget* c = gemsHUD.Get()) c->Highlight();
}

void UI_HUD::HighlightEnergy() {
    if (UI_HUD_widget* c = energyHUD.Get()) c->Highlight();
}

void UI_HUD::HighlightXP() {
    // When the hook reports that it handled the pulse, the counter's own is skipped; an unset hook
    // counts as not handled.
    if (HighlightXpLevelUp && HighlightXpLevelUp()) return;
    if (UI_HUD_widget* c = xpHUD.Get()) c->Highlight();
}

void UI_HUD::UpdateXPLevel() {
    const std::string level = std::to_string(UserProfile::XPLevel());
    for (const auto& l : xpLevelLabels)
        if (Label* label = l.Get()) label->SetText(level);
}

// Runs on the profile's level notice. The offer buttons are refreshed even when the bar has no XP
// counter.
void UI_HUD::UpdateLevelDisplay() {
    ++levelDisplays_;
    if (RefreshOfferButtons) RefreshOfferButtons();
    if (UI_HUD_widget* c = xpHUD.Get()) {
        c->Highlight();
        c->UpdateLevel();
    }
}

// ---- Banner ----

int UI_HUD::BannerStartY() const { return Boot::IsiPhoneX() ? iPhoneXAutoOffset::OffsetSize + 50 : 50; }

// A new message replaces the one on show: the old routine is stopped first, or its end would hide
// the banner in the middle of the new message.
void UI_HUD::ShowTopMessage(const std::string& text, bool isError) {
    if (Label* l = messagerLabel.Get()) {
        l->SetText(text);
        l->SetEffectColor(isError ? msgOffColorSec : msgOnColorSec);
    }
    if (Sprite* bg = messagerBg.Get()) bg->SetColor(isError ? msgOffColor : msgOnColor);
    StopCoroutine(banner_);
    banner_ = Behaviour::StartCoroutine(Banner());
}

Routine UI_HUD::Banner() {
    const float y0 = static_cast<float>(BannerStartY());
    // The handle is tested again after the waits because the scene may have destroyed the banner
    // meanwhile.
    Handle<GameObject> mover = _msgMover;
    if (!mover) co_return;
    mover->SetActive(true);
    // Killed rather than completed, as the position is set just below anyway.
    Tweens::Kill(mover.Get());
    Vec3 p = mover->transform().LocalPosition();
    mover->transform().SetLocalPosition({p.x, y0, p.z});
    co_await Wait::NextFrame();
    if (!mover) co_return;
    Tweens::MoveLocalY(*mover, 0, 0.8f)->SetEase(Ease::OutQuart);
    // Counted from the start of the 0.8 second drop, so the banner rests for about 1.5 seconds
    // before it goes back.
    co_await Wait::Seconds(2.3f);
    if (!mover) co_return;
    TweenPtr back = Tweens::MoveLocalY(*mover, y0, 0.4f)->SetEase(Ease::InQuint);
    co_await Tweens::WaitForCompletion(back);
    if (GameObject* m = mover.Get()) m->SetActive(false);
}

void UI_HUD::AddFakeGems(int fakeAmount) {
    if (UI_HUD_widget* c = gemsHUD.Get()) c->ShowFakeValue(fakeAmount);
}

// ---- Secondary coin counter ----

void UI_HUD::ShowSecondaryCoinsHUD(bool on) {
    Widget* f = darkCoinFader.Get();
    if (!f) return;
    Tweens::Complete(&f->gameObject());
    WidgetTweens::Alpha(*f, on ? 1.0f : 0.0f, 0.2f)->SetEase(Ease::OutQuart);
}

// While a countdown runs, its remaining time is replaced, even by a shorter one, instead of
// starting a second routine.
void UI_HUD::HideSecondaryCoinsHUDInTime(float duration) {
    if (coinT > 0) {
        coinT = duration;
        return;
    }
    Behaviour::StartCoroutine(HideSecondaryCoins(duration));
}

Routine UI_HUD::HideSecondaryCoins(float duration) {
    co_await Wait::NextFrame();
    coinT = duration;
    // The loop leaves coinT below zero, which tells HideSecondaryCoinsHUDInTime that no countdown
    // is running.
    while (coinT >= 0) {
        coinT -= Time::DeltaTime();
        co_await Wait::NextFrame();
    }
    if (Widget* f = darkCoinFader.Get()) {
        // Ends a fade from ShowSecondaryCoinsHUD first, so that the fade-out starts from a settled
        // value.
        Tweens::Complete(&f->gameObject());
        WidgetTweens::Alpha(*f, 0, 0.2f)->SetEase(Ease::OutQuart);
    }
}

}  // namespace qm
