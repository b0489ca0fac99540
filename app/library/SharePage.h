#pragma once

#include "models/PostEditingVideoInfo.h"
#include "models/PlaybackListManager.h"
#include "models/VideoInfoParam.h"

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>

class EditingUsage;
class LibraryFileFacts;
class LibraryListModel;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The file functions of the library's context menu.
enum FILE_FUNCTION_MENU {
    FILE_FUNCTION_MENU_PLAYBACK = 0,
    FILE_FUNCTION_MENU_RENAME = 1,
    FILE_FUNCTION_MENU_RECATEGORY = 2,
    FILE_FUNCTION_MENU_DELETE = 3,
    FILE_FUNCTION_MENU_EDIT = 4,
};

// The recordings library page: drives the widgets of the run-time forms PageShare and
// LeftbarShare that the main window loads. It lists the recordings list's entries, all or one
// category (and day), sorted, shows the selected file's details, and plays, renames,
// re-categorises, deletes and hands files to post-editing.
class SharePage : public QObject {
    Q_OBJECT

public:
    explicit SharePage(QObject* parent = nullptr);
    ~SharePage() override;

    // The page's form among the window's descendants, and where the clip editor's usage goes.
    void setMainWindow(QWidget* mainWindow, EditingUsage* usage);
    // Binds the page form among the descendants of root; setMainWindow passes the main window.
    void bindPage(QWidget* root);
    // Binds the left bar among the descendants of bar (the main window passes itself).
    void setBar(QWidget* bar);
    void refreshPlaybackList();
    // Ends the page's reading of files in the background, before the engine ends.
    void stopReading();
    void initialListViewItem();

    void onFileMenuSelectedCallback(FILE_FUNCTION_MENU function);
    void fileRenameCallback(QString name);
    void fileReCategoryCallback(QString category);
    void fileDeleteCallback();
    bool checkNetworkOnline();

    // Takes in what a post-editing controller writes: its entries, then one refresh at the end.
    template <class Controller>
    void attachPostEditing(Controller* controller)
    {
        connect(controller, &Controller::insertVideoInfo, this, &SharePage::insertPostEditingFile);
        connect(controller, &Controller::endInsertVideoInfo, this, &SharePage::onRefreshFileList);
    }

    // What the page shows, for its tests.
    const QList<VideoInfoParam>& shownEntries() const { return *mShown; }
    const VideoInfoParam& currentEntry() const { return mCurrent; }
    int refreshCount() const { return mRefreshCount; }
    // The list's rows, and the reading of changed files behind them.
    LibraryListModel* listModel() const { return mModel; }
    LibraryFileFacts* fileFacts() const { return mFacts; }

public Q_SLOTS:
    void onListViewSelected(QModelIndex index);
    void onListViewDoubleClicked(QModelIndex index);
    void onShowContextMenu(QPoint position);
    void onLeftBarTreeClicked(QTreeWidgetItem* widget, int column);
    void onBtnBarShowAllVideo();
    void onCbOrderByFileChanged(int index);
    void onCbOrderByIncrDecrChanged(int index);
    void onRefreshFileList();
    void onBtnFileEditClick();
    void onBtnFileRenameClick();
    void onBtnFileReCategoryClick();
    void onBtnFileDeleteClick();
    void onBtnPostEditingClick();
    void onPopMenuPlayback();
    void onPopMenuRename();
    void onPopMenuEditGroup();
    void onPopMenuDelete();
    void onPopMenuVideoEditing();
    void insertPostEditingFile(PostEditingVideoInfo info);

private:
    void bindShareBar(QWidget* mainWindow);
    void bindFileList(QWidget* mainWindow);
    void alignColumnHeader(QWidget* mainWindow);
    void fillCategoryTree(QTreeWidgetItem** selected, const QMap<QString, QStringList>& tree);
    void showEntries(QList<VideoInfoParam>* entries, bool owned);
    void onFactsWritten(const QList<PlaybackListManager::FileFacts>& facts);
    void showDetails(const VideoInfoParam& entry);
    void clearDetails();
    void setOrderIcon(int index);
    void setAllVideoSelected(bool selected);
    void openFileOfRow(int row);
    // Makes a new post-editing controller in place of the last one; false where the build has none.
    bool startPostEditing();
    void tell(const QString& text);

    EditingUsage* mUsage = nullptr;
    PlaybackListManager* mStore = nullptr;
    std::unique_ptr<QObject> mPostEditing;
    VideoInfoParam mCurrent;
    QList<VideoInfoParam>* mShown = nullptr;
    std::unique_ptr<QList<VideoInfoParam>> mOwnedShown;
    LibraryListModel* mModel = nullptr;
    LibraryFileFacts* mFacts = nullptr;
    QString mSelectedName;
    QString mCurrentCategory;
    QString mCurrentDate;
    bool mShowAll = true;
    int mRefreshCount = 0;

    QPushButton* btnShare = nullptr;
    QLabel* labelCategoryTitleBar = nullptr;
    QComboBox* cbOrderByFile = nullptr;
    QComboBox* cbOrderByIncrDecr = nullptr;
    QLabel* labelOrderIcon = nullptr;
    QWidget* widgetShareBar = nullptr;
    QLabel* labelVideoName = nullptr;
    QLabel* labelVideoCategory = nullptr;
    QLabel* labelVideoResFpsBitrate = nullptr;
    QLabel* labelVideoFormat = nullptr;
    QLabel* labelVideoDate = nullptr;
    QLabel* labelVideoSize = nullptr;
    QLabel* labelVideoLength = nullptr;
    QLabel* labelUploadFlagDesc = nullptr;
    QLabel* labelUploadFlagOne = nullptr;
    QLabel* labelUploadFlagTwo = nullptr;
    QPushButton* btnFileEdit = nullptr;
    QPushButton* btnFileRename = nullptr;
    QPushButton* btnFileReCategory = nullptr;
    QPushButton* btnFileDelete = nullptr;
    QListView* listWidgetVideoList = nullptr;
    QTreeWidget* treeWidgetVideoCategory = nullptr;
    QPushButton* btnAllVideo = nullptr;
    QWidget* widgetPostEditing = nullptr;
    QPushButton* btnPostEditing = nullptr;
};
