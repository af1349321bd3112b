/*
 * Runs a commit function on one background thread, driven by two counters under one mutex:
 * requests raise asked_, and Run sets written_ to the value it read before committing. Work is
 * pending while asked_ is greater. Start sets commit_ before the thread exists and Stop clears it
 * after the join, so Run can call it without the lock.
 */
#include "platform/device/PreferencesWriter.h"

#include <system_error>

namespace qm {

bool PreferencesWriter::Start(Commit commit, std::string& why) {
    Stop();
    commit_ = std::move(commit);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        asked_ = written_ = 0;
        lastOk_ = true;
        stopping_ = false;
    }
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error& e) {
        commit_ = nullptr;
        why = std::string("no writer thread: ") + e.what();
        return false;
    }
    return true;
}

void PreferencesWriter::Stop() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++asked_;  // whatever is still handed over is committed before the thread ends
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
    commit_ = nullptr;
}

void PreferencesWriter::Wake() {
    if (!Running()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++asked_;
    }
    wake_.notify_one();
}

bool PreferencesWriter::WaitUntilWritten() {
    if (!Running()) return true;
    std::unique_lock<std::mutex> lock(mutex_);
    // With asked_ 4 and written_ 3, target is 5: a commit already running for 4 does not end the
    // wait, the next one does.
    const unsigned long long target = ++asked_;
    wake_.notify_one();
    done_.wait(lock, [&] { return written_ >= target; });
    return lastOk_;
}

void PreferencesWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return asked_ > written_ || stopping_; });
        if (asked_ > written_) {
            // Everything handed over up to here is in the store's changes by now: one commit
            // takes all of it.
            const unsigned long long upTo = asked_;
            // Unlocked during the commit so that new requests can be counted; they stay above upTo
            // and cause another round.
            lock.unlock();
            const bool ok = commit_();
            lock.lock();
            written_ = upTo;
            lastOk_ = ok;
            done_.notify_all();
            continue;
        }
        if (stopping_) break;
    }
}

}  // namespace qm
