/*
 * Creates and keeps the user and device ids and makes a new order id on request. Both kept ids go
 * through Held, which looks in memory, then in the preferences, and creates an id last. The device
 * id falls back on the user id, and an order id also contains it, so asking for either can create
 * the user id first.
 */
#include "reporting/datasdk/IdTool.h"

#include <cstdio>
#include <random>
#include <utility>

#include "platform/core/Log.h"
#include "platform/device/Md5.h"
#include "platform/device/Preferences.h"
#include "reporting/datasdk/TimeStampTool.h"

namespace qm {
namespace {

struct Ids {
    std::string userId;
    std::string deviceId;
    std::function<std::string()> identifier;
};

Ids& S() {
    static Ids ids;
    return ids;
}

// The held text is a reference into the shared Ids, so a value found or created here answers later
// calls without a read of the preferences. An empty stored value counts as none.
std::string Held(std::string& held, const char* key, const std::function<std::string()>& fallback, const char* what) {
    if (!held.empty()) return held;
    held = Preferences::GetString(key, "");
    if (!held.empty()) return held;
    const std::string identifier = IdTool::DeviceIdentifier();
    held = !identifier.empty() ? identifier : fallback();
    // Saved at once, so an exit right after creation does not give the install a different id next
    // time.
    Preferences::SetString(key, held);
    Preferences::Save();
    Log::Info(std::string(what) + " created");
    return held;
}

}  // namespace

void IdTool::SetDeviceIdentifier(std::function<std::string()> identifier) { S().identifier = std::move(identifier); }

// The installed identifier function stays; the next request reads the preferences again.
void IdTool::Reset() {
    S().userId.clear();
    S().deviceId.clear();
}

std::string IdTool::DeviceIdentifier() { return S().identifier ? S().identifier() : std::string(); }

std::string IdTool::DeviceModel() { return "desktop"; }

std::string IdTool::NewGuid() {
    // An install id, not a game draw: it comes from the system's random source, so two
    // installs played with the same seed still get two ids.
    std::random_device device;
    std::uniform_int_distribution<int> byte(0, 255);
    unsigned char b[16];
    for (unsigned char& x : b) x = static_cast<unsigned char>(byte(device));
    // Sets the version digit to 4, the mark of a random GUID: 0xA7 becomes 0x47.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    // Sets the top two bits to 10, the standard GUID variant: 0xFF becomes 0xBF.
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    // Room for 32 digits, 4 hyphens and the closing zero.
    char out[37];
    std::snprintf(out, sizeof out, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                  b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return out;
}

std::string IdTool::Md5Middle(const std::string& text) { return Md5::Hex(text).substr(8, 16); }

std::string IdTool::GetUserId() {
    return Held(S().userId, UserIdKey, [] { return Md5Middle(NewGuid()); }, "userId");
}

std::string IdTool::GetDeviceId() {
    return Held(S().deviceId, DeviceIdKey, [] { return Md5Middle(GetUserId()); }, "deviceId");
}

std::string IdTool::GetOrderId() { return Md5Middle(NewGuid() + GetUserId() + TimeStampTool::GetTimeStampMS()); }

}  // namespace qm
