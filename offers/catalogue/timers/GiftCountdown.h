#pragma once
#include <functional>
#include <string>

#include "framework/time/LocalDateTime.h"

namespace qm {

// The seconds left to a timed gift's moment, counted down on the frame clock and tested at
// most once a second: the first test on the first frame it runs (so a moment that passed
// while the game was closed is found at once), the next a second after the last.
class GiftCountdown {
public:
    // The seconds from the game clock's now to `end`, to the millisecond: the clock's whole
    // seconds with the frame time counted since the last whole one.
    static double SecondsUntil(const LocalDateTime& end);

    // Counts from the game clock's now to `end`; the test spacing carries on as it was.
    void StartTo(const LocalDateTime& end);
    void SetRunning(bool running) { running_ = running; }
    bool Running() const { return running_; }
    double Seconds() const { return seconds_; }

    // One frame of `dt` seconds: true when this frame's test finds the time run out. While
    // `hold` says so the test is held back and repeats every frame until it lets go.
    bool Tick(float dt, const std::function<bool()>& hold = {});

    // The lobby's gift clock, when the lobby has one: registers the seconds left under `name`
    // (a gift kind's member name), or forgets the name.
    void AddToLobbyClock(const std::string& name) const;
    static void RemoveFromLobbyClock(const std::string& name);

private:
    double seconds_ = 0;
    bool running_ = false;
    float sinceTest_ = 1;
};

}  // namespace qm
