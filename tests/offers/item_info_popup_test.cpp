// The reward item info popup as any screen opens it (GeneralManager::CreatItemForGameInfoPop
// with a reward row's kind, bind id and dark flag): the icon each kind shows, the item's name,
// kind and description, and a close that happens once.
#include "offers/popups/UI_ItemForGameInfoPopup.h"
#include <cstdlib>
#include <filesystem>

#include "data/EnemyDB.h"
#include "platform/render/Screenshot.h"
#include "data/HeroDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

using T = Enums::ItemType;
// Everything below finds the popup's parts by this path, so only one popup may be open at a time,
// and a failed lookup of the bare path counts as the popup being gone.
const std::string kPopup = "UI Root/Camera/PopupNest/ItemForGameInfoPopup";

class ItemInfoPopupTest : public OfferPopupTest {
protected:
    // The tables are loaded before a popup opens, because the expected names are read from them as
    // well. The GeneralManager component must exist too, since Open goes through its Instance().
    void SetUp() override {
        OfferPopupTest::SetUp();
        HeroDB::Init();
        EnemyDB::Init();
        Quillmoor_ItemForGame::GetInstance().Init();
        GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
    }
    // Opens the popup through the manager, as a screen would, and runs two frames before handing
    // it back. The result is null when the manager made something other than this popup type, so
    // callers that use it assert on it first. The pointer must not be used once the popup has
    // closed.
    UI_ItemForGameInfoPopup* Open(T type, int bindID, bool isDark) {
        auto* popup = dynamic_cast<UI_ItemForGameInfoPopup*>(
            GeneralManager::Instance()->CreatItemForGameInfoPop(type, bindID, isDark));
        Frames(2);
        return popup;
    }
    // A missing object or label gives a marker text instead of a null access, so a failed
    // comparison names the child that was not found.
    static std::string Text(const std::string& child) {
        // The name stands in the window's header.
        const std::string path = child == "ItemName" ? "Header/Title" : child;
        GameObject* o = GameObject::Find(kPopup + "/ContentFader/Window/" + path);
        Label* l = o ? o->GetComponent<Label>() : nullptr;
        return l ? l->Text() : "<missing " + child + ">";
    }
    // The icon that shows (alpha above 0) and the picture it draws; "" when none or several.
    static std::string ShownIcon() {
        std::string shown;
        int count = 0;
        for (const char* name : {"Icon", "OtherIcon", "RandomIcon", "SpriterRainIcon"}) {
            GameObject* o = GameObject::Find(kPopup + "/ContentFader/Window/" + name);
            Sprite* s = o ? o->GetComponent<Sprite>() : nullptr;
            // Visibility is judged by alpha and not by whether the object exists, because the
            // window can hold all four icon sprites at once.
            if (s && s->Alpha() > 0) {
                shown = std::string(name) + ":" + s->SpriteName();
                ++count;
            }
        }
        // An icon left showing from another kind makes the count 2 and the result empty, so the
        // comparison fails even if the right icon shows too.
        return count == 1 ? shown : "";
    }
};

