/*
 * Turns the installed reachability reading into the text the reports use. The reading is asked
 * anew on each request, so the answer follows a change of network.
 */
#include "reporting/datasdk/NetworkTypeTools.h"

#include <utility>

namespace qm {
namespace {

NetworkTypeTools::Reading& Installed() {
    static NetworkTypeTools::Reading reading;
    return reading;
}

}  // namespace

void NetworkTypeTools::SetReachability(Reading reading) { Installed() = std::move(reading); }

std::string NetworkTypeTools::NameOf(Reachability reachability) {
    switch (reachability) {
        case Reachability::ReachableViaCarrierDataNetwork: return "mobile network";
        case Reachability::ReachableViaLocalAreaNetwork: return "Wifi";
        case Reachability::NotReachable: return "no network";
        case Reachability::Unknown: break;
    }
    // Reached for Unknown and for a number outside the enum.
    return "";
}

std::string NetworkTypeTools::GetNetworkType() {
    // Calling a copy keeps the function alive even if it installs another reading while it runs.
    const Reading reading = Installed();
    return NameOf(reading ? reading() : Reachability::Unknown);
}

}  // namespace qm
