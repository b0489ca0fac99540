/*
 * Runs the post-editing window and turns the task codes its pages emit into work on the editing
 * graph, the stored settings and the editing list. The media center sits at page 0 and the clip
 * editor at page 1; both send their requests to taskReceived, which passes the film editing codes
 * on to editorTask, and answers travel back through taskDidDone. A film enters the list through
 * parseMedia, which loads it into the graph, waits for a thumbnail and reads its track data. The
 * list owns its entries as raw pointers. Renders belong to m_outputs, which works on the same
 * graph, center and list.
 */
#include "postediting/DelegatePostEditing.h"

#include "core/display/KivGstQWidgetRenderer.h"
#include "core/param/KivGstMediaInfo.h"
#include "effects/KivGstEditingEffect.h"
#include "postediting/DelegateEditingGraph.h"
#include "postediting/DlgSelectVideoFile.h"
#include "postediting/KIVDlgSelectProfile.h"
#include "postediting/OutputProfiles.h"
#include "postediting/PostEditingDialogs.h"
#include "postediting/PostEditingSettings.h"
#include "postediting/PostEditingText.h"
#include "postediting/PostEditingWindow.h"
#include "postediting/WidgetMediaCenter.h"
#include "postediting/WidgetMediaEditor.h"

#include <QCloseEvent>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDebug>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>

#include <memory>

// The order matters. Profiles and the editing list are loaded first because buildMediaCenter
// indexes the profiles and creates an item per listed film, and the graph has to exist before
// buildEditor gives it a renderer.
DelegatePostEditing::DelegatePostEditing()
{
    // Registration lets PostEditingVideoInfo be carried by queued signal connections.
    qRegisterMetaType<PostEditingVideoInfo>();
    initProfiles();
    loadEditingList();
    buildWindow();
    editingGraph = new DelegateEditingGraph;
    buildMediaCenter();
    buildEditor();
    connect(editingGraph, &DelegateEditingGraph::getThumbnailStatus, this, &DelegatePostEditing::onGetThumbnail);
    connect(editingGraph, &DelegateEditingGraph::playCompleted, this, &DelegatePostEditing::onPlayCompleted);
    // The queued connection makes the poll run from the event loop instead of inside the timer's
    // own emit.
    connect(&positionTimer, &QTimer::timeout, this, &DelegatePostEditing::onGetPosition, Qt::QueuedConnection);
    // Queued as well, so taskReceived returns to the page before the modal folder dialog opens.
    // The same holds for the next connection, whose slot may block on the session bus.
    connect(this, &DelegatePostEditing::changeOutputDir, this, &DelegatePostEditing::onChangeOutputDir, Qt::QueuedConnection);
    connect(this, &DelegatePostEditing::revealInFinder, this, &DelegatePostEditing::onRevealInFinder, Qt::QueuedConnection);
    positionTimer.setInterval(33);
    forwardOutputSignals();
}

// The outputs' signals are the controller's own to the pages and the library.
void DelegatePostEditing::forwardOutputSignals()
{
    using Self = DelegatePostEditing;
    using Outputs = PostEditingOutputs;
    connect(&m_outputs, &Outputs::batchOutputTerminated, this, &Self::batchOutputTerminated);
    connect(&m_outputs, &Outputs::mergedOutputRemainTime, this, &Self::mergedOutputRemainTime);
    connect(&m_outputs, &Outputs::mergedOutputProgress, this, &Self::mergedOutputProgress);
    connect(&m_outputs, &Outputs::startInsertVideoInfo, this, &Self::startInsertVideoInfo);
    connect(&m_outputs, &Outputs::insertVideoInfo, this, &Self::insertVideoInfo);
    connect(&m_outputs, &Outputs::endInsertVideoInfo, this, &Self::endInsertVideoInfo);
    connect(&m_outputs, &Outputs::UECStartTime, this, &Self::UECStartTime);
    connect(&m_outputs, &Outputs::UECDuration, this, &Self::UECDuration);
    connect(&m_outputs, &Outputs::UECParameters, this, &Self::UECParameters);
    connect(&m_outputs, &Outputs::renderStalled, this, &Self::renderStalled);
}

