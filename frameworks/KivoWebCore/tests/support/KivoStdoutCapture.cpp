/*
 * Points the process's standard output at a temporary file, reads whole lines back from it, and
 * sorts log lines about closed connections by kind.
 */
#include "KivoStdoutCapture.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

#include <unistd.h>

#include <cstdio>

KivoStdoutCapture::KivoStdoutCapture()
{
    // Without a file mSaved stays -1, nothing is redirected and the destructor has nothing to
    // undo.
    if (!mFile.open())
        return;
    // Text still buffered belongs to the old output and must leave before the switch.
    std::fflush(stdout);
    mSaved = ::dup(STDOUT_FILENO);
    if (mSaved >= 0)
        ::dup2(mFile.handle(), STDOUT_FILENO);
}

KivoStdoutCapture::~KivoStdoutCapture()
{
    if (mSaved < 0)
        return;
    std::fflush(stdout);
    ::dup2(mSaved, STDOUT_FILENO);
    ::close(mSaved);
    // The redirected descriptor shares its position with mFile, which therefore stands at the end
    // of the written text.
    mFile.seek(0);
    const QByteArray taken = mFile.readAll();
    std::fwrite(taken.constData(), 1, size_t(taken.size()), stdout);
    std::fflush(stdout);
}

QStringList KivoStdoutCapture::lines()
{
    std::fflush(stdout);
    // A second open has its own position; reading through mFile would move the place where the
    // next output lands.
    QFile reader(mFile.fileName());
    if (!reader.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = reader.readAll();
    // A line still being written is left for the next read.
    text.truncate(text.lastIndexOf('\n') + 1);
    QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    // "a\nb\nc" is cut to "a\nb\n" and splits into a, b and an empty piece, which goes. Text
    // without a line break gives an empty list.
    lines.removeLast();
    return lines;
}

// Queued events of this thread run meanwhile, so that a server living on it goes on.
void KivoStdoutCapture::sleepABit()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    QThread::msleep(20);
}

KivoClosedConnectionLines::KivoClosedConnectionLines(const QStringList& lines, const QString& fullLine)
{
    static const QRegularExpression count(
        QStringLiteral("^(\\d+) more connections were closed or refused in the last [0-9.]+ s$"));
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = count.match(line);
        if (line == fullLine) {
            full << line;
        } else if (match.hasMatch()) {
            ++countLines;
            // A line that begins "12 more connections" adds 12 here but 1 to countLines.
            counted += match.captured(1).toInt();
        } else {
            others << line;
        }
    }
}
