#pragma once

#include <QByteArray>
#include <QtGlobal>

// Chooses this process's default printer while it lives: CUPS takes the
// user's default destination from LPDEST before anything else, so the
// machine's own default printer is left alone.
class DefaultPrinterForTest {
public:
    explicit DefaultPrinterForTest(const QByteArray& printer)
        : m_had(qEnvironmentVariableIsSet("LPDEST")), m_saved(qgetenv("LPDEST"))
    {
        qputenv("LPDEST", printer);
    }
    ~DefaultPrinterForTest()
    {
        if (m_had)
            qputenv("LPDEST", m_saved);
        else
            qunsetenv("LPDEST");
    }
    DefaultPrinterForTest(const DefaultPrinterForTest&) = delete;
    DefaultPrinterForTest& operator=(const DefaultPrinterForTest&) = delete;

private:
    bool m_had;
    QByteArray m_saved;
};

// Why a test finds no test queue: the queues exist only while a command runs
// under scripts/with-test-printer, which names the CUPS program it did not
// find when it cannot set them up.
inline constexpr const char* testQueuesSetUpBy =
    "scripts/with-test-printer sets it up for the command it runs, or names the CUPS program it did not find";
