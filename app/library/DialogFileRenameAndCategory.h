#pragma once

#include "ui/KivDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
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

private:
    enum class Mode { Rename, Category };

    SharePage* mPage = nullptr;
    Mode mMode = Mode::Rename;
    QLabel* mTitle = nullptr;
    QLineEdit* mLineEdit = nullptr;
};
