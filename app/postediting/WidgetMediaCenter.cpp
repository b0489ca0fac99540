/*
 * Builds the media center page and keeps it in step with its controller: profile panel on the
 * left, editing list on the right, output strip below. User actions leave as task signals with a
 * request code and a value. Results come back through taskDidDone, which updates the labels and
 * may send a further request, or through the setters. The page switches between an idle and a busy
 * look, and the last active profile's video bit rate is handed to the list rows.
 */
#include "postediting/WidgetMediaCenter.h"

#include "postediting/KIVMedia.h"
#include "postediting/PostEditingStyle.h"
#include "postediting/PostEditingText.h"
#include "postediting/WidgetEditingList.h"
#include "postediting/WidgetMediaItem.h"
#include "postediting/WidgetRecorderProfile.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using PostEditingStyle::discButton;
using PostEditingStyle::kBigAddRadius;
using PostEditingStyle::kBigDiscRadius;
using PostEditingStyle::kSmallDiscRadius;
using PostEditingStyle::imageButton;
using PostEditingStyle::place;
using PostEditingText::label;

namespace {

// Serves both as the page's object name, which the selector in buildForm's style sheet must match,
// and as a translation context.
constexpr const char* kCenterForm = "widgetMediaCenter";

QLabel* stripCaption(QWidget* parent, const char* name, QRect r, const QString& text)
{
    auto* l = place<QLabel>(parent, name, r.x(), r.y(), r.width(), r.height());
    l->setText(text);
    return l;
}

} // namespace

WidgetMediaCenter::WidgetMediaCenter(QWidget* parent) : QWidget(parent)
{
    // This must come first: it creates listMediaInfo and widgetProfile, the parents of the list
    // and the profile panel made below.
    buildForm();
    // Made after btnAddPicBig in the same parent, the list lies above that button and covers it.
    // That is why showBigAddMedia has to hide the list.
    list = new WidgetEditingList(listMediaInfo);
    list->setObjectName(QStringLiteral("listEditing"));
    list->setGeometry(0, 0, 804, 546);
    list->setStyleSheet(QStringLiteral(
        "QListWidget { background-color: rgb(31,31,31); color: rgb(161,161,161); font-size: 20px; }"
        "QListWidget::item:selected, QListWidget::item:hover { border: 2px solid #FF9900; color: #FF9900;"
        " background-color: rgb(31,31,31); }") +
        PostEditingStyle::scrollBarPictures());
    // The rows are as wide as the list: a light horizontal bar would only hide their last pixels.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->clear();
    // A dark sheet over the whole page, sized from the 1024 x 744 that buildForm has set. While
    // shown it takes the mouse clicks meant for the controls beneath it.
    fog = new QWidget(this);
    fog->setObjectName(QStringLiteral("fog"));
    fog->setGeometry(rect());
    fog->setAttribute(Qt::WA_StyledBackground);
    fog->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,200);"));
    fog->raise();
    fog->hide();
    profilePanel = new WidgetRecorderProfile(widgetProfile);
    profilePanel->setGeometry(widgetProfile->rect());
    // The page starts with the idle look; these three widgets appear only in busy mode.
    btnStop->hide();
    lblTotalProgress->hide();
    lblRemainingTime->hide();
    // Connected last, when the list and the panel exist and their setup can no longer send tasks.
    connectForm();
}

