#include "foundation/AppLanguage.h"
#include "foundation/AppTranslators.h"
#include "foundation/AppStartup.h"
#include "foundation/ApplicationLog.h"
#include "foundation/KivTestAnswers.h"
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileGuard.h"
#include "foundation/SettingsFileMark.h"
#include "foundation/SettingsRepair.h"
#include "foundation/TerminationSignals.h"
#include "foundation/VerifiedSettingsFile.h"
#include "library/InterruptedRecordings.h"
#include "core/logging/KivStartPhases.h"
#include "core/system/KivAllocatorArenas.h"
#include "graph/KivGstStreamCore.h"
#include "foundation/SystemInfo4Macos.h"
#include "ui/DarkLooks.h"
#include "ui/DialogEndUserLicenseAgreement.h"
#include "ui/KivGlShareContext.h"
#include "ui/KivMessageDialog.h"
#include "window/MainWindow.h"
#include "settings/SettingsReset.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const char* const kMain = "int main(int, char **)";
const char* const kLicenseVersionKey = "check_License_agressment_version";
const char* const kUserExperienceKey = "user_experience";
const char* const kFinishedCloseKey = "finished_close";
const char* const kRunningFailedKey = "is_running_failed";
// No support host is published for this build: the FAQ link of the permission message resolves nowhere.
const char* const kSupportFaqUrl = "https://support.brevant-nova.invalid/gaming/support_faq/brevant_nova#faq_part";
constexpr int kLockWaitMs = 100;
// Time the window manager takes to frame a new window before the frame is checked.
constexpr int kFrameSettleMs = 500;

// Closes the log file on every way out of main.
struct LogFileCloser {
    ~LogFileCloser() { ApplicationLog::closeLogFile(); }
};

QString executablePath()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

void logLibraryDiagnostics(const char* argv0)
{
    qDebug() << "LIBRARIES LOADED: " << QCoreApplication::libraryPaths();
    qDebug() << "PREFIX PATH" << QLibraryInfo::path(QLibraryInfo::PrefixPath);
    qDebug() << "PLUGINS PATH" << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    qDebug() << "IMPORT PATH" << QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    qDebug() << "QML2IMPORT PATH" << QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    qDebug("argv[0]:%s", argv0);
}

// GStreamer finds our plug-ins beside the program and the standard ones in the system folder;
// Qt keeps its library paths, since its plug-ins come from the system too.
void setEngineEnvironment()
{
    const QString pluginPath = AppStartup::pluginSystemPath(executablePath());
    qDebug() << "GST_PLUGIN_SYSTEM_PATH" << pluginPath;
    qputenv("GST_PLUGIN_SYSTEM_PATH", pluginPath.toLatin1());
    // A registry named from outside (a test's, a user's) is kept.
    if (qEnvironmentVariableIsEmpty("GST_REGISTRY") && qEnvironmentVariableIsEmpty("GST_REGISTRY_1_0")) {
        const QString registry = AppStartup::pluginRegistryPath();
        qDebug() << "GST_REGISTRY" << registry;
        qputenv("GST_REGISTRY", QFile::encodeName(registry));
    }
}

bool readLogFilter(QString& path)
{
    path = MainWindow::getLogLevelFilePath();
    qDebug() << kMain << "log level file path:" << path;
    return ApplicationLog::readFilter(path);
}

void openApplicationLog(bool ownsLock)
{
    if (ownsLock) {
        const QString path = ApplicationLog::logFilePath();
        qDebug() << kMain << "log file path:" << path;
        if (QFileInfo::exists(path))
            qDebug() << kMain << "remove old log file.";
        ApplicationLog::openLogFile(path);
    }
    qInstallMessageHandler(kivMessageOutput);
}

void logStartFacts(bool filterRead, const QString& filterPath)
{
    qDebug() << kMain << "log level file read:" << int(filterRead) << filterPath;
    qDebug() << kMain << "log level:" << logOutputFilter;
    qInfo() << "[Detect OS Version] OS Major Version is" << getMacOSMajorVersion();
    if (isArmBasedCpu())
        qInfo() << "[Detect User Platform] is ARM64";
    else
        qInfo() << "[Detect User Platform] is Intel-based";
}

