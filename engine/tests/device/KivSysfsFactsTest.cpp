/*
 * Builds a fake sysfs tree and checks what the device queries read back from it: serial numbers,
 * location ids, release numbers, module versions and the facts of video nodes. The fixture starts
 * the engine and fills the tree before each of its tests runs. Queries return a bool and write
 * their result through an out parameter. Several tests seed that parameter with "unchanged" to
 * prove that a failed query leaves it alone.
 */
#include "FakeSysfs.h"
#include "KivTestEngine.h"
#include "device/KivMacKextManager.h"
#include "device/KivSysfs.h"
#include "device/KivV4l2NodeFacts.h"
#include "device/UsbMacIoInfo.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The three devices differ on purpose. 1-2 has both a serial and a release number, 2-1.4 has no
// serial, and 3-7 has a serial but no release number and is marked as fixed to its port.
class SysfsFactsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        sysfs.addUsbDevice({QStringLiteral("1-2"), 1, QStringLiteral("2"), 0x0d5b, 0x2a46, QStringLiteral("LB24SN"),
                            QStringLiteral("0210")});
        sysfs.addUsbDevice({QStringLiteral("2-1.4"), 2, QStringLiteral("1.4"), 0x046d, 0x0825, QString(),
                            QStringLiteral("1a05")});
        sysfs.addUsbDevice({QStringLiteral("3-7"), 3, QStringLiteral("7"), 0x0d5b, 0x6d0c, QStringLiteral("LB27SN"),
                            QString(), QStringLiteral("fixed")});
    }

    FakeSysfs sysfs;
};

// The bus fills the top byte and the ports follow from the left, one hex digit each. Bus 2 with
// ports 1.4 gives 02, 1, 4 and so 0x02140000.
constexpr int kLocation12 = 0x01200000;
constexpr int kLocation214 = 0x02140000;
constexpr int kLocation37 = 0x03700000;

} // namespace

TEST(SysfsLocationTest, PacksTheBusAndOneNibblePerPort)
{
    // Three zero-filled bytes leave room for six ports, so the seventh port of 1.2.3.4.5.6.7 is
    // dropped. Port 17 (0x11) must show up as a single 1 and leave the bus byte at 1. A devpath of
    // 0 adds no port digits at all.
    const struct {
        int bus;
        const char* devpath;
        unsigned int location;
    } cases[] = {
        {1, "2", 0x01200000u},        {2, "1.4", 0x02140000u},     {3, "1.2.3.4.5.6", 0x03123456u},
        {1, "0", 0x01000000u},        {0x14, "3", 0x14300000u},    {1, "1.2.3.4.5.6.7", 0x01123456u},
        {1, "17", 0x01100000u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KivSysfs::packLocationId(c.bus, QString::fromLatin1(c.devpath)), c.location) << c.devpath;
}

TEST_F(SysfsFactsTest, UpdateListsDevicesWithSerialAndLocationOnly)
{
    QList<UsbDeviceInfo> list;
    UsbMacIoInfo info;
    ASSERT_TRUE(info.update(list));
    // Device 2-1.4 has no serial and is left out, so three devices give two entries. The assertion
    // stops the test before the indexing below could run past the end.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].serialNumber, QStringLiteral("LB24SN"));
    EXPECT_EQ(list[0].locationId, kLocation12);
    EXPECT_EQ(list[1].serialNumber, QStringLiteral("LB27SN"));
    EXPECT_EQ(list[1].locationId, kLocation37);

    // A list that already holds entries is refused and left as it was.
    EXPECT_FALSE(info.update(list));
    EXPECT_EQ(list.size(), 2);
}

TEST_F(SysfsFactsTest, AnEmptySerialIsNoSerial)
{
    sysfs.addUsbDevice({QStringLiteral("4-1"), 4, QStringLiteral("1"), 0x0d5b, 0x9e34});
    // Here the serial attribute exists but holds no text, which must count the same as a device
    // without the attribute.
    sysfs.writeFile(QStringLiteral("devices/pci0000:00/usb4/4-1/serial"), QString());

    UsbMacIoInfo info;
    QString serial = QStringLiteral("unchanged");
    EXPECT_FALSE(info.getSerialNumber(sysfs.root() + QStringLiteral("/bus/usb/devices/4-1"), serial));
    EXPECT_EQ(serial, QStringLiteral("unchanged"));
    QList<UsbDeviceInfo> list;
    ASSERT_TRUE(info.update(list));
    // Only the two fixture devices with a serial are listed; 4-1 adds nothing.
    EXPECT_EQ(list.size(), 2);
}

TEST_F(SysfsFactsTest, ReleaseNumbersByLocation)
{
    UsbMacIoInfo info;
    QString version = QStringLiteral("unchanged");
    // The release number is split into two bytes whose hex digits are kept as they are: 0210
    // becomes 2.10 and 1a05 becomes 1a.05. The first part loses its leading zero, the second keeps
    // both digits, as 0x0100 giving 1.00 shows.
    ASSERT_TRUE(info.getDeviceVersion(kLocation12, version));
    EXPECT_EQ(version, QStringLiteral("2.10"));
    // This device is missing from the list that update() makes, but a lookup by location still
    // finds it.
    ASSERT_TRUE(info.getDeviceVersion(kLocation214, version));
    EXPECT_EQ(version, QStringLiteral("1a.05"));
    EXPECT_EQ(UsbMacIoInfo::versionText(0x0100), QStringLiteral("1.00"));
}

TEST_F(SysfsFactsTest, MissingReleaseNumbersAndUnknownLocationsFail)
{
    UsbMacIoInfo info;
    QString version = QStringLiteral("unchanged");
    // No device at that location.
    EXPECT_FALSE(info.getDeviceVersion(0x05100000, version));
    // A device without its bcdDevice attribute.
    EXPECT_FALSE(info.getDeviceVersion(kLocation37, version));
    EXPECT_EQ(version, QStringLiteral("unchanged"));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("Unable to get device version.")));
}

