#pragma once
#if QM_DEBUG_TOOLS
#include <string>
#include <vector>

#include "framework/core/OrsinaSDK_EventCenter.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace qm {

class Label;

// The storage inspector: one row per registered storage key (the listed keys, or all of
// them with the show-all switch), redrawn on every storage change, plus test switches.
class OrsinaSDK_BuriedPointInfoPanel : public Behaviour {
public:
    static constexpr int kRowHeight = 138;
    static OrsinaSDK_BuriedPointInfoPanel* instance();
    static void BuildTemplate(GameObject& root);

    Handle<GameObject> itemPre;
    Handle<GameObject> itemPa;
    Handle<Label> edi_AddGoldVal;
    Handle<Label> lab_videoTestStatue;
    bool tog_isShowAllKeyBtn = false;
    std::vector<std::string> includeKeys;

    void ShowStorageInfo();
    // "close", "changeTestVideoStatue", "cancelAll", "addCoin".
    void ButtonClick(const std::string& eveName);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    OrsinaSDK_EventCenter::ListenerId listener_ = 0;
};

// One row of the inspector: a stored key and its value, which can be fixed or deleted.
// Copies of a row find their labels by name ("lab_keyName", "edi_val").
class OrsinaSDK_BuriedPointInfoItem : public Cloneable<OrsinaSDK_BuriedPointInfoItem, Behaviour> {
public:
    std::string keyName;
    Label* lab_keyName() const;
    Label* edi_val() const;
    void InitInfo(const std::string& key, const std::string& typeName);
    void setTxtVal(const std::string& txt);
    void DeleteClick();
    void FixClick();
};

}  // namespace qm
#endif
