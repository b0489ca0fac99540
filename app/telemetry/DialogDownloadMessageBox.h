#pragma once

#include <QDialog>
#include <QPointer>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class SoftwareDownloadManager;
class Ui_DialogDownloadMessageBox;

// Downloads one release file into Downloads, shows its progress, and hands the installer to the
// desktop once its detached signature (address + ".sig") verifies; a failing download is deleted,
// and a verified one takes a free name beside any file already there.
class DialogDownloadMessageBox : public QDialog {
    Q_OBJECT

public:
    DialogDownloadMessageBox(QWidget* parent, const QUrl& primary, const QUrl& alternate);
    ~DialogDownloadMessageBox() override;

    Ui_DialogDownloadMessageBox* form() const { return ui.get(); }

public Q_SLOTS:
    void downloadInfo(int percent, QString speedUnit, QString leftTime, QString receivedFileSize,
                      QString totalFileSize);
    void downloadFail();
    void downloadFinish();
    void on_btnRefresh_clicked();
    void on_btnClose_clicked();
    void closeDialog();
    void reject() override;

private:
    void startDownload(const QUrl& url);
    // Fetches the signature of the file at path, which came from url, then verifies and opens it.
    void handOver(const QUrl& url, const QString& path, bool fetchedHere);
    void onSignature(QNetworkReply* reply, const QString& path, bool fetchedHere);
    // The verified download under its final name; empty when it could not be placed.
    QString keptInstaller();

    std::unique_ptr<Ui_DialogDownloadMessageBox> ui;
    QUrl primaryUrl;
    QUrl alternateUrl;
    QUrl currentUrl;
    QString targetPath;
    QPointer<SoftwareDownloadManager> manager;
    QNetworkAccessManager* signatureFetch = nullptr;
    bool closing = false;
};
