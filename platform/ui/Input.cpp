/*
 * Collects pointer, key and text events in a queue and turns them into state that holds still for
 * a whole frame. The queueing functions only append, BeginFrame is what applies the queue, and the
 * queries read the result, all through the single InputState behind S(). A queued change therefore
 * stays invisible to the queries until the next BeginFrame.
 */
#include "platform/ui/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>

#include "platform/render/UIRuntime.h"

namespace qm {

namespace {
struct Event {
    enum Kind { Move, Down, Up, Key, Text };
    Event(Kind k, Vec2 p) : kind(k), pos(p) {}
    Kind kind;
    Vec2 pos;
    KeyCode key = KeyCode::None;
    bool down = false;
    std::string text;
};

constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

// held, pos and keyHeld carry over from frame to frame, while downNow, upNow, keyDown, keyUp and
// text describe one frame and are cleared by BeginFrame.
struct InputState {
    std::deque<Event> queue;
    bool held = false, downNow = false, upNow = false;
    Vec2 pos{0, 0};
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    std::string text;
};
InputState& S() {
    static InputState s;
    return s;
}

// Indexed by KeyCode value, so the order must follow the enum. The assertion below checks only the
// count; two swapped names would still compile.
const char* kNames[] = {
    "none", "escape", "return", "backspace", "tab", "space", "delete", "period",
    "leftshift", "rightshift", "leftcontrol", "rightcontrol", "leftalt",
    "up", "down", "left", "right", "home", "end", "pageup", "pagedown",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r",
    "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "keypad0", "keypad1", "keypad2", "keypad3", "keypad4", "keypad5", "keypad6", "keypad7",
    "keypad8", "keypad9", "keypadplus", "keypadminus", "keypadenter", "keypadmultiply"};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == kKeys);

std::size_t Idx(KeyCode k) { return static_cast<std::size_t>(k); }
}  // namespace

bool Input::GetPress() { return S().held; }
bool Input::GetPressDown() { return S().downNow; }
bool Input::GetPressUp() { return S().upNow; }
Vec3 Input::PressPosition() { return {S().pos.x, S().pos.y, 0}; }
// Still 1 in the frame of the release, when held is already false, so code that looks at touches
// can see the touch end.
int Input::TouchCount() { return S().held || S().upNow ? 1 : 0; }
// The range test keeps Count and anything above it from indexing past the array.
bool Input::GetKey(KeyCode key) { return key < KeyCode::Count && S().keyHeld[Idx(key)]; }
bool Input::GetKeyDown(KeyCode key) { return key < KeyCode::Count && S().keyDown[Idx(key)]; }
bool Input::GetKeyUp(KeyCode key) { return key < KeyCode::Count && S().keyUp[Idx(key)]; }
bool Input::AnyKeyDown() {
    auto& k = S().keyDown;
    return std::any_of(k.begin(), k.end(), [](bool b) { return b; }) || S().downNow;
}
const std::string& Input::InputString() { return S().text; }

void Input::QueuePointerMove(Vec2 p) {
    UIRuntime::Ensure();
    S().queue.emplace_back(Event::Move, p);
}
void Input::QueuePointerDown(Vec2 p) {
    UIRuntime::Ensure();
    S().queue.emplace_back(Event::Down, p);
}
void Input::QueuePointerUp(Vec2 p) {
    UIRuntime::Ensure();
    S().queue.emplace_back(Event::Up, p);
}
void Input::QueueKey(KeyCode key, bool down) {
    // BeginFrame indexes its key arrays without a check and relies on this test.
    if (key == KeyCode::None || key >= KeyCode::Count) return;
    UIRuntime::Ensure();
    Event e(Event::Key, {});
    e.key = key;
    e.down = down;
    S().queue.push_back(e);
}
void Input::QueueKeyTap(KeyCode key) {
    QueueKey(key, true);
    QueueKey(key, false);
}
void Input::QueueText(const std::string& utf8) {
    UIRuntime::Ensure();
    Event e(Event::Text, {});
    e.text = utf8;
    S().queue.push_back(e);
}
bool Input::HasPendingEvents() { return !S().queue.empty(); }

void Input::BeginFrame() {
    auto& s = S();
    s.downNow = s.upNow = false;
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.text.clear();
    // The pointer and each key advance by at most one transition per frame; what waits keeps
    // its order and goes first next frame.
    bool pointerChanged = false, pointerWaits = false;
    // Changed means the key has used up its transition for this frame; waits means one of its
    // events was put off, so its later ones must be too.
    std::array<bool, kKeys> keyChanged{}, keyWaits{};
    std::deque<Event> later;
    for (Event& e : s.queue) {
        switch (e.kind) {
            case Event::Move:
            case Event::Down:
            case Event::Up: {
                // Moves wait as well, so a release keeps its place. For Down at A, Move to B, Up
                // at B, this frame presses at A, and the next one moves to B and releases there.
                if (pointerWaits || pointerChanged) {
                    pointerWaits = true;
                    later.push_back(std::move(e));
                    break;
                }
                s.pos = e.pos;
                // A Down while held, or an Up while not held, only updates the position and leaves
                // the frame's transition unused.
                if (e.kind == Event::Down && !s.held) {
                    s.held = true;
                    s.downNow = true;
                    pointerChanged = true;
                } else if (e.kind == Event::Up && s.held) {
                    s.held = false;
                    s.upNow = true;
                    pointerChanged = true;
                }
                break;
            }
            case Event::Key: {
                std::size_t i = Idx(e.key);
                // Two quick taps (down, up, down, up) take four frames: the first up differs from
                // the held state and waits, and everything after it for that key waits behind it.
                if (keyWaits[i] || (keyChanged[i] && s.keyHeld[i] != e.down)) {
                    keyWaits[i] = true;
                    later.push_back(std::move(e));
                    break;
                }
                if (s.keyHeld[i] == e.down) break;  // repeats change nothing
                keyChanged[i] = true;
                s.keyHeld[i] = e.down;
                (e.down ? s.keyDown : s.keyUp)[i] = true;
                break;
            }
            case Event::Text:
                // Text is never put off: all that is queued arrives in this frame, joined in
                // order.
                s.text += e.text;
                break;
        }
    }
    s.queue = std::move(later);
}

void Input::Reset() { S() = InputState{}; }

const char* Input::KeyName(KeyCode key) { return key < KeyCode::Count ? kNames[Idx(key)] : "none"; }

KeyCode Input::KeyFromName(const std::string& name) {
    std::string n;
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which UTF-8 bytes can give where char is signed.
    for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n == "back") n = "escape";
    if (n == "enter") n = "return";
    for (std::size_t i = 1; i < kKeys; ++i)
        if (n == kNames[i]) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

}  // namespace qm
