/*
 * Reads one level of a JSON object or array and hands out each value as text, leaving nested
 * objects and arrays as raw JSON that can be passed in again. ReadObject and ReadArray drive a
 * Cursor over the input; nested values are checked by ReadValueText and SkipComposite calling each
 * other, with a depth limit. ReadObject keeps what it read before an error and tells so through
 * its flags, while ReadArray gives all or nothing.
 */
#include "framework/storage/ProfileJsonReader.h"

#include <cstdint>

namespace qm {
namespace {

// Nested arrays and objects deeper than this are refused (and so are no value).
constexpr int kMaxDepth = 64;

// Walks a text it does not own, which must outlive it. A failed read leaves the position where it
// stopped, with no way back, so callers give up at the first false; only a failed Take leaves the
// position unmoved.
class Cursor {
public:
    explicit Cursor(std::string_view t) : t_(t) {}

    void SkipBlanks() {
        while (pos_ < t_.size() && (t_[pos_] == ' ' || t_[pos_] == '\t' || t_[pos_] == '\n' || t_[pos_] == '\r'))
            ++pos_;
    }
    bool AtEnd() const { return pos_ >= t_.size(); }
    char Peek() const { return pos_ < t_.size() ? t_[pos_] : '\0'; }
    bool Take(char c) {
        // Peek gives '\0' at the end as well as for a real zero byte, so AtEnd tells the two
        // apart.
        if (Peek() != c || AtEnd()) return false;
        ++pos_;
        return true;
    }

    // A string at the cursor, decoded.
    bool ReadString(std::string& out) {
        out.clear();
        if (!Take('"')) return false;
        while (pos_ < t_.size()) {
            // Plain bytes go in one append.
            std::size_t j = pos_;
            while (j < t_.size() && t_[j] != '"' && t_[j] != '\\') ++j;
            out.append(t_.data() + pos_, j - pos_);
            pos_ = j;
            // The input ended before the closing quote. out may hold part of the string by now, so
            // it counts only when true is returned.
            if (pos_ >= t_.size()) return false;
            if (t_[pos_] == '"') {
                ++pos_;
                return true;
            }
            ++pos_;  // backslash
            if (pos_ >= t_.size()) return false;
            const char e = t_[pos_++];
            switch (e) {
                case '"': out.push_back('"'); break;
                case '\\': out.push_back('\\'); break;
                case '/': out.push_back('/'); break;
                case 'b': out.push_back('\b'); break;
                case 'f': out.push_back('\f'); break;
                case 'n': out.push_back('\n'); break;
                case 'r': out.push_back('\r'); break;
                case 't': out.push_back('\t'); break;
                case 'u': {
                    std::uint32_t cp = 0;
                    if (!Hex4(cp)) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        std::uint32_t lo = 0;
                        if (!Take('\\') || !Take('u') || !Hex4(lo) || lo < 0xDC00 || lo > 0xDFFF) return false;
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        return false;
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default: return false;
            }
        }
        return false;
    }

    // Any value at the cursor, as text: see the class comment.
    bool ReadValueText(std::string& out, int depth) {
        SkipBlanks();
        const char c = Peek();
        if (AtEnd()) return false;
        if (c == '"') return ReadString(out);
        if (c == '[' || c == '{') {
            const std::size_t start = pos_;
            if (!SkipComposite(depth)) return false;
            // The raw slice, blanks and escapes included, so ReadObject or ReadArray can read it
            // later.
            out.assign(t_.data() + start, pos_ - start);
            return true;
        }
        // Number or literal: its own spelling.
        const std::size_t start = pos_;
        // Takes letters and digits of any kind in one go, so that "12abc" is refused as a whole
        // instead of being read as 12 with something behind it.
        while (pos_ < t_.size()) {
            const char d = t_[pos_];
            if ((d >= '0' && d <= '9') || (d >= 'a' && d <= 'z') || (d >= 'A' && d <= 'Z') || d == '-' || d == '+' ||
                d == '.')
                ++pos_;
            else
                break;
        }
        if (pos_ == start) return false;
        out.assign(t_.data() + start, pos_ - start);
        // null becomes an empty text, the same as "", and both callers leave such values out.
        // Numbers keep their spelling: 1.50 stays "1.50", with no rounding.
        if (out == "null") out.clear();
        return IsLiteral(out);
    }

    std::size_t Position() const { return pos_; }

private:
    static bool IsLiteral(const std::string& s) {
        // Empty is accepted because the caller has just turned null into it.
        if (s.empty() || s == "true" || s == "false") return true;
        // A JSON number.
        std::size_t i = 0;
        if (i < s.size() && s[i] == '-') ++i;
        if (i >= s.size()) return false;
        // A leading zero must stand alone: for "01" the scan stops after the 0, and the length
        // check at the end refuses it. "-0.5e3" passes, while "+1", "1." and "1e" do not.
        if (s[i] == '0') {
            ++i;
        } else if (s[i] >= '1' && s[i] <= '9') {
            while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        } else {
            return false;
        }
        if (i < s.size() && s[i] == '.') {
            ++i;
            const std::size_t d = i;
            while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
            if (i == d) return false;
        }
        if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
            ++i;
            if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
            const std::size_t d = i;
            while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
            if (i == d) return false;
        }
        return i == s.size();
    }

