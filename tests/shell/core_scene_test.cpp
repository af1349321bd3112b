/*
 * Exercises the shell's helpers for scene objects on small hand-built trees: searching,
 * collecting, copying, spacing rows, making UI elements from a template, converting screen offsets
 * and tweening widgets. Most tests build objects with Make, call one helper and then read names,
 * transforms or components back. The offset test also changes the application's screen size and
 * adds a UI root, and the tween test has to run frames before its results show.
 */
#include <string>
#include <vector>

#include "platform/core/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"
#include "shell/boot/CameraResolutionFixer.h"
#include "shell/util/Core.h"
#include "shell/util/VectorX.h"
#include "shell/util/VelbrookTools.h"
#include "tests/shell/shell_test_support.h"

namespace qm::test {
namespace {

class CoreScene : public ShellTest {
protected:
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent).Get();
    }
};

// Reduces labels to their objects' names, so that one comparison covers both which labels were
// found and in what order.
std::vector<std::string> Names(const std::vector<Label*>& labels) {
    std::vector<std::string> out;
    for (Label* l : labels) out.push_back(l->gameObject().Name());
    return out;
}

TEST_F(CoreScene, SearchesAreDepthFirstAndSeeInactiveObjects) {
    GameObject* root = Make("Root");
    GameObject* x = Make("X", root);
    GameObject* y = Make("Y", x);
    GameObject* z = Make("Z", root);
    // Shares its name with the root's second child but sits deeper, under X and Y. Only the search
    // order decides which of the two is found.
    GameObject* deepZ = Make("Z", y);
    root->AddComponent<Label>();
    y->AddComponent<Label>();
    z->AddComponent<Label>();
    // Switches off the whole X branch, Y and the deep Z included; the searches below must still
    // find objects there.
    x->SetActive(false);

    EXPECT_EQ(Core::FindObject(root, "Root"), root);
    EXPECT_EQ(Core::FindObject(root, "Z"), deepZ) << "the X branch comes before the second child";
    EXPECT_EQ(Core::FindObject(root, "missing"), nullptr);
    EXPECT_EQ(Core::FindObject(nullptr, "Z"), nullptr);

    // The flag says whether the starting object itself counts. With false the search begins at its
    // children, and the first label met is the one on Y.
    EXPECT_EQ(Core::FindComponent<Label>(root, true), root->GetComponent<Label>());
    EXPECT_EQ(Core::FindComponent<Label>(root, false), y->GetComponent<Label>());
    EXPECT_EQ(Core::FindComponent<Label>(nullptr, true), nullptr);
    // The name is resolved first, to the deep Z, and the search doesn't move on to the other Z,
    // which does have a label.
    EXPECT_EQ(Core::FindComponentUnder<Label>(root, "Z"), nullptr) << "the deep Z has no label";
    EXPECT_EQ(Core::FindComponentUnder<Label>(root, "Y"), y->GetComponent<Label>());
}

TEST_F(CoreScene, CollectingSkipsObjectsTaggedIgnoreButNotTheirChildren) {
    GameObject* a = Make("A");
    GameObject* b = Make("B", a);
    GameObject* c = Make("C", b);
    GameObject* d = Make("D", a);
    for (GameObject* o : {a, b, c, d}) o->AddComponent<Label>();
    b->SetTag(Core::kIgnoreTag);
    EXPECT_EQ(Names(Core::FindAllComponents<Label>(a)), (std::vector<std::string>{"A", "C", "D"}));
    // B keeps its tag, so now both are skipped. The starting object gets no exception, and its
    // children are still visited.
    a->SetTag(Core::kIgnoreTag);
    EXPECT_EQ(Names(Core::FindAllComponents<Label>(a)), (std::vector<std::string>{"C", "D"}));
    EXPECT_TRUE(Core::FindAllComponents<Label>(nullptr).empty());

    EXPECT_EQ(Core::GetOrAddComponent<Label>(a), a->GetComponent<Label>());
    // A has no Sprite yet, so this call must add one, while the Label call above returns the
    // existing component.
    EXPECT_NE(Core::GetOrAddComponent<Sprite>(a), nullptr);
    EXPECT_EQ(Core::GetOrAddComponent<Sprite>(nullptr), nullptr);
}

