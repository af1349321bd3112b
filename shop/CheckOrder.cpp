/*
 * Turns the component's Start into a single call on the shared publisher manager.
 */
#include "shop/CheckOrder.h"

#include "sdk/OrsinaSDKManager.h"

namespace qm {

void CheckOrder::Start() { OrsinaSDKManager::GetInstance()->CanStartReplacementOrder(); }

}  // namespace qm
