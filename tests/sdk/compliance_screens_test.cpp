// The compliance screens as the publisher layer builds them: the age dialog and its texts in
// both languages, the facade's age icon, the loading screen's age badge, the ISBN notice and
// the game's own consent screen.
#include <string>
#include <vector>

#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "sdk/Quillmoor_UserMessage.h"
#include "sdk/compliance/OrsinaSDK_DialogKit.h"
#include "sdk/compliance/OrsinaSDK_Yinsi.h"
#include "sdk/compliance/OrsinaSDK_ageAppropriate.h"
#include "sdk/compliance/Quillmoor_YinsiConfirm.h"
#include "sdk_test_support.h"

namespace qm::test {
namespace {

class ComplianceScreens : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        GameObject::Create("Timers")->AddComponent<OrsinaSDKTimer>();
        base = std::make_shared<OrsinaSDKBase>();
        Facade().SetSdk(base);
    }
    static GameObject* AgeDialog() { return GameObject::Find("ageAppropriate(Clone)"); }
    static std::string Body(GameObject& d) { return OrsinaSDK_DialogKit::LabelText(d, "panel/scroll/body"); }
    static std::string Title(GameObject& d) { return OrsinaSDK_DialogKit::LabelText(d, "panel/title"); }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
        return n;
    }
    std::shared_ptr<OrsinaSDKBase> base;
};

TEST_F(ComplianceScreens, TheAgeDialogSaysTheRatingsAgeInTheDevicesLanguage) {
    struct Case {
        const char* language;
        int code;
        int age;
        const char* title;
        const char* opening;
    };
    const Case cases[] = {
        {"English", 2, 12, "Age Reminder", "1. The game is simple to play, with no realistic confrontation"},
        {"English", 0, 16, "Age Reminder", "1. The game is simple to play"},
        {"English", -1, 8, "Age Reminder", "1. The game is simple to play"},
        {"ChineseSimplified", 3, 16, "适龄提示", "1.本游戏玩法简单，不存在写实对抗（战斗）画面和人物关系，无剧情和故事背景，适用于年满"},
        {"ChineseTraditional", 1, 8, "适龄提示", "1.本游戏玩法简单"},
        {"ChineseSimplified", 100, 8, "适龄提示", "1.本游戏玩法简单"},
    };
    OrsinaSDK_ageAppropriate::EnsureTemplate();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.code));
        Application::SetSystemLanguage(c.language);
        OrsinaSDK_ConfigData::SetOrsina_AgeAppropriate(c.code);
        Handle<GameObject> d = Templates::Instantiate(OrsinaSDK_ageAppropriate::kTemplate, nullptr);
        ASSERT_TRUE(d);
        Frames(1);
        const std::string body = Body(*d);
        const std::string n = std::to_string(c.age);
        EXPECT_EQ(Title(*d), c.title);
        EXPECT_EQ(body.rfind(c.opening, 0), 0u) << body.substr(0, 80);
        const bool chinese = std::string(c.language).find("Chinese") != std::string::npos;
        if (chinese) {
            EXPECT_NE(body.find("适用于年满" + n + "周岁及以上的用户，对于" + n + "周岁（含）到18周岁（不含）"), std::string::npos);
            EXPECT_EQ(Count(body, "\n"), 3) << "four lines, single breaks";
        } else {
            EXPECT_NE(body.find("over the age of " + n + " and above. For minor users from the age of " + n +
                                " to the age of 18 (inclusive)"),
                      std::string::npos);
            EXPECT_EQ(Count(body, "\n\n"), 3) << "four paragraphs, an empty line between them";
        }
        // 0.4 s later the scroll area has the body's size.
        Frames(30);
        const Label* l = d->FindChild("panel/scroll/body")->GetComponent<Label>();
        const Sprite* area = d->FindChild("panel/scroll")->GetComponent<Sprite>();
        EXPECT_EQ(area->Width(), l->Width());
        EXPECT_EQ(area->Height(), l->Height());
        ASSERT_TRUE(OrsinaSDK_DialogKit::Click(*d, "panel/close"));
        Frames(1);
        EXPECT_TRUE(d.IsNull());
    }
}

TEST_F(ComplianceScreens, TheAgeIconShowsTheRatingOnceAndOpensTheDialog) {
    struct Case {
        int code;
        const char* sprite;  // empty: no icon
    };
    const Case cases[] = {{0, "age16"}, {3, "age16"}, {2, "age12"}, {1, "age8"}, {7, "age8"}, {-1, ""}, {100, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        OrsinaSDK_ConfigData::SetOrsina_AgeAppropriate(c.code);
        Handle<GameObject> host = GameObject::Create("host");
        Facade().showAge(host.Get(), nullptr);
        Facade().showAge(host.Get(), nullptr);
        EXPECT_EQ(host->ChildCount(), *c.sprite ? 1 : 0) << "twice on one object adds one icon";
        EXPECT_EQ(Quillmoor_UserMessage::SpriteFor(c.code), std::string(c.sprite));
        if (*c.sprite) {
            GameObject* icon = host->FindChild("orsina_shiling");
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->GetComponent<Sprite>()->SpriteName(), c.sprite);
            EXPECT_FLOAT_EQ(icon->transform().LocalScale().x, 1.5f);
            ASSERT_TRUE(OrsinaSDK_DialogKit::Click(*host, "orsina_shiling"));
            Frames(1);
            ASSERT_NE(AgeDialog(), nullptr);
            Destroy(AgeDialog());
        }
        Destroy(host.Get());
        Frames(1);
    }
    Facade().showAge(nullptr, nullptr);  // no object: nothing
}

