/*
 * Carries out what the user does with the selected file: play, rename, re-categorise, delete, or
 * hand it to post-editing. The context menu, the buttons and the menu callback lead to the same
 * handlers, which open a dialog or start a post-editing controller. The three file callbacks then
 * change the store for mCurrent and call refreshPlaybackList(), which reads the list anew and
 * selects a row again. mCurrent must therefore be up to date before a handler runs.
 */
#include "library/SharePage.h"

#include "library/DialogFileRemove.h"
#include "library/DialogFileRenameAndCategory.h"
#include "models/PlaybackListManager.h"
#include "postediting/DelegatePostEditing.h"
#include "postediting/EditingUsage.h"
#include "ui/DarkLooks.h"
#include "ui/KivMessageDialog.h"

#include <QDebug>
#include <QFileInfo>
#include <QListView>
#include <QMenu>
#include <QPushButton>


void SharePage::onShowContextMenu(QPoint position)
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (!listWidgetVideoList)
        return;
    // A right click does not emit clicked(), so mCurrent is brought to the current row here; the
    // menu's actions would otherwise work on the file selected before.
    onListViewSelected(listWidgetVideoList->currentIndex());
    QMenu menu;
    menu.setStyleSheet(DarkLooks::menuSheet());
    const struct {
        const char* text;
        void (SharePage::*slot)();
    } entries[] = {{"LAB_POPUP_PLAYBACK", &SharePage::onPopMenuPlayback},
                   {"LAB_POPUP_RENAME", &SharePage::onPopMenuRename},
                   {"LAB_POPUP_EDITGAMEGROUP", &SharePage::onPopMenuEditGroup},
                   {"LAB_POPUP_DELETE", &SharePage::onPopMenuDelete},
                   {"LAB_17_TIP_VIDEO_EDITING", &SharePage::onPopMenuVideoEditing}};
    for (const auto& entry : entries)
        connect(menu.addAction(tr(entry.text)), &QAction::triggered, this, entry.slot);
    // exec() returns when the menu closes, so the local menu outlives the choice made in it.
    menu.exec(listWidgetVideoList->mapToGlobal(position));
    qDebug() << Q_FUNC_INFO << "leave";
}

void SharePage::onPopMenuPlayback()
{
    qDebug() << Q_FUNC_INFO << "entry";
    // Playing goes by the row of the view, whereas the other actions go by mCurrent.
    if (listWidgetVideoList)
        openFileOfRow(listWidgetVideoList->currentIndex().row());
    qDebug() << Q_FUNC_INFO << "leave";
}

void SharePage::onPopMenuRename()
{
    onBtnFileRenameClick();
}

void SharePage::onPopMenuEditGroup()
{
    onBtnFileReCategoryClick();
}

void SharePage::onPopMenuDelete()
{
    onBtnFileDeleteClick();
}

void SharePage::onPopMenuVideoEditing()
{
    onBtnFileEditClick();
}

void SharePage::onFileMenuSelectedCallback(FILE_FUNCTION_MENU function)
{
    switch (function) {
    case FILE_FUNCTION_MENU_PLAYBACK:
        if (listWidgetVideoList)
            openFileOfRow(listWidgetVideoList->currentIndex().row());
        break;
    case FILE_FUNCTION_MENU_RENAME:
        onBtnFileRenameClick();
        break;
    case FILE_FUNCTION_MENU_RECATEGORY:
        onBtnFileReCategoryClick();
        break;
    case FILE_FUNCTION_MENU_DELETE:
        onBtnFileDeleteClick();
        break;
    case FILE_FUNCTION_MENU_EDIT:
        onBtnFileEditClick();
        break;
    }
}

void SharePage::onBtnFileRenameClick()
{
    // The dialog is modal and gets this page along with the present name; the renaming itself is
    // done in fileRenameCallback().
    DialogFileRenameAndCategory dialog;
    dialog.initFileRenameData(this, mCurrent.name);
    dialog.exec();
}

void SharePage::onBtnFileReCategoryClick()
{
    DialogFileRenameAndCategory dialog;
    dialog.initFileReCategoryData(this, mCurrent.category);
    dialog.exec();
}

void SharePage::onBtnFileDeleteClick()
{
    DialogFileRemove dialog;
    dialog.initFileRemoveData(this, mCurrent.name, mCurrent.format, mCurrent.sizeText, mCurrent.length);
    dialog.exec();
}

void SharePage::fileRenameCallback(QString name)
{
    const QString key = mStore->getKeyByVideoInfo(mCurrent);
    QString reason;
    // On success the new name becomes the remembered one, so the refresh finds the renamed row
    // again. On failure the old name stays remembered and the user sees the reason the store gave.
    if (mStore->updateVideoInfoName(key, name, mCurrent, &reason))
        mSelectedName = name;
    else
        tell(reason);
    refreshPlaybackList();
}

void SharePage::fileReCategoryCallback(QString category)
{
    mStore->updateVideoInfoCategory(mStore->getKeyByVideoInfo(mCurrent), category);
    // If a category is shown, the refresh follows the file into its new category; if all
    // recordings are shown, it still lists them all.
    mCurrentCategory = category;
    refreshPlaybackList();
}

void SharePage::fileDeleteCallback()
{
    const QString key = mStore->getKeyByVideoInfo(mCurrent);
    if (!mStore->deleteVideoInfo(key, PlaybackListManager::getFileNameByInfo(mCurrent)))
        tell(tr("The file could not be deleted; it stays in the library."));
    refreshPlaybackList();
}

// A refused file operation is shown to the user; the file and its entry are as they were.
void SharePage::tell(const QString& text)
{
    qWarning() << Q_FUNC_INFO << text;
    KivMessageDialog message(KIV_MESSAGE_WARNING, tr("LAB_WARNING"), text, tr("LAB_OK"), QString(),
                             listWidgetVideoList ? listWidgetVideoList->window() : nullptr);
    message.setObjectName(QStringLiteral("libraryFileMessage"));
    message.exec();
}

bool SharePage::startPostEditing()
{
    // The previous controller is destroyed before the next is made, so the page never holds two.
    // The signals are connected before the controller is returned to use, so that no written file
    // is missed.
    mPostEditing.reset();
    auto controller = std::make_unique<DelegatePostEditing>();
    attachPostEditing(controller.get());
    connectEditingUsage(controller.get(), mUsage);
    mPostEditing = std::move(controller);
    return true;
}

void SharePage::onBtnFileEditClick()
{
    if (btnFileEdit)
        btnFileEdit->setEnabled(false);
    const bool started = startPostEditing();
    const QString file = PlaybackListManager::getFileNameByInfo(mCurrent);
    if (!QFileInfo::exists(file))
        mStore->deleteNotExistsFile();
    else if (started)
        static_cast<DelegatePostEditing*>(mPostEditing.get())->editMedia(file);
    if (btnFileEdit)
        btnFileEdit->setEnabled(true);
}

void SharePage::onBtnPostEditingClick()
{
    if (startPostEditing())
        static_cast<DelegatePostEditing*>(mPostEditing.get())->showMediaCenter();
}

// Only stores the entry. The rows change with the refresh at the end of the insertions, so several
// files cost one reading of the list.
void SharePage::insertPostEditingFile(PostEditingVideoInfo info)
{
    qInfo() << "insert video info to playback list: " << info.name;
    mStore->insertNewFileInfo(info);
}