// Polling and playback end before the widgets go, because the graph's renderer was built on the
// editor's video widget. The pages were created with stackedWindow as parent. The media pointers
// are owned here and deleted last.
DelegatePostEditing::~DelegatePostEditing()
{
    positionTimer.stop();
    graphStopped = true;
    if (editingGraph)
        editingGraph->stop();
    delete stackedWindow;
    delete editingGraph;
    delete editingMedia;
    delete parsingMedia;
    qDeleteAll(editingList);
}

void DelegatePostEditing::buildWindow()
{
    stackedWindow = new PostEditingWindow;
    // The filter is how this controller gets to decide about the window's Close event.
    stackedWindow->installEventFilter(this);
}

// Fills the page from the stored settings and keeps the same values in members, so that page,
// members and settings file start out equal.
void DelegatePostEditing::buildMediaCenter()
{
    mediaCenter = new WidgetMediaCenter(stackedWindow);
    stackedWindow->insertPage(0, mediaCenter);
    connect(mediaCenter, &WidgetMediaCenter::task, this, &DelegatePostEditing::taskReceived);
    connect(this, &DelegatePostEditing::taskDidDone, mediaCenter, &WidgetMediaCenter::taskDidDone);
    isMergeFiles = getIsMergeFiles();
    mediaCenter->setMergedOutput(isMergeFiles);
    mediaCenter->setOutputPath(getFilmStorePath());
    // Format and profile are both read before makeFormatString is called below, since it builds
    // its text from these two members.
    fileOutputFormat = getFileOutputFormat();
    mediaCenter->setFileFormat(fileOutputFormat);
    profileIndex = getStoredProfile();
    mediaCenter->setRecordQuality(profileIndex);
    mediaCenter->setActiveProfile(recorderProfiles.at(profileIndex));
    mediaCenter->setBytesAvailable(QStorageInfo::root().bytesAvailable());
    mediaCenter->setBytesOutputNeed(0);
    mediaCenter->setOutputFormat(makeFormatString());
    // std::as_const keeps the range loop from detaching the implicitly shared list.
    for (KIVMedia* media : std::as_const(editingList))
        mediaCenter->createListItem(media, false);
    if (editingList.isEmpty())
        mediaCenter->showBigAddMedia();
    else
        mediaCenter->hideBigAddMedia();
}

void DelegatePostEditing::buildEditor()
{
    mediaEditor = new WidgetMediaEditor(stackedWindow);
    stackedWindow->insertPage(1, mediaEditor);
    connect(mediaEditor, &WidgetMediaEditor::task, this, &DelegatePostEditing::taskReceived);
    connect(this, &DelegatePostEditing::taskDidDone, mediaEditor, &WidgetMediaEditor::taskDidDone);
    connect(this, &DelegatePostEditing::setPlaytime, mediaEditor, &WidgetMediaEditor::setPlaytime);
    // The graph draws the preview into the editor's video widget, so the editor has to be created
    // first.
    KivGstQWidgetRenderer renderer(mediaEditor->getVideoRender());
    editingGraph->setVideoRenderer(renderer);
}

void DelegatePostEditing::showMediaCenter()
{
    stackedWindow->show();
    // With editorActive at 0 a close request goes through the leave question instead of the
    // editor's direct close.
    editorActive = 0;
    positionTimer.stop();
    stackedWindow->setCurrentIndex(0);
}

void DelegatePostEditing::stopPreview()
{
    // The flag is raised before the graph stops, so onGetPosition does not ask a stopped graph for
    // its position. Code that starts a preview again has to clear it after preview().
    graphStopped = true;
    editingGraph->stop();
}

