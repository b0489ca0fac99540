#include "media/KivMediaResources.h"

#include <QCoreApplication>
#include <QDir>

namespace KivMediaResources {

QString dataFolder()
{
    const QString chosen = qEnvironmentVariable("BREVANT_NOVA_DATA_DIR");
    if (!chosen.isEmpty())
        return QDir::cleanPath(chosen);
    const QString program = QCoreApplication::applicationDirPath();
#ifdef BREVANT_BUILD_DATA_DIR
    const QString buildTree = QStringLiteral(BREVANT_BUILD_TREE);
    if (program.startsWith(buildTree))
        return QStringLiteral(BREVANT_BUILD_DATA_DIR);
#endif
    return QDir::cleanPath(program + QStringLiteral("/../share/brevant-nova"));
}

QString faceModelsFolder()
{
    return dataFolder() + QStringLiteral("/videoEffect/models/");
}

QString faceEffectFile(const QString& name)
{
    return dataFolder() + QStringLiteral("/videoEffect/face/%1/%1.json").arg(name);
}

} // namespace KivMediaResources
