/*
 * Shows the licence text in a dialog whose OK button starts disabled and follows the licence box.
 * The constructor builds the form, loads the text and connects the widgets; from then on a click
 * on the licence box switches OK, and OK or Cancel ends the dialog through accept() or reject().
 * The answers are kept nowhere but in the two check boxes, so a caller reads them from the dialog
 * while it still exists. KivDialog does the fitting to the screen at show time, with the part the
 * constructor names as shrinkable.
 */
#include "ui/DialogEndUserLicenseAgreement.h"

#include "foundation/TelemetrySettings.h"
#include "ui/DialogScrollFit.h"
#include "ui/KivFontFit.h"
#include "ui_DialogEndUserLicenseAgreement.h"

#include <QDebug>
#include <QDesktopServices>
#include <QScrollBar>

namespace {

// The agreement is shown in English whatever the interface language.
const char* const kAgreementDocument =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">"
    "<html><head><meta name=\"qrichtext\" content=\"1\" /></head>"
    "<body style=\"color:#ffffff; font-family:Helvetica; font-size:13pt;\">"
    "<p align=\"center\"><b>End User License Agreement</b></p>"
    "<p>This End User License Agreement is a legal agreement between you, the end user, and the maker of "
    "Brevant Nova. By installing, copying or otherwise using the software you agree to be bound by the terms "
    "of this agreement. If you do not agree to them, do not install or use the software.</p>"
    "<p><b>1. Definitions</b></p>"
    "<p>&quot;End User&quot; means the person or the organisation that installs or uses the software. "
    "&quot;Qualified End User&quot; means an End User who owns a capture device of the maker or obtained the "
    "software through the maker's own channels. &quot;Files&quot; means the program, its libraries, plug-ins, "
    "pictures, translations and documentation, and every update of them that the maker provides.</p>"
    "<p><b>2. Grant of licence</b></p>"
    "<p>The maker grants the Qualified End User a personal, non-exclusive and non-transferable licence to "
    "install and use the software on computers that the End User owns or controls, for capturing, recording, "
    "streaming and editing audio and video. The End User may make one copy of the Files for backup. The End "
    "User may not rent, lease, sell, sublicense or distribute the software, and may not modify, decompile or "
    "disassemble it except where the law allows this in spite of this restriction.</p>"
    "<p><b>3. Ownership</b></p>"
    "<p>The software and the Files are licensed, not sold. The maker and its licensors keep all title, "
    "copyright and other intellectual property rights in the software and the Files. Recordings and other "
    "content that the End User makes with the software belong to the End User.</p>"
    "<p><b>4. Term</b></p>"
    "<p>This agreement is effective until it is terminated. It ends at once, without notice, when the End "
    "User fails to comply with any of its terms. On termination the End User shall delete every copy of the "
    "software and the Files.</p>"
    "<p><b>5. Limited warranty</b></p>"
    "<p>The maker warrants that the media on which the software is delivered, if any, are free from defects "
    "in materials and workmanship under normal use for ninety (90) days from the date of delivery. The "
    "maker's entire liability and the End User's exclusive remedy under this warranty is the replacement of "
    "the media. Apart from this, the software is provided &quot;as is&quot;, without warranty of any kind, "
    "to the extent the law allows.</p>"
    "<p><b>6. Limitation of liability</b></p>"
    "<p>In no event shall the maker or its suppliers be liable for any indirect, incidental, special or "
    "consequential damages, including lost profits, lost data or business interruption, arising out of the "
    "use of or the inability to use the software, even if the maker has been advised of the possibility of "
    "such damages. The maker's total liability shall not exceed the amount paid for the software.</p>"
    "<p><b>7. Export compliance</b></p>"
    "<p>The End User shall comply with all export and import laws and regulations that apply to the "
    "software, and shall not export or re-export it to any country, person or end use that these laws "
    "prohibit.</p>"
    "<p><b>8. General</b></p>"
    "<p>If any term of this agreement is held unenforceable, the remaining terms stay in force. This "
    "agreement is the entire agreement between the End User and the maker about the software.</p>"
    "</body></html>";

} // namespace

