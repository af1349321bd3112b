#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// The game's own consent screen ("Quillmoor/prefab/other/YinsiConfirm", built here) with its
// views "consent", "privacy" and "agreement". Accepting records the consent
// (OrsinaSDK_Yinsi::SetConsentGiven) and hides the screen; refusing quits the game.
class Quillmoor_YinsiConfirm : public Cloneable<Quillmoor_YinsiConfirm, Behaviour> {
public:
    static constexpr const char* kTemplate = "Quillmoor/prefab/other/YinsiConfirm";

    void SureGameClicked();
    void CancelGameClicked();
    void ShowYinSiClicked();
    void ShowUserClicked();
    void EnterConfirmClicked();

    static void EnsureTemplate();

protected:
    void Start() override;

private:
    Routine Setup();
    void Show(const char* view, bool on);
};

}  // namespace qm
