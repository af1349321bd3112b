#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"

namespace qm {

// The real-name verification dialog ("OrsinaSDK/prefab/other/verifiedDia", built here): a
// legal-name field ("panel/nickName"), an identity-number field ("panel/verNumber") and a
// confirm button ("panel/confirm").
//
// Rules it keeps:
// - The number is tested locally first (CheckIDCard); a bad name or number is only logged
//   and the player may correct the fields.
// - The name and the number are personal data: they are sent only to a server root that is
//   HTTPS (or the device's own loopback address), never logged, and neither is the reply
//   of the check. Otherwise the check is not sent and the dialog stays open.
// - Only a check the service answers with status 0 closes the dialog and runs closeCB; a
//   rejection (2) says so in a toast, and a failure leaves the dialog open.
class OrsinaSDK_verified : public Cloneable<OrsinaSDK_verified, Behaviour> {
public:
    static constexpr const char* kTemplate = "OrsinaSDK/prefab/other/verifiedDia";
    static constexpr const char* kVerifiedPref = "orsina_ageAppropriateOk";

    void SetCloseCB(std::function<void()> closeCB) { closeCB_ = std::move(closeCB); }
    void confirmCall();
    void checkFun();
    // Runs closeCB (once), then destroys the dialog.
    void ClosePanel();

    // The resident identity number test: 18 characters (GB 11643-1999 with its MOD 11-2
    // check character) or 15 characters; any other length fails.
    static bool CheckIDCard(std::string_view id);
    // A root personal data may be sent to: "https://", or plain HTTP to the loopback address.
    static bool IsSecureRoot(std::string_view root);

    static void EnsureTemplate();

private:
    std::function<void()> closeCB_;
    bool closed_ = false;
};

}  // namespace qm