// Lays out the page at fixed positions: 220 + 804 px fill the width of 1024, and 546 + 198 px fill
// the height of 744. A change to one part has to be balanced in its neighbour.
void WidgetMediaCenter::buildForm()
{
    setObjectName(QLatin1String(kCenterForm));
    resize(1024, 744);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#widgetMediaCenter { background-color: rgb(41,41,41); }"));
    widgetProfile = place<QWidget>(this, "widgetProfile", 0, 0, 220, 546);
    listMediaInfo = place<QWidget>(this, "listMediaInfo", 220, 0, 804, 546);
    listMediaInfo->setAttribute(Qt::WA_StyledBackground);
    listMediaInfo->setStyleSheet(QStringLiteral("QWidget#listMediaInfo { background-color: rgb(25,27,27); }"));
    // Centred in the list area: 359 + 43 = 402 is half of 804, and 230 + 43 = 273 is half of 546.
    btnAddPicBig = discButton(listMediaInfo, "btnAddPicBig", {359, 230, 86, 86}, QStringLiteral("2_addpic_big"), kBigAddRadius);
    QWidget* out = place<QWidget>(this, "widgetOutput", 0, 546, 1024, 198);
    // These rules reach all children of the strip. The image buttons carry their own sheets, which
    // take precedence, so the dark button look is left to btnShowInFinder.
    out->setStyleSheet(QStringLiteral("QLabel { color: #a1a1a1; font-family: Arial; font-size: 14px; }"
                                      "QLabel#lblOutputFormat, QLabel#lblOutputCapacity { background-color: rgb(25,27,27); }"
                                      "QLineEdit { color: #a1a1a1; background-color: rgb(25,27,27);"
                                      " border: 1px solid #a1a1a1; border-radius: 2px; padding-left: 3px; }") +
                       PostEditingStyle::darkButton() + PostEditingStyle::checkBoxPictures());
    cbMergeFiles = place<QCheckBox>(out, "cbMergeFiles", 16, 26, 191, 22);
    cbMergeFiles->setText(label(kCenterForm, "LAB_17_MERGE_VIDEO", "Merge Videos"));
    stripCaption(out, "textOutputPath", {22, 68, 81, 16}, label(kCenterForm, "LAB_17_SAVE_PATH", "Save Path"));
    // This read-only field is also where the page stores the output folder: outputPath, both
    // dialogs, the folder tasks and the free space line read its text. The text set here is a
    // filler until setOutputPath is called.
    leVideoFilePath = place<QLineEdit>(out, "leVideoFilePath", 114, 68, 325, 18);
    leVideoFilePath->setText(QStringLiteral("path/to/save"));
    leVideoFilePath->setFocusPolicy(Qt::NoFocus);
    leVideoFilePath->setReadOnly(true);
    btnChangeOutputPath = place<QPushButton>(out, "btnChangeOutputPath", 439, 68, 22, 22);
    // While a render runs the folder button shows its pressed picture.
    PostEditingStyle::setImageButton(btnChangeOutputPath, QStringLiteral("0_btn_videoinfo"), QStringLiteral("c"));
    btnShowInFinder = place<QPushButton>(out, "btnShowInFinder", 480, 68, 121, 22);
    btnShowInFinder->setText(label(kCenterForm, "LAB_17_BROWSE", "Browse"));
    stripCaption(out, "textOutputFormat", {22, 109, 81, 16}, label(kCenterForm, "LAB_17_FORMAT", "Format"));
    lblOutputFormat = stripCaption(out, "lblOutputFormat", {120, 109, 221, 20}, QStringLiteral(".mp4 (1920x1080 30fps)"));
    auto* size = stripCaption(out, "textOutputFileSize", {344, 109, 131, 20}, label(kCenterForm, "LAB_17_REQUIRED_SPACE", "Required Space"));
    size->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblOutputCapacity = stripCaption(out, "lblOutputCapacity", {478, 109, 125, 18}, QStringLiteral("2,148MB"));
    lblOutputCapacity->setAlignment(Qt::AlignCenter);
    lblAvailableSpace = stripCaption(out, "lblAvailableSpace", {22, 150, 582, 16}, label(kCenterForm, "LAB_17_AVAILABLE_SPACE", "Available Space"));
    lblAvailableSpace->setStyleSheet(QStringLiteral("font-size: 12px;"));
    // The line grows around its middle to the font's height, so that a folder's underscores show.
    lblAvailableSpace->ensurePolished();
    // The font is measured after polishing, when the 12 px style is in force. With a height of 19
    // the label starts at 158 - 9 = 149, which keeps the middle at 158; a smaller font keeps the
    // 16 px.
    const int lineHeight = std::max(16, QFontMetrics(lblAvailableSpace->font()).height());
    lblAvailableSpace->setGeometry(22, 158 - lineHeight / 2, 582, lineHeight);
    // The rectangles of the strip's round buttons overlap, but their discs do not. This one
    // reaches x = 770 + 33 = 803, the run disc spans 816 to 920, and the exit disc begins at 931.
    btnAddMedia = discButton(out, "btnAddMedia", {733, 90, 75, 75}, QStringLiteral("1_addpic"), kSmallDiscRadius);
    btnRun = discButton(out, "btnRun", {778, 10, 180, 182}, QStringLiteral("2_run"), kBigDiscRadius);
    // Shares the run button's rectangle; the mode changes show one of the two and hide the other.
    btnStop = discButton(out, "btnStop", {778, 10, 180, 182}, QStringLiteral("2_stop"), kBigDiscRadius);
    btnExit = discButton(out, "btnExit", {927, 90, 75, 75}, QStringLiteral("1_exit"), kSmallDiscRadius);
    lblTotalProgress = stripCaption(out, "lblTotalProgress", {437, 10, 371, 20}, QString());
    lblRemainingTime = stripCaption(out, "lblRemainingTime", {437, 28, 371, 20}, label(kCenterForm, "LAB_17_REMAINING_TIME", "Remaining Time"));
    for (QLabel* l : {lblTotalProgress, lblRemainingTime})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Turns each control's signal into a task. Buttons that have no value to pass send true, and the
// folder buttons send the path field's text as it is at the click.
void WidgetMediaCenter::connectForm()
{
    connect(btnRun, &QPushButton::clicked, this, [this] { Q_EMIT task(Output, true); });
    connect(btnStop, &QPushButton::clicked, this, [this] { Q_EMIT task(StopOutput, true); });
    connect(btnAddMedia, &QPushButton::clicked, this, [this] { Q_EMIT task(AddMedia, true); });
    connect(btnAddPicBig, &QPushButton::clicked, this, [this] { Q_EMIT task(AddMedia, true); });
    connect(btnChangeOutputPath, &QPushButton::clicked, this, [this] { Q_EMIT task(ChangeOutputDir, leVideoFilePath->text()); });
    connect(btnShowInFinder, &QPushButton::clicked, this, [this] { Q_EMIT task(RevealInFinder, leVideoFilePath->text()); });
    connect(btnExit, &QPushButton::clicked, this, [this] { Q_EMIT task(Exit, true); });
    // The signal also fires when code changes the box, not just on a click. A partially checked
    // state sends nothing.
    connect(cbMergeFiles, &QCheckBox::stateChanged, this, [this](int state) {
        if (state == Qt::Checked || state == Qt::Unchecked)
            Q_EMIT task(SetMergeOutput, state == Qt::Checked);
    });
    // The row is -1 when the list has no current row, for instance after its last one is removed.
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) { Q_EMIT task(QueryOutputSize, row); });
    connect(profilePanel, &WidgetRecorderProfile::fileFormatSelected, this, [this](int index) { Q_EMIT task(SetFileFormat, index); });
    connect(profilePanel, &WidgetRecorderProfile::profileSelected, this, &WidgetMediaCenter::selectProfile);
    connect(profilePanel, &WidgetRecorderProfile::editCustomProfile, this, [this] { Q_EMIT task(EditCustomProfile, true); });
}

