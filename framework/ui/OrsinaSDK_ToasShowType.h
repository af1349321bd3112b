#pragma once

namespace qm {

// The entry and exit animations of a toast.
enum class OrsinaSDK_ToasShowType { Scale = 1, Fade = 2, MoveUp = 3, FadeAndMoveUp = 4 };

}  // namespace qm
