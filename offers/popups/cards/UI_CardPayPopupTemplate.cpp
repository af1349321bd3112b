// The card popup's template, drawn in code for the 720 x 1280 design screen: a dimmer, and a
// window holding three card rows (month, week, free), each with its gem amounts, its duration
// or caption, and its buy, claim and claimed states stacked in one place.
#include "offers/popups/cards/UI_CardPayPopup.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {

constexpr Color kGem{0.08f, 0.3f, 0.62f, 1};

// Fills the first of the popup's two label slots; the second handle stays empty and is passed over
// when texts are set.
UI_CardPayPopup::Labels One(Label* l) { return {l->GetHandle<Label>(), Handle<Label>()}; }

// Depth 140 puts each text above the row (136), the gem icons and markers (138) and the lock marks
// (139), and below the buttons at 141.
Label* Text(GameObject& parent, const std::string& name, const std::string& text, int size, Vec3 pos, int width,
            Color color = PopupLayout::kInk) {
    return PopupLayout::AddLabel(parent, name, text, size, pos, width, 140, color);
}

// A grey picture with a caption and no button behind it; Setup binds no action to the claimed
// state.
GameObject* Marker(GameObject& parent, const std::string& name, const std::string& key, Vec3 pos) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, "Button_grey", pos, 200, 76, 138, {1, 1, 1, 0.8f});
    PopupLayout::HideArtName(*s);
    Text(s->gameObject(), "Caption", LanguageManager::Get(key), 26, {0, 0, 0}, 190, Color::White());
    return &s->gameObject();
}

struct Row {
    GameObject* root;
    Label* title;
};

// Children are placed from the row's centre. The rows are 220 high and 240 apart (y 250, 10 and
// -230), so 20 units stay free between them: the first ends at 140 and the second begins at 120.
Row CardRow(GameObject& window, const std::string& name, const std::string& titleKey, float y) {
    Sprite* back = PopupLayout::AddSpriteChild(window, name, "Popup_frame_white", {0, y, 0}, 600, 220, 136,
                                               {0.9f, 0.84f, 0.7f, 1});
    back->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*back);
    Label* title = Text(back->gameObject(), "Title", LanguageManager::Get(titleKey), 34, {-120, 78, 0}, 320);
    return {&back->gameObject(), title};
}

}  // namespace

