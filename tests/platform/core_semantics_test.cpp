// Engine semantics that game code leans on: a scene wakes as a whole, the update order survives
// a disable and re-enable within a frame, copies of live objects point into themselves, an
// overtaken scene load ends, and sibling lists stay in order through mass destruction.
#include <functional>

#include "platform/core/CopyMap.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widget.h"
#include "tests/platform/core_test_support.h"

namespace qm::test {
namespace {

using Journal = std::vector<std::string>;

// ---------------------------------------------------------------------------------------------
// A scene wakes as a whole.

// Notes its Awake with what it can see then: the object it looks for and the value set after
// AddComponent.
class Seeker : public Cloneable<Seeker, Behaviour> {
public:
    // An empty `lookFor` means that Awake does no lookup and writes neither "found" nor "missed".
    Seeker(Journal* journal, std::string label, std::string lookFor = "")
        : journal_(journal), label_(std::move(label)), lookFor_(std::move(lookFor)) {}
    // Zero counts as "not set" and is left out of the note, so a case that wants to see the value
    // must use another number.
    int value = 0;

protected:
    // Packs what it sees into one journal entry, so a case can check the lookup and the value
    // together with the order. With label "First" and lookFor "Second" the entry reads
    // "First.Awake found Second"; with value 7 and no lookup it reads "Cell.Awake value=7".
    void Awake() override {
        std::string note = label_ + ".Awake";
        if (!lookFor_.empty()) note += (GameObject::Find(lookFor_) ? " found " : " missed ") + lookFor_;
        if (value != 0) note += " value=" + std::to_string(value);
        journal_->push_back(note);
    }
    void OnEnable() override { journal_->push_back(label_ + ".OnEnable"); }

private:
    // Borrowed, not owned: the journal has to outlive the component. A copy of a Seeker writes to
    // the same journal under the same label, which is why the copy case expects the "Row" lines
    // twice.
    Journal* journal_;
    std::string label_;
    std::string lookFor_;
};

// Returns a bare pointer so that a builder can go on to set fields or toggle the component in the
// same expression. The object itself is reached through `gameObject()`. With no parent given, the
// object is created at the top level of the scene.
Seeker* AddSeeker(const char* name, Journal& j, const char* label, const char* lookFor = "", GameObject* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<Seeker>(&j, label, lookFor);
}

enum class LoadMode { Now, EndOfFrame, Async };
// The name goes into the failure trace. The switch has no default branch, so a compiler can warn
// when a new mode lacks a case; the return after it covers a value outside the enumerators.
const char* NameOf(LoadMode mode) {
    switch (mode) {
        case LoadMode::Now: return "LoadSceneNow";
        case LoadMode::EndOfFrame: return "LoadScene";
        case LoadMode::Async: return "LoadSceneAsync";
    }
    return "?";
}

// One row of the wake table. `build` takes the journal as a parameter, so the rows can be written
// without capturing the fixture.
struct WakeCase {
    const char* name;
    std::function<void(Journal&)> build;
    Journal expected;  // after the load; nothing may wake while the builder runs
};

class SceneWakeTest : public CoreTest {
protected:
    // Brings scene 1 up by the given route and returns once it is active, so the caller can
    // compare journals without caring which route ran. The ASSERTs end this helper only, not the
    // test that called it.
    void Load(LoadMode mode) {
        switch (mode) {
            case LoadMode::Now: SceneManager::LoadSceneNow(1); break;
            case LoadMode::EndOfFrame:
                SceneManager::LoadScene(1);
                // LoadScene merely requests the load; the switch comes at the end of a frame, so
                // one frame has to run before the active index is checked.
                Engine::Frame(kFrame);
                break;
            case LoadMode::Async: {
                auto op = SceneManager::LoadSceneAsync(1);
                // The bound of ten frames turns a load that never finishes into a failed assertion
                // instead of an endless loop.
                for (int i = 0; i < 10 && !op->isDone; ++i) Engine::Frame(kFrame);
                ASSERT_TRUE(op->isDone);
                break;
            }
        }
        ASSERT_EQ(SceneManager::ActiveSceneIndex(), 1);
    }
    Journal j;
    // A member rather than a local, because the builder lambda fills it during the load and the
    // test body activates the object afterwards.
    Handle<GameObject> hidden;
};

TEST_F(SceneWakeTest, BuilderContentWakesAfterTheBuilderInCreationOrder) {
    const std::vector<WakeCase> cases = {
        {"an Awake finds an object created after it",
         [](Journal& j) {
             // "First" looks for an object that the next line creates. Were Awake to run inside
             // AddComponent here, the note would read "First.Awake missed Second".
             AddSeeker("First", j, "First", "Second");
             AddSeeker("Second", j, "Second", "First");
         },
         {"First.Awake found Second", "First.OnEnable", "Second.Awake found First", "Second.OnEnable"}},
        {"an Awake sees the fields set after AddComponent",
         [](Journal& j) { AddSeeker("Cell", j, "Cell")->value = 7; },
         {"Cell.Awake value=7", "Cell.OnEnable"}},
        {"objects wake in creation order, not in the order their components were added",
         [](Journal& j) {
             // Three orders are set against each other: creation is A, B, A1; components are added
             // as A1, B, A; a walk down the hierarchy would give A, A1, B. The expected journal
             // matches creation alone, so A1 wakes after B although it is a child of A.
             auto a = GameObject::Create("A");
             auto b = GameObject::Create("B");
             auto a1 = GameObject::Create("A1", a.Get());
             a1->AddComponent<Seeker>(&j, "A1");
             b->AddComponent<Seeker>(&j, "B");
             a->AddComponent<Seeker>(&j, "A");
         },
         {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A1.Awake", "A1.OnEnable"}},
        {"a template instantiated by the builder wakes with the scene",
         [](Journal& j) {
             // The template captures the journal by reference and adds a child of its own, so both
             // the root and a nested object have to wait for the builder to end.
             Templates::Register("UI/Cell", [&j](GameObject& root) {
                 root.AddComponent<Seeker>(&j, "Cell");
                 AddSeeker("Icon", j, "Icon", "Footer", &root);
             });
             // Instantiated before "Footer" exists. Icon can report "found Footer" only if its
             // Awake is held back until the builder is through.
             Templates::Instantiate("UI/Cell");
             AddSeeker("Footer", j, "Footer", "Icon");
         },
         {"Cell.Awake", "Cell.OnEnable", "Icon.Awake found Footer", "Icon.OnEnable", "Footer.Awake found Icon",
          "Footer.OnEnable"}},
        {"a copy made by the builder wakes with the scene",
         [](Journal& j) {
             auto original = GameObject::Create("Row");
             original->AddComponent<Seeker>(&j, "Row", "Tail");
             // Copies an object that has not woken yet. Original and copy must each get one Awake
             // and one OnEnable, and both come before "Tail", which is created after them.
             GameObject::Instantiate(*original);
             AddSeeker("Tail", j, "Tail");
         },
         {"Row.Awake found Tail", "Row.OnEnable", "Row.Awake found Tail", "Row.OnEnable", "Tail.Awake",
          "Tail.OnEnable"}},
        {"an object deactivated by the builder sleeps; a disabled component gets Awake only",
         [](Journal& j) {
             // Inactive when the wake-up comes, so "Hidden" leaves no entry at all, not even an
             // Awake.
             AddSeeker("Hidden", j, "Hidden")->gameObject().SetActive(false);
             // Disabling the component, unlike deactivating its object, holds back OnEnable but
             // not Awake.
             AddSeeker("Off", j, "Off")->SetEnabled(false);
             auto* flicker = AddSeeker("Flicker", j, "Flicker");
             // Off and on again before the wake-up: what counts is the state at the end of the
             // builder, so a single OnEnable is expected and nothing for the toggling in between.
             flicker->SetEnabled(false);
             flicker->SetEnabled(true);
         },
         {"Off.Awake", "Flicker.Awake", "Flicker.OnEnable"}},
    };
    // Six cases by three load modes make 18 runs. The expected journal is the same for the three
    // modes, so a route that wakes objects in its own way shows up at once.
    for (LoadMode mode : {LoadMode::Now, LoadMode::EndOfFrame, LoadMode::Async}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " / " + NameOf(mode));
            Engine::ResetAll();
            j.clear();
            // Journal length at the moment the builder returns. The journal was cleared just
            // before, so anything above 0 is an early wake-up. It is checked apart from the final
            // journal, since an early wake-up can still leave entries in the expected order.
            std::size_t wokeDuringBuild = 0;
            SceneManager::Register(1, "Lobby", [&](Scene&) {
                c.build(j);
                wokeDuringBuild = j.size();
            });
            Load(mode);
            EXPECT_EQ(wokeDuringBuild, 0u);
            EXPECT_EQ(j, c.expected);
        }
    }
}

TEST_F(SceneWakeTest, ObjectsCreatedAtRunTimeWakeAtOnce) {
    SceneManager::Register(1, "Lobby", [this](Scene&) {
        // Created by an Awake during the scene's wake-up: run time, so it wakes inside that Awake.
        struct Spawner : Seeker {
            using Seeker::Seeker;
            // A second pointer to the journal, needed because `journal_` is private to Seeker.
            Journal* log = nullptr;
            // The base call writes "Spawner.Awake" first and the marker "Spawner.Awake done" comes
            // last. The entries of "Spawned" have to fall between the two, which proves that they
            // were written inside this Awake and not queued until later.
            void Awake() override {
                Seeker::Awake();
                AddSeeker("Spawned", *log, "Spawned");
                log->push_back("Spawner.Awake done");
            }
        };
        // Setting `log` after AddComponent works because this runs in a builder, where Awake waits
        // until the builder is done. In run-time code Awake would already have run with `log`
        // still null.
        GameObject::Create("Spawner")->AddComponent<Spawner>(&j, "Spawner")->log = &j;
        hidden = GameObject::Create("Hidden");
        hidden->AddComponent<Seeker>(&j, "Hidden");
        hidden->SetActive(false);
    });
    SceneManager::LoadSceneNow(1);
    // "Hidden" is absent because it was deactivated by the builder, and the spawner's own OnEnable
    // follows only after the whole of its Awake, including the wake-up of what it spawned.
    EXPECT_EQ(j, (Journal{"Spawner.Awake", "Spawned.Awake", "Spawned.OnEnable", "Spawner.Awake done",
                          "Spawner.OnEnable"}));
    j.clear();
    AddSeeker("Late", j, "Late")->value = 3;  // too late for its Awake: it ran inside AddComponent
    // No "value=3" in the Awake entry: the note was written before the assignment took place.
    EXPECT_EQ(j, (Journal{"Late.Awake", "Late.OnEnable"}));
    j.clear();
    // Deactivated by the builder: it wakes when it is activated.
    ASSERT_TRUE(hidden);
    // The first activation makes up for the Awake missed during the load and then enables, in that
    // order.
    hidden->SetActive(true);
    EXPECT_EQ(j, (Journal{"Hidden.Awake", "Hidden.OnEnable"}));
}

// ---------------------------------------------------------------------------------------------
// Disable and re-enable within one frame.

// A Recorder that runs a step of the case in its Update.
class Actor : public Recorder {
public:
    using Recorder::Recorder;
    // Runs after the base Update, so the actor's own entry is already in the journal when the step
    // switches other actors. Left empty, the actor only records.
    std::function<void()> onUpdate;
    void Update() override {
        Recorder::Update();
        if (onUpdate) onUpdate();
    }
};

// The actors of one case, handed to its steps. The pointers are plain because no step destroys
// anything; steps just toggle B, either as a component (`b`) or through its object (`bObject`).
struct World {
    Actor* a = nullptr;
    Actor* b = nullptr;
    Actor* c = nullptr;
    GameObject* bObject = nullptr;
};

// A and C bracket B's turn: a step in `aUpdate` acts before B is due, one in `cUpdate` after B was
// due. Steps may be null; the loop tests each before it calls it or hooks it up.
struct ToggleCase {
    const char* name;
    std::function<void(World&)> before;   // the frame before (may be empty)
    std::function<void(World&)> early;    // EarlyUpdate hook of the frame
    std::function<void(World&)> aUpdate;  // A updates before B
    std::function<void(World&)> cUpdate;  // C updates after B
    Journal frame;                        // Update and LateUpdate calls of the frame
    Journal next;                         // and of the frame after
};

// Drops every other entry, so the cases compare turns and not the callbacks that toggling sets
// off. Both suffixes have to be tested, since "B.LateUpdate" does not end with ".Update".
Journal UpdatesOnly(const Journal& j) {
    Journal out;
    for (const auto& s : j)
        if (s.ends_with(".Update") || s.ends_with(".LateUpdate")) out.push_back(s);
    return out;
}

class ReenableTest : public CoreTest {
protected:
    Journal j;
};

TEST_F(ReenableTest, ComponentBackWithinTheFrameKeepsItsTurnAndPlace) {
    const Journal inOrder = {"A.Update", "B.Update", "C.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"};
    // The cases separate missing a turn from losing a place. Switched off by A and on by C, B
    // misses this frame's Update and LateUpdate but is back between A and C in the next. Switched
    // off for a whole earlier frame, B has given up its place: it sits out the current frame and
    // then runs behind C, giving A, C, B.
    const std::vector<ToggleCase> cases = {
        {"disabled and enabled by an earlier component", nullptr, nullptr,
         [](World& w) {
             // B is off and on again before its turn comes. If enabling simply put it at the end
             // of the list, the frame would read A, C, B.
             w.b->SetEnabled(false);
             w.b->SetEnabled(true);
         },
         nullptr, inOrder, inOrder},
        {"its object deactivated and reactivated by an earlier component", nullptr, nullptr,
         [](World& w) {
             // The same toggle one level up, through the object instead of the component; turn and
             // place must hold here as well.
             w.bObject->SetActive(false);
             w.bObject->SetActive(true);
         },
         nullptr, inOrder, inOrder},
        {"disabled before the updates, enabled by an earlier component", nullptr,
         [](World& w) { w.b->SetEnabled(false); }, [](World& w) { w.b->SetEnabled(true); }, nullptr, inOrder,
         inOrder},
        {"disabled before its turn, enabled after it: no Update, so no LateUpdate", nullptr, nullptr,
         [](World& w) { w.b->SetEnabled(false); }, [](World& w) { w.b->SetEnabled(true); },
         {"A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"}, inOrder},
        {"disabled in an earlier frame, enabled during the updates: waits for the next Update",
         [](World& w) { w.b->SetEnabled(false); }, nullptr, [](World& w) { w.b->SetEnabled(true); }, nullptr,
         {"A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"},
         {"A.Update", "C.Update", "B.Update", "A.LateUpdate", "C.LateUpdate", "B.LateUpdate"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Engine::ResetAll();
        j.clear();
        World w;
        w.a = GameObject::Create("A")->AddComponent<Actor>(&j, "A");
        w.bObject = GameObject::Create("B").Get();
        w.b = w.bObject->AddComponent<Actor>(&j, "B");
        w.c = GameObject::Create("C")->AddComponent<Actor>(&j, "C");
        // A plain frame first, so the three actors are settled in the update order before a step
        // disturbs it.
        Engine::Frame(kFrame);
        if (tc.before) {
            // Runs between frames and is followed by a full frame, so B is really absent from one
            // round of updates. That is what sets the last case apart from the one that disables B
            // in EarlyUpdate.
            tc.before(w);
            Engine::Frame(kFrame);
        }
        // Declared outside the `if` so that the subscription, and with it the hook, lives through
        // the frame under test.
        Subscription hook;
        if (tc.early) hook = Engine::AddPhaseHook(FramePhase::EarlyUpdate, [&] { tc.early(w); });
        // The closures refer to `tc` and `w` of this pass by reference, so they must not be called
        // after it; both are cleared before the follow-up frame.
        w.a->onUpdate = [&] { if (tc.aUpdate) tc.aUpdate(w); };
        w.c->onUpdate = [&] { if (tc.cUpdate) tc.cUpdate(w); };
        j.clear();
        Engine::Frame(kFrame);
        EXPECT_EQ(UpdatesOnly(j), tc.frame);
        // Replacing the subscription ends the hook. Otherwise the EarlyUpdate case would switch B
        // off again in the follow-up frame, with no step left to switch it back on.
        hook = Subscription();
        w.a->onUpdate = nullptr;
        w.c->onUpdate = nullptr;
        j.clear();
        // An undisturbed frame, which shows the place B ended up with and not just whether it got
        // its turn.
        Engine::Frame(kFrame);
        EXPECT_EQ(UpdatesOnly(j), tc.next);
    }
}

// ---------------------------------------------------------------------------------------------
// Copies of live objects point into themselves.

class Counter : public Cloneable<Counter, Behaviour> {};
// Derives from Behaviour directly, without Cloneable, so Instantiate leaves it out of the copy and
// logs a warning.
class Uncopyable : public Behaviour {};

// Holds one reference of each kind and notes at Awake where they point.
class Holder : public Cloneable<Holder, Behaviour> {
public:
    Handle<GameObject> object;
    Handle<Counter> counter;
    Handle<Uncopyable> uncopyable;
    // A bare pointer, to cover references that are not handles. Null until a case wires it.
    Transform* transform = nullptr;
    // Where `object` pointed during this component's own Awake. On the original it is null, since
    // Awake runs inside AddComponent, before the case sets `object`; a value on the copy therefore
    // shows what the copy's Awake saw.
    GameObject* objectAtAwake = nullptr;

protected:
    void Awake() override { objectAtAwake = object.Get(); }
    // Runs on the copy, before its Awake, and swaps each reference for its counterpart in the
    // copied tree. Targets outside the tree stay as they are, and a component that was not copied
    // turns into null. A new reference field has to be added here too, or the copy would go on
    // pointing at the original's target.
    void RemapReferences(const CopyMap& map) override {
        Behaviour::RemapReferences(map);
        map.RemapInPlace(object);
        map.RemapInPlace(counter);
        map.RemapInPlace(uncopyable);
        transform = map.Remap(transform);
    }
};

// A tree "Card" with children "Face" (widget, counter, uncopyable) and "Mark" (widget), and an
// object outside it, "Elsewhere" (widget, counter).
struct Trees {
    Handle<GameObject> card, face, mark, elsewhere;
    // Null until Instantiate has run, so `In` and the `reached` and `expected` functions may be
    // called only after that.
    GameObject* copy = nullptr;
    // Finds the counterpart of an original within the copy. The root is matched by identity, the
    // rest by name, so names inside the tree have to be unique: `In(face)` searches the copy for
    // "Face".
    GameObject* In(const Handle<GameObject>& original) const {
        if (original.Get() == card.Get()) return copy;
        return copy->FindDeep(original->Name());
    }
};

// The loop calls `wire` before the copy is made and the other two after it. Results are compared
// as objects, so handles, components and transforms can share one table.
struct CopyCase {
    const char* name;
    std::function<void(Trees&)> wire;                         // sets the reference on the original
    std::function<const GameObject*(const Trees&)> reached;   // the object the copy's reference reaches
    std::function<const GameObject*(const Trees&)> expected;  // the object it must reach (or nullptr)
};

// Passes null through, so a lost reference shows up as a failed comparison and not as a crash. The
// case that expects null relies on this too.
template <class T>
const GameObject* OwnerOf(const T* component) {
    return component ? &component->gameObject() : nullptr;
}

class InstantiateRemapTest : public CoreTest {};

TEST_F(InstantiateRemapTest, ReferencesIntoTheCopiedTreeReachTheCopy) {
    // The lambdas below take this helper by value, hence their `[=]`. It reads the Holder of the
    // copy, not the one that was wired.
    auto cardHolder = [](const Trees& t) { return t.copy->GetComponent<Holder>(); };
    const std::vector<CopyCase> cases = {
        {"object handle to a child", [](Trees& t) { t.card->GetComponent<Holder>()->object = t.face; },
         [=](const Trees& t) { return cardHolder(t)->object.Get(); }, [](const Trees& t) { return t.In(t.face); }},
        {"object handle to the copied root itself", [](Trees& t) { t.card->GetComponent<Holder>()->object = t.card; },
         [=](const Trees& t) { return cardHolder(t)->object.Get(); }, [](const Trees& t) { return t.copy; }},
        {"object handle outside the tree stays",
         [](Trees& t) { t.card->GetComponent<Holder>()->object = t.elsewhere; },
         [=](const Trees& t) { return cardHolder(t)->object.Get(); },
         [](const Trees& t) { return t.elsewhere.Get(); }},
        {"the copy's Awake already sees the remapped handle",
         [](Trees& t) { t.card->GetComponent<Holder>()->object = t.mark; },
         [=](const Trees& t) { return cardHolder(t)->objectAtAwake; }, [](const Trees& t) { return t.In(t.mark); }},
        {"component handle inside the tree",
         [](Trees& t) { t.card->GetComponent<Holder>()->counter = t.face->GetComponent<Counter>()->GetHandle<Counter>(); },
         [=](const Trees& t) { return OwnerOf(cardHolder(t)->counter.Get()); },
         [](const Trees& t) { return t.In(t.face); }},
        {"component handle outside the tree stays",
         [](Trees& t) {
             // Elsewhere has a Counter of its own, so this target is of the same type as the one
             // on Face but has no counterpart in the copy and must be kept.
             t.card->GetComponent<Holder>()->counter = t.elsewhere->GetComponent<Counter>()->GetHandle<Counter>();
         },
         [=](const Trees& t) { return OwnerOf(cardHolder(t)->counter.Get()); },
         [](const Trees& t) { return t.elsewhere.Get(); }},
        {"handle to a component of the tree that was not copied becomes null",
         [](Trees& t) {
             // The target lies inside the tree but has no copy. Keeping the old handle would tie
             // the copy to the original's Face, so null is the expected result.
             t.card->GetComponent<Holder>()->uncopyable = t.face->GetComponent<Uncopyable>()->GetHandle<Uncopyable>();
         },
         [=](const Trees& t) { return OwnerOf(cardHolder(t)->uncopyable.Get()); },
         [](const Trees&) -> const GameObject* { return nullptr; }},
        {"transform inside the tree", [](Trees& t) { t.card->GetComponent<Holder>()->transform = &t.mark->transform(); },
         [=](const Trees& t) { return &cardHolder(t)->transform->gameObject(); },
         [](const Trees& t) { return t.In(t.mark); }},
        {"transform outside the tree stays",
         [](Trees& t) { t.card->GetComponent<Holder>()->transform = &t.elsewhere->transform(); },
         [=](const Trees& t) { return &cardHolder(t)->transform->gameObject(); },
         [](const Trees& t) { return t.elsewhere.Get(); }},
        {"progress bar foreground", [](Trees& t) { t.card->GetComponent<ProgressBar>()->SetForeground(t.face->GetComponent<Widget>()); },
         [](const Trees& t) { return OwnerOf(t.copy->GetComponent<ProgressBar>()->Foreground()); },
         [](const Trees& t) { return t.In(t.face); }},
        {"progress bar foreground outside the tree stays",
         [](Trees& t) { t.card->GetComponent<ProgressBar>()->SetForeground(t.elsewhere->GetComponent<Widget>()); },
         [](const Trees& t) { return OwnerOf(t.copy->GetComponent<ProgressBar>()->Foreground()); },
         [](const Trees& t) { return t.elsewhere.Get(); }},
        {"toggle check mark", [](Trees& t) { t.card->GetComponent<Toggle>()->SetCheckMark(t.mark->GetComponent<Widget>()); },
         [](const Trees& t) { return OwnerOf(t.copy->GetComponent<Toggle>()->CheckMark()); },
         [](const Trees& t) { return t.In(t.mark); }},
        {"widget anchor to a sibling", [](Trees& t) { t.mark->GetComponent<Widget>()->SetAnchor(t.face.Get()); },
         [](const Trees& t) { return t.In(t.mark)->GetComponent<Widget>()->topAnchor.target.Get(); },
         [](const Trees& t) { return t.In(t.face); }},
        {"widget anchor to the root", [](Trees& t) { t.face->GetComponent<Widget>()->SetAnchor(t.card.Get()); },
         [](const Trees& t) { return t.In(t.face)->GetComponent<Widget>()->leftAnchor.target.Get(); },
         [](const Trees& t) { return t.copy; }},
        {"widget anchor outside the tree stays",
         [](Trees& t) { t.face->GetComponent<Widget>()->SetAnchor(t.elsewhere.Get()); },
         [](const Trees& t) { return t.In(t.face)->GetComponent<Widget>()->rightAnchor.target.Get(); },
         [](const Trees& t) { return t.elsewhere.Get(); }},
        {"input field label", [](Trees& t) { t.card->GetComponent<InputField>()->SetLabel(t.face->GetComponent<Label>()); },
         [](const Trees& t) { return OwnerOf(t.copy->GetComponent<InputField>()->GetLabel()); },
         [](const Trees& t) { return t.In(t.face); }},
        {"drag scroll view target",
         [](Trees& t) { t.mark->GetComponent<DragScrollView>()->SetTarget(t.card->GetComponent<ScrollView>()); },
         [](const Trees& t) { return OwnerOf(t.In(t.mark)->GetComponent<DragScrollView>()->Target()); },
         [](const Trees& t) { return t.copy; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ResetAll();
        Trees t;
        t.card = GameObject::Create("Card");
        t.card->AddComponent<Holder>();
        t.card->AddComponent<ProgressBar>();
        t.card->AddComponent<Toggle>();
        t.card->AddComponent<InputField>();
        t.card->AddComponent<ScrollView>();
        t.face = GameObject::Create("Face", t.card.Get());
        // The cases that ask Face for a Widget are served through this Label; no plain Widget is
        // added to it.
        t.face->AddComponent<Label>();
        t.face->AddComponent<Counter>();
        // Present in every case, not just the one that refers to it, so the warning about a
        // component left behind is due on each copy.
        t.face->AddComponent<Uncopyable>();
        t.mark = GameObject::Create("Mark", t.card.Get());
        t.mark->AddComponent<Widget>();
        // Sits on a child while its target, the ScrollView, is on the root, so that case covers a
        // reference that leads up the tree.
        t.mark->AddComponent<DragScrollView>();
        t.elsewhere = GameObject::Create("Elsewhere");
        t.elsewhere->AddComponent<Widget>();
        t.elsewhere->AddComponent<Counter>();
        // Has to come before Instantiate: the reference must be in place on the original for the
        // copy to carry it over and remap it.
        c.wire(t);
        LogCapture log;
        t.copy = GameObject::Instantiate(*t.card).Get();
        ASSERT_NE(t.copy, nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "COMPONENT NOT COPIED"));
        const GameObject* expected = c.expected(t);
        EXPECT_EQ(c.reached(t), expected);
        // Checks the expectation itself: a target inside the tree must belong to the copy, not to
        // the original, which has the same names. The root is compared separately, and null and
        // Elsewhere are exempt because they rightly lie outside the copy.
        if (expected && expected != t.elsewhere.Get()) {
            EXPECT_TRUE(expected->IsChildOf(t.copy) || expected == t.copy);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// An overtaken asynchronous scene load ends.

struct AsyncWaiter : Behaviour {
    bool resumed = false;
    // Takes the operation by value, so the coroutine keeps its own pointer while it is suspended.
    // `resumed` turns true only once the wait is over; a waiter left hanging keeps it false.
    Routine WaitFor(AsyncOperationPtr op) {
        co_await Wait::For(op);
        resumed = true;
    }
};

struct OvertakeCase {
    const char* name;
    // True parks the first load by refusing activation; false lets it run freely and overtakes it
    // after a single frame, while it is still loading.
    bool firstHeldAtNinetyPercent;
    std::function<void()> overtake;
};

class OvertakenLoadTest : public CoreTest {};

TEST_F(OvertakenLoadTest, OvertakenLoadReadsDoneAndReleasesItsWaiters) {
    const std::vector<OvertakeCase> cases = {
        {"by a load at the end of the frame", true, [] { SceneManager::LoadScene(2); }},
        {"by another asynchronous load", true, [] { SceneManager::LoadSceneAsync(2); }},
        {"by an immediate load", true, [] { SceneManager::LoadSceneNow(2); }},
        {"before it reached ninety percent", false, [] { SceneManager::LoadScene("Battle"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ResetAll();
        SceneManager::Register(0, "Boot", [](Scene&) {});
        SceneManager::Register(1, "Lobby", [](Scene&) {});
        SceneManager::Register(2, "Battle", [](Scene&) {});
        SceneManager::LoadSceneNow(0);
        std::vector<int> loaded;
        // Subscribed after "Boot" is loaded, so index 0 does not show up in the list. `sub` has to
        // stay in scope for as long as loads are to be counted.
        auto sub = SceneManager::SceneLoaded().Subscribe([&](int i) { loaded.push_back(i); });
        auto keeper = GameObject::Create("Keeper");
        // The waiter must survive the change of scene. On an ordinary object of "Boot" it would go
        // down with that scene, and `resumed` would say nothing about the load.
        SceneManager::DontDestroyOnLoad(keeper.Get());
        auto* waiter = keeper->AddComponent<AsyncWaiter>();
        auto first = SceneManager::LoadSceneAsync(1);
        first->allowSceneActivation = !c.firstHeldAtNinetyPercent;
        waiter->StartCoroutine(waiter->WaitFor(first));
        // Five frames give the held load time to reach its stopping point.
        Engine::RunFrames(c.firstHeldAtNinetyPercent ? 5 : 1, kFrame);
        // Precondition for the case: a first load that had already finished could not be
        // overtaken, and the checks below would pass for the wrong reason.
        ASSERT_FALSE(first->isDone);
        c.overtake();
        // Enough frames for the slowest overtaking load, the asynchronous one, and for the waiter
        // to be resumed.
        Engine::RunFrames(6, kFrame);
        EXPECT_TRUE(first->isDone);
        EXPECT_TRUE(waiter->resumed);
        EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2);
        // "Lobby" must not appear: the overtaken operation reads done although its scene was never
        // loaded. A list of {1, 2} would mean that it had been activated on the way.
        EXPECT_EQ(loaded, (std::vector<int>{2}));
    }
}

// ---------------------------------------------------------------------------------------------
// Sibling lists through mass destruction.

// Notes, as it is torn down, what its parent's list reads at that moment.
class SiblingWitness : public Behaviour {
public:
    explicit SiblingWitness(Journal* journal) : journal_(journal) {}

protected:
    // Walks the parent's list by position and adds "(index n)" only where a child's own index
    // disagrees. A plain "c0 sees c0 c2 c3" thus vouches for the order and for the indexes, here
    // 0, 1 and 2. Without a parent there is no list to read, so nothing is noted.
    void OnDestroy() override {
        GameObject& self = gameObject();
        GameObject* parent = self.Parent();
        if (!parent) return;
        std::string note = self.Name() + " sees";
        for (int i = 0; i < parent->ChildCount(); ++i) {
            GameObject* ch = parent->Child(i);
            note += " " + ch->Name();
            if (ch->SiblingIndex() != i) note += "(index " + std::to_string(ch->SiblingIndex()) + ")";
        }
        journal_->push_back(note);
    }

private:
    Journal* journal_;
};

struct DestroyCase {
    const char* name;
    // Positions are those at creation, so 3 always means "c3", even after an earlier entry has
    // been destroyed.
    std::vector<int> destroyed;  // child positions, in the order Destroy is called
    std::vector<std::string> left;
};

std::vector<std::string> Names(const std::vector<std::shared_ptr<GameObject>>& list) {
    std::vector<std::string> out;
    for (const auto& o : list) out.push_back(o->Name());
    return out;
}

class SiblingDestroyTest : public CoreTest {
protected:
    Journal j;
};

TEST_F(SiblingDestroyTest, OrderAndIndexesHoldWhenManySiblingsGoInOneFrame) {
    const std::vector<DestroyCase> cases = {
        {"all of them", {0, 1, 2, 3, 4, 5}, {}},
        {"every other one", {0, 2, 4}, {"c1", "c3", "c5"}},
        {"the first and the last", {5, 0}, {"c1", "c2", "c3", "c4"}},
        {"a run in the middle, back to front", {3, 2, 1}, {"c0", "c4", "c5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Roots are listed by the scene and children by their parent, so each case is run against
        // both lists.
        for (bool roots : {false, true}) {
            SCOPED_TRACE(roots ? "scene roots" : "children of one parent");
            Engine::ResetAll();
            auto parent = GameObject::Create("List");
            std::vector<Handle<GameObject>> kids;
            for (int i = 0; i < 6; ++i) kids.push_back(GameObject::Create("c" + std::to_string(i), roots ? nullptr : parent.Get()));
            // Every Destroy call is made before the one frame below, so the list has to cope with
            // several removals in the same frame and in the given order.
            for (int i : c.destroyed) Destroy(kids[static_cast<std::size_t>(i)]);
            Engine::Frame(kFrame);
            std::vector<std::string> left =
                roots ? Names(SceneManager::ActiveScene()->Roots()) : Names(parent->Children());
            // In the roots variant "List" is itself the first root and not one of the siblings
            // under test. For the same reason the expected indexes below start at 1.
            if (roots) left.erase(left.begin());  // "List"
            EXPECT_EQ(left, c.left);
            for (const auto& k : kids) {
                // Handles of destroyed objects read false, so only the survivors are checked.
                if (!k) continue;
                int expected = roots ? 1 : 0;
                // Counts the survivors that come before this one. For "every other one" and c3, c1
                // is passed and c3 stops the loop, giving index 1 among children and 2 among
                // roots.
                for (const auto& name : c.left) {
                    if (name == k->Name()) break;
                    ++expected;
                }
                EXPECT_EQ(k->SiblingIndex(), expected) << k->Name();
            }
            if (!roots) {
                EXPECT_EQ(parent->ChildCount(), static_cast<int>(c.left.size()));
                // The list still takes new members and moves in the right places.
                auto fresh = GameObject::Create("fresh", parent.Get());
                // Moving to the front shifts the survivors and moving to the back shifts them
                // again, so stale indexes left by the destruction would surface here. When all six
                // are gone, "fresh" is alone and both ends are index 0.
                fresh->SetAsFirstSibling();
                EXPECT_EQ(fresh->SiblingIndex(), 0);
                EXPECT_EQ(parent->Child(0), fresh.Get());
                fresh->SetAsLastSibling();
                EXPECT_EQ(fresh->SiblingIndex(), parent->ChildCount() - 1);
            }
        }
    }
}

TEST_F(SiblingDestroyTest, TeardownSeesTheSiblingsThatAreStillThere) {
    auto parent = GameObject::Create("List");
    std::vector<Handle<GameObject>> kids;
    for (int i = 0; i < 4; ++i) {
        kids.push_back(GameObject::Create("c" + std::to_string(i), parent.Get()));
        // Every child carries a witness, c2 included; c2 is not destroyed here, so it must leave
        // no note.
        kids.back()->AddComponent<SiblingWitness>(&j);
    }
    // The calls are deliberately out of list order: teardown follows the order of the calls, c1,
    // c0, c3, not the position in the list.
    Destroy(kids[1]);
    Destroy(kids[0]);
    Destroy(kids[3]);
    Engine::Frame(kFrame);
    // Each one is gone from the list once its own teardown is over.
    EXPECT_EQ(j, (Journal{"c1 sees c0 c1 c2 c3", "c0 sees c0 c2 c3", "c3 sees c2 c3"}));
    EXPECT_FALSE(kids[0]);
    EXPECT_FALSE(kids[1]);
    EXPECT_EQ(Names(parent->Children()), (std::vector<std::string>{"c2"}));
}

}  // namespace
}  // namespace qm::test
