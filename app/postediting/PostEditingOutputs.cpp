// The outputs of post-editing.
#include "postediting/PostEditingOutputs.h"

#include "core/param/KivGstRecordParam.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "postediting/DelegateEditingGraph.h"
#include "postediting/DlgMergedOutput.h"
#include "postediting/OutputProfiles.h"
#include "postediting/PostEditingDialogs.h"
#include "postediting/PostEditingLibrary.h"
#include "postediting/PostEditingText.h"
#include "postediting/WidgetMediaCenter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <memory>

namespace {

// Adds up, in milliseconds, what a render of this film yields. Without clips it is the whole
// duration; clips of 0 to 4000 and 10000 to 13000 give 7000, however long the film is.
qint64 filmLength(const KIVMedia* media)
{
    if (media->clips.isEmpty())
        return media->duration;
    qint64 length = 0;
    for (const KIVClip* clip : media->clips)
        length += static_cast<int>(clip->end - clip->start);
    return length;
}

// The texts keep the controller's translation context.
QString openFailure()
{
    return QCoreApplication::translate("DelegatePostEditing", "Failed to open file. The file maybe broken.");
}

void removeOutput(const QString& path, const char* failure)
{
    if (QFile::exists(path) && !QFile::remove(path))
        qCritical() << failure << path;
}

} // namespace

PostEditingOutputs::PostEditingOutputs(PostEditingOutputHost& host)
    : m_host(host)
{
}

// m_outputState is 1 while a render is in progress, and poll() does nothing otherwise. A cancelled
// file or folder dialog returns before it is set, so no state needs undoing. Both kinds of render
// block in here, in a nested event loop, until they end.
void PostEditingOutputs::run(bool merge)
{
    m_batchTerminated = false;
    WidgetMediaCenter& center = m_host.outputCenter();
    if (merge) {
        m_isMergedOutput = 1;
        const QString file = center.onSelectOutputFileDialog(OutputProfiles::getFileSuffix(m_host.outputFileFormat()));
        qInfo() << "Merged Output file name: " << file;
        if (!file.isEmpty()) {
            m_outputState = 1;
            mergedOutput(file);
        }
        return;
    }
    m_isMergedOutput = 0;
    // The folder the page shows as its save path is the target; only without one is the user asked.
    const QString shown = center.outputPath();
    const QString folder = QFileInfo(shown).isDir() ? shown : center.onSelectOutputDirectoryDialog();
    qInfo() << "Batch Output directory: " << folder;
    if (folder.isEmpty())
        return;
    m_outputState = 1;
    center.setWorkingStatus(PostEditing::Busy);
    prepareBatchOutput();
    batchOutput(folder);
    unloadClips();
}

// The flag keeps batchOutput() from starting another film, while the signal quits the event loop
// that waits for the current one. A merged render waits in its dialog instead and ends with that
// dialog's result.
void PostEditingOutputs::stop()
{
    m_batchTerminated = true;
    if (m_isMergedOutput == 0)
        Q_EMIT batchOutputTerminated();
}

void PostEditingOutputs::unloadClips()
{
    DelegateEditingGraph& graph = m_host.outputGraph();
    for (const KIVClip& clip : std::as_const(m_timelineClips)) {
        graph.removeClipFromTimeline(clip.clipId);
        graph.deleteClip(clip.clipId);
    }
    for (const KIVMedia* media : std::as_const(m_host.outputMedias()))
        graph.removeFilm(media->filmId);
}

void PostEditingOutputs::emitRenderParameters(bool merged)
{
    QVariantMap map = m_host.renderParameters();
    map.insert(QStringLiteral("merged"), merged);
    Q_EMIT UECParameters(map.value("format").toString(), map.value("VideoCodec").toString(),
                         map.value("profile").toString(), map.value("fps").toString(), map.value("iframe").toDouble(),
                         map.value("AudioCodec").toString(), map.value("width").toUInt(), map.value("height").toUInt(),
                         map.value("VideoBitrate").toInt(), map.value("AudioBitrate").toInt(),
                         map.value("merged").toBool());
}

