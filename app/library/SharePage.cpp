/*
 * Runs the library page: it binds the widgets of the loaded forms, fills the category tree and the
 * file list, and shows the details of the selected file. Each change of view goes the same way:
 * showEntries() sets mShown, initialListViewItem() copies it into the model and picks a row, and
 * onListViewSelected() sets mCurrent, which the file operations work on. A row number is an index
 * into mShown, so the model must be filled again whenever that list is replaced or sorted. Any
 * widget may be missing from the form, so the pointers are tested before use.
 */
#include "library/SharePage.h"

#include "foundation/SettingFiles.h"
#include "library/LibraryFileFacts.h"
#include "library/LibraryListModel.h"
#include "library/LibraryRowDelegate.h"
#include "models/PlatformConstants.h"
#include "models/PlaybackListManager.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDebug>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>

namespace {

// setStyleSheet() replaces the whole sheet of the button, so both states repeat the shared border,
// alignment and padding and differ just in their colours.
const QString kAllVideoSelected =
    QStringLiteral("border:0px;\nText-align:left;\npadding-left:15px;\ncolor:#fff;\nbackground-color:#8f5c10;");
const QString kAllVideoUnselected = QStringLiteral("border:0px;\nText-align:left;\npadding-left:15px;\ncolor:#a1a1a1;");
// Both limits are in milliseconds, and both waits hold up the caller: ten seconds for the network
// probe, five for the query of the desktop's program.
constexpr int kNetworkCheckMs = 10000;
constexpr int kPlayerQueryMs = 5000;

// A column's label takes its share of the width whatever the length of its text.
QLabel* columnLabel(QLabel* label)
{
    label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    return label;
}

// Whether the desktop names a program for the file's type: the opener exists on every desktop and
// succeeds where none is set, without a word. Where the query tool is missing, the opening tells.
bool desktopHasPlayer(const QString& file)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (tool.isEmpty())
        return true;
    const QString type = QMimeDatabase().mimeTypeForFile(file).name();
    QProcess query;
    query.start(tool, {QStringLiteral("query"), QStringLiteral("default"), type});
    // A query that did not finish proves nothing about the desktop, so the answer is true and the
    // opener gets its try. The second wait lets the killed process end before its QProcess is
    // destroyed.
    if (!query.waitForFinished(kPlayerQueryMs)) {
        qWarning() << "SharePage" << "no answer from xdg-mime for" << type;
        query.kill();
        query.waitForFinished();
        return true;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return true;
    // The tool prints the name of the program's desktop entry and a line break. Output that is
    // empty after trimming means that no program is set, the one case that gives false.
    const bool known = !query.readAllStandardOutput().trimmed().isEmpty();
    if (!known)
        qWarning() << "SharePage" << "no program is set for" << type;
    return known;
}

// Looks a form widget up by object name and type. A missing widget, or a null root, gives null and
// a warning, so a form without it still loads and the callers skip that part.
template <class Widget>
Widget* findIn(QObject* root, const char* name)
{
    Widget* widget = root ? root->findChild<Widget*>(QLatin1String(name)) : nullptr;
    if (!widget)
        qWarning() << "SharePage" << "form widget" << name << "not found";
    return widget;
}

} // namespace

SharePage::SharePage(QObject* parent)
    : QObject(parent)
    , mStore(PlaybackListManager::getInstance())
    , mOwnedShown(std::make_unique<QList<VideoInfoParam>>())
    , mModel(new LibraryListModel(this))
    , mFacts(new LibraryFileFacts(this))
{
    // Set in the body because mShown is declared before mOwnedShown and would be initialised
    // before the list exists. From here on mShown is never null, which the code relies on when it
    // dereferences it without a test.
    mShown = mOwnedShown.get();
    connect(mFacts, &LibraryFileFacts::factsWritten, this, &SharePage::onFactsWritten);
}

SharePage::~SharePage() = default;

void SharePage::setMainWindow(QWidget* mainWindow, EditingUsage* usage)
{
    // Kept for startPostEditing(), which connects each new post-editing controller to it.
    mUsage = usage;
    bindPage(mainWindow);
}

