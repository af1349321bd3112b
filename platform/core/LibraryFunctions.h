#pragma once
#include <string>
#include <thread>

#include "platform/core/SharedLibrary.h"

namespace qm {

// The base of a class holding the functions a feature uses of one library opened when first
// needed (SharedLibrary): the class names its library's kSoname and finds each function in its
// constructor, into pointers its callers call through. Get may be called from any thread: the
// library of kSoname is opened once, by the first caller, and the others wait for it. It is
// never destroyed, as a linked library is not: what it handed out (handles, threads, pictures)
// may still be used while the process's statics go. When the library is missing or lacks one
// of the functions, Usable is false and Failure says why in one line; none of the pointers is
// then to be called.
template <class Library>
class LibraryFunctions {
public:
    // The library of Library::kSoname, opened on the first call.
    static const Library& Get() {
        static const Library* const library = new Library(Library::kSoname);
        return *library;
    }
    // Starts opening the library on a thread of its own and returns at once, for a run that
    // is sure to need it soon: its start-up goes on meanwhile, and a Get called before the
    // opening is done waits for it.
    static void OpenInBackground() {
        std::thread([] { Get(); }).detach();
    }

    bool Usable() const { return library_.Usable(); }
    const std::string& Failure() const { return library_.Failure(); }

protected:
    // The library of `soname`, opened now (each one made opens it again).
    explicit LibraryFunctions(const std::string& soname) : library_(soname) {}
    SharedLibrary library_;
};

}  // namespace qm
