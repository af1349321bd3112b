#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class GameObject;

// The dot on a spirit button: lit while the spirit's next level can be paid, its rain and
// its gold both held (exactly the cost is enough). It answers the spirit notice while its
// button is shown; it does not light itself before the first notice.
class FairyBtn : public Behaviour {
public:
    Handle<GameObject> NotificationPin;

    void SetNotificationActive();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool subscribed_ = false;
};

}  // namespace qm
