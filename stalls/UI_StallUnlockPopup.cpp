/*
 * Plays the fairy's three-line speech at a stall's unlocking as one coroutine. Build creates the
 * nodes, Start calls Setup, and Setup hides the bubble and starts Speech. The static Animating
 * flag is the handshake with the stall: it is true while the stall must wait, false once the spell
 * after the second line is cast, and true again when the stall has been opened. Speech has to run
 * to its end, since only there are the tutorial state and the store button put back and the popup
 * destroyed.
 */
#include "stalls/UI_StallUnlockPopup.h"

#include <algorithm>

#include "battle/effects/FXArt.h"
#include "lobby/UI_DarkModeButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/PressUtil.h"
#include "shell/util/ScreenX.h"

namespace qm {

namespace {
Handle<UI_StallUnlockPopup>& Current() {
    static Handle<UI_StallUnlockPopup> h;
    return h;
}
void Tutorial(bool on) {
    if (Events* hub = Events::Instance().Get()) hub->UI_TUTORIAL(on);
}
void StoreButton(bool on) {
    if (!UserProfile::IsDarkModeUnlocked()) return;
    if (auto b = UI_DarkModeButton::Instance()) b->ShowStoreButton(on, 0);
}
// Lines are typed by characters, not bytes, so a multi-byte letter never shows half-drawn.
int Characters(const std::string& s) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80 for them.
    // Counting the other bytes counts characters: a two-byte letter counts once.
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
// Stops at the first byte of character n + 1, so the cut falls between characters. For "aéb" and n
// = 2 the loop passes a and both bytes of é, breaks at i = 3 and returns "aé". If n exceeds the
// length, the whole text comes back.
std::string FirstCharacters(const std::string& s, int n) {
    std::size_t i = 0;
    for (int seen = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == n) break;
    }
    return s.substr(0, i);
}
void Frames(SpriteAnimation* a, const char* prefix, int fps, bool loop) {
    if (!a) return;
    a->SetNamePrefix(prefix);
    a->framesPerSecond = fps;
    a->loop = loop;
    // Rewinding makes the new prefix start at its first frame, wherever the previous animation
    // stood.
    a->ResetToBeginning();
    a->Play();
}
}  // namespace

Handle<UI_StallUnlockPopup> UI_StallUnlockPopup::Instance() { return Current(); }

void UI_StallUnlockPopup::Reset() {
    Current() = {};
    Animating = false;
    Showing = false;
}

void UI_StallUnlockPopup::Awake() { Current() = GetHandle<UI_StallUnlockPopup>(); }

void UI_StallUnlockPopup::Start() { Setup(); }

void UI_StallUnlockPopup::Setup() {
    // The origin is the screen's centre, so minus half the height is the bottom edge: -640 on a
    // height of 1280.
    if (GameObject* b = bottomNode.Get())
        b->transform().SetLocalPosition({0, -static_cast<float>(ScreenX::Height()) / 2.0f, 0});
    // Scale 0 hides the bubble and gives the first line's tween something to grow from.
    if (Sprite* s = speechBubble.Get()) s->gameObject().transform().SetLocalScale({0, 0, 0});
    // Set before the coroutine starts, so the stall is held back from the first frame on.
    Animating = true;
    if (Sprite* f = flash.Get()) {
        f->SetDimensions(ScreenX::Width(), ScreenX::Height());
        f->SetAlpha(0);
    }
    StartCoroutine(Speech());
}

