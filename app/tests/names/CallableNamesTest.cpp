// The names that callers reach by name (docs/callable-names.txt), looked up in the meta-objects the
// compiler made: a slot or invokable method that is removed, renamed or made a plain function fails here.

#include "accounts/clients/KIVCdnMixer.h"
#include "accounts/clients/KIVCdnRestream.h"
#include "accounts/dialogs/DialogCdn.h"
#include "accounts/dialogs/DialogCdnCustomEdit.h"
#include "accounts/dialogs/DialogCdnFacebookRTMP.h"
#include "accounts/dialogs/DialogCdnLogout.h"
#include "accounts/dialogs/DialogCdnMessageBox.h"
#include "accounts/dialogs/DialogCdnMixerEdit.h"
#include "accounts/dialogs/DialogCdnNiconicoEdit.h"
#include "accounts/dialogs/DialogCdnNiconicoErrorTip.h"
#include "accounts/dialogs/DialogCdnTwitchEdit.h"
#include "accounts/signin/DialogCdnNiconicoLogin.h"
#include "accounts/signin/KivBaseWebWidget.h"
#include "capture/devices/DialogListAddAudioInput.h"
#include "capture/devices/DialogListAddVideoDevice.h"
#include "capture/devices/dialogs/DialogAddDevice.h"
#include "capture/devices/dialogs/DialogEditVideoDeviceSetting.h"
#include "capture/dialogs/DialogAddCapture.h"
#include "capture/dialogs/DialogAddImage.h"
#include "capture/dialogs/DialogAddText.h"
#include "capture/dialogs/DialogAddVideo.h"
#include "capture/dialogs/DialogEditCapture.h"
#include "capture/dialogs/DialogVoiceMixer.h"
#include "capture/dialogs/WidgetAudioSourceVolumeControl.h"
#include "capture/dialogs/WidgetRD47VolumeControl.h"
#include "capture/dialogs/WidgetVideoVolumeControl.h"
#include "capture/page/MainPage.h"
#include "devices/DetectInputSignalStates.h"
#include "devices/DeviceAvailableMonitor.h"
#include "graph/KivGstBaseGraph.h"
#include "graph/editing/KivGstEditingGraph.h"
#include "graph/variants/KivGstPipGraph.h"
#include "library/DialogFileRemove.h"
#include "library/DialogFileRenameAndCategory.h"
#include "library/SharePage.h"
#include "media/DeleteGraphDelegate.h"
#include "media/KivMediaController.h"
#include "perftest/DelegateSystemTest.h"
#include "perftest/QProgressIndicator.h"
#include "postediting/DelegateEditingGraph.h"
#include "postediting/DelegatePostEditing.h"
#include "postediting/DlgMergedOutput.h"
#include "postediting/KIVDlgSelectProfile.h"
#include "postediting/KIVTimerLabel.h"
#include "postediting/PostEditingDialogs.h"
#include "postediting/WidgetMediaCenter.h"
#include "postediting/WidgetMediaEditor.h"
#include "postediting/WidgetMediaItem.h"
#include "postediting/WidgetRecorderProfile.h"
#include "settings/DialogAddVideoCategory.h"
#include "settings/DialogEditRecordQuality.h"
#include "settings/DialogEditStreamingQuality.h"
#include "settings/DialogProfileDelete.h"
#include "settings/DialogRD47VideoSetting.h"
#include "settings/DialogRd47AudioControl.h"
#include "settings/SettingPage.h"
#include "telemetry/DialogDeviceUpgradeDetect.h"
#include "telemetry/DialogDownloadMessageBox.h"
#include "telemetry/DialogSuggestFeedback.h"
#include "telemetry/MeasurementProtocol.h"
#include "telemetry/SoftwareDownloadManager.h"
#include "telemetry/UserExperienceCollection.h"
#include "window/MainWindow.h"

#include <QFile>
#include <QHash>
#include <QMetaMethod>
#include <QObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Pairs a class name, as the list spells it, with the meta-object to search. Both pointers are
// borrowed: the names are string literals and the meta-objects are static members, so a row can be
// copied freely and nothing has to be released.
struct KnownClass {
    // Written without a namespace, because an entry has room for just one "::". KivGstPipGraph is
    // the example: its type lives in ZuririVEV::Graph, but its row and its list entries use the
    // bare class name.
    const char* name;
    // Must not be null: faultsOf() takes a null lookup result to mean that the class has no row.
    const QMetaObject* meta;
};

