#pragma once

#include "capture/dialogs/FileSourceDialog.h"

class Ui_DialogAddVideo;

// Puts a video file on the canvas as a film source, or edits one: its file, title, placement,
// image and how it plays.
class DialogAddVideo : public FileSourceDialog {
    Q_OBJECT

public:
    explicit DialogAddVideo(QWidget* parent = nullptr);
    ~DialogAddVideo() override;

private Q_SLOTS:
    void slVideoPathChange(QString path) { slPathChange(path); }
    void on_btnOpenVideo_clicked();
    void on_cbFilmPlayMode_currentIndexChanged(int index);
    void on_checkBoxPlaybackAtLoading_stateChanged(int state);
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    QString dialogTitle(bool isAdd) const override;
    bool showsTitleInAddMode() const override { return true; }
    QString chooserFolder() const override;
    QString chooserCaption() const override;
    QString chooserFilter() const override;
    void fillOwnControls() override;
    void finishSource(AVSource& source) const override;

    Ui_DialogAddVideo* m_ui = nullptr;
};
