#pragma once

namespace qm {

// Names of the framework events raised when the sound, music, vibration and volume
// setting keys are edited or deleted through the storage's inspector operations.
struct OrsinaSDK_GlobalEventValue {
    static constexpr const char* musTogChange = "musTogChange";
    static constexpr const char* soundTogChange = "soundTogChange";
    static constexpr const char* vibrateTogChange = "vibrateTogChange";
    static constexpr const char* audioVolChange = "audioVolChange";
};

}  // namespace qm
