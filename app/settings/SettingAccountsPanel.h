#pragma once

#include "accounts/dialogs/CdnAccountPage.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class KIVCdnYoutube;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The settings page's accounts panel: the first stored YouTube account, added by a sign-in in the
// browser or removed, with the capture page's platform list kept in step.
class SettingAccountsPanel : public QObject, public CdnSharePage {
    Q_OBJECT

public:
    using ClientFactory = std::function<std::unique_ptr<KIVCdnYoutube>()>;
    // What the panel changes on the capture page: an entry added and selected, or the entry at a
    // position of the login order removed.
    struct CapturePageList {
        std::function<void(const QString&)> add;
        std::function<void(int)> remove;
    };

    SettingAccountsPanel();
    ~SettingAccountsPanel() override;

    void bind(QWidget* root, CapturePageList list);
    void setCapturePageList(CapturePageList list) { captureList = std::move(list); }
    void updateCdnShareStatus();
    void logoutYoutube() override;
    // Tests sign in with a scripted client; null restores the real one.
    static void setClientFactory(ClientFactory factory);

public Q_SLOTS:
    void showLogoutDialog();

private:
    struct Row {
        QLineEdit* name = nullptr;
        QLabel* spacer = nullptr;
        QPushButton* button = nullptr;
    };
    void showRow(Row& row, const QString& key);
    void addYoutubeAccount();

    Row youtube;
    Row facebook;
    QString youtubeKey;
    QString facebookKey;
    CapturePageList captureList;
};
