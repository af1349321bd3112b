#pragma once
#include <functional>

#include "platform/core/Behaviour.h"

namespace qm {

// The scene component that starts the data-reporting client. It starts the client only once
// the player has consented to the privacy terms (the consent hook, installed by the app's
// start-up; unset means no consent) and the settings switch the client on: until then each
// frame asks again, and nothing is gathered or sent.
class PembraMain : public Cloneable<PembraMain, Behaviour> {
public:
    using Consent = std::function<bool()>;
    static void SetConsent(Consent consent);
    static bool HasConsent();
    void Test() {}
    bool started() const { return started_; }

protected:
    void Awake() override { TryStart(); }
    void Update() override {
        if (!started_) TryStart();
    }

private:
    void TryStart();
    bool started_ = false;
};

}  // namespace qm
