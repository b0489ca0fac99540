/*
 * Collects the server address and stream key of a Facebook live video and passes them to the
 * platform picker. Two link buttons open Facebook pages in the browser, and the Paste buttons copy
 * the clipboard into a field. Typed or pasted, a change of either field runs its textChanged slot,
 * which enables Done only while both fields have text. Done calls the picker first and then ends
 * the dialog. initialFacebookRTMPData has to come before that, or the values reach nobody.
 */
#include "accounts/dialogs/DialogCdnFacebookRTMP.h"

#include "accounts/dialogs/CdnFormKit.h"
#include "accounts/dialogs/DialogCdn.h"
#include "accounts/signin/KIVCdnSettings.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace {

// Serves as both the caption of the link button and the address it opens, so the two can't drift
// apart. The path brings its own leading slash.
QString liveCreatePage()
{
    return KIVCdnSettings::text(KIVCdnSettings::FacebookSite) + QStringLiteral("/live/create");
}

} // namespace

namespace Ui {

class DialogCdnFacebookRTMP {
public:
    QWidget* widgetTitlebar = nullptr;
    QPushButton* btnFacebookCreateUrl = nullptr;
    QPushButton* btnFacebookDetail = nullptr;
    QLineEdit* edCdnServerUrl = nullptr;
    QLineEdit* edCdnStreamingKey = nullptr;
    QPushButton* btnUrlPaste = nullptr;
    QPushButton* btnKeyPaste = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnLogin = nullptr;

    void setupUi(QDialog* dialog)
    {
        const CdnFormKit kit("DialogCdnFacebookRTMP");
        kit.dialog(dialog, "DialogCdnFacebookRTMP", 655, 512);
        widgetTitlebar = kit.titleBar(dialog, "widgetTitlebar", "label_12", 655, "LAB_NEW_PLATFORM");
        kit.label(dialog, "label_17", {30, 54, 150, 26}, "LAB_ADD_FACEBOOK_INFO1_1");
        btnFacebookCreateUrl = kit.link(dialog, "btnFacebookCreateUrl", {180, 54, 320, 26}, liveCreatePage());
        kit.label(dialog, "label_16", {30, 88, 260, 26}, "LAB_ADD_FACEBOOK_INFO1_2");
        QLabel* create = kit.label(dialog, "label_15", {300, 86, 180, 30}, "LAB_ADD_FACEBOOK_INFO2",
                                   QStringLiteral("border: 2px solid #a1a1a1;"));
        create->setAlignment(Qt::AlignCenter);
        kit.label(dialog, "label_18", {30, 124, 90, 26}, "LAB_ADD_FACEBOOK_INFO3_1");
        kit.label(dialog, "label_19", {120, 124, 100, 26}, "LAB_ADD_FACEBOOK_INFO3_2",
                  QStringLiteral("color: rgb(54,88,154);"));
        kit.label(dialog, "label_20", {220, 124, 420, 26}, "LAB_ADD_FACEBOOK_INFO3_3");
        kit.label(dialog, "label_9", {30, 170, 300, 22}, "LAB_STREAM_URL");
        edCdnServerUrl = kit.edit(dialog, "edCdnServerUrl", {30, 196, 480, 32});
        btnUrlPaste = kit.button(dialog, "btnUrlPaste", {525, 196, 100, 32}, "LAB_PASTE");
        kit.label(dialog, "label_10", {30, 246, 300, 22}, "LAB_STREAM_KEY");
        edCdnStreamingKey = kit.edit(dialog, "edCdnStreamingKey", {30, 272, 480, 32}, true);
        btnKeyPaste = kit.button(dialog, "btnKeyPaste", {525, 272, 100, 32}, "LAB_PASTE");
        kit.label(dialog, "label_11", {30, 340, 480, 26}, "LAB_ADD_FACEBOOK_FORMAT_INFO1")->setWordWrap(false);
        // The link button takes finished text, as with the address above, so this key is
        // translated here first.
        const QString detail = QCoreApplication::translate("DialogCdnFacebookRTMP", "LAB_ADD_FACEBOOK_FORMAT_INFO2");
        btnFacebookDetail = kit.link(dialog, "btnFacebookDetail", {500, 340, 125, 26}, detail);
        kit.line(dialog, "line_2", {0, 450, 655, 1});
        // Created before Cancel and Done on purpose: the buttons are siblings lying inside its
        // area, and Qt stacks later siblings on top. Created after them, the frame would cover
        // them and take their clicks.
        auto* frame = new QFrame(dialog);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setGeometry(0, 451, 655, 61);
        btnCancel = kit.button(dialog, "btnCancel", {415, 466, 100, 30}, "LAB_CANCEL");
        btnLogin = kit.button(dialog, "btnLogin", {525, 466, 100, 30}, "LAB_DONE");
        // Both fields start empty and no textChanged has fired yet, so the disabled state has to
        // be set by hand.
        btnLogin->setEnabled(false);
    }
};

} // namespace Ui

