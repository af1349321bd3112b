/*
 * Carries a purchased ad removal over from an applied archive to the publisher manager, reading
 * the archive dictionary and not the text it is handed.
 */
#include "framework/storage/OrsinaSDK_OnFileBase.h"

#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "sdk/OrsinaSDKManager.h"

namespace qm {
namespace {

bool SaysTrue(const std::optional<std::string>& v) { return v && (*v == "True" || *v == "1" || *v == "true"); }

}  // namespace

void OrsinaSDK_OnFileBase::InitGameData() {}

void OrsinaSDK_OnFileBase::UpOnlineToLocal(const std::string&) {
    const OrsinaSDK_OnFileMgr& archive = OrsinaSDK_OnFileMgr::Instance();
    // The flag is only raised here: an entry that is absent or says "False" leaves it as it was.
    if (SaysTrue(archive.GetDataByKey("isRemovedAD")) ||
        SaysTrue(archive.GetDataByKey(OrsinaSDK_GlobalValue::GameName() + "isRemovedAD")))
        OrsinaSDKManager::GetInstance()->SetIsRemovedAD(true);
}

}  // namespace qm
