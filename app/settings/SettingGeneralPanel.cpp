/*
 * Fills the general controls of the settings form from stored values and writes the user's changes
 * back. bind() has to run first: it keeps the form, window and page pointers that the slots use
 * later, then looks up the widgets and connects them. Most values live in the common settings file
 * and pass through commonValue() and writeCommon(), while the folders go through SettingFolders. A
 * control missing from the form stays null or unconnected, so the slots check their pointers
 * before use. Language changes take full effect after a restart, and a reset ends by closing the
 * window.
 */
#include "settings/SettingGeneralPanel.h"

#include "foundation/KivTestAnswers.h"
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"
#include "foundation/SoftwareInfoParserUtility.h"
#include "media/VersionQueries.h"
#include "models/RecordConstants.h"
#include "settings/SettingFolders.h"
#include "settings/SettingFormLookup.h"
#include "settings/SettingWebPages.h"
#include "settings/SettingsCapturePage.h"
#include "settings/SettingsReset.h"
#include "settings/SettingsWindow.h"
#include "telemetry/DialogSuggestFeedback.h"
#include "ui/KivMessageDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QSize>
#include <QTranslator>

#include <array>

namespace {

// One language choice: the code kept in the settings, the Qt translation resource, and the Apply
// button's caption. The caption is UTF-8, so it has to be read with fromUtf8, whereas the other
// two are plain Latin-1.
struct Language {
    const char* code;
    const char* file;
    const char* applyWord;
};

// The entries of the language list, in the form's order.
const std::array<Language, 14> kLanguages{{
    {"cs_CZ", ":/brevant_cs.qm", "OK"},
    {"de_DE", ":/brevant_de.qm", "OK"},
    {"en_US", ":/brevant_en.qm", "OK"},
    {"es_ES", ":/brevant_es.qm", "Aceptar"},
    {"fr_FR", ":/brevant_fr.qm", "OK"},
    {"hu_HU", ":/brevant_hu.qm", "OK"},
    {"it_IT", ":/brevant_it.qm", "OK"},
    {"ja_JP", ":/brevant_ja.qm", "OK"},
    {"ko_KR", ":/brevant_ko.qm", "\xED\x99\x95\xEC\x9D\xB8"},
    {"pl_PL", ":/brevant_pl.qm", "OK"},
    {"pt_BR", ":/brevant_pt.qm", "OK"},
    {"ru_RU", ":/brevant_ru.qm", "OK"},
    {"zh_CN", ":/brevant_zh_cn.qm", "\xE7\xA1\xAE\xE8\xAE\xA4"},
    {"zh_TW", ":/brevant_zh_tw.qm", "\xE7\xA2\xBA\xE8\xAA\x8D"},
}};
// Index of the en_US row, selected when no language is stored or the stored code is not in the
// table. It has to follow that row if rows are added or moved above it.
const int kEnglishEntry = 2;

// Looks the key up in the "SettingPage" translation context. When no installed translator knows
// the key, Qt returns the key itself, so the user would see the raw name.
QString pageText(const char* key)
{
    return QCoreApplication::translate("SettingPage", key);
}

// Opens the settings file anew for this one read; the fallback is returned only when the key is
// absent, not when its value is empty.
QVariant commonValue(const char* key, const QVariant& fallback)
{
    return QSettings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format()).value(key, fallback);
}

void writeCommon(const char* key, const QVariant& value)
{
    // The local QSettings writes pending changes out when it is destroyed, so the value goes to
    // the file as this function returns.
    QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    settings.setValue(key, value);
}

// Blocks until the notice is answered. The empty fifth argument stands where the reset question
// passes its cancel text, and answerName identifies the dialog to KivTestAnswers.
int informUser(const QString& title, const QString& text, const char* answerName)
{
    KivMessageDialog notice(KIV_MESSAGE_INFO, title, text, pageText("LAB_OK"), QString(), nullptr);
    return KivTestAnswers::exec(notice, answerName);
}

} // namespace

QString SettingGeneralPanel::getUserLanguage()
{
    return commonValue("user_language", QString()).toString();
}

QString SettingGeneralPanel::getSenseResolution()
{
    return commonValue("sense_resolution", QString()).toString();
}

QString SettingGeneralPanel::getSenseFramerate()
{
    return commonValue("sense_framerate", QString()).toString();
}

// Counts as given while the key has never been written, because the fallback is true.
bool SettingGeneralPanel::getUserExperienceStatus()
{
    return commonValue("user_experience", true).toBool();
}

