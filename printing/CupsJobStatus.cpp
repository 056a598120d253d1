#include "printing/CupsJobStatus.h"

#include <cups/cups.h>

std::optional<QString> lastCupsFailure()
{
    // Statuses up to 0x00ff are successful answers; on a thread that made no
    // CUPS request the status is IPP_STATUS_OK.
    if (cupsLastError() <= 0x00ff)
        return std::nullopt;
    const char* message = cupsLastErrorString();
    return message ? QString::fromUtf8(message) : QStringLiteral("refused");
}
