#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace qm {

class Sprite;
class TextureWidget;
class Widget;

// The animated logo. As an intro (Intro true) its pieces fly in from black and nothing,
// it waits until the publisher's privacy step has ended (GeneralManager::overSDK) and 0.8 s
// more, and loads scene SceneToLoad behind its own bar (its X scale going from 0.3 to 0.8
// with the load). As an outro (Intro false) it fills its bar, fades its backdrop and its
// pieces away over the freshly loaded lobby and destroys itself; AnimatingLogo is true while
// the outro runs, so the lobby's popups wait.
//
// A caller that changes scene through the logo sets Intro = true and SceneToLoad = 1 and
// adds the template "Prefabs/QuillmoorLogo" under a node of its screen; the intro clears
// Intro after its piece animation, so the lobby's nest places the outro next.
class QuillmoorIntro : public Cloneable<QuillmoorIntro, Behaviour> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/QuillmoorLogo";

    static inline bool AnimatingLogo = false;
    static inline bool Intro = false;
    static inline int SceneToLoad = 1;

    // The pieces of the artwork (wired in the template).
    Handle<Sprite> match, land, leafR, leafF, flowerR, flowerL, shadow, bushR, bushF, topBush, owl, owlPaws, root;
    Handle<TextureWidget> bg;
    Handle<Sprite> loadingBar;
    // The pieces in animation order.
    std::vector<Handle<Sprite>> allAssets;
    std::vector<Vec3> allPos;
    std::vector<Color> allColors;
    Color bgColor{1, 1, 1, 1};

    // Registers the logo template (also under "prefabs/QuillmoorLogo": paths ignore case).
    static void RegisterTemplate();
    // Places the intro under parent: Intro = true, SceneToLoad = scene.
    static void PlaceIntro(GameObject* parent, int scene);
    static void Reset();

    void RemapReferences(const CopyMap& map) override;

protected:
    void Awake() override;

private:
    Routine IntroAnimation();
    Routine OutroAnimation();
};

}  // namespace qm
