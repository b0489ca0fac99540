/*
 * Fills, validates and keeps the draft of the problem-report form, and gathers the machine facts
 * and log text that a report may carry. The constructor reads the consent setting once, and with
 * consent collects the facts at the same time. Whoever opens the dialog then calls
 * initSuggestData, which selects a product, puts an earlier draft back and sets the state of the
 * Submit button. The destructor writes the fields into a draft shared by all instances unless a
 * report was taken. The static helpers hold no dialog state.
 */
#include "telemetry/DialogSuggestFeedback.h"

#include "foundation/ApplicationLog.h"
#include "telemetry/SystemProfiler.h"
#include "foundation/TelemetrySettings.h"

#include <QComboBox>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTimer>

namespace {

// Limits the whole probe, from the request to its finished reply, and so the longest time
// checkNetworkOnline holds its caller.
constexpr int kProbeTimeoutMs = 13000;
// The log travels in the request: its newest part is enough for the support team.
constexpr qint64 kMaxLogBytes = 2 * 1024 * 1024;

// Pairs a system locale name with the word sent as the country. The full name must match, so de_AT
// does not find the de_DE entry.
const std::pair<const char*, const char*> kCountries[] = {
    {"zh_TW", "Taiwan"}, {"cs_CZ", "Czech"},  {"de_DE", "German"},     {"es_ES", "Spanish"}, {"it_IT", "Italy"},
    {"hu_HU", "Hungarian"}, {"pt_BR", "Portuguese"}, {"ru_RU", "Russia"}, {"fr_FR", "French"}, {"ja_JP", "Japan"},
    {"ko_KR", "Korea"},  {"zh_CN", "China"},  {"pl_PL", "Polish"},     {"nl_NL", "Dutch"}};

// The form's fields as the user left them, for the run only: a name and an address stay off the disk.
struct ProblemReportDraft {
    // False means there is nothing to put back, so restoreDraft leaves the form as initSuggestData
    // set it.
    bool kept = false;
    // Category and product are rows of their combo boxes, not texts, so they stay right only while
    // the order of the entries does.
    int category = 0;
    int product = 0;
    QString description;
    QString name;
    QString email;
};

// Built on the first call and alive until the program ends, so the text outlasts the dialog that
// wrote it. The reference is writable, and every dialog works on the same object.
ProblemReportDraft& draft()
{
    static ProblemReportDraft kept;
    return kept;
}

} // namespace

DialogSuggestFeedback::DialogSuggestFeedback(QWidget* parent)
    : KivDialog(parent)
    , ui(std::make_unique<Ui_DialogSuggestFeedback>())
{
    ui->setupUi(this);
    // This must follow setupUi, because the widget pointer is null until then.
    mTitleBar = ui->widget;
    // Read once here: a change of the setting while the dialog is open affects neither the note,
    // the facts nor the fields of this report.
    isUEC = getUserExperienceStatus();
    // setupUi does not connect slots by name, so these lines are what ties the on_ slots to the
    // widgets. They follow setupUi, so filling the combo boxes there does not reach the slots.
    connect(ui->btnSuggestConfirm, &QPushButton::clicked, this, &DialogSuggestFeedback::on_btnSuggestConfirm_clicked);
    connect(ui->btnSuggestCancel, &QPushButton::clicked, this, &DialogSuggestFeedback::on_btnSuggestCancel_clicked);
    connect(ui->edSuggestDescribe, &QPlainTextEdit::textChanged, this,
            &DialogSuggestFeedback::on_edSuggestDescribe_textChanged);
    // textEdited reports typing but not setText, so code that fills the name or the address has to
    // call updateSubmit itself.
    connect(ui->edReportName, &QLineEdit::textEdited, this, &DialogSuggestFeedback::on_edReportName_textEdited);
    connect(ui->edReportEmail, &QLineEdit::textEdited, this, &DialogSuggestFeedback::on_edReportEmail_textEdited);
    connect(ui->cbSuggestCategory, &QComboBox::currentIndexChanged, this,
            &DialogSuggestFeedback::on_cbSuggestCategory_currentIndexChanged);
    ui->labelLogNote->setVisible(isUEC);
    if (isUEC)
        facts = collectFacts(QStringLiteral("/"));
}

DialogSuggestFeedback::~DialogSuggestFeedback()
{
    // The child widgets still exist here, as the base class deletes them only after this body, so
    // their text can be read. A taken report skips this, or the sent text would come back next
    // time.
    if (!taken)
        keepDraft();
}

void DialogSuggestFeedback::forgetDraft()
{
    draft() = ProblemReportDraft();
}

void DialogSuggestFeedback::keepDraft() const
{
    ProblemReportDraft& kept = draft();
    kept.description = ui->edSuggestDescribe->toPlainText();
    kept.name = ui->edReportName->text();
    kept.email = ui->edReportEmail->text();
    kept.category = ui->cbSuggestCategory->currentIndex();
    kept.product = ui->cbProductName->currentIndex();
    // Only typed text makes a draft worth restoring; a changed category or product alone does not.
    kept.kept = !kept.description.isEmpty() || !kept.name.isEmpty() || !kept.email.isEmpty();
}

void DialogSuggestFeedback::restoreDraft()
{
    const ProblemReportDraft& kept = draft();
    if (!kept.kept)
        return;
    ui->cbSuggestCategory->setCurrentIndex(kept.category);
    ui->cbProductName->setCurrentIndex(kept.product);
    ui->edSuggestDescribe->setPlainText(kept.description);
    ui->edReportName->setText(kept.name);
    ui->edReportEmail->setText(kept.email);
}

