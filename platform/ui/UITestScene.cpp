/*
 * Builds a fixed demonstration tree from code: a background, a panel with labels and a button, and
 * a clipped list. Parents are created before their children, and the status label before the
 * button's handler that captures it. Positions are local to the parent in UI units, and object
 * names form the paths by which the parts are found.
 */
#include "platform/ui/UITestScene.h"

#include <memory>
#include <string>

#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/ScrollView.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"

namespace qm {

namespace {
// Creates a child object carrying a label and returns the label for further styling. The width is
// the caller's; the height starts at the font size plus 8 (52 for size 44) under the ResizeHeight
// overflow mode.
Label* AddLabel(GameObject& parent, const std::string& name, const std::string& text, int size, Vec3 pos, int width,
                int depth) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    auto* l = o->AddComponent<Label>();
    l->SetDimensions(width, size + 8);
    l->SetOverflow(Label::Overflow::ResizeHeight);
    l->SetFontSize(size);
    l->SetText(text);
    l->SetDepth(depth);
    return l;
}

Sprite* AddSprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 pos, int w, int h,
                  int depth) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    auto* s = o->AddComponent<Sprite>();
    s->SetAtlas("UITest");
    s->SetSpriteName(sprite);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}
}  // namespace

void UITestScene::Register(int buildIndex) {
    // The Scene argument is ignored, as Build takes none.
    SceneManager::Register(buildIndex, "UITestScene", [](Scene&) { Build(); });
}

void UITestScene::Build() {
    GameObject* root = UIRoot::Create("UI Root").Get();
    // The size equals the root's default design size, and depth -10 places it below the root's
    // other widgets.
    AddSprite(*root, "Background", "Background_blue_dark", {0, 0, 0}, 720, 1280, -10)->SetType(Sprite::Type::Sliced);

    GameObject* panel = GameObject::Create("Panel", root).Get();
    panel->AddComponent<Panel>()->SetDepth(1);
    panel->transform().SetLocalPosition({0, 300, 0});
    AddSprite(*panel, "Frame", "Frame_white", {0, 0, 0}, 640, 520, 0)->SetColor({0.85f, 0.82f, 0.74f, 1});
    Label* title = AddLabel(*panel, "Title", "Hello from the [FFD700]village[-]!", 44, {0, 190, 0}, 600, 2);
    title->SetEffect(Label::Effect::Outline);
    title->SetEffectColor({0.2f, 0.1f, 0.05f, 1});
    title->SetEffectDistance({2, 2});
    Label* zh = AddLabel(*panel, "TitleZh", "欢迎来到村庄", 44, {0, 120, 0}, 600, 2);
    zh->SetColor({0.35f, 0.15f, 0.05f, 1});
    Label* status = AddLabel(*panel, "Status", "Not tapped yet", 30, {0, 50, 0}, 600, 2);
    status->SetColor({0.1f, 0.1f, 0.1f, 1});

    // A two-layer button: the face sits above its shadow.
    GameObject* button = GameObject::Create("Button", panel).Get();
    button->transform().SetLocalPosition({0, -100, 0});
    // This widget carries no sprite; it gives the collider its size, so one touch area serves both
    // layers of the button.
    auto* bw = button->AddComponent<Widget>();
    bw->SetDimensions(260, 100);
    button->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    // Set 8 units lower, with depths rising from shadow (3) through face (4) to caption (5).
    AddSprite(*button, "Shadow", "Button_green_dark", {0, -8, 0}, 260, 96, 3);
    Sprite* face = AddSprite(*button, "Face", "Button_green", {0, 0, 0}, 260, 96, 4);
    face->SetApplyGradient(true);
    face->SetGradientBottom({0.8f, 0.8f, 0.8f, 1});
    // The caption is a child of the face, so it moves along with it.
    Label* caption = AddLabel(*face->gameObject().GetHandle().Get(), "Caption", "Tap me", 36, {0, 0, 0}, 240, 5);
    caption->SetEffect(Label::Effect::Shadow);
    caption->SetEffectColor({0, 0.25f, 0, 0.8f});
    // A clipped list of 30 cells that scrolls vertically.
    GameObject* list = GameObject::Create("List", root).Get();
    list->transform().SetLocalPosition({0, -330, 0});
    auto* lp = list->AddComponent<Panel>();
    // Panel depth counts before widget depth, so the cells at depths 0 and 1 rank above the other
    // panel's widgets, whose depths reach 5.
    lp->SetDepth(2);
    lp->SetClipping(Panel::Clipping::SoftClip);
    lp->SetBaseClipRegion({0, 0, 640, 520});
    auto* sv = list->AddComponent<ScrollView>();
    sv->movement = ScrollView::Movement::Vertical;
    GameObject* grid = GameObject::Create("Grid", list).Get();
    // The clip region reaches 260 above the list's centre; a cell 68 high centred at 225 ends at
    // 259, just inside it.
    grid->transform().SetLocalPosition({0, 225, 0});
    auto* g = grid->AddComponent<UIGrid>();
    g->arrangement = UIGrid::Arrangement::Horizontal;
    // One cell per row makes a single column. Rows are 76 apart, leaving gaps of 8 between cells
    // 68 high, and the thirtieth cell sits at y = -2204 in the grid.
    g->maxPerLine = 1;
    g->cellHeight = 76;
    // The cells are not positioned here: the grid places them when its Start runs.
    for (int i = 1; i <= 30; ++i) {
        std::string name = "Cell " + std::to_string(i);
        GameObject* cell = GameObject::Create(name, grid).Get();
        Sprite* bg = cell->AddComponent<Sprite>();
        bg->SetAtlas("UITest");
        bg->SetSpriteName(i % 2 ? "Cell_purple" : "Cell_yellow");
        bg->SetDimensions(600, 68);
        bg->SetDepth(0);
        // A gesture belongs to the object whose area took the press, so each cell needs its own
        // collider and DragScrollView for a drag begun on it.
        cell->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
        cell->AddComponent<DragScrollView>();
        Label* l = AddLabel(*cell, "Label", name, 28, {0, 0, 0}, 560, 1);
        l->SetColor(i % 2 ? Color{1, 1, 1, 1} : Color{0.2f, 0.15f, 0, 1});
    }

    // Shared ownership keeps the count alive after Build returns, and copies of the handler share
    // the one number.
    auto counter = std::make_shared<int>(0);
    // A handle rather than a raw pointer, since the handler may outlive the label; a tap is then
    // still counted but shows no text.
    Handle<Label> statusHandle = status->GetHandle<Label>();
    button->AddComponent<EventTrigger>()->onClick.Add([counter, statusHandle] {
        ++*counter;
        if (Label* l = statusHandle.Get())
            l->SetText("Button tapped: " + std::to_string(*counter));
    });
}

}  // namespace qm
