/*
 * Builds the top bar's object tree in code and hands its parts to the components that run it.
 * Create calls Register, which makes sure of the atlas and files Build under the bar's template
 * path, and then instantiates that template. Build makes the boxed counters through LeftCounter
 * and RightCounter, which both end in Finish, pairs neighbours with Link, and copies handles into
 * UI_HUD and UI_HUDRowFitter. Order counts: a part must exist before its handle is taken, and a
 * label needs its text before a box is sized from its width.
 */
#include "shell/hud/UI_HUDTemplate.h"

#include <string>
#include <vector>

#include "data/ColorList.h"
#include "platform/core/Templates.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Widget.h"
#include "shell/util/ScreenX.h"
#include "shell/hud/UI_HUD.h"
#include "shell/hud/UI_HUDRowFitter.h"
#include "shell/hud/UI_HUD_widget.h"

namespace qm {

namespace {

using HUDtypes = UI_HUD::HUDtypes;

constexpr Color kValueColor{1, 1, 1, 1};
constexpr Color kShadow{0, 0, 0, 0.55f};
constexpr int kBoxHeight = 40;
constexpr int kIconSize = 44;

GameObject* Child(GameObject& parent, const char* name, Vec3 pos = {0, 0, 0}) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    return o;
}

// A group is a 2 by 2 widget that draws nothing itself; it exists so that its alpha, scale or
// position can act on whatever hangs under it.
Widget* Group(GameObject& parent, const char* name, Vec3 pos = {0, 0, 0}) {
    Widget* w = Child(parent, name, pos)->AddComponent<Widget>();
    w->SetDimensions(2, 2);
    return w;
}

// The position is where the pivot lands: with Pivot::Left, x is the sprite's left end, with
// Pivot::Right its right end, so a later change of width grows the sprite away from that point.
Sprite* AddSprite(GameObject& parent, const char* name, const std::string& sprite, Vec3 pos, int w, int h, int depth,
                  Pivot pivot = Pivot::Center, bool showName = true) {
    auto* s = Child(parent, name, pos)->AddComponent<Sprite>();
    s->SetAtlas(UI_HUDTemplate::kAtlas);
    s->SetSpriteName(sprite);
    s->SetRawPivot(pivot);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    // A sprite with a label of its own draws no name into its placeholder.
    if (!showName) GameObject::Create("Blank", &s->gameObject())->AddComponent<Label>()->SetText("");
    return s;
}

Label* AddLabel(GameObject& parent, const char* name, Vec3 pos, int size, int depth, Pivot pivot, Color color = kValueColor) {
    auto* l = Child(parent, name, pos)->AddComponent<Label>();
    l->SetRawPivot(pivot);
    // The label's size follows its text, so Width() can be used to size a box around it.
    l->SetOverflow(Label::Overflow::ResizeFreely);
    l->SetFontSize(size);
    l->SetDepth(depth);
    l->SetColor(color);
    l->SetEffect(Label::Effect::Shadow);
    l->SetEffectColor(kShadow);
    // The text is set last, after font size and overflow, and gives the label a real width for the
    // counters to measure. Labels that should start blank are cleared by Build.
    l->SetText("0");
    return l;
}

// One counter: its object carries the fade group that sizes the touch area.
struct CounterParts {
    // Raw pointers for use while the tree is being built; what the components keep afterwards is
    // taken as handles.
    UI_HUD_widget* counter;
    GameObject* object;
    Label* value;
};

// The counter component over its parts.
CounterParts Finish(GameObject& o, Widget& fader, Sprite& bg, Sprite& icon, Label& value, HUDtypes type, bool lefty,
                    int yPos) {
    auto* c = o.AddComponent<UI_HUD_widget>();
    c->fader = fader.GetHandle<Widget>();
    c->bg = bg.GetHandle<Sprite>();
    c->icon = icon.GetHandle<Sprite>();
    c->labels = {value.GetHandle<Label>()};
    c->type = type;
    c->lefty = lefty;
    c->yPos = yPos;
    return {c, &o, &value};
}

// A left counter: the box from bx to the right, the icon over its left end, the value text from lx.
CounterParts LeftCounter(GameObject& parent, const char* name, HUDtypes type, const std::string& iconSprite, int iconX,
                         int bx, int lx, int yPos) {
    GameObject* o = Child(parent, name);
    auto* fader = o->AddComponent<Widget>();
    // The pivot is on the counter's outer side, so the 150 wide area starts at its origin and
    // reaches inwards, as the box does.
    fader->SetRawPivot(Pivot::Left);
    fader->SetDimensions(150, UI_HUDTemplate::kRowHeight);
    Sprite* bg = AddSprite(*o, "Box", UI_HUD_widget::kBoxSprite, {static_cast<float>(bx), 0, 0}, 100, kBoxHeight, 1,
                           Pivot::Left, false);
    bg->SetType(Sprite::Type::Sliced);
    Sprite* icon = AddSprite(*o, "Icon", iconSprite, {static_cast<float>(iconX), 0, 0}, kIconSize, kIconSize, 4);
    Label* value = AddLabel(*o, "Value", {static_cast<float>(lx), 0, 0}, UI_HUDTemplate::kValueFont, 3, Pivot::Left);
    // The box ends 16 units after the text. For XP (bx 16, lx 52) and a text 14 wide the width is
    // 52 - 16 + 14 + 16 = 66, so the box runs from 16 to 82 while the text ends at 66. This is the
    // size for the starting "0".
    bg->SetWidth(lx - bx + value->Width() + 16);
    return Finish(*o, *fader, *bg, *icon, *value, type, true, yPos);
}

// A right counter: the box from its right end leftwards, the text ending textGap before it, the
// icon (moved with the text) over the box's left end.
CounterParts RightCounter(GameObject& parent, const char* name, HUDtypes type, const std::string& iconSprite, int yPos) {
    constexpr int textGap = 14;
    constexpr int iconGap = 20;
    GameObject* o = Child(parent, name);
    auto* fader = o->AddComponent<Widget>();
    fader->SetRawPivot(Pivot::Right);
    fader->SetDimensions(150, UI_HUDTemplate::kRowHeight);
    Sprite* bg = AddSprite(*o, "Box", UI_HUD_widget::kBoxSprite, {0, 0, 0}, 100, kBoxHeight, 1, Pivot::Right, false);
    bg->SetType(Sprite::Type::Sliced);
    Label* value = AddLabel(*o, "Value", {-static_cast<float>(textGap), 0, 0}, UI_HUDTemplate::kValueFont, 3, Pivot::Right);
    bg->SetWidth(textGap + value->Width() + 20);
    // The icon's centre falls exactly on the box's left end, because textGap + iconGap equals the
    // 14 + 20 in the box's width. With a text 14 wide the box runs from -48 to 0, the text from
    // -28 to -14, and the icon is centred at -48. Change one gap or the 20 above and the two drift
    // apart.
    Sprite* icon = AddSprite(*o, "Icon", iconSprite, {-static_cast<float>(value->Width() + textGap + iconGap), 0, 0},
                             kIconSize, kIconSize, 4);
    return Finish(*o, *fader, *bg, *icon, *value, type, false, yPos);
}

// The two counters point at each other, but just the first is marked as the anchor, so the
// argument order matters: the counter at the screen's edge goes first.
void Link(UI_HUD_widget* anchor, UI_HUD_widget* next) {
    anchor->isAnchor = true;
    anchor->neighbor = next->GetHandle<UI_HUD_widget>();
    next->neighbor = anchor->GetHandle<UI_HUD_widget>();
}

}  // namespace