void configureApplication(QApplication& app)
{
    // The text fields' own context menus are the platform's: they take the pages' dark menu look too.
    app.setStyleSheet(QStringLiteral("QToolTip {\n    color:#575757;\n    background-color:#ffffff;\n}\n")
                      + DarkLooks::menuSheet());
    app.setApplicationVersion(QStringLiteral("v%1.%2.%3").arg(1).arg(2).arg(80));
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, &QCoreApplication::quit);
}

void showAlreadyRunning()
{
    QMessageBox box;
    // In front of the running program's window, which may cover the middle of the screen.
    box.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    box.setIcon(QMessageBox::Warning);
    box.setText(QObject::tr("LAB_FAIL_DETECT_APPLICATION"));
    AppStartup::styleMessageBox(box);
    KivTestAnswers::exec(box, "instance");
}

bool acceptAgreement(QSettings& settings)
{
    if (settings.value(kLicenseVersionKey, QStringLiteral("-1")).toInt() >= 1)
        return true;
    DialogEndUserLicenseAgreement dialog;
    if (KivTestAnswers::exec(dialog, "agreement") != QDialog::Accepted)
        return false;
    const bool consent = dialog.isAcceptPrivacyPolicy();
    qDebug() << kMain << "COMMON_SETTING_USER_EXPERIENCE:" << consent;
    protectSettingFile(settings.fileName());
    settings.setValue(kUserExperienceKey, consent);
    settings.setValue(kLicenseVersionKey, 1);
    return true;
}

QString permissionMessage()
{
    return QStringLiteral("<html><head/><body><p>") + QObject::tr("LAB_FAIL_DEVICE_MIC_CAMERA")
        + QStringLiteral("</p><p>") + QObject::tr("LAB_FAIL_DES01")
        + QStringLiteral("</p><p><a href=\"%1\"><span style=\"text-decoration: underline; color:#3caafc;\">")
              .arg(QString::fromLatin1(kSupportFaqUrl))
        + QObject::tr("LAB_FAIL_DES02") + QStringLiteral("</span></a></p></body></html>");
}

// The platform's permission prompts exist on macOS only; elsewhere nothing is checked.
bool checkPermissions()
{
    const QString type = QSysInfo::productType();
    if (type != QLatin1String("osx") && type != QLatin1String("macos"))
        return true;
    bool missing = false;
    if (isCheckAccessVideoDevicePermission()) {
        const int status = canAccessVideoDevice();
        qDebug() << kMain << "can Access Video Device:" << status;
        if (status != SystemInfo4Macos::AUTHORIZED) {
            qWarning() << kMain << "isCheckAccessVideoDevicePermission" << status;
            missing = true;
        }
    }
    if (isCheckAccessAudioDevicePermission()) {
        const int status = canAccessAudioDevice();
        qDebug() << kMain << "can Access Audio Device:" << status;
        if (status != SystemInfo4Macos::AUTHORIZED) {
            qWarning() << kMain << "isCheckAccessAudioDevicePermission" << status;
            missing = true;
        }
    }
    if (isCheckCaptureScreenPermission()) {
        const bool granted = canCaptureScreen();
        qDebug() << kMain << "can Capture Screen:" << granted;
        if (!granted) {
            qWarning() << kMain << "isCheckCaptureScreenPermission" << granted;
            missing = true;
        }
    }
    if (!missing)
        return true;
    QMessageBox box;
    box.setIcon(QMessageBox::Critical);
    box.setText(permissionMessage());
    AppStartup::styleMessageBox(box);
    KivTestAnswers::exec(box, "permissions");
    return false;
}

// Files that do not read were mended at the start already: the backups are only offered.
void offerBackups()
{
    if (!hasBackupSettingFiles()) {
        qInfo() << kMain << "no backups yet: every settings file that reads is kept";
        return;
    }
    KivMessageDialog dialog(KIV_MESSAGE_QUESTION, QObject::tr("LAB_RESET_TO_NORMAL_SETTING_TITLE"),
                            QObject::tr("LAB_RESET_TO_NORMAL_SETTING_CONTENT"), QObject::tr("LAB_OK"),
                            QObject::tr("LAB_CANCEL"), nullptr);
    if (KivTestAnswers::exec(dialog, "recovery") == QDialog::Accepted)
        restoreSettingFiles();
}

