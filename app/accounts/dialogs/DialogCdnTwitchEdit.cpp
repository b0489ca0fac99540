/*
 * Fills a form with the Twitch ingest servers, measures the upload rate on request and turns that
 * rate into a stream profile. initialtTwitchData must run first: it sets the page the other steps
 * use and loads the server names and addresses as two parallel lists. A measurement drives the
 * page through a test stream, collects samples on one timer and ends on another, with mMeasuring
 * guarding both ends. The chosen server and the profile take effect on OK, while the measured rate
 * and the checkbox are stored at once, so Cancel does not undo them.
 */
#include "accounts/dialogs/DialogCdnTwitchEdit.h"

#include "accounts/dialogs/CdnAccountPage.h"
#include "accounts/dialogs/CdnFormKit.h"
#include "accounts/store/CdnStreamingManager.h"
#include "accounts/dialogs/DialogCdnLogout.h"
#include "accounts/clients/KIVCdnController.h"
#include "accounts/clients/KIVCdnTwitch.h"
#include "foundation/KivTestAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// The stored text that stands for no measurement yet; it is compared with the store's value and
// replaced by a translated message before display.
const char* const kNotTested = "-1 Kbps";
constexpr int kTwitchClient = 2;

} // namespace

namespace Ui {

class DialogCdnTwitchEdit {
public:
    QWidget* widgetTitlebar = nullptr;
    QLabel* labelTwitchUserName = nullptr;
    QPushButton* btnTwitchLogout = nullptr;
    QComboBox* cbTwitchServer = nullptr;
    QPushButton* btnTwitchBandwidthMeasure = nullptr;
    QLabel* labelIcon = nullptr;
    QLabel* labelBandwidth = nullptr;
    QCheckBox* cboxApplyProfile = nullptr;
    QPushButton* btnTwitchConfirm = nullptr;
    QPushButton* btntTwitchCancel = nullptr;

    void setupUi(QDialog* dialog)
    {
        const CdnFormKit kit("DialogCdnTwitchEdit");
        kit.dialog(dialog, "DialogCdnTwitchEdit", 526, 685);
        widgetTitlebar = kit.titleBar(dialog, "widgetTitlebar", "label_12", 526, "LAB_EDIT_STREAM_PROFILE");
        kit.button(dialog, "btnTwitchTabGeneral", {16, 44, 120, 30}, "LAB_GENERAL");
        QWidget* page = kit.widget(dialog, "widgetYoutubeGeneral", {0, 80, 526, 530});
        kit.label(page, "label", {30, 10, 300, 24}, "LAB_STREAM_PLATFORM");
        kit.picture(page, "label_2", {30, 40, 120, 60}, QStringLiteral(":/images/platform_btn_twitch_select_n.png"));
        kit.line(page, "line", {30, 116, 466, 1});
        kit.label(page, "label_3", {30, 130, 300, 24}, "LAB_STREAM_ACCOUNT");
        labelTwitchUserName = kit.label(page, "labelTwitchUserName", {30, 160, 340, 30});
        btnTwitchLogout = kit.button(page, "btnTwitchLogout", {386, 160, 110, 30}, "LAB_STREAM_LOGOUT");
        kit.label(page, "label_4", {30, 210, 300, 24}, "LAB_STREAM_SERVER");
        cbTwitchServer = kit.combo(page, "cbTwitchServer", {30, 240, 466, 32});
        btnTwitchBandwidthMeasure = kit.button(page, "btnTwitchBandwidthMeasure", {30, 290, 240, 32}, "LAB_19_CDN_07");
        QWidget* row = kit.widget(page, "widget", {30, 334, 466, 32});
        auto* layout = new QHBoxLayout(row);
        layout->setObjectName(QStringLiteral("horizontalLayout"));
        layout->setContentsMargins(0, 0, 0, 0);
        labelIcon = kit.picture(row, "labelIcon", {}, QStringLiteral(":/images/component_pic_warning.png"));
        labelIcon->setFixedSize(24, 24);
        labelBandwidth = kit.label(row, "labelBandwidth", {});
        layout->addWidget(labelIcon);
        layout->addSpacing(6);
        layout->addWidget(kit.label(row, "label_5", {}, "LAB_STATUS_UPLOAD_SPEED"));
        layout->addSpacing(6);
        layout->addWidget(labelBandwidth);
        layout->addStretch();
        cboxApplyProfile = kit.check(page, "cboxApplyProfile", {30, 378, 466, 24},
                                     QCoreApplication::translate("DialogCdnTwitchEdit", "LAB_19_CDN_09"));
        // Starts checked, and showStoredBandwidth leaves it so when there is no usable rate,
        // merely disabling it. A first measurement therefore enables a box that is already
        // checked.
        cboxApplyProfile->setChecked(true);
        kit.line(dialog, "line_2", {0, 624, 526, 1});
        QWidget* bar = kit.widget(dialog, "widgetConfirmCancel", {0, 625, 526, 60});
        btntTwitchCancel = kit.button(bar, "btntTwitchCancel", {290, 14, 100, 30}, "LAB_CANCEL");
        btnTwitchConfirm = kit.button(bar, "btnTwitchConfirm", {400, 14, 100, 30}, "LAB_OK");
    }
};

} // namespace Ui

