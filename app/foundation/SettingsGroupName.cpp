#include "foundation/SettingsGroupName.h"

#include <QSettings>
#include <QUrl>

#include <algorithm>

namespace SettingsGroupName {

QString fromDeviceId(const QString& deviceId)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(deviceId, QByteArray(), QByteArrayLiteral("_")));
}

QString toDeviceId(const QString& groupPart)
{
    return QUrl::fromPercentEncoding(groupPart.toLatin1());
}

QStringList sortedChildGroups(QSettings& settings)
{
    QStringList groups = settings.childGroups();
    // QString's operator< compares UTF-16 code units, case-sensitively.
    std::sort(groups.begin(), groups.end());
    return groups;
}

QStringList groupsWithPrefix(QSettings& settings, const QString& prefix)
{
    QStringList matching;
    if (prefix.isEmpty())
        return matching;
    const QStringList groups = sortedChildGroups(settings);
    for (const QString& group : groups) {
        if (group.startsWith(prefix))
            matching.append(group);
    }
    return matching;
}

QString nextFreeNumberedName(const QStringList& groups, const QString& prefix, quint32 number)
{
    quint64 candidate = number;
    for (const QString& group : groups) {
        if (!group.startsWith(prefix))
            continue;
        bool ok = false;
        const quint64 taken = group.mid(prefix.size()).toULongLong(&ok);
        if (ok && taken >= candidate)
            candidate = taken + 1;
    }
    return prefix + QString::number(quint32(candidate));
}

} // namespace SettingsGroupName
