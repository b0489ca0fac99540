/*
 * Holds the main window's two polls and the threshold colours they use. The status bar poll
 * samples the capture page and the free disk space once, shows the values, then hands the disk
 * space to the LED step, which can stop a recording and open a dialog before the poll goes on. The
 * button poll turns presses on an RD47 or RD48 device in use into capture page actions, or closes
 * the window on a long press.
 */
#include "window/MainWindow.h"

#include "controls/RecordStreamPanel.h"
#include "foundation/KivTestAnswers.h"
#include "window/Ui_mainWindow.h"
#include "ui/KivMessageDialog.h"
#include "ui/WidgetStatusbarInfo_macOS1013.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QStorageInfo>
#include <QStringList>

namespace {

const QColor kGrey(161, 161, 161);
const QColor kOrange(210, 145, 50);
const QColor kRed(255, 0, 0);
constexpr qint64 kLowDiskBytes = 2000000000;
constexpr double kCpuRed = 80;
constexpr double kCpuOrange = 60;
constexpr double kFpsRedShare = 0.8;
constexpr double kFpsOrangeShare = 0.9;
constexpr int kStreamNoError = 3;
// Only these two statuses turn the speed red, while the LED shows an error for any status other
// than kStreamNoError.
constexpr int kStreamErrors[] = {6, 5};
// KIV_DEVICE_LED states that the status bar sets.
constexpr int kLedLowDisk = 3;
constexpr int kLedDiskFull = 4;
constexpr int kLedStreaming = 5;
constexpr int kLedStreamingAndRecording = 6;
constexpr int kLedStreamError = 7;
// The record-button actions.
constexpr int kActionRecord = 0;
constexpr int kActionStream = 1;
constexpr int kActionSnapshot = 2;

QString translated(const char* key, const char* english)
{
    // Qt returns the key itself when no translation is found, so an unchanged text means the
    // English wording is needed.
    const QString text = QCoreApplication::translate("MainWindow", key);
    return text == QLatin1String(key) ? QString::fromUtf8(english) : text;
}

} // namespace

QColor MainWindow::cpuColor(double cpu)
{
    // Both limits are exclusive: exactly 80 is still orange and exactly 60 still grey.
    return cpu > kCpuRed ? kRed : (cpu > kCpuOrange ? kOrange : kGrey);
}

QColor MainWindow::volumeColor(qint64 bytesAvailable)
{
    // The -1 of an unreadable volume is below the limit too, so it shows red.
    return bytesAvailable < kLowDiskBytes ? kRed : kGrey;
}

QColor MainWindow::frameRateColor(double fps, int target)
{
    if (target <= 0)
        return kGrey;
    // With a target of 60, 47 fps is red, 50 orange and 55 grey. Red has to be tested first, as
    // each rate below its limit is below the orange one as well.
    if (kFpsRedShare * target > fps)
        return kRed;
    return kFpsOrangeShare * target > fps ? kOrange : kGrey;
}

int MainWindow::getRecordRemainTime()
{
    const int minutes = mainPage.getRecordReaminMin();
    return minutes == 0 ? -1 : minutes;
}

// The rate the preview should reach; 0 when nothing is compared.
int MainWindow::statusbarFrameRateTarget()
{
    if (mainPage.getPreviewMode() == PREVIEW_MODE_MULTIPLE) {
        const KivGstFrameRate rate = mainPage.getMiltiplePreviewFrameRate();
        // The division drops the fraction: 60000/1001 gives 59, so orange starts below 53.1 fps. A
        // denominator of 0 yields 0, which turns the comparison off.
        return rate.getFrameRateD() > 0 ? rate.getFrameRateN() / rate.getFrameRateD() : 0;
    }
    if (mainPage.getPreviewMode() == PREVIEW_MODE_SINGLE && !mainPage.isUsingVrrRecord()) {
        const AVSource source = mainPage.currentVideoSource();
        return source.deviceSourceFpsD > 0 ? source.deviceSourceFpsN / source.deviceSourceFpsD : 0;
    }
    return 0;
}

void MainWindow::onTimerUpdateStatusbar()
{
    // The widget pointer stays null when the form has no such child.
    if (!ui || !ui->widgetStatusbarInfo)
        return;
    const double cpu = mainPage.getCpuUsage();
    const int memory = mainPage.getMemoryPressure();
    const int minutes = mainPage.getRecordReaminMin();
    const QStorageInfo volume(QDir(mainPage.recordStreamPanel().getRecordFolder()).absolutePath());
    // -1 keeps an unreadable volume apart from a full one with 0 bytes; the disk check stops a
    // recording only at 0 or more.
    const qint64 available = volume.isValid() ? volume.bytesAvailable() : -1;
    const bool active = mainPage.isPreviewing() || mainPage.isRecording() || mainPage.isStreaming();
    // A silent input or an ended screen share outweighs the word on the last snapshot.
    QStringList losses;
    for (const QString& loss : {mainPage.soundServerNotice(), mainPage.screenShareNotice()}) {
        if (!loss.isEmpty())
            losses << loss;
    }
    ui->widgetStatusbarInfo->setNotice(losses.isEmpty() ? mainPage.snapshotNotice() : losses.join(QStringLiteral("; ")));
    if (!active) {
        ui->widgetStatusbarInfo->setInfo(-1, QColor(), -1, QColor(), -1, QColor(), -1, QColor(), -1, QColor());
    } else {
        const float fps = float(mainPage.getDisplayFps());
        float speed = -1;
        QColor speedColor = kGrey;
        if (mainPage.isStreaming()) {
            speed = float(mainPage.recordStreamPanel().getStreamingUploadBitrate());
            const int status = mainPage.recordStreamPanel().getStreamingStatus();
            // Keeps the red of an earlier match, so a later status in the list that doesn't match
            // cannot reset it.
            for (int error : kStreamErrors)
                speedColor = status == error ? kRed : speedColor;
        }
        ui->widgetStatusbarInfo->setInfo(speed, speedColor, minutes == 0 ? -1 : minutes, volumeColor(available),
                                         float(cpu), cpuColor(cpu), float(memory), kGrey, fps,
                                         frameRateColor(fps, statusbarFrameRateTarget()));
        // May stay in a dialog for a while, so the run times below are refreshed from the state
        // after it.
        handleDiskAndLed(available);
    }
    mainPage.recordStreamPanel().refreshRecordingRunTime();
    mainPage.recordStreamPanel().refreshStreamingRunTime();
}

