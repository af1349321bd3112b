#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// The attribution service's scene component, created by the start-up gate on an object of
// its own that survives scene loads. The service is not part of this game: every operation is
// empty, and nothing calls the tracking ones.
class AttributionManager : public Cloneable<AttributionManager, Behaviour> {
public:
    static constexpr const char* kObjectName = "AttributionManager";

    // The live component, null before the gate (or after its object went).
    static AttributionManager* Instance() { return instance_.Get(); }
    bool userOptIn = true;

    void AttributionConnect() {}
    void CompletedIosPurchase(const std::string&, const std::string&, int, double, const std::string&,
                              const std::string&) {}
    void TrackPayEvent(int) {}
    void TrackPayEvent(int, const std::string&) {}
    void TrackPayEvent(int, const std::string&, bool) {}

protected:
    void Awake() override;
    void Start() override {}
    void OnApplicationPause(bool) override {}

private:
    static inline Handle<AttributionManager> instance_;
};

}  // namespace qm
