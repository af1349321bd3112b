#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Log.h"

namespace qm {

// One table row by column title: title -> cell text, both exactly as written.
using ConfigRow = std::map<std::string, std::string>;

// Marks a field of a row type for ParseByAttribute: the column that fills it and, when
// set, the name of the row type's method that converts the cell.
struct CsvFieldAttribute {
    CsvFieldAttribute(std::string _title, std::string _customProc = "")
        : title(std::move(_title)), customProc(std::move(_customProc)) {}
    std::string title;
    std::string customProc;
};

// Editor range of a float pair; no effect at run time.
struct MinMaxRangeAttribute {
    MinMaxRangeAttribute(float min, float max) : minLimit(min), maxLimit(max) {}
    float minLimit;
    float maxLimit;
};

// The columns a row type takes from a table. A row type T describes itself with
//     static void DescribeFields(ConfigFields<T>& f) {
//         f.Property("id", &T::id);                         // ParseConfig: by property name
//         f.Csv({"level"}, &T::level);                      // ParseByAttribute: by column title
//         f.Csv({"cost", "ParseCost"}, &T::cost, &T::ParseCost);
//     }
template <class T>
class ConfigFields {
public:
    // Lenient conversion (ParseConfig): unparsable numbers give 0, other flags false,
    // types other than integer, float, flag and text get their empty value.
    using Lenient = std::function<void(T&, const std::string&)>;
    // Strict conversion (ParseByAttribute): false when the cell does not convert.
    using Strict = std::function<bool(T&, const std::string&)>;

    struct PropertyEntry {
        std::string name;
        Lenient set;
    };
    struct CsvEntry {
        CsvFieldAttribute attribute;
        Strict set;
    };

    template <class V>
    ConfigFields& Property(std::string name, V T::*member);

    template <class V>
    ConfigFields& Csv(CsvFieldAttribute attribute, V T::*member);

    // With a conversion method of the row type, called on the new row with the cell text.
    template <class V, class R>
    ConfigFields& Csv(CsvFieldAttribute attribute, V T::*member, R (T::*customProc)(const std::string&));

    const std::vector<PropertyEntry>& Properties() const { return properties_; }
    const std::vector<CsvEntry>& CsvFields() const { return csv_; }

private:
    std::vector<PropertyEntry> properties_;
    std::vector<CsvEntry> csv_;
};

// Reader of the comma-separated design tables and of JSON text resources.
//
// Cell rules shared by every comma-separated table: one UTF-8 text, a leading byte-order
// mark is never part of the first title, lines end at LF, CR or CR LF, cells split on plain
// commas with no quoting (an empty cell stays empty: n commas give n + 1 cells), cells and
// titles as written, line 1 the column titles, then a number of header lines per table.
//
// The table name given to a reader only names the table in log lines.
class ConfigReader {
public:
    static ConfigReader& Instance();

    // The text resource at a path without extension, as clean UTF-8 with leading byte-order
    // marks removed; empty when missing.
    std::string ReadJsonByResources(std::string_view _path) const;

    // Rows as title -> cell maps in file order. Lines 2 and 3 are skipped, exactly empty
    // lines are skipped and a row whose first cell is empty is dropped.
    std::vector<ConfigRow> ParseToList(std::string_view _content, std::string_view table = {}) const;

    // Rows as new T objects whose properties are named like the (trimmed) titles. The text is
    // split at line feeds only and empty pieces are dropped; pieces 1 and 2 are skipped; a
    // piece of another width than the title line is skipped.
    template <class T>
    std::vector<T> ParseConfig(std::string_view configData, std::string_view table = {}) const;

    // Rows as new T objects filled from their marked fields. A bad title line, a missing column
    // or cell, or a cell that does not convert stops the parse: the error is logged (and given
    // in *error) and no rows are returned.
    template <class T>
    std::vector<T> ParseByAttribute(std::string_view _content, std::string_view table = {},
                                    std::string* error = nullptr) const;

    // Lenient conversion of a cell: integer, float, flag or text; nothing for other types.
    template <class V>
    static std::optional<V> ParseValue(std::string_view value);