void UI_HUDTemplate::Register() {
    // The gem icon is the test for the whole set: an atlas that already has it is left as it is,
    // so the other sprites are not checked one by one. This makes repeated calls cheap, while a
    // missing atlas is registered again.
    if (SpriteAtlas* existing = SpriteAtlas::Get(kAtlas); !existing || !existing->HasSprite(kGemIcon)) {
        std::vector<SpriteData> sprites;
        auto add = [&sprites](const char* name, int w, int h) {
            SpriteData d;
            d.name = name;
            d.width = w;
            d.height = h;
            sprites.push_back(d);
        };
        add(UI_HUD_widget::kBoxSprite, 64, 44);
        add("HeroBoxSquareDark", 64, 44);
        add(UI_HUD_widget::kCoinIcon, kIconSize, kIconSize);
        add(UI_HUD_widget::kDarkCoinIcon, kIconSize, kIconSize);
        for (const char* icon : {kGemIcon, kEnergyIcon, kXpIcon, kSettingsIcon}) add(icon, kIconSize, kIconSize);
        add(kBanner, 64, 72);
        add(kAgeBadge, 56, 40);
        SpriteAtlas::Register(kAtlas, sprites);
    }
    // Filed on each call, whether or not the atlas was there. Build reads the screen's size when
    // it runs, so no measurement is fixed at registration.
    Templates::Register(UI_HUD::kTemplatePath, [](GameObject& root) { Build(root); });
}

// Registering first lets callers create a bar without any set-up of their own. The result is null
// both when no copy is made and when the copy carries no UI_HUD.
UI_HUD* UI_HUDTemplate::Create(GameObject* parent) {
    Register();
    GameObject* copy = Templates::Instantiate(UI_HUD::kTemplatePath, parent).Get();
    return copy ? copy->GetComponent<UI_HUD>() : nullptr;
}

