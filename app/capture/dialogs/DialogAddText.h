#pragma once

#include "models/AVSource.h"
#include "ui/KivDialog.h"

#include <QSize>

class MainPage;
class QLineEdit;
class QPushButton;
class QSlider;
class Ui_DialogAddText;

// Adds a text source to the canvas, or edits one live: in editing mode every change reaches the
// canvas at once and Cancel puts the source back as it was.
class DialogAddText : public KivDialog {
    Q_OBJECT

public:
    explicit DialogAddText(QWidget* parent = nullptr);
    ~DialogAddText() override;

    void setAVSource(AVSource source, MainPage* page, bool isAdd, QSize canvasSize);
    void connectAllSignal();
    void disconnectAllSignal();
    static void setBtnStyle(QPushButton* button, const QString& imageBase);

    // The record as the controls have made it so far.
    AVSource editedSource() const { return m_editSource; }

private Q_SLOTS:
    void slOverlayTextChange(QString value);
    void slTitleChange(QString value);
    void slXChange(int value);
    void slYChange(int value);
    void slWidthChange(int value);
    void slHeightChange(int value);
    void on_edXReturnPressed();
    void on_edYReturnPressed();
    void on_edWidthReturnPressed();
    void on_edHeightReturnPressed();
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void slFamilyChange(QString family);
    void slOutlineChange(int index);
    void slSizeChange(int index);
    void on_btnFbold_clicked();
    void on_btnFitalics_clicked();
    void on_btnAligLeft_clicked();
    void on_btnAligMid_clicked();
    void on_btnAligRight_clicked();
    void on_btnAligTop_clicked();
    void on_btnAligCenter_clicked();
    void on_btnAligDown_clicked();
    void on_labelFontColor_clicked();
    void on_labelOutlineColor_clicked();

private:
    void applyLive();
    void fillGeometry();
    void fillFontSizes(const QString& family);
    void fillFontFamilies();
    void showStyleButtons();
    void setHorizontalAlignment(int value);
    void setVerticalAlignment(int value);
    // Moves a slider without running its own slot.
    void moveSliderQuietly(QSlider* slider, int value, void (DialogAddText::*slot)(int));
    void coupleAxis(int value, int& changed, QLineEdit* changedField, int& other, QLineEdit* otherField,
                    QSlider* otherSlider, void (DialogAddText::*otherSlot)(int), int canvas);
    void returnPressed(QLineEdit* field, QSlider* slider, int low, int high);
    bool pickColor(uint& color);

    Ui_DialogAddText* m_ui = nullptr;
    MainPage* m_page = nullptr;
    AVSource m_saveSource;
    AVSource m_editSource;
    bool m_isAdd = true;
    bool m_titleEdited = false;
    QSize m_canvasSize{-1, -1};
};