    bool SkipComposite(int depth) {
        // Bounds the recursion. The outermost object or array is read by the callers, who pass
        // depth 1, so 64 levels are accepted in all and the 65th is refused.
        if (depth >= kMaxDepth) return false;
        const char open = t_[pos_++];
        const char close = open == '[' ? ']' : '}';
        SkipBlanks();
        if (Take(close)) return true;
        std::string scratch;
        while (true) {
            if (open == '{') {
                SkipBlanks();
                if (!ReadString(scratch)) return false;
                SkipBlanks();
                if (!Take(':')) return false;
            }
            // A trailing comma fails here, since a closing bracket starts no value; in an object
            // it fails earlier, at the missing key.
            if (!ReadValueText(scratch, depth + 1)) return false;
            SkipBlanks();
            if (Take(close)) return true;
            if (!Take(',')) return false;
        }
    }

    bool Hex4(std::uint32_t& out) {
        // All four digits must be present, so the loop needs no further range check.
        if (pos_ + 4 > t_.size()) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = t_[pos_++];
            out <<= 4;
            if (h >= '0' && h <= '9') out |= static_cast<std::uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f') out |= static_cast<std::uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') out |= static_cast<std::uint32_t>(h - 'A' + 10);
            else return false;
        }
        return true;
    }

    // Gets code points up to 0x10FFFF without surrogates, which ReadString has sorted out. 0xE9
    // takes two bytes: 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    static void AppendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    std::string_view t_;
    std::size_t pos_ = 0;
};

}  // namespace

const std::string* ProfileJsonReader::Object::Find(std::string_view key) const {
    auto it = members.find(std::string(key));
    return it == members.end() ? nullptr : &it->second;
}

ProfileJsonReader::Object ProfileJsonReader::ReadObject(std::string_view text) {
    Object result;
    Cursor c(text);
    c.SkipBlanks();
    if (!c.Take('{')) return result;
    result.isObject = true;
    c.SkipBlanks();
    std::string key, value;
    if (!c.Take('}')) {
        while (true) {
            c.SkipBlanks();
            if (!c.ReadString(key)) return result;
            c.SkipBlanks();
            if (!c.Take(':')) return result;
            if (!c.ReadValueText(value, 1)) return result;
            ++result.membersRead;
            // Counted above but not stored when empty. For a repeated key the last non-empty value
            // wins: {"a":1,"a":2} gives "2", and {"a":1,"a":null} keeps "1".
            if (!value.empty()) result.members[key] = value;
            c.SkipBlanks();
            if (c.Take('}')) break;
            if (!c.Take(',')) return result;
        }
    }
    c.SkipBlanks();
    // Reached only after the closing brace; anything but blanks behind it makes the object
    // incomplete, though its members are kept.
    result.complete = c.AtEnd();
    return result;
}

std::optional<std::vector<std::string>> ProfileJsonReader::ReadArray(std::string_view text) {
    Cursor c(text);
    c.SkipBlanks();
    if (!c.Take('[')) return std::nullopt;
    std::vector<std::string> out;
    c.SkipBlanks();
    if (!c.Take(']')) {
        std::string value;
        while (true) {
            if (!c.ReadValueText(value, 1)) return std::nullopt;
            // Empty values are dropped and later ones move up: ["a",null,"b"] gives two elements,
            // so an index here need not match the position in the JSON.
            if (!value.empty()) out.push_back(value);
            c.SkipBlanks();
            if (c.Take(']')) break;
            if (!c.Take(',')) return std::nullopt;
        }
    }
    c.SkipBlanks();
    // Text behind the closing bracket refuses the whole array, whereas "[]" gives an empty vector,
    // not nullopt.
    if (!c.AtEnd()) return std::nullopt;
    return out;
}

}  // namespace qm
