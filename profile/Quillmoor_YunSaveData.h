#pragma once
#include "framework/storage/OrsinaSDK_OnFileBase.h"

namespace qm {

// The profile's cloud-archive adapter, handed to the publisher start-up. It keeps both
// behaviours of the framework's adapter: nothing at InitGameData, and the ad-removal rule
// once a downloaded archive has been applied.
class Quillmoor_YunSaveData : public OrsinaSDK_OnFileBase {};

}  // namespace qm
