#pragma once
// The pay-config list is a debug aid: it exists only in builds with the debug aids.
#if QM_DEBUG_TOOLS
#include <string>
#include <vector>

#include "data/ConfigReader.h"

namespace qm {

// One row of the debug pay-config table: the entry's id (which selects the offer screen it
// opens), the product id and a name for the list.
struct DebugPayConfigData {
    int id = 0;
    int productId = 0;
    std::string name;
};

// The design table "data/datacsv/DebugPayConfig" of the debug pay-config list, read once per
// run when the list is first opened. Rows keep their file order; a row whose id or product
// id is not a decimal integer is left out with a log line.
class DebugPayConfigDB {
public:
    static constexpr const char* DataPath = "data/datacsv/DebugPayConfig";

    // Reads the rows when none are read yet, then builds the list when it is empty.
    static void Init();
    static const std::vector<DebugPayConfigData>& GetList();
    // Forgets the rows (tests).
    static void Reset();

private:
    static void InitPayConfigDB();
    static void InitData();
};

}  // namespace qm
#endif
