#pragma once

namespace qm {

// Style of the framework's coin fly animation.
enum class OrsinaSDK_CoinAniNodeType {
    Spread = 0,
    ScalToRandomPos = 1,
};

}  // namespace qm
