/*
 * Finds a framework's resource files on disk and reads them. A bundle is just a folder path, given
 * by the caller or worked out from where the loaded library lies, and each lookup checks the disk
 * anew. Failures travel as empty values, from the path lookup through the byte read to the JSON
 * text.
 */
#include "KivoWebCore/KivoBundle.h"

#include "KivoWebCore/KivoText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <dlfcn.h>

KivoBundle KivoBundle::forLibraryHolding(const void* address, const QString& frameworkName)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr)
        return KivoBundle(QString());
    const QFileInfo library(QString::fromLocal8Bit(info.dli_fname));
    return KivoBundle(library.absoluteDir().filePath(frameworkName));
}

QString KivoBundle::pathForResource(const QString& name, const QString& type) const
{
    if (mFolder.isEmpty())
        return QString();
    // In folder /opt/app/Web, name "page" and type "html" give /opt/app/Web/page.html; a directory
    // of that name counts as missing.
    const QString path = QDir(mFolder).filePath(name + QLatin1Char('.') + type);
    return QFileInfo(path).isFile() ? path : QString();
}

QByteArray KivoBundle::contentsOfResource(const QString& name, const QString& type) const
{
    QFile file(pathForResource(name, type));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QString KivoBundle::textInJsonResource(const QString& name, const QString& key) const
{
    const QJsonObject object = QJsonDocument::fromJson(contentsOfResource(name, QStringLiteral("json"))).object();
    return Kivo::jsonText(object.value(key));
}

KivoBundle KivoBundle::inFolderOr(const QString& folder, const void* address, const QString& frameworkName)
{
    return folder.isEmpty() ? forLibraryHolding(address, frameworkName) : KivoBundle(folder);
}
