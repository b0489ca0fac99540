/*
 * Loads the main window's form, makes it the central widget and binds its named children to the
 * member pointers that the window code uses. A form that fails to load ends the setup with false,
 * whereas a missing child is only logged and leaves its pointer null, so users of an optional
 * child must check it.
 */
#include "window/Ui_mainWindow.h"

#include "ui/KivUiLoader.h"
#include "ui/WidgetStatusbarInfo_macOS1013.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsView>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

template <typename T>
T* find(QWidget* root, T*& member, const char* name)
{
    // The type comes from the member, so a child with the right name but another class counts as
    // missing.
    member = root->findChild<T*>(QLatin1String(name));
    if (!member)
        qCritical() << "Ui_mainWindow::setupUi" << "missing" << name;
    return member;
}

} // namespace

bool Ui_mainWindow::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("mainWindow"));
    window->resize(1300, 950);
    window->setMinimumSize(1200, 750);
    window->setAutoFillBackground(true);
    window->setIconSize(QSize(22, 22));

    KivUiLoader loader;
    centralwidget = loader.loadForm(QStringLiteral(":/ui/MainWindow.ui"), window);
    if (!centralwidget)
        return false;
    // The window takes ownership here; the pointers bound below refer to objects inside the form
    // and must not be deleted separately.
    window->setCentralWidget(centralwidget);
    find(centralwidget, mainbutton, "mainbutton");
    find(centralwidget, graphicsView, "graphicsView");
    find(centralwidget, widgetRotation, "widgetRotation");
    find(centralwidget, textButtonStatus, "textButtonStatus");
    find(centralwidget, btn_main, "btn_main");
    find(centralwidget, btn_file, "btn_file");
    find(centralwidget, btn_setting, "btn_setting");
    find(centralwidget, btnUploadStatus, "btnUploadStatus");
    find(centralwidget, btnLogo, "btnLogo");
    find(centralwidget, labelUpdateTip, "labelUpdateTip");
    find(centralwidget, vLayoutPreviewMode, "vLayoutPreviewMode");
    find(centralwidget, vLayoutContent, "vLayoutContent");
    find(centralwidget, widgetStatusbarInfo, "widgetStatusbarInfo");
    retranslateUi(window);
    return true;
}

void Ui_mainWindow::retranslateUi(QMainWindow* window)
{
    // The form's own texts are translated by the loader, in the same context.
    window->setWindowTitle(QCoreApplication::translate("mainWindow", "Brevant Nova"));
}
