/*
 * Runs the lobby's left column of offer buttons and hands over bought offers. The refresh methods
 * turn an offer's limit and stored state into a button's visibility, its red dot and, for some,
 * its place in the light and dark name lists; SetObjActive applies a list and reflashWidget stacks
 * the children left active. Start and mode changes go through CheckGiftTran, later updates through
 * UpdateCheckButton. A purchase enters at outSideOpenStorePayOutReward, which works out pack and
 * price and wraps the state change in a step that goes with the grant.
 */
#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"

#include <algorithm>

#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "offers/catalogue/tables/GrowthFundDB.h"
#include "offers/catalogue/packs/Quillmoor_DailyTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_EvoGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_FirstPayDB.h"
#include "offers/catalogue/packs/Quillmoor_GiftTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_KeyStorePayDB.h"
#include "offers/catalogue/packs/Quillmoor_MonthCardPayDB.h"
#include "offers/catalogue/tables/Quillmoor_NewUserRewardDB.h"
#include "offers/catalogue/packs/Quillmoor_PassPayDB.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "offers/catalogue/packs/Quillmoor_SpriterRainPayDB.h"
#include "offers/catalogue/packs/Quillmoor_StagePayDB.h"
#include "offers/catalogue/tables/Quillmoor_UpUpDB.h"
#include "offers/catalogue/packs/Quillmoor_WeekCardPayDB.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "offers/catalogue/packs/Quillmoor_TotalPayDB.h"
#include "offers/catalogue/timers/Quillmoor_EvoGradePayOutTime.h"
#include "offers/catalogue/timers/Quillmoor_GoldGradePayOutTime.h"
#include "offers/catalogue/timers/Quillmoor_SpriterRainPayOutTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "profile/UserProfile.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shop/Purchaser.h"

