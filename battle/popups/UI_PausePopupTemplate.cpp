// The pause popup's template, drawn in code for the 720 x 1280 design screen.
#include "battle/popups/UI_PausePopup.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

namespace {

constexpr Color kGold{1, 0.8f, 0.2f, 1};
constexpr Color kPanelInk{0.16f, 0.12f, 0.22f, 0.92f};
// The dimmer's own darkness: at the dimmer's full 0.95 the battle behind is about two thirds dark.
constexpr float kDimmerShade = 0.7f;

GameObject* Node(GameObject& parent, const char* name, Vec3 pos = {0, 0, 0}) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    return o;
}

Widget* Fading(GameObject& parent, const char* name, float alpha) {
    Widget* w = Node(parent, name)->AddComponent<Widget>();
    w->SetDimensions(620, 900);
    w->SetAlpha(alpha);
    return w;
}

// A row of `count` small gold stars ending left of x.
void Stars(GameObject& parent, int count, float x, float y) {
    for (int i = 0; i < count; ++i) {
        Sprite* s = PopupLayout::AddSpriteChild(parent, "Star", "Popup_frame_white",
                                                {x - 30.0f * static_cast<float>(count - 1 - i), y, 0}, 22, 22, 34, kGold);
        s->transform().SetLocalRotationZ(45);
        PopupLayout::HideArtName(*s);
    }
}

// A star limit's line: the label and its cross mark (hidden until the limit has passed).
Handle<Label> StarLine(GameObject& parent, const char* name, int stars, float y, Handle<GameObject>& nope) {
    Stars(parent, stars, -110, y);
    Label* l = PopupLayout::AddLabel(parent, name, "", 32, {30, y + 16, 0}, 240, 34, Color::White());
    Sprite* cross = PopupLayout::AddSpriteChild(parent, "Nope", "Popup_frame_white", {-10, y, 0}, 300, 6, 36,
                                                {0.9f, 0.15f, 0.15f, 1});
    PopupLayout::HideArtName(*cross);
    cross->gameObject().SetActive(false);
    nope = cross->gameObject().GetHandle();
    return l->GetHandle<Label>();
}

}  // namespace

void UI_PausePopup::Build(GameObject& root, UI_PausePopup& popup) {
    PopupLayout::AddPanel(root, 30);
    // The toggles' own layers sit at depths 2 to 5 of this panel: the dimmer goes below them
    // and the window's frame just under them. The dimmer fades in to 0.95, so its shade is
    // itself translucent: the paused battle stays readable behind the window rather than
    // going black.
    Widget* dimmer = Fading(root, "Background", 0.1f);
    dimmer->SetDimensions(2000, 3000);
    dimmer->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    Sprite* shade = PopupLayout::AddSpriteChild(dimmer->gameObject(), "Shade", "Blackout_black", {0, 0, 0}, 2000,
                                                3000, -2, {0, 0, 0, kDimmerShade});
    PopupLayout::HideArtName(*shade);
    popup.Background = dimmer->GetHandle<Widget>();

    Widget* body = Fading(root, "Fader", 0);
    popup.Fader = body->GetHandle<Widget>();
    GameObject& b = body->gameObject();

    // The turn and the star limits (TopAnchor is placed a quarter screen up at set-up).
    GameObject* top = Node(b, "TopAnchor", {0, 320, 0});
    popup.TopAnchor = top->GetHandle();
    Sprite* frame = PopupLayout::AddSpriteChild(*top, "Frame", "Popup_frame_white", {0, 0, 0}, 460, 170, 32, kPanelInk);
    frame->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*frame);
    popup.CurrentTurnLabel =
        PopupLayout::AddLabel(*top, "CurrentTurnLabel", "", 40, {0, 66, 0}, 420, 34, kGold)->GetHandle<Label>();
    popup.TwoStarLabel = StarLine(*top, "TwoStarLabel", 2, -10, popup.TwoStarNope);
    popup.ThreeStarLabel = StarLine(*top, "ThreeStarLabel", 3, -60, popup.ThreeStarNope);

    // The toggles in a titled window at the centre.
    GameObject* window = PopupLayout::AddWindow(b, LanguageManager::Get("pause_title"), {0, 0, 0}, 600, 440, 0);
    UI_SoundMusicButtons::BuildToggles(*window, popup, true, 80);

    // Resume and quit (BottomAnchor is placed a quarter screen down at set-up).
    GameObject* bottom = Node(b, "BottomAnchor", {0, -320, 0});
    popup.BottomAnchor = bottom->GetHandle();
    popup.ResumeButton = PopupLayout::AddButton(*bottom, "ResumeButton", LanguageManager::Get("pause_resume"),
                                                {0, 40, 0}, 360, 92, "green", 36)
                             ->GetHandle();
    popup.QuitButton =
        PopupLayout::AddButton(*bottom, "QuitButton", LanguageManager::Get("pause_quit"), {0, -70, 0}, 360, 92, "red", 36)
            ->GetHandle();

    // The quit confirmation, hidden until asked for.
    Widget* confirm = Fading(root, "ConfirmationFader", 0);
    popup.ConfirmationFader = confirm->GetHandle<Widget>();
    GameObject* box =
        PopupLayout::AddWindow(confirm->gameObject(), LanguageManager::Get("pause_quit_title"), {0, 0, 0}, 600, 420, 40);
    PopupLayout::AddLabel(*box, "Text", LanguageManager::Get("pause_quit_text"), 32, {0, 80, 0}, 520, 42,
                          PopupLayout::kInk);
    popup.ConfirmButton = PopupLayout::AddButton(*box, "ConfirmButton", LanguageManager::Get("pause_quit_yes"),
                                                 {-140, -120, 0}, 250, 88, "red", 44)
                              ->GetHandle();
    popup.CancelButton = PopupLayout::AddButton(*box, "CancelButton", LanguageManager::Get("pause_quit_no"),
                                                {140, -120, 0}, 250, 88, "blue", 44)
                             ->GetHandle();
}

}  // namespace qm
