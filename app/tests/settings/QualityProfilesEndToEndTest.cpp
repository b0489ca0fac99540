/*
 * Drives the real main window and the encode pop-up through Qt events and checks what the user's
 * steps leave on screen and on disk. The first test snapshots the record settings file, then adds,
 * edits and deletes one preset, taking a new snapshot after each step and comparing it with an
 * earlier one. For each step a handler for the coming dialog is registered, then the panel button
 * is pressed, then the test waits for a shared counter and for the modal dialog to be gone. The
 * second test runs a pop-up modally and has a timer move activation to another window while the
 * pop-up's own event loop is running.
 */
#include "capture/page/MainPage.h"
#include "media/RecordSettingManager.h"
#include "settings/DialogEditRecordQuality.h"
#include "settings/DialogEncodeInfo.h"
#include "settings/DialogProfileDelete.h"
#include "support/AppTestEnvironment.h"
#include "window/MainWindow.h"

#include "KivTestEngine.h"
#include "support/WhenShown.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

template <typename T>
void whenModal(std::function<void(T*)> act)
{
    // Call this before the press that opens the dialog. The handlers capture the test's locals by
    // reference, so those locals must outlive the wait that follows.
    WhenShown::modal<T>(std::move(act));
}

QStringList comboEntries(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// The groups of the record settings file with their values.
QMap<QString, QVariantMap> groupsOf(const QString& file)
{
    QSettings settings(file, QSettings::IniFormat);
    QMap<QString, QVariantMap> out;
    // Top-level keys and nested groups are left out, and a group without direct keys gets no entry
    // in the result.
    for (const QString& group : settings.childGroups()) {
        settings.beginGroup(group);
        for (const QString& key : settings.childKeys())
            out[group][key] = settings.value(key);
        settings.endGroup();
    }
    return out;
}

void press(QPushButton* button)
{
    // A failed ASSERT leaves just this helper, not the test. The caller then goes on and fails at
    // its next wait, when no dialog has answered.
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    // A hidden button cannot take a mouse event in a meaningful way, so click() emits its signal
    // directly. The enabled check above still applies, because click() does nothing on a disabled
    // button.
    if (button->isVisible())
        QTest::mouseClick(button, Qt::LeftButton);
    else
        button->click();
}

} // namespace

