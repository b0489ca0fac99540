#pragma once

#include "capture/dialogs/CaptureTargetLists.h"
#include "models/AVSource.h"
#include "ui/KivDialog.h"

class MainPage;
class QLabel;
class Ui_DialogAddCapture;

// Adds a screen-capture source: a whole screen or one application window, and its name. Nothing
// reaches the canvas before OK.
class DialogAddCapture : public KivDialog {
    Q_OBJECT

public:
    explicit DialogAddCapture(QWidget* parent = nullptr);
    ~DialogAddCapture() override;

    void setAVSource(MainPage* page, AVSource source);
    AVSource source() const { return m_source; }

public Q_SLOTS:
    void onStartedUpdateAppWindow();
    void onStartedGetFullScreen();

private Q_SLOTS:
    void on_cbCaptureMode_currentIndexChanged(int index);
    void on_cbAppSelectAppWindow_currentIndexChanged(int index);
    void on_btnFullSelectWindow_clicked();
    void on_btnAppUpdateList_clicked();
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    void initUi();
    void initData();
    void doUpdateAppWindow();
    void doGetFullScreen();
    // OK only with a target to take in the current mode.
    void updateOkButton();
    // On a Wayland session: the desktop's picker stands in for the lists, or a line says why it cannot.
    void takeDesktopRoad();
    // Asks the desktop's picker; false (and a line said) when nothing was shared.
    bool pickOnTheDesktop();
    // Whether the desktop's picker chooses the target of the current mode.
    bool picks() const;
    // The X11 list of XWayland windows stands in for a picker without windows, and a line says why.
    void showWindowRoad();
    void sayShareLine(const QString& line);

    Ui_DialogAddCapture* m_ui = nullptr;
    MainPage* m_mainPage = nullptr;
    AVSource m_source;
    CaptureTargetLists m_targets;
    bool m_desktopPicker = false;
    bool m_pickerWindows = false;
    QLabel* m_shareLine = nullptr;
};
