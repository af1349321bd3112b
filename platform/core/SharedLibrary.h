#pragma once
#include <string>

namespace qm {

// A shared library opened by its soname when the game first needs it, not by the loader at
// process start: a library the executable does not name costs nothing until a feature that
// uses it runs (a headless run that never rasterises a picture or sends a request never maps
// them). The library and everything it needs are opened at once (every symbol bound), kept to
// itself (its symbols do not stand in for anyone else's) and never closed: what it handed out
// (functions, threads, handles) stays valid until the process ends, as with a linked library.
// It does not log: the first failure is kept as one line (`Failure`) for the caller to write
// where the logger may be used (the logger belongs to the main thread).
class SharedLibrary {
public:
    // Opens the library (or finds it already open); Failure says why when it does not open.
    explicit SharedLibrary(std::string soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    const std::string& Soname() const { return soname_; }
    // Opened, and every function asked for so far found.
    bool Usable() const { return failure_.empty(); }
    // The first thing that went wrong, as one line: "LIBRARY NOT LOADED: <soname>: <why>" or
    // "LIBRARY FUNCTION NOT FOUND: <soname>: <name>". Empty while Usable.
    const std::string& Failure() const { return failure_; }

    // The function `name` of the library or of one it needs, into `function`; false (and
    // `function` null) when the library did not open or has no such function.
    template <class F>
    bool Find(F*& function, const char* name) {
        function = reinterpret_cast<F*>(Symbol(name));
        return function != nullptr;
    }

private:
    void* Symbol(const char* name);
    std::string soname_;
    void* handle_ = nullptr;
    std::string failure_;
};

}  // namespace qm
