/*
 * Reads design tables and JSON text: it cleans and splits raw text, converts cells and builds
 * rows. Table text passes through StripBom, SplitLines and SplitCells, and ParseToList then pairs
 * the cells with the titles of the first line. The row templates in the header use the same
 * splitters and converters, so a change to a helper here reaches them too. The reader keeps no
 * data between calls. Many results are views, so the text they were cut from must outlive them.
 */
#include "data/ConfigReader.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <set>

#include "platform/device/RemoteSettings.h"
#include "platform/core/Resources.h"

namespace qm {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Replaces every byte sequence that is not valid UTF-8 by U+FFFD, as a UTF-8 decoder does.
std::string CleanUtf8(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        // A run of ASCII bytes (most of a design file) is copied at once, found eight bytes at
        // a time.
        std::size_t run = i;
        // The mask tests the top bit of all eight bytes together, so byte order does not matter;
        // memcpy allows the read at an unaligned position. The loop after this one finds the exact
        // end of the run.
        for (std::uint64_t word; run + 8 <= in.size(); run += 8) {
            std::memcpy(&word, in.data() + run, 8);
            if (word & 0x8080808080808080ULL) break;
        }
        while (run < in.size() && static_cast<unsigned char>(in[run]) < 0x80) ++run;
        if (run > i) {
            out.append(in.substr(i, run - i));
            i = run;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(in[i]);
        // A length of 0 marks a byte that cannot start a sequence, such as a stray continuation
        // byte.
        std::size_t len = 0;
        // min is the smallest code point that needs this length. It rejects overlong forms: C0 80
        // decodes to 0, below 0x80.
        unsigned int min = 0, cp = 0;
        if ((c & 0xE0) == 0xC0) {
            len = 2, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4, min = 0x10000, cp = c & 0x07;
        }
        // The whole sequence must fit in the input before its continuation bytes are read.
        bool ok = len > 0 && i + len <= in.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            const unsigned char n = static_cast<unsigned char>(in[i + k]);
            if ((n & 0xC0) != 0x80) ok = false;
            // Each continuation byte adds six bits: C3 A9 gives 3 * 64 + 41 = 233, which is
            // U+00E9.
            cp = (cp << 6) | (n & 0x3F);
        }
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (ok) {
            out.append(in.substr(i, len));
            i += len;
        } else {
            out.append("\xEF\xBF\xBD");
            // Only one byte is skipped, so a good character after a broken start survives: E2 41
            // gives U+FFFD and then "A".
            ++i;
        }
    }
    return out;
}

}  // namespace

ConfigReader& ConfigReader::Instance() {
    static ConfigReader instance;
    return instance;
}

void ConfigReader::LogTable(LogLevel level, std::string_view message, std::string_view table, int line) {
    std::string text(message);
    if (!table.empty() || line > 0) {
        text += " (";
        if (!table.empty()) text += std::string(table);
        if (line > 0) text += (table.empty() ? "line " : ", line ") + std::to_string(line);
        text += ")";
    }
    Log::Write(level, text);
}

std::string ConfigReader::ReadJsonByResources(std::string_view _path) const {
    std::string text;
    if (auto loaded = Resources::LoadText(_path)) {
        text = CleanUtf8(*loaded);
    } else {
        Log::Error("not found json file: " + std::string(_path));
    }
    // A missing resource logs both the error above and this warning, because its text is empty as
    // well.
    if (text.empty()) Log::Warning("file not exit or empty: " + std::string(_path));
    // Counts all leading marks first and erases them in one step. StripBom, in contrast, removes a
    // single mark.
    std::size_t marks = 0;
    while (std::string_view(text).substr(marks, kBom.size()) == kBom) marks += kBom.size();
    text.erase(0, marks);
    return text;
}

std::string_view ConfigReader::StripBom(std::string_view text) {
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    return text;
}

// Empty lines in the middle are kept, so index + 1 is the line number in the file, which the
// parsers rely on in their log lines. "a\r\n\r\nb" gives "a", "" and "b".
std::vector<std::string_view> ConfigReader::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(text.substr(start, i - start));
            // Steps over the LF of a CR LF pair, which would otherwise count as a further empty
            // line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> ConfigReader::SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    SplitCells(line, cells);
    return cells;
}

