#pragma once
#include <string>
#include <typeinfo>

namespace qm {

// The class name without namespaces ("qm::OrsinaSDK_WebRequest" -> "OrsinaSDK_WebRequest").
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace qm
