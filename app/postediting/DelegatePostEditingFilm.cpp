// Film editing: one film open in the clip editor, its preview, and the edit kept or dropped.
#include "postediting/DelegatePostEditing.h"

#include "core/param/KivGstMediaInfo.h"
#include "effects/KivGstEditingEffect.h"
#include "postediting/DelegateEditingGraph.h"
#include "postediting/PostEditingDialogs.h"
#include "postediting/PostEditingText.h"
#include "postediting/WidgetMediaCenter.h"
#include "postediting/WidgetMediaEditor.h"
#include "source/media/MediaLengthProbe.h"

#include <QDebug>
#include <QFileInfo>
#include <QStackedWidget>

#include <algorithm>
#include <memory>

// Opens a film in the clip editor. The film is loaded and checked, edits of a listed film are
// copied into editingMedia, the whole film goes on the timeline, and then the editor page is
// shown. editingMedia is a working copy: the list entry stays untouched until taskEditDone writes
// the edit back.
void DelegatePostEditing::editMedia(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        qInfo() << "The target file is not existed";
        return;
    }
    // The working copy of an earlier film is dropped first; deleting a null pointer does nothing.
    delete editingMedia;
    editingMedia = new KIVMedia;
    editingMedia->filmId = editingGraph->filmExisted(path) ? editingGraph->filmId(path) : editingGraph->addFilm(path);
    if (editingMedia->filmId < 0) {
        criticalMessage(tr("Failed to open file. The file maybe broken."));
        return;
    }
    // Checked before a clip is created, so a damaged film does not reach the timeline. The check
    // reads the film and may take up to kReadBoundMs.
    if (isCutShort(path)) {
        editingGraph->removeFilm(editingMedia->filmId);
        criticalMessage(tr("Failed to open file.\nThe file maybe broken."));
        return;
    }
    editingMedia->fileInfo = QFileInfo(path);
    const KIVMedia* listed = nullptr;
    for (const KIVMedia* media : std::as_const(editingList)) {
        // path is compared as it was given, so callers have to pass an absolute path for a listed
        // film to be found with its clips and effects.
        if (media->fileInfo.absoluteFilePath() == path) {
            listed = media;
            break;
        }
    }
    if (listed) {
        qInfo() << "The media had been found.";
        editingMedia->duration = listed->duration;
        qInfo() << "Copy media's clips to editing media";
        for (const KIVClip* clip : std::as_const(listed->clips)) {
            // New clip objects keep changes in the editor away from the list entry. The clip id
            // stays -1 until taskSwitchPreview creates the clip in the graph.
            editingMedia->clips.append(new KIVClip{editingMedia->filmId, -1, clip->start, clip->end});
            qInfo() << "Editing Media append " << clip->start << clip->end;
        }
        qInfo() << "Copy editing effect to editing media";
        editingMedia->rotateEffect = listed->rotateEffect;
        editingMedia->flipHEnabled = listed->flipHEnabled;
        editingMedia->flipVEnabled = listed->flipVEnabled;
        QList<KivGstEditingEffect*> effects;
        setFilmEffects(editingMedia, effects);
    } else {
        const KivGstMediaInfo* info = editingGraph->getMediaInfo(editingMedia->filmId);
        editingMedia->duration = info ? info->duration : 0;
        // An unlisted film takes its length from the graph. Without information, or below 1 ms,
        // there is nothing to put on a timeline.
        if (editingMedia->duration < 1) {
            criticalMessage(tr("Failed to open file.\nThe file maybe broken."));
            return;
        }
    }
    qInfo() << "Create whole id";
    qInfo() << "editMedia" << "Media Duration" << editingMedia->duration;
    // The normal view plays the whole film as one clip from 0 to its duration; the chosen clips
    // are played in the preview view. The int cast holds lengths up to about 24 days in
    // milliseconds.
    editingMedia->filmClipId = editingGraph->createClip(editingMedia->filmId, 0, static_cast<int>(editingMedia->duration));
    if (editingMedia->filmClipId < 0) {
        editingGraph->removeFilm(editingMedia->filmId);
        criticalMessage(tr("Failed to open file.\nThe file maybe broken."));
        return;
    }
    qInfo() << "Add whole media to timeline";
    editingGraph->addClipToTimeline(editingMedia->filmClipId, 0);
    previewStatus = PostEditing::Normal;
    editingGraph->preview(false);
    // Cleared after the preview is started, so that onGetPosition asks the graph for its position
    // again.
    graphStopped = false;
    for (const KIVClip* clip : std::as_const(editingMedia->clips))
        qInfo() << "The incoming clip: " << clip->start << clip->end;
    mediaEditor->setTargetMedia(editingMedia);
    stackedWindow->show();
    qInfo() << "Show editor widget";
    editorActive = 1;
    // Page 1 is also what makes onGetPosition report the playback position instead of polling the
    // outputs.
    stackedWindow->setCurrentIndex(1);
    positionTimer.start(33);
}

