#include "telemetry/DialogDownloadMessageBox.h"

#include "telemetry/DialogDownloadMessageBoxForm.h"
#include "telemetry/InstallerSignature.h"
#include "telemetry/SoftwareDownloadManager.h"
#include "telemetry/SystemOpener.h"
#include "foundation/TelemetrySettings.h"

#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kSignatureTimeoutMs = 30000;
// A detached signature is a few hundred bytes; anything far larger is no signature.
constexpr qint64 kMaxSignatureBytes = 64 * 1024;

} // namespace

void Ui_DialogDownloadMessageBox::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("DialogDownloadMessageBox"));
    dialog->resize(480, 191);
    dialog->setStyleSheet(QStringLiteral("QDialog{background-color:rgb(31,31,31);}"));
    background = new QLabel(dialog);
    background->setGeometry(0, 0, 480, 191);
    background->setStyleSheet(QStringLiteral("background-color:rgba(255,255,255,8);"));
    widgetTitleBar = new QWidget(dialog);
    widgetTitleBar->setObjectName(QStringLiteral("widgetTitleBar"));
    widgetTitleBar->setGeometry(0, 0, 480, 34);
    labelTitle = new QLabel(widgetTitleBar);
    labelTitle->setObjectName(QStringLiteral("labelTitle"));
    labelTitle->setGeometry(40, 0, 380, 34);
    labelTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labelTitle->setStyleSheet(QStringLiteral("color:#A1A1A1;"));
    line_5 = new QLabel(widgetTitleBar);
    line_5->setGeometry(0, 33, 480, 1);
    line_5->setStyleSheet(QStringLiteral("background-color:rgb(220,34,38);"));
    btnClose = new QPushButton(widgetTitleBar);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(446, 6, 22, 22);
    btnClose->setFocusPolicy(Qt::NoFocus);
    // Drawn as a cross while the button pictures are not part of the resources.
    btnClose->setText(QStringLiteral("\u2715"));
    btnClose->setStyleSheet(QStringLiteral(
        "QPushButton{color:#A1A1A1; background:transparent; border:0px;"
        " border-image:url(:/images/component_btn_window_close_n.png);}"
        "QPushButton:hover{border-image:url(:/images/component_btn_window_close_m.png);}"
        "QPushButton:disabled{border-image:url(:/images/component_btn_window_close_d.png);}"
        "QPushButton:pressed{border-image:url(:/images/component_btn_window_close_c.png);}"));
    labelTitleIcon = new QLabel(widgetTitleBar);
    labelTitleIcon->setGeometry(10, 7, 20, 20);
    labelTitleIcon->setPixmap(QPixmap(QStringLiteral(":/images/component_ic_info.png")));
    widgetContent = new QWidget(dialog);
    widgetContent->setObjectName(QStringLiteral("widgetContent"));
    widgetContent->setGeometry(0, 34, 480, 157);
    progressBarPercent = new QProgressBar(widgetContent);
    progressBarPercent->setObjectName(QStringLiteral("progressBarPercent"));
    progressBarPercent->setGeometry(20, 20, 440, 20);
    progressBarPercent->setValue(0);
    progressBarPercent->setAlignment(Qt::AlignCenter);
    labelDownloadFileName = new QLabel(widgetContent);
    labelDownloadFileName->setObjectName(QStringLiteral("labelDownloadFileName"));
    labelDownloadFileName->setGeometry(20, 50, 440, 40);
    labelDownloadFileName->setWordWrap(true);
    labelDownloadFileName->setStyleSheet(QStringLiteral("color:#A1A1A1;"));
    labelDownloadSpeed = new QLabel(widgetContent);
    labelDownloadSpeed->setObjectName(QStringLiteral("labelDownloadSpeed"));
    labelDownloadSpeed->setGeometry(20, 100, 400, 20);
    labelDownloadSpeed->setStyleSheet(QStringLiteral("color:#A1A1A1;"));
    btnRefresh = new QPushButton(widgetContent);
    btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    btnRefresh->setGeometry(430, 98, 24, 24);
    btnRefresh->setText(QStringLiteral("\u21BB"));
    btnRefresh->setStyleSheet(QStringLiteral(
        "QPushButton{color:#A1A1A1; background:transparent; border:0px;"
        " border-image:url(:/images/component_btn_refresh_n.png);}"
        "QPushButton:hover{border-image:url(:/images/component_btn_refresh_m.png);}"));
}