namespace qm {

namespace {
using SS = Enums::ScreenState;

struct GridState {
    Handle<Quillmoor_LeftStoreGridWidget> instance;
    bool hasDarkObj = false;
};
GridState& S() {
    static GridState s;
    return s;
}

// Without an SDK manager payment counts as closed.
bool PayOpen() {
    OrsinaSDKManager* sdk = OrsinaSDKManager::GetInstance();
    return sdk && sdk->isOpenPay();
}
bool Limit(const std::string& name) { return Quillmoor_ActionLimitDB::GetInstance().JudgeLimit(name); }
// A missing button or a button without a dot is skipped, so the refresh methods need no null tests
// of their own before calling this or Show.
void ShowDot(GameObject* button, bool on) {
    if (!button) return;
    if (GameObject* dot = button->FindChild("Notification")) dot->SetActive(on);
}
void Show(GameObject* button, bool on) {
    if (button) button->SetActive(on);
}
// Returns a reference either to the object's own name or to a static empty string, so it outlives
// the call; a button that is gone yields the empty name.
const std::string& NameOf(const Handle<GameObject>& button) {
    static const std::string none;
    GameObject* o = button.Get();
    return o ? o->Name() : none;
}
}  // namespace

Handle<Quillmoor_LeftStoreGridWidget> Quillmoor_LeftStoreGridWidget::Instance() { return S().instance; }
// A live grid answers from its own dark list; the stored flag counts only while no grid is
// registered.
bool Quillmoor_LeftStoreGridWidget::GetIsHasDarkObj() {
    if (Quillmoor_LeftStoreGridWidget* grid = S().instance.Get()) return !grid->DarkObjs.empty();
    return S().hasDarkObj;
}
void Quillmoor_LeftStoreGridWidget::SetIsHasDarkObj(bool value) { S().hasDarkObj = value; }
void Quillmoor_LeftStoreGridWidget::Reset() { S() = GridState{}; }

void Quillmoor_LeftStoreGridWidget::Awake() {
    S().instance = GetHandle<Quillmoor_LeftStoreGridWidget>();
    // Captions show if either the language in use or the saved choice is Simplified Chinese.
    const bool chinese = LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified ||
                         Preferences::GetString(LanguageManager::kLanguageKey, "") == "ChineseSimplified";
    for (const Handle<Label>& label : Labels)
        if (Label* l = label.Get()) l->gameObject().SetActive(chinese);
    // With payment closed the grid switches itself off but stays registered, which is why
    // UpdateCheckButton tests PayOpen again.
    if (!PayOpen()) {
        Log::Info("支付开关关闭");
        gameObject().SetActive(false);
    }
}

// Dark mode is listened for only once the player has unlocked it. Passing readySubbed_ back leaves
// the time-gift listener as it is.
void Quillmoor_LeftStoreGridWidget::OnEnable() {
    if (UserProfile::IsDarkModeUnlocked()) Subscribe(true, readySubbed_);
}

// Takes the wanted state of both listeners and adds or removes one only where that differs from
// its flag, so repeated calls never add a listener twice. Without an event hub the flags stay
// unchanged and a later call can still subscribe.
void Quillmoor_LeftStoreGridWidget::Subscribe(bool darkMode, bool ready) {
    Events* hub = Events::Instance().Get();
    if (!hub) return;
    if (darkMode != subbed) {
        if (darkMode) hub->UI_On_DarkMode.Add(this, &Quillmoor_LeftStoreGridWidget::OnDarkMode);
        else hub->UI_On_DarkMode.Remove(this, &Quillmoor_LeftStoreGridWidget::OnDarkMode);
        subbed = darkMode;
    }
    if (ready != readySubbed_) {
        if (ready) hub->Ready_TimeGift.Add(this, &Quillmoor_LeftStoreGridWidget::OnReadyTimeGift);
        else hub->Ready_TimeGift.Remove(this, &Quillmoor_LeftStoreGridWidget::OnReadyTimeGift);
        readySubbed_ = ready;
    }
}

void Quillmoor_LeftStoreGridWidget::Start() {
    Subscribe(subbed, true);
    itemCount = gameObject().ChildCount();
    // This first pass fills the name lists, which the dark-mode test further down needs: it hides
    // the whole grid if DarkObjs is empty.
    CheckGiftTran();
    Quillmoor_FirstPayDB::CheckData();
    Quillmoor_TotalPayDB::CheckData();
    if (!StateManager::DarkMode()) Quillmoor_PassPayDB::CheckData();
    GrowthFundDB::CheckData();
    // The offer checks above come after the first refresh, so the buttons are refreshed again to
    // show whatever those checks changed.
    UpdateCheckButton();
    if (StateManager::DarkMode()) {
        if (DarkObjs.empty()) {
            Log::Info("黑暗世界屏蔽");
            gameObject().SetActive(false);
        } else {
            SetObjActive(true);
        }
    }
    // In dark mode UpdateCheckButton returns before its own stacking, so the children are placed
    // here.
    reflashWidget();
}

// The listeners are dropped here and not when the grid is hidden: a grid switched off in dark mode
// needs the event to switch itself on again.
void Quillmoor_LeftStoreGridWidget::OnDestroy() {
    Subscribe(false, false);
    if (S().instance.Get() == this) S().instance.Reset();
}

// SetObjActive first switches all children by the new mode's list, then CheckGiftTran corrects
// single buttons and badges, and reflashWidget closes the gaps. The other way round, SetObjActive
// would bring back a listed button that a refresh had just hidden, such as the pass button in
// reward state 2.
void Quillmoor_LeftStoreGridWidget::OnDarkMode(bool isDark) {
    if (!isDark) {
        Log::Info("光明世界开启");
        gameObject().SetActive(true);
        SetObjActive(false);
    } else if (DarkObjs.empty()) {
        Log::Info("黑暗世界屏蔽");
        gameObject().SetActive(false);
        return;
    } else {
        SetObjActive(true);
    }
    CheckGiftTran();
    reflashWidget();
}

// ---- Name lists and the stack ----

void Quillmoor_LeftStoreGridWidget::SetActiveInLightMode(const std::string& name) {
    // Both lists hold a child's name at most once, so the refresh methods can add it on each pass
    // without the list growing.
    if (std::find(LightObjs.begin(), LightObjs.end(), name) == LightObjs.end()) LightObjs.push_back(name);
}
void Quillmoor_LeftStoreGridWidget::SetActiveInDarkMode(const std::string& name) {
    if (std::find(DarkObjs.begin(), DarkObjs.end(), name) == DarkObjs.end()) DarkObjs.push_back(name);
}
void Quillmoor_LeftStoreGridWidget::DelActiveInLightMode(const std::string& name) { std::erase(LightObjs, name); }
void Quillmoor_LeftStoreGridWidget::DelActiveInDarkMode(const std::string& name) { std::erase(DarkObjs, name); }

// Each child is set, not just the listed ones: a child whose name is not in the mode's list is
// switched off. Matching is by object name, so the lists and the children's names must agree
// exactly.
void Quillmoor_LeftStoreGridWidget::SetObjActive(bool isDark) {
    const std::vector<std::string>& names = isDark ? DarkObjs : LightObjs;
    for (const auto& child : gameObject().Children())
        child->SetActive(std::find(names.begin(), names.end(), child->Name()) != names.end());
}

// Hidden children take no slot. With an itemOffsetY of -60, say, and the second of three children
// hidden, the first lands at 0 and the third at -60.
void Quillmoor_LeftStoreGridWidget::reflashWidget() {
    int k = 0;
    for (const auto& child : gameObject().Children()) {
        if (!child->ActiveSelf()) continue;
        child->transform().SetLocalPosition({0, static_cast<float>(itemOffsetY * k), 0});
        ++k;
    }
}

// ---- Buttons ----

void Quillmoor_LeftStoreGridWidget::RefreshGrowthFund() {
    GameObject* button = GrowthFundTransform.Get();
    const std::string& name = NameOf(GrowthFundTransform);
    // A closed limit or a fund with nothing left to take removes the button from both modes, so a
    // later mode change does not bring it back.
    if (!Limit("GrowthFund") || GrowthFundDB::GetIsGetAll()) {
        DelActiveInLightMode(name);
        DelActiveInDarkMode(name);
        Show(button, false);
        return;
    }
    SetActiveInLightMode(name);
    SetActiveInDarkMode(name);
    const bool dark = StateManager::DarkMode();
    // Index 0 is asked in both modes; the second index follows the mode, 2 in dark and 1 in light.
    // One waiting reward is enough for the dot.
    ShowDot(button, GrowthFundDB::GetGrowthFundIsHasReward(0) || GrowthFundDB::GetGrowthFundIsHasReward(dark ? 2 : 1));
    // The tap holds a handle instead of this: once the grid is destroyed the handle gives null and
    // the tap does nothing.
    Handle<Quillmoor_LeftStoreGridWidget> self = GetHandle<Quillmoor_LeftStoreGridWidget>();
    RegisterButton(button, [self] { if (auto* g = self.Get()) g->GrowthFundClicked(0); }, true);
}

void Quillmoor_LeftStoreGridWidget::RefreshKeyStore() {
    GameObject* button = KeyStorePayTransform.Get();
    const std::string& name = NameOf(KeyStorePayTransform);
    if (Limit("KeyStorePay")) {
        SetActiveInLightMode(name);
        SetActiveInDarkMode(name);
        Show(button, true);
        // The dot needs both light mode and a stored state of 0 for entry 1, so in dark mode this
        // button never shows one.
        ShowDot(button, !StateManager::DarkMode() && Quillmoor_KeyStorePayDB::GetSimpleStateKeyStore(1) == 0);
        Handle<Quillmoor_LeftStoreGridWidget> self = GetHandle<Quillmoor_LeftStoreGridWidget>();
        RegisterButton(button, [self] { if (auto* g = self.Get()) g->KeyStoreGiftClicked(); }, true);
        return;
    }
    SetActiveInDarkMode(name);
    DelActiveInLightMode(name);
    Show(button, false);
}

void Quillmoor_LeftStoreGridWidget::ReflashPassPay() {
    GameObject* button = PassPayGiftTransform.Get();
    const std::string& name = NameOf(PassPayGiftTransform);
    if (!Limit("PassPay")) {
        DelActiveInLightMode(name);
        Show(button, false);
        return;
    }
    SetActiveInLightMode(name);
    // State 2 hides the button while its name stays in the light list, so after SetObjActive this
    // has to run again to hide it. State 1 lights the dot and any other value clears it.
    switch (Quillmoor_PassPayDB::GetStateAllPassPayRewardState()) {
        case 2: Show(button, false); break;
        case 1: ShowDot(button, true); break;
        default: ShowDot(button, false); break;
    }
}

// Returns whether the button is shown, so that CheckGiftTran can list or unlist it without asking
// the limit a second time.
bool Quillmoor_LeftStoreGridWidget::RefreshCard() {
    GameObject* button = CardGiftPayTransform.Get();
    const bool shown = Limit("MonthCardPay");
    Show(button, shown);
    if (shown) {
        // A card lights the dot only if it is active and its day check also passes; the free card
        // day lights it alone, with no card bought.
        const bool month = Quillmoor_MonthCardPayDB::getMonthCardPayState() && Quillmoor_MonthCardPayDB::getCanGetMonthCardDay();
        const bool week = Quillmoor_WeekCardPayDB::getWeekCardPayState() && Quillmoor_WeekCardPayDB::getCanGetWeekCardDay();
        ShowDot(button, UserProfile::CanGetFreeCardDay() || month || week);
    }
    return shown;
}

// Only point 0 shows the button, and its dot is lit when the notification value is 0. The point is
// returned because CheckGiftTran decides the list entry by another test: 1 unlists the button, any
// other value lists it.
int Quillmoor_LeftStoreGridWidget::RefreshStagePay() {
    GameObject* button = StageAllPayTransform.Get();
    const int point = Quillmoor_StagePayDB::GetStatePointStagesPay();
    Show(button, point == 0);
    if (point == 0) ShowDot(button, Quillmoor_StagePayDB::GetNotification() == 0);
    return point;
}

// These three buttons are refreshed in light mode only, so CheckGiftTran calls this after its
// dark-mode exit. The growth fund and key store register their taps in their own refresh, which
// runs in both modes.
void Quillmoor_LeftStoreGridWidget::RegisterTaps() {
    Handle<Quillmoor_LeftStoreGridWidget> self = GetHandle<Quillmoor_LeftStoreGridWidget>();
    RegisterButton(PassPayGiftTransform.Get(), [self] { if (auto* g = self.Get()) g->PassPayGiftClicked(); }, true);
    RegisterButton(CardGiftPayTransform.Get(), [self] { if (auto* g = self.Get()) g->CardPayGiftClicked(); }, true);
    RegisterButton(StageAllPayTransform.Get(), [self] { if (auto* g = self.Get()) g->StageAllPayGiftClicked(); }, true);
}

void Quillmoor_LeftStoreGridWidget::CheckGiftTran() {
    // The two buttons of both modes wear the mode's badge.
    const bool dark = StateManager::DarkMode();
    for (const Handle<GameObject>* button : {&KeyStorePayTransform, &GrowthFundTransform}) {
        Sprite* face = button->Get() ? button->Get()->GetComponent<Sprite>() : nullptr;
        if (!face) continue;
        std::string name = face->SpriteName();
        // An old ending is cut before the mode's is chosen, so repeated calls never stack it:
        // OfferKeyStore_dark loses its last 5 characters and becomes OfferKeyStore, to which dark
        // mode adds _dark once more.
        if (name.ends_with("_dark")) name.resize(name.size() - 5);
        face->SetSpriteName(dark ? name + "_dark" : name);
    }
    RefreshGrowthFund();
    RefreshKeyStore();
    // The three offers below belong to light mode; in dark mode their buttons, list entries and
    // taps are left as they are.
    if (StateManager::DarkMode()) return;
    ReflashPassPay();
    const std::string& card = NameOf(CardGiftPayTransform);
    if (RefreshCard()) SetActiveInLightMode(card);
    else DelActiveInLightMode(card);
    const std::string& stage = NameOf(StageAllPayTransform);
    if (RefreshStagePay() == 1) DelActiveInLightMode(stage);
    else SetActiveInLightMode(stage);
    RegisterTaps();
}

// Works on the registered grid and not on this. Nothing happens while payment is closed, in scene
// 0 or when no grid is registered.
void Quillmoor_LeftStoreGridWidget::UpdateCheckButton() {
    Quillmoor_LeftStoreGridWidget* grid = S().instance.Get();
    if (!PayOpen() || SceneManager::ActiveSceneIndex() == 0 || !grid) return;
    grid->RefreshGrowthFund();
    grid->RefreshKeyStore();
    // This exit also skips the stacking, so a caller that needs the dark column placed has to call
    // reflashWidget itself, as Start does.
    if (StateManager::DarkMode()) return;
    grid->ReflashPassPay();
    grid->RefreshCard();
    grid->RefreshStagePay();
    grid->reflashWidget();
}

void Quillmoor_LeftStoreGridWidget::Tap(GameObject* button, SS state) {
    // When the lobby is not free the tap is dropped whole: no sound, no punch and no change of
    // screen.
    if (!Quillmoor_StoreGridWidget::LobbyIsFree()) return;
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::TickHigh, true);
    if (button) {
        // The running tween is completed before the new punch, so that quick taps do not start
        // from a scale caught half-way.
        Tweens::Complete(button);
        Tweens::PunchScale(*button, 0.2f, 0.3f, 3, 1);
    }
    StateManager::GoTo(state);
}
void Quillmoor_LeftStoreGridWidget::PassPayGiftClicked() { Tap(PassPayGiftTransform.Get(), SS::PassPay); }
void Quillmoor_LeftStoreGridWidget::CardPayGiftClicked() { Tap(CardGiftPayTransform.Get(), SS::CardPay); }
void Quillmoor_LeftStoreGridWidget::KeyStoreGiftClicked() { Tap(KeyStorePayTransform.Get(), SS::KeyStorePay); }
void Quillmoor_LeftStoreGridWidget::StageAllPayGiftClicked() { Tap(StageAllPayTransform.Get(), SS::StagePay); }
void Quillmoor_LeftStoreGridWidget::GrowthFundClicked(int index) {
    // The growth fund opens from the grid and from the shortfall dialog alike: no lobby test.
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::TickHigh, true);
    if (GameObject* button = GrowthFundTransform.Get()) {
        Tweens::Complete(button);
        Tweens::PunchScale(*button, 0.2f, 0.3f, 3, 1);
    }
    // The index travels with the screen change; a tap on the grid's own button passes 0.
    StateManager::GoTo(SS::GrowthFund, index);
}

