/*
 * Turns the filled form into a posted report and reacts to the answer. A click on Submit runs the
 * connectivity probe, then posts the fields as a form body, and onfinish tells the user the result
 * and closes the dialog. The edit slots all lead to updateSubmit, which decides whether Submit can
 * be clicked. The consent flag, read when the dialog was built, decides which fields carry machine
 * data.
 */
#include "telemetry/DialogSuggestFeedback.h"

#include "graph/KivGstStreamCore.h"
#include "foundation/TelemetrySettings.h"
#include "ui/KivMessageDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>

namespace {

// A service that takes no part of the report for this long has failed it.
constexpr int kReportTimeoutMs = 60000;

// Title and text are translation keys. exec() returns once the user dismisses the box, so the
// caller's next step waits for that.
void showMessage(KIV_MESSAGE_TYPE type, const char* title, const char* text)
{
    KivMessageDialog message(type, DialogSuggestFeedback::tr(title), DialogSuggestFeedback::tr(text),
                             QCoreApplication::translate("DialogSuggestFeedback", "LAB_OK"), QString(), nullptr);
    message.exec();
}

} // namespace

QUrlQuery DialogSuggestFeedback::reportFields() const
{
    // Fields that only travel with the user's consent are sent empty without it.
    const auto withConsent = [this](const QString& value) { return isUEC ? value : QString(); };
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("email"), ui->edReportEmail->text());
    query.addQueryItem(QStringLiteral("country"), getCountry());
    query.addQueryItem(QStringLiteral("phone"), QString());
    // With neither row chosen, the product field is left out altogether.
    const int category = ui->cbSuggestCategory->currentIndex();
    if (category == 0)
        query.addQueryItem(QStringLiteral("product"), ui->cbProductName->currentText());
    else if (category == 1)
        query.addQueryItem(QStringLiteral("product"), QStringLiteral("none"));
    query.addQueryItem(QStringLiteral("description"), ui->edSuggestDescribe->toPlainText());
    query.addQueryItem(QStringLiteral("ap_ver"), TelemetrySettings::applicationVersionText());
    query.addQueryItem(QStringLiteral("driver_ver"), withConsent(KivGstStreamCore::getVersion()));
    query.addQueryItem(QStringLiteral("pc_model"), withConsent(facts.model));
    query.addQueryItem(QStringLiteral("pc_chipset"), withConsent(facts.chipset));
    query.addQueryItem(QStringLiteral("pc_memory"), withConsent(facts.memory));
    query.addQueryItem(QStringLiteral("p_serial"), isUEC ? getLatestCrashLog() : QString());
    // Filling both places in one arg() call keeps a "%1" or "%2" inside the Bluetooth text from
    // being taken for a place marker. With consent but no facts the value is "[]####[]"; without
    // consent it is empty, brackets included.
    query.addQueryItem(QStringLiteral("p_other"),
                       withConsent(QStringLiteral("[%1]####[%2]").arg(facts.bluetooth, facts.usb)));
    query.addQueryItem(QStringLiteral("platform"), QStringLiteral("Desktop"));
    query.addQueryItem(QStringLiteral("pc_cpu"), withConsent(facts.processor));
    // The system name goes along with or without consent.
    query.addQueryItem(QStringLiteral("pc_os"), QSysInfo::prettyProductName());
    query.addQueryItem(QStringLiteral("pc_vga"), withConsent(facts.graphics));
    query.addQueryItem(QStringLiteral("pc_sound"), QString());
    query.addQueryItem(QStringLiteral("name"), ui->edReportName->text());
    // The condition is written out because an argument of withConsent is evaluated first: the log
    // file would be read even when the user has not agreed.
    query.addQueryItem(QStringLiteral("other_platform"), isUEC ? getLatestExeLog() : QString());
    query.addQueryItem(QStringLiteral("buy_status"), QString());
    query.addQueryItem(QStringLiteral("where_buy"),
                       QStringLiteral("Brevant Nova,<%1>").arg(TelemetrySettings::supportMailbox()));
    return query;
}