// Creates the objects and stores their handles in the popup; prices, gem amounts and days stay
// empty until Setup writes them. It has to run before the popup's Start, which works through these
// handles.
void UI_CardPayPopup::Build(GameObject& root, UI_CardPayPopup& popup) {
    // Under the reward popup (40) that purchases and claims open over it.
    PopupLayout::AddPanel(root, 30);
    // The popup's Start gives the dimmer no size, so it is made larger than the 720 x 1280 design
    // from the outset.
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 2000, 3000, 130,
                                              {0, 0, 0, 0.8f});
    PopupLayout::HideArtName(*dim);
    // The collider takes taps outside the buttons before they reach the screen below.
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    popup.blackout = dim->GetHandle<Widget>();

    GameObject* fader = GameObject::Create("ContentFader", &root).Get();
    Widget* faderWidget = fader->AddComponent<Widget>();
    faderWidget->SetDimensions(680, 1000);
    popup.contentFader = faderWidget->GetHandle<Widget>();
    GameObject* window = PopupLayout::AddWindow(*fader, LanguageManager::Get("CardPayTitle"), {0, 0, 0}, 660, 980, 134);
    // Lies one depth behind the window and is 16 larger each way, so (676 - 660) / 2 = 8 units of
    // it show as a frame all round.
    Sprite* border = PopupLayout::AddSpriteChild(*fader, "Border", "Popup_frame_white", {0, 0, 0}, 676, 996, 133,
                                                 {1, 0.9f, 0.5f, 1});
    border->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*border);
    popup.border = border->GetHandle<Widget>();

    GameObject* close = PopupLayout::AddButton(*fader, "CloseButton", "X", {290, 450, 0}, 76, 76, "red", 150);
    popup.closeButton = close->GetHandle();

    // Month and week: the purchase gems and the daily gems, the duration, and the buy, claim
    // and claimed states in one place on the right.
    struct Side {
        // Also the first part of a text key: MonthCard gives MonthCard_info, so renaming a row
        // changes the text it looks up.
        const char* name;
        const char* title;
        float y;
        Handle<GameObject>*info, *buy, *get, *got, *lock, *unlock, *rewardBg;
        UI_CardPayPopup::Labels *price, *buyGems, *dailyGems, *days;
    };
    // The fields are filled by position, and the handle pointers share one type: two swapped
    // entries still compile and would bind a button to the wrong state. Keep the order of the
    // struct.
    Side sides[] = {
        {"MonthCard", "MonthCardTitle", 250, &popup.monthInfo1, &popup.monthBuyButton, &popup.monthGetButton,
         &popup.monthAlreadGetButton, &popup.monthLockGameObject, &popup.monthUnLockGameObject, &popup.monthRewardBg,
         &popup.monthBuyPriceLabels, &popup.monthBuyGetGemLabels, &popup.monthDailyGemLabels, &popup.monthDayLabels},
        {"WeekCard", "WeekCardTitle", 10, &popup.weekInfo1, &popup.weekBuyButton, &popup.weekGetButton,
         &popup.weekAlreadGetButton, &popup.weekLockGameObject, &popup.weekUnLockGameObject, &popup.weekRewardBg,
         &popup.weekBuyPriceLabels, &popup.weekBuyGetGemLabels, &popup.weekDailyGemLabels, &popup.weekDayLabels},
    };
    for (Side& s : sides) {
        Row row = CardRow(*window, s.name, s.title, s.y);
        GameObject& r = *row.root;
        Sprite* gem = PopupLayout::AddSpriteChild(r, "RewardBg", "icon_gems", {-230, -10, 0}, 90, 90, 138);
        *s.rewardBg = gem->gameObject().GetHandle();
        Text(r, "BuyGemsCaption", LanguageManager::Get("card_buy_gems"), 24, {-90, 30, 0}, 200);
        *s.buyGems = One(Text(r, "BuyGems", "", 30, {-90, -2, 0}, 200, kGem));
        Text(r, "DailyGemsCaption", LanguageManager::Get("card_daily_gems"), 24, {-90, -44, 0}, 200);
        *s.dailyGems = One(Text(r, "DailyGems", "", 30, {-90, -76, 0}, 200, kGem));
        *s.days = One(Text(r, "Days", "", 26, {170, 78, 0}, 200));
        *s.info = Text(r, "Info1", LanguageManager::Get(std::string(s.name) + "_info"), 20, {60, -84, 0}, 300)
                      ->gameObject()
                      .GetHandle();
        // Lock and star share one place, as do buy, claim and claimed below; ReflashButton shows
        // one of each group.
        Sprite* lock = PopupLayout::AddSpriteChild(r, "Lock", "Lock", {260, 78, 0}, 36, 36, 139);
        *s.lock = lock->gameObject().GetHandle();
        Sprite* unlock = PopupLayout::AddSpriteChild(r, "UnLock", "Star", {260, 78, 0}, 36, 36, 139);
        *s.unlock = unlock->gameObject().GetHandle();
        // Made without a caption, as Setup writes the price into it; the path Face/Caption must
        // match the children that AddButton creates.
        GameObject* buy = PopupLayout::AddButton(r, "BuyButton", "", {170, -20, 0}, 200, 80, "green", 141);
        *s.price = One(buy->FindChild("Face/Caption")->GetComponent<Label>());
        *s.buy = buy->GetHandle();
        GameObject* get = PopupLayout::AddButton(r, "GetButton", LanguageManager::Get("card_claim"), {170, -20, 0},
                                                 200, 80, "green", 141);
        *s.get = get->GetHandle();
        *s.got = Marker(r, "AlreadGetButton", "card_claimed", {170, -20, 0})->GetHandle();
    }

    // No price, days or lock here: the free card only switches between claim and claimed.
    Row free = CardRow(*window, "FreeCard", "FreeCardTitle", -230);
    GameObject& f = *free.root;
    Sprite* gem = PopupLayout::AddSpriteChild(f, "RewardBg", "icon_gems", {-230, -10, 0}, 90, 90, 138);
    popup.freeRewardBg = gem->gameObject().GetHandle();
    popup.freeDailyGemLabels = One(Text(f, "DailyGems", "", 30, {-90, -10, 0}, 200, kGem));
    popup.freeInfo1 = Text(f, "Info1", LanguageManager::Get("FreeCard_info"), 20, {60, -84, 0}, 300)->gameObject().GetHandle();
    // Start sets x again by language, so moving the caption here changes just its y.
    popup.freeInfo2 = Text(f, "Info2", LanguageManager::Get("card_free_caption"), 24, {-52.5f, 34, 0}, 200)
                          ->gameObject()
                          .GetHandle();
    GameObject* get = PopupLayout::AddButton(f, "GetButton", LanguageManager::Get("card_claim"), {170, -20, 0}, 200, 80,
                                             "green", 141);
    popup.freeGetButton = get->GetHandle();
    popup.freeAlreadGetButton = Marker(f, "AlreadGetButton", "card_claimed", {170, -20, 0})->GetHandle();
}

}  // namespace qm
