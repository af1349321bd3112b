/*
 * Names the unit in which an elapsed time is returned.
 */
#pragma once

namespace qm {

enum class OrsinaSDK_TimeUnit { year = 0, month = 1, day = 2, hour = 3, minute = 4, second = 5 };

}  // namespace qm
