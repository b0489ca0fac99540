/*
 * Checks how GStreamer device properties become a monitor record with its model, Base64 ids, path,
 * descriptor and flags. A table pairs each fake device with the record to expect or with its
 * rejection. The suite loads the table into the provider once, on top of a fake sysfs tree, and
 * its tests look records up by name or id. The last test starts a step earlier and lets the V4L2
 * code read a fake tree and build the properties itself. The tree has to stand before the provider
 * starts, because camera serials are looked up in it.
 */
#include "DeviceChanges.h"
#include "FakeSysfs.h"
#include "KivTestDeviceProvider.h"
#include "KivTestEngine.h"
#include "device/KivGstDeviceMonitor.h"
#include "device/KivV4l2DeviceSource.h"
#include "device/KivV4l2Node.h"
#include "device/KivV4l2NodeFacts.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The first record of that name in any of the monitor's lists.
std::optional<KivGstDevice> findRecord(const QString& name)
{
    // The lists are searched in a fixed order, cameras first and outputs last, so a name used
    // twice would hide the later record. The result is a copy and stays usable after a rescan.
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    for (int i = 0; i < monitor->videoDeviceSize(); ++i) {
        if (monitor->videoDevice(i).name == name)
            return monitor->videoDevice(i);
    }
    for (int i = 0; i < monitor->audioDeviceSize(); ++i) {
        if (monitor->audioDevice(i).name == name)
            return monitor->audioDevice(i);
    }
    for (int i = 0; i < monitor->desktopAudioDeviceSize(); ++i) {
        if (monitor->desktopAudioDevice(i).name == name)
            return monitor->desktopAudioDevice(i);
    }
    for (int i = 0; i < monitor->audioOutputDeviceSize(); ++i) {
        if (monitor->audioOutputDevice(i).name == name)
            return monitor->audioOutputDevice(i);
    }
    // Reached when no list holds the name, which is what the rejection test expects.
    return std::nullopt;
}

// One device to feed in and the record to expect from it. Ids are kept as plain text and encoded
// when compared, so a row can be read and edited without Base64.
struct Identification {
    const char* name;        // as the provider reports it
    const char* deviceClass;
    // The leading p is the structure's name, which the GstStructure text format wants ahead of the
    // fields.
    const char* properties;  // structure text; empty for none
    const char* element;     // factory of the device's element; empty for a fake one
    // Ends up as the last field of an audio descriptor: pulsesrc with device 7 gives "9&&7" for
    // the USB microphone.
    const char* elementDevice;
    // Expected; a null recordName means the device is rejected.
    const char* recordName;
    // Follows from the USB ids or from the name. With vendor 0d5b, the products 6e40, 6e43 and
    // 6e44 give three different SC54 values and 6e41 gives none; "Kivora WN09 HDMI" matches by
    // name while its lower-case twin does not.
    KivGstDevice::PRODUCT product;
    // The form depends on the source of the serial. A camera's serial key keeps hexadecimal ids,
    // 0d5b-6e43-XY12. Location keys give decimal ids with the sysfs serial, 3419-10822-LB24SN, or
    // with the location itself if sysfs has no serial. Audio ids end in the device name:
    // 3419-28224-SN9-USB Mic, where 28224 is 0x6e40.
    const char* idText;       // before Base64; empty for none
    // For audio this is the id text without the trailing name. Both SC74 rows expect
    // 3419-27504-U1: 27504 is 0x6b70, which also stands in for 6b71, so the two products meet in
    // one identity.
    const char* masterIdText; // before Base64; empty for none
    // The microphone's "hw:2,0&&" is made of alsa.card 2 and alsa.device 0. Accepted audio rows
    // without those keys use the id, and a camera with a serial key has no path.
    const char* path;         // "=id" for the id itself
    // Fields joined by "&&". For a camera they are a number that goes with the model, the device
    // index, the USB ids and the location in decimal: 7&&3&&3419&&10822&&18874368 is an LB24 with
    // index 3, 0x0d5b, 0x2a46 and 0x01200000.
    const char* descriptorPath;
    // Read as hexadecimal, so 0d5b becomes 3419; -1 if no id is known. The same -1 shows up in
    // audio ids such as -1--1-sink_one.
    int vid;
    int pid;
};

