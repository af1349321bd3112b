/*
 * Shows an age-rating notice whose text depends on the configured rating and the system language.
 * EnsureTemplate registers Build, which lays out the title, an empty body and the close button;
 * Start then maps the configured code to an age with AgeFor and writes the body from ChineseBody
 * or EnglishBody. A delayed step afterwards gives the scroll sprite the size of the body label.
 * Start finds the labels by path, so the names in Build and the paths in Start must change
 * together.
 */
#include "sdk/compliance/OrsinaSDK_ageAppropriate.h"

#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "platform/core/Application.h"
#include "platform/core/Templates.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "sdk/compliance/OrsinaSDK_DialogKit.h"

namespace qm {
namespace {

void Build(GameObject& root) {
    root.AddComponent<OrsinaSDK_ageAppropriate>();
    GameObject& panel = OrsinaSDK_DialogKit::Window(root, 620, 900);
    OrsinaSDK_DialogKit::AddLabel(panel, "title", "适龄提示", 34, 560, 50, Vec3{0, 400, 0});
    Handle<GameObject> scroll = GameObject::Create("scroll", &panel);
    scroll->AddComponent<Sprite>()->SetDimensions(560, 700);
    // Left empty here, because Start writes the text once it has read the rating and the language.
    Label* body = OrsinaSDK_DialogKit::AddLabel(*scroll, "body", "", 22, 540, 680, Vec3{0, 0, 0});
    body->SetAlignment(Label::Alignment::Left);
    OrsinaSDK_DialogKit::AddButton(panel, "close", "关闭", Vec3{0, -400, 0}, [](GameObject& r) {
        if (auto* d = r.GetComponent<OrsinaSDK_ageAppropriate>()) d->closeDia();
    }, root);
}

}  // namespace

int OrsinaSDK_ageAppropriate::AgeFor(int code) {
    if (code == 2) return 12;
    if (code == 0 || code == 3) return 16;
    // The fallback also takes negative and unknown codes, so the notice has an age to print
    // whatever the configuration holds.
    return 8;
}

// The age goes in twice, as the minimum age and as the start of the supervised range: with 12 the
// text reads "over the age of 12" and "from the age of 12 to the age of 18". The ages and amounts
// in the payment rules are fixed text and do not follow the argument.
std::string OrsinaSDK_ageAppropriate::EnglishBody(int age) {
    const std::string n = std::to_string(age);
    return "1. The game is simple to play, with no realistic confrontation (battle) screen and character relationship, "
           "and no plot and story background. It is suitable for users over the age of " +
           n + " and above. For minor users from the age of " + n +
           " to the age of 18 (inclusive), it is recommended to use the game product under the supervision of their "
           "parents\n\n"
           " 2. The game is simple to play, there is no adaptation based on real history and real events, and there is "
           "no persona system in the game. There is no stranger social system based on pictures and voice in the game, "
           "and there is no tribal function\n\n"
           " 3. There is a user real name authentication system in this game. Users authenticated as minors will accept "
           "the following management: if there is payment in the game, minors shall not pay according to our settings. "
           "The state stipulates that users under the age of 8 cannot pay; For minor users over the age of 8 but under "
           "the age of 16, the single recharge amount shall not exceed 50 yuan, and the cumulative monthly recharge "
           "amount shall not exceed 200 yuan; For minor users over the age of 16, the single recharge amount shall not "
           "exceed 100 yuan, and the cumulative monthly recharge amount shall not exceed 400 yuan\n\n"
           " minor users can only provide 1-hour online game service from 20:00 to 21:00 every day on Friday, Saturday, "
           "Sunday and legal holidays. No game services will be provided to minors in any form during other periods";
}

std::string OrsinaSDK_ageAppropriate::ChineseBody(int age) {
    const std::string n = std::to_string(age);
    return "1.本游戏玩法简单，不存在写实对抗（战斗）画面和人物关系，无剧情和故事背景，适用于年满" + n +
           "周岁及以上的用户，对于" + n +
           "周岁（含）到18周岁（不含）的未成年人用户，建议在家长监护下使用游戏产品。\n"
           "2.本游戏玩法简单，没有基于真实历史和现实事件的改变内容，游戏内没有设置人物角色系统。游戏中没有基于图片和语音的陌生人社交系统，不存在部落功能。 \n"
           "3.本游戏有用户实名认证系统，认证为未成年人的用户将接受以下管理：若游戏中存在付费，则按照我们设置的情况未成年人不得进行支付，国家规定：未满8周岁的用户不能付费；8周岁以上未满16周岁的未成年人用户，单次充值金额不得超过50元人民币，每月充值金额累计不得超过200元人名币；16周岁以上的未成年用户，单次充值金额不得超过100元人民币，每月充值金额累计不得超过400元人名币。\n"
           "  未成年人用户仅可在周五、周六、周日和法定节假日每日的20时到21时进行1个小时网络游戏服务。其他时间段不以任何形式为未成年人提供游戏服务。";
}

void OrsinaSDK_ageAppropriate::EnsureTemplate() {
    if (!Templates::Exists(kTemplate)) Templates::Register(kTemplate, Build);
}

void OrsinaSDK_ageAppropriate::Start() {
    const int age = AgeFor(OrsinaSDK_ConfigData::orsina_AgeAppropriate());
    // The word may stand anywhere in the language name, so "ChineseSimplified" and
    // "ChineseTraditional" both select the Chinese body; other names get the English one.
    const bool chinese = Application::SystemLanguage().find("Chinese") != std::string::npos;
    OrsinaSDK_DialogKit::SetLabelText(gameObject(), "panel/scroll/body", chinese ? ChineseBody(age) : EnglishBody(age));
    // Build already set the Chinese title, so it is replaced just for the English notice.
    if (!chinese) OrsinaSDK_DialogKit::SetLabelText(gameObject(), "panel/title", "Age Reminder");
    // The scroll area takes the body's size once the text is laid out (0.1 s, then 0.3 s).
    Handle<GameObject> me = gameObject().GetHandle();
    // The timers are nested, so the resize comes about 0.4 s after Start. The callbacks capture a
    // handle instead of this, since the dialog may be closed during the wait.
    OrsinaSDKTimer::Once(0.1f, [me] {
        OrsinaSDKTimer::Once(0.3f, [me] {
            // A destroyed dialog gives a null root here; the null passes through each lookup below
            // and the resize is skipped.
            GameObject* root = me.Get();
            GameObject* body = root ? root->FindChild("panel/scroll/body") : nullptr;
            GameObject* scroll = root ? root->FindChild("panel/scroll") : nullptr;
            Label* l = body ? body->GetComponent<Label>() : nullptr;
            Sprite* area = scroll ? scroll->GetComponent<Sprite>() : nullptr;
            if (l && area) area->SetDimensions(l->Width(), l->Height());
        }, me.Get());
    }, &gameObject());
    if (GameObject* panel = gameObject().FindChild("panel")) panel->transform().SetLocalScale(Vec3{1, 1, 1});
}

void OrsinaSDK_ageAppropriate::closeDia() { Destroy(&gameObject()); }

}  // namespace qm
