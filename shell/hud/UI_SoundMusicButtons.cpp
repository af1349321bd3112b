/*
 * Builds and runs the music, sound and suggestion toggles shared by several popups. BuildToggles
 * creates the rows and fills the popup's handles; SetupSoundMusicButtons then registers the taps,
 * loads the stored states, picks up the template's colours and draws. A tap goes to a Clicked
 * handler, which flips the state through a Toggle method, and DrawToggle paints the result. Music
 * and sound are stored by their Clicked handlers or the sound manager, whereas the suggestion is
 * stored inside its Toggle method.
 */
#include "shell/hud/UI_SoundMusicButtons.h"

#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/audio/AudioConfig.h"
#include "shell/util/Core.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/audio/SoundManager.h"
#include "shell/util/VelbrookTools.h"

namespace qm {

namespace {

// Gives the fallback both when the list is too short and when the label itself is gone.
Color LabelColor(const std::vector<Handle<Label>>& labels, std::size_t i, Color fallback) {
    Label* l = i < labels.size() ? labels[i].Get() : nullptr;
    return l ? l->GetColor() : fallback;
}

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::Click, false);
}

// Joins two localised texts with a space: for music that is on, the text of options_pop_music
// followed by that of options_pop_on.
std::string Caption(const char* key, bool on) {
    return LanguageManager::Get(key) + " " + LanguageManager::Get(on ? "options_pop_on" : "options_pop_off");
}

}  // namespace

void UI_SoundMusicButtons::SetupSoundMusicButtons() {
    // The handlers hold a handle, so a tap that outlives the popup is ignored.
    Handle<UI_SoundMusicButtons> self = GetHandle<UI_SoundMusicButtons>();
    if (Sprite* b = SoundButton.Get())
        RegisterButton(&b->gameObject(), [self] {
            if (auto* p = self.Get()) p->ToggleSoundButtonClicked();
        }, true);
    if (Sprite* b = MusicButton.Get())
        RegisterButton(&b->gameObject(), [self] {
            if (auto* p = self.Get()) p->ToggleMusicButtonClicked();
        }, true);
    auto& storage = OrsinaSDK_StorageMgr::GetInstance();
    // A stored 1 means on; any other number reads as off.
    musicOn = storage.GetInt(SoundManager::kMusicKey, 1, true) == 1;
    soundOn = storage.GetInt(SoundManager::kSfxKey, 1, true) == 1;

    // The colours must be read before the first draw, since DrawToggle writes over them. With
    // music stored as on, drawing first would put the on colours on the music labels, and they
    // would then be picked up as the off colours.
    OnColor = LabelColor(SoundLabels, 0, Color::White());
    OnColorSec = LabelColor(SoundLabels, 1, Color::Black());
    OffColor = LabelColor(MusicLabels, 0, Color::White());
    OffColorSec = LabelColor(MusicLabels, 1, Color::Black());
    buttonColor = SoundButton ? SoundButton->GetColor() : Color::White();
    buttonColorOff = MusicButton ? MusicButton->GetColor() : Color::White();

    // Passing true draws the loaded state without flipping, storing or animating it.
    ToggleMusicButton(true);
    ToggleSoundButton(true);

    if (Sprite* b = SuggestionButton.Get()) {
        RegisterButton(&b->gameObject(), [self] {
            if (auto* p = self.Get()) p->SuggestionButtonClicked();
        }, true);
        // Loaded before the draw, which also clears the board when the suggestion is found off.
        suggestionOn = storage.GetBool(kSuggestionKey, true, false);
        ToggleSuggestionButton(true);
    }
}

