/*
 * Plays a text script as pointer, key and text input and checks what the scenes show. LoadFile
 * passes a file's bytes to LoadText, which splits each line into words, checks them and stores a
 * Step; the first bad line refuses the script. Start registers Tick as an input source, and Tick
 * hands steps to Execute until one has to wait for a later frame. index_ names the current step
 * and phase_ how far it has got, so a step that spans frames resumes where it stopped. Failures
 * are recorded by Fail and acted on when control returns to Tick, which ends the run through
 * Finish.
 */
#include "platform/render/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Application.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Screenshot.h"
#include "platform/core/Time.h"
#include "platform/ui/UIRoot.h"
#include "platform/render/UIRuntime.h"

namespace qm {

namespace {
// Blanks and tabs separate words, and a quote counts only at the start of a word: ab"c stays one
// word with the quote in it, while "a"b gives the two words a and b.
bool Tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::string tok;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    tok += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    tok += c;
                }
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') tok += line[i++];
        }
        // An empty pair of quotes is kept as an empty word, which lets expect-text ask for an
        // empty label.
        out.push_back(tok);
    }
    return true;
}

// The whole text as a finite number in [lo, hi]: no blanks, no trailing text, no locale.
bool ParseNumber(const std::string& s, double lo, double hi, double& v) {
    if (s.empty()) return false;
    const char* e = s.data() + s.size();
    // from_chars reads "inf" and "nan" as numbers, hence the isfinite test below. It takes no
    // leading plus sign, and the end pointer test refuses "5px". v may have been written even when
    // the result is false, so callers must not use it then.
    auto r = std::from_chars(s.data(), e, v, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == e && std::isfinite(v) && v >= lo && v <= hi;
}

// Whole numbers only: "10.0" and "1e3" are refused because parsing stops before the end of the
// text. The result is a double because Step::numbers holds doubles; the limits used here fit one
// exactly.
bool ParseWhole(const std::string& s, long long lo, long long hi, double& v) {
    if (s.empty()) return false;
    const char* e = s.data() + s.size();
    long long n = 0;
    auto r = std::from_chars(s.data(), e, n);
    if (r.ec != std::errc() || r.ptr != e || n < lo || n > hi) return false;
    v = static_cast<double>(n);
    return true;
}

// Outside text in a failure line: quoted, cut, control bytes escaped.
std::string Q(const std::string& s) { return "'" + Log::Printable(s) + "'"; }

// Joins the words from `from` up to but not including `to` with one blank each, so UI and
// Root/Popup become "UI Root/Popup". Runs of blanks in the script line are not restored; text that
// needs them has to be quoted.
std::string Join(const std::vector<std::string>& v, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to && i < v.size(); ++i) {
        if (!out.empty()) out += ' ';
        out += v[i];
    }
    return out;
}

// The pointer events QueueAt can send.
enum { kMove, kDown, kUp };
}  // namespace

// The input source's callback holds `this`, so it has to be released before the object goes.
ScriptRunner::~ScriptRunner() { Stop(); }

