/*
 * Builds a row of mode buttons from one template, paints each by its state and turns a tap into a
 * change of level mode. Setup reads the stored mode, createButton clones and places the buttons,
 * and ReflashUI paints them. A tap goes to ChangeClick, which stores the mode and raises the
 * notice; the repaint comes back through ChangeLevelMode. The colour tables, the child order of a
 * button and the button names have to stay in step, since the code finds things by index or name.
 */
#include "lobby/loot/Quillmoor_ModeButtonMgr.h"

#include "lobby/loot/LootArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/Quillmoor_UserDataMgr.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"

namespace qm::Orsina {

namespace {
// These values index the colour tables directly, so their order must match the entries there.
constexpr int kSelected = 0, kAvailable = 1, kLocked = 2;

Sprite* SpriteOf(GameObject* o) { return o ? o->GetComponent<Sprite>() : nullptr; }
Label* LabelOf(GameObject* o) { return o ? o->GetComponent<Label>() : nullptr; }
// Shows the text for a language key together with the error sound; each part is skipped if its
// manager does not exist.
void Message(const std::string& key) {
    if (GeneralManager* manager = GeneralManager::Instance().Get()) manager->CreatMessageLevelPop(LanguageManager::Get(key));
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::Error);
}
}  // namespace

int Quillmoor_ModeButtonMgr::IndexOfName(const std::string& name) {
    for (int i = 0; i < static_cast<int>(std::size(kModes)); ++i)
        if (name == kModes[i].buttonName) return i;
    return 0;
}

void Quillmoor_ModeButtonMgr::Awake() {
    if (Events* hub = Events::Instance().Get()) {
        hub->UI_On_LevelMode.Add(this, &Quillmoor_ModeButtonMgr::ChangeLevelMode);
        // Remembered so that OnDestroy removes the handler only if it was really added; the hub
        // may be absent at Awake.
        subscribed_ = true;
    }
}

void Quillmoor_ModeButtonMgr::OnDestroy() {
    if (!subscribed_) return;
    if (Events* hub = Events::Instance().Get()) hub->UI_On_LevelMode.Remove(this, &Quillmoor_ModeButtonMgr::ChangeLevelMode);
    subscribed_ = false;
}

void Quillmoor_ModeButtonMgr::Start() { Setup(); }

void Quillmoor_ModeButtonMgr::Setup() {
    _nowIndex = Enums::ToInt(Quillmoor_UserDataMgr::GetInstance().LevelModeIndex());
    createButton();
}

void Quillmoor_ModeButtonMgr::createButton() {
    GameObject* templ = _button.Get();
    // The template must be set before Start; without it the row stays empty and only a warning is
    // logged.
    if (!templ) {
        Log::Warning("Quillmoor_ModeButtonMgr: no button template");
        return;
    }
    // Only the clones are destroyed on a rebuild. The template serves as button 0 and is needed
    // again as the source of the new clones.
    for (std::size_t i = 1; i < _buttons.size(); ++i)
        if (GameObject* old = _buttons[i].Get(); old && old != templ) Destroy(old);
    _buttons.clear();
    // Capped by the mode table, so a larger _maxCount cannot read past kModes.
    const int count = std::min<int>(_maxCount, static_cast<int>(std::size(kModes)));
    for (int i = 0; i < count; ++i) {
        GameObject* button = i == 0 ? templ : GameObject::Instantiate(*templ, templ->Parent()).Get();
        button->SetName(kModes[i].buttonName);
        Vec3 p = templ->transform().LocalPosition();
        // With the defaults the five buttons stand at -126, -63, 0, 63 and 126, centred on the
        // row. Only x is replaced; y and z come from the template.
        p.x = _startOffsetX + static_cast<float>(i) * _offsetX;
        button->transform().SetLocalPosition(p);
        const std::string text = LanguageManager::Get(kModes[i].textKey);
        if (Label* main = LabelOf(button->Child(1))) {
            main->SetText(text);
            // The caption is three stacked labels, so the two layers under the main one need the
            // same text or they would show through as different words.
            for (int c = 0; c < 2; ++c)
                if (Label* l = LabelOf(main->gameObject().Child(c))) l->SetText(text);
        }
        Handle<Quillmoor_ModeButtonMgr> self = GetHandle<Quillmoor_ModeButtonMgr>();
        Handle<GameObject> me = button->GetHandle();
        // Handles are captured because the row or the button may be gone by the time of a tap. The
        // button passes itself, and ChangeClick works out the mode from its name.
        PopupHelper::RegisterButton(button, [self, me] {
            if (Quillmoor_ModeButtonMgr* row = self.Get()) row->ChangeClick(std::any(me.Get()));
        }, true);
        _buttons.push_back(button->GetHandle());
    }
    ReflashUI();
}

void Quillmoor_ModeButtonMgr::Paint(GameObject& button, int state, const std::string& frame) {
    // _label0Color has only two entries, one for open buttons and one for locked: states 0 and 1
    // use entry 0, state 2 uses entry 1. The other tables have three and take the state itself.
    const int labelState = state == kLocked ? 1 : 0;
    if (Sprite* s = SpriteOf(&button)) {
        s->SetSpriteName(frame);
        s->SetColor(Core::GetColor(_buttonColor[state]));
    }
    if (Sprite* relief = SpriteOf(button.Child(0))) relief->SetColor(Core::GetColor(_buttonVolumeColor[state]));
    if (Label* main = LabelOf(button.Child(1))) {
        main->SetColor(Core::GetColor(_label0Color[labelState]));
        main->SetEffectColor(Core::GetColor(_label0OutColor[state]));
        if (Label* second = LabelOf(main->gameObject().Child(0))) {
            second->SetColor(Core::GetColor(_label1Color[state]));
            second->SetEffectColor(Core::GetColor(_label1OutColor[state]));
        }
        // Only the outline is coloured here; Build gives this label a fully transparent face, so
        // it adds just its outline beneath the others.
        if (Label* third = LabelOf(main->gameObject().Child(1)))
            third->SetEffectColor(Core::GetColor(_label2OutColor[state]));
    }
    if (GameObject* lock = button.Child(2)) lock->SetActive(state == kLocked);
}

