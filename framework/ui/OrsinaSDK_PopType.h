#pragma once

namespace qm {

// How a framework panel shows and closes.
enum class OrsinaSDK_PopType { None = 0, Scale = 1, Fade = 2, Custom = 3 };

}  // namespace qm
