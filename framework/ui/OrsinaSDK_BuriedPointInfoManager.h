#pragma once
// The hidden storage inspector exists only in builds with the debug aids.
#if QM_DEBUG_TOOLS
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace qm {

// Watches for 15 separate touches in the top-left 200 x 200 pixel corner within the
// window (2.5 s; 10 s in the editor or in audit mode) and then opens the storage inspector.
class OrsinaSDK_BuriedPointInfoManager : public Behaviour {
public:
    static constexpr int touchTargetTimes = 15;
    static OrsinaSDK_BuriedPointInfoManager* instance();

    void ShowBuriedPointInfoPanel();
    void BaseCloseOrShowBuriedPointInfoPanel(bool isShow);
    void ShowBuriedPointBtn(bool isShow);
    void ShowLogBtn(bool isShow);
    void ShowLogInfoPanel() {}

    GameObject* showBuriedPointInfoBtnObj() const { return btn_.Get(); }
    GameObject* showLogBtnObj() const { return logBtn_.Get(); }
    int touchTimes() const { return touchTimes_; }
    float stayTime() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    Handle<GameObject> MakeButton(const char* name, const char* text, float y, bool inspector);
    void ResetWindow();

    Handle<GameObject> btn_, logBtn_;
    bool isTouch_ = false;
    float time_ = 0;
    bool isStartTimeIn_ = false;
    int touchTimes_ = 0;
};

}  // namespace qm
#endif
