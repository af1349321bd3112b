#pragma once

namespace qm {

// The screen size that all layout code reads. It is the device's pixel size until a size
// override is set (CameraResolutionFixer sets the UI's virtual size for the rest of the run);
// an override of 0 or less on an axis selects the real size again on that axis.
class ScreenX {
public:
    // The size overrides.
    static inline int _width = 0;
    static inline int _height = 0;

    static int Width();
    static int Height();

    // Back to the device's size (tests).
    static void Reset();
};

}  // namespace qm
