#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "sdk/OrsinaSDKGameControlAB.h"

namespace qm {

// The reply of the publisher's login endpoint (the online configuration), read and checked
// whole before any switch changes: Read either gives every value the facade applies or a
// failure code, so a malformed reply changes nothing.
//
// Rules it keeps:
// - "code" must be an integer; 200 is success, any other value fails with that value.
// - "data", "data/gameConfig" and "data/adConfig" must be objects, and "adConfig" must hold
//   the text arrays "awardid", "bid", "spoid" and "boxPort"; missing or mistyped, the reply
//   fails with -1 (so does text that is no JSON object).
// - A member that is absent takes the empty value of its type (text "", integer 0, false),
//   except "isGameData", whose absence counts as on; a member of the wrong type fails the
//   reply with -1.
// - "serverVersoin" is empty or a whole decimal number; any other text fails with -1.
// - "spot_Interval" that is no whole number reads as 0.
// - "ascribeto" and "controlAB" absent give none; present, they must be objects.
struct loginRepon {
    struct ClassAscribeto {
        int ckcount = 0;
        int isopen = 0;
        int lvcount = 0;
        int adcount = 0;
        int isOpenGravity = 0;
        int isOpenTenjin = 0;
    };
    struct AdConfig {
        std::string wxVideoId;
        std::string firstAwardid, firstBid, firstSpoid, firstBoxPort;  // "" when the array is empty
    };
    struct GameConfig {
        std::string serverVersoin;
        std::optional<long long> serverVersion;  // none when the text is empty
        std::string isOpenVideo;
        std::string trackNum;
        std::string isbn;
        bool ad_track_log = false;
        int isOpenPay_ios = 0;
        int isOpenPay = 0;
        int isprotocol = 0;
        bool isVerified = false;
        std::optional<ClassAscribeto> ascribeto;
        std::optional<OrsinaSDKManager_TestData> controlAB;
        bool isGameData = true;
        int onFileIntervalTime = 0;
        int spot_Interval = 0;
        int AgeAppropriate = 0;
    };

    GameConfig gameConfig;
    AdConfig adConfig;

    struct Failure {
        int code = -1;
        std::string reason;  // why, for the log (no reply text in it)
    };
    static std::variant<loginRepon, Failure> Read(std::string_view text);
};

}  // namespace qm