DialogCdnTwitchEdit::DialogCdnTwitchEdit(QWidget* parent)
    : KivDialog(parent)
    , mStore(CdnStreamingManager::getInstance())
    , ui(new Ui::DialogCdnTwitchEdit)
{
    ui->setupUi(this);
    mTitleBar = ui->widgetTitlebar;
    connect(ui->btnTwitchConfirm, &QPushButton::clicked, this, &DialogCdnTwitchEdit::on_btnTwitchConfirm_clicked);
    connect(ui->btntTwitchCancel, &QPushButton::clicked, this, &DialogCdnTwitchEdit::on_btntTwitchCancel_clicked);
    connect(ui->btnTwitchLogout, &QPushButton::clicked, this, &DialogCdnTwitchEdit::on_btnTwitchLogout_clicked);
    connect(ui->btnTwitchBandwidthMeasure, &QPushButton::clicked, this,
            &DialogCdnTwitchEdit::on_btnTwitchBandwidthMeasure_clicked);
    // Uses clicked, which the user's action emits but setChecked() does not, so loading the stored
    // state into the box does not write it back to the store.
    connect(ui->cboxApplyProfile, &QCheckBox::clicked, this, &DialogCdnTwitchEdit::on_cboxApplyProfile_clicked);
}

DialogCdnTwitchEdit::~DialogCdnTwitchEdit()
{
    delete ui;
}

// The values are read when a measurement starts, so a change during one has no effect on it. The
// sample period must be shorter than the length, or no sample is taken and the result is the error
// text.
void DialogCdnTwitchEdit::setMeasurementTimes(int sampleMs, int lengthMs)
{
    mSampleMs = sampleMs;
    mLengthMs = lengthMs;
}

// Returns false before touching the name and address lists, so a failed fetch leaves them as they
// were.
bool DialogCdnTwitchEdit::fetchServers()
{
    auto* twitch = qobject_cast<KIVCdnTwitch*>(KIVCdnController::getInstance()->queryCdnInterface(kTwitchClient));
    if (!twitch)
        return false;
    bool received = false;
    // The flag is read right after the call, so this relies on the callback having run by the time
    // requestServerList returns.
    twitch->requestServerList([&received](int code) { received = code == 200; });
    if (!received || twitch->serverList.isEmpty())
        return false;
    qInfo() << "server list did get !!";
    // Works on a copy, so renaming the first entry does not alter the client's own list. The entry
    // keeps its address; only the name shown changes.
    QList<KivTwitchServerInfo> servers = twitch->serverList;
    servers.first().name = tr("LAB_SELECT_AUTOMATICALLY");
    mServerNames.clear();
    mServerUrls.clear();
    // Both lists grow together: the combo box's index into the names is also the index of the
    // matching address on OK.
    for (const KivTwitchServerInfo& server : servers) {
        mServerNames << server.name;
        mServerUrls << server.url;
    }
    return true;
}

