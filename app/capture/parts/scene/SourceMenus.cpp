/*
 * Builds the context menu of the current canvas source, opens it over the preview or the source
 * list, and carries out the chosen entry. A show call checks that a menu may open, then a fresh
 * menu is built from the current source and run until it closes. Entries reach back into this
 * object as slots, which read the source again from the host instead of keeping a copy of their
 * own. Changes to a source are made on a copy and handed back through the host, so the scene, the
 * saved state and the current source have to be brought in line by each slot.
 */
#include "capture/parts/scene/SourceMenus.h"

#include "capture/parts/scene/CanvasPointer.h"
#include "capture/parts/scene/CaptureScene.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"
#include "media/KivMediaGraph.h"
#include "models/SourceKind.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QListWidget>
#include <QMenu>
#include <QSettings>

namespace {

const char* const kSourceMenuStyle =
    "QMenu{background-color:#1e1f1f;color:#a1a1a1;font-size:12pt;padding:3px;}"
    "QMenu::item{background-color:transparent;padding:3px 24px;}"
    "QMenu::item:selected{color:#ffaa00;border:1px solid #ffaa00;background-color:#1F1F1F;}"
    "QMenu::separator{height:2px;background-color:#474747;margin:5px;}";

// False as well for a type without a SourceKind entry, so such a source gets neither the crop
// entry nor its reset.
bool isCroppable(int type)
{
    const SourceKind* kind = sourceKindOf(type);
    return kind && kind->cropMenu;
}

// One non-zero edge is enough. The menu uses this to choose between offering a crop and offering
// to cancel it, so the two never appear together.
bool hasCrop(const AVSource& source)
{
    return source.cropLeft != 0 || source.cropRight != 0 || source.cropTop != 0 || source.cropBottom != 0;
}

// Keeps one axis of the rectangle on the canvas.
void clampAxis(int& position, int& length, int canvas)
{
    // With a canvas of 1920, position -50 and length 400 become 0 and 400; the length shrinks only
    // when it exceeds the canvas.
    if (position < 0) {
        position = 0;
        if (length > canvas)
            length = canvas;
    } else if (position + length > canvas) {
        // What fits is moved and keeps its length: position 1800, length 400 on a canvas of 1920
        // gives 1520 and 400. What is too long is cut to the canvas: position 100, length 2500
        // gives 0 and 1920.
        if (length <= canvas) {
            position = canvas - length;
        } else {
            position = 0;
            length = canvas;
        }
    }
}

// Works on the entry added last, so it has to follow directly after the addAction call it belongs
// to, and the menu must not be empty.
void checkLastAction(QMenu* menu, bool checked)
{
    // Checkable has to come first, because Qt ignores setChecked on an action that is not
    // checkable.
    menu->actions().last()->setCheckable(true);
    menu->actions().last()->setChecked(checked);
}

} // namespace

SourceMenus::SourceMenus(SourceMenuHost& host)
    : m_host(host)
{
}

// Passing a null icon gives a plain text entry, as the checkable ones use.
void SourceMenus::addAction(QMenu* menu, const char* text, const char* icon, void (SourceMenus::*slot)())
{
    // The menu's texts are the capture page's.
    const QString label = QCoreApplication::translate("MainPage", text);
    QAction* action = icon ? menu->addAction(QIcon(QStringLiteral(":/images/") + QLatin1String(icon)), label)
                           : menu->addAction(label);
    // The untranslated key becomes the object name, so an entry can be found whatever language its
    // label is in.
    action->setObjectName(QLatin1String(text));
    connect(action, &QAction::triggered, this, slot);
}

void SourceMenus::addFilmActions(QMenu* menu, const AVSource& source)
{
    // A film the host cannot report a state for gets no playback entries. Otherwise a playing film
    // offers pause and stop, a paused one play and stop, and a stopped one only play.
    FILM_STATE state = FILM_STATE_STOPPED;
    if (!isFilmKind(source.type) || !m_host.filmState(source.srcId, state))
        return;
    if (state == FILM_STATE_PLAYING)
        addAction(menu, "LAB_TIP_PAUSE_PLAYBACK", "pip_btn_video_pause_n.png", &SourceMenus::pause);
    else
        addAction(menu, "LAB_TIP_START_PLAYBACK", "pip_btn_video_play_n.png", &SourceMenus::play);
    if (state == FILM_STATE_PLAYING || state == FILM_STATE_PAUSED)
        addAction(menu, "LAB_TIP_STOP_PLAYBACK", "pip_btn_video_stop_n.png", &SourceMenus::stop);
}

