// The revive popup's template, drawn in code for the 720 x 1280 design screen.
#include "battle/popups/UI_RevivePopup.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

namespace {

constexpr Color kGem{0.35f, 0.85f, 1, 1};

// A flat shape in `colour` (a white sprite tinted; the dimmers use the black one).
Sprite* Plain(GameObject& parent, const char* name, Vec3 pos, int w, int h, int depth, Color colour,
              const char* sprite = "Popup_frame_white") {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, sprite, pos, w, h, depth, colour);
    PopupLayout::HideArtName(*s);
    return s;
}

// A gem: a small turned square.
void Gem(GameObject& parent, Vec3 pos, int depth) {
    Plain(parent, "Gem", pos, 26, 26, depth, kGem)->transform().SetLocalRotationZ(45);
}

// A number drawn twice: a dark layer under the face layer.
std::vector<Handle<Label>> Number(GameObject& parent, const char* name, Vec3 pos, int size, int depth, Color colour) {
    Label* under = PopupLayout::AddLabel(parent, name, "", size, pos + Vec3{2, -3, 0}, 160, depth, {0, 0, 0, 0.5f});
    Label* face = PopupLayout::AddLabel(parent, name, "", size, pos, 160, depth + 1, colour);
    return {face->GetHandle<Label>(), under->GetHandle<Label>()};
}

}  // namespace

void UI_RevivePopup::Build(GameObject& root, UI_RevivePopup& popup) {
    PopupLayout::AddPanel(root, 40);
    Sprite* dim = Plain(root, "Blackout", {0, 0, 0}, 720, 1280, 40, {0, 0, 0, 0}, "Blackout_black");
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    popup.blackout = dim->GetHandle<Widget>();

    GameObject* body = GameObject::Create("Fader", &root).Get();
    Widget* bodyWidget = body->AddComponent<Widget>();
    bodyWidget->SetDimensions(600, 600);
    popup.fader = bodyWidget->GetHandle<Widget>();
    Sprite* glow = Plain(*body, "Border", {0, 0, 0}, 640, 640, 41, {1, 0.35f, 0.2f, 1});
    popup.border = glow->GetHandle<Widget>();

    GameObject* window = PopupLayout::AddWindow(*body, LanguageManager::Get("revive_title"), {0, 0, 0}, 600, 600, 42);
    PopupLayout::AddLabel(*window, "Text", LanguageManager::Get("revive_text"), 32, {0, 170, 0}, 520, 45,
                          PopupLayout::kInk);

    // Revive with gems: the price on the button, a highlight behind it while it is affordable.
    Sprite* highlight = Plain(*window, "ReviveHighlight", {0, 30, 0}, 440, 124, 43, {1, 0.9f, 0.3f, 0.8f});
    popup.reviveHighlight = highlight->gameObject().GetHandle();
    GameObject* gems = PopupLayout::AddButton(*window, "GotoButton", "", {0, 30, 0}, 400, 100, "green", 45);
    popup.gotoButton = gems->GetHandle();
    GameObject& face = *gems->FindChild("Face");
    PopupLayout::AddLabel(face, "Caption", LanguageManager::Get("revive_gems"), 36, {-70, 22, 0}, 200, 48,
                          Color::White());
    Gem(face, {60, 0, 0}, 48);
    popup.gemCostLabels = Number(face, "Cost", {125, 22, 0}, 38, 48, Color::White());

    // Revive by video, or (no video left) give up in the same place.
    popup.videoButton = PopupLayout::AddButton(*window, "VideoButton", LanguageManager::Get("revive_video"),
                                               {0, -100, 0}, 400, 100, "purple", 45)
                            ->GetHandle();
    popup.canelButton = PopupLayout::AddButton(*window, "CancelButton", LanguageManager::Get("revive_giveup"),
                                               {0, -100, 0}, 400, 100, "red", 45)
                            ->GetHandle();
    popup.closeButton = PopupLayout::AddButton(*window, "CloseButton", LanguageManager::Get("revive_giveup"),
                                               {0, -225, 0}, 260, 76, "blue", 45)
                            ->GetHandle();

    // The player's gems in the corner (the group is placed at half the screen at set-up).
    GameObject* corner = GameObject::Create("TopLeftAnchor", &root).Get();
    corner->transform().SetLocalPosition({360, 640, 0});
    popup.topLeftAnchor = corner->GetHandle();
    Plain(*corner, "GemHud", {-130, -60, 0}, 200, 64, 50, {0.1f, 0.1f, 0.16f, 0.9f});
    Gem(*corner, {-200, -60, 0}, 52);
    popup.gemHudLabels = Number(*corner, "Gems", {-115, -40, 0}, 34, 52, kGem);

    Sprite* flash = Plain(root, "Flash", {0, 0, 0}, 720, 1280, 60, {1, 1, 1, 0});
    popup.flash = flash->GetHandle<Widget>();

    // Over everything while a video is asked for: touches stop here.
    Sprite* mask = Plain(root, "Mask", {0, 0, 0}, 2000, 3000, 70, {0, 0, 0, 0.01f}, "Blackout_black");
    mask->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    mask->gameObject().SetActive(false);
    popup.Mask = mask->gameObject().GetHandle();
}

}  // namespace qm
