#include <gtest/gtest.h>

#include "platform/core/LaunchOptions.h"

namespace qm {
namespace {

using R = LaunchOptions::ParseResult;

TEST(LaunchOptionsTest, GoodCommandLinesFillTheOptions) {
    LaunchOptions o;
    std::string error;
    ASSERT_EQ(LaunchOptions::Parse({"--headless", "--frames", "120", "--fixed-dt", "0.02", "--seed", "7", "--screen",
                                    "640x1136", "--lang", "ChineseSimplified", "--log", "--data-dir", "/tmp/q",
                                    "--scene", "9", "--script", "s.txt", "--screenshot", "out.png"},
                                   o, error),
              R::Ok)
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_DOUBLE_EQ(*o.fixedDt, 0.02);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.screenWidth, 640);
    EXPECT_EQ(o.screenHeight, 1136);
    EXPECT_EQ(o.language, "ChineseSimplified");
    EXPECT_TRUE(o.log);
    EXPECT_EQ(o.dataDir, "/tmp/q");
    EXPECT_EQ(*o.scene, 9);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.screenshot, "out.png");
}

TEST(LaunchOptionsTest, FrameTimeDefaultsToOneSixtiethOnlyWhenHeadless) {
    LaunchOptions o;
    EXPECT_FALSE(o.EffectiveFixedDt());
    o.headless = true;
    EXPECT_DOUBLE_EQ(*o.EffectiveFixedDt(), 1.0 / 60.0);
    o.fixedDt = 0.1;
    EXPECT_DOUBLE_EQ(*o.EffectiveFixedDt(), 0.1);
}

TEST(LaunchOptionsTest, DeviceLanguageComesFromTheLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_SG", "ChineseSimplified"}, {"zh_TW.UTF-8", "ChineseTraditional"},
        {"en_US.UTF-8", "English"},           {"C", "English"},               {"", "English"},
        {"ja_JP.UTF-8", "Japanese"},          {"de", "German"},               {"pt_BR", "Portuguese"},
        {"it_IT", "Italian"},                 {"kok_IN", "English"},          {"POSIX", "English"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LaunchOptions::LanguageFromLocale(locale), language) << locale;
}

TEST(LaunchOptionsTest, BadOptionsAndValuesAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},          {{"--frames"}, "--frames"},       {{"--frames", "x"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},  {{"--fixed-dt", "0"}, "--fixed-dt"}, {{"--fixed-dt", "abc"}, "--fixed-dt"},
        {{"--seed", "-1"}, "--seed"},      {{"--screen", "720"}, "--screen"}, {{"--screen", "0x100"}, "--screen"},
        {{"--screen", "72ax1280"}, "--screen"}, {{"--scene", "one"}, "--scene"}, {{"--lang", ""}, "--lang"},
    };
    for (const auto& c : cases) {
        LaunchOptions o;
        std::string error;
        EXPECT_EQ(LaunchOptions::Parse(c.args, o, error), R::Error) << c.args[0];
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    LaunchOptions o;
    std::string error;
    EXPECT_EQ(LaunchOptions::Parse({"--frames", "5", "--help"}, o, error), R::Help);
}

}  // namespace
}  // namespace qm