// Describes the file at m_outputPath, so it is called once the render has finished and the size on
// disk can be read. For /out/a.b.mp4 the name is a.b, the format mp4 and the path /out/ with its
// slash, which join back to the full path. Without a video profile the resolution, bitrate and
// frame rate keep their defaults.
PostEditingVideoInfo PostEditingOutputs::videoInfoOf(const KivGstEncodingProfile& profile, int lengthSeconds) const
{
    const QFileInfo file(m_outputPath);
    PostEditingVideoInfo info;
    info.name = file.completeBaseName();
    info.format = file.suffix();
    if (const auto* video = profile.getVideoProfile(0)) {
        info.resolution = QStringLiteral("%1x%2").arg(video->getResolution().width()).arg(video->getResolution().height());
        info.videoBitrate = kivBitrateString(static_cast<qint64>(video->getBitrate()) * 1000);
        info.fps = video->getFrameRate().getFrameRate();
    }
    info.length = lengthSeconds;
    info.size = file.size();
    info.category = QStringLiteral("Post Editing");
    info.path = file.absolutePath() + QLatin1Char('/');
    return info;
}

// Emptying the id list makes a second call do nothing, and the next film starts on a bare
// timeline.
void PostEditingOutputs::removeTimelineClips()
{
    DelegateEditingGraph& graph = m_host.outputGraph();
    for (const int id : std::as_const(m_timelineClipIds)) {
        graph.removeClipFromTimeline(id);
        graph.deleteClip(id);
    }
    m_timelineClipIds.clear();
}

void PostEditingOutputs::showSaveFailed()
{
    m_host.outputCenter().showFogWidget();
    KIVDlgSaveCompleted notice;
    notice.showDlg(3000, false);
    m_host.outputCenter().hideFogWidget();
}

// Loads every film and places its clips back to back; false, naming the file, when a film fails.
bool PostEditingOutputs::buildMergedTimeline()
{
    DelegateEditingGraph& graph = m_host.outputGraph();
    m_timelineLength = 0;
    m_timelineClips.clear();
    for (KIVMedia* media : std::as_const(m_host.outputMedias())) {
        media->filmId = graph.addFilm(media->fileInfo.absoluteFilePath());
        if (media->filmId < 0) {
            m_host.criticalMessage(openFailure() + QLatin1Char('\n') + media->fileInfo.absoluteFilePath());
            return false;
        }
        QList<KIVClip> spans;
        // An uncut film is treated as one span over its whole duration, so the loop below serves
        // both cases; the -1 stands in until createClip() returns the id.
        if (media->clips.isEmpty())
            spans.append(KIVClip{media->filmId, -1, 0, media->duration});
        for (const KIVClip* clip : std::as_const(media->clips))
            spans.append(KIVClip{media->filmId, -1, clip->start, clip->end});
        for (KIVClip span : spans) {
            span.clipId = graph.createClip(media->filmId, static_cast<int>(span.start), static_cast<int>(span.end));
            // Each span starts where the previous one ended. An uncut film of 10000 ms followed by
            // a clip of 2000 to 5000 gives starts 0 and 10000 and a length of 13000.
            graph.addClipToTimeline(span.clipId, static_cast<int>(m_timelineLength));
            m_timelineClips.append(span);
            m_timelineLength += static_cast<int>(span.end - span.start);
        }
        m_host.applyFilmEffects(media);
    }
    return true;
}

void PostEditingOutputs::mergedOutput(const QString& path)
{
    Q_EMIT startInsertVideoInfo();
    Q_EMIT UECStartTime(static_cast<uint>(QTime::currentTime().hour()));
    qInfo() << "User want to output file to " << path;
    m_renderFailed = false;
    if (!buildMergedTimeline()) {
        m_outputState = 0;
        m_host.stopPreview();
        unloadClips();
        return;
    }
    std::unique_ptr<KivGstEncodingProfile> profile(m_host.newEncodingProfile());
    m_outputPath = kivGetOutputPath(QFileInfo(path), OutputProfiles::getFileSuffix(m_host.outputFileFormat()));
    qInfo() << "Prepare to output file name: " << m_outputPath;
    KivGstRecordParam param(static_cast<FILE_FORMAT>(OutputProfiles::recordFileFormat(m_host.outputFileFormat())), m_outputPath);
    emitRenderParameters(true);
    // An empty path counts as a failed save and is tested first, so save() is never called without
    // a target.
    if (m_outputPath.isEmpty() || !m_host.outputGraph().save(*profile, param)) {
        qCritical() << "Fail to save the merged file";
        m_outputState = 0;
        m_host.stopPositionPolling();
        m_host.stopPreview();
        unloadClips();
        showSaveFailed();
        return;
    }
    m_outputElapsed.start();
    // Forgets the position of an earlier render, so that the first poll restarts the stall timer
    // instead of counting old time against this render.
    m_stallPosition = -1;
    // Polling starts before exec() because exec() does not return until the dialog closes; the
    // timer reaches poll() through the dialog's event loop.
    m_host.startPositionPolling();
    DlgMergedOutput dialog;
    dialog.setFilePath(m_outputPath);
    connect(this, &PostEditingOutputs::mergedOutputProgress, &dialog, &DlgMergedOutput::setProgress);
    connect(this, &PostEditingOutputs::mergedOutputRemainTime, &dialog, &DlgMergedOutput::setRemainTime);
    connect(this, &PostEditingOutputs::renderStalled, &dialog, &DlgMergedOutput::onSaveFailed);
    // With the dialog as context, the connection ends when the dialog is destroyed, so the lambda
    // cannot touch a dead reference.
    connect(&m_host.outputGraph(), &DelegateEditingGraph::saveCompleted, &dialog, [&dialog](int status) {
        if (status == 0)
            dialog.onSaveCompleted();
        else
            dialog.onSaveFailed();
    });
    const int result = dialog.exec();
    finishMergedOutput(result, profile.get());
}