void SharePage::bindPage(QWidget* mainWindow)
{
    btnShare = findIn<QPushButton>(mainWindow, "btnShare");
    if (btnShare)
        btnShare->hide();
    labelCategoryTitleBar = findIn<QLabel>(mainWindow, "labelCategoryTitleBar");

    const int field = mStore->getCurrentOrderByFileIndex();
    cbOrderByFile = findIn<QComboBox>(mainWindow, "cbOrderByFile");
    const int direction = mStore->getCurrentOrderByIncrDecrIndex();
    cbOrderByIncrDecr = findIn<QComboBox>(mainWindow, "cbOrderByIncrDecr");
    // The stored index is set before the connection, so that it neither re-sorts nor re-stores.
    const struct {
        QComboBox* combo;
        int index;
        void (SharePage::*slot)(int);
    } combos[] = {{cbOrderByFile, field, &SharePage::onCbOrderByFileChanged},
                  {cbOrderByIncrDecr, direction, &SharePage::onCbOrderByIncrDecrChanged}};
    for (const auto& row : combos) {
        if (!row.combo)
            continue;
        // The combo box takes ownership of the view given to it.
        row.combo->setView(new QListView(row.combo));
        row.combo->setCurrentIndex(row.index);
        connect(row.combo, &QComboBox::currentIndexChanged, this, row.slot);
    }
    labelOrderIcon = findIn<QLabel>(mainWindow, "labelOrderIcon");
    setOrderIcon(direction);
    // The details bar is bound before the list: binding the list selects a first row at once, and
    // showDetails() would find no labels to fill if the order were reversed.
    bindShareBar(mainWindow);
    bindFileList(mainWindow);
}

// The details bar: its labels and the four file buttons.
void SharePage::bindShareBar(QWidget* mainWindow)
{
    widgetShareBar = findIn<QWidget>(mainWindow, "widgetShareBar");
    // Each row pairs the address of a member with the object name of its widget, so the loop below
    // fills the members. If the bar itself is missing, every lookup gets a null root and every
    // member stays null.
    const struct {
        QLabel** label;
        const char* name;
    } labels[] = {{&labelVideoName, "labelVideoName"},
                  {&labelVideoCategory, "labelVideoCategory"},
                  {&labelVideoResFpsBitrate, "labelVideoResFpsBitrate"},
                  {&labelVideoFormat, "labelVideoFormat"},
                  {&labelVideoDate, "labelVideoDate"},
                  {&labelVideoSize, "labelVideoSize"},
                  {&labelVideoLength, "labelVideoLength"},
                  {&labelUploadFlagDesc, "labelUploadFlagDesc"},
                  {&labelUploadFlagOne, "labelUploadFlagOne"},
                  {&labelUploadFlagTwo, "labelUploadFlagTwo"}};
    for (const auto& row : labels)
        *row.label = findIn<QLabel>(widgetShareBar, row.name);
    const struct {
        QPushButton** button;
        const char* name;
        void (SharePage::*slot)();
    } buttons[] = {{&btnFileEdit, "btnFileEdit", &SharePage::onBtnFileEditClick},
                   {&btnFileRename, "btnFileRename", &SharePage::onBtnFileRenameClick},
                   {&btnFileReCategory, "btnFileReCategory", &SharePage::onBtnFileReCategoryClick},
                   {&btnFileDelete, "btnFileDelete", &SharePage::onBtnFileDeleteClick}};
    for (const auto& row : buttons) {
        *row.button = findIn<QPushButton>(widgetShareBar, row.name);
        if (*row.button)
            connect(*row.button, &QPushButton::clicked, this, row.slot);
    }
    if (btnFileEdit)
        btnFileEdit->show();
}

// The headings take the rows' shares of the width, so that each stands over its column.
void SharePage::alignColumnHeader(QWidget* mainWindow)
{
    auto* header = findIn<QWidget>(mainWindow, "widgetColumnHeader");
    auto* layout = header ? qobject_cast<QBoxLayout*>(header->layout()) : nullptr;
    if (!layout)
        return;
    layout->setSpacing(0);
    // The loop stops at the shorter of the two, the header's items or the table of stretches, so
    // an extra heading keeps its own stretch.
    for (int column = 0; column < layout->count() && column < int(std::size(LibraryRowDelegate::kColumnStretches)); ++column) {
        layout->setStretch(column, LibraryRowDelegate::kColumnStretches[column]);
        if (auto* heading = qobject_cast<QLabel*>(layout->itemAt(column)->widget()))
            columnLabel(heading);
    }
}