// Only sends the request; the format label changes when taskDidDone receives the SetProfile
// result. Used for a choice in the panel and after the custom profile was edited.
void WidgetMediaCenter::selectProfile(int index)
{
    qInfo() << "Request the profile from data source";
    Q_EMIT task(SetProfile, index);
}

// Takes the result of a task and starts what follows from it. A finished custom profile runs the
// longest chain: it requests SetProfile, whose result sets the format text and requests
// QueryOutputSize, whose result sets the required space. That last case sends nothing, so the
// chain ends there. Codes without a case are ignored.
void WidgetMediaCenter::taskDidDone(int code, const QVariant& result)
{
    switch (code) {
    case SetFileFormat: lblOutputFormat->setText(result.toString()); break;
    case SetProfile:
        qInfo() << "Delegate had been updated the profile.";
        lblOutputFormat->setText(result.toString());
        // The required space is the render's: its rate changed with the profile.
        Q_EMIT task(QueryOutputSize, list->currentRow());
        break;
    case EditDone:
        // The render's length changed with the clips.
        Q_EMIT task(QueryOutputSize, list->currentRow());
        break;
    case EditCustomProfile:
        // The result is the profile's index: the panel shows it first, then it is requested like a
        // choice made by hand.
        profilePanel->setQuality(result.toInt());
        selectProfile(result.toInt());
        break;
    case QueryOutputSize: lblOutputCapacity->setText(result.toString()); break;
    default: break;
    }
}

