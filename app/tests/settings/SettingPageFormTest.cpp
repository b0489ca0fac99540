/*
 * Binds the settings page to its real forms and checks the general side of it: names and fixed
 * positions, tabs, stored settings, folders, reset, links, the update check, and how its texts
 * look. A test builds a SettingPageFixture, works its widgets and reads the result from the
 * settings file through a separate QSettings object. Handing the first fixture's env to a second
 * one keeps the stored files, which is how a restart is imitated. Dialogs open inside the click
 * that causes them, so a ModalAnswers must exist before that click. The last tests run once per
 * language and judge rendered pictures.
 */
#include "SettingPageFixture.h"
#include "SettingListedDevices.h"

#include "devices/QtLogCapture.h"
#include "settings/SettingDevicePanels.h"
#include "settings/SettingFolders.h"
#include "settings/SettingsReset.h"
#include "support/CutTexts.h"
#include "support/InEachLanguage.h"
#include "support/KeepScreenshot.h"
#include "support/PictureGrey.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSize>
#include <QTest>
#include <QTranslator>

#include "foundation/SoftwareInfoParserUtility.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const char* const kMovedCopyrights[] = {"labelRD47KivoraCopyRight", "labelLB24KivoraCopyRight", "labelRT61KivoraCopyRight",
                                        "labelRM22KivoraCopyRight", "labelSC54KivoraCopyRight", "labelSC74KivoraCopyRight",
                                        "labelSC76KivoraCopyRight", "labelSC56KivoraCopyRight", "labelSC54FKivoraCopyRight",
                                        "labelWC07KivoraCopyRight", "labelRT62KivoraCopyRight"};

// A key that was never stored gives an invalid value, and the tests use isValid() to tell that
// from a stored empty or false one.
QVariant common(const char* key)
{
    return QSettings(SettingPage::getCommonSettingsFilePath(), QSettings::NativeFormat).value(key);
}

// Records the addresses that the page hands to the platform's URL handler.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // The handler is called through its slot name, so record() must stay a slot under that name,
    // and the class needs the moc file included further down. Only https addresses come here.
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "record"); }
    // The handler keeps a pointer to this object, so it has to be unset before the object is gone.
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> urls;
public Q_SLOTS:
    void record(const QUrl& url) { urls.append(url); }
};

} // namespace

TEST(SettingPageForms, BindingTheRealFormsFindsEveryNameAndPlacesTheFixedParts)
{
    // Started before the fixture, because the warnings about missing names come while the page is
    // being bound.
    QtLogCapture log;
    SettingPageFixture f;
    EXPECT_EQ(log.count(QStringLiteral("the form lacks")), 0);
    ASSERT_NE(f.find<QLabel>("labelAppVersion"), nullptr);
    EXPECT_EQ(f.find<QLabel>("labelAppVersion")->text(), QStringLiteral("v1.2.80"));
    // The host is never shown in this test, so isVisible() would be false for everything;
    // isVisibleTo() asks whether the widget would show along with its form.
    EXPECT_FALSE(f.find<QWidget>("widgetTypeDevices")->isVisibleTo(f.form));

    const int rt60bY = f.find<QLabel>("labelRT60BKivoraCopyRight")->y();
    // The labels hang from the bottom at a fixed distance: for a height of 600 the general one
    // goes to 525, 75 above the end, and those of the device panels to 492, 108 above it.
    f.page->reSizeTo(600);
    EXPECT_EQ(f.find<QLabel>("labelKivoraCopyRight")->y(), 525);
    for (const char* name : kMovedCopyrights) {
        ASSERT_NE(f.find<QLabel>(name), nullptr) << name;
        EXPECT_EQ(f.find<QLabel>(name)->y(), 492) << name;
    }
    EXPECT_EQ(f.find<QLabel>("labelRT60BKivoraCopyRight")->y(), rt60bY);

    f.page->updateAppUpgardeState();
    EXPECT_EQ(f.find<QPushButton>("btnAboutCheckUpdate")->text(), QCoreApplication::translate("SettingPage", "LAB_DOWNLOAD_UPDATE"));
}