// The user's road on the capture page's record panel: a custom preset added with the dialog,
// edited, then deleted after the confirmation, each step written to the record settings file.
TEST(QualityProfilesEndToEnd, ARecordPresetIsAddedEditedAndDeletedFromTheCapturePage)
{
    AppTestEnvironment env;
    KivTestEngine::start();
    env.useReturningUser();

    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isStarting(); }, 20000));
    MainPage& page = window.getMainPage();
    if (page.getPreviewMode() != PREVIEW_MODE_MULTIPLE)
        page.changePreviewMode(PREVIEW_MODE_MULTIPLE);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.getPreviewMode() == PREVIEW_MODE_MULTIPLE; }, 20000));
    auto* qualities = window.findChild<QComboBox*>("cbRecordQuality");
    ASSERT_NE(qualities, nullptr);
    const QString file = RecordSettingManager::filePath();
    // Taken before the first dialog, so that a group missing here but present later must come from
    // the added preset.
    const QMap<QString, QVariantMap> before = groupsOf(file);

    // Add: 2560x1440 chosen with the keyboard, "Night" typed, Save.
    // The panel's buttons reach the page through queued connections: each step waits for its dialog.
    int answered = 0;
    QStringList offeredRates;
    whenModal<DialogEditRecordQuality>([&](DialogEditRecordQuality* dialog) {
        auto* resolution = dialog->findChild<QComboBox*>("cbResolution");
        resolution->setFocus();
        // One step down must land on 2560x1440, which the saved values confirm further on. The
        // rates are read after this key, so they belong to the new resolution.
        QTest::keyClick(resolution, Qt::Key_Down);
        offeredRates = comboEntries(dialog->findChild<QComboBox*>("cbFps"));
        QTest::keyClicks(dialog->findChild<QLineEdit*>("editProfileName"), "Night");
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        ++answered;
    });
    press(window.findChild<QPushButton*>("btnAddRecordQuality"));
    // The counter rises inside the handler, while the dialog may still be closing. Waiting for the
    // modal widget to go as well keeps the next step from pressing a blocked button.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered == 1 && !QApplication::activeModalWidget(); }, 15000));
    // Without this check an empty list would pass the loop below, since it contains none of the
    // high rates.
    EXPECT_FALSE(offeredRates.isEmpty());
    for (const char* high : {"240", "144", "120"})
        EXPECT_FALSE(offeredRates.contains(high)) << high;
    EXPECT_EQ(qualities->currentText(), "Night");
    QMap<QString, QVariantMap> added = groupsOf(file);
    QStringList newGroups;
    for (const QString& group : added.keys()) {
        if (!before.contains(group))
            newGroups << group;
    }
    // Fatal, because newGroups[0] is the key for the remaining steps.
    ASSERT_EQ(newGroups.size(), 1);
    EXPECT_TRUE(newGroups[0].startsWith("DeviceMulti_VtencH264RecordQualityGroup_")) << newGroups[0].toStdString();
    const QVariantMap night = added.value(newGroups[0]);
    EXPECT_EQ(night.size(), 8);
    // Values are compared without their keys, so this holds whichever key stores which text.
    // Together with the count of eight, each value of the preset is accounted for.
    QStringList texts;
    for (const QVariant& value : night)
        texts << value.toString();
    for (const char* expected : {"Night", "mp4", "2560x1440", "60.0 Mbps", "256 kbps", "MAIN", "2 seconds", "30"})
        EXPECT_TRUE(texts.contains(expected)) << expected;

    // Edit to 1280x720: only that group changes.
    whenModal<DialogEditRecordQuality>([&](DialogEditRecordQuality* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>("editProfileName")->text(), "Night");
        dialog->findChild<QComboBox*>("cbResolution")->setCurrentText("1280x720");
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        ++answered;
    });
    press(window.findChild<QPushButton*>("btnEditRecordQuality"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered == 2 && !QApplication::activeModalWidget(); }, 15000));
    QMap<QString, QVariantMap> edited = groupsOf(file);
    ASSERT_TRUE(edited.contains(newGroups[0]));
    EXPECT_NE(edited.value(newGroups[0]), night);
    QStringList editedTexts;
    for (const QVariant& value : edited.value(newGroups[0]))
        editedTexts << value.toString();
    EXPECT_TRUE(editedTexts.contains("1280x720"));
    EXPECT_FALSE(editedTexts.contains("2560x1440"));
    // The edited group is dropped from both snapshots, so that what is left should be equal.
    edited.remove(newGroups[0]);
    added.remove(newGroups[0]);
    for (const QString& group : added.keys()) {
        // Groups of other kinds may change without failing the test. If a preset group vanished,
        // edited.value() gives an empty map, which differs from the non-empty one in added, so a
        // loss is caught too.
        if (group.contains("RecordQualityGroup") || group.contains("VideoCategory")) {
            EXPECT_EQ(edited.value(group), added.value(group)) << group.toStdString();
        }
    }

    // Delete after the confirmation that names the preset.
    QString question;
    whenModal<DialogProfileDelete>([&](DialogProfileDelete* dialog) {
        question = dialog->findChild<QLabel*>("textWarningMessage")->text();
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnDelete"), Qt::LeftButton);
        ++answered;
    });
    press(window.findChild<QPushButton*>("btnRemoveRecordQuality"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered == 3 && !QApplication::activeModalWidget(); }, 15000));
    EXPECT_TRUE(question.contains("Night")) << question.toStdString();
    EXPECT_FALSE(groupsOf(file).contains(newGroups[0]));
    EXPECT_NE(qualities->currentText(), "Night");
    // Opened after the deletion, so the backup has to reflect that last step as well and not the
    // state before it.
    QFile current(file);
    QFile backup(file + "_backup");
    ASSERT_TRUE(current.open(QIODevice::ReadOnly));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), current.readAll()) << "the backup matches the file";
}

// The encode pop-up on the X display: running modally, it ends when the user turns to another window.
TEST(QualityProfilesEndToEnd, TheEncodePopupClosesWhenAnotherWindowIsChosen)
{
    QWidget other;
    other.setGeometry(600, 100, 300, 200);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    DialogEncodeInfo modal;
    modal.setEncodeInfo("mp4", "1280x720", "60", "4.0 Mbps", "96 kbps", "H.264");
    modal.move(100, 100);
    bool activeBeforeClick = false;
    // Scheduled before exec(), which does not return until the pop-up closes. The lambda therefore
    // runs inside the pop-up's modal loop.
    QTimer::singleShot(300, [&] {
        modal.activateWindow();
        // The pop-up has to be active first, otherwise there would be no loss of activation for it
        // to react to. The result is kept and checked after exec().
        activeBeforeClick = QTest::qWaitForWindowActive(&modal, 5000);
        QTest::mouseClick(&other, Qt::LeftButton, {}, QPoint(20, 20));
        // The click above is an event made by Qt and does not ask the window system for a new
        // active window; this call does.
        other.activateWindow();
    });
    // Bounds the test: if the pop-up stays open, reject() ends exec() after 15 s. A single-shot
    // timer is inactive once it has fired, so isActive() afterwards tells the two endings apart.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &modal, &QDialog::reject);
    guard.start(15000);
    modal.show();
    modal.exec();
    EXPECT_TRUE(activeBeforeClick);
    EXPECT_TRUE(guard.isActive()) << "the pop-up closed on its own, not by the test's bound";
}
