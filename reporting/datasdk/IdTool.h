#pragma once
#include <functional>
#include <string>

namespace qm {

// The data service's identifiers, kept in the engine's preference store ("UserIdKey",
// "DeviceIdKey") and saved at once. A device that reports a unique identifier uses it for
// both; this machine reports none, so the user id is a random install id (16 hex digits of the
// MD5 of a fresh random GUID) and the device id is derived from the user id the same way. The
// ids go only into reports; no log line holds them.
class IdTool {
public:
    static constexpr const char* UserIdKey = "UserIdKey";
    static constexpr const char* DeviceIdKey = "DeviceIdKey";

    static std::string GetUserId();
    static std::string GetDeviceId();
    // A new order id: 16 hex digits of the MD5 of a GUID, the user id and the time in ms.
    static std::string GetOrderId();

    // The engine's unique device identifier ("" on this machine) and device model.
    static std::string DeviceIdentifier();
    static std::string DeviceModel();
    // A random GUID, 36 characters, hyphenated lower case.
    static std::string NewGuid();
    // Bytes 4 to 11 of the MD5 digest of text, as 16 lower-case hex digits.
    static std::string Md5Middle(const std::string& text);

    // Replaces the device identifier (tests); an empty function restores this machine's.
    static void SetDeviceIdentifier(std::function<std::string()> identifier);
    // Forgets the ids held in memory (tests; the preferences keep theirs).
    static void Reset();
};

}  // namespace qm