// Only the previous run's own mark tells whether it ended cleanly; a settings value that a full
// disk kept from being written does not. The recordings the run left unfinished are listed again
// afterwards, whichever list comes back.
void recoverSettings()
{
    if (!previousRunEndedUnclean())
        return;
    qWarning() << kMain << "the previous run did not end cleanly";
    InterruptedRecordings interrupted;
    interrupted.collect();
    offerBackups();
    interrupted.enter();
}

// Written at once, so that a crash from here on is noticed at the next start.
void markRunStarted(QSettings& settings, VerifiedSettingsFile& verified)
{
    protectSettingFile(settings.fileName());
    settings.setValue(kFinishedCloseKey, false);
    settings.setValue(kRunningFailedKey, false);
    const VerifiedSettingsFile::Outcome outcome = verified.sync();
    if (outcome != VerifiedSettingsFile::Outcome::Written)
        qCritical() << kMain << "the run mark of" << settings.fileName() << VerifiedSettingsFile::nameOf(outcome);
    markRunInProgress();
}

void showSettingsRepaired(const SettingsRepair::Outcome& outcome)
{
    if (outcome.nothingDone())
        return;
    KivMessageDialog notice(KIV_MESSAGE_WARNING, QObject::tr("LAB_RESET_TO_NORMAL_SETTING_TITLE"),
                            SettingsRepair::notice(outcome), QObject::tr("LAB_OK"), QString());
    KivTestAnswers::exec(notice, "settingsrepaired");
}

// "Kept" is said only when the previous copy was put back and read back the same.
void showSettingsNotSaved(VerifiedSettingsFile::Outcome outcome)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setText(QObject::tr(outcome == VerifiedSettingsFile::Outcome::PreviousKept ? "LAB_FAIL_SAVE_SETTINGS"
                                                                                    : "LAB_FAIL_SAVE_SETTINGS_BACKUP"));
    AppStartup::styleMessageBox(box);
    KivTestAnswers::exec(box, "settingsnotsaved");
}

// Shifts, and where it must shrinks, the window so that its frame lies in the screen's free area.
void keepOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    const QSize decoration = frame.size() - inner.size();
    const QSize fitted = inner.size().boundedTo(area.size() - decoration).expandedTo(window.minimumSize());
    const int x = std::clamp(frame.x(), area.left(), std::max(area.left(), area.right() + 1 - fitted.width() - decoration.width()));
    const int y = std::clamp(frame.y(), area.top(), std::max(area.top(), area.bottom() + 1 - fitted.height() - decoration.height()));
    if (fitted == inner.size() && QPoint(x, y) == frame.topLeft())
        return;
    qDebug() << kMain << "main window kept on screen:" << frame << "in" << area;
    window.resize(fitted);
    window.move(x, y);
}

void showMainWindow(MainWindow& window, QSettings& settings)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    qDebug() << kMain << "Screen Size:" << screen;
    const QRect defaults = AppStartup::defaultMainWindowGeometry(screen.size());
    const QRect stored(settings.value("main_window_x", defaults.x()).toInt(),
                       settings.value("main_window_y", defaults.y()).toInt(),
                       settings.value("main_window_width", defaults.width()).toInt(),
                       settings.value("main_window_height", defaults.height()).toInt());
    window.setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    window.setGeometry(stored);
    window.show();
    // The stored place is the inside of the window: its title bar may start above the screen.
    QTimer::singleShot(kFrameSettleMs, &window, [&window] { keepOnScreen(window); });
    KivTestAnswers::armMainWindow(&window);
}

void saveGeometry(const MainWindow& window, QSettings& settings)
{
    const QFileInfo common(MainWindow::getCommonSettingsFilePath());
    if (!common.exists() || !common.isFile())
        return;
    const QRect geometry = window.geometry();
    qDebug() << kMain << "Main Window Geometry" << geometry;
    settings.setValue("main_window_width", geometry.width());
    settings.setValue("main_window_height", geometry.height());
    settings.setValue("main_window_x", geometry.x());
    settings.setValue("main_window_y", geometry.y());
}

// What checks the settings files at the close: the program's own common_setting, and every file that matters.
struct SettingsChecks {
    VerifiedSettingsFile& common;
    SettingsFileGuard& files;
};

