#pragma once
#include <functional>
#include <utility>

#include "framework/core/MulticastList.h"
#include "sdk/OrsinaSDK_AdType.h"

namespace qm {

// One rewarded-video request waiting for the Java side's answer: the action run when the
// video was watched to the end and the one run when it failed or was closed. The Java
// receiver runs the two actions itself; PlaySuccess and PlayFailure also raise the event,
// which nothing in the game listens to.
class OrsinaSDK_WatchingVedio {
public:
    OrsinaSDK_WatchingVedio(std::function<void()> playSuccess, std::function<void()> playFailure)
        : _mPlaySuccess(std::move(playSuccess)), _mPlayFailure(std::move(playFailure)) {}

    void PlaySuccess();
    void PlayFailure();

    std::function<void()> _mPlaySuccess;
    std::function<void()> _mPlayFailure;
    MulticastList<OrsinaSDK_AdType> _eventPlayerInfoChanged;
};

}  // namespace qm
