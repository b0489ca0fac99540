#include "ui/KivUiLoader.h"

#include "ui/WidgetAudioLevel.h"
#include "ui/WidgetLedTimer.h"
#include "ui/WidgetLedTimer_macOS1013.h"
#include "ui/WidgetStatusbarInfo_macOS1013.h"
#include "ui/KivFontFit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <functional>

namespace {

using Factory = std::function<QWidget*(QWidget*)>;

// The widget classes of our own that forms place, each built with its parent only.
const QHash<QString, Factory>& ownClasses()
{
    static const QHash<QString, Factory> classes = {
        {QStringLiteral("WidgetAudioLevel"), [](QWidget* p) { return new WidgetAudioLevel(p); }},
        {QStringLiteral("WidgetLedTimer_macOS1013"), [](QWidget* p) { return new WidgetLedTimer_macOS1013(p); }},
        {QStringLiteral("WidgetLedTimer"), [](QWidget* p) { return new WidgetLedTimer(p); }},
        {QStringLiteral("WidgetStatusbarInfo_macOS1013"),
         [](QWidget* p) { return new WidgetStatusbarInfo_macOS1013(p); }},
    };
    return classes;
}

// Qt's plug-in folders while a loader is made; forms are made on the GUI thread only.
QStringList& hiddenLibraryPaths()
{
    static QStringList paths;
    return paths;
}

// Qt's form loader loads every Designer widget plug-in it finds when it is made (the web view's
// and the Qt Quick widget's, with their browser and QML engines); our forms use none of them.
QObject* hideDesignerPlugins(QObject* parent)
{
    hiddenLibraryPaths() = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    return parent;
}

} // namespace

KivUiLoader::KivUiLoader(QObject* parent)
    : QUiLoader(hideDesignerPlugins(parent))
{
    QCoreApplication::setLibraryPaths(hiddenLibraryPaths());
}

QWidget* KivUiLoader::createWidget(const QString& className, QWidget* parent, const QString& name)
{
    const auto own = ownClasses().constFind(className);
    if (own == ownClasses().constEnd())
        return QUiLoader::createWidget(className, parent, name);
    QWidget* widget = (*own)(parent);
    widget->setObjectName(name);
    return widget;
}

QWidget* KivUiLoader::loadForm(const QString& path, QWidget* parent)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << Q_FUNC_INFO << "cannot open form" << path;
        return nullptr;
    }
    QWidget* form = load(&file, parent);
    file.close();
    if (!form) {
        qCritical() << Q_FUNC_INFO << "cannot load form" << path << errorString();
        return nullptr;
    }
    KivFontFit::apply(form);
    return form;
}
