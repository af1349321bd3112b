// The overlay's template "Prefabs/Tutorial": its widgets in the order the overlay names them,
// drawn above every screen and popup of the scene (the panel's depth), the fairy at the
// bottom left with her bubble above her.
#include "battle/effects/FXArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/TypewriterEffect.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupLayout.h"
#include "tutorial/Tutorial.h"

namespace qm {

namespace {
constexpr int kPanelDepth = 900;
constexpr const char* kHandAtlas = "ResultsAtlas";

// An invisible touch area of w x h.
GameObject* TouchArea(GameObject& parent, const char* name, Vec3 pos, int w, int h, int depth) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    auto* widget = o->AddComponent<Widget>();
    widget->SetDimensions(w, h);
    widget->SetDepth(depth);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetFollowWidget(true);
    return o;
}

Sprite* Hand(GameObject& parent, const char* name, Vec3 pos) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, "hand_pointer", pos, 110, 130, 60);
    s->SetAtlas(kHandAtlas);
    s->SetSpriteName("hand_pointer");
    return s;
}
}  // namespace

void Tutorial::Build(GameObject& root) {
    PopupLayout::AddPanel(root, kPanelDepth);
    auto* t = root.AddComponent<Tutorial>();

    // The swipe pointers and tile touch areas of the first battle sit hidden until asked for.
    GameObject* swipeRight = GameObject::Create("SwipeRightNode", &root).Get();
    Hand(*swipeRight, "Hand", {0, 0, 0});
    swipeRight->SetActive(false);
    t->SwipeRightNode = swipeRight->GetHandle();
    GameObject* tile1 = TouchArea(root, "tileCollider", {0, 0, 0}, 100, 100, 40);
    tile1->SetActive(false);
    t->tileCollider = tile1->GetHandle();
    GameObject* tile2 = TouchArea(root, "tileCollider2", {0, 0, 0}, 100, 100, 40);
    tile2->SetActive(false);
    t->tileCollider2 = tile2->GetHandle();
    GameObject* swipeDown = GameObject::Create("SwipeDownLeft", &root).Get();
    Hand(*swipeDown, "Hand", {0, 0, 0});
    swipeDown->SetActive(false);
    t->SwipeDownLeft = swipeDown->GetHandle();

    // Whatever the overlay shows fades with the fader; the click blocker swallows the taps
    // outside the touch areas.
    GameObject* faderObj = GameObject::Create("fader", &root).Get();
    auto* fader = faderObj->AddComponent<Widget>();
    fader->SetDimensions(720, 1280);
    t->fader = fader->GetHandle<Widget>();

    GameObject* blocker = TouchArea(root, "clickBlocker", {0, 0, 0}, 720, 1280, 0);
    t->clickBlocker = blocker->GetComponent<Widget>()->GetHandle<Widget>();

    Sprite* blackout = PopupLayout::AddSpriteChild(*faderObj, "blackout", "Blackout_black", {0, 0, 0}, 720, 1280, 10,
                                                   {0, 0, 0, 1});
    PopupLayout::HideArtName(*blackout);
    t->blackout = blackout->GetHandle<Sprite>();

    // The spotlight: a dark picture with a hole, scaled with tall screens by its parent.
    GameObject* vignetteRoot = GameObject::Create("vignetteRoot", faderObj).Get();
    GameObject* vignetteObj = GameObject::Create("vignette", vignetteRoot).Get();
    auto* vignette = vignetteObj->AddComponent<TextureWidget>();
    vignette->SetDimensions(2400, 2400);
    vignette->SetDepth(12);
    vignette->SetColor({0, 0, 0, 0});
    vignetteObj->SetActive(false);
    t->vignette = vignette->GetHandle<TextureWidget>();

    Sprite* highlight = PopupLayout::AddSpriteChild(*faderObj, "highlight", "FairyGlow", {0, 0, 0}, 220, 220, 13);
    highlight->SetAtlas(FXArt::FairyAtlas);
    highlight->SetSpriteName("FairyGlow");
    highlight->gameObject().SetActive(false);
    t->highlight = highlight->GetHandle<Sprite>();

    // The touch areas and the clones of real buttons, above the dimming layer.
    GameObject* clickerRoot = GameObject::Create("ClickerRoot", &root).Get();
    GameObject* clicker = TouchArea(*clickerRoot, "Clicker", kClickerPos, kClickerWidth, kClickerHeight, 50);
    clicker->SetActive(false);
    t->Clicker = clicker->GetHandle();
    GameObject* clickerSec = TouchArea(*clickerRoot, "ClickerSec", kClickerPos, kClickerWidth, kClickerHeight, 50);
    clickerSec->SetActive(false);
    t->ClickerSec = clickerSec->GetHandle();

    GameObject* bottom = GameObject::Create("bottomAnchor", faderObj).Get();
    t->bottomAnchor = bottom->GetHandle();
    // Darkest at the screen's foot and clear towards the fairy's bubble: the shade picture
    // darkens at its top, so it is drawn upside down (a flat black strip left a band with a
    // hard edge across the board).
    Sprite* gradient = PopupLayout::AddSpriteChild(*bottom, "bottomGradient", "Vignette", {0, 160, 0}, 720, 320, 14,
                                                   {1, 1, 1, 0.5f});
    gradient->SetFlip(Sprite::Flip::Vertically);
    PopupLayout::HideArtName(*gradient);
    t->bottomGradient = gradient->GetHandle<Sprite>();

    // The fairy stands at the bottom left, out of sight below the edge until a step flies
    // her in; her bubble is above her towards the middle.
    GameObject* mover = GameObject::Create("fairyMover", bottom).Get();
    t->fairyMover = mover->GetHandle();
    Sprite* fairy = PopupLayout::AddSpriteChild(*mover, "Fairy", "Fairy_idle_00", {-220, 170, 0}, 220, 220, 20);
    fairy->SetAtlas(FXArt::FairyAtlas);
    fairy->SetSpriteName("Fairy_idle_00");
    auto* frames = fairy->gameObject().AddComponent<SpriteAnimation>();
    frames->SetNamePrefix("Fairy_idle_");
    frames->framesPerSecond = 6;
    frames->snap = false;
    t->fairyAnimation = frames->GetHandle<SpriteAnimation>();

    Sprite* bubble = PopupLayout::AddSpriteChild(*mover, "speechBubble", "Popup_frame_white", {70, 390, 0}, 440, 190,
                                                 21);
    bubble->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*bubble);
    bubble->SetAlpha(0);
    bubble->gameObject().transform().SetLocalScale(0.0f);
    t->speechBubble = bubble->GetHandle<Sprite>();
    Label* label = PopupLayout::AddLabel(bubble->gameObject(), "fairyLabel", "", 28, {0, 8, 0}, kLabelWidth, 22,
                                         {0, 0, 0, 1});
    label->SetOverflow(Label::Overflow::ResizeHeight);
    t->fairyLabel = label->GetHandle<Label>();
    auto* typewriter = label->gameObject().AddComponent<TypewriterEffect>();
    typewriter->charsPerSecond = 40;
    t->tpEffect = typewriter->GetHandle<TypewriterEffect>();

    GameObject* ref = GameObject::Create("posRef", &root).Get();
    t->posRef = ref->GetHandle();

    GameObject* handObj = GameObject::Create("HandScaler", &root).Get();
    Hand(*handObj, "Hand", {40, -60, 0});
    handObj->SetActive(false);
    t->handScaler = handObj->GetHandle();

    Sprite* flash = PopupLayout::AddSpriteChild(root, "flash", "Blackout_black", {0, 0, 0}, 720, 1280, 70,
                                                {1, 1, 1, 0});
    PopupLayout::HideArtName(*flash);
    t->flash = flash->GetHandle<Sprite>();
}

void Tutorial::RegisterTemplate() {
    Templates::Register(kTemplate, [](GameObject& root) { Build(root); });
}

}  // namespace qm
