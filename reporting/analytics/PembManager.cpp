/*
 * The overloads differ by amount type: a float does nothing, an int logs an error line.
 */
#include "reporting/analytics/PembManager.h"

#include "platform/core/Log.h"

namespace qm {

void PembManager::SucPay(const std::string&, float) {}

void PembManager::SucPay(const std::string&, int) { Log::Error(" 11111111支付成功"); }

}  // namespace qm
