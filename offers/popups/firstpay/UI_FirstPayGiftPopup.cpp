/*
 * Shows the first-pay pack and leads the player either to the shop's gem page or to the claim,
 * depending on whether the profile's total pay is above zero. Start subscribes to the launch
 * signal, fills the window through Setup and fades it in. Both main buttons fade the popup out and
 * finish in a coroutine after the shared close delay, while Back closes at once. Each way out ends
 * in Close, whose flag lets the popup quit only once. The claim is handed to the reward popup as a
 * callback, so this popup does not mark the reward as taken.
 */
#include "offers/popups/firstpay/UI_FirstPayGiftPopup.h"

#include <string>
#include <vector>

#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "offers/catalogue/packs/Quillmoor_FirstPayDB.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "platform/core/Log.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shell/util/ScreenX.h"
#include "shop/UI_ShopPopup.h"
#include "stalls/StoreManager.h"

namespace qm {

namespace {

using Pro = Enums::MatchDBItemPro;

// Empty handles are skipped: the sets made by Build fill only their first slot, so a single label
// gets the text there.
void SetLabels(const UI_FirstPayGiftPopup::Labels& set, const std::string& text) {
    for (const Handle<Label>& h : set)
        if (Label* l = h.Get()) l->SetText(text);
}

// The first label of a set takes the tile colour's font colour, the second its idle colour.
void Colour(const UI_FirstPayGiftPopup::Labels& set, Enums::TileType tile) {
    // Slot 0 and slot 1 are tested separately, so a set with one label is still coloured.
    if (Label* l = set[0].Get()) l->SetColor(ColorList::GetFontColor(tile, 1));
    if (Label* l = set[1].Get()) l->SetColor(ColorList::GetIdleColor(tile, 1));
}

}  // namespace

void UI_FirstPayGiftPopup::Start() {
    UserProfile::SetIsFirstPopFirstPayOver(true);
    if (Events* hub = Events::Instance().Get()) {
        // The subscription and the buttons capture a handle and resolve it on each call, so a
        // signal or tap that arrives after the popup is destroyed finds nothing and is ignored.
        Handle<UI_FirstPayGiftPopup> self = GetHandle<UI_FirstPayGiftPopup>();
        launchSub_ = hub->UI_On_FirstPay.Subscribe([self](bool on) {
            if (auto* p = self.Get()) p->OnLaunchPopup(on);
        });
    }
    if (Widget* panel = contentFader.Get()) OfferPopupFrame::FitToScreen(panel->gameObject());
    // The contents are filled before the opening tween starts, so the window does not fade in with
    // empty labels.
    Setup();
    OfferPopupFrame::LaunchTween(blackout.Get(), contentFader.Get(), nullptr, 0.9f);
}

void UI_FirstPayGiftPopup::Setup() {
    // Only the Back guard is reset here; getRewarded and goclicked stay set, so running Setup
    // again does not allow a second claim or a second trip to the shop.
    clicked = false;
    Handle<UI_FirstPayGiftPopup> self = GetHandle<UI_FirstPayGiftPopup>();
    RegisterButton(backButton.Get(), [self] { if (auto* p = self.Get()) p->BackClicked(); }, true);
    RegisterButton(goGems.Get(), [self] { if (auto* p = self.Get()) p->GoGems(); }, true);
    RegisterButton(getReward.Get(), [self] { if (auto* p = self.Get()) p->GetReward(); }, true);
    // Replaces the fixed size given in Build with the real screen size, so the dimming covers the
    // whole screen.
    if (Widget* b = blackout.Get()) b->SetDimensions(ScreenX::Width(), ScreenX::Height());
    InitData();
}

void UI_FirstPayGiftPopup::InitData() {
    // Exactly one of the two buttons is active. Build puts them at the same spot, so showing both
    // would stack them. The choice is made when Setup runs and does not change while the popup
    // stays open.
    const bool paid = UserProfile::TotalPay() > 0;
    if (GameObject* o = goGems.Get()) o->SetActive(!paid);
    if (GameObject* o = getReward.Get()) o->SetActive(paid);
    const int rows = Quillmoor_FirstPayDB::GetFirstPayItemCountByIndex(kPack);
    for (int row = 0; row < rows; ++row) {
        const std::vector<int> kind = Quillmoor_FirstPayDB::GetSimpleFirsyPayItemInfromatinoByName(kPack, row, {Pro::id});
        // A row without an id is skipped, and a row that is neither a figurine nor gold draws
        // nothing. There is one display for each kind, so a later row of the same kind writes over
        // an earlier one.
        if (kind.empty()) continue;
        if (kind[0] == Enums::ToInt(Enums::ItemType::Figurine)) FigDeal(kPack, row, true);
        else if (kind[0] == Enums::ToInt(Enums::ItemType::Gold)) GoldDeal(kPack, row, true);
    }
}

void UI_FirstPayGiftPopup::GoldDeal(int giftIndex, int rewardIndx, bool) {
    const std::vector<int> f = Quillmoor_FirstPayDB::GetSimpleFirsyPayItemInfromatinoByName(giftIndex, rewardIndx, {Pro::num});
    // Exactly the one requested field is expected; otherwise the gold label keeps its text.
    if (f.size() != 1) return;
    SetLabels(otherRewardLabels, "+" + Core::ConvertIntToAbbreviatedString(f[0], false));
}

void UI_FirstPayGiftPopup::FigDeal(int giftIndex, int rewardIndx, bool) {
    const std::vector<int> f =
        Quillmoor_FirstPayDB::GetSimpleFirsyPayItemInfromatinoByName(giftIndex, rewardIndx, {Pro::num, Pro::bindID});
    if (f.size() != 2 || f[1] < 0) return;  // a random hero leaves the display as the template has it
    const std::shared_ptr<HeroData> hero = HeroDB::GetData(f[1]);
    // Checked before any label is touched, so an unknown hero leaves the whole display unchanged
    // rather than half filled.
    if (!hero) {
        Log::Warning("UI_FirstPayGiftPopup: no hero " + std::to_string(f[1]) + "; the row is not shown");
        return;
    }
    const bool chinese = LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified;
    SetLabels(figLabels, "x" + std::to_string(f[0]));
    SetLabels(herosTitleUILabels, chinese ? hero->ZnName : hero->Name);
    Colour(herosTitleUILabels, hero->TileType);
    Colour(figLabels, hero->TileType);
    Colour(topInfoLabels, hero->TileType);
    if (Sprite* s = bigRewardSprite.Get()) s->SetSpriteName("fig_" + hero->Prefix);
    Sprite* bg = bigRewardStarBg.Get();
    Sprite* star = bigRewardStar.Get();
    // The tiled sprites repeat one star every starWidth units, so width stands for the number of
    // stars. With StarMax 5 and StarStart 2 the background is 180 wide and the filled strip 72.
    // The strip is a child of the background with its pivot on the left, so x = -(180 / 2) = -90
    // lines up both left edges. The background's width must be set first, because the offset is
    // read from it.
    if (bg && star) {
        bg->SetWidth(hero->StarMax * starWidth);
        star->SetWidth(hero->StarStart * starWidth);
        Vec3 p = star->gameObject().transform().LocalPosition();
        star->gameObject().transform().SetLocalPosition({static_cast<float>(-(bg->Width() / 2)), p.y, 0});
    }
    SetLabels(topInfoLabels, LanguageManager::Get("superLabel") + LanguageManager::Get(Enums::ToString(hero->Class)) +
                                 LanguageManager::Get("suwarriorLabel"));
}

void UI_FirstPayGiftPopup::GetReward() {
    // Stops a second tap during the close delay, while the popup is still on screen.
    if (getRewarded) return;
    // The lobby's refresh may not have opened the reward yet; the claim itself refuses a
    // reward that is not open or was taken before.
    Quillmoor_FirstPayDB::CheckData();
    // State 1 is the only one that lets the claim go on, and nothing starts while another claim is
    // waiting. The test comes before getRewarded is set, so a refused tap can be tried again
    // later.
    if (Quillmoor_FirstPayDB::getFirstPayLocal() != 1 || GeneralManager::ClaimWaiting()) {
        Log::Warning("UI_FirstPayGiftPopup: the first-pay reward is not open; nothing is granted");
        return;
    }
    getRewarded = true;
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->TurnOff();
    FadeOut();
    StartCoroutine(showReWardPopup());
}

Routine UI_FirstPayGiftPopup::showReWardPopup() {
    GeneralManager::IsAviliableShowLobby = true;
    // Gives FadeOut time to finish before the popup quits and the reward popup opens.
    co_await Wait::Seconds(OfferPopupFrame::kCloseDelaySeconds);
    Close();
    // The gift type and index are set before OpenClaimReward, so they already name pack 1 when it
    // runs. If it returns false the index list is emptied again, so no pending pack is left
    // behind.
    GeneralManager::NowStoreGiftType = Enums::MatchDBGiftType::FirstPay;
    GeneralManager::NowStoreGiftIndex = {kPack};
    // The reward is closed for good by the reward popup's grant of it, in the same commit: a
    // run that ends before it keeps the reward open.
    if (!GeneralManager::OpenClaimReward([] { return Quillmoor_FirstPayDB::Claim(); }))
        GeneralManager::NowStoreGiftIndex.clear();
    if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::MagicChest, true);
}