TEST(SettingPageForms, AFormLackingObjectsLogsThemAndThePageStillWorks)
{
    QtLogCapture log;
    // The callback runs after both forms are loaded and before the page binds to them, so the
    // binding meets forms that really lack these objects.
    SettingPageFixture f([](QWidget* leftBar, QWidget* page) {
        for (const char* name : {"cbSenseResolution", "rbRD47HdcpEnable", "labelAppVersion", "sliderSC52ColorHue"})
            delete page->findChild<QWidget*>(QString::fromLatin1(name));
        delete leftBar->findChild<QWidget*>(QStringLiteral("btn_shareCdn"));
    });
    for (const char* name : {"cbSenseResolution", "rbRD47HdcpEnable", "labelAppVersion", "sliderSC52ColorHue", "btn_shareCdn"})
        EXPECT_TRUE(log.has(QtWarningMsg, QStringLiteral("the form lacks")) && log.count(QString::fromLatin1(name)) > 0) << name;

    f.host.show();
    // The share button of the same bar is gone, yet the other tabs still have to switch.
    QTest::mouseClick(f.find<QPushButton>("btn_about"), Qt::LeftButton);
    EXPECT_TRUE(f.find<QWidget>("widgetAbout")->isVisible());
    EXPECT_FALSE(f.find<QWidget>("widgetNormal")->isVisible());
    f.find<QComboBox>("cbSenseFramerate")->setCurrentText(QStringLiteral("29.97"));
    EXPECT_EQ(common("sense_framerate").toString(), QStringLiteral("29.97"));
    // Nothing is checked afterwards; the call only has to get through with some of the form's
    // objects missing.
    f.page->reSizeTo(600);
}

TEST(SettingPageForms, GeneralTabsShowOnePanelAndRememberTheLastChoice)
{
    SettingPageFixture f;
    f.host.show();
    // Without a capture device no list rebuild ever chooses the tab: the page opens on General.
    for (const char* panel : {"widgetNormal", "widgetShare", "widgetAbout", "widgetSysTest"})
        EXPECT_EQ(f.find<QWidget>(panel)->isVisible(), qstrcmp(panel, "widgetNormal") == 0) << panel;
    f.page->onGeneralSettingLeftbarTabSelected();
    EXPECT_TRUE(f.find<QWidget>("widgetNormal")->isVisible());
    const struct {
        const char* button;
        const char* panel;
    } tabs[] = {{"btn_shareCdn", "widgetShare"}, {"btn_about", "widgetAbout"}, {"btn_sysTest", "widgetSysTest"}, {"btn_normal", "widgetNormal"}};
    for (const auto& tab : tabs) {
        QTest::mouseClick(f.find<QPushButton>(tab.button), Qt::LeftButton);
        for (const char* panel : {"widgetNormal", "widgetShare", "widgetAbout", "widgetSysTest"})
            EXPECT_EQ(f.find<QWidget>(panel)->isVisible(), qstrcmp(panel, tab.panel) == 0) << tab.button << " " << panel;
        // The selected tab is marked by this colour in its button's own style sheet.
        EXPECT_TRUE(f.find<QPushButton>(tab.button)->styleSheet().contains(QStringLiteral("143,92,16"))) << tab.button;
    }
    QTest::mouseClick(f.find<QPushButton>("btn_about"), Qt::LeftButton);
    // A rebuild of the device list with no device chosen shows the tab last chosen.
    f.page->onGeneralSettingLeftbarTabSelected();
    EXPECT_TRUE(f.find<QWidget>("widgetAbout")->isVisible());
}

