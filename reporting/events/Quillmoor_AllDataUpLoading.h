#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/device/Json.h"

namespace qm {

// The event pool of the publisher's event channel. Every report of Quillmoor_DataUpLoading
// arrives here as one JSON object of named values; the pool stamps it with the game clock's
// time and the game version, mirrors it to the analytics wrappers (GEManager, then
// TAManager), adds its four constant texts and keeps it until the next upload.
//
// Upload window: the first report of a run is posted at once; a posted batch closes the
// window for cdTime (60 s) of frame time, counted by the framework timer on its persistent
// canvas, and the first report after the window reopened posts everything pooled since.
// Nothing is posted when the timer fires, and a quiet game keeps its events.
//
// A batch leaves the pool only once the server accepted it: a batch whose reply is an error,
// a network failure, a code other than 200 or anything that is not one JSON reply object is
// put back behind whatever arrived meanwhile, unchanged, for the next upload. Two caps keep an
// offline session bounded: the pool holds at most kMaxPooledEvents (the front, oldest, are
// dropped beyond it and counted in the log), and one batch carries at most kMaxBatchEvents
// (the rest waits for the next window).
//
// A report never fails its caller: an event that is not an object is logged and skipped, keys
// the pool adds that an event already holds are replaced in place, and a missing game clock or
// publisher facade gives the device's time and version 0. The developer log names the events
// of a batch and holds the server's reply text; it never holds an event's values or a body.
//
// Main thread only: reports come from the game's own operations, replies from the frame-polled
// HTTP client and the window from the per-frame timer sweep, so a reply never lands while a
// batch is being cut.
class Quillmoor_AllDataUpLoading {
public:
    static constexpr const char* kBatchPath = "app/events/batchOutputConsumeRecord";
    static constexpr std::size_t kMaxPooledEvents = 2000;
    static constexpr std::size_t kMaxBatchEvents = 200;

    static Quillmoor_AllDataUpLoading& Instance();

    // Enriches, mirrors and pools one event, and posts a batch when the window is open.
    void AddDicToDataPool(Json dic);
    // Posts one object, unchanged, to the server root followed by url; only logged, never
    // pooled or sent again.
    void UpLoadingForOut(const Json& data, const std::string& url);
    // Appends the events, in order, behind the pool (a batch the server did not accept).
    void BackDataToList(std::vector<Json> data);

    // Events waiting for the next upload, oldest first, in their wire form.
    const std::deque<Json>& DataDicList() const { return DataDicList_; }
    // True while the next report may post a batch.
    bool canUpLoading() const { return canUpLoading_; }
    float cdTime() const { return cdTime_; }
    // Batches posted and not yet answered.
    int InFlight() const { return inFlight_; }
    // Events dropped by the pool cap since the start of the run.
    std::size_t Dropped() const { return dropped_; }

    // The wire form of a batch: one compact JSON array of the events, oldest first.
    static std::string BatchBody(const std::vector<Json>& batch);

    // An empty pool with the window open (tests).
    static void Reset();

private:
    void UpLoading(std::vector<Json> batch, const std::string& url);
    void UpLoading(const Json& data, const std::string& url);
    void OnBatchReply(const std::vector<Json>& batch, bool isError, const std::string& text);
    void CapPool();

    std::deque<Json> DataDicList_;
    bool canUpLoading_ = true;
    float cdTime_ = 60.0f;
    int inFlight_ = 0;
    std::size_t dropped_ = 0;
    int windowTimer_ = 0;
};

}  // namespace qm