// Paints one toggle and, unless firstsy is set, adds the tap animation. Button, icon and labels
// may each be missing and are then skipped. Label 0 takes the main colour and label 1 the
// second-layer colour, so the order of the list matters.
void UI_SoundMusicButtons::DrawToggle(bool on, bool firstsy, Sprite* button, Sprite* icon, const std::string& iconName,
                                      const std::vector<Handle<Label>>& labels, const std::string& text,
                                      bool tintButton) {
    if (icon) {
        icon->SetSpriteName(iconName);
        icon->MakePixelPerfect();
    }
    Core::RenameLabelArray(labels, text);
    if (Label* first = labels.size() > 0 ? labels[0].Get() : nullptr) first->SetColor(on ? OnColor : OffColor);
    if (Label* second = labels.size() > 1 ? labels[1].Get() : nullptr) second->SetColor(on ? OnColorSec : OffColorSec);
    const Color tint = on ? buttonColor : buttonColorOff;
    if (button) {
        // A flash from an earlier tap ends on the tint of the previous state, so it is finished
        // before the new tint is set and cannot write over it later.
        Tweens::Complete(&button->gameObject());
        button->SetColor(tint);
    }
    if (firstsy) return;
    if (icon) {
        Tweens::Complete(&icon->gameObject());
        Tweens::PunchScale(icon->gameObject(), Vec3{0.5f, 0.5f, 0.5f}, 0.2f, 10, 1);
        // Ends a flash still running, so that quick taps do not leave two colour tweens on the
        // icon. The new one starts at three times white and settles on white.
        Tweens::Complete(&icon->gameObject(), TweenPart::Color);
        VelbrookTools::DoColor(*icon, Color::White() * 3.0f, Color::White(), 0.2f);
    }
    // Ends on the tint already set above, so the button rests in the same colour with or without
    // the flash. Of the three toggles, music is the one that asks for it.
    if (tintButton && button) VelbrookTools::DoColor(*button, Color::White() * 2.0f, tint, 0.3f);
}

void UI_SoundMusicButtons::ToggleMusicButton(bool firstsy) {
    // Flips the state in memory and leaves storing to ToggleMusicButtonClicked; a caller passing
    // false directly changes the picture but not the setting.
    if (!firstsy) musicOn = !musicOn;
    DrawToggle(musicOn, firstsy, MusicButton.Get(), MusicIcon.Get(), musicOn ? "music_icon" : "music_icon_off",
               MusicLabels, Caption("options_pop_music", musicOn), true);
}

void UI_SoundMusicButtons::ToggleSoundButton(bool firstsy) {
    if (!firstsy) soundOn = !soundOn;
    DrawToggle(soundOn, firstsy, SoundButton.Get(), SoundIcon.Get(), soundOn ? "sfx_icon" : "sfx_icon_off", SoundLabels,
               Caption("options_pop_sound", soundOn), false);
}

void UI_SoundMusicButtons::ToggleSuggestionButton(bool firstsy) {
    if (!firstsy) {
        suggestionOn = !suggestionOn;
        // Stored in the flip branch, so drawing the state on opening writes nothing.
        OrsinaSDK_StorageMgr::GetInstance().SetBool(kSuggestionKey, suggestionOn, false);
    }
    DrawToggle(suggestionOn, firstsy, SuggestionButton.Get(), SuggestionIcon.Get(),
               suggestionOn ? "suggestion_on" : "suggestion_off", SugestionLabels,
               LanguageManager::Get(suggestionOn ? "pause_pop_suggestion" : "pause_pop_suggestionoff"), false);
    if (!suggestionOn) CancelBoardSuggestion();
}

void UI_SoundMusicButtons::CancelBoardSuggestion() {}

void UI_SoundMusicButtons::ToggleMusicButtonClicked() {
    // The flip comes first because the calls below pass on the new musicOn.
    ToggleMusicButton(false);
    // The stored setting is what counts; without a sound manager it is stored directly.
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->SetMusicAvailability(musicOn);
    else OrsinaSDK_StorageMgr::GetInstance().SetInt(SoundManager::kMusicKey, musicOn ? 1 : 0, true);
    PlayClick();
}

