/*
 * Fills the source list widget from the scene's records and carries out the actions on its rows:
 * select, edit, effect, delete, raise and lower. Rows run opposite to the records and leave some
 * kinds out, so a row is translated through the host's sceneIndexOfRow() before its record is
 * used. The widget is rebuilt rather than patched, which drops its selection; raise() and lower()
 * therefore select the moved row again afterwards. Every item carries the engine id and creation
 * time of its record, so the record can be found again after indexes have shifted.
 */
#include "capture/parts/scene/SourceListActions.h"

#include "capture/parts/scene/CaptureScene.h"
#include "capture/page/ChangingStateScope.h"
#include "capture/devices/dialogs/DialogAddDevice.h"
#include "capture/dialogs/DialogAddImage.h"
#include "capture/dialogs/DialogAddText.h"
#include "capture/dialogs/DialogAddVideo.h"
#include "capture/dialogs/DialogEditCapture.h"
#include "capture/parts/scene/SourceWarning.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "chatroom/DialogAddChatRoom.h"
#include "foundation/KivTestAnswers.h"
#include "models/AVSourceController.h"
#include "models/SourceKind.h"

#include <QDebug>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>

namespace {

// Disables a button for the time of a dialog when it was enabled, and enables it again after.
class ButtonHold {
public:
    // A missing or already disabled button is kept as null, and the destructor then leaves it
    // alone. With two nested holds on one button, the inner one therefore cannot enable it while
    // the outer one still runs.
    explicit ButtonHold(QPushButton* button)
        : m_button(button && button->isEnabled() ? button : nullptr)
    {
        if (m_button)
            m_button->setEnabled(false);
    }
    ~ButtonHold()
    {
        if (m_button)
            m_button->setEnabled(true);
    }
    // A copy would enable the button as soon as the first of the two objects ended, while the
    // other still held it.
    ButtonHold(const ButtonHold&) = delete;
    ButtonHold& operator=(const ButtonHold&) = delete;

private:
    // Not owned; the button has to live until the hold ends.
    QPushButton* m_button;
};

void setEnabledIf(QPushButton* button, bool enabled)
{
    if (button)
        button->setEnabled(enabled);
}

// Serves the dialogs that share this setAVSource() signature; false stands for an existing record,
// where adding passes true. The capture and chat room dialogs are set up differently and have
// functions of their own.
template <typename Dialog>
void editInDialog(const AVSource& entry, MainPage* page, QSize canvas)
{
    Dialog dialog;
    dialog.setAVSource(entry, page, false, canvas);
    dialog.exec();
}

void editCapture(const AVSource& entry, MainPage* page, QSize canvas)
{
    DialogEditCapture dialog;
    dialog.setAVSource(entry, page, canvas);
    KivTestAnswers::exec(dialog, "edit-capture");
}

void editChatRoom(const AVSource& entry, MainPage* page, QSize)
{
    DialogAddChatRoom dialog;
    dialog.editSource(page, entry);
    dialog.exec();
}

// The dialog that "Edit" opens over a record of each kind; an audio input has none.
struct SourceEditor {
    int type;
    void (*open)(const AVSource& entry, MainPage* page, QSize canvas);
};
// A kind without a row here gets null from editorOf(), and editCurrent() then ends with a log
// line. A new kind becomes editable by adding its row.
const SourceEditor kSourceEditors[] = {
    {AVSource::VIDEO_DEVICE, &editInDialog<DialogAddDevice>}, {AVSource::TEXT, &editInDialog<DialogAddText>},
    {AVSource::IMAGE, &editInDialog<DialogAddImage>},         {AVSource::FILM, &editInDialog<DialogAddVideo>},
    {AVSource::SCREEN_CAPTURE, &editCapture},                 {AVSource::CHAT_ROOM, &editChatRoom},
};

const SourceEditor* editorOf(int type)
{
    for (const SourceEditor& row : kSourceEditors) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

} // namespace

void SourceListActions::markUnshown(QListWidgetItem* item, const AVSource& source)
{
    // A mark needs both a source that is not shown and a warning text for it; without the text the
    // row stays plain.
    if (m_host.sourceShown(source))
        return;
    const QString warning = SourceWarning::unavailableText(source);
    if (warning.isEmpty())
        return;
    qWarning() << Q_FUNC_INFO << "source" << source.title << "is not drawn:" << warning;
    item->setIcon(QIcon(QString::fromLatin1(SourceWarning::kIcon)));
    item->setToolTip(warning);
}

SourceListActions::SourceListActions(SourceListHost& host)
    : m_host(host)
{
}

void SourceListActions::rebuildList(bool logRows)
{
    QListWidget* list = m_host.sourceList();
    if (!list)
        return;
    list->clear();
    const QList<AVSource>& records = m_host.scene().sources();
    for (int i = 0; i < records.size(); ++i) {
        const AVSource& source = records.at(i);
        // Kinds without a place on the canvas get no row, so rows and record indexes differ by
        // more than the reversed order.
        if (!isPlacedKind(source.type))
            continue;
        if (logRows)
            qDebug("%s add index %d of (%d:%s) to pip source list widget", Q_FUNC_INFO, i, source.srcId,
                   qUtf8Printable(source.title));
        auto* item = new QListWidgetItem(source.title);
        // The id alone is not enough: records without an engine source share srcId -1, and the
        // creation time tells them apart.
        item->setData(Qt::UserRole, QStringList{QString::number(source.srcId), QString::number(source.createdTime)});
        markUnshown(item, source);
        // Inserting at the top puts the last record into row 0: the records A, audio, B give the
        // rows B, A.
        list->insertItem(0, item);
    }
}

void SourceListActions::refreshList()
{
    const QList<AVSource>& records = m_host.scene().sources();
    qDebug("%s entry, pip source list, count(%x)", Q_FUNC_INFO, unsigned(records.size()));
    // Comes before the list check, so the marks go away even when there is no list widget.
    m_host.hideSourceMarks();
    QListWidget* list = m_host.sourceList();
    if (!list)
        return;
    rebuildList(true);
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    const QStringList identity = selected.first()->data(Qt::UserRole).toStringList();
    const int index =
        AVSourceController::findIndexbySrcId(records, identity.value(0).toInt(), identity.value(1).toLongLong());
    qDebug("%s index(%d) of list widget to index(%d) of source list", Q_FUNC_INFO, list->row(selected.first()), index);
    if (index < 0)
        return;
    m_host.setCurrentSource(records[index]);
    qDebug() << Q_FUNC_INFO << "move and resize border";
    showBorderOf(records[index]);
}

void SourceListActions::showBorderOf(const AVSource& source)
{
    // A QRect built from two points includes both corners, hence the -1: x 100 and width 640 give
    // a right edge of 739 and a QRect width of 640 again.
    m_host.showBorder(
        QRect(QPoint(source.x, source.y), QPoint(source.x + source.width - 1, source.y + source.height - 1)));
}

void SourceListActions::store(const AVSource& source)
{
    CaptureScene& scene = m_host.scene();
    // Looked up by identity, not by a remembered index; when the scene no longer holds the record,
    // nothing is replaced or saved.
    const int index = AVSourceController::findIndexbySrcId(scene.sources(), source.srcId, source.createdTime);
    if (index < 0)
        return;
    scene.replace(index, source);
    m_host.saveScene();
}

void SourceListActions::selectItem(QListWidgetItem* item)
{
    QListWidget* list = m_host.sourceList();
    const int row = item && list ? list->row(item) : -1;
    qDebug() << Q_FUNC_INFO << "current source list index:" << row;
    const int index = m_host.sceneIndexOfRow(row);
    qDebug() << Q_FUNC_INFO << "source index:" << index;
    const QList<AVSource>& records = m_host.scene().sources();
    // An index outside the records yields an empty AVSource, so losing the selection also replaces
    // the page's current source and border instead of leaving the old ones.
    const AVSource current = index >= 0 && index < records.size() ? records.at(index) : AVSource();
    m_host.setCurrentSource(current);
    showBorderOf(current);
    qDebug() << Q_FUNC_INFO << "source index:" << index << "source id: " << current.srcId
             << "title: " << current.title << "z order: " << current.zOrder;
}

void SourceListActions::showSourceMessage(const QString& text)
{
    qDebug() << Q_FUNC_INFO << text;
    WidgetVideo* surface = m_host.previewSurface();
    if (!surface)
        return;
    const QRect border = surface->getBorderRect();
    const QSize canvas = m_host.canvasSize();
    // Without a border there is nothing to point at, and a canvas side of 0 would divide by zero
    // in the scaling below.
    if (border.isNull() || canvas.width() <= 0 || canvas.height() <= 0)
        return;
    m_host.showWarningIcon(true, QStringLiteral(":/images/component_pic_warning512.png"), border);
    surface->setTooltipString(text);
    const int w = surface->width();
    const int h = surface->height();
    // Scales the border from canvas units to widget pixels. With a canvas 1920 wide shown 960
    // wide, a border at left 480 and 640 wide gives 960 * 480 / 1920 = 240 and 640 * 960 / 1920 =
    // 320. Multiplying first matters: in integers 960 / 1920 would already be 0.
    surface->setTooltipDisplayRect(QRect(w * border.left() / canvas.width(), h * border.top() / canvas.height(),
                                         border.width() * w / canvas.width(), border.height() * h / canvas.height()));
}

void SourceListActions::hideSourceMessage()
{
    // The icon is withdrawn even when there is no preview surface to clear the tooltip on.
    m_host.showWarningIcon(false, QString(), QRect());
    if (WidgetVideo* surface = m_host.previewSurface())
        surface->setTooltipString(QString());
}

void SourceListActions::raise()
{
    QListWidget* list = m_host.sourceList();
    const int row = m_host.selectedRow();
    qDebug() << Q_FUNC_INFO << "current index of Source List:" << row;
    // Row 0 is the top and -1 means no selection; neither can move up.
    if (!list || row <= 0 || row >= list->count())
        return;
    swap(row, row - 1);
    // Has to follow swap(), which rebuilds the list and so loses the selection.
    list->setCurrentRow(row - 1);
    m_host.saveScene();
}

void SourceListActions::lower()
{
    QListWidget* list = m_host.sourceList();
    const int row = m_host.selectedRow();
    const int count = list ? list->count() : 0;
    qDebug() << Q_FUNC_INFO << "current index of Source Widget List:" << row;
    qDebug() << Q_FUNC_INFO << "count of Source Widget List:" << count;
    // Without a list the count is 0, so every row returns here and the list is not null below.
    // With three rows, rows 0 and 1 can go down and row 2 stays.
    if (row < 0 || row >= count - 1)
        return;
    swap(row, row + 1);
    list->setCurrentRow(row + 1);
    m_host.saveScene();
}

void SourceListActions::swap(int lowerRow, int higherRow)
{
    qDebug() << Q_FUNC_INFO << "swap: lower:" << lowerRow << " higher:" << higherRow;
    const int a = m_host.sceneIndexOfRow(lowerRow);
    const int b = m_host.sceneIndexOfRow(higherRow);
    // Both rows must resolve before anything changes, so a failure leaves the order as it was.
    if (a < 0 || b < 0) {
        qCritical() << Q_FUNC_INFO << "no source for row" << lowerRow << higherRow;
        return;
    }
    CaptureScene& scene = m_host.scene();
    // Read before the exchange so that the log shows the old orders.
    const int za = scene.sources().at(a).zOrder;
    const int zb = scene.sources().at(b).zOrder;
    qDebug() << Q_FUNC_INFO << "index of lower source" << a << "index of higher source:" << b;
    qDebug() << Q_FUNC_INFO << "z-order of lower source" << za << "z-order of higher source:" << zb;
    scene.swapOrder(a, b);
    // The exchange concerns both records, so the placement of both is sent; they are read again
    // from the scene to carry their new z-order.
    for (const int index : {a, b}) {
        const AVSource& entry = scene.sources()[index];
        scene.sendPlacement(entry);
        qDebug("%s(%d) reset Z Index to %d", qUtf8Printable(entry.title), entry.srcId, entry.zOrder);
    }
    rebuildList(false);
}

int SourceListActions::selectedSceneIndex()
{
    const int row = m_host.selectedRow();
    const int index = row == -1 ? -1 : m_host.sceneIndexOfRow(row);
    // An index past the end also becomes -1: with 4 records, index 4 is refused. A negative index
    // passes through, so callers need to test just for values below 0.
    return index < m_host.scene().sources().size() ? index : -1;
}

void SourceListActions::editCurrent()
{
    qDebug() << Q_FUNC_INFO << "call edit";
    const int index = selectedSceneIndex();
    if (index < 0)
        return;
    // A copy, not a reference: the dialog runs its own event loop, and the scene's list may change
    // before it closes.
    const AVSource entry = m_host.scene().sources().at(index);
    const SourceEditor* editor = editorOf(entry.type);
    if (!editor) {
        qDebug() << Q_FUNC_INFO << "no editor for source type" << entry.type;
        return;
    }
    // The devices' add button rests while a device's dialog is open.
    const bool device = isVideoDeviceKind(entry.type);
    // For other kinds the hold gets null and does nothing.
    ButtonHold hold(device ? m_host.button(SourceListHost::ADD_DEVICE_BUTTON) : nullptr);
    editor->open(entry, m_host.dialogPage(), m_host.canvasSize());
}

void SourceListActions::editButtonClicked()
{
    QPushButton* button = m_host.button(SourceListHost::EDIT_BUTTON);
    setEnabledIf(button, false);
    {
        // The inner block ends the changing state before the button is enabled again. Both happen
        // also when editCurrent() returns early without a dialog.
        ChangingStateScope changing(m_host.dialogPage(), false);
        editCurrent();
    }
    setEnabledIf(button, true);
}

void SourceListActions::effectButtonClicked()
{
    QPushButton* button = m_host.button(SourceListHost::EFFECT_BUTTON);
    setEnabledIf(button, false);
    // Without a usable selection the dialog is skipped, and the button is still enabled again at
    // the end.
    const int index = selectedSceneIndex();
    if (index >= 0) {
        ButtonHold hold(m_host.button(SourceListHost::ADD_DEVICE_BUTTON));
        DialogAddDevice dialog;
        dialog.setAVSource(m_host.scene().sources().at(index), m_host.dialogPage(), false, m_host.canvasSize());
        dialog.setFaceEffectTab();
        dialog.exec();
    }
    setEnabledIf(button, true);
}

void SourceListActions::deleteButtonClicked()
{
    qDebug() << Q_FUNC_INFO << "call Delete function";
    // During a state change the click is dropped, not queued: neither the deletion nor the
    // shortcut call below happens.
    if (m_host.isChangingState()) {
        qDebug() << Q_FUNC_INFO << "state changing!";
        return;
    }
    m_host.deleteCurrentSource();
    m_host.showSourceShortcut();
}
