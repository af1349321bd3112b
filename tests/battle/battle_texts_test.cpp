/*
 * Shows battle texts, damage numbers and multiplier labels through the effects manager, then reads
 * the pooled objects that carry them. A test usually makes one call, steps a few frames for layout
 * and colours, and compares the labels with the language tables or the colour list. Waiting until
 * the pool has no active object marks the end of an effect, both to time it and to let the next
 * one start from an empty pool. Language, last hero colour and battle mode are static state, so
 * the order of the setup calls matters.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/combatants/Hero.h"
#include "data/ColorList.h"
#include "data/Tuning.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/VectorX.h"
#include "tests/battle/fx_test_support.h"

namespace qm::test {
namespace {

using Text = Enums::TextTypes;

class BattleTextsTest : public FxTest {
protected:
    // The language is static and would carry over from an earlier test, so it is reset before the
    // scene is built and again on the way out.
    void SetUp() override {
        FxTest::SetUp();
        LanguageManager::Reset();
        BuildScene();
    }
    void TearDown() override {
        LanguageManager::Reset();
        FxTest::TearDown();
    }
    // Collects the pool's objects that are active in the hierarchy, in pool order, skipping
    // handles that give null. The pointers are borrowed from the pool. Several tests keep them
    // after the effect has ended and read the final position or scale from the inactive object.
    template <class T>
    static std::vector<T*> Active(const PoolingHelper::Pool<T>& pool) {
        std::vector<T*> out;
        for (const auto& h : pool)
            if (T* t = h.Get(); t && t->gameObject().ActiveInHierarchy()) out.push_back(t);
        return out;
    }
    static void ExpectColour(Color got, Color want, const std::string& what) {
        EXPECT_NEAR(got.r, want.r, 1e-4f) << what;
        EXPECT_NEAR(got.g, want.g, 1e-4f) << what;
        EXPECT_NEAR(got.b, want.b, 1e-4f) << what;
        EXPECT_NEAR(got.a, want.a, 1e-4f) << what;
    }
    static Color Rgb(int r, int g, int b) { return Color::FromBytes(r, g, b); }
    // The letters of the text under way, in pool order, with what their front label shows.
    std::string Shown() const {
        // Joining the letters gives back the text only because they are taken in pool order. An
        // empty string means no letter is active.
        std::string s;
        for (TextFXobj* t : Active(fx->TextFXPool)) s += t->TextFXlabels[0]->Text();
        return s;
    }
};

TEST_F(BattleTextsTest, EveryBattleTextHasItsEnglishAndChineseText) {
    std::vector<std::string> keys = {"level_clearwave", "level_youwin", "arena_level_beat", "level_defeated",
                                     "level_revived",   "skill_red",    "skill_yellow",     "skill_blue",
                                     "skill_green",     "skill_purple"};
    for (const std::string& k : fx->FeedbackList) keys.push_back(k);
    // Ten fixed keys plus the 23 greetings of FeedbackList make 33, so a greeting added or removed
    // shows up here first.
    ASSERT_EQ(keys.size(), 33u);
    std::map<std::string, std::string> english;
    LanguageManager::SetLanguage(LanguageManager::Locations::English);
    for (const std::string& k : keys) {
        english[k] = LanguageManager::Get(k);
        // A text equal to its own key counts as missing.
        EXPECT_NE(english[k], k) << "no English text for " << k;
        // The length is counted in characters, not bytes, because each character takes one pooled
        // letter.
        EXPECT_LE(FXManager::Characters(english[k]).size(), 23u) << k << " fits the letter pool";
    }
    LanguageManager::SetLanguage(LanguageManager::Locations::ChineseSimplified);
    std::set<std::string> greetings;
    for (const std::string& k : keys) {
        const std::string zh = LanguageManager::Get(k);
        EXPECT_NE(zh, k) << "no Chinese text for " << k;
        // The English texts were stored in the first pass because Get answers in the language set
        // at that moment. A key left untranslated would give the same string twice.
        EXPECT_NE(zh, english[k]) << k;
        if (k.rfind("match_feedback", 0) == 0) greetings.insert(zh);
    }
    // The set drops duplicates, so 23 entries mean that no two greetings share a Chinese text.
    EXPECT_EQ(greetings.size(), 23u) << "every greeting is its own";
}

// Up to a count of 8 a band holds four keys starting at index (count - 4) * 4, so 6 draws from 8
// to 11. A count of 9 has the three keys 20 to 22, and from 10 on only the last key is left.
TEST_F(BattleTextsTest, GreetingsDrawFromTheBandOfTheComboCount) {
    LanguageManager::SetLanguage(LanguageManager::Locations::English);
    auto upper = [](std::string s) {
        // The cast to unsigned char matters because toupper is undefined for negative values,
        // which a plain char may hold.
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    struct Case {
        int amount;
        std::vector<int> keys;  // the indexes of FeedbackList it may draw
    };
    const std::vector<Case> cases = {{4, {0, 1, 2, 3}},     {5, {4, 5, 6, 7}},     {6, {8, 9, 10, 11}},
                                     {8, {16, 17, 18, 19}}, {9, {20, 21, 22}},      {10, {22}},
                                     {12, {22}}};
    for (const Case& c : cases) {
        std::map<std::string, int> drawn;
        // With four equally likely keys, the chance that 400 draws miss one of them is negligible,
        // so the draw need not be seeded for the size check below.
        for (int i = 0; i < 400; ++i) drawn[fx->FeedbackGreeting(c.amount)] += 1;
        std::map<std::string, int> allowed;
        for (int k : c.keys) allowed[upper(LanguageManager::Get(fx->FeedbackList[static_cast<size_t>(k)]))] = 0;
        // This rules out greetings from other bands, and the size check after it rules out keys
        // that are never drawn. Together they pin the band exactly.
        for (const auto& [text, n] : drawn) EXPECT_TRUE(allowed.count(text)) << c.amount << " drew " << text;
        EXPECT_EQ(drawn.size(), allowed.size()) << "every key of the band is drawn for " << c.amount;
        if (c.amount == 9) {
            const std::string top = upper(LanguageManager::Get("match_feedback23"));
            // With the last of three keys counted twice, its share is 2 of 4, or 200 of 400. An
            // even draw would average about 133, below the limit of 150.
            EXPECT_GT(drawn[top], 150) << "the last key comes twice as often (about 200 of 400)";
        }
    }
}

TEST_F(BattleTextsTest, AComboOfTwelveSpellsTheTopGreetingInUpperCase) {
    LanguageManager::SetLanguage(LanguageManager::Locations::English);
    fx->ShowComboText(12);
    Frames(1);
    EXPECT_EQ(Shown(), "GODLIKE");
    // Centred 240 pixels above the bottom edge, dropped from 120 pixels above that.
    std::vector<TextFXobj*> letters = Active(fx->TextFXPool);
    ASSERT_EQ(letters.size(), 7u);
    // The offset works out as -640 + 240 + 120 = -280 pixels from the middle of a screen 1280
    // high. After a single frame the letter has not yet measurably left the top of its drop.
    const float base = VectorX::AddOffsetY(static_cast<float>(-1280 / 2 + 240 + 120), {0, 0, 0}).y;
    EXPECT_NEAR(letters[0]->transform().Position().y, base, 1e-4f);
    for (TextFXobj* t : letters) ExpectColour(t->TextFXlabels[1]->GetColor(), Rgb(74, 73, 91), "white palette back");
    SecondsUntil([&] { return Active(fx->TextFXPool).empty(); });
    EXPECT_TRUE(Active(fx->TextFXPool).empty());

    // Below the requirement nothing is shown.
    fx->ShowComboText(3);
    Frames(2);
    EXPECT_TRUE(Active(fx->TextFXPool).empty());
}

TEST_F(BattleTextsTest, ChineseTextsTakeOneLetterPerCharacter) {
    LanguageManager::SetLanguage(LanguageManager::Locations::ChineseSimplified);
    const std::string text = LanguageManager::Get("level_clearwave");
    fx->ShowText(text, {0, 0, 0}, Text::White);
    Frames(2);
    EXPECT_EQ(Active(fx->TextFXPool).size(), FXManager::Characters(text).size());
    EXPECT_EQ(Shown(), text);
    // The two Chinese characters take three bytes each in UTF-8, yet they count as one letter
    // each. The space is a letter of its own, so nine bytes become five entries.
    EXPECT_EQ(FXManager::Characters("波次 ok"), (std::vector<std::string>{"波", "次", " ", "o", "k"}));
}

TEST_F(BattleTextsTest, AVictoryTextOfSevenLettersInALightBattle) {
    fx->ShowText("Victory", {0, 0, 0}, Text::Yellow);
    EXPECT_EQ(Active(fx->TextFXPool).size(), 7u) << "taken and activated at once";
    Frames(1);
    // This list is used again after the pool has emptied, when Active would no longer return these
    // letters.
    std::vector<TextFXobj*> letters = Active(fx->TextFXPool);
    for (TextFXobj* t : letters) {
        Label* front = t->TextFXlabels[0].Get();
        ExpectColour(front->GradientTop(), Rgb(255, 185, 0), "front top");
        ExpectColour(front->GradientBottom(), Rgb(255, 132, 0), "front bottom");
        ExpectColour(front->EffectColor(), Rgb(12, 11, 24), "front effect");
        ExpectColour(front->GetColor(), Color::White(), "front colour");
        ExpectColour(t->TextFXlabels[1]->GetColor(), Rgb(62, 37, 0), "back colour");
        ExpectColour(t->Glow->GetColor(), Rgb(200, 100, 34), "glow");
    }
    // Laid out in the next frame, centred in the frame after, then the 2 s drop.
    const float start = Time::Now();
    const float took = SecondsUntil([&] { return Active(fx->TextFXPool).empty(); });
    // The six gaps between seven letters add only about 0.017 s in all, which is left to the
    // tolerance.
    EXPECT_NEAR(took, 2 * kFrame + 2.0f, 8 * kFrame) << "letters 0.02 / 7 s apart, then the last drop";
    (void)start;
    EXPECT_GT(letters[6]->transform().LocalPosition().x, letters[0]->transform().LocalPosition().x);
}

// The three texts run in one scene on purpose: the dark White case depends on the gradient that
// the Red text left on the pooled letter.
TEST_F(BattleTextsTest, PalettesByTextTypeAndBattle) {
    // Takes the first active letter, so the pool must be empty before each call. Otherwise front()
    // could return a letter of the previous text.
    auto firstLetter = [&](Text type) {
        fx->ShowText("A", {0, 0, 0}, type);
        Frames(1);
        TextFXobj* t = Active(fx->TextFXPool).front();
        return t;
    };
    // A Colored text takes its palette from this static, so it is set before the text is shown.
    Hero::LastType = Enums::TileType::Blue;
    {
        TextFXobj* t = firstLetter(Text::Colored);
        const Color f = ColorList::GetFontColor(Enums::TileType::Blue, 1);
        const Color idle = ColorList::GetIdleColor(Enums::TileType::Blue, 1);
        // This is the idle colour mixed with three parts of opaque black: a channel of 0.8 becomes
        // 0.2, while an alpha of 1 stays 1.
        const Color s{idle.r / 4, idle.g / 4, idle.b / 4, (idle.a + 3) / 4};
        ExpectColour(t->TextFXlabels[0]->GradientBottom(), f, "colored bottom");
        ExpectColour(t->TextFXlabels[0]->EffectColor(), s, "colored effect");
        ExpectColour(t->TextFXlabels[1]->GetColor(), ColorList::GetSecondaryColor(Enums::TileType::Blue, 1), "back");
        ExpectColour(t->Glow->GetColor(), {f.r / 2, f.g / 2, f.b / 2, 0.5f}, "glow");
    }
    SecondsUntil([&] { return Active(fx->TextFXPool).empty(); });
    {
        TextFXobj* t = firstLetter(Text::Red);
        const Color font = ColorList::GetFontColor(Enums::TileType::Red, 1);
        // One part font colour to five parts white, so a channel of 0.4 comes out as 0.9.
        ExpectColour(t->TextFXlabels[0]->GradientBottom(),
                     {(font.r + 5) / 6, (font.g + 5) / 6, (font.b + 5) / 6, 1}, "red bottom");
        ExpectColour(t->TextFXlabels[1]->GetColor(), ColorList::GetIdleColor(Enums::TileType::Red, 1), "red back");
        ExpectColour(t->Glow->GetColor(), ColorList::GetHighlightColor(Enums::TileType::Red, 0.03f), "red glow");
    }
    SecondsUntil([&] { return Active(fx->TextFXPool).empty(); });
    // A dark battle's White: greys, and the bottom of the gradient left as it was.
    StateManager::SetDarkMode(true);
    ASSERT_TRUE(StateManager::IsDarkBattle());
    {
        TextFXobj* t = firstLetter(Text::White);
        ExpectColour(t->TextFXlabels[0]->GetColor(), {0.15f, 0.15f, 0.15f, 1}, "dark front");
        // The same one-to-five mix as in the Red case, which shows that a dark White text sets the
        // front colour but does not touch the gradient's bottom.
        ExpectColour(t->TextFXlabels[0]->GradientBottom(), ColorList::GetFontColor(Enums::TileType::Red, 1) * (1.0f / 6) +
                                                              Color::White() * (5.0f / 6),
                     "kept from the red text");
        ExpectColour(t->Glow->GetColor(), {0.5f, 0.5f, 0.5f, 1}, "dark glow");
    }
}

TEST_F(BattleTextsTest, AWhiteTextInTheArenaTurnsPurpleForGood) {
    StateManager::SetIsArenaBattle(true);
    Hero::LastType = Enums::TileType::Green;
    fx->ShowText("Win", {0, 0, 0}, Text::White);
    // Checked before any frame has passed: ShowText itself overwrites the last colour, not the
    // later layout of the letters.
    EXPECT_EQ(Hero::LastType, Enums::TileType::Purple);
    Frames(1);
    for (TextFXobj* t : Active(fx->TextFXPool))
        ExpectColour(t->TextFXlabels[0]->GetColor(), ColorList::GetFontColor(Enums::TileType::Purple, 1), "arena");
    SecondsUntil([&] { return Active(fx->TextFXPool).empty(); });
    EXPECT_EQ(Hero::LastType, Enums::TileType::Purple) << "later effects take Purple too";
}

TEST_F(BattleTextsTest, AHealShowsItsNumberAndItsWordAboveTheEnemy) {
    const Vec3 enemy{0.1f, 0.2f, 0};
    fx->ShowDamageNumberFX(125, enemy, Enums::TileType::Green, true);
    fx->ShowExtraText(enemy, Enums::TileType::Green, "HEAL");
    std::vector<DamageFXobj*> shown = Active(fx->DamageFXPool);
    ASSERT_EQ(shown.size(), 2u);
    // Number and word come from the same pool, so they are told apart by their text and not by
    // their place in the list.
    DamageFXobj* number = shown[0]->DamageFXlabels[0]->Text() == "125" ? shown[0] : shown[1];
    DamageFXobj* word = number == shown[0] ? shown[1] : shown[0];
    // Each object stacks several labels for face and outline, and a stale text in one of them
    // would show through behind the others.
    for (const auto& l : number->DamageFXlabels) EXPECT_EQ(l->Text(), "125");
    for (const auto& l : word->DamageFXlabels) EXPECT_EQ(l->Text(), "HEAL");
    EXPECT_NEAR(number->DamageFXlabels[0]->transform().LocalScale().x, 1.1f, 1e-5f) << "a crit";
    EXPECT_NEAR(word->DamageFXlabels[0]->transform().LocalScale().x, 0.8f, 1e-5f);
    ExpectNear(word->transform().Position(), VectorX::AddOffsetY(30, enemy), "HEAL 20 + 10 pixels up");
    ExpectNear(number->transform().Position(), VectorX::AddOffsetY(30, enemy), "the number starts 30 pixels up");
    ExpectColour(number->DamageFXlabels[0]->EffectColor(), ColorList::GetSecondaryColor(Enums::TileType::Green, 1),
                 "outline");
    Frames(3);
    EXPECT_GT(number->transform().Position().y, VectorX::AddOffsetY(30, enemy).y) << "jumping up";
    const float took = SecondsUntil([&] { return Active(fx->DamageFXPool).empty(); });
    // The clock starts three frames into the effect, and the tolerance of three frames allows for
    // that.
    EXPECT_NEAR(took, 0.75f, 3 * kFrame);
    // The object is inactive by now but keeps its last position: 30 pixels at the start plus the
    // 35 of the jump make 65.
    ExpectNear(number->transform().Position(), VectorX::AddOffsetY(65, enemy), "landed 35 pixels higher");
}

TEST_F(BattleTextsTest, MultiplierLabelsAppearLateAndDriftToAlternateSides) {
    const Vec3 enemy{0, 0, 0};
    fx->ShowMultiplierFX(Enums::TileType::Red, 2, enemy);
    fx->ShowMultiplierFX(Enums::TileType::Blue, 2, enemy);
    std::vector<MultiplierFXobj*> labels = Active(fx->MultiplierFXPool);
    ASSERT_EQ(labels.size(), 2u);
    // The labels are taken from the pool and active at once, and only their alpha hides them
    // during the delay.
    for (MultiplierFXobj* m : labels) EXPECT_EQ(m->feedbackAlpha->Alpha(), 0) << "hidden for 0.3 s";
    const float appear = SecondsUntil([&] { return labels[0]->feedbackAlpha->Alpha() > 0; });
    EXPECT_NEAR(appear, 0.3f, 2 * kFrame);
    for (const auto& l : labels[0]->feedbackLabel) EXPECT_EQ(l->Text(), "2x");
    // Multiplying clears the alpha and adding sets it to 1, so only red, green and blue are
    // compared and a glow still fading does not matter.
    ExpectColour(labels[0]->feedbackGlow->GetColor() * Color{1, 1, 1, 0} + Color{0, 0, 0, 1},
                 ColorList::GetHighlightColor(Enums::TileType::Red, 1), "glow in the highlight colour");
    const float gone = SecondsUntil([&] { return Active(fx->MultiplierFXPool).empty(); });
    // Counted from the moment the label appears, so a label occupies its pool object for about 1.1
    // s in all.
    EXPECT_NEAR(gone, 0.8f, 2 * kFrame);
    const float x0 = labels[0]->gameObject().Child(0)->transform().LocalPosition().x;
    const float x1 = labels[1]->gameObject().Child(0)->transform().LocalPosition().x;
    // The product is negative only if one label went left and the other right; a label that stayed
    // at 0 would fail too.
    EXPECT_LT(x0 * x1, 0) << "opposite sides";
    for (float x : {x0, x1}) {
        EXPECT_GE(std::abs(x), 40.0f);
        EXPECT_LE(std::abs(x), 59.0f);
    }
    // The side keeps alternating across calls.
    fx->ShowMultiplierFX(Enums::TileType::Red, 2, enemy);
    SecondsUntil([&] { return Active(fx->MultiplierFXPool).empty(); });
    // The pool is empty before the third call and hands out its first object again. Third and
    // first share a side because the sides go a, b, a.
    MultiplierFXobj* third = labels[0];
    EXPECT_EQ(third->gameObject().Child(0)->transform().LocalPosition().x > 0, x0 > 0);
}

TEST_F(BattleTextsTest, MultiplierWordsByValue) {
    // Only 2, 3 and 4 have words of their own. Other values, here 5 and also 1, get the last one.
    const std::vector<std::pair<int, const char*>> cases = {{2, "DOUBLE"}, {3, "TRIPLE"}, {4, "QUADRUPLE!"}, {5, "EPIC!"},
                                                            {1, "EPIC!"}};
    for (const auto& [value, word] : cases) {
        fx->ShowMultiplierFeedback(value, {0, 0, 0}, Enums::TileType::Yellow);
        std::vector<DamageFXobj*> shown = Active(fx->DamageFXPool);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->DamageFXlabels[0]->Text(), word);
        EXPECT_NEAR(shown[0]->transform().LocalScale().x, 0.75f, 1e-5f);
        const float took = SecondsUntil([&] { return Active(fx->DamageFXPool).empty(); });
        EXPECT_NEAR(took, 1.5f, 3 * kFrame);
        // The object goes back to a pool shared with the damage numbers, so a scale left at 0.75
        // would shrink whatever is shown with it next.
        EXPECT_NEAR(shown[0]->transform().LocalScale().x, 1.0f, 1e-5f) << "scale given back";
    }
}

}  // namespace
}  // namespace qm::test