void Quillmoor_ModeButtonMgr::ReflashUI() {
    // Counts the modes that can be chosen. With Normal open it is 2, so buttons 0 and 1 are
    // painted available and 2 to 4 locked; otherwise only button 0 is available.
    const int open = UserProfile::LevelNormalUnlock() ? 2 : 1;
    for (int i = 0; i < static_cast<int>(_buttons.size()); ++i)
        if (GameObject* b = _buttons[i].Get()) Paint(*b, i >= open ? kLocked : kAvailable, _buttonName[1]);
    // Painted after the loop so that the selected look replaces the available or locked one. An
    // index outside the row leaves no button selected.
    if (_nowIndex >= 0 && _nowIndex < static_cast<int>(_buttons.size()))
        if (GameObject* b = _buttons[_nowIndex].Get()) Paint(*b, kSelected, _buttonName[0]);
}

void Quillmoor_ModeButtonMgr::ChangeClick(const std::any& button) {
    // The pointer form of any_cast gives null for a value of another type instead of throwing.
    // That, a null button and an unknown name all count as index 0, the easy mode.
    const auto* object = std::any_cast<GameObject*>(&button);
    const int index = object && *object ? IndexOfName((*object)->Name()) : 0;
    if (index == _nowIndex) return;
    const bool normalOpen = UserProfile::LevelNormalUnlock();
    // While Normal is closed, a tap on any other mode than easy is dropped without a message.
    if (!normalOpen) {
        if (index != 0) return;
    } else if (index == _maxDataCount) {
        // With the default limit of 2 this is the difficult button: the message says which of two
        // reasons applies, and the mode stays as it was either way.
        Message(UserProfile::LevelDifficultUnlock() ? "comesoon" : "lockChapter");
        return;
    } else if (index > _maxDataCount) {
        Message("comesoon");
        return;
    }
    _nowIndex = index;
    // Stored before the notice goes out, because ChangeLevelMode reads the mode back from the user
    // data and would otherwise restore the old one.
    Quillmoor_UserDataMgr::GetInstance().SetLevelModeIndex(static_cast<Enums::LevelMode>(index));
    if (Events* hub = Events::Instance().Get()) hub->UI_ON_LEVELMODE();
}

void Quillmoor_ModeButtonMgr::ChangeLevelMode() {
    _nowIndex = Enums::ToInt(Quillmoor_UserDataMgr::GetInstance().LevelModeIndex());
    ReflashUI();
}

GameObject* Quillmoor_ModeButtonMgr::GetTutorialButton(const std::string& name) const {
    for (const Handle<GameObject>& h : _buttons)
        if (GameObject* b = h.Get(); b && b->Name() == name) return b;
    return nullptr;
}

void Quillmoor_ModeButtonMgr::TutorialEventAction() {
    // Goes through ChangeClick like a tap, so it does nothing if Normal is closed or already
    // chosen.
    if (GameObject* normal = GetTutorialButton("normal")) ChangeClick(std::any(normal));
}

Quillmoor_ModeButtonMgr* Quillmoor_ModeButtonMgr::Build(GameObject& parent) {
    GameObject* root = GameObject::Create("LevelModes", &parent).Get();
    // Sizes below are in the row's own units: a 60 wide button shows as 108, and the 63 step as
    // 113.4.
    root->transform().SetLocalScale({1.8f, 1.8f, 1});
    auto* row = root->AddComponent<Quillmoor_ModeButtonMgr>();
    LootArt::Register();
    GameObject* button = GameObject::Create("Button", root).Get();
    auto* frame = button->AddComponent<Sprite>();
    frame->SetAtlas(LootArt::kAtlas);
    frame->SetSpriteName("StoneBGframeButtonLight");
    frame->SetDimensions(60, 34);
    frame->SetDepth(70);
    frame->SetType(Sprite::Type::Sliced);
    // Paint reaches the children by position, so relief, label and lock must be created in this
    // order, and likewise Label1 before Label2 under the main label.
    LootArt::AddSprite(*button, "Relief", "StoneBGframeButtonVolume", {0, 0, 0}, 60, 34, 71)->SetType(Sprite::Type::Sliced);
    Label* main = PopupLayout::AddLabel(*button, "Label", "", 13, {0, 1, 0}, 58, 74, Color::White());
    main->SetEffect(Label::Effect::Outline);
    Label* second = PopupLayout::AddLabel(main->gameObject(), "Label1", "", 13, {0, -1, 0}, 58, 73, Color::White());
    second->SetEffect(Label::Effect::Outline);
    Label* third = PopupLayout::AddLabel(main->gameObject(), "Label2", "", 13, {0, -2, 0}, 58, 72, Color{0, 0, 0, 0});
    third->SetEffect(Label::Effect::Outline);
    // One line each: a long mode name shrinks to the button rather than wrapping under the lock.
    for (Label* l : {main, second, third}) {
        l->SetOverflow(Label::Overflow::ShrinkContent);
        l->SetMaxLineCount(1);
        l->SetDimensions(52, 20);
    }
    LootArt::AddSprite(*button, "Lock", "ModeLock", {22, 10, 0}, 14, 16, 75);
    row->_button = button->GetHandle();
    return row;
}

}  // namespace qm::Orsina
