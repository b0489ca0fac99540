#pragma once

#include <QString>
#include <QTemporaryDir>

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

    static void writeFile(const QString& path, const QByteArray& content);
    static QByteArray readFile(const QString& path);

private:
    QTemporaryDir mRoot;
};