TEST(SettingPageGeneral, CanvasSizeAndRateAreStoredAsChosen)
{
    SettingPageFixture f;
    auto* size = f.find<QComboBox>("cbSenseResolution");
    auto* rate = f.find<QComboBox>("cbSenseFramerate");
    ASSERT_EQ(size->count(), 38);
    ASSERT_EQ(rate->count(), 14);
    EXPECT_EQ(size->currentIndex(), 0);
    // Filling the combo boxes and selecting an entry must not count as a choice by the user.
    EXPECT_FALSE(common("sense_resolution").isValid()) << "binding writes nothing";

    size->setCurrentText(QStringLiteral("1920x1080"));
    EXPECT_EQ(common("sense_resolution").toString(), QStringLiteral("1920x1080"));
    EXPECT_EQ(common("pip_source_canvas_resolution").toSize(), QSize(1920, 1080));
    // The first entry stands for no fixed size. Its text is stored as the resolution, but the
    // picture-in-picture canvas keeps the last real size, here still 1920x1080.
    size->setCurrentIndex(0);
    EXPECT_EQ(common("sense_resolution").toString(), size->itemText(0));
    EXPECT_EQ(common("pip_source_canvas_resolution").toSize(), QSize(1920, 1080));

    rate->setCurrentText(QStringLiteral("59.94"));
    EXPECT_EQ(common("sense_framerate").toString(), QStringLiteral("59.94"));
    rate->setCurrentIndex(0);
    EXPECT_EQ(common("sense_framerate").toString(), QString());

    // A new binding selects what is stored.
    QSettings(SettingPage::getCommonSettingsFilePath(), QSettings::NativeFormat).setValue("sense_resolution", "1280x720");
    QSettings(SettingPage::getCommonSettingsFilePath(), QSettings::NativeFormat).setValue("sense_framerate", "29.97");
    // Shares the first fixture's home, so this page starts from the two values just written.
    SettingPageFixture again({}, f.env);
    EXPECT_EQ(again.find<QComboBox>("cbSenseResolution")->currentText(), QStringLiteral("1280x720"));
    EXPECT_EQ(again.find<QComboBox>("cbSenseFramerate")->currentText(), QStringLiteral("29.97"));
}

TEST(SettingPageGeneral, LanguageChangesTheApplyWordAndTheApplyStoresTheCode)
{
    SettingPageFixture f;
    auto* language = f.find<QComboBox>("cbUserLanguage");
    auto* apply = f.find<QPushButton>("btnUserLanguageApply");
    EXPECT_EQ(language->currentIndex(), 2);
    EXPECT_EQ(language->currentData().toString(), QStringLiteral("en_US"));
    const QString okText = apply->text();

    // The index is the position in the language list, and the word is what the Apply button has to
    // say in that language. The words are UTF-8 bytes, hence fromUtf8() in the comparison.
    const struct {
        int index;
        const char* code;
        const char* word;
    } cases[] = {{8, "ko_KR", "\xED\x99\x95\xEC\x9D\xB8"}, {3, "es_ES", "Aceptar"}, {12, "zh_CN", "\xE7\xA1\xAE\xE8\xAE\xA4"},
                 {13, "zh_TW", "\xE7\xA2\xBA\xE8\xAA\x8D"}, {10, "pt_BR", "OK"}};
    for (const auto& c : cases) {
        language->setCurrentIndex(c.index);
        EXPECT_EQ(apply->text(), QString::fromUtf8(c.word)) << c.code;
        EXPECT_EQ(language->currentData().toString(), QString::fromLatin1(c.code));
        EXPECT_FALSE(common("user_language").isValid()) << "choosing stores nothing";
    }
    (void)okText;
    // The loop ended on Portuguese, so Korean is chosen again for the apply.
    language->setCurrentIndex(8);
    ModalAnswers answers({acceptDialog()});
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_EQ(answers.answered, 1) << "the restart notice was shown";
    EXPECT_EQ(common("user_language").toString(), QStringLiteral("ko_KR"));

    SettingPageFixture again({}, f.env);
    EXPECT_EQ(again.find<QComboBox>("cbUserLanguage")->currentIndex(), 8);
}