void SharePage::bindFileList(QWidget* mainWindow)
{
    // The list still belongs to the store, so showEntries() copies it. This comes before the
    // search for the view, so that the page has its entries even without one.
    showEntries(mStore->getAllVideoInfo(), false);
    listWidgetVideoList = findIn<QListView>(mainWindow, "listWidgetVideoList");
    if (!listWidgetVideoList)
        return;
    listWidgetVideoList->setFocusPolicy(Qt::NoFocus);
    // Every row is as high as the others: the view places thousands of rows without asking each.
    listWidgetVideoList->setUniformItemSizes(true);
    listWidgetVideoList->setSelectionMode(QAbstractItemView::SingleSelection);
    listWidgetVideoList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A view does not take ownership of its delegate; making the view its parent ties their
    // lifetimes.
    listWidgetVideoList->setItemDelegate(new LibraryRowDelegate(listWidgetVideoList));
    listWidgetVideoList->setModel(mModel);
    alignColumnHeader(mainWindow);
    // Called before the signals are connected, which loses nothing: it calls onListViewSelected()
    // itself.
    initialListViewItem();
    connect(listWidgetVideoList, &QListView::clicked, this, &SharePage::onListViewSelected);
    connect(listWidgetVideoList, &QListView::doubleClicked, this, &SharePage::onListViewDoubleClicked);
    connect(listWidgetVideoList, &QListView::customContextMenuRequested, this, &SharePage::onShowContextMenu);
    // The view emits customContextMenuRequested() only under this policy.
    listWidgetVideoList->setContextMenuPolicy(Qt::CustomContextMenu);
}

void SharePage::setBar(QWidget* bar)
{
    treeWidgetVideoCategory = findIn<QTreeWidget>(bar, "treeWidgetVideoCategory");
    if (treeWidgetVideoCategory) {
        treeWidgetVideoCategory->setFocusPolicy(Qt::NoFocus);
        treeWidgetVideoCategory->setHeaderHidden(true);
        // No item is asked for here, since the page starts with all recordings shown; the button
        // below is styled as selected to match.
        fillCategoryTree(nullptr, mStore->getAllVideoCategory());
        connect(treeWidgetVideoCategory, &QTreeWidget::itemClicked, this, &SharePage::onLeftBarTreeClicked);
        treeWidgetVideoCategory->expandAll();
    }
    btnAllVideo = findIn<QPushButton>(bar, "btnAllVideo");
    if (btnAllVideo) {
        btnAllVideo->setStyleSheet(kAllVideoSelected);
        connect(btnAllVideo, &QPushButton::clicked, this, &SharePage::onBtnBarShowAllVideo);
    }
    widgetPostEditing = findIn<QWidget>(bar, "widgetPostEditing");
    if (widgetPostEditing)
        widgetPostEditing->show();
    btnPostEditing = findIn<QPushButton>(bar, "btnPostEditing");
    if (btnPostEditing) {
        connect(btnPostEditing, &QPushButton::clicked, this, &SharePage::onBtnPostEditingClick);
        btnPostEditing->show();
    }
}

// Categories in text order, each with its days; *selected gets the item of the remembered choice.
void SharePage::fillCategoryTree(QTreeWidgetItem** selected, const QMap<QString, QStringList>& tree)
{
    if (!treeWidgetVideoCategory)
        return;
    // clear() deletes the items, so no pointer to an item may be kept across a refill. That is why
    // the remembered choice is held as texts and looked up again.
    treeWidgetVideoCategory->clear();
    for (auto category = tree.begin(); category != tree.end(); ++category) {
        auto* categoryItem = new QTreeWidgetItem(treeWidgetVideoCategory, QStringList{category.key()});
        const bool sameCategory = category.key() == mCurrentCategory;
        // An empty date means that the category itself was chosen. With "Racing" and no date the
        // top item is selected; with "Racing" and a day it is that day's item under it, and the
        // same day under another category does not match.
        if (selected && sameCategory && mCurrentDate.isEmpty())
            *selected = categoryItem;
        for (const QString& date : category.value()) {
            auto* dateItem = new QTreeWidgetItem(categoryItem, QStringList{date});
            if (selected && sameCategory && date == mCurrentDate)
                *selected = dateItem;
        }
    }
}

