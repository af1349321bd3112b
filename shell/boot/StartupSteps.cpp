/*
 * Keeps the registered steps in one table shared by all the static methods: Set fills a place, and
 * Run looks it up and calls it with the manager's object.
 */
#include "shell/boot/StartupSteps.h"

#include <map>
#include <set>
#include <string>

#include "platform/core/Log.h"

namespace qm {

namespace {

struct Table {
    std::map<StartupSteps::Place, StartupSteps::Step> steps;
    // The places whose skip has been logged.
    std::set<StartupSteps::Place> told;
};

Table& T() {
    // Built on first use, so a registration made during static initialisation finds it ready.
    static Table table;
    return table;
}

}  // namespace

void StartupSteps::Set(Place place, Step step) { T().steps[place] = std::move(step); }

StartupSteps::Step StartupSteps::Get(Place place) {
    auto it = T().steps.find(place);
    return it == T().steps.end() ? Step{} : it->second;
}

bool StartupSteps::Has(Place place) {
    auto it = T().steps.find(place);
    // An empty function stored for a place counts as no step.
    return it != T().steps.end() && it->second;
}

void StartupSteps::Run(Place place, GameObject& manager) {
    auto it = T().steps.find(place);
    if (it == T().steps.end() || !it->second) {
        // The insertion succeeds only the first time, which limits the warning to one per place.
        if (T().told.insert(place).second)
            Log::Warning("StartupSteps: no step registered at place " + std::to_string(static_cast<int>(place)) +
                         "; the start-up goes on without it");
        return;
    }
    it->second(manager);
}

void StartupSteps::Clear() { T() = Table{}; }

}  // namespace qm