// Reads the current source once, so the entries all describe the same record; a caller that wants
// another source has to make it current first. The caller owns the menu.
std::unique_ptr<QMenu> SourceMenus::build(bool forListWidget)
{
    auto menu = std::make_unique<QMenu>();
    menu->setStyleSheet(QLatin1String(kSourceMenuStyle));
    const AVSource source = m_host.currentSource();
    addAction(menu.get(), "LAB_TIP_EDIT", "pip_btn_edit_n.png", &SourceMenus::openEditDialog);
    addFilmActions(menu.get(), source);
    if (isCroppable(source.type) && !hasCrop(source))
        addAction(menu.get(), "LAB_TIP_CLIP", "pip_btn_crop_n.png", &SourceMenus::crop);
    if (isCroppable(source.type) && hasCrop(source))
        addAction(menu.get(), "LAB_TIP_CANCEL_CROP", "pip_btn_crop_reset_n.png", &SourceMenus::resetCrop);
    addAction(menu.get(), "LAB_TIP_ORDER_UP", "pip_btn_layer_up_n.png", &SourceMenus::raise);
    addAction(menu.get(), "LAB_TIP_ORDER_DOWN", "pip_btn_layer_down_n.png", &SourceMenus::lower);
    // The mixer entry depends on the kind being known and marked as mixed.
    if (const SourceKind* kind = sourceKindOf(source.type); kind && kind->mixed)
        addAction(menu.get(), "LAB_TIP_AUDIO_ADJUSTMENT", "pip_btn_volume_n.png", &SourceMenus::openMixer);
    addAction(menu.get(), "LAB_TIP_DELETE", "pip_btn_delete_n.png", &SourceMenus::remove);
    menu->addSeparator();
    addAction(menu.get(), "LAB_TIP_KEEP_ASPECTRATIO", nullptr, &SourceMenus::switchKeepAspectRatio);
    checkLastAction(menu.get(), source.keepAspectRatio);
    // The list asks about the device id, the preview about the source's type, so the same source
    // can show the effect entry in one menu and not in the other.
    const bool effects = forListWidget ? m_host.isMakerDevice(source.deviceId) : isVideoDeviceKind(source.type);
    if (effects) {
        addAction(menu.get(), "LAB_TAB_EFFECT", nullptr, &SourceMenus::switchFaceEffect);
        checkLastAction(menu.get(), source.faceEffectIsEnable);
    }
    return menu;
}

void SourceMenus::run(bool forListWidget, const QPoint& globalPos)
{
    // exec blocks until the menu closes, and the menu has to live that long; it is destroyed when
    // this method returns. The slot of the chosen entry is called through its triggered signal, so
    // the return value serves only the log.
    std::unique_ptr<QMenu> menu = build(forListWidget);
    if (QAction* chosen = menu->exec(globalPos))
        qDebug() << Q_FUNC_INFO << "selected item:" << chosen->text();
}

void SourceMenus::showOnPreview(const QPoint& pos)
{
    qDebug() << Q_FUNC_INFO << "entry, pos:" << pos;
    if (m_host.isFullWindow())
        m_host.showFullScreenMenu(pos);
    else
        showOnNormalWindow(pos);
}

void SourceMenus::showOnNormalWindow(const QPoint& pos)
{
    WidgetVideo* surface = m_host.previewSurface();
    if (!m_host.canOfferMenu() || !surface)
        return;
    // A null border rectangle means no source is marked on the preview, so there is nothing for
    // the menu to act on.
    if (surface->getBorderRect().isNull()) {
        qDebug() << Q_FUNC_INFO << "pip source border not exist!";
        return;
    }
    qDebug() << Q_FUNC_INFO << "clicked pip source:" << m_host.currentSource().title;
    run(false, surface->mapToGlobal(pos));
}

