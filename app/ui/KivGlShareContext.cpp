#include "ui/KivGlShareContext.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

// Qt's own setter of the global share context (exported by Qt GUI, declared in its private
// headers): the attribute alone makes the context with the application object.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace KivGlShareContext {

namespace {
QOpenGLContext* gReserved = nullptr;
} // namespace

void reserve()
{
    if (gReserved || QCoreApplication::instance())
        return;
    gReserved = new QOpenGLContext;
    qt_gl_set_global_share_context(gReserved);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void adopt(QCoreApplication& app)
{
    if (!gReserved)
        return;
    gReserved->setParent(&app);
    QObject::connect(gReserved, &QObject::destroyed, [] { gReserved = nullptr; });
}

bool make()
{
    QOpenGLContext* global = QOpenGLContext::globalShareContext();
    if (!global || global->isValid())
        return global != nullptr;
    if (global != gReserved)
        return false;
    // Made before the application object, the context has no screen yet.
    global->setScreen(QGuiApplication::primaryScreen());
    global->setFormat(QSurfaceFormat::defaultFormat());
    if (!global->create()) {
        qWarning() << "the OpenGL share context could not be made: web pages draw without OpenGL";
        return false;
    }
    return true;
}

} // namespace KivGlShareContext
