/*
 * Demangles a type's run-time name and strips it to the bare class name, falling back to the raw
 * name when demangling fails.
 */
#include "framework/core/ShortTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace qm {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? std::string(demangled.get()) : std::string(type.name());
    // Drop template arguments, then the namespaces.
    if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
    // Arguments had to go first: in "a::Box<b::Item>" the last "::" lies inside them.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace qm
