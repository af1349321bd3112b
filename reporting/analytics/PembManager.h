#pragma once
#include <string>

namespace qm {

// The facade of the publisher's advert, video and payment data SDK, which this game does
// not carry: every operation is empty and Can() answers false. The callers (the start-up
// gate, the pause screen, the results, the rewarded-video callbacks) call it all the same.
class PembManager {
public:
    static bool Can() { return false; }
    static void Init() {}
    static void ShowBanner() {}
    static void ShowInters() {}
    static void SucReward() {}
    static void FailReward() {}
    static void SucPay(const std::string& productId, float amount);
    static void SucPay(const std::string& productId, int amount);
    static void FailPay() {}
};

}  // namespace qm
