#pragma once

#include "ui/KivDialog.h"

class QLabel;
class SharePage;

// Asks to confirm the deletion of one file of the library, showing its name, format, size and length.
class DialogFileRemove : public KivDialog {
    Q_OBJECT

public:
    explicit DialogFileRemove(QWidget* parent = nullptr);

    void initFileRemoveData(SharePage* page, QString name, QString format, QString size, QString duration);

public Q_SLOTS:
    void on_btnOk_clicked();

private:
    SharePage* mPage = nullptr;
    QLabel* mName = nullptr;
    QLabel* mFormat = nullptr;
    QLabel* mSize = nullptr;
    QLabel* mDuration = nullptr;
};
