/*
 * Feeds version replies to the shared parser store and checks which releases it offers. Firmware
 * replies are merged per model and offered only for connected models with an older version;
 * application replies are compared with the installed application. The store is one object for the
 * whole process, so the firmware test clears it first, and within a test each reply builds on what
 * earlier ones left. Versions exist both as text and as a weighted number, and the cases pick
 * values where the two disagree.
 */
#include "foundation/SoftwareInfoParserUtility.h"

#include <gtest/gtest.h>

namespace {

// Turns each entry into "model version", so that one comparison covers content, order and count.
QStringList versionsOf(const QList<SoftwareInfo>& list)
{
    QStringList versions;
    for (const SoftwareInfo& info : list)
        versions << info.model + " " + info.version;
    return versions;
}

} // namespace

TEST(UpdateParser, VersionTextsWeighTheirParts)
{
    const std::pair<const char*, int> cases[] = {{"1.2.80", 12080}, {"1.2.3.4", 1234}, {"1.2", 0},    {"", 0},
                                                 {"1..3", 10003},   {"1.2.x", 12000},  {"1.0.11.0", 1110},
                                                 {"1.1.0.0", 1100}, {"1.2.3.4.5", 0},  {"99999999999.0.0", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(SoftwareInfoParserUtility::version2VerionNumber(text), number) << text;
}

TEST(UpdateParser, FirmwareRepliesMergePerModelAndOfferOnlyNewerThanInstalled)
{
    SoftwareInfoParserUtility* store = SoftwareInfoParserUtility::getInstance();
    // Both the stored replies and the connected devices are dropped, since the store outlives a
    // single test.
    store->clearFirmwareInfoList();
    store->clearCurrentDeviceFirmwareVersion();
    store->parserFirmwareInfo(R"([
        {"version":"1.0.2.0","p_model":"GC573","description":"first"},
        {"version":"1.0.2.0","p_model":"GC573","description":"second, same version"},
        {"version":"2.0.0.0","p_model":"BU113"},
        {"version":"1.0.11.0","p_model":"RT61"},
        {"version":"1.5.0.0","p_model":"NOTCONNECTED"},
        "not an object"])");
    store->parserFirmwareInfo(R"([{"version":"1.0.1.0","p_model":"GC573"},{"version":"2.0.0.1","p_model":"BU113"}])");
    // Text that is no JSON and an empty reply must leave the stored entries alone; the checks
    // below still find them.
    store->parserFirmwareInfo("not json");
    store->parserFirmwareInfo("");

    store->setCurrentDeviceFirmewareVersion("GC573", 1010, "1.0.1.0");
    store->setCurrentDeviceFirmewareVersion("BU113", 2001, "2.0.0.1");
    store->setCurrentDeviceFirmewareVersion("RT61", 1100, "1.1.0.0");
    // An empty model name must not turn into a connected device; nothing is offered for it below.
    store->setCurrentDeviceFirmewareVersion("", 1);
    const QList<SoftwareInfo> offered = store->getFirmwareInfoList();
    // GC573 kept the later of its two equal entries; BU113 equals what is installed; RT61's
    // 1.0.11.0 weighs 1110 but is older than 1.1.0.0; the model that is not connected is not offered.
    ASSERT_EQ(versionsOf(offered), QStringList({"GC573 1.0.2.0"}));
    EXPECT_EQ(offered.first().description, "second, same version");

    store->parserFirmwareInfo(R"([{"version":"1.1.0.1","p_model":"RT61","download_global":"https://h/f.bin"}])");
    EXPECT_EQ(versionsOf(store->getFirmwareInfoList()), QStringList({"GC573 1.0.2.0", "RT61 1.1.0.1"}));
    EXPECT_EQ(store->getFirmwareInfoList().last().downloadGlobal, "https://h/f.bin");
    EXPECT_EQ(store->getFirmwareInfoList().last().versionNumber, 1101);
}

TEST(UpdateParser, ApplicationRepliesCarryTheProductNameAndThePromptRule)
{
    SoftwareInfoParserUtility* store = SoftwareInfoParserUtility::getInstance();
    // Sets the product name and the installed version that the replies below are measured against;
    // the replies themselves carry no model.
    store->setCurrentAppVersion("Brevant Nova", 12080, "1.2.80");
    EXPECT_FALSE(store->parserAppInfo("[]")) << "no release yet";

    store->parserAppInfo(R"([{"version":"1.2.80","show_download":"2"}])");
    EXPECT_TRUE(store->getAppInfoList().isEmpty()) << "the installed version is not offered";

    // show_download is a JSON number here and the other fields are texts. Only texts are read, so
    // the number 2 ends up as 0.
    store->parserAppInfo(R"([{"version":"1.3.0","show_download":2,"show_beta":"1","os":"3","type_os":"2"}])");
    ASSERT_EQ(store->getAppInfoList().size(), 1);
    SoftwareInfo info = store->getAppInfoList().first();
    EXPECT_EQ(info.model, "Brevant Nova");
    EXPECT_EQ(info.showDownload, 0) << "a JSON number reads as empty text";
    EXPECT_FALSE(info.promptAtOnce);
    EXPECT_EQ(info.showBeta, 1);
    EXPECT_EQ(info.os, 3);
    EXPECT_EQ(info.typeOs, 2);

    store->parserAppInfo(R"([{"version":"1.3.0","show_download":"2"}])");
    info = store->getAppInfoList().first();
    EXPECT_TRUE(info.promptAtOnce) << "the text \"2\" prompts";
    // 1.2.90 is newer than the installed 1.2.80 but older than the stored 1.3.0, so the offer does
    // not go backwards.
    store->parserAppInfo(R"([{"version":"1.2.90","show_download":"1"}])");
    EXPECT_EQ(store->getAppInfoList().first().version, "1.3.0") << "an older reply leaves the newer entry";
    EXPECT_EQ(store->appReleases().size(), 1) << "the latest reply stays readable as it came";
}
