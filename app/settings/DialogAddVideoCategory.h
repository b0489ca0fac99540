#pragma once

#include "ui/KivDialog.h"

#include <QString>

class QLineEdit;
class QPushButton;

// What takes a new category's name: the capture page's record panel in the program.
class VideoCategoryTarget {
public:
    virtual ~VideoCategoryTarget() = default;
    virtual void addNewVideoCategory(QString name) = 0;
};

namespace Ui {
class DialogAddVideoCategory;
}

// Asks for the name of a new video category and hands it to the capture page's record panel.
class DialogAddVideoCategory : public KivDialog {
    Q_OBJECT

public:
    explicit DialogAddVideoCategory(QWidget* parent = nullptr);
    ~DialogAddVideoCategory() override;

    void setMainPage(VideoCategoryTarget* mainPage);

public Q_SLOTS:
    void on_btnOk_clicked();
    void on_lineEditCategory_textchanged(QString text);

private:
    Ui::DialogAddVideoCategory* ui;
    QLineEdit* mLineEdit = nullptr;
    QPushButton* mOk = nullptr;
    VideoCategoryTarget* mMainPage = nullptr;
};
