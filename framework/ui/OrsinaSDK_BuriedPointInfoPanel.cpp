/*
 * Lists stored keys with their values as rows and lets a tester change or delete them, add coins
 * and switch test videos. Awake loads the keys to show from a config text, and ShowStorageInfo
 * filters the storage's entries by them and fills one pooled row per entry. The storage change
 * event runs ShowStorageInfo again. Each row keeps its own key and hands edits straight to the
 * storage manager, so the panel holds no copy of the values.
 */
#include "framework/ui/OrsinaSDK_BuriedPointInfoPanel.h"
#if QM_DEBUG_TOOLS
#include <algorithm>
#include <charconv>

#include "framework/ui/OrsinaSDK_BuriedPointInfoManager.h"
#include "framework/ui/OrsinaSDK_CoinData.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/core/OrsinaSDK_OtherTool.h"
#include "framework/core/OrsinaSDK_ResMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/device/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace qm {
namespace {
Handle<OrsinaSDK_BuriedPointInfoPanel>& Instance() {
    static Handle<OrsinaSDK_BuriedPointInfoPanel> h;
    return h;
}

Label* AddLabel(GameObject& parent, const char* name, float x, float y) {
    Handle<GameObject> o = GameObject::Create(name, &parent);
    o->transform().SetLocalPosition({x, y, 0});
    auto* l = o->AddComponent<Label>();
    l->SetDimensions(300, 40);
    l->SetFontSize(22);
    return l;
}
}  // namespace

OrsinaSDK_BuriedPointInfoPanel* OrsinaSDK_BuriedPointInfoPanel::instance() { return Instance().Get(); }

// Builds the panel in code instead of loading a finished layout. The row's children must keep the
// names lab_keyName and edi_val, because the row item finds its labels by those names.
void OrsinaSDK_BuriedPointInfoPanel::BuildTemplate(GameObject& root) {
    root.AddComponent<Sprite>()->SetDimensions(720, 1000);
    auto* panel = root.AddComponent<OrsinaSDK_BuriedPointInfoPanel>();
    panel->edi_AddGoldVal = AddLabel(root, "edi_AddGoldVal", 0, -40)->GetHandle<Label>();
    panel->lab_videoTestStatue = AddLabel(root, "lab_videoTestStatue", 0, -80)->GetHandle<Label>();
    Handle<GameObject> rows = GameObject::Create("itemPa", &root);
    rows->AddComponent<Widget>()->SetDimensions(700, 0);
    panel->itemPa = rows;
    Handle<GameObject> pre = GameObject::Create("itemPre", &root);
    // The row is only a pattern for the clones, so it stays switched off itself.
    pre->SetActive(false);
    pre->AddComponent<OrsinaSDK_BuriedPointInfoItem>();
    AddLabel(*pre, "lab_keyName", -180, 0);
    AddLabel(*pre, "edi_val", 160, 0);
    panel->itemPre = pre;
}

void OrsinaSDK_BuriedPointInfoPanel::Awake() {
    if (!OrsinaSDK_ConfigData::isVertical()) transform().SetLocalScale(0.8f);
    Instance() = GetHandle<OrsinaSDK_BuriedPointInfoPanel>();
    Handle<OrsinaSDK_BuriedPointInfoPanel> self = Instance();
    // The listener holds a handle, so an event that arrives after the panel is gone does nothing.
    listener_ = OrsinaSDK_EventCenter::GetInstance().AddEventListener(OrsinaSDK_StorageMgr::ON_STORAGE_CHANGE, [self] {
        if (auto* p = self.Get()) p->ShowStorageInfo();
    });
    // A config that is absent or not an array leaves the key list empty, and then rows appear only
    // with tog_isShowAllKeyBtn on. Entries that are not strings are skipped. The list has to be
    // filled before the first ShowStorageInfo below.
    if (auto text = OrsinaSDK_ResMgr::GetInstance().Load<OrsinaSDK_TextAsset>("config/buriedPointInfoKeys")) {
        auto keys = JsonUtil::Parse(text->text);
        if (keys && keys->is_array())
            for (const auto& k : *keys)
                if (k.is_string()) includeKeys.push_back(k.get<std::string>());
    }
    ShowStorageInfo();
    if (Label* l = lab_videoTestStatue.Get()) l->SetText(OrsinaSDK_GlobalValue::isTestVideo() ? "Test" : "Normal");
}

void OrsinaSDK_BuriedPointInfoPanel::OnDestroy() {
    if (Instance().Get() == this) Instance() = {};
    // The listener is removed only if the event center still exists, as it may be gone first at
    // shutdown.
    if (listener_ && OrsinaSDK_EventCenter::HasInstance())
        OrsinaSDK_EventCenter::GetInstance().RemoveEventListener(OrsinaSDK_StorageMgr::ON_STORAGE_CHANGE, listener_);
}

