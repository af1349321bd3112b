// The pay ledger under SIGKILL: rounds of a process that hears pay replies from the Java
// side (new purchases, replays of unacknowledged orders, duplicates, late replays of
// delivered orders, replies for orders nobody paid) and is killed at a random point between
// a grant and its acknowledgement, then a last round that replays every order the Java
// side still holds. In the end every paid order is granted exactly once and nothing else.
// QM_PAY_KILL_REPLIES sets the number of replies (1000 by default; tools/pay_kill_soak.sh
// runs a larger number).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/device/Preferences.h"
#include "sdk/OrsinaSDKForAndroid.h"
#include "sdk_test_support.h"
#include "forked_round.h"

namespace qm::test {
namespace {

using Util = OrsinaSDK_AndroidUtil;

constexpr int kRepliesPerRound = 40;
constexpr int kUnknownPayIdBase = 9000;  // pay ids no purchase uses

// What the Java side keeps across the game's deaths: the orders it was paid for (by pay
// id) and the ones it heard were delivered.
struct JavaPayIdLedger {
    std::map<std::string, int> paid;
    std::set<std::string> acked;
    int purchases = 0;
};

class PayKill : public SdkTest {
protected:
    // One process of the game: returns whether it was killed.
    bool Round(int seed, bool last) {
        const ForkedRound round = RunForkedRound([&](int out) { Child(seed, last, out); });
        std::istringstream lines(round.output);
        std::string verb, order;
        int payId = 0;
        while (lines >> verb >> order) {
            if (verb == "paid") {
                lines >> payId;
                java.paid[order] = payId;
                ++java.purchases;
            } else if (verb == "ack") {
                java.acked.insert(order);
            }
        }
        return round.killed;
    }

