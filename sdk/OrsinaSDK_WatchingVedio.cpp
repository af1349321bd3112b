/*
 * Each outcome runs its own stored action first, if one is set, and then raises the event with the
 * matching result.
 */
#include "sdk/OrsinaSDK_WatchingVedio.h"

namespace qm {

void OrsinaSDK_WatchingVedio::PlaySuccess() {
    if (_mPlaySuccess) _mPlaySuccess();
    _eventPlayerInfoChanged.Invoke(OrsinaSDK_AdType::WatchiVedio_Success);
}

void OrsinaSDK_WatchingVedio::PlayFailure() {
    if (_mPlayFailure) _mPlayFailure();
    _eventPlayerInfoChanged.Invoke(OrsinaSDK_AdType::WatchiVedio_Failure);
}

}  // namespace qm
