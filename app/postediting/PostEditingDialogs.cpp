/*
 * Builds three fixed-size notices on a shared frame and reports each user's choice through the
 * code given to done(). Each constructor calls build first, then fills in the title and text and
 * adds its buttons, since these live in widgets that build creates. The progress dialog also
 * paints its own bar through an event filter, and the completion notice can close itself on a
 * timer.
 */
#include "postediting/PostEditingDialogs.h"

#include "postediting/PostEditingStyle.h"
#include "postediting/PostEditingText.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using PostEditingText::label;

// Must run before addButton or any use of the four pointers, which are null until then. The
// widgets belong to the dialog through their Qt parents, so the frame deletes nothing.
void KivNoticeFrame::build(QDialog* dialog, const QString& titleObjectName)
{
    dialog->setFixedSize(700, 200);
    titleFrame = new QWidget(dialog);
    titleFrame->setObjectName(QStringLiteral("titleFrame"));
    titleFrame->setGeometry(0, 0, 700, 34);
    titleFrame->setStyleSheet(QStringLiteral("background-color: rgb(21,21,21);"));
    title = new QLabel(titleFrame);
    title->setObjectName(titleObjectName);
    title->setGeometry(42, 7, 614, 26);
    title->setStyleSheet(QStringLiteral("font-size: 16px; color: rgb(161,161,161);"));
    textFrame = new QWidget(dialog);
    textFrame->setObjectName(QStringLiteral("textFrame"));
    textFrame->setGeometry(0, 34, 700, 166);
    // Set on textFrame so that it also styles the buttons and labels added to it later; the
    // background rule names the frame itself and does not spread to them.
    textFrame->setStyleSheet(QStringLiteral("QWidget#textFrame { background-color: rgb(41,42,41); }"
                                            "QLabel { font-size: 14px; color: rgb(161,161,161); }") +
                             PostEditingStyle::darkButton());
    text = new QLabel(textFrame);
    text->setObjectName(QStringLiteral("lblText"));
    text->setGeometry(110, 30, 560, 50);
    text->setWordWrap(true);
}

QPushButton* KivNoticeFrame::addButton(const char* objectName, const QString& caption, int indexFromRight)
{
    auto* button = new QPushButton(caption, textFrame);
    button->setObjectName(QLatin1String(objectName));
    // Counts leftwards in steps of 130, leaving 14 pixels between buttons: index 0 is at x 540, 1
    // at 410, 2 at 280.
    button->setGeometry(540 - indexFromRight * 130, 101, 116, 42);
    return button;
}

KIVDlgAddMedia::KIVDlgAddMedia(QWidget* parent) : KivBaseDialog(parent)
{
    setObjectName(QStringLiteral("dlgAddMedia"));
    frame.build(this, QStringLiteral("lblTitle"));
    frame.title->setText(label("dlgAddMedia", "LAB_17_ADD_VIDEO", "Add Video"));
    // The file name, bar and percentage use this area instead of the shared text label.
    frame.text->hide();
    lblFileName = new QLabel(frame.textFrame);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    lblFileName->setGeometry(42, 47, 452, 18);
    progress = new QWidget(frame.textFrame);
    progress->setObjectName(QStringLiteral("progress"));
    progress->setGeometry(42, 65, 448, 12);
    // Has Qt draw the style sheet's background itself, outside the paint event that eventFilter
    // takes over.
    progress->setAttribute(Qt::WA_StyledBackground);
    progress->setStyleSheet(QStringLiteral("background-color: rgb(68,68,68);"));
    lblPercent = new QLabel(frame.textFrame);
    lblPercent->setObjectName(QStringLiteral("lblPercent"));
    lblPercent->setGeometry(509, 63, 80, 18);
    btnOK = frame.addButton("btnOK", label("KIVDlgAddMedia", "LAB_OK", "OK"), 0);
    lblFileName->clear();
    progress->installEventFilter(this);
    // Needs the bar and lblPercent to exist, as it writes to both.
    setProgress(0);
    connect(btnOK, &QPushButton::clicked, this, &KIVDlgAddMedia::onOK);
}

void KIVDlgAddMedia::setOKEnabled(bool enabled)
{
    // Hides the button rather than greying it out.
    btnOK->setVisible(enabled);
}

void KIVDlgAddMedia::setMediaFileName(const QString& name)
{
    lblFileName->setText(name);
}