// Brings the page in line with the files on disk: drops entries whose file is gone, rebuilds the
// tree, then shows the remembered category or day, or the whole list when all are shown or that
// item no longer exists.
void SharePage::refreshPlaybackList()
{
    ++mRefreshCount;
    // The list is read once: the entries of files gone are dropped, the rest give the tree and rows.
    auto all = std::make_unique<QList<VideoInfoParam>>(mStore->readAllEntries());
    QStringList missing;
    all->removeIf([&missing](const VideoInfoParam& entry) {
        if (QFileInfo::exists(PlaybackListManager::getFileNameByInfo(entry)))
            return false;
        qDebug() << "SharePage" << "drop the entry of the missing file" << PlaybackListManager::getFileNameByInfo(entry);
        missing.append(entry.key);
        return true;
    });
    // The store must lose these entries before the rows are chosen, because the category branch
    // below asks the store again and would otherwise bring them back.
    mStore->removeEntries(missing);
    QTreeWidgetItem* selected = nullptr;
    fillCategoryTree(&selected, PlaybackListManager::categoryTree(*all));
    if (treeWidgetVideoCategory)
        treeWidgetVideoCategory->expandAll();
    if (!mShowAll && selected) {
        treeWidgetVideoCategory->setCurrentItem(selected);
        setAllVideoSelected(false);
        // Setting the current item does not emit itemClicked(), so the slot is called directly to
        // load the rows.
        onLeftBarTreeClicked(selected, 0);
    } else {
        setAllVideoSelected(true);
        // release() hands the list on to showEntries(), which becomes its owner through the true
        // argument. The tree was built from it above, as the pointer in all is null afterwards.
        showEntries(mStore->reSortVideoInfoParam(all.release()), true);
        initialListViewItem();
    }
    qInfo() << "SharePage" << "the library lists" << mShown->size() << "of" << mModel->rowCount() << "rows";
    // Started last, on the rows now shown; what it finds comes back through onFactsWritten().
    mFacts->check(*mShown);
}

void SharePage::stopReading()
{
    // Two readers work behind the page, one for the facts of changed files and one for thumbnails,
    // and both have to be stopped.
    mFacts->stop();
    mModel->thumbnails()->stop();
}

// What was read of changed files shows in their rows, and in the details when one is selected.
void SharePage::onFactsWritten(const QList<PlaybackListManager::FileFacts>& facts)
{
    // An entry exists in three copies: in the model for the rows, in mShown for later selections,
    // and in mCurrent for the details. All three take the facts, or selecting the row again would
    // bring back the old values.
    mModel->applyFacts(facts);
    const LibraryListModel::FactsByKey keyed = LibraryListModel::byKey(facts);
    for (VideoInfoParam& entry : *mShown)
        LibraryListModel::applyFactsTo(entry, keyed);
    if (LibraryListModel::applyFactsTo(mCurrent, keyed))
        showDetails(mCurrent);
}

void SharePage::setAllVideoSelected(bool selected)
{
    if (btnAllVideo)
        btnAllVideo->setStyleSheet(selected ? kAllVideoSelected : kAllVideoUnselected);
}

// The list the file list shows, always the page's own: the store's shared list is read again in
// place by its other readers (the clip editor's file picker) while the page shows it.
void SharePage::showEntries(QList<VideoInfoParam>* entries, bool owned)
{
    // With owned set, the caller gives the list away: it must come from new and must not be the
    // one the page already holds. A null list becomes an empty one. The new list is complete
    // before the old is freed.
    std::unique_ptr<QList<VideoInfoParam>> shown;
    if (!entries)
        shown = std::make_unique<QList<VideoInfoParam>>();
    else if (owned)
        shown.reset(entries);
    else
        shown = std::make_unique<QList<VideoInfoParam>>(*entries);
    mOwnedShown = std::move(shown);
    mShown = mOwnedShown.get();
}

