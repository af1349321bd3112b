#pragma once

namespace qm {

// How long one thread has waited for a core: the time the kernel kept it runnable but not
// running (its run-queue wait), for telling a machine whose cores are all busy from one with a
// core to spare. Reading it costs one read of a small kernel file, kept open.
class CoreWait {
public:
    // Watches the thread that constructs it.
    CoreWait();
    ~CoreWait();
    CoreWait(const CoreWait&) = delete;
    CoreWait& operator=(const CoreWait&) = delete;

    // Seconds the thread has waited for a core since it started; 0 where the kernel does not say.
    double Seconds() const;
    // Whether the kernel says (else Seconds stays 0).
    bool Known() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace qm
