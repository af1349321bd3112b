#pragma once
#include <string>

#include "platform/device/Json.h"

namespace qm {

// The wrapper of the second analytics service, which delivers nothing in this game: every
// operation only asks the online switch (Can), as the callers expect of it.
class GEManager {
public:
    enum class AdType { reward, banner, native, interstitial, video_feed, video_begin };

    // The second service's registration answer.
    class RegisterCallbackImpl {
    public:
        void onSuccess();
        void onFailed(const std::string& errorMsg);
    };
    // The one-time registration flag (a plain publisher preference, default 0).
    static constexpr const char* kRegisteredKey = "GEManager_registered";

    // False while no online attribution settings were applied (nothing logged); otherwise
    // logs the second service's switch and answers whether it is 1.
    static bool Can();
    // Makes this wrapper the publisher layer's second analytics service for the run: its
    // once-per-install login events go to SendEvent, its pay events to TrackPayEvent.
    static void Install();
    static void Init();
    static void SendEvent(const Json& properties);
    static void SendEvent(const TextDictionary& dict);
    static void TrackPayEvent(int payAmount, const std::string& orderId, const std::string& payReason);
    static void TrackAdShowEvent(AdType adType, const std::string& adUnitId);
    static void TrackNativeAppAdShowEvent(const std::string& adPlacementId, const std::string& adSourceId,
                                          AdType adType, const std::string& adnType, float ecpm);
    // Returns at once once registered; otherwise registration with the second service, which
    // is not part of this game: the answer never comes.
    static void Register();
};

}  // namespace qm