// A recording cut short keeps the head written at its start, which tells the whole length: the
// editor would show that length and play nothing past the data that is left.
bool DelegatePostEditing::isCutShort(const QString& path)
{
    // Needs editingMedia with its film loaded. Missing information leaves told at 0, and then a
    // readable length above 0 is enough to pass.
    const KivGstMediaInfo* info = editingGraph->getMediaInfo(editingMedia->filmId);
    const qint64 told = info ? qint64(info->duration) : 0;
    const qint64 held = MediaLengthProbe::readLengthMs(path, kReadBoundMs);
    // kCutShortMs allows a small gap at the end. With 60000 ms told, 59200 held passes because
    // 60200 reaches 60000, while 58000 held gives 59000 and counts as cut short. A length of 0 or
    // less is refused whatever the head tells.
    if (held > 0 && held + kCutShortMs >= told)
        return false;
    qWarning() << Q_FUNC_INFO << QFileInfo(path).fileName() << "tells" << told << "ms and holds" << held << "ms";
    return true;
}

// A step is 33 ms, about one frame at 30 frames a second, and stays on the timeline. Back from 10
// gives 0, and forward from 990 on a timeline of 1000 gives 1000. Tasks other than SeekPrevious
// step forward.
qint64 DelegatePostEditing::stepTarget(int task, qint64 position, qint64 duration)
{
    if (task == SeekPrevious)
        return qMax<qint64>(0, position - 33);
    return qMin(position + 33, duration);
}

// Carries out the codes from Play to EditCancel. The guard relies on the enum placing
// SwitchPreview and the other tasks that use editingMedia after the play and seek codes, which
// work on the graph alone.
void DelegatePostEditing::editorTask(int code, const QVariant& param)
{
    // The editor's film tasks need a film in the editor; without one they are answered and ignored.
    if (!editingMedia && code >= SwitchPreview) {
        qWarning() << "Editor task" << code << "without a film in the editor";
        // A refused SwitchPreview is answered with the unchanged preview status, so the page keeps
        // showing the view that is really active.
        Q_EMIT taskDidDone(code, code == SwitchPreview ? QVariant(static_cast<int>(previewStatus)) : QVariant(true));
        return;
    }
    switch (code) {
    case Play:
    case Pause: taskPlayPause(code); break;
    case SeekPrevious: {
        const qint64 target = stepTarget(code, editingGraph->getPosition(), editingGraph->getTimelineDuration());
        editingGraph->seek(target);
        Q_EMIT taskDidDone(code, QVariant::fromValue<qlonglong>(target));
        break;
    }
    case SeekNext: {
        const qint64 target = stepTarget(code, editingGraph->getPosition(), editingGraph->getTimelineDuration());
        editingGraph->seek(target);
        Q_EMIT taskDidDone(code, static_cast<int>(target));
        break;
    }
    case Seek:
        editingGraph->seek(param.toLongLong());
        Q_EMIT taskDidDone(code, QVariant::fromValue<qlonglong>(param.toLongLong()));
        break;
    case SeekStart:
        editingGraph->seek(0);
        Q_EMIT taskDidDone(code, 0);
        break;
    case SeekEnd: {
        // This is the length of the current timeline: the whole film in the normal view, the
        // joined clips in the preview view.
        const int duration = editingGraph->getTimelineDuration();
        editingGraph->seek(duration);
        Q_EMIT taskDidDone(code, duration);
        break;
    }
    case SwitchPreview: taskSwitchPreview(); break;
    case UpdateEffects: taskUpdateEffects(); break;
    case Snapshot: taskSnapshot(); break;
    case EditDone: taskEditDone(); break;
    case EditCancel: taskEditCancel(); break;
    default: break;
    }
}

