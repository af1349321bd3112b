/*
 * Gives each test an engine reset before and after it, and a behaviour that writes the lifecycle
 * calls it receives into a list of strings. Several recorders can share one list, so the order of
 * their calls can be compared as text.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace qm::test {

constexpr double kFrame = 1.0 / 60.0;

// Every core test starts from an empty engine.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::ResetAll(); }
    void TearDown() override { Engine::ResetAll(); }
};

// Records its lifecycle calls into a shared journal.
class Recorder : public Behaviour {
public:
    // The journal is borrowed and written without a null check, so it must outlive the recorder's
    // last callback.
    explicit Recorder(std::vector<std::string>* journal, std::string label = "R")
        : journal_(journal), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause(true)" : "Pause(false)"); }

private:
    // With the label "A", Awake adds "A.Awake".
    void Note(const char* what) { journal_->push_back(label_ + "." + what); }
    std::vector<std::string>* journal_;
    std::string label_;
};

}  // namespace qm::test
