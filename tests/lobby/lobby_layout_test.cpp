// The lobby's top bar and the store over it as the game builds them (the lobby scene with its
// resolution fixer and templates, a player of the heroes' fixtures): the drawn rectangles of
// the counters, of the light/dark switch against the store's tab bar, and of the gem tiles'
// badges against their page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/hud/UI_HUD.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/hud/UI_HUDRowFitter.h"
#include "shell/state/StateManager.h"
#include "shop/ShopRegistration.h"
#include "tests/heroes/lobby_heroes_support.h"

namespace qm::test {
namespace {

// A rectangle in the UI's units about the screen's centre (the lobby camera's space).
struct Rect {
    // The sides start inverted so that the first corner added sets all four of them. While nothing
    // has been added, Meets answers false, because 1e9 is not below the other rectangle's maxX.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    // The fatal assertions inside end only this call, not the test: without a camera the failure
    // is recorded and the rectangle stays as it was.
    void Add(const Widget& w) {
        const GameObject* camera = GameObject::Find("UI Root/Camera");
        ASSERT_TRUE(camera);
        for (const Vec3& world : w.WorldCorners()) {
            // The corners are taken into the camera's local space, so that widgets under different
            // parents compare with each other and with the screen's half width. Taking the
            // extremes of all the corners keeps the box upright even for a turned widget.
            const Vec3 c = camera->transform().InverseTransformPoint(world);
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
    }
    // The comparisons are strict, so rectangles that only share an edge do not meet: with x ranges
    // 0..10 and 10..20, the test 10 < 10 fails.
    bool Meets(const Rect& o) const { return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY; }
    std::string Text() const {
        return "[" + std::to_string(minX) + ".." + std::to_string(maxX) + "] x [" + std::to_string(minY) + ".." +
               std::to_string(maxY) + "]";
    }
};

// What a counter draws: its box, its icon and its value text.
Rect Drawn(const UI_HUD_widget& c) {
    Rect r;
    if (const Sprite* bg = c.bg.Get()) r.Add(*bg);
    if (const Sprite* icon = c.icon.Get()) r.Add(*icon);
    // Only the front label is measured, the same one that Value reads. An absent box, icon or
    // label is left out of the union.
    if (!c.labels.empty())
        if (const Label* l = c.labels.front().Get()) r.Add(*l);
    return r;
}

// The rectangle of the widget at a scene path. A missing object is a non-fatal failure, since
// gtest's fatal assertions cannot be used in a function that returns a value; the caller goes on
// with an empty rectangle.
Rect DrawnAt(const std::string& path) {
    Rect r;
    GameObject* o = GameObject::Find(path);
    EXPECT_TRUE(o) << path;
    if (const Widget* w = o ? o->GetComponent<Widget>() : nullptr) r.Add(*w);
    return r;
}

class LobbyLayout : public LobbyHeroesTest {
protected:
    // The team editor's player (dark mode open) in the lobby, the bar shown.
    UI_HUD& Lobby() {
        EnterLobby("team_player.sql");
        Seconds(4);
        UI_HUD* hud = UI_HUD::Instance().Get();
        EXPECT_TRUE(hud);
        return *hud;
    }
    static std::string Value(const Handle<UI_HUD_widget>& c) {
        return c && !c->labels.empty() && c->labels.front() ? c->labels.front()->Text() : "<none>";
    }
};

// Runs every set of amounts on the light side and then on the dark one, eight passes over one
// lobby. Each pass writes the profile, lets the bar follow, checks the texts and the row's scale,
// and only then compares rectangles, so the layout is judged with the intended texts in place.
TEST_F(LobbyLayout, TheTopBarsCountersNeverMeetFromSmallAmountsToMillionsOnEitherSide) {
    struct Case {
        const char* what;
        int gold, darkGold, gems, energy, xpLevel, xp;
        bool fullSize;  // the row fits without shrinking
    };
    const std::vector<Case> cases = {
        {"a new player's amounts", 1250, 300, 70, 30, 3, 40, true},
        {"after the month card's claim: a four-digit gem count", 1250, 300, 2350, 41, 21, 0, false},
        {"seven digits of gold and gems, energy over its cap, the top XP level", 9999999, 9999999, 9999999, 999, 99,
         7424, false},
        {"the largest amounts a counter holds", 2147483647, 2147483647, 2147483647, 99999, 99, 7424, false},
    };
    UI_HUD& hud = Lobby();
    ASSERT_EQ(StateManager::ScreenState(), Enums::ScreenState::MainLobby);
    auto* fitter = hud.gameObject().GetComponent<UI_HUDRowFitter>();
    ASSERT_TRUE(fitter);
    for (const bool dark : {false, true}) {
        if (StateManager::DarkMode() != dark) {
            StateManager::ToggleDarkMode(dark);
            Seconds(2);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (dark ? ", dark" : ", light"));
            UserProfile::SetXPLevel(c.xpLevel);
            UserProfile::SetGold(c.gold);
            UserProfile::SetDarkGold(c.darkGold);
            UserProfile::SetGems(c.gems);
            UserProfile::SetEnergy(c.energy);
            UserProfile::SetXP(c.xp);
            // The bar gets frames to take in the new amounts before its texts, scale and
            // rectangles are read.
            Seconds(2);
            EXPECT_EQ(Value(hud.gemsHUD), UI_HUD_widget::FormatValue(c.gems));
            // One counter serves both currencies: for the new player it must read 1250 on the
            // light side and 300 on the dark one.
            EXPECT_EQ(Value(hud.primaryCoinsHUD), UI_HUD_widget::FormatValue(dark ? c.darkGold : c.gold));
            // Energy above the cap is expected unclamped before the slash, and the cap comes from
            // the profile, not from a number written here.
            EXPECT_EQ(hud.energyHUD->labels.front()->PlainText(),
                      UI_HUD_widget::FormatValue(c.energy) + "/" + std::to_string(UserProfile::EnergyMax()));
            // Checked both ways: a row marked as not fitting must really have been shrunk, so a
            // fitter stuck at 1 fails the three larger cases.
            EXPECT_EQ(fitter->Scale() == 1.0f, c.fullSize) << fitter->Scale();

            const std::vector<std::pair<const char*, Handle<UI_HUD_widget>>> row = {
                {"settings", hud.SettingHUD}, {"XP", hud.xpHUD},       {"energy", hud.energyHUD},
                {"coins", hud.primaryCoinsHUD}, {"gems", hud.gemsHUD}};
            std::vector<Rect> drawn;
            for (const auto& [name, counter] : row) {
                // Fatal because the handle is dereferenced next, and because a skipped entry would
                // shift drawn against row, which share their indexes below.
                ASSERT_TRUE(counter) << name;
                EXPECT_TRUE(counter->Active()) << name;
                drawn.push_back(Drawn(*counter));
            }
            for (std::size_t i = 0; i < row.size(); ++i) {
                // Inside the screen's width (the layout's 640 units about its centre).
                EXPECT_GE(drawn[i].minX, -320.0f) << row[i].first << " " << drawn[i].Text();
                EXPECT_LE(drawn[i].maxX, 320.0f) << row[i].first << " " << drawn[i].Text();
                // Starting at i + 1 compares each pair once and no counter with itself, ten pairs
                // for five counters. Since all pairs are tried, the order of the row does not
                // matter.
                for (std::size_t j = i + 1; j < row.size(); ++j)
                    EXPECT_FALSE(drawn[i].Meets(drawn[j]))
                        << row[i].first << " " << drawn[i].Text() << " meets " << row[j].first << " " << drawn[j].Text();
            }
        }
    }
}

// Opens the store by a tap on the lobby's button and keeps it open while the mode changes, so both
// sides are measured on the same store.
TEST_F(LobbyLayout, TheStoresSwitchStandsClearOfItsTabBarAndTheGemBadgesStayOnTheirPage) {
    // Registration comes before the lobby is entered and its shop button tapped.
    RegisterShop();
    Lobby();
    Tap(*Find("UI Root/Camera/BottomNode/Buttons/ShopButton"));
    Seconds(2);
    ASSERT_EQ(StateManager::ScreenState(), Enums::ScreenState::Shop);
    const std::string store = "UI Root/Camera/PopupNest/NewStore";
    const std::string toggle = "UI Root/Camera/DarkModeButton/Toggle/Corner/MoveNode/";
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        if (StateManager::DarkMode() != dark) {
            StateManager::ToggleDarkMode(dark);
            Seconds(2);
        }
        // The face shown: the one that switches to the other side.
        const Rect face = DrawnAt(toggle + (dark ? "LightButton" : "DarkButton"));
        for (const char* part : {"Tabs/ButtonsBG", "Tabs/shopBtn/Check", "Tabs/chestBtn/UnCheck",
                                 "Tabs/chestBtn/NotificationPin"}) {
            const Rect r = DrawnAt(store + "/" + part);
            EXPECT_FALSE(face.Meets(r)) << part << " " << r.Text() << " under the switch " << face.Text();
        }

        const std::string page = store + "/ShopPopup/Pages/Row/GemPage";
        const Rect frame = DrawnAt(page);
        // Position by position: the bonus badge shown and its text, the store's with "%".
        const struct { const char* badge; const char* text; } bonus[] = {
            {"gemItemBottom2", "160%"}, {"gemItemBottom2", "190%"}, {"gemItemBottom1", "220%"},
            {nullptr, ""},              {"gemItemBottom2", "180%"}, {"gemItemBottom1", "200%"}};
        // The position indexes both the table and the tile's name. Position 3 has a null badge, so
        // both of its badges must be hidden.
        for (int p = 0; p < 6; ++p) {
            const std::string tile = page + "/GemMover/GemTile" + std::to_string(p);
            for (const char* badge : {"gemItemBottom1", "gemItemBottom2"}) {
                GameObject* b = Find(tile) ? Find(tile)->FindChild(badge) : nullptr;  // hidden ones too
                ASSERT_TRUE(b) << tile << "/" << badge;
                // The null test must come first, as a std::string cannot be built from a null
                // pointer. Building the string also makes the comparison one of characters, not of
                // addresses.
                const bool shown = bonus[p].badge && std::string(bonus[p].badge) == badge;
                EXPECT_EQ(b->ActiveSelf(), shown) << tile << "/" << badge;
                if (shown) {
                    EXPECT_EQ(b->FindChild("Label")->GetComponent<Label>()->Text(), bonus[p].text) << tile;
                }
            }
            ASSERT_TRUE(Find(tile + "/sale_red")) << tile;
            EXPECT_TRUE(Find(tile + "/sale_red")->ActiveSelf()) << tile << ": a pack never bought doubles";
            // The sale mark is measured apart from its tile because a tile's rectangle covers its
            // own widget only, not its children.
            for (const std::string& part : {tile, tile + "/sale_red"}) {
                const Rect r = DrawnAt(part);
                // Only the left and right edges are held to the page, and touching the frame is
                // allowed.
                EXPECT_GE(r.minX, frame.minX) << part << " " << r.Text() << " on the page " << frame.Text();
                EXPECT_LE(r.maxX, frame.maxX) << part << " " << r.Text() << " on the page " << frame.Text();
            }
        }
    }
}

}  // namespace
}  // namespace qm::test
