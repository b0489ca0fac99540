/*
 * Sets up the window around an empty central widget and builds the settings paths, which all start
 * from the one folder that settingsFolder returns. The path functions are static, so they need no
 * window.
 */
#include "foundation/MainWindow.h"

#include "SettingFiles.h"

#include <QDebug>
#include <QWidget>

namespace {

QString settingsFolder()
{
    return BREvantNova::getStandardPath();
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainWindow"));
    setStyleSheet(QStringLiteral("background-color:#151515;"));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    // The main window takes ownership of the central widget and deletes it.
    setCentralWidget(central);
}

MainWindow::~MainWindow()
{
    qDebug() << "virtual MainWindow::~MainWindow()" << "entry";
}

QString MainWindow::getCommonSettingsFilePath()
{
    return settingsFolder() + QStringLiteral("/common_setting");
}

QString MainWindow::getRecordSettingsFilePath()
{
    return settingsFolder() + QStringLiteral("/record_setting");
}

QString MainWindow::getStreamingSettingsFilePath()
{
    return settingsFolder() + QStringLiteral("/cdn_streaming");
}

QString MainWindow::getPlaybackListFilePath()
{
    return settingsFolder() + QStringLiteral("/playback_list");
}

QString MainWindow::getLogLevelFilePath()
{
    // The product folder is spelled out here because the standard location lacks it this early.
    return settingsFolder() + QStringLiteral("/Brevant Nova/log_level");
}