DialogCdnFacebookRTMP::DialogCdnFacebookRTMP(QWidget* parent)
    : KivDialog(parent)
    , ui(new Ui::DialogCdnFacebookRTMP)
{
    ui->setupUi(this);
    // The filters let the dialog see the mouse enter and leave the two links; eventFilter tells
    // them apart from other objects by pointer.
    ui->btnFacebookCreateUrl->installEventFilter(this);
    ui->btnFacebookDetail->installEventFilter(this);
    mTitleBar = ui->widgetTitlebar;
    connect(ui->btnCancel, &QPushButton::clicked, this, &DialogCdnFacebookRTMP::on_btnCancel_clicked);
    connect(ui->btnFacebookCreateUrl, &QPushButton::clicked, this, &DialogCdnFacebookRTMP::on_btnFacebookCreateUrl_clicked);
    connect(ui->btnFacebookDetail, &QPushButton::clicked, this, &DialogCdnFacebookRTMP::on_btnFacebookDetail_clicked);
    connect(ui->edCdnServerUrl, &QLineEdit::textChanged, this, &DialogCdnFacebookRTMP::on_edCdnServerUrl_textChanged);
    connect(ui->edCdnStreamingKey, &QLineEdit::textChanged, this, &DialogCdnFacebookRTMP::on_edCdnStreamingKey_textChanged);
    connect(ui->btnUrlPaste, &QPushButton::clicked, this, &DialogCdnFacebookRTMP::on_btnUrlPaste_clicked);
    connect(ui->btnKeyPaste, &QPushButton::clicked, this, &DialogCdnFacebookRTMP::on_btnKeyPaste_clicked);
    connect(ui->btnLogin, &QPushButton::clicked, this, &DialogCdnFacebookRTMP::on_btnLogin_clicked);
}

DialogCdnFacebookRTMP::~DialogCdnFacebookRTMP()
{
    delete ui;
}

// The picker is not owned and must outlive the dialog's run.
void DialogCdnFacebookRTMP::initialFacebookRTMPData(DialogCdn* picker)
{
    mPicker = picker;
}

// The cursor is set on the dialog, and child widgets without a cursor of their own show it too.
// Leave has to restore the arrow, or the hand would stay over the whole dialog. The event goes on
// to the base class in each case, so nothing is swallowed here.
bool DialogCdnFacebookRTMP::eventFilter(QObject* watched, QEvent* event)
{
    const bool link = watched == ui->btnFacebookCreateUrl || watched == ui->btnFacebookDetail;
    if (link && event->type() == QEvent::Enter)
        setCursor(Qt::PointingHandCursor);
    else if (link && event->type() == QEvent::Leave)
        setCursor(Qt::ArrowCursor);
    return KivDialog::eventFilter(watched, event);
}

// Zero is also QDialog::Rejected, the result that QDialog's own Escape handling gives, so callers
// can treat both alike.
void DialogCdnFacebookRTMP::on_btnCancel_clicked()
{
    done(0);
}

void DialogCdnFacebookRTMP::on_btnFacebookCreateUrl_clicked()
{
    QDesktopServices::openUrl(QUrl(liveCreatePage()));
}

void DialogCdnFacebookRTMP::on_btnFacebookDetail_clicked()
{
    QDesktopServices::openUrl(QUrl(KIVCdnSettings::text(KIVCdnSettings::FacebookSite) +
                                   QStringLiteral("/help/1534561009906955?helpref=faq_content")));
}

// The new text of this field arrives as the argument; the other one is read from its widget. With
// an address and no key Done stays off, and the first character of the key turns it on through the
// slot below. Only emptiness counts, so a single blank is enough.
void DialogCdnFacebookRTMP::on_edCdnServerUrl_textChanged(const QString& text)
{
    ui->btnLogin->setEnabled(!text.isEmpty() && !ui->edCdnStreamingKey->text().isEmpty());
}

// Mirror of the slot above. A further condition for Done has to go into both, or the result would
// depend on which field was edited last.
void DialogCdnFacebookRTMP::on_edCdnStreamingKey_textChanged(const QString& text)
{
    ui->btnLogin->setEnabled(!text.isEmpty() && !ui->edCdnServerUrl->text().isEmpty());
}

// Replaces the whole field instead of inserting at the cursor, and setText triggers the check for
// Done. A clipboard without text yields an empty string, which clears the field and switches Done
// off.
void DialogCdnFacebookRTMP::on_btnUrlPaste_clicked()
{
    ui->edCdnServerUrl->setText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

void DialogCdnFacebookRTMP::on_btnKeyPaste_clicked()
{
    ui->edCdnStreamingKey->setText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

// A click can come only while Done is enabled, so both texts are non-empty then; a direct call of
// this public slot has no such check. The picker is called while the dialog is still open, and the
// result is 1 even when no picker was set.
void DialogCdnFacebookRTMP::on_btnLogin_clicked()
{
    if (mPicker)
        mPicker->onFacebookRTMPCallback(ui->edCdnServerUrl->text(), ui->edCdnStreamingKey->text());
    done(1);
}
