#pragma once
// The pay-config list is a debug aid: it exists only in builds with the debug aids.
#if QM_DEBUG_TOOLS
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/util/TableViewCell.h"

namespace qm {

class Label;
class UI_DebugPayConfig;

// One cell of the debug pay-config list: it shows the entry's name and product id, and a tap
// logs the id, runs the entry's offer action on the list screen and closes the list a second
// later.
class DeBugPayConfigItem : public Cloneable<DeBugPayConfigItem, TableViewCell> {
public:
    int id = 0;
    int productId = 0;
    Handle<UI_DebugPayConfig> uI_DebugPayConfig;
    Handle<GameObject> ClickBtn;
    Handle<Label> label;

    using TableViewCell::SetData;
    void SetData(const std::any& data, int index) override;
    Routine SetClick();

protected:
    void Start() override;
    void RemapReferences(const CopyMap& map) override;
};

}  // namespace qm
#endif
