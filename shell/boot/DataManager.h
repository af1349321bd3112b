#pragma once

namespace qm {

// The start-up flags that the start-up, the loading screens and the publisher's single-login
// check share across scene loads. One instance exists for the whole process, made on first
// use and never replaced; scene loads do not touch it. It has no behaviour of its own.
class DataManager {
public:
    static DataManager& Instance();

    // The next lobby load is the one that follows start-up: the loading screen and the
    // lobby's logo nest read and clear it, the home-scene load sets it again.
    bool IsBootLoading = true;
    // Progress of the loading bar, 0 to 1.
    float LoadingProgress = 0.0f;
    // Another login of the account was detected by the single-login check.
    bool IsMultipleLogin = false;
    // The start-up's resolution fix changed the resolution; never cleared in the process.
    bool ChangeResolution = false;

    // Back to the values of a fresh process (tests).
    static void Reset();
};

}  // namespace qm