namespace {

// The characters of the text that no installed font draws: they show as boxes.
QString undrawable(const QString& text)
{
    // Asked for once and kept, as the function runs for every entry of the list in every language.
    static const QStringList families = QFontDatabase::families();
    QString missing;
    // Works on whole code points, so a character that takes two UTF-16 units is looked up once and
    // not as two halves.
    for (const uint character : text.toUcs4()) {
        // Spaces and format characters draw nothing, so a font without them is no fault in the
        // text.
        if (QChar::isSpace(character) || QChar::category(character) == QChar::Other_Format)
            continue;
        // One family that has the character is enough, since Qt falls back to other fonts for a
        // glyph that the chosen one lacks.
        const bool drawn = std::any_of(families.begin(), families.end(), [character](const QString& family) {
            return QFontMetrics(QFont(family)).inFontUcs4(character);
        });
        if (!drawn)
            missing += QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1);
    }
    return missing;
}

} // namespace

// The language list opens dark in the dark panel, and each language's own name has its glyphs.
TEST(SettingPageGeneral, TheLanguageListIsDarkAndEveryNameIsDrawn)
{
    inEachLanguage([](const QString& language) {
        SettingPageFixture f;
        f.host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.host));
        auto* list = f.find<QComboBox>("cbUserLanguage");
        for (int i = 0; i < list->count(); ++i)
            EXPECT_EQ(undrawable(list->itemText(i)).toStdString(), "") << list->itemText(i).toStdString();
        list->showPopup();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); }, 10000));
        QTest::qWait(200); // the list paints a moment after it shows
        const QImage shown = list->view()->window()->grab().toImage();
        keepScreenshot(shown, QStringLiteral("language-list-") + language);
        // Grey runs from 0 to 255, so a mean below 96 needs a mostly dark picture, light text
        // included. The closed box is held to the same limit as the open list.
        EXPECT_LT(meanGrey(shown), 96) << language.toStdString();
        EXPECT_LT(meanGrey(list->grab().toImage()), 96) << language.toStdString();
        list->hidePopup();
    });
}

TEST(SettingPageGeneral, FoldersEndInASlashAndRootStaysRoot)
{
    const struct {
        const char* chosen;
        const char* stored;
    } cases[] = {{"/x/y", "/x/y/"}, {"/", "/"}, {"/x/y/", "/x/y/"}};
    for (const auto& c : cases)
        EXPECT_EQ(SettingFolders::withTrailingSlash(QString::fromLatin1(c.chosen)), QString::fromLatin1(c.stored));

    // Makes the picker one of Qt's own dialogs, which ModalAnswers can find and drive. It is unset
    // at the end so that later tests do not inherit it.
    qputenv("BREVANT_NOVA_NON_NATIVE_DIALOGS", "1");
    SettingPageFixture f;
    const QString chosen = f.env->root() + QStringLiteral("/x/y");
    // The folder is made first, so that the picker can enter it and accept it.
    QDir().mkpath(chosen);
    auto pick = [chosen](QDialog* dialog) {
        auto* picker = qobject_cast<QFileDialog*>(dialog);
        // A failure here leaves only this lambda, with the dialog still open; ModalAnswers then
        // rejects it after its bound of 250 ticks of 20 ms, about five seconds.
        ASSERT_NE(picker, nullptr);
        picker->setDirectory(chosen);
        QTimer::singleShot(0, picker, &QDialog::accept);
    };
    {
        // Each ModalAnswers lives in a block of its own, so its timer is gone before the next one
        // starts. Two at once would both answer the same dialog.
        ModalAnswers answers({pick});
        QTest::mouseClick(f.find<QPushButton>("btnChangeRecordPath"), Qt::LeftButton);
    }
    EXPECT_EQ(f.find<QLineEdit>("edRecordPath")->text(), chosen + "/");
    EXPECT_EQ(SettingFolders::recordPath(), chosen + "/");
    {
        ModalAnswers answers({pick});
        QTest::mouseClick(f.find<QPushButton>("btnChangeSnapshotPath"), Qt::LeftButton);
    }
    EXPECT_EQ(SettingFolders::snapshotPath(), chosen + "/");
    {
        ModalAnswers answers({rejectDialog()});
        QTest::mouseClick(f.find<QPushButton>("btnChangeRecordPath"), Qt::LeftButton);
    }
    EXPECT_EQ(SettingFolders::recordPath(), chosen + "/") << "a cancelled picker changes nothing";
    qunsetenv("BREVANT_NOVA_NON_NATIVE_DIALOGS");
}