// The settings are saved when common_setting was written and no file that matters lost what it held;
// "kept" is said only of copies that were put back and read back the same.
VerifiedSettingsFile::Outcome saveSettings(SettingsChecks checks)
{
    const SettingsFileGuard::Outcome guarded = checks.files.keepWholeFiles();
    const VerifiedSettingsFile::Outcome saved = checks.common.sync();
    if (saved == VerifiedSettingsFile::Outcome::Lost || !guarded.lost.isEmpty())
        return VerifiedSettingsFile::Outcome::Lost;
    if (!guarded.putBack.isEmpty())
        return VerifiedSettingsFile::Outcome::PreviousKept;
    return saved;
}

void shutDown(MainWindow& window, QSettings& settings, SettingsChecks checks, bool endedBySignal)
{
    VerifiedSettingsFile& verified = checks.common;
    if (SettingsReset::isPending()) {
        // After a reset to defaults nothing of this run is kept: no geometry, no backups, no marks.
        qDebug() << kMain << "settings were reset; leaving them at their defaults";
        window.stopCaptureForQuit();
        window.hide();
        releaseScreensaverLock();
        KivGstStreamCore::uninit();
        clearRunMark();
        return;
    }
    verified.keepCurrentCopy();
    saveGeometry(window, settings);
    // A run ended by a signal never saw the window's close: its graph still streams.
    window.stopCaptureForQuit();
    window.hide();
    releaseScreensaverLock();
    KivGstStreamCore::uninit();

    // Other parts of the program write the run markers through settings objects of their own.
    const VerifiedSettingsFile::Outcome saved = saveSettings(checks);
    if (saved != VerifiedSettingsFile::Outcome::Written) {
        // Backups of settings that did not reach the disk would replace good ones; the run mark
        // stays, so that the next start offers them.
        qCritical() << kMain << "failed to write the settings, status" << settings.status() << ","
                    << VerifiedSettingsFile::nameOf(saved) << "; the backups are kept as they were";
        if (!endedBySignal)
            showSettingsNotSaved(saved);
        return;
    }
    const bool runningFailed = settings.value(kRunningFailedKey, false).toBool();
    if (runningFailed) {
        qDebug() << kMain << "graph is running failed!";
    } else {
        qDebug() << kMain << "backup configuration file!";
        backupSettingFiles();
    }
    // A reset to defaults may have deleted the file: the marker then starts it anew, for the user alone.
    protectSettingFile(settings.fileName());
    settings.setValue(kFinishedCloseKey, !runningFailed);
    const VerifiedSettingsFile::Outcome marked = verified.sync();
    if (marked != VerifiedSettingsFile::Outcome::Written)
        qCritical() << kMain << "failed to write the clean-exit mark, status" << settings.status() << ","
                    << VerifiedSettingsFile::nameOf(marked);
    else if (!runningFailed)
        clearRunMark();
    protectSettingsFolder();
}