// Decides what a close request does. Returning false lets the event go on to the window, which
// then closes; returning true swallows it.
bool DelegatePostEditing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != stackedWindow || event->type() != QEvent::Close)
        return QObject::eventFilter(watched, event);
    // With a film open in the editor the window closes at once, without the leave question.
    if (editorActive == 1) {
        stopPreview();
        event->accept();
        return false;
    }
    // taskReceived calls forgetRendered for the tasks that change the output, so a list altered
    // after its render falls through to the question below.
    if (m_outputs.listRendered()) {
        qInfo() << Q_FUNC_INFO << "the editing list was rendered: leave, keeping it";
        saveEditingList();
        stopPreview();
        event->accept();
        return false;
    }
    // Its own window's child: a question of no window let the window manager lower the center under the main window.
    KIVDlgExitApp question(stackedWindow);
    const int answer = question.exec();
    // Answer 2 keeps the window open: the event is ignored and the filter returns true, so the
    // window does not handle it. Answer 0 saves the list before leaving, and other answers leave
    // without saving.
    if (answer == 2) {
        qDebug() << "Cancel to leave";
        event->ignore();
        return true;
    }
    if (answer == 0) {
        saveEditingList();
        qDebug() << "Editing list had been saved";
    } else {
        qDebug() << "Leave w/o save";
    }
    stopPreview();
    event->accept();
    return false;
}

// Format, profile and merge switches count too, since they change what a render writes even though
// the films in the list stay the same.
bool DelegatePostEditing::changesTheOutput(int code)
{
    switch (code) {
    case EditDone:
    case AddMedia:
    case RemoveMedia:
    case InsertMedia:
    case SetFileFormat:
    case SetProfile:
    case EditCustomProfile:
    case SetMergeOutput: return true;
    default: return false;
    }
}

// Entry point for the tasks of both pages. Short tasks are done in the switch, longer ones have a
// method of their own, and unknown codes are dropped without an answer.
void DelegatePostEditing::taskReceived(int code, const QVariant& param)
{
    // This looks at the request, not at its outcome: an AddMedia whose file picker is cancelled
    // also forgets the earlier render.
    if (changesTheOutput(code))
        m_outputs.forgetRendered();
    // Relies on the enum keeping the editor codes in one run from Play to EditCancel. A code
    // placed between them is sent to editorTask and does not reach the switch below.
    if (code >= Play && code <= EditCancel) {
        editorTask(code, param);
        return;
    }
    switch (code) {
    case Output: taskOutput(); break;
    case StopOutput: m_outputs.stop(); break;
    case AddMedia: taskAddMedia(); break;
    case EditMedia: editMedia(param.toString()); break;
    case RemoveMedia: taskRemoveMedia(param.toString()); break;
    case InsertMedia: insertMedia(param.toString()); break;
    case SetFileFormat:
        fileOutputFormat = param.toInt();
        setFileOutputFormat(fileOutputFormat);
        // The answer carries the new format text for the page to show, not a success flag.
        // SetProfile answers the same way.
        Q_EMIT taskDidDone(SetFileFormat, makeFormatString());
        break;
    case SetProfile:
        // Clamped because recorderProfiles.at() needs a valid index. With four profiles a request
        // for 7 selects 3, and -1 selects 0.
        profileIndex = qBound(0, param.toInt(), static_cast<int>(recorderProfiles.size()) - 1);
        mediaCenter->setActiveProfile(recorderProfiles.at(profileIndex));
        setProfile(profileIndex);
        Q_EMIT taskDidDone(SetProfile, makeFormatString());
        break;
    case EditCustomProfile: taskEditCustomProfile(); break;
    case ChangeOutputDir: Q_EMIT changeOutputDir(param.toString()); break;
    case RevealInFinder: Q_EMIT revealInFinder(param.toString()); break;
    case SetMergeOutput:
        qInfo() << "Enabled merged output";
        isMergeFiles = param.toBool();
        setMergeFiles(isMergeFiles);
        mediaCenter->setMergedOutput(isMergeFiles);
        Q_EMIT taskDidDone(SetMergeOutput, true);
        break;
    case QueryOutputSize: taskQueryOutputSize(param.toInt()); break;
    // close() sends a Close event through eventFilter, so this task meets the same checks as
    // closing the window by hand.
    case Exit: stackedWindow->close(); break;
    default: break;
    }
}

// The answer is sent for an empty list too, where no render is started, so the page is not left
// waiting.
void DelegatePostEditing::taskOutput()
{
    if (!editingList.isEmpty())
        m_outputs.run(isMergeFiles);
    Q_EMIT taskDidDone(Output, true);
}

