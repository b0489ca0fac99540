/*
 * Keeps the latest lists of windows and screens and copies a chosen one into an AVSource. The
 * lists are snapshots: an index is good until the next listing, and the has... checks should come
 * before an entry is read.
 */
#include "capture/dialogs/CaptureTargetLists.h"

#include "media/KivMediaController.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QSignalBlocker>

void CaptureTargetLists::fillModes(QComboBox* modes)
{
    // The item's index is the capture mode.
    modes->addItem(QCoreApplication::translate("DialogAddCapture", "LAB_FULL_SCREEN"));
    modes->addItem(QCoreApplication::translate("DialogAddCapture", "LAB_SELECT_WINDOW_CAPTURE"));
}

// Owner "Editor" with name "notes.txt" gives "Editor - notes.txt"; without a name the owner stands
// alone. Both values go into one arg call, so a "%2" inside the owner's text is not replaced.
QString CaptureTargetLists::windowRowText(const KivGstWindow& window)
{
    if (window.name.isEmpty())
        return QStringLiteral("%1").arg(window.owner);
    return QStringLiteral("%1 - %2").arg(window.owner, window.name);
}

int CaptureTargetLists::listWindows(KivMediaController* controller, QComboBox* rows)
{
    // With signals blocked, no index change is reported during the refill, so the caller must
    // update whatever depends on the selection.
    const QSignalBlocker hold(rows);
    rows->clear();
    // Rows and m_windows are rebuilt together in the same order, so a row's index is also the
    // window's index. A null controller gives an empty list.
    m_windows = controller ? controller->getWindowApplicationList() : QList<KivGstWindow>();
    for (const KivGstWindow& window : m_windows)
        rows->addItem(windowRowText(window));
    if (m_windows.isEmpty())
        qInfo() << "no window to capture is listed";
    return int(m_windows.size());
}

// Leaves m_currentScreen alone, so the caller resets it when the new list may be shorter.
int CaptureTargetLists::listScreens(KivMediaController* controller)
{
    m_screens = controller ? controller->getScreenList() : QList<KivGstScreen>();
    if (m_screens.isEmpty())
        qInfo() << "no screen to capture is listed";
    return int(m_screens.size());
}

KivGstScreen CaptureTargetLists::screenAt(int index) const
{
    if (hasScreen(index))
        return m_screens.at(index);
    KivGstScreen none;
    none.width = -1;
    none.height = -1;
    return none;
}

void CaptureTargetLists::stepScreen()
{
    // With two screens the index goes 0, 1, 0; with an empty list it becomes 0, which hasScreen
    // still refuses.
    m_currentScreen = m_currentScreen + 1 < m_screens.size() ? m_currentScreen + 1 : 0;
}

void CaptureTargetLists::takeScreen(AVSource& source, const KivGstScreen& screen)
{
    source.screenCaptureFullId = screen.id;
    source.screenCaptureFullName = screen.name;
    source.screenCaptureFullWidth = screen.width;
    source.screenCaptureFullHeight = screen.height;
}

void CaptureTargetLists::takeWindow(AVSource& source, const KivGstWindow& window)
{
    source.screenCaptureOwner = window.owner;
    source.screenCaptureName = window.name;
}
