#pragma once

#include "models/AVSource.h"

#include <QColor>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// A private home for one test: configuration, data and temporary folders of its own, and the
// application's name, so that settings paths land inside it.
class AppTestEnvironment {
public:
    AppTestEnvironment();

    QString root() const { return mRoot.path(); }
    QString configFolder() const;
    QString dataFolder() const;
    QString tempFolder() const;
    // <config>/Brevant Nova
    QString settingsFolder() const;
    QString settingsFile(const QString& name) const;

    // Settings of a user who has run the application before: no first-run questions, no test
    // answers, the canvas at the given size and 30 frames a second.
    void useReturningUser(const QString& canvasSize = QStringLiteral("1280x720")) const;
    // A recordings folder, made the recordings list's current one; ends in "/". It lies inside this
    // home, or in memory when this home's disk has no room to record.
    QString useRecordsFolder() const;
    // Why the program would refuse to record in the folder (its volume keeps too little free), or
    // nothing when it has room.
    static QString noRoomToRecord(const QString& folder);
    // A 320x180 picture of one colour saved in this home as <name>.png, as a picture source titled name.
    AVSource savedPicture(const QString& name, QColor color) const;

    static void writeFile(const QString& path, const QByteArray& content);
    static QByteArray readFile(const QString& path);

private:
    QTemporaryDir mRoot;
    mutable std::optional<QTemporaryDir> mMemoryRecords;
};
