#pragma once
#include "framework/core/StandInCalls.h"

namespace qm {

// The advert-revenue reporter. Stand-in until event reporting is built: each call is only
// recorded in StandInCalls under "PembManager.<method>".
class PembManager {
public:
    static void Init() { StandInCalls::Record("PembManager.Init"); }
    // A rewarded video ended with its reward, or without it.
    static void SucReward() { StandInCalls::Record("PembManager.SucReward"); }
    static void FailReward() { StandInCalls::Record("PembManager.FailReward"); }
    // An interstitial advert was shown.
    static void ShowInters() { StandInCalls::Record("PembManager.ShowInters"); }
};

}  // namespace qm