TEST_F(ComplianceScreens, TheLoadingBadgeShowsOnlyInTheLobbySceneAndFollowsTheRating) {
    auto badge = [](const char* name) {
        Handle<GameObject> obj = GameObject::Create(name);
        obj->AddComponent<Sprite>()->SetSpriteName("age16");
        obj->AddComponent<Quillmoor_UserMessage>();
        return obj;
    };
    OrsinaSDK_ConfigData::SetOrsina_AgeAppropriate(2);
    std::vector<Handle<GameObject>> made;
    SceneManager::Register(0, "Boot", [&](Scene&) { made.push_back(badge("badge0")); });
    SceneManager::Register(1, "Lobby", [&](Scene&) { made.push_back(badge("badge1")); });
    SceneManager::LoadSceneNow(0);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FALSE(made[0]->ActiveSelf()) << "hidden outside the lobby";
    SceneManager::LoadSceneNow(1);
    ASSERT_EQ(made.size(), 2u);
    GameObject& lobby = *made[1].Get();
    EXPECT_TRUE(lobby.ActiveSelf());
    EXPECT_EQ(lobby.GetComponent<Sprite>()->SpriteName(), "age12");
    Quillmoor_UserMessage* message = lobby.GetComponent<Quillmoor_UserMessage>();
    OrsinaSDK_ConfigData::SetOrsina_AgeAppropriate(-1);
    message->showAge();
    EXPECT_FALSE(lobby.ActiveSelf()) << "rating display off";
    OrsinaSDK_ConfigData::SetOrsina_AgeAppropriate(0);
    message->showAge();
    EXPECT_TRUE(lobby.ActiveSelf());
    EXPECT_EQ(lobby.GetComponent<Sprite>()->SpriteName(), "age16");
    message->showPopUp();
    Frames(1);
    EXPECT_NE(AgeDialog(), nullptr);
}

TEST_F(ComplianceScreens, TheIsbnNoticeShowsOneLinePerPartAndIsMadeOnce) {
    base->isbn = "";
    EXPECT_EQ(Facade().ShowIsbn(nullptr), nullptr) << "no publication number: no notice";
    base->isbn = "出版单位：某某~批准文号：国新出审[2024]1号~ISBN 978-7-0000-0000-0";
    GameObject* notice = Facade().ShowIsbn(nullptr);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Name(), "isbn");
    EXPECT_EQ(OrsinaSDK_DialogKit::LabelText(*notice, "mask/Text"),
              "出版单位：某某\n批准文号：国新出审[2024]1号\nISBN 978-7-0000-0000-0");
    Facade().HideIsbn();
    EXPECT_FALSE(notice->ActiveSelf());
    base->isbn = "changed";
    EXPECT_EQ(Facade().ShowIsbn(nullptr), notice) << "the notice is made once, then only shown";
    EXPECT_TRUE(notice->ActiveSelf());
    EXPECT_EQ(OrsinaSDK_DialogKit::LabelText(*notice, "mask/Text").rfind("出版单位", 0), 0u) << "its text stays";
}

TEST_F(ComplianceScreens, TheGamesConsentScreenSwitchesViewsAndOnlyAcceptingGoesOn) {
    Quillmoor_YinsiConfirm::EnsureTemplate();
    Handle<GameObject> screen = Templates::Instantiate(Quillmoor_YinsiConfirm::kTemplate, nullptr);
    ASSERT_TRUE(screen);
    Frames(2);
    auto shown = [&] {
        std::string out;
        for (const char* v : {"consent", "privacy", "agreement"})
            if (screen->FindChild(std::string("panel/") + v)->ActiveSelf()) out += std::string(v) + " ";
        return out;
    };
    EXPECT_EQ(shown(), "consent ");
    struct Step {
        const char* click;
        const char* after;
    };
    const Step steps[] = {
        {"panel/consent/privacy", "privacy "},
        {"panel/privacy/back", "consent "},
        {"panel/consent/agreement", "agreement "},
        {"panel/agreement/back", "consent "},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.click);
        ASSERT_TRUE(OrsinaSDK_DialogKit::Click(*screen, s.click));
        EXPECT_EQ(shown(), s.after);
    }
    EXPECT_FALSE(OrsinaSDK_Yinsi::ConsentGiven());
    ASSERT_TRUE(OrsinaSDK_DialogKit::Click(*screen, "panel/consent/cancel"));
    EXPECT_TRUE(Application::QuitRequested()) << "refusing quits";
    EXPECT_FALSE(OrsinaSDK_Yinsi::ConsentGiven());
    ASSERT_TRUE(OrsinaSDK_DialogKit::Click(*screen, "panel/consent/sure"));
    EXPECT_TRUE(OrsinaSDK_Yinsi::ConsentGiven());
    EXPECT_FALSE(screen->ActiveSelf());
}

}  // namespace
}  // namespace qm::test
