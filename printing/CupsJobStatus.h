#pragma once

#include <QString>
#include <optional>

// Qt hands a finished print job to CUPS and drops CUPS's answer, so a queue
// that refuses the job would pass for printed. CUPS keeps the status of the
// last request made on each thread, which Qt's print support shares with this
// program. Returns CUPS's message when that request failed, nothing when it
// succeeded or when printing did not go through CUPS.
std::optional<QString> lastCupsFailure();