void WidgetMediaCenter::setMergedOutput(bool merged)
{
    qInfo() << (merged ? "Set merge file checked" : "Set merge file unchecked");
    // A real change sends a SetMergeOutput task through the check box's signal; setting the state
    // it already has sends nothing.
    cbMergeFiles->setChecked(merged);
}

void WidgetMediaCenter::setRecordQuality(int index)
{
    profilePanel->setQuality(index);
}

void WidgetMediaCenter::setFileFormat(int index)
{
    // The format label is not touched here; its text comes through setOutputFormat or taskDidDone.
    fileFormat = index;
    profilePanel->setFileFormat(index);
}

void WidgetMediaCenter::setActiveProfile(const RecorderProfile& p)
{
    qInfo() << "## Set active profile" << p.encoder << p.profile << p.resolution << p.fpsN << p.fpsD << p.videoBitrate
            << p.keyframeInterval << p.audioEncoder << p.sampleRate << p.channels << p.audioBitrate;
    // Kept for the rows, in kbit/s. New rows get it in createListItem, while rows already listed
    // keep their earlier value until changeBusyMode passes it on.
    videoBitrate = p.videoBitrate;
    profilePanel->setProfile(p);
}

QString WidgetMediaCenter::outputPath() const
{
    return leVideoFilePath->text();
}

void WidgetMediaCenter::setOutputPath(const QString& path)
{
    // The free space line still names the old folder until setBytesAvailable is called, so call
    // that afterwards.
    leVideoFilePath->setText(path);
}

void WidgetMediaCenter::setBytesAvailable(qint64 bytes)
{
    const QString folder = leVideoFilePath->text();
    // With 0 bytes the brackets stay empty, since kivFileSizeString returns an empty text for 0.
    const QString space = ": " + label("WidgetMediaCenter", "LAB_AVAILABLE_SPACE", "Available Space") + " [" +
                          kivFileSizeString(bytes) + "]";
    // A long folder gives way in its middle, so that the free space itself stays in sight.
    lblAvailableSpace->ensurePolished();
    const QFontMetrics metrics(lblAvailableSpace->font());
    // The folder gets what the free space text leaves over: if that takes 200 of the label's 582
    // px, 382 remain. The maximum with 0 keeps the width from going negative, and the tool tip
    // holds the uncut text.
    const int room = std::max(0, lblAvailableSpace->width() - metrics.horizontalAdvance(space));
    lblAvailableSpace->setText(metrics.elidedText(folder, Qt::ElideMiddle, room) + space);
    lblAvailableSpace->setToolTip(folder + space);
}

void WidgetMediaCenter::setBytesOutputNeed(qint64 bytes)
{
    // Writes the same label as the QueryOutputSize result, so the later of the two stands. 0
    // clears it.
    lblOutputCapacity->setText(kivFileSizeString(bytes));
}

void WidgetMediaCenter::setOutputFormat(const QString& text)
{
    lblOutputFormat->setText(text);
}

void WidgetMediaCenter::setTotalRemainTime(qint64 seconds)
{
    // durationText expects milliseconds: 75 seconds become 75000 and read "01:15".
    lblRemainingTime->setText(QStringLiteral("%1\t%2").arg(label("WidgetMediaCenter", "LAB_17_REMAINING_TIME", "Available"),
                                                           PostEditingText::durationText(seconds * 1000)));
}

