#include "telemetry/TelemetryFixture.h"

#include "foundation/ApplicationLog.h"
#include "telemetry/DialogSuggestFeedback.h"
#include "support/KeepScreenshot.h"
#include "ui/KivMessageDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QTimer>

namespace {

const char* const kReportPath = "/Brevant_support/brevant_support_api.php";

// Answers every message box that comes up with its first button and keeps the texts it showed.
class MessageAnswerer {
public:
    MessageAnswerer()
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* message = qobject_cast<KivMessageDialog*>(window);
                if (!message || !message->isVisible())
                    continue;
                QStringList texts;
                for (const QLabel* label : message->findChildren<QLabel*>())
                    if (!label->text().isEmpty())
                        texts << label->text();
                shown << texts.join('|');
                message->accept();
            }
        });
        mTimer.start(20);
    }
    QStringList shown;

private:
    QTimer mTimer;
};

class ProblemReportTest : public TelemetryFixture {
protected:
    void SetUp() override
    {
        TelemetryFixture::SetUp();
        DialogSuggestFeedback::forgetDraft();
    }

    void fill(DialogSuggestFeedback& dialog, const QString& description, const QString& name, const QString& email)
    {
        Ui_DialogSuggestFeedback* form = dialog.form();
        form->edSuggestDescribe->setPlainText(description);
        QTest::keyClicks(form->edReportName, name);
        QTest::keyClicks(form->edReportEmail, email);
    }

    QList<QPair<QString, QString>> sentFields() const
    {
        const QList<KivoHttpRequest> posts = server.requestsTo(kReportPath);
        return posts.isEmpty() ? QList<QPair<QString, QString>>()
                               : QUrlQuery(QString::fromLatin1(posts.first().body)).queryItems(QUrl::FullyDecoded);
    }
};

} // namespace

TEST(ProblemReportForm, EmailCheckAndCountryWord)
{
    const std::pair<const char*, bool> addresses[] = {
        {"x@y.com", true},     {"a.b+c@mail.example.info", true}, {"x@y.museum", true},   {" x@y.com", false},
        {"x@y", false},        {"X@Y.DE", true},                  {"", false},           {"x@y.com ", false},
        {"tester@example.invalid", true}, {"x@y.xn--p1ai", true}, {"x@y.c", false},      {"x@y.c0m", false}};
    for (const auto& [address, valid] : addresses)
        EXPECT_EQ(DialogSuggestFeedback::isEmailAddrValidate(address), valid) << address;
    EXPECT_EQ(DialogSuggestFeedback::oneLineForm("a b\nc\n"), "a$b##c##");
    EXPECT_EQ(DialogSuggestFeedback::oneLineForm("a b\nc"), "a$b##c##");
    EXPECT_EQ(DialogSuggestFeedback::oneLineForm(""), "");
    EXPECT_EQ(DialogSuggestFeedback::oneLineForm("\t x\r\n"), "\t$x\r##");
}

TEST_F(ProblemReportTest, SubmitWaitsForAllThreeFieldsAndADeviceChoosesTheProduct)
{
    DialogSuggestFeedback dialog;
    dialog.initSuggestData({"USB Mic", "GRABIX GO PLUS 2", "Unknown Cam"});
    Ui_DialogSuggestFeedback* form = dialog.form();
    EXPECT_EQ(form->cbProductName->currentText(), "Grabix Go") << "the first row whose text the name holds";
    EXPECT_FALSE(form->btnSuggestConfirm->isEnabled());
    fill(dialog, "   ", "N", "x@y");
    EXPECT_FALSE(form->btnSuggestConfirm->isEnabled()) << "an address without a top-level domain is refused";
    form->edReportEmail->clear();
    QTest::keyClicks(form->edReportEmail, "tester@example.invalid");
    EXPECT_TRUE(form->btnSuggestConfirm->isEnabled()) << "blanks count as a description";
    form->edSuggestDescribe->clear();
    EXPECT_FALSE(form->btnSuggestConfirm->isEnabled());
    form->cbSuggestCategory->setCurrentIndex(1);
    EXPECT_TRUE(form->cbProductName->isHidden());
    form->cbSuggestCategory->setCurrentIndex(0);
    EXPECT_FALSE(form->cbProductName->isHidden());

    DialogSuggestFeedback none;
    none.initSuggestData({});
    EXPECT_EQ(none.form()->cbProductName->currentIndex(), 0);
}

