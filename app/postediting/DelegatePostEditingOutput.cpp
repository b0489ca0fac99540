// The outputs: every film merged into one file, or each film into a file of its own.
#include "postediting/DelegatePostEditing.h"

#include "core/param/KivGstRecordParam.h"
#include "effects/KivGstEditingEffect.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "postediting/DelegateEditingGraph.h"
#include "postediting/DlgMergedOutput.h"
#include "postediting/OutputProfiles.h"
#include "postediting/PostEditingDialogs.h"
#include "postediting/PostEditingText.h"
#include "postediting/WidgetMediaCenter.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <memory>

namespace {

// Length in milliseconds that a film takes up in the output: its full duration without clips,
// otherwise the sum of its clips. Each clip length is cast to int before it is added, the same
// step that places clips on the timeline, so totals and positions agree. Clips 0-4000 and
// 10000-13000 give 7000.
qint64 filmLength(const KIVMedia* media)
{
    if (media->clips.isEmpty())
        return media->duration;
    qint64 length = 0;
    for (const KIVClip* clip : media->clips)
        length += static_cast<int>(clip->end - clip->start);
    return length;
}

void removeOutput(const QString& path, const char* failure)
{
    // Testing for the file first keeps a render that ended before creating it from being logged as
    // a failed deletion.
    if (QFile::exists(path) && !QFile::remove(path))
        qCritical() << failure << path;
}

} // namespace

void DelegatePostEditing::emitRenderParameters(bool merged)
{
    QVariantMap map;
    // The profile index must be in range here. A key that the call leaves out of the map reaches
    // the signal as empty text, 0 or false.
    uecRenderParameters(recorderProfiles.at(profileIndex), map);
    map.insert(QStringLiteral("merged"), merged);
    Q_EMIT UECParameters(map.value("format").toString(), map.value("VideoCodec").toString(),
                         map.value("profile").toString(), map.value("fps").toString(), map.value("iframe").toDouble(),
                         map.value("AudioCodec").toString(), map.value("width").toUInt(), map.value("height").toUInt(),
                         map.value("VideoBitrate").toInt(), map.value("AudioBitrate").toInt(),
                         map.value("merged").toBool());
}

PostEditingVideoInfo DelegatePostEditing::videoInfoOf(const KivGstEncodingProfile& profile, int lengthSeconds) const
{
    // Size and names are read from outputPath, so this belongs after the render has ended and
    // before the next film changes the path. A file "a.b.mp4" gives the name "a.b" and the format
    // "mp4".
    const QFileInfo file(outputPath);
    PostEditingVideoInfo info;
    info.name = file.completeBaseName();
    info.format = file.suffix();
    if (const auto* video = profile.getVideoProfile(0)) {
        info.resolution = QStringLiteral("%1x%2").arg(video->getResolution().width()).arg(video->getResolution().height());
        // The value is widened to 64 bits before the multiplication, so the product cannot
        // overflow a 32-bit integer.
        info.videoBitrate = kivBitrateString(static_cast<qint64>(video->getBitrate()) * 1000);
        info.fps = video->getFrameRate().getFrameRate();
    }
    info.length = lengthSeconds;
    info.size = file.size();
    info.category = QStringLiteral("Post Editing");
    info.path = file.absolutePath() + QLatin1Char('/');
    return info;
}

void DelegatePostEditing::removeTimelineClips()
{
    // Each clip leaves the timeline before it is deleted. Clearing the list afterwards makes a
    // second call do nothing and lets the next film start with its own ids.
    for (const int id : std::as_const(timelineClipIds)) {
        editingGraph->removeClipFromTimeline(id);
        editingGraph->deleteClip(id);
    }
    timelineClipIds.clear();
}

void DelegatePostEditing::showSaveFailed()
{
    mediaCenter->showFogWidget();
    KIVDlgSaveCompleted notice;
    notice.showDlg(3000, false);
    mediaCenter->hideFogWidget();
}

