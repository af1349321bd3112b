#pragma once
#include <string>

#include "platform/device/Json.h"

namespace qm {

// The bridge to the publisher's Java data SDK ("com.apppembra.pembradata.api.PembraData",
// reached through its getInstance()): start-up with login, named events with text values, the
// rewarded-video event and the pause, resume and exit notices. Nothing in the game calls it.
// The bridge passes texts only, so the Java side's application object is its own to find and
// an event's values travel as the JSON text of their map. The app id and key are the framework
// settings' "pembradata" "javaAppId" and "javaAppKey".
class Quillmoor_PembraDataFunc {
public:
    static constexpr const char* kClass = "com.apppembra.pembradata.api.PembraData";
    static constexpr const char* kGetter = "getInstance";
    static constexpr int kIdentityLength = 15;

    static void PembraDataInit();
    // The player's random identity: the preference "orsina_sdk_openid_uuid" when it holds one,
    // else 15 letters and digits drawn from the seeded generator, stored (without a save).
    static std::string getOpenId_uuid();
    static void CustomDot(const std::string& eventName, const TextDictionary& info);
    static void VideoDot();
    // The map the Java side receives: the pairs in the dictionary's order, as JSON text.
    static std::string dicToMap(const TextDictionary& info);
    static void OnPause();
    static void OnResume();
    static void OnExit();
};

}  // namespace qm
