#include "framework/storage/OrsinaSDK_ArchiveReader.h"

#include <charconv>
#include <system_error>

#include "framework/net/OrsinaSDK_Base64.h"
#include "framework/storage/ArchiveHooks.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "framework/storage/ProfileJsonReader.h"
#include "platform/device/Json.h"

namespace qm {

namespace {

void Say(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}

std::optional<Json> ParseBounded(std::string_view text, const char* what, std::string* why) {
    if (text.size() > OrsinaSDK_ArchiveReader::kMaxReplyBytes) {
        Say(why, std::string(what) + " is larger than " + std::to_string(OrsinaSDK_ArchiveReader::kMaxReplyBytes) + " bytes");
        return std::nullopt;
    }
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        Say(why, std::string(what) + " is not JSON");
        return std::nullopt;
    }
    if (!j.is_object()) {
        Say(why, std::string(what) + " is not a JSON object");
        return std::nullopt;
    }
    return j;
}

// A profile member as the profile writes it: a decimal text (or a JSON number, which the
// profile's reader keeps in its own spelling). Missing: 0.
enum class Member { Missing, Ok, Bad };
Member ProgressMember(const ProfileJsonReader::Object& obj, const char* key, int& out) {
    const std::string* t = obj.Find(key);
    if (!t) return Member::Missing;
    auto v = OrsinaSDK_ArchiveReader::ParseInt(*t);
    if (!v) return Member::Bad;
    out = *v;
    return Member::Ok;
}

// The saved profile's entry of an archive; none while no player is installed.
const std::string* FindProfile(const StringDictionary& archive) {
    const std::string& key = ArchiveHooks::ProfileKey();
    return key.empty() ? nullptr : archive.Find(key);
}

}  // namespace

std::optional<std::int32_t> OrsinaSDK_ArchiveReader::ParseInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int32_t v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<OrsinaSDK_ArchiveReader::Reply> OrsinaSDK_ArchiveReader::ReadReply(std::string_view text, std::string* why) {
    auto j = ParseBounded(text, "reply", why);
    if (!j) return std::nullopt;
    Reply r;
    const Json* code = JsonUtil::Member(*j, "code");
    if (!code) {
        Say(why, "reply has no code");
        return std::nullopt;
    }
    auto c = JsonUtil::IntegerOf<std::int32_t>(*code, "reply code");
    if (!c) {
        Say(why, "reply code is not a 32-bit integer");
        return std::nullopt;
    }
    r.code = *c;
    const Json* data = JsonUtil::Member(*j, "data");
    if (!data || data->is_null()) return r;
    if (!data->is_object()) {
        Say(why, "reply data is not an object");
        return std::nullopt;
    }
    r.hasData = true;
    if (const Json* v = JsonUtil::Member(*data, "archivesVersion"); v && !v->is_null()) {
        auto n = JsonUtil::IntegerOf<std::int32_t>(*v, "archivesVersion");
        if (!n) {
            Say(why, "archivesVersion is not a 32-bit integer");
            return std::nullopt;
        }
        r.archivesVersion = *n;
    }
    if (const Json* v = JsonUtil::Member(*data, "archivesContent"); v && !v->is_null()) {
        if (!v->is_string()) {
            Say(why, "archivesContent is not a text");
            return std::nullopt;
        }
        r.archivesContent = v->get<std::string>();
    }
    return r;
}

std::optional<StringDictionary> OrsinaSDK_ArchiveReader::ReadRegistry(std::string_view text, std::string* why) {
    auto j = ParseBounded(text, "registry", why);
    if (!j) return std::nullopt;
    StringDictionary d;
    for (auto it = j->begin(); it != j->end(); ++it) {
        if (!it->is_string()) {
            Say(why, "registry member is not a text");
            return std::nullopt;
        }
        d.Set(it.key(), it->get<std::string>());
    }
    return d;
}

std::optional<StringDictionary> OrsinaSDK_ArchiveReader::ReadContent(std::string_view content, std::string* why,
                                                                    std::string* json) {
    if (content.size() > kMaxReplyBytes) {
        Say(why, "archive content is larger than " + std::to_string(kMaxReplyBytes) + " bytes");
        return std::nullopt;
    }
    std::string error;
    auto decoded = OrsinaSDK_Base64::Decrypt(content, &error);
    if (!decoded) {
        Say(why, "archive content is not Base64 of the framework's table");
        return std::nullopt;
    }
    auto j = ParseBounded(*decoded, "archive content", why);
    if (!j) return std::nullopt;
    StringDictionary d;
    for (auto it = j->begin(); it != j->end(); ++it) {
        if (!it->is_string()) {
            Say(why, "archive member is not a text");
            return std::nullopt;
        }
        d.Set(it.key(), it->get<std::string>());
    }
    if (const std::string* registry = d.Find(OrsinaSDK_StorageMgr::kAllKeysKey); registry && !registry->empty()) {
        std::string reason;
        if (!ReadRegistry(*registry, &reason)) {
            Say(why, "archive registry: " + reason);
            return std::nullopt;
        }
    }
    if (const std::string* profile = FindProfile(d)) {
        std::string reason;
        if (!CheckProfile(*profile, &reason)) {
            Say(why, "archive profile: " + reason);
            return std::nullopt;
        }
    }
    if (json) *json = std::move(*decoded);
    return d;
}

OrsinaSDK_ArchiveReader::Progress OrsinaSDK_ArchiveReader::ReadProgress(std::string_view profileText) {
    Progress p;
    const ProfileJsonReader::Object obj = ProfileJsonReader::ReadObject(profileText);
    if (!obj.isObject) return p;
    if (ProgressMember(obj, "xplevel", p.xplevel) == Member::Bad) p.xplevel = 0;
    if (ProgressMember(obj, "xp", p.xp) == Member::Bad) p.xp = 0;
    return p;
}

std::optional<OrsinaSDK_ArchiveReader::Progress> OrsinaSDK_ArchiveReader::CheckProfile(std::string_view profileText,
                                                                                      std::string* why) {
    if (profileText.size() > kMaxReplyBytes) {
        Say(why, "profile is too large");
        return std::nullopt;
    }
    const ProfileJsonReader::Object obj = ProfileJsonReader::ReadObject(profileText);
    if (!obj.isObject || !obj.complete) {
        Say(why, "profile is not one complete JSON object");
        return std::nullopt;
    }
    Progress p;
    const Member level = ProgressMember(obj, "xplevel", p.xplevel);
    if (level == Member::Bad) {
        Say(why, "xplevel is not a 32-bit integer");
        return std::nullopt;
    }
    if (level == Member::Ok && (p.xplevel < 1 || p.xplevel > kMaxXpLevel)) {
        Say(why, "xplevel is outside 1 to " + std::to_string(kMaxXpLevel));
        return std::nullopt;
    }
    const Member xp = ProgressMember(obj, "xp", p.xp);
    if (xp == Member::Bad) {
        Say(why, "xp is not a 32-bit integer");
        return std::nullopt;
    }
    if (xp == Member::Ok && p.xp < 0) {
        Say(why, "xp is negative");
        return std::nullopt;
    }
    return p;
}

}  // namespace qm
