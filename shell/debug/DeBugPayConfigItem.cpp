/*
 * Takes a row's data from the list, shows it, and on a tap hands the row's id back to the list
 * screen that supplied it.
 */
#include "shell/debug/DeBugPayConfigItem.h"
#if QM_DEBUG_TOOLS
#include "platform/core/CopyMap.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "shell/popups/PopupHelper.h"
#include "shell/debug/UI_DebugPayConfig.h"

namespace qm {

void DeBugPayConfigItem::SetData(const std::any& data, int) {
    // The pointer form of any_cast gives null for another type, and the cell then keeps its former
    // content.
    const auto* d = std::any_cast<PayConfigItemData>(&data);
    if (!d) return;
    id = d->id;
    productId = d->productId;
    uI_DebugPayConfig = d->uI_DebugPayConfig;
    if (Label* l = label.Get()) l->SetText(d->name + " productId: " + std::to_string(productId));
}

void DeBugPayConfigItem::Start() {
    Handle<DeBugPayConfigItem> self = GetHandle<DeBugPayConfigItem>();
    if (ClickBtn) PopupHelper::RegisterButton(ClickBtn.Get(), [self] {
        if (DeBugPayConfigItem* item = self.Get()) item->StartCoroutine(item->SetClick());
    }, false);
}

Routine DeBugPayConfigItem::SetClick() {
    Log::Info("DEBUG PAY CONFIG ENTRY " + std::to_string(id));
    // Copied because SetData may give this cell another row during the wait.
    Handle<UI_DebugPayConfig> list = uI_DebugPayConfig;
    if (UI_DebugPayConfig* screen = list.Get()) screen->Run(UI_DebugPayConfig::Dispatch(id));
    co_await Wait::Seconds(1.0f);
    // Looked up again, as the screen may have gone within that second.
    if (UI_DebugPayConfig* screen = list.Get()) screen->OnClose();
}

void DeBugPayConfigItem::RemapReferences(const CopyMap& map) {
    // The list screen is not remapped here, since SetData supplies it with each row.
    TableViewCell::RemapReferences(map);
    map.RemapInPlace(ClickBtn);
    map.RemapInPlace(label);
}

}  // namespace qm
#endif
