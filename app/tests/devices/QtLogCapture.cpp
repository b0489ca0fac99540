/*
 * Routes Qt's log messages into a list while a capture lives and puts the previous handler back
 * afterwards. The static handler finds its object through one global pointer, so only one capture
 * may exist at a time.
 */
#include "QtLogCapture.h"

#include <QMutexLocker>

namespace {
QtLogCapture* sCapture = nullptr;
}

QtLogCapture::QtLogCapture()
{
    // Set before the handler goes in, so that the first message already finds its capture.
    sCapture = this;
    mPrevious = qInstallMessageHandler(&QtLogCapture::handler);
}

QtLogCapture::~QtLogCapture()
{
    qInstallMessageHandler(mPrevious);
    sCapture = nullptr;
}

void QtLogCapture::handler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (!sCapture)
        return;
    QMutexLocker locker(&sCapture->mMutex);
    sCapture->mLines.append({type, message});
}

QList<QtLogCapture::Line> QtLogCapture::lines() const
{
    QMutexLocker locker(&mMutex);
    return mLines;
}

bool QtLogCapture::has(QtMsgType type, const QString& text) const
{
    // lines() returns a copy made under the mutex, so logging threads are not held up by the
    // search.
    for (const Line& line : lines()) {
        if (line.type == type && line.text.contains(text))
            return true;
    }
    return false;
}

int QtLogCapture::count(const QString& text) const
{
    int n = 0;
    for (const Line& line : lines()) {
        if (line.text.contains(text))
            ++n;
    }
    return n;
}

void QtLogCapture::clear()
{
    QMutexLocker locker(&mMutex);
    mLines.clear();
}
