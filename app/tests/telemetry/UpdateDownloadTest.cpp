/*
 * Drives the update download from the formatting helpers up to the dialogs, against a loopback
 * HTTPS service and a private home folder. The fixture puts the test key's public half into the
 * settings, so an installer signed with that key passes and one signed by another key or not
 * signed at all is refused. A recording xdg-open, placed first on PATH, writes down what would
 * have been opened, and the tests read that log to learn the outcome. Downloads run on the event
 * loop, so the tests wait for a log line, a signal or the retry button and then compare the files
 * on disk. The routes, the settings and the key must be in place before a dialog is shown.
 */
#include "telemetry/SigningKey.h"
#include "KivTestEngine.h"
#include "media/KivMediaController.h"
#include "telemetry/TelemetryFixture.h"

#include "telemetry/DialogDeviceUpgradeDetect.h"
#include "telemetry/DialogDownloadMessageBox.h"
#include "telemetry/DialogDownloadMessageBoxForm.h"
#include "telemetry/InstallerSignature.h"
#include "telemetry/SoftwareDownloadManager.h"

#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// 23 bytes of text and 300000 of filler. Comparisons are made over the full content, so a
// truncated file would show.
const QByteArray kInstaller = QByteArray("BREVANT-NOVA-INSTALLER-") + QByteArray(300000, 'x');

// Installers are served and handed to the desktop through a recording xdg-open first on PATH.
class UpdateDownloadTest : public TelemetryFixture {
protected:
    SigningKey key;
    // Read when the fixture is constructed, before SetUp() changes PATH, so that TearDown() can
    // put the original value back for later tests in this process.
    QByteArray savedPath = qgetenv("PATH");

    void SetUp() override
    {
        // The base part comes first: it starts the service and writes the settings that the rest
        // of this function and the tests build on.
        TelemetryFixture::SetUp();
        ASSERT_TRUE(key.isValid());
        // Downloads are checked against this setting, so signatures made with key are the ones
        // that pass.
        setCommon("update_signing_public_key", QString::fromLatin1(key.publicPem()));
        const QString bin = env.root() + "/bin";
        // The script appends each argument as a line of its own. A call with one argument adds one
        // line, so the number of lines in the log shows both repeated openings and stray
        // arguments.
        AppTestEnvironment::writeFile(bin + "/xdg-open",
                                      "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"" +
                                          openedLog().toUtf8() + "\"\n");
        QFile::setPermissions(bin + "/xdg-open", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The folder goes in front of the saved value, so a program looked up by name is found
        // here before any installed xdg-open, while the other programs stay reachable.
        qputenv("PATH", QFile::encodeName(bin) + ":" + savedPath);
    }

    void TearDown() override { qputenv("PATH", savedPath); }

    QString openedLog() const { return env.root() + "/opened.txt"; }
    QStringList opened() const
    {
        return QString::fromUtf8(AppTestEnvironment::readFile(openedLog())).split('\n', Qt::SkipEmptyParts);
    }
    QString url(const QString& path) const { return server.baseUrl() + path; }

    // A null signature leaves the ".sig" address without a route, which is how a test serves an
    // unsigned installer. The check is for null, so an empty but non-null array would still be
    // served as a signature.
    void serveInstaller(const QString& path, const QByteArray& signature)
    {
        server.route("GET", path, 200, kInstaller);
        if (!signature.isNull())
            server.route("GET", path + ".sig", 200, signature);
    }
};

// Every file below root, relative.
QStringList filesBelow(const QString& root)
{
    QStringList files;
    // Hidden files are included, because a download that escaped under a name such as .profile
    // would otherwise go unnoticed. Directories themselves are not listed.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = QDir(root).relativeFilePath(it.next());
        // The test's own key files, programs and log are no download.
        if (!file.startsWith("tmp/") && !file.startsWith("bin/") && file != "opened.txt")
            files << file;
    }
    // The order in which a directory is walked is not defined, so the list is sorted to be
    // comparable with a literal one.
    files.sort();
    return files;
}

} // namespace

