#include "printing/CupsJobStatus.h"

#include <dlfcn.h>

namespace {

// Statuses from 0x0000 to 0x00ff are successful answers (ipp_status_t).
constexpr int lastSuccessfulStatus = 0x00ff;

} // namespace

std::optional<QString> lastCupsFailure()
{
    // Only look at a library already loaded: without it, nothing went through CUPS.
    void* cups = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!cups)
        return std::nullopt;
    using LastError = int (*)();
    using LastErrorString = const char* (*)();
    const auto lastError = reinterpret_cast<LastError>(dlsym(cups, "cupsLastError"));
    const auto lastErrorString = reinterpret_cast<LastErrorString>(dlsym(cups, "cupsLastErrorString"));
    std::optional<QString> failure;
    if (lastError && lastError() > lastSuccessfulStatus)
        failure = lastErrorString ? QString::fromUtf8(lastErrorString()) : QStringLiteral("refused");
    dlclose(cups);
    return failure;
}