// Transport keys are fourcc codes: 1970496032 is 'usb ', 1986622068 'virt'.
const Identification kCases[] = {
    // A camera known by location, device index and unique id: the serial comes from sysfs.
    {"LB24 camera", "Video/Source",
     "p, device.vendor.id=(string)0d5b, device.product.id=(string)2a46, device.transport=(uint)1970496032, "
     "device.locationId=(string)01200000, device.device-index=(int)3, device.uid=(string)0x012000000d5b2a46",
     "", "", "LB24 camera", KivGstDevice::PRODUCT_LB24, "3419-10822-LB24SN", "3419-10822-LB24SN", "=id",
     "7&&3&&3419&&10822&&18874368", 3419, 10822},
    // Without a serial in sysfs the location text stands in for it.
    {"Outside camera", "Video/Source",
     "p, device.vendor.id=(string)046d, device.product.id=(string)0825, device.locationId=(string)02300000, "
     "device.device-index=(int)1, device.uid=(string)u2",
     "", "", "Outside camera", KivGstDevice::PRODUCT_NONE, "1133-2085-02300000", "1133-2085-02300000", "=id",
     "0&&1&&1133&&2085&&36700160", 1133, 2085},
    // A serial key wins over the location keys; no path, no descriptor.
    {"Serial camera", "Video/Source",
     "p, device.vendor.id=(string)0d5b, device.product.id=(string)6e43, device.serial=(string)XY12, "
     "device.locationId=(string)01200000, device.device-index=(int)0, device.uid=(string)u",
     "", "", "Serial camera", KivGstDevice::PRODUCT_SC54F_R, "0d5b-6e43-XY12", "0d5b-6e43-XY12", "", "", 3419,
     0x6e43},
    {"SC54F left", "Video/Source", "p, device.vendor.id=(string)0d5b, device.product.id=(string)6e44", "", "",
     "SC54F left", KivGstDevice::PRODUCT_SC54F_L, "", "", "", "", 3419, 0x6e44},
    {"Not in the SC54 range", "Video/Source", "p, device.vendor.id=(string)0d5b, device.product.id=(string)6e41",
     "", "", "Not in the SC54 range", KivGstDevice::PRODUCT_NONE, "", "", "", "", 3419, 0x6e41},
    // Two SC74 product ids give one master identity through the unique id.
    {"SC74 A", "Video/Source",
     "p, device.vendor.id=(string)0d5b, device.product.id=(string)6b70, device.serial=(string)S1, "
     "device.uniqueid=(string)U1",
     "", "", "SC74 A", KivGstDevice::PRODUCT_SC74, "0d5b-6b70-S1", "3419-27504-U1", "", "", 3419, 0x6b70},
    {"SC74 B", "Video/Source",
     "p, device.vendor.id=(string)0d5b, device.product.id=(string)6b71, device.serial=(string)S2, "
     "device.uniqueid=(string)U1",
     "", "", "SC74 B", KivGstDevice::PRODUCT_SC74, "0d5b-6b71-S2", "3419-27504-U1", "", "", 3419, 0x6b71},
    // Name rules, case-sensitive; the TW6869 is renamed and numbered per scan.
    {"Kivora WN09 HDMI", "Video/Source", "p, device.bus_path=(string)pci-3", "", "", "Kivora WN09 HDMI",
     KivGstDevice::PRODUCT_WN09, "Kivora WN09 HDMI-pci-3", "Kivora WN09 HDMI-pci-3", "", "", -1, -1},
    {"kivora wn09 hdmi", "Video/Source", "p, device.bus_path=(string)pci-4", "", "", "kivora wn09 hdmi",
     KivGstDevice::PRODUCT_NONE, "--pci-4", "--pci-4", "", "", -1, -1},
    {"Grabber TW6869 one", "Video/Source", "p, device.bus_path=(string)pci-5", "", "", "Kivora WC15",
     KivGstDevice::PRODUCT_WC15, "WC15-0", "WC15-0", "", "", -1, -1},
    // The maker's PCI card and the engine's virtual camera.
    {"RT62 card", "Video/Source", "p, device.vendor.id=(string)2b6e, device.product.id=(string)00a6", "", "",
     "RT62 card", KivGstDevice::PRODUCT_RT62, "", "", "", "", 0x2b6e, 0xa6},
    {"Other PCI card", "Video/Source", "p, device.vendor.id=(string)2b6e, device.product.id=(string)00a7", "", "",
     "Other PCI card", KivGstDevice::PRODUCT_NONE, "", "", "", "", 0x2b6e, 0xa7},
    // The engine's own virtual camera and virtual audio device.
    {"Virtual camera", "Video/Source",
     "p, device.vendor.id=(string)0d5b, device.product.id=(string)0002, device.transport=(uint)1986622068, "
     "device.locationId=(string)VC-1",
     "", "", "Virtual camera", KivGstDevice::PRODUCT_VIRTUAL_CAMERA, "", "", "", "", 3419, 2},
    {"Virtual audio", "Audio/Sink",
     "p, transport=(guint64)1986622068, model-uid=(string)com.brevant.nova.audio.engine, "
     "uid=(string)AudioEngine:1a:2b:S7:out, built-in=(boolean)false",
     "", "", "Virtual audio", KivGstDevice::PRODUCT_VIRTUAL_AUDIO, "3419-1-S7-Virtual audio", "3419-1-S7",
     "=id", "", 3419, 1},
    // Without properties only the name counts.
    {"WC16 grabber", "Video/Source", "", "", "", "WC16 grabber", KivGstDevice::PRODUCT_WC16, "", "", "", "", -1, -1},
    // Audio: USB ids from the model uid, the serial from an audio-engine uid, the descriptor from
    // the element's device.
    {"USB Mic", "Audio/Source",
     "p, transport=(guint64)1970496032, model-uid=(string)USB-Mic:0d5b:6e40, built-in=(boolean)false, "
     "uid=(string)AppleUSBAudioEngine:Vendor:Mic:SN9:1, device.class=(string)sound, alsa.card=(string)2, "
     "alsa.device=(string)0",
     "pulsesrc", "7", "USB Mic", KivGstDevice::PRODUCT_SC54, "3419-28224-SN9-USB Mic", "3419-28224-SN9",
     "hw:2,0&&", "9&&7", 3419, 0x6e40},
    // Without a serial, the platform's unique id tells devices of one name apart.
    {"Null Output", "Audio/Sink", "p, transport=(guint64)1986622068, uid=(string)sink_one, built-in=(boolean)false",
     "pulsesink", "4", "Null Output", KivGstDevice::PRODUCT_NONE, "-1--1-sink_one-Null Output", "-1--1-sink_one",
     "=id", "0&&4", -1, -1},
    {"Monitor of Null Output", "Audio/Source",
     "p, transport=(guint64)1986622068, uid=(string)sink_one.monitor, device.class=(string)monitor", "pulsesrc", "5",
     "Monitor of Null Output", KivGstDevice::PRODUCT_NONE, "-1--1-sink_one.monitor-Monitor of Null Output",
     "-1--1-sink_one.monitor", "=id", "0&&5", -1, -1},
    // Neither a serial nor a unique id: the name stands in for both.
    {"Plain speaker", "Audio/Sink", "p, built-in=(boolean)false", "", "", "Plain speaker", KivGstDevice::PRODUCT_NONE,
     "-1--1-Plain speaker-Plain speaker", "-1--1-Plain speaker", "=id", "", -1, -1},
    // Inputs that no sound card carries (a headset, a network, virtual or filtered input) are
    // offered by their name as well.
    {"Bluetooth mic", "Audio/Source", "p, uid=(string)c, device.class=(string)sound", "", "", "Bluetooth mic",
     KivGstDevice::PRODUCT_NONE, "-1--1-c-Bluetooth mic", "-1--1-c", "=id", "", -1, -1},
    {"Sine source at 440 Hz", "Audio/Source",
     "p, transport=(guint64)1986622068, uid=(string)kiv_tone, device.class=(string)abstract", "pulsesrc", "6",
     "Sine source at 440 Hz", KivGstDevice::PRODUCT_NONE, "-1--1-kiv_tone-Sine source at 440 Hz", "-1--1-kiv_tone",
     "=id", "0&&6", -1, -1},
    // Rejected: any "airpo", other classes, sources without a path.
    {"AIRPODS Pro", "Audio/Sink", "p, uid=(string)a", "", "", nullptr, KivGstDevice::PRODUCT_NONE, "", "", "", "", -1, -1},
    {"Screen", "Video/Sink", "p, uid=(string)b", "", "", nullptr, KivGstDevice::PRODUCT_NONE, "", "", "", "", -1, -1},
    {"Serial mic", "Audio/Source", "p, device.vendor.id=(string)046d, device.product.id=(string)0825, "
                                   "device.serial=(string)Q", "", "", nullptr, KivGstDevice::PRODUCT_NONE, "", "", "", "", -1, -1},
};