TEST(SysfsFactsWithoutUsbTest, NoUsbFolderFailsEveryQuery)
{
    KivTestEngine::start();
    FakeSysfs sysfs;
    // The folder itself goes, not just its entries. update() must then report failure instead of
    // succeeding with an empty list.
    QDir(sysfs.root() + QStringLiteral("/bus/usb/devices")).removeRecursively();
    UsbMacIoInfo info;
    QList<UsbDeviceInfo> list;
    QString version;
    EXPECT_FALSE(info.update(list));
    EXPECT_FALSE(info.getDeviceVersion(kLocation12, version));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("Unable to access IOService.")));
}

TEST_F(SysfsFactsTest, DriverVersionsComeFromLoadedModulesOnly)
{
    sysfs.addModule(QStringLiteral("kivo_lodestar"), QStringLiteral("3.2.1"));
    sysfs.addModule(QStringLiteral("kivo_tunerkit"), QString());

    QString version = QStringLiteral("unchanged");
    // The dash in the requested name has to match the underscore in the module's folder name,
    // since the kernel lists loaded modules with underscores.
    ASSERT_TRUE(KivMacKextManager::getVersion(QStringLiteral("kivo-lodestar"), version));
    EXPECT_EQ(version, QStringLiteral("3.2.1"));

    // The successful call overwrote the text, so it is seeded again for the failures below.
    version = QStringLiteral("unchanged");
    EXPECT_FALSE(KivMacKextManager::getVersion(QStringLiteral("kivo_tunerkit"), version)); // no version
    EXPECT_FALSE(KivMacKextManager::getVersion(QStringLiteral("not_loaded"), version));
    // As a relative path this would lead back to the loaded module's own folder, so it shows that
    // a name containing a path is refused even when its target exists.
    EXPECT_FALSE(KivMacKextManager::getVersion(QStringLiteral("../module/kivo_lodestar"), version));
    EXPECT_EQ(version, QStringLiteral("unchanged"));
}

TEST_F(SysfsFactsTest, VideoNodeFactsComeFromTheirUsbDevice)
{
    sysfs.addVideoNode(0, QStringLiteral("LB24 Capture"), QStringLiteral("1-2"));
    sysfs.addVideoNode(2, QStringLiteral("LB27 Capture"), QStringLiteral("3-7"));
    // No USB device is named for this node, which is what makes it virtual and gives it a
    // different kind of uid below.
    sysfs.addVideoNode(5, QStringLiteral("Dummy video device"), QString());

    const QList<KivV4l2NodeFacts> nodes = KivV4l2NodeFacts::list();
    ASSERT_EQ(nodes.size(), 3);

    EXPECT_EQ(nodes[0].index, 0);
    EXPECT_EQ(nodes[0].name, QStringLiteral("LB24 Capture"));
    EXPECT_TRUE(nodes[0].usb);
    EXPECT_EQ(nodes[0].vendorId, 0x0d5b);
    EXPECT_EQ(nodes[0].productId, 0x2a46);
    EXPECT_EQ(nodes[0].locationId, unsigned(kLocation12));
    EXPECT_FALSE(nodes[0].builtIn);
    EXPECT_FALSE(nodes[0].isVirtual);
    // The uid joins the location, vendor and product as hex digits: 01200000, 0d5b and 2a46. A
    // node without a USB device falls back to its node number, as nodes[2] shows.
    EXPECT_EQ(nodes[0].uid(), QStringLiteral("0x012000000d5b2a46"));

    EXPECT_EQ(nodes[1].index, 2);
    EXPECT_TRUE(nodes[1].builtIn); // on a port that cannot be unplugged

    EXPECT_EQ(nodes[2].index, 5);
    EXPECT_FALSE(nodes[2].usb);
    EXPECT_TRUE(nodes[2].isVirtual);
    EXPECT_EQ(nodes[2].uid(), QStringLiteral("v4l2:video5"));
}
