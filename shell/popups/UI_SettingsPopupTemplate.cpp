/*
 * Builds the settings popup's object tree under a root and stores handles to its parts in the
 * popup's wiring fields. The frame and four pages hang on one offset node inside a fader, so they
 * fade and move together, while each page's own widget lets it fade alone. The blackout, corner
 * anchors, message banner and touch mask hang on the root instead, outside that fade. Texts are
 * looked up once during building, and nothing here refreshes them after a language change.
 */
#include "shell/popups/UI_SettingsPopupTemplate.h"

#include "platform/core/GameObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/util/PunchScaleHelp.h"
#include "shell/text/UI_FontScaler.h"
#include "shell/popups/UI_SettingsPopup.h"

namespace qm {

namespace {

constexpr Color kShadowInk{0.1f, 0.07f, 0.04f, 0.6f};

// The position is local, so a child's coordinates count from its parent. The raw pointer serves
// only during building; what the popup needs later is stored as a handle.
GameObject* Node(GameObject& parent, const char* name, Vec3 pos = {0, 0, 0}) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    return o;
}

// A page: a transparent widget whose alpha fades everything on it.
Widget* Page(GameObject& parent, const char* name) {
    Widget* w = Node(parent, name)->AddComponent<Widget>();
    w->SetDimensions(620, 900);
    return w;
}

// ShrinkContent fits the text into 560 by 54, so a long translation gets smaller instead of
// running past the header strip behind it.
Label* Title(GameObject& parent, const std::string& text, float y) {
    Label* t = PopupLayout::AddLabel(parent, "Title", text, 44, {0, y, 0}, 560, 8, Color::White());
    t->SetOverflow(Label::Overflow::ShrinkContent);
    t->SetDimensions(560, 54);
    t->SetEffect(Label::Effect::Outline);
    t->SetEffectColor({0.32f, 0.16f, 0.05f, 1});
    return t;
}

// Takes a language key, not display text. All these buttons are 84 high, so the main page's rows,
// 96 apart, leave a gap of 12. Two 250 wide buttons at x -130 and 130 leave 10 between them.
Handle<GameObject> Button(GameObject& parent, const char* name, const char* key, Vec3 pos, int w, const char* colour) {
    return PopupLayout::AddButton(parent, name, LanguageManager::Get(key), pos, w, 84, colour, 6)->GetHandle();
}

// A touch area the size of its widget (for the links and the fairy).
void TouchArea(GameObject& o) { o.GetOrAddComponent<BoxCollider2D>()->SetFollowWidget(true); }

void BuildMainPage(GameObject& offset, UI_SettingsPopup& popup) {
    Widget* content = Page(offset, "Content");
    // Unlike the other three pages, this one isn't set to alpha 0, so it is the page that shows
    // first.
    popup.contentFader = content->GetHandle<Widget>();
    GameObject& c = content->gameObject();
    Title(c, LanguageManager::Get("settings_title"), 392);
    UI_SoundMusicButtons::BuildToggles(c, popup, true, 282);

    // The diagonal-swap option: a toggle like the others, drawn by UpdateDiagonals.
    GameObject* diag = Node(c, "DiagonalsButton", {0, -78, 0});
    // The toggle is 460 wide. Measured from their centres, the icon spans x -206 to -134 and the
    // front label -120 to 200, so a wider label would soon run under the icon.
    popup.DiagonalsButton = PopupLayout::AddSprite(*diag, "Toggle_white", 460, 96, 3)->GetHandle<Sprite>();
    PopupLayout::HideArtName(
        *PopupLayout::AddSpriteChild(*diag, "Shadow", "Toggle_dark", {0, -8, 0}, 460, 96, 2, {0.3f, 0.3f, 0.32f, 1}));
    popup.DiagonalsButtonSprite =
        PopupLayout::AddSpriteChild(*diag, "Icon", "diagonals_on", {-170, -2, 0}, 72, 72, 5)->GetHandle<Sprite>();
    // In both colour pairs index 0 belongs to the front label and index 1 to the shadow label, the
    // same order as DiagonalsLabels below.
    popup.DiagonalsOnColors[0] = Color::White();
    popup.DiagonalsOnColors[1] = {0.08f, 0.32f, 0.08f, 1};
    popup.DiagonalsOffColors[0] = {0.93f, 0.93f, 0.93f, 1};
    popup.DiagonalsOffColors[1] = {0.25f, 0.25f, 0.28f, 1};
    Label* second = PopupLayout::AddLabel(*diag, "LabelSec", "", 32, {42, -3, 0}, 320, 4, popup.DiagonalsOnColors[1]);
    Label* first = PopupLayout::AddLabel(*diag, "Label", "", 32, {40, 0, 0}, 320, 5, popup.DiagonalsOnColors[0]);
    // The front label comes first although it is created second. Both texts start empty and need
    // the same string, or the shadow won't match.
    popup.DiagonalsLabels = {first->GetHandle<Label>(), second->GetHandle<Label>()};

    popup.achievementButton = Button(c, "Achievements", "settings_achievements", {-130, -196, 0}, 250, "blue");
    popup.leaderboardButton = Button(c, "Leaderboards", "settings_leaderboards", {130, -196, 0}, 250, "blue");
    popup.languagesButton = Button(c, "Languages", "settings_languages", {-130, -292, 0}, 250, "green");
    popup.cdKeyButton = Button(c, "Redeem", "settings_redeem", {130, -292, 0}, 250, "orange");
    popup.creditsButton = Button(c, "Credits", "settings_credits", {0, -388, 0}, 250, "purple");
    // Shares its spot with the credits button, and the contact line and link below also fall
    // inside that button's height (y -430 to -346). Which of them show together is decided outside
    // this builder.
    popup.customPageButton = Button(c, "CustomPage", "settings_custom_page", {0, -388, 0}, 250, "purple");

    Label* qq = PopupLayout::AddLabel(c, "CustomQQ", LanguageManager::Get("settings_contact"), 26, {0, -362, 0}, 560, 6,
                                      PopupLayout::kInk);
    popup.customQQ = qq->gameObject().GetHandle();
    Label* link = PopupLayout::AddLabel(c, "Twitter", LanguageManager::Get("settings_follow"), 26, {0, -404, 0}, 560, 6,
                                        {0.12f, 0.35f, 0.75f, 1});
    // The collider follows the label's widget, so the touch area keeps to the link's size without
    // numbers of its own.
    TouchArea(link->gameObject());
    popup.twitterCollider = link->GetHandle<Widget>();

    // The rate-us fairy sits on the frame's top right corner.
    GameObject* fairy = Node(c, "RateFairy", {262, 500, 0});
    PopupLayout::AddSprite(*fairy, "Fairy_pink", 84, 84, 9, {1, 0.72f, 0.86f, 1});
    PopupLayout::AddLabel(*fairy, "Caption", LanguageManager::Get("btn_rateus"), 24, {0, 0, 0}, 84, 10,
                          Color::White());
    // A separate child makes the touch area larger than the 84 by 84 picture: 120 by 140 adds 18
    // on each side and 28 above and below. The widget is added first because the collider takes
    // its size from it.
    GameObject* fairyTouch = Node(*fairy, "Collider");
    fairyTouch->AddComponent<Widget>()->SetDimensions(120, 140);
    TouchArea(*fairyTouch);
    popup.rateFairy = fairy->GetHandle();
    popup.rateFairyCollider = fairyTouch->GetHandle();
}

void BuildCreditsPage(GameObject& offset, UI_SettingsPopup& popup) {
    Widget* page = Page(offset, "Credits");
    // Only the alpha hides the page; its object stays active, so opening it means raising the
    // alpha through creditsFader.
    page->SetAlpha(0);
    popup.creditsFader = page->GetHandle<Widget>();
    GameObject& p = page->gameObject();
    Title(p, LanguageManager::Get("settings_credits_title"), 392);
    PopupLayout::AddLabel(p, "Text", LanguageManager::Get("settings_credits_text"), 32, {0, 80, 0}, 540, 6,
                          PopupLayout::kInk);
    popup.creditsQuitButton = Button(p, "QuitButton", "popup_close", {0, -360, 0}, 260, "red");
}

void BuildLanguagePage(GameObject& offset, UI_SettingsPopup& popup) {
    Widget* page = Page(offset, "Languages");
    page->SetAlpha(0);
    popup.languageFader = page->GetHandle<Widget>();
    GameObject& p = page->gameObject();
    Title(p, LanguageManager::Get("settings_languages_title"), 392);
    // The highlight marks the current language from the left, 8 below that language's button;
    // the current language's label takes its colour.
    Sprite* highlight =
        PopupLayout::AddSpriteChild(p, "Highlight", "Marker_orange", {-170, 242, 0}, 26, 26, 5, {0.85f, 0.4f, 0.02f, 1});
    PopupLayout::HideArtName(*highlight);
    popup.langButtonHighlight = highlight->GetHandle<Widget>();

    // The English button is the template of the other languages' buttons.
    GameObject* button = Node(p, "LangButton", {0, 250, 0});
    button->AddComponent<Widget>()->SetDimensions(400, 48);
    // The same word drawn twice makes a drop shadow: this copy sits 2 right and 3 down at a lower
    // depth. Changing the text means changing both labels.
    Label* second = PopupLayout::AddLabel(*button, "LabelSec", "ENGLISH", 34, {2, -3, 0}, 380, 6, kShadowInk);
    Label* first = PopupLayout::AddLabel(*button, "Label", "ENGLISH", 34, {0, 0, 0}, 380, 7, PopupLayout::kInk);
    // Added switched off, and on the front label only, so it stays idle until other code enables
    // it.
    first->gameObject().AddComponent<UI_FontScaler>()->SetEnabled(false);
    popup.langButton = button->GetHandle();
    popup.langButtonLabels = {first->GetHandle<Label>(), second->GetHandle<Label>()};
    popup.languagesQuitButton = Button(p, "QuitButton", "popup_close", {0, -360, 0}, 260, "red");
}

void BuildRedeemPage(GameObject& offset, UI_SettingsPopup& popup) {
    Widget* page = Page(offset, "CDKey");
    page->SetAlpha(0);
    // The redeem page has its own punch-scale component, so it can be scaled without the frame and
    // the other pages, which offsetNode moves.
    page->gameObject().AddComponent<PunchScaleHelp>();
    popup.cdKeyFader = page->GetHandle<Widget>();
    GameObject& p = page->gameObject();
    Sprite* frame = PopupLayout::AddSpriteChild(p, "Frame", "Popup_frame_white", {0, 40, 0}, 600, 560, 1,
                                                PopupLayout::kParchment);
    frame->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*frame);
    // The border is 20 larger than the frame in both directions and one depth lower, so a rim of
    // 10 shows all round. Resize the two together.
    Sprite* border = PopupLayout::AddSpriteChild(p, "Border", "Popup_frame_yellow", {0, 40, 0}, 620, 580, 0);
    border->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*border);
    popup.cdKeyBorder = border->GetHandle<Sprite>();
    PopupLayout::HideArtName(
        *PopupLayout::AddSpriteChild(p, "Header", "Popup_header_blue", {0, 270, 0}, 560, 76, 2));
    Title(p, LanguageManager::Get("settings_redeem_title"), 270);

    GameObject* input = Node(p, "Input", {0, 100, 0});
    Sprite* box = PopupLayout::AddSprite(*input, "Input_white", 480, 84, 4, {1, 1, 1, 1});
    box->SetType(Sprite::Type::Sliced);
    TouchArea(*input);
    Label* text = PopupLayout::AddLabel(*input, "Label", "", 32, {0, 0, 0}, 440, 6, PopupLayout::kInk);
    // Shrinking and the one-line limit keep even a full 64-character code on a single row inside
    // the box.
    text->SetOverflow(Label::Overflow::ShrinkContent);
    text->SetMaxLineCount(1);
    text->SetDimensions(440, 44);
    auto* field = input->AddComponent<InputField>();
    field->characterLimit = 64;
    field->defaultText = LanguageManager::Get("settings_redeem_hint");
    field->SetLabel(text);
    popup.cdKeyInput = field->GetHandle<InputField>();

    popup.cdKeySureButton = Button(p, "SureButton", "settings_redeem_sure", {0, -20, 0}, 260, "green");
    popup.cdKeyQuitButton = Button(p, "QuitButton", "popup_close", {0, -140, 0}, 260, "red");
}

}  // namespace