// The devices are loaded once and shared, so a test may rescan but must not add or remove any: the
// others count on the full table.
class DeviceIdentificationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Built before the provider starts, because the LB24 row has no serial key. Bus 1, port 2
        // corresponds to its location 01200000 and supplies LB24SN.
        sysfs = new FakeSysfs;
        sysfs->addUsbDevice({QStringLiteral("1-2"), 1, QStringLiteral("2"), 0x0d5b, 0x2a46, QStringLiteral("LB24SN")});
        KivTestDeviceProvider::prepare();
        for (const Identification& c : kCases) {
            KivTestDeviceProvider::add(KivTestDeviceProvider::makeDevice(
                QString::fromUtf8(c.name), QString::fromUtf8(c.deviceClass), QString(), QString::fromUtf8(c.properties),
                QString::fromUtf8(c.element), QString::fromUtf8(c.elementDevice)));
        }
        // Kept out of the table because both TW6869 devices are renamed to Kivora WC15, and a
        // lookup by name would stop at the first. Its presence takes the numbering on to WC15-1.
        KivTestDeviceProvider::add(KivTestDeviceProvider::makeDevice(
            QStringLiteral("Grabber TW6869 two"), QStringLiteral("Video/Source"), QString(),
            QStringLiteral("p, device.bus_path=(string)pci-6")));
        KivTestDeviceProvider::start();
    }

    // The tree's folder goes with the suite, whatever its tests asserted.
    static void TearDownTestSuite()
    {
        delete sysfs;
        sysfs = nullptr;
    }

    // A pointer, so that the tree exists from the suite's setup to its teardown and not from
    // program start.
    static FakeSysfs* sysfs;
};

