#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

// One opening of `cdn_streaming`: groups and keys in the order the store relies on (ascending
// UTF-16 code units, whatever the settings backend lists), the login order and the selected
// account, and a checked write of the changes.
class CdnStreamingFile {
public:
    static const QString kLoginGroupWord;
    static const QString kAccountGroupWord;
    static const QString kLoginKey;
    static const QString kSelectedIndex;

    explicit CdnStreamingFile(const QString& path);

    bool exists() const;
    QSettings& settings() { return mSettings; }
    QStringList groups();
    QStringList keysOf(const QString& group);
    bool hasGroup(const QString& group);
    QVariant value(const QString& group, const QString& key, const QVariant& fallback = QVariant());
    void setValue(const QString& group, const QString& key, const QVariant& value);
    void removeGroup(const QString& group);
    void removeKey(const QString& group, const QString& key);
    void setTopLevel(const QString& key, const QVariant& value);

    // The login entries in login order, and the account key each names.
    QStringList loginEntries();
    QString accountKeyOf(const QString& loginEntry);
    int selectedIndex();
    // The account at the selected position; empty when the position lies outside the order.
    QString selectedAccountKey();

    // The first number at or above `from` that no group "<word>_<n>" holds yet, and above every
    // such group already there when `afterLast` is set, so that new entries sort last.
    quint32 freeNumber(const QString& word, quint32 from, bool afterLast);

    // Writes the changes for the user alone; false (logged) when the file could not be written.
    bool commit();

    // Whether a settings file can be written there: a regular file or none, in a folder that takes
    // new files. Asked before the first change, because the settings model keeps changes it could
    // not write and would write them with a later, unrelated change.
    static bool canWrite(const QString& path);

private:
    bool mayChange();

    QString mPath;
    QSettings mSettings;
    enum class Access { Unknown, Writable, Refused } mAccess = Access::Unknown;
};
