#pragma once
// The single-pack offers (new-user packs, daily pack, timed gift) as the game opens them:
// their screen state entered with the popup manager loading the built template, pack tables
// of the test made from reward rows, and the window's pieces read back by path.
#include <filesystem>
#include <string>

#include "platform/render/Screenshot.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {

// One reward row of a pack table.
inline std::string Row(Enums::ItemType kind, int num, int bindID, int isDark = 0) {
    return R"({"id":)" + std::to_string(Enums::ToInt(kind)) + R"(,"num":)" + std::to_string(num) +
           R"(,"isDark":)" + std::to_string(isDark) + R"(,"bindID":)" + std::to_string(bindID) + "}";
}

class SinglePackPopupTest : public OfferPopupTest {
protected:
    std::string popup;  // the popup's path under the nest, set by each suite

    void Enter(Enums::ScreenState state) {
        StateManager::GoTo(state);
        Frames(Seconds(0.6f));
    }
    static void ToLobby() {
        StateManager::GoTo(Enums::ScreenState::MainLobby);
        Frames(Seconds(0.5f));
    }
    std::string In(const std::string& path) const { return popup + "/ContentFader/" + path; }
    std::string Text(const std::string& path) const {
        GameObject* o = Find(In(path));
        Label* l = o ? o->GetComponent<Label>() : nullptr;
        return l ? l->Text() : "<missing " + path + ">";
    }
    bool ShownIn(const std::string& path) const { return Shown(In(path)); }
    Sprite* SpriteAt(const std::string& path) const {
        GameObject* o = Find(In(path));
        return o ? o->GetComponent<Sprite>() : nullptr;
    }
    float X(const std::string& path) const {
        GameObject* o = Find(In(path));
        return o ? o->transform().LocalPosition().x : -9999;
    }

    // Pictures at 720 x 1280 over the lobby, light and dark, in English and Simplified
    // Chinese, as `prefix`_<mode>_<language>.png; `open` enters the popup's state.
    void Shots(const std::string& prefix, const std::function<void()>& open) {
        InModesAndLanguages([&](const std::string& tag, bool dark) {
            GameObject* backdrop = LobbyBackdrop(dark);
            open();
            ASSERT_TRUE(Shown(popup)) << "the popup stays open";
            const std::string shot = ShotPath(prefix + "_" + tag + ".png");
            ASSERT_TRUE(Screenshot::Save(shot));
            EXPECT_GT(std::filesystem::file_size(shot), 1000u);
            ToLobby();
            Destroy(backdrop);
            Frames(1);
        });
    }
};

}  // namespace qm::test