// The pointers are set before the bind steps because these search root. The steps fill their
// controls before connecting them, so loading stored values does not run the change slots and
// write them back.
void SettingGeneralPanel::bind(QWidget* form, SettingsWindow* window, SettingsCapturePage* page)
{
    root = form;
    mainWindow = window;
    mainPage = page;
    bindLanguage();
    bindFolders();
    bindCanvas();
    if (auto* reset = findFormWidget<QPushButton>(root, "btnStoreSettings"))
        connect(reset, &QPushButton::clicked, this, &SettingGeneralPanel::onRestoreCommonSettings);
    bindAbout();
}

void SettingGeneralPanel::bindLanguage()
{
    cbUserLanguage = findFormWidget<QComboBox>(root, "cbUserLanguage");
    if (cbUserLanguage) {
        cbUserLanguage->setView(new QListView(cbUserLanguage));
        const QString stored = getUserLanguage();
        int chosen = kEnglishEntry;
        // Matches form entries to table rows by position alone, so both must keep the same order;
        // the double bound copes with a form that has fewer or more entries. With "ja_JP" stored,
        // row 7 matches and chosen becomes 7.
        for (int i = 0; i < int(kLanguages.size()) && i < cbUserLanguage->count(); ++i) {
            const QString code = QString::fromLatin1(kLanguages[size_t(i)].code);
            cbUserLanguage->setItemData(i, code, Qt::UserRole);
            if (code == stored)
                chosen = i;
        }
        cbUserLanguage->setCurrentIndex(chosen);
        connect(cbUserLanguage, &QComboBox::currentIndexChanged, this, &SettingGeneralPanel::onUserLanguageChanged);
    }
    btnUserLanguageApply = findFormWidget<QPushButton>(root, "btnUserLanguageApply");
    if (btnUserLanguageApply)
        connect(btnUserLanguageApply, &QPushButton::clicked, this, &SettingGeneralPanel::onUserLanguageApplyClicked);
}

void SettingGeneralPanel::bindFolders()
{
    edRecordPath = findFormWidget<QLineEdit>(root, "edRecordPath");
    edSnapshotPath = findFormWidget<QLineEdit>(root, "edSnapshotPath");
    if (edRecordPath)
        edRecordPath->setText(SettingFolders::recordPath());
    if (edSnapshotPath)
        edSnapshotPath->setText(SettingFolders::snapshotPath());
    if (auto* record = findFormWidget<QPushButton>(root, "btnChangeRecordPath"))
        connect(record, &QPushButton::clicked, this, &SettingGeneralPanel::changeCurrentRecordPath);
    if (auto* snapshot = findFormWidget<QPushButton>(root, "btnChangeSnapshotPath"))
        connect(snapshot, &QPushButton::clicked, this, &SettingGeneralPanel::changeCurrentSnapshotPath);
}

// Both lists begin with the automatic entry at index 0 and the fixed choices follow from index 1.
// The change slots rely on this when they treat index 0 as automatic.
void SettingGeneralPanel::bindCanvas()
{
    auto fill = [](QComboBox* combo, const QStringList& entries, const QString& stored) {
        combo->setView(new QListView(combo));
        combo->clear();
        combo->addItem(pageText("LAB_AUTO_DETECTION"));
        combo->addItems(entries);
        // findText gives -1 for a text that is not listed, for example an automatic label stored
        // under another language; such a value, like an empty one, falls back to index 0.
        const int found = combo->findText(stored, Qt::MatchExactly | Qt::MatchCaseSensitive);
        combo->setCurrentIndex(stored.isEmpty() || found < 0 ? 0 : found);
    };
    cbSenseResolution = findFormWidget<QComboBox>(root, "cbSenseResolution");
    if (cbSenseResolution) {
        fill(cbSenseResolution, multiModeRecordResolution, getSenseResolution());
        connect(cbSenseResolution, &QComboBox::currentIndexChanged, this, &SettingGeneralPanel::onSenseResolutionChanged);
    }
    cbSenseFramerate = findFormWidget<QComboBox>(root, "cbSenseFramerate");
    if (cbSenseFramerate) {
        fill(cbSenseFramerate, multiModeRecordFramerate, getSenseFramerate());
        connect(cbSenseFramerate, &QComboBox::currentIndexChanged, this, &SettingGeneralPanel::onSenseFramerateChanged);
    }
}

