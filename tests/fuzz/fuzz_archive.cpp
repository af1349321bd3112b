// The cloud archive's reading of what the server sends: the reply record, the downloaded
// archive content (the framework's Base64 of a JSON object), the profile inside it and its
// registry, and the application of a read archive to the preferences.
//
// Input: a first byte choosing how the rest is read (as the reply, as the coded content, or
// as the JSON text that is coded first), then the text.
// Promised: no text makes a reader or the application crash or throw; an archive that is
// read holds only texts, its registry reads and its profile passes the profile check; a
// checked profile has an XP level of 1 to 99 (or none) and no negative XP; every archive
// entry the application writes is a preference of the type its registry names.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/storage/OrsinaSDK_ArchiveReader.h"
#include "framework/net/OrsinaSDK_Base64.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/device/Preferences.h"
#include "profile/ProfileServiceHooks.h"
#include "profile/UserProfile.h"
#include "tests/fuzz/fuzz_support.h"

using namespace qm;

namespace {

void CheckProgress(const std::optional<OrsinaSDK_ArchiveReader::Progress>& p) {
    if (!p) return;
    FUZZ_CHECK(p->xplevel == 0 || (p->xplevel >= 1 && p->xplevel <= OrsinaSDK_ArchiveReader::kMaxXpLevel));
    FUZZ_CHECK(p->xp >= 0);
}

void Apply(const StringDictionary& archive) {
    Preferences::OpenInMemory();
    OrsinaSDK_OnFileMgr::ResetForTests();
    OrsinaSDK_OnFileMgr::Instance().CacheToLocal(archive);
    const StringDictionary& applied = OrsinaSDK_OnFileMgr::Instance().gameDataDic();
    const std::string* registryText = applied.Find(OrsinaSDK_StorageMgr::kAllKeysKey);
    if (!registryText || registryText->empty()) return;
    const auto registry = OrsinaSDK_ArchiveReader::ReadRegistry(*registryText);
    FUZZ_CHECK(registry);
    for (const auto& [key, type] : registry->Entries()) {
        if (!applied.Contains(key) || !Preferences::HasKey(key)) continue;
        // A kept entry of a number type reads back as that type from the preference.
        if (type == "int") FUZZ_CHECK(Preferences::GetInt(key, 7) == Preferences::GetInt(key, 8));
        if (type == "float") FUZZ_CHECK(Preferences::GetFloat(key, 7.0f) == Preferences::GetFloat(key, 8.0f));
    }
}

void CheckContent(std::string_view coded) {
    std::string json;
    const auto archive = OrsinaSDK_ArchiveReader::ReadContent(coded, nullptr, &json);
    if (!archive) return;
    FUZZ_CHECK(StringDictionary::FromJsonText(json).has_value());
    if (const std::string* profile = archive->Find(UserProfile::UserSelfKey)) {
        const auto p = OrsinaSDK_ArchiveReader::CheckProfile(*profile);
        FUZZ_CHECK(p);
        CheckProgress(p);
    }
    Apply(*archive);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The archive knows the profile's entry and its device-only keys as the game's does.
    static const bool installed = (ProfileServiceHooks::Install(), true);
    (void)installed;
    fuzz::Bytes in(data, size);
    const std::uint8_t mode = in.Byte();
    const std::string_view text = in.rest;

    switch (mode % 3) {
        case 0: {
            const auto reply = OrsinaSDK_ArchiveReader::ReadReply(text);
            if (reply && reply->hasData) CheckContent(reply->archivesContent);
            break;
        }
        case 1:
            CheckContent(text);
            break;
        default:
            CheckContent(OrsinaSDK_Base64::Encrypt(text));
            break;
    }
    // The profile readers on the text itself.
    CheckProgress(OrsinaSDK_ArchiveReader::CheckProfile(text));
    (void)OrsinaSDK_ArchiveReader::ReadProgress(text);
    (void)OrsinaSDK_ArchiveReader::ReadRegistry(text);
    return 0;
}
