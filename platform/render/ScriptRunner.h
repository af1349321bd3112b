#pragma once
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/core/Vec.h"

namespace qm {

class GameObject;

// Plays a text file of steps through the real input path, one frame at a time:
//   wait SECONDS              let that much frame time pass (0 to 86400 seconds)
//   frames N                  let N frames pass (a whole number, 0 to 100000000)
//   tap X Y                   press and release at screen pixel (X, Y), origin top-left
//                             (each -16384 to 16384)
//   tap-object PATH           tap the centre of the object's touch area
//   drag X1 Y1 X2 Y2 SECONDS  press at the first point, move to the second, release
//   key escape                press and release a key (escape, return, space, a ... z, ...)
//   type ABC123               types text into the selected text field
//   screenshot FILE           write the current frame as PNG
//   expect-text PATH TEXT     the object's label shows TEXT (with or without its markup)
//   expect-sprite PATH NAME   the object's sprite draws the atlas picture NAME
//   expect-active PATH true|false
//   expect-scene N            the active scene has build index N
//   app EVENT                 raise an application notice as the window would: pause,
//                             resume (minimise, restore), focus, unfocus, low-memory
//   quit                      end the run
// PATH is the object path from its scene root ("UI Root/Popup/OkButton"). Arguments with
// blanks go in double quotes; lines starting with # and blank lines are skipped. Every line
// is checked before anything runs: a step with a number that is not finite, out of its
// range or followed by text, too many or too few arguments, or an empty PATH or FILE refuses
// the whole script. A failed expectation, an unknown object or a bad line reports
// "name:line: step: what was found" on one line (input quoted to Log::kQuoteChars characters,
// control bytes escaped) and ends the run with exit code 1. The run also ends after the
// last step.
class ScriptRunner {
public:
    struct Step {
        int line = 0;
        std::string op;
        std::vector<std::string> args;
        std::vector<double> numbers;  // the checked numbers of wait, frames, tap and drag
    };

    static constexpr double kMaxSeconds = 86400;
    static constexpr double kMaxFrames = 100000000;
    static constexpr double kMaxPixel = 16384;
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    // Reads a file of at most kMaxFileBytes; a folder, a missing or unreadable file fails.
    bool LoadFile(const std::string& path);
    bool LoadText(const std::string& text, const std::string& name = "script");
    const std::vector<Step>& Steps() const { return steps_; }

    // Starts feeding input from the next frame.
    void Start();
    void Stop();
    bool Running() const { return running_; }
    bool Done() const { return done_; }
    bool Failed() const { return failed_; }
    const std::string& Failure() const { return failure_; }
    int ExitCode() const { return failed_ ? 1 : 0; }
    // Ask the application to quit when the steps end (default on).
    void SetQuitAtEnd(bool on) { quitAtEnd_ = on; }

    // Starts and runs frames until the script ends or maxFrames pass (in-process runs).
    bool RunToEnd(int maxFrames = 100000, double dt = 1.0 / 60.0);
    // A run that ended before the script did (a frame limit, a closed window) has not
    // checked what the remaining steps expect: a failure of the step it was on.
    void FailIfUnfinished(const std::string& why);
    // The game quit by itself (a tap on its quit button): when that happened while the last
    // step was giving its input, the script has played to its end and has not failed.
    void NoteGameQuit();

    // The object at a path from its scene root, active or not; nullptr when none.
    static GameObject* FindByPath(const std::string& path);
    // The screen point (pixels, origin top-left) of the centre of an object's touch area.
    static bool TouchPoint(GameObject& object, Vec2& topLeftPixels);

    ~ScriptRunner();

private:
    void Tick();
    bool Execute(const Step& s);  // true: step finished; false: blocked this frame
    void Fail(const Step& s, const std::string& what);
    void Finish();
    void QueueAt(Vec2 topLeft, int kind);

    std::string name_;
    std::vector<Step> steps_;
    std::size_t index_ = 0;
    int phase_ = 0;
    double remaining_ = 0;
    int frameCount_ = 0;
    int dragFrames_ = 0;
    Vec2 from_{0, 0}, to_{0, 0};
    bool running_ = false, done_ = false, failed_ = false, quitAtEnd_ = true;
    std::string failure_;
    Subscription source_;
};

}  // namespace qm
