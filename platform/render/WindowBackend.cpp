/*
 * Connects an SDL window to the frame loop in both directions. Open builds the SDL objects in
 * order of dependence (video subsystem, window, renderer, RenderBackend) and then registers
 * PumpEvents as an input source and Present as a render target of UIRuntime. From then on the
 * frame drives the object: PumpEvents drains SDL's queue into Input, Engine and Application, and
 * Present draws the frame's RenderList. Both share width_ and height_, the device screen size,
 * which scales the picture and also flips pointer positions. Close undoes everything and also
 * serves as the cleanup for an Open that fails half way.
 */
#include "platform/render/WindowBackend.h"

#include <cstdlib>

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/ui/Input.h"
#include "platform/core/Log.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/UIRuntime.h"

namespace qm {

namespace {
// The three ranges are mapped by offset, so KeyCode must keep its letters, digits and Keypad1 to
// Keypad9 consecutive: SDLK_c is SDLK_a + 2 and becomes KeyCode::A + 2. SDL places keypad 0 after
// keypad 9, which is why it has its own case below. Keys without a mapping become KeyCode::None.
KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    switch (k) {
        case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
        default: return KeyCode::None;
    }
}
}  // namespace

// Constructor and destructor are defined here because the header only declares RenderBackend, and
// the unique_ptr needs the full type to delete it.
WindowBackend::WindowBackend() = default;
WindowBackend::~WindowBackend() { Close(); }

bool WindowBackend::Open(int width, int height, const std::string& title) {
    // Opening again replaces the earlier window, and its hooks go with it.
    Close();
    // At least one pixel each way, since both sizes are divisors in the fit below.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    // Touches are handled as touches; the mouse events SDL makes up from them are dropped.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The opposite direction is off too, otherwise one click could arrive both as a mouse button
    // and as a finger and queue the pointer twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("NO DISPLAY FOR THE WINDOW: ") + SDL_GetError());
        return false;
    }
    // Set only once the subsystems have started, so that Close gives back exactly what was taken.
    // Every failure after this point goes through Close.
    ownsVideo_ = true;
    // Without a display SDL falls back to a video driver that shows nothing; a window nobody
    // can see is no window (unless the driver was asked for by name in SDL_VIDEODRIVER).
    if (const char* driver = SDL_GetCurrentVideoDriver()) {
        const std::string name = driver;
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        if ((name == "offscreen" || name == "dummy" || name == "evdev") && !(asked && name == asked)) {
            Log::Error("NO DISPLAY FOR THE WINDOW: only the video driver " + name + " is available");
            Close();
            return false;
        }
    }
    // Fit the device screen into the desktop (90 % of its usable height at most).
    int ww = width_, wh = height_;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        // The 1.0 keeps a small screen from being enlarged, and one factor for both sides keeps
        // the proportions. A 1000 x 1800 screen on a usable area of 2000 x 1000 gives min(1, 0.5,
        // 1.8) = 0.5, so a window of 500 x 900.
        float scale = std::min({1.0f, usable.h * 0.9f / wh, usable.w * 0.9f / ww});
        ww = std::max(1, static_cast<int>(ww * scale));
        wh = std::max(1, static_cast<int>(wh * scale));
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window_) {
        Log::Error(std::string("WINDOW NOT CREATED: ") + SDL_GetError());
        Close();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Without an accelerated driver the software renderer still gives a picture.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("WINDOW RENDERER NOT CREATED: ") + SDL_GetError());
        Close();
        return false;
    }
    // Device pixels scaled to the window; mouse positions come back in device pixels.
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    backend_ = std::make_unique<RenderBackend>(renderer_);
    SDL_StartTextInput();
    // Hooked up last, when all that the callbacks use exists. They capture this, so the
    // subscriptions must end before the object does; Close sees to that.
    input_ = UIRuntime::AddInputSource([this] { PumpEvents(); });
    render_ = UIRuntime::AddRenderTarget([this](const RenderList& l) { Present(l); });
    return true;
}

// The order matters: first the hooks, so no frame calls in during the teardown, then the backend,
// which was built on the renderer, then the renderer before its window. Cleared pointers and the
// cleared flag make a second call do nothing, as when the destructor follows an explicit Close.
void WindowBackend::Close() {
    input_.Reset();
    render_.Reset();
    backend_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
    }
    window_ = nullptr;
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ownsVideo_ = false;
}

int WindowBackend::WindowWidth() const {
    // Both sizes read 0 while no window is open.
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return w;
}
int WindowBackend::WindowHeight() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return h;
}

void WindowBackend::PumpEvents() {
    if (!window_) return;
    // SDL counts y downwards from the top, while Input is given y upwards from the bottom: with a
    // height of 1800, a mouse at y = 300 is queued as 1500.
    const float h = static_cast<float>(height_);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Input::QueuePointerMove({static_cast<float>(e.motion.x), h - e.motion.y});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                if (e.type == SDL_MOUSEBUTTONDOWN) Input::QueuePointerDown({static_cast<float>(e.button.x), h - e.button.y});
                else Input::QueuePointerUp({static_cast<float>(e.button.x), h - e.button.y});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // One pointer: only the first finger counts.
                if (e.tfinger.fingerId != 0 && SDL_GetNumTouchFingers(e.tfinger.touchId) > 1) break;
                // Finger positions come as fractions from 0 to 1, so they are scaled to device
                // pixels first: on a 1000 x 1800 screen (0.25, 0.25) becomes (250, 1350).
                Vec2 p{e.tfinger.x * width_, h - e.tfinger.y * h};
                if (e.type == SDL_FINGERDOWN) Input::QueuePointerDown(p);
                else if (e.type == SDL_FINGERUP) Input::QueuePointerUp(p);
                else Input::QueuePointerMove(p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key counts as one press; repeated characters still arrive through
                // SDL_TEXTINPUT.
                if (e.key.repeat) break;
                Input::QueueKey(MapKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                Input::QueueText(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::NotifyFocus(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: Engine::NotifyFocus(false); break;
                    case SDL_WINDOWEVENT_MINIMIZED: Engine::NotifyPause(true); break;
                    case SDL_WINDOWEVENT_RESTORED: Engine::NotifyPause(false); break;
                    // SDL sends SDL_QUIT only when the last window closes, so this also ends the
                    // application while another window is open.
                    case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
                    default: break;
                }
                break;
            default:
                break;
        }
    }
}

void WindowBackend::Present(const RenderList& list) {
    if (!backend_) return;
    // The list decides the screen size. Storing a new one here also keeps the pointer conversion
    // in PumpEvents in step with the picture.
    if (list.width != width_ || list.height != height_) {
        width_ = list.width;
        height_ = list.height;
        SDL_RenderSetLogicalSize(renderer_, width_, height_);
    }
    backend_->Draw(list);
    SDL_RenderPresent(renderer_);
}

}  // namespace qm
