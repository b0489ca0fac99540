/*
 * Supplies what the program needs while it starts: the window's first geometry, the plugin and
 * lock file paths, the message box style and a test of the X display. The functions share no state
 * and can be called in any order. displayProblem needs the original command line, before Qt's
 * application object removes the options it knows.
 */
#include "foundation/AppStartup.h"

#include "foundation/PluginRegistryFolder.h"
#include "platform/KivRuntimeFolder.h"

#include <QAbstractButton>
#include <QDir>
#include <QStandardPaths>
#include <QFileInfo>
#include <QMessageBox>

#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>

namespace AppStartup {

namespace {

constexpr int kReferenceWidth = 880;
constexpr int kReferenceHeight = 1240;

const char* const kMessageBoxStyle = "background-color:#292929;\ncolor:#a1a1a1; font-size:14pt;\n";
// While the pointer is over a pressed button only the plain hover rule applies; the orange border
// belongs to hovering without pressing.
const char* const kMessageBoxButtonStyle =
    "QPushButton{color:#A1A1A1; background-color:#1D1D1D; border:1px solid #474747; border-radius:2px; padding:3px 10px 3px 10px;}\n"
    "QPushButton:hover{color:#A1A1A1; background-color:#2A2A2A; border:1px solid #000000; border-radius:2px; padding:3px 10px 3px 10px;}\n"
    "QPushButton:hover:!pressed{color:#A1A1A1; background-color:#47391F; border:1px solid #ff9900; border-radius:2px; padding:3px 10px 3px 10px;}\n"
    "QPushButton:disabled{color:#A1A1A1; background-color:#262626; border:1px solid #323232; border-radius:2px; padding:3px 10px 3px 10px;}";

} // namespace

// Shrinks the 880x1240 reference in proportion and centres it. On 1920x1080 the height becomes
// 1080, the width 1080 * 880 / 1240 = 766 and the left edge (1920 - 766) / 2 = 577, with the top
// at 0.
QRect defaultMainWindowGeometry(const QSize& screen)
{
    const int w = screen.width();
    const int h = screen.height();
    int width = kReferenceWidth;
    int height = kReferenceHeight;
    if (h < kReferenceHeight) {
        height = h;
        // Multiplied before dividing, because 880 / 1240 alone is 0 in integers.
        width = h * kReferenceWidth / kReferenceHeight;
    } else if (w < kReferenceWidth) {
        width = w;
        height = w * kReferenceHeight / kReferenceWidth;
    }
    const int left = w > width ? (w - width) / 2 : 0;
    const int top = h > height ? (h - height) / 2 : 0;
    return QRect(left, top, width, height);
}

QString pluginSystemPath(const QString& executablePath)
{
    // For /opt/app/bin/nova this gives /opt/app/lib/gstreamer-1.0, as cleanPath resolves the ".."
    // in the text. The application's own folder stands before the system's in the list.
    const QString ownPlugins = QDir::cleanPath(QFileInfo(executablePath).absolutePath()
                                               + QStringLiteral("/../lib/gstreamer-1.0"));
    return ownPlugins + QLatin1Char(':') + QStringLiteral(KIV_SYSTEM_PLUGIN_DIR);
}

void styleMessageBox(QMessageBox& box)
{
    box.setStyleSheet(QString::fromLatin1(kMessageBoxStyle));
    // This creates the Ok button, so it has to come before button(), which would otherwise return
    // null.
    box.setStandardButtons(QMessageBox::Ok);
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setText(QObject::tr("LAB_OK"));
    ok->setStyleSheet(QString::fromLatin1(kMessageBoxButtonStyle));
}

QString pluginRegistryPath()
{
    return PluginRegistryFolder::registryFile();
}

QString lockFilePath()
{
    // Every instance must find the same lock: never a folder of this process alone.
    QString folder = KivRuntimeFolder::sharedPath();
    if (folder.isEmpty()) {
        // Without a private runtime folder the user's own data folder holds it: never the shared
        // temporary folder, where anybody could plant the name first.
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // The lock file cannot be created in a folder that does not exist yet.
        QDir().mkpath(folder);
    }
    return folder + QStringLiteral("/brevant-nova.lock");
}

namespace {

// The value given to a Qt option on the command line ("-platform xcb"), else the fallback.
QByteArray optionValue(int argc, char** argv, const char* option, const QByteArray& fallback)
{
    // Stops one short of the end so that a value always follows: an option given as the last word
    // is ignored. The first occurrence wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return QByteArray(argv[i + 1]);
    }
    return fallback;
}

} // namespace

// An empty result means that no problem was found, including when another platform is named and
// nothing is tested.
QString displayProblem(int argc, char** argv)
{
    const QByteArray platform = optionValue(argc, argv, "-platform", qgetenv("QT_QPA_PLATFORM"));
    // Qt's default platform here is xcb; any other one that is named reports its own failures.
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return {};
    const QByteArray display = optionValue(argc, argv, "-display", qgetenv("DISPLAY"));
    if (display.isEmpty())
        return QStringLiteral("no X display is set (DISPLAY is empty)");
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display.constData(), &screen);
    // xcb_connect never returns null; a failure is kept in the connection object. The error must
    // be read before xcb_disconnect frees that object, which is needed after a failure too.
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error != 0)
        return QStringLiteral("cannot connect to the X display \"%1\" (error %2)").arg(QString::fromLocal8Bit(display)).arg(error);
    return {};
}

} // namespace AppStartup
