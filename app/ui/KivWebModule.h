#pragma once

#include <QString>

class KivWebContent;
class KivWebContentFactory;
class QObject;
class QWidget;

// Finds and loads the web module on first use: "<program folder>/../lib/brevant-nova/", the same
// place in the build tree and in the installed layout.
namespace KivWebModule {

// The module's file for a program at executablePath.
QString modulePath(const QString& executablePath);
// The factory of the module beside executablePath; null, with a logged error, when it cannot load.
KivWebContentFactory* load(const QString& executablePath);
// The running program's module, loaded once.
KivWebContentFactory* factory();
// A new page with parent, or null when the module is missing.
KivWebContent* createContent(QWidget* parent);
// The page that object is, or null.
KivWebContent* contentOf(QObject* object);

} // namespace KivWebModule
