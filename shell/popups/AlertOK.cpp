/*
 * Builds and runs a modal alert with either one centred OK button or an OK and Cancel pair. Build
 * lays out all three buttons and fills the alert's handles, and Awake connects the buttons to
 * their handlers. A Show method then stores the callbacks, picks the visible buttons and sets the
 * text. Every button ends in Close, which lets one click through and runs the matching callback.
 */
#include "shell/popups/AlertOK.h"

#include "platform/core/GameObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/audio/AudioConfig.h"
#include "shell/util/Core.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/audio/SoundManager.h"

namespace qm {

namespace {

// Does nothing for a button that is missing.
void Show(const Handle<GameObject>& button, bool on) {
    if (GameObject* b = button.Get()) b->SetActive(on);
}

// The caption of a two-layer button as two labels: its shadow and its text.
std::vector<Handle<Label>> Captions(GameObject& button) {
    // Shadow first, then text; a layer that is missing or has no label is left out, so the list
    // may be shorter than two.
    std::vector<Handle<Label>> out;
    for (const char* path : {"Face/CaptionShadow", "Face/Caption"})
        if (GameObject* o = button.FindChild(path))
            if (Label* l = o->GetComponent<Label>()) out.push_back(l->GetHandle<Label>());
    return out;
}

}  // namespace

void AlertOK::Build(GameObject& root, AlertOK& alert) {
    PopupLayout::AddPanel(root, 50);
    // The backdrop takes every touch below the alert.
    Sprite* backdrop = PopupLayout::AddSpriteChild(root, "Backdrop", "Blackout_black", {0, 0, 0}, 2000, 3000, 0,
                                                   {1, 1, 1, 0.55f});
    // The collider follows the backdrop's size, so the area that catches touches matches the dark
    // area.
    backdrop->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    PopupLayout::HideArtName(*backdrop);
    GameObject* window = GameObject::Create("Window", &root).Get();
    PopupLayout::AddSprite(*window, "Popup_frame_white", 580, 360, 1, PopupLayout::kParchment)
        ->SetType(Sprite::Type::Sliced);
    alert._contentText =
        PopupLayout::AddLabel(*window, "Content", "", 32, {0, 70, 0}, 500, 2, PopupLayout::kInk)->GetHandle<Label>();
    // The two pointers tell the loop below where in the alert to put the finished button and its
    // caption labels, so one loop serves all three.
    struct ButtonSpec {
        const char* name;
        const char* key;
        float x;
        const char* colour;
        Handle<GameObject>* slot;
        std::vector<Handle<Label>>* captions;
    };
    // OK at 130 and Cancel at -130 form the pair, while the single OK sits in the middle at 0.
    // OkButton and Ok1Button share a caption key but are separate objects, so switching modes
    // needs no moving.
    const ButtonSpec specs[] = {
        {"OkButton", "alert_ok", 130, "green", &alert._okBtn, &alert._okBtnText},
        {"CancelButton", "alert_cancel", -130, "red", &alert._cancelBtn, &alert._cancelText},
        {"Ok1Button", "alert_ok", 0, "green", &alert._ok1Btn, &alert._okBtn1Text},
    };
    for (const ButtonSpec& s : specs) {
        GameObject* b = PopupLayout::AddButton(*window, s.name, LanguageManager::Get(s.key), {s.x, -100, 0}, 220, 88,
                                               s.colour, 3);
        // A second caption layer under the text.
        Label* shade = PopupLayout::AddLabel(*b->FindChild("Face"), "CaptionShadow", LanguageManager::Get(s.key), 34,
                                             {2, -3, 0}, 196, 4, {0, 0, 0, 0.35f});
        shade->SetOverflow(Label::Overflow::ShrinkContent);
        shade->SetDimensions(196, 44);
        // Lifts the text above its shade, which was added at depth 4.
        if (Label* text = b->FindChild("Face/Caption")->GetComponent<Label>()) text->SetDepth(5);
        *s.slot = b->GetHandle();
        *s.captions = Captions(*b);
    }
}

void AlertOK::Awake() {
    // Handlers hold a handle, so a click that comes after the alert is gone does nothing.
    Handle<AlertOK> self = GetHandle<AlertOK>();
    PopupHelper::RegisterButton(_okBtn.Get(), [self] {
        if (AlertOK* a = self.Get()) a->OnOKBtnClick();
    }, true);
    PopupHelper::RegisterButton(_ok1Btn.Get(), [self] {
        if (AlertOK* a = self.Get()) a->OnOK1BtnClick();
    }, true);
    PopupHelper::RegisterButton(_cancelBtn.Get(), [self] {
        if (AlertOK* a = self.Get()) a->OnCancelBtnClick();
    }, true);
}

void AlertOK::ShowAlertOK(const std::string& str, Callback callback) {
    // The cancel callback is left as it is, since the Cancel button is hidden in this form.
    _okCallback = std::move(callback);
    Show(_okBtn, false);
    Show(_ok1Btn, true);
    Show(_cancelBtn, false);
    if (Label* l = _contentText.Get()) l->SetText(str);
}

void AlertOK::ShowAlertOKAndCancel(const std::string& str, Callback okCallback, Callback cancelCallback) {
    _okCallback = std::move(okCallback);
    _cancelCallback = std::move(cancelCallback);
    Show(_okBtn, true);
    Show(_ok1Btn, false);
    Show(_cancelBtn, true);
    if (Label* l = _contentText.Get()) l->SetText(str);
}

// Renames both OK buttons, so the title holds whichever form the alert is shown in.
void AlertOK::SetOKBtnTitle(const std::string& title) {
    Core::RenameLabelArray(_okBtnText, title);
    Core::RenameLabelArray(_okBtn1Text, title);
}

void AlertOK::SetCancelBtnTitle(const std::string& title) { Core::RenameLabelArray(_cancelText, title); }

void AlertOK::OnOKBtnClick() { Close(_okCallback); }
void AlertOK::OnOK1BtnClick() { Close(_okCallback); }
void AlertOK::OnCancelBtnClick() { Close(_cancelCallback); }

// The guard lets the first click win: a second one, on the same button or the other, would
// otherwise run another callback. The callback arrives as a reference to a member of this alert,
// so it is copied before destruction is requested and the copy is what runs. An empty callback
// just closes the alert.
void AlertOK::Close(const Callback& callback) {
    if (closing_) return;
    closing_ = true;
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::Click, false);
    // Closed before the callback runs, so a callback that shows the next alert gets a new one.
    Callback run = callback;
    Destroy(&gameObject());
    if (run) run();
}

}  // namespace qm
