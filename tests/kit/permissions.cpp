/*
 * Makes file operations fail on purpose by changing process-wide state in constructors and putting
 * it back in destructors. One class drops capabilities, the other lowers the file size limit.
 */
#include "tests/kit/permissions.h"

#include <csignal>
#include <cstdint>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testkit {

namespace {

constexpr uint32_t DacCapabilities = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool setEffective(bool keep)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    // Raises only what the permitted set still holds, so an ordinary user gains nothing here.
    if (keep)
        data[0].effective |= data[0].permitted & DacCapabilities;
    else
        data[0].effective &= ~DacCapabilities;
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

OrdinaryPermissions::OrdinaryPermissions() { dropped = setEffective(false); }

OrdinaryPermissions::~OrdinaryPermissions()
{
    if (dropped)
        setEffective(true);
}

FileSizeLimit::FileSizeLimit(long limit)
{
    // Ignored, the signal no longer kills the process, and an oversized write fails with EFBIG
    // instead.
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old;
    if (getrlimit(RLIMIT_FSIZE, &old) != 0)
        return;
    previousCurrent = old.rlim_cur;
    previousMaximum = old.rlim_max;
    rlimit next = old;
    // Only the soft limit moves; an unprivileged process could not raise a lowered hard limit
    // again.
    next.rlim_cur = static_cast<rlim_t>(limit);
    limited = setrlimit(RLIMIT_FSIZE, &next) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (limited) {
        rlimit old{previousCurrent, previousMaximum};
        setrlimit(RLIMIT_FSIZE, &old);
    }
    std::signal(SIGXFSZ, previousHandler);
}

}  // namespace testkit