TEST_F(CoreScene, CopiesStandAtTheOriginalsWorldPositionWithScaleOne) {
    GameObject* parent = Make("Parent");
    parent->transform().SetLocalPosition({5, 0, 0});
    parent->transform().SetLocalScale(2.0f);
    GameObject* go = Make("Item", parent);
    go->transform().SetLocalPosition({10, 20, 0});
    go->transform().SetLocalScale(3.0f);
    go->AddComponent<Label>();

    GameObject* copy = Core::Duplicate(go).Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), parent);
    // The parent stands at 5 with scale 2, so the item's local 10 and 20 become 25 and 40 in the
    // world. The copy must stand there too, although its scale is reset.
    EXPECT_EQ(copy->transform().Position(), go->transform().Position());
    EXPECT_EQ(copy->transform().LocalScale(), (Vec3{1, 1, 1}));

    go->SetActive(false);
    EXPECT_FALSE(Core::Duplicate(go)->ActiveSelf());
    // Switched back on so that the row copies below start from an active object.
    go->SetActive(true);

    struct Case {
        int amount;
        bool inclusive;
        std::size_t size;
    };
    // With inclusive set, the original takes the first place, so 3 means itself and two copies;
    // otherwise all three are new. Amounts below one count as one: 0 gives a single copy and -2
    // just the original.
    for (Case c : {Case{3, true, 3}, Case{3, false, 3}, Case{0, false, 1}, Case{-2, true, 1}}) {
        auto row = Core::Duplicate(go, c.amount, c.inclusive);
        ASSERT_EQ(row.size(), c.size) << c.amount << " " << c.inclusive;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (c.inclusive && i == 0) {
                EXPECT_EQ(row[0].Get(), go);
                continue;
            }
            EXPECT_NE(row[i].Get(), go);
            EXPECT_EQ(row[i]->transform().LocalScale(), (Vec3{3, 3, 3})) << "copies of a row take the local scale";
        }
    }

    Label* label = go->GetComponent<Label>();
    // The component version takes the amount first and returns the labels of the copies, not their
    // objects.
    auto labels = Core::Duplicate(3, label, true);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0], label);
    EXPECT_NE(labels[1], label);
    EXPECT_NE(labels[1], nullptr);
    EXPECT_EQ(Core::Duplicate(2, label, false).size(), 2u);
    LogCapture log;
    // Unlike the object version, an amount of 0 isn't raised to one here: the list is empty and a
    // warning is logged.
    EXPECT_TRUE(Core::Duplicate(0, label, true).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "gives no entry"));
}

TEST_F(CoreScene, RowsAreSpacedAndTheirParentCentredInWholeUnits) {
    struct Case {
        int offset;
        float parentScale;
        float parentX;  // parent starts at 100
    };
    // Three gaps: half the row is 3 x offset / 2 in integers, times the parent's x scale, truncated.
    for (Case c : {Case{30, 2, 10}, Case{25, 2, 26}, Case{25, 1.5f, 45}}) {
        SetUp();
        GameObject* parent = Make("Row");
        parent->transform().SetLocalPosition({100, 7, 0});
        parent->transform().SetLocalScale(Vec3{c.parentScale, 1, 1});
        std::vector<GameObject*> items;
        for (int i = 0; i < 4; ++i) {
            items.push_back(Make("I" + std::to_string(i), parent));
            // Items start at different x values to show that the spacing is added to where they
            // are: with offset 30, item 2 goes from 2 to 62.
            items.back()->transform().SetLocalPosition({static_cast<float>(i), 0, 0});
        }
        Core::ArrayArray(items, c.offset);
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(items[static_cast<std::size_t>(i)]->transform().LocalPosition().x, i + i * c.offset);
        EXPECT_FLOAT_EQ(parent->transform().LocalPosition().x, c.parentX) << c.offset << " " << c.parentScale;
        EXPECT_FLOAT_EQ(parent->transform().LocalPosition().y, 7);
    }
    Core::ArrayArray(std::vector<GameObject*>{}, 10);  // nothing to do
}

TEST_F(CoreScene, LayeredLabelsShareOneTextAndOneVisibility) {
    std::vector<Label*> layers;
    for (int i = 0; i < 3; ++i) layers.push_back(Make("Layer" + std::to_string(i))->AddComponent<Label>());
    Core::RenameLabelArray(layers, "Play");
    Core::ReActiveArray(layers, false);
    for (Label* l : layers) {
        EXPECT_EQ(l->Text(), "Play");
        EXPECT_FALSE(l->gameObject().ActiveSelf());
    }
}

