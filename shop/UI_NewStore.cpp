#include "shop/UI_NewStore.h"

namespace qm {

namespace {
Handle<UI_NewStore>& Current() {
    static Handle<UI_NewStore> h;
    return h;
}
}  // namespace

Handle<UI_NewStore> UI_NewStore::instance() { return Current(); }
void UI_NewStore::GoToShop(UI_ShopPopup::ShopPages page) { shownPage_ = page; }
void UI_NewStore::Awake() { Current() = GetHandle<UI_NewStore>(); }
void UI_NewStore::OnDestroy() {
    if (Current().Get() == this) Current() = Handle<UI_NewStore>();
}

}  // namespace qm
