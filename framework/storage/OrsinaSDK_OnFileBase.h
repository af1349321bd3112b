#pragma once
#include <string>

namespace qm {

// The adapter through which the game takes part in the cloud archive: the game hands its
// subclass to the publisher start-up, and the archive calls UpOnlineToLocal after a
// downloaded archive has been applied. Subclasses that override UpOnlineToLocal call the
// base to keep its ad-removal rule.
class OrsinaSDK_OnFileBase {
public:
    virtual ~OrsinaSDK_OnFileBase() = default;

    // Nothing in the base; nothing calls it.
    virtual void InitGameData();
    // After a downloaded archive was applied, with its decoded JSON text. The base reads the
    // archive dictionary's "isRemovedAD" and the game name followed by "isRemovedAD"; when
    // either is "True", "1" or "true" the publisher manager's ad-removed flag is set.
    virtual void UpOnlineToLocal(const std::string& data);
};

}  // namespace qm