void WidgetMediaCenter::setTotalOutputProgress(int percent)
{
    // The last percent sign has no digit after it, so arg leaves it in place as the sign the user
    // sees.
    lblTotalProgress->setText(QStringLiteral("%1\t%2 %").arg(label("WidgetMediaCenter", "LAB_17_TOTAL_PROGRESS", "Total Progress")).arg(percent));
}

// Adds one row for the media, built from a list item and the widget shown in it. The view is not
// switched: if the big add button is showing, the list stays hidden until hideBigAddMedia is
// called.
void WidgetMediaCenter::createListItem(KIVMedia* media, bool edited)
{
    qInfo() << "Create the list item here. And add them into list widget";
    auto* item = new WidgetMediaItem(list);
    // The absolute path identifies the row: removeListItem looks for it, so it has to be passed in
    // the same form there.
    item->setKey(media->fileInfo.absoluteFilePath());
    item->setItemMode(0);
    item->setEdited(edited);
    item->setMediaFileName(media->fileInfo.fileName());
    item->setResolution(media->resolution);
    item->setMediaDuration(static_cast<int>(media->duration));
    item->setClipDuration(static_cast<int>(media->getClipTotalDuration()));
    item->setThumbnail(media->thumbnail);
    item->setProgress(0);
    item->setVideoBitrate(videoBitrate);
    connect(item, &WidgetMediaItem::editPressed, this, &WidgetMediaCenter::onEditItem);
    connect(item, &WidgetMediaItem::removePressed, this, &WidgetMediaCenter::onRemoveItem);
    auto* row = new QListWidgetItem;
    // The list does not take a row's size from the widget placed in it, so the hint has to carry
    // it.
    row->setSizeHint(item->size());
    row->setToolTip(media->fileInfo.filePath());
    row->setData(Qt::UserRole, media->fileInfo.filePath());
    // The item must belong to the list before a widget can be set for it. From here on the list
    // owns both.
    list->addItem(row);
    list->setItemWidget(row, item);
    list->update();
}

// Removes the first row whose key equals the path, then picks the view by what is left. The view
// is set even when no row matched, so an empty list always ends with the big add button.
void WidgetMediaCenter::removeListItem(const QString& path)
{
    qInfo() << "Remove item with file path: " << path;
    for (int row = 0; row < list->count(); ++row) {
        auto* item = qobject_cast<WidgetMediaItem*>(list->itemWidget(list->item(row)));
        if (item && item->getKey() == path) {
            delete list->takeItem(row);
            // Deletion waits for the event loop, because this call may come from within the
            // widget's own removePressed signal.
            item->deleteLater();
            list->update();
            break;
        }
    }
    if (list->count() == 0)
        showBigAddMedia();
    else
        hideBigAddMedia();
}

void WidgetMediaCenter::updateItemInfo(int row, int field, const QVariant& value)
{
    // A row outside the list gives a null item, so an update for a row that is gone does nothing.
    auto* item = list->item(row) ? qobject_cast<WidgetMediaItem*>(list->itemWidget(list->item(row))) : nullptr;
    if (!item)
        return;
    // The field number selects the property and the type the value is read as. Numbers without a
    // case, such as 4, are ignored.
    switch (field) {
    case 0: item->setMediaFileName(value.toString()); break;
    case 1: item->setItemMode(value.toInt()); break;
    case 2: item->setMediaDuration(value.toInt()); break;
    case 3: item->setClipDuration(value.toInt()); break;
    case 5: item->setResolution(value.toSize()); break;
    case 6: item->setProgress(value.toDouble()); break;
    case 7: item->setEdited(value.toBool()); break;
    case 8: item->onSaveCompleted(); break;
    default: break;
    }
}

void WidgetMediaCenter::setWorkingStatus(PostEditing::WorkingStatus status)
{
    if (status == PostEditing::Idle)
        changeIdleMode();
    else
        changeBusyMode();
}