void SettingGeneralPanel::bindAbout()
{
    btnAboutCheckUpdate = findFormWidget<QPushButton>(root, "btnAboutCheckUpdate");
    if (btnAboutCheckUpdate)
        connect(btnAboutCheckUpdate, &QPushButton::clicked, this, &SettingGeneralPanel::openBrowserCheckUpdate);
    if (auto* faq = findFormWidget<QPushButton>(root, "btnAboutProblem"))
        connect(faq, &QPushButton::clicked, this, &SettingGeneralPanel::openBrowserAboutProblem);
    if (auto* report = findFormWidget<QPushButton>(root, "btnAboutSuggestFeedback"))
        connect(report, &QPushButton::clicked, this, &SettingGeneralPanel::showSuggestFeedback);
    if (auto* more = findFormWidget<QPushButton>(root, "btnMore"))
        connect(more, &QPushButton::clicked, this, &SettingGeneralPanel::openBrowserPrivacy);
    cbUserExperience = findFormWidget<QCheckBox>(root, "cbUserExperience");
    if (cbUserExperience) {
        cbUserExperience->setChecked(getUserExperienceStatus());
        // clicked is emitted for user action but not for setChecked, so code that sets the box
        // does not count as a change of consent.
        connect(cbUserExperience, &QCheckBox::clicked, this, &SettingGeneralPanel::onUserExperienceClicked);
    }
}

// Changes the caption only; what a click does is decided afresh in openBrowserCheckUpdate().
void SettingGeneralPanel::showDownloadUpdates()
{
    if (btnAboutCheckUpdate)
        btnAboutCheckUpdate->setText(pageText("LAB_DOWNLOAD_UPDATE"));
}

// Opens the picker at the current folder and returns an empty string when the user cancels, which
// both callers take as "change nothing".
QString SettingGeneralPanel::chooseFolder(const QString& current)
{
    QFileDialog::Options options = QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks;
    // Tests answer a dialog of Qt's own; the desktop's portal dialog is out of their reach.
    if (qEnvironmentVariableIsSet("BREVANT_NOVA_NON_NATIVE_DIALOGS"))
        options |= QFileDialog::DontUseNativeDialog;
    return QFileDialog::getExistingDirectory(root, pageText("Open Directory"), current, options);
}

void SettingGeneralPanel::changeCurrentRecordPath()
{
    const QString chosen = chooseFolder(SettingFolders::recordPath());
    if (chosen.isEmpty())
        return;
    // The slash is added here so that the field shows the same text that gets stored.
    // setRecordPath() adds it again without effect, since a path already ending in "/" is returned
    // as it is.
    const QString stored = SettingFolders::withTrailingSlash(chosen);
    if (edRecordPath)
        edRecordPath->setText(stored);
    SettingFolders::setRecordPath(stored);
}

void SettingGeneralPanel::changeCurrentSnapshotPath()
{
    const QString chosen = chooseFolder(SettingFolders::snapshotPath());
    if (chosen.isEmpty())
        return;
    const QString stored = SettingFolders::withTrailingSlash(chosen);
    if (edSnapshotPath)
        edSnapshotPath->setText(stored);
    SettingFolders::setSnapshotPath(stored);
}

// Stores the chosen text and, for a fixed size, also the canvas size derived from it. Index -1,
// which a combo box reports when it has no selection, is ignored.
void SettingGeneralPanel::onSenseResolutionChanged(int index)
{
    if (!cbSenseResolution || index < 0)
        return;
    const QString text = cbSenseResolution->itemText(index);
    writeCommon("sense_resolution", text);
    // The automatic entry carries no size, so the canvas resolution stored earlier is left as it
    // was.
    if (index == 0)
        return;
    // An entry such as "1920x1080" splits into "1920" and "1080" and gives QSize(1920, 1080). The
    // separator is a lower-case x; a part that is missing or not a number would become 0.
    const QStringList parts = text.split(QLatin1Char('x'));
    const QSize size(parts.value(0).toInt(), parts.value(1).toInt());
    writeCommon("pip_source_canvas_resolution", size);
}

void SettingGeneralPanel::onSenseFramerateChanged(int index)
{
    if (!cbSenseFramerate || index < 0)
        return;
    // Unlike the resolution, the automatic choice is stored as an empty string, which bindCanvas()
    // maps back to index 0.
    writeCommon("sense_framerate", index == 0 ? QString() : cbSenseFramerate->itemText(index));
}

