#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class GameObject;

// The dot on a hero-bond button: lit while some bond level can be activated. It listens for
// the bond notice while its button is shown (the notice's bond id does not matter: the pin
// always answers for all bonds).
class FetterBtn : public Behaviour {
public:
    Handle<GameObject> NotificationPin;

    void SetNotificationActive(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool subscribed_ = false;
};

}  // namespace qm