// The line must not be a view into one of the strings in cells, since those are overwritten while
// the line is still being read.
void ConfigReader::SplitCells(std::string_view line, std::vector<std::string>& cells) {
    std::size_t n = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        const std::string_view cell = line.substr(start, comma == std::string_view::npos ? comma : comma - start);
        if (n < cells.size())
            cells[n].assign(cell);
        else
            cells.emplace_back(cell);
        ++n;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // Drops cells left over from a wider earlier row.
    cells.resize(n);
}

void ConfigReader::SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ',') continue;
        cells.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    // Runs even for an empty line or after a final comma, so there is at least one cell: "a,"
    // gives "a" and "".
    cells.push_back(line.substr(start));
}

std::string_view ConfigReader::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Blanks around the number and one sign are accepted, anything else fails, and out changes only on
// success.
bool ConfigReader::ParseLenientInt(std::string_view text, int& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    long long n = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        n = n * 10 + (c - '0');
        // Stopping here keeps n far from overflowing however long the text is. The limit is one
        // above the largest int so that "-2147483648" still gets through; the check after the sign
        // is applied rejects the positive value.
        if (n > 2147483648LL) return false;
    }
    if (negative) n = -n;
    if (n > 2147483647LL || n < -2147483648LL) return false;
    out = static_cast<int>(n);
    return true;
}

// The text is checked by hand and copied to plain without group commas, so strtof never sees forms
// such as "inf" or "0x10". out changes only on success.
bool ConfigReader::ParseLenientFloat(std::string_view text, float& out) {
    text = Trim(text);
    // Invariant number form: sign, digits with optional group commas, point, exponent.
    std::string plain;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain.push_back(text[i++]);
    bool digits = false;
    // A comma counts as a group mark only after a digit: "1,234.5" becomes "1234.5", while ",5"
    // fails. Positions of the commas are not checked.
    while (i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && digits))) {
        if (text[i] != ',') {
            plain.push_back(text[i]);
            digits = true;
        }
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        plain.push_back(text[i++]);
        while (i < text.size() && IsDigit(text[i])) {
            plain.push_back(text[i++]);
            digits = true;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
    if (!digits) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain.push_back(text[i++]);
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain.push_back(text[i++]);
        bool expDigits = false;
        while (i < text.size() && IsDigit(text[i])) {
            plain.push_back(text[i++]);
            expDigits = true;
        }
        if (!expDigits) return false;
    }
    if (i != text.size()) return false;
    char* end = nullptr;
    const float f = std::strtof(plain.c_str(), &end);
    // Rejects text that strtof did not read to its end, and values too large for a float, such as
    // "1e99", which become infinite.
    if (end != plain.c_str() + plain.size() || !std::isfinite(f)) return false;
    out = f;
    return true;
}

bool ConfigReader::ConvertInt(std::string_view text, int& out) { return ParseLenientInt(text, out); }

bool ConfigReader::ConvertFloat(std::string_view text, float& out) { return ParseLenientFloat(text, out); }

bool ConfigReader::ConvertBool(std::string_view text, bool& out) {
    text = Trim(text);
    auto equalsNoCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char x = a[i];
            if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
            // Only the cell's letters are lowered, so b must be given in lower case.
            if (x != b[i]) return false;
        }
        return true;
    };
    if (equalsNoCase(text, "true")) {
        out = true;
        return true;
    }
    if (equalsNoCase(text, "false")) {
        out = false;
        return true;
    }
    // Numbers are not flags: "1" and "0" fail, and out is left alone.
    return false;
}

std::map<int, std::string> ConfigReader::ParseTitle1(const std::vector<std::string>& title) const {
    std::map<int, std::string> titles;
    for (std::size_t i = 0; i < title.size(); ++i) titles[static_cast<int>(i)] = title[i];
    return titles;
}