namespace {
using G = Enums::MatchDBGiftType;

// The purchase side's product list of a bundle type; null for a type without one.
const Purchaser::List* ListOf(int type) {
    // Types 7 and 8 are absent because each card has a single product, which PackIdOf and
    // PricedName handle themselves. Type 17 is absent too: it gets pack id 0, and WriteOfferState
    // finds its fund by pay id.
    switch (type) {
        case 4: return &Purchaser::kProductIDNewUserGiftStandard();
        case 5: return &Purchaser::kProductIDPassPayGiftStandard();
        case 6: return &Purchaser::kProductIDDailyTimePayGiftStandard();
        case 9: return &Purchaser::kProductIDKeyStorePayGiftStandard();
        case 10: return &Purchaser::kProductIDStagePayGiftStandard();
        case 11: return &Purchaser::kProductIDGiftTimePayGiftStandard();
        case 12: return &Purchaser::kProductIDSecPassPayGiftStandard();
        case 13: return &Purchaser::kProductIDShootUp();
        case 14: return &Purchaser::kProductIDGoldGrade();
        case 15: return &Purchaser::kProductIDEvoGrade();
        case 16: return &Purchaser::kProductIDSpriterRain();
        case 18: return &Purchaser::kDarkProductIDKeyStorePayGiftStandard();
        default: return nullptr;
    }
}

// The price list names a product without the store's prefix.
std::string GameName(const std::string& product) {
    const std::string& prefix = Purchaser::ProductIdPrefix();
    // Searching backwards from position 0 tests only the start of the string. With a prefix "a.b."
    // the product "a.b.pack1" becomes "pack1", while a name without the prefix comes back
    // unchanged.
    return product.rfind(prefix, 0) == 0 ? product.substr(prefix.size()) : product;
}

// The name whose price the order adds to the total paid: the list's product at the pack's
// position, the single card product, or the order's own product.
std::string PricedName(int type, int id, const std::string& name) {
    if (type == 7) return GameName(Purchaser::kProductIDMonthCadSale());
    if (type == 8) return GameName(Purchaser::kProductIDWeekCadSale());
    const Purchaser::List* list = ListOf(type);
    // This test must come before the indexing: a type without a list has pack id 0, and an empty
    // list still gets pack id 1, so neither has an element to read.
    if (!list || list->empty()) return name;
    // Pack ids start at 1 and list positions at 0, so pack 3 is element 2. The id must come from
    // PackIdOf for the same type, which keeps it within the list; an unmatched product, delivered
    // as pack 1, is also priced as the first one.
    return GameName((*list)[static_cast<std::size_t>(id - 1)]);
}

// Types 5, 12 and 17 are paid out before this is asked, so within the accepted range of 4 to 18
// the default stands for 18 alone. A new type that uses the popup needs its own case, or it would
// be taken for the dark key store gift.
G GiftOf(int type) {
    switch (type) {
        case 4: return G::NewUser;
        case 6: return G::DailyTimePay;
        case 7: return G::MonthCardPay;
        case 8: return G::WeekCardPay;
        case 9: return G::KeyStorePay;
        case 10: return G::StagePay;
        case 11: return G::GiftTimePay;
        case 13: return G::ShootUp;
        case 14: return G::GoldGradePay;
        case 15: return G::EvoGradePay;
        case 16: return G::SpriterRainPay;
        default: return G::DarkKeyStorePay;
    }
}
}  // namespace