// Naming the agreement as the shrinkable part makes KivDialog take missing height from it alone,
// down to its minimum height, and move what lies below it up. With a dialog 700 px high and 600 px
// available, the agreement loses 100 px if it can spare them, and the buttons move up by 100.
DialogEndUserLicenseAgreement::DialogEndUserLicenseAgreement(QWidget* parent)
    : KivDialog(parent)
    , ui(new Ui::DialogEndUserLicenseAgreement)
{
    // Must come first: it creates the widgets and fills the pointers that each later line uses.
    ui->setupUi(this);
    KivFontFit::apply(this);
    // The document carries its own size in points (13pt in its body style), so it goes through the
    // same helper class as the form's fonts before it is set.
    ui->TextLicenseAgreement->setHtml(KivFontFit::pointsToPixels(QString::fromUtf8(kAgreementDocument)));
    // The dialog's own sheet reaches the scroll bar too and leaves it a light outline: it gets the dark one.
    ui->TextLicenseAgreement->verticalScrollBar()->setStyleSheet(DialogScrollFit::darkScrollBar());
    // On a screen too short for the whole dialog the agreement scrolls in less room, its buttons in sight.
    setShrinkablePart(ui->TextLicenseAgreement);
    // The handlers' names lack the on_object_signal shape that Qt connects by itself, so these
    // calls are what ties them to the buttons. A handler renamed or added needs its line here.
    connect(ui->btnOk, &QPushButton::clicked, this, &DialogEndUserLicenseAgreement::on_btnOkClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this,
            &DialogEndUserLicenseAgreement::on_btnCancelClicked);
    // clicked comes from the mouse, the keyboard or click(), not from setChecked(): code that
    // ticks the box itself must also update OK.
    connect(ui->checkBoxAcceptEndUserLicenseAgressment, &QCheckBox::clicked, this,
            &DialogEndUserLicenseAgreement::on_checkBoxAcceptEndUserLicenseAgressmenClicked);
    connect(ui->btnMore, &QPushButton::clicked, this, &DialogEndUserLicenseAgreement::openBrowserPrivacy);
    // Sets the starting state whatever the form says, since the handler that switches OK runs only
    // after a click on the licence box.
    ui->btnOk->setEnabled(false);
    enableKeyboard();
}

// The agreement can be given without a mouse: Tab reaches the boxes and both buttons, each shows
// its focus, Space presses the focused one and Return presses OK once the licence box is checked.
void DialogEndUserLicenseAgreement::enableKeyboard()
{
    // StrongFocus lets both Tab and a click focus the button. The focus rule is appended to the
    // sheet the button has, because setStyleSheet() replaces the whole sheet and would otherwise
    // drop the form's look.
    for (QPushButton* button : {ui->btnCancel, ui->btnOk}) {
        button->setFocusPolicy(Qt::StrongFocus);
        button->setStyleSheet(button->styleSheet()
                              + QStringLiteral("\nQPushButton:focus{border:1px solid #DD8F00;}"));
    }
    // While the default button is disabled, Return reaching the dialog does nothing, so the key
    // cannot get round the licence box.
    ui->btnOk->setAutoDefault(true);
    ui->btnOk->setDefault(true);
    // Each call places its second widget right after its first, so the calls run in the order of
    // the chain: licence box, privacy box, Cancel, OK. Tab passes over OK while it is disabled.
    setTabOrder(ui->checkBoxAcceptEndUserLicenseAgressment, ui->checkBoxAcceptPrivacyPolicy);
    setTabOrder(ui->checkBoxAcceptPrivacyPolicy, ui->btnCancel);
    setTabOrder(ui->btnCancel, ui->btnOk);
    // The dialog is not shown yet; Qt remembers the choice and gives the box the focus once the
    // window becomes active.
    ui->checkBoxAcceptEndUserLicenseAgressment->setFocus(Qt::OtherFocusReason);
}

// Frees just the struct of pointers. The widgets are children of the dialog and go later, in the
// base class's destructor, so nothing may use ui after this.
DialogEndUserLicenseAgreement::~DialogEndUserLicenseAgreement()
{
    delete ui;
}

// Reads the box live, also after the dialog has closed. Cancel does not clear it, so a true here
// is no agreement by itself: the dialog's result has to be Accepted too.
bool DialogEndUserLicenseAgreement::isAcceptEndUserLicenseAgressment() const
{
    return ui->checkBoxAcceptEndUserLicenseAgressment->isChecked();
}

// Independent of the licence box: OK can be pressed with this one clear, and the caller then gets
// false. As with the licence box, Cancel leaves the tick in place.
bool DialogEndUserLicenseAgreement::isAcceptPrivacyPolicy() const
{
    return ui->checkBoxAcceptPrivacyPolicy->isChecked();
}

// Does not look at the licence box again; the disabled button is what keeps a click from getting
// here too early.
void DialogEndUserLicenseAgreement::on_btnOkClicked()
{
    accept();
}

// Ends the dialog with the result Rejected, the same as Escape does in a QDialog.
void DialogEndUserLicenseAgreement::on_btnCancelClicked()
{
    reject();
}

// Takes the state from the box instead of flipping OK, so the two agree after each click: ticking
// enables OK, clearing the tick disables it again.
void DialogEndUserLicenseAgreement::on_checkBoxAcceptEndUserLicenseAgressmenClicked()
{
    ui->btnOk->setEnabled(ui->checkBoxAcceptEndUserLicenseAgressment->isChecked());
}

// A failure to open the page is only logged: it changes neither the boxes nor OK, and the user can
// still answer.
void DialogEndUserLicenseAgreement::openBrowserPrivacy()
{
    if (!QDesktopServices::openUrl(TelemetrySettings::privacyPolicyUrl()))
        qWarning() << Q_FUNC_INFO << "no browser took the privacy page";
}
