// When a widget's anchors place it: at its Start (the default), or every frame once asked,
// also when asked after the widget has been running a while.
#include "tests/platform/ui_test_support.h"

namespace qm::test {
namespace {

class UiWidgetAnchor : public UiTest {
protected:
    // A 100-wide target at x 0 and a widget anchored 10 to the right of its right edge.
    Widget* Follower(const std::string& name, GameObject*& target) {
        target = Area(root, name + "-target", 0, 0, 100, 100);
        GameObject* o = GameObject::Create(name, root).Get();
        o->transform().SetLocalPosition({60 + 10 + 10, 0, 0});
        Widget* w = o->AddComponent<Widget>();
        w->SetDimensions(20, 20);
        w->SetAnchor(target);
        return w;
    }
    static float X(const Widget* w) { return w->gameObject().transform().LocalPosition().x; }
};

TEST_F(UiWidgetAnchor, AWidgetPlacedEveryFrameFollowsItsTargetAndOthersStayWhereStartPutThem) {
    GameObject* stillTarget = nullptr;
    GameObject* movingTarget = nullptr;
    Widget* still = Follower("Still", stillTarget);
    Widget* follower = Follower("Follower", movingTarget);
    Frames(3);
    const float start = X(still);
    ASSERT_FLOAT_EQ(X(follower), start);

    // Asked only now, after frames in which the widget had nothing to do every frame.
    follower->SetUpdateAnchorsWhen(Widget::AnchorUpdate::OnUpdate);
    for (float dx : {40.0f, -25.0f}) {
        stillTarget->transform().SetLocalPosition({dx, 0, 0});
        movingTarget->transform().SetLocalPosition({dx, 0, 0});
        Frames(1);
        EXPECT_FLOAT_EQ(X(follower), start + dx) << "follows its target in the frame it moved";
        EXPECT_FLOAT_EQ(X(still), start) << "placed at its Start only";
    }
    follower->SetUpdateAnchorsWhen(Widget::AnchorUpdate::OnStart);
    movingTarget->transform().SetLocalPosition({0, 0, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(X(follower), start - 25) << "no longer placed every frame";
}

}  // namespace
}  // namespace qm::test
