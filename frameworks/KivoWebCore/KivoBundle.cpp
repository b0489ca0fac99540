#include "KivoWebCore/KivoBundle.h"

#include <QDir>
#include <QFileInfo>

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
    const QString path = QDir(mFolder).filePath(name + QLatin1Char('.') + type);
    return QFileInfo(path).isFile() ? path : QString();
}