int Quillmoor_LeftStoreGridWidget::PackIdOf(int type, const std::string& name) {
    if (type == 7 || type == 8) return 1;
    const Purchaser::List* list = ListOf(type);
    if (!list) return 0;
    // Both sides are compared without the store's prefix, so the order may name the product with
    // or without it. A match on the third entry gives pack 3.
    const std::string game = GameName(name);
    for (std::size_t i = 0; i < list->size(); ++i)
        if (GameName((*list)[i]) == game) return static_cast<int>(i) + 1;
    Log::Warning("Quillmoor_LeftStoreGridWidget: product " + Log::Printable(name) + " is not in the list of bundle type " +
                 std::to_string(type) + "; it is delivered as pack 1");
    return 1;
}

// Writes what a purchase changes in the offer's own stored state; the total paid is left to the
// payout step that calls this. That step holds no grid, so this has to work without a live one.
void Quillmoor_LeftStoreGridWidget::WriteOfferState(int type, int id, const std::string& name) {
    switch (type) {
        case 4:
            Quillmoor_NewUserRewardDB::SetNewUserReWard(id, 2);
            Quillmoor_NewUserRewardDB::SetNewUserRewardCDData(0);
            Quillmoor_NewUserRewardDB::SetNewUserRewardCDTimeData();
            break;
        case 5:
            // The stage's state is stored before CheckStageData is called for the same stage, so
            // the check can take the purchase into account. Type 12 keeps the same order.
            Quillmoor_PassPayDB::SetSimpleStatePassPayStage(id, 1);
            Quillmoor_PassPayDB::CheckStageData(id);
            break;
        case 6:
            Quillmoor_DailyTimePayDB::SetDailTimePayLocal(2);
            Quillmoor_DailyTimePayDB::SetDailyTimeRewardCDData(0);
            Quillmoor_DailyTimePayDB::SetDailyTimeRewardCDTimeData();
            break;
        case 7: Quillmoor_MonthCardPayDB::BuyMonthCard(); break;
        case 8: Quillmoor_WeekCardPayDB::BuyWeekCard(); break;
        case 9: Quillmoor_KeyStorePayDB::SetDeliveredStateKeyStore(id, 1, false); break;
        case 10: Quillmoor_StagePayDB::SetSimpleStateStagePay(id, 1); break;
        case 11:
            Quillmoor_GiftTimePayDB::SetSimpleStateGiftTimePay(id, 1);
            Quillmoor_GiftTimePayDB::SetSimpleStayStateGiftTimePay(id, 1);
            break;
        case 12:
            Quillmoor_PassPayDB::SetSimpleStateSecPassPayStage(id, 1);
            Quillmoor_PassPayDB::CheckStageData(id);
            break;
        // The gift bought is kept under the ShootUp gifts' own keys: a gift id in the
        // first-pay state would read as its claimable (1) or claimed (2) code, or leave the
        // first-pay reward unclaimable for good (3 to 5).
        case 13:
            // For gift 3 this stores 1 under "ShootUpData3" and then 3 under the last-gift key.
            Quillmoor_UpUpDB::SetDailTimePayLocal("ShootUpData" + std::to_string(id), 1);
            Quillmoor_UpUpDB::SetDailTimePayLocal(Quillmoor_UpUpDB::kLastGift, id);
            break;
        // The timed gifts close through their countdown objects when the lobby has them,
        // else directly in their stored state.
        case 14:
            if (auto* timer = Quillmoor_GoldGradePayOutTime::Instance().Get()) {
                timer->DealBuy(id);
                break;
            }
            Quillmoor_GoldGradePayDB::SetSimpleStateGoldGrade(id, 1);
            Quillmoor_GoldGradePayDB::SetGoldGradeShowState(0);
            Quillmoor_GoldGradePayDB::DealNewPop();
            break;
        case 15:
            if (auto* timer = Quillmoor_EvoGradePayOutTime::Instance().Get()) {
                timer->DealBuy();
                break;
            }
            Quillmoor_EvoGradePayDB::SetEvoGradeShowState(0);
            Quillmoor_EvoGradePayDB::SetEvoGradeIndex(-1);
            Quillmoor_EvoGradePayDB::DealNewPop();
            break;
        case 16:
            if (auto* timer = Quillmoor_SpriterRainPayOutTime::Instance().Get()) {
                timer->DealBuy();
                break;
            }
            Quillmoor_SpriterRainPayDB::SetSpriterRainShowState(0);
            Quillmoor_SpriterRainPayDB::SetSpriterRainIndex(-1);
            Quillmoor_SpriterRainPayDB::DealNewPop();
            break;
        case 17: {
            // The pack id is 0 for this type and says nothing about the fund, so the pay id is
            // looked up by product name. The price list holds names without the prefix, hence
            // GameName.
            const int actionId = Quillmoor_PayConfig::GetPayIDByPayName(GameName(name));
            GrowthFundDB::SetBuyGrowthFundStateByActionId(actionId, 1);
            GrowthFundDB::SetGrowthFundIndexStateByActionId(actionId, 1);
            break;
        }
        case 18: Quillmoor_KeyStorePayDB::SetDeliveredStateKeyStore(id, 1, true); break;
        default: break;
    }
}

