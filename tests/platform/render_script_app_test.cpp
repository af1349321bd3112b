// Script steps that stand in for the window's application notices and check the scene.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/ScriptRunner.h"
#include "tests/platform/ui_test_support.h"

namespace qm::test {
namespace {

// Writes down the application notices it hears, in order.
class NoticeLog : public Component {
public:
    // Each notice adds its word and a space, so one string shows order, repeats and omissions; a
    // full log ends in a space.
    std::string heard;
    void OnApplicationPause(bool paused) override { heard += paused ? "pause " : "resume "; }
    void OnApplicationFocus(bool focused) override { heard += focused ? "focus " : "unfocus "; }
    void OnLowMemory() override { heard += "low-memory "; }
};

TEST(ScriptApp, MalformedAppAndSceneStepsRefuseTheScript) {
    const std::pair<const char*, const char*> cases[] = {
        {"app", "s:1: app: needs one of pause, resume, focus, unfocus, low-memory, got ''"},
        {"app sleep", "s:1: app: needs one of pause, resume, focus, unfocus, low-memory, got 'sleep'"},
        {"app pause resume", "s:1: app: needs one of pause, resume, focus, unfocus, low-memory, got 'pause resume'"},
        {"expect-scene", "s:1: expect-scene: needs a scene build index from 0 to 1000000, got ''"},
        {"expect-scene 1.5", "s:1: expect-scene: needs a scene build index from 0 to 1000000, got '1.5'"},
        {"expect-scene -1", "s:1: expect-scene: needs a scene build index from 0 to 1000000, got '-1'"},
    };
    for (const auto& [line, error] : cases) {
        ScriptRunner run;
        EXPECT_FALSE(run.LoadText(std::string(line) + "\n", "s")) << line;
        EXPECT_EQ(run.Failure(), error);
    }
}

class ScriptAppRun : public UiTest {};

TEST_F(ScriptAppRun, AppStepsReachEveryComponentAndTheSceneIsChecked) {
    // The log object is made by the scene's build function and exists only once scene 3 is loaded.
    // The Find below is dereferenced at once, so it has to come after the load.
    SceneManager::Register(3, "Three", [](Scene&) { GameObject::Create("Log")->AddComponent<NoticeLog>(); });
    SceneManager::LoadSceneNow(3);
    NoticeLog* log = GameObject::Find("Log")->GetComponent<NoticeLog>();
    ScriptRunner run;
    run.SetQuitAtEnd(false);
    ASSERT_TRUE(run.LoadText("frames 1\napp pause\napp resume\napp unfocus\napp focus\napp low-memory\nexpect-scene 3\n", "s"));
    EXPECT_TRUE(run.RunToEnd(20));
    EXPECT_EQ(log->heard, "pause resume unfocus focus low-memory ");

    // Scene 3 is still loaded and 'expect-scene 2' is well formed, so this script loads and the
    // mismatch shows only when the step runs.
    ScriptRunner wrong;
    wrong.SetQuitAtEnd(false);
    ASSERT_TRUE(wrong.LoadText("expect-scene 2\n", "s"));
    EXPECT_FALSE(wrong.RunToEnd(20));
    EXPECT_EQ(wrong.Failure(), "s:1: expect-scene: expected scene 2, found scene 3 'Three'");
}

TEST_F(ScriptAppRun, AScriptWhoseLastStepTapsTheGamesQuitHasPlayedToItsEnd) {
    struct Case {
        const char* script;
        bool passes;
    };
    // The tap that quits is the last step: the run ends there, and the script with it. A
    // quit in the middle leaves steps unchecked: that is a failure.
    for (const Case c : {Case{"frames 2\ntap-object \"UI Root/Quit\"\n", true},
                         Case{"tap-object \"UI Root/Quit\"\nexpect-scene 0\n", false}}) {
        SCOPED_TRACE(c.script);
        // A quit requested in the first case must not count for the second. The root is made after
        // the reset because the button and the path in the script hang on it.
        Engine::ResetAll();
        root = UIRoot::Create("UI Root").Get();
        GameObject* quit = Area(root, "Quit", 0, 0, 200, 100);
        quit->AddComponent<EventTrigger>()->onClick.Add([] { Application::Quit(); });
        ScriptRunner run;
        run.SetQuitAtEnd(false);
        ASSERT_TRUE(run.LoadText(c.script, "s"));
        // The quit is requested in both cases, so what tells them apart is the step left over:
        // none gives true and exit code 0, an unplayed expect-scene gives false and 1.
        EXPECT_EQ(run.RunToEnd(60), c.passes) << run.Failure();
        EXPECT_TRUE(Application::QuitRequested());
        EXPECT_EQ(run.ExitCode(), c.passes ? 0 : 1);
    }
}

}  // namespace
}  // namespace qm::test
