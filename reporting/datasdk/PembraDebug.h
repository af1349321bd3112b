#pragma once
#include <initializer_list>
#include <string>

namespace qm {

// The data-reporting client's log: on until the settings are read, then as they say. Items
// are joined by two blanks behind the tag. The client never hands it an id, a secret, an
// address or a body.
class PembraDebug {
public:
    static inline bool debug = true;
    static constexpr const char* tag = "PembraDebug:";
    static void Log(std::initializer_list<std::string> message);
};

}  // namespace qm
