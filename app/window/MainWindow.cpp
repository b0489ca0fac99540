/*
 * Runs the main window: a dial of three buttons switches between the capture page (region 0), the
 * library page (1) and the settings page (2), the latter two built on first need. Showing the
 * window leads, by exposure or by timer, to slotShowEvent and then startStep, which starts the
 * preview and the polling of the record button. A click on the dial goes through slRotationStart,
 * refreshChoseRegion and the ticks of slRotationFunction. Several steps run the event loop, so
 * flags such as quitting and closing, and disabled buttons, keep other actions from cutting in.
 * Closing stops the capture once, in stopCaptureForQuit.
 */
#include "window/MainWindow.h"
#include "accounts/store/CdnStreamingManager.h"
#include "controls/RecordStreamPanel.h"

#include "foundation/SettingsFileMark.h"
#include "media/RecordSettingManager.h"

#include "core/logging/KivStartPhases.h"
#include "foundation/KivTestAnswers.h"
#include "foundation/MakerWebSite.h"
#include "foundation/SettingFiles.h"
#include "perftest/DelegateSystemTest.h"
#include "ui/KivUiLoader.h"
#include "window/PageDialKeys.h"
#include "window/Ui_mainWindow.h"
#include "foundation/TelemetrySettings.h"
#include "telemetry/UserExperienceCollection.h"
#include "ui/WidgetStatusbarInfo_macOS1013.h"
#include "ui/DeferredPolish.h"
#include "ui/KivFontFit.h"
#include "ui/KivMessageDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kShowDelayMs = 200;
// Longer than any window takes to be exposed where the platform reports it.
constexpr int kExposeFallbackMs = 1000;
constexpr int kStatusbarPeriodMs = 1000;
constexpr int kRecordButtonPeriodMs = 500;
constexpr int kDialPeriodMs = 30;
constexpr int kNudgeSettleMs = 100;
constexpr int kQuitAfterRecordingMs = 2000;

QString settingsFolder()
{
    return BREvantNova::getStandardPath();
}

QString windowText(const char* key)
{
    return QCoreApplication::translate("mainWindow", key);
}

QVariant commonSetting(const char* key, const QVariant& fallback)
{
    // Opened anew at each call, so a setting changed since the last call is seen; a missing key
    // gives the fallback.
    return QSettings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format()).value(key, fallback);
}

bool isRecordingOrStreaming(KIV_UI_STATE state)
{
    return state == KIV_UI_STATE_RECORD || state == KIV_UI_STATE_STREAM || state == KIV_UI_STATE_STREAM_AND_RECORD;
}

// One page button: its image base and the region it shows.
struct PageButton {
    QPushButton* Ui_mainWindow::*button;
    const char* imageBase;
    int region;
    float dialOffset;
};

// Offsets are degrees on the dial, 60 - 120 * region taken round the circle: region 1 gives -60,
// so 300, and region 2 gives -180, so 180. A turn of 120 degrees per region therefore brings the
// chosen button to the same place; a changed entry must keep this relation.
const PageButton kPageButtons[] = {
    {&Ui_mainWindow::btn_main, ":/images/component_tab_rec", 0, 60},
    {&Ui_mainWindow::btn_setting, ":/images/component_tab_setting", 2, 180},
    {&Ui_mainWindow::btn_file, ":/images/component_tab_filemgt", 1, 300},
};

QString pageButtonStyle(const char* base, const char* normal, bool turning)
{
    const QString n = QStringLiteral("%1_n.png").arg(QLatin1String(base));
    const auto image = [&](const char* ending) {
        // While the dial turns, every state uses the plain image, so disabled or hovered buttons
        // do not change their look on the way.
        return turning ? n : QStringLiteral("%1_%2.png").arg(QLatin1String(base), QLatin1String(ending));
    };
    // The third rule narrows the second: a button under the pointer shows the m image, and the c
    // image only while it is pressed.
    return QStringLiteral("QPushButton{background-image:url(%1);border:0px;}"
                          "QPushButton:hover{background-image:url(%2);}"
                          "QPushButton:hover:!pressed{background-image:url(%3);}"
                          "QPushButton:disabled{background-image:url(%4);}"
                          "QToolTip{color:#575757;background-color:#ffffff;}")
        .arg(image(normal), image("c"), image("m"), image("d"));
}