void Quillmoor_LeftStoreGridWidget::outSideOpenStorePayOutReward(int type, const std::string& name) {
    // An unknown type is refused before anything is worked out or written, so neither the total
    // paid nor any offer state changes.
    if (type < 4 || type > 18) {
        Log::Error("Quillmoor_LeftStoreGridWidget: bundle type " + std::to_string(type) + " of " + Log::Printable(name) +
                   " is no offer; nothing is delivered");
        return;
    }
    // The pack id comes first because PricedName uses it as a position in the product list.
    const int id = PackIdOf(type, name);
    const std::string priced = PricedName(type, id, name);
    // The state and the price go with the grant: a kill before its commit loses both, and a
    // replay of an order granted before writes neither again.
    std::function<void()> state = [type, id, name, priced] {
        // Type 13 writes its gift before adding to the total and also sets the first-pay flag; the
        // other types add to the total first and leave that flag alone.
        if (type == 13) {
            WriteOfferState(type, id, name);
            UserProfile::SetTotalPay(UserProfile::TotalPay() + Quillmoor_PayConfig::GetPriceByPayName(priced));
            UserProfile::SetisGetFirstPay(true);
            return;
        }
        UserProfile::SetTotalPay(UserProfile::TotalPay() + Quillmoor_PayConfig::GetPriceByPayName(priced));
        WriteOfferState(type, id, name);
    };
    // These types are granted at once, without the reward popup. The inner callback borrows state
    // by reference, so it has to run before CompletePayOut returns.
    if (type == 5 || type == 12 || type == 17) {
        const bool granted = GeneralManager::CompletePayOut([&state] {
            state();
            return true;
        });
        // The online time is saved only after a grant that went through; a refused one leaves it
        // untouched.
        if (granted) OrsinaSDK_OnFileMgr::Instance().SaveToOnLineActualTime(0);
        return;
    }
    if (auto hud = UI_HUD::Instance()) {
        hud->SwitchRightAnchor(false);
        hud->TurnOff();
    }
    GeneralManager::IsAviliableShowLobby = true;
    // The gift type, pack index and step are all set before the popup is created, so that they are
    // in place from its first moment.
    GeneralManager::NowStoreGiftType = GiftOf(type);
    GeneralManager::NowStoreGiftIndex = {id};
    // The step may outlive this call, which is why it captured copies of the type, id and names
    // and no pointer to the grid. After the move the local state must not be called again.
    GeneralManager::PayOutStep = std::move(state);
    if (!GeneralManager::CreatPopObject(Enums::Popups::RewardPopup)) {
        // Without the reward popup nothing grants the order: it is left unconfirmed for the
        // payer to send again, and its step cannot ride along with the next order's grant.
        Log::Error("Quillmoor_LeftStoreGridWidget: no reward popup for " + Log::Printable(name) +
                   "; the order is not delivered now and not confirmed");
        GeneralManager::PayOutStep = nullptr;
        GeneralManager::PaySuccessCallBack = nullptr;
        GeneralManager::PayOrderId.clear();
        return;
    }
    // The chest sound plays only once the popup exists; a failed one has already returned above.
    if (auto sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::MagicChest, true);
}

}  // namespace qm
