#pragma once
#include <atomic>
#include <string>

#include "platform/core/LibraryOpener.h"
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
        static const Library* const library = [] {
            const Library* opened = new Library(Library::kSoname);
            State().store(kOpen, std::memory_order_release);
            return opened;
        }();
        return *library;
    }
    // The library when it can be had without waiting: null while it is being opened in the
    // background (OpenInBackground), else Get (a library nobody asked to open ahead is opened
    // now, as Get opens it).
    static const Library* IfOpen() {
        if (State().load(std::memory_order_acquire) == kOpening) return nullptr;
        return &Get();
    }

    bool Usable() const { return library_.Usable(); }
    const std::string& Failure() const { return library_.Failure(); }

protected:
    // The library of `soname`, opened now (each one made opens it again).
    explicit LibraryFunctions(const std::string& soname) : library_(soname) {}
    SharedLibrary library_;

private:
    template <class... Libraries>
    friend void OpenInBackground();
    enum : int { kUnasked, kOpening, kOpen };
    static std::atomic<int>& State() {
        static std::atomic<int> state{kUnasked};
        return state;
    }
    // Noted as being opened in the background, unless it already is open.
    static void MarkOpening() {
        int unasked = kUnasked;
        State().compare_exchange_strong(unasked, kOpening, std::memory_order_acq_rel);
    }
};

// Starts opening the libraries, one after another in the order given, on the library opener's
// thread and returns at once, for a run that is sure to need them soon: its start-up goes on
// meanwhile. Get called on a library before its opening is done waits for it; IfOpen answers
// null until then.
template <class... Libraries>
void OpenInBackground() {
    (Libraries::MarkOpening(), ...);
    LibraryOpener::Start([] { (static_cast<void>(Libraries::Get()), ...); });
}

}  // namespace qm