    std::map<int, std::string> ParseTitle1(const std::vector<std::string>& title) const;
    std::optional<ConfigRow> ParseContent1(const std::vector<std::string>& content,
                                           const std::map<int, std::string>& titleDic,
                                           std::string_view table = {}, int line = 0) const;
    // Title -> column index; nothing when a title is empty or repeated.
    std::optional<std::map<std::string, int>> ParseTitle2(const std::vector<std::string>& title) const;

    // ---- Shared helpers for tables that read their own lines ----

    static std::string_view StripBom(std::string_view text);
    // Lines ending at LF, CR or CR LF; a final line end gives no extra line.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    static std::vector<std::string> SplitCells(std::string_view line);
    // The same cells into a vector a table reuses from row to row: its strings keep their
    // storage, so a long table allocates for its widest row only.
    static void SplitCells(std::string_view line, std::vector<std::string>& cells);
    // The same cells as views of the line, for a reader that converts each cell where it lies:
    // nothing is copied.
    static void SplitCells(std::string_view line, std::vector<std::string_view>& cells);
    static std::string_view Trim(std::string_view text);

    // Remote row override: when the remote settings hold a non-empty text under remoteKey that
    // splits into as many cells as the row, with the same text in keyColumn, it replaces the
    // row. Returns whether the row was replaced.
    static bool ApplyRowOverride(std::vector<std::string>& cells, std::string_view remoteKey,
                                 std::size_t keyColumn);
    // The same for a row split into views: a replaced row's cells are views of `text`, which
    // then holds the remote text.
    static bool ApplyRowOverride(std::vector<std::string_view>& cells, std::string_view remoteKey,
                                 std::size_t keyColumn, std::string& text);

