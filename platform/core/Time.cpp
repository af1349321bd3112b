/*
 * BeginFrame advances one shared set of clocks, and the getters read it unchanged until the next
 * frame.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace qm {
namespace {
struct TimeState {
    double delta = 0, unscaledDelta = 0, now = 0, real = 0;
    float scale = 1.0f;
    long long frames = 0;
    float fixedStep = 0.02f;
};
TimeState g;
}  // namespace

float Time::DeltaTime() { return static_cast<float>(g.delta); }
float Time::UnscaledDeltaTime() { return static_cast<float>(g.unscaledDelta); }
float Time::Now() { return static_cast<float>(g.now); }
double Time::NowPrecise() { return g.now; }
float Time::RealtimeSinceStartup() { return static_cast<float>(g.real); }
double Time::RealtimePrecise() { return g.real; }
float Time::TimeScale() { return g.scale; }
void Time::SetTimeScale(float scale) { g.scale = std::max(0.0f, scale); }
long long Time::FrameCount() { return g.frames; }
float Time::FixedDeltaTime() { return g.fixedStep; }
// A step of zero or less falls back to 0.02.
void Time::SetFixedDeltaTime(float step) { g.fixedStep = step > 0 ? step : 0.02f; }

void Time::BeginFrame(double unscaledDt) {
    if (unscaledDt < 0) unscaledDt = 0;
    g.unscaledDelta = unscaledDt;
    g.delta = std::min(unscaledDt, static_cast<double>(MaximumDeltaTime)) * g.scale;
    g.now += g.delta;
    g.real += unscaledDt;
    ++g.frames;
}

// Also restores the default time scale and fixed step.
void Time::Reset() { g = TimeState{}; }

}  // namespace qm