void PostEditingOutputs::finishMergedOutput(int result, KivGstEncodingProfile* profile)
{
    m_host.stopPositionPolling();
    m_host.stopPreview();
    unloadClips();
    m_outputState = 0;
    // Result 1 keeps the file and reports it. Any other result deletes it: 2 is a failure and
    // shows the notice, the rest, such as QDialog's 0 for a rejected dialog, end silently.
    if (result != 1) {
        removeOutput(m_outputPath, "The file can not be removed !!");
        if (result == 2) {
            qCritical() << "The merged render failed:" << m_outputPath;
            showSaveFailed();
        }
        return;
    }
    m_outputDone = true;
    const PostEditingVideoInfo info = videoInfoOf(*profile, static_cast<int>(m_timelineLength / 1000));
    qInfo() << "video info: " << info.path;
    Q_EMIT insertVideoInfo(info);
    Q_EMIT endInsertVideoInfo();
    Q_EMIT UECDuration(static_cast<uint>(m_timelineLength / 1000));
}

// Works out where each film starts within the whole batch. Films of 10000 and 4000 ms give the
// elapsed list 0, 10000, the durations 10000, 4000 and a total of 14000. m_doneLength is just the
// running sum here; renderBatchFilm() sets it again for each film from the elapsed list.
void PostEditingOutputs::prepareBatchOutput()
{
    m_currentItem = 0;
    m_batchTerminated = false;
    m_doneLength = 0;
    m_totalLength = 0;
    m_durationElapsedList.clear();
    m_mediaDurationList.clear();
    for (const KIVMedia* media : std::as_const(m_host.outputMedias())) {
        m_durationElapsedList.append(static_cast<int>(m_doneLength));
        const qint64 length = filmLength(media);
        m_mediaDurationList.append(static_cast<int>(length));
        m_doneLength += length;
        m_totalLength += length;
    }
    qInfo() << "List Duration Elapsed";
    for (const int value : std::as_const(m_durationElapsedList))
        qInfo() << value;
    qInfo() << "List Media Duration";
    for (const int value : std::as_const(m_mediaDurationList))
        qInfo() << value;
}

void PostEditingOutputs::batchOutput(const QString& folder)
{
    Q_EMIT startInsertVideoInfo();
    Q_EMIT UECStartTime(static_cast<uint>(QTime::currentTime().hour()));
    m_currentItem = 0;
    m_timelineClipIds.clear();
    const std::unique_ptr<KivGstEncodingProfile> profile(m_host.newEncodingProfile());
    emitRenderParameters(false);
    for (KIVMedia* media : std::as_const(m_host.outputMedias())) {
        if (m_batchTerminated)
            break;
        // failBatch() has already released the films and reset state and status, so the completion
        // steps below must not run.
        if (!renderBatchFilm(media, folder, *profile))
            return;
    }
    Q_EMIT endInsertVideoInfo();
    for (const KIVMedia* media : std::as_const(m_host.outputMedias()))
        m_host.outputGraph().removeFilm(media->filmId);
    m_outputState = 0;
    m_outputDone = !m_batchTerminated;
    // The last poll came before the end of the last film: the total shows its end before "Completed".
    m_host.outputCenter().setTotalOutputProgress(100);
    m_host.outputCenter().setTotalRemainTime(0);
    m_host.outputCenter().showFogWidget();
    KIVDlgSaveCompleted notice;
    notice.exec();
    m_host.outputCenter().hideFogWidget();
    m_host.outputCenter().setWorkingStatus(PostEditing::Idle);
}