void DelegatePostEditing::taskAddMedia()
{
    DlgSelectVideoFile picker;
    picker.exec();
    const QString path = picker.selectedPath();
    qInfo() << Q_FUNC_INFO << path;
    // An empty path means nothing was picked. The task then ends without a taskDidDone, as it does
    // after the two error messages below.
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        criticalMessage(tr("The File is invalid."));
        return;
    }
    // The absolute path is the identity of a list entry: removing and editing look films up by it,
    // so a second entry with the same path must not get in.
    for (const KIVMedia* media : std::as_const(editingList)) {
        if (media->fileInfo.absoluteFilePath() == path) {
            criticalMessage(tr("The file had been existed in playlist."));
            return;
        }
    }
    // insertMedia sends its own InsertMedia answer with the outcome; the AddMedia answer follows
    // it.
    insertMedia(path);
    Q_EMIT taskDidDone(AddMedia, true);
}

void DelegatePostEditing::taskRemoveMedia(const QString& path)
{
    for (int i = 0; i < editingList.size(); ++i) {
        if (editingList.at(i)->fileInfo.absoluteFilePath() == path) {
            // takeAt removes the pointer from the list before the entry is deleted, so no dangling
            // pointer stays behind. The loop stops there because paths are unique in the list and
            // the later indexes have shifted.
            delete editingList.takeAt(i);
            break;
        }
    }
    mediaCenter->removeListItem(path);
}

// The custom profile is the last one in recorderProfiles. A dialog result of 1 replaces it in
// memory and in the settings; otherwise both stay as they were, and the task is answered either
// way.
void DelegatePostEditing::taskEditCustomProfile()
{
    KIVDlgSelectProfile dialog;
    dialog.setCustomProfile(recorderProfiles.last());
    if (dialog.exec() == 1) {
        recorderProfiles.last() = dialog.getProfile();
        setCustomRecorderProfile(recorderProfiles.last());
    }
    Q_EMIT taskDidDone(EditCustomProfile, 3);
}

// Estimates the output size of one row from the selected profile's video bitrate; audio is not
// counted. A film without clips counts with its whole length, otherwise the clip total is used. A
// videoBitrate of 8000 and a length of 60000 ms pass 8000 / 8 * 60000 = 60000000 to
// kivFileSizeString.
void DelegatePostEditing::taskQueryOutputSize(int row)
{
    // A row outside the list is answered with an empty text, so the page still gets its reply.
    if (row < 0 || row >= editingList.size()) {
        Q_EMIT taskDidDone(QueryOutputSize, QString());
        return;
    }
    const KIVMedia* media = editingList.at(row);
    const qint64 bitrate = recorderProfiles.at(profileIndex).videoBitrate;
    const qint64 length = media->clips.isEmpty() ? media->duration : media->getClipTotalDuration();
    Q_EMIT taskDidDone(QueryOutputSize, kivFileSizeString(bitrate / 8 * length));
}

// exec() returns once the box is closed. Callers should first take down whatever would cover it,
// as parseMedia does with its dialog and the fog.
void DelegatePostEditing::criticalMessage(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QString(), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("postEditingCritical"));
    box.exec();
}

void DelegatePostEditing::insertMedia(const QString& path)
{
    mediaCenter->showFogWidget();
    bool listed = false;
    // Repeats the duplicate test of taskAddMedia because InsertMedia tasks arrive here directly.
    // The path is made absolute first, so a relative path to a listed film matches too.
    for (const KIVMedia* media : std::as_const(editingList))
        listed = listed || media->fileInfo.absoluteFilePath() == QFileInfo(path).absoluteFilePath();
    if (!QFileInfo::exists(path) || listed) {
        Q_EMIT taskDidDone(InsertMedia, false);
        mediaCenter->hideFogWidget();
        return;
    }
    // The unique_ptr holds the entry until parsing succeeds, so a failed film is freed here and no
    // half-filled entry reaches the list.
    auto media = std::make_unique<KIVMedia>();
    // parseMedia lifts the fog on success and on failure, so the failure branch does not do it
    // again.
    if (!parseMedia(media.get(), path, false)) {
        Q_EMIT taskDidDone(InsertMedia, false);
        return;
    }
    editingList.append(media.release());
    Q_EMIT taskDidDone(InsertMedia, true);
}

