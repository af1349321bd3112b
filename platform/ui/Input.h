#pragma once
#include <string>
#include <vector>

#include "platform/core/Vec.h"

namespace qm {

// Keys the game and its debug tools ask about. Escape doubles as the Android back key.
enum class KeyCode {
    None, Escape, Return, Backspace, Tab, Space, Delete, Period,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow, Home, End, PageUp, PageDown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPlus, KeypadMinus, KeypadEnter, KeypadMultiply,
    Count
};

// The primary pointer and the keys, as of the current frame. With multi-touch off there is
// one pointer: the first finger on a phone, the mouse in a window, scripted taps headless.
// Positions are screen pixels with the origin at the bottom-left corner (y up).
//
// Sources (window events, the script runner, tests) queue changes; at the start of each
// frame the queue is applied. A pointer or key that goes down and up in one burst of events
// is spread over two frames, so "went down this frame" and "released this frame" are each
// seen in a frame of their own.
class Input {
public:
    // Queries.
    static bool GetPress();          // held now
    static bool GetPressDown();      // went down this frame
    static bool GetPressUp();        // released this frame
    static Vec3 PressPosition();     // screen pixels, z 0
    static int TouchCount();         // 0 or 1
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    // Text typed this frame (UTF-8), for text fields.
    static const std::string& InputString();

    // Sources.
    static void QueuePointerMove(Vec2 screenPixels);
    static void QueuePointerDown(Vec2 screenPixels);
    static void QueuePointerUp(Vec2 screenPixels);
    static void QueueKey(KeyCode key, bool down);
    static void QueueText(const std::string& utf8);
    // Down now and up on a following frame (key presses from scripts and tests).
    static void QueueKeyTap(KeyCode key);
    static bool HasPendingEvents();

    // Applies queued changes; called once at the start of every frame by the UI runtime.
    static void BeginFrame();
    static void Reset();

    static const char* KeyName(KeyCode key);
    static KeyCode KeyFromName(const std::string& name);
};

}  // namespace qm
