#pragma once
// A reporting test's world: the framework's state reset, the timer on the persistent canvas,
// the frame-polled HTTP client and an event server stand-in on 127.0.0.1 whose reply each test
// sets.
#include <mutex>
#include <string>
#include <vector>

#include "framework/storage/GameConfig.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "framework/ui/OrsinaSDK_CanvasDontDestory.h"
#include "platform/device/AnalyticsRecorder.h"
#include "platform/device/DeviceServices.h"
#include "reporting/events/Quillmoor_AllDataUpLoading.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "tests/framework/framework_test_support.h"
#include "tests/framework/http_test_server.h"

namespace qm::test {

class ReportingTest : public FrameworkTest {
protected:
    static constexpr double kDt = 0.25;  // fixed frame time of the window tests

    void SetUp() override {
        FrameworkTest::SetUp();
        Quillmoor_AllDataUpLoading::Reset();
        Quillmoor_DataUpLoading::Reset();
        AnalyticsRecorder::ClearRecent();
        DeviceServices::InstallFrameHooks();
        OrsinaSDK_CanvasDontDestory::GetInstance()->GetOtherInstance<OrsinaSDKTimer>();
        server_ = std::make_unique<TestServer>([this](const LoopbackRequest&, LoopbackResponse& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            res.status = status_;
            res.body = reply_;
        });
        GameConfig::SetServerRoot(server_->Root());
    }
    void TearDown() override {
        HttpClient::Reset();
        server_.reset();
        DeviceServices::RemoveFrameHooks();
        Quillmoor_AllDataUpLoading::Reset();
        Quillmoor_DataUpLoading::Reset();
        FrameworkTest::TearDown();
    }
    void Reply(int status, std::string body) {
        std::lock_guard<std::mutex> lock(mutex_);
        status_ = status;
        reply_ = std::move(body);
    }
    // The batches the server received, each parsed.
    std::vector<Json> Batches() {
        std::vector<Json> out;
        for (const auto& seen : server_->Seen())
            if (seen.target == "/app/events/batchOutputConsumeRecord") out.push_back(Json::parse(seen.body));
        return out;
    }
    // Frames until every posted batch is answered.
    void Settle() {
        ASSERT_TRUE(RunFramesUntil([] { return Quillmoor_AllDataUpLoading::Instance().InFlight() == 0; }));
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Frame(kDt);
    }
    // A gold report whose change is n (to tell the events apart).
    static void Gold(int n) {
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGold(n, DataUpEnums::CostPotID::None,
                                                                   DataUpEnums::AddPotID::GoldShop, 0, n);
    }
    static std::vector<int> Changes(const Json& batch) {
        std::vector<int> out;
        for (const Json& e : batch) out.push_back(e.value("changeNum", -999));
        return out;
    }

    std::unique_ptr<TestServer> server_;
    std::mutex mutex_;
    int status_ = 200;
    std::string reply_ = R"({"code":200,"msg":"ok"})";
};

}  // namespace qm::test