FakeSysfs* DeviceIdentificationTest::sysfs = nullptr;

} // namespace

TEST_F(DeviceIdentificationTest, RecordsCarryModelIdentifiersAndDescriptors)
{
    for (const Identification& c : kCases) {
        // Adds the row's name to a failure, which would otherwise show the same source line
        // whichever row it came from.
        SCOPED_TRACE(c.name);
        if (!c.recordName)
            continue;
        const std::optional<KivGstDevice> record = findRecord(QString::fromUtf8(c.recordName));
        // Ends the test if the record is missing, since the checks below read from it.
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->product, c.product);
        const QString id = *c.idText ? b64(QString::fromUtf8(c.idText)) : QString();
        EXPECT_EQ(record->id, id);
        EXPECT_EQ(record->masterId, *c.masterIdText ? b64(QString::fromUtf8(c.masterIdText)) : QString());
        // "=id" expects the encoded id computed above, not its plain text.
        EXPECT_EQ(record->path, QLatin1String(c.path) == QLatin1String("=id") ? id : QString::fromUtf8(c.path));
        EXPECT_EQ(record->descriptorPath, QString::fromUtf8(c.descriptorPath));
        EXPECT_EQ(record->vid, c.vid);
        EXPECT_EQ(record->pid, c.pid);
    }
}

