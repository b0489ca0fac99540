#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

// Collects the application's Qt log lines while it lives, from every thread.
class QtLogCapture {
public:
    struct Line {
        QtMsgType type;
        QString text;
    };

    QtLogCapture();
    ~QtLogCapture();
    QtLogCapture(const QtLogCapture&) = delete;
    QtLogCapture& operator=(const QtLogCapture&) = delete;

    QList<Line> lines() const;
    // Whether a line of this type holds the text.
    bool has(QtMsgType type, const QString& text) const;
    int count(const QString& text) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    mutable QMutex mMutex;
    QList<Line> mLines;
    QtMessageHandler mPrevious = nullptr;
};