TEST_F(ProblemReportTest, TheHintBesideSubmitSaysWhatIsMissing)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    DialogSuggestFeedback dialog;
    dialog.initSuggestData({});
    Ui_DialogSuggestFeedback* form = dialog.form();
    const auto hint = [form] { return form->labelSubmitHint->text().toStdString(); };
    EXPECT_EQ(hint(), "Describe the problem or the suggestion to submit.");
    form->edSuggestDescribe->setPlainText("It stops.");
    EXPECT_EQ(hint(), "Enter your name to submit.");
    QTest::keyClicks(form->edReportName, "Tess");
    EXPECT_EQ(hint(), "Enter an e-mail address such as name@example.com to submit.");
    QTest::keyClicks(form->edReportEmail, "tester@example.invalid");
    EXPECT_EQ(hint(), "");
    EXPECT_TRUE(form->btnSuggestConfirm->isEnabled());
    QCoreApplication::removeTranslator(&english);
}

TEST_F(ProblemReportTest, WithoutConsentTheReportCarriesNoMachineFacts)
{
    server.route("GET", "/probe", 200, "ok");
    server.route("POST", kReportPath, 200, "{}");
    AppTestEnvironment::writeFile(ApplicationLog::logFilePath(), "secret line\n");
    MessageAnswerer answers;
    DialogSuggestFeedback dialog;
    dialog.initSuggestData({});
    dialog.show();
    fill(dialog, "a+b c&d", "Ann", "ann@example.com");
    QTest::mouseClick(dialog.form()->btnSuggestConfirm, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !answers.shown.isEmpty(); }));
    EXPECT_EQ(answers.shown.first(), "LAB_SEND_SUCCEED|LAB_SEND_SUCCEED_MSG");
    EXPECT_TRUE(waitFor([&] { return !dialog.isVisible(); }));

    const KivoHttpRequest post = server.requestsTo(kReportPath).first();
    EXPECT_EQ(post.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_TRUE(post.body.contains("&description=a+b%20c%26d&")) << post.body.toStdString();
    EXPECT_EQ(server.requestsTo("/probe").first().header("User-Agent"), "ZoVevOrevavi 1.0");
    QStringList keys;
    QStringList filled;
    for (const auto& [key, value] : sentFields()) {
        keys << key;
        if (!value.isEmpty())
            filled << key;
    }
    EXPECT_EQ(keys, QStringList({"email", "country", "phone", "product", "description", "ap_ver", "driver_ver",
                                 "pc_model", "pc_chipset", "pc_memory", "p_serial", "p_other", "platform", "pc_cpu",
                                 "pc_os", "pc_vga", "pc_sound", "name", "other_platform", "buy_status", "where_buy"}));
    EXPECT_EQ(filled, QStringList({"email", "country", "product", "description", "ap_ver", "platform", "pc_os", "name",
                                   "where_buy"}));
    const QMap<QString, QString> fields = [this] {
        QMap<QString, QString> map;
        for (const auto& [key, value] : sentFields())
            map.insert(key, value);
        return map;
    }();
    EXPECT_EQ(fields["product"], "Grabix Prime Video");
    EXPECT_EQ(fields["ap_ver"], "v1.2.80");
    EXPECT_EQ(fields["platform"], "Desktop");
    EXPECT_EQ(fields["description"], "a+b c&d");
    EXPECT_EQ(fields["where_buy"], "Brevant Nova,<support@brevant-nova.invalid>");
}

TEST_F(ProblemReportTest, WithConsentTheReportCarriesTheFactsFoundByKeyAndTheLog)
{
    setCommon("user_experience", true);
    server.route("GET", "/probe", 200, "ok");
    server.route("POST", kReportPath, 500, "oops");
    QTemporaryDir machine;
    const auto put = [&](const QString& path, const QByteArray& text) {
        AppTestEnvironment::writeFile(machine.filePath(path), text);
    };
    // No processor line: the facts after it keep their own fields.
    put("sys/class/dmi/id/product_name", "Vostro 3910");
    put("proc/meminfo", "MemTotal: 16777216 kB\n");
    put("sys/bus/pci/devices/0000:00:00.0/vendor", "0x8086");
    put("sys/bus/pci/devices/0000:00:00.0/device", "0x4668");
    put("sys/bus/usb/devices/3-1/idVendor", "0fd9");
    put("sys/bus/usb/devices/3-1/idProduct", "0066");
    AppTestEnvironment::writeFile(ApplicationLog::logFilePath(), "a b\nc\n");
    MessageAnswerer answers;
    DialogSuggestFeedback dialog;
    dialog.setFactsRoot(machine.path());
    dialog.initSuggestData({"Grabix Summit"});
    dialog.show();
    dialog.form()->cbSuggestCategory->setCurrentIndex(1);
    fill(dialog, "d", "n", "n@e.org");
    QTest::mouseClick(dialog.form()->btnSuggestConfirm, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !answers.shown.isEmpty(); }));
    EXPECT_EQ(answers.shown.first(), "LAB_SEND_FAILED|LAB_SEND_FAILED_MSG");
    QMap<QString, QString> fields;
    for (const auto& [key, value] : sentFields())
        fields.insert(key, value);
    EXPECT_EQ(fields["product"], "none");
    EXPECT_EQ(fields["pc_model"], " Vostro 3910");
    EXPECT_EQ(fields["pc_chipset"], " 8086/4668");
    EXPECT_EQ(fields["pc_memory"], " 16 GB");
    EXPECT_EQ(fields["pc_cpu"], "");
    EXPECT_EQ(fields["pc_vga"], "");
    EXPECT_EQ(fields["p_serial"], "") << "there are no crash reports of the program here";
    EXPECT_EQ(fields["other_platform"], "a$b##c##");
    EXPECT_FALSE(fields["driver_ver"].isEmpty());
    EXPECT_TRUE(fields["p_other"].startsWith("[Bluetooth:####]####[USB:####"));
    EXPECT_TRUE(fields["p_other"].contains("Vendor$ID:$0x0fd9##")) << fields["p_other"].toStdString();
}

