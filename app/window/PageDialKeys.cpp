#include "window/PageDialKeys.h"

#include <QDebug>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

PageDialKeys::PageDialKeys(QWidget* dial, QList<QPushButton*> pages, std::function<int()> region)
    : QObject(dial)
    , m_dial(dial)
    , m_region(std::move(region))
{
    for (QPushButton* page : pages)
        m_pages.append(page);
    // Tab only: a click on a page button keeps the focus where it was.
    dial->setFocusPolicy(Qt::TabFocus);
    dial->installEventFilter(this);
}

bool PageDialKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_dial || event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        return turn(1);
    case Qt::Key_Left:
    case Qt::Key_Up:
        return turn(-1);
    // The dial's scene would keep Tab among its own items: the keyboard goes on past the dial.
    case Qt::Key_Tab:
        return passFocus(true);
    case Qt::Key_Backtab:
        return passFocus(false);
    default:
        return false;
    }
}

bool PageDialKeys::turn(int step)
{
    const int count = int(m_pages.size());
    if (count == 0)
        return true;
    QPushButton* page = m_pages.value(((m_region() + step) % count + count) % count);
    if (!page || !page->isEnabled()) {
        qDebug() << Q_FUNC_INFO << "the dial is turning or its page cannot be chosen now";
        return true;
    }
    qDebug() << Q_FUNC_INFO << "the keyboard turns the dial to" << page->objectName();
    page->click();
    return true;
}

bool PageDialKeys::passFocus(bool forward)
{
    QWidget* window = m_dial->window();
    for (QWidget* next = m_dial; ;) {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        if (!next || next == m_dial)
            return true;
        // The dial's own viewport hands its focus back to the dial.
        if (!m_dial->isAncestorOf(next) && next->window() == window && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}