    // Strict conversions used by ParseByAttribute.
    static bool ConvertInt(std::string_view text, int& out);
    static bool ConvertFloat(std::string_view text, float& out);
    static bool ConvertBool(std::string_view text, bool& out);

private:
    ConfigReader() = default;
    static void LogTable(LogLevel level, std::string_view message, std::string_view table, int line);
    static bool ParseLenientInt(std::string_view text, int& out);
    static bool ParseLenientFloat(std::string_view text, float& out);
};

// ---------------------------------------------------------------------------------------
// Template definitions

template <class V>
std::optional<V> ConfigReader::ParseValue(std::string_view value) {
    if constexpr (std::is_same_v<V, int>) {
        int n = 0;
        if (!ParseLenientInt(value, n)) n = 0;
        return n;
    } else if constexpr (std::is_same_v<V, std::string>) {
        return std::string(value);
    } else if constexpr (std::is_same_v<V, float>) {
        float f = 0.0f;
        if (!ParseLenientFloat(value, f)) f = 0.0f;
        return f;
    } else if constexpr (std::is_same_v<V, bool>) {
        bool b = false;
        if (!ConvertBool(value, b)) b = false;
        return b;
    } else {
        return std::nullopt;
    }
}

template <class T>
template <class V>
ConfigFields<T>& ConfigFields<T>::Property(std::string name, V T::*member) {
    properties_.push_back({std::move(name), [member](T& row, const std::string& cell) {
                               if constexpr (std::is_default_constructible_v<V>) {
                                   auto v = ConfigReader::ParseValue<V>(cell);
                                   row.*member = v ? std::move(*v) : V{};
                               }
                           }});
    return *this;
}

template <class T>
template <class V>
ConfigFields<T>& ConfigFields<T>::Csv(CsvFieldAttribute attribute, V T::*member) {
    csv_.push_back({std::move(attribute), [member](T& row, const std::string& cell) -> bool {
                        if constexpr (std::is_same_v<V, std::string>) {
                            row.*member = cell;
                            return true;
                        } else if constexpr (std::is_same_v<V, int>) {
                            return ConfigReader::ConvertInt(cell, row.*member);
                        } else if constexpr (std::is_same_v<V, float>) {
                            return ConfigReader::ConvertFloat(cell, row.*member);
                        } else if constexpr (std::is_same_v<V, bool>) {
                            return ConfigReader::ConvertBool(cell, row.*member);
                        } else if constexpr (NamedEnum<V>) {
                            // A number gives the member of that value; else the member name.
                            return Enums::TryParse<V>(cell, row.*member);
                        } else {
                            static_assert(!sizeof(V), "unsupported column type: give a conversion method");
                        }
                    }});
    return *this;
}

template <class T>
template <class V, class R>
ConfigFields<T>& ConfigFields<T>::Csv(CsvFieldAttribute attribute, V T::*member,
                                      R (T::*customProc)(const std::string&)) {
    csv_.push_back({std::move(attribute), [member, customProc](T& row, const std::string& cell) -> bool {
                        row.*member = (row.*customProc)(cell);
                        return true;
                    }});
    return *this;
}

template <class T>
std::vector<T> ConfigReader::ParseConfig(std::string_view configData, std::string_view table) const {
    ConfigFields<T> fields;
    T::DescribeFields(fields);

    configData = StripBom(configData);
    std::vector<std::string_view> pieces;
    std::vector<int> lineOf;  // file line of each piece, for log lines
    std::size_t start = 0;
    int lineNo = 0;
    while (start <= configData.size()) {
        ++lineNo;
        std::size_t lf = configData.find('\n', start);
        std::string_view piece =
            configData.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
        if (!piece.empty()) {
            pieces.push_back(piece);
            lineOf.push_back(lineNo);
        }
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
    std::vector<T> result;
    if (pieces.empty()) return result;

    std::vector<std::string> titles = SplitCells(pieces[0]);
    for (auto& t : titles) t = std::string(Trim(t));
    // Column index -> setter of the property named like the title (letter case counts).
    std::vector<const typename ConfigFields<T>::PropertyEntry*> byColumn(titles.size(), nullptr);
    for (std::size_t j = 0; j < titles.size(); ++j)
        for (const auto& p : fields.Properties())
            if (p.name == titles[j]) {
                byColumn[j] = &p;
                break;
            }

    for (std::size_t i = 3; i < pieces.size(); ++i) {
        std::vector<std::string> cells = SplitCells(pieces[i]);
        if (cells.size() != titles.size()) {
            LogTable(LogLevel::Warning,
                     "TABLE ROW SKIPPED: " + std::to_string(cells.size()) + " cells, " +
                         std::to_string(titles.size()) + " titles",
                     table, lineOf[i]);
            continue;
        }
        T row{};
        for (std::size_t j = 0; j < cells.size(); ++j)
            if (byColumn[j]) byColumn[j]->set(row, std::string(Trim(cells[j])));
        result.push_back(std::move(row));
    }
    return result;
}

template <class T>
std::vector<T> ConfigReader::ParseByAttribute(std::string_view _content, std::string_view table,
                                              std::string* error) const {
    ConfigFields<T> fields;
    T::DescribeFields(fields);
    auto fail = [&](const std::string& message, int line) {
        LogTable(LogLevel::Error, message, table, line);
        if (error) *error = message;
        return std::vector<T>{};
    };
    if (error) error->clear();

    std::vector<std::string_view> lines = SplitLines(StripBom(_content));
    if (lines.empty()) return fail("TABLE HAS NO TITLE LINE", 1);
    auto titleMap = ParseTitle2(SplitCells(lines[0]));
    if (!titleMap) return fail("TABLE TITLES EMPTY OR REPEATED", 1);

    std::vector<std::pair<int, const typename ConfigFields<T>::CsvEntry*>> columns;
    for (const auto& f : fields.CsvFields()) {
        auto it = titleMap->find(f.attribute.title);
        if (it == titleMap->end()) return fail("TABLE COLUMN MISSING: " + f.attribute.title, 1);
        columns.emplace_back(it->second, &f);
    }

    std::vector<T> result;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const int lineNo = static_cast<int>(i) + 1;
        std::vector<std::string> cells = SplitCells(lines[i]);
        T row{};
        for (const auto& [column, field] : columns) {
            if (column >= static_cast<int>(cells.size()))
                return fail("TABLE CELL MISSING: " + field->attribute.title, lineNo);
            if (!field->set(row, cells[static_cast<std::size_t>(column)]))
                return fail("TABLE CELL DOES NOT CONVERT: " + field->attribute.title + " = \"" +
                                cells[static_cast<std::size_t>(column)] + "\"",
                            lineNo);
        }
        result.push_back(std::move(row));
    }
    return result;
}

}  // namespace qm