void DialogCdnTwitchEdit::initialtTwitchData(CdnAccountPage* page)
{
    mMainPage = page;
    // Blocks input while the list is fetched; both ways out enable the dialog again.
    setEnabled(false);
    if (!fetchServers()) {
        qWarning() << Q_FUNC_INFO << "no Twitch ingest list; the dialog closes";
        setEnabled(true);
        // The caller's coming modal run ends at once, with nothing on screen.
        setAttribute(Qt::WA_DontShowOnScreen);
        // The zero timer fires once an event loop runs, which is inside the caller's modal run.
        // close() alone comes too early for that run and could not end it.
        QTimer::singleShot(0, this, &QDialog::reject);
        close();
        return;
    }
    const int selected = mStore->getTwitchServerNameIndex(mServerNames);
    ui->labelTwitchUserName->setText(mStore->getTwitchUserName());
    ui->cbTwitchServer->addItems(mServerNames);
    ui->cbTwitchServer->setCurrentIndex(selected);
    showStoredBandwidth();
    setEnabled(true);
}

void DialogCdnTwitchEdit::showStoredBandwidth()
{
    const QString stored = mStore->getTwitchBandwidth();
    // The error text is compared in its translated form because that is how
    // onTimerFinishMeasurementResult stores it. Either text means there is no rate to derive a
    // profile from, so the checkbox is disabled.
    if (stored == tr("LAB_ERROR_TITLE05") || stored == QLatin1String(kNotTested)) {
        ui->labelBandwidth->setText(stored == QLatin1String(kNotTested) ? tr("LAB_19_CDN_08_2") : stored);
        ui->labelIcon->show();
        ui->cboxApplyProfile->setEnabled(false);
        return;
    }
    ui->labelBandwidth->setText(stored);
    ui->labelIcon->hide();
    ui->cboxApplyProfile->setChecked(mStore->isTwitchApplyProfileByBandwidth());
}

int DialogCdnTwitchEdit::checkProfile(const QString& text)
{
    if (!text.contains(QLatin1String("Mbps")))
        return 2;
    const double rate = text.split(QLatin1Char(' ')).value(0).toDouble();
    if (rate >= 3.5)
        return 0;
    if (rate >= 2.0)
        return 1;
    return rate > 0 ? 2 : 0;
}

QString DialogCdnTwitchEdit::bandwidthText(const QList<double>& samples)
{
    if (samples.isEmpty())
        return {};
    double sum = 0;
    for (double sample : samples)
        sum += sample;
    const double mean = sum / double(samples.size());
    const auto number = [](double value) { return QString::number(value, 'f', 2); };
    if (mean > 1e9)
        return number(mean / 1e9) + QStringLiteral(" Tbps");
    if (mean > 1e6)
        return number(mean / 1e6) + QStringLiteral(" Gbps");
    if (mean > 1000)
        return number(mean / 1000) + QStringLiteral(" Mbps");
    if (mean > 0)
        return number(mean) + QStringLiteral(" Kbps");
    return {};
}

