#include "reporting/events/Quillmoor_AllDataUpLoading.h"

#include <memory>
#include <utility>

#include "framework/net/OrsinaSDK_WebRequest.h"
#include "framework/storage/GameConfig.h"
#include "framework/time/GameClock.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "framework/ui/OrsinaSDK_CanvasDontDestory.h"
#include "platform/core/Log.h"
#include "reporting/analytics/GEManager.h"
#include "reporting/analytics/TAManager.h"
#include "reporting/events/UpLoadingBackResultInfo.h"
#include "sdk/OrsinaSDKBase.h"
#include "sdk/OrsinaSDKManager.h"

namespace qm {
namespace {

// The platform number the server is told in "miniPlatform": the facade's, "1" (the base
// platform) before the facade has a platform object.
std::string PlatformNumber() {
    const OrsinaSDKManager* facade = OrsinaSDKManager::Existing();
    if (facade && !facade->platform().empty()) return facade->platform();
    return "1";
}

int GameVersion() {
    const OrsinaSDKManager* facade = OrsinaSDKManager::Existing();
    const OrsinaSDKBase* platform = facade ? facade->sdk() : nullptr;
    return platform ? platform->GetGameVersion() : 0;
}

std::string EventName(const Json& event) {
    const Json* name = JsonUtil::Member(event, "eventName");
    return name && name->is_string() ? name->get<std::string>() : std::string("?");
}

// The wire form of a pooled event: its own keys, "DataTime" and "gameversion" where the
// stamps put them, "type" in the place "DataTime2" held, then "mode", "originNum", "num".
// The stamped event is used up: its values move into the wire form.
Json WireForm(Json&& stamped) {
    Json out = Json::object();
    // Appended as they come: the stamped keys are distinct and "type" takes only the place
    // of "DataTime2", so no key is looked up.
    auto& members = out.get_ref<Json::object_t&>();
    members.reserve(stamped.size() + 4);
    bool typed = false;
    for (auto& [key, value] : stamped.get_ref<Json::object_t&>()) {
        if (key == "type" || key == "mode" || key == "originNum" || key == "num") continue;
        if (key == "DataTime2") {
            members.emplace_back("type", "1");
            typed = true;
        } else {
            members.emplace_back(key, std::move(value));
        }
    }
    if (!typed) members.emplace_back("type", "1");
    members.emplace_back("mode", "2");
    members.emplace_back("originNum", "1");
    members.emplace_back("num", "1");
    return out;
}

// The stamp text of a game-clock reading. Reports come in bursts within one second, so the
// text of the last second read is kept and only a new second is formatted again.
const std::string& StampText(const LocalDateTime& now) {
    static std::int64_t second = 0;
    static bool known = false;
    static std::string text;
    const std::int64_t ms = now.WallMilliseconds();
    const std::int64_t s = ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
    if (!known || s != second) {
        text = now.ToString();
        second = s;
        known = true;
    }
    return text;
}

// Does the event hold a key that the stamps set or the wire form replaces? Then the stamps go
// through the keyed lookup (a held key keeps its place) and the wire form is built anew.
bool HoldsPoolKeys(const Json& event) {
    for (const auto& member : event.get_ref<const Json::object_t&>()) {
        const std::string& k = member.first;
        switch (k.size()) {
            case 3: if (k == "num") return true; break;
            case 4: if (k == "type" || k == "mode") return true; break;
            case 8: if (k == "DataTime") return true; break;
            case 9: if (k == "DataTime2" || k == "originNum") return true; break;
            case 11: if (k == "gameversion") return true; break;
            default: break;
        }
    }
    return false;
}

// Logs one line of a batch's reply once per event of the batch.
void LogPerEvent(const std::vector<Json>& batch, const char* line) {
    for (std::size_t i = 0; i < batch.size(); ++i) Log::Info(line);
}

// The reply line of an upload: the error flag as "True"/"False" and the reply's text.
std::string ReplyLine(bool isError, const std::string& text) {
    return std::string("数据上报：   isError:") + (isError ? "True" : "False") + "    str:" + text;
}

}  // namespace

Quillmoor_AllDataUpLoading& Quillmoor_AllDataUpLoading::Instance() {
    static Quillmoor_AllDataUpLoading pool;
    return pool;
}

void Quillmoor_AllDataUpLoading::Reset() {
    Quillmoor_AllDataUpLoading& pool = Instance();
    if (pool.windowTimer_ != 0) OrsinaSDKTimer::removeTimer(pool.windowTimer_);
    pool = Quillmoor_AllDataUpLoading();
}

void Quillmoor_AllDataUpLoading::AddDicToDataPool(Json dic) {
    if (!dic.is_object()) {
        Log::Warning("EVENT REPORT SKIPPED: not a dictionary");
        return;
    }
    if (HoldsPoolKeys(dic)) {
        dic["DataTime"] = StampText(GameClock::Now());
        dic["DataTime2"] = StampText(GameClock::Now());
        dic["gameversion"] = GameVersion();
        GEManager::SendEvent(dic);
        TAManager::SendEvent(Json(dic));  // the pool keeps dic
        DataDicList_.push_back(WireForm(std::move(dic)));
    } else {
        // No key of the event is one of the pool's: the stamps follow the event's keys, and the
        // wire form is the event itself with "DataTime", "type" (where "DataTime2" is in the
        // mirror's), "gameversion", "mode", "originNum" and "num" appended, so the event is
        // copied only once, for the mirror.
        std::string time = StampText(GameClock::Now());
        std::string time2 = StampText(GameClock::Now());
        const int version = GameVersion();
        auto& members = dic.get_ref<Json::object_t&>();
        Json stamped = Json::object();
        auto& mirror = stamped.get_ref<Json::object_t&>();
        mirror.reserve(members.size() + 3);
        for (const auto& member : members) mirror.emplace_back(member.first, member.second);
        mirror.emplace_back("DataTime", time);
        mirror.emplace_back("DataTime2", std::move(time2));
        mirror.emplace_back("gameversion", version);
        GEManager::SendEvent(stamped);
        TAManager::SendEvent(std::move(stamped));
        members.reserve(members.size() + 6);
        members.emplace_back("DataTime", std::move(time));
        members.emplace_back("type", "1");
        members.emplace_back("gameversion", version);
        members.emplace_back("mode", "2");
        members.emplace_back("originNum", "1");
        members.emplace_back("num", "1");
        DataDicList_.push_back(std::move(dic));
    }
    CapPool();
    if (!canUpLoading_) return;

    canUpLoading_ = false;
    const std::size_t n = std::min(DataDicList_.size(), kMaxBatchEvents);
    std::vector<Json> batch(std::make_move_iterator(DataDicList_.begin()),
                            std::make_move_iterator(DataDicList_.begin() + static_cast<std::ptrdiff_t>(n)));
    DataDicList_.erase(DataDicList_.begin(), DataDicList_.begin() + static_cast<std::ptrdiff_t>(n));
    Log::Info("数据上报------- " + std::to_string(batch.size()) + " events");
    UpLoading(std::move(batch), kBatchPath);
    OrsinaSDK_CanvasDontDestory* canvas = OrsinaSDK_CanvasDontDestory::Existing();
    windowTimer_ = OrsinaSDKTimer::Once(
        cdTime_,
        [] {
            Instance().canUpLoading_ = true;
            Instance().windowTimer_ = 0;
        },
        canvas ? canvas->GetCanvas() : nullptr);
}

void Quillmoor_AllDataUpLoading::CapPool() {
    if (DataDicList_.size() <= kMaxPooledEvents) return;
    const std::size_t over = DataDicList_.size() - kMaxPooledEvents;
    DataDicList_.erase(DataDicList_.begin(), DataDicList_.begin() + static_cast<std::ptrdiff_t>(over));
    // The first drop is told at once, then every hundredth, so an offline session's log does
    // not grow by a line a report.
    const std::size_t before = dropped_;
    dropped_ += over;
    if (before == 0 || before / 100 != dropped_ / 100)
        Log::Warning("EVENT POOL FULL: " + std::to_string(dropped_) + " oldest events dropped so far (cap " +
                     std::to_string(kMaxPooledEvents) + ")");
}

void Quillmoor_AllDataUpLoading::BackDataToList(std::vector<Json> data) {
    for (Json& event : data) DataDicList_.push_back(std::move(event));
    CapPool();
}

std::string Quillmoor_AllDataUpLoading::BatchBody(const std::vector<Json>& batch) {
    std::string body = "[";
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (i) body += ',';
        body += JsonUtil::Dump(batch[i]);
    }
    body += ']';
    return body;
}