TEST(SettingPageGeneral, ResetDeletesTheThreeFilesOnlyAfterConfirmation)
{
    SettingPageFixture f;
    const QStringList reset = SettingsReset::resetFilePaths();
    const QStringList kept = {f.env->settingsFile("cdn_streaming"), f.env->settingsFile("playback_list")};
    // Each file gets a _backup twin, because the reset has to remove the backups of its own files
    // and leave those of the others.
    auto writeAll = [&] {
        for (const QString& path : reset + kept) {
            AppTestEnvironment::writeFile(path, "[General]\nk=1\n");
            AppTestEnvironment::writeFile(path + "_backup", "[General]\nk=1\n");
        }
    };
    writeAll();
    {
        ModalAnswers answers({rejectDialog()});
        QTest::mouseClick(f.find<QPushButton>("btnStoreSettings"), Qt::LeftButton);
    }
    for (const QString& path : reset + kept)
        EXPECT_TRUE(QFile::exists(path)) << qPrintable(path);
    EXPECT_FALSE(SettingsReset::isPending());

    {
        // The two answers are used in order. Were either dialog not shown, the count below would
        // fall short of 2.
        ModalAnswers answers({acceptDialog(), acceptDialog()});
        QTest::mouseClick(f.find<QPushButton>("btnStoreSettings"), Qt::LeftButton);
        EXPECT_EQ(answers.answered, 2) << "the question, then the restart notice";
    }
    for (const QString& path : reset) {
        EXPECT_FALSE(QFile::exists(path)) << qPrintable(path);
        EXPECT_FALSE(QFile::exists(path + "_backup")) << qPrintable(path);
    }
    for (const QString& path : kept)
        EXPECT_TRUE(QFile::exists(path) && QFile::exists(path + "_backup")) << qPrintable(path);
    EXPECT_TRUE(SettingsReset::isPending());
    // What the closing run writes again is removed at its very end.
    QSettings(SettingPage::getCommonSettingsFilePath(), QSettings::NativeFormat).setValue("main_window_width", 900);
    // The write above puts a settings file back after the reset has deleted it. This call deletes
    // the reset files once more, so it has to come after the last write of the run.
    SettingsReset::finishAfterClose();
    EXPECT_FALSE(QFile::exists(reset.first()));
    EXPECT_TRUE(QFile::exists(kept.first()));
}