// One row per class the list names: the meta-object its entries are looked up in.
const std::vector<KnownClass>& productClasses()
{
    // Built on the first call and then shared by reference, so a test that wants a different row
    // has to change a copy. Naming the types here means that a deleted or renamed class stops the
    // build before any list entry is looked up. A class that lacks its own Q_OBJECT would hand
    // over its base's staticMetaObject, and its own names would then be reported as missing.
    static const std::vector<KnownClass> classes = {
        {"MainPage", &MainPage::staticMetaObject},
        {"KivMediaController", &KivMediaController::staticMetaObject},
        {"MainWindow", &MainWindow::staticMetaObject},
        {"DelegateEditingGraph", &DelegateEditingGraph::staticMetaObject},
        {"DelegatePostEditing", &DelegatePostEditing::staticMetaObject},
        {"DelegateSystemTest", &DelegateSystemTest::staticMetaObject},
        {"DeleteGraphDelegate", &DeleteGraphDelegate::staticMetaObject},
        {"DetectInputSignalStates", &DetectInputSignalStates::staticMetaObject},
        {"DeviceAvailableMonitor", &DeviceAvailableMonitor::staticMetaObject},
        {"DialogAddCapture", &DialogAddCapture::staticMetaObject},
        {"DialogAddDevice", &DialogAddDevice::staticMetaObject},
        {"DialogAddImage", &DialogAddImage::staticMetaObject},
        {"DialogAddText", &DialogAddText::staticMetaObject},
        {"DialogAddVideo", &DialogAddVideo::staticMetaObject},
        {"DialogAddVideoCategory", &DialogAddVideoCategory::staticMetaObject},
        {"DialogCdn", &DialogCdn::staticMetaObject},
        {"DialogCdnCustomEdit", &DialogCdnCustomEdit::staticMetaObject},
        {"DialogCdnFacebookRTMP", &DialogCdnFacebookRTMP::staticMetaObject},
        {"DialogCdnLogout", &DialogCdnLogout::staticMetaObject},
        {"DialogCdnMessageBox", &DialogCdnMessageBox::staticMetaObject},
        {"DialogCdnMixerEdit", &DialogCdnMixerEdit::staticMetaObject},
        {"DialogCdnMixerVerifyCode", &DialogCdnMixerVerifyCode::staticMetaObject},
        {"DialogCdnNiconicoEdit", &DialogCdnNiconicoEdit::staticMetaObject},
        {"DialogCdnNiconicoErrorTip", &DialogCdnNiconicoErrorTip::staticMetaObject},
        {"DialogCdnNiconicoLogin", &DialogCdnNiconicoLogin::staticMetaObject},
        {"DialogCdnTwitchEdit", &DialogCdnTwitchEdit::staticMetaObject},
        {"DialogDeviceUpgradeDetect", &DialogDeviceUpgradeDetect::staticMetaObject},
        {"DialogDownloadMessageBox", &DialogDownloadMessageBox::staticMetaObject},
        {"DialogEditCapture", &DialogEditCapture::staticMetaObject},
        {"DialogEditRecordQuality", &DialogEditRecordQuality::staticMetaObject},
        {"DialogEditStreamingQuality", &DialogEditStreamingQuality::staticMetaObject},
        {"DialogEditVideoDeviceSetting", &DialogEditVideoDeviceSetting::staticMetaObject},
        {"DialogFileRemove", &DialogFileRemove::staticMetaObject},
        {"DialogFileRenameAndCategory", &DialogFileRenameAndCategory::staticMetaObject},
        {"DialogImportantInfo", &DialogImportantInfo::staticMetaObject},
        {"DialogListAddAudioInput", &DialogListAddAudioInput::staticMetaObject},
        {"DialogListAddVideoDevice", &DialogListAddVideoDevice::staticMetaObject},
        {"DialogProfileDelete", &DialogProfileDelete::staticMetaObject},
        {"DialogRd47AudioControl", &DialogRd47AudioControl::staticMetaObject},
        {"DialogRD47VideoSetting", &DialogRD47VideoSetting::staticMetaObject},
        {"DialogSuggestFeedback", &DialogSuggestFeedback::staticMetaObject},
        {"DialogVoiceMixer", &DialogVoiceMixer::staticMetaObject},
        {"DlgMergedOutput", &DlgMergedOutput::staticMetaObject},
        {"KivBaseWebWidget", &KivBaseWebWidget::staticMetaObject},
        {"KIVCdnMixer", &KIVCdnMixer::staticMetaObject},
        {"KIVCdnRestream", &KIVCdnRestream::staticMetaObject},
        {"KIVDlgAddMedia", &KIVDlgAddMedia::staticMetaObject},
        {"KIVDlgExitApp", &KIVDlgExitApp::staticMetaObject},
        {"KIVDlgSaveCompleted", &KIVDlgSaveCompleted::staticMetaObject},
        {"KIVDlgSelectProfile", &KIVDlgSelectProfile::staticMetaObject},
        {"KivGstBaseGraph", &KivGstBaseGraph::staticMetaObject},
        {"KivGstEditingGraph", &KivGstEditingGraph::staticMetaObject},
        {"KivGstPipGraph", &ZuririVEV::Graph::KivGstPipGraph::staticMetaObject},
        {"KIVTimerLabel", &KIVTimerLabel::staticMetaObject},
        {"MeasurementProtocol", &MeasurementProtocol::staticMetaObject},
        {"QProgressIndicator", &QProgressIndicator::staticMetaObject},
        {"SettingPage", &SettingPage::staticMetaObject},
        {"SharePage", &SharePage::staticMetaObject},
        {"SoftwareDownloadManager", &SoftwareDownloadManager::staticMetaObject},
        {"UserExperienceCollection", &UserExperienceCollection::staticMetaObject},
        {"WidgetAudioSourceVolumeControl", &WidgetAudioSourceVolumeControl::staticMetaObject},
        {"WidgetMediaCenter", &WidgetMediaCenter::staticMetaObject},
        {"WidgetMediaEditor", &WidgetMediaEditor::staticMetaObject},
        {"WidgetMediaItem", &WidgetMediaItem::staticMetaObject},
        {"WidgetRD47VolumeControl", &WidgetRD47VolumeControl::staticMetaObject},
        {"WidgetRecorderProfile", &WidgetRecorderProfile::staticMetaObject},
        {"WidgetVideoVolumeControl", &WidgetVideoVolumeControl::staticMetaObject},
        {"WidgtDeviceUpgradeCell", &WidgtDeviceUpgradeCell::staticMetaObject},
    };
    return classes;
}