void Quillmoor_AllDataUpLoading::UpLoading(std::vector<Json> batch, const std::string& url) {
    std::string body = BatchBody(batch);
    for (const Json& event : batch) Log::Info("data----------------上报" + EventName(event));
    Log::Info("EVENT BATCH POSTED: " + std::to_string(batch.size()) + " events, " + std::to_string(body.size()) +
              " bytes");
    auto sent = std::make_shared<std::vector<Json>>(std::move(batch));
    ++inFlight_;
    OrsinaSDK_WebRequest::GetInstance()->Post(
        GameConfig::ServerRoot() + url, std::move(body),
        [sent](bool isError, const std::string& text) { Instance().OnBatchReply(*sent, isError, text); }, true,
        {{"miniPlatform", PlatformNumber()}});
}

void Quillmoor_AllDataUpLoading::OnBatchReply(const std::vector<Json>& batch, bool isError, const std::string& text) {
    if (inFlight_ > 0) --inFlight_;
    Log::Info(ReplyLine(isError, text));
    if (isError) {
        LogPerEvent(batch, "data----------------服务端数据返回错误");
        BackDataToList(batch);
        return;
    }
    LogPerEvent(batch, "data----------------连接成功");
    const std::optional<UpLoadingBackResultInfo> reply = UpLoadingBackResultInfo::Read(text);
    if (!reply) {
        LogPerEvent(batch, "data----------------服务端数据返回错误不符合json转化");
        BackDataToList(batch);
        return;
    }
    if (reply->code == 200) return;
    LogPerEvent(batch, "data----------------服务端数据返回错误");
    BackDataToList(batch);
}

