// The context menus of a canvas source, on the preview surface and on the source list, and the
// actions they offer.
#include "capture/MainPage.h"

#include "capture/SourceDialogs.h"
#include "controls/DialogVoiceMixer.h"
#include "capture/WidgetVideo.h"
#include "foundation/MainWindow.h"
#include "core/KivGstSourceInfo.h"
#include "media/KivMediaGraph.h"
#include "models/AVSourceController.h"

#include <QDebug>
#include <QListWidget>
#include <QMenu>
#include <QSettings>

namespace {

const char* const kMenuStyle =
    "QMenu{background-color:#1e1f1f;color:#a1a1a1;font-size:12pt;padding:3px;}"
    "QMenu::item{background-color:transparent;padding:3px 24px;}"
    "QMenu::item:selected{color:#ffaa00;border:1px solid #ffaa00;background-color:#1F1F1F;}"
    "QMenu::separator{height:2px;background-color:#474747;margin:5px;}";

// Types outside this list get neither the crop entry nor the one that cancels a crop.
bool isCroppable(int type)
{
    return type == AVSource::VIDEO_DEVICE || type == AVSource::IMAGE || type == AVSource::FILM ||
           type == AVSource::SCREEN_CAPTURE || type == AVSource::CHAT_ROOM;
}

// One nonzero edge is enough. buildSourceMenu uses the answer to offer either the crop entry or
// its cancellation, never both.
bool hasCrop(const AVSource& source)
{
    return source.cropLeft != 0 || source.cropRight != 0 || source.cropTop != 0 || source.cropBottom != 0;
}

// Keeps one axis of the rectangle on the canvas.
void clampAxis(int& position, int& length, int canvas)
{
    // A start before the canvas moves to 0, and the length is cut only if it exceeds the canvas.
    // On 1920, position -100 with length 800 becomes 0 and 800; with length 2000 it becomes 0 and
    // 1920.
    if (position < 0) {
        position = 0;
        if (length > canvas)
            length = canvas;
    } else if (position + length > canvas) {
        // A rectangle that fits is shifted back with its length kept: position 1500 with length
        // 800 on 1920 becomes 1120. One that is too long fills the axis instead, so 100 with 2000
        // becomes 0 and 1920.
        if (length <= canvas) {
            position = canvas - length;
        } else {
            position = 0;
            length = canvas;
        }
    }
}

} // namespace

// The menu owns the new action, and nothing is returned; a caller that wants to adjust the action
// takes it from the end of the menu's action list.
void MainPage::addMenuAction(QMenu* menu, const char* text, const char* icon, void (MainPage::*slot)())
{
    QAction* action = icon ? menu->addAction(QIcon(QStringLiteral(":/images/") + QLatin1String(icon)), tr(text))
                           : menu->addAction(tr(text));
    // The name is the untranslated key, so an action can be found the same way in every language.
    action->setObjectName(QLatin1String(text));
    connect(action, &QAction::triggered, this, slot);
}

void MainPage::addFilmMenuActions(QMenu* menu)
{
    // getFilmState fills this in. When it reports failure no playback entries are added, so the
    // initial value is not taken for a real state.
    FILM_STATE state = FILM_STATE_STOPPED;
    if (m_videoSource.type != AVSource::FILM || !getFilmState(m_videoSource.srcId, state))
        return;
    // A paused film gets start and stop, a stopped one only start, and a playing one pause and
    // stop.
    if (state == FILM_STATE_PLAYING)
        addMenuAction(menu, "LAB_TIP_PAUSE_PLAYBACK", "pip_btn_video_pause_n.png", &MainPage::onPopMenuPauseSource);
    else
        addMenuAction(menu, "LAB_TIP_START_PLAYBACK", "pip_btn_video_play_n.png", &MainPage::onPopMenuPlaySource);
    if (state == FILM_STATE_PLAYING || state == FILM_STATE_PAUSED)
        addMenuAction(menu, "LAB_TIP_STOP_PLAYBACK", "pip_btn_video_stop_n.png", &MainPage::onPopMenuStopSource);
}