void SourceMenus::showOnList(const QPoint& pos)
{
    qDebug() << Q_FUNC_INFO << "entry, pos:" << pos;
    QListWidget* list = m_host.sourceList();
    if (!m_host.canOfferMenu() || !list)
        return;
    qDebug() << Q_FUNC_INFO << "selected index of list widget" << list->currentRow();
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // Without a selected row there is no source to act on, so no menu opens.
    if (selected.isEmpty())
        return;
    // The row's source has to become current before run, since build and the slots ask the host
    // for the current source.
    m_host.selectListItem(selected.first());
    qDebug() << Q_FUNC_INFO << "clicked pip source:" << m_host.currentSource().title;
    run(true, list->mapToGlobal(pos));
}

// Guards the slots that must not run while the page changes state. The first line is logged even
// when the action is then refused, and the caller passes its own signature because Q_FUNC_INFO in
// here would name this method.
bool SourceMenus::isBusy(const char* signature, const char* firstLine)
{
    qDebug() << firstLine;
    if (!m_host.isChangingState())
        return false;
    qDebug() << signature << "state changing!";
    return true;
}

void SourceMenus::openEditDialog()
{
    if (!isBusy(Q_FUNC_INFO, "call Edit funciton"))
        m_host.editCurrentSource();
}

void SourceMenus::raise()
{
    if (!isBusy(Q_FUNC_INFO, "call Up function"))
        m_host.raiseCurrentSource();
}

void SourceMenus::lower()
{
    if (!isBusy(Q_FUNC_INFO, "call Down funciton"))
        m_host.lowerCurrentSource();
}

void SourceMenus::remove()
{
    if (!isBusy(Q_FUNC_INFO, "call Delete function"))
        m_host.deleteCurrentSource();
}

KivMediaGraph* SourceMenus::filmGraph(const char* signature, const char* firstLine, AVSource& film)
{
    // Filled before any check, so the caller's film is set even when null is returned. A busy page
    // or a source that is not a film gives null without an error; only a missing graph is logged
    // as critical.
    film = m_host.currentSource();
    if (isBusy(signature, firstLine) || !isFilmKind(film.type))
        return nullptr;
    KivMediaGraph* graph = m_host.graph();
    if (!graph)
        qCritical() << signature << "graph is not exist!";
    return graph;
}

void SourceMenus::play()
{
    AVSource film;
    KivMediaGraph* graph = filmGraph(Q_FUNC_INFO, "call Play funciton", film);
    FILM_STATE state = FILM_STATE_STOPPED;
    // Nothing happens for a film that already plays, so its monitor is not set again either.
    if (!graph || !m_host.filmState(film.srcId, state) || state == FILM_STATE_PLAYING)
        return;
    qDebug() << Q_FUNC_INFO << "play!!!";
    const QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    const bool mainMonitor = settings.value(QStringLiteral("main_monitor"), true).toBool();
    // The film is monitored only if both the common setting, true when absent, and the source's
    // own flag allow it. This is decided on each start, before playback begins, so a changed
    // setting counts from the next play.
    if (mainMonitor && film.isMonitor)
        graph->addAudioMonitor(film.srcId, 0);
    else
        graph->removeAudioMonitor(film.srcId, 0);
    graph->playFilm(film.srcId);
}

void SourceMenus::pause()
{
    AVSource film;
    KivMediaGraph* graph = filmGraph(Q_FUNC_INFO, "call Pause funciton", film);
    FILM_STATE state = FILM_STATE_STOPPED;
    // Only a playing film can be paused; a stopped or already paused one is left alone.
    if (graph && m_host.filmState(film.srcId, state) && state == FILM_STATE_PLAYING) {
        qDebug() << Q_FUNC_INFO << "pause!!!";
        graph->pauseFilm(film.srcId);
    }
}

int SourceMenus::currentFilmState()
{
    const AVSource film = m_host.currentSource();
    // The ready mark is the current copy's: it holds only when the record was copied after the film was ready.
    if (!m_host.graph() || !isFilmKind(film.type) || !film.isMediaReady)
        return FILM_STATE_STOPPED;
    FILM_STATE state = FILM_STATE_STOPPED;
    if (!m_host.filmState(film.srcId, state)) {
        qDebug() << Q_FUNC_INFO << "the graph does not know film" << film.srcId;
        return FILM_STATE_STOPPED;
    }
    return state;
}