// Loads every film and places its clips back to back; false, naming the file, when a film fails.
bool DelegatePostEditing::buildMergedTimeline()
{
    // timelineLength serves as the insert position of the next clip while the loop runs and as the
    // total length in milliseconds afterwards. Spans of 4000 and 3000 are placed at 0 and 4000 and
    // leave 7000.
    timelineLength = 0;
    timelineClips.clear();
    for (KIVMedia* media : std::as_const(editingList)) {
        media->filmId = editingGraph->addFilm(media->fileInfo.absoluteFilePath());
        if (media->filmId < 0) {
            criticalMessage(tr("Failed to open file. The file maybe broken.") + QLatin1Char('\n') +
                            media->fileInfo.absoluteFilePath());
            // Films added before this one are not undone here; mergedOutput does the cleanup when
            // it gets false.
            return false;
        }
        QList<KIVClip> spans;
        // A film without clips becomes one span over its whole duration, so the loop below needs
        // no special case. The -1 stands in until createClip returns the real id.
        if (media->clips.isEmpty())
            spans.append(KIVClip{media->filmId, -1, 0, media->duration});
        for (const KIVClip* clip : std::as_const(media->clips))
            spans.append(KIVClip{media->filmId, -1, clip->start, clip->end});
        // The span is a copy: the new clip id is kept in timelineClips, while the clips held by
        // the film stay unchanged.
        for (KIVClip span : spans) {
            span.clipId = editingGraph->createClip(media->filmId, static_cast<int>(span.start), static_cast<int>(span.end));
            editingGraph->addClipToTimeline(span.clipId, static_cast<int>(timelineLength));
            timelineClips.append(span);
            timelineLength += static_cast<int>(span.end - span.start);
        }
        QList<KivGstEditingEffect*> effects;
        setFilmEffects(media, effects);
    }
    return true;
}

void DelegatePostEditing::mergedOutput(const QString& path)
{
    Q_EMIT startInsertVideoInfo();
    Q_EMIT UECStartTime(static_cast<uint>(QTime::currentTime().hour()));
    qInfo() << "User want to output file to " << path;
    renderFailed = false;
    if (!buildMergedTimeline()) {
        outputState = 0;
        stopPreview();
        unloadClips();
        return;
    }
    // The profile is owned here and lives until after finishMergedOutput, so it outlasts the
    // render that the dialog waits for.
    std::unique_ptr<KivGstEncodingProfile> profile(getEncodingProfile());
    outputPath = kivGetOutputPath(QFileInfo(path), getFileSuffix(fileOutputFormat));
    qInfo() << "Prepare to output file name: " << outputPath;
    KivGstRecordParam param(static_cast<FILE_FORMAT>(OutputProfiles::recordFileFormat(fileOutputFormat)), outputPath);
    emitRenderParameters(true);
    // The empty path is tested first, so save is not called without a target. The timer, preview
    // and clips are shut down before the notice appears.
    if (outputPath.isEmpty() || !editingGraph->save(*profile, param)) {
        qCritical() << "Fail to save the merged file";
        outputState = 0;
        positionTimer.stop();
        stopPreview();
        unloadClips();
        showSaveFailed();
        return;
    }
    outputElapsed.start();
    // No regular position equals -1, so the first poll sees a change and starts a new stall period
    // instead of continuing one from an earlier render.
    stallPosition = -1;
    positionTimer.start(33);
    DlgMergedOutput dialog;
    dialog.setFilePath(outputPath);
    connect(this, &DelegatePostEditing::mergedOutputProgress, &dialog, &DlgMergedOutput::setProgress);
    connect(this, &DelegatePostEditing::mergedOutputRemainTime, &dialog, &DlgMergedOutput::setRemainTime);
    // A stalled render ends the dialog in the same way as a render that reports an error, so both
    // arrive below as result 2.
    connect(this, &DelegatePostEditing::renderStalled, &dialog, &DlgMergedOutput::onSaveFailed);
    // The dialog is the context object of this connection, which therefore ends with it; the
    // captured reference is not used after the dialog is gone.
    connect(editingGraph, &DelegateEditingGraph::saveCompleted, &dialog, [&dialog](int status) {
        if (status == 0)
            dialog.onSaveCompleted();
        else
            dialog.onSaveFailed();
    });
    // The call blocks in its own event loop, where timer ticks, progress signals and the Cancel
    // button are handled until one of the endings closes the dialog.
    const int result = dialog.exec();
    finishMergedOutput(result, profile.get());
}