void DialogSuggestFeedback::setFactsRoot(const QString& root)
{
    // Without consent the facts stay empty, whatever root is given.
    if (isUEC)
        facts = collectFacts(root);
}

void DialogSuggestFeedback::initSuggestData(const QStringList& deviceNames)
{
    ui->cbSuggestCategory->setView(new QListView);
    ui->cbProductName->setView(new QListView);
    // Each device name is searched for the product names. A later device with a match replaces the
    // choice of an earlier one, and with no match the current row stays.
    for (const QString& device : deviceNames) {
        for (int row = 0; row < ui->cbProductName->count(); ++row) {
            const QString product = ui->cbProductName->itemText(row);
            if (device.contains(product, Qt::CaseInsensitive)) {
                ui->cbProductName->setCurrentIndex(row);
                break;
            }
        }
    }
    // Runs after the device search so that the product in a kept draft wins over the detected one.
    // updateSubmit comes last because restoring the name and address emits no textEdited.
    restoreDraft();
    updateSubmit();
}

bool DialogSuggestFeedback::getUserExperienceStatus()
{
    return TelemetrySettings::usageConsent();
}

// Waits in a local event loop until the reply finishes or the timer fires, so other events, clicks
// included, are handled before it returns.
bool DialogSuggestFeedback::checkNetworkOnline()
{
    QNetworkAccessManager probe;
    QNetworkRequest request(TelemetrySettings::connectivityCheckUrl());
    request.setRawHeader("User-Agent", "ZoVevOrevavi 1.0");
    QTimer timer;
    timer.setSingleShot(true);
    QEventLoop loop;
    QNetworkReply* reply = probe.get(request);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(kProbeTimeoutMs);
    loop.exec();
    // A single-shot timer is inactive once it has fired, so an active one means the reply came
    // first. This must be read before stop(). Only status 200 counts as online; a 204 does not.
    const bool online = timer.isActive() && reply->error() == QNetworkReply::NoError
                        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    timer.stop();
    // abort() can emit finished, so the loop is disconnected first.
    reply->disconnect(&loop);
    reply->abort();
    // Deletion is only scheduled here, which is why errorString can still be read below.
    reply->deleteLater();
    if (!online)
        qWarning() << Q_FUNC_INFO << "connectivity probe failed:" << reply->errorString();
    return online;
}

QString DialogSuggestFeedback::getCountry()
{
    const QString name = QLocale::system().name();
    for (const auto& [locale, word] : kCountries) {
        if (name == QLatin1String(locale))
            return QString::fromLatin1(word);
    }
    // Also the answer for each locale outside the table, not just for American ones.
    return QStringLiteral("US");
}

bool DialogSuggestFeedback::isEmailAddrValidate(const QString& address)
{
    // The last label is any top-level domain: two letters and more, or an international one in its
    // ASCII form ("xn--"); "tester@example.invalid" and "x@y.museum" are addresses too.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(
            QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.(?:[A-Z]{2,63}|XN--[A-Z0-9-]{1,59})\\b")),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(address).hasMatch();
}

QString DialogSuggestFeedback::oneLineForm(const QString& text)
{
    // For example "a b\nc\n" splits into "a b", "c" and an empty rest; the rest is dropped and the
    // result is "a$b##c##". Without the final line break the result is the same, and empty text
    // stays empty.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    QString joined;
    for (const QString& line : lines)
        joined += QString(line).replace(QLatin1Char(' '), QLatin1Char('$')) + QStringLiteral("##");
    return joined;
}

ProblemReportFacts DialogSuggestFeedback::collectFacts(const QString& root)
{
    const SystemProfiler profiler(root);
    const QStringList lines = SystemProfiler::factLines(
        profiler.report({QStringLiteral("SPHardwareDataType"), QStringLiteral("SPDisplaysDataType")}));
    // A key that the report lacks gives an empty string, so a missing fact never stops the
    // collection.
    const auto value = [&lines](const char* key) {
        return SystemProfiler::factValue(lines, QLatin1String(key)).value_or(QString());
    };
    ProblemReportFacts found;
    found.model = value("Model Identifier:");
    found.chipset = value("System Chipset:");
    found.processor = value("Processor Name:");
    // The speed is added only to a known name, so a report without a processor name leaves this
    // fact empty.
    if (!found.processor.isEmpty() && SystemProfiler::factValue(lines, QStringLiteral("Processor Speed:")))
        found.processor += u' ' + value("Processor Speed:");
    found.memory = value("Memory:");
    found.graphics = value("Chipset Model:");
    found.usb = oneLineForm(profiler.report({QStringLiteral("SPUSBDataType")}));
    found.bluetooth = oneLineForm(profiler.report({QStringLiteral("SPBluetoothDataType")}));
    return found;
}

// There are no crash reports of the program on this platform.
QString DialogSuggestFeedback::getLatestCrashLog() const
{
    return {};
}

QString DialogSuggestFeedback::getLatestExeLog() const
{
    QFile log(ApplicationLog::logFilePath());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // A log of 3 MiB is read from the 1 MiB mark on, so the text may begin in the middle of a
    // line.
    if (log.size() > kMaxLogBytes)
        log.seek(log.size() - kMaxLogBytes);
    return oneLineForm(QString::fromUtf8(log.readAll()));
}