// Reached by name: a slot or an invokable method of the class or of a class it derives from.
bool isCallableByName(const QMetaObject& meta, const QByteArray& name)
{
    // Counting starts at 0 and not at methodOffset(), so inherited methods are searched too. An
    // entry such as MainPage::onGraphRan therefore holds although the slot comes from the base.
    for (int i = 0; i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        // A signal is also in the meta-object and has a name, but its type is Signal, so it is
        // passed over here. Access plays no part: a private slot counts like a public one.
        const bool callable = method.methodType() == QMetaMethod::Slot || method.methodType() == QMetaMethod::Method;
        // name() is the bare name without the parameter list, so one remaining overload is enough
        // for a match. A changed parameter type goes unnoticed by this check.
        if (callable && method.name() == name)
            return true;
    }
    return false;
}

// One fault a line, each naming its line and what is wrong; none for a true list.
QStringList faultsOf(const QString& list, const std::vector<KnownClass>& classes)
{
    // The anchors make the whole line count, and \w admits neither colons nor parentheses.
    // "answer" fails for want of a class, "Named::answer()" because of its parentheses, and
    // "A::B::c" because of its second "::". Capture 1 is the class and capture 2 the method.
    static const QRegularExpression entry(QStringLiteral("^([A-Za-z_]\\w*)::([A-Za-z_]\\w*)$"));
    QHash<QString, const QMetaObject*> metas;
    // insert() replaces an earlier value, so if two rows carried the same name the later one would
    // be searched.
    for (const KnownClass& known : classes)
        metas.insert(QString::fromLatin1(known.name), known.meta);
    QStringList faults;
    QSet<QString> seen;
    const QStringList lines = list.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming comes before the comment test, the pattern and the duplicate test, so an
        // indented "#" still starts a comment and an indented repeat still counts as a repeat.
        const QString line = lines.at(i).trimmed();
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = entry.match(line);
        // A malformed line has no class to look up, so it gets this one fault and goes no further.
        // It is not put into seen either: written twice, it is reported twice as malformed and not
        // as a duplicate.
        if (!match.hasMatch()) {
            faults << where + QStringLiteral("\"%1\" is not Class::name").arg(line);
            continue;
        }
        // A repeat does not end the checks for the line. If the repeated name is also missing from
        // its class, the line yields two faults; "Named::answer" given twice yields one, because
        // its lookup succeeds.
        if (seen.contains(line))
            faults << where + line + QStringLiteral(" is listed twice");
        seen.insert(line);
        // value() gives a null pointer for a class without a row, which keeps an unknown class
        // apart from a known class that lacks the name.
        const QMetaObject* meta = metas.value(match.captured(1));
        if (!meta)
            faults << where + QStringLiteral("no meta-object for %1: give it its row").arg(match.captured(1));
        else if (!isCallableByName(*meta, match.captured(2).toLatin1()))
            faults << where + line + QStringLiteral(" is no slot or invokable method of its class");
    }
    return faults;
}