    // The game's side of one round, in the forked process.
    void Child(int seed, bool last, int out) {
        Preferences::Open((dir / "prefs.db").string());
        OnAndroid();
        GameObject::Create("Timers")->AddComponent<OrsinaSDKTimer>();
        Facade().SetSdk(std::make_shared<OrsinaSDKForAndroid>());
        Util::GetInstance();
        Random::Seed(seed);
        auto write = [out](const std::string& line) {
            const std::string l = line + "\n";
            [[maybe_unused]] ssize_t n = ::write(out, l.data(), l.size());
        };
        // Where this round dies: at the first grant at or after a reply, in one of three
        // places (after the grant before its completion; after the saved grant before the
        // Java side hears; after the Java side heard, before the ledger notes it).
        const int killAt = last ? -1 : Random::Range(0, kRepliesPerRound);
        const int phase = Random::Range(0, 3);
        int reply = 0;
        std::string current;  // the order the Java side last sent: what an acknowledgement is for
        auto maybeKill = [&](int at) {
            if (killAt >= 0 && reply >= killAt && phase == at) ::raise(SIGKILL);
        };
        JavaBridge::SetHandler(Util::kJsUtilClass, "callPayBack", [&](const JavaBridge::Args&) -> JavaValue {
            maybeKill(1);
            write("ack " + current);
            maybeKill(2);
            return {};
        });
        auto grant = [&](const std::string& order) {
            Preferences::SetInt("granted_" + order, Preferences::GetInt("granted_" + order, 0) + 1);
            maybeKill(0);
        };
        Facade().payOutAwarding = [&](int, const std::string& order, std::function<void()> done) {
            grant(order);
            done();
        };
        auto send = [&](int flag, int payId, const std::string& order) {
            current = order;
            JavaSide::Reply(JavaSide::Pay(flag, payId, order));
            Frames(1);
        };
        std::string lastReply;
        int lastFlag = 0, lastPayId = 0;
        auto unacked = [&] {
            std::vector<std::string> out;
            for (const auto& [order, payId] : java.paid)
                if (!java.acked.count(order)) out.push_back(order);
            return out;
        };
        if (last) {
            // The Java side replays what it holds until it hears of each delivery.
            for (int pass = 0; pass < 3; ++pass)
                for (const std::string& order : unacked()) send(2, java.paid[order], order);
            Preferences::Close();
            return;
        }
        int purchases = 0;
        const int firstPayId = 100000 + seed * 100;  // unique per round
        for (reply = 0; reply < kRepliesPerRound; ++reply) {
            const int kind = Random::Range(0, 6);
            const std::vector<std::string> open = unacked();
            if (kind == 0 && !open.empty()) {  // the Java side replays an order it holds
                const std::string& order = open[static_cast<std::size_t>(Random::Range(0, static_cast<int>(open.size())))];
                send(2, java.paid[order], order);
                lastReply = order, lastFlag = 2, lastPayId = java.paid[order];
            } else if (kind == 1 && !lastReply.empty()) {  // the last reply again
                send(lastFlag, lastPayId, lastReply);
            } else if (kind == 2 && !java.acked.empty()) {  // a late replay of a delivered order
                auto it = java.acked.begin();
                std::advance(it, Random::Range(0, static_cast<int>(java.acked.size())));
                if (java.paid.count(*it)) send(Random::Range(1, 3), java.paid[*it], *it);
            } else if (kind == 3) {  // a reply for an order nobody paid
                send(1, kUnknownPayIdBase + Random::Range(0, 50), "U" + std::to_string(Random::Range(0, 50)));
            } else if (kind == 4) {  // a purchase the Java side never answers
                Facade().DOAdAndCallPayCallBack();
                const int payId = 5000 + purchases++;  // never paid
                Facade().CallPay(payId, [&, payId](std::function<void()> done) {
                    grant("unpaid_" + std::to_string(payId));
                    if (done) done();
                }, nullptr);
            } else {  // a new purchase: the Java side is paid, keeps the order, answers
                Facade().DOAdAndCallPayCallBack();
                const int payId = firstPayId + purchases++;
                const std::string order = "O" + std::to_string(payId);
                Facade().CallPay(payId, [&, order](std::function<void()> done) {
                    grant(order);
                    if (done) done();
                }, nullptr);
                write("paid " + order + " " + std::to_string(payId));
                java.paid[order] = payId;
                send(1, payId, order);
                lastReply = order, lastFlag = 1, lastPayId = payId;
            }
        }
        Preferences::Close();
    }

    ScopedTempFolder folder{"qm_pay_kill_"};
    const std::filesystem::path& dir = folder.path();
    JavaPayIdLedger java;
};

TEST_F(PayKill, EveryPaidOrderIsGrantedExactlyOnceThroughKillsBetweenGrantAndAcknowledgement) {
    const char* env = std::getenv("QM_PAY_KILL_REPLIES");
    const int replies = env ? std::max(kRepliesPerRound, std::atoi(env)) : 1000;
    const int rounds = replies / kRepliesPerRound;
    int kills = 0;
    for (int r = 0; r < rounds; ++r) kills += Round(r + 1, false) ? 1 : 0;
    Round(0, true);
    EXPECT_GT(kills, rounds / 4) << "the rounds die between grant and acknowledgement";
    ASSERT_FALSE(java.paid.empty());

    Preferences::Open((dir / "prefs.db").string());
    for (const auto& [order, payId] : java.paid) {
        EXPECT_EQ(Preferences::GetInt("granted_" + order, 0), 1) << order;
        EXPECT_TRUE(java.acked.count(order)) << order << " is still held by the Java side";
    }
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(Preferences::HasKey("granted_U" + std::to_string(i)));
    for (int payId = 5000; payId < 5000 + kRepliesPerRound; ++payId)
        EXPECT_FALSE(Preferences::HasKey("granted_unpaid_" + std::to_string(payId)));
    Preferences::Close();
    Preferences::OpenInMemory();
}

}  // namespace
}  // namespace qm::test