void SharePage::onLeftBarTreeClicked(QTreeWidgetItem* widget, int column)
{
    if (!widget)
        return;
    mShowAll = false;
    setAllVideoSelected(false);
    // An item with a parent is a day, whose category is the parent's text; a top item is a whole
    // category, remembered with an empty date.
    if (widget->parent()) {
        mCurrentCategory = widget->parent()->text(column);
        mCurrentDate = widget->text(column);
    } else {
        mCurrentCategory = widget->text(column);
        mCurrentDate.clear();
    }
    if (labelCategoryTitleBar)
        labelCategoryTitleBar->setText(mCurrentCategory + tr("LAB_AV_FILE"));
    showEntries(mStore->getTreeLeafVideoInfo(mCurrentCategory, mCurrentDate), true);
    initialListViewItem();
}

void SharePage::onBtnBarShowAllVideo()
{
    // While this is set, a refresh ignores the remembered category and day and lists everything.
    mShowAll = true;
    if (treeWidgetVideoCategory)
        treeWidgetVideoCategory->clearSelection();
    setAllVideoSelected(true);
    showEntries(mStore->getAllVideoInfo(), false);
    initialListViewItem();
    if (labelCategoryTitleBar)
        labelCategoryTitleBar->setText(tr("LAB_ALL_GAMES"));
}

// Fills the model from mShown and selects a row: the one whose name was selected last, so that the
// choice survives sorting and refreshing, else the first. For example, when the selected file
// moves from row 0 to row 7 through a new order, row 7 is selected and scrolled into view.
void SharePage::initialListViewItem()
{
    if (!listWidgetVideoList)
        return;
    mModel->setEntries(*mShown);
    const int selectedRow = mModel->rowOfName(mSelectedName);
    // In an empty list even row 0 gives an invalid index, which is not scrolled to;
    // onListViewSelected() then clears the details.
    const QModelIndex index = mModel->index(selectedRow >= 0 ? selectedRow : 0, 0);
    listWidgetVideoList->setCurrentIndex(index);
    if (index.isValid())
        listWidgetVideoList->scrollTo(index);
    // Setting the current index does not emit clicked(), so the details and mCurrent are updated
    // by this call.
    onListViewSelected(index);
}

void SharePage::clearDetails()
{
    for (QLabel* label : {labelVideoName, labelVideoCategory, labelVideoResFpsBitrate, labelVideoFormat,
                          labelVideoDate, labelVideoSize, labelVideoLength, labelUploadFlagOne, labelUploadFlagTwo}) {
        if (label)
            label->clear();
    }
    if (labelUploadFlagDesc)
        labelUploadFlagDesc->hide();
}

void SharePage::onListViewSelected(QModelIndex index)
{
    qDebug() << Q_FUNC_INFO << "entry";
    const bool any = !mShown->isEmpty();
    // All four buttons follow whether there is any entry at all; showDetails() then decides on the
    // edit button by the entry itself, so it has to run after this loop.
    for (QPushButton* button : {btnFileEdit, btnFileRename, btnFileReCategory, btnFileDelete}) {
        if (button)
            button->setEnabled(any);
    }
    if (!any) {
        clearDetails();
        qDebug() << Q_FUNC_INFO << "leave";
        return;
    }
    mCurrent = mShown->value(index.row());
    mSelectedName = mCurrent.name;
    showDetails(mCurrent);
    qDebug() << Q_FUNC_INFO << "leave";
}

