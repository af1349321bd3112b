/*
 * Taps the music, sound and hint toggles of a popup and checks what is stored, drawn and heard.
 * The fixture registers a template that builds the toggles under a small popup subclass, so most
 * tests open it through the ordinary popup loading and then run frames for its start-up and tint
 * flash. Settings are read back from the storage manager or straight from the preference store,
 * not only from the popup's own flags. One test moves the store to a file and reopens it between
 * two popups.
 */
#include <string>
#include <vector>

#include "platform/device/AudioSource.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/popups/PopupLayout.h"
#include "shell/hud/UI_SoundMusicButtons.h"
#include "tests/shell/popup_test_support.h"

namespace qm::test {
namespace {

// A pause-like popup with all three toggles; it counts the suggestions it takes off the board.
class TogglePopup : public UI_SoundMusicButtons {
public:
    // Stays 0 while hints are on; it becomes 1 when they are switched off, or when the popup opens
    // and finds them off.
    int cancelled = 0;

protected:
    // The flags, labels and colours are filled here rather than on creation, so they can be read
    // only after a frame has run.
    void Start() override { SetupSoundMusicButtons(); }
    void CancelBoardSuggestion() override { ++cancelled; }
};

class Toggles : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The true asks for the suggestion button too; the last test passes false and finds
        // SuggestionButton null.
        Templates::Register("UI/Popups/PausePopup", [](GameObject& root) {
            auto* p = root.AddComponent<TogglePopup>();
            GameObject* window = GameObject::Create("Window", &root).Get();
            UI_SoundMusicButtons::BuildToggles(*window, *p, true, 120);
        });
    }
    // The frame after loading lets Start run, so callers get a popup whose toggles are already set
    // up.
    TogglePopup* Open() {
        auto* p = PopupHelper::LoadPopup<TogglePopup>(Enums::Popups::PausePopup, nullptr);
        Frames(1);
        return p;
    }
    static std::vector<std::string> Texts(const std::vector<Handle<Label>>& labels) {
        std::vector<std::string> out;
        for (const auto& l : labels) out.push_back(l->Text());
        return out;
    }
    // The default of -1 keeps a key that was never stored apart from a stored 0, which means off.
    static int Stored(const char* key) { return OrsinaSDK_StorageMgr::GetInstance().GetInt(key, -1, true); }
    // Reopens the preference store from its file, as a restart does.
    void Restart() {
        // Saving comes before closing so the file holds the latest toggles. Both managers are
        // reset before the file is opened again, so later reads cannot be answered by values they
        // kept in memory.
        ASSERT_TRUE(Preferences::Save());
        Preferences::Close();
        OrsinaSDK_StorageMgr::ResetInstance();
        OrsinaSDK_OnFileMgr::ResetForTests();
        ASSERT_TRUE(Preferences::Open(file));
    }
    // Has to name an opened store before Restart is called, as Restart reopens this same path.
    std::string file;
};

TEST_F(Toggles, AFirstInstallShowsEverythingOnAndStoresTheSuggestionOption) {
    // The key must be absent first; otherwise the "1" found below could have been there before the
    // popup opened.
    ASSERT_FALSE(Preferences::HasKey(UI_SoundMusicButtons::kSuggestionKey));
    TogglePopup* p = Open();
    EXPECT_TRUE(p->musicOn);
    EXPECT_TRUE(p->soundOn);
    EXPECT_TRUE(p->suggestionOn);
    EXPECT_EQ(Preferences::GetString(UI_SoundMusicButtons::kSuggestionKey), "1") << "reading it writes it back";
    EXPECT_EQ(Texts(p->MusicLabels), (std::vector<std::string>{"Music On", "Music On"}));
    EXPECT_EQ(Texts(p->SoundLabels), (std::vector<std::string>{"Sound On", "Sound On"}));
    EXPECT_EQ(Texts(p->SugestionLabels), (std::vector<std::string>{"Hints: On", "Hints: On"}));
    EXPECT_EQ(p->MusicIcon->SpriteName(), "music_icon");
    EXPECT_EQ(p->SoundIcon->SpriteName(), "sfx_icon");
    EXPECT_EQ(p->SuggestionIcon->SpriteName(), "suggestion_on");
    // The template draws sound on and music off: those are the colours of on and off.
    EXPECT_EQ(p->OnColor, p->SoundLabels[0]->GetColor());
    EXPECT_EQ(p->OnColorSec, p->SoundLabels[1]->GetColor());
    EXPECT_NE(p->OnColor, p->OffColor);
    EXPECT_EQ(p->MusicLabels[0]->GetColor(), p->OnColor) << "music drawn on now";
    EXPECT_EQ(p->MusicLabels[1]->GetColor(), p->OnColorSec);
    EXPECT_EQ(p->MusicButton->GetColor(), p->buttonColor);
    EXPECT_NE(p->buttonColor, p->buttonColorOff);
    EXPECT_EQ(p->cancelled, 0);
}

