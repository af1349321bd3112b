#pragma once
#include <functional>
#include <string>

namespace qm {

// The network type the data service is told ("netType"), from the device's reachability:
// through the carrier's data network "mobile network", through a local-area network "Wifi",
// not reachable "no network", and the empty text for any other state. This machine reports no
// reachability, so its type is the empty text unless a reading is installed.
class NetworkTypeTools {
public:
    enum class Reachability { Unknown, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
    using Reading = std::function<Reachability()>;

    static std::string GetNetworkType();
    static std::string NameOf(Reachability reachability);
    // Installs the device's reachability reading; an empty one means no report (Unknown).
    static void SetReachability(Reading reading);
};

}  // namespace qm