// The status is set to the wanted state and taken back when the graph refuses: a failed play ends
// as Stopped, a failed pause stays Playing. Page and answer both get the state that really holds.
void DelegatePostEditing::taskPlayPause(int code)
{
    if (code == Play) {
        playingStatus = PostEditing::Playing;
        if (!editingGraph->play())
            playingStatus = PostEditing::Stopped;
    } else {
        playingStatus = PostEditing::Stopped;
        if (!editingGraph->pause())
            playingStatus = PostEditing::Playing;
    }
    mediaEditor->setPlayingStatus(playingStatus);
    Q_EMIT taskDidDone(code, static_cast<int>(playingStatus));
}

// Switches between the whole film and its chosen clips joined together. The film is removed and
// added again, so the timeline is rebuilt under the new film id, and both the clips and the
// effects have to be set anew.
void DelegatePostEditing::taskSwitchPreview()
{
    Q_EMIT setPlaytime(0);
    stopPreview();
    editingGraph->removeFilm(editingMedia->filmId);
    editingMedia->filmId = editingGraph->addFilm(editingMedia->fileInfo.absoluteFilePath());
    // previewStatus still holds the view being left; each branch sets the one being entered.
    if (previewStatus == PostEditing::Preview) {
        qInfo() << "Preview -> Normal";
        previewStatus = PostEditing::Normal;
        editingMedia->filmClipId = editingGraph->createClip(editingMedia->filmId, 0, static_cast<int>(editingMedia->duration));
        editingGraph->addClipToTimeline(editingMedia->filmClipId, 0);
    } else {
        qInfo() << "Normal -> Preview";
        previewStatus = PostEditing::Preview;
        qint64 position = 0;
        // position is the sum of the clip lengths so far, which closes the gaps between clips.
        // Clips 2000 to 5000 and 8000 to 9000 are placed at 0 and 3000, for a timeline of 4000 ms.
        for (KIVClip* clip : std::as_const(editingMedia->clips)) {
            clip->clipId = editingGraph->createClip(editingMedia->filmId, static_cast<int>(clip->start),
                                                    static_cast<int>(clip->end));
            qInfo() << "Add clip to timeline: " << clip->clipId;
            editingGraph->addClipToTimeline(clip->clipId, static_cast<int>(position));
            position += clip->end - clip->start;
        }
    }
    QList<KivGstEditingEffect*> effects;
    // The newly added film needs its turn and mirrors set again before the preview starts.
    setFilmEffects(editingMedia, effects);
    editingGraph->preview(false);
    graphStopped = false;
    Q_EMIT taskDidDone(SwitchPreview, static_cast<int>(previewStatus));
}

// The task brings no values along: the turn and mirrors are read from editingMedia, the object
// handed to the editor page in editMedia. The graph is stopped while they change, and the timeline
// is not rebuilt, so the current view stays.
void DelegatePostEditing::taskUpdateEffects()
{
    stopPreview();
    QList<KivGstEditingEffect*> effects;
    setFilmEffects(editingMedia, effects);
    editingGraph->preview(false);
    graphStopped = false;
    Q_EMIT taskDidDone(UpdateEffects, 0);
}

void DelegatePostEditing::taskSnapshot()
{
    const QFileInfo film = editingMedia->fileInfo;
    const QString path = kivGetOutputPath(film, getFileSuffix(3));
    qInfo() << "[Task::Snapshot] The output path is " << path;
    // An empty path skips the graph call and ends in the same error message as a failed snapshot.
    if (!path.isEmpty() && editingGraph->takeSnapshot(-1, -1, IMAGE_FORMAT_PNG, path)) {
        KIVDlgSaveCompleted notice;
        notice.setText(PostEditingText::label("DelegatePostEditing", "LAB_SCREENSHOT_COMPLETED", "Successfully screenshot"));
        notice.showDlg(2000, true);
    } else {
        criticalMessage(tr("Failed to take snapshot !!"));
    }
    Q_EMIT taskDidDone(Snapshot, true);
}

// Shared start of EditDone and EditCancel. The film is unloaded so that parseMedia can load the
// same path afresh. editingMedia is left in place because both callers still read it, and they
// delete it themselves.
void DelegatePostEditing::leaveEditor()
{
    editorActive = 0;
    positionTimer.stop();
    stackedWindow->setCurrentIndex(0);
    stopPreview();
    editingGraph->removeFilm(editingMedia->filmId);
}

