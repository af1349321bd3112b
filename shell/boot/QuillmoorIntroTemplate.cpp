// The template of the animated logo, "Prefabs/QuillmoorLogo": a square backdrop, the logo's
// pieces (a woodland scene with the game's name on its banner) and the logo's own progress bar
// along the bottom of the screen, on a panel drawn above every screen.
#include <string>

#include "platform/core/Templates.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/boot/QuillmoorIntro.h"

namespace qm {

namespace {
// The depth of the panel as a whole; the depths 0 to 10 given to the widgets below only order them
// within that panel.
constexpr int kDepth = 500;

// Makes one sprite of the logo and returns a handle to it, so that the component keeps no raw
// pointers to its pieces.
Handle<Sprite> Piece(GameObject& parent, const std::string& name, const std::string& art, Vec3 pos, int w, int h,
                     int depth, Color colour) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, art, pos, w, h, depth, colour);
    PopupLayout::HideArtName(*s);
    return s->GetHandle<Sprite>();
}

// Fills the root object of the template. The component is added early and its handles are set as
// the children come into being, so allAssets can be put together only after the last piece.
void Build(GameObject& root) {
    PopupLayout::AddPanel(root, kDepth);
    auto* fader = root.AddComponent<Widget>();
    fader->SetDimensions(720, 1280);
    auto* logo = root.AddComponent<QuillmoorIntro>();

    GameObject* bgObject = GameObject::Create("Backdrop", &root).Get();
    auto* bg = bgObject->AddComponent<TextureWidget>();
    // Larger than the 720 x 1280 area on both sides: centred, it reaches 490 units past the left
    // and right edges and 210 past the top and bottom.
    bg->SetDimensions(1700, 1700);
    bg->SetColor({0.09f, 0.12f, 0.2f, 1});
    bg->SetDepth(0);
    logo->bg = bg->GetHandle<TextureWidget>();
    // Placeholder art names itself unless it carries text of its own.
    GameObject::Create("Blank", bgObject)->AddComponent<Label>()->SetText("");

    GameObject* art = GameObject::Create("Logo", &root).Get();
    // The pieces are placed relative to this node, so the banner at y -330 ends up at -250 under
    // the root.
    art->transform().SetLocalPosition({0, 80, 0});
    logo->shadow = Piece(*art, "Shadow", "Shadow_black", {0, -250, 0}, 460, 40, 1, {0, 0, 0, 0.45f});
    logo->land = Piece(*art, "Land", "Land_green_dark", {0, -200, 0}, 520, 90, 2, {0.36f, 0.55f, 0.25f, 1});
    logo->root = Piece(*art, "Root", "Root_brown", {0, -120, 0}, 60, 150, 3, {0.45f, 0.3f, 0.18f, 1});
    logo->bushR = Piece(*art, "BushR", "Bush_green", {170, -150, 0}, 150, 90, 4, {0.3f, 0.62f, 0.3f, 1});
    logo->bushF = Piece(*art, "BushF", "Bush_green", {-170, -150, 0}, 150, 90, 4, {0.3f, 0.62f, 0.3f, 1});
    logo->leafR = Piece(*art, "LeafR", "Leaf_green", {95, 60, 0}, 110, 60, 5, {0.42f, 0.72f, 0.34f, 1});
    logo->leafF = Piece(*art, "LeafF", "Leaf_green", {-95, 60, 0}, 110, 60, 5, {0.42f, 0.72f, 0.34f, 1});
    // Created after the leaves but given a lower depth, so it is drawn behind them.
    logo->topBush = Piece(*art, "TopBush", "Bush_green_dark", {0, 150, 0}, 300, 140, 4, {0.22f, 0.48f, 0.26f, 1});
    logo->owl = Piece(*art, "Owl", "Owl_brown", {0, 20, 0}, 150, 170, 6, {0.62f, 0.44f, 0.26f, 1});
    // One depth above the owl, because the two overlap: the owl reaches down to y -65 and the paws
    // up to -56.
    logo->owlPaws = Piece(*art, "OwlPaws", "Paws_yellow", {0, -70, 0}, 90, 28, 7, {0.95f, 0.78f, 0.3f, 1});
    logo->flowerR = Piece(*art, "FlowerR", "Flower_pink", {210, -95, 0}, 54, 54, 6, {0.95f, 0.5f, 0.65f, 1});
    logo->flowerL = Piece(*art, "FlowerL", "Flower_yellow", {-210, -95, 0}, 54, 54, 6, {1, 0.86f, 0.35f, 1});
    logo->match = Piece(*art, "Match", "Banner_purple", {0, -330, 0}, 560, 120, 8, {0.42f, 0.28f, 0.62f, 1});
    // A child of the banner, so it moves along with that piece and needs no entry of its own in
    // allAssets.
    Label* name = PopupLayout::AddLabel(logo->match->gameObject(), "Title", LanguageManager::Get("game_title"), 64,
                                        {0, 0, 0}, 520, 9, {1, 0.93f, 0.65f, 1});
    name->SetEffect(Label::Effect::Outline);
    name->SetEffectColor({0.16f, 0.08f, 0.24f, 1});
    logo->allAssets = {logo->shadow, logo->land,  logo->root,    logo->bushR,   logo->bushF,
                       logo->leafR,  logo->leafF, logo->topBush, logo->owl,     logo->owlPaws,
                       logo->flowerR, logo->flowerL, logo->match};

    Sprite* bar = PopupLayout::AddSpriteChild(root, "Bar", "Bar_green", {-360, -640, 0}, 720, 12, 10,
                                              {0.55f, 0.85f, 0.4f, 1});
    // With this pivot the position is the bar's bottom left corner and scaling X stretches it to
    // the right: at 0.3 it is 216 units long, at 0.8 it is 576.
    bar->SetRawPivot(Pivot::BottomLeft);
    PopupLayout::HideArtName(*bar);
    logo->loadingBar = bar->GetHandle<Sprite>();
}
}  // namespace

void QuillmoorIntro::RegisterTemplate() {
    // The check lets this be called again without registering the path twice.
    if (!Templates::Exists(kTemplatePath)) Templates::Register(kTemplatePath, [](GameObject& r) { Build(r); });
}

}  // namespace qm
