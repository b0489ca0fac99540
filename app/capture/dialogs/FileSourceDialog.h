#pragma once

#include "models/AVSource.h"
#include "ui/KivDialog.h"

#include <QSize>
#include <QStandardPaths>

class MainPage;
class QLabel;
class QLineEdit;
class QPushButton;
class SourcePlacementEditor;

// What the film and picture dialogs share: a file, a title and the placement of one source. In
// add mode only the working copy changes until OK adds it; in edit mode every change reaches the
// canvas at once and Cancel puts back the source as it was when the dialog opened.
class FileSourceDialog : public KivDialog {
    Q_OBJECT

public:
    ~FileSourceDialog() override;

    void setAVSource(AVSource source, MainPage* page, bool isAdd, QSize canvasSize);
    void connectAllSignal();
    void disconnectAllSignal();
    // In edit mode hands the record to the page, and keeps the live id for Cancel.
    void updateSetting(AVSource& source);

    AVSource workingSource() const { return m_workingSource; }
    SourcePlacementEditor* placement() const { return m_placement; }

protected:
    // The subclass's form, already built, with its file box and its chooser button.
    explicit FileSourceDialog(QWidget* parent = nullptr);
    void takeForm(QLineEdit* pathBox, QPushButton* openButton);

    // What differs by kind of file.
    virtual QString dialogTitle(bool isAdd) const = 0;
    virtual bool showsTitleInAddMode() const = 0;
    virtual QString chooserFolder() const = 0;
    virtual QString chooserCaption() const = 0;
    virtual QString chooserFilter() const = 0;
    // Fills the kind's own controls, with their handlers held back.
    virtual void fillOwnControls() {}
    // What OK writes into the working copy beyond file, title and placement.
    virtual void finishSource(AVSource& source) const = 0;

    void applyWorkingCopy();
    void chooseFile();
    void addOrClose();
    void cancel();

    MainPage* m_mainPage = nullptr;
    AVSource m_restoreSource;
    AVSource m_workingSource;
    bool m_isAdd = false;
    bool m_isTitleEdited = false;
    QSize m_canvasSize{-1, -1};

protected Q_SLOTS:
    void slPathChange(QString path);
    void slTitleChange(QString title);
    // The crop and image buttons, connected by their names when the form is set up.
    void on_btnCropReset_clicked();
    void on_btnRotateLeft_clicked();
    void on_btnRotateRight_clicked();
    void on_btnRotateHorizontal_clicked();
    void on_btnRotateVertical_clicked();
    void on_btnRotateReset_clicked();

private:
    QLabel* m_titleLabel = nullptr;
    QLineEdit* m_pathBox = nullptr;
    QLineEdit* m_titleBox = nullptr;
    QPushButton* m_okButton = nullptr;
    SourcePlacementEditor* m_placement = nullptr;
};
