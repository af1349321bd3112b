/*
 * Holds the one selection record, created on first use and reset in place.
 */
#include "data/StallSelection.h"

namespace qm {

StallSelection& StallSelection::Current() {
    static StallSelection selected;
    return selected;
}

void StallSelection::Reset() { Current() = StallSelection{}; }

}  // namespace qm
