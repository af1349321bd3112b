/*
 * Works in two stages on one static state: the file is parsed into raw rows, and these are
 * converted into the typed entries that GetList hands out. Init has to run before GetList has
 * anything to return.
 */
#include "shell/debug/DebugPayConfigDB.h"
#if QM_DEBUG_TOOLS
#include "platform/core/Log.h"

namespace qm {

namespace {

struct TableState {
    std::vector<ConfigRow> PayConfigData;
    std::vector<DebugPayConfigData> PayConfigDatas;
};

TableState& S() {
    static TableState s;
    return s;
}

// Returns a pointer into the row, or null when the column is absent; it is valid only as long as
// the row is.
const std::string* Cell(const ConfigRow& row, const char* title) {
    auto it = row.find(title);
    return it == row.end() ? nullptr : &it->second;
}

}  // namespace

void DebugPayConfigDB::Init() {
    // Only a filled list ends the work here. After a missing file or a table without a usable row,
    // the next call tries again and logs again.
    if (!S().PayConfigDatas.empty()) return;
    if (S().PayConfigData.empty()) InitPayConfigDB();
    InitData();
}

const std::vector<DebugPayConfigData>& DebugPayConfigDB::GetList() { return S().PayConfigDatas; }

void DebugPayConfigDB::Reset() { S() = TableState{}; }

void DebugPayConfigDB::InitPayConfigDB() {
    const std::string text = ConfigReader::Instance().ReadJsonByResources(DataPath);
    if (text.empty()) {
        Log::Warning(std::string("DEBUG PAY CONFIG TABLE MISSING: ") + DataPath);
        return;
    }
    S().PayConfigData = ConfigReader::Instance().ParseToList(text, "DebugPayConfig");
}

void DebugPayConfigDB::InitData() {
    for (const ConfigRow& row : S().PayConfigData) {
        const std::string* id = Cell(row, "id");
        const std::string* product = Cell(row, "productId");
        const std::string* name = Cell(row, "name");
        DebugPayConfigData d;
        // The null tests come first, so a missing column skips the row before anything is
        // dereferenced.
        if (!id || !product || !ConfigReader::ConvertInt(*id, d.id) || !ConfigReader::ConvertInt(*product, d.productId)) {
            Log::Warning("DEBUG PAY CONFIG ROW SKIPPED: id " + Log::Printable(id ? *id : std::string()));
            continue;
        }
        // A missing name doesn't cost the row its place; it gets an empty one.
        d.name = name ? *name : std::string();
        S().PayConfigDatas.push_back(std::move(d));
    }
}

}  // namespace qm
#endif