// Loads the film into the graph, asks for one thumbnail, waits for it, copies track data into
// media, then unloads the film and creates the list item. With edited set, clips and effects are
// taken over from editingMedia, which must still exist at that point. The caller keeps ownership
// of media: it appends it on true and discards it on false.
bool DelegatePostEditing::parseMedia(KIVMedia* media, const QString& path, bool edited)
{
    qInfo() << "Show add media dialog";
    KIVDlgAddMedia dialog(mediaCenter);
    dialog.setOKEnabled(false);
    connect(this, &DelegatePostEditing::progressParseMedia, &dialog, &KIVDlgAddMedia::setProgress);
    // show() and not exec(), because the work goes on in this method while the dialog displays its
    // progress.
    dialog.show();
    // Tells onGetThumbnail which film is awaited, so it has to be set before the thumbnail is
    // requested.
    parsingMedia = media;
    media->fileInfo = QFileInfo(path);
    dialog.setMediaFileName(media->fileInfo.fileName());
    Q_EMIT progressParseMedia(25);
    const QString absolute = media->fileInfo.absoluteFilePath();
    // A film already loaded in the graph is reused by its id instead of being added a second time.
    if (editingGraph->filmExisted(absolute)) {
        qDebug() << "Film existed in editor";
        media->filmId = editingGraph->filmId(absolute);
    } else {
        qDebug() << "Film doesn't exist in editor";
        media->filmId = editingGraph->addFilm(absolute);
    }
    qDebug("We had added the filmId: %d into editor", media->filmId);
    if (edited && editingMedia) {
        // Clips are copied as new objects with both ids at -1: list entries keep just the start
        // and end times, and taskSwitchPreview creates graph clips when they are needed.
        for (const KIVClip* clip : std::as_const(editingMedia->clips))
            media->clips.append(new KIVClip{-1, -1, clip->start, clip->end});
    }
    Q_EMIT progressParseMedia(65);
    if (edited && editingMedia) {
        qInfo() << Q_FUNC_INFO << "Update editing effects2: " << editingMedia->rotateEffect
                << editingMedia->flipVEnabled << editingMedia->flipHEnabled;
        media->rotateEffect = editingMedia->rotateEffect;
        media->flipVEnabled = editingMedia->flipVEnabled;
        media->flipHEnabled = editingMedia->flipHEnabled;
        Q_EMIT progressParseMedia(75);
    }
    // A negative id means the graph could not load the film. The wait is then skipped and the
    // failure branch below is taken.
    bool parsed = media->filmId >= 0;
    if (parsed) {
        // The local loop keeps the window responsive during the wait. It ends on mediaDidParse, or
        // through the single-shot timer after kLoadWaitMs, so a film that gives no thumbnail
        // cannot hold it forever. Running into the timer is not a failure by itself; the media
        // information below decides.
        QEventLoop loop;
        connect(this, &DelegatePostEditing::mediaDidParse, &loop, &QEventLoop::quit);
        QTimer bound;
        bound.setSingleShot(true);
        connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        parsed = editingGraph->getThumbnails(media->filmId, 0, 1, 1, 102, 68);
        if (parsed) {
            bound.start(DelegateEditingGraph::kLoadWaitMs);
            loop.exec();
        }
    }
    Q_EMIT progressParseMedia(85);
    const KivGstMediaInfo* info = parsed ? editingGraph->getMediaInfo(media->filmId) : nullptr;
    // A film needs at least one video track, so a file with sound alone is refused. The null test
    // comes first because getMediaInfo may yield no information.
    parsed = info && info->getVideoTrackCount() > 0;
    if (parsed) {
        const KivGstVideoTrack* track = info->getVideoTrack(0);
        media->resolution = QSize(track->width, track->height);
        media->videoBitrate = track->bitRate;
        media->duration = info->duration;
    }
    // The film was loaded just to be read. The list works with its path, and editMedia loads it
    // again when it is opened.
    if (media->filmId >= 0)
        editingGraph->removeFilm(media->filmId);
    // Cleared before the message box below runs its own event loop, so a late thumbnail finds no
    // film to write into.
    parsingMedia = nullptr;
    if (!parsed) {
        dialog.close();
        mediaCenter->hideFogWidget();
        criticalMessage(tr("Failed to open file. The file maybe broken."));
        return false;
    }
    // Created after thumbnail, resolution and duration are filled in, so the item is built from a
    // complete entry.
    mediaCenter->createListItem(media, edited);
    mediaCenter->hideBigAddMedia();
    mediaCenter->hideFogWidget();
    Q_EMIT progressParseMedia(100);
    dialog.close();
    return true;
}