TEST_F(DeviceIdentificationTest, RejectedDevicesAreNotFiled)
{
    // These rows are looked up by the provider's name, as they have no record name.
    for (const Identification& c : kCases) {
        if (!c.recordName) {
            EXPECT_FALSE(findRecord(QString::fromUtf8(c.name)).has_value()) << c.name;
        }
    }
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    // Fourteen accepted Video/Source rows plus the second TW6869 from the setup. A row added to
    // the table changes these totals.
    EXPECT_EQ(monitor->videoDeviceSize(), 15);
    // The USB microphone, the Bluetooth microphone and the sine source.
    EXPECT_EQ(monitor->audioDeviceSize(), 3);
    // The monitor of Null Output, filed apart from the inputs because its device class is monitor.
    EXPECT_EQ(monitor->desktopAudioDeviceSize(), 1);
    // Virtual audio, Null Output and Plain speaker; AIRPODS Pro would make a fourth.
    EXPECT_EQ(monitor->audioOutputDeviceSize(), 3);
    // Shows that the device did reach the parser, so its absence above is a rejection and not a
    // device that the scan missed.
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("parsing AIRPODS Pro")));
}

TEST_F(DeviceIdentificationTest, WC15DevicesAreNumberedInScanOrderFromZero)
{
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    QStringList ids;
    for (int i = 0; i < monitor->videoDeviceSize(); ++i) {
        if (monitor->videoDevice(i).product == KivGstDevice::PRODUCT_WC15)
            ids.append(monitor->videoDevice(i).id);
    }
    EXPECT_EQ(ids, (QStringList{b64(QStringLiteral("WC15-0")), b64(QStringLiteral("WC15-1"))}));
    // A new scan starts counting again.
    monitor->scanDevice(false);
    // Exactly one: a counter that ran on would number the devices 2 and 3 and give 0 here, while
    // records left over from the earlier scan would give 2.
    EXPECT_EQ(monitor->getVideoDeviceIdList(KivGstDevice::TYPE_VIDEO_SOURCE).count(b64(QStringLiteral("WC15-0"))), 1);
}

TEST_F(DeviceIdentificationTest, FlagsAndMappingIds)
{
    const std::optional<KivGstDevice> mic = findRecord(QStringLiteral("USB Mic"));
    ASSERT_TRUE(mic.has_value());
    // The fourth part of the uid AppleUSBAudioEngine:Vendor:Mic:SN9:1.
    EXPECT_EQ(mic->serialNumber, QStringLiteral("SN9"));
    EXPECT_FALSE(mic->builtIn);
    // The microphone's transport is 'usb '; the sink below has 'virt' and is flagged.
    EXPECT_FALSE(mic->isVirtual);

    const std::optional<KivGstDevice> sink = findRecord(QStringLiteral("Null Output"));
    ASSERT_TRUE(sink.has_value());
    EXPECT_TRUE(sink->isVirtual);

    const std::optional<KivGstDevice> virtualCamera = findRecord(QStringLiteral("Virtual camera"));
    ASSERT_TRUE(virtualCamera.has_value());
    EXPECT_TRUE(virtualCamera->isVirtual);
    // The location text as it stands, without Base64, unlike the audio mapping id below.
    EXPECT_EQ(virtualCamera->mappingId, QStringLiteral("VC-1"));

    const std::optional<KivGstDevice> virtualAudio = findRecord(QStringLiteral("Virtual audio"));
    ASSERT_TRUE(virtualAudio.has_value());
    // Derived from the uid AudioEngine:1a:2b:S7:out. The two hexadecimal parts change places and
    // turn decimal, 0x2b to 43 and 0x1a to 26; S7 and out follow unchanged.
    EXPECT_EQ(virtualAudio->mappingId, b64(QStringLiteral("43-26-S7-out")));

    // The lookup writes into this object and returns whether it found a record, so the fields are
    // read after the assertion has passed.
    KivGstVideoDevice camera;
    ASSERT_TRUE(KivGstDeviceMonitor::instance()->getVideoDeviceById(
        KivGstDevice::TYPE_VIDEO_SOURCE, b64(QStringLiteral("3419-10822-LB24SN")), camera));
    EXPECT_EQ(camera.uid, QStringLiteral("0x012000000d5b2a46"));
    EXPECT_FALSE(camera.isVirtual);
    EXPECT_TRUE(KivTestEngine::logText().contains(
        QStringLiteral("Failed to query whether the device is virtual or physical.")));
}

