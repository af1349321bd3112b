/*
 * Checks the event hub: handlers are added as component methods or as scoped functions, a raise
 * method calls them in list order, and the tests mostly read the outcome from a shared log of
 * names. A listener can run a hook that changes the list or destroys objects while the raise is
 * still under way. Taking a handler off by Remove leaves the running raise as it was, while
 * destroying the component or ending the subscription takes effect at once. Later tests cover the
 * designated hub, the static move guard, a logged notice and a throwing handler.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/shell/popup_test_support.h"

namespace qm::test {
namespace {

// A subscriber component: its methods write their name into a shared log.
class Listener : public Component {
public:
    std::string name;
    std::vector<std::string>* log = nullptr;
    std::function<void()> during;  // run inside OnLobby, after writing
    // The name is written before the hook runs, so the log shows this call even when the hook
    // takes the listener off the list.
    void OnLobby(bool) {
        log->push_back(name);
        if (during) during();
    }
    void OnHeal(int heal) { log->push_back(name + " " + std::to_string(heal)); }
    void OnOther(bool) { log->push_back(name + " other"); }
};

// An object outside the scene that holds a scoped subscription to a member of its own.
class Holder {
public:
    Holder(Events& hub, std::vector<std::string>& log) : log_(log) {
        // The function captures this and reads id_, so a call after the holder's deletion would
        // touch freed memory; the test that deletes a holder during a raise relies on that.
        sub_ = hub.UI_On_Lobby.Subscribe([this](bool) { log_.push_back("holder " + std::to_string(id_)); });
    }
private:
    std::vector<std::string>& log_;
    int id_ = 7;
    // Declared last and therefore destroyed first: the function is unsubscribed before the other
    // members end.
    Subscription sub_;
};

class Hub : public PopupTest {
protected:
    Listener* Make(const std::string& name) {
        GameObject* o = GameObject::Create(name).Get();
        auto* l = o->AddComponent<Listener>();
        l->name = name;
        l->log = &log;
        return l;
    }
    Events& H() { return *hub; }
    std::vector<std::string> log;
};

// Value-initialises each argument, so a raise taking a bool gets false and one taking an int gets
// 0; an empty pack calls a raise without arguments.
template <class... A>
void RaiseWithDefaults(Events& hub, void (Events::*raise)(A...)) {
    (hub.*raise)(A{}...);
}

TEST_F(Hub, EveryNoticeReachesItsHandlersThroughItsRaiseMethod) {
    int notices = 0;
// The types arrive as one parenthesised macro argument to protect their commas; putting this macro
// in front strips the parentheses, so (int, bool) becomes the template arguments int, bool.
#define QM_EVENTS_UNPAREN(...) __VA_ARGS__
// Each entry expands to its own block, so calls starts at 0 and the subscription ends before the
// next notice is tried.
#define QM_EVENTS_NOTICE(name, raise, types, params, args)                                    \
    {                                                                                        \
        int calls = 0;                                                                       \
        Subscription s = H().name.Subscribe([&calls](auto&&...) { ++calls; });               \
        RaiseWithDefaults<QM_EVENTS_UNPAREN types>(H(), &Events::raise);                     \
        EXPECT_EQ(calls, 1) << #raise " raises " #name;                                      \
        ++notices;                                                                           \
    }
#define QM_EVENTS_SPECIAL QM_EVENTS_NOTICE
#include "shell/state/EventsNotices.def"
#undef QM_EVENTS_NOTICE
#undef QM_EVENTS_SPECIAL
#undef QM_EVENTS_UNPAREN
    // Adding or dropping an entry in the .def file means changing this number; it also catches a
    // list that expands to fewer checks than expected.
    EXPECT_EQ(notices, 89);
}

TEST_F(Hub, HandlersRunInTheOrderTheyWereAdded) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    H().UI_On_Lobby.Add(a, &Listener::OnLobby);
    Subscription f = H().UI_On_Lobby.Subscribe([this](bool) { log.push_back("f"); });
    H().UI_On_Lobby.Add(b, &Listener::OnLobby);
    H().UI_On_Lobby.Add(a, &Listener::OnLobby);
    H().UI_LAUNCH_LOBBY(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "f", "b", "a"})) << "a handler added twice runs twice";
    // Count is per entry, not per component: a is listed twice, so a, f, b, a makes 4.
    EXPECT_EQ(H().UI_On_Lobby.Count(), 4);

    log.clear();
    H().BATTLE_HEAL_MATCH(3);
    EXPECT_TRUE(log.empty()) << "a notice without handlers does nothing";
    H().On_Heal_Match.Add(b, &Listener::OnHeal);
    H().BATTLE_HEAL_MATCH(3);
    EXPECT_EQ(log, std::vector<std::string>{"b 3"}) << "the arguments reach the handler";
}

TEST_F(Hub, RemoveTakesOutTheLastOccurrenceOfThatComponentsMethod) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    auto& lobby = H().UI_On_Lobby;
    lobby.Add(a, &Listener::OnLobby);
    lobby.Add(b, &Listener::OnLobby);
    lobby.Add(a, &Listener::OnLobby);
    // The list is a, b, a here. Dropping the last match leaves a, b; dropping the first would
    // leave b, a, which the log would show.
    lobby.Remove(a, &Listener::OnLobby);
    H().UI_LAUNCH_LOBBY(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"})) << "the later a went, the first stays in front of b";

    log.clear();
    lobby.Remove(b, &Listener::OnOther);  // not listed: another method of b is no match
    H().On_Heal_Match.Remove(a, &Listener::OnHeal);
    H().UI_LAUNCH_LOBBY(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"})) << "removing what is not listed does nothing";
}

TEST_F(Hub, ARaiseWorksOnTheListAsItWasWhenItBegan) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
    Listener* late = Make("late");
    auto& lobby = H().UI_On_Lobby;
    lobby.Add(a, &Listener::OnLobby);
    lobby.Add(b, &Listener::OnLobby);
    lobby.Add(c, &Listener::OnLobby);
    // After a's hook the list is b, late, but the raise goes on over a, b, c as they stood at its
    // start.
    a->during = [&] {
        lobby.Remove(a, &Listener::OnLobby);  // itself
        lobby.Remove(c, &Listener::OnLobby);  // another, later in the list
        lobby.Add(late, &Listener::OnLobby);
    };
    H().UI_LAUNCH_LOBBY(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}))
        << "removed handlers still run in this raise, an added one does not";
    log.clear();
    a->during = nullptr;
    H().UI_LAUNCH_LOBBY(true);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "late"})) << "the next raise sees the changes";
}

TEST_F(Hub, HandlersOfDestroyedComponentsAreNeverCalled) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
    auto& lobby = H().UI_On_Lobby;
    lobby.Add(a, &Listener::OnLobby);
    lobby.Add(b, &Listener::OnLobby);
    lobby.Add(c, &Listener::OnLobby);
    // Destroy takes effect with the frame that follows; after the raise the count is 2 without any
    // call to Remove.
    Destroy(&b->gameObject());
    Frames(1);
    H().UI_LAUNCH_LOBBY(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(lobby.Count(), 2);

    // Destroyed at once by an earlier handler of the same raise.
    log.clear();
    // A handle rather than c, because the object is gone after the raise and the handle can still
    // be asked whether it is null.
    Handle<GameObject> victim = c->gameObject().GetHandle();
    // Unlike a handler taken off by Remove, one whose component is destroyed is skipped even in
    // the raise that is running, so c is missing from the log.
    a->during = [victim] { DestroyImmediate(victim.Get()); };
    H().UI_LAUNCH_LOBBY(true);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_TRUE(victim.IsNull());
}

TEST_F(Hub, ScopedSubscriptionsEndWithTheirHolder) {
    auto first = std::make_unique<Holder>(H(), log);
    Listener* killer = Make("killer");
    H().UI_On_Lobby.Add(killer, &Listener::OnLobby);
    auto second = std::make_unique<Holder>(H(), log);
    H().UI_LAUNCH_LOBBY(true);
    EXPECT_EQ(log, (std::vector<std::string>{"holder 7", "killer", "holder 7"}));

    // The holder later in the list is deleted by an earlier handler: its function is not
    // called on a dead object (AddressSanitizer would report it).
    log.clear();
    killer->during = [&second] { second.reset(); };
    H().UI_LAUNCH_LOBBY(true);
    EXPECT_EQ(log, (std::vector<std::string>{"holder 7", "killer"}));
    killer->during = nullptr;
    first.reset();
    log.clear();
    H().UI_LAUNCH_LOBBY(true);
    EXPECT_EQ(log, std::vector<std::string>{"killer"});
    EXPECT_EQ(H().UI_On_Lobby.Count(), 1);
}

TEST_F(Hub, TheHubOfTheSceneIsTheLatestAndItsListsGoWithIt) {
    Events* first = hub.Get();
    EXPECT_EQ(Events::Instance().Get(), first);
    Subscription kept = first->UI_On_Lobby.Subscribe([this](bool) { log.push_back("old"); });
    // Opened by hand so that the new hub has something to clear.
    Events::SetMoveInProgress(true);

    Handle<Events> second = GameObject::Create("Events 2")->AddComponent<Events>()->GetHandle<Events>();
    EXPECT_EQ(Events::Instance().Get(), second.Get()) << "a new hub replaces the one before";
    EXPECT_FALSE(Events::MoveInProgress()) << "and clears the move guard";
    second->UI_LAUNCH_LOBBY(true);
    EXPECT_TRUE(log.empty()) << "subscriptions belong to their hub";

    // The first hub is still alive at this point, yet Instance becomes null: the designation does
    // not fall back to an earlier hub.
    Destroy(second);
    Frames(1);
    EXPECT_TRUE(Events::Instance().IsNull()) << "a destroyed hub is not designated";
    Destroy(hub);
    Frames(1);
    kept.Reset();  // the hub and its lists are gone: letting go is harmless
    EXPECT_FALSE(kept.Active());
}

// A start opens the move if it is closed and somebody listens; a finish closes it if it is open
// and somebody listens. Otherwise the guard stays as it is.
TEST_F(Hub, TheMoveGuardPairsStartAndFinish) {
    int starts = 0, finishes = 0;
    Subscription s = H().On_Move_Start.Subscribe([&starts] { ++starts; });
    Subscription f = H().On_Move_Finish.Subscribe([&finishes] { ++finishes; });
    H().BATTLE_START_MOVE();
    H().BATTLE_START_MOVE();
    EXPECT_EQ(starts, 1) << "a start is announced once until its finish";
    EXPECT_TRUE(Events::MoveInProgress());
    H().BATTLE_FINISH_MOVE();
    H().BATTLE_FINISH_MOVE();
    EXPECT_EQ(finishes, 1) << "a finish only after a start";
    EXPECT_FALSE(Events::MoveInProgress());

    // A start nobody hears does not open a move, so the finish is not announced either.
    s.Reset();
    H().BATTLE_START_MOVE();
    EXPECT_FALSE(Events::MoveInProgress());
    H().BATTLE_FINISH_MOVE();
    EXPECT_EQ(finishes, 1);
    // A finish nobody hears leaves the move open.
    s = H().On_Move_Start.Subscribe([&starts] { ++starts; });
    f.Reset();
    H().BATTLE_START_MOVE();
    H().BATTLE_FINISH_MOVE();
    EXPECT_TRUE(Events::MoveInProgress());
}

TEST_F(Hub, TheFirstPurchaseNoticeIsLoggedOnlyWhenHeard) {
    // Hides the fixture's log of names: inside this test, log is the captured log output.
    LogCapture log;
    H().UI_FINISH_PAYSHOOTUP(true);
    EXPECT_FALSE(log.Contains("UI_On_ShootUpFinished"));
    bool heard = false;
    Subscription s = H().UI_On_ShootUpFinished.Subscribe([&heard](bool success) { heard = success; });
    H().UI_FINISH_PAYSHOOTUP(true);
    EXPECT_TRUE(heard);
    EXPECT_TRUE(log.Contains("this.UI_On_ShootUpFinished != null     !!!"));
}

TEST_F(Hub, AFailingHandlerStopsTheRaiseAndReachesTheRaiser) {
    Subscription a = H().UI_On_Lobby.Subscribe([this](bool) { log.push_back("a"); });
    Subscription b = H().UI_On_Lobby.Subscribe([](bool) { throw std::runtime_error("broken screen"); });
    Subscription c = H().UI_On_Lobby.Subscribe([this](bool) { log.push_back("c"); });
    // The exception passes through the raise method uncaught, so c, which comes after the throwing
    // handler, is not called.
    EXPECT_THROW(H().UI_LAUNCH_LOBBY(true), std::runtime_error);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace qm::test
