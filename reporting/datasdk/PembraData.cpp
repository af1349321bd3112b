#include "reporting/datasdk/PembraData.h"

#include <netdb.h>
#include <arpa/inet.h>
#include <unistd.h>

#include <ctime>
#include <utility>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "reporting/datasdk/IdTool.h"
#include "reporting/datasdk/NetworkTypeTools.h"
#include "reporting/datasdk/PembraDebug.h"
#include "reporting/datasdk/PembraRequest.h"
#include "reporting/datasdk/PembradataConfig.h"
#include "reporting/datasdk/TimeStampTool.h"
#include "reporting/datasdk/TimeTool.h"
#include "reporting/datasdk/UrlSignTool.h"

namespace qm {
namespace {

const PembradataConfig& Config() { return PembradataConfig::Instance(); }

std::function<std::string()>& AddressSource() {
    static std::function<std::string()> source;
    return source;
}

// The first IPv4 address the system resolver gives for this machine's own host name.
std::string LocalIPv4() {
    if (AddressSource()) return AddressSource()();
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0) return {};
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found) return {};
    char text[INET_ADDRSTRLEN] = {};
    const auto* in = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    const bool ok = inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) != nullptr;
    freeaddrinfo(found);
    return ok ? std::string(text) : std::string();
}

// The hours of the local zone's standard offset from UTC.
std::string TimeZoneHours() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    long offset = local.tm_gmtoff - (local.tm_isdst > 0 ? 3600 : 0);
    return std::to_string(offset / 3600);
}

}  // namespace

void PembraData::SetAddressSource(std::function<std::string()> source) { AddressSource() = std::move(source); }

PembraData* PembraData::Instance() {
    if (PembraData* data = instance_.Get()) return data;
    Handle<GameObject> object = GameObject::Create(kObjectName);
    PembraData* data = object->AddComponent<PembraData>();
    SceneManager::DontDestroyOnLoad(object.Get());
    instance_ = data->GetHandle<PembraData>();
    return data;
}

const pembra::AppInfo& PembraData::appInfo() {
    if (!appInfo_) {
        const auto& c = Config();
        appInfo_ = pembra::AppInfo{c.appId, c.ChannelId(), c.PackageName(), c.Platform(), c.sdkVersion};
    }
    return *appInfo_;
}

const pembra::UserInfo& PembraData::userInfo() {
    if (!userInfo_) userInfo_ = pembra::UserInfo{IdTool::GetUserId(), Config().accountType, 3, 0};
    return *userInfo_;
}

pembra::RelevantInfo PembraData::Relevant() const {
    return pembra::RelevantInfo{*userInfo_, *appInfo_, deviceInfo_};
}

void PembraData::Init() {
    Handle<PembraData> me = GetHandle<PembraData>();
    APIInit([me] {
        if (PembraData* data = me.Get()) data->APILogin();
    });
}

void PembraData::APIInit(std::function<void()> action) {
    pembra::InitInfo info{TimeTool::CreateTime(), TimeTool::PostTime(), Config().sdkVersion, appInfo()};
    PembraRequest::Post(UrlSignTool::GetInitUrl(info.postTime), info.ToJson(), std::move(action), 3, "APIInit");
}

bool PembraData::GetDeviceInfo(const std::function<void()>& action) {
    PembraDebug::Log({"GetDeviceInfo!!!!!!!"});
    const std::string address = LocalIPv4();
    if (address.empty()) {
        PembraDebug::Log({"GetLocalIPAddress:", "no IPv4 address"});
        return false;
    }
    PembraDebug::Log({"GetLocalIPAddress:", "!!!!!!!complete"});
    const std::string networkType = NetworkTypeTools::GetNetworkType();
    PembraDebug::Log({"GetNetworkType:", networkType, "!!!!!!!complete"});
    const std::string location = "unknown";
    PembraDebug::Log({"GetLocation:", location, "!!!!!!!complete"});
    pembra::DeviceInfo d;
    d.deviceId = IdTool::GetDeviceId();
    d.resoulution = std::to_string(Application::ScreenHeight()) + "x" + std::to_string(Application::ScreenWidth());
    d.osVersion = "Linux";
    d.phoneModel = IdTool::DeviceModel();
    d.language = Application::SystemLanguage();
    d.wifiMacAddress = address;
    d.timeZone = TimeZoneHours();
    d.netType = networkType;
    d.location = location;
    deviceInfo_ = std::move(d);
    PembraDebug::Log({"GetDeviceInfo!!!!!!!success"});
    if (action) action();
    return true;
}