// Deletes the setting files only after the user accepts the question. The window closes after the
// restart notice has been answered, because informUser() blocks until then.
void SettingGeneralPanel::onRestoreCommonSettings()
{
    KivMessageDialog question(KIV_MESSAGE_QUESTION, pageText("LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_TITLE"),
                              pageText("LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_DESCRIPTION"), pageText("LAB_OK"),
                              pageText("LAB_CANCEL"), nullptr);
    if (KivTestAnswers::exec(question, "reset") != QDialog::Accepted)
        return;
    qDebug() << "void SettingPage::onRestoreCommonSettings()" << "entry";
    SettingsReset::deleteSettingFiles();
    informUser(pageText("LAB_RESTART_APP_TITLE"), pageText("LAB_RESTART_APP_DESCRIPTION"), "resetdone");
    if (mainWindow)
        mainWindow->closeWindow();
}

// Only previews the Apply caption in the selected language; nothing is stored until that button is
// clicked.
void SettingGeneralPanel::onUserLanguageChanged(int index)
{
    if (!btnUserLanguageApply || index < 0 || index >= int(kLanguages.size()))
        return;
    btnUserLanguageApply->setText(QString::fromUtf8(kLanguages[size_t(index)].applyWord));
}

// Stores the language, then shows the restart notice in it. The code is written before the
// translation is loaded, so the choice is kept even if loading fails; the notice then appears in
// the current language.
void SettingGeneralPanel::onUserLanguageApplyClicked()
{
    if (!cbUserLanguage)
        return;
    const int index = cbUserLanguage->currentIndex();
    if (index < 0 || index >= int(kLanguages.size()))
        return;
    writeCommon("user_language", QString::fromLatin1(kLanguages[size_t(index)].code));
    // The translator lives on the stack and is installed just for the notice. Qt searches the
    // latest installed translator first, so the pageText() calls below pick up the new language.
    // It is removed again before it goes out of scope.
    QTranslator translator;
    const bool loaded = translator.load(QString::fromLatin1(kLanguages[size_t(index)].file));
    if (loaded)
        QCoreApplication::installTranslator(&translator);
    informUser(pageText("LAB_LANGUAGE"), pageText("LAB_RESTART_APP_TITLE"), "language");
    if (loaded)
        QCoreApplication::removeTranslator(&translator);
}

// The order of the checks matters: a known newer version opens the upgrade list at once, and "up
// to date" is reported only after ruling out that no service is set or that no release list
// arrived. Without a main page the first check is passed over.
void SettingGeneralPanel::openBrowserCheckUpdate()
{
    if (mainPage && !mainPage->isAppLastestVersion()) {
        mainPage->showAppUpgradeList();
        return;
    }
    if (!VersionQueries::serviceSet()) {
        qInfo() << Q_FUNC_INFO << "no version service is set in this build: updates not checked";
        informUser(pageText("LAB_UPDATE_CONFIRM"), pageText("LAB_UPDATE_NO_SERVICE"), "noservice");
        return;
    }
    if (!SoftwareInfoParserUtility::getInstance()->appReleasesKnown()) {
        qInfo() << Q_FUNC_INFO << "the version service gave no release list: updates not checked";
        informUser(pageText("LAB_UPDATE_CONFIRM"), pageText("LAB_UPDATE_NOT_CHECKED"), "notchecked");
        return;
    }
    informUser(pageText("LAB_UPDATE_CONFIRM"), pageText("LAB_UPDATE_IS_LATEST"), "uptodate");
}

void SettingGeneralPanel::openBrowserAboutProblem()
{
    using SettingWebPages::Page;
    SettingWebPages::open(SettingWebPages::systemLocaleIsJapanese() ? Page::JapaneseFaq : Page::Faq);
}

void SettingGeneralPanel::openBrowserPrivacy()
{
    SettingWebPages::open(SettingWebPages::Page::Privacy);
}

void SettingGeneralPanel::showSuggestFeedback()
{
    DialogSuggestFeedback dialog(nullptr);
    // deviceNames is an optional callback; while it is unset, the dialog starts with an empty
    // device list.
    dialog.initSuggestData(deviceNames ? deviceNames() : QStringList());
    KivTestAnswers::exec(dialog, "feedback");
}

void SettingGeneralPanel::onUserExperienceClicked()
{
    if (!cbUserExperience)
        return;
    // The box has already toggled when clicked arrives, so isChecked() is the new choice. It is
    // handed to the window when there is one, and otherwise written straight to the common
    // settings.
    const bool consent = cbUserExperience->isChecked();
    if (mainWindow)
        mainWindow->setUserExperience(consent);
    else
        writeCommon("user_experience", consent);
}
