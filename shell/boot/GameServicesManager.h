#pragma once
#include <map>
#include <string>

#include "data/Enums.h"
#include "platform/core/Application.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// The bridge to the phone platform's achievements and leaderboards. It never signs in: its
// reports do nothing, opening the achievements or leaderboards shows the error banner, and
// only the achievement bookkeeping in the player profile is live (a bit mask of
// Enums::Achievement). Screens and profile operations call it where achievements would be
// reported, so that a real connection can stand behind the same calls.
//
// One manager exists, for the platform it is wired to: on another platform, or when one
// already exists, a new one destroys its object; the first survives scene loads.
// The platform ids of the achievements are build configuration (the framework settings'
// "achievements" section, by member name); without them an id reads empty.
class GameServicesManager : public Cloneable<GameServicesManager, Behaviour> {
public:
    static constexpr const char* kIdSection = "achievements";

    static Handle<GameServicesManager> Instance();

    // Wired by the scene.
    RuntimePlatform platform = RuntimePlatform::Android;
    bool authenticationFired = false;

    // True from the first frame until a sign-in or snapshot failure is reported.
    static bool AndroidLoading();
    static void SetAndroidLoading(bool value);

    // Achievement -> platform id, one entry per achievement bit (27).
    const std::map<Enums::Achievement, std::string>& achievementList() const { return achievementList_; }

    static bool IsAchievementCompleted(Enums::Achievement a);
    // Adds a to the profile's record (which saves).
    static void SaveAchievementCompletion(Enums::Achievement a);
    std::string GetAchievementID(Enums::Achievement a) const;

    // Platform reports: nothing is sent in this system.
    void CompleteAchievement(Enums::Achievement a);
    void OpenAchievements();
    void OpenLeaderboards();
    bool IsSignedIn() const { return false; }
    void ReportHighScore(int value);
    void BeatBossAchievement(Enums::EnemyType boss);
    void CheckForStarAchievements();
    void CheckForTeamAchievements();
    void CheckForHeroLevelAchievements(int start, int level);
    void CheckForStoreStarAchievements(int stars);
    // Stars above the first over all stalls; 20 and 50 are the two market milestones (tested,
    // never completed here).
    void CheckForStoreUpgradesAchievemensts();
    void SubscribeToEvents();

    // Notices of the platform that nothing in this system sends.
    void authenticationSucceededEvent(const std::string& message);
    void authenticationFailedEvent(const std::string& message);
    void loadSnapshotFailedEvent(const std::string& message);

    // No manager, not loading (tests).
    static void Reset();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowError() const;
    std::map<Enums::Achievement, std::string> achievementList_;
};

}  // namespace qm
