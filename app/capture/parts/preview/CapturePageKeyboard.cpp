/*
 * Gives the capture page its tab order, draws a frame around the focused control and turns key
 * presses into clicks or a source choice. The constructor chains the controls and hooks into three
 * signal paths: the application's focus changes move the outline, an event filter on the root
 * receives the keys, and the source list's selection changes become sourceRowChosen. The outline
 * is created at the first focus change and belongs to the window, so it is held by a guarded
 * pointer. Buttons are clicked rather than bypassed, so the page's usual slots do the work.
 */
#include "capture/parts/preview/CapturePageKeyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>

namespace {

// The page's controls as the layout shows them, by object name: the left column from the top, the
// record and stream panel, the sound strip, then the output buttons.
const char* const kKeyboardOrder[] = {
    "btn_multi", "btn_single", "btnAddDevice", "btnAddAudioInput", "btnAddText", "btnIAddmage", "btnAddFilm",
    "btnAddCapture", "btnAddChatRoom", "btnEffectPipSBar", "btnEditPipSBar", "btnDeletePipSBar", "listAVSource",
    "listDevice1", "btnEditVideoSrouce", "tab_record", "tab_streaming", "cbVideoEncoder", "cbRecordQuality",
    "btnAddRecordQuality", "btnEditRecordQuality", "btnRemoveRecordQuality", "btnRecordEncodeInfo",
    "cbVideoCategory", "btnAddVideoCategory", "btnRemoveVideoCategory", "cbCdnSelect", "btnAddCdn", "btnEditCdn",
    "btnRemoveCdn", "cbStremingVideoEncoder", "cbStreamQuality", "btnAddStreamQuality", "btnEditStreamQuality",
    "btnRemoveStreamQuality", "btnStreamEncodeInfo", "checkBoxStreamWithRecord", "cbSameAsStream", "btnMainMute",
    "sliderVolume", "btnExternalMute", "sliderMic", "btnMainMonitor", "btnVoiceMixer", "btnRecord", "btnStream",
    "btnSnapshot", "btnFullscreen",
};

const QColor kFocusColor(0xDD, 0x8F, 0x00);
// Used both to enlarge the outline beyond the control and to cut the hole in its middle, so the
// two must stay equal.
constexpr int kFrameWidth = 2;

// An outline drawn around the focused control, over the page and never in the pointer's way.
class FocusOutline : public QWidget {
public:
    // The parent is the window, not the control's container, so the frame is not clipped where a
    // control touches its container's edge.
    explicit FocusOutline(QWidget* window)
        : QWidget(window)
    {
        setObjectName(QStringLiteral("keyboardFocusFrame"));
        // Without this the outline, which lies on top, could take clicks meant for the page.
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setAttribute(Qt::WA_NoSystemBackground, true);
        setFocusPolicy(Qt::NoFocus);
        // An explicitly hidden child stays hidden when its window is shown, so no empty frame
        // appears before follow is called.
        hide();
    }

    void follow(QWidget* target)
    {
        // The window test also guards mapTo, which needs the outline's parent to be an ancestor of
        // the target.
        if (!target || !target->isVisible() || target->window() != parentWidget()) {
            hide();
            return;
        }
        const QPoint topLeft = target->mapTo(parentWidget(), QPoint(0, 0));
        // A control at (10, 20) of size 100 x 30 gets an outline at (8, 18) of size 104 x 34.
        setGeometry(QRect(topLeft, target->size()).adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth));
        // Cuts out the control's own area, which leaves a ring two pixels wide; paintEvent can
        // therefore fill the whole rectangle.
        setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth))));
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), kFocusColor);
    }
};

} // namespace

QList<QWidget*> CapturePageKeyboard::controlsOf(QWidget* root)
{
    QList<QWidget*> controls;
    // A name that is not found adds a null entry; the constructor takes those out.
    for (const char* name : kKeyboardOrder)
        controls << root->findChild<QWidget*>(QLatin1String(name));
    return controls;
}

