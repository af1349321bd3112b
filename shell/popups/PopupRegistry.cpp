/*
 * Holds the popup entries and the noted misses in two process-wide containers, and copies each
 * entry's builder into the engine's template store. Register does both for one kind, while
 * RegisterTemplates repeats the second step for all kinds after the store was emptied.
 */
#include "shell/popups/PopupRegistry.h"

#include <map>
#include <set>

#include "shell/popups/PopupHelper.h"

namespace qm {

namespace {

// Built on first use, so a registration that runs during static initialisation still finds a
// constructed map.
std::map<Enums::Popups, PopupRegistry::Entry>& Entries() {
    static std::map<Enums::Popups, PopupRegistry::Entry> entries;
    return entries;
}

std::set<Enums::Popups>& Misses() {
    static std::set<Enums::Popups> misses;
    return misses;
}

void RegisterTemplate(Enums::Popups kind, const PopupRegistry::Entry& entry) {
    const std::string path = PopupHelper::kPopupFolder + Enums::ToString(kind);
    // A template already at the path stays, so registering a kind again replaces its entry at once
    // but not a builder the store already holds.
    if (entry.build && !Templates::Exists(path)) Templates::Register(path, entry.build);
}

}  // namespace

void PopupRegistry::Register(Enums::Popups kind, Entry entry) {
    Entry& slot = Entries()[kind] = std::move(entry);
    RegisterTemplate(kind, slot);
}

const PopupRegistry::Entry* PopupRegistry::Find(Enums::Popups kind) {
    auto it = Entries().find(kind);
    return it == Entries().end() ? nullptr : &it->second;
}

std::vector<Enums::Popups> PopupRegistry::Kinds() {
    std::vector<Enums::Popups> kinds;
    kinds.reserve(Entries().size());
    for (const auto& [kind, entry] : Entries()) kinds.push_back(kind);
    return kinds;
}

void PopupRegistry::RegisterTemplates() {
    for (const auto& [kind, entry] : Entries()) RegisterTemplate(kind, entry);
}

// insert reports whether the kind was new: true on the first call for a kind, false on the second.
bool PopupRegistry::FirstMiss(Enums::Popups kind) { return Misses().insert(kind).second; }

void PopupRegistry::Clear() {
    Entries().clear();
    Misses().clear();
}

}  // namespace qm
