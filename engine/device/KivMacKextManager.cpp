/*
 * Reads the version of a loaded kernel module from sysfs. getVersion checks the name, finds the
 * module's directory and reads its version attribute, then hands the text to getKextVersion, which
 * enforces the length limit.
 */
#include "device/KivMacKextManager.h"

#include "core/logging/KivGstLog.h"
#include "device/KivSysfs.h"

#include <QFileInfo>
#include <QRegularExpression>

#define KIV_LOG_MODULE "MacKextManager"

namespace {
constexpr int kMaxVersionBytes = 127;
} // namespace

bool KivMacKextManager::getVersion(const QString& bundleId, QString& version)
{
    KIVLOG(LOG_LEVEL_DEBUG, "The input bundle id is %s", qUtf8Printable(bundleId));
    // Module names only: the id becomes part of a path.
    static const QRegularExpression moduleName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!moduleName.match(bundleId).hasMatch()) {
        KIVLOG(LOG_LEVEL_ERROR, "%s is not a module name", qUtf8Printable(bundleId));
        return false;
    }
    // The kernel lists modules with underscores where their file names have dashes.
    QString name = bundleId;
    // For example, "snd-usb-audio" is looked up as "module/snd_usb_audio".
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString directory = KivSysfs::path(QStringLiteral("module/") + name);
    if (!QFileInfo(directory).isDir()) {
        KIVLOG(LOG_LEVEL_ERROR, "%s is not loaded", qUtf8Printable(bundleId));
        return false;
    }
    QString text;
    if (!KivSysfs::readAttribute(directory, QStringLiteral("version"), text) || text.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "%s reports no version", qUtf8Printable(bundleId));
        return false;
    }
    QString found;
    const QByteArray id = bundleId.toUtf8();
    getKextVersion(id.constData(), &text, &found);
    // The text was not empty, so an empty result means that it exceeded the length limit.
    if (found.isEmpty())
        return false;
    version = found;
    return true;
}

void KivMacKextManager::getKextVersion(const void* bundleId, const void* info, void* version)
{
    // The untyped pointers are cast unchecked: info and version must point to QString objects, and
    // bundleId to zero-terminated text.
    const QString& text = *static_cast<const QString*>(info);
    const QByteArray utf8 = text.toUtf8();
    // The limit counts UTF-8 bytes, not characters: 127 bytes pass, while 64 two-byte characters
    // make 128 and give an empty string.
    const QString value = utf8.size() > kMaxVersionBytes ? QString() : text;
    KIVLOG(LOG_LEVEL_DEBUG, "The version of %s is %s", static_cast<const char*>(bundleId),
           qUtf8Printable(value));
    *static_cast<QString*>(version) = value;
}