void PembraData::APILogin() {
    userInfo();
    appInfo();
    Handle<PembraData> me = GetHandle<PembraData>();
    GetDeviceInfo([this, me] {
        pembra::LoginInfo info{TimeTool::CreateTime(), TimeTool::PostTime(), Relevant()};
        PembraRequest::Post(
            UrlSignTool::GetLoginUrl(info.postTime), info.ToJson(),
            [me] {
                if (PembraData* data = me.Get()) data->StartSession();
            },
            1, "APILogin");
    });
}

void PembraData::StartSession() {
    if (startSession_) return;
    PembraDebug::Log({"开始计时：每隔" + std::to_string(Config().logTime) + "秒上报日志"});
    startSession_ = true;
}

void PembraData::APIDatalog() {
    userInfo();
    appInfo();
    GetDeviceInfo([this] {
        pembra::DatalogInfo info{TimeTool::CreateTime(), TimeTool::PostTime(), paymentInfoList_, eventInfoList_,
                                 Relevant()};
        PembraRequest::Post(UrlSignTool::GetDatalogUrl(info.postTime), info.ToJson(), nullptr, 1, "APIDatalog");
        // The queues are emptied once the log has gone, answered or not, as the service's
        // client does; they are fed by nothing in this game.
        paymentInfoList_.clear();
        eventInfoList_.clear();
    });
}

void PembraData::APISession() {
    startSession_ = false;
    userInfo();
    appInfo();
    pembra::SessionInfo info{TimeTool::CreateTime(), TimeTool::PostTime(), Config().sdkVersion,
                             static_cast<int>(TimeTool::DurationTime()), Relevant()};
    PembraRequest::Post(UrlSignTool::GetSessiongUrl(info.postTime), info.ToJson(), nullptr, 1, "APISession");
}

void PembraData::Update() {
    if (!startSession_) return;
    const double now = Time::RealtimePrecise();
    if (targetTimer_ == -1) {
        curTimer_ = static_cast<int>(TimeStampTool::Round(now));
        targetTimer_ = curTimer_ + Config().logTime;
    } else if (now >= targetTimer_) {
        APIDatalog();
        targetTimer_ = -1;
    }
}

void PembraData::OnDestroy() {
    Log::Info(gameObject().Name() + " destroyed: the data client sends its last data log and session report");
    APIDatalog();
    APISession();
}

void PembraData::AddEventInfo(const std::string& eventId) {
    eventInfoList_.push_back(pembra::EventInfo{eventId, pembra::Params{Config().ChannelId()}});
}
void PembraData::AddEventInfo_Reward_Complete() { AddEventInfo("激励-完整播放"); }
void PembraData::AddEventInfo_Reward_NoComplete() { AddEventInfo("激励-中途关闭"); }
void PembraData::AddEventInfo_Banner_Show() { AddEventInfo("横幅-展示"); }
void PembraData::AddEventInfo_Inset_Show() { AddEventInfo("插屏-展示"); }
void PembraData::AddEventInfo_Consume_Success(const std::string& productId, const std::string& amount) {
    paymentInfoList_.push_back(pembra::PaymentInfo{IdTool::GetOrderId(), productId, Config().ChannelId(), amount});
}
void PembraData::AddEventInfo_Consume_Fail() { paymentInfoList_.clear(); }

}  // namespace qm
