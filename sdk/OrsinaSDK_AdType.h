#pragma once

namespace qm {

// What an advert request or the rate prompt ended in, as the Java bridge's events carry it.
enum class OrsinaSDK_AdType { WatchiVedio_Success = 0, WatchiVedio_Failure = 1, Active_showRate = 2 };

}  // namespace qm
