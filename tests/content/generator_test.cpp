// The committed tables are exactly what the generator writes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "tests/content/content_support.h"

namespace qm::content {
namespace {

// Opens in binary mode so that no byte is translated, which a byte-for-byte comparison relies on.
// A file that can't be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ContentGenerator, ReproducesTheCommittedFilesByteForByte) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    namespace fs = std::filesystem;
    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path out = fs::temp_directory_path() / ("qm_content_gen_" + std::to_string(::getpid()));
    fs::remove_all(out);
    const fs::path list = out / "written.txt";
    // The folder must exist before the command runs, because the shell opens written.txt for the
    // redirected output first.
    fs::create_directories(out);
    const std::string cmd = "python3 \"" + std::string(QM_SOURCE_DIR) + "/tools/gen_tables.py\" --out \"" +
                            (out / "res").string() + "\" > \"" + list.string() + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    std::istringstream names(ReadAll(list));
    std::string rel;
    int compared = 0;
    // The generator's standard output is the work list: one path per line, relative to both its
    // output folder and the resource root.
    while (std::getline(names, rel)) {
        if (rel.empty()) continue;
        const fs::path committed = fs::path(QM_RESOURCE_DIR) / rel;
        ASSERT_TRUE(fs::exists(committed)) << rel << " is generated but not committed";
        EXPECT_EQ(ReadAll(out / "res" / rel), ReadAll(committed)) << rel << " differs from a fresh generator run";
        ++compared;
    }
    EXPECT_GT(compared, 0) << "the generator listed too few files";
    fs::remove_all(out);
}

}  // namespace
}  // namespace qm::content
