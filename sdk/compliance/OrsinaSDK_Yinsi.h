#pragma once
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"

namespace qm {

// The privacy consent dialog ("OrsinaSDK/prefab/other/yinsiConfirm", built here) with its
// three views: consent ("panel/confirm": buttons sure, no, yinsi, user), the privacy policy
// ("panel/ysNd", its text "panel/ysNd/Text") and the user agreement ("panel/userDescNd",
// its pages under "panel/userDescNd/content").
//
// It also owns the player's consent: the raw preference "orsina_huawei_needShowOk" (1 once
// accepted, for the install). ConsentGiven() reads it from anywhere at layer 2 and above,
// and ConsentChanged() tells when this run records an acceptance.
//
// Rules it keeps:
// - The close action runs once, when the dialog closes: with consent given, when it only
//   showed documents (types 2 and 3, or the consent view was not active), and on a refusal
//   with the protocol state 0, which leaves the refusal question on screen over everything
//   until it is answered (its accept records the consent, its cancel quits). With any other
//   state there is no question to ask, and a refusal quits the game instead of playing on
//   without consent; the close action does not run then.
class OrsinaSDK_Yinsi : public Cloneable<OrsinaSDK_Yinsi, Behaviour> {
public:
    static constexpr const char* kTemplate = "OrsinaSDK/prefab/other/yinsiConfirm";
    static constexpr const char* kConsentPref = "orsina_huawei_needShowOk";

    static bool ConsentGiven();
    // Records the acceptance (saved at once) and tells the listeners when it is new.
    static void SetConsentGiven();
    static Signal<bool>& ConsentChanged();

    // The publisher's document address for the configured company:
    // settings "publisher" "DocServer" + "comm/company/" + folder + "/app/src/main/assets/".
    static std::string DocumentAddress();

    void SetCloseCB(std::function<void()> closeCB) { closeCB_ = std::move(closeCB); }
    void hideConfirm();
    void showDetial(const std::string& type);
    void showUserDesc();
    void clickCall(const std::string& type);
    void sureClick();
    void ClosePanel();
    void ShowYInsiQuestion();

    // Agreement pages path + index + ".jpg", index up to lastInd, one after another.
    void setImage(const std::string& path, int index, int lastInd);
    int AgreementPages() const;

    static void EnsureTemplate();

private:
    // Destroys the dialog without its close action (a refusal).
    void DropPanel();
    std::function<void()> closeCB_;
    bool closed_ = false;
    bool pagesRequested_ = false;
};

}  // namespace qm