TEST(SettingPageGeneral, HelpLinksAndConsentGoWhereTheyShould)
{
    // Declared before the fixture, so it takes the addresses from the first click on and is
    // destroyed after the page.
    UrlRecorder recorder;
    SettingPageFixture f;
    QTest::mouseClick(f.find<QPushButton>("btnAboutProblem"), Qt::LeftButton);
    QTest::mouseClick(f.find<QPushButton>("btnMore"), Qt::LeftButton);
    ASSERT_EQ(recorder.urls.size(), 2);
    EXPECT_TRUE(recorder.urls[0].toString().endsWith(QStringLiteral("/gaming/support_faq/main")));
    EXPECT_TRUE(recorder.urls[1].toString().endsWith(QStringLiteral("/app_privacy/privacy_policy.html")));
    // A page that moved is a setting away, read when the link is clicked.
    QSettings(SettingPage::getCommonSettingsFilePath(), QSettings::NativeFormat)
        .setValue("web_page_faq", "https://127.0.0.1:9/faq");
    QTest::mouseClick(f.find<QPushButton>("btnAboutProblem"), Qt::LeftButton);
    ASSERT_EQ(recorder.urls.size(), 3);
    EXPECT_EQ(recorder.urls[2], QUrl("https://127.0.0.1:9/faq"));

    auto* consent = f.find<QCheckBox>("cbUserExperience");
    EXPECT_TRUE(consent->isChecked()) << "no answer stored reads as consent";
    consent->click();
    // Checked first, because a key that was never stored would also read as false on the next
    // line.
    ASSERT_TRUE(common("user_experience").isValid());
    EXPECT_FALSE(common("user_experience").toBool());
}

#include "SettingPageFormTest.moc"

TEST(SettingPageUpdateCheck, SaysUpToDateOnlyWhenTheServiceAnsweredAndNamesAMissingService)
{
    // The messages are compared as English sentences, so the translation is installed before the
    // page and its dialogs are made.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    SettingPageFixture f;
    f.host.show();
    const char* const noService = "No update service is set in this build, so updates cannot be checked here.";
    // Without a service the reply does not matter, not even a well-formed one. With a service, an
    // empty reply or one that is no list counts as unreachable, and only a real list with nothing
    // in it means up to date.
    const struct {
        const char* host; // the build's version service; empty: none set
        const char* reply;
        const char* told;
    } cases[] = {{"", "", noService},
                 {"", "[]", noService},
                 {"127.0.0.1:9", "", "The update service could not be reached, so updates were not checked. Check the network connection and try again."},
                 {"127.0.0.1:9", "not a list", "The update service could not be reached, so updates were not checked. Check the network connection and try again."},
                 {"127.0.0.1:9", "[]", "Your software is up to date."}};
    for (const auto& c : cases) {
        QSettings common(SettingPage::getCommonSettingsFilePath(), QSettings::NativeFormat);
        if (*c.host)
            common.setValue("version_service_host", c.host);
        else
            common.remove("version_service_host");
        // Written out at once, so that the click below meets this case's service and not that of
        // the case before.
        common.sync();
        // The parser is a singleton and may still hold what the case before gave it, so every case
        // parses its own reply, even an empty one.
        SoftwareInfoParserUtility::getInstance()->parserAppInfo(QString::fromLatin1(c.reply));
        QString told;
        ModalAnswers answers({[&told](QDialog* dialog) {
            // The text is copied while the dialog exists, as the label may be gone once it closes.
            // If no dialog comes up, told stays empty and the comparison fails.
            told = dialog->findChild<QLabel*>("labelDescription")->text();
            QTimer::singleShot(0, dialog, &QDialog::accept);
        }});
        f.find<QPushButton>("btnAboutCheckUpdate")->click();
        EXPECT_EQ(told.toStdString(), c.told) << "service \"" << c.host << "\" reply \"" << c.reply << "\"";
    }
    QCoreApplication::removeTranslator(&english);
}