CapturePageKeyboard::CapturePageKeyboard(QWidget* root, QList<QWidget*> controls, QListWidget* sourceList,
                                         QAbstractButton* deleteButton)
    : m_root(root)
    , m_sourceList(sourceList)
    , m_deleteButton(deleteButton)
{
    // Must come first: the loops below dereference each entry and chain neighbours.
    controls.removeAll(nullptr);
    for (QWidget* control : std::as_const(controls)) {
        // Tab only: a click keeps the focus where the user's typing was.
        if (control->focusPolicy() == Qt::NoFocus)
            control->setFocusPolicy(Qt::TabFocus);
    }
    // Three controls A, B, C give the pairs A-B and B-C. With fewer than two controls nothing is
    // chained.
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
    if (m_sourceList) {
        // TabFocus is included because the loop above may just have set it. The list also has to
        // take the focus by click, so that the arrow keys work after a row was clicked.
        if (m_sourceList->focusPolicy() == Qt::NoFocus || m_sourceList->focusPolicy() == Qt::TabFocus)
            m_sourceList->setFocusPolicy(Qt::StrongFocus);
        connect(m_sourceList, &QListWidget::itemSelectionChanged, this, &CapturePageKeyboard::onSourceSelectionChanged);
    }
    if (m_root)
        m_root->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &CapturePageKeyboard::onFocusChanged);
}

CapturePageKeyboard::~CapturePageKeyboard()
{
    // The window may have deleted the outline already; the guarded pointer is then null and the
    // delete does nothing.
    delete m_frame;
}

bool CapturePageKeyboard::ownsFocus(const QWidget* widget) const
{
    // isAncestorOf is false for the root itself, hence the separate test, and it does not reach
    // into other windows such as dialogs.
    return widget && m_root && (widget == m_root || m_root->isAncestorOf(widget));
}

void CapturePageKeyboard::onFocusChanged(QWidget*, QWidget* now)
{
    if (!m_root)
        return;
    // Waits for a focus change because the outline needs the window that the root is in by then.
    if (!m_frame)
        m_frame = new FocusOutline(m_root->window());
    auto* outline = static_cast<FocusOutline*>(m_frame.data());
    const bool byKeyboard = now && ownsFocus(now) && now->hasFocus();
    // A focus outside the page, or none, passes null and hides the frame.
    outline->follow(byKeyboard ? now : nullptr);
}

// Keys that the focused control left unhandled come up to the page's root.
bool CapturePageKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_root)
        return false;
    // No layout manages the outline, so it is placed again when the root changes. Returning false
    // lets the root handle the event as usual.
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
        if (m_frame && m_frame->isVisible())
            static_cast<FocusOutline*>(m_frame.data())->follow(QApplication::focusWidget());
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    // Space needs no case, since a focused button handles it itself.
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return pressFocused();
    case Qt::Key_Delete:
        return deleteSelected();
    default:
        return false;
    }
}

bool CapturePageKeyboard::pressFocused()
{
    auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (!button || !ownsFocus(button) || !button->isEnabled())
        return false;
    qDebug() << Q_FUNC_INFO << "Return presses" << button->objectName();
    // Shows the button pressed and clicks it a moment later, so the slots have not run when this
    // returns.
    button->animateClick();
    return true;
}

// Only a selection made while the list has the keyboard: the page's own rebuilds and the pointer's
// clicks set the current source themselves.
void CapturePageKeyboard::onSourceSelectionChanged()
{
    if (!m_sourceList || !m_sourceList->hasFocus())
        return;
    const QList<QListWidgetItem*> selected = m_sourceList->selectedItems();
    // A cleared selection chooses nothing, so the page keeps its current source.
    if (selected.isEmpty())
        return;
    qDebug() << Q_FUNC_INFO << "the keyboard chose row" << m_sourceList->row(selected.first());
    Q_EMIT sourceRowChosen(selected.first());
}

bool CapturePageKeyboard::deleteSelected()
{
    // False passes the key on when there is nothing to delete. The list need not have the focus, a
    // selected row is enough.
    if (!m_sourceList || !m_deleteButton || m_sourceList->selectedItems().isEmpty())
        return false;
    if (!m_deleteButton->isEnabled()) {
        qDebug() << Q_FUNC_INFO << "the source cannot be deleted now";
        // The key counts as handled although nothing is deleted, so it does not travel further.
        return true;
    }
    qDebug() << Q_FUNC_INFO << "Delete removes the selected source";
    m_deleteButton->click();
    return true;
}