void WidgetMediaCenter::changeIdleMode()
{
    qInfo() << Q_FUNC_INFO << "Change to Idle Mode";
    // The casts give the list one element type. These are the same seven widgets that
    // changeBusyMode disables; one named only there would stay disabled after a render.
    for (QWidget* w : {static_cast<QWidget*>(cbMergeFiles), static_cast<QWidget*>(leVideoFilePath),
                       static_cast<QWidget*>(btnAddMedia), static_cast<QWidget*>(btnExit),
                       static_cast<QWidget*>(btnShowInFinder), widgetProfile, static_cast<QWidget*>(btnChangeOutputPath)})
        w->setEnabled(true);
    btnRun->show();
    btnStop->hide();
    lblTotalProgress->hide();
    lblRemainingTime->hide();
    for (int row = 0; row < list->count(); ++row) {
        if (auto* item = qobject_cast<WidgetMediaItem*>(list->itemWidget(list->item(row))))
            item->setItemMode(0);
    }
}

// Locks the output choices, puts the stop button in place of the run button and shows the progress
// labels. changeIdleMode undoes each of these steps, so the two must be changed together.
void WidgetMediaCenter::changeBusyMode()
{
    qInfo() << Q_FUNC_INFO << "Change to Busy Mode";
    qInfo() << Q_FUNC_INFO << videoBitrate;
    for (QWidget* w : {static_cast<QWidget*>(cbMergeFiles), static_cast<QWidget*>(leVideoFilePath),
                       static_cast<QWidget*>(btnAddMedia), static_cast<QWidget*>(btnExit),
                       static_cast<QWidget*>(btnShowInFinder), widgetProfile, static_cast<QWidget*>(btnChangeOutputPath)})
        w->setEnabled(false);
    btnRun->hide();
    btnStop->show();
    lblTotalProgress->show();
    lblRemainingTime->show();
    for (int row = 0; row < list->count(); ++row) {
        if (auto* item = qobject_cast<WidgetMediaItem*>(list->itemWidget(list->item(row)))) {
            // Mode 1 marks a row as busy, 0 as idle. The bit rate is passed again because the
            // profile may have changed since the row was made.
            item->setItemMode(1);
            item->setVideoBitrate(videoBitrate);
        }
    }
}

void WidgetMediaCenter::showFogWidget()
{
    // Raised each time, so that it also covers children added to the page after it.
    fog->raise();
    fog->show();
}

void WidgetMediaCenter::hideFogWidget()
{
    fog->hide();
}

// The list and the big button share one area, so each of these two methods shows one and hides the
// other.
void WidgetMediaCenter::showBigAddMedia()
{
    list->hide();
    btnAddPicBig->show();
}

void WidgetMediaCenter::hideBigAddMedia()
{
    list->show();
    btnAddPicBig->hide();
}

QString WidgetMediaCenter::onSelectOutputFileDialog(const QString& suffix)
{
    // Proposes "merged" with the suffix in the current folder, such as merged.mp4. The dialog does
    // not ask about overwriting, so an existing file's path can be returned without a question.
    // The result is empty when the user cancels.
    return QFileDialog::getSaveFileName(this, QCoreApplication::translate(kCenterForm, "Save File"),
                                        leVideoFilePath->text() + "/merged." + suffix,
                                        QStringLiteral("Video Files(*.%1)").arg(suffix), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString WidgetMediaCenter::onSelectOutputDirectoryDialog()
{
    // A chosen symbolic link is returned as the link's own path, not its target. Cancelling gives
    // an empty string, and the path field stays as it was in either case.
    return QFileDialog::getExistingDirectory(this, label("WidgetMediaCenter", "Select Directory", "Select Directory"),
                                             leVideoFilePath->text(),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

// Passes the row's key on unchanged as the value of the task, which tells the receiver which media
// is meant.
void WidgetMediaCenter::onEditItem(const QVariant& key)
{
    qInfo() << Q_FUNC_INFO << key.toString();
    Q_EMIT task(EditMedia, key);
}

void WidgetMediaCenter::onRemoveItem(const QVariant& key)
{
    qInfo() << Q_FUNC_INFO << key.toString();
    // The row itself stays in the list until removeListItem is called with its path.
    Q_EMIT task(RemoveMedia, key);
}
