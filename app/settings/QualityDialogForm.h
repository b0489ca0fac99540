#pragma once

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The form both quality dialogs share: title strip, name field, seven captioned lists in two
// columns, Cancel and Save. Built in code with the object names the dialogs look up.
class QualityDialogForm {
public:
    // profileCaption names the profile list's caption ("textProfile" or "textH264Profile").
    void setupUi(QDialog* dialog, const char* formName, const char* profileCaption, int width, int height);
    // Sets the captions from the form's translation context.
    void retranslateUi(const char* context, const char* nameCaptionKey);

    QLabel* titlebar = nullptr;
    QLabel* textTitleName = nullptr;
    QLabel* labelSplitLine_1 = nullptr;
    QWidget* widget = nullptr;
    QWidget* widgetContent = nullptr;
    QLabel* textRecordProfile = nullptr;
    QLineEdit* editProfileName = nullptr;
    QLabel* labelSplitLine_2 = nullptr;
    QLabel* textFormat = nullptr;
    QComboBox* cbFileFormat = nullptr;
    QLabel* textResolution = nullptr;
    QComboBox* cbResolution = nullptr;
    QLabel* textVideoBitrate = nullptr;
    QComboBox* cbVideoBitrate = nullptr;
    QLabel* textFps = nullptr;
    QComboBox* cbFps = nullptr;
    QLabel* textAudioBitrate = nullptr;
    QComboBox* cbAudioBitrate = nullptr;
    QLabel* textProfile = nullptr;
    QComboBox* cbH264Profile = nullptr;
    QLabel* textIFrame = nullptr;
    QComboBox* cbIFrame = nullptr;
    QLabel* labelSplitLine_3 = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnOK = nullptr;
};