void DialogSuggestFeedback::on_btnSuggestConfirm_clicked()
{
    // The probe runs events: a second click meanwhile must not start a second report.
    if (probing)
        return;
    probing = true;
    const bool online = checkNetworkOnline();
    probing = false;
    // Nothing has been posted yet, so the form stays open with its text and the user can try
    // again.
    if (!online) {
        showMessage(KIV_MESSAGE_INFO, "LAB_NETWORK_UNRESPONSIVE", "LAB_CHECK_NETWORK_CONNECTION");
        return;
    }
    ui->btnSuggestConfirm->setEnabled(false);
    // Created on the first report and connected once; a second connection would run onfinish twice
    // for a reply. The probe has its own manager, so its reply does not arrive there.
    if (!manager) {
        manager = new QNetworkAccessManager(this);
        connect(manager, &QNetworkAccessManager::finished, this, &DialogSuggestFeedback::onfinish);
    }
    QNetworkRequest request(TelemetrySettings::supportReportUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(kReportTimeoutMs);
    // The fields are read only now, so text typed during the probe is included. The encoded query
    // forms the body of the post, not a part of the address.
    manager->post(request, reportFields().query(QUrl::FullyEncoded).toUtf8());
}

void DialogSuggestFeedback::onfinish(QNetworkReply* reply)
{
    // Qt reports HTTP answers of 400 and above as errors too, so a refusal by the service lands
    // here like a lost connection or the timeout.
    const bool failed = reply->error() != QNetworkReply::NoError;
    if (failed) {
        qWarning() << Q_FUNC_INFO << "problem report not taken:" << reply->errorString();
        showMessage(KIV_MESSAGE_INFO, "LAB_SEND_FAILED", "LAB_SEND_FAILED_MSG");
    } else {
        // Taken: the form starts empty next time.
        taken = true;
        forgetDraft();
        showMessage(KIV_MESSAGE_DONE, "LAB_SEND_SUCCEED", "LAB_SEND_SUCCEED_MSG");
    }
    // Closes after a failure as well. There the flag is still false, so the destructor keeps the
    // text for the next dialog.
    close();
}

void DialogSuggestFeedback::on_btnSuggestCancel_clicked()
{
    // Cancelling leaves the draft to the destructor, so the text comes back when the form is next
    // opened.
    close();
}

// Submit waits for all three fields; the hint beside it names the first one still missing.
void DialogSuggestFeedback::updateSubmit()
{
    // Null stands for nothing missing and drives both the button and the hint, so the two cannot
    // disagree. With a description but no name, the name hint shows even if the address is wrong
    // too. A field holding only blanks counts as filled, except the address.
    const char* missing = nullptr;
    if (ui->edSuggestDescribe->toPlainText().isEmpty())
        missing = "LAB_HINT_NEED_DESCRIPTION";
    else if (ui->edReportName->text().isEmpty())
        missing = "LAB_HINT_NEED_NAME";
    else if (!isEmailAddrValidate(ui->edReportEmail->text()))
        missing = "LAB_HINT_NEED_EMAIL";
    ui->btnSuggestConfirm->setEnabled(!missing);
    ui->labelSubmitHint->setText(missing ? QCoreApplication::translate("DialogSuggestFeedback", missing) : QString());
}

void DialogSuggestFeedback::on_edSuggestDescribe_textChanged()
{
    // Also runs when a draft is restored, since setPlainText emits textChanged.
    updateSubmit();
}

void DialogSuggestFeedback::on_edReportName_textEdited(const QString&)
{
    updateSubmit();
}

void DialogSuggestFeedback::on_edReportEmail_textEdited(const QString&)
{
    updateSubmit();
}

void DialogSuggestFeedback::on_cbSuggestCategory_currentIndexChanged(int index)
{
    // A combo box without a current entry reports -1; the product widgets then stay as they are.
    if (index != 0 && index != 1)
        return;
    // Hiding keeps the selected product, so it is back when the user returns to the problem
    // report.
    ui->cbProductName->setVisible(index == 0);
    ui->labelProductName->setVisible(index == 0);
}