// Keeps handling events until ms have passed. processEvents returns as soon as the queue is empty,
// hence the loop; slots and user input run in here, so a caller must expect changed state
// afterwards.
void processEventsFor(int ms)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms - int(elapsed.elapsed()));
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui_mainWindow>())
{
    if (!ui->setupUi(this)) {
        qCritical() << Q_FUNC_INFO << "the window's form is missing";
        return;
    }
    initControlButton();
    initMainPage();
    statusbarTimer = new QTimer(this);
    connect(statusbarTimer, &QTimer::timeout, this, &MainWindow::onTimerUpdateStatusbar, Qt::QueuedConnection);
    statusbarTimer->start(kStatusbarPeriodMs);
    initTelemetry();
    setAttribute(Qt::WA_MouseTracking);
    connect(ui->btnLogo, &QAbstractButton::clicked, this, &MainWindow::onOpenWebPage, Qt::QueuedConnection);
    applyPageButtonStyles(false);
}

MainWindow::~MainWindow()
{
    qDebug() << Q_FUNC_INFO << "entry";
    // Pointers to the members, so that each is nulled as well as deleted; the timers go before ui,
    // whose widgets their slots use.
    for (QTimer** timer : {&statusbarTimer, &rotationTimer, &recordButtonTimer}) {
        if (!*timer)
            continue;
        (*timer)->stop();
        delete *timer;
        *timer = nullptr;
    }
    uec.reset();
    ui.reset();
}

void MainWindow::initControlButton()
{
    auto* scene = new QGraphicsScene(ui->graphicsView);
    // The dial turns about 60, 60, the centre of this square, so its size and the origin points in
    // the rotation code belong together.
    scene->setSceneRect(0, 0, 120, 120);
    ui->graphicsView->setScene(scene);
    // A proxy embeds only a widget without a parent.
    ui->widgetRotation->setParent(nullptr);
    // The dial's face is the view's own image: the scene and the turning area stay see-through.
    ui->widgetRotation->setAttribute(Qt::WA_TranslucentBackground);
    scene->setBackgroundBrush(Qt::NoBrush);
    ui->graphicsView->viewport()->setAutoFillBackground(false);
    // The key handler gets a function rather than a number, so it reads the region of the moment
    // it asks.
    new PageDialKeys(ui->graphicsView, {ui->btn_main, ui->btn_file, ui->btn_setting}, [this] { return rotationRegion; });
    rotationProxy = scene->addWidget(ui->widgetRotation);
    // The form gives the three tabs one place; stand them on the dial's circle from the start.
    placeDialButtons();
    ui->btnUploadStatus->hide();
    // The news mark appears only when the capture page learns of a published update.
    ui->labelUpdateTip->hide();
}

// The result may be null when a form does not load, which callers have to allow for; without a
// layout the form is a child of the window and is not placed.
QWidget* MainWindow::loadPageForm(KivUiLoader& loader, const char* path, QBoxLayout* layout)
{
    // Made in its place: a form moved under the styled window afterwards has every widget restyled.
    QWidget* parent = layout && layout->parentWidget() ? layout->parentWidget() : this;
    QWidget* form = loader.loadForm(QLatin1String(path), parent);
    if (form && layout)
        layout->addWidget(form);
    return form;
}

void MainWindow::initMainPage()
{
    qDebug() << Q_FUNC_INFO << "entry";
    mainPage.setMainWindow(this);
    qDebug() << Q_FUNC_INFO << "set Root Layout";
    mainPage.setRootLayout(centralWidget());
    prepareCanvasRecordSettings();
    refreshChoseRegion(0);
    ui->textButtonStatus->setText(KivFontFit::keepWordsWhole(windowText("LAB_TITLE_CAPTURE_PAGE")));
    const QList<QPair<QPushButton*, int>> regions = {{ui->btn_file, 1}, {ui->btn_main, 0}, {ui->btn_setting, 2}};
    for (const auto& [button, region] : regions) {
        connect(button, &QAbstractButton::clicked, this, &MainWindow::slRotationStart, Qt::QueuedConnection);
        // Read back by slRotationStart, which learns from it which button was clicked.
        button->setProperty("region", region);
    }
    qDebug() << Q_FUNC_INFO << "leave";
}