void DelegatePostEditing::finishMergedOutput(int result, KivGstEncodingProfile* profile)
{
    positionTimer.stop();
    stopPreview();
    unloadClips();
    outputState = 0;
    // Cancel and failure both delete the partial file, but only a failure shows the notice, since
    // a user who cancelled expects no output.
    if (result != 1) {
        removeOutput(outputPath, "The file can not be removed !!");
        if (result == 2) {
            qCritical() << "The merged render failed:" << outputPath;
            showSaveFailed();
        }
        return;
    }
    outputDone = true;
    // Lengths are kept in milliseconds and reported in whole seconds, rounded down: 7900 becomes
    // 7.
    const PostEditingVideoInfo info = videoInfoOf(*profile, static_cast<int>(timelineLength / 1000));
    qInfo() << "video info: " << info.path;
    Q_EMIT insertVideoInfo(info);
    Q_EMIT endInsertVideoInfo();
    Q_EMIT UECDuration(static_cast<uint>(timelineLength / 1000));
}

void DelegatePostEditing::prepareBatchOutput()
{
    // Builds the tables that renderBatchFilm reads by index, so it has to run before batchOutput
    // and again whenever the editing list changes. Films of 10000, 5000 and 20000 ms give start
    // offsets 0, 10000 and 15000 and a total of 35000. doneLength is only a running sum here; each
    // film sets it again from its offset.
    currentItem = 0;
    batchTerminated = false;
    doneLength = 0;
    totalLength = 0;
    durationElapsedList.clear();
    mediaDurationList.clear();
    for (const KIVMedia* media : std::as_const(editingList)) {
        durationElapsedList.append(static_cast<int>(doneLength));
        const qint64 length = filmLength(media);
        mediaDurationList.append(static_cast<int>(length));
        doneLength += length;
        totalLength += length;
    }
    qInfo() << "List Duration Elapsed";
    for (const int value : std::as_const(durationElapsedList))
        qInfo() << value;
    qInfo() << "List Media Duration";
    for (const int value : std::as_const(mediaDurationList))
        qInfo() << value;
}

void DelegatePostEditing::batchOutput(const QString& folder)
{
    Q_EMIT startInsertVideoInfo();
    Q_EMIT UECStartTime(static_cast<uint>(QTime::currentTime().hour()));
    currentItem = 0;
    timelineClipIds.clear();
    const std::unique_ptr<KivGstEncodingProfile> profile(getEncodingProfile());
    emitRenderParameters(false);
    for (KIVMedia* media : std::as_const(editingList)) {
        if (batchTerminated)
            break;
        // On false, failBatch has already released the films, reset the state and informed the
        // user, so nothing below may run.
        if (!renderBatchFilm(media, folder, *profile))
            return;
    }
    Q_EMIT endInsertVideoInfo();
    // Films stay loaded until the whole batch is through; between films only the timeline clips
    // are removed.
    for (const KIVMedia* media : std::as_const(editingList))
        editingGraph->removeFilm(media->filmId);
    outputState = 0;
    outputDone = !batchTerminated;
    // The last poll came before the end of the last film: the total shows its end before "Completed".
    mediaCenter->setTotalOutputProgress(100);
    mediaCenter->setTotalRemainTime(0);
    mediaCenter->showFogWidget();
    KIVDlgSaveCompleted notice;
    notice.exec();
    mediaCenter->hideFogWidget();
    mediaCenter->setWorkingStatus(PostEditing::Idle);
}

