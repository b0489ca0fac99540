/*
 * Builds a confirmation dialog at fixed positions and reports the answer to the library page. The
 * constructor creates the labels empty, initFileRemoveData fills them and stores the page, and OK
 * calls back into that page. The dialog itself never touches the file.
 */
#include "library/DialogFileRemove.h"

#include "library/LibraryDialogFrame.h"
#include "library/SharePage.h"

#include <QHBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// addDetailRow gets its caption keys as arguments and looks them up under this context. It has to
// equal the class name, which tr uses; under another name the lookup would find nothing and show
// the raw keys.
const char kFileRemoveContext[] = "DialogFileRemove";

} // namespace

DialogFileRemove::DialogFileRemove(QWidget* parent)
    : KivDialog(parent)
{
    const LibraryDialogFrame frame = LibraryDialogFrame::build(this, kFileRemoveContext, QSize(530, 213));
    LibraryDialogFrame::label(this, "textTitle", QRect(20, 10, 400, 24), tr("LAB_DELETE_FILE_CONFIRM_TITLE"));
    QLabel* warning = LibraryDialogFrame::label(this, "label", QRect(20, 48, 32, 32));
    warning->setPixmap(QPixmap(QStringLiteral(":/images/component_pic_warning.png")));
    LibraryDialogFrame::label(this, "textWarningMessage", QRect(64, 52, 440, 24), tr("LAB_DELETE_FILE_CONFIRM_MSG"));
    QLabel* frameImage = LibraryDialogFrame::label(this, "label_2", QRect(64, 88, 48, 60));
    frameImage->setPixmap(QPixmap(QStringLiteral(":/images/fm_image_videoframe_n.png")));
    // Stretches the picture to the label's 48 by 60 pixels, whatever its own proportions.
    frameImage->setScaledContents(true);
    labelFileName = LibraryDialogFrame::label(this, "labelFileName", QRect(124, 84, 380, 18));
    // The rows start 20 pixels apart and are 18 high, which leaves a gap of 2; the last one ends
    // at 144 + 18 = 162, inside the height of 213.
    labelFileFormat = addDetailRow("widget_2", "textWarningMessage_4", "LAB_CONTENT_TYPE", "labelFileFormat", 104);
    labelFileSize = addDetailRow("widget_3", "textWarningMessage_5", "LAB_FILE_SIZE", "labelFileSize", 124);
    labelFileLength = addDetailRow("widget_4", "textWarningMessage_6", "LAB_TIME_DURATION", "labelFileLength", 144);
    frame.finish(mTitleBar);
    connect(frame.btnOk, &QPushButton::clicked, this, &DialogFileRemove::on_btnOk_clicked);
}

// Gives back the value label, still empty, for initFileRemoveData to fill. The dialog owns the row
// and the row owns both labels, so nothing here needs deleting.
QLabel* DialogFileRemove::addDetailRow(const char* rowName, const char* captionName, const char* captionKey,
                                       const char* valueName, int y)
{
    auto* row = new QWidget(this);
    row->setObjectName(QLatin1String(rowName));
    row->setGeometry(124, y, 380, 18);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* caption = new QLabel(QCoreApplication::translate(kFileRemoveContext, captionKey), row);
    caption->setObjectName(QLatin1String(captionName));
    auto* value = new QLabel(row);
    value->setObjectName(QLatin1String(valueName));
    layout->addWidget(caption);
    layout->addWidget(value);
    // Takes up the spare width of the row, so that the value stands right behind its caption
    // instead of spreading over the 380 pixels.
    layout->addStretch(1);
    return value;
}

// Has to run before the dialog is shown: until then the labels are empty and OK merely closes. The
// texts appear as given, so the caller formats size and duration.
void DialogFileRemove::initFileRemoveData(SharePage* page, QString name, QString fileType, QString fileSize,
                                          QString duration)
{
    mPage = page;
    labelFileName->setText(name);
    labelFileFormat->setText(fileType);
    labelFileSize->setText(fileSize);
    labelFileLength->setText(duration);
}

// The dialog is closed before the page deletes the file.
void DialogFileRemove::on_btnOk_clicked()
{
    close();
    if (mPage)
        mPage->fileDeleteCallback();
}

// Leaves without calling the page, so no deletion is asked for.
void DialogFileRemove::on_btnCancel_clicked()
{
    close();
}

void DialogFileRemove::on_btnCloseDialog_clicked()
{
    close();
}
