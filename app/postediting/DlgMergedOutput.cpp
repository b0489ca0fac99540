/*
 * Shows the progress of a running render and turns the way it ends into the result of exec(). The
 * owner connects its progress, time and completion signals to the slots, which update the labels
 * or close the dialog. The bar is a plain widget without paint code of its own: setProgress stores
 * the percentage and requests a repaint, and the event filter draws the bar from the stored value.
 */
#include "postediting/DlgMergedOutput.h"

#include "postediting/PostEditingStyle.h"
#include "postediting/PostEditingText.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

using PostEditingText::label;

DlgMergedOutput::DlgMergedOutput(QWidget* parent) : KivBaseDialog(parent)
{
    setObjectName(QStringLiteral("DlgMergedOutput"));
    setFixedSize(700, 200);
    auto* titleFrame = new QWidget(this);
    titleFrame->setObjectName(QStringLiteral("titleFrame"));
    titleFrame->setGeometry(0, 0, 700, 34);
    titleFrame->setStyleSheet(QStringLiteral("background-color: rgb(21,21,21);"));
    lblTitle = new QLabel(label("DlgMergedOutput", "LAB_VIDEO_OUTPUT", "Video Output"), titleFrame);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(42, 7, 614, 26);
    lblTitle->setStyleSheet(QStringLiteral("font-size: 16px; color: rgb(161,161,161);"));
    auto* textFrame = new QWidget(this);
    textFrame->setObjectName(QStringLiteral("textFrame"));
    textFrame->setGeometry(0, 34, 700, 166);
    textFrame->setStyleSheet(QStringLiteral("QWidget#textFrame { background-color: rgb(41,42,41); }"
                                            "QLabel { font-size: 14px; color: rgb(161,161,161); }") +
                             PostEditingStyle::darkButton());
    lblFileName = new QLabel(textFrame);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    lblFileName->setGeometry(42, 47, 452, 18);
    progressBar = new QWidget(textFrame);
    progressBar->setObjectName(QStringLiteral("progress"));
    progressBar->setGeometry(42, 65, 448, 12);
    progressBar->setAttribute(Qt::WA_StyledBackground);
    progressBar->setStyleSheet(QStringLiteral("background-color: rgb(68,68,68);"));
    // Needed for the bar to show progress: its paint events are handled in eventFilter of this
    // dialog.
    progressBar->installEventFilter(this);
    lblPercent = new QLabel(textFrame);
    lblPercent->setObjectName(QStringLiteral("lblPercent"));
    lblPercent->setGeometry(509, 65, 60, 16);
    lblRemainTime = new QLabel(textFrame);
    lblRemainTime->setObjectName(QStringLiteral("lblRemainTime"));
    lblRemainTime->setGeometry(42, 80, 452, 18);
    auto* cancel = new QPushButton(label("DlgMergedOutput", "LAB_CANCEL", "Cancel"), textFrame);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setGeometry(540, 101, 116, 42);
    connect(cancel, &QPushButton::clicked, this, &DlgMergedOutput::onCancel);
    lblPercent->setText(QStringLiteral("%1 %").arg(0));
}

void DlgMergedOutput::setTitle(const QString& title)
{
    lblTitle->setText(title);
}

void DlgMergedOutput::setFilePath(const QString& filePath)
{
    // Both texts go into one arg call, so a "%1" inside a file name is kept as it is and not taken
    // for a placeholder.
    lblFileName->setText(QStringLiteral("%1 %2").arg(label("DlgMergedOutput", "LAB_EXPORT", "Export"), filePath));
}

void DlgMergedOutput::setProgress(int percent)
{
    // The value is stored before the repaint is requested, because update() only schedules
    // painting and eventFilter reads the member later. The percentage is not limited to 0-100
    // here.
    progress = percent;
    lblPercent->setText(QStringLiteral("%1 %").arg(percent));
    progressBar->update();
}

void DlgMergedOutput::setRemainTime(int timeInSec)
{
    // durationText is given milliseconds, so 15 seconds are passed as 15000, widened first to
    // avoid overflow.
    lblRemainTime->setText(QStringLiteral("%1\t%2").arg(
        label("DlgMergedOutput", "LAB_17_REMAINING_TIME", "Remaining Time"),
        PostEditingText::durationText(static_cast<qint64>(timeInSec) * 1000)));
}

// done() closes the dialog and makes exec() return the given number, which finishMergedOutput
// compares with 1 and 2; the values must change together.
void DlgMergedOutput::onSaveCompleted() { done(1); }
void DlgMergedOutput::onSaveFailed() { done(2); }
void DlgMergedOutput::onCancel() { done(0); }

bool DlgMergedOutput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == progressBar && event->type() == QEvent::Paint) {
        PostEditingStyle::paintProgress(progressBar, progress);
        // Returning true ends the handling of the paint event, so the widget does not paint over
        // the bar. Other events go on to the base class.
        return true;
    }
    return KivBaseDialog::eventFilter(watched, event);
}
