#pragma once
#include <string>

namespace qm {

// The Java side of the phone played inside the game's own process, for scripted runs of the
// debug build (--java-double): the process runs as on the phone, every call of the utility
// class and the data SDK reaches this double, payments are answered as paid with an order id
// of their own and rewarded videos as watched to the end (or, when asked, as skipped); in replay mode each paid order is sent again
// as a replayed order right after its paid reply, as the phone does with an order it thinks
// undelivered. In re-issue mode, when the game tells the Java side the lobby is up
// ("gameMain"), the double re-issues one paid order of each pay id in ReissuedPayIds (the
// phone's delivery of orders paid but never delivered), each under an order id of its own,
// and then sends the first of them once more, as the phone does with an order it thinks
// undelivered. Every switch the double is asked for gets the caller's default. Only builds
// with the debug aids carry it.
class OrsinaSDK_JavaDouble {
public:
    enum class Mode { Pay, Replay, Reissue };
    // How a rewarded video ends: watched to the end (its reward is due) or skipped.
    enum class Video { Finished, Skipped };

    // The pay ids re-issued in re-issue mode, one order each, in this order: a battle pass
    // chapter (bundle type 5), a growth fund (17), the month card (7) and a key store pack (9).
    static constexpr int ReissuedPayIds[] = {2074, 2068, 2143, 2017};

    // Runs the process as on the phone with this double as its Java side.
    static void Install(Mode mode);
    static bool Installed();
    // From now on every rewarded video ends this way (Finished after Install).
    static void SetVideoAnswer(Video answer);
    // Rewarded videos answered this run.
    static int Videos();
    // Pay requests answered, replays sent and delivery acknowledgements received this run.
    static int PaidOrders();
    static int Replays();
    // Orders re-issued this run (re-issue mode; the replay of one of them not counted).
    static int Reissues();
    static int Acknowledgements();
    // The order id the double gives its n-th order of this data folder (from 1).
    static std::string OrderId(int n);
    // The preference key that numbers the orders across runs of one data folder: an id the
    // ledger has seen is never handed out twice.
    static constexpr const char* kNextOrderKey = "javadouble_next_order";
    // Forgets the double (tests).
    static void Reset();
};

}  // namespace qm
