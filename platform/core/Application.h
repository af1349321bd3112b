#pragma once
#include <string>
#include <vector>

#include "platform/core/Signal.h"

namespace qm {

enum class RuntimePlatform { Android, Editor, Desktop };

// Device and application settings as the game sees them.
class Application {
public:
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform p);
    static bool IsEditor();
    static bool IsMobile();

    // The device's system language name ("English", "ChineseSimplified", ...).
    static const std::string& SystemLanguage();
    static void SetSystemLanguage(std::string name);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Screen sleep time-out; NeverSleep = -1.
    static int SleepTimeout();
    static void SetSleepTimeout(int value);
    static constexpr int NeverSleep = -1;
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);

    // Screen size in device pixels.
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    // A resolution request; takes effect at once on this platform.
    static void SetResolution(int width, int height, bool fullScreen);
    static int ResolutionRequests();

    // Where the preference store, logs and analytics files live.
    static const std::string& DataDir();
    static void SetDataDir(std::string dir);

    static void Quit();
    static bool QuitRequested();

    // Recorded, not opened, on this machine.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedURLs();

    static void UnloadUnusedAssets();
    static int UnloadRequests();

    // Lifecycle notices, raised by the frame loop's owner.
    static Signal<bool>& PauseChanged();
    static Signal<bool>& FocusChanged();
    static Signal<>& Quitting();
    static Signal<>& LowMemory();

    static void Reset();
};

}  // namespace qm
