/*
 * Reads the payment switch in Awake alone, so a later change of it leaves the object as it is.
 */
#include "shop/CheckOpenPay.h"

#include "platform/core/GameObject.h"
#include "sdk/OrsinaSDKManager.h"

namespace qm {

void CheckOpenPay::Awake() {
    const bool payOpen = OrsinaSDKManager::GetInstance()->isOpenPay();
    gameObject().SetActive(ViewOpen ? !payOpen : payOpen);
}

}  // namespace qm
