#include "library/DialogFileRenameAndCategory.h"

#include "library/LibraryDialogFrame.h"
#include "library/SharePage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DialogFileRenameAndCategory::DialogFileRenameAndCategory(QWidget* parent) : KivDialog(parent)
{
    const LibraryDialogFrame frame = LibraryDialogFrame::build(this, mTitleBar);
    mTitle = frame.title;
    mLineEdit = new QLineEdit(this);
    mLineEdit->setObjectName(QStringLiteral("lineEdit"));
    frame.content->addWidget(mLineEdit);
    connect(frame.ok, &QPushButton::clicked, this, &DialogFileRenameAndCategory::on_btnOk_clicked);
}

void DialogFileRenameAndCategory::initFileRenameData(SharePage* page, QString name)
{
    mPage = page;
    mMode = Mode::Rename;
    mTitle->setText(tr("LAB_POPUP_RENAME"));
    mLineEdit->setText(name);
}

void DialogFileRenameAndCategory::initFileReCategoryData(SharePage* page, QString category)
{
    mPage = page;
    mMode = Mode::Category;
    mTitle->setText(tr("LAB_POPUP_EDITGAMEGROUP"));
    mLineEdit->setText(category);
}

void DialogFileRenameAndCategory::on_btnOk_clicked()
{
    if (mPage && mMode == Mode::Rename)
        mPage->fileRenameCallback(mLineEdit->text());
    else if (mPage)
        mPage->fileReCategoryCallback(mLineEdit->text());
    close();
}
