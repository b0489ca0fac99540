/*
 * Checks the usage hits from the bytes on the wire down to the machine facts that feed them. The
 * collector turns events into category, action and label, the protocol class encodes and posts
 * them as a form, and the profiler reads facts from files below a root folder. That root can be
 * replaced, so a small fixture tree takes the place of the machine the test runs on. Posts are
 * asynchronous: the tests wait for a number of requests, and where an extra hit or log line would
 * be wrong they wait a while longer. Received events are compared as sorted lists and not by
 * arrival.
 */
#include "telemetry/TelemetryFixture.h"

#include "telemetry/MeasurementProtocol.h"
#include "telemetry/SystemProfiler.h"
#include "telemetry/UserExperienceCollection.h"

#include <QCryptographicHash>
#include <QTcpServer>
#include <QTest>

namespace {

const char* const kErrorLine = "Error posting message";

class UsageTelemetryTest : public TelemetryFixture {};

// A machine as the facts reader sees it below a fixture root.
class FactsRoot {
public:
    // Lays out the files the way Linux shows them below /sys, /proc and /etc, with their trailing
    // newlines, which must not end up in the facts.
    FactsRoot()
    {
        write("sys/class/dmi/id/product_name", "ThinkStation P3\n");
        write("sys/class/dmi/id/sys_vendor", "LENOVO\n");
        write("sys/class/dmi/id/product_serial", "PC1X2Y3Z\n");
        // 2100.000 MHz is reported as 2.10 GHz.
        write("proc/cpuinfo", "processor\t: 0\nmodel name\t: Intel(R) Core(TM) i7-13700\ncpu MHz\t\t: 2100.000\n");
        // 32768000 kB divided by 1048576 is 31.25, reported as 31 GB.
        write("proc/meminfo", "MemTotal:       32768000 kB\nMemFree: 1 kB\n");
        write("etc/os-release", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
        write("proc/sys/kernel/ostype", "Linux\n");
        write("proc/sys/kernel/osrelease", "6.1.0-18-amd64\n");
        // Two PCI devices: the first is reported as the system chipset, the second is reached
        // through the graphics card below.
        write("sys/bus/pci/devices/0000:00:00.0/vendor", "0x8086\n");
        write("sys/bus/pci/devices/0000:00:00.0/device", "0xa700\n");
        write("sys/bus/pci/devices/0000:00:02.0/vendor", "0x8086\n");
        write("sys/bus/pci/devices/0000:00:02.0/device", "0xa780\n");
        // Both folders must exist before the links: the first will hold one, the second is what
        // the other points to.
        QDir().mkpath(path("sys/class/drm/card0"));
        QDir().mkpath(path("sys/bus/pci/drivers/i915"));
        // The name of the link's target, i915, is reported as the driver. The link below leads
        // from the graphics card to its PCI device, where the ids are.
        QFile::link(path("sys/bus/pci/drivers/i915"), path("sys/bus/pci/devices/0000:00:02.0/driver"));
        QFile::link(path("sys/bus/pci/devices/0000:00:02.0"), path("sys/class/drm/card0/device"));
        write("sys/bus/usb/devices/1-2/idVendor", "1d6b\n");
        write("sys/bus/usb/devices/1-2/idProduct", "0002\n");
        write("sys/bus/usb/devices/1-2/product", "Grabix Go\n");
        write("sys/bus/usb/devices/1-2:1.0/bInterfaceClass", "0e\n");
        write("sys/class/bluetooth/hci0/address", "00:1a:7d:da:71:13\n");
    }

    QString root() const { return mDir.path(); }
    QString path(const QString& relative) const { return mDir.filePath(relative); }
    void write(const QString& relative, const QByteArray& content) const
    {
        AppTestEnvironment::writeFile(path(relative), content);
    }
    void remove(const QString& relative) const { QFile::remove(path(relative)); }

private:
    // The tree is deleted with this object, so it has to outlive any profiler or collector that
    // reads from it.
    QTemporaryDir mDir;
};

} // namespace

TEST_F(UsageTelemetryTest, HitCarriesTheExactFormAndLeavesEmptyIdsOut)
{
    server.route("POST", "/collect", 204, "");
    UserExperienceCollection collector("{3f2c9a1e-7b1d-4e55-9a0c-0d1e2f3a4b5c}", nullptr);
    // 1800 seconds are the first value in the label "10 min ~ 1 hour"; one second less gives "10 ~
    // 30 min".
    collector.recordDuration(true, 1800);
    ASSERT_TRUE(waitForRequests(1));
    const KivoHttpRequest hit = server.requests().first();
    EXPECT_EQ(hit.method, "POST");
    EXPECT_EQ(hit.url.path(), "/collect");
    EXPECT_EQ(hit.header("Content-Type"), "application/x-www-form-urlencoded");
    // The body is compared byte by byte, which fixes the field order as well as the encoding: the
    // braces of the client id are escaped and spaces become +.
    EXPECT_EQ(hit.body, "v=1&t=event&tid=UA-51092864-3&cid=%7B3f2c9a1e-7b1d-4e55-9a0c-0d1e2f3a4b5c%7D"
                        "&ec=single+record&ea=record+duration&el=10+min+%7E+1+hour&ev=0");

    // The ids and texts that are empty leave their fields out; the value is always there.
    EXPECT_EQ(MeasurementProtocol::hitBody("", "", "", "", "", 0), "v=1&t=event&ev=0");
    // The reserved characters & and = inside a value are escaped, or they would split the form;
    // other letters go out as UTF-8, so Ü becomes %C3%9C.
    EXPECT_EQ(MeasurementProtocol::hitBody("", "c", "a&b=c", "x:y", "Ünï", 7),
              "v=1&t=event&cid=c&ec=a%26b%3Dc&ea=x%3Ay&el=%C3%9Cn%C3%AF&ev=7");
    // The setting is changed before the second collector is created, whose hit then has no tid
    // field.
    setCommon("analytics_tracking_id", QString());
    UserExperienceCollection withoutTracking("client", nullptr);
    withoutTracking.snapshot(false, false, false, 9);
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(server.requests().last().body, "v=1&t=event&cid=client&ec=multiple+preview&ea=snapshot&el=8+%7E+10&ev=0");
}

TEST_F(UsageTelemetryTest, OnlyAFailedPostWritesOneLogLine)
{
    // Port 0 lets the system pick a free port. Closing the server at once leaves an address where
    // nobody listens, so a connection to it is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QString refused = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    // Status 0 stands for the refused connection. Anything from 200 to 299 is silent, and 300
    // already counts as a failure.
    const struct {
        int status;
        bool logged;
    } cases[] = {{204, false}, {299, false}, {200, false}, {300, true}, {404, true}, {500, true}, {0, true}};
    for (const auto& c : cases) {
        setCommon("analytics_host", c.status ? hostAndPort() : refused);
        server.route("POST", "/collect", c.status, "");
        // Requests add up over the rounds, so each round waits for one more than it found.
        const qsizetype before = server.requests().size();
        QtLogCapture log;
        MeasurementProtocol sender;
        sender.sendEventTacking("c", "a", "l", 0);
        if (c.logged) {
            EXPECT_TRUE(waitFor([&] { return log.count(kErrorLine) == 1; })) << c.status;
        } else {
            ASSERT_TRUE(waitForRequests(int(before) + 1)) << c.status;
            // A missing log line cannot be waited for, so the reply gets a fixed time to arrive
            // and be handled.
            QTest::qWait(500);
        }
        // Time for a second line to appear, since a failure must be logged exactly once.
        QTest::qWait(100);
        EXPECT_EQ(log.count(kErrorLine), c.logged ? 1 : 0) << c.status;
    }
}

TEST_F(UsageTelemetryTest, EventsCarryTheirCategoriesActionsAndLabels)
{
    server.route("POST", "/collect", 204, "");
    UserExperienceCollection collector("client", nullptr);
    // The first argument chooses between the "single" and "multiple" categories; the four counts
    // go into the label in the order given.
    collector.recordPipeElemenets(true, 1, 2, 0, 3);
    collector.streamPipeElemenets(false, 0, 0, 1, 0);
    collector.recordStratTime(true, 1);
    collector.streamStartTime(false, 23);
    // Hour 24 is outside the day and gets the fallback label instead of a period.
    collector.recordStratTime(false, 24);
    collector.streamDuration(true, 59);
    collector.recordDuration(false, 10800);
    // The tag holds a percent sign, an ampersand and something that looks like a placeholder; all
    // of it must arrive unchanged.
    collector.recordTag(true, "100% a&b %2");
    collector.streamBackup(true, true);
    collector.streamBackup(false, false);
    // The device names form the action, sorted and joined with an underscore: Grabix Go comes
    // before Snaptor 4K although it was passed second.
    collector.recordParameter(false, "MP4", "H.264", "High", 1920, 1080, "29.97", 8000, 0.5, "AAC", 192000,
                              {"Snaptor 4K", "Grabix Go"});
    // Here the expected action names Halvex Eye alone and leaves Alpha out, unlike the recording
    // case above. An empty device list gives "None".
    collector.streamParameter(true, "x264", "Main", 1280, 720, "30", 4500, 2, "AAC", 128000,
                              {"Halvex Eye", "Alpha"});
    collector.streamParameter(false, "x264", "Main", 1280, 720, "30", 4500, 2, "AAC", 128000, {});
    // The second and third arguments mean recording and streaming. With both set the hit counts as
    // streaming; with neither it is a preview.
    collector.snapshot(true, true, true, 13);
    collector.snapshot(false, true, false, 0);
    // The small value stays in exponent form, 1e-05, in the label.
    collector.postEditingParameter("MOV", "HEVC", "Main", 3840, 2160, "60", 20000, 1e-05, "AAC", 320, true);
    collector.postEditingDuration(3599);
    const QStringList expected = {
        "single record|record sources|device_1_video_2_image_0_text3",
        "multiple streaming|streaming sources|device_0_video_0_image_1_text0",
        "single record|record start time|0 ~ 2",
        "multiple streaming|streaming start time|22 ~ 24",
        "multiple record|record start time|Unknow!",
        "single streaming|streaming duration|less than 1 min",
        "multiple record|record duration|more than 3 hour",
        "single record|record tag|100% a&b %2",
        "single streaming|streaming backup|is same as stream",
        "multiple streaming|streaming backup|different with stream",
        "multiple record|Grabix Go_Snaptor 4K|MP4_H.264_High_1920X1080_29.97p_8000kbps_0.5f_AAC_192000bps",
        "single streaming|Halvex Eye|x264_Main_1280X720_30p_4500kbps_2f_AAC_128000bps",
        "multiple streaming|None|x264_Main_1280X720_30p_4500kbps_2f_AAC_128000bps",
        "single streaming|snapshot|12 ~ 14",
        "multiple record|snapshot|0 ~ 2",
        "post-editing|film editing|MOV_HEVC_Main_3840X2160_60p_20000kbps_1e-05f_AAC_320bps",
        "post-editing|post-editing duration|10 min ~ 1 hour",
    };
    ASSERT_TRUE(waitForRequests(int(expected.size())));
    QStringList sorted = expected;
    sorted.sort();
    // The posts may arrive in any order, so both sides are sorted before they are compared.
    EXPECT_EQ(receivedEvents(), sorted);
}

TEST(UsageLabels, StartPeriodsAndDurationBuckets)
{
    // The start of a period belongs to it and the end to the next: 1 is in "0 ~ 2" and 2 in "2 ~
    // 4". The last value does not fit a signed 32-bit integer and must not wrap into a valid hour.
    const std::pair<unsigned, const char*> hours[] = {{0, "0 ~ 2"}, {1, "0 ~ 2"}, {2, "2 ~ 4"}, {13, "12 ~ 14"},
                                                      {23, "22 ~ 24"}, {24, "Unknow!"}, {4000000000u, "Unknow!"}};
    for (const auto& [hour, label] : hours)
        EXPECT_EQ(UserExperienceCollection::timePeriodLabel(hour), label) << hour;
    // The values sit on both sides of the limits, for example 59 and 60 or 10799 and 10800, so a
    // limit moved by one second is noticed.
    const std::pair<unsigned, const char*> lengths[] = {
        {0, "less than 1 min"},  {59, "less than 1 min"},  {60, "1 ~ 3 min"},       {179, "1 ~ 3 min"},
        {180, "3 ~ 10 min"},     {1799, "10 ~ 30 min"},   {1800, "10 min ~ 1 hour"}, {3599, "10 min ~ 1 hour"},
        {3600, "1 ~ 2 hour"},    {10799, "2 ~ 3 hour"},   {10800, "more than 3 hour"}};
    for (const auto& [seconds, label] : lengths)
        EXPECT_EQ(UserExperienceCollection::timeDurationLabel(seconds), label) << seconds;
}

TEST(SystemFacts, ReaderPrintsTheFactLinesOfAFixtureMachine)
{
    const FactsRoot machine;
    const SystemProfiler profiler(machine.root());
    const QStringList lines = SystemProfiler::factLines(profiler.report(
        {"SPHardwareDataType", "SPDisplaysDataType", "SPSoftwareDataType", "SPUSBDataType", "SPBluetoothDataType"}));
    // The values keep the space that follows the colon, because the events further on are built
    // from the text in this form.
    const std::pair<const char*, const char*> facts[] = {
        {"Model Identifier:", " LENOVO ThinkStation P3"},
        {"Processor Name:", " Intel(R) Core(TM) i7-13700"},
        {"Processor Speed:", " 2.10 GHz"},
        {"Memory:", " 31 GB"},
        {"Serial Number", " PC1X2Y3Z"},
        {"System Chipset:", " 8086/a700"},
        {"Chipset Model:", " i915 (8086/a780)"},
        {"System Version:", " Debian GNU/Linux 12 (bookworm)"},
        {"Kernel Version:", " Linux 6.1.0-18-amd64"},
        {"Vendor ID:", " 0x1d6b"},
        {"Address:", " 00"},
    };
    // A value ends at the next colon, which is why the address 00:1a:7d:da:71:13 yields only "
    // 00". A missing fact prints as "(missing)" instead of stopping the test.
    for (const auto& [key, value] : facts)
        EXPECT_EQ(SystemProfiler::factValue(lines, key).value_or("(missing)"), value) << key;
    EXPECT_EQ(profiler.report({"SPUnknownDataType"}), "");

    // An unreadable serial, as on most machines, is left out.
    machine.remove("sys/class/dmi/id/product_serial");
    EXPECT_FALSE(SystemProfiler::factValue(SystemProfiler::factLines(profiler.report({"SPHardwareDataType"})),
                                           "Serial Number"));
    // A root that does not exist gives a report without the model line and no failure.
    EXPECT_EQ(SystemProfiler(QStringLiteral("/nonexistent")).report({"SPHardwareDataType"}).contains("Model"), false);
}

TEST_F(UsageTelemetryTest, FactsGoOncePerRunUnderTheModelCategory)
{
    server.route("POST", "/collect", 204, "");
    const FactsRoot machine;
    QtLogCapture log;
    UserExperienceCollection collector("client", nullptr);
    // The root has to be set before systemInfo(), which is where the facts are read.
    collector.setFactsRoot(machine.root());
    collector.systemInfo({"Grabix Go", "USB Mic"});
    // The repeated call must add nothing; the exact list compared below would show doubled events.
    collector.systemInfo({"Grabix Go", "USB Mic"});
    // The id is the MD5 of the serial as it was read, leading space included, written as 32 hex
    // digits. Trimming the serial would change the id of every machine.
    const QString systemId = QString::fromLatin1(QCryptographicHash::hash(" PC1X2Y3Z", QCryptographicHash::Md5).toHex());
    ASSERT_EQ(systemId.size(), 32);
    const QString category = "model id LENOVO ThinkStation P3";
    // The processor event joins name and speed with a space, and the speed brings its own, hence
    // the two spaces before 2.10.
    QStringList expected = {
        category + "|system id|" + systemId,
        category + "|processor name| Intel(R) Core(TM) i7-13700  2.10 GHz",
        category + "|memory size| 31 GB",
        category + "|graphics| i915 (8086/a780)",
        category + "|system version| Debian GNU/Linux 12 (bookworm)",
        category + "|kernel version| Linux 6.1.0-18-amd64",
        category + "|app version|v1.2.80",
        "device|Grabix Go|" + systemId,
        "device|USB Mic|" + systemId,
        category + "|devices|Grabix Go_USB Mic",
    };
    // The 4 are the events that depend on the machine running the test; they are checked and taken
    // out below.
    ASSERT_TRUE(waitForRequests(int(expected.size()) + 4));
    // Leaves time for surplus events, which the wait for a minimum count would not catch.
    QTest::qWait(1000);
    QStringList events = receivedEvents();
    // The machine's screens, country and language depend on where the test runs: one each.
    for (const char* action : {"|resolution|", "|pixel depth|", "|country|", "|language|"}) {
        const QStringList found = events.filter(category + action);
        EXPECT_EQ(found.size(), 1) << action;
        // Removing what was found leaves a list that can be compared in full with the expected
        // one.
        for (const QString& event : found)
            events.removeOne(event);
    }
    expected.sort();
    EXPECT_EQ(events, expected);
    EXPECT_EQ(collector.systemId(), systemId) << "the system id is set, not appended";
    EXPECT_TRUE(log.has(QtDebugMsg, "not found pixel depth")) << "the screens report their framebuffer depth";
}

TEST_F(UsageTelemetryTest, AMachineWithoutFactsStillSendsTheRunFacts)
{
    server.route("POST", "/collect", 204, "");
    QTemporaryDir empty;
    QtLogCapture log;
    UserExperienceCollection collector("client", nullptr);
    // An empty folder in place of the machine: each fact read from files is missing.
    collector.setFactsRoot(empty.path());
    collector.systemInfo({});
    ASSERT_TRUE(waitForRequests(5));
    QTest::qWait(1000);
    const QStringList events = receivedEvents();
    // Without a model the category falls back to "unknow", and the devices event is sent even
    // though its list is empty.
    EXPECT_TRUE(events.contains("unknow|devices|")) << events.join('\n').toStdString();
    EXPECT_TRUE(events.contains("unknow|app version|v1.2.80"));
    // Without a serial there is no id, and no event may go out with a made-up one.
    EXPECT_EQ(events.filter("|system id|").size(), 0);
    for (const char* missing : {"not found model identifier", "not found system id", "not found processor name",
                                "not found memory", "not found chipset model", "not found system version"})
        EXPECT_TRUE(log.has(QtDebugMsg, missing)) << missing;
}
