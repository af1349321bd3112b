#pragma once
#include "framework/core/OrsinaSDK_EventCenter.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class Label;

// Shows the framework coin balance: from its first frame it follows ON_COIN_CHANGE (and
// raises it once, so every listener refreshes), until it is destroyed.
class OrsinaSDK_CoinLable : public Behaviour {
public:
    // The label written to; the label on the same object when unset.
    Handle<Label> txt;
    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    OrsinaSDK_EventCenter::ListenerId listener_ = 0;
};

}  // namespace qm