// Starts one measurement at a time; without a page, or while one is running, the click does
// nothing.
void DialogCdnTwitchEdit::on_btnTwitchBandwidthMeasure_clicked()
{
    if (!mMainPage || mMeasuring)
        return;
    // Read before the switch to the multi view, so that the end of the measurement can decide
    // whether to switch back.
    mPreviewModeBefore = mMainPage->getPreviewMode();
    mMainPage->onBtnMultiClicked();
    mTestSourceId = mMainPage->addSnowVideoTestSource();
    mSamples.clear();
    mSampleTimer = std::make_unique<QTimer>();
    connect(mSampleTimer.get(), &QTimer::timeout, this, &DialogCdnTwitchEdit::onTimerGetStreamingBandwidth);
    mSampleTimer->start(mSampleMs);
    // The flag and the end timer are set before the stream starts, because that call can process
    // events long enough for the end handler to run inside it. With the default times the sample
    // timer fires about every 2 s, for roughly 12 samples in 25 s.
    mMeasuring = true;
    QTimer::singleShot(mLengthMs, this, &DialogCdnTwitchEdit::onTimerFinishMeasurementResult);
    mMainPage->startMeasureStreamingBandwidth();
    // The page's network message may have outlasted the whole measurement.
    if (!mMeasuring)
        return;
    mProgress = mMainPage->bandwidthBusyScreen();
    // Application modal, so the user cannot press OK, Cancel or sign-out in this dialog while the
    // test stream runs. mProgress owns the screen until the end handler resets it.
    mProgress->setWindowModality(Qt::ApplicationModal);
    mProgress->show();
}

void DialogCdnTwitchEdit::onTimerGetStreamingBandwidth()
{
    const double rate = mMainPage ? mMainPage->getStreamingUploadBitrate() : 0.0;
    // Zero rates are dropped rather than averaged in, so moments without upload do not lower the
    // mean. If every reading is zero the list stays empty.
    if (rate > 0)
        mSamples.append(rate);
}

void DialogCdnTwitchEdit::onTimerFinishMeasurementResult()
{
    if (!mMeasuring)
        return;
    // Cleared before the page calls, so that a second entry during them returns at the guard
    // above.
    mMeasuring = false;
    mMainPage->stopMeasureStreamingBandwidth();
    mMainPage->removeSnowVideoTestSource(mTestSourceId);
    // The view is switched back just for a saved mode of 2; otherwise it stays as
    // onBtnMultiClicked left it.
    if (mPreviewModeBefore == 2)
        mMainPage->onBtnSingleClicked();
    if (mProgress)
        mProgress->hide();
    mProgress.reset();
    // Stops sampling by destroying the timer. This handler is called by the separate end timer, so
    // the sample timer is not deleted from within its own signal.
    mSampleTimer.reset();
    QString result = bandwidthText(mSamples);
    if (result.isEmpty())
        result = tr("LAB_ERROR_TITLE05");
    qInfo() << Q_FUNC_INFO << "bandwidth test result" << result << "from" << mSamples.size() << "samples";
    ui->labelBandwidth->setText(result);
    mStore->updateTwitchBandwidth(result);
    ui->cboxApplyProfile->setEnabled(true);
    ui->labelIcon->hide();
}

// Stores the choice at the click, without waiting for OK.
void DialogCdnTwitchEdit::on_cboxApplyProfile_clicked(bool checked)
{
    mStore->updateTwitchApplyProfileByBandwidth(checked);
}

void DialogCdnTwitchEdit::on_btnTwitchConfirm_clicked()
{
    // With no selection the index is -1, for which value() returns an empty string where at()
    // would assert.
    const int index = ui->cbTwitchServer->currentIndex();
    mStore->updateTwitchServerName(mServerNames.value(index));
    mStore->updateCurrentCdnServerUrl(mServerUrls.value(index));
    // A disabled box counts as unchecked, which keeps an untested or failed stored result from
    // choosing a profile. The profile comes from the label's text, so "2.50 Mbps" selects position
    // 1.
    if (mMainPage && ui->cboxApplyProfile->isEnabled() && ui->cboxApplyProfile->isChecked())
        mMainPage->changeStreamingDefaultProfile(checkProfile(ui->labelBandwidth->text()));
    close();
}

void DialogCdnTwitchEdit::on_btntTwitchCancel_clicked()
{
    close();
}

void DialogCdnTwitchEdit::on_btnTwitchLogout_clicked()
{
    DialogCdnLogout logout(nullptr);
    logout.setParentByEditMode(mMainPage, this);
    KivTestAnswers::exec(logout, "cdn-logout");
}