// The settings page is built when its region first shows, or when code reaches it first (the
// performance test, the update mark): the first screen does without its forms.
void MainWindow::ensurePages()
{
    if (pagesBuilt)
        return;
    // Set before the work, so a call that comes back here while the forms load does not build them
    // twice.
    pagesBuilt = true;
    qDebug() << Q_FUNC_INFO << "entry";
    KivUiLoader loader;
    settingLeftBar = loadPageForm(loader, ":/ui/LeftbarSetting.ui", ui->vLayoutPreviewMode);
    DeferredPolish::holdUntilShown(settingLeftBar);
    settingPage.setBar(settingLeftBar);
    settingForm = loadPageForm(loader, ":/ui/PageSetting.ui", ui->vLayoutContent);
    DeferredPolish::holdUntilShown(settingForm);
    settingPage.setMainWindow(this, this, &mainPage);
    // Hidden explicitly, so that joining a shown window's layouts does not show them.
    showPagesOfRegion(rotationRegion);
    settingPage.reSizeTo(shownHeight());
    qDebug() << Q_FUNC_INFO << "leave";
}

// The library page serves nothing but its own region, and its forms with their pictures hold a few
// megabytes: it is built when that region first shows.
void MainWindow::ensureLibraryPage()
{
    // The form itself is the mark: if it could not be loaded, the next visit tries again.
    if (shareForm)
        return;
    qDebug() << Q_FUNC_INFO << "entry";
    KivUiLoader loader;
    shareForm = loadPageForm(loader, ":/ui/PageShare.ui", ui->vLayoutContent);
    sharePage.setMainWindow(this, this);
    shareLeftBar = loadPageForm(loader, ":/ui/LeftbarShare.ui", ui->vLayoutPreviewMode);
    sharePage.setBar(this);
    showPagesOfRegion(rotationRegion);
}

// The page's start holds the event loop for a while: the window is mapped and drawn first, and
// the start follows as soon as it is exposed.
void MainWindow::waitForExposure()
{
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
    // A platform that never reports the window exposed still gets its cards' choices.
    if (!rt62HdcpChoices.started())
        QTimer::singleShot(kShowDelayMs, this, &MainWindow::applyDeviceChoices);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Expose is also sent when the window stops being exposed, hence isExposed. Removing the
    // filter makes this happen once per show, and the zero timer lets this event finish before the
    // start takes hold of the loop.
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        KivStartPhases::mark("main window exposed");
        QTimer::singleShot(0, this, &MainWindow::onExposed);
    }
    return QMainWindow::eventFilter(watched, event);
}

// The capture page starts first, since its preview is what the first screen shows; the cards get
// their stored choices after its start step.
void MainWindow::onExposed()
{
    if (standsDown(Q_FUNC_INFO))
        return;
    qDebug() << Q_FUNC_INFO << "start waiting:" << (showTimer != nullptr) << "on exposure:" << startsOnExposure();
    // A set showTimer means the start is still pending; slotShowEvent stops and deletes it, so the
    // fallback is over.
    if (showTimer && startsOnExposure())
        slotShowEvent();
    QTimer::singleShot(0, this, &MainWindow::applyDeviceChoices);
}

void MainWindow::applyDeviceChoices()
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (standsDown(Q_FUNC_INFO))
        return;
    rt62HdcpChoices.start();
}

void MainWindow::showPagesOfRegion(int region)
{
    // A page not built yet is null here and passed over; ensurePages and ensureLibraryPage call
    // this again once it exists.
    const QList<QPair<QWidget*, int>> pages = {
        {settingForm, 2}, {shareForm, 1}, {settingLeftBar, 2}, {shareLeftBar, 1}};
    for (const auto& [form, shownIn] : pages) {
        if (form && region == shownIn)
            DeferredPolish::release(form);
        if (form)
            form->setVisible(region == shownIn);
    }
}

// The canvas records with its own presets from the first start on; the record panel's choices
// (encoder, preset, current device) are kept in the record settings file.
void MainWindow::prepareCanvasRecordSettings()
{
    RecordSettingManager* store = RecordSettingManager::getInstance();
    store->createRecordSettingFile();
    store->createRecordInfoByDevice(QStringLiteral("DeviceMulti"), KivGstDevice::PRODUCT_NONE);
    // Only an empty entry is filled in, so a device chosen earlier stays current.
    if (store->getCurrentDeviceId().isEmpty())
        store->updateCurrentDeviceId(QStringLiteral("DeviceMulti"));
}

void MainWindow::initTelemetry()
{
    protectSettingFile(getCommonSettingsFilePath());
    // Usage data goes only where the user agreed: no answer is no consent.
    if (!TelemetrySettings::usageConsent())
        return;
    QSettings settings(getCommonSettingsFilePath(), SettingsFileMark::format());
    clientId = settings.value("user_uuid", QString()).toString();
    qDebug() << Q_FUNC_INFO << "get uuid" << clientId;
    // Made once and stored, so later starts report under the same id.
    if (clientId.isEmpty()) {
        clientId = QUuid::createUuid().toString(QUuid::WithBraces);
        settings.setValue("user_uuid", clientId);
        qDebug() << Q_FUNC_INFO << "save uuid" << clientId;
    }
    uec = std::make_unique<UserExperienceCollection>(clientId, this);
}

