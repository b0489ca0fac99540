#pragma once

#include "ui/KivDialog.h"

class QLabel;
class SharePage;

// Asks to confirm the deletion of one file of the library, showing its name, type, size and length.
class DialogFileRemove : public KivDialog {
    Q_OBJECT

public:
    explicit DialogFileRemove(QWidget* parent = nullptr);

    void initFileRemoveData(SharePage* page, QString name, QString fileType, QString fileSize, QString duration);

public Q_SLOTS:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_btnCloseDialog_clicked();

private:
    // One row of a caption and its value, then a stretch.
    QLabel* addDetailRow(const char* rowName, const char* captionName, const char* captionKey, const char* valueName, int y);

    SharePage* mPage = nullptr;
    QLabel* labelFileName = nullptr;
    QLabel* labelFileFormat = nullptr;
    QLabel* labelFileSize = nullptr;
    QLabel* labelFileLength = nullptr;
};
