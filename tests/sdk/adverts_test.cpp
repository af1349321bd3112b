// The facade's interstitials, banners and grid adverts: each reaches the platform object in
// its own form until adverts are removed, after which only the hide forms do; the removal
// itself; the forms with an action on the phone.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "sdk/OrsinaSDKForAndroid.h"
#include "sdk_test_support.h"

namespace qm::test {
namespace {

using Lines = std::vector<std::string>;

// A platform object that records which of its advert operations was asked for.
class RecordingPlatform : public OrsinaSDKBase {
public:
    // Names in call order. The entries must equal the names in the test's form table, since the
    // two are compared as text.
    Lines calls;
    void RemoveAD() override { calls.push_back("RemoveAD"); }
    void hideBanner() override { calls.push_back("hideBanner"); }
    void showBanner() override { calls.push_back("showBanner"); }
    // Overloads with an action get their own name, so a call forwarded to the wrong overload
    // shows. The action itself is not run.
    void showBanner(Action) override { calls.push_back("showBanner(succ)"); }
    void showSpotByPause(Action) override { calls.push_back("showSpotByPause(succ)"); }
    void showSpotByPause() override { calls.push_back("showSpotByPause"); }
    void showSpotOther(Action) override { calls.push_back("showSpotOther(succ)"); }
    void showSpotOther() override { calls.push_back("showSpotOther"); }
    void showSpotByFinish(Action) override { calls.push_back("showSpotByFinish(succ)"); }
    void showSpotByFinish() override { calls.push_back("showSpotByFinish"); }
    void showMoreGameOrGrid(float, int, Action) override { calls.push_back("showMoreGameOrGrid"); }
    void hideMoreGameOrGrid() override { calls.push_back("hideMoreGameOrGrid"); }
    void showMatrixGrid(int, int) override { calls.push_back("showMatrixGrid"); }
    void hideMatrixGrid() override { calls.push_back("hideMatrixGrid"); }
    GameObject* showSingleGrid(GameObject*) override {
        calls.push_back("showSingleGrid");
        return nullptr;
    }
    void hideSingleGrid(GameObject* obj) override { calls.push_back(obj ? "hideSingleGrid(obj)" : "hideSingleGrid"); }
};

class Adverts : public SdkTest {};

TEST_F(Adverts, EveryFormReachesThePlatformUntilAdvertsAreRemovedThenOnlyTheHideForms) {
    auto platform = std::make_shared<RecordingPlatform>();
    Facade().SetSdk(platform);
    OrsinaSDKManager& f = Facade();
    // One advert call: name is the exact entry the platform should record, call goes through the
    // facade, and hide marks the forms that still work after removal.
    struct Form {
        const char* name;
        std::function<void()> call;
        bool hide;
    };
    const std::vector<Form> forms = {
        {"showSpotByPause(succ)", [&] { f.showSpotByPause([] {}); }, false},
        {"showSpotByPause", [&] { f.showSpotByPause(); }, false},
        {"showSpotByFinish(succ)", [&] { f.showSpotByFinish([] {}); }, false},
        {"showSpotByFinish", [&] { f.showSpotByFinish(); }, false},
        {"showSpotOther(succ)", [&] { f.showSpotOther([] {}); }, false},
        {"showSpotOther", [&] { f.showSpotOther(); }, false},
        {"showBanner", [&] { f.showBanner(); }, false},
        {"showBanner(succ)", [&] { f.showBanner([] {}); }, false},
        {"hideBanner", [&] { f.hideBanner(); }, true},
        {"showMoreGameOrGrid", [&] { f.showMoreGameOrGrid(1.0f, 0, [] {}); }, false},
        {"hideMoreGameOrGrid", [&] { f.hideMoreGameOrGrid(); }, true},
        {"showMatrixGrid", [&] { f.showMatrixGrid(2, 3); }, false},
        {"hideMatrixGrid", [&] { f.hideMatrixGrid(); }, true},
        {"showSingleGrid", [&] { f.showSingleGrid(nullptr); }, false},
        {"hideSingleGrid", [&] { f.hideSingleGrid(nullptr); }, true},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        platform->calls.clear();
        form.call();
        // The whole list is compared, so a form that reaches the platform twice, or by another
        // overload, fails.
        EXPECT_EQ(platform->calls, Lines{form.name});
    }
    platform->calls.clear();
    f.RemoveAD();
    // The removal is passed on first, then three of the four hide forms follow; hideMatrixGrid is
    // not among them, and the single grid is hidden with a null object.
    EXPECT_EQ(platform->calls, (Lines{"RemoveAD", "hideBanner", "hideMoreGameOrGrid", "hideSingleGrid"}));
    EXPECT_TRUE(f.isRemovedAD());
    EXPECT_TRUE(OrsinaSDK_StorageMgr::GetInstance().GetBool("isRemovedAD", false, false));
    for (const Form& form : forms) {
        SCOPED_TRACE(std::string("removed: ") + form.name);
        platform->calls.clear();
        form.call();
        // A show form must leave the list empty, while a hide form still passes, so an advert
        // already on screen can be taken down after the removal.
        EXPECT_EQ(platform->calls, form.hide ? Lines{form.name} : Lines{});
    }
}

TEST_F(Adverts, OnThePhoneTheFormsWithAnActionShowNothingAndDoNotRunIt) {
    OnAndroid();
    Facade().SetSdk(std::make_shared<OrsinaSDKForAndroid>());
    // Whatever installing the platform object sent to Java is dropped, so the lists below hold
    // only what the advert calls sent.
    JavaBridge::ClearCalls();
    int ran = 0;
    Facade().showSpotByPause([&] { ++ran; });
    Facade().showSpotByFinish([&] { ++ran; });
    Facade().showSpotOther([&] { ++ran; });
    Facade().showBanner([&] { ++ran; });
    // Gives an action put off to a later frame the time to run, so a count of 0 is not just an
    // early look.
    Frames(2);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(JavaSide::JsCalls().empty());
    Facade().showSpotByPause();
    Facade().showSpotByFinish();
    // Only the two forms without an action appear, in call order, which shows that the bridge
    // works and the silence above came from the forms with an action.
    EXPECT_EQ(JavaSide::JsCalls(), (Lines{"showPauseAd(true,300f)", "showResultAd(true,300f)"}));
}

}  // namespace
}  // namespace qm::test
