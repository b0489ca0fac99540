#pragma once

#include "postediting/WidgetMediaEditor.h"

class QComboBox;
class QLabel;
class QPushButton;

// The controls of the editor's form.
struct WidgetMediaEditor::Form {
    QWidget* widgetMediaSetting = nullptr;
    QPushButton* btnTiltL = nullptr;
    QPushButton* btnTiltR = nullptr;
    QPushButton* btnFlipH = nullptr;
    QPushButton* btnFlipV = nullptr;
    QPushButton* btnAddClip = nullptr;
    QWidget* widgetTimeTotal = nullptr;
    QComboBox* cbRegionSelect = nullptr;
    QPushButton* btnDeleteClip = nullptr;
    QWidget* widgetTimeStart = nullptr;
    QPushButton* btnStartFrameDec = nullptr;
    QPushButton* btnStartFrameInc = nullptr;
    QWidget* widgetTimeEnd = nullptr;
    QPushButton* btnEndFrameDec = nullptr;
    QPushButton* btnEndFrameInc = nullptr;
    QPushButton* btnPreview = nullptr;
    QPushButton* btnDefault = nullptr;
    QWidget* widgetVideoRender = nullptr;
    QWidget* widgetControlBar = nullptr;
    QWidget* widgetPlayback = nullptr;
    QWidget* widgetPlayBuffer = nullptr;
    QLabel* lblDuration = nullptr;
    QPushButton* btnZoomIn = nullptr;
    QPushButton* btnZoomOut = nullptr;
    QPushButton* btnZoomAll = nullptr;
    QPushButton* btnSnapshot = nullptr;
    QPushButton* btnSeekStart = nullptr;
    QPushButton* btnSeekPrev = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnPause = nullptr;
    QPushButton* btnSeekNext = nullptr;
    QPushButton* btnSeekEnd = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
