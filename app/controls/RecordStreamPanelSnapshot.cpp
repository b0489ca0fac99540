// The snapshot button: the canvas as a PNG file in the snapshot folder, its recordings-list
// entry and the short black flash over the preview.
#include "controls/RecordStreamPanel.h"

#include "media/KivMediaController.h"
#include "media/KivMediaGraph.h"
#include "ui/CaptureStateMachine.h"

#include "controls/OutputMessages.h"
#include "models/PlaybackListManager.h"
#include "telemetry/UserExperienceCollection.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace {

// The flash runs on these two values: ticks 20 ms apart raise the image in ten steps, and the tick
// after the tenth removes it, so a flash lasts about 220 ms.
constexpr int kSnapshotFlashTickMs = 20;
constexpr int kSnapshotFlashSteps = 10;
constexpr int kSnapshotPauseMs = 100;
// How long the status bar names the snapshot just written.
constexpr qint64 kSnapshotNoticeMs = 6000;
const char* const kSnapshotFlashImage = ":/images/black.png";

// The first free name of the second: a second snapshot within it takes "-2", then "-3".
QString freeSnapshotPath(const QString& folder, const QDateTime& stamp)
{
    // The name has a resolution of one second, so 14:07:09 on 5 March 2024 gives
    // "20240305-140709.png". The loop below handles names already taken.
    const QString name = stamp.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = folder + name + QStringLiteral(".png");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + name + QStringLiteral("-%1.png").arg(n);
    return path;
}

} // namespace

QString RecordStreamPanel::snapshotFolder()
{
    QString folder = PlaybackListManager::getInstance()->getCurrentSnapshotPath();
    // Without a configured path the snapshots go to a folder below the first Pictures location, or
    // below the home directory when the platform reports no such location.
    if (folder.isEmpty()) {
        const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
        folder = pictures.value(0, QDir::homePath()) + QStringLiteral("/Brevant Nova/");
    }
    // freeSnapshotPath joins folder and file name as plain strings, so the separator has to be
    // there. Without it "/a/b" would give "/a/b20240305-140709.png", a file beside the folder.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The whole video: the single preview's capture size, or the canvas.
QRect RecordStreamPanel::flashRect()
{
    // The size is read anew at each call, so a changed source or canvas is followed. In other
    // modes, or with a zero size, the rectangle is invalid, and callers test isValid() before they
    // touch the image.
    if (m_host.previewMode() == PREVIEW_MODE_SINGLE)
        return QRect(0, 0, m_host.currentVideoSource().deviceSourceWidth, m_host.currentVideoSource().deviceSourceHeight);
    if (m_host.previewMode() == PREVIEW_MODE_MULTIPLE)
        return QRect(QPoint(0, 0), m_host.canvasSize());
    return QRect();
}

// Calling this without a timer does nothing. The pointer goes back to null after the delete, so
// several exits of the flash can call it in turn. The image on the video is left alone: whoever
// drops the timer in mid-flash must also remove the image and clear m_snapshotAnimating.
void RecordStreamPanel::dropSnapshotTimer()
{
    if (!m_snapshotAnimationTimer)
        return;
    m_snapshotAnimationTimer->stop();
    delete m_snapshotAnimationTimer;
    m_snapshotAnimationTimer = nullptr;
}

void RecordStreamPanel::startSnapshotFlash()
{
    m_snapshotAnimationStep = 0;
    dropSnapshotTimer();
    m_snapshotAnimationTimer = new QTimer(this);
    // The queued connection matters because the slot may delete this timer. Called directly, it
    // would destroy the sender while its timeout signal is still being emitted.
    connect(m_snapshotAnimationTimer, &QTimer::timeout, this, &RecordStreamPanel::onTimerSnapshotAnimationProcessing,
            Qt::QueuedConnection);
    m_snapshotAnimationTimer->start(kSnapshotFlashTickMs);
}

// Writes the file, puts up the flash image, adds the list entry and then waits in a local event
// loop before it updates the entry's size. The button stays disabled throughout, and the check at
// the top turns away calls that arrive during that wait.
void RecordStreamPanel::onBtnSnapshotClicked()
{
    if (!m_form.btnSnapshot || !m_form.btnSnapshot->isEnabled())
        return;
    const QString folder = snapshotFolder();
    // mkpath also creates missing parent folders. On failure the click ends here, before the
    // button is disabled or the preview is changed.
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        qDebug() << Q_FUNC_INFO << "cannot make the snapshot folder" << folder;
        if (!OutputMessages::messageDialogIsModal())
            OutputMessages::show(OutputMessages::Warning::SavePathNotFound);
        return;
    }
    m_host.clearPreviewMarks();
    // A flash left from the previous snapshot is taken down first, so createImageOnVideo below
    // does not run while an earlier image is still up.
    if (m_snapshotAnimating == 1) {
        m_host.media().removeImageOnVideo();
        m_snapshotAnimating = 0;
    }
    m_form.btnSnapshot->setEnabled(false);
    const QDateTime stamp = QDateTime::currentDateTimeUtc().toLocalTime();
    const QString path = freeSnapshotPath(folder, stamp);
    QString key;
    if (m_host.media().captureVideoSource(-1, IMAGE_FORMAT_PNG, path)) {
        if (UserExperienceCollection* collector = m_host.experience())
            collector->snapshot(m_host.previewMode() == PREVIEW_MODE_SINGLE, m_recording, m_streaming,
                                unsigned(stamp.time().hour()));
        dropSnapshotTimer();
        const QRect rect = flashRect();
        if (rect.isValid()) {
            // The image starts at 0.0, and the timer raises the same value to 1.0.
            // m_snapshotAnimating set to 1 tells the tick handler that there is an image to update
            // and later to remove.
            m_host.media().createImageOnVideo(rect, QLatin1String(kSnapshotFlashImage), 0.0f);
            m_snapshotAnimating = 1;
            const QString resolution = QStringLiteral("%1x%2").arg(rect.width()).arg(rect.height());
            // The entry names the file written, also the "-2" of a second snapshot in one second.
            key = PlaybackListManager::getInstance()->insertNewSnapshotInfo(resolution, path);
        }
        qDebug() << "void MainPage::onBtnSnapshotClicked()" << "create image";
    }
    // This also runs after a failed capture. No image is up then, and the first tick drops the
    // timer again.
    startSnapshotFlash();
    QEventLoop pause;
    QTimer::singleShot(kSnapshotPauseMs, &pause, &QEventLoop::quit);
    // Events keep being handled during this pause, flash ticks among them, so members may have
    // changed when exec() returns.
    pause.exec();
    PlaybackListManager::getInstance()->updateSnapshotInfoSize(key);
    // The key is still empty when the capture failed or flashRect() was invalid. The notice then
    // keeps the previous snapshot and its clock.
    if (!key.isEmpty()) {
        m_lastSnapshot = path;
        m_lastSnapshotClock.start();
    }
    if (m_form.btnSnapshot)
        m_form.btnSnapshot->setEnabled(true);
}