bool ScriptRunner::LoadFile(const std::string& path) {
    // Drops the steps and sets failed_, which also keeps a later Start from running anything. It
    // writes the message itself because there is no script line to name yet.
    auto refuse = [&](const std::string& why) {
        steps_.clear();
        failed_ = true;
        failure_ = "script " + Q(path) + ": " + why;
        std::fprintf(stderr, "%s\n", failure_.c_str());
        Log::Error("SCRIPT FAILED: " + failure_);
        return false;
    };
    std::error_code ec;
    // On some systems a folder opens as a stream and fails only when read, so it is told apart
    // first. With the error code the check does not throw; if it fails, opening the file decides.
    if (std::filesystem::is_directory(path, ec)) return refuse("is a folder, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse("cannot be read");
    // One byte more than allowed tells an oversized file from one of exactly the limit.
    std::string text(kMaxFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail bits in a normal read, so only bad()
    // means an error here. gcount() gives the real length.
    if (in.bad()) return refuse("cannot be read");
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) return refuse("is larger than " + std::to_string(kMaxFileBytes) + " bytes");
    return LoadText(text, path);
}

// Steps accepted before a bad line stay in steps_, but failed_ keeps Start from playing them. A
// successful load clears an earlier failure; index_ and phase_ are reset by Start, not here.
bool ScriptRunner::LoadText(const std::string& text, const std::string& name) {
    name_ = name;
    steps_.clear();
    failed_ = done_ = false;
    failure_.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The file is read in binary mode, so lines ending in CR LF still carry the CR, which
        // would otherwise become part of the last argument.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t first = line.find_first_not_of(" \t");
        // Only a # that comes first on the line starts a comment; later ones are ordinary text.
        // Past this test the line has a character that is not blank, so toks[0] below exists.
        if (first == std::string::npos || line[first] == '#') continue;
        Step s;
        s.line = number;
        std::vector<std::string> toks;
        std::string error;
        if (!Tokenize(line, toks, error)) {
            // The step has no op yet, so Fail reports just the script name, the line and the
            // error.
            Fail(s, error);
            return false;
        }
        s.op = toks[0];
        s.args.assign(toks.begin() + 1, toks.end());
        // Check the shape of every step before anything runs.
        const std::string got = ", got " + Q(Join(s.args, 0, s.args.size()));
        auto refuse = [&](const std::string& why) {
            Fail(s, why);
            return false;
        };
        // Exactly count numbers: the last `seconds` of them seconds, the others pixels.
        auto numbers = [&](std::size_t count, std::size_t seconds) {
            if (s.args.size() != count) return false;
            s.numbers.assign(count, 0);
            for (std::size_t i = 0; i < count; ++i) {
                // For drag, count is 5 and seconds is 1: index 4 gives 4 + 1 >= 5 and is read as
                // seconds, index 3 as a pixel. For tap, seconds is 0 and both numbers are pixels.
                const bool isSeconds = i + seconds >= count;
                if (!ParseNumber(s.args[i], isSeconds ? 0 : -kMaxPixel, isSeconds ? kMaxSeconds : kMaxPixel,
                                 s.numbers[i]))
                    return false;
            }
            return true;
        };
        bool ok = true;
        if (s.op == "wait") {
            if (!numbers(1, 1)) ok = refuse("needs a number of seconds from 0 to 86400" + got);
        } else if (s.op == "frames") {
            s.numbers.assign(1, 0);
            if (s.args.size() != 1 || !ParseWhole(s.args[0], 0, static_cast<long long>(kMaxFrames), s.numbers[0]))
                ok = refuse("needs a whole number of frames from 0 to 100000000" + got);
        } else if (s.op == "tap") {
            if (s.args.size() < 2) ok = refuse("needs X Y");
            else if (!numbers(2, 0)) ok = refuse("needs pixel numbers X Y from -16384 to 16384" + got);
        } else if (s.op == "drag") {
            if (s.args.size() < 5) ok = refuse("needs X1 Y1 X2 Y2 SECONDS");
            else if (!numbers(5, 1))
                ok = refuse("needs pixel numbers X1 Y1 X2 Y2 from -16384 to 16384 and SECONDS from 0 to 86400" + got);
        } else if (s.op == "tap-object" || s.op == "screenshot") {
            // A path or file name with blanks may be written without quotes: its words are joined
            // again into one argument, so Execute can rely on args[0] alone.
            if (s.args.size() > 1) s.args = {Join(s.args, 0, s.args.size())};
            if (s.args.empty() || s.args[0].empty()) ok = refuse(s.op == "screenshot" ? "needs FILE" : "needs PATH");
        } else if (s.op == "key") {
            if (s.args.empty()) ok = refuse("needs a key name");
            else if (s.args.size() > 1) ok = refuse("needs one key name" + got);
            else if (Input::KeyFromName(s.args[0]) == KeyCode::None) ok = refuse("unknown key " + Q(s.args[0]));
        } else if (s.op == "type") {
            if (s.args.size() > 1) s.args = {Join(s.args, 0, s.args.size())};
            if (s.args.empty() || s.args[0].empty()) ok = refuse("needs TEXT");
            else if (std::any_of(s.args[0].begin(), s.args[0].end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
                ok = refuse("needs TEXT without control characters");
        } else if (s.op == "expect-sprite") {
            if (s.args.size() != 2 || s.args[0].empty() || s.args[1].empty()) ok = refuse("needs PATH NAME");
        } else if (s.op == "expect-text") {
            // The first word is the path, so a path with blanks needs quotes here, while the text
            // may go without: expect-text "UI Root/Title" Game Over looks for "Game Over". The
            // text may be empty, the path may not.
            if (s.args.size() < 2 || s.args[0].empty()) ok = refuse("needs PATH TEXT");
            else if (s.args.size() > 2) s.args = {s.args[0], Join(s.args, 1, s.args.size())};
        } else if (s.op == "expect-active") {
            if (s.args.size() < 2 || s.args[0].empty()) {
                ok = refuse("needs PATH true|false");
            } else {
                // The flag is the last word, so everything before it can be joined into the path,
                // and a path with blanks needs no quotes.
                std::string last = s.args.back();
                if (last != "true" && last != "false") ok = refuse("needs true or false at the end, got " + Q(last));
                else if (s.args.size() > 2) s.args = {Join(s.args, 0, s.args.size() - 1), last};
            }
        } else if (s.op == "app") {
            // Execute treats any name it does not test for as low-memory, so a new event has to be
            // added in both places.
            static const char* const kEvents[] = {"pause", "resume", "focus", "unfocus", "low-memory"};
            if (s.args.size() != 1 || std::none_of(std::begin(kEvents), std::end(kEvents),
                                                   [&](const char* e) { return s.args[0] == e; }))
                ok = refuse("needs one of pause, resume, focus, unfocus, low-memory" + got);
        } else if (s.op == "expect-scene") {
            s.numbers.assign(1, 0);
            if (s.args.size() != 1 || !ParseWhole(s.args[0], 0, 1000000, s.numbers[0]))
                ok = refuse("needs a scene build index from 0 to 1000000" + got);
        } else if (s.op == "quit") {
            if (!s.args.empty()) ok = refuse("takes no arguments" + got);
        } else {
            ok = refuse("unknown step " + Q(s.op));
        }
        if (!ok) return false;
        steps_.push_back(std::move(s));
    }
    return true;
}

void ScriptRunner::Start() {
    // A failed script stays stopped until a load clears the failure. One that ended without
    // failing can be started again and plays from its first step.
    if (running_ || failed_) return;
    running_ = true;
    done_ = false;
    index_ = 0;
    phase_ = 0;
    source_ = UIRuntime::AddInputSource([this] { Tick(); });
}

// Ends the feeding of input but leaves done_, failed_ and index_ alone, so the outcome can still
// be read afterwards.
void ScriptRunner::Stop() {
    source_.Reset();
    running_ = false;
}

// Records and prints the failure but does not end the run. Inside Execute a return of true must
// follow, so that Tick looks at failed_ at once. A message reads like "script:12: tap: needs X Y".
void ScriptRunner::Fail(const Step& s, const std::string& what) {
    failed_ = true;
    // A step name is a short word; a long one is cut sooner than the quoted input.
    failure_ = Log::Printable(name_) + ":" + std::to_string(s.line) + ": " +
               (s.op.empty() ? "" : Log::Printable(s.op, 40) + ": ") + what;
    std::fprintf(stderr, "%s\n", failure_.c_str());
    Log::Error("SCRIPT FAILED: " + failure_);
}

void ScriptRunner::Finish() {
    // Set after a failure too, so Done() alone does not mean success.
    done_ = true;
    Stop();
    // A failed script asks the application to quit even when quitAtEnd_ is off.
    if (quitAtEnd_ || failed_) Application::Quit();
}

GameObject* ScriptRunner::FindByPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : path) {
        if (c == '/') {
            // Empty parts are dropped, so leading, doubled and trailing slashes make no
            // difference: "/UI Root//Popup/" is "UI Root/Popup". A path of slashes alone finds
            // nothing.
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    if (parts.empty()) return nullptr;
    for (Scene* s : SceneManager::LoadedScenes())
        for (const auto& root : s->Roots()) {
            // Several roots may share a name. One about to be destroyed is passed over, and one
            // that lacks the rest of the path does not end the search: the next root or scene is
            // tried.
            if (root->Name() != parts[0] || root->IsDestroyRequested()) continue;
            GameObject* o = root.get();
            for (std::size_t i = 1; o && i < parts.size(); ++i) o = o->FindChild(parts[i]);
            if (o) return o;
        }
    return nullptr;
}

// Without a collider the object's own position is used; the tap-object step refuses such objects
// before it calls this. On false, `out` is left as it was.
bool ScriptRunner::TouchPoint(GameObject& object, Vec2& out) {
    UIRoot* root = UIRoot::Of(&object);
    if (!root) return false;
    Vec3 world;
    if (BoxCollider2D* c = object.GetComponent<BoxCollider2D>()) world = c->WorldCenter();
    else world = object.transform().Position();
    Vec2 s = root->WorldToScreen(world);
    // Screen points count y from the bottom, script points from the top: with a height of 1280, y
    // 1180 becomes 100. QueueAt turns it back.
    out = {s.x, static_cast<float>(root->ScreenPixelHeight()) - s.y};
    return true;
}

void ScriptRunner::QueueAt(Vec2 tl, int kind) {
    Vec2 p{tl.x, static_cast<float>(Application::ScreenHeight()) - tl.y};
    if (kind == kMove) Input::QueuePointerMove(p);
    else if (kind == kDown) Input::QueuePointerDown(p);
    else Input::QueuePointerUp(p);
}

void ScriptRunner::Tick() {
    if (!running_) return;
    // Steps that finish at once follow each other within one frame, so a row of expectations all
    // see the same state. A step that returns false is called again on the next tick.
    while (index_ < steps_.size()) {
        if (!Execute(steps_[index_])) return;
        // index_ is not advanced after a failure or a quit, so it still names the step that ended
        // the run.
        if (failed_ || done_) {
            Finish();
            return;
        }
        ++index_;
        // Each step relies on finding phase_ at 0 on its first call, as that is where it sets up
        // its counters and points.
        phase_ = 0;
    }
    Finish();
}

bool ScriptRunner::Execute(const Step& s) {
    const double dt = Time::UnscaledDeltaTime();
    if (s.op == "wait") {
        if (phase_ == 0) {
            remaining_ = s.numbers[0];
            phase_ = 1;
        }
        // The tolerance absorbs the rounding of repeated subtraction. With frames of 1/60 s, wait
        // 0.05 blocks three ticks and lets the next step run on the fourth; without it a tiny
        // remainder could cost one more. A wait of 0 takes no frame.
        if (remaining_ <= 1e-6) return true;
        remaining_ -= dt;
        return false;
    }
    if (s.op == "frames") {
        if (phase_ == 0) {
            frameCount_ = static_cast<int>(s.numbers[0]);
            phase_ = 1;
        }
        // Tested before counting down, so frames 3 blocks exactly three ticks and frames 0 none.
        if (frameCount_ <= 0) return true;
        --frameCount_;
        return false;
    }
    if (s.op == "tap" || s.op == "tap-object") {
        if (phase_ == 0) {
            Vec2 p;
            if (s.op == "tap") {
                p = {static_cast<float>(s.numbers[0]), static_cast<float>(s.numbers[1])};
            } else {
                GameObject* o = FindByPath(s.args[0]);
                if (!o) {
                    Fail(s, "no object at " + Q(s.args[0]));
                    return true;
                }
                if (!o->ActiveInHierarchy()) {
                    Fail(s, Q(s.args[0]) + " is not active");
                    return true;
                }
                if (!o->GetComponent<BoxCollider2D>()) {
                    Fail(s, Q(s.args[0]) + " has no touch area");
                    return true;
                }
                if (!TouchPoint(*o, p)) {
                    Fail(s, Q(s.args[0]) + " is not under a UI root");
                    return true;
                }
            }
            // The point is kept for the release, which then lands where the press did even if the
            // object has moved or gone in between.
            from_ = p;
            QueueAt(p, kMove);
            QueueAt(p, kDown);
            phase_ = 1;
            return false;
        }
        // Press and release go out in separate frames, and the step ends on the tick after the
        // release, so what follows does not run in the frame that queued it.
        if (phase_ == 1) {
            QueueAt(from_, kUp);
            phase_ = 2;
            return false;
        }
        return true;
    }
    if (s.op == "drag") {
        if (phase_ == 0) {
            const std::vector<double>& v = s.numbers;
            from_ = {static_cast<float>(v[0]), static_cast<float>(v[1])};
            to_ = {static_cast<float>(v[2]), static_cast<float>(v[3])};
            // A frame time of zero or one that is not finite would spoil the division, so 1/60 s
            // stands in. At that step 0.5 seconds make 30 frames; 0 seconds are raised to one
            // frame, which also keeps the divisor of t above zero. The count is fixed here, so
            // later changes in frame time alter how long the drag lasts.
            const double step = dt > 0 && std::isfinite(dt) ? dt : 1.0 / 60.0;
            // A long drag at a tiny frame time stays a count of frames an int holds.
            dragFrames_ = static_cast<int>(std::clamp(std::round(v[4] / step), 1.0, kMaxFrames));
            frameCount_ = 0;
            QueueAt(from_, kMove);
            QueueAt(from_, kDown);
            phase_ = 1;
            return false;
        }
        if (phase_ == 1) {
            ++frameCount_;
            // frameCount_ is already raised, so t runs from 1/dragFrames_ to exactly 1 and the
            // last move reaches to_ before the release, which waits for the next frame.
            float t = static_cast<float>(frameCount_) / static_cast<float>(dragFrames_);
            QueueAt(from_ + (to_ - from_) * t, kMove);
            if (frameCount_ >= dragFrames_) phase_ = 2;
            return false;
        }
        if (phase_ == 2) {
            QueueAt(to_, kUp);
            phase_ = 3;
            return false;
        }
        return true;
    }
    if (s.op == "key" || s.op == "type") {
        if (phase_ == 0) {
            if (s.op == "key") Input::QueueKeyTap(Input::KeyFromName(s.args[0]));
            else Input::QueueText(s.args[0]);
            phase_ = 1;
            return false;
        }
        // A key's press and release take a frame each: the next step waits for them, so
        // keys in a row each arrive and text typed after them comes after them.
        return !Input::HasPendingEvents();
    }
    if (s.op == "screenshot") {
        // A failed save still finishes the step; Tick then sees failed_ and ends the run.
        if (!Screenshot::Save(s.args[0])) Fail(s, "could not write " + Q(s.args[0]));
        return true;
    }
    if (s.op == "app") {
        // The notices a window's events raise: minimise and restore, focus, the system's
        // low-memory warning.
        const std::string& e = s.args[0];
        if (e == "pause" || e == "resume") Engine::NotifyPause(e == "pause");
        else if (e == "focus" || e == "unfocus") Engine::NotifyFocus(e == "focus");
        else Engine::NotifyLowMemory();
        return true;
    }
    if (s.op == "expect-scene") {
        const int want = static_cast<int>(s.numbers[0]);
        if (SceneManager::ActiveSceneIndex() != want)
            Fail(s, "expected scene " + std::to_string(want) + ", found scene " +
                        std::to_string(SceneManager::ActiveSceneIndex()) + " " + Q(SceneManager::ActiveSceneName()));
        return true;
    }
    if (s.op == "expect-text") {
        GameObject* o = FindByPath(s.args[0]);
        if (!o) {
            Fail(s, "no object at " + Q(s.args[0]));
            return true;
        }
        Label* l = o->GetComponent<Label>();
        // The object's own label comes first, so a path may name a button whose caption sits on a
        // child.
        if (!l) l = o->GetComponentInChildren<Label>(true);
        if (!l) {
            Fail(s, Q(s.args[0]) + " has no label");
            return true;
        }
        if (l->Text() != s.args[1] && l->PlainText() != s.args[1])
            Fail(s, "expected " + Q(s.args[1]) + " at " + Q(s.args[0]) + ", found " + Q(l->Text()));
        return true;
    }
    if (s.op == "expect-sprite") {
        GameObject* o = FindByPath(s.args[0]);
        // Only the object itself is asked, unlike expect-text, so the path must name the very
        // object that holds the sprite.
        Sprite* sprite = o ? o->GetComponent<Sprite>() : nullptr;
        if (!o) Fail(s, "no object at " + Q(s.args[0]));
        else if (!sprite) Fail(s, Q(s.args[0]) + " has no sprite");
        else if (sprite->SpriteName() != s.args[1])
            Fail(s, "expected sprite " + Q(s.args[1]) + " at " + Q(s.args[0]) + ", found " + Q(sprite->SpriteName()));
        return true;
    }
    if (s.op == "expect-active") {
        GameObject* o = FindByPath(s.args[0]);
        if (!o) {
            Fail(s, "no object at " + Q(s.args[0]));
            return true;
        }
        // The state compared includes the parents: an object switched on under an inactive parent
        // counts as inactive, and the failure message tells the two cases apart.
        bool want = s.args[1] == "true";
        if (o->ActiveInHierarchy() != want)
            Fail(s, "expected " + Q(s.args[0]) + " to be " + (want ? "active" : "inactive") + ", found " +
                        (o->ActiveInHierarchy() ? "active" : o->ActiveSelf() ? "active under an inactive parent" : "inactive"));
        return true;
    }
    if (s.op == "quit") {
        // Tick finishes the run on seeing this, so steps written after quit are checked at load
        // but not played.
        done_ = true;
        return true;
    }
    // LoadText refuses names it does not know, so this is reached only by a step that was added
    // there and not here.
    Fail(s, "unknown step");
    return true;
}

bool ScriptRunner::RunToEnd(int maxFrames, double dt) {
    // Does nothing if loading failed; the loop then runs no frame and the result is false.
    Start();
    // As a run of the game: a quit the game asks for ends the frames.
    const bool quitBefore = Application::QuitRequested();
    for (int i = 0; i < maxFrames && running_ && (quitBefore || !Application::QuitRequested()); ++i) Engine::Frame(dt);
    // Has to come before FailIfUnfinished: when it accepts the quit it stops the script, and the
    // check below then finds nothing left to report.
    if (!quitBefore && Application::QuitRequested()) NoteGameQuit();
    FailIfUnfinished("still running after " + std::to_string(maxFrames) + " frames");
    return !failed_;
}

void ScriptRunner::NoteGameQuit() {
    // With five steps, index_ must be 4 and phase_ above 0, meaning the last step has begun. A
    // quit at an earlier step leaves the script running, for FailIfUnfinished to report.
    if (!running_ || failed_ || steps_.empty() || index_ + 1 != steps_.size() || phase_ == 0) return;
    done_ = true;
    Stop();
}

void ScriptRunner::FailIfUnfinished(const std::string& why) {
    // A script that has ended or was not started is left as it is, so this can be called after any
    // run.
    if (!running_) return;
    Step s;
    s.line = index_ < steps_.size() ? steps_[index_].line : 0;
    s.op = index_ < steps_.size() ? steps_[index_].op : "";
    Fail(s, why);
    // Stop and not Finish: the frames have already ended, so no quit is requested and done_ stays
    // false.
    Stop();
}

}  // namespace qm
