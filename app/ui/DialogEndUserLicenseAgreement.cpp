#include "ui/DialogEndUserLicenseAgreement.h"

#include "telemetry/TelemetrySettings.h"
#include "ui/KivFontFit.h"
#include "ui_DialogEndUserLicenseAgreement.h"

#include <QDebug>
#include <QDesktopServices>

namespace {

// The agreement is shown in English whatever the interface language.
const char* const kAgreementDocument =
    "<html><body style=\"color:#ffffff; font-family:Helvetica; font-size:13pt;\">"
    "<p align=\"center\"><b>End User License Agreement</b></p>"
    "<p>By installing or using Brevant Nova you accept the terms of this agreement.</p>"
    "</body></html>";

} // namespace

DialogEndUserLicenseAgreement::DialogEndUserLicenseAgreement(QWidget* parent)
    : KivDialog(parent)
    , ui(new Ui::DialogEndUserLicenseAgreement)
{
    ui->setupUi(this);
    KivFontFit::apply(this);
    ui->TextLicenseAgreement->setHtml(KivFontFit::pointsToPixels(QString::fromUtf8(kAgreementDocument)));
    connect(ui->btnOk, &QPushButton::clicked, this, &DialogEndUserLicenseAgreement::on_btnOkClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this,
            &DialogEndUserLicenseAgreement::on_btnCancelClicked);
    connect(ui->checkBoxAcceptEndUserLicenseAgressment, &QCheckBox::clicked, this,
            &DialogEndUserLicenseAgreement::on_checkBoxAcceptEndUserLicenseAgressmenClicked);
    connect(ui->btnMore, &QPushButton::clicked, this, &DialogEndUserLicenseAgreement::openBrowserPrivacy);
    ui->btnOk->setEnabled(false);
}

DialogEndUserLicenseAgreement::~DialogEndUserLicenseAgreement()
{
    delete ui;
}

bool DialogEndUserLicenseAgreement::isAcceptEndUserLicenseAgressment() const
{
    return ui->checkBoxAcceptEndUserLicenseAgressment->isChecked();
}

bool DialogEndUserLicenseAgreement::isAcceptPrivacyPolicy() const
{
    return ui->checkBoxAcceptPrivacyPolicy->isChecked();
}

void DialogEndUserLicenseAgreement::on_btnOkClicked()
{
    accept();
}

void DialogEndUserLicenseAgreement::on_btnCancelClicked()
{
    reject();
}

void DialogEndUserLicenseAgreement::on_checkBoxAcceptEndUserLicenseAgressmenClicked()
{
    ui->btnOk->setEnabled(ui->checkBoxAcceptEndUserLicenseAgressment->isChecked());
}

void DialogEndUserLicenseAgreement::openBrowserPrivacy()
{
    if (!QDesktopServices::openUrl(TelemetrySettings::privacyPolicyUrl()))
        qWarning() << Q_FUNC_INFO << "no browser took the privacy page";
}