QString RecordStreamPanel::snapshotNotice() const
{
    // The text expires by the clock alone: at 6000 ms it is still returned, at 6001 ms the result
    // is empty. Before the first snapshot the clock is invalid and the result is empty too.
    if (m_lastSnapshot.isEmpty() || !m_lastSnapshotClock.isValid() || m_lastSnapshotClock.elapsed() > kSnapshotNoticeMs)
        return {};
    return OutputMessages::text("LAB_SNAPSHOT_SAVED_TO", "Snapshot saved: %1").arg(QDir::toNativeSeparators(m_lastSnapshot));
}

void RecordStreamPanel::onTimerSnapshotAnimationProcessing()
{
    // Ticks one to ten find steps 0 to 9 and set 0.1 to 1.0. The eleventh finds 10, removes the
    // image and ends the flash.
    if (m_snapshotAnimationStep >= kSnapshotFlashSteps) {
        qDebug() << "void MainPage::onTimerSnapshotAnimationProcessing()" << "stop snapshot timer";
        dropSnapshotTimer();
        if (m_snapshotAnimating == 1)
            m_host.media().removeImageOnVideo();
        m_snapshotAnimating = 0;
        return;
    }
    if (m_snapshotAnimating != 1) {
        qCritical() << "void MainPage::onTimerSnapshotAnimationProcessing()" << "image id is invaild";
        dropSnapshotTimer();
        return;
    }
    qDebug() << "run snapshot animation, step:" << m_snapshotAnimationStep;
    ++m_snapshotAnimationStep;
    // The step has already been counted, so the flash also comes to its end when the rectangle is
    // invalid and the update is skipped.
    const QRect rect = flashRect();
    if (rect.isValid())
        m_host.media().updateImageOnVideo(rect, float(m_snapshotAnimationStep * 0.1));
}