TEST_F(ProblemReportTest, NoConnectivityShowsTheMessageAndPostsNothing)
{
    server.route("GET", "/probe", 503, "down");
    MessageAnswerer answers;
    DialogSuggestFeedback dialog;
    dialog.initSuggestData({});
    dialog.show();
    fill(dialog, "d", "n", "n@e.org");
    QTest::mouseClick(dialog.form()->btnSuggestConfirm, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !answers.shown.isEmpty(); }));
    EXPECT_EQ(answers.shown.first(), "LAB_NETWORK_UNRESPONSIVE|LAB_CHECK_NETWORK_CONNECTION");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.form()->btnSuggestConfirm->isEnabled()) << "the user may try again";
    EXPECT_TRUE(server.requestsTo(kReportPath).isEmpty());
}

// A report that the support service did not take keeps what the user wrote: the form comes back
// filled, and empty again only once a report was taken.
TEST_F(ProblemReportTest, AFailedReportKeepsWhatTheUserWroteUntilOneIsTaken)
{
    server.route("GET", "/probe", 200, "ok");
    server.route("POST", kReportPath, 200, "ok");
    setCommon("support_service_host", "127.0.0.1:1");
    MessageAnswerer answers;
    const struct {
        const char* service; // empty: unreachable
        const char* told;
        const char* description; // what the next form shows
    } cases[] = {{"", "LAB_SEND_FAILED|LAB_SEND_FAILED_MSG", "It stops after ten seconds."},
                 {"", "LAB_SEND_FAILED|LAB_SEND_FAILED_MSG", "It stops after ten seconds."},
                 {"up", "LAB_SEND_SUCCEED|LAB_SEND_SUCCEED_MSG", ""}};
    {
        DialogSuggestFeedback first;
        first.initSuggestData({});
        fill(first, "It stops after ten seconds.", "Tess", "tess@example.org");
        first.form()->cbProductName->setCurrentIndex(3);
    }
    for (const auto& c : cases) {
        setCommon("support_service_host", *c.service ? hostAndPort() : QStringLiteral("127.0.0.1:1"));
        answers.shown.clear();
        {
            DialogSuggestFeedback dialog;
            dialog.initSuggestData({"Snaptor 4K"});
            dialog.show();
            Ui_DialogSuggestFeedback* form = dialog.form();
            EXPECT_EQ(form->edSuggestDescribe->toPlainText(), "It stops after ten seconds.") << c.told;
            EXPECT_EQ(form->edReportName->text(), "Tess") << c.told;
            EXPECT_EQ(form->edReportEmail->text(), "tess@example.org") << c.told;
            EXPECT_EQ(form->cbProductName->currentIndex(), 3) << "the product the user chose";
            ASSERT_TRUE(form->btnSuggestConfirm->isEnabled()) << c.told;
            QTest::mouseClick(form->btnSuggestConfirm, Qt::LeftButton);
            ASSERT_TRUE(waitFor([&] { return !answers.shown.isEmpty(); }));
            EXPECT_EQ(answers.shown.first(), c.told);
        }
        DialogSuggestFeedback next;
        next.initSuggestData({});
        EXPECT_EQ(next.form()->edSuggestDescribe->toPlainText(), c.description) << c.told;
        EXPECT_EQ(next.form()->edReportName->text(), *c.description ? "Tess" : "") << c.told;
        if (!*c.description)
            break;
    }
}

// Where the user takes part in the improvement programme, the form says that the log goes along.
TEST_F(ProblemReportTest, TheFormSaysTheLogGoesAlongOnlyWithConsent)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    for (const bool consent : {true, false}) {
        setCommon("user_experience", consent);
        DialogSuggestFeedback dialog;
        dialog.initSuggestData({});
        dialog.show();
        auto* note = dialog.findChild<QLabel*>("labelLogNote");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->isVisible(), consent) << consent;
        keepScreenshot(dialog.grab().toImage(), consent ? "problem-report-log-note" : "problem-report");
        EXPECT_EQ(note->text().toStdString(), "The newest log of this program is sent along with the report.");
    }
    QCoreApplication::removeTranslator(&english);
}
