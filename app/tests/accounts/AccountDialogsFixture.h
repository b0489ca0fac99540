#pragma once

#include "accounts/dialogs/CdnAccountPage.h"
#include "accounts/dialogs/CdnAccountRemoval.h"
#include "accounts/store/CdnStreamingManager.h"
#include "accounts/signin/KIVCdnSettings.h"
#include "devices/QtLogCapture.h"
#include "foundation/SettingFiles.h"
#include "perftest/WidgetTestPhase3.h"
#include "support/AppTestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

// Clicks a dialog's button found by object name.
inline void click(QWidget& dialog, const char* name)
{
    auto* button = dialog.findChild<QAbstractButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// The capture page as the account dialogs see it: records each call in order and keeps its
// account combo as a list; the removal goes through the store as the page's does.
class FakeAccountPage : public CdnAccountPage {
public:
    QStringList calls;
    QStringList combo;
    int current = -1;
    int previewMode = 2;
    QList<double> rates;
    int rateReads = 0;

    void addCdnItemCallback(QString name) override
    {
        calls << QStringLiteral("add:") + name;
        combo << name;
        current = int(combo.size()) - 1;
    }
    void renameCdnItemCallback(QString text) override
    {
        calls << QStringLiteral("rename:") + text;
        if (current >= 0)
            combo[current] = text;
    }
    void onRemoveCdnCallback() override
    {
        calls << QStringLiteral("remove");
        CdnAccountRemoval::removeSelectedAccount();
        if (current >= 0)
            combo.removeAt(current);
        current = 0;
    }
    int getPreviewMode() override { return previewMode; }
    std::unique_ptr<QWidget> bandwidthBusyScreen() override { return std::make_unique<WidgetTestPhase3>(); }
    void onBtnMultiClicked() override { calls << QStringLiteral("multi"); }
    void onBtnSingleClicked() override { calls << QStringLiteral("single"); }
    int addSnowVideoTestSource() override
    {
        calls << QStringLiteral("add-source");
        return 7;
    }
    void removeSnowVideoTestSource(int id) override { calls << QStringLiteral("remove-source:%1").arg(id); }
    // Runs inside the start of a bandwidth test, as the page's network message would.
    std::function<void()> onStartTest;
    void startMeasureStreamingBandwidth() override
    {
        calls << QStringLiteral("start-test");
        if (onStartTest)
            onStartTest();
    }
    void stopMeasureStreamingBandwidth() override { calls << QStringLiteral("stop-test"); }
    double getStreamingUploadBitrate() override { return rates.value(rateReads++, 0.0); }
    void changeStreamingDefaultProfile(int quality) override { calls << QStringLiteral("profile:%1").arg(quality); }
};

// Records the pages that the dialogs open in the browser.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    UrlRecorder()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    ~UrlRecorder() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

// A private home with the account store on its secrets file, a fake capture page and the
// recorded browser; modal dialogs opened by the code under test are answered through
// BREVANT_NOVA_TEST_ANSWERS.
class AccountDialogsTest : public testing::Test {
protected:
    AppTestEnvironment env;
    CdnStreamingManager* store = CdnStreamingManager::getInstance();
    FakeAccountPage page;
    UrlRecorder urls;
    QtLogCapture log;
    qint64 now = 1700000000;
    QTranslator english;

    void SetUp() override
    {
        store->setClock([this] { return now++; });
        ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
        QCoreApplication::installTranslator(&english);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&english);
        store->setClock(nullptr);
        qunsetenv("BREVANT_NOVA_TEST_ANSWERS");
    }

    static void answer(const char* answers) { qputenv("BREVANT_NOVA_TEST_ANSWERS", answers); }

    static void setSetting(const KIVCdnSettings::Entry& entry, const QVariant& value)
    {
        QSettings settings(BREvantNova::getCommonSettingsFilePath(), QSettings::NativeFormat);
        settings.setValue(QLatin1String(entry.key), value);
    }

    // Adds and selects an account, and lists it on the fake page.
    QString addAccount(const QString& account, const QString& shown)
    {
        store->insertCdnLoginGroupKey(account);
        store->updateCurrentLoginCdnIndex(int(store->getCdnLoginGroupKeyList().size()) - 1);
        page.combo << shown;
        page.current = int(page.combo.size()) - 1;
        return account;
    }

    // A field of the selected account as the file holds it.
    QVariant stored(const QString& key) const
    {
        QSettings file(env.settingsFile(QStringLiteral("cdn_streaming")), QSettings::NativeFormat);
        return file.value(selectedGroup() + QLatin1Char('/') + key);
    }

    // The account key of the selected account, read from the file.
    QString selectedGroup() const
    {
        QSettings file(env.settingsFile(QStringLiteral("cdn_streaming")), QSettings::NativeFormat);
        const QString entry = store->getCdnLoginGroupKeyList().value(store->getCurrentLoginCdnIndex());
        return file.value(entry + QStringLiteral("/CdnLoginKey")).toString();
    }

    // Runs the dialog modally after act has run inside its loop.
    static int runWith(QDialog& dialog, const std::function<void()>& act)
    {
        QTimer::singleShot(50, &dialog, act);
        return dialog.exec();
    }

    // No log line holds any of the secrets.
    void expectLogHoldsNone(const QStringList& secrets) const
    {
        for (const QtLogCapture::Line& line : log.lines()) {
            for (const QString& secret : secrets)
                EXPECT_FALSE(line.text.contains(secret)) << line.text.toStdString();
        }
    }
};
