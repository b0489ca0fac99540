/*
 * Wraps one settings file that holds account groups, login groups and a selected position. The
 * position counts the login groups in sorted order, and the chosen one names its account group.
 * Setters touch the QSettings object only after mayChange has found the file writable; a refused
 * change is dropped silently, and commit, called after the last change, reports it.
 */
#include "accounts/store/CdnStreamingFile.h"

#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

const QString CdnStreamingFile::kLoginGroupWord = QStringLiteral("CdnLoginGroup");
const QString CdnStreamingFile::kAccountGroupWord = QStringLiteral("CdnGroup");
const QString CdnStreamingFile::kLoginKey = QStringLiteral("CdnLoginKey");
const QString CdnStreamingFile::kSelectedIndex = QStringLiteral("CdnLoginSelectedIndex");

namespace {

QStringList sorted(QStringList names)
{
    // QString's ordering compares UTF-16 code units, the order the file's users rely on.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

CdnStreamingFile::CdnStreamingFile(const QString& path) : mPath(path), mSettings(path, SettingsFileMark::format()) {}

bool CdnStreamingFile::exists() const
{
    return QFileInfo(mPath).isFile();
}

QStringList CdnStreamingFile::groups()
{
    return sorted(mSettings.childGroups());
}

QStringList CdnStreamingFile::keysOf(const QString& group)
{
    // beginGroup and endGroup must pair up: a group left open would prefix later keys and change
    // what childGroups lists.
    mSettings.beginGroup(group);
    const QStringList keys = mSettings.childKeys();
    mSettings.endGroup();
    return sorted(keys);
}

bool CdnStreamingFile::hasGroup(const QString& group)
{
    return !group.isEmpty() && mSettings.childGroups().contains(group);
}

QVariant CdnStreamingFile::value(const QString& group, const QString& key, const QVariant& fallback)
{
    // Without this, an empty group would look the key up at the top level.
    if (group.isEmpty())
        return fallback;
    mSettings.beginGroup(group);
    const QVariant value = mSettings.value(key, fallback);
    mSettings.endGroup();
    return value;
}

// Creates the folder when it is missing, then tries to make a real file beside the target, which
// QTemporaryFile deletes again on return. A folder at the path itself is refused.
bool CdnStreamingFile::canWrite(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists() && !file.isFile())
        return false;
    const QString folder = file.absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    QTemporaryFile probe(folder + QStringLiteral("/.probe-XXXXXX"));
    return probe.open();
}

// The probe runs once per object, and its answer holds for later changes even if access changes
// meanwhile.
bool CdnStreamingFile::mayChange()
{
    if (mAccess == Access::Unknown)
        mAccess = canWrite(mPath) ? Access::Writable : Access::Refused;
    return mAccess == Access::Writable;
}

// The group must not be empty, or the entry lands at the top level; callers test the account key
// first.
void CdnStreamingFile::setValue(const QString& group, const QString& key, const QVariant& value)
{
    if (!mayChange())
        return;
    mSettings.beginGroup(group);
    mSettings.setValue(key, value);
    mSettings.endGroup();
}

void CdnStreamingFile::removeGroup(const QString& group)
{
    // QSettings::remove with an empty key would delete every entry of the file, hence the first
    // test.
    if (!group.isEmpty() && mayChange())
        mSettings.remove(group);
}

void CdnStreamingFile::removeKey(const QString& group, const QString& key)
{
    if (!mayChange())
        return;
    mSettings.beginGroup(group);
    mSettings.remove(key);
    mSettings.endGroup();
}

QStringList CdnStreamingFile::loginEntries()
{
    QStringList entries;
    for (const QString& group : groups()) {
        if (group.contains(kLoginGroupWord))
            entries.append(group);
    }
    return entries;
}

QString CdnStreamingFile::accountKeyOf(const QString& loginEntry)
{
    return value(loginEntry, kLoginKey).toString();
}

int CdnStreamingFile::selectedIndex()
{
    return mSettings.value(kSelectedIndex, 0).toInt();
}

// With "CdnLoginGroup_1", "CdnLoginGroup_10" and "CdnLoginGroup_2" in sorted order, position 2 is
// "CdnLoginGroup_2". A position outside the list gives an empty key, which callers take as no
// selection.
QString CdnStreamingFile::selectedAccountKey()
{
    const int position = selectedIndex();
    const QStringList entries = loginEntries();
    if (position < 0 || position >= entries.size())
        return QString();
    return accountKeyOf(entries[position]);
}

// Only groups named by the word, an underscore and a number count. With 0, 1 and 3 taken and a
// start at 0, the result is 2, or 4 with afterLast.
quint32 CdnStreamingFile::freeNumber(const QString& word, quint32 from, bool afterLast)
{
    const QString prefix = word + QLatin1Char('_');
    QList<quint32> taken;
    for (const QString& group : mSettings.childGroups()) {
        bool number = false;
        const quint32 n = group.startsWith(prefix) ? group.mid(prefix.size()).toUInt(&number) : 0;
        if (number)
            taken.append(n);
    }
    quint32 candidate = from;
    if (afterLast && !taken.isEmpty())
        candidate = std::max(candidate, *std::max_element(taken.begin(), taken.end()) + 1);
    while (taken.contains(candidate))
        ++candidate;
    return candidate;
}

// For entries outside the groups, such as the position that selectedIndex reads.
void CdnStreamingFile::setTopLevel(const QString& key, const QVariant& value)
{
    if (mayChange())
        mSettings.setValue(key, value);
}

bool CdnStreamingFile::commit()
{
    if (!mayChange()) {
        qWarning() << "bool CdnStreamingFile::commit()" << mPath << "cannot be written";
        return false;
    }
    protectSettingFile(mPath);
    mSettings.sync();
    // A failed write shows in the status only after sync has tried it.
    if (mSettings.status() == QSettings::NoError)
        return true;
    qWarning() << "bool CdnStreamingFile::commit()" << mPath << "cannot be written";
    return false;
}
