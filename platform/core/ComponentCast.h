#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"

namespace qm {

// One thread's table of a ComponentCast<T>: the classes met so far, each with where its T part
// sits in its objects (or that it has none).
struct CastTable {
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool is = false;
    };
    // Open addressing, a power of two in size, at most half full.
    std::vector<Entry> slots = std::vector<Entry>(64);
    std::size_t used = 0;
    // A new table owned by the calling thread, freed when it ends. A thread-local object with
    // a destructor is registered with the C runtime on its thread's first use of it, under the
    // loader's lock (so the registration waits for a library being opened meanwhile): all the
    // tables of a thread are registered once, through one owner.
    static CastTable* ForThisThread();
};

// A component as T, or null when it is none: the same answer as dynamic_cast<T*>, found once
// per component class and remembered. Objects are searched for their components many times
// a frame (drawing, touch, alpha), and a failing dynamic_cast walks the class tree comparing
// type names. A class's layout is fixed, so where the T part sits inside an object (or that
// it has none, or more than one) is the same for every object of that class: the table maps
// the class's type_info to that offset. The table is per thread, so tests on other threads
// keep their own.
template <class T>
T* ComponentCast(Component* c) {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        // Trivially destructible, so that its first use on a thread registers nothing: the
        // tables are freed with their thread by the one owner they share.
        static thread_local CastTable* tablePtr = nullptr;
        if (!tablePtr) tablePtr = CastTable::ForThisThread();
        CastTable& table = *tablePtr;
        const std::type_info* type = &typeid(*c);
        auto home = [](const std::type_info* t, std::size_t size) {
            return (reinterpret_cast<std::uintptr_t>(t) >> 4) * 0x9E3779B97F4A7C15ull >> 7 & (size - 1);
        };
        std::size_t i = home(type, table.slots.size());
        for (;; i = (i + 1) & (table.slots.size() - 1)) {
            const CastTable::Entry& e = table.slots[i];
            if (e.type == type)
                return e.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset) : nullptr;
            if (!e.type) break;
        }
        T* t = dynamic_cast<T*>(c);
        if (2 * (table.used + 1) > table.slots.size()) {
            std::vector<CastTable::Entry> old(table.slots.size() * 2);
            old.swap(table.slots);
            for (const CastTable::Entry& e : old) {
                if (!e.type) continue;
                std::size_t j = home(e.type, table.slots.size());
                while (table.slots[j].type) j = (j + 1) & (table.slots.size() - 1);
                table.slots[j] = e;
            }
            i = home(type, table.slots.size());
            while (table.slots[i].type) i = (i + 1) & (table.slots.size() - 1);
        }
        CastTable::Entry& e = table.slots[i];
        e.type = type;
        e.is = t != nullptr;
        e.offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : 0;
        ++table.used;
        return t;
    }
}

}  // namespace qm