void OrsinaSDK_BuriedPointInfoPanel::ShowStorageInfo() {
    GameObject* pre = itemPre.Get();
    GameObject* pa = itemPa.Get();
    if (!pre || !pa) return;
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [key, type] : OrsinaSDK_StorageMgr::GetInstance().GetAllKey().Entries()) {
        // The toggle is read here and nowhere else in this function, so a change to it shows at
        // the next rebuild.
        bool listed = std::find(includeKeys.begin(), includeKeys.end(), key) != includeKeys.end();
        if (listed || tog_isShowAllKeyBtn) entries.emplace_back(key, type);
    }
    auto rows = OrsinaSDK_OtherTool::cloneItemsPool(*pre, *pa, static_cast<int>(entries.size()));
    // Row i reads entries[i], so the pool must hand back no more rows than the count it was asked
    // for.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        GameObject* row = rows[i].Get();
        Vec3 p = row->transform().LocalPosition();
        // Rows run downwards from 0: the third one sits at -2 * kRowHeight. The index is cast
        // before the minus sign, since negating an unsigned value would wrap to a huge number. x
        // stays as the row had it.
        row->transform().SetLocalPosition({p.x, -static_cast<float>(i) * kRowHeight, 0});
        row->transform().SetLocalScale(1);
        if (auto* item = row->GetComponent<OrsinaSDK_BuriedPointInfoItem>()) item->InitInfo(entries[i].first, entries[i].second);
    }
    // The container's height follows the entry count, so an empty list gives 0.
    OrsinaSDK_OtherTool::setHOrW(pa, static_cast<int>(entries.size()) * kRowHeight, -1);
}

// Buttons are told apart by name, and an unknown name does nothing.
void OrsinaSDK_BuriedPointInfoPanel::ButtonClick(const std::string& eveName) {
    if (eveName == "close") {
        // The manager is told first, so that its floating button comes back as the panel goes.
        if (auto* m = OrsinaSDK_BuriedPointInfoManager::instance()) m->BaseCloseOrShowBuriedPointInfoPanel(false);
        Destroy(&gameObject());
    } else if (eveName == "changeTestVideoStatue") {
        OrsinaSDK_GlobalValue::SetIsTestVideo(!OrsinaSDK_GlobalValue::isTestVideo());
        if (Label* l = lab_videoTestStatue.Get()) l->SetText(OrsinaSDK_GlobalValue::isTestVideo() ? "Test" : "Normal");
    } else if (eveName == "cancelAll") {
        OrsinaSDK_StorageMgr::GetInstance().DelateKey();
    } else if (eveName == "addCoin") {
        std::string text = edi_AddGoldVal.Get() ? edi_AddGoldVal->Text() : std::string();
        int value = 0;
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be one number that fits an int. "50" adds 50 and "-5" passes -5 on,
        // while an empty text, "50a", "+50", " 50" or 5000000000 adds nothing.
        if (ec == std::errc() && ptr == text.data() + text.size() && !text.empty()) OrsinaSDK_CoinData::AddCoin(value);
    }
}

// Looks the child up at each call and gives null when the child or its label is missing, so
// callers have to check.
Label* OrsinaSDK_BuriedPointInfoItem::lab_keyName() const {
    GameObject* o = gameObject().FindChild("lab_keyName");
    return o ? o->GetComponent<Label>() : nullptr;
}

Label* OrsinaSDK_BuriedPointInfoItem::edi_val() const {
    GameObject* o = gameObject().FindChild("edi_val");
    return o ? o->GetComponent<Label>() : nullptr;
}

// Must run before DeleteClick or FixClick, which act on the key stored here. A pooled row may have
// shown another key before, so key and value are both set anew.
void OrsinaSDK_BuriedPointInfoItem::InitInfo(const std::string& key, const std::string& typeName) {
    keyName = key;
    if (Label* l = lab_keyName()) l->SetText(key);
    setTxtVal(OrsinaSDK_StorageMgr::GetInstance().GetValInBuriedPointInfo(typeName, key));
}

void OrsinaSDK_BuriedPointInfoItem::setTxtVal(const std::string& txt) {
    if (Label* l = edi_val()) l->SetText(txt);
}

void OrsinaSDK_BuriedPointInfoItem::DeleteClick() { OrsinaSDK_StorageMgr::GetInstance().DelateKey(keyName); }

// Passes the value on as plain text, without checking it against the key's type. A row without its
// value label passes an empty text.
void OrsinaSDK_BuriedPointInfoItem::FixClick() {
    std::string text = edi_val() ? edi_val()->Text() : std::string();
    OrsinaSDK_StorageMgr::GetInstance().FixedKey(keyName, text);
}

}  // namespace qm
#endif
