/*
 * Keeps the application's settings and requests in one process-wide state that the accessors read
 * and write. Nothing here acts on the device: quitting, opening a URL and unloading assets are
 * only noted, for other code to ask about. The lifecycle signals are separate statics, created on
 * first use and raised from elsewhere.
 */
#include "platform/core/Application.h"

namespace qm {
namespace {
struct AppState {
    RuntimePlatform platform = RuntimePlatform::Desktop;
    std::string language = "English";
    int targetFps = 60;
    // A default distinct from NeverSleep, which is -1.
    int sleepTimeout = -2;
    bool multiTouch = true;
    int width = 720, height = 1280;
    int resolutionRequests = 0;
    std::string dataDir = ".";
    bool quit = false;
    std::vector<std::string> urls;
    int unloads = 0;
};
AppState& S() {
    // Built on the first call, so code that runs during static initialisation can use it too.
    static AppState s;
    return s;
}
}  // namespace

RuntimePlatform Application::Platform() { return S().platform; }
void Application::SetPlatform(RuntimePlatform p) { S().platform = p; }
bool Application::IsEditor() { return S().platform == RuntimePlatform::Editor; }
// Only Android counts; Editor and Desktop are both non-mobile.
bool Application::IsMobile() { return S().platform == RuntimePlatform::Android; }
const std::string& Application::SystemLanguage() { return S().language; }
void Application::SetSystemLanguage(std::string name) { S().language = std::move(name); }
int Application::TargetFrameRate() { return S().targetFps; }
void Application::SetTargetFrameRate(int fps) { S().targetFps = fps; }
int Application::SleepTimeout() { return S().sleepTimeout; }
void Application::SetSleepTimeout(int value) { S().sleepTimeout = value; }
bool Application::MultiTouchEnabled() { return S().multiTouch; }
void Application::SetMultiTouchEnabled(bool on) { S().multiTouch = on; }
int Application::ScreenWidth() { return S().width; }
int Application::ScreenHeight() { return S().height; }
void Application::SetScreenSize(int width, int height) {
    // Both sides must be positive or neither is taken: (800, 0) on a fresh state leaves 720 x
    // 1280.
    if (width > 0 && height > 0) {
        S().width = width;
        S().height = height;
    }
}
void Application::SetResolution(int width, int height, bool) {
    // Counts every request, including one whose size is then refused.
    ++S().resolutionRequests;
    SetScreenSize(width, height);
}
int Application::ResolutionRequests() { return S().resolutionRequests; }
const std::string& Application::DataDir() { return S().dataDir; }
void Application::SetDataDir(std::string dir) { S().dataDir = std::move(dir); }
void Application::Quit() { S().quit = true; }
bool Application::QuitRequested() { return S().quit; }
void Application::OpenURL(const std::string& url) { S().urls.push_back(url); }
// Refers to the live list, which grows with each OpenURL and is emptied by Reset.
const std::vector<std::string>& Application::OpenedURLs() { return S().urls; }
void Application::UnloadUnusedAssets() { ++S().unloads; }
int Application::UnloadRequests() { return S().unloads; }

// The signals lie outside AppState, so Reset does not disconnect their listeners.
Signal<bool>& Application::PauseChanged() {
    static Signal<bool> s;
    return s;
}
Signal<bool>& Application::FocusChanged() {
    static Signal<bool> s;
    return s;
}
Signal<>& Application::Quitting() {
    static Signal<> s;
    return s;
}
Signal<>& Application::LowMemory() {
    static Signal<> s;
    return s;
}

void Application::Reset() {
    // Must be a copy: a reference would read the default "." once the state is replaced. The data
    // directory is the one setting that survives.
    std::string dir = S().dataDir;
    S() = AppState{};
    S().dataDir = dir;
}

}  // namespace qm