// The names the library lists (a recording edited from it among them), which a render must not take.
QStringList PostEditingOutputs::listedNames() const
{
    QStringList names;
    for (const PostEditingLibraryEntry& entry : PostEditingLibrary::instance()->getAllVideoInfo())
        names.append(entry.Name);
    return names;
}

// The film alone, or its clips back to back, on the timeline of its own render.
void PostEditingOutputs::placeBatchClips(KIVMedia* media)
{
    DelegateEditingGraph& graph = m_host.outputGraph();
    if (media->clips.isEmpty()) {
        media->filmClipId = graph.createClip(media->filmId, 0, static_cast<int>(media->duration));
        graph.addClipToTimeline(media->filmClipId, 0);
        m_timelineClipIds.append(media->filmClipId);
        qInfo() << "Add Clip:" << media->filmClipId << media->duration;
        return;
    }
    int position = 0;
    for (KIVClip* clip : std::as_const(media->clips)) {
        clip->clipId = graph.createClip(media->filmId, static_cast<int>(clip->start), static_cast<int>(clip->end));
        graph.addClipToTimeline(clip->clipId, position);
        // Clips of 1000 to 3000 and 7000 to 8000 land at 0 and 2000; the gap between them in the
        // film is left out.
        position += static_cast<int>(clip->end - clip->start);
        m_timelineClipIds.append(clip->clipId);
        qInfo() << "Add Clip:" << clip->clipId << clip->end - clip->start;
    }
}

// One film of a batch: false when the batch ended with it (stop, refusal or failure).
bool PostEditingOutputs::renderBatchFilm(KIVMedia* media, const QString& folder, KivGstEncodingProfile& profile)
{
    DelegateEditingGraph& graph = m_host.outputGraph();
    m_currentFilmLength = m_mediaDurationList.value(m_currentItem);
    m_doneLength = m_durationElapsedList.value(m_currentItem);
    media->filmId = graph.addFilm(media->fileInfo.absoluteFilePath());
    qInfo() << "Add Film:" << media->filmId;
    if (media->filmId < 0) {
        // m_outputPath may still name a file finished earlier. Cleared, it keeps failBatch() from
        // deleting that file.
        m_outputPath.clear();
        failBatch(false, openFailure() + QLatin1Char('\n') + media->fileInfo.absoluteFilePath());
        return false;
    }
    placeBatchClips(media);
    m_host.applyFilmEffects(media);
    const QString suffix = OutputProfiles::getFileSuffix(m_host.outputFileFormat());
    m_outputPath = folder + "/" + media->fileInfo.completeBaseName() + "." + suffix;
    qInfo() << "Prepare to output file name: " << m_outputPath;
    // The library lists files by name alone: a render named as a listed file would read as that file.
    m_outputPath = kivGetOutputPath(QFileInfo(m_outputPath), suffix, listedNames());
    qInfo() << "After adjust, output file name: " << m_outputPath;
    KivGstRecordParam param(static_cast<FILE_FORMAT>(OutputProfiles::recordFileFormat(m_host.outputFileFormat())), m_outputPath);
    if (m_outputPath.isEmpty() || !graph.save(profile, param)) {
        qInfo() << "Can not save file.";
        failBatch(false, QString());
        return false;
    }
    m_host.startPositionPolling();
    m_outputElapsed.start();
    m_stallPosition = -1;
    m_renderFailed = false;
    {
        // The wait happens in a nested event loop so that timers and the window keep working.
        // Being the context of the connections, the loop drops them at the end of the block;
        // otherwise each film would add another set.
        QEventLoop loop;
        connect(this, &PostEditingOutputs::batchOutputTerminated, &loop, &QEventLoop::quit);
        connect(this, &PostEditingOutputs::renderStalled, &loop, [&] {
            m_renderFailed = true;
            loop.quit();
        });
        connect(&graph, &DelegateEditingGraph::saveCompleted, &loop, [&](int status) {
            m_renderFailed = status != 0;
            loop.quit();
        });
        loop.exec();
    }
    // A stop is passed on as such even if the render also failed, so the user who stopped it sees
    // no failure notice.
    if (m_batchTerminated || m_renderFailed) {
        failBatch(m_batchTerminated, QString());
        return false;
    }
    m_host.stopPositionPolling();
    // The last poll may come before the end of the film, so the row is set to no time left and 100
    // percent here, while m_currentItem still points to it.
    m_host.outputCenter().updateItemInfo(m_currentItem, 4, 0);
    m_host.outputCenter().updateItemInfo(m_currentItem, 6, 100);
    m_host.stopPreview();
    removeTimelineClips();
    ++m_currentItem;
    const PostEditingVideoInfo info = videoInfoOf(profile, static_cast<int>(m_currentFilmLength / 1000));
    qInfo() << "video info: " << info.path;
    Q_EMIT insertVideoInfo(info);
    Q_EMIT UECDuration(static_cast<uint>(info.length));
    return true;
}