// Builds the menu from m_videoSource as it stands, so the caller has to make the clicked source
// current first. The caller owns the result, and the actions are deleted with it.
std::unique_ptr<QMenu> MainPage::buildSourceMenu(bool forListWidget)
{
    auto menu = std::make_unique<QMenu>();
    menu->setStyleSheet(QLatin1String(kMenuStyle));
    const AVSource& source = m_videoSource;
    addMenuAction(menu.get(), "LAB_TIP_EDIT", "pip_btn_edit_n.png", &MainPage::onPopMenuOpenEditDialog);
    addFilmMenuActions(menu.get());
    if (isCroppable(source.type) && !hasCrop(source))
        addMenuAction(menu.get(), "LAB_TIP_CLIP", "pip_btn_crop_n.png", &MainPage::onPopMenuCropSource);
    if (isCroppable(source.type) && hasCrop(source))
        addMenuAction(menu.get(), "LAB_TIP_CANCEL_CROP", "pip_btn_crop_reset_n.png", &MainPage::onPopMenuResetCropSource);
    addMenuAction(menu.get(), "LAB_TIP_ORDER_UP", "pip_btn_layer_up_n.png", &MainPage::onPopMenuUpperSource);
    addMenuAction(menu.get(), "LAB_TIP_ORDER_DOWN", "pip_btn_layer_down_n.png", &MainPage::onPopMenuLowerSource);
    if (source.type == AVSource::VIDEO_DEVICE || source.type == AVSource::FILM)
        addMenuAction(menu.get(), "LAB_TIP_AUDIO_ADJUSTMENT", "pip_btn_volume_n.png", &MainPage::onPopMenuOpenMixerDialog);
    addMenuAction(menu.get(), "LAB_TIP_DELETE", "pip_btn_delete_n.png", &MainPage::onPopMenuDeleteSource);
    menu->addSeparator();
    addMenuAction(menu.get(), "LAB_TIP_KEEP_ASPECTRATIO", nullptr, &MainPage::onPopMenuSwitchKeepAspectRatio);
    // last() means the entry just added, so these lines must directly follow their addMenuAction
    // call. setChecked does not emit triggered, so setting the tick does not run the slot.
    menu->actions().last()->setCheckable(true);
    menu->actions().last()->setChecked(source.keepAspectRatio);
    // From the list, the source's device must be found among the known ones and pass isKivDevice.
    // On the preview surface the source type alone decides.
    const bool effects = forListWidget
                             ? !getVideoDeviceById(source.deviceId).id.isEmpty() && isKivDevice(source.deviceId)
                             : source.type == AVSource::VIDEO_DEVICE;
    if (effects) {
        addMenuAction(menu.get(), "LAB_TAB_EFFECT", nullptr, &MainPage::onPopMenuSwitchFaceEffect);
        menu->actions().last()->setCheckable(true);
        menu->actions().last()->setChecked(source.faceEffectIsEnable);
    }
    return menu;
}

// The shared gate of both source menus: there must be a canvas with several sources, a media graph
// to act on and a running preview.
bool MainPage::canShowSourceMenu()
{
    return m_previewMode == PREVIEW_MODE_MULTIPLE && m_graph && isPreviewing();
}

void MainPage::runSourceMenu(bool forListWidget, const QPoint& globalPos)
{
    std::unique_ptr<QMenu> menu = buildSourceMenu(forListWidget);
    // Blocks until the menu closes. The chosen slot runs inside exec(), while the menu still
    // exists, and a dismissed menu returns null.
    if (QAction* chosen = menu->exec(globalPos))
        qDebug() << Q_FUNC_INFO << "selected item:" << chosen->text();
}

// The position is relative to the preview surface; both branches convert it to global coordinates
// only when they open their menu.
void MainPage::onShowSourceContextMenuOfVideoWidget(const QPoint& pos)
{
    qDebug() << Q_FUNC_INFO << "entry, pos:" << pos;
    if (m_fullWindowMode)
        showPopupMenuOfFullScreen(pos);
    else
        showPopupMenuOfNormalWindow(pos);
}

void MainPage::showPopupMenuOfNormalWindow(const QPoint& pos)
{
    if (!canShowSourceMenu() || !m_videoWidget)
        return;
    // The border marks the source the entries would act on; without one the menu would have no
    // visible target.
    if (m_videoWidget->getBorderRect().isNull()) {
        qDebug() << Q_FUNC_INFO << "pip source border not exist!";
        return;
    }
    qDebug() << Q_FUNC_INFO << "clicked pip source:" << m_videoSource.title;
    runSourceMenu(false, m_videoWidget->mapToGlobal(pos));
}