// Gives an empty string when the file cannot be opened, the same as for an empty file, so callers
// have to treat empty as a failure. KIV_CALLABLE_NAMES_FILE must expand to a string literal, since
// QStringLiteral is applied to it directly.
QString readList()
{
    QFile file(QStringLiteral(KIV_CALLABLE_NAMES_FILE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// A class as it was, with a slot and an invokable method, and as it is after both were removed.
class WithNames : public QObject {
    Q_OBJECT
public:
    // Q_INVOKABLE is what enters the method in the meta-object, with the type Method. It covers
    // the second of the two types that isCallableByName() accepts; answer() covers the first.
    Q_INVOKABLE int count() { return 1; }
public Q_SLOTS:
    void answer() {}
Q_SIGNALS:
    // Present in the meta-object under its name, yet of type Signal, so the entry
    // "Named::answered" has to be reported.
    void answered();
};

class WithoutNames : public QObject {
    Q_OBJECT
public:
    // Same name, signature and body as in WithNames, but without the macro the meta-object
    // compiler records nothing. C++ code can still call it while a lookup by name fails, which is
    // the case of a slot turned into a plain function.
    int count() { return 1; }
Q_SIGNALS:
    void answered();
};

} // namespace

TEST(CallableNames, EveryListedNameIsASlotOrInvokableOfItsClass)
{
    const QString list = readList();
    // This has to stop the test: an empty list has no entries, hence no faults, and would pass the
    // expectation below without a single name being looked up.
    ASSERT_FALSE(list.isEmpty()) << "cannot read " << KIV_CALLABLE_NAMES_FILE;
    const QStringList faults = faultsOf(list, productClasses());
    // All faults are joined into the message, so one run shows every line that needs attention and
    // not just the first.
    EXPECT_TRUE(faults.isEmpty()) << KIV_CALLABLE_NAMES_FILE << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
}

// The same list line holds while its class has the name and fails once the name is gone, or is a
// signal or a plain function; an unknown class or a line that is no entry fails with its line.
TEST(CallableNames, ARemovedNameIsCaught)
{
    struct Case {
        const char* list;
        bool removed; // the names looked up in WithoutNames instead of WithNames
        const char* fault; // empty: none
    };
    const Case cases[] = {
        {"Named::answer", false, ""},
        {"Named::count", false, ""},
        {"# a comment\n\n   Named::answer  ", false, ""},
        {"Named::answer", true, "line 1: Named::answer is no slot or invokable method"},
        {"Named::count", true, "line 1: Named::count is no slot or invokable method"},
        {"Named::answered", false, "line 1: Named::answered is no slot or invokable method"},
        {"Named::answer\nGone::answer", false, "line 2: no meta-object for Gone"},
        {"answer", false, "line 1: \"answer\" is not Class::name"},
        {"Named::answer()", false, "is not Class::name"},
        {"Named::answer\nNamed::answer", false, "line 2: Named::answer is listed twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // The row is built anew for each case, so the same list text "Named::answer" can be
        // checked against the class with the name and the class without it.
        const std::vector<KnownClass> classes = {
            {"Named", c.removed ? &WithoutNames::staticMetaObject : &WithNames::staticMetaObject}};
        const QStringList faults = faultsOf(QString::fromLatin1(c.list), classes);
        // The empty text is handled apart because every string contains it; used as an expected
        // part it would match whatever fault came back.
        if (*c.fault == 0) {
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        // Exactly one fault, so that a case cannot pass on the right message while a second,
        // unexpected one hides beside it. The assertion also guards first(), which must not be
        // called on an empty list.
        ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faults.first().contains(QLatin1String(c.fault))) << faults.first().toStdString();
    }
}

// The tree's own list against a capture page that has only its base's names: the page's own
// entries fail, the film state and the current source's volume and mute among them.
TEST(CallableNames, TheTreesListCatchesThePagesOwnNamesGone)
{
    // A copy, because productClasses() returns the one shared table and the changed row must not
    // reach the other tests.
    std::vector<KnownClass> classes = productClasses();
    for (KnownClass& known : classes) {
        // Wrapped in QLatin1String to compare the characters; == on two const char* would compare
        // addresses. Only the MainPage row is redirected, so the other classes are looked up as
        // usual.
        if (QLatin1String(known.name) == QLatin1String("MainPage"))
            known.meta = &KivMediaController::staticMetaObject;
    }
    // An unreadable list gives an empty text here, and the loop below then fails for want of the
    // expected faults, so no separate check is needed.
    const QString faults = faultsOf(readList(), classes).join(QLatin1Char('\n'));
    // The search text includes " is no slot", so that a duplicate fault for the same name does not
    // count. Each of these names must therefore stand in the list and be unknown to
    // KivMediaController.
    for (const char* name : {"MainPage::getCurrentFilmStatus", "MainPage::getCurrentSourceVolume",
                             "MainPage::getCurrentSourceMute", "MainPage::onBtnRecordClicked"})
        EXPECT_TRUE(faults.contains(QLatin1String(name) + QLatin1String(" is no slot"))) << name;
    EXPECT_FALSE(faults.contains(QLatin1String("MainPage::onGraphRan"))) << "the base's slot still answers";
}

#include "CallableNamesTest.moc"

