#pragma once

#include "capture/dialogs/FileSourceDialog.h"

class Ui_DialogAddImage;

// Puts a picture on the canvas as an image source, or edits one: its file, title, placement and
// image.
class DialogAddImage : public FileSourceDialog {
    Q_OBJECT

public:
    explicit DialogAddImage(QWidget* parent = nullptr);
    ~DialogAddImage() override;

private Q_SLOTS:
    void slImagePathChange(QString path) { slPathChange(path); }
    void on_btnOpenImage_clicked();
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    QString dialogTitle(bool isAdd) const override;
    bool showsTitleInAddMode() const override { return false; }
    QString chooserFolder() const override;
    QString chooserCaption() const override;
    QString chooserFilter() const override;
    void finishSource(AVSource& source) const override;

    Ui_DialogAddImage* m_ui = nullptr;
};
