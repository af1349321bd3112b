#pragma once
#include <string>
#include <vector>

namespace qm {

// A shared library opened by its soname when the game first needs it, not by the loader at
// process start: a library the executable does not name costs nothing until a feature that
// uses it runs (a headless run that never rasterises a picture or sends a request never maps
// them). The library and everything it needs are opened with every symbol bound, kept to
// itself (its symbols do not stand in for anyone else's) and never closed: what it handed out
// (functions, threads, handles) stays valid until the process ends, as with a linked library.
// The libraries it needs are opened one at a time before it, each after those it needs itself
// (OpeningOrder), with a short pause between two: the loader holds one lock for the whole of
// an opening, and a thread being started or registering a thread-local object waits for that
// lock, so a library opened beside the start-up in one piece (two dozen libraries, 10 ms and
// more) would keep the main thread waiting at each thread it starts meanwhile.
// It does not log: the first failure is kept as one line (`Failure`) for the caller to write
// where the logger may be used (the logger belongs to the main thread).
class SharedLibrary {
public:
    // Opens the library (or finds it already open); Failure says why when it does not open.
    explicit SharedLibrary(std::string soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The libraries `soname` needs, directly or through others, each after those it needs
    // itself, and then `soname`: found in the folders the loader searches (the run's library
    // path, then the system's) and read from each file's list of needs. A library not found
    // there ends its branch (the loader finds it, or says why, when the library is opened).
    static std::vector<std::string> OpeningOrder(const std::string& soname);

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
    static constexpr unsigned kPauseMicroseconds = 30;
    void* Symbol(const char* name);
    std::string soname_;
    void* handle_ = nullptr;
    std::string failure_;
};

}  // namespace qm
