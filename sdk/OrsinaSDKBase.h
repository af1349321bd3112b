#pragma once
#include <string>

namespace qm {

// The platform object of the publisher layer: the base variant, used by the editor and
// every build that is not Android. Platform variants override what differs.
class OrsinaSDKBase {
public:
    virtual ~OrsinaSDKBase() = default;
    // The channel string sent as the "channel" header.
    virtual std::string GetPlatformString() const;
    // The platform number as text ("1" for the base platform).
    virtual std::string platform() const;
    // The analytics app key sent as the "umid" header.
    virtual std::string GetUMID() const;
    virtual int GetGameVersion() const;
    // Reports a named custom checkpoint to the publisher's event service. The base variant's
    // event request belongs to the SDK bridge; here it reports nothing.
    virtual void CustomEventDot(const std::string& key);
};

}  // namespace qm
