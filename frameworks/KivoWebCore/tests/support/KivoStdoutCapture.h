#pragma once

#include <QStringList>
#include <QTemporaryFile>

// Takes the process's standard output, where the frameworks log, into a file of its own while it
// lives, so that a test can read the lines as they come. What it took is handed on to the real
// standard output at the end, the test's own messages with it.
class KivoStdoutCapture {
public:
    KivoStdoutCapture();
    ~KivoStdoutCapture();
    KivoStdoutCapture(const KivoStdoutCapture&) = delete;
    KivoStdoutCapture& operator=(const KivoStdoutCapture&) = delete;

    // The whole lines written so far.
    QStringList lines();
    // Waits up to timeoutMs for lines that satisfy done; the lines as they were last read.
    template <typename Done>
    QStringList waitFor(Done done, int timeoutMs = 30000);

private:
    void sleepABit();

    QTemporaryFile mFile;
    int mSaved = -1;
};

// What the log says of closed connections: the lines given in full, the count lines and the
// connections they count, and any other line.
struct KivoClosedConnectionLines {
    KivoClosedConnectionLines(const QStringList& lines, const QString& fullLine);
    int closed() const { return int(full.size()) + counted; }

    QStringList full;
    int countLines = 0;
    int counted = 0;
    QStringList others;
};

template <typename Done>
QStringList KivoStdoutCapture::waitFor(Done done, int timeoutMs)
{
    for (int waited = 0;; waited += 20) {
        const QStringList now = lines();
        if (done(now) || waited >= timeoutMs)
            return now;
        sleepABit();
    }
}