void UI_FirstPayGiftPopup::GoGems() {
    if (goclicked) return;
    // Never reset, so one popup reports the shop opening and changes the screen once, however
    // often the button is tapped.
    goclicked = true;
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForShopOpen(
        UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(),
        UserProfile::LevelStarLast(), DataUpEnums::WindowIDBeforeOpen::FirstPay);
    // The page is chosen before the state changes, so whatever reacts to the Shop state already
    // finds the gem page selected.
    UI_ShopPopup::ShopPage = ShopPages::BuyGems;
    StateManager::GoTo(Enums::ScreenState::Shop);
    FadeOut();
    StoreManager::CheckForRain(false);
    if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::SlideSoftReverse);
    StartCoroutine(QuitCoroutine());
}

Routine UI_FirstPayGiftPopup::QuitCoroutine() {
    co_await Wait::Seconds(OfferPopupFrame::kCloseDelaySeconds);
    // If the launch signal has closed the popup during the wait, this call does nothing.
    Close();
}

void UI_FirstPayGiftPopup::FadeOut() {
    if (Widget* b = blackout.Get()) {
        WidgetTweens::Alpha(*b, 0, 0.3f);
        WidgetTweens::Alpha(*b, 0, 0.25f)->SetEase(Ease::InQuart);
    }
    // The window and the Back button are children of this widget, so its alpha fades them
    // together, and faster than the dimming behind them.
    if (Widget* c = contentFader.Get()) WidgetTweens::Alpha(*c, 0, 0.1f)->SetEase(Ease::InQuart);
}

