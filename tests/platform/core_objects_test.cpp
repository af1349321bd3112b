/*
 * Exercises the object tree: handles and destruction, lookup by name and component, transforms and
 * parenting, templates and deep copies, and the component cast. Tests build small trees with
 * GameObject::Create and, where destruction is deferred, run Engine::Frame before looking at the
 * result. World maps and casts are checked against a second, plain way of getting the same answer:
 * FreshWorld multiplies the local maps again, and dynamic_cast answers for ComponentCast.
 */
#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "tests/platform/core_test_support.h"

namespace qm::test {
namespace {

class ObjectsTest : public CoreTest {};

struct Holder {
    // Being static, this handle outlives the test that sets it, so that test has to reset it.
    static inline Handle<GameObject> held;
};

TEST_F(ObjectsTest, HandlesReadNullAfterTheFrameOfDestroy) {
    auto target = GameObject::Create("Target");
    Holder::held = target;  // held by a static
    struct Watcher : Behaviour {
        Handle<GameObject> other;
        bool sawNull = false;
        // Written anew in each Update, so it tells what the handle read in the latest frame only.
        void Update() override { sawNull = !other; }
    };
    auto watcherObj = GameObject::Create("Watcher");
    auto* w = watcherObj->AddComponent<Watcher>();
    w->other = target;  // held by another object

    Destroy(target.Get());
    Engine::Frame(kFrame);
    EXPECT_TRUE(Holder::held.IsNull());
    EXPECT_EQ(Holder::held.Get(), nullptr);
    // A second frame is needed: in the first one Update runs before the target goes at the end of
    // the frame, so the watcher still sees it there.
    Engine::Frame(kFrame);
    EXPECT_TRUE(w->sawNull);
    EXPECT_EQ(GameObject::Find("Target"), nullptr);
    Holder::held.Reset();
}

TEST_F(ObjectsTest, DestroyingAParentDestroysChildrenAndComponents) {
    auto parent = GameObject::Create("P");
    auto child = GameObject::Create("C", parent.Get());
    struct Marker : Component {};
    // The handle is taken while the component lives; the raw pointer from AddComponent could not
    // be tested after the frame.
    auto mark = child->AddComponent<Marker>()->GetHandle<Marker>();
    Destroy(parent.Get());
    Engine::Frame(kFrame);
    EXPECT_FALSE(child);
    EXPECT_FALSE(mark);
}

TEST_F(ObjectsTest, DestroyedComponentLeavesItsObject) {
    struct Marker : Component {};
    auto obj = GameObject::Create("A");
    auto* m = obj->AddComponent<Marker>();
    auto h = m->GetHandle<Marker>();
    Destroy(m);
    // Destroy only schedules the removal, so the component can still be found until the frame
    // ends.
    EXPECT_NE(obj->GetComponent<Marker>(), nullptr);
    Engine::Frame(kFrame);
    EXPECT_EQ(obj->GetComponent<Marker>(), nullptr);
    EXPECT_FALSE(h);
    EXPECT_TRUE(obj);
}

TEST_F(ObjectsTest, FindByNameAndPathSkipsInactive) {
    auto root = GameObject::Create("Root");
    auto a = GameObject::Create("A", root.Get());
    auto b = GameObject::Create("B", a.Get());
    EXPECT_EQ(GameObject::Find("B"), b.Get());
    EXPECT_EQ(GameObject::Find("Root/A/B"), b.Get());
    EXPECT_EQ(root->FindChild("A/B"), b.Get());
    // FindChild takes its argument as a path starting at the direct children, so a grandchild's
    // bare name finds nothing; FindDeep searches further down.
    EXPECT_EQ(root->FindChild("B"), nullptr);
    EXPECT_EQ(root->FindDeep("B"), b.Get());
    EXPECT_EQ(b->Path(), "Root/A/B");
    // B itself stays active; it drops out of the global search because its parent is inactive.
    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    EXPECT_EQ(root->FindChild("A/B"), b.Get());  // child lookup includes inactive
}

TEST_F(ObjectsTest, SiblingOrder) {
    auto root = GameObject::Create("Root");
    auto a = GameObject::Create("A", root.Get());
    auto b = GameObject::Create("B", root.Get());
    auto c = GameObject::Create("C", root.Get());
    // The order goes from A B C to B C A, then C B A once C is first, and C A B after the last
    // move.
    a->SetAsLastSibling();
    EXPECT_EQ(root->Child(0), b.Get());
    EXPECT_EQ(a->SiblingIndex(), 2);
    c->SetAsFirstSibling();
    EXPECT_EQ(root->Child(0), c.Get());
    // An index past the end is clamped: with three children, 99 puts B at 2.
    b->SetSiblingIndex(99);
    EXPECT_EQ(root->Child(2), b.Get());
}

TEST_F(ObjectsTest, ComponentQueries) {
    struct Tagged : Component {
        int id;
        explicit Tagged(int i) : id(i) {}
    };
    auto root = GameObject::Create("Root");
    auto mid = GameObject::Create("Mid", root.Get());
    auto leaf = GameObject::Create("Leaf", mid.Get());
    mid->AddComponent<Tagged>(1);
    leaf->AddComponent<Tagged>(2);
    EXPECT_EQ(root->GetComponent<Tagged>(), nullptr);
    // Both Mid and Leaf carry the component; the one nearer the root is returned.
    EXPECT_EQ(root->GetComponentInChildren<Tagged>()->id, 1);
    // The search upwards starts at the object itself, so Leaf's own 2 is found before Mid's 1.
    EXPECT_EQ(leaf->GetComponentInParent<Tagged>()->id, 2);
    EXPECT_EQ(root->GetComponentsInChildren<Tagged>().size(), 2u);
    // Switching Mid off hides Leaf's component as well, since Leaf is no longer active in the
    // hierarchy; passing true brings inactive objects back into the search.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Tagged>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Tagged>(true)->id, 1);
    struct Plain : Component {};
    auto* p1 = root->GetOrAddComponent<Plain>();
    EXPECT_EQ(root->GetOrAddComponent<Plain>(), p1);
}

TEST_F(ObjectsTest, WorldAndLocalPositions) {
    auto parent = GameObject::Create("P");
    parent->transform().SetLocalPosition({100, 50});
    parent->transform().SetLocalScale({2, 2, 1});
    parent->transform().SetLocalRotationZ(90);
    auto child = GameObject::Create("C", parent.Get());
    child->transform().SetLocalPosition({10, 0});
    // Scale applies first, then rotation, then translation: (10, 0) doubles to (20, 0), turns by
    // 90 degrees to (0, 20), and moves by (100, 50) to (100, 70).
    Vec3 w = child->transform().Position();
    EXPECT_NEAR(w.x, 100, 1e-4);
    EXPECT_NEAR(w.y, 70, 1e-4);
    Vec3 back = parent->transform().InverseTransformPoint(w);
    EXPECT_NEAR(back.x, 10, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    child->transform().SetPosition({0, 0});
    EXPECT_NEAR(child->transform().Position().x, 0, 1e-4);
    EXPECT_NEAR(child->transform().Position().y, 0, 1e-4);
    // Re-parenting keeps the world position when asked to.
    auto other = GameObject::Create("O");
    other->transform().SetLocalPosition({5, 5});
    // World (0, 0) under a parent at (5, 5) becomes local (-5, -5).
    child->SetParent(other.Get(), true);
    EXPECT_NEAR(child->transform().Position().x, 0, 1e-4);
    EXPECT_NEAR(child->transform().LocalPosition().x, -5, 1e-4);
    // With false the local position stays as it is, and the world position changes with the new
    // parent instead.
    child->SetParent(parent.Get(), false);
    EXPECT_NEAR(child->transform().LocalPosition().x, -5, 1e-4);
}

// The world map of an object worked out afresh from its and its parents' local values.
Transform::Affine FreshWorld(const GameObject& object) {
    // Runs from the object up to its root. It holds at least the object itself, so back() below is
    // valid even without a parent.
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o; o = o->Parent()) chain.push_back(o);
    // Maps are combined from the root downwards, for the leaf as top, middle, bottom, leaf; the
    // order matters because these maps do not commute.
    Transform::Affine map = chain.back()->transform().LocalAffine();
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) map = map.Then((*it)->transform().LocalAffine());
    return map;
}

void ExpectSameMap(const Transform::Affine& a, const Transform::Affine& b) {
    // Compared exactly, without a tolerance, so even a different rounding in the world map counts
    // as a difference from FreshWorld.
    EXPECT_EQ(a.a, b.a);
    EXPECT_EQ(a.b, b.b);
    EXPECT_EQ(a.c, b.c);
    EXPECT_EQ(a.d, b.d);
    EXPECT_EQ(a.tx, b.tx);
    EXPECT_EQ(a.ty, b.ty);
    EXPECT_EQ(a.sz, b.sz);
    EXPECT_EQ(a.tz, b.tz);
}

TEST_F(ObjectsTest, WorldMapsFollowEveryChangeOfAnObjectOrItsParents) {
    // A chain top > middle > bottom > leaf with a sibling of the bottom; each change comes
    // after the maps were asked for, so a kept map that should have been dropped shows.
    struct Chain {
        Handle<GameObject> top, middle, bottom, leaf, sibling, other;
    };
    struct Case {
        const char* change;
        // A plain function pointer, so the cases cannot capture anything and reach the objects
        // only through the Chain passed in.
        void (*apply)(Chain&);
    };
    const Case cases[] = {
        {"nothing", [](Chain&) {}},
        {"the leaf moves", [](Chain& c) { c.leaf->transform().SetLocalPosition({7, -3, 1}); }},
        {"the leaf is placed in the world", [](Chain& c) { c.leaf->transform().SetPosition({40, 40, 0}); }},
        {"the bottom turns", [](Chain& c) { c.bottom->transform().SetLocalRotationZ(30); }},
        {"the middle grows", [](Chain& c) { c.middle->transform().SetLocalScale(Vec3{3, 0.5f, 2}); }},
        {"the top moves", [](Chain& c) { c.top->transform().SetLocalPosition({-11, 4, 0}); }},
        {"the top is placed in the world", [](Chain& c) { c.top->transform().SetPosition({1, 2, 3}); }},
        {"the sibling moves", [](Chain& c) { c.sibling->transform().SetLocalPosition({100, 100, 0}); }},
        {"the bottom goes under another object",
         [](Chain& c) { c.bottom->SetParent(c.other.Get(), false); }},
        {"the bottom goes under another object, keeping its place",
         [](Chain& c) { c.bottom->SetParent(c.other.Get(), true); }},
        {"the middle goes and a new object takes the bottom",
         [](Chain& c) {
             // The two children move to the top level first, because destroying the middle would
             // take them along. They then go under the new middle with their local values
             // unchanged.
             for (Handle<GameObject>* h : {&c.bottom, &c.sibling}) (*h)->SetParent(nullptr, true);
             DestroyImmediate(c.middle.Get());
             c.middle = GameObject::Create("New middle", c.top.Get());
             c.middle->transform().SetLocalPosition({9, 9, 0});
             for (Handle<GameObject>* h : {&c.bottom, &c.sibling}) (*h)->SetParent(c.middle.Get(), false);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        // Each case starts from a newly built chain, so one change cannot hide or cause a failure
        // in the next.
        Chain c;
        c.top = GameObject::Create("Top");
        c.top->transform().SetLocalPosition({100, 50, 0});
        c.top->transform().SetLocalRotationZ(90);
        c.middle = GameObject::Create("Middle", c.top.Get());
        c.middle->transform().SetLocalScale(Vec3{2, 2, 1});
        c.bottom = GameObject::Create("Bottom", c.middle.Get());
        c.bottom->transform().SetLocalPosition({3, 4, 0});
        c.leaf = GameObject::Create("Leaf", c.bottom.Get());
        c.leaf->transform().SetLocalPosition({1, 1, 0});
        c.sibling = GameObject::Create("Sibling", c.middle.Get());
        c.other = GameObject::Create("Other");
        c.other->transform().SetLocalPosition({-5, 0, 0});
        c.other->transform().SetLocalScale(0.5f);
        // Asking for the leaf and the sibling before the change, which covers both branches under
        // the middle, gives the later check something stale to catch.
        for (const GameObject* o : {c.leaf.Get(), c.sibling.Get()}) ExpectSameMap(o->transform().LocalToWorld(), FreshWorld(*o));
        k.apply(c);
        // The handles are read after the change, so in the last case the middle is the new object.
        for (const GameObject* o : {c.leaf.Get(), c.bottom.Get(), c.sibling.Get(), c.middle.Get()}) {
            SCOPED_TRACE(o->Name());
            ExpectSameMap(o->transform().LocalToWorld(), FreshWorld(*o));
            // A position is the parent's world map applied to the local position. Parent() is
            // dereferenced here, so the list may hold only objects that have a parent in every
            // case; the top has none.
            EXPECT_EQ(o->transform().Position(), FreshWorld(*o->Parent()).Apply(o->transform().LocalPosition()));
        }
        // The bottom may hang under either root by now, so both are destroyed to clear the whole
        // case at once.
        DestroyImmediate(c.top.Get());
        DestroyImmediate(c.other.Get());
    }
}

TEST_F(ObjectsTest, ParentingIntoOwnSubtreeIsRefused) {
    auto a = GameObject::Create("A");
    auto b = GameObject::Create("B", a.Get());
    // Accepting this would close a loop A > B > A, and a walk up the parents, as in FreshWorld,
    // would never end. The refusal leaves both links as they were.
    a->SetParent(b.Get());
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a.Get());
}

// Templates: registered builders, case-insensitive lookup, "(Clone)" names, deep copies.
struct Counter : Cloneable<Counter, Behaviour> {
    // Set from outside after the component is attached, so a copy showing the same number must
    // have carried it over.
    int value = 0;
    int awakes = 0;
    void Awake() override { ++awakes; }
};

TEST_F(ObjectsTest, TemplatesAreBuiltByPathInAnyLetterCase) {
    // The builder receives a root that already exists and only fills it in; it runs when a copy is
    // asked for.
    Templates::Register("UI/Popups/ShopPopup", [](GameObject& root) {
        auto body = GameObject::Create("Body", &root);
        body->AddComponent<Counter>()->value = 7;
    });
    auto nest = GameObject::Create("PopupNest");
    auto copy = Templates::Instantiate("ui/popups/shoppopup", nest.Get());
    ASSERT_TRUE(copy);
    // The name is the last part of the path as registered, not in the letter case used for the
    // lookup.
    EXPECT_EQ(copy->Name(), "ShopPopup(Clone)");
    EXPECT_EQ(copy->Parent(), nest.Get());
    auto* c = copy->FindChild("Body")->GetComponent<Counter>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->value, 7);
    EXPECT_EQ(c->awakes, 1);  // lifecycle starts once, when attached
    // An unknown path gives an empty handle.
    EXPECT_FALSE(Templates::Instantiate("UI/Popups/Missing"));
}

TEST_F(ObjectsTest, InstantiateDeepCopiesAnObject) {
    auto original = GameObject::Create("Cell");
    original->transform().SetLocalPosition({3, 4});
    auto inner = GameObject::Create("Inner", original.Get());
    // Makes the inactive flag part of what the copy has to reproduce.
    inner->SetActive(false);
    original->AddComponent<Counter>()->value = 5;
    auto copy = GameObject::Instantiate(*original);
    EXPECT_EQ(copy->Name(), "Cell(Clone)");
    EXPECT_EQ(copy->transform().LocalPosition(), (Vec3{3, 4, 0}));
    ASSERT_NE(copy->FindChild("Inner"), nullptr);
    EXPECT_FALSE(copy->FindChild("Inner")->ActiveSelf());
    EXPECT_EQ(copy->GetComponent<Counter>()->value, 5);
    // Changing the copy must leave the original at 5, which shows that the two do not share a
    // component.
    copy->GetComponent<Counter>()->value = 9;
    EXPECT_EQ(original->GetComponent<Counter>()->value, 5);
}


// Component classes laid out so that the part asked for sits at another address than the
// component itself, or is missing.
struct CastFace {
    // The virtual destructor makes this a polymorphic base with its own table pointer, which
    // pushes the Component part of the classes below away from the start of the object.
    virtual ~CastFace() = default;
    int face = 1;
};
struct CastBase : Component {};
struct CastLeft : CastBase {};
struct CastRight : CastFace, CastBase {};  // its Component part sits after CastFace's
struct CastBoth : CastFace, CastLeft {};
// Each N makes a distinct class with its own type, a cheap way to get many entries into the cast
// table.
template <int N>
struct CastMany : CastBase {};

// The fold expression appends one object per number, in order from 0.
template <int... N>
void AddMany(std::vector<std::shared_ptr<Component>>& out, std::integer_sequence<int, N...>) {
    (out.push_back(std::make_shared<CastMany<N>>()), ...);
}

TEST_F(ObjectsTest, ComponentCastAnswersAsDynamicCastForEveryClassAndAgainFromItsTable) {
    std::vector<std::shared_ptr<Component>> all{std::make_shared<CastBase>(), std::make_shared<CastLeft>(),
                                                std::make_shared<CastRight>(), std::make_shared<CastBoth>(),
                                                std::make_shared<Behaviour>()};
    // More classes than the table first holds, so it grows while answers are kept.
    AddMany(all, std::make_integer_sequence<int, 150>{});
    // The first pass meets each pair of class and target for the first time; the second asks again
    // and must get the same answers from the table. Misses are checked as well as hits: a
    // CastRight object is a CastBase but not a CastLeft, so null has to be remembered too.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& c : all) {
            Component* p = c.get();
            EXPECT_EQ(ComponentCast<CastBase>(p), dynamic_cast<CastBase*>(p)) << c->TypeName() << " pass " << pass;
            EXPECT_EQ(ComponentCast<CastLeft>(p), dynamic_cast<CastLeft*>(p)) << c->TypeName() << " pass " << pass;
            EXPECT_EQ(ComponentCast<CastRight>(p), dynamic_cast<CastRight*>(p)) << c->TypeName() << " pass " << pass;
            EXPECT_EQ(ComponentCast<CastBoth>(p), dynamic_cast<CastBoth*>(p)) << c->TypeName() << " pass " << pass;
            EXPECT_EQ(ComponentCast<Behaviour>(p), dynamic_cast<Behaviour*>(p)) << c->TypeName() << " pass " << pass;
            // Only the last object in the list is of this class; the other 154 must answer null.
            EXPECT_EQ(ComponentCast<CastMany<149>>(p), dynamic_cast<CastMany<149>*>(p)) << c->TypeName() << " pass " << pass;
        }
    // The parts at another address are found there.
    auto* right = ComponentCast<CastRight>(all[2].get());
    ASSERT_NE(right, nullptr);
    EXPECT_NE(static_cast<void*>(right), static_cast<void*>(all[2].get()));
    EXPECT_EQ(right->face, 1);
    EXPECT_EQ(ComponentCast<CastBase>(nullptr), nullptr);
}

}  // namespace
}  // namespace qm::test
