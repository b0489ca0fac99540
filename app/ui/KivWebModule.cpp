#include "ui/KivWebModule.h"

#include "ui/KivGlShareContext.h"
#include "ui/KivWebContent.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace KivWebModule {

QString modulePath(const QString& executablePath)
{
    return QDir::cleanPath(QFileInfo(executablePath).absolutePath()
                           + QStringLiteral("/../lib/brevant-nova/libbrevant-webview.so"));
}

KivWebContentFactory* load(const QString& executablePath)
{
    const QString path = modulePath(executablePath);
    // The browser engine shares its textures through the global context: it must exist first.
    KivGlShareContext::make();
    // The loader stays loaded for the program's life: the pages it made use its code.
    auto* loader = new QPluginLoader(path, QCoreApplication::instance());
    QObject* instance = loader->instance();
    if (!instance) {
        qCritical() << "the web module did not load:" << path << loader->errorString();
        return nullptr;
    }
    auto* made = qobject_cast<KivWebContentFactory*>(instance);
    if (!made)
        qCritical() << "the web module makes no web pages:" << path;
    return made;
}

KivWebContentFactory* factory()
{
    static KivWebContentFactory* const loaded = load(QCoreApplication::applicationFilePath());
    return loaded;
}

KivWebContent* createContent(QWidget* parent)
{
    KivWebContentFactory* made = factory();
    return made ? made->createContent(parent) : nullptr;
}

KivWebContent* contentOf(QObject* object)
{
    return object ? qobject_cast<KivWebContent*>(object) : nullptr;
}

} // namespace KivWebModule
