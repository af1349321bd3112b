/*
 * Keeps a base date-time and a count of frame seconds since it, and hands out their sum through a
 * static function that GameClock is pointed at. Each frame first counts towards the next server
 * request and then advances the offset. Answers come back through a callback into OnAnswer, which
 * sets or moves the base. The handle in Current() ties this together: Awake fills it, OnDestroy
 * empties it, and Now() and Create() read it.
 */
#include "shell/state/Quillmoor_LoadTime.h"

#include <cmath>
#include <cstdint>

#include "framework/time/GameClock.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Input.h"

namespace qm {

namespace {

Handle<Quillmoor_LoadTime>& Current() {
    static Handle<Quillmoor_LoadTime> h;
    return h;
}

}  // namespace

Quillmoor_LoadTime::Quillmoor_LoadTime() : _nowDateTime(OrsinaSDK_TimeTool::LocalNow()) {}

Handle<Quillmoor_LoadTime> Quillmoor_LoadTime::Instance() { return Current(); }

Handle<Quillmoor_LoadTime> Quillmoor_LoadTime::Create() {
    if (Current()) return Current();
    GameObject* go = GameObject::Create(kObjectName).Get();
    if (!go) return {};
    // Awake fills Current(), so the return below reads that handle and not the result of
    // AddComponent.
    go->AddComponent<Quillmoor_LoadTime>();
    return Current();
}

LocalDateTime Quillmoor_LoadTime::Now() {
    if (const Quillmoor_LoadTime* clock = Current().Get()) return clock->NowOfThis();
    return OrsinaSDK_TimeTool::LocalNow();
}

LocalDateTime Quillmoor_LoadTime::NowOfThis() const {
    // With 12.9 s counted, trunc gives 12 and the result is the base plus 12000 ms.
    const auto seconds = static_cast<std::int64_t>(std::trunc(_fixtime));
    return _nowDateTime.AddMilliseconds(seconds * 1000);
}

void Quillmoor_LoadTime::Awake() {
    Quillmoor_LoadTime* existing = Current().Get();
    if (existing && existing != this) {
        Log::Warning("A SECOND GAME CLOCK REMOVED ITSELF: one clock runs for the whole game");
        Destroy(this);
        return;
    }
    Current() = GetHandle<Quillmoor_LoadTime>();
    GameClock::SetSource(&Quillmoor_LoadTime::Now);
    SceneManager::DontDestroyOnLoad(&gameObject());
    LoadTime();
}

void Quillmoor_LoadTime::OnDestroy() {
    // A second clock that removed itself ends here too; the test keeps it from unhooking the clock
    // that runs.
    if (Current().Get() == this) {
        Current().Reset();
        GameClock::SetSource(nullptr);
    }
}

void Quillmoor_LoadTime::Update() {
    CheckLoad();
    FixedTime();
    TestTime();
}

void Quillmoor_LoadTime::LoadTime() {
    // The callback holds a handle and not this, so an answer that arrives after the clock is gone
    // is dropped.
    OrsinaSDK_TimeTool::GetTimeByServer(
        [self = GetHandle<Quillmoor_LoadTime>()](const LocalDateTime& t, bool fromServer) {
            if (Quillmoor_LoadTime* clock = self.Get()) clock->OnAnswer(t, fromServer);
        });
}

void Quillmoor_LoadTime::OnAnswer(const LocalDateTime& t, bool fromServer) {
    if (fromServer) {
        _nowDateTime = t;
        _fixtime = 0;
        synced_ = true;
        return;
    }
    if (synced_) {
        // The whole counted seconds move into the base, so Now() stays where it is and the
        // offset stays small (a float loses its fractions as it grows).
        const float whole = std::trunc(_fixtime);
        // With 31.4 s counted, the base moves on by 31 s and 0.4 s stays in _fixtime.
        _nowDateTime = _nowDateTime.AddMilliseconds(static_cast<std::int64_t>(whole) * 1000);
        _fixtime -= whole;
        Log::Warning("SERVER TIME NOT AVAILABLE: THE CLOCK COUNTS ON FROM THE LAST SERVER TIME " +
                     _nowDateTime.ToString());
        return;
    }
    _nowDateTime = t;
    _fixtime = 0;
    Log::Warning("SERVER TIME NOT AVAILABLE: THE DEVICE CLOCK STANDS IN " + t.ToString());
}

void Quillmoor_LoadTime::CheckLoad() {
    _curCD += Time::DeltaTime();
    if (_curCD >= _cd) {
        LoadTime();
        // The count restarts when a request is sent, whatever its answer, so a failed one is
        // followed by another after the next 30 s. Time counted beyond _cd is dropped.
        _curCD = 0;
    }
}

void Quillmoor_LoadTime::FixedTime() { _fixtime += Time::DeltaTime(); }

void Quillmoor_LoadTime::TestTime() {
    if (Input::GetKeyDown(KeyCode::W)) Log::Info(NowOfThis().ToString());
}

}  // namespace qm