// Expects a fresh root: a second call on the same one would add the whole tree again and point the
// popup's handles at the new copy.
void UI_SettingsPopupTemplate::Build(GameObject& root, UI_SettingsPopup& popup) {
    PopupLayout::AddPanel(root, 10);
    root.AddComponent<PunchScaleHelp>();

    Sprite* blackout = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 2000, 3000, 0,
                                                   Color::Black());
    PopupLayout::HideArtName(*blackout);
    // The blackout is far larger than the frame, and its collider catches taps that miss the
    // popup's controls, so they don't reach what lies behind.
    TouchArea(blackout->gameObject());
    popup.blackout = blackout->GetHandle<Sprite>();

    Widget* fader = Page(root, "Fader");
    popup.fader = fader->GetHandle<Widget>();
    // Fading and moving use separate nodes: the fader holds the alpha, the offset node inside it
    // the position and scale.
    GameObject* offset = Node(fader->gameObject(), "OffsetNode");
    popup.offsetNode = offset->AddComponent<PunchScaleHelp>()->GetHandle<PunchScaleHelp>();

    Sprite* bg = PopupLayout::AddSpriteChild(*offset, "Background", "Popup_frame_white", {0, 0, 0}, 640, 900, 1,
                                             PopupLayout::kParchment);
    bg->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*bg);
    popup.bgSprite = bg->GetHandle<Sprite>();
    // The strip belongs to the background, not to a page, so it stays in place while pages change.
    // Its y of 392 matches the titles of the main, credits and language pages; move them together.
    Sprite* header = PopupLayout::AddSpriteChild(bg->gameObject(), "Header", "Popup_header_blue", {0, 392, 0}, 600, 76, 2);
    PopupLayout::HideArtName(*header);
    Sprite* border = PopupLayout::AddSpriteChild(*offset, "Border", "Popup_frame_yellow", {0, 0, 0}, 664, 924, 0);
    border->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*border);
    popup.border = border->GetHandle<Sprite>();

    BuildMainPage(*offset, popup);
    BuildCreditsPage(*offset, popup);
    BuildLanguagePage(*offset, popup);
    BuildRedeemPage(*offset, popup);

    GameObject* bottomLeft = Node(root, "BottomLeftAnchor");
    popup.bottomLeftAnchor = bottomLeft->GetHandle();
    // Placed relative to the anchor: at 190 by 84 its left edge lies 15 right of the anchor and
    // its lower edge 28 above it.
    popup.backButton = Button(*bottomLeft, "BackButton", "popup_back", {110, 70, 0}, 190, "blue");
    popup.bottomRightAnchor = Node(root, "BottomRightAnchor")->GetHandle();

    GameObject* top = Node(root, "TopAnchor");
    popup.topAnchor = top->GetHandle();
    // At y 100 and 84 high, the banner starts wholly above its anchor (58 to 142) and has to
    // travel down to be seen. Depths 30 and 31 keep it over the pages.
    Sprite* message = PopupLayout::AddSpriteChild(*top, "Message", "Banner_white", {0, 100, 0}, 640, 84, 30);
    message->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*message);
    Label* messageText = PopupLayout::AddLabel(message->gameObject(), "Label", "", 30, {0, 0, 0}, 600, 31, Color::White());
    messageText->SetOverflow(Label::Overflow::ShrinkContent);
    messageText->SetDimensions(600, 72);
    messageText->SetEffect(Label::Effect::Outline);
    popup.messagerBg = message->GetHandle<Sprite>();
    popup.messagerLabel = messageText->GetHandle<Label>();
    message->gameObject().SetActive(false);

    // While a redeem request runs, nothing on the popup takes a touch.
    GameObject* mask = Node(root, "Mask");
    Widget* maskWidget = mask->AddComponent<Widget>();
    maskWidget->SetDimensions(2000, 3000);
    // Depth 40 puts the mask above everything else built here, the banner included. It has no
    // sprite, so it blocks touches without being seen.
    maskWidget->SetDepth(40);
    TouchArea(*mask);
    popup.Mask = mask->GetHandle();
    // It must start inactive, since an active mask would swallow each touch from the moment the
    // popup opens.
    mask->SetActive(false);
}

}  // namespace qm
