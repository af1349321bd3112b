#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace qm {

// The item-details (item finder) popup. Only its presence is known for now: it
// registers itself while it lives.
class UI_ItemPopup : public Component {
public:
    // The open item popup; null when none is open.
    static Handle<UI_ItemPopup> Instance();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qm
