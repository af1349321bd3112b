/*
 * Holds the installed player, reports and alert in one static record and forwards the archive's
 * questions to them. A hook that is not set has a fallback: empty text, no action or NotShown.
 * Nothing is locked.
 */
#include "framework/storage/ArchiveHooks.h"

#include <algorithm>
#include <utility>

namespace qm {
namespace {

struct Installed {
    ArchiveHooks::Player player;
    ArchiveHooks::Reports reports;
    ArchiveHooks::RetryAlert retryAlert;
};

// Built on first use, so an installer that runs during static initialisation still finds the
// record ready.
Installed& Hooks() {
    static Installed hooks;
    return hooks;
}

}  // namespace

// Each hook is copied before it runs, so one that installs a new part while it runs does not
// destroy itself.

void ArchiveHooks::SetPlayer(Player player) { Hooks().player = std::move(player); }

void ArchiveHooks::SetReports(Reports reports) { Hooks().reports = std::move(reports); }

void ArchiveHooks::SetRetryAlert(RetryAlert alert) { Hooks().retryAlert = std::move(alert); }

void ArchiveHooks::Reset() { Hooks() = Installed{}; }

// Both the key and the reader are required; the list of device-only keys may be empty.
bool ArchiveHooks::HasPlayer() {
    const Player& p = Hooks().player;
    return !p.profileKey.empty() && p.localProfileText;
}

// Refers to the live record, so a later SetPlayer or Reset changes the text behind it.
const std::string& ArchiveHooks::ProfileKey() { return Hooks().player.profileKey; }

std::string ArchiveHooks::LocalProfileText() {
    auto read = Hooks().player.localProfileText;
    return read ? read() : std::string();
}

bool ArchiveHooks::IsDeviceOnlyKey(std::string_view key) {
    const std::vector<std::string>& keys = Hooks().player.deviceOnlyKeys;
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void ArchiveHooks::Event(const Json& properties) {
    if (auto hook = Hooks().reports.event) hook(properties);
}

void ArchiveHooks::EventWithoutProperties(std::string_view eventName) {
    if (auto hook = Hooks().reports.eventWithoutProperties) hook(eventName);
}

void ArchiveHooks::ArchivesDataError(Json data) {
    if (auto hook = Hooks().reports.archivesDataError) hook(std::move(data));
}

ArchiveHooks::AlertAnswer ArchiveHooks::ShowRetryAlert(const std::string& text, std::function<void()> quit,
                                                      std::function<void()> retry) {
    if (auto hook = Hooks().retryAlert) return hook(text, std::move(quit), std::move(retry));
    // Neither quit nor retry has run at this point, so the caller must go on from the answer
    // itself.
    return AlertAnswer::NotShown;
}

}  // namespace qm