TEST_F(Toggles, EachToggleFlipsDrawsStoresAndAppliesOnItsButton) {
    TogglePopup* p = Open();
    SoundManager* sound = SoundManager::Instance().Get();
    AudioDevice::ClearEvents();

    Tap(p->MusicButton->gameObject());
    // Long enough for the button's tint flash to end, since the tint checked below is its final
    // value.
    Frames(Seconds(0.4f));
    EXPECT_FALSE(p->musicOn);
    EXPECT_EQ(Stored(SoundManager::kMusicKey), 0);
    EXPECT_FALSE(sound->IsMusicAvailable);
    EXPECT_EQ(p->MusicIcon->SpriteName(), "music_icon_off");
    EXPECT_EQ(Texts(p->MusicLabels), (std::vector<std::string>{"Music Off", "Music Off"}));
    EXPECT_EQ(p->MusicLabels[0]->GetColor(), p->OffColor);
    EXPECT_EQ(p->MusicLabels[1]->GetColor(), p->OffColorSec);
    EXPECT_EQ(p->MusicButton->GetColor(), p->buttonColorOff) << "its tint flash ends on the off tint";
    EXPECT_EQ(p->MusicIcon->GetColor(), Color::White());
    // Click counts add up from ClearEvents above: 1 after the music tap, still 1 after effects go
    // off, 2 after they come back on.
    EXPECT_EQ(Plays(AudioConfig::Click), 1);

    Tap(p->SoundButton->gameObject());
    Frames(Seconds(0.4f));
    EXPECT_FALSE(p->soundOn);
    EXPECT_EQ(Stored(SoundManager::kSfxKey), 0);
    EXPECT_EQ(Texts(p->SoundLabels), (std::vector<std::string>{"Sound Off", "Sound Off"}));
    EXPECT_EQ(Plays(AudioConfig::Click), 1) << "switching effects off is silent";
    Tap(p->SoundButton->gameObject());
    Frames(Seconds(0.4f));
    EXPECT_EQ(Plays(AudioConfig::Click), 2) << "switching them on clicks";

    Tap(p->SuggestionButton->gameObject());
    Frames(Seconds(0.4f));
    EXPECT_FALSE(p->suggestionOn);
    EXPECT_EQ(Preferences::GetString(UI_SoundMusicButtons::kSuggestionKey), "0");
    // The default passed here is true, so a false result can only come from the stored value.
    EXPECT_EQ(OrsinaSDK_StorageMgr::GetInstance().GetBool(UI_SoundMusicButtons::kSuggestionKey, true, false), false);
    EXPECT_EQ(p->SuggestionIcon->SpriteName(), "suggestion_off");
    EXPECT_EQ(Texts(p->SugestionLabels), (std::vector<std::string>{"Hints: Off", "Hints: Off"}));
    EXPECT_EQ(p->cancelled, 1) << "a suggestion on the board goes at once";
}

TEST_F(Toggles, TheSettingsSurviveARestartOfThePreferenceStore) {
    TempDir dir;
    file = (dir.Path() / "prefs.db").string();
    ASSERT_TRUE(Preferences::Open(file));
    TogglePopup* p = Open();
    Tap(p->MusicButton->gameObject());
    Tap(p->SuggestionButton->gameObject());
    Frames(Seconds(0.3f));
    // The first popup goes before the restart, so the second one has to take its state from the
    // store.
    Destroy(&p->gameObject());
    Frames(1);

    Restart();
    TogglePopup* again = Open();
    EXPECT_FALSE(again->musicOn);
    EXPECT_TRUE(again->soundOn);
    EXPECT_FALSE(again->suggestionOn);
    EXPECT_EQ(Texts(again->MusicLabels), (std::vector<std::string>{"Music Off", "Music Off"}));
    EXPECT_EQ(again->cancelled, 1) << "a suggestion found off is taken off the board on opening";
    SoundManager::Instance()->UpdateSoundStatus();
    EXPECT_FALSE(SoundManager::Instance()->IsMusicAvailable);
    // Lets go of the file before dir leaves scope and removes the folder that holds it.
    Preferences::OpenInMemory();
}

TEST_F(Toggles, MusicOffMutesThePlayingTrackAndOnResumesIt) {
    SoundManager* sound = SoundManager::Instance().Get();
    sound->PlayMusic(AudioConfig::MarketSong, 0.1f);
    Frames(Seconds(0.3f));
    AudioSource* music = sound->_musicAudioSources.Get();
    ASSERT_TRUE(music->IsPlaying());
    TogglePopup* p = Open();
    Tap(p->MusicButton->gameObject());
    // Checked with no frame in between: the tap itself mutes the source, without waiting for an
    // update.
    EXPECT_TRUE(music->Mute()) << "at once";
    EXPECT_TRUE(music->IsPlaying()) << "it plays on, muted";
    Tap(p->MusicButton->gameObject());
    EXPECT_FALSE(music->Mute());
    EXPECT_EQ(music->Clip()->Name(), ClipName(AudioConfig::MarketSong));
    // One start across both taps shows that the track was muted and unmuted rather than stopped
    // and replayed.
    EXPECT_EQ(Plays(AudioConfig::MarketSong), 1) << "the same track, not started again";
}

TEST_F(Toggles, WithoutASuggestionButtonThatToggleIsLeftAlone) {
    // Built by hand because the registered template includes the suggestion button.
    GameObject* o = GameObject::Create("NoSuggestion", nest).Get();
    auto* p = o->AddComponent<TogglePopup>();
    UI_SoundMusicButtons::BuildToggles(*GameObject::Create("Window", o).Get(), *p, false, 120);
    Frames(1);
    EXPECT_TRUE(p->SuggestionButton.IsNull());
    // Reading the option writes it back, so a missing key shows that it was not even read.
    EXPECT_FALSE(Preferences::HasKey(UI_SoundMusicButtons::kSuggestionKey));
    EXPECT_EQ(Texts(p->MusicLabels), (std::vector<std::string>{"Music On", "Music On"}));

    // Without a sound manager the switch is still stored.
    DestroyImmediate(&SoundManager::Instance()->gameObject());
    // The handler is called directly. Music was on, so one call has to store 0.
    p->ToggleMusicButtonClicked();
    EXPECT_EQ(Stored(SoundManager::kMusicKey), 0);
}

}  // namespace
}  // namespace qm::test
