#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "reporting/datasdk/PembraRecords.h"

namespace qm {

// The client of the publisher's data service, on a persistent object "(singleton)PembraData".
// Init sends the init (match) report with three attempts; each completed init attempt sends
// the login report (device facts gathered first) and starts the session once; while the
// session runs, a data log goes out every logTime seconds of real time; when the object goes
// at the end of the run, a last data log and the session report with its length follow.
//
// It never starts on its own: PembraMain starts it, only once the player consented and the
// settings switch it on. Reports are signed with the post time their body carries. A report
// whose device facts cannot be gathered (no IPv4 address) is not sent, and a login not sent
// leaves the session unstarted.
class PembraData : public Cloneable<PembraData, Behaviour> {
public:
    static constexpr const char* kObjectName = "(singleton)PembraData";

    // The client, created on first use.
    static PembraData* Instance();
    static PembraData* Existing() { return instance_.Get(); }

    void Init();
    void APIInit(std::function<void()> action);
    void APILogin();
    void StartSession();
    void APIDatalog();
    void APISession();
    // Gathers the device facts, then runs action; false (action not run) without an address.
    bool GetDeviceInfo(const std::function<void()>& action);

    void AddEventInfo_Reward_Complete();
    void AddEventInfo_Reward_NoComplete();
    void AddEventInfo_Banner_Show();
    void AddEventInfo_Inset_Show();
    void AddEventInfo_Consume_Success(const std::string& productId, const std::string& amount);
    void AddEventInfo_Consume_Fail();

    bool startSession() const { return startSession_; }
    int targetTimer() const { return targetTimer_; }
    const pembra::AppInfo& appInfo();
    const pembra::UserInfo& userInfo();

    // Device facts of this machine: its first IPv4 address ("" when it has none) and its
    // network type; replaceable in tests.
    static void SetAddressSource(std::function<std::string()> source);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void AddEventInfo(const std::string& eventId);
    pembra::RelevantInfo Relevant() const;

    std::vector<pembra::EventInfo> eventInfoList_;
    std::vector<pembra::PaymentInfo> paymentInfoList_;
    bool startSession_ = false;
    int targetTimer_ = -1;
    int curTimer_ = -1;
    std::optional<pembra::AppInfo> appInfo_;
    std::optional<pembra::UserInfo> userInfo_;
    std::optional<pembra::DeviceInfo> deviceInfo_;
    static inline Handle<PembraData> instance_;
};

}  // namespace qm