UI_HUD* UI_HUDTemplate::Build(GameObject& root) {
    const int H = ScreenX::Height();
    const int W = ScreenX::Width();
    // Anchors keep the y of their set-up; the counters laid out against them sit twice as low
    // on screens taller than 1024, so the anchors' row is chosen to match.
    const int anchorY = H > 1024 ? -48 : -24;

    auto* panel = root.AddComponent<Panel>();
    panel->SetDepth(50);
    auto* hud = root.AddComponent<UI_HUD>();
    hud->topPanel = panel->GetHandle<Panel>();

    // The nesting gives each movement its own level: the fader for the whole row, Top for moving
    // it, Left and Right for the two sides, and the icon groups for fading and scaling a side.
    Widget* topFader = Group(root, "TopHUDFader");
    GameObject* top = Child(topFader->gameObject(), "Top");
    // The side nodes stand on the screen's edges, at -360 and 360 for a width of 720, so x = 0
    // inside them is the edge and counters extend inwards from it.
    GameObject* left = Child(*top, "Left", {static_cast<float>(-W / 2), 0, 0});
    GameObject* right = Child(*top, "Right", {static_cast<float>(W / 2), 0, 0});
    Widget* leftIcons = Group(*left, "LeftIcons");
    Widget* rightIcons = Group(*right, "RightIcons");

    // Left: settings, XP (anchor), energy.
    GameObject* settingsObject = Child(leftIcons->gameObject(), "Settings");
    auto* settingsFader = settingsObject->AddComponent<Widget>();
    settingsFader->SetRawPivot(Pivot::Left);
    settingsFader->SetDimensions(kIconSize, kIconSize);
    Sprite* gear = AddSprite(*settingsObject, "Icon", kSettingsIcon, {static_cast<float>(kIconSize / 2), 0, 0}, kIconSize,
                             kIconSize, 4);
    // Wired by hand instead of through Finish, since this button has neither box nor value. Its bg
    // stays null and its labels empty; the row fitter skips the missing box.
    auto* settings = settingsObject->AddComponent<UI_HUD_widget>();
    settings->fader = settingsFader->GetHandle<Widget>();
    settings->icon = gear->GetHandle<Sprite>();
    settings->type = HUDtypes::Setting;
    settings->lefty = true;
    settings->isAnchor = true;
    settings->ignorePosition = true;
    settings->yPos = anchorY;

    CounterParts xp = LeftCounter(leftIcons->gameObject(), "XP", HUDtypes::XP, kXpIcon, 22, 16, 52, anchorY);
    // As a child of the icon the level follows the icon's moves and scale, and depth 5 puts it
    // above the icon's 4.
    Label* level = AddLabel(xp.counter->icon->gameObject(), "Level", {0, 0, 0}, 22, 5, Pivot::Center);
    level->SetEffect(Label::Effect::Outline);
    level->SetEffectColor({0.05f, 0.1f, 0.3f, 1});
    xp.counter->labelsSecondary = {level->GetHandle<Label>()};

    CounterParts energy = LeftCounter(leftIcons->gameObject(), "Energy", HUDtypes::Energy, kEnergyIcon, 20, 8, 46, -24);
    Link(xp.counter, energy.counter);
    // The value and the countdown share their place and cross-fade; a small countdown runs under the counter.
    Widget* valueFader = Group(*energy.object, "ValueFader");
    // The group sits at the counter's origin, so the value stays at x = 46 after the move. The
    // countdown below uses the same 46; both must match the text position given to LeftCounter, or
    // the cross-fade would jump sideways.
    energy.value->gameObject().SetParent(&valueFader->gameObject(), false);
    Widget* timerFader = Group(*energy.object, "TimerFader");
    Label* timerInPlace = AddLabel(timerFader->gameObject(), "Countdown", {46, 0, 0}, kValueFont, 3, Pivot::Left);
    timerInPlace->SetText("");
    Label* timerBelow = AddLabel(*energy.object, "CountdownSmall", {46, -32, 0}, 18, 3, Pivot::Left);
    timerBelow->SetText("");
    timerBelow->gameObject().SetActive(false);

    // Right: gems (anchor), primary coins; the secondary coins in a row of their own.
    CounterParts gems = RightCounter(rightIcons->gameObject(), "Gems", HUDtypes::Gems, kGemIcon, anchorY);
    CounterParts coins = RightCounter(rightIcons->gameObject(), "Coins", HUDtypes::Coins, UI_HUD_widget::kCoinIcon, -24);
    coins.value->SetColor(ColorList::GoldFontColor2());
    Link(gems.counter, coins.counter);
    // The group, not the counter, sets this row's place: 12 units in from the right edge and 52
    // below the anchors' row, so y is -76 or, on tall screens, -100.
    Widget* secondaryFader = Group(rightIcons->gameObject(), "SecondaryCoins", {-12, static_cast<float>(anchorY - 52), 0});
    CounterParts secondary =
        RightCounter(secondaryFader->gameObject(), "Coins", HUDtypes::DarkCoins, UI_HUD_widget::kDarkCoinIcon, anchorY);
    secondary.value->SetColor(ColorList::DarkGoldFontColor());
    secondary.counter->isAnchor = true;
    secondary.counter->ignorePosition = true;
    secondary.counter->isSecondaryGold = true;
    secondaryFader->SetAlpha(0);  // shown on request (ShowSecondaryCoinsHUD)

    // Five counters of amounts up to millions do not fit the screen's width at full size:
    // the row shrinks as a whole when its two groups would meet.
    auto* fitter = root.AddComponent<UI_HUDRowFitter>();
    fitter->leftGroup = leftIcons->GetHandle<Widget>();
    fitter->rightGroup = rightIcons->GetHandle<Widget>();
    fitter->leftRow = {settings->GetHandle<UI_HUD_widget>(), xp.counter->GetHandle<UI_HUD_widget>(),
                       energy.counter->GetHandle<UI_HUD_widget>()};
    // The secondary coins are left out, so their width never shrinks the row. They still hang
    // under the right icon group and are scaled along with it.
    fitter->rightRow = {gems.counter->GetHandle<UI_HUD_widget>(), coins.counter->GetHandle<UI_HUD_widget>()};
    // This must be the anchors' y, since it is the line that stays put under scaling. At scale 0.8
    // with -48 the group moves to -9.6, and a counter at -48 lands on -38.4 - 9.6 = -48 again.
    fitter->rowY = anchorY;

    hud->gemsHUD = gems.counter->GetHandle<UI_HUD_widget>();
    hud->primaryCoinsHUD = coins.counter->GetHandle<UI_HUD_widget>();
    hud->secondaryCoinsHUD = secondary.counter->GetHandle<UI_HUD_widget>();
    hud->energyHUD = energy.counter->GetHandle<UI_HUD_widget>();
    hud->xpHUD = xp.counter->GetHandle<UI_HUD_widget>();
    hud->SettingHUD = settings->GetHandle<UI_HUD_widget>();
    hud->energyTimerLabels = {timerBelow->GetHandle<Label>(), timerInPlace->GetHandle<Label>()};
    hud->xpLevelLabels = {level->GetHandle<Label>()};
    hud->energyFader = valueFader->GetHandle<Widget>();
    hud->energyTimerFader = timerFader->GetHandle<Widget>();
    hud->leftIconsFader = leftIcons->GetHandle<Widget>();
    hud->rightIconsFader = rightIcons->GetHandle<Widget>();
    hud->darkCoinFader = secondaryFader->GetHandle<Widget>();
    hud->topNode = top->GetHandle();
    hud->LeftNode = left->GetHandle();
    hud->RightNode = right->GetHandle();
    hud->TopHUDFader = topFader->GetHandle<Widget>();

    // From here to the faders below, apart from the age badge, the nodes are created empty; Build
    // gives them no content, just handles for the bar. They hang under the root, so fading the top
    // row leaves them alone.
    hud->noticationsBtTopNode = Child(root, "Notifications")->GetHandle();
    hud->DailiesNode = Child(root, "Dailies")->GetHandle();
    hud->LeftDailiesNode = Child(root, "LeftDailies")->GetHandle();
    hud->age = AddSprite(root, "Age", kAgeBadge, {35, 0, 0}, 56, 40, 6)->gameObject().GetHandle();
    hud->MainBlackout = Group(root, "MainBlackout")->GetHandle<Widget>();
    hud->NotificationsFader = Group(root, "NotificationsFader")->GetHandle<Widget>();
    hud->TrayFader = Group(root, "TrayFader")->GetHandle<Widget>();
    hud->BottomHUDFader = Group(root, "BottomHUDFader")->GetHandle<Widget>();

    // The banner: hidden, its background as wide as the screen.
    GameObject* banner = Child(root, "Banner", {0, static_cast<float>(H / 2 - 36), 0});
    // With a height of 1280 the banner's place is 604, where the 72 high background reaches up to
    // the edge at 640. The mover starts 50 higher, which still leaves 22 units in view, so it is
    // also switched off below.
    GameObject* mover = Child(*banner, "Mover", {0, 50, 0});
    Sprite* bannerBg = AddSprite(*mover, "Background", kBanner, {0, 0, 0}, W, 72, 10, Pivot::Center, false);
    Label* message = AddLabel(*mover, "Message", {0, 0, 0}, 28, 11, Pivot::Center);
    message->SetText("");
    message->SetEffect(Label::Effect::Outline);
    hud->messagerBg = bannerBg->GetHandle<Sprite>();
    hud->messagerLabel = message->GetHandle<Label>();
    hud->_msgMover = mover->GetHandle();
    mover->SetActive(false);
    return hud;
}

}  // namespace qm
