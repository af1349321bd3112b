#include "platform/render/ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/core/Application.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Screenshot.h"
#include "platform/core/Time.h"
#include "platform/ui/UIRoot.h"
#include "platform/render/UIRuntime.h"

namespace qm {

namespace {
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
        out.push_back(tok);
    }
    return true;
}

bool ParseNumber(const std::string& s, double& v) {
    try {
        std::size_t n = 0;
        v = std::stod(s, &n);
        return n == s.size() && std::isfinite(v);
    } catch (...) {
        return false;
    }
}

std::string Join(const std::vector<std::string>& v, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to && i < v.size(); ++i) {
        if (!out.empty()) out += ' ';
        out += v[i];
    }
    return out;
}

enum { kMove, kDown, kUp };
}  // namespace

ScriptRunner::~ScriptRunner() { Stop(); }

bool ScriptRunner::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        failed_ = true;
        failure_ = "script " + path + ": cannot be read";
        std::fprintf(stderr, "%s\n", failure_.c_str());
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return LoadText(ss.str(), path);
}

bool ScriptRunner::LoadText(const std::string& text, const std::string& name) {
    name_ = name;
    steps_.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        Step s;
        s.line = number;
        std::vector<std::string> toks;
        std::string error;
        if (!Tokenize(line, toks, error)) {
            Fail(s, error);
            return false;
        }
        s.op = toks[0];
        s.args.assign(toks.begin() + 1, toks.end());
        // Check the shape of every step before anything runs.
        auto need = [&](std::size_t n, const char* usage) {
            if (s.args.size() < n) {
                Fail(s, std::string("needs ") + usage);
                return false;
            }
            return true;
        };
        double d;
        bool ok = true;
        if (s.op == "wait" || s.op == "frames") {
            ok = need(1, s.op == "wait" ? "SECONDS" : "N") && ParseNumber(s.args[0], d) && d >= 0;
            if (!ok && !failed_) Fail(s, "needs a number of " + std::string(s.op == "wait" ? "seconds" : "frames") + " >= 0, got '" + Join(s.args, 0, 9) + "'");
        } else if (s.op == "tap") {
            ok = need(2, "X Y") && ParseNumber(s.args[0], d) && ParseNumber(s.args[1], d);
            if (!ok && !failed_) Fail(s, "needs pixel numbers X Y, got '" + Join(s.args, 0, 9) + "'");
        } else if (s.op == "drag") {
            ok = need(5, "X1 Y1 X2 Y2 SECONDS");
            for (std::size_t i = 0; ok && i < 5; ++i) ok = ParseNumber(s.args[i], d);
            if (!ok && !failed_) Fail(s, "needs numbers X1 Y1 X2 Y2 SECONDS, got '" + Join(s.args, 0, 9) + "'");
        } else if (s.op == "tap-object") {
            ok = need(1, "PATH");
            if (ok && s.args.size() > 1) s.args = {Join(s.args, 0, s.args.size())};
        } else if (s.op == "key") {
            ok = need(1, "a key name");
            if (ok && Input::KeyFromName(s.args[0]) == KeyCode::None) {
                Fail(s, "unknown key '" + s.args[0] + "'");
                ok = false;
            }
        } else if (s.op == "screenshot") {
            ok = need(1, "FILE");
            if (ok && s.args.size() > 1) s.args = {Join(s.args, 0, s.args.size())};
        } else if (s.op == "expect-text") {
            ok = need(2, "PATH TEXT");
            if (ok && s.args.size() > 2) s.args = {s.args[0], Join(s.args, 1, s.args.size())};
        } else if (s.op == "expect-active") {
            ok = need(2, "PATH true|false");
            if (ok) {
                std::string last = s.args.back();
                if (last != "true" && last != "false") {
                    Fail(s, "needs true or false at the end, got '" + last + "'");
                    ok = false;
                } else if (s.args.size() > 2) {
                    s.args = {Join(s.args, 0, s.args.size() - 1), last};
                }
            }
        } else if (s.op == "quit") {
        } else {
            Fail(s, "unknown step '" + s.op + "'");
            ok = false;
        }
        if (!ok) return false;
        steps_.push_back(std::move(s));
    }
    return true;
}

void ScriptRunner::Start() {
    if (running_ || failed_) return;
    running_ = true;
    done_ = false;
    index_ = 0;
    phase_ = 0;
    source_ = UIRuntime::AddInputSource([this] { Tick(); });
}

void ScriptRunner::Stop() {
    source_.Reset();
    running_ = false;
}

void ScriptRunner::Fail(const Step& s, const std::string& what) {
    failed_ = true;
    failure_ = name_ + ":" + std::to_string(s.line) + ": " + (s.op.empty() ? "" : s.op + ": ") + what;
    std::fprintf(stderr, "%s\n", failure_.c_str());
    Log::Error("SCRIPT FAILED: " + failure_);
}

void ScriptRunner::Finish() {
    done_ = true;
    Stop();
    if (quitAtEnd_ || failed_) Application::Quit();
}

GameObject* ScriptRunner::FindByPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : path) {
        if (c == '/') {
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
            if (root->Name() != parts[0] || root->IsDestroyRequested()) continue;
            GameObject* o = root.get();
            for (std::size_t i = 1; o && i < parts.size(); ++i) o = o->FindChild(parts[i]);
            if (o) return o;
        }
    return nullptr;
}