DialogDownloadMessageBox::DialogDownloadMessageBox(QWidget* parent, const QUrl& primary, const QUrl& alternate)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , ui(std::make_unique<Ui_DialogDownloadMessageBox>())
    , primaryUrl(primary)
    , alternateUrl(alternate)
{
    ui->setupUi(this);
    setWindowTitle(tr("LAB_INFO"));
    ui->labelTitle->setText(tr("LAB_DOWNLOAD_UPDATE"));
    connect(ui->btnRefresh, &QPushButton::clicked, this, &DialogDownloadMessageBox::on_btnRefresh_clicked);
    connect(ui->btnClose, &QPushButton::clicked, this, &DialogDownloadMessageBox::on_btnClose_clicked);
    ui->btnRefresh->hide();
    targetPath = SoftwareDownloadManager::saveFileName(primary);
    ui->labelDownloadFileName->setText(targetPath);
    if (!targetPath.isEmpty() && QFileInfo::exists(targetPath)) {
        // From an earlier attempt: checked like a fresh download once the dialog runs.
        QTimer::singleShot(0, this, [this] { handOver(primaryUrl, targetPath, false); });
        return;
    }
    startDownload(primary);
}

DialogDownloadMessageBox::~DialogDownloadMessageBox()
{
    if (manager) {
        manager->downloadStop();
        manager->deleteLater();
    }
}

void DialogDownloadMessageBox::startDownload(const QUrl& url)
{
    if (manager) {
        manager->downloadStop();
        manager->deleteLater();
    }
    currentUrl = url;
    manager = new SoftwareDownloadManager;
    manager->execute(url);
    connect(manager, &SoftwareDownloadManager::dloadFinished, this, &DialogDownloadMessageBox::downloadFinish);
    connect(manager, &SoftwareDownloadManager::dloadFail, this, &DialogDownloadMessageBox::downloadFail);
    connect(manager, &SoftwareDownloadManager::dloadInfo, this, &DialogDownloadMessageBox::downloadInfo);
}

void DialogDownloadMessageBox::downloadInfo(int percent, QString speedUnit, QString leftTime,
                                            QString receivedFileSize, QString totalFileSize)
{
    ui->progressBarPercent->setValue(percent);
    ui->labelDownloadSpeed->setText(
        QStringLiteral("%1 / %2 (%3) - %4").arg(receivedFileSize, totalFileSize, speedUnit, leftTime));
}

void DialogDownloadMessageBox::downloadFail()
{
    ui->labelDownloadSpeed->setText(tr("LAB_DOWNLOAD_FAILED"));
    ui->btnRefresh->show();
}

void DialogDownloadMessageBox::downloadFinish()
{
    // The file that came is checked under its private name and named only once it verifies.
    if (manager)
        handOver(currentUrl, manager->outputPath(), true);
}

void DialogDownloadMessageBox::handOver(const QUrl& url, const QString& path, bool fetchedHere)
{
    if (!signatureFetch)
        signatureFetch = new QNetworkAccessManager(this);
    QUrl signatureUrl = url;
    // Kept encoded: a decoded "%2F" or ".." would fetch the signature of some other path.
    signatureUrl.setPath(url.path(QUrl::FullyEncoded) + QStringLiteral(".sig"));
    QNetworkRequest request(signatureUrl);
    request.setTransferTimeout(kSignatureTimeoutMs);
    QNetworkReply* reply = signatureFetch->get(request);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, path, fetchedHere] { onSignature(reply, path, fetchedHere); });
}

void DialogDownloadMessageBox::onSignature(QNetworkReply* reply, const QString& path, bool fetchedHere)
{
    reply->deleteLater();
    if (closing)
        return;
    // An answer for a download that a retry has replaced meanwhile concerns no file of ours now.
    if (fetchedHere && (!manager || manager->outputPath() != path))
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray signature =
        reply->error() == QNetworkReply::NoError && status == 200 ? reply->read(kMaxSignatureBytes) : QByteArray();
    if (!InstallerSignature::verifyFile(path, signature, TelemetrySettings::updateSigningPublicKey())) {
        qWarning() << Q_FUNC_INFO << "installer not verified:" << QFileInfo(path).fileName();
        // What this dialog fetched goes; a file the user had before stays, unopened.
        if (fetchedHere)
            manager->discardDownload();
        downloadFail();
        return;
    }
    const QString installer = fetchedHere ? keptInstaller() : path;
    if (installer.isEmpty())
        return downloadFail();
    SystemOpener::open(installer);
    QTimer::singleShot(1, this, &DialogDownloadMessageBox::closeDialog);
}

QString DialogDownloadMessageBox::keptInstaller()
{
    const QString kept = manager ? manager->keepDownload() : QString();
    if (!kept.isEmpty())
        ui->labelDownloadFileName->setText(kept);
    return kept;
}

void DialogDownloadMessageBox::on_btnRefresh_clicked()
{
    startDownload(alternateUrl);
    ui->btnRefresh->hide();
}

void DialogDownloadMessageBox::on_btnClose_clicked()
{
    reject();
}

void DialogDownloadMessageBox::reject()
{
    if (manager)
        manager->downloadStop();
    // A signature still on its way must not open anything once the user has closed the dialog.
    closing = true;
    QDialog::reject();
}

void DialogDownloadMessageBox::closeDialog()
{
    close();
}