void MainWindow::setUserExperience(bool consent)
{
    TelemetrySettings::setUsageConsent(consent);
    // A withdrawal stops the events at once; a new consent takes effect at the next start.
    if (!consent && uec) {
        qDebug() << Q_FUNC_INFO << "usage data withdrawn";
        uec.reset();
    }
}

void MainWindow::applyPageButtonStyles(bool turning)
{
    // At rest exactly one button gets the m image as its normal look, which needs a region of 0 to
    // 2; while turning none is marked.
    if (!turning && (rotationRegion < 0 || rotationRegion > 2))
        return;
    for (const PageButton& page : kPageButtons) {
        const char* normal = !turning && page.region == rotationRegion ? "m" : "n";
        (ui.get()->*page.button)->setStyleSheet(pageButtonStyle(page.imageBase, normal, turning));
    }
}

QString MainWindow::getCommonSettingsFilePath()
{
    return BREvantNova::getCommonSettingsFilePath();
}

QString MainWindow::getRecordSettingsFilePath()
{
    return BREvantNova::getRecordSettingsFilePath();
}

QString MainWindow::getStreamingSettingsFilePath()
{
    return BREvantNova::getStreamingSettingsFilePath();
}

QString MainWindow::getPlaybackListFilePath()
{
    return BREvantNova::getPlaybackListFilePath();
}

QString MainWindow::getLogLevelFilePath()
{
    return settingsFolder() + QStringLiteral("/Brevant Nova/log_level");
}

void MainWindow::showEvent(QShowEvent* event)
{
    qDebug() << Q_FUNC_INFO << "entry";
    QMainWindow::showEvent(event);
    // Ahead of the early return below, so that exposure is also watched when the page needs no
    // start.
    waitForExposure();
    const bool previewing = mainPage.getPreviewMode() != PREVIEW_MODE_NONE;
    if (rotationRegion != 0 || previewing || showTimer) {
        qDebug() << Q_FUNC_INFO << "nothing to do for 'rotationRegion':" << rotationRegion
                 << "or 'is preview':" << (previewing ? "true" : "false");
        return;
    }
    // The page starts once the window is exposed; this timer starts it where that is never reported.
    showTimer = new QTimer(this);
    connect(showTimer, &QTimer::timeout, this, &MainWindow::slotShowEvent, Qt::QueuedConnection);
    // On xcb this is only the fallback, after 1000 ms; elsewhere it is the start itself, after 200
    // ms. The timer would repeat, but slotShowEvent deletes it.
    showTimer->start(startsOnExposure() ? kExposeFallbackMs : kShowDelayMs);
}

// Only xcb's windows are X windows the preview can draw in once exposed; elsewhere (the offscreen
// platform of whole-program runs) the page keeps its two start timers.
bool MainWindow::startsOnExposure()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void MainWindow::slotShowEvent()
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (standsDown(Q_FUNC_INFO))
        return;
    mainPage.changeDeviceLed(KIV_DEVICE_LED_WINDOW_SHOWN);
    // Stays set until startStep has finished or no start turns out to be needed.
    starting = true;
    if (showTimer) {
        showTimer->stop();
        delete showTimer;
        showTimer = nullptr;
    }
    const int displayMode = commonSetting("display_mode", 1).toInt();
    if (mainPage.getPreviewMode() == displayMode) {
        // Nothing to start; hot-plug handling must not stay switched off.
        starting = false;
        return;
    }
    if (uec)
        uec->systemInfo(attachedDeviceNames());
    // Queued, so that the device mark and the usage event are handled before the start.
    QTimer::singleShot(startsOnExposure() ? 0 : kShowDelayMs, this, [this, displayMode] { startStep(displayMode); });
}

