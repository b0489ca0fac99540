#include "postediting/PostEditingWindow.h"

#include "postediting/PostEditingStyle.h"
#include "ui/ScreenFit.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

namespace {

// A thin dark bar, for the rare screen narrower than the pages.
const char* const kHorizontalBar =
    "QScrollBar:horizontal { height: 12px; background: black; border: none; margin: 0; }"
    "QScrollBar::handle:horizontal { background: rgba(247,143,30,230); min-width: 20px; margin: 4px 0; border-radius: 2px; }"
    "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; border: none; background: none; }"
    "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }";

} // namespace

PostEditingWindow::PostEditingWindow()
{
    setObjectName(QStringLiteral("postEditingWindow"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setFixedSize(kPageSize);
    setStyleSheet(QStringLiteral("QWidget { background-color: rgb(41,41,41) }"));
    setWindowModality(Qt::ApplicationModal);
}

void PostEditingWindow::insertPage(int index, QWidget* page)
{
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(page->objectName() + QStringLiteral("Scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(false);
    scroller->verticalScrollBar()->setStyleSheet(PostEditingStyle::scrollBarPictures());
    scroller->horizontalScrollBar()->setStyleSheet(QLatin1String(kHorizontalBar));
    page->resize(kPageSize);
    scroller->setWidget(page);
    insertWidget(index, scroller);
}

void PostEditingWindow::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        standOverOpener();
        fitToScreen();
    }
    QStackedWidget::setVisible(visible);
}

// The window manager keeps the editor over the window it was opened from: a click on that window
// while the editor or its questions wait no longer raises it above them.
void PostEditingWindow::standOverOpener()
{
    QWidget* opener = QApplication::activeWindow();
    if (!opener || opener == this || !opener->windowHandle())
        return;
    winId();
    if (QWindow* own = windowHandle(); own && own->transientParent() != opener->windowHandle()) {
        qDebug() << Q_FUNC_INFO << "stands over" << opener->objectName();
        own->setTransientParent(opener->windowHandle());
    }
}

// The window manager tells the frame once the window is mapped: a frame larger than the one
// reckoned with is brought back within the screen.
bool PostEditingWindow::event(QEvent* event)
{
    const bool handled = QStackedWidget::event(event);
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::Move) && isVisible()) {
        const QRect area = ScreenFit::availableArea(this);
        if (!area.isEmpty() && !area.contains(frameGeometry()))
            fitToScreen();
    }
    return handled;
}

// As large as the pages where the screen has room, else as large as the room, the page scrolling;
// centred in the screen's available area.
void PostEditingWindow::fitToScreen()
{
    const QRect area = ScreenFit::availableArea(this);
    if (area.isEmpty())
        return;
    const QMargins frame = ScreenFit::frameMargins(this);
    const QSize room = area.size().shrunkBy(frame);
    const auto* scroller = findChild<QScrollArea*>();
    const int across = scroller ? scroller->verticalScrollBar()->sizeHint().width() : 0;
    const int along = scroller ? scroller->horizontalScrollBar()->sizeHint().height() : 0;
    QSize size = kPageSize;
    if (size.height() > room.height())
        size = QSize(size.width() + across, room.height());
    if (size.width() > room.width())
        size = QSize(room.width(), std::min(size.height() + along, room.height()));
    if (size != kPageSize)
        qInfo() << Q_FUNC_INFO << "the screen's area" << area << "holds a window of" << size;
    setFixedSize(size);
    const QSize outer = size.grownBy(frame);
    const QRect centred(area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2),
                        outer);
    move(ScreenFit::placedWithin(centred, area));
}
