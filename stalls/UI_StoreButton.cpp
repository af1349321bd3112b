/*
 * Keeps the lobby's side bubbles in step with the stall records through two static lists: All,
 * which gives a button its index, and Actives, whose order decides the slot on screen. Build only
 * creates the objects; SetupNotification then wires the tap and enters the lists, and must run in
 * stall order because AddToNotications and RemoveNotication take an index into All. After that,
 * UpdateNotifications compares records with Actives and calls those two where they disagree. A tap
 * takes a separate path through SelectStore, which plays feedback and asks StoreManager to centre
 * the village.
 */
#include "stalls/UI_StoreButton.h"

#include <algorithm>

#include "battle/effects/FXManager.h"
#include "data/ColorList.h"
#include "data/EnemyDB.h"
#include "data/EnemyData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/state/StateManager.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_Store.h"
#include "stalls/visuals/UI_StoreWidgets.h"

namespace qm {

namespace {
constexpr const char* kBubbleAtlas = "CollectionFXAtlas";
constexpr const char* kBadgeAtlas = "HeroesAtlas";

// Null stands both for an index out of range and for a button that no longer exists, so callers
// need one check only.
UI_StoreButton* At(int index) {
    if (index < 0 || index >= static_cast<int>(UI_StoreButton::All.size())) return nullptr;
    return UI_StoreButton::All[static_cast<std::size_t>(index)].Get();
}

int SlotOf(const UI_StoreButton* b) {
    for (std::size_t i = 0; i < UI_StoreButton::Actives.size(); ++i)
        if (UI_StoreButton::Actives[i].Get() == b) return static_cast<int>(i);
    return -1;
}

// An immediate change first ends the tweens on the object; a fade still running would otherwise
// overwrite the alpha set here on its next step.
void Fade(Widget* w, float alpha, float duration) {
    if (!w) return;
    if (duration <= 0) {
        Tweens::Kill(&w->gameObject());
        w->SetAlpha(alpha);
    } else {
        WidgetTweens::Alpha(*w, alpha, duration);
    }
}
}  // namespace

// Slots run downwards from the anchor: slot 0 lies at y -110, slot 2 at -110 - 2 * 84 = -278.
Vec3 UI_StoreButton::GetPos(int i) { return {-100, static_cast<float>(-yHeight - i * yGap), 0}; }

// The order of the tests is the priority: a stall that is ready both to upgrade and to collect
// shows the upgrade badge.
std::string UI_StoreButton::BadgeSprite(const StoreData& data) {
    if (data.IsReadyToUpgrade()) return "notification_upgrade";
    if (data.IsReadyToCollect()) return "notification_coin";
    if (data.IsReadyToOpen()) return "notification_blue";
    return "notification";
}

UI_StoreButton* UI_StoreButton::Build(GameObject& anchor, Enums::EnemyType type) {
    // Stall types lie three apart, so the type divided by 3 gives the stall's index, the same sum
    // as in LevelIndex.
    GameObject* go = GameObject::Create("StoreButton" + std::to_string(Enums::ToInt(type) / 3), &anchor).Get();
    auto* fader = go->AddComponent<Widget>();
    fader->SetDimensions(80, 80);
    auto* button = go->AddComponent<UI_StoreButton>();
    button->Fader = fader->GetHandle<Widget>();
    GameObject* thumb = GameObject::Create("Thumbnail", go).Get();
    auto* pic = thumb->AddComponent<Sprite>();
    pic->SetAtlas(kBubbleAtlas);
    pic->SetDepth(40);
    pic->SetDimensions(72, 72);
    button->ThumbnailButton = thumb->GetHandle();
    button->ThumbnailSprite = pic->GetHandle<Sprite>();
    GameObject* badge = GameObject::Create("Notification", go).Get();
    badge->transform().SetLocalPosition({26, 26, 0});
    auto* b = badge->AddComponent<Sprite>();
    b->SetAtlas(kBadgeAtlas);
    b->SetDepth(41);
    b->SetDimensions(30, 30);
    button->Notification = b->GetHandle<Sprite>();
    button->StallType = type;
    return button;
}

void UI_StoreButton::Awake() {
    // The bubble starts invisible until SetupNotification decides. Build assigns Fader only after
    // adding this component, so the widget on the object itself serves when the handle is still
    // empty.
    if (Widget* f = Fader.Get()) f->SetAlpha(0);
    else if (auto* w = gameObject().GetComponent<Widget>()) w->SetAlpha(0);
}

StoreData* UI_StoreButton::Data() const {
    return StallType == Enums::EnemyType::None ? nullptr : UserProfile::GetStoreData(StallType);
}

void UI_StoreButton::SetupNotification(Enums::EnemyType type) {
    // A collider on the thumbnail is taken as the sign that the tap is already wired. The callback
    // holds a handle, not this, so a tap after the button's destruction does nothing.
    if (GameObject* thumb = ThumbnailButton.Get(); thumb && !thumb->GetComponent<BoxCollider2D>()) {
        Handle<UI_StoreButton> self = GetHandle<UI_StoreButton>();
        RegisterButton(thumb, [self] {
            if (UI_StoreButton* b = self.Get()) b->SelectStore();
        }, false);
    }
    if (type != Enums::EnemyType::None) StallType = type;
    UpdateButton();
    // The slot is read before the button joins Actives, so it equals the index the button is about
    // to get. A button without a badge is placed there too, but stays hidden and takes no slot.
    const int slot = static_cast<int>(Actives.size());
    gameObject().transform().SetLocalPosition(GetPos(slot));
    const StoreData* data = Data();
    if (data && data->IsNotifiable()) {
        Actives.push_back(GetHandle<UI_StoreButton>());
        // The lower the slot, the longer the fade-in: 2.4 s for slot 0, 4.8 s for slot 4.
        if (slot < showCap) Fade(Fader.Get(), 1, 2.4f + 0.6f * static_cast<float>(slot));
        else Fade(Fader.Get(), 0, 0);
    } else {
        Fade(Fader.Get(), 0, 0);
    }
    // Added whether or not it carries a badge, since the position in All has to match the stall
    // index.
    All.push_back(GetHandle<UI_StoreButton>());
}

void UI_StoreButton::UpdateButton() {
    const StoreData* data = Data();
    if (!data) return;
    if (Sprite* n = Notification.Get()) {
        n->SetSpriteName(BadgeSprite(*data));
        n->MakePixelPerfect();
    }
    if (Sprite* t = ThumbnailSprite.Get()) {
        const auto enemy = EnemyDB::GetEnemyData(StallType);
        t->SetSpriteName((enemy ? enemy->Prefix : std::string("blob")) + "_bubble");
        t->MakePixelPerfect();
    }
}

void UI_StoreButton::SelectStore() {
    if (GameObject* thumb = ThumbnailButton.Get()) {
        if (Sprite* t = ThumbnailSprite.Get()) WidgetTweens::ColorTo(*t, ColorList::Bleach(), Color::White(), 0.8f);
        // Ends a punch still running from an earlier tap so that scales do not pile up; the
        // restriction to the transform spares the colour flash started just above.
        Tweens::Kill(thumb, true, TweenPart::Transform);
        Tweens::PunchScale(*thumb, 0.4f, 0.2f, 10, 1);
    }
    auto manager = StoreManager::Instance();
    if (manager) {
        const int index = LevelIndex();
        if (index < static_cast<int>(manager->Stores().size()))
            if (UI_Store* stall = manager->Stores()[static_cast<std::size_t>(index)].Get())
                if (UI_StoreWidgets* w = stall->Widgets.Get()) w->BounceStall(1);
    }
    if (auto sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::TickHigh);
    // The feedback above plays on any screen, but the village moves only while the lobby is
    // showing and its manager exists.
    if (StateManager::ScreenState() != Enums::ScreenState::MainLobby || !manager) return;
    auto selected = manager->SelectedStoreView();
    if (selected && selected->StallType == StallType) return;
    manager->CenterOn(LevelIndex());
}

void UI_StoreButton::ShowButton() {
    // Relies on AddToNotications having just appended this button, which makes the last index its
    // slot.
    const int slot = static_cast<int>(Actives.size()) - 1;
    // A slide begun by an earlier removal would go on pulling the button away from the slot set
    // next.
    Tweens::Kill(&gameObject(), true, TweenPart::Transform);
    gameObject().transform().SetLocalPosition(GetPos(slot));
    // Slot showCap itself may show: a later addition can make a sixth bubble visible.
    Fade(Fader.Get(), slot <= showCap ? 1.0f : 0.0f, 0);
}

void UI_StoreButton::AddToNotications(int index) {
    if (All.empty()) return;
    UI_StoreButton* b = At(index);
    if (!b) return;
    // A button already listed keeps its slot and only gets its badge refreshed, so repeated calls
    // add no duplicates.
    if (SlotOf(b) < 0) {
        Actives.push_back(b->GetHandle<UI_StoreButton>());
        b->ShowButton();
    }
    b->UpdateButton();
}

void UI_StoreButton::RemoveNotication(int index, bool forceHide) {
    if (All.empty() || index < 0 || index >= static_cast<int>(All.size())) return;
    UI_StoreButton* b = At(index);
    if (!b) {
        Log::Warning("Null Notification: " + std::to_string(index));
        return;
    }
    const int slot = SlotOf(b);
    if (slot < 0) return;
    const StoreData* data = b->Data();
    // A stall that still needs the player, say for an upgrade after its coins were collected,
    // keeps its slot and just changes badge, unless forceHide insists.
    if (data && data->IsNotifiable() && !forceHide) {
        b->UpdateButton();
        return;
    }
    if (GameObject* thumb = b->ThumbnailButton.Get()) {
        const Vec3 at = thumb->transform().Position();
        FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::BigPoof, at);
        FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::Sparkles, at);
    }
    Fade(b->Fader.Get(), 0, 0.3f);
    Actives.erase(Actives.begin() + slot);
    // The buttons behind the gap move up one slot each. Removing slot 1 of seven brings the old
    // slot 5 to slot 4, the last one under showCap, and that one fades in.
    for (std::size_t i = static_cast<std::size_t>(slot); i < Actives.size(); ++i) {
        UI_StoreButton* next = Actives[i].Get();
        if (!next) continue;
        Tweens::MoveLocal(next->gameObject(), GetPos(static_cast<int>(i)), 0.9f);
        if (static_cast<int>(i) == showCap - 1) Fade(next->Fader.Get(), 1, 0.2f);
    }
}

void UI_StoreButton::UpdateNotifications() {
    // The loop runs over All because the calls inside it insert into and erase from Actives.
    for (std::size_t i = 0; i < All.size(); ++i) {
        UI_StoreButton* b = All[i].Get();
        if (!b) continue;
        const StoreData* data = b->Data();
        if (!data) continue;
        const bool active = SlotOf(b) >= 0;
        if (active && !data->IsNotifiable()) RemoveNotication(static_cast<int>(i), false);
        else if (!active && data->IsNotifiable()) AddToNotications(static_cast<int>(i));
    }
}

std::vector<int> UI_StoreButton::ActiveIndexes() {
    std::vector<int> out;
    for (const auto& h : Actives)
        if (const UI_StoreButton* b = h.Get()) out.push_back(b->LevelIndex());
    return out;
}

// The lists are static and outlive the buttons. Left filled, they would make the next set-up
// append behind stale entries, and the indexes would no longer match the stalls.
void UI_StoreButton::Reset() {
    Actives.clear();
    All.clear();
}

}  // namespace qm