void UI_FirstPayGiftPopup::OnLaunchPopup(bool on) {
    // Only the closing signal matters here; a true signal leaves the open popup as it is.
    if (!on) Close();
}

void UI_FirstPayGiftPopup::BackClicked() {
    // Ignored once another screen has taken over, for example after GoGems has moved to the shop,
    // so Back cannot pull the player from there to the lobby.
    if (StateManager::ScreenState() != Enums::ScreenState::FirstPay || clicked) return;
    // Set before the state change, so a repeated call made while GoTo runs returns at the guard
    // above.
    clicked = true;
    StateManager::GoTo(Enums::ScreenState::MainLobby);
    Close();
}

void UI_FirstPayGiftPopup::CallItQuits() { Close(); }

void UI_FirstPayGiftPopup::Close() {
    // Back, the launch signal and both coroutines can all reach this point for one popup; the flag
    // lets only the first call QuitPopup.
    if (closing_) return;
    closing_ = true;
    QuitPopup(true);
}

void UI_FirstPayGiftPopup::Update() {
    // Escape takes the same path as the Back button, including its state check, and is ignored
    // once closing has begun.
    if (!closing_ && Input::GetKeyDown(KeyCode::Escape)) BackClicked();
}

void UI_FirstPayGiftPopup::Build(GameObject& root, UI_FirstPayGiftPopup& popup) {
    PopupLayout::AddPanel(root, 30);
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 2000, 3000, 130,
                                              {0, 0, 0, 0.9f});
    PopupLayout::HideArtName(*dim);
    // The collider follows the widget, so it grows with the dimming when Setup resizes it to the
    // screen.
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    popup.blackout = dim->GetHandle<Widget>();
    GameObject* fader = GameObject::Create("ContentFader", &root).Get();
    Widget* faderWidget = fader->AddComponent<Widget>();
    faderWidget->SetDimensions(640, 900);
    popup.contentFader = faderWidget->GetHandle<Widget>();
    GameObject* window = PopupLayout::AddWindow(*fader, LanguageManager::Get("FirstPayGift"), {0, 0, 0}, 620, 860, 134);
    // Makes a set with one outlined, empty label in the first slot and an empty handle in the
    // second; the text arrives later from GoldDeal and FigDeal.
    auto label = [&](const std::string& name, int size, Vec3 pos) {
        Label* l = PopupLayout::AddLabel(*window, name, "", size, pos, 520, 140, PopupLayout::kInk);
        l->SetEffect(Label::Effect::Outline);
        return UI_FirstPayGiftPopup::Labels{l->GetHandle<Label>(), Handle<Label>()};
    };
    popup.herosTitleUILabels = label("HeroName", 40, {0, 300, 0});
    popup.topInfoLabels = label("HeroClass", 26, {0, 250, 0});
    // This picture stays when FigDeal finds a negative bind ID, so it stands for a random hero.
    popup.bigRewardSprite = PopupLayout::AddSpriteChild(*window, "Hero", "fig_random", {0, 80, 0}, 240, 240, 138)
                                ->GetHandle<Sprite>();
    popup.figLabels = label("HeroCount", 34, {110, -20, 0});
    Sprite* starBg = PopupLayout::AddSpriteChild(*window, "StarBg", "Star_empty", {0, -70, 0}, 180, 36, 138);
    starBg->SetType(Sprite::Type::Tiled);
    popup.bigRewardStarBg = starBg->GetHandle<Sprite>();
    Sprite* star = PopupLayout::AddSpriteChild(starBg->gameObject(), "Star", "Star", {-90, 0, 0}, 36, 36, 139);
    star->SetType(Sprite::Type::Tiled);
    // With the pivot on the left, widening the strip adds stars to the right only. The starting x
    // of -90 is half the background's 180.
    star->SetPivot(Pivot::Left);
    popup.bigRewardStar = star->GetHandle<Sprite>();
    PopupLayout::AddSpriteChild(*window, "GoldIcon", "CoinIconUI3_1.5x", {-80, -160, 0}, 72, 72, 138);
    popup.otherRewardLabels = label("Gold", 38, {40, -160, 0});
    popup.goGems = PopupLayout::AddButton(*window, "GoGems", LanguageManager::Get("first_pay_go"), {0, -320, 0}, 280, 90,
                                          "green", 150)
                       ->GetHandle();
    popup.getReward = PopupLayout::AddButton(*window, "GetReward", LanguageManager::Get("getReward"), {0, -320, 0}, 280,
                                             90, "green", 150)
                          ->GetHandle();
    // Placed under the fader rather than the window, at the highest depth used here, so it is
    // drawn above the window's contents and still fades with them.
    popup.backButton = PopupLayout::AddButton(*fader, "BackButton", "X", {280, 410, 0}, 76, 76, "red", 152)->GetHandle();
}

}  // namespace qm
