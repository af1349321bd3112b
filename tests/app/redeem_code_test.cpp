/*
 * Follows a redeem code from request to grant, first on CDKeyManager alone and then through the
 * redeem page of the settings popup. ReqCdkey passes a URL to a fake transport that parks the
 * answer callback in pending; Answer plays the service's reply, which the manager turns into a
 * kept reply or an error. CdkKeySuccPayOut then spends a kept reply through the pay-out hook. The
 * managers and the timer are shared by the whole process, so the fixtures set them up again for
 * each case, and a request must be waiting before Answer is called.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/storage/GameConfig.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "framework/ui/OrsinaSDK_Loading.h"
#include "offers/catalogue/tables/Quillmoor_FreeCDKeyGiftDB.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "sdk/CDKeyManager.h"
#include "sdk/OrsinaSDKBase.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/UI_SettingsPopup.h"
#include "tests/app/app_test_support.h"

namespace qm::test {
namespace {

using SS = Enums::ScreenState;
using Err = OrsinaSDKCdkeyErr;

// Requests go to a fake publisher that keeps them until the test answers.
class Redeem : public GamePopupTest {
protected:
    // The transport and the hook are installed after the reset, so they belong to the manager the
    // case uses. The empty open ID is why a plain request's URL ends in "openId=".
    void SetUp() override {
        GamePopupTest::SetUp();
        CDKeyManager::Reset();
        GameConfig::SetServerRoot("https://publisher.test/");
        OrsinaSDKManager::GetInstance()->SetSdk(std::make_shared<OrsinaSDKBase>());
        OrsinaSDKManager::GetInstance()->SetOpenid_uuid("player-1");
        OrsinaSDKManager::GetInstance()->SetOpenID("");
        // One callback is held at a time: a second request overwrites the first, which can then no
        // longer be answered.
        CDKeyManager::Instance().SetTransport([this](const std::string& url, CDKeyManager::Answer answer) {
            urls.push_back(url);
            pending = std::move(answer);
        });
        CDKeyManager::Instance().SetPayOut([this](int actionId, const std::string& orderId) {
            payOuts.push_back({actionId, orderId});
        });
    }
    // Both lambdas capture this fixture, so the manager is reset before the fixture goes away.
    void TearDown() override {
        CDKeyManager::Reset();
        GamePopupTest::TearDown();
    }
    // The callback is moved out and pending is cleared before the call. A request is thus answered
    // once, and a new request made from inside the answer would stay in pending instead of being
    // wiped.
    void Answer(bool error, const std::string& text) {
        ASSERT_TRUE(pending) << "no request is waiting";
        auto answer = std::move(pending);
        pending = nullptr;
        answer(error, text);
    }
    // Both members empty means that no result has arrived yet.
    struct Outcome {
        std::optional<RedeemCodeDataContent> reply;
        std::optional<Err> error;
    };
    // Returns a copy taken as soon as ReqCdkey returns, so it can hold nothing but an immediate
    // refusal. The callbacks share ownership of the original, which keeps a later answer from
    // writing to a dead object, though the caller won't see that result.
    Outcome Ask(const std::string& code) {
        auto out = std::make_shared<Outcome>();
        CDKeyManager::Instance().ReqCdkey(
            code, [out](const RedeemCodeDataContent& r) { out->reply = r; }, [out](Err e) { out->error = e; });
        return *out;
    }

    std::vector<std::string> urls;
    CDKeyManager::Answer pending;
    std::vector<std::pair<int, std::string>> payOuts;
};

TEST_F(Redeem, OnlySixToThirtyTwoAsciiLettersAndDigitsAreSent) {
    // The lengths sit on both sides of the limits: 5 refused, 6 sent, 26 letters plus 6 digits =
    // 32 sent, 33 refused. The remaining rows have an allowed length or fail on a character. Two
    // literals are split on purpose: "\x84" followed directly by "BC123" would be read as one long
    // hex escape, and "\0" followed by "123" as the octal escape \012 and a 3. The explicit length
    // 7 keeps the zero byte, where the string would otherwise end after "ABC".
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"ABC12", false},
        {"ABC123", true},
        {"abcdefghijklmnopqrstuvwxyz012345", true},
        {"abcdefghijklmnopqrstuvwxyz0123456", false},
        {"ABC123\n", false},
        {"ABC 123", false},
        {"ABC-123", false},
        {"ABC123&uuid=x", false},
        {"\xC3\x84" "BC123", false},
        {std::string("ABC\0" "123", 7), false},
    };
    for (const auto& [code, sent] : cases) {
        SCOPED_TRACE(Log::Printable(code));
        urls.clear();
        // Accepted codes are not answered in this loop, so the callback left by the previous row
        // is dropped.
        pending = nullptr;
        const Outcome o = Ask(code);
        EXPECT_EQ(CDKeyManager::IsValidCode(code), sent);
        EXPECT_EQ(urls.size(), sent ? 1u : 0u);
        if (!sent) {
            ASSERT_TRUE(o.error.has_value()) << "a refused code fails at once";
            EXPECT_EQ(*o.error, Err::codeErr);
        } else {
            EXPECT_FALSE(o.error.has_value());
        }
    }
    const auto& calls = CDKeyManager::Instance().Calls();
    // The call record has an entry for each row, in row order, so index 1 is the refused "ABC12"
    // and index 2 the sent "ABC123".
    ASSERT_EQ(calls.size(), std::size(cases));
    EXPECT_EQ(calls[1].url, "") << "refused codes are recorded without a request";
    EXPECT_EQ(calls[2].url, "https://publisher.test/or/redeem/updateStatus?code=ABC123&uuid=player-1&openId=");
}

TEST_F(Redeem, TheIdentitiesInTheQueryArePercentEncoded) {
    // The values contain the query's own separators. Unencoded, "a b&c=d" would end the uuid at "a
    // b" and add a parameter c, and the # in the open ID would cut the query off.
    OrsinaSDKManager::GetInstance()->SetOpenid_uuid("a b&c=d");
    OrsinaSDKManager::GetInstance()->SetOpenID("x/y?z#");
    Ask("CODE42");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0],
              "https://publisher.test/or/redeem/updateStatus?code=CODE42&uuid=a%20b%26c%3Dd&openId=x%2Fy%3Fz%23");
}

TEST_F(Redeem, EachReplyGivesItsResult) {
    struct Case {
        bool error;
        const char* text;
        std::optional<Err> fails;
    };
    // A transport error, text that is not JSON and JSON that is not an object count as a failed
    // request. Once an object has arrived, anything short of code 200 with a data object whose
    // redeemStatus is 0 counts as used: the first 500 row fails despite its status 0, and the row
    // without a redeemStatus fails despite its code 200.
    const Case cases[] = {
        {true, "time-out", Err::reqErr},
        {false, "<html>busy</html>", Err::reqErr},
        {false, "[1, 2]", Err::reqErr},
        {false, R"({"code": 500, "data": {"redeemStatus": 0}})", Err::hasUsed},
        {false, R"({"code": 500, "msg": "refused"})", Err::hasUsed},
        {false, R"({"code": 200})", Err::hasUsed},
        {false, R"({"code": 200, "data": "none"})", Err::hasUsed},
        {false, R"({"code": 200, "data": {"type": 2}})", Err::hasUsed},
        {false, R"({"code": 200, "data": {"type": 2, "redeemStatus": 1}})", Err::hasUsed},
        {false, R"({"code": 200, "data": {"type": 2, "uniqueId": 101, "goodsNum": 5, "redeemStatus": 0}})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto out = std::make_shared<Outcome>();
        CDKeyManager::Instance().ReqCdkey(
            "ABC123", [out](const RedeemCodeDataContent& r) { out->reply = r; }, [out](Err e) { out->error = e; });
        Answer(c.error, c.text);
        EXPECT_EQ(out->error, c.fails);
        // A row yields either a reply or an error, not both and not neither.
        EXPECT_EQ(out->reply.has_value(), !c.fails.has_value());
    }
    EXPECT_TRUE(CDKeyManager::Instance().HasKeptReply());
}

TEST_F(Redeem, APaidCodeIsPaidOutOnceThroughTheHook) {
    CDKeyManager::Instance().CdkKeySuccPayOut();
    EXPECT_TRUE(payOuts.empty()) << "no reply kept: nothing to grant";
    Ask("PAID01");
    Answer(false, R"({"code": 200, "data": {"type": 1, "actionId": 7, "redeemStatus": 0}})");
    CDKeyManager::Instance().CdkKeySuccPayOut();
    // The first call has spent the kept reply, so this one finds nothing to grant and the count
    // stays at one.
    CDKeyManager::Instance().CdkKeySuccPayOut();
    ASSERT_EQ(payOuts.size(), 1u);
    EXPECT_EQ(payOuts[0], (std::pair<int, std::string>{7, ""}));
    EXPECT_EQ(CDKeyManager::Instance().PaidOut(), std::vector<int>{7});

    // Without a hook of its own the grant goes to the publisher manager's pay-out routine.
    std::vector<std::pair<int, std::string>> published;
    // The third parameter, a completion callback, is left uncalled; the grant is recorded without
    // it.
    OrsinaSDKManager::GetInstance()->payOutAwarding = [&published](int id, const std::string& order,
                                                                   std::function<void()>) {
        published.push_back({id, order});
    };
    CDKeyManager::Instance().SetPayOut(nullptr);
    Ask("PAID02");
    Answer(false, R"({"code": 200, "data": {"type": 1, "actionId": 9, "redeemStatus": 0}})");
    CDKeyManager::Instance().CdkKeySuccPayOut();
    // The lambda refers to the local vector and the publisher manager outlives this case, so the
    // routine is removed before the vector goes out of scope.
    OrsinaSDKManager::GetInstance()->payOutAwarding = nullptr;
    EXPECT_EQ(published, (std::vector<std::pair<int, std::string>>{{9, ""}}));
}

// The content of a reply with data is kept whole, also when the code turns out to be used;
// a used code's content is never paid out.
TEST_F(Redeem, TheReplysContentIsKeptWholeAlsoForAUsedCodeWhichIsNeverPaidOut) {
    std::optional<Err> used;
    CDKeyManager::Instance().ReqCdkey("USED01", nullptr, [&](Err e) { used = e; });
    // Apart from redeemStatus 1 the reply has all that a paid grant needs, type 1 and an actionId,
    // so the status alone is what stops the pay-out below.
    Answer(false, R"({"code": 200, "data": {"redeemCode": "USED01", "type": 1, "gameName": "qm", "redeemStatus": 1,)"
                  R"( "actionId": 8, "actionName": "gems", "pNum": 2, "expireEnd": "2027-01-01", "goodsName": "Gem",)"
                  R"( "goodsNum": 60, "uniqueId": 4}})");
    EXPECT_EQ(used, Err::hasUsed);
    ASSERT_TRUE(CDKeyManager::Instance().HasKeptReply());
    const RedeemCodeDataContent& kept = CDKeyManager::Instance().KeptReply();
    EXPECT_EQ(kept.redeemCode, "USED01");
    EXPECT_EQ(kept.type, 1);
    EXPECT_EQ(kept.gameName, "qm");
    EXPECT_EQ(kept.redeemStatus, 1);
    EXPECT_EQ(kept.actionId, 8);
    EXPECT_EQ(kept.actionName, "gems");
    EXPECT_EQ(kept.pNum, 2);
    EXPECT_EQ(kept.expireEnd, "2027-01-01");
    EXPECT_EQ(kept.goodsName, "Gem");
    EXPECT_EQ(kept.goodsNum, 60);
    EXPECT_EQ(kept.uniqueId, 4);
    CDKeyManager::Instance().CdkKeySuccPayOut();
    EXPECT_TRUE(payOuts.empty()) << "a used code grants nothing";

    // A later redeemable reply replaces the kept content and is paid out once.
    Ask("PAID03");
    Answer(false, R"({"code": 200, "data": {"type": 1, "actionId": 11, "redeemStatus": 0}})");
    // Had the used code's content survived, this would still read 8.
    EXPECT_EQ(CDKeyManager::Instance().KeptReply().actionId, 11);
    CDKeyManager::Instance().CdkKeySuccPayOut();
    EXPECT_EQ(payOuts, (std::vector<std::pair<int, std::string>>{{11, ""}}));
}

// The publisher's loading overlay covers the screen from the request to its answer, whatever
// the answer says, and is hidden before the result is handed on.
class RedeemLoading : public Redeem {
protected:
    // Adds the timer component that the overlay's five-second limit runs on, and records the show
    // and hide events in order. The base SetUp goes first because it puts in place the SDK that
    // the handlers are registered beside.
    void SetUp() override {
        Redeem::SetUp();
        OrsinaSDKTimer::ResetForTests();
        GameObject::Create("Timers")->AddComponent<OrsinaSDKTimer>();
        OrsinaSDKManager* sdk = OrsinaSDKManager::GetInstance();
        sdk->RegisterShowLoadingEvent([this] { events.push_back("show"); }, true);
        sdk->RegisterHideLoadingEvent([this] { events.push_back("hide"); }, true);
    }
    // The handlers write to this fixture's events, so they are unregistered before it is torn
    // down.
    void TearDown() override {
        OrsinaSDKManager* sdk = OrsinaSDKManager::GetInstance();
        sdk->RegisterShowLoadingEvent(nullptr, true);
        sdk->RegisterHideLoadingEvent(nullptr, true);
        OrsinaSDKTimer::ResetForTests();
        Redeem::TearDown();
    }
    static bool OverlayShown() { return OrsinaSDK_Loading::GetInstance()->GetIsShow(); }
    std::vector<std::string> events;
};

TEST_F(RedeemLoading, TheOverlayShowsForTheRequestAndEveryAnswerHidesItFirst) {
    struct Case {
        bool error;
        const char* text;
    };
    const Case cases[] = {
        {true, "time-out"},
        {false, "{not json"},
        {false, R"({"code": 500})"},
        {false, R"({"code": 200, "data": {"redeemStatus": 1}})"},
        {false, R"({"code": 200, "data": {"type": 2, "uniqueId": 101, "goodsNum": 5, "redeemStatus": 0}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        events.clear();
        // Each callback copies the events seen so far. A copy of just {"show"} would mean that the
        // result was handed over while the overlay still covered the screen.
        std::vector<std::string> atResult;
        CDKeyManager::Instance().ReqCdkey(
            "ABC123", [&](const RedeemCodeDataContent&) { atResult = events; },
            [&](Err) { atResult = events; });
        // The overlay is up as soon as ReqCdkey returns, with no frame needed.
        EXPECT_EQ(events, std::vector<std::string>{"show"});
        EXPECT_TRUE(OverlayShown());
        Frames(3);
        EXPECT_TRUE(OverlayShown()) << "no answer yet";
        Answer(c.error, c.text);
        EXPECT_EQ(atResult, (std::vector<std::string>{"show", "hide"})) << "hidden before the result";
        EXPECT_FALSE(OverlayShown());
    }
}

TEST_F(RedeemLoading, ARefusedCodeShowsNoOverlayAndAnUnansweredRequestIsUncoveredAfterFiveSeconds) {
    Ask("ABC12");
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(OverlayShown());

    Ask("SLOW01");
    // The two waits straddle the limit: at 4.9 s the overlay is still there, and at 4.9 + 0.2 =
    // 5.1 s it has gone.
    Frames(Seconds(4.9f));
    EXPECT_EQ(events, std::vector<std::string>{"show"});
    EXPECT_TRUE(OverlayShown());
    Frames(Seconds(0.2f));
    EXPECT_EQ(events, (std::vector<std::string>{"show", "hide"}));
    EXPECT_FALSE(OverlayShown());
    // A late answer hides again (harmless) and still gives its result.
    std::optional<Err> late;
    // This request takes the place of the unanswered one in pending, so the answer below belongs
    // to "SLOW02". By then 5.2 s have passed and its overlay has already been lifted.
    CDKeyManager::Instance().ReqCdkey("SLOW02", nullptr, [&](Err e) { late = e; });
    Frames(Seconds(5.2f));
    Answer(true, "late");
    EXPECT_EQ(late, Err::reqErr);
    EXPECT_FALSE(OverlayShown());
}

// The redeem page of the settings popup, opened and driven through taps.
class RedeemPage : public Redeem {
protected:
    // Ends with the settings popup open on its redeem page. The waits let the popup and then the
    // page finish opening, since the button has to be tappable and cdKeyOn set before a case
    // begins; a failed assertion here keeps the case from running on a null popup.
    void SetUp() override {
        Redeem::SetUp();
        // The publisher's timer service, which the start-up places: it ends the loading
        // overlay of a request that is never answered.
        OrsinaSDKTimer::ResetForTests();
        GameObject::Create("Timers")->AddComponent<OrsinaSDKTimer>();
        StateManager::SetScreenState(SS::Settings);
        popup = PopupHelper::LoadPopup<UI_SettingsPopup>(Enums::Popups::SettingsPopup, nullptr);
        ASSERT_NE(popup, nullptr);
        Frames(Seconds(0.6f));
        Tap(*popup->cdKeyButton.Get());
        Frames(Seconds(1.0f));
        ASSERT_TRUE(popup->cdKeyOn);
    }
    // Puts the text straight into the field, so that even a trailing line feed arrives unchanged,
    // and submits it through the real button.
    void Submit(const std::string& code) {
        popup->cdKeyInput->SetValue(code);
        Tap(*popup->cdKeySureButton.Get());
    }
    std::string Message() const { return popup->messagerLabel->Text(); }
    bool MessageShown() const { return popup->messagerBg->gameObject().ActiveSelf(); }
    void TearDown() override {
        OrsinaSDKTimer::ResetForTests();
        Redeem::TearDown();
    }
    UI_SettingsPopup* popup = nullptr;
};

TEST_F(RedeemPage, EveryFailureShowsItsRedMessageAndKeepsThePopupAndTheCode) {
    struct Case {
        const char* code;
        bool error;
        const char* reply;  // null: refused before sending
        const char* key;
    };
    // The three keys stand for the three kinds of failure: CDKey_error3 for a code refused before
    // sending, CDKey_error1 for a request that brought no usable reply, and CDKey_error2 for a
    // code the service turned down. An unknown code, answered with 404, shows the same message as
    // a used one.
    const Case cases[] = {
        {"ABC12", false, nullptr, "CDKey_error3"},
        {"ABC123\n", false, nullptr, "CDKey_error3"},
        {"ABC123", true, "connection refused", "CDKey_error1"},
        {"ABC123", false, "{not json", "CDKey_error1"},
        {"ABC123", false, R"({"code": 200, "data": {"redeemStatus": 1}})", "CDKey_error2"},
        {"ABC123", false, R"({"code": 404, "msg": "unknown code"})", "CDKey_error2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Log::Printable(c.code) + " " + (c.reply ? c.reply : "refused"));
        // The URLs and the error sounds add up over the rows, so each row compares against the
        // counts taken before it submits.
        const std::size_t sent = urls.size();
        const int errors = Plays(AudioConfig::Error);
        Submit(c.code);
        // A row without a reply sends nothing, and calling Answer for it would fail because no
        // request is waiting.
        if (c.reply) {
            EXPECT_TRUE(popup->Mask->ActiveSelf()) << "the mask covers the popup while the request runs";
            Answer(c.error, c.reply);
        }
        EXPECT_EQ(urls.size(), sent + (c.reply ? 1 : 0));
        EXPECT_FALSE(popup->Mask->ActiveSelf());
        Frames(2);
        EXPECT_TRUE(MessageShown());
        EXPECT_EQ(Message(), LanguageManager::Get(c.key));
        EXPECT_EQ(popup->messagerBg->GetColor(), UI_SettingsPopup::msgOffColor);
        EXPECT_EQ(popup->messagerLabel->EffectColor(), UI_SettingsPopup::msgOffColorSec);
        EXPECT_EQ(Plays(AudioConfig::Error), errors + 1);
        EXPECT_EQ(popup->cdKeyInput->Value(), c.code) << "the code stays for a correction";
        // Also clears the stage for the next row, whose message must be its own and not a
        // leftover.
        Frames(Seconds(3.0f));
        EXPECT_FALSE(MessageShown()) << "the message goes after its slide";
        EXPECT_TRUE(popup->cdKeyOn);
        EXPECT_EQ(StateManager::ScreenState(), SS::Settings);
    }
    EXPECT_TRUE(payOuts.empty());
}

// An accepted code is granted inside the answer, together with the code's "used" record
// (one commit), and only then does its green message show: a popup closed or destroyed
// during the message keeps the grant.
TEST_F(RedeemPage, APaidCodeIsGrantedWithItsUsedRecordBeforeItsGreenMessage) {
    // The popup is destroyed at the end of its message, after which the pointer must not be used.
    Handle<GameObject> self = popup->gameObject().GetHandle();
    std::vector<bool> usedAtGrant;
    // Replaces the fixture's hook so as to ask, at the very moment of the grant, whether the code
    // is already recorded as redeemed. If the record were written after the grant, usedAtGrant
    // would hold false.
    CDKeyManager::Instance().SetPayOut([&](int actionId, const std::string& orderId) {
        payOuts.push_back({actionId, orderId});
        usedAtGrant.push_back(CDKeyManager::WasRedeemed("PAID01"));
    });
    Submit("PAID01");
    Answer(false, R"({"code": 200, "data": {"type": 1, "actionId": 12, "redeemStatus": 0}})");
    ASSERT_EQ(payOuts.size(), 1u) << "granted in the answer, before any message";
    EXPECT_EQ(payOuts[0].first, 12);
    EXPECT_EQ(usedAtGrant, std::vector<bool>{true}) << "the grant joins the code's record";
    Frames(2);
    EXPECT_EQ(Message(), LanguageManager::Get("CDKey_sure"));
    EXPECT_EQ(popup->messagerBg->GetColor(), UI_SettingsPopup::msgOnColor);
    EXPECT_EQ(popup->messagerLabel->EffectColor(), UI_SettingsPopup::msgOnColorSec);
    // One frame, 1.5 s up (the slide takes 0.8 s of it), then 0.4 s back: the popup closes
    // 1.9 s after the answer.
    Frames(Seconds(1.8f) - 2);
    // Together with the two frames run earlier, 1.8 s have passed since the answer, just short of
    // the close at 1.9 s. The next 0.2 s bring it to 2.0 s and past that point.
    EXPECT_EQ(StateManager::ScreenState(), SS::Settings);
    Frames(Seconds(0.2f));
    EXPECT_EQ(StateManager::ScreenState(), SS::MainLobby);
    // The state changes first and the popup object goes a little later, hence the further wait
    // before the handle is checked.
    Frames(Seconds(0.5f));
    EXPECT_TRUE(self.IsNull());
    EXPECT_EQ(payOuts.size(), 1u) << "the message's end grants nothing more";
}

TEST_F(RedeemPage, APopupDestroyedDuringTheMessageKeepsTheGrantAndTheCodeStaysSpent) {
    Submit("PAID02");
    Answer(false, R"({"code": 200, "data": {"type": 1, "actionId": 14, "redeemStatus": 0}})");
    Frames(Seconds(0.5f));
    ASSERT_TRUE(MessageShown());
    Destroy(&popup->gameObject());
    // The pointer would dangle after the next frame.
    popup = nullptr;
    // Runs well past the time at which the message would have ended, to show that its end neither
    // grants again nor depends on the popup.
    Frames(Seconds(3.0f));
    EXPECT_EQ(payOuts, (std::vector<std::pair<int, std::string>>{{14, ""}}));
    EXPECT_TRUE(CDKeyManager::WasRedeemed("PAID02"));
    // The service answering a retry the same way grants nothing a second time.
    const Outcome again = [&] {
        auto out = std::make_shared<Outcome>();
        CDKeyManager::Instance().ReqCdkey(
            "PAID02", [out](const RedeemCodeDataContent& r) { out->reply = r; }, [out](Err e) { out->error = e; });
        // The reply again says redeemStatus 0, so the hasUsed error can come from nowhere but the
        // manager's own record of the code.
        Answer(false, R"({"code": 200, "data": {"type": 1, "actionId": 14, "redeemStatus": 0}})");
        return *out;
    }();
    EXPECT_EQ(again.error, Err::hasUsed);
    EXPECT_EQ(payOuts.size(), 1u);
}

TEST_F(RedeemPage, AFreeGiftIsGrantedThroughTheGlobalManagerNotAsAProduct) {
    // The gift takes its way through this component, so it has to exist before the code is
    // submitted.
    GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
    Submit("GIFT01");
    Answer(false, R"({"code": 200, "data": {"type": 2, "uniqueId": 101, "goodsNum": 5, "redeemStatus": 0}})");
    const auto& gift = Quillmoor_FreeCDKeyGiftDB::GetInstance().Gift();
    ASSERT_EQ(gift.size(), 1u) << "handed over in the answer";
    // The item comes from the reply's uniqueId and the amount from its goodsNum. Type 2 takes this
    // route, while type 1 goes to the pay-out hook, which must stay unused here.
    EXPECT_EQ(gift[0], (std::map<std::string, int>{{"itemID", 101}, {"num", 5}}));
    EXPECT_TRUE(payOuts.empty());
    // Past the 1.9 s that a successful message takes to close the popup.
    Frames(Seconds(2.1f));
    EXPECT_EQ(StateManager::ScreenState(), SS::MainLobby);
}

TEST_F(RedeemPage, AnUnansweredRequestLiftsTheMaskAfterFiveSecondsAtAnyFrameRate) {
    // The limit must be measured in time, not frames. 4.9 s are about 294 frames at 60 per second
    // and about 588 at 120; a limit counted as 300 frames would lift the mask after 2.5 s at the
    // higher rate.
    for (double frame : {1.0 / 60.0, 1.0 / 120.0}) {
        SCOPED_TRACE(frame);
        Submit("SLOW01");
        Engine::RunFrames(static_cast<int>(4.9 / frame), frame);
        EXPECT_TRUE(popup->Mask->ActiveSelf());
        // The two extra frames make up for the fractions that the casts cut off, so the total ends
        // slightly beyond 5.1 s at both rates.
        Engine::RunFrames(static_cast<int>(0.2 / frame) + 2, frame);
        EXPECT_FALSE(popup->Mask->ActiveSelf());
        // Drops the unanswered callback so that the next round starts with no request waiting.
        pending = nullptr;
    }
}

TEST_F(RedeemPage, ClosingThePageHidesTheMessageAndClearsTheCode) {
    Submit("ABC12");
    Frames(2);
    ASSERT_TRUE(MessageShown());
    Frames(Seconds(0.5f));
    // The page is closed while the message is still on its way, so closing has to clean up after
    // it.
    Tap(*popup->cdKeyQuitButton.Get());
    Frames(Seconds(1.0f));
    EXPECT_FALSE(popup->cdKeyOn);
    EXPECT_FALSE(MessageShown());
    // The label is back at its resting height, ready for the next message to slide from there. The
    // field is emptied too, in contrast to a failed submit, which keeps the code.
    EXPECT_FLOAT_EQ(popup->messagerBg->transform().LocalPosition().y, 100);
    EXPECT_EQ(popup->cdKeyInput->Value(), "");
}

}  // namespace
}  // namespace qm::test