bool MainWindow::isKivMessageDialogActive()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    qDebug() << Q_FUNC_INFO << "active Modal Widget" << modal->metaObject()->className();
    // Compares the exact class name, so a modal widget of another class doesn't count.
    return QLatin1String(modal->metaObject()->className()) == QLatin1String("KivMessageDialog");
}

void MainWindow::handleDiskAndLed(qint64 bytesAvailable)
{
    if (mainPage.isRecording()) {
        const int minutes = mainPage.getRecordReaminMin();
        // With minutes left, low space only changes the LED: 12 minutes and 1.5 GB keep recording.
        // At 0 minutes the recording is stopped, unless a message dialog is already open.
        if (minutes > 0 && bytesAvailable < kLowDiskBytes) {
            qDebug() << "void MainWindow::onTimerUpdateStatusbar()" << "wiil stop recording.";
            mainPage.changeDeviceLed(kLedLowDisk);
        } else if (minutes <= 0 && bytesAvailable >= 0 && !isKivMessageDialogActive()) {
            // A folder that is gone is no full disk: its recording fails on its own and says so.
            qDebug() << Q_FUNC_INFO << "is stopping recording.";
            // Stopped before the dialog opens, so that nothing more is written while the message
            // waits for an answer.
            mainPage.stopRecording();
            mainPage.changeDeviceLed(kLedDiskFull);
            KivMessageDialog dialog(KIV_MESSAGE_TYPE(3), translated("LAB_MESSAGE_DISKFULL_TITLE", "Disk Full"),
                                    translated("LAB_MSG_CHANGE_PATH_2",
                                       "Please change save path or remove unwanted files from your disk."),
                                    translated("LAB_CLOSE", "Close"), QString(), nullptr);
            KivTestAnswers::exec(dialog, "diskfull");
            // The state is read anew, as the stream may have ended while the dialog was open.
            if (mainPage.getCurrentUiState() == KIV_UI_STATE_STREAM) {
                mainPage.changeDeviceLed(kLedStreaming);
            } else {
                mainPage.changeDeviceLed(kLedDiskFull);
                mainPage.recordStreamPanel().refreshStreamBtn(mainPage.isStreaming());
            }
        }
    }
    // Without a stream, the LED state set by the disk check stands.
    if (!mainPage.isStreaming())
        return;
    if (mainPage.recordStreamPanel().getStreamingStatus() != kStreamNoError) {
        mainPage.changeDeviceLed(kLedStreamError);
        return;
    }
    // An open message dialog leaves the LED as it was.
    if (!isKivMessageDialogActive())
        mainPage.changeDeviceLed(mainPage.isRecording() ? kLedStreamingAndRecording : kLedStreaming);
}

void MainWindow::slDetectRecordButton()
{
    for (const QString& id : mainPage.getVideoDeviceIdList()) {
        const KivGstVideoDevice device = mainPage.getVideoDeviceById(id);
        const bool rd4x = device.product == KivGstDevice::PRODUCT_RD48 || device.product == KivGstDevice::PRODUCT_RD47;
        if (!rd4x || !mainPage.isVideoDeviceUsing(id))
            continue;
        bool pressedOnce = false;
        bool pressedLong = false;
        mainPage.getRecordButtonState(device.getPath(), device.product, pressedOnce, pressedLong);
        // A press left over from before the start is read once and dropped.
        if (discardNextButtonPoll) {
            // The flag stays set until a device in use has been read, and that read ends the whole
            // poll, so devices later in the list wait for the next one.
            discardNextButtonPoll = false;
            return;
        }
        // Tested before the preview mode, so a long press closes the window even with no preview.
        // The return keeps the same read from also starting a short press action.
        if (pressedLong && mainPage.getRd4xHotkeyPressLongAction(id)) {
            qDebug() << "void MainWindow::slDetectRecordButton()" << "close ap!";
            close();
            return;
        }
        if (!pressedOnce || mainPage.getPreviewMode() == PREVIEW_MODE_NONE)
            continue;
        pollRecordButton(id);
    }
}

void MainWindow::pollRecordButton(const QString& id)
{
    // The action is looked up per device, so two devices can answer the same press differently; a
    // value outside the three cases does nothing.
    switch (mainPage.getRd4xHotkeyPressOnceAction(id)) {
    case kActionRecord:
        qDebug() << Q_FUNC_INFO << "do record action!";
        mainPage.onBtnRecordClicked();
        break;
    case kActionStream:
        qDebug() << Q_FUNC_INFO << "do stream action!";
        mainPage.onBtnStreamingClicked();
        break;
    case kActionSnapshot:
        qDebug() << Q_FUNC_INFO << "do snapshot action!";
        mainPage.onBtnSnapshotClicked();
        break;
    default:
        break;
    }
}
