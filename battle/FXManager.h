#pragma once
#include <vector>

#include "data/Enums.h"
#include "platform/core/Time.h"
#include "platform/core/Vec.h"

namespace qm {

class Tile;

// The battle's effects. Until the effect pools are built this only notes what the board
// asked for, so that the board's requests can be checked; nothing is drawn.
class FXManager {
public:
    struct Request {
        Enums::AnimatedFXtype type = Enums::AnimatedFXtype::None;  // None: a tile's collection flight
        Vec3 position{0, 0, 0};
        Enums::TileType colour = Enums::TileType::None;
        int delay = 0;
        float time = 0;  // game time of the request
    };

    // A pooled sprite-sheet effect at a world position.
    static void ShowAnimatedFX(Enums::AnimatedFXtype type, Vec3 position) {
        Note({type, position, Enums::TileType::None, 0, Time::Now()});
    }
    // The flight of a claimed tile's icon to its heroes.
    static void ShowCollectionFX(Enums::TileType colour, Vec3 position, int delay) {
        Note({Enums::AnimatedFXtype::None, position, colour, delay, Time::Now()});
    }

    // The latest requests, oldest first (the oldest half goes when 512 are kept).
    static const std::vector<Request>& Requests() { return Store(); }
    static void Reset() { Store().clear(); }

private:
    static std::vector<Request>& Store() {
        static std::vector<Request> requests;
        return requests;
    }
    static void Note(Request r) {
        auto& s = Store();
        if (s.size() >= 512) s.erase(s.begin(), s.begin() + 256);
        s.push_back(r);
    }
};

}  // namespace qm