std::optional<ConfigRow> ConfigReader::ParseContent1(const std::vector<std::string>& content,
                                                     const std::map<int, std::string>& titleDic,
                                                     std::string_view table, int line) const {
    // An empty first cell drops the row without a log line. The cell is not trimmed, so one
    // holding a space keeps the row.
    if (content.empty() || content[0].empty()) return std::nullopt;
    ConfigRow row;
    for (std::size_t i = 0; i < content.size(); ++i) {
        auto it = titleDic.find(static_cast<int>(i));
        if (it == titleDic.end()) {
            // A surplus cell is logged and left out, but the row is kept. A row that is too short
            // simply lacks the later titles, so callers must expect missing keys.
            LogTable(LogLevel::Warning, "The table format error: cell " + std::to_string(i) + " has no title",
                     table, line);
            continue;
        }
        row.emplace(it->second, content[i]);  // a repeated title keeps its first column
    }
    return row;
}

std::optional<std::map<std::string, int>> ConfigReader::ParseTitle2(const std::vector<std::string>& title) const {
    std::map<std::string, int> columns;
    for (std::size_t i = 0; i < title.size(); ++i) {
        // A comma at the end of the title line also creates an empty title, and so no result.
        if (title[i].empty()) return std::nullopt;
        if (!columns.emplace(title[i], static_cast<int>(i)).second) return std::nullopt;
    }
    return columns;
}

std::vector<ConfigRow> ConfigReader::ParseToList(std::string_view _content, std::string_view table) const {
    std::vector<ConfigRow> rows;
    std::vector<std::string_view> lines = SplitLines(StripBom(_content));
    if (lines.empty()) {
        LogTable(LogLevel::Warning, "TABLE IS EMPTY", table, 0);
        return rows;
    }
    std::vector<std::string> titleCells = SplitCells(lines[0]);
    // Serves the warning only; the first column is kept by the emplace in ParseContent1.
    std::set<std::string> seen;
    for (const auto& t : titleCells)
        if (!seen.insert(t).second)
            LogTable(LogLevel::Warning, "The table format error: repeated title \"" + t + "\", first column kept",
                     table, 1);
    const auto titleDic = ParseTitle1(titleCells);
    std::vector<std::string> cells;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        // The vector is reused between rows, which is safe because ParseContent1 copies the cells
        // into the row.
        SplitCells(lines[i], cells);
        if (auto row = ParseContent1(cells, titleDic, table, static_cast<int>(i) + 1))
            rows.push_back(std::move(*row));
    }
    return rows;
}

namespace {
// The remote row under remoteKey when it replaces a row of `cells`: as many cells, the same
// key cell. Empty when there is none or it does not fit. The caller splits the text it keeps
// (the views the check splits into are of this function's own copy).
template <class Cell>
std::string FittingRemoteRow(const std::vector<Cell>& cells, std::string_view remoteKey, std::size_t keyColumn) {
    if (remoteKey.empty() || !RemoteSettings::HasKey(remoteKey)) return {};
    std::string remote = RemoteSettings::GetString(remoteKey, "");
    if (remote.empty()) return {};
    std::vector<std::string_view> replacement;
    ConfigReader::SplitCells(remote, replacement);
    // The width is checked first, so the key comparison below stays in range for both rows. With
    // key column 0, the row "7,Sword,100" can be replaced by "7,Sword,120", but not by
    // "8,Sword,120" or "7,Sword".
    if (replacement.size() != cells.size() || keyColumn >= cells.size()) return {};
    if (replacement[keyColumn] != std::string_view(cells[keyColumn])) return {};
    return remote;
}
}  // namespace

bool ConfigReader::ApplyRowOverride(std::vector<std::string>& cells, std::string_view remoteKey,
                                    std::size_t keyColumn) {
    const std::string remote = FittingRemoteRow(cells, remoteKey, keyColumn);
    // An empty result means no replacement, and cells keeps its old content.
    if (remote.empty()) return false;
    SplitCells(remote, cells);
    return true;
}

bool ConfigReader::ApplyRowOverride(std::vector<std::string_view>& cells, std::string_view remoteKey,
                                    std::size_t keyColumn, std::string& text) {
    std::string remote = FittingRemoteRow(cells, remoteKey, keyColumn);
    if (remote.empty()) return false;
    // The text must reach its final place before it is split, because moving a short string can
    // relocate its characters. For the same reason the caller must not change or move text while
    // it uses cells.
    text = std::move(remote);
    SplitCells(text, cells);  // views of the text kept
    return true;
}

}  // namespace qm
