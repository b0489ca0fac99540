/*
 * Serves two questions with one text field: a new name or a new category. The init method called
 * last sets the title, the starting text, the page and mRename, and on OK that flag selects the
 * page's callback. One of the two has to run before the dialog is shown, since without a page OK
 * only closes it.
 */
#include "library/DialogFileRenameAndCategory.h"

#include "library/LibraryDialogFrame.h"
#include "library/SharePage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DialogFileRenameAndCategory::DialogFileRenameAndCategory(QWidget* parent)
    : KivDialog(parent)
{
    const LibraryDialogFrame frame = LibraryDialogFrame::build(this, "DialogFileRenameAndCategory", QSize(360, 150));
    labelTitle = LibraryDialogFrame::label(this, "labelTitle", QRect(20, 10, 300, 24));
    edFileRenameCategory = new QLineEdit(this);
    edFileRenameCategory->setObjectName(QStringLiteral("edFileRenameCategory"));
    edFileRenameCategory->setGeometry(20, 48, 320, 28);
    frame.finish(mTitleBar);
    // Return in the field confirms, as OK does.
    frame.btnOk->setDefault(true);
    connect(frame.btnOk, &QPushButton::clicked, this, &DialogFileRenameAndCategory::on_btnOk_clicked);
}

void DialogFileRenameAndCategory::initFileRenameData(SharePage* page, QString name)
{
    labelTitle->setText(tr("LAB_POPUP_RENAME"));
    mPage = page;
    edFileRenameCategory->setText(name);
    mRename = true;
}

// Resets everything initFileRenameData sets, the flag included, so one dialog object can serve
// both questions in turn.
void DialogFileRenameAndCategory::initFileReCategoryData(SharePage* page, QString category)
{
    labelTitle->setText(tr("LAB_POPUP_EDITGAMEGROUP"));
    mPage = page;
    edFileRenameCategory->setText(category);
    mRename = false;
}

// The page applies its own rules to the text: the dialog checks nothing.
void DialogFileRenameAndCategory::on_btnOk_clicked()
{
    // Passed on untrimmed, even when empty or unchanged.
    const QString text = edFileRenameCategory->text();
    if (mPage && mRename)
        mPage->fileRenameCallback(text);
    else if (mPage)
        mPage->fileReCategoryCallback(text);
    // Closes after the callback, so the dialog is still open while the page handles the text.
    close();
}

void DialogFileRenameAndCategory::on_btnCancel_clicked()
{
    close();
}

void DialogFileRenameAndCategory::on_btnCloseDialog_clicked()
{
    close();
}