void DelegatePostEditing::onGetThumbnail(int filmId, int, int, QImage* pImage, bool complete)
{
    // Takes ownership of the image, so it is freed on the early return as well.
    const std::unique_ptr<QImage> image(pImage);
    // Unfinished thumbnails, and those of a film other than the one being parsed, do not end the
    // wait in parseMedia.
    if (!complete || !parsingMedia || filmId != parsingMedia->filmId)
        return;
    // copy() makes a deep copy that outlives the image freed here. A null image gives an empty
    // thumbnail and still ends the wait.
    parsingMedia->thumbnail = image ? image->copy() : QImage();
    Q_EMIT mediaDidParse();
}

// The turn picks the row and the mirrors pick the column: 0 none, 1 horizontal, 2 vertical, 3
// both. Turn 2 with a horizontal mirror reads row 2, column 1 and gives 10; no turn with both
// mirrors gives 6. A turn outside 1 to 3 counts as none.
int DelegatePostEditing::rotateEffectValue(int rotate, bool flipH, bool flipV)
{
    const int column = flipH && flipV ? 3 : flipV ? 2 : flipH ? 1 : 0;
    static const int table[4][4] = {{0, 4, 5, 6}, {1, 7, 8, 9}, {2, 10, 11, 12}, {3, 13, 14, 15}};
    const int row = rotate >= 1 && rotate <= 3 ? rotate : 0;
    return table[row][column];
}

// Adds the rotate effect to the caller's list, hands the list to the graph, then deletes the
// effects, so effects comes back empty. The graph call is made with an empty list too, which is
// how a film set back to no turn and no mirror reaches the graph.
void DelegatePostEditing::setFilmEffects(KIVMedia* media, QList<KivGstEditingEffect*>& effects)
{
    const int value = rotateEffectValue(media->rotateEffect, media->flipHEnabled, media->flipVEnabled);
    if (value != 0) {
        auto* effect = new KivGstRotateEffect;
        effect->value = value;
        effects.append(effect);
    }
    editingGraph->setFilmEffects(media->filmId, effects);
    qDeleteAll(effects);
    effects.clear();
}

// Outputs and preview both go through setFilmEffects, so a render gets the same turn and mirrors
// as the editor shows.
void DelegatePostEditing::applyFilmEffects(KIVMedia* media)
{
    QList<KivGstEditingEffect*> effects;
    setFilmEffects(media, effects);
}

// Falls back step by step: the path itself, then its folder, then the user's movies folder. For a
// missing a.mp4 in an existing folder it returns that folder. value(0) yields an empty string
// instead of failing when the platform names no movies location.
QString DelegatePostEditing::revealTarget(const QString& path)
{
    if (QFileInfo::exists(path))
        return path;
    const QString parent = QFileInfo(path).absolutePath();
    if (QFileInfo::exists(parent))
        return parent;
    return QStandardPaths::standardLocations(QStandardPaths::MoviesLocation).value(0);
}

