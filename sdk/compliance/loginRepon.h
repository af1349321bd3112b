#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "sdk/OrsinaSDKGameControlAB.h"

namespace qm {

// The reply of the publisher's login endpoint (the online configuration). Read checks the
// text and the types of its members before anything is applied, so an unreadable or
// mistyped reply changes nothing; objects and arrays that are simply absent are recorded as
// such, and the facade applies the reply in its order up to the first of them (the switches
// applied before it keep their new values).
//
// Rules it keeps:
// - "code" must be an integer; 200 is success, any other value fails with that value.
// - "data" and "data/adConfig" must be objects (else the reply fails with -1 before anything
//   is applied); "data/gameConfig" and the text arrays "awardid", "bid", "spoid" and
//   "boxPort" of "adConfig" may be absent (none), which fails the reply with -1 where
//   applying reaches them. Text that is no JSON object fails with -1.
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
        // The first text of each array: "" when the array is empty, none when it is absent.
        std::optional<std::string> firstAwardid, firstBid, firstSpoid, firstBoxPort;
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

    std::optional<GameConfig> gameConfig;  // none when absent
    AdConfig adConfig;

    struct Failure {
        int code = -1;
        std::string reason;  // why, for the log (no reply text in it)
    };
    static std::variant<loginRepon, Failure> Read(std::string_view text);
};

}  // namespace qm
