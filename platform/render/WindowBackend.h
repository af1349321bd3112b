#pragma once
#include <memory>
#include <string>

#include "platform/core/Signal.h"

struct SDL_Window;
struct SDL_Renderer;

namespace qm {

class RenderBackend;
class RenderList;

// A desktop window for people: the device screen scaled to fit the window, the mouse acting
// as the touch pointer (touches drive it too; SDL's synthetic mouse events from touches are
// dropped), keys and typed text to the input state, and window events as the application's
// pause, focus and quit notices.
class WindowBackend {
public:
    WindowBackend();
    ~WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // Opens the window for a device screen of width x height pixels and hooks it into the
    // frame loop. False (with the reason logged) when no display is available.
    bool Open(int width, int height, const std::string& title);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }
    // Window size in desktop pixels.
    int WindowWidth() const;
    int WindowHeight() const;

private:
    void PumpEvents();
    void Present(const RenderList& list);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<RenderBackend> backend_;
    int width_ = 0, height_ = 0;
    bool ownsVideo_ = false;
    Subscription input_, render_;
};

}  // namespace qm
