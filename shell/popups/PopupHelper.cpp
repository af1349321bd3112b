/*
 * Loads popups under a nest, animates them in and out over a shared blackout, and wires scene
 * objects as animated buttons. A load takes a copy built ahead if one is waiting and otherwise
 * instantiates the template; InitPopup then places the popup, registers it as host if there is
 * none, and can start the blackout and the intro. Buttons send clicks straight to their delegate,
 * while presses run as a coroutine on the host. Nest, blackout and host are shared through handles
 * that can turn null, so they are looked up again at each use.
 */
#include "shell/popups/PopupHelper.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "data/ColorList.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Sprite.h"
#include "shell/audio/AudioConfig.h"
#include "shell/util/Core.h"
#include "shell/util/MoveAnimBtnHelp.h"
#include "shell/util/PressUtil.h"
#include "shell/util/PunchScaleHelp.h"
#include "shell/util/ScreenX.h"
#include "shell/audio/SoundManager.h"
#include "shell/util/VelbrookTools.h"

namespace qm {

namespace {

// A popup's copy built ahead (BuildAhead), kept while the object that asked for it lives.
struct BuiltAhead {
    // An unattached copy belongs to this pointer alone, so dropping the entry frees the copy
    // unless it was moved out for attaching first.
    std::shared_ptr<GameObject> copy;
    Handle<GameObject> owner;
};

struct HelperState {
    Handle<GameObject> popupNest;
    Handle<Sprite> mainBlackout;
    Handle<PopupHelper> instance;
};

// The one state shared by all popups, created on first use. It holds handles only, so it keeps
// none of these objects alive.
HelperState& S() {
    static HelperState s;
    return s;
}

// Never destroyed at exit: a copy still kept then would run its objects' destructors after
// the engine's own state is gone. Copies whose owner has gone are dropped on the next use.
std::map<Enums::Popups, BuiltAhead>& Ahead() {
    static auto* ahead = new std::map<Enums::Popups, BuiltAhead>();
    return *ahead;
}

// The shared blackout's copy built ahead with a popup, for the first blackout made while its
// owner lives.
BuiltAhead& AheadBlackout() {
    static auto* blackout = new BuiltAhead();
    return *blackout;
}

// Runs before a kept copy is looked up or stored, so a copy asked for by an object that is gone is
// never attached.
void DropOrphanedAhead() {
    std::erase_if(Ahead(), [](const auto& entry) { return !entry.second.owner; });
    if (!AheadBlackout().owner) AheadBlackout() = BuiltAhead{};
}

// An effect at a random pitch between lo and hi, when the sound manager exists.
void PlayPitched(const char* clip, float lo, float hi) {
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlayPitchedSfx(clip, Random::Range(lo, hi), false, 0.65f);
}

// A button's sprites, depth-first without objects tagged "Ignore", lowest first.
std::vector<Sprite*> LayersByHeight(GameObject* button) {
    // The heights compared are world positions. The sort is stable, so sprites at equal height
    // keep their depth-first order: of two such layers the first found counts as the lowest and
    // the later one as the highest.
    std::vector<Sprite*> sprites = Core::FindAllComponents<Sprite>(button);
    std::stable_sort(sprites.begin(), sprites.end(), [](const Sprite* a, const Sprite* b) {
        return a->transform().Position().y < b->transform().Position().y;
    });
    return sprites;
}

// Removes every "(Clone)" and then trims the ends, so "Shop (Clone)(Clone)" becomes "Shop". A name
// with nothing else in it becomes empty. ShowPopup relies on the result, as it finds a popup by
// its kind's exact name.
std::string WithoutCloneSuffix(std::string name) {
    constexpr std::string_view kSuffix = "(Clone)";
    for (auto at = name.find(kSuffix); at != std::string::npos; at = name.find(kSuffix)) name.erase(at, kSuffix.size());
    const auto first = name.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = name.find_last_not_of(" \t\r\n");
    return name.substr(first, last - first + 1);
}

}  // namespace

void PopupHelper::SetData(const std::any&) {}

// A lookup by name is cached. Once that nest is destroyed the handle reads null and the next call
// searches again; a failed search is not remembered either.
GameObject* PopupHelper::PopupNest() {
    if (GameObject* nest = S().popupNest.Get()) return nest;
    GameObject* found = GameObject::Find(kPopupNestName);
    if (found) S().popupNest = found->GetHandle();
    return found;
}

void PopupHelper::SetPopupNest(GameObject* nest) { S().popupNest = nest ? nest->GetHandle() : Handle<GameObject>(); }
Handle<Sprite> PopupHelper::MainBlackout() { return S().mainBlackout; }
Handle<PopupHelper> PopupHelper::instance() { return S().instance; }

void PopupHelper::Reset() {
    S() = HelperState{};
    Ahead().clear();
    AheadBlackout() = BuiltAhead{};
}

GameObject* PopupHelper::LoadPopupObject(Enums::Popups popup, GameObject* nest) {
    if (!nest) nest = PopupNest();
    const std::string name = Enums::ToString(popup);
    const std::string path = kPopupFolder + name;
    if (!Templates::Exists(path)) {
        Core::LogWarning("POPUP TEMPLATE NOT FOUND: " + path + " for " + name);
        return nullptr;
    }
    if (!nest) {
        Log::Warning("NO POPUP NEST FOR " + name);
        return nullptr;
    }
    GameObject* copy = nullptr;
    DropOrphanedAhead();
    // A kept copy serves one load only: its entry leaves the map before the copy is attached, so
    // the next load of this kind builds a new one.
    if (auto it = Ahead().find(popup); it != Ahead().end()) {
        BuiltAhead built = std::move(it->second);
        Ahead().erase(it);
        if (built.copy) {
            // The suffix gives the copy the name a fresh instance would have while it is attached;
            // it is stripped again below for both paths.
            built.copy->SetName(built.copy->Name() + "(Clone)");
            copy = GameObject::Attach(std::move(built.copy), nest).Get();
        }
    }
    if (!copy) copy = Templates::Instantiate(path, nest).Get();
    if (!copy) return nullptr;
    copy->transform().SetLocalScale(1);
    copy->SetName(WithoutCloneSuffix(copy->Name()));
    PlayPitched(AudioConfig::SlideSoft, 0.95f, 1.2f);
    return copy;
}

void PopupHelper::BuildAhead(Enums::Popups popup, GameObject& owner) {
    DropOrphanedAhead();
    // An earlier copy of this kind is dropped even when no new one can be built, so at most one is
    // kept per kind, and it belongs to the latest owner.
    Ahead().erase(popup);
    // A kind without a template is left to LoadPopup, which reports it when it is asked for.
    const std::string path = kPopupFolder + Enums::ToString(popup);
    if (!Templates::Exists(path)) return;
    std::shared_ptr<GameObject> copy = Templates::Build(path);
    if (copy) Ahead()[popup] = BuiltAhead{std::move(copy), owner.GetHandle()};
    // The popup will most likely dim the screen when there is no blackout yet: its copy too.
    if (S().mainBlackout.IsNull() && !AheadBlackout().copy && Templates::Exists(kBlackoutTemplate))
        if (std::shared_ptr<GameObject> blackout = Templates::Build(kBlackoutTemplate))
            AheadBlackout() = BuiltAhead{std::move(blackout), owner.GetHandle()};
}

PopupHelper* PopupHelper::LoadPopup(Enums::Popups popup, GameObject* nest) {
    GameObject* o = LoadPopupObject(popup, nest);
    return o ? o->GetComponent<PopupHelper>() : nullptr;
}

void PopupHelper::ShowPopup(Enums::Popups popup, GameObject* nest) {
    if (!nest) nest = PopupNest();
    // A popup found here is only switched on: it keeps its scale and state, and the slide sound of
    // a load is not played.
    if (GameObject* existing = Core::FindObject(nest, Enums::ToString(popup))) {
        existing->SetActive(true);
        return;
    }
    LoadPopup(popup, nullptr);
}

void PopupHelper::SetupHelper() {
    // The first live popup stays host. A later one takes over only when the old host is gone or
    // already marked destroyed, since press coroutines need a live object to run on.
    PopupHelper* current = S().instance.Get();
    if (!current || current->IsDestroyed()) S().instance = GetHandle<PopupHelper>();
}

// The origin is the middle of the screen and y points up. On a 720 by 1280 screen Top gives (0,
// 640, 0) and Left gives (-360, 0, 0); a pivot without its own case gives the middle.
Vec3 PopupHelper::orig(Pivot pivot) {
    const float w = static_cast<float>(ScreenX::Width());
    const float h = static_cast<float>(ScreenX::Height());
    switch (pivot) {
        case Pivot::Top: return {0, h / 2, 0};
        case Pivot::Bottom: return {0, -h / 2, 0};
        case Pivot::Left: return {-w / 2, 0, 0};
        case Pivot::Right: return {w / 2, 0, 0};
        default: return {0, 0, 0};
    }
}

void PopupHelper::InitPopup(Pivot pivot, bool show) {
    SetupHelper();
    transform().SetLocalPosition(orig(pivot));
    // Without show the popup is still placed and may still become the host, but there is no
    // blackout, sound or scaling.
    if (!show) return;
    CreateBlackout();
    StartCoroutine(AnimatePopUp(true, false));
}

void PopupHelper::CreateBlackout() {
    if (S().mainBlackout.IsNull()) {
        // The copy built ahead when there is one, attached as a fresh copy would be.
        GameObject* copy = nullptr;
        DropOrphanedAhead();
        if (std::shared_ptr<GameObject> ahead = std::move(AheadBlackout().copy)) {
            // The moved-from entry is cleared as well, so its owner does not linger and BuildAhead
            // can later store another copy.
            AheadBlackout() = BuiltAhead{};
            ahead->SetName(ahead->Name() + "(Clone)");
            copy = GameObject::Attach(std::move(ahead), gameObject().Parent()).Get();
        } else if (!Templates::Exists(kBlackoutTemplate)) {
            Log::Warning(std::string("BLACKOUT TEMPLATE NOT FOUND: ") + kBlackoutTemplate);
            return;
        }
        if (!copy) copy = Templates::Instantiate(kBlackoutTemplate, gameObject().Parent()).Get();
        Sprite* sprite = copy ? copy->GetComponentInChildren<Sprite>(true) : nullptr;
        if (!sprite) return;
        S().mainBlackout = sprite->GetHandle<Sprite>();
    }
    if (Sprite* blackout = S().mainBlackout.Get()) {
        // Every call restarts the dimming from transparent to 0.6, also when the blackout already
        // exists from an earlier popup.
        blackout->SetAlpha(0);
        VelbrookTools::DOAlpha(*blackout, 0.6f, 0.25f);
    }
}

Routine PopupHelper::AnimatePopUp(bool intro, bool destroyOnOutro) {
    if (intro) {
        transform().SetLocalScale(0.5f);
        Tweens::Scale(gameObject(), 1.0f, 0.3f)->SetEase(Ease::OutBack);
        PlayPitched(AudioConfig::SlideSoft, 0.95f, 1.2f);
        co_return;
    }
    co_await Wait::NextFrame();
    // The popup may be destroyed by something else during the 0.15 s, so the completion callback
    // holds a handle and does nothing once it reads null.
    Handle<GameObject> self = gameObject().GetHandle();
    Tweens::Scale(gameObject(), 1.07f, 0.15f)->SetEase(Ease::InQuart)->OnComplete([self, destroyOnOutro] {
        GameObject* o = self.Get();
        if (!o) return;
        if (destroyOnOutro) Destroy(o);
        else o->SetActive(false);
    });
    if (Sprite* blackout = S().mainBlackout.Get()) VelbrookTools::DOAlpha(*blackout, 0, 0.15f)->SetEase(Ease::OutQuad);
    PlayPitched(AudioConfig::SlideSoftReverse, 0.95f, 1.2f);
}

// Returns at once: the popup stays in the scene for a frame plus the 0.15 s tween, and only then
// is it destroyed or deactivated.
void PopupHelper::QuitPopup(bool destroy) { StartCoroutine(AnimatePopUp(false, destroy)); }

void PopupHelper::QuitPopupInstant(bool destroy) {
    // The blackout is made transparent but not destroyed, so the next CreateBlackout can reuse it.
    if (Sprite* blackout = S().mainBlackout.Get()) blackout->SetAlpha(0);
    if (destroy) Destroy(&gameObject());
    else gameObject().SetActive(false);
}

void PopupHelper::RegisterButton(GameObject* button, ClickCallback callback, bool autoButton) {
    RegisterButton(
        button, [callback](const std::any&) {
            if (callback) callback();
        },
        autoButton, std::any());
}

void PopupHelper::RegisterButton(GameObject* button, ClickDelegate del, bool autoButton, std::any obj) {
    if (!button) {
        Log::Warning("REGISTER BUTTON: NO BUTTON");
        return;
    }
    // An inactive button is switched on while its components are set up and switched off again at
    // the end, so registering leaves its visibility as it was.
    const bool wasInactive = !button->ActiveSelf();
    if (wasInactive) button->SetActive(true);
    auto* trigger = button->GetOrAddComponent<EventTrigger>();
    auto* collider = button->GetOrAddComponent<BoxCollider2D>();
    collider->SetIsTrigger(true);
    button->GetOrAddComponent<Widget>();
    // A button tagged "Ignore" keeps the size of its own touch area; its click and press handlers
    // are set all the same.
    if (!button->CompareTag(kIgnoreTag)) {
        collider->SetFollowWidget(true);
        if (autoButton) collider->SetSize(collider->Size() + Vec2{12, 24});
    }
    trigger->onClick.Set([del, obj] {
        if (del) del(obj);
    });
    if (autoButton) {
        Handle<GameObject> target = button->GetHandle();
        trigger->onPress.Set([target] {
            GameObject* b = target.Get();
            if (!b) return;
            // The press lock has to exist before the coroutine starts, because the coroutine only
            // checks a lock it finds and does not add one.
            b->GetOrAddComponent<MoveAnimBtnHelp>();
            AnimateButtonClick(b);
        });
    }
    if (wasInactive) button->SetActive(false);
}

void PopupHelper::AnimateButtonClick(GameObject* button) {
    PopupHelper* host = S().instance.Get();
    if (!host || !button) return;
    host->StartCoroutine(host->ButtonClickCoroutine(button->GetHandle()));
}

Routine PopupHelper::ButtonClickCoroutine(Handle<GameObject> button) {
    GameObject* b = button.Get();
    if (!b) co_return;
    if (auto* lock = b->GetComponent<MoveAnimBtnHelp>()) {
        if (lock->Pressed) co_return;
        // Taken before the first wait, so a second press in the same frame already finds it set.
        // It is released when the shadow's return tween completes, not when the pointer is lifted.
        lock->Pressed = true;
    }
    const std::vector<Sprite*> layers = LayersByHeight(b);
    Handle<BoxCollider2D> collider = b->GetOrAddComponent<BoxCollider2D>()->GetHandle<BoxCollider2D>();
    if (layers.size() < 2) co_return;
    Handle<Sprite> shadow = layers.front()->GetHandle<Sprite>();
    Handle<Sprite> face = layers.back()->GetHandle<Sprite>();
    co_await Wait::NextFrame();

    // The button can be destroyed during any wait, so both layers are checked again after each
    // one.
    if (!face || !shadow) co_return;
    // The rest positions are read before the layers move and serve as the targets of the return.
    // With AddButton's layers, the face goes from 0 to -5 and back, and the shadow from -8 to -3
    // and back.
    const Vec3 facePos = face->transform().LocalPosition();
    const Vec3 shadowPos = shadow->transform().LocalPosition();
    if (BoxCollider2D* c = collider.Get()) c->SetOffset({0, 5});
    face->transform().SetLocalPosition(facePos - Vec3{0, 5, 0});
    shadow->transform().SetLocalPosition(shadowPos + Vec3{0, 5, 0});
    while (PressUtil::GetPress()) co_await Wait::NextFrame();

    // Reset before the layers are checked, so the touch area returns to its place even if a layer
    // vanished while the pointer was held.
    if (BoxCollider2D* c = collider.Get()) c->SetOffset({0, 0});
    if (!face || !shadow) co_return;
    PlayPitched(AudioConfig::ButtonDown, 0.85f, 1.7f);
    // Transform tweens still running on a layer are ended first, so that two of them never drive
    // the same position.
    Tweens::Kill(&face->gameObject(), false, TweenPart::Transform);
    Tweens::MoveLocal(face->gameObject(), facePos, 0.15f, true);
    Tweens::Complete(&shadow->gameObject(), TweenPart::Transform);
    Tweens::MoveLocal(shadow->gameObject(), shadowPos, 0.15f, true)->OnComplete([button] {
        if (GameObject* o = button.Get())
            if (auto* lock = o->GetComponent<MoveAnimBtnHelp>()) lock->Pressed = false;
    });
    // A flash still running is finished before the colour is read; otherwise its brightened colour
    // would be taken for the button's own and kept.
    Tweens::Complete(&face->gameObject(), TweenPart::Color);
    const Color own = face->GetColor();
    VelbrookTools::DoColor(*face, own * 2.0f, own, 0.15f);
}

// Needs no host popup, as it starts a tween and no coroutine. With fewer than two layers it does
// nothing.
void PopupHelper::AnimateButtonPress(GameObject* button) {
    const std::vector<Sprite*> layers = LayersByHeight(button);
    if (layers.size() < 2) return;
    Sprite* face = layers.back();
    Tweens::Rewind(&face->gameObject());
    const Color own = face->GetColor();
    VelbrookTools::DoColor(*face, Color::White() * 1.2f, own, 0.15f);
}

void PopupHelper::ToggleButtonPressed(GameObject* button, bool status) {
    const std::vector<Sprite*> layers = LayersByHeight(button);
    if (layers.size() < 2) return;
    Sprite* shadow = layers.front();
    Sprite* face = layers.back();
    // Truncated to whole units: a shadow 76 high gives 15.2, so the layers move by 15. The moves
    // are relative to the current positions, so each call with true needs one with false to bring
    // the layers back.
    const float offset = static_cast<float>(static_cast<int>(static_cast<float>(shadow->Height()) * 0.2f));
    Tweens::Complete(&face->gameObject());
    const float sign = status ? 1.0f : -1.0f;
    face->transform().SetLocalPosition(face->transform().LocalPosition() - Vec3{0, offset * sign, 0});
    shadow->transform().SetLocalPosition(shadow->transform().LocalPosition() + Vec3{0, offset * sign, 0});
}

void PopupHelper::AnimateButtonSimpleClick(Widget* widget, float scale) {
    if (!widget) return;
    PlayPitched(AudioConfig::ButtonDown, 0.95f, 1.4f);
    GameObject& go = widget->gameObject();
    // Colour and transform tweens are each completed before a new one starts, so quick repeated
    // clicks begin from the resting colour and scale instead of building up.
    Tweens::Complete(&go, TweenPart::Color);
    const Color own = widget->GetColor();
    VelbrookTools::DoColor(*widget, ColorList::Bleach(), own, 0.1f);
    Tweens::Complete(&go, TweenPart::Transform);
    const Vec3 punch = Vec3{1, 1, 1} * scale;
    // The punch goes through the widget's PunchScaleHelp when it has one, with the same size,
    // duration and settings as the plain tween.
    if (auto* helper = go.GetComponent<PunchScaleHelp>()) helper->Play(punch, 0.2f, 1, 0.2f);
    else Tweens::PunchScale(go, punch, 0.2f, 1, 0.2f);
}

}  // namespace qm