TEST(CameraIdentificationTest, EveryCaptureNodeGetsAnIdAPathAndADescriptor)
{
    // Declared first, so the tree stands before the nodes are listed and lasts until the test
    // ends.
    FakeSysfs sysfs;
    sysfs.addUsbDevice({QStringLiteral("1-2"), 1, QStringLiteral("2"), 0x0d5b, 0x2a46, QStringLiteral("LB24SN")});
    sysfs.addVideoNode(0, QStringLiteral("LB24"), QStringLiteral("1-2"));
    // Two nodes with one name and no USB device behind them: the index is what sets them apart.
    sysfs.addVideoNode(5, QStringLiteral("Loopback"), QString());
    sysfs.addVideoNode(6, QStringLiteral("Loopback"), QString());
    KivTestDeviceProvider::prepare();
    // Takes the nodes through the engine's own steps: facts read from the tree become properties,
    // and their text goes to the provider.
    for (const KivV4l2NodeFacts& facts : KivV4l2NodeFacts::list()) {
        GstStructure* properties =
            KivV4l2DeviceSource::propertiesOf(facts, KivV4l2Node::nodePath(facts.index), facts.name);
        // The text is a string of its own, so the structure can be freed right away. g_autofree
        // releases it at the end of each pass, after makeDevice() got a QString converted from it.
        g_autofree gchar* text = gst_structure_to_string(properties);
        gst_structure_free(properties);
        // The index becomes part of the name, giving Loopback 5 and Loopback 6, which the name
        // check below tells apart.
        KivTestDeviceProvider::add(KivTestDeviceProvider::makeDevice(
            QStringLiteral("%1 %2").arg(facts.name).arg(facts.index), QStringLiteral("Video/Source"), QString(),
            QString::fromUtf8(text)));
    }
    KivTestDeviceProvider::start();

    const struct {
        const char* name;
        // Ends in the sysfs serial for the USB camera and in the location for the loopbacks, whose
        // missing USB ids read -1 and -1.
        const char* idText;
        // Ends in the location even for the camera that has a serial: 01200000 for bus 1, port 2.
        const char* masterIdText;
        // The second field is the node index and the last one the location in decimal. A
        // loopback's location is 0x7f000000 plus its index, so node 5 gives 0x7f000005, or
        // 2130706437.
        const char* descriptorPath;
        // On USB the location, vendor and product run together in hexadecimal: 01200000, 0d5b and
        // 2a46. Otherwise it is the node's name after "v4l2:".
        const char* uid;
    } cases[] = {
        {"LB24 0", "3419-10822-LB24SN", "3419-10822-01200000", "7&&0&&3419&&10822&&18874368", "0x012000000d5b2a46"},
        // Not on USB: a location that no USB port has tells the nodes apart.
        {"Loopback 5", "-1--1-7f000005", "-1--1-7f000005", "0&&5&&-1&&-1&&2130706437", "v4l2:video5"},
        {"Loopback 6", "-1--1-7f000006", "-1--1-7f000006", "0&&6&&-1&&-1&&2130706438", "v4l2:video6"},
    };
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    // A node turned away by the monitor shows up here, before the lookups by id.
    ASSERT_EQ(monitor->videoDeviceSize(), 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KivGstVideoDevice camera;
        // Found by id and then checked by name: if the loopbacks shared an id, one lookup would
        // return the other's record and the name would not match.
        ASSERT_TRUE(monitor->getVideoDeviceById(KivGstDevice::TYPE_VIDEO_SOURCE, b64(QString::fromUtf8(c.idText)), camera));
        EXPECT_EQ(camera.name, QString::fromUtf8(c.name));
        EXPECT_EQ(camera.path, camera.id);
        EXPECT_EQ(camera.masterId, b64(QString::fromUtf8(c.masterIdText)));
        EXPECT_EQ(camera.descriptorPath, QString::fromUtf8(c.descriptorPath));
        EXPECT_EQ(camera.uid, QString::fromUtf8(c.uid));
    }
}
