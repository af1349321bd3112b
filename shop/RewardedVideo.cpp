/*
 * Carries a rewarded video from offer to answer through two flags on GeneralManager: WaitForAds,
 * which both routines poll, and AdSuccessful, which TakeAnswer reads and clears. Callers make the
 * request first, await AwaitAnswer, and only then take the answer.
 */
#include "shop/RewardedVideo.h"

#include "platform/core/Component.h"
#include "platform/core/Time.h"
#include "shell/boot/GeneralManager.h"
#include "shop/Quillmoor_VideoTime.h"

namespace qm {

void RewardedVideo::OfferMonthCardOrPlay(const std::function<void()>& play, const std::function<void()>& confirm) {
    // The hook may be unset, and calling an empty function would throw; unset counts as no month
    // card.
    const bool monthCard = GeneralManager::AdsWaived && GeneralManager::AdsWaived();
    if (!Quillmoor_VideoTime::GetInstance().IsMonthADPop() || monthCard) {
        play();
        return;
    }
    Component* offer = nullptr;
    if (GeneralManager* manager = GeneralManager::Instance().Get()) offer = manager->CreatBuyMonthADPop(confirm ? confirm : std::function<void()>([] {}), play);
    // Without the month-card popup the video runs as its cancel would run it.
    if (!offer) play();
}

void RewardedVideo::Request() {
    if (GeneralManager* manager = GeneralManager::Instance().Get()) {
        manager->PlayAd();
    } else {
        // Clearing both flags lets AwaitAnswer end after its first second and keeps an older
        // success from being read as this video's.
        GeneralManager::AdSuccessful = false;
        GeneralManager::WaitForAds = false;
    }
}

Routine RewardedVideo::HideMaskIfSlow(std::function<void()> hideMask) {
    float budget = 5;
    while (GeneralManager::WaitForAds) {
        // Counts frames, not real time: at a 0.02 second step the budget lasts about 250 frames.
        budget -= Time::FixedDeltaTime();
        if (budget <= 0) {
            hideMask();
            co_return;
        }
        co_await Wait::NextFrame();
    }
}

Routine RewardedVideo::AwaitAnswer() {
    co_await Wait::Seconds(1);
    co_await Wait::While([] { return GeneralManager::WaitForAds; });
}

bool RewardedVideo::TakeAnswer() {
    const bool watched = GeneralManager::AdSuccessful;
    GeneralManager::AdSuccessful = false;
    return watched;
}

}  // namespace qm