// A run that ends before its main window: the engine's threads end before the program's statics
// go, whether init() ran or only prepare()'s thread.
int endBeforeTheWindow(int result)
{
    KivGstStreamCore::uninit();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    // A first start's background writer of the plug-in registry: nothing of the program runs.
    if (argc == 2 && std::strcmp(argv[1], KivGstStreamCore::kRegistryWriterArgument) == 0)
        return KivGstStreamCore::writePluginRegistry();
    // Before any thread: the streaming threads would each keep an arena of freed frames mapped.
    KivAllocatorArenas::limit();
    KivAllocatorArenas::keepSmallPages();
    KivAllocatorArenas::holdThresholds();
    // The engine's loop owns GLib's default context; Qt must not dispatch on it.
    qputenv("QT_NO_GLIB", "1");
    KivStartPhases::mark("main entered (libraries linked)");
    logLibraryDiagnostics(argv[0]);
    setEngineEnvironment();
    // Without a registry file, only the first screen's plug-ins load before its first frame.
    const QByteArray self = QFile::encodeName(executablePath());
    KivGstStreamCore::narrowFirstScan(self.constData());
    // GStreamer and the plug-ins the engine extends load while the application object is made;
    // the encoders' plug-ins wait for the first recording.
    KivGstStreamCore::deferEncoderPlugins();
    KivGstStreamCore::prepare();

    QString filterPath;
    const bool filterRead = readLogFilter(filterPath);
    QLockFile instanceLock(AppStartup::lockFilePath());
    const bool ownsLock = instanceLock.tryLock(kLockWaitMs);
    LogFileCloser logFileCloser;
    openApplicationLog(ownsLock);
    logStartFacts(filterRead, filterPath);

    const QString displayProblem = AppStartup::displayProblem(argc, argv);
    if (!displayProblem.isEmpty()) {
        // Qt would abort without a word: say why the program cannot show its windows.
        qCritical() << kMain << "cannot start:" << displayProblem;
        std::fprintf(stderr, "brevant-nova: cannot start: %s\n", qPrintable(displayProblem));
        return endBeforeTheWindow(1);
    }
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    // The web module, loaded after the application is made, shares its textures through this context.
    KivGlShareContext::reserve();
    // The bundle gave the application its name on macOS; the executable here is brevant-nova.
    QCoreApplication::setApplicationName(QStringLiteral("Brevant Nova"));
    QApplication app(argc, argv);
    KivGlShareContext::adopt(app);
    KivStartPhases::mark("application made");
    TerminationSignals terminationSignals;
    configureApplication(app);
    // Settings hold tokens and stream keys: whatever wrote them before, they are the user's alone.
    protectSettingsFolder();
    // Before the language is read from them; only the instance that owns the settings mends them.
    if (ownsLock)
        removeAbandonedSettingLocks();
    const SettingsRepair::Outcome repaired = ownsLock ? SettingsRepair::repairDamagedFiles() : SettingsRepair::Outcome();
    SettingsFileGuard guard;
    guard.takeWholeCopies();
    AppTranslators translators;
    translators.install(getAppLanguageFile());
    KivStartPhases::mark("settings mended, translations");

    if (!ownsLock) {
        showAlreadyRunning();
        return endBeforeTheWindow(0);
    }
    // The language is written before anything reads the settings: on a full disk that write empties them.
    if (!guard.keepWholeFiles().intact())
        qCritical() << kMain << "the settings could not be written at the start";
    showSettingsRepaired(repaired);

    QSettings settings(MainWindow::getCommonSettingsFilePath(), SettingsFileMark::format());
    VerifiedSettingsFile verified(settings);
    if (!acceptAgreement(settings))
        return endBeforeTheWindow(0);
    qDebug() << kMain << "OS Version:" << QSysInfo::productVersion();
    qDebug() << kMain << "OS Type:" << QSysInfo::productType();
    if (!checkPermissions())
        return endBeforeTheWindow(0);

    // A first start's plug-in scan leaves this thread idle: the OpenGL driver, which the preview
    // loads anyway, loads meanwhile with the share context that would otherwise wait for its first user.
    if (KivGstStreamCore::isScanningPlugins() && KivGlShareContext::make())
        KivStartPhases::mark("OpenGL share context made while the engine prepares");
    KivGstStreamCore::init(LOG_LEVEL_WARNING, LOG_TYPE_QUEUED);
    // The first screen's preview draws through GL: the driver loads while the window is built.
    KivGstStreamCore::prepareGlContext();
    qDebug() << kMain << "SDK Version:" << KivGstStreamCore::getVersion();
    KivStartPhases::mark("engine ready");
    disableScreensaver();
    recoverSettings();
    // A signal that ended the recovery question ends the run: the question is asked again next time.
    if (terminationSignals.received()) {
        releaseScreensaverLock();
        return endBeforeTheWindow(0);
    }
    markRunStarted(settings, verified);
    guard.watch();

    auto window = std::make_unique<MainWindow>();
    QObject::connect(&terminationSignals, &TerminationSignals::terminationRequested, window.get(),
                     &MainWindow::standDown);
    if (terminationSignals.received())
        window->standDown();
    KivStartPhases::mark("main window built");
    showMainWindow(*window, settings);
    KivStartPhases::mark("main window shown");
    const int result = terminationSignals.runEventLoop();

    shutDown(*window, settings, {verified, guard}, terminationSignals.received());
    ApplicationLog::closeLogFile();
    window.reset();
    SettingsReset::finishAfterClose();
    return result;
}
