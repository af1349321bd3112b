#pragma once
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "sdk/OrsinaSDKGetArchivesStatue.h"

namespace qm {

class LoadingPanel;

// The boot scene's start-up object. On creation it switches the engine logger off, fills
// the server configuration, seeds the start language and fixes the resolution. On its first
// frame it starts the analytics service and the sound manager and runs the publisher
// start-up with three callbacks (archive answered, privacy dialog closed, SDK initialised).
// A gate then waits for four flags (those three and "adverts prepared"); once it opens it
// reports the start-up and, 1 s of game time later, runs the global manager's data
// initialisation and asks the boot scene's loading screen to load the first playable scene.
//
// Rules it keeps:
// - The gate passes once per process: the data initialisation never runs twice.
// - A screen taller than 1136 pixels is rescaled on its first boot (AlreadyChecked) and the
//   boot scene is loaded again. The 1 s wait then runs on the global manager's object, which
//   survives the reload, and the scene load goes to the loading screen of the boot scene that
//   is current when the wait ends.
// - The engine logger goes off at creation unless the run asked for the log.
// - The build's server settings and keys come from the framework settings, never from code,
//   and are never logged.
class Boot : public Cloneable<Boot, Behaviour> {
public:
    static constexpr const char* kGameName = "Quillmoor";
    static constexpr const char* kLanguageKey = "Language";
    static constexpr const char* kNewUserKey = "NewUser";
    static constexpr float kInitDelaySeconds = 1.0f;

    // The boot scene's loading screen (wired in the scene).
    Handle<LoadingPanel> _loadingPanel;
    bool isSDKOver = false;
    bool _isGetArchives = false;
    bool isYinsiClose = false;

    // True only in the editor for a 640 x 1386 screen.
    static bool IsiPhoneX();
    static void SetIsiPhoneX(bool value);
    // The run asked for the log (--log): the start-up then leaves the engine logger on.
    static inline bool LoggerWanted = false;
    static inline bool IsLowRes = false;
    static inline bool AlreadyChecked = false;
    static bool IsIphoneXGen() { return false; }

    // The size a device screen of W x H pixels is given on its first boot; false when it
    // keeps its resolution (H up to 1136).
    static bool FixedResolution(int width, int height, int& outWidth, int& outHeight);

    void SetConfig();
    void SetLanguage();
    void CheckForResolutions();
    void DoJumpScene3(const std::string& where);
    void RetryLoginCallback(bool bSuc);
    void RetryLogin();
    void OnArchiveAnswered(OrsinaSDKGetArchivesStatue status, const std::string& text);
    void OnPrivacyClosed();

    // Whether the gate has passed in this process.
    static bool GateOpened();

    // Back to a fresh process (tests).
    static void Reset();

protected:
    void Awake() override;
    void Start() override;

private:
    static Routine WaitForAction(float delay, std::function<void()> act);
    Routine ResetResolution();
};

}  // namespace qm