void DelegatePostEditing::onChangeOutputDir(const QString& path)
{
    QString start = path;
    // The dialog needs an existing folder to start in, so a missing path falls back to its parent
    // and then to the movies folder.
    if (!QFileInfo::exists(start)) {
        start = QFileInfo(path).absolutePath();
        if (!QFileInfo::exists(start)) {
            start = QStandardPaths::standardLocations(QStandardPaths::MoviesLocation).value(0);
            qInfo() << "Change output path with non-existed" << start;
        }
    }
    outputDir = QFileDialog::getExistingDirectory(mediaCenter, tr("Select Directory"), start,
                                                  QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    qInfo() << "void DelegatePostEditing::onChangeOutputDir(const QString &)" << "Change output path to" << outputDir;
    // A cancelled dialog returns an empty string. The page and the stored path then keep their
    // earlier folder.
    if (outputDir.isEmpty() || !QFileInfo(outputDir).isDir())
        return;
    mediaCenter->setOutputPath(outputDir);
    setFilmStorePath(outputDir);
    // Free space is read again because the new folder may lie on another volume.
    mediaCenter->setBytesAvailable(QStorageInfo(outputDir).bytesAvailable());
}

// The file manager of the session shows the folder; the path travels as data, never through a shell.
void DelegatePostEditing::onRevealInFinder(const QString& path)
{
    const QString target = revealTarget(path);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems expects URIs, so the local path is converted first.
    call << QStringList{QUrl::fromLocalFile(target).toString()} << QString();
    // Blocks this thread for at most 5000 ms.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    // An error reply, such as one for a missing service or a timeout, leads to xdg-open. It gets
    // the folder and not the file, because opening the file would start a player instead of
    // showing where it is.
    if (reply.type() != QDBusMessage::ReplyMessage) {
        const QString folder = QFileInfo(target).isDir() ? target : QFileInfo(target).absolutePath();
        qInfo() << "No file manager on the session bus; opening" << folder;
        QProcess::startDetached(QStringLiteral("xdg-open"), {folder});
    }
    Q_EMIT taskDidDone(RevealInFinder, true);
}

// These static forwards read and write the stored settings alone. The live members such as
// isMergeFiles and profileIndex are updated separately in taskReceived, so a caller that needs
// both has to set both.
QString DelegatePostEditing::getFilmStorePath() { return PostEditingSettings::getFilmStorePath(); }
void DelegatePostEditing::setFilmStorePath(const QString& path) { PostEditingSettings::setFilmStorePath(path); }
bool DelegatePostEditing::getIsMergeFiles() { return PostEditingSettings::getIsMergeFiles(); }
void DelegatePostEditing::setMergeFiles(bool merge) { PostEditingSettings::setMergeFiles(merge); }
int DelegatePostEditing::getStoredProfile() { return PostEditingSettings::getStoredProfile(); }
void DelegatePostEditing::setProfile(int index) { PostEditingSettings::setProfile(index); }
int DelegatePostEditing::getFileOutputFormat() { return PostEditingSettings::getFileOutputFormat(); }
void DelegatePostEditing::setFileOutputFormat(int format) { PostEditingSettings::setFileOutputFormat(format); }
RecorderProfile DelegatePostEditing::getCustomRecorderProfile() { return PostEditingSettings::getCustomRecorderProfile(); }

void DelegatePostEditing::setCustomRecorderProfile(const RecorderProfile& profile)
{
    PostEditingSettings::setCustomRecorderProfile(profile);
}

void DelegatePostEditing::loadEditingList() { PostEditingSettings::loadEditingList(editingList); }
void DelegatePostEditing::saveEditingList() { PostEditingSettings::saveEditingList(editingList); }

// Has to run before code that indexes recorderProfiles. The stored custom profile goes in here,
// and taskEditCustomProfile relies on it being the last entry.
void DelegatePostEditing::initProfiles()
{
    recorderProfiles = OutputProfiles::initProfiles(getCustomRecorderProfile());
}

QString DelegatePostEditing::getFileSuffix(int format) { return OutputProfiles::getFileSuffix(format); }

QString DelegatePostEditing::makeFormatString() const
{
    // at() requires profileIndex to lie inside recorderProfiles.
    return OutputProfiles::makeFormatString(fileOutputFormat, recorderProfiles.at(profileIndex));
}

KivGstEncodingProfile* DelegatePostEditing::getEncodingProfile() const
{
    return OutputProfiles::getEncodingProfile(recorderProfiles.at(profileIndex));
}

QVariantMap DelegatePostEditing::renderParameters() const
{
    QVariantMap map;
    uecRenderParameters(recorderProfiles.at(profileIndex), map);
    return map;
}

// The profile comes from the caller, but the file format is the controller's current one.
void DelegatePostEditing::uecRenderParameters(const RecorderProfile& profile, QVariantMap& map) const
{
    OutputProfiles::uecRenderParameters(profile, fileOutputFormat, map);
}