// One film of a batch: false when the batch ended with it (stop, refusal or failure).
bool DelegatePostEditing::renderBatchFilm(KIVMedia* media, const QString& folder, KivGstEncodingProfile& profile)
{
    // Both values come from prepareBatchOutput. pollOutput uses them to turn the position within
    // this film into item and total progress.
    currentFilmLength = mediaDurationList.value(currentItem);
    doneLength = durationElapsedList.value(currentItem);
    media->filmId = editingGraph->addFilm(media->fileInfo.absoluteFilePath());
    qInfo() << "Add Film:" << media->filmId;
    if (media->filmId < 0) {
        // outputPath still names the file of the film before, which is finished. Clearing it keeps
        // failBatch from deleting that file.
        outputPath.clear();
        failBatch(false, tr("Failed to open file. The file maybe broken.") + QLatin1Char('\n') +
                             media->fileInfo.absoluteFilePath());
        return false;
    }
    if (media->clips.isEmpty()) {
        media->filmClipId = editingGraph->createClip(media->filmId, 0, static_cast<int>(media->duration));
        editingGraph->addClipToTimeline(media->filmClipId, 0);
        timelineClipIds.append(media->filmClipId);
        qInfo() << "Add Clip:" << media->filmClipId << media->duration;
    } else {
        // Clips are laid back to back from 0, whatever their place in the film: 2000-5000 and
        // 9000-10000 start at 0 and 3000. Their ids are collected so that removeTimelineClips can
        // empty the timeline for the next film.
        int position = 0;
        for (KIVClip* clip : std::as_const(media->clips)) {
            clip->clipId = editingGraph->createClip(media->filmId, static_cast<int>(clip->start), static_cast<int>(clip->end));
            editingGraph->addClipToTimeline(clip->clipId, position);
            position += static_cast<int>(clip->end - clip->start);
            timelineClipIds.append(clip->clipId);
            qInfo() << "Add Clip:" << clip->clipId << clip->end - clip->start;
        }
    }
    QList<KivGstEditingEffect*> effects;
    setFilmEffects(media, effects);
    outputPath = folder + "/" + media->fileInfo.completeBaseName() + "." + getFileSuffix(fileOutputFormat);
    qInfo() << "Prepare to output file name: " << outputPath;
    // The path may come back changed or empty. Later steps, including the deletion after a
    // failure, use this adjusted path and not the one composed above.
    outputPath = kivGetOutputPath(QFileInfo(outputPath), getFileSuffix(fileOutputFormat));
    qInfo() << "After adjust, output file name: " << outputPath;
    KivGstRecordParam param(static_cast<FILE_FORMAT>(OutputProfiles::recordFileFormat(fileOutputFormat)), outputPath);
    if (outputPath.isEmpty() || !editingGraph->save(profile, param)) {
        qInfo() << "Can not save file.";
        failBatch(false, QString());
        return false;
    }
    positionTimer.start(33);
    outputElapsed.start();
    stallPosition = -1;
    renderFailed = false;
    {
        // Waits for the render while events keep running. Three signals end the wait: a stop by
        // the user, a stall, or completion with a status. The loop is the context of the
        // connections, so leaving this block drops them before the next film connects its own.
        QEventLoop loop;
        connect(this, &DelegatePostEditing::batchOutputTerminated, &loop, &QEventLoop::quit);
        connect(this, &DelegatePostEditing::renderStalled, &loop, [&] {
            renderFailed = true;
            loop.quit();
        });
        connect(editingGraph, &DelegateEditingGraph::saveCompleted, &loop, [&](int status) {
            renderFailed = status != 0;
            loop.quit();
        });
        loop.exec();
    }
    // A stop only quits the loop, so batchTerminated is what tells it from a failure. If both are
    // set, it counts as a stop and no failure message follows.
    if (batchTerminated || renderFailed) {
        failBatch(batchTerminated, QString());
        return false;
    }
    positionTimer.stop();
    // The last poll may have come before the end of the film, so remaining time and percentage are
    // set to their final values here.
    mediaCenter->updateItemInfo(currentItem, 4, 0);
    mediaCenter->updateItemInfo(currentItem, 6, 100);
    stopPreview();
    removeTimelineClips();
    ++currentItem;
    const PostEditingVideoInfo info = videoInfoOf(profile, static_cast<int>(currentFilmLength / 1000));
    qInfo() << "video info: " << info.path;
    Q_EMIT insertVideoInfo(info);
    Q_EMIT UECDuration(static_cast<uint>(info.length));
    return true;
}