bool ScriptRunner::TouchPoint(GameObject& object, Vec2& out) {
    UIRoot* root = UIRoot::Of(&object);
    if (!root) return false;
    Vec3 world;
    if (BoxCollider2D* c = object.GetComponent<BoxCollider2D>()) world = c->WorldCenter();
    else world = object.transform().Position();
    Vec2 s = root->WorldToScreen(world);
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
    while (index_ < steps_.size()) {
        if (!Execute(steps_[index_])) return;
        if (failed_ || done_) {
            Finish();
            return;
        }
        ++index_;
        phase_ = 0;
    }
    Finish();
}

bool ScriptRunner::Execute(const Step& s) {
    const double dt = Time::UnscaledDeltaTime();
    if (s.op == "wait") {
        if (phase_ == 0) {
            ParseNumber(s.args[0], remaining_);
            phase_ = 1;
        }
        if (remaining_ <= 1e-6) return true;
        remaining_ -= dt;
        return false;
    }
    if (s.op == "frames") {
        if (phase_ == 0) {
            double n;
            ParseNumber(s.args[0], n);
            frameCount_ = static_cast<int>(n);
            phase_ = 1;
        }
        if (frameCount_ <= 0) return true;
        --frameCount_;
        return false;
    }
    if (s.op == "tap" || s.op == "tap-object") {
        if (phase_ == 0) {
            Vec2 p;
            if (s.op == "tap") {
                double x, y;
                ParseNumber(s.args[0], x);
                ParseNumber(s.args[1], y);
                p = {static_cast<float>(x), static_cast<float>(y)};
            } else {
                GameObject* o = FindByPath(s.args[0]);
                if (!o) {
                    Fail(s, "no object at '" + s.args[0] + "'");
                    return true;
                }
                if (!o->ActiveInHierarchy()) {
                    Fail(s, "'" + s.args[0] + "' is not active");
                    return true;
                }
                if (!o->GetComponent<BoxCollider2D>()) {
                    Fail(s, "'" + s.args[0] + "' has no touch area");
                    return true;
                }
                if (!TouchPoint(*o, p)) {
                    Fail(s, "'" + s.args[0] + "' is not under a UI root");
                    return true;
                }
            }
            from_ = p;
            QueueAt(p, kMove);
            QueueAt(p, kDown);
            phase_ = 1;
            return false;
        }
        if (phase_ == 1) {
            QueueAt(from_, kUp);
            phase_ = 2;
            return false;
        }
        return true;
    }
    if (s.op == "drag") {
        if (phase_ == 0) {
            double v[5];
            for (int i = 0; i < 5; ++i) ParseNumber(s.args[static_cast<std::size_t>(i)], v[i]);
            from_ = {static_cast<float>(v[0]), static_cast<float>(v[1])};
            to_ = {static_cast<float>(v[2]), static_cast<float>(v[3])};
            double step = dt > 0 ? dt : 1.0 / 60.0;
            dragFrames_ = std::max(1, static_cast<int>(std::lround(v[4] / step)));
            frameCount_ = 0;
            QueueAt(from_, kMove);
            QueueAt(from_, kDown);
            phase_ = 1;
            return false;
        }
        if (phase_ == 1) {
            ++frameCount_;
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
    if (s.op == "key") {
        if (phase_ == 0) {
            Input::QueueKeyTap(Input::KeyFromName(s.args[0]));
            phase_ = 1;
            return false;
        }
        return true;
    }
    if (s.op == "screenshot") {
        if (!Screenshot::Save(s.args[0])) Fail(s, "could not write '" + s.args[0] + "'");
        return true;
    }
    if (s.op == "expect-text") {
        GameObject* o = FindByPath(s.args[0]);
        if (!o) {
            Fail(s, "no object at '" + s.args[0] + "'");
            return true;
        }
        Label* l = o->GetComponent<Label>();
        if (!l) l = o->GetComponentInChildren<Label>(true);
        if (!l) {
            Fail(s, "'" + s.args[0] + "' has no label");
            return true;
        }
        if (l->Text() != s.args[1] && l->PlainText() != s.args[1])
            Fail(s, "expected '" + s.args[1] + "' at '" + s.args[0] + "', found '" + l->Text() + "'");
        return true;
    }
    if (s.op == "expect-active") {
        GameObject* o = FindByPath(s.args[0]);
        if (!o) {
            Fail(s, "no object at '" + s.args[0] + "'");
            return true;
        }
        bool want = s.args[1] == "true";
        if (o->ActiveInHierarchy() != want)
            Fail(s, "expected '" + s.args[0] + "' to be " + (want ? "active" : "inactive") + ", found " +
                        (o->ActiveInHierarchy() ? "active" : o->ActiveSelf() ? "active under an inactive parent" : "inactive"));
        return true;
    }
    if (s.op == "quit") {
        done_ = true;
        return true;
    }
    Fail(s, "unknown step");
    return true;
}

bool ScriptRunner::RunToEnd(int maxFrames, double dt) {
    Start();
    for (int i = 0; i < maxFrames && running_; ++i) Engine::Frame(dt);
    if (running_) {
        Step s;
        s.line = index_ < steps_.size() ? steps_[index_].line : 0;
        s.op = index_ < steps_.size() ? steps_[index_].op : "";
        Fail(s, "still running after " + std::to_string(maxFrames) + " frames");
        Stop();
    }
    return !failed_;
}

}  // namespace qm