// Ends a batch early: the partial file is deleted, files finished before keep their records.
void PostEditingOutputs::failBatch(bool stopped, const QString& reason)
{
    if (stopped)
        Q_EMIT UECDuration(0);
    qInfo() << "Can not save file.";
    m_host.stopPositionPolling();
    m_host.stopPreview();
    removeTimelineClips();
    for (const KIVMedia* media : std::as_const(m_host.outputMedias()))
        m_host.outputGraph().removeFilm(media->filmId);
    // Empty when the film could not be opened: there is no partial file to delete.
    if (!m_outputPath.isEmpty())
        removeOutput(m_outputPath, "Failed to remove batch output file.");
    m_outputState = 0;
    m_host.outputCenter().setWorkingStatus(PostEditing::Idle);
    // A stop was the user's own act and ends without a message; a failure shows its reason or,
    // without one, the general notice.
    if (!stopped) {
        Q_EMIT UECDuration(0);
        if (!reason.isEmpty())
            m_host.criticalMessage(reason);
        else
            showSaveFailed();
    }
}

// Stops the running render as failed when its position has not moved for the stall limit.
bool PostEditingOutputs::checkStall(int position)
{
    // A new position, or no running timer, starts the measurement afresh. With the default limit
    // of 30000 ms, a render seen at 5000 and still there 30000 ms later ends as stalled; any move
    // in between starts the count again.
    if (position != m_stallPosition || !m_stallTimer.isValid()) {
        m_stallPosition = position;
        m_stallTimer.start();
        return false;
    }
    if (m_stallTimer.elapsed() < m_renderStallLimit)
        return false;
    qCritical() << "The render made no progress for" << m_renderStallLimit << "ms; stopped as failed";
    // The next call then starts a new measurement instead of reporting the same stall again.
    m_stallTimer.invalidate();
    // Ends the wait of whichever render is running: the event loop of a batch film, or the merged
    // dialog through its failure slot.
    Q_EMIT renderStalled();
    return true;
}

void PostEditingOutputs::poll()
{
    if (m_outputState != 1)
        return;
    const int p = m_host.outputGraph().getPosition();
    // The stall check runs before the test for 0, so a render that never gets going is ended too.
    // Position 0 must not go further, since the estimates below divide by it.
    if (checkStall(p) || p == 0)
        return;
    const qint64 e = m_outputElapsed.elapsed();
    if (m_isMergedOutput == 1) {
        // Assumes the rest renders at the speed so far. With a length of 60000, position 15000
        // after 5000 ms gives 45000 * 5000 / 15000 = 15000 ms left, at 25 percent.
        const qint64 remaining = (m_timelineLength - p) * e / p;
        // 100LL keeps the product in 64 bits; in 32 bits it would overflow beyond position
        // 21474836, about six hours. An empty timeline shows as 100 instead of dividing by zero.
        const int percent = m_timelineLength > 0 ? static_cast<int>(p * 100LL / m_timelineLength) : 100;
        // Rounded up, so that 1 ms left still shows as 1 second.
        Q_EMIT mergedOutputRemainTime(static_cast<int>((remaining + 999) / 1000));
        Q_EMIT mergedOutputProgress(percent);
        return;
    }
    // Rounded to the nearest second here: length 20000, position 5000 and 2000 ms elapsed leave
    // 6000 ms, shown as 6.
    const qint64 itemRemaining = ((m_currentFilmLength - p) * e / p + 500) / 1000;
    m_host.outputCenter().updateItemInfo(m_currentItem, 4, static_cast<int>(itemRemaining));
    m_host.outputCenter().updateItemInfo(m_currentItem, 6, m_currentFilmLength > 0 ? static_cast<int>(p * 100LL / m_currentFilmLength) : 100);
    // Films finished before plus the position in this one: 2000 into the second of films of 10000
    // and 4000 makes 12000 of 14000, shown as 85 percent.
    const qint64 done = m_doneLength + p;
    const int totalRemaining = static_cast<int>((m_totalLength - done) * e / done);
    m_host.outputCenter().setTotalRemainTime((static_cast<qint64>(totalRemaining) + 500) / 1000);
    m_host.outputCenter().setTotalOutputProgress(m_totalLength > 0 ? static_cast<int>(done * 100 / m_totalLength) : 100);
}
