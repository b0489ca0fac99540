#pragma once

#include "ui/KivDialog.h"

class QLabel;
class QLineEdit;
class SharePage;

// Asks for a file's new name or new category and hands the text, as typed, to the library page.
class DialogFileRenameAndCategory : public KivDialog {
    Q_OBJECT

public:
    explicit DialogFileRenameAndCategory(QWidget* parent = nullptr);

    void initFileRenameData(SharePage* page, QString name);
    void initFileReCategoryData(SharePage* page, QString category);

public Q_SLOTS:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_btnCloseDialog_clicked();

private:
    SharePage* mPage = nullptr;
    // True to rename, false to change the category.
    bool mRename = false;
    QLabel* labelTitle = nullptr;
    QLineEdit* edFileRenameCategory = nullptr;
};
