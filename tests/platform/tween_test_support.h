#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/AnimationCurve.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

namespace qm::test {

// Tween tests step the frame loop at 0.1 s unless they say otherwise.
constexpr double kTweenFrame = 0.1;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { ResetWorld(); }
    static void ResetWorld() {
        Engine::ResetAll();
        Tweens::Reset();
        AnimationCurve::ResetNamed();
        Time::SetTimeScale(1);
    }
    static void Frames(int n, double dt = kTweenFrame) { Engine::RunFrames(n, dt); }
};

// A float that tweens write into, with a journal of callbacks.
struct Probe {
    float value = 0;
    std::vector<std::string> journal;
    std::function<float()> Get() {
        return [this] { return value; };
    }
    std::function<void(float)> Set() {
        return [this](float v) { value = v; };
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& j : journal) n += j == what ? 1 : 0;
        return n;
    }
};

}  // namespace qm::test
