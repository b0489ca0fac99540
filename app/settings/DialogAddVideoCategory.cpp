#include "settings/DialogAddVideoCategory.h"

#include "ui_DialogAddVideoCategory.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kOkDisabledStyle = QStringLiteral("color:#5A5A5A; font-size:14pt;");
const QString kOkEnabledStyle = QStringLiteral("color:#DBDBDB; font-size:14pt;");
} // namespace

DialogAddVideoCategory::DialogAddVideoCategory(QWidget* parent) : KivDialog(parent), ui(new Ui::DialogAddVideoCategory)
{
    ui->setupUi(this);
    // Stacked bottom to top as the form draws them.
    for (QWidget* widget : {static_cast<QWidget*>(ui->labelTitlebar), static_cast<QWidget*>(ui->labelContent),
                            static_cast<QWidget*>(ui->labelSplitLine_1), static_cast<QWidget*>(ui->lineEditCategory),
                            static_cast<QWidget*>(ui->labelSplitLine_2), static_cast<QWidget*>(ui->textTitle),
                            static_cast<QWidget*>(ui->textName), static_cast<QWidget*>(ui->btnOk),
                            static_cast<QWidget*>(ui->btnCancel)})
        widget->raise();
    mTitleBar = findChild<QWidget*>(QStringLiteral("labelTitlebar"));
    setFixedSize(size());
    mLineEdit = findChild<QLineEdit*>(QStringLiteral("lineEditCategory"));
    connect(mLineEdit, &QLineEdit::textChanged, this, &DialogAddVideoCategory::on_lineEditCategory_textchanged);
    mOk = findChild<QPushButton*>(QStringLiteral("btnOk"));
    mOk->setEnabled(false);
    mOk->setStyleSheet(kOkDisabledStyle);
}

DialogAddVideoCategory::~DialogAddVideoCategory()
{
    delete ui;
}

void DialogAddVideoCategory::setMainPage(VideoCategoryTarget* mainPage)
{
    mMainPage = mainPage;
}

void DialogAddVideoCategory::on_btnOk_clicked()
{
    if (mMainPage)
        mMainPage->addNewVideoCategory(mLineEdit->text());
    close();
}

void DialogAddVideoCategory::on_lineEditCategory_textchanged(QString text)
{
    mOk->setEnabled(!text.isEmpty());
    mOk->setStyleSheet(text.isEmpty() ? kOkDisabledStyle : kOkEnabledStyle);
}
