#include "reporting/Quillmoor_AllDataUpLoading.h"

#include "platform/core/Log.h"

namespace qm {

namespace {
std::vector<std::pair<std::string, Json>>& Kept() {
    static std::vector<std::pair<std::string, Json>> posts;
    return posts;
}
}  // namespace

void Quillmoor_AllDataUpLoading::UpLoadingForOut(const Json& data, const std::string& url) {
    // Only the latest posts are kept; this is a record for checks, not a queue.
    if (Kept().size() >= 100) Kept().erase(Kept().begin());
    Kept().emplace_back(url, data);
    Log::Info("REPORT " + url + " " + JsonUtil::Dump(data));
}

const std::vector<std::pair<std::string, Json>>& Quillmoor_AllDataUpLoading::Posts() { return Kept(); }

void Quillmoor_AllDataUpLoading::Reset() { Kept().clear(); }

}  // namespace qm