TEST(DownloadTexts, SizesSpeedsAndRemainingTimes)
{
    // Sizes step by 1000. The unit is chosen before rounding: 999999 is still below a million, so
    // it prints as 1000.0 Kb and not as 1.0 Mb.
    const std::pair<qint64, const char*> sizes[] = {{0, "0.0 bytes"},  {500, "500.0 bytes"}, {999, "999.0 bytes"},
                                                    {1000, "1.0 Kb"},  {1500, "1.5 Kb"},      {999999, "1000.0 Kb"},
                                                    {1000000, "1.0 Mb"}, {2500000000, "2.5 Gb"}};
    for (const auto& [bytes, text] : sizes)
        EXPECT_EQ(SoftwareDownloadManager::fileSizeFormat(bytes), text) << bytes;
    // Speeds step by 1024, unlike the sizes above: 1023 stays in bytes and 1024 becomes 1.0 KB.
    // The LAB_ words are text keys, expected here as they stand.
    const std::pair<double, const char*> speeds[] = {
        {1023, "1023.0 bytes / LAB_UNIT_SECOND"}, {1024, "1.0 KB / LAB_UNIT_SECOND"},
        {2048, "2.0 KB / LAB_UNIT_SECOND"}, {1048576, "1.0 MB / LAB_UNIT_SECOND"}};
    for (const auto& [rate, text] : speeds)
        EXPECT_EQ(SoftwareDownloadManager::speedUnitFormat(rate), text) << rate;
    // Parts that are zero are dropped, also in the middle: 7230 is 2 hours, 0 minutes and 30
    // seconds and shows no minutes. Zero and negative times both read as complete.
    const std::pair<int, const char*> times[] = {
        {0, "LAB_UPLOAD_COMPLETE"},
        {-5, "LAB_UPLOAD_COMPLETE"},
        {59, "LAB_REAMIN 59 LAB_UNIT_SECOND"},
        {60, "LAB_REAMIN 1 LAB_UNIT_MIMUTE"},
        {125, "LAB_REAMIN 2 LAB_UNIT_MIMUTE 5 LAB_UNIT_SECOND"},
        {3600, "LAB_REAMIN 1 LAB_UNIT_HOUR"},
        {3659, "LAB_REAMIN 1 LAB_UNIT_HOUR 59 LAB_UNIT_SECOND"},
        {3661, "LAB_REAMIN 1 LAB_UNIT_HOUR 1 LAB_UNIT_MIMUTE 1 LAB_UNIT_SECOND"},
        {7230, "LAB_REAMIN 2 LAB_UNIT_HOUR 30 LAB_UNIT_SECOND"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(SoftwareDownloadManager::timeFormat(seconds), text) << seconds;
}

TEST_F(UpdateDownloadTest, FileNamesBecomeOneSafeComponentInsideDownloads)
{
    // The path is decoded before its last component is taken, so "..%2F..%2Fx" gives x, and a
    // decoded backslash separates like a slash. A name that starts with a dot, or no name at all,
    // gives an empty result.
    const std::pair<const char*, const char*> names[] = {
        {"/rel/setup.run", "setup.run"},       {"/rel/..%2F..%2Fx", "x"},   {"/rel/%2Fetc%2Fpasswd", "passwd"},
        {"/rel/a%5Cb.run", "b.run"},           {"/rel/..", ""},            {"/rel/.hidden", ""},
        {"/rel/", ""},                         {"/rel/%2E%2E", ""},        {"/rel/nova%20setup.run", "nova setup.run"}};
    for (const auto& [path, name] : names) {
        const QString saved = SoftwareDownloadManager::saveFileName(QUrl(url(path)));
        // Where no name is expected the whole result must be empty; returning the bare Downloads
        // folder would fail here.
        EXPECT_EQ(saved, *name ? downloads() + "/" + name : QString()) << path;
    }
}

TEST_F(UpdateDownloadTest, HostileNamesAreFetchedIntoDownloadsOnly)
{
    for (const char* path : {"/rel/..%2F..%2Fx", "/rel/%2Fetc%2Fpasswd", "/rel/..%2F.profile"}) {
        // The service reads the target with "%2F" either kept or decoded: both spellings answer.
        server.route("GET", path, 200, "data");
        server.route("GET", QUrl::fromPercentEncoding(path), 200, "data");
        SoftwareDownloadManager manager;
        // Both outcomes are watched, because a name may be refused or cleaned up; what counts is
        // where files end up.
        QSignalSpy finished(&manager, &SoftwareDownloadManager::dloadFinished);
        QSignalSpy failed(&manager, &SoftwareDownloadManager::dloadFail);
        manager.execute(QUrl(url(path)));
        ASSERT_TRUE(waitFor([&] { return finished.size() + failed.size() > 0; })) << path;
        if (!finished.isEmpty()) {
            // A finished download is then claimed through keepDownload(), which must give a
            // non-empty result.
            EXPECT_FALSE(manager.keepDownload().isEmpty()) << path;
        }
    }
    // The whole home is compared, not only Downloads, so a file written anywhere else fails the
    // test. The third address leaves nothing behind, since .profile starts with a dot.
    EXPECT_EQ(filesBelow(env.root()), QStringList({"config/Brevant Nova/common_setting", "home/Downloads/passwd",
                                                   "home/Downloads/x"}));
}

TEST_F(UpdateDownloadTest, AddressesOutsideTheDownloadHostsAreRefused)
{
    for (const QString& address : {QString("http://127.0.0.1:%1/rel/a.run").arg(server.port()),
                                   QString("https://localhost:%1/rel/a.run").arg(server.port())}) {
        SoftwareDownloadManager manager;
        QSignalSpy failed(&manager, &SoftwareDownloadManager::dloadFail);
        manager.execute(QUrl(address));
        // wait() counts only signals that arrive after it has begun, so the failure must be
        // reported from the event loop, after execute() has returned.
        EXPECT_TRUE(failed.wait(5000)) << address.toStdString();
    }
    // The refusal comes before any traffic: not even the signature is asked for.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(UpdateDownloadTest, SignedInstallerIsDownloadedVerifiedAndOpened)
{
    serveInstaller("/rel/nova-setup.run", key.sign(kInstaller));
    DialogDownloadMessageBox dialog(nullptr, QUrl(url("/rel/nova-setup.run")), QUrl(url("/alt/nova-setup.run")));
    const QString target = downloads() + "/nova-setup.run";
    EXPECT_EQ(dialog.form()->labelDownloadFileName->text(), target);
    // isHidden() is used because the dialog is not shown yet; isVisible() would be false for every
    // child at this point and prove nothing.
    EXPECT_TRUE(dialog.form()->btnRefresh->isHidden());
    dialog.show();
    ASSERT_TRUE(waitFor([&] { return !opened().isEmpty(); }));
    EXPECT_EQ(opened(), QStringList({target})) << "one argument: the file";
    EXPECT_EQ(AppTestEnvironment::readFile(target), kInstaller);
    // The log line can appear before the dialog has reacted to the opening, so the closing is
    // waited for as well.
    EXPECT_TRUE(waitFor([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.form()->progressBarPercent->value(), 100);

    // Present from this attempt, the file is checked again and opened without a download.
    const qsizetype fetched = server.requestsTo("/rel/nova-setup.run").size();
    DialogDownloadMessageBox again(nullptr, QUrl(url("/rel/nova-setup.run")), QUrl(url("/alt/nova-setup.run")));
    again.show();
    // The log is appended to, so the second opening makes two lines.
    ASSERT_TRUE(waitFor([&] { return opened().size() == 2; }));
    // An unchanged request count shows that the file on disk was used again.
    EXPECT_EQ(server.requestsTo("/rel/nova-setup.run").size(), fetched);
}

TEST_F(UpdateDownloadTest, WrongOrMissingSignatureDeletesTheFileAndOffersTheRetry)
{
    // A well-formed signature from the wrong key. It tells a check against the configured key from
    // a mere check that some signature exists.
    SigningKey stranger;
    serveInstaller("/rel/forged.run", stranger.sign(kInstaller));
    // A null signature registers no ".sig" route, so asking for it fails.
    serveInstaller("/rel/unsigned.run", QByteArray());
    for (const char* path : {"/rel/forged.run", "/rel/unsigned.run"}) {
        DialogDownloadMessageBox dialog(nullptr, QUrl(url(path)), QUrl(url("/alt/x.run")));
        dialog.show();
        ASSERT_TRUE(waitFor([&] { return dialog.form()->btnRefresh->isVisible(); })) << path;
        EXPECT_EQ(dialog.form()->labelDownloadSpeed->text(), "LAB_DOWNLOAD_FAILED");
        // The button may show before the file is gone, so the deletion gets its own wait.
        EXPECT_TRUE(waitFor([&] { return filesBelow(downloads()).isEmpty(); })) << path;
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays for the retry";
    }
    EXPECT_TRUE(opened().isEmpty());

    // A file of that name that the user had before is neither opened nor deleted.
    AppTestEnvironment::writeFile(downloads() + "/forged.run", "the user's own file");
    DialogDownloadMessageBox present(nullptr, QUrl(url("/rel/forged.run")), QUrl(url("/alt/x.run")));
    present.show();
    ASSERT_TRUE(waitFor([&] { return present.form()->btnRefresh->isVisible(); }));
    // This is the counterpart of the deletion above: a refused file is removed only if this
    // download brought it.
    EXPECT_EQ(AppTestEnvironment::readFile(downloads() + "/forged.run"), "the user's own file");
    EXPECT_TRUE(opened().isEmpty());
    // A missing file, an empty path and a key text that is no PEM must each give false; none of
    // them may count as verified.
    EXPECT_FALSE(InstallerSignature::verifyFile(downloads() + "/none", "sig", key.publicPem()));
    EXPECT_FALSE(InstallerSignature::verifyFile(QString(), "sig", "no key"));
}

TEST_F(UpdateDownloadTest, FailedDownloadShowsTheFailureAndRetriesFromTheAlternateAddress)
{
    // Only the alternate address has a route, so the first attempt is answered with a 404.
    serveInstaller("/alt/nova-setup.run", key.sign(kInstaller));
    DialogDownloadMessageBox dialog(nullptr, QUrl(url("/rel/nova-setup.run")), QUrl(url("/alt/nova-setup.run")));
    dialog.show();
    ASSERT_TRUE(waitFor([&] { return dialog.form()->btnRefresh->isVisible(); }));
    EXPECT_EQ(dialog.form()->labelDownloadSpeed->text(), "LAB_DOWNLOAD_FAILED");
    // The error page has a body too; it must not be stored under the installer's name.
    EXPECT_FALSE(QFile::exists(downloads() + "/nova-setup.run")) << "a 404 page is no release file";
    QTest::mouseClick(dialog.form()->btnRefresh, Qt::LeftButton);
    // Checked without waiting: the button is hidden by the time the click returns, so one failure
    // cannot start two retries.
    EXPECT_TRUE(dialog.form()->btnRefresh->isHidden());
    ASSERT_TRUE(waitFor([&] { return !opened().isEmpty(); }));
    // The count is for the installer's own path; the ".sig" request goes to a different one.
    EXPECT_EQ(server.requestsTo("/alt/nova-setup.run").size(), 1);
    EXPECT_EQ(opened(), QStringList({downloads() + "/nova-setup.run"}));
}

// The retry after a refused file fetches under the name the service chose: whatever it brings, the
// user's file of that name keeps its content, and a good installer lands beside it inside Downloads.
TEST_F(UpdateDownloadTest, RetryNeverReplacesAFileAlreadyInDownloads)
{
    SigningKey stranger;
    // One round: name is the file the user already has and alternate the address of the retry.
    // alsoPresent lists further files of the user, files the full content of Downloads afterwards
    // in sorted order, and opened the name handed to the desktop, empty when nothing may be
    // opened.
    struct Case {
        const char* name;
        const char* alternate;
        bool signedByUs;
        QStringList alsoPresent;
        QStringList files;
        QString opened;
    };
    // A taken name gets the first free number before its extension: with nova-setup.run and
    // nova-setup (1).run present, the installer lands as nova-setup (2).run. A name without an
    // extension gets it at the end, as in x (1). Numbered names sort before the plain .run name,
    // because a space sorts before a dot.
    const Case cases[] = {
        {"nova-setup.run", "/alt/nova-setup.run", false, {}, {"nova-setup.run"}, {}},
        {"nova-setup.run", "/alt/nova-setup.run", true, {}, {"nova-setup (1).run", "nova-setup.run"},
         "nova-setup (1).run"},
        {"nova-setup.run", "/alt/nova-setup.run", true, {"nova-setup (1).run"},
         {"nova-setup (1).run", "nova-setup (2).run", "nova-setup.run"}, "nova-setup (2).run"},
        {"x", "/alt/..%2F..%2Fx", false, {}, {"x"}, {}},
        {"x", "/alt/..%2F..%2Fx", true, {}, {"x", "x (1)"}, "x (1)"},
        {"passwd", "/alt/%2Fetc%2Fpasswd", true, {}, {"passwd", "passwd (1)"}, "passwd (1)"},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.alternate) + (c.signedByUs ? " signed" : " forged");
        // The rounds share one home. A file left from the round before would shift the numbering,
        // and an old log line would end the wait for the opening too early.
        QDir(downloads()).removeRecursively();
        QFile::remove(openedLog());
        const QByteArray signature = (c.signedByUs ? key : stranger).sign(kInstaller);
        // The service reads the target with "%2F" either kept or decoded: both spellings answer.
        serveInstaller(c.alternate, signature);
        // Where the address holds no escapes this sets the same routes again with the same
        // answers.
        serveInstaller(QUrl::fromPercentEncoding(c.alternate), signature);
        const QString users = downloads() + "/" + c.name;
        QStringList present = c.alsoPresent;
        present << c.name;
        for (const QString& name : present)
            AppTestEnvironment::writeFile(downloads() + "/" + name, "the user's own file");

        // The user's file is checked first, refused for want of a signature, and the retry offered.
        DialogDownloadMessageBox dialog(nullptr, QUrl(url(QStringLiteral("/rel/") + c.name)), QUrl(url(c.alternate)));
        dialog.show();
        ASSERT_TRUE(waitFor([&] { return dialog.form()->btnRefresh->isVisible(); })) << label;
        QTest::mouseClick(dialog.form()->btnRefresh, Qt::LeftButton);
        if (c.opened.isEmpty()) {
            // The click hides the button, so seeing it again means that the retry has failed too.
            ASSERT_TRUE(waitFor([&] { return dialog.form()->btnRefresh->isVisible(); })) << label;
            EXPECT_TRUE(opened().isEmpty()) << label;
        } else {
            ASSERT_TRUE(waitFor([&] { return !opened().isEmpty(); })) << label;
            EXPECT_EQ(opened(), QStringList({downloads() + "/" + c.opened})) << label;
            EXPECT_EQ(AppTestEnvironment::readFile(downloads() + "/" + c.opened), kInstaller) << label;
        }
        // Checked in signed and forged rounds alike: a good signature gives no right to replace
        // the user's file.
        EXPECT_EQ(AppTestEnvironment::readFile(users), QByteArray("the user's own file")) << label;
        // The settings file is the one other file expected in the home. "config" sorts before
        // "home", so the list is already in the order that filesBelow() returns.
        QStringList expected{"config/Brevant Nova/common_setting"};
        for (const QString& file : c.files)
            expected << "home/Downloads/" + file;
        EXPECT_EQ(filesBelow(env.root()), expected) << label << ": nothing else, nowhere else";
    }
}

TEST_F(UpdateDownloadTest, ClosingMidDownloadDeletesThePartialFile)
{
    // The download must still be running when the dialog is closed, so this route is set not to
    // complete.
    server.hang("GET", "/rel/slow.run");
    // Created on the heap so that the dialog can be destroyed in the middle of the test while
    // events are still processed afterwards.
    auto* dialog = new DialogDownloadMessageBox(nullptr, QUrl(url("/rel/slow.run")), QUrl(url("/alt/slow.run")));
    dialog->show();
    ASSERT_TRUE(waitForRequests(1));
    // Unfinished data already lies in Downloads. Waiting for it makes sure that there is something
    // to delete.
    ASSERT_TRUE(waitFor([&] { return !filesBelow(downloads()).isEmpty(); }));
    QTest::mouseClick(dialog->form()->btnClose, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // There is no wait here: the partial file must be gone when the click returns, not at some
    // later time.
    EXPECT_EQ(filesBelow(downloads()), QStringList());
    delete dialog;
    // Gives late events of the cancelled download time to run after the dialog is deleted; they
    // must neither crash nor open a file.
    QTest::qWait(200);
    EXPECT_TRUE(opened().isEmpty());
}

TEST_F(UpdateDownloadTest, UpdateListShowsTheReleasesAndDownloadsTheChosenRow)
{
    serveInstaller("/rel/nova-1.3.0.run", key.sign(kInstaller));
    SoftwareInfo app;
    app.model = "Brevant Nova";
    app.version = "1.3.0";
    // The value 1 adds " (Beta)" to the model shown in the row, while the 2 of the firmware entry
    // does not.
    app.showBeta = 1;
    app.description = "Faster start";
    app.downloadGlobal = url("/rel/nova-1.3.0.run");
    app.downloadFtp = url("/alt/nova-1.3.0.run");
    SoftwareInfo firmware;
    firmware.model = "GC573";
    firmware.version = "1.0.2.0";
    firmware.showBeta = 2;
    firmware.description = "Audio fix";
    DialogDeviceUpgradeDetect list;
    list.setData({app, firmware});
    QListWidget* rows = list.form()->listWidgetDevicesList;
    ASSERT_EQ(rows->count(), 2);
    // Filling the list selects the first row by itself, which is why its description shows before
    // any click.
    EXPECT_EQ(rows->currentRow(), 0);
    EXPECT_EQ(list.form()->textEditUpdateInfo->toPlainText(), "Faster start");
    // Each row is a widget set on its list item. The cast gives null if the cell is missing or of
    // another type, and that is checked before use.
    auto* first = qobject_cast<WidgtDeviceUpgradeCell*>(rows->itemWidget(rows->item(0)));
    auto* second = qobject_cast<WidgtDeviceUpgradeCell*>(rows->itemWidget(rows->item(1)));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->labelDeviceModel->text(), "Brevant Nova (Beta)");
    EXPECT_EQ(second->labelDeviceModel->text(), "GC573");
    EXPECT_EQ(second->labelVersion->text(), "1.0.2.0");
    rows->setCurrentRow(1);
    EXPECT_EQ(list.form()->textEditUpdateInfo->toPlainText(), "Audio fix");

    list.show();
    // The second row is selected at this point, but the button belongs to the first; the download
    // follows the button's own row and not the selection.
    QTest::mouseClick(first->btnFirmwareDownload, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !opened().isEmpty(); }));
    EXPECT_EQ(opened(), QStringList({downloads() + "/nova-1.3.0.run"}));
    QTest::mouseClick(list.form()->btnUpgradeLater, Qt::LeftButton);
    EXPECT_FALSE(list.isVisible());
    // An empty list has to clear the description as well, or the text of a removed release would
    // remain.
    list.setData({});
    EXPECT_EQ(rows->count(), 0);
    EXPECT_EQ(list.form()->textEditUpdateInfo->toPlainText(), "");
}

TEST_F(UpdateDownloadTest, ANewerReleaseOfTheVersionServiceIsListedAndItsDownloadOpened)
{
    // The engine is started before the controller, which is the object that sends the query in
    // this test.
    KivTestEngine::start();
    setCommon("version_service_host", hostAndPort());
    serveInstaller("/rel/nova-9.0.1.run", key.sign(kInstaller));
    // The reply is an array with one release. Both addresses are filled in by a single arg() call,
    // so text inserted for the first is never searched for placeholders again.
    server.route("POST", "/event/api/software_api.php", 200,
                 QStringLiteral(R"([{"version":"9.0.1","description":"Big update","download_global":"%1",)"
                                R"("download_ftp":"%2","show_download":"1"}])")
                     .arg(url("/rel/nova-9.0.1.run"), url("/alt/nova-9.0.1.run"))
                     .toUtf8());
    KivMediaController controller;
    controller.queryAppVersion();
    // Attached before the request is made, so the answer cannot slip past the spy.
    QSignalSpy answered(&controller, &KivMediaController::queryAppVersionFinish);
    controller.requestLatestAppVersion();
    ASSERT_TRUE(answered.wait(20000));
    // The parsed release is read from the shared store and not from the signal, and is then passed
    // to the dialog as it is.
    const QList<SoftwareInfo> newer = SoftwareInfoParserUtility::getInstance()->getAppInfoList();
    ASSERT_EQ(newer.size(), 1);

    DialogDeviceUpgradeDetect list;
    list.setData(newer);
    list.show();
    QListWidget* rows = list.form()->listWidgetDevicesList;
    auto* row = qobject_cast<WidgtDeviceUpgradeCell*>(rows->itemWidget(rows->item(0)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->labelVersion->text(), "9.0.1");
    EXPECT_EQ(list.form()->textEditUpdateInfo->toPlainText(), "Big update");
    // From here on the path is the one of the previous test: download, signature check, opening.
    QTest::mouseClick(row->btnFirmwareDownload, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !opened().isEmpty(); }));
    EXPECT_EQ(opened(), QStringList({downloads() + "/nova-9.0.1.run"}));
    EXPECT_EQ(AppTestEnvironment::readFile(downloads() + "/nova-9.0.1.run"), kInstaller);
}