// Keeps the edit. A listed film has its clips and effects replaced in place, so its row stays the
// same; an unlisted one is parsed and appended with the edit included.
void DelegatePostEditing::taskEditDone()
{
    leaveEditor();
    mediaCenter->showFogWidget();
    int row = -1;
    for (int i = 0; i < editingList.size() && row < 0; ++i) {
        if (editingList.at(i)->fileInfo.absoluteFilePath() == editingMedia->fileInfo.absoluteFilePath())
            row = i;
    }
    if (row >= 0) {
        KIVMedia* media = editingList.at(row);
        // The working copy holds the full set of clips, so the old ones are replaced and not
        // merged.
        media->clearClips();
        int total = 0;
        for (const KIVClip* clip : std::as_const(editingMedia->clips)) {
            media->clips.append(new KIVClip{-1, -1, clip->start, clip->end});
            qInfo() << "Append " << clip->start << clip->end;
            // total is the edited length for the row: clips 2000 to 5000 and 8000 to 9000 add up
            // to 4000, and a film without clips gives 0.
            total += static_cast<int>(clip->end - clip->start);
        }
        qInfo() << Q_FUNC_INFO << "Update editing effects: " << editingMedia->rotateEffect << editingMedia->flipVEnabled
                << editingMedia->flipHEnabled;
        media->rotateEffect = editingMedia->rotateEffect;
        media->flipVEnabled = editingMedia->flipVEnabled;
        media->flipHEnabled = editingMedia->flipHEnabled;
        mediaCenter->updateItemInfo(row, 3, total);
    } else {
        auto media = std::make_unique<KIVMedia>();
        // The true flag makes parseMedia copy clips and effects from editingMedia, so that object
        // must not be deleted before this call.
        if (parseMedia(media.get(), editingMedia->fileInfo.absoluteFilePath(), true))
            editingList.append(media.release());
    }
    delete editingMedia;
    editingMedia = nullptr;
    // parseMedia has already lifted the fog for a new film; the branch for a listed film depends
    // on this call.
    mediaCenter->hideFogWidget();
    Q_EMIT taskDidDone(EditDone, true);
}

// Drops the edit. A listed film needs no undoing, because changes went into the working copy
// alone.
void DelegatePostEditing::taskEditCancel()
{
    leaveEditor();
    // A film opened from the library and left unedited still belongs in the centre the user goes
    // back to: without it the centre showed only the films of an earlier run.
    const QString path = editingMedia->fileInfo.absoluteFilePath();
    const bool listed = std::any_of(editingList.cbegin(), editingList.cend(),
                                    [&path](const KIVMedia* media) { return media->fileInfo.absoluteFilePath() == path; });
    if (!listed) {
        mediaCenter->showFogWidget();
        auto media = std::make_unique<KIVMedia>();
        // The false flag keeps the dropped clips and effects out of the new entry.
        if (parseMedia(media.get(), path, false))
            editingList.append(media.release());
    }
    delete editingMedia;
    // Set to null so that editorTask refuses film tasks until editMedia opens another film.
    editingMedia = nullptr;
    Q_EMIT taskDidDone(EditCancel, true);
}

// Puts the film back to its start once it has played through. The graph is stopped and previewed
// again, ready for another play, while the poll timer rests so that no old position reaches the
// editor in between.
void DelegatePostEditing::onPlayCompleted()
{
    qInfo() << "void DelegatePostEditing::onPlayCompleted()" << "Play Completed";
    qInfo() << "Stop timer";
    positionTimer.stop();
    qInfo() << "Stop graph";
    stopPreview();
    qInfo() << "preview";
    editingGraph->preview(false);
    graphStopped = false;
    qInfo() << "Update playing status";
    playingStatus = PostEditing::Stopped;
    qInfo() << "Set playing status to widget";
    mediaEditor->setPlayingStatus(playingStatus);
    qInfo() << "Reset play time to 0";
    Q_EMIT setPlaytime(0);
    qInfo() << "Restart playing timer";
    positionTimer.start(33);
}

// One timer serves both pages: on the editor page it reports the playback position, and on the
// media center page it drives the outputs' poll.
void DelegatePostEditing::onGetPosition()
{
    if (stackedWindow->currentIndex() == 1) {
        // Between stopPreview and the next preview there is no position worth showing.
        if (graphStopped)
            return;
        const int position = editingGraph->getPosition();
        // lastPosition just keeps the log from repeating itself; the editor gets the position on
        // each tick, changed or not.
        if (position != lastPosition) {
            qInfo() << "void DelegatePostEditing::onGetPosition()" << "Playback Position changed: " << position;
            lastPosition = position;
        }
        Q_EMIT setPlaytime(position);
        return;
    }
    m_outputs.poll();
}