void SharePage::showDetails(const VideoInfoParam& entry)
{
    // Needed because some parts are set only for some entries: without it the video line or upload
    // icons of the previous file would remain.
    clearDetails();
    auto set = [](QLabel* label, const QString& text) {
        if (label)
            label->setText(text);
    };
    set(labelVideoName, entry.name);
    set(labelVideoCategory, entry.category);
    // An entry with neither frame rate nor bitrate is taken for a snapshot and shows just its
    // resolution. A recording with "1920x1080", "60", "8 Mbps" and "H.264" reads "1920x1080@60p, 8
    // Mbps H.264".
    const bool snapshot = entry.fps.isEmpty() && entry.videoBitrate.isEmpty();
    // What the file held before it changed is no longer in it: a damaged file shows no video line.
    if (!entry.damaged)
        set(labelVideoResFpsBitrate, snapshot ? entry.resolution
                                              : entry.resolution + QLatin1Char('@') + entry.fps + QStringLiteral("p, ") +
                                                    entry.videoBitrate + QLatin1Char(' ') + entry.videoCodec);
    // Editing is offered for recordings only, and not for those in H.265.
    if (btnFileEdit)
        btnFileEdit->setEnabled(!snapshot && entry.videoCodec != QLatin1String("H.265"));
    if (auto* lengthCaption = widgetShareBar ? widgetShareBar->findChild<QLabel*>(QStringLiteral("labelVideoLengthDesc")) : nullptr)
        lengthCaption->setVisible(!snapshot);
    set(labelVideoFormat, entry.format);
    set(labelVideoDate, entry.date + QStringLiteral("  ") + entry.dateTime);
    set(labelVideoSize, entry.sizeText);
    set(labelVideoLength, entry.length);
    const QString youtube = QStringLiteral(":/images/component_btn_youtube_n.png");
    const QString facebook = QStringLiteral(":/images/component_btn_facebook_n.png");
    // The first icon is YouTube's if the file was uploaded there, else Facebook's; the second is
    // used only when both are set. An upload to Facebook alone therefore fills the first place and
    // leaves the second empty.
    if (entry.uploadedYoutube || entry.uploadedFacebook) {
        if (labelUploadFlagDesc)
            labelUploadFlagDesc->show();
        if (labelUploadFlagOne)
            labelUploadFlagOne->setPixmap(QPixmap(entry.uploadedYoutube ? youtube : facebook));
        if (labelUploadFlagTwo && entry.uploadedYoutube && entry.uploadedFacebook)
            labelUploadFlagTwo->setPixmap(QPixmap(facebook));
    }
}

void SharePage::onListViewDoubleClicked(QModelIndex index)
{
    openFileOfRow(index.row());
}

void SharePage::openFileOfRow(int row)
{
    const QString file = PlaybackListManager::getFileNameByInfo(mShown->value(row));
    qDebug() << "playback:" << file;
    // The test comes first because the opener's success does not prove that a program exists; if
    // it fails, the opener is not called and the user gets the message.
    if (!desktopHasPlayer(file) || !QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        tell(tr("LAB_MSG_NO_PLAYER"));
}

void SharePage::setOrderIcon(int index)
{
    if (!labelOrderIcon)
        return;
    labelOrderIcon->setPixmap(QPixmap(orderByIncrDecr.value(index) == QLatin1String("ByIncreasingly") ? QStringLiteral(":/images/component_icon_order_decrease.png")
                                                 : QStringLiteral(":/images/component_icon_order_increase.png")));
}

void SharePage::onCbOrderByFileChanged(int index)
{
    // The sort is given no order, only the list, so the new index has to be stored first. Its
    // result is not used here: the page relies on mShown being sorted in place.
    mStore->updateCurrentOrderByFileIndex(index);
    mStore->reSortVideoInfoParam(mShown);
    initialListViewItem();
}

void SharePage::onCbOrderByIncrDecrChanged(int index)
{
    setOrderIcon(index);
    mStore->updateCurrentOrderByIncrDecrIndex(index);
    mStore->reSortVideoInfoParam(mShown);
    initialListViewItem();
}

void SharePage::onRefreshFileList()
{
    qDebug() << "Refresh Playback list";
    refreshPlaybackList();
}

// Asks the probe site for a page and waits for the answer in a local event loop. Other events of
// this thread are handled meanwhile, so slots of the page can run before it returns. Online means
// a finished reply without error and with status 200 inside the time limit.
bool SharePage::checkNetworkOnline()
{
    const QString site =
        QSettings(BREvantNova::getCommonSettingsFilePath(), QSettings::IniFormat)
            .value(QStringLiteral("network_probe_site"), QStringLiteral("https://www.google.com/"))
            .toString();
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(site)};
    request.setRawHeader("User-Agent", "ZoVevOrevavi 1.0");
    QTimer timer;
    timer.setSingleShot(true);
    QEventLoop loop;
    QNetworkReply* reply = network.get(request);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(kNetworkCheckMs);
    loop.exec();
    // A single-shot timer is no longer active once it has fired, which tells the two ways out of
    // the loop apart. An answer with 200 after 3000 ms finds it active and gives true; at 10000 ms
    // it has fired and the result is false. The timer may be stopped only after this test.
    const bool online = timer.isActive() && reply->error() == QNetworkReply::NoError &&
                        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    timer.stop();
    // abort() can emit finished() again, so the reply is cut off from the loop first.
    disconnect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    reply->abort();
    reply->deleteLater();
    return online;
}