// Every general panel's texts are whole and light on the dark page, like the sidebar beside them.
TEST(SettingPageTexts, GeneralPanelTextsAreWholeAndLightOnDarkInEnglishGermanAndJapanese)
{
    inEachLanguage([](const QString& language) {
        // Built anew for each language, so that the forms are loaded with that language in force.
        SettingPageFixture f;
        f.host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.host));
        const struct {
            const char* tab;
            const char* panel;
        } tabs[] = {{"btn_normal", "widgetNormal"}, {"btn_shareCdn", "widgetShare"}, {"btn_about", "widgetAbout"},
                    {"btn_sysTest", "widgetSysTest"}};
        for (const auto& t : tabs) {
            f.find<QPushButton>(t.tab)->click();
            QApplication::processEvents();
            QWidget* panel = f.find<QWidget>(t.panel);
            const QImage shot = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
            keepScreenshot(f.host.grab().toImage(), QStringLiteral("%1-%2").arg(QLatin1String(t.panel), language));
            // The offending texts are joined and compared with an empty string, so a failure names
            // each of them instead of only giving a count.
            EXPECT_EQ(cutTexts(panel).join(" | ").toStdString(), "") << language.toStdString() << " " << t.panel;
            EXPECT_EQ(unreadableTexts(panel, shot).join(" | ").toStdString(), "") << language.toStdString() << " " << t.panel;
        }
    });
}

// The bar's texts are light on its dark face, whole, and clear of its left edge, in three languages.
TEST(SettingPageTexts, SidebarTextsAreLightWholeAndClearOfTheEdge)
{
    inEachLanguage([](const QString& language) {
        // The page lists a connected card itself: a rescan arriving late (the monitor's own, on a
        // busy machine) lists it again instead of leaving the bar without its row.
        ListedDevices listed;
        // One connected card, so that the sidebar has a device row to measure beside its two
        // headings.
        listed.add(QStringLiteral("RT61"), 0x0D5B, 0x4E27, 0x01700000);
        listed.start();
        SettingPageFixture f;
        auto* devices = f.find<QListWidget>("listDevice");
        f.page->deviceUpdate();
        ASSERT_EQ(devices->count(), 1);
        f.host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.host));
        // Announces a change and expects the row to survive it, as item 0 is read right below.
        Q_EMIT KivGstDeviceMonitor::instance()->deviceChanges(DEVICE_EVENT_ADDED, KivGstDevice::TYPE_AUDIO_SOURCE, QString());
        // A list lays its rows out a moment after it is shown: until then the row has no place and
        // nothing of it is drawn.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !devices->visualItemRect(devices->item(0)).isEmpty(); }, 10000));
        const QImage bar = f.leftBar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        keepScreenshot(bar, QStringLiteral("settings-sidebar-") + language);
        EXPECT_EQ(cutTexts(f.leftBar).join(" | ").toStdString(), "") << language.toStdString();
        // visualItemRect() counts from the list's own corner, so the rectangle is moved by the
        // list's position to fit the picture of the whole bar.
        const QRect item = devices->visualItemRect(devices->item(0)).translated(devices->pos());
        const struct {
            const char* what;
            QRect place;
            int firstLitAtLeast;
        } texts[] = {{"labelSettingTitle", f.find<QLabel>("labelSettingTitle")->geometry(), 10},
                     {"labelSettingCaptureDevice", f.find<QLabel>("labelSettingCaptureDevice")->geometry(), 10},
                     {"device row", item, 10}};
        for (const auto& t : texts) {
            int brightest = 0;
            // Starts beyond the right edge. A text with no lit pixel keeps this value and passes
            // the edge check, and the brightness check catches it instead.
            int firstLit = bar.width();
            // QRect's bottom() and right() are the last pixels inside the rectangle, so both loops
            // include them.
            for (int y = t.place.top(); y <= t.place.bottom(); ++y) {
                for (int x = t.place.left(); x <= t.place.right(); ++x) {
                    const int grey = qGray(bar.pixel(x, y));
                    brightest = qMax(brightest, grey);
                    if (grey > 100)
                        firstLit = qMin(firstLit, x);
                }
            }
            // A text whose first stroke is at x 12 with a grey of 200 passes both checks. The same
            // text starting at x 4 fails the second one, as 4 is below 10.
            EXPECT_GT(brightest, 140) << language.toStdString() << " " << t.what << " is dark on the dark bar";
            EXPECT_GE(firstLit, t.firstLitAtLeast) << language.toStdString() << " " << t.what << " touches the left edge";
        }
    });
}