Routine UI_StallUnlockPopup::Speech() {
    Tutorial(true);
    Showing = true;
    if (GameObject* m = fairyMover.Get()) m->transform().SetLocalPosition({0, kFairyStartY, 0});
    co_await Wait::NextFrame();
    if (GameObject* m = fairyMover.Get()) Tweens::MoveLocalY(*m, 0, 2.7f)->SetEase(Ease::InOutQuart);
    co_await Wait::Seconds(1.5f);
    StoreButton(false);
    line_ = 0;
    while (line_ < 3) {
        const std::string text = LanguageManager::Get(kLineKeys[line_]);
        if (Label* l = fairyLabel.Get()) l->SetText("");
        if (Sprite* s = speechBubble.Get()) Tweens::Scale(s->gameObject(), 1.0f, 0.5f)->SetEase(Ease::OutQuart);
        if (auto sm = SoundManager::Instance()) sm->PlayPitchedSfx(AudioConfig::FairyTalk, Random::Range(0.9f, 1.1f), false, 0.1f);
        co_await Wait::Seconds(0.6f);
        // Two characters a frame; the line stays complete on screen until the pointer is held.
        int count = 0;
        const int length = Characters(text);
        // Holding the pointer ends the wait at any time, also in the middle of typing.
        while (!PressUtil::GetPress()) {
            count += 2;
            // The limit of length + 1 lets an odd last character through: with 5 characters the
            // counts are 2, 4 and 6, and the 6 is cut to 5. After that the label is left alone.
            if (count <= length + 1)
                if (Label* l = fairyLabel.Get()) l->SetText(FirstCharacters(text, std::min(count, length)));
            co_await Wait::NextFrame();
        }
        // A press during typing would otherwise leave the line cut off.
        if (Label* l = fairyLabel.Get()) l->SetText(text);
        if (Sprite* s = speechBubble.Get()) {
            // Finishes a growing tween that may still run, so it does not work against the
            // shrinking one.
            Tweens::Complete(&s->gameObject());
            Tweens::Scale(s->gameObject(), 0.0f, 0.1f)->SetEase(Ease::InQuint);
        }
        co_await Wait::Seconds(0.2f);
        if (line_ != 1) {
            ++line_;
            continue;
        }
        // The spell after the second line releases the stall's inauguration.
        co_await Wait::Seconds(0.3f);
        // At 12 frames a second the half-second wait leaves time for six attack frames before the
        // idle loop returns.
        Frames(fairyAnimation.Get(), "Fairy_attack_", 12, false);
        co_await Wait::Seconds(0.5f);
        Frames(fairyAnimation.Get(), "Fairy_idle_", 6, true);
        // From here the stall may be opened, while the third line is still to be spoken.
        Animating = false;
        if (Sprite* f = flash.Get()) WidgetTweens::Alpha(*f, 1, 0, 0.5f)->SetEase(Ease::InQuad);
        ++line_;
    }
    // The stall sets the flag again when the player's tap has opened it.
    while (!Animating) co_await Wait::NextFrame();
    if (Sprite* s = fairySprite.Get()) {
        WidgetTweens::Alpha(*s, 0, 0.5f);
        Tweens::Scale(s->gameObject(), 0.0f, 0.5f)->SetEase(Ease::InBack);
    }
    // Matches the length of the fade and the shrink, so both are seen before the popup goes.
    co_await Wait::Seconds(0.5f);
    Showing = false;
    // Nobody speaks any more: a later stall's inauguration must not wait on this speech.
    Animating = false;
    StoreButton(true);
    Tutorial(false);
    // Destruction comes last because the coroutine belongs to this object and still needs its
    // fields above.
    Destroy(&gameObject());
}

void UI_StallUnlockPopup::Build(GameObject& root, UI_StallUnlockPopup& popup) {
    popup.bottomNode = GameObject::Create("bottomNode", &root);
    GameObject* bottom = popup.bottomNode.Get();
    popup.fairyMover = GameObject::Create("fairyMover", bottom);
    GameObject* mover = popup.fairyMover.Get();
    // The fairy stands at the bottom left, her bubble above her towards the middle.
    GameObject* fairy = GameObject::Create("Fairy", mover).Get();
    fairy->transform().SetLocalPosition({-200, 330, 0});
    auto* sprite = fairy->AddComponent<Sprite>();
    sprite->SetAtlas(FXArt::FairyAtlas);
    sprite->SetSpriteName("Fairy_idle_00");
    sprite->SetDimensions(240, 240);
    sprite->SetDepth(902);
    popup.fairySprite = sprite->GetHandle<Sprite>();
    auto* frames = fairy->AddComponent<SpriteAnimation>();
    frames->SetNamePrefix("Fairy_idle_");
    frames->framesPerSecond = 6;
    frames->snap = false;
    popup.fairyAnimation = frames->GetHandle<SpriteAnimation>();
    // The bubble hangs from the bottom node, not from the mover, so it keeps its place while the
    // fairy rises.
    Sprite* bubble = PopupLayout::AddSpriteChild(*bottom, "speechBubble", "Panel_dark", {60, 560, 0}, 560, 190, 903,
                                                 Color{0.97f, 0.95f, 0.9f, 1});
    bubble->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*bubble);
    popup.speechBubble = bubble->GetHandle<Sprite>();
    Label* label = PopupLayout::AddLabel(bubble->gameObject(), "fairyLabel", "", 30, {0, 50, 0}, 500, 904,
                                         Color{0.2f, 0.12f, 0.25f, 1});
    popup.fairyLabel = label->GetHandle<Label>();
    // The flash is a child of the root and stays centred when Setup moves the bottom node. Its
    // depth of 905 puts it over the fairy, the bubble and the text.
    Sprite* f = PopupLayout::AddSpriteChild(root, "flash", "Blackout_black", {0, 0, 0}, 2000, 3000, 905, Color{1, 1, 1, 0});
    PopupLayout::HideArtName(*f);
    popup.flash = f->GetHandle<Sprite>();
}

}  // namespace qm
