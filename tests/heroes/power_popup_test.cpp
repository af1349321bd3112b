// The power-change popup as the team editor and the growth popups use it: where the change
// number stands and what the power label shows through the count.
#include <gtest/gtest.h>

#include <string>

#include "heroes/power/Quillmoor_PowerPopUI.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"
#include "tests/heroes/lobby_heroes_support.h"

namespace qm::test {
namespace {

class PowerPopupTest : public LobbyHeroesTest {
protected:
    void SetUp() override {
        LobbyHeroesTest::SetUp();
        root = UIRoot::Create("UI Root").Get();
    }
    GameObject* root = nullptr;
};

TEST_F(PowerPopupTest, TheChangeNumberStandsRightOfTheNewPowerAndTheCountEndsOnIt) {
    struct Case {
        int last, now;
        const char* change;
    };
    const Case cases[] = {{100, 107, "7"}, {1000, 750, "-250"}, {4, 25004, "25000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Quillmoor_PowerPopUI* popup = Quillmoor_PowerPopUI::Build(*root, {0, 215, 0});
        popup->ShowPower(c.last, c.now);
        Label* power = popup->powerLabels[0].Get();
        ASSERT_TRUE(power);
        EXPECT_EQ(power->Text(), std::to_string(c.last));
        EXPECT_EQ(popup->changeLabels[0]->Text(), c.change);
        const bool down = c.now < c.last;
        EXPECT_EQ(popup->arrowSprite->GetColor(), down ? Color(1, 0, 0, 1) : Color::White());
        EXPECT_EQ(popup->arrowSprite->transform().LocalRotationZ(), down ? 180.0f : 0.0f);
        EXPECT_EQ(popup->changeLabels[0]->GradientTop(), down ? Color::FromBytes(0x9D, 0x03, 0x03) : Color::FromBytes(0x92, 0xD1, 0x34));
        EXPECT_EQ(popup->changeLabels[1]->GetColor(), down ? Color::FromBytes(0x71, 0x12, 0x05) : Color::FromBytes(0x61, 0x9F, 0x22));
        // Measured on the new value, 20 units right of the label's width.
        power->SetText(std::to_string(c.now));
        const float width = power->PrintedSize().x;
        power->SetText(std::to_string(c.last));
        EXPECT_EQ(popup->changeWidget->transform().LocalPosition().x, width + 20);
        Seconds(3);
        EXPECT_EQ(power->Text(), std::to_string(c.now));
        Destroy(&popup->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace qm::test
