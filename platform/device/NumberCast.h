#pragma once
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace qm {

// Range-checked conversion of numbers to integer types, shared by every reader that turns a
// number from outside (a JSON value, a parsed or computed double) into an integer. A value the
// target type cannot hold gives nothing, never a wrapped or undefined result; the caller logs
// it and takes its fallback.
class NumberCast {
public:
    template <class T>
    static constexpr bool kInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

    // n as T, when T holds it.
    template <class T, class U>
        requires(kInteger<T> && kInteger<U>)
    static std::optional<T> FromInteger(U n) {
        if (!std::in_range<T>(n)) return std::nullopt;
        return static_cast<T>(n);
    }

    // The whole part of d (truncated toward zero) as T, when T holds it; nothing for NaN and
    // the infinities. The bounds are exact powers of two rather than T's limits converted to
    // double, which may round up: 9.223372036854775807e18 is 2^63 as a double and is refused
    // for a 64-bit integer, while 2147483647.5 reads as 2147483647.
    template <class T>
        requires kInteger<T>
    static std::optional<T> FromDouble(double d) {
        if (!std::isfinite(d)) return std::nullopt;
        const double whole = std::trunc(d);
        const double past = std::ldexp(1.0, std::numeric_limits<T>::digits);  // max + 1
        const double lowest = std::is_signed_v<T> ? -past : 0.0;
        if (whole < lowest || whole >= past) return std::nullopt;
        return static_cast<T>(whole);
    }
};

}  // namespace qm