void SourceMenus::stop()
{
    AVSource film;
    KivMediaGraph* graph = filmGraph(Q_FUNC_INFO, "call Stop funciton", film);
    FILM_STATE state = FILM_STATE_STOPPED;
    if (!graph || !m_host.filmState(film.srcId, state))
        return;
    qDebug() << Q_FUNC_INFO << "source id" << film.srcId << "stop film ";
    // A paused film can be stopped too, but one already stopped is not stopped again.
    if (state == FILM_STATE_PLAYING || state == FILM_STATE_PAUSED)
        graph->stopFilm(film.srcId, true);
}

void SourceMenus::crop()
{
    if (isBusy(Q_FUNC_INFO, "call Crop function"))
        return;
    if (CanvasPointer* pointer = m_host.canvasPointer())
        pointer->setCropMode(true);
    const int index = m_host.selectedSceneIndex();
    const QList<AVSource>& records = m_host.scene().sources();
    // Without a valid selected row a default source stands in, so the index never reaches outside
    // the records.
    const AVSource source = index >= 0 && index < records.size() ? records.at(index) : AVSource();
    const QSize canvas = m_host.canvasSize();
    WidgetVideo* surface = m_host.previewSurface();
    // A canvas of no size has no place to map to.
    if (!surface || canvas.width() <= 0 || canvas.height() <= 0) {
        qCritical() << Q_FUNC_INFO << "no preview or canvas size" << canvas;
        return;
    }
    const int w = surface->width();
    const int h = surface->height();
    // Scales canvas coordinates to the widget. Multiplying before dividing matters with integers:
    // x 480 on a canvas 1920 wide and a surface 960 wide gives 240, whereas 480 / 1920 first would
    // give 0.
    const QPoint topLeft(source.x * w / canvas.width(), source.y * h / canvas.height());
    const QSize size(source.width * w / canvas.width(), source.height * h / canvas.height());
    qDebug() << Q_FUNC_INFO << "change cursor!";
    surface->changeCursor(new QCursor(Qt::CrossCursor), QRect(topLeft, size));
}

void SourceMenus::resetCrop()
{
    if (isBusy(Q_FUNC_INFO, "call crop reset function"))
        return;
    const int index = m_host.selectedSceneIndex();
    const QList<AVSource>& records = m_host.scene().sources();
    if (index < 0 || index >= records.size()) {
        qCritical() << Q_FUNC_INFO << "index of selected source is -1";
        return;
    }
    // A copy is edited because the scene's list is read-only here; replace puts it back at the
    // same index.
    AVSource source = records.at(index);
    source.resetCrop(m_host.nativeSourceSize(source.srcId));
    const QSize canvas = m_host.canvasSize();
    // The rectangle may no longer fit the canvas once the crop is gone, so both axes are clamped
    // before the record is stored, placed or framed.
    clampAxis(source.x, source.width, canvas.width());
    clampAxis(source.y, source.height, canvas.height());
    // The scene takes the record before saveScene, or the old crop would be saved. Setting the
    // current source last keeps later slots from working on the cropped copy.
    m_host.scene().replace(index, source);
    m_host.placeSource(source);
    m_host.showBorderOf(source);
    m_host.saveScene();
    m_host.setCurrentSource(source);
}

void SourceMenus::openMixer()
{
    m_host.openAudioMixer();
}

void SourceMenus::switchKeepAspectRatio()
{
    qDebug() << Q_FUNC_INFO << "Entry";
    AVSource source = m_host.currentSource();
    source.keepAspectRatio = !source.keepAspectRatio;
    m_host.setCurrentSource(source);
    // Height over width, so 1920 by 1080 gives 0.5625. Zero is passed when the option is off, and
    // also for a width of 0, which avoids the division.
    const float ratio =
        source.keepAspectRatio && source.width != 0 ? float(source.height) / float(source.width) : 0.0f;
    if (CanvasPointer* pointer = m_host.canvasPointer())
        pointer->setAspectRatio(ratio);
    m_host.storeSource(source);
    qDebug() << Q_FUNC_INFO << "m_videoApsectRatio:" << ratio;
}

void SourceMenus::switchFaceEffect()
{
    qDebug() << Q_FUNC_INFO << "Entry";
    AVSource source = m_host.currentSource();
    source.faceEffectIsEnable = !source.faceEffectIsEnable;
    m_host.setCurrentSource(source);
    // applyFaceEffect takes a reference it may write to, so it gets its own copy; the stored
    // record differs from the former one only in the switched flag.
    AVSource edited = source;
    m_host.applyFaceEffect(edited);
    m_host.storeSource(source);
}
