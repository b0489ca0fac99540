#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// Group names of the INI settings files. Device ids (Base64 may hold "/", which INI files read as
// a group separator) are percent-encoded, "_" included, so that "<id>_" names one device only.
namespace SettingsGroupName {

QString fromDeviceId(const QString& deviceId);
QString toDeviceId(const QString& groupPart);
// The file's top-level groups in ascending order of their UTF-16 code units.
QStringList sortedChildGroups(QSettings& settings);
// The groups that start with prefix, in that order.
QStringList groupsWithPrefix(QSettings& settings, const QString& prefix);
// "<prefix><n>" with n the given creation number, or past the largest number already taken under
// the prefix, so that a new group always lists last.
QString nextFreeNumberedName(const QStringList& groups, const QString& prefix, quint32 number);

} // namespace SettingsGroupName
