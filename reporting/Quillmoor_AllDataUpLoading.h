#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/device/Json.h"

namespace qm {

// The batch uploader of the game's events to the publisher's event service. Until event
// reporting is built it carries only the single post the player profile makes, which it
// keeps in memory and writes to the log; nothing is uploaded.
class Quillmoor_AllDataUpLoading {
public:
    // One dictionary, unchanged, for the server root followed by url.
    static void UpLoadingForOut(const Json& data, const std::string& url);

    // The latest posts (at most 100), oldest first: (url, data).
    static const std::vector<std::pair<std::string, Json>>& Posts();
    // Forgets the posts (tests).
    static void Reset();
};

}  // namespace qm