void UI_SoundMusicButtons::ToggleSoundButtonClicked() {
    ToggleSoundButton(false);
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->SetSfxAvailability(soundOn);
    else OrsinaSDK_StorageMgr::GetInstance().SetInt(SoundManager::kSfxKey, soundOn ? 1 : 0, true);
    // Requested after the new setting is passed on, so the click falls under the new state rather
    // than the old one.
    PlayClick();
}

void UI_SoundMusicButtons::SuggestionButtonClicked() {
    ToggleSuggestionButton(false);
    PlayClick();
}

// Must run before SetupSoundMusicButtons, which registers and draws through the handles filled
// here. Rows follow the order of the list: with top = 100, music sits at 100, sound at -20 and the
// suggestion at -140.
void UI_SoundMusicButtons::BuildToggles(GameObject& window, UI_SoundMusicButtons& popup, bool withSuggestion,
                                        float top) {
    // One row of the list. The name is also what decides, further down, which of the popup's
    // handles the row fills.
    struct Look {
        const char* name;
        const char* sprite;
        const char* icon;
        Color tint, text, textSec;
    };
    // The template draws sound in its on style and music in its off style; the suggestion
    // starts drawn on.
    const Color onTint{0.45f, 0.78f, 0.42f, 1}, offTint{0.62f, 0.62f, 0.66f, 1};
    const Color onText = Color::White(), onTextSec{0.08f, 0.32f, 0.08f, 1};
    const Color offText{0.93f, 0.93f, 0.93f, 1}, offTextSec{0.25f, 0.25f, 0.28f, 1};
    std::vector<Look> looks = {{"MusicButton", "Toggle_white", "music_icon_off", offTint, offText, offTextSec},
                               {"SoundButton", "Toggle_white", "sfx_icon", onTint, onText, onTextSec}};
    if (withSuggestion)
        looks.push_back({"SuggestionButton", "Toggle_white", "suggestion_on", onTint, onText, onTextSec});
    float y = top;
    for (const Look& look : looks) {
        GameObject* b = GameObject::Create(look.name, &window).Get();
        b->transform().SetLocalPosition({0, y, 0});
        Sprite* button = PopupLayout::AddSprite(*b, look.sprite, 460, 96, 3, look.tint);
        // The shadow is the lowest layer and the button itself the highest (see PopupHelper).
        PopupLayout::HideArtName(
            *PopupLayout::AddSpriteChild(*b, "Shadow", "Toggle_dark", {0, -8, 0}, 460, 96, 2, {0.3f, 0.3f, 0.32f, 1}));
        Sprite* icon = PopupLayout::AddSpriteChild(*b, "Icon", look.icon, {-170, -2, 0}, 72, 72, 5);
        // The second label lies one depth below the first and is shifted by (2, -3), so it shows
        // as an edge around the main text.
        Label* second = PopupLayout::AddLabel(*b, "LabelSec", "", 36, {42, -3, 0}, 300, 4, look.textSec);
        Label* first = PopupLayout::AddLabel(*b, "Label", "", 36, {40, 0, 0}, 300, 5, look.text);
        // Main text first, second layer after it: DrawToggle and the colour pick-up go by these
        // positions.
        std::vector<Handle<Label>> labels = {first->GetHandle<Label>(), second->GetHandle<Label>()};
        Handle<Sprite> bh = button->GetHandle<Sprite>(), ih = icon->GetHandle<Sprite>();
        if (std::string(look.name) == "MusicButton") {
            popup.MusicButton = bh, popup.MusicIcon = ih, popup.MusicLabels = labels;
        } else if (std::string(look.name) == "SoundButton") {
            popup.SoundButton = bh, popup.SoundIcon = ih, popup.SoundLabels = labels;
        } else {
            // Takes any name not matched above, so a further kind of toggle needs a branch of its
            // own before this one.
            popup.SuggestionButton = bh, popup.SuggestionIcon = ih, popup.SugestionLabels = labels;
        }
        // Rows are 96 high, so a step of 120 leaves 24 between them.
        y -= 120;
    }
}

}  // namespace qm
