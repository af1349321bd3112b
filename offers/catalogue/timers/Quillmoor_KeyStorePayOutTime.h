#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// The key store's weekly safety refresh, a lobby object beside the offer grids. It counts the
// seconds to 00:00 of the date of the key store's refresh time + 7 days on the frame clock and,
// once less than a whole second is left, runs the key store's refresh (its period resets, then
// now as the new refresh time) and counts again; the test runs at most once a second (the first
// on the first frame) and waits while the key-store popup is open, which refreshes by itself.
// Nothing runs while the feature limit "KeyStorePay" does not pass. The count is kept in statics,
// so it carries over scene loads; each new object recomputes it on its first frame.
class Quillmoor_KeyStorePayOutTime : public Behaviour {
public:
    static Handle<Quillmoor_KeyStorePayOutTime> Instance();
    // Whether the key-store popup is open; the popups install it (none: closed).
    static inline std::function<bool()> PopupOpen;

    // The seconds from now to the weekly refresh (the refresh time stored first when none is).
    static void CalcuSubTime();
    // One frame of `dt` seconds.
    static void ReflashTime(float dt);
    static double KeyStoreTimeCountDown();
    static void ResetForTests();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace qm
