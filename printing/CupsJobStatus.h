#pragma once

#include <QString>
#include <optional>

// Qt hands a finished print job to CUPS and drops CUPS's answer, so a queue
// that refuses the job would pass for printed. CUPS keeps the status of the
// last request made on each thread; this reads it from the CUPS library that
// Qt's print support has loaded. Returns CUPS's message when that request
// failed, nothing when it succeeded or when printing does not go through CUPS.
std::optional<QString> lastCupsFailure();