void MainPage::onShowSourceContextMenuOfListWidget(const QPoint& pos)
{
    qDebug() << Q_FUNC_INFO << "entry, pos:" << pos;
    if (!canShowSourceMenu() || !m_listWidgetAVSource)
        return;
    qDebug() << Q_FUNC_INFO << "selected index of list widget" << m_listWidgetAVSource->currentRow();
    const QList<QListWidgetItem*> selected = m_listWidgetAVSource->selectedItems();
    // Without a selected row there is no source to act on, so no menu opens.
    if (selected.isEmpty())
        return;
    // Handles the row as a click before the menu is built, because buildSourceMenu and the slots
    // work on the current source and not on the list row.
    onListSourceClicked(selected.first());
    qDebug() << Q_FUNC_INFO << "clicked pip source:" << m_videoSource.title;
    runSourceMenu(true, m_listWidgetAVSource->mapToGlobal(pos));
}

// The page can start changing state while a menu is open, since exec() keeps events running, so
// slots ask again when chosen. The caller passes its own signature because Q_FUNC_INFO in here
// would name this helper.
bool MainPage::isBusyForMenu(const char* signature, const char* firstLine)
{
    qDebug() << firstLine;
    if (m_uiState.current() != KIV_UI_STATE_CHANGING)
        return false;
    qDebug() << signature << "state changing!";
    return true;
}

void MainPage::onPopMenuOpenEditDialog()
{
    if (!isBusyForMenu(Q_FUNC_INFO, "call Edit funciton"))
        editCurrentVideoSource();
}

void MainPage::onPopMenuUpperSource()
{
    if (!isBusyForMenu(Q_FUNC_INFO, "call Up function"))
        increaseZIndexOfCurrentVideoSource();
}

void MainPage::onPopMenuLowerSource()
{
    if (!isBusyForMenu(Q_FUNC_INFO, "call Down funciton"))
        decreaseZIndexOfCurrentVideoSource();
}

void MainPage::onPopMenuDeleteSource()
{
    if (!isBusyForMenu(Q_FUNC_INFO, "call Delete function"))
        deleteCurrentVideoSource();
}

void MainPage::onPopMenuPlaySource()
{
    // The busy check stands first, so the choice is logged even when the source is not a film.
    if (isBusyForMenu(Q_FUNC_INFO, "call Play funciton") || m_videoSource.type != AVSource::FILM)
        return;
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return;
    }
    const int id = m_videoSource.srcId;
    FILM_STATE state = FILM_STATE_STOPPED;
    // Nothing happens for an unknown film or one already playing; a paused or stopped film goes on
    // to playFilm.
    if (!getFilmState(id, state) || state == FILM_STATE_PLAYING)
        return;
    qDebug() << Q_FUNC_INFO << "play!!!";
    const QSettings settings(MainWindow::getCommonSettingsFilePath(), QSettings::NativeFormat);
    // Read from the settings file on each start, with monitoring on when the key is absent, the
    // same default getMainMonitorFromSetting uses.
    const bool mainMonitor = settings.value(QStringLiteral("main_monitor"), true).toBool();
    // The film is monitored only if both the main switch and the source's own flag are on. This is
    // settled before playFilm, so playback starts with the right monitor state.
    if (mainMonitor && m_videoSource.isMonitor)
        m_graph->addAudioMonitor(id, 0);
    else
        m_graph->removeAudioMonitor(id, 0);
    m_graph->playFilm(id);
}

void MainPage::onPopMenuPauseSource()
{
    if (isBusyForMenu(Q_FUNC_INFO, "call Pause funciton") || m_videoSource.type != AVSource::FILM)
        return;
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return;
    }
    FILM_STATE state = FILM_STATE_STOPPED;
    // The state is asked for anew, because the film may have stopped or ended since the menu
    // offered the pause entry.
    if (getFilmState(m_videoSource.srcId, state) && state == FILM_STATE_PLAYING) {
        qDebug() << Q_FUNC_INFO << "pause!!!";
        m_graph->pauseFilm(m_videoSource.srcId);
    }
}

void MainPage::onPopMenuStopSource()
{
    if (isBusyForMenu(Q_FUNC_INFO, "call Stop funciton") || m_videoSource.type != AVSource::FILM)
        return;
    qDebug() << Q_FUNC_INFO << "source id" << m_videoSource.srcId << "stop film ";
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return;
    }
    FILM_STATE state = FILM_STATE_STOPPED;
    // A paused film can be stopped too, matching the states in which addFilmMenuActions offers the
    // stop entry.
    if (getFilmState(m_videoSource.srcId, state) && (state == FILM_STATE_PLAYING || state == FILM_STATE_PAUSED))
        m_graph->stopFilm(m_videoSource.srcId, true);
}

