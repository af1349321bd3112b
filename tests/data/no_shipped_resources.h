#pragma once
#include <filesystem>
#include <string>

#include "platform/core/Resources.h"

namespace qm::test {

// Points the resources at an empty folder while it lives, so that the shipped tables
// stay out of a test of a missing table.
struct NoShippedResources {
    NoShippedResources() : root(Resources::Root()) {
        auto empty = std::filesystem::temp_directory_path() / "qm_no_resources";
        std::filesystem::create_directories(empty);
        Resources::SetRoot(empty.string());
    }
    ~NoShippedResources() { Resources::SetRoot(root); }
    NoShippedResources(const NoShippedResources&) = delete;
    NoShippedResources& operator=(const NoShippedResources&) = delete;
    std::string root;
};

}  // namespace qm::test