TEST_F(CoreScene, UIElementsComeFromTheirTemplate) {
    Templates::Register(Core::kUIElementTemplate, [](GameObject& root) { root.AddComponent<Sprite>()->SetSpriteName("Star"); });
    GameObject* parent = Make("Parent");
    parent->transform().SetLocalPosition({50, 0, 0});
    // The name is treated as a format text, so doubled braces come out as single ones. The last
    // argument chooses whether the position is local to the parent or in the world.
    Sprite* local = Core::CreateUIElement("Star{{1}}", parent, {1, 2, 0}, true);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->SpriteName(), "Star") << "the template's own sprite is kept";
    EXPECT_EQ(local->gameObject().Name(), "Star{1}");
    EXPECT_EQ(local->gameObject().Parent(), parent);
    EXPECT_EQ(local->transform().LocalPosition(), (Vec3{1, 2, 0}));
    Sprite* world = Core::CreateUIElement("W", parent, {1, 2, 0}, false);
    EXPECT_EQ(world->transform().Position(), (Vec3{1, 2, 0}));
    // The parent stands at 50, so world x 1 is local 1 - 50 = -49.
    EXPECT_EQ(world->transform().LocalPosition(), (Vec3{-49, 2, 0}));
}

TEST_F(CoreScene, ScreenOffsetsScaleByTheLongerSide) {
    struct Case {
        int w, h;
        float x, y, worldX, worldY;
    };
    // An offset becomes twice its pixels divided by the longer side, whichever way the screen is
    // turned: 2 x 64 / 1280 = 0.1 and 2 x 512 / 2048 = 0.5. The z value passes through unchanged.
    for (Case c : {Case{720, 1280, 64, 128, 0.1f, 0.2f}, Case{1280, 720, 64, 128, 0.1f, 0.2f},
                   Case{1536, 2048, 512, -1024, 0.5f, -1.0f}}) {
        Application::SetScreenSize(c.w, c.h);
        Vec3 p = VectorX::AddOffset(c.x, c.y, {1, 1, 5});
        EXPECT_NEAR(p.x, 1 + c.worldX, 1e-5f);
        EXPECT_NEAR(p.y, 1 + c.worldY, 1e-5f);
        EXPECT_EQ(p.z, 5);
        EXPECT_NEAR(VectorX::AddOffsetX(c.x, {}).x, c.worldX, 1e-5f);
        EXPECT_NEAR(VectorX::AddOffsetY(c.y, {}).y, c.worldY, 1e-5f);
    }
    // Once the UI's virtual size is in force, 640 x the root's height is the screen.
    Application::SetScreenSize(1080, 2400);
    GameObject* root = UIRoot::Create("UI Root").Get();
    Make("Fixer", root)->AddComponent<CameraResolutionFixer>();
    // Dividing by the real longer side of 2400 would give about 0.133, so 0.2 shows that the
    // virtual size has taken over.
    EXPECT_NEAR(VectorX::AddOffsetY(160, {}).y, 0.2f, 1e-5f);  // 2 x 160 / 1600
    // The local versions just add, with no screen scaling: 1 + 3 = 4 and 1 - 4 = -3.
    EXPECT_EQ(VectorX::LocalOffset(3, -4, {1, 1, 1}), (Vec3{4, -3, 1}));
    EXPECT_EQ(VectorX::LocalOffsetX(3, {}), (Vec3{3, 0, 0}));
    EXPECT_EQ(VectorX::LocalOffsetY(-1, {}), (Vec3{0, -1, 0}));
}

TEST_F(CoreScene, WidgetTweensTargetTheWidgetsObject) {
    Widget* w = Make("W")->AddComponent<Widget>();
    TweenPtr alpha = VelbrookTools::DOAlpha(*w, 0.2f, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(w->Alpha(), 0.2f) << "the start value is written at once";
    Engine::RunFrames(30, kFrame);
    EXPECT_FLOAT_EQ(w->Alpha(), 1.0f);

    VelbrookTools::DoColor(*w, Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, 1.0f);
    EXPECT_EQ(w->GetColor(), (Color{1, 0, 0, 1}));
    // This form has no start value and fades from the widget's current alpha. It runs beside the
    // colour tween on the same object.
    VelbrookTools::DOAlpha(*w, 0.0f, 1.0f);
    Frames(1);
    // Completing by object jumps both running tweens to their ends; the first alpha tween has
    // already finished and isn't counted. Blue comes from the colour tween and the final alpha of
    // 0 from the alpha tween.
    EXPECT_EQ(Tweens::Complete(&w->gameObject()), 2) << "both tweens belong to the widget's object";
    EXPECT_EQ(w->GetColor(), (Color{0, 0, 1, 0}));
    TweenPtr colour = VelbrookTools::DoColor(*w, Color{0, 1, 0, 1}, 1.0f);
    // The test still holds the tween's pointer, so its state can be read after the widget is gone.
    // The frames let the destruction take effect and the tween notice it.
    Destroy(&w->gameObject());
    Frames(2);
    EXPECT_FALSE(colour->IsActive()) << "the tween ended with its widget";
}

}  // namespace
}  // namespace qm::test
