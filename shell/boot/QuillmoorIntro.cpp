/*
 * Plays a logo animation in two halves around a scene load. PlaceIntro sets Intro and SceneToLoad
 * and instantiates the template; Awake records each piece's resting position and colour, then
 * starts one of the two routines. The intro tweens darkened, shifted pieces back to rest, waits
 * for GeneralManager::overSDK and loads the scene. The outro starts from the finished picture,
 * fades it out and destroys the object. allPos and allColors run parallel to allAssets, so the
 * three must keep the same order and length.
 */
#include "shell/boot/QuillmoorIntro.h"

#include <algorithm>

#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/boot/GeneralManager.h"
#include "shell/util/ScreenX.h"

namespace qm {

namespace {
// Offsets a piece from its resting place so that the intro's move has a distance to cover; a
// missing piece is skipped.
void Shift(const Handle<Sprite>& piece, Vec3 offset) {
    if (Sprite* s = piece.Get()) {
        Transform& t = s->gameObject().transform();
        t.SetLocalPosition(t.LocalPosition() + offset);
    }
}
}  // namespace

void QuillmoorIntro::Reset() {
    AnimatingLogo = false;
    Intro = false;
    SceneToLoad = 1;
}

void QuillmoorIntro::PlaceIntro(GameObject* parent, int scene) {
    // Both values are set before the template is instantiated, because Awake reads Intro to choose
    // the animation.
    Intro = true;
    SceneToLoad = scene;
    if (!Templates::Instantiate(kTemplatePath, parent)) Log::Error("QuillmoorIntro: the logo template is missing");
}

void QuillmoorIntro::Awake() {
    if (auto* w = gameObject().GetComponent<Widget>()) w->SetAlpha(1);
    AnimatingLogo = false;
    const int W = ScreenX::Width();
    const int H = ScreenX::Height();
    if (TextureWidget* b = bg.Get()) b->SetDimensions(H, H);
    allPos.clear();
    allColors.clear();
    for (const Handle<Sprite>& piece : allAssets) {
        Sprite* s = piece.Get();
        // A missing piece still gets a placeholder entry, which keeps index i the same in all
        // three lists. Position and colour are read before the lines below blacken the piece and
        // Shift moves it.
        allPos.push_back(s ? s->gameObject().transform().Position() : Vec3{});
        allColors.push_back(s ? s->GetColor() : Color::White());
        if (s && Intro) {
            s->SetColor(Color::Black());
            s->gameObject().transform().SetLocalScale(0.0f);
        }
    }
    if (Sprite* bar = loadingBar.Get()) {
        bar->SetWidth(W);
        bar->gameObject().transform().SetLocalPosition({-static_cast<float>(W) / 2, -static_cast<float>(H) / 2, 0});
    }
    // The background colour has to be saved before the intro paints it black, since IntroAnimation
    // tweens back to it.
    if (TextureWidget* b = bg.Get()) bgColor = b->GetColor();
    if (Intro) {
        Shift(match, {0, 20, 0});
        Shift(topBush, {0, 30, 0});
        Shift(owl, {0, -30, 0});
        Shift(owlPaws, {0, -30, 0});
        Shift(land, {0, -20, 0});
        Shift(leafR, {0, -10, 0});
        Shift(leafF, {0, -10, 0});
        Shift(flowerR, {0, -5, 0});
        Shift(flowerL, {0, -5, 0});
        Shift(bushR, {10, 0, 0});
        Shift(bushF, {-10, 0, 0});
        if (TextureWidget* b = bg.Get()) b->SetColor(Color::Black());
        StartCoroutine(IntroAnimation());
    } else {
        StartCoroutine(OutroAnimation());
    }
}

Routine QuillmoorIntro::IntroAnimation() {
    if (Sprite* bar = loadingBar.Get()) {
        bar->gameObject().transform().SetLocalScale(Vec3{0, 0, 0});
        Tweens::ScaleX(bar->gameObject(), 0.3f, 0.8f)->SetEase(Ease::InOutQuad);
    }
    co_await Wait::Seconds(0.1f);
    if (TextureWidget* b = bg.Get()) WidgetTweens::ColorTo(*b, bgColor, 0.5f)->SetEase(Ease::InOutSine);
    for (std::size_t i = 0; i < allAssets.size(); ++i) {
        if (Sprite* s = allAssets[i].Get()) {
            Tweens::Move(s->gameObject(), allPos[i], 0.8f)->SetEase(Ease::OutElastic);
            WidgetTweens::ColorTo(*s, allColors[i], 0.3f);
            Tweens::Scale(s->gameObject(), 1.0f, 0.21f)->SetEase(Ease::OutBack);
        }
        // One frame passes between pieces, so they spring up one after another in list order.
        co_await Wait::NextFrame();
    }
    // Cleared once the pieces are under way, so a later Awake that finds it false plays the outro.
    Intro = false;
    {
        auto privacyDone = Wait::Until([] { return GeneralManager::overSDK; });
        co_await privacyDone;
    }
    // The last piece's move takes 0.8 seconds and the bar's tween to 0.3 began earlier, so both
    // have run out before the loop below sets the bar's scale itself.
    co_await Wait::Seconds(0.8f);
    AsyncOperationPtr op = SceneManager::LoadSceneAsync(SceneToLoad);
    op->allowSceneActivation = false;
    float previous = 0;
    while (!op->isDone) {
        // Tests the value of the previous pass, so the full bar gets a frame on screen before the
        // scene is let in.
        if (previous >= 1.0f) {
            if (Sprite* bar = loadingBar.Get()) {
                Vec3 s = bar->gameObject().transform().LocalScale();
                bar->gameObject().transform().SetLocalScale(Vec3{0.8f, s.y, s.z});
            }
            op->allowSceneActivation = true;
            break;
        }
        // A load progress of 0.9 counts as complete. At 0.45, p is 0.5 and the bar's scale 0.3 +
        // 0.5 * 0.5 = 0.55; at 0.9 it reaches 0.8.
        const float p = std::clamp(op->progress / 0.9f, 0.0f, 1.0f);
        if (Sprite* bar = loadingBar.Get()) {
            Vec3 s = bar->gameObject().transform().LocalScale();
            bar->gameObject().transform().SetLocalScale(Vec3{0.3f + 0.5f * p, s.y, s.z});
        }
        previous = p;
        co_await Wait::NextFrame();
    }
}

Routine QuillmoorIntro::OutroAnimation() {
    AnimatingLogo = true;
    if (Sprite* bar = loadingBar.Get()) {
        // Starts at 0.8, where the intro left the bar, so the two halves join without a jump.
        bar->gameObject().transform().SetLocalScale(Vec3{0.8f, 1, 1});
        Tweens::ScaleX(bar->gameObject(), 1.0f, 0.3f)->SetEase(Ease::InQuint);
    }
    gameObject().SetActive(true);
    co_await Wait::Seconds(0.1f);
    if (TextureWidget* b = bg.Get()) WidgetTweens::Alpha(*b, 0.0f, 1.0f)->SetEase(Ease::InExpo);
    co_await Wait::Seconds(0.4f);
    Handle<GameObject> self = gameObject().GetHandle();
    for (std::size_t j = 0; j < allAssets.size(); ++j) {
        if (Sprite* s = allAssets[j].Get()) {
            WidgetTweens::Alpha(*s, 0.0f, 0.2f)->SetEase(Ease::InQuint);
            auto scale = Tweens::Scale(s->gameObject(), 0.3f, 0.2f)->SetEase(Ease::InQuint);
            if (j + 1 == allAssets.size()) {
                // The last piece in the list starts its tween last, so its end is the moment to
                // destroy the whole object.
                scale->OnComplete([self] {
                    if (GameObject* o = self.Get()) Destroy(o);
                });
            }
        }
        // Waits after even indices only: piece 0 goes alone, then 1 and 2 together, then 3 and 4.
        if (j % 2 == 0) co_await Wait::NextFrame();
    }
    AnimatingLogo = false;
    // With no pieces there is no tween to trigger the destruction, so it happens here.
    if (allAssets.empty()) Destroy(&gameObject());
}

void QuillmoorIntro::RemapReferences(const CopyMap& map) {
    Behaviour::RemapReferences(map);
    for (Handle<Sprite>* h : {&match, &land, &leafR, &leafF, &flowerR, &flowerL, &shadow, &bushR, &bushF, &topBush,
                              &owl, &owlPaws, &root, &loadingBar})
        map.RemapInPlace(*h);
    map.RemapInPlace(bg);
    // The list holds handles of its own, so they are remapped besides the named fields. allPos,
    // allColors and bgColor are plain values that Awake fills.
    for (Handle<Sprite>& h : allAssets) map.RemapInPlace(h);
}

}  // namespace qm
