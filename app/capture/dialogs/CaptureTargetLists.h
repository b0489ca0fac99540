#pragma once

#include "core/types/KivGstScreen.h"
#include "core/types/KivGstWindow.h"
#include "models/AVSource.h"

#include <QList>

class KivMediaController;
class QComboBox;

// The screens and windows a screen-capture source can follow, as the two capture dialogs list
// them: the capture-mode items, the window rows ("owner - title") and the stepping through screens.
// Every read of an entry is bounded, so an empty list never reads what is not there.
class CaptureTargetLists {
public:
    static void fillModes(QComboBox* modes);
    static QString windowRowText(const KivGstWindow& window);

    // Lists the windows anew into the combo box, its signals held back; answers the count.
    int listWindows(KivMediaController* controller, QComboBox* rows);
    int listScreens(KivMediaController* controller);

    const QList<KivGstWindow>& windows() const { return m_windows; }
    const QList<KivGstScreen>& screens() const { return m_screens; }
    bool hasWindow(int index) const { return index >= 0 && index < m_windows.size(); }
    bool hasScreen(int index) const { return index >= 0 && index < m_screens.size(); }
    // The screen at the index, or a record of no screen (id 0, empty name, size -1 x -1).
    KivGstScreen screenAt(int index) const;

    int currentScreen() const { return m_currentScreen; }
    void setCurrentScreen(int index) { m_currentScreen = index; }
    // The next screen, back to the first after the last.
    void stepScreen();

    // Copies a target into the record's screen or window fields.
    static void takeScreen(AVSource& source, const KivGstScreen& screen);
    static void takeWindow(AVSource& source, const KivGstWindow& window);

private:
    QList<KivGstWindow> m_windows;
    QList<KivGstScreen> m_screens;
    int m_currentScreen = 0;
};
