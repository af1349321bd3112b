#pragma once
#include "framework/time/LocalDateTime.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// The game clock that every timed rule reads (energy, stalls, daily resets, offers, chests,
// reminders, report stamps): a base date-time plus the whole seconds of frame time counted
// since the base was set. The base is the publisher server's time, asked for when the clock
// wakes and again after every 30 s of counted frame time; until the first answer it is the
// device's local time when the clock was made. Answers replace the base wholesale and restart
// the count (travel time is not made up; the last answer to arrive wins), so the clock may
// step backwards.
//
// A failed answer (network error, another code, an unreadable reply) is logged. Before any
// server answer of this run the device's local time becomes the base, as it is the only time
// there is; once the server has answered, a failed answer leaves the server's base in force and
// the clock counts on from it, so that changing the device clock cannot move the game's time.
//
// One clock exists for the run: it survives scene loads, and a second one removes itself.
// While the application is paused no frames run and no time is counted; the next answer
// catches up. Main thread only.
class Quillmoor_LoadTime : public Cloneable<Quillmoor_LoadTime, Behaviour> {
public:
    static constexpr const char* kObjectName = "Quillmoor_LoadTime";

    Quillmoor_LoadTime();
    Quillmoor_LoadTime(const Quillmoor_LoadTime&) = default;

    static Handle<Quillmoor_LoadTime> Instance();
    // The clock's object, made unless a clock exists.
    static Handle<Quillmoor_LoadTime> Create();

    // The current game date-time (local wall-clock time): the base plus the counted frame
    // time cut to whole seconds. Without a clock, the device's local time.
    static LocalDateTime Now();

    // Sends one server-time request; its answer sets the base and restarts the count.
    void LoadTime();
    // Counts the frame time towards the next request and sends it once 30 s are reached.
    void CheckLoad();
    // Counts the frame time into the offset from the base.
    void FixedTime();
    // Debug aid: writes Now() to the log in a frame in which the W key goes down.
    void TestTime();

    // The base came from the server in this run (not only from the device clock).
    bool IsSynced() const { return synced_; }
    const LocalDateTime& BaseTime() const { return _nowDateTime; }
    float CountedSinceRequest() const { return _curCD; }
    float CountedSinceAnswer() const { return _fixtime; }
    float ResyncInterval() const { return _cd; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    LocalDateTime NowOfThis() const;
    void OnAnswer(const LocalDateTime& t, bool fromServer);

    LocalDateTime _nowDateTime;
    float _cd = 30;
    float _curCD = 0;
    float _fixtime = 0;
    bool synced_ = false;
};

}  // namespace qm