// Ends a batch early: the partial file is deleted, files finished before keep their records.
void DelegatePostEditing::failBatch(bool stopped, const QString& reason)
{
    // A stop reports its zero duration before the cleanup and a failure after it, so either way it
    // is sent once.
    if (stopped)
        Q_EMIT UECDuration(0);
    qInfo() << "Can not save file.";
    positionTimer.stop();
    stopPreview();
    removeTimelineClips();
    for (const KIVMedia* media : std::as_const(editingList))
        editingGraph->removeFilm(media->filmId);
    // The path is empty when the film could not even be opened; then there is no partial file to
    // delete.
    if (!outputPath.isEmpty())
        removeOutput(outputPath, "Failed to remove batch output file.");
    outputState = 0;
    mediaCenter->setWorkingStatus(PostEditing::Idle);
    if (!stopped) {
        Q_EMIT UECDuration(0);
        // A given reason, such as a film that cannot be opened, is shown as text; without one the
        // general save notice appears.
        if (!reason.isEmpty())
            criticalMessage(reason);
        else
            showSaveFailed();
    }
}

// Stops the running render as failed when its position has not moved for the stall limit.
bool DelegatePostEditing::checkStall(int position)
{
    // Any change of position, or a timer that is not running, begins a new period. Position 0
    // counts as well, so a render that never starts moving is also caught.
    if (position != stallPosition || !stallTimer.isValid()) {
        stallPosition = position;
        stallTimer.start();
        return false;
    }
    if (stallTimer.elapsed() < renderStallLimit)
        return false;
    qCritical() << "The render made no progress for" << renderStallLimit << "ms; stopped as failed";
    // Without this, each further tick would report the same stall again; now the next poll begins
    // a new period.
    stallTimer.invalidate();
    Q_EMIT renderStalled();
    return true;
}

void DelegatePostEditing::pollOutput()
{
    const int p = editingGraph->getPosition();
    // The stall check comes first so that it also sees position 0. The return at 0 protects the
    // divisions by p below.
    if (checkStall(p) || p == 0)
        return;
    const qint64 e = outputElapsed.elapsed();
    if (isMergedOutput == 1) {
        // Assumes the rest renders at the average speed so far. With a length of 60000, position
        // 15000 and 5000 ms elapsed, 45000 * 5000 / 15000 leaves 15000 ms, shown as 15 s and 25
        // percent. Seconds are rounded up, so 0 appears only when nothing remains.
        const qint64 remaining = (timelineLength - p) * e / p;
        const int percent = timelineLength > 0 ? static_cast<int>(p * 100LL / timelineLength) : 100;
        Q_EMIT mergedOutputRemainTime(static_cast<int>((remaining + 999) / 1000));
        Q_EMIT mergedOutputProgress(percent);
        return;
    }
    const qint64 itemRemaining = ((currentFilmLength - p) * e / p + 500) / 1000;
    mediaCenter->updateItemInfo(currentItem, 4, static_cast<int>(itemRemaining));
    // The factor 100LL makes the product 64-bit; as a 32-bit int it would overflow for positions
    // just under six hours.
    mediaCenter->updateItemInfo(currentItem, 6, currentFilmLength > 0 ? static_cast<int>(p * 100LL / currentFilmLength) : 100);
    const qint64 done = doneLength + p;
    const int totalRemaining = static_cast<int>((totalLength - done) * e / done);
    mediaCenter->setTotalRemainTime((static_cast<qint64>(totalRemaining) + 500) / 1000);
    mediaCenter->setTotalOutputProgress(totalLength > 0 ? static_cast<int>(done * 100 / totalLength) : 100);
}
