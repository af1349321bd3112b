/*
 * Draws one class's amulet icon and turns a tap on it into a move to the amulet screen. Build
 * makes the child widgets and keeps handles to them; Init must follow, since it binds the class,
 * registers the tap and sets the look from the AmuletDB record. UpdateStats later refreshes the
 * same widgets from a newly fetched record. OriginState is static, so all icons share it, and the
 * last accepted tap decides its value.
 */
#include "heroes/amulets/UI_Amulet.h"

#include <cstdio>

#include "data/AmuletDB.h"
#include "data/AmuletData.h"
#include "heroes/growth/UI_AmuletPopup.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"
#include "shell/util/Core.h"

namespace qm {

namespace {
// Color channels run from 0 to 1, so byte values are divided by 255: 101 / 255.0f is about 0.396.
constexpr Color kLockedTier{101 / 255.0f, 92 / 255.0f, 101 / 255.0f, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
}  // namespace

// Pads the tier to two digits: tier 3 gives "amulet_03", tier 12 gives "amulet_12".
std::string UI_Amulet::TierSprite(int tier) {
    char name[16];
    std::snprintf(name, sizeof name, "amulet_%02d", tier);
    return name;
}

UI_Amulet* UI_Amulet::Build(GameObject& parent, const std::string& name, Vec3 pos, int depth) {
    GameObject* root = GameObject::Create(name, &parent).Get();
    root->transform().SetLocalPosition(pos);
    root->AddComponent<Widget>()->SetDimensions(60, 60);
    auto* a = root->AddComponent<UI_Amulet>();
    Sprite* tier = PopupLayout::AddSpriteChild(*root, "TierBG", "amulet_00", {0, 0, 0}, 60, 60, depth);
    tier->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*tier);
    a->tierBg = tier->GetHandle<Sprite>();
    Sprite* icon = PopupLayout::AddSpriteChild(*root, "Amulet", "", {0, 2, 0}, 42, 42, depth + 1);
    icon->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*icon);
    a->amuletSprite = icon->GetHandle<Sprite>();
    Sprite* lock = PopupLayout::AddSpriteChild(*root, "Lock", "icon_lock", {0, 0, 0}, 26, 30, depth + 3);
    lock->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*lock);
    a->amuletLock = lock->gameObject().GetHandle();
    Sprite* pin = PopupLayout::AddSpriteChild(*root, "Notification", "notification_upgrade", {22, 22, 0}, 22, 22, depth + 4);
    pin->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*pin);
    a->Notification = pin->GetHandle<Sprite>();
    // Index 0 is the white numeral at (0, -28), depth + 6; index 1 is its ink shadow at (1, -30),
    // one depth lower. The order matters: Init and UpdateStats switch the numeral through
    // LevelLabels[0].
    for (int i = 0; i < 2; ++i) {
        Label* l = PopupLayout::AddLabel(*root, i ? "LevelShadow" : "Level", "", 18,
                                         {static_cast<float>(i), -28.0f - 2.0f * static_cast<float>(i), 0}, 60, depth + 6 - i,
                                         i ? HeroArt::kInk : Color::White());
        a->LevelLabels.push_back(l->GetHandle<Label>());
    }
    return a;
}

void UI_Amulet::Init(Enums::HeroClass heroClass) {
    _heroClass = heroClass;
    _data = AmuletDB::GetData(heroClass);
    // The callback holds a handle instead of this, so a tap that arrives after the icon is
    // destroyed finds null and does nothing.
    Handle<UI_Amulet> self = GetHandle<UI_Amulet>();
    PopupHelper::RegisterButton(&gameObject(), [self] { if (auto* a = self.Get()) a->OnAmuletClick(); }, false);
    // A class without a record counts as locked and is drawn with tier 0. That also lets the
    // unlocked branch below use _data without testing it again.
    const bool locked = !_data || _data->IsLocked();
    if (Sprite* s = amuletSprite.Get()) {
        s->SetSpriteName("amulet_" + Enums::ToString(heroClass));
        s->SetColor(locked ? kGrey : Color::White());
    }
    if (Sprite* s = tierBg.Get()) {
        s->SetSpriteName(TierSprite(_data ? _data->TierValue() : 0));
        s->SetColor(locked ? kLockedTier : Color::White());
    }
    if (GameObject* l = amuletLock.Get()) l->SetActive(locked);
    if (Sprite* n = Notification.Get()) n->gameObject().SetActive(_data && _data->IsReadyToUpgrade());
    if (locked) {
        if (!LevelLabels.empty() && LevelLabels[0]) LevelLabels[0]->gameObject().SetActive(false);
    } else {
        Core::RenameLabelArray(LevelLabels, _data->LevelFormatted());
    }
}

// Outside the two screens that show the icon, the tap returns before OriginState, the sound or the
// screen changes.
void UI_Amulet::OnAmuletClick() {
    const Enums::ScreenState state = StateManager::ScreenState();
    if (state != Enums::ScreenState::Heroes && state != Enums::ScreenState::HeroDetails) return;
    OriginState = state;
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::Click);
    if (Sprite* s = tierBg.Get()) {
        // The flash starts at double white and settles within 0.3 seconds on the colour the amulet
        // icon has at that moment, or on white if that sprite is gone.
        const Color to = amuletSprite ? amuletSprite->GetColor() : Color::White();
        WidgetTweens::ColorTo(*s, Color::White() * 2.0f, to, 0.3f);
        Tweens::PunchScale(s->gameObject(), 0.5f, 0.3f);
    }
    StateManager::GoTo(Enums::ScreenState::Amulets, _heroClass);
}

// The marker is refreshed for whichever class this icon shows, but the numeral, lock and colour
// change only on the icon of the popup's selected amulet. That part takes the selected amulet to
// be unlocked. A missing record leaves the widgets as they were.
void UI_Amulet::UpdateStats() {
    _data = AmuletDB::GetData(_heroClass);
    if (!_data) return;
    if (Sprite* n = Notification.Get()) n->gameObject().SetActive(_data->IsReadyToUpgrade());
    if (_heroClass != UI_AmuletPopup::SelectedAmulet) return;
    Core::RenameLabelArray(LevelLabels, _data->LevelFormatted());
    // Undoes what Init did for a locked amulet: the numeral was switched off there, so new text
    // alone would stay invisible.
    if (!LevelLabels.empty() && LevelLabels[0]) LevelLabels[0]->gameObject().SetActive(true);
    if (GameObject* l = amuletLock.Get()) l->SetActive(false);
    if (Sprite* s = amuletSprite.Get()) s->SetColor(Color::White());
}

}  // namespace qm