void KIVDlgAddMedia::setProgress(int percent)
{
    // Stored before the update because the bar reads it when it is painted, later than this call.
    // The label shows the same number, 50 as "50 %".
    progressPercent = percent;
    lblPercent->setText(QString::asprintf("%d %%", percent));
    progress->update();
}

void KIVDlgAddMedia::onOK()
{
    done(1);
}

// Paints the bar from outside, which spares a QWidget subclass. This works because the filter runs
// while the bar's paint event is being delivered; returning true then keeps the bar's own handler
// from running. Other events go on to the base class.
bool KIVDlgAddMedia::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == progress && event->type() == QEvent::Paint) {
        PostEditingStyle::paintProgress(progress, progressPercent);
        return true;
    }
    return KivBaseDialog::eventFilter(watched, event);
}

KIVDlgExitApp::KIVDlgExitApp(QWidget* parent) : KivBaseDialog(parent)
{
    setObjectName(QStringLiteral("DlgExitApp"));
    frame.build(this, QStringLiteral("lblDlgTitle"));
    frame.title->setText(label("DlgExitApp", "LAB_17_QUIT", "Quit"));
    frame.text->setText(
        label("DlgExitApp", "LAB_17_SAVE_COMPLETED", "Post-Edit not complete, are you sure you want to leave?"));
    auto* cancel = frame.addButton("btnCancel", label("DlgExitApp", "LAB_17_CANCEL", "Cancel"), 0);
    auto* exit = frame.addButton("btnExit", label("DlgExitApp", "LAB_17_QUIT", "Quit"), 1);
    auto* exitSave = frame.addButton("btnExitSave", label("DlgExitApp", "LAB_17_SAVE_QUIT", "Save and leave"), 2);
    connect(exitSave, &QPushButton::clicked, this, &KIVDlgExitApp::onExitSave);
    connect(exit, &QPushButton::clicked, this, &KIVDlgExitApp::onExit);
    connect(cancel, &QPushButton::clicked, this, &KIVDlgExitApp::onCancel);
}

// Escape keeps the window open, as Cancel does; it never saves and leaves.
void KIVDlgExitApp::reject()
{
    // QDialog::reject would finish with 0, which in this dialog means save and leave. onCancel
    // ends with done(2) and does not call reject again.
    onCancel();
}

void KIVDlgExitApp::onExitSave() { done(0); }
void KIVDlgExitApp::onExit() { done(1); }
void KIVDlgExitApp::onCancel() { done(2); }

KIVDlgSaveCompleted::KIVDlgSaveCompleted(QWidget* parent) : KivBaseDialog(parent)
{
    setObjectName(QStringLiteral("DlgSaveCompleted"));
    frame.build(this, QStringLiteral("lblDlgTitle"));
    frame.title->setText(label("DlgSaveCompleted", "LAB_17_SAVE_COMPLETED", "Completed"));
    // Within this constructor the local name hides QDialog::done().
    auto* done = new QLabel(frame.textFrame);
    done->setObjectName(QStringLiteral("lblDone"));
    done->setGeometry(42, 31, 48, 48);
    done->setStyleSheet(QStringLiteral("background-image: url(:/images/0_pic_done.png);"));
    frame.text->setText(label("DlgSaveCompleted", "LAB_17_SAVE_DONE", "Congratulations!! The video has been transferred."));
    btnOK = frame.addButton("btnOK", label("DlgSaveCompleted", "LAB_17_OK", "OK"), 0);
    connect(btnOK, &QPushButton::clicked, this, &KIVDlgSaveCompleted::onOK);
}

void KIVDlgSaveCompleted::setText(const QString& text)
{
    frame.text->setText(text);
}

QString KIVDlgSaveCompleted::text() const
{
    return frame.text->text();
}

// Blocks until the dialog closes; the timer ends it with 1, so the result does not reflect ok.
// With ok true the text stays as set by the constructor or setText. The button remains hidden
// afterwards.
int KIVDlgSaveCompleted::showDlg(int msec, bool ok)
{
    btnOK->hide();
    if (!ok)
        setText(label("KIVDlgSaveCompleted", "LAB_17_FAILED_TO_SAVE_FILE", "Fail to save file"));
    // Armed before exec(), which does not return until the dialog ends. With this as the context
    // object, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(msec, this, [this] { done(1); });
    return exec();
}

void KIVDlgSaveCompleted::onOK()
{
    done(1);
}