void MainPage::onPopMenuCropSource()
{
    if (isBusyForMenu(Q_FUNC_INFO, "call Crop function"))
        return;
    if (m_canvasPointer)
        m_canvasPointer->setCropMode(true);
    // The list's row is not the record's index, so it is translated first. A source that is not
    // found gives an index outside the range, and the next line then falls back to a default
    // AVSource.
    const int index = findSrcIndexByListIndex(getSeletectedIndexOfSourceListWidget());
    const AVSource source = index >= 0 && index < m_scene->records().size() ? m_scene->records().at(index) : AVSource();
    const QSize canvas = getMiltiplePreviewResolution();
    // A canvas of no size has no place to map to.
    if (!m_videoWidget || canvas.width() <= 0 || canvas.height() <= 0) {
        qCritical() << Q_FUNC_INFO << "no preview or canvas size" << canvas;
        return;
    }
    const int w = m_videoWidget->width();
    const int h = m_videoWidget->height();
    // Scales the source from canvas units to preview pixels. With a 1920x1080 canvas on a 960x540
    // preview, a source at (200, 100) of 800x600 becomes (100, 50) of 400x300.
    const int x = source.x * w / canvas.width();
    const int y = source.y * h / canvas.height();
    const int width = source.width * w / canvas.width();
    const int height = source.height * h / canvas.height();
    qDebug() << Q_FUNC_INFO << "change cursor!";
    // A QRect built from two points includes its bottom right corner, hence the -1: x 100 with
    // width 400 ends at 499.
    m_videoWidget->changeCursor(new QCursor(Qt::CrossCursor), QRect(QPoint(x, y), QPoint(x + width - 1, y + height - 1)));
}

void MainPage::onPopMenuResetCropSource()
{
    if (isBusyForMenu(Q_FUNC_INFO, "call crop reset function"))
        return;
    const int index = findSrcIndexByListIndex(getSeletectedIndexOfSourceListWidget());
    if (index < 0 || index >= m_scene->records().size()) {
        qCritical() << Q_FUNC_INFO << "index of selected source is -1";
        return;
    }
    // A copy is edited and written back only when complete, so the scene does not hold a
    // half-changed record in between.
    AVSource source = m_scene->records().at(index);
    KivGstSourceInfo info;
    getSourceInfo(source.srcId, info);
    // Needs the source's real picture size, which is why getSourceInfo comes first.
    source.resetCrop(info.getSize());
    const QSize canvas = getMiltiplePreviewResolution();
    // The rectangle can reach past the canvas once the crop is gone, so each axis is brought back
    // before the record is stored and placed.
    clampAxis(source.x, source.width, canvas.width());
    clampAxis(source.y, source.height, canvas.height());
    // The record goes into the scene before saveAVSources runs, so the reset is part of what the
    // scene holds at that point.
    m_scene->records()[index] = source;
    placeSource(source);
    showBorderOf(source);
    saveAVSources();
    // The current source is refreshed too; otherwise the next menu would still see the old crop
    // and offer to cancel it.
    m_videoSource = source;
}

void MainPage::onPopMenuOpenMixerDialog()
{
    DialogVoiceMixer mixer;
    // The page is handed over before loadUi, so it is already known when the dialog builds its
    // content.
    mixer.setMainPage(this);
    mixer.loadUi();
    mixer.focusFirstAudioSourceWidget();
    mixer.exec();
}

void MainPage::onPopMenuSwitchKeepAspectRatio()
{
    qDebug() << Q_FUNC_INFO << "Entry";
    m_videoSource.keepAspectRatio = !m_videoSource.keepAspectRatio;
    // Height over width, converted to float first so that integer division does not cut it to
    // zero: 1920x1080 gives 0.5625. Switching the option off, or a width of zero, gives 0.
    const float ratio = m_videoSource.keepAspectRatio && m_videoSource.width != 0
                            ? float(m_videoSource.height) / float(m_videoSource.width)
                            : 0.0f;
    if (m_canvasPointer)
        m_canvasPointer->setAspectRatio(ratio);
    // Stores the flipped flag with the source, so the menu's tick shows it the next time.
    storeAVSource(m_videoSource);
    qDebug() << Q_FUNC_INFO << "m_videoApsectRatio:" << ratio;
}

void MainPage::onPopMenuSwitchFaceEffect()
{
    qDebug() << Q_FUNC_INFO << "Entry";
    m_videoSource.faceEffectIsEnable = !m_videoSource.faceEffectIsEnable;
    // Whatever editFaceEffect does to its argument stays in this copy; the record stored below is
    // m_videoSource with the flipped flag.
    AVSource current = m_videoSource;
    editFaceEffect(current);
    storeAVSource(m_videoSource);
}