void Quillmoor_AllDataUpLoading::UpLoadingForOut(const Json& data, const std::string& url) {
    UpLoading(data, url);
}

void Quillmoor_AllDataUpLoading::UpLoading(const Json& data, const std::string& url) {
    if (!data.is_object()) {
        Log::Warning("SINGLE REPORT SKIPPED: not a dictionary");
        return;
    }
    const std::size_t keys = data.size();
    OrsinaSDK_WebRequest::GetInstance()->Post(
        GameConfig::ServerRoot() + url, JsonUtil::Dump(data),
        [keys](bool isError, const std::string& text) {
            auto perKey = [keys](const char* line) {
                for (std::size_t i = 0; i < keys; ++i) Log::Info(line);
            };
            Log::Info(ReplyLine(isError, text));
            if (isError) {
                perKey("data----------------服务端数据返回错误");
                return;
            }
            perKey("data----------------连接成功");
            const std::optional<UpLoadingBackResultInfo> reply = UpLoadingBackResultInfo::Read(text);
            if (!reply) {
                perKey("data----------------服务端数据返回错误不符合json转化");
            } else if (reply->code != 200) {
                perKey("data----------------服务端数据返回错误");
            }
        },
        true, {{"miniPlatform", PlatformNumber()}});
}

}  // namespace qm