// Opens one popup per case and compares it with the tables and language texts. The item id also
// picks the description: gems with id 3001 must show the text of key "item3001".
TEST_F(ItemInfoPopupTest, EachKindShowsItsIconNameAndDescription) {
    struct Case {
        T type;
        int bindID;
        bool dark;
        std::string icon, nameKey;
        int itemID;
    };
    const std::string hero = HeroDB::GetData(0)->Name;
    // The bind id matters as much as the kind: a token with -1 shows the random picture and item
    // id 0, while a token bound to hero 0 shows that hero's picture and id 1001. An empty nameKey
    // marks a name that has no single language key; those are checked after the loop.
    const Case cases[] = {
        {T::Token, -1, false, "RandomIcon:token_random", "randomToken", 0},
        {T::Token, 0, false, "Icon:token_" + HeroDB::GetData(0)->Prefix, "", 1001},
        {T::Gold, -1, false, "Icon:CoinIconUI3_1.5x", "chest_gold", 2001},
        {T::DarkGold, -1, true, "Icon:CoinIconUI3_1.5x_dark", "chest_gold_dark", 15001},
        {T::Gems, -1, false, "Icon:icon_gems", "Gems", 3001},
        {T::Spice, 20, false, "Icon:ingredient_00_Basil", "", 6001},
        {T::Evo, 5, false, "OtherIcon:Evo_Red_01", "", 12006},
        {T::GemKey, -1, true, "RandomIcon:key_01_bold_dark", "GemKey", 18001},
        {T::SuperGemKey, -1, false, "RandomIcon:key_02_bold", "SuperGemKey", 19001},
        {T::Key, -1, true, "Icon:key_00_bold_dark", "Key", 8001},
        {T::Energy, -1, false, "Icon:icon_energy", "gift_pop_stamina", 9001},
    };
    for (const Case& c : cases) {
        UI_ItemForGameInfoPopup* popup = Open(c.type, c.bindID, c.dark);
        ASSERT_NE(popup, nullptr);
        const std::string what = Enums::ToString(c.type) + " " + std::to_string(c.bindID);
        EXPECT_EQ(popup->ItemID(), c.itemID) << what;
        EXPECT_EQ(ShownIcon(), c.icon) << what;
        if (!c.nameKey.empty()) {
            EXPECT_EQ(Text("ItemName"), LanguageManager::Get(c.nameKey)) << what;
        }
        EXPECT_EQ(Text("TypeName"), LanguageManager::Get(Enums::ToString(c.type))) << what;
        EXPECT_EQ(Text("Info"), LanguageManager::Get("item" + std::to_string(c.itemID))) << what;
        // If a lookup without a text gave back its key, both sides of the comparison above would
        // be the same bare key and it would pass. This line rules that out.
        EXPECT_NE(Text("Info"), "item" + std::to_string(c.itemID)) << what << ": the description is written";
        // Each popup is closed and a frame run before the next opens, or the lookups by path could
        // find the old one.
        popup->BackClicked();
        Frames(1);
    }
    // The named kinds: a hero's tokens, the spice's own name in capitals, the evolution's name.
    Open(T::Token, 0, false);
    // The two parts are joined with nothing between them, so any space has to come from the
    // language text.
    EXPECT_EQ(Text("ItemName"), hero + LanguageManager::Get("Tokens"));
    GameObject::Find(kPopup)->GetComponent<UI_ItemForGameInfoPopup>()->BackClicked();
    Frames(1);
    Open(T::Spice, 20, false);
    EXPECT_EQ(Text("ItemName"), "BASIL");
    GameObject::Find(kPopup)->GetComponent<UI_ItemForGameInfoPopup>()->BackClicked();
    Frames(1);
    Open(T::Evo, 5, false);
    EXPECT_EQ(Text("ItemName"), Enums::GetEvoName(Enums::Evos::Evo_Red_01));
}

TEST_F(ItemInfoPopupTest, TheBackKeyTwiceClosesThePopupOnce) {
    Open(T::Gems, -1, false);
    ASSERT_TRUE(Shown(kPopup));
    // Both taps are queued before any frame runs, so the second one is already waiting when the
    // first closes the popup.
    Input::QueueKeyTap(KeyCode::Escape);
    Input::QueueKeyTap(KeyCode::Escape);
    Frames(3);
    EXPECT_EQ(GameObject::Find(kPopup), nullptr);
}

// Pictures of the popup at 720 x 1280 over the lobby's colour (QM_SHOT_DIR names the folder):
// a spice in English and dark gold in Simplified Chinese.
TEST_F(ItemInfoPopupTest, ScreenshotsInBothLanguages) {
    struct Case {
        const char* file;
        T type;
        int bindID;
        bool dark;
        LanguageManager::Locations language;
    };
    const Case cases[] = {
        {"quillmoor_item_info_en.png", T::Spice, 20, false, LanguageManager::Locations::English},
        {"quillmoor_item_info_dark_zh.png", T::DarkGold, -1, true, LanguageManager::Locations::ChineseSimplified},
    };
    // Null when the variable is not set; the pictures then go to the system's temporary directory.
    const char* dir = std::getenv("QM_SHOT_DIR");
    for (const Case& c : cases) {
        // The language is set before the popup opens, so its texts are filled in under the right
        // one.
        LanguageManager::SetLanguage(c.language);
        GameObject* backdrop = GameObject::Create("Backdrop", Find("UI Root")).Get();
        Sprite* screen = backdrop->AddComponent<Sprite>();
        screen->SetSpriteName(c.dark ? "Lobby_dark" : "Lobby_green");
        screen->SetDimensions(720, 1280);
        // The negative depth keeps the backdrop behind the popup.
        screen->SetDepth(-10);
        UI_ItemForGameInfoPopup* popup = Open(c.type, c.bindID, c.dark);
        ASSERT_NE(popup, nullptr);
        Frames(Seconds(0.5f));  // past the entrance
        const std::string path =
            ((dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / c.file).string();
        ASSERT_TRUE(Screenshot::Save(path));
        // A file of 1000 bytes or less would mean that hardly anything was drawn or written.
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        popup->BackClicked();
        // Without this the first case's backdrop would still lie under the second picture at the
        // same depth.
        Destroy(backdrop);
        Frames(1);
    }
}

}  // namespace
}  // namespace qm::test
