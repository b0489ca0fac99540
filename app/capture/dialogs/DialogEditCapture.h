#pragma once

#include "capture/dialogs/CaptureTargetLists.h"
#include "models/AVSource.h"
#include "ui/KivDialog.h"

#include <QSize>

class MainPage;
class SourcePlacementEditor;
class Ui_DialogEditCapture;

// Edits a screen-capture source on the canvas: its target, name, placement and transparency. Every
// change is live; Cancel puts the source back as it was when the dialog opened.
class DialogEditCapture : public KivDialog {
    Q_OBJECT

public:
    explicit DialogEditCapture(QWidget* parent = nullptr);
    ~DialogEditCapture() override;

    void setAVSource(AVSource source, MainPage* page, QSize canvas);
    AVSource workingSource() const { return m_workingSource; }
    SourcePlacementEditor* placement() const { return m_placement; }

public Q_SLOTS:
    void onStartedUpdateAppWindow();
    void onStartedGetFullScreen();

private Q_SLOTS:
    void onCaptureModeCurrentIndexChanged(int index);
    void on_cbAppSelectAppWindow_currentIndexChanged(int index);
    void on_btnFullSelectWindow_clicked();
    void on_btnAppUpdateList_clicked();
    void on_cbLockRatio_clicked(bool) {}
    void on_cbFixedPos_clicked(bool) {}
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    void initUi();
    void initData();
    void showPanel(int mode);
    // The stored window's row: the last that matches owner and title.
    int storedWindowRow() const;
    void takeCurrentScreen();
    void updateOkButton();
    // Hands the working copy to the page and keeps the live id for Cancel.
    void apply();

    Ui_DialogEditCapture* m_ui = nullptr;
    MainPage* m_mainPage = nullptr;
    AVSource m_restoreSource;
    AVSource m_workingSource;
    QSize m_canvasSize{-1, -1};
    CaptureTargetLists m_targets;
    int m_currentWindow = 0;
    SourcePlacementEditor* m_placement = nullptr;
};