// Model codes, else display names: every video device, then each audio device's name once.
QStringList MainWindow::attachedDeviceNames()
{
    const auto nameOf = [this](const KivGstDevice& device) {
        const QString code = mainPage.getDeviceProductType(device.product);
        return code.isEmpty() ? device.name : code;
    };
    // Two equal cards are listed twice, but audio devices that give a name already listed add
    // nothing: video names A, A and audio names A, B yield A, A, B.
    QStringList names;
    for (const QString& id : mainPage.getVideoDeviceIdList())
        names.append(nameOf(mainPage.getVideoDeviceById(id)));
    for (const QString& id : mainPage.getAudioDeviceIdList()) {
        const QString name = nameOf(mainPage.getAudioDeviceById(id));
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

// Asked at the head of the start steps and again after their waits, because the window can begin
// to close in between; the name given is for the log.
bool MainWindow::standsDown(const char* step) const
{
    if (!quitting)
        return false;
    qDebug() << step << "the window is closing: the start stands down";
    return true;
}

void MainWindow::startStep(int displayMode)
{
    if (standsDown(Q_FUNC_INFO))
        return;
    // A missing key counts as a first run. The call returns only when the test has finished.
    if (commonSetting("is_first_run", true).toBool())
        executePerformanceTest();
    // The test's and the preview's waits run the event loop, in which the window may close.
    if (standsDown(Q_FUNC_INFO))
        return;
    qDebug() << Q_FUNC_INFO << "change preview mode:" << displayMode;
    if (displayMode == PREVIEW_MODE_MULTIPLE)
        mainPage.onBtnMultiClicked();
    else
        mainPage.onBtnSingleClicked();
    KivStartPhases::mark("capture page started");
    if (standsDown(Q_FUNC_INFO))
        return;
    recordButtonTimer = new QTimer(this);
    connect(recordButtonTimer, &QTimer::timeout, this, &MainWindow::slDetectRecordButton, Qt::QueuedConnection);
    // Set before the direct call below, so that this first poll already runs under it.
    discardNextButtonPoll = true;
    slDetectRecordButton();
    recordButtonTimer->start(kRecordButtonPeriodMs);
    starting = false;
}

void MainWindow::executePerformanceTest()
{
    qDebug() << Q_FUNC_INFO << "entry";
    mainPage.changeDeviceLed(KIV_DEVICE_LED_PREVIEW);
    // A loop of its own holds startStep here until the test reports its end, while timers,
    // painting and input go on. The watchdog defaults to 180000 ms, three minutes.
    QEventLoop loop;
    auto test = std::make_unique<DelegateSystemTest>();
    test->setTestAgent(&mainPage);
    test->setWatchdogInterval(commonSetting("performance_test_watchdog_ms", 180000).toInt());
    connect(test.get(), &DelegateSystemTest::testDidFinish, &loop, &QEventLoop::quit);
    test->enterSence(TestScene::Start);
    loop.exec();
    qDebug() << Q_FUNC_INFO << "leave";
}

void MainWindow::setPageMode(int mode)
{
    // Switches pages without turning the dial or changing rotationRegion; the library page is
    // hidden in both modes. Other modes only nudge the width.
    if (mode == 2 || mode == 0) {
        ensurePages();
        const bool settings = mode == 2;
        mainPage.setVisible(!settings);
        for (QWidget* form : {settingForm, settingLeftBar}) {
            if (form)
                form->setVisible(settings);
        }
        for (QWidget* form : {shareForm, shareLeftBar}) {
            if (form)
                form->hide();
        }
    }
    nudgeWidth();
}

void MainWindow::nudgeWidth()
{
    // The nudge makes a shown page lay itself out anew; a window not yet shown keeps its size.
    if (!isVisible())
        return;
    // Alternating by one pixel keeps the width from drifting: 1280 becomes 1281 and the next time
    // 1280 again. At the minimum width it can only grow, at the maximum only shrink.
    nudgeDirection = -nudgeDirection;
    const int w = width();
    if (w == minimumWidth())
        nudgeDirection = 1;
    else if (w == maximumWidth())
        nudgeDirection = -1;
    QRect area = geometry();
    area.setRight(area.right() + nudgeDirection);
    setGeometry(area);
    processEventsFor(kNudgeSettleMs);
}

void MainWindow::removeMainPageCdnItem(int index)
{
    mainPage.recordStreamPanel().destinations().removeCdnItem(index);
    mainPage.recordStreamPanel().destinations().setCurrentIndexOfCdnItem(0);
    // The combo reports -1 once its last entry is gone; the stored selection is the first entry.
    CdnStreamingManager::getInstance()->updateCurrentLoginCdnIndex(0);
}

void MainWindow::addMainPageCdnItem(QString name)
{
    mainPage.recordStreamPanel().destinations().addCdnItem(name);
}

void MainWindow::updateAppUpgardeBtnState()
{
    ensurePages();
    settingPage.updateAppUpgardeState();
}

void MainWindow::onOpenWebPage()
{
    // isHidden tells whether the mark itself was hidden, whatever its parents' state. While it
    // shows, the logo leads to an update list: the device firmware's if the program is up to date,
    // else the program's.
    if (!ui->labelUpdateTip->isHidden()) {
        if (mainPage.isAppLastestVersion())
            mainPage.showDeviceFirmwareUpgradeList();
        else
            mainPage.showAppUpgradeList();
        return;
    }
    qDebug() << Q_FUNC_INFO << "click";
    const bool japanese = QLocale::system().name() == QLatin1String("ja_JP");
    const QString site =
        japanese ? MakerWebSite::japaneseHomePage() + QStringLiteral("/2c_index.html") : MakerWebSite::homePage();
    if (!QDesktopServices::openUrl(QUrl(site)))
        qWarning() << Q_FUNC_INFO << "cannot open the home page";
}

// uec is null without consent or after its withdrawal, and the event is then dropped; the two
// handlers below do the same.
void MainWindow::onUECPostEditingStartTime(uint hour)
{
    if (uec)
        uec->postEditingStratTime(hour);
}

void MainWindow::onUECPostEditingDuration(uint seconds)
{
    if (uec)
        uec->postEditingDuration(seconds);
}

void MainWindow::onUECPostEditingParameters(const QString& format, const QString& videoCodec, const QString& profile,
                                            const QString& fps, double iframe, const QString& audioCodec,
                                            uint32_t width, uint32_t height, int videoBitrate, int audioBitrate,
                                            bool isMerged)
{
    qInfo() << Q_FUNC_INFO << "received";
    // The order differs from this method's: width and height move ahead of fps, and the video
    // bitrate ahead of iframe. Numbers convert into one another silently, so the compiler may not
    // catch a swap.
    if (uec)
        uec->postEditingParameter(format, videoCodec, profile, width, height, fps, videoBitrate, iframe, audioCodec,
                                  audioBitrate, isMerged);
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    mainPage.mousePressFromWindow(event);
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    qDebug() << Q_FUNC_INFO << "entry, " << event->pos();
    mainPage.updateVideoWidgetPosition();
    // The settings' height depends on where the window stands on the screen, so a move matters as
    // much as a resize.
    if (pagesBuilt && !closing)
        settingPage.reSizeTo(shownHeight());
}

// The window's height down to the screen's lower edge: a window taller than a small screen keeps the
// settings' bottom lines where they are seen.
int MainWindow::shownHeight() const
{
    const QScreen* shown = screen();
    if (!shown || !isVisible())
        return height();
    // bottom() is the last row inside the area, hence the + 1. With the area ending at row 767 and
    // the window's top at 100 there are 668 rows left, so a height of 720 becomes 668. Zero or
    // less means the top is below the edge, and the full height is kept.
    const int bottom = shown->availableGeometry().bottom() + 1 - mapToGlobal(QPoint(0, 0)).y();
    return bottom > 0 ? std::min(height(), bottom) : height();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    if (closing)
        return;
    qDebug() << Q_FUNC_INFO << "QResizeEvent:" << event->size();
    mainPage.reSizeTo(width(), height());
    if (pagesBuilt)
        settingPage.reSizeTo(shownHeight());
    // Keeps the bar at the top right: 1280 less a bar of 700 puts it at x 580.
    if (ui && ui->widgetStatusbarInfo)
        ui->widgetStatusbarInfo->move(width() - ui->widgetStatusbarInfo->width(), 0);
    qDebug() << Q_FUNC_INFO << "leave:";
}

// Blocks while the dialog is open and events go on, so state read before may be out of date on
// return. Any result but Accepted means staying.
bool MainWindow::confirmLeavingRecording(const char* titleKey, const char* textKey, const char* acceptKey,
                                         const char* answerName)
{
    KivMessageDialog question(KIV_MESSAGE_TYPE(4), windowText(titleKey), windowText(textKey), windowText(acceptKey), windowText("LAB_CANCEL"),
                              nullptr);
    return KivTestAnswers::exec(question, answerName) == QDialog::Accepted;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    qDebug() << Q_FUNC_INFO << "QCloseEvent:" << event;
    mainPage.changeDeviceLed(KIV_DEVICE_LED_WINDOW_CLOSING);
    if (QWidget* active = QApplication::activeWindow()) {
        qDebug() << Q_FUNC_INFO << "active Modal Widget" << active->metaObject()->className();
        if (qstrcmp(active->metaObject()->className(), "DialogEncodeInfo") == 0)
            active->close();
    }
    if (isRecordingOrStreaming(mainPage.getCurrentUiState())) {
        if (!confirmLeavingRecording("LAB_MESSAGE_RECORD_STOP_TITLE", "LAB_MESSAGE_RECORD_STOP_CONTENT", "LAB_QUIT",
                                     "quit")) {
            event->ignore();
            return;
        }
    }
    stopCaptureForQuit();
    qDebug() << Q_FUNC_INFO << "leave";
}

void MainWindow::standDown()
{
    qInfo() << Q_FUNC_INFO << "the run is ending: the start stands down";
    // Only holds back the start steps still to come; what already runs is ended by
    // stopCaptureForQuit.
    quitting = true;
}

void MainWindow::stopCaptureForQuit()
{
    // closing is set at the end, so a later call finds the work done and leaves.
    if (closing)
        return;
    // quitting goes first, so that a start step still waiting does not begin a preview that is
    // being taken down.
    quitting = true;
    delete showTimer;
    showTimer = nullptr;
    if (recordButtonTimer)
        recordButtonTimer->stop();
    // Read again, as the state may have changed while a question was open. The two seconds after
    // the stop block this thread, so it handles no event in that time.
    if (isRecordingOrStreaming(mainPage.getCurrentUiState())) {
        mainPage.stopRecording();
        QThread::msleep(kQuitAfterRecordingMs);
    }
    mainPage.stopPreview();
    mainPage.changeDeviceLed(KIV_DEVICE_LED_IDLE);
    // Hot-plug reports after this would close dialogs and schedule work on a closing page.
    mainPage.destroyDeviceMonitor();
    qDebug() << Q_FUNC_INFO << "We try to add MainPage.destroyWebEngine here";
    mainPage.destroyChatRoomSource();
    closing = true;
}

void MainWindow::slRotationStart()
{
    qDebug() << Q_FUNC_INFO << "entry";
    // sender() is the clicked button when the slot runs from its signal; a direct call counts as
    // region 0.
    const int region = sender() ? sender()->property("region").toInt() : 0;
    if (region == rotationRegion)
        return;
    const KIV_UI_STATE state = mainPage.getCurrentUiState();
    if (rotationRegion == 0 && state == KIV_UI_STATE_CHANGING)
        return;
    // Locked before the question and before refreshChoseRegion, both of which can run the event
    // loop, where another click would start a second change. slRotationFunction unlocks them when
    // the dial has stopped.
    for (QPushButton* button : {ui->btn_main, ui->btn_file, ui->btn_setting})
        button->setEnabled(false);
    if (rotationRegion == 0 && isRecordingOrStreaming(state)) {
        if (!confirmLeavingRecording("LAB_CONFIRM_CHANGE_MODE_TITLE", "LAB_CONFIRM_CHANGE_MODE_CONTENT",
                                     "LAB_SWITCH", "switchmode")) {
            qDebug() << Q_FUNC_INFO << "click rejected button!";
            for (QPushButton* button : {ui->btn_main, ui->btn_file, ui->btn_setting})
                button->setEnabled(true);
            return;
        }
        mainPage.change2IdleMode();
        mainPage.changeDeviceLed(KIV_DEVICE_LED_IDLE);
    } else if (rotationRegion == 0 && state == KIV_UI_STATE_PREVIEW) {
        // Leaving the capture page ends its preview; slRotationFunction asks for it again on the
        // way back.
        mainPage.change2IdleMode();
    }
    refreshChoseRegion(region);
    if (rotationRemaining != 0)
        return;
    setTitleForRegion(region);
    // The + 3 keeps the remainder from going negative, so the dial turns one way only: from region
    // 2 to 0 it is (0 - 2 + 3) % 3 = 1, or 120 degrees, and from 0 to 2 it is 240. The target adds
    // up past 360 and is not wrapped.
    rotationTarget += float(((region - rotationRegion + 3) % 3) * 120);
    rotationRegion = region;
    // Chosen so that the slowing steps add up to the whole way. A span S gives about 21 ticks,
    // since 0.7 S shrinks by S / 30 at each, and their sum is 0.245 S, which equals the way when S
    // is twice the way over 0.49. For 120 degrees S is about 490.
    rotationSpan = 2 * (rotationTarget - rotationAngle) / 0.49f;
    rotationRemaining = rotationSpan * 0.7f;
    rotationProxy->setTransformOriginPoint(60, 60);
    rotationProxy->setRotation(rotationAngle);
    rotationTimer = new QTimer(this);
    connect(rotationTimer, &QTimer::timeout, this, &MainWindow::slRotationFunction, Qt::QueuedConnection);
    rotationTimer->start(kDialPeriodMs);
    applyPageButtonStyles(true);
    qDebug() << Q_FUNC_INFO << "leave";
}

void MainWindow::setTitleForRegion(int region)
{
    const char* title = region == 2 ? "LAB_SETTING" : region == 1 ? "LAB_TITLE_MGMT_PAGE" : "LAB_TITLE_CAPTURE_PAGE";
    ui->textButtonStatus->setText(KivFontFit::keepWordsWhole(windowText(title)));
    ui->btnUploadStatus->setVisible(region == 1);
}

void MainWindow::placeDialButtons()
{
    for (const PageButton& page : kPageButtons) {
        // Degrees to radians, on a circle of radius 38 about 60, 60; move() sets the top left
        // corner, so 14 is taken off both ways. At 60 degrees this gives 38 * 0.5 + 46 = 65 and 38
        // * 0.866 + 46, cut to 78.
        const double a = double(rotationAngle + page.dialOffset) * 6.28 / 360;
        (ui.get()->*page.button)->move(int(std::trunc(38 * std::cos(a) + 60 - 14)),
                                       int(std::trunc(38 * std::sin(a) + 60 - 14)));
    }
}

void MainWindow::slRotationFunction()
{
    if (rotationRemaining > 0) {
        // In a turn of 120 degrees the first tick moves about 11 degrees and the last about 0.3,
        // the whole taking some 630 ms. The divisors here and the factors in slRotationStart
        // depend on each other.
        const float step = rotationSpan / 60;
        rotationAngle += (rotationRemaining - step) / 30;
        rotationRemaining -= 2 * step;
        rotationProxy->setTransformOriginPoint(60, 60);
        rotationProxy->setRotation(rotationAngle);
        placeDialButtons();
        return;
    }
    qDebug() << Q_FUNC_INFO << "stop to rotate";
    // Zero is the sign of a dial at rest, which slRotationStart checks before it begins a turn.
    rotationRemaining = 0;
    if (rotationTimer) {
        rotationTimer->stop();
        rotationTimer->deleteLater();
        rotationTimer = nullptr;
    }
    // Snaps to the exact target, so rounding in the steps does not build up over many turns.
    rotationAngle = rotationTarget;
    rotationProxy->setTransformOriginPoint(60, 60);
    rotationProxy->setRotation(rotationTarget);
    placeDialButtons();
    applyPageButtonStyles(false);
    if (rotationRegion == 0) {
        int mode = commonSetting("display_mode", 1).toInt();
        qDebug() << Q_FUNC_INFO << "change preview mode:" << mode;
        // The stored wish for a single preview gives way to multiple where the page cannot show
        // it; the stored value is left as it is.
        if (mode == PREVIEW_MODE_SINGLE)
            mode = mainPage.canChange2SinglePreviewMode() ? PREVIEW_MODE_SINGLE : PREVIEW_MODE_MULTIPLE;
        mainPage.changePreviewMode(PREVIEW_MODE(mode));
    }
    // Last, so that no click on the dial comes in before the preview has been asked for.
    for (QPushButton* button : {ui->btn_main, ui->btn_file, ui->btn_setting})
        button->setEnabled(true);
}

void MainWindow::refreshChoseRegion(int region)
{
    qDebug() << Q_FUNC_INFO << "entry" << region;
    if (mainPage.getCurrentUiState() == KIV_UI_STATE_CHANGING)
        return;
    qDebug() << Q_FUNC_INFO << "change display mode:" << region;
    if (region >= 0 && region <= 2) {
        // The capture page is there from the start; the others are built before they show.
        if (region == 2)
            ensurePages();
        if (region == 1)
            ensureLibraryPage();
        // The settings page closes its device before the capture page shows.
        if (region == 0 && pagesBuilt)
            settingPage.closeCurrentDevice();
        mainPage.setVisible(region == 0);
        showPagesOfRegion(region);
        if (region == 1)
            sharePage.refreshPlaybackList();
        if (region == 2) {
            settingPage.updateCdnShareStatus();
            settingPage.deviceUpdate();
        }
    }
    // Runs the event loop for about 100 ms when the window is visible, so state read before this
    // call may be stale after it.
    nudgeWidth();
    qDebug() << Q_FUNC_INFO << "leave";
}
