#pragma once

namespace qm {

// Frame time as the frame loop counts it.
class Time {
public:
    // Scaled frame time of this frame: the real frame time, capped at MaximumDeltaTime, times TimeScale.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Game time since start (scaled), at the beginning of this frame.
    static float Now();
    static double NowPrecise();
    // Real time since start (unaffected by the time scale).
    static float RealtimeSinceStartup();
    static double RealtimePrecise();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static long long FrameCount();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    // Used by the frame loop.
    static void BeginFrame(double unscaledDt);
    static void Reset();
};

}  // namespace qm
