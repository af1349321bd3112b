// The cloud archive's report of a declined download.
#include "reporting/Quillmoor_DataUpLoading.h"

namespace qm {

void Quillmoor_DataUpLoading::UpLoadingDataForArchivesDataError(Json data) {
    if (!data.is_object()) data = Json::object();
    data["eventId"] = 63;
    data["eventName"] = "ArchivesDataError";
    std::vector<int> args;
    for (const char* key : {"localxplevel", "localxp", "onlinexplevel", "onlinexp"})
        args.push_back(JsonUtil::GetInt(data, key, 0));
    KeepReport("ArchivesDataError", std::move(args));
}

}  // namespace qm
