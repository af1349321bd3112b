/*
 * Assembles dialogs from sprites, labels, input fields and buttons, and finds those parts again by
 * path. A builder calls Window first, hangs its parts under the object returned, and hands the
 * root to each button so that a click reaches the whole dialog. The names given at creation are
 * the keys of the path helpers, so renaming a part means changing the paths that look it up.
 */
#include "sdk/compliance/OrsinaSDK_DialogKit.h"

#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"

namespace qm {
namespace {

Sprite* AddSprite(GameObject& obj, const char* spriteName, int w, int h, int depth) {
    auto* s = obj.AddComponent<Sprite>();
    s->SetSpriteName(spriteName);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

}  // namespace

// The result is the child named "panel", not the root, so paths searched from the root start with
// "panel/", as in "panel/confirm".
GameObject& OrsinaSDK_DialogKit::Window(GameObject& root, int w, int h) {
    auto* uiRoot = root.AddComponent<UIRoot>();
    uiRoot->SetScaling(UIRoot::Scaling::ConstantPixelSize);
    // Sorts above the replacement-order panel, which uses 150, so a compliance dialog covers that
    // notice.
    uiRoot->SetSortingOrder(160);
    root.AddComponent<Panel>();
    Handle<GameObject> bg = GameObject::Create("bg", &root);
    AddSprite(*bg, "black", 4000, 4000, 0)->SetAlpha(0.6f);
    // The collider takes the backdrop's 4000 x 4000 size, so taps beside the window land on it and
    // not on what lies behind.
    bg->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    Handle<GameObject> window = GameObject::Create("panel", &root);
    AddSprite(*window, "white", w, h, 1);
    return *window;
}

Label* OrsinaSDK_DialogKit::AddLabel(GameObject& parent, const char* name, const std::string& text, int size, int w,
                                     int h, Vec3 pos) {
    Handle<GameObject> obj = GameObject::Create(name, &parent);
    obj->transform().SetLocalPosition(pos);
    auto* l = obj->AddComponent<Label>();
    l->SetFontSize(size);
    l->SetDimensions(w, h);
    // Fixed above the window at 1 and the button and input sprites at 3, so text stays readable on
    // any of them.
    l->SetDepth(5);
    l->SetAlignment(Label::Alignment::Center);
    l->SetColor(Color{0.15f, 0.15f, 0.18f, 1});
    l->SetText(text);
    return l;
}

InputField* OrsinaSDK_DialogKit::AddInput(GameObject& parent, const char* name, const std::string& hint, int limit,
                                          Vec3 pos) {
    Handle<GameObject> obj = GameObject::Create(name, &parent);
    obj->transform().SetLocalPosition(pos);
    AddSprite(*obj, "grey", 460, 60, 3);
    obj->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    // The label starts empty because the hint belongs to the field's defaultText, not to the
    // label's own text.
    Label* text = AddLabel(*obj, "Text", "", 26, 440, 50, Vec3{0, 0, 0});
    auto* field = obj->AddComponent<InputField>();
    field->characterLimit = limit;
    field->defaultText = hint;
    field->SetLabel(text);
    return field;
}

GameObject& OrsinaSDK_DialogKit::AddButton(GameObject& parent, const char* name, const std::string& text, Vec3 pos,
                                           std::function<void(GameObject& root)> onClick, GameObject& root) {
    Handle<GameObject> button = GameObject::Create(name, &parent);
    button->transform().SetLocalPosition(pos);
    AddSprite(*button, "green", 200, 64, 3);
    // White replaces the dark colour AddLabel sets, which is meant for the white window.
    AddLabel(*button, "label", text, 26, 190, 50, Vec3{0, 0, 0})->SetColor(Color{1, 1, 1, 1});
    button->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    // Templates are built afresh for every copy, so the root handle is the copy's own.
    Handle<GameObject> rootHandle = root.GetHandle();
    // The closure owns a copy of onClick and resolves the root when tapped; a dead root or an
    // empty onClick makes the tap do nothing.
    button->AddComponent<EventTrigger>()->onClick.Add([rootHandle, onClick] {
        if (GameObject* r = rootHandle.Get())
            if (onClick) onClick(*r);
    });
    return *button;
}

std::string OrsinaSDK_DialogKit::LabelText(const GameObject& root, const char* path) {
    GameObject* obj = root.FindChild(path);
    Label* l = obj ? obj->GetComponent<Label>() : nullptr;
    // A missing object, a missing label and an empty label all give "", so the result cannot tell
    // them apart.
    return l ? l->Text() : std::string();
}

void OrsinaSDK_DialogKit::SetLabelText(GameObject& root, const char* path, const std::string& text) {
    GameObject* obj = root.FindChild(path);
    if (Label* l = obj ? obj->GetComponent<Label>() : nullptr) l->SetText(text);
}

bool OrsinaSDK_DialogKit::Click(GameObject& root, const char* path) {
    GameObject* obj = root.FindChild(path);
    EventTrigger* t = obj ? obj->GetComponent<EventTrigger>() : nullptr;
    if (!t) return false;
    t->onClick.Execute();
    // True says that a trigger was found and executed, not that any handler acted on it.
    return true;
}

}  // namespace qm
