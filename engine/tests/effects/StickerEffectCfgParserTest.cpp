#include "KivTestEngine.h"

#include "effects/KivAesCrypto.h"
#include "effects/StickerEffectCfgParser.h"
#include "effects/StickerEffectParam.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct StickerFiles : ::testing::Test {
    StickerFiles() { KivTestEngine::start(); }

    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }
    QString writeEnciphered(const QString& name, const QByteArray& json)
    {
        return write(name, KivAesCrypto(StickerEffectCfgParser::configKey()).encrypt(json));
    }

    QTemporaryDir folder;
};

QString text(const GstStructure* structure)
{
    g_autofree gchar* serialized = gst_structure_to_string(structure);
    return QString::fromUtf8(serialized);
}

TEST_F(StickerFiles, ThreeDimensionalConfigurationsArePlainJson)
{
    const QString path = write("hat.json", R"({"effect3d": [
        {"type": "hat", "model": "hat.obj", "uvmap": "hat.png", "position": {"anchor": "head", "left": 0.5},
         "decrypt-key": "AB", "animation": {}},
        {"type": "broken", "model": "x.obj", "uvmap": "x.png", "position": {}, "decrypt-key": "AB"}
    ]})");
    StickerEffectCfgParser parser;
    EXPECT_EQ(parser.getParsedType(path), 2);
    const QList<GstStructure*>& structures = parser.getParsedGstStructure(7, path);
    ASSERT_EQ(structures.size(), 1) << "the entry without an anchor is skipped";
    const GstStructure* hat = structures.first();
    EXPECT_STREQ(gst_structure_get_name(hat), "effect");
    EXPECT_EQ(QString::fromUtf8(gst_structure_get_string(hat, "model")), folder.path() + "/hat.obj");
    double value = 0;
    ASSERT_TRUE(gst_structure_get_double(hat, "position/left", &value));
    EXPECT_DOUBLE_EQ(value, 0.5);
    ASSERT_TRUE(gst_structure_get_double(hat, "position/scale-width", &value));
    EXPECT_DOUBLE_EQ(value, 1.0);
    EXPECT_FALSE(gst_structure_has_field(hat, "animation"));
    int id = 0;
    ASSERT_TRUE(gst_structure_get_int(hat, "id", &id));
    EXPECT_EQ(id, 7);
}

TEST_F(StickerFiles, TwoDimensionalConfigurationsAreReadEnciphered)
{
    const QByteArray json = R"({"effect": [
        {"type": "stars", "repeat": true, "file": "stars.png", "decrypt-key": "k",
         "position": {"origin": "top-left", "left": 1, "top": 2, "width": 3}},
        {"type": "hearts", "repeat": false, "file": "hearts.png", "decrypt-key": "k", "time": 40,
         "position": {"origin": "center", "left": 1, "top": 2, "width": 3, "height": 4},
         "animation": {"origin": "center", "top": 9}}
    ]})";
    const QString plain = write("plain.json", json);
    const QString enciphered = writeEnciphered("stars.cfg", json);
    StickerEffectCfgParser parser;
    EXPECT_EQ(parser.getParsedType(plain), 0) << "2D configurations are only read enciphered";
    EXPECT_EQ(parser.getParsedType(enciphered), 1);

    const QList<GstStructure*>& structures = parser.getParsedGstStructure(3, enciphered);
    ASSERT_EQ(structures.size(), 1) << "the entry without a height is skipped: " << text(structures.value(0)).toStdString();
    const GstStructure* hearts = structures.first();
    EXPECT_EQ(QString::fromUtf8(gst_structure_get_string(hearts, "file")), folder.path() + "/hearts.png");
    int value = 0;
    EXPECT_TRUE(gst_structure_get_int(hearts, "time", &value));
    EXPECT_TRUE(gst_structure_get_int(hearts, "animation/top", &value));
    EXPECT_EQ(value, 9);
    EXPECT_FALSE(gst_structure_has_field(hearts, "animation/left"));
    EXPECT_STREQ(gst_structure_get_string(hearts, "animation/origin"), "center");
    EXPECT_FALSE(gst_structure_has_field(hearts, "flm0-16"));
}

TEST_F(StickerFiles, UnreadableFilesGiveNothing)
{
    StickerEffectCfgParser parser;
    EXPECT_TRUE(parser.getParsedGstStructure(1, folder.filePath("missing.cfg")).isEmpty());
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to read data"));
    const QString empty3d = write("empty.json", R"({"effect3d": []})");
    EXPECT_EQ(parser.getParsedType(empty3d), 0);
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to decrypt"));
}

// Names from a configuration stay inside the sticker's folder: one that leaves it, directly or
// through a link, skips its entry with a log line.
TEST_F(StickerFiles, FilesOutsideTheStickerFolderAreRefused)
{
    QDir(folder.path()).mkdir("pack");
    QFile::link(QDir::tempPath(), folder.filePath("pack/out"));
    const struct {
        const char* file;
        const char* model;
        const char* uvmap;
        bool kept;
    } cases[] = {
        {"stars.png", "hat.obj", "hat.png", true},
        {"sub/../stars.png", "parts/hat.obj", "hat.png", true},
        {"../stars.png", "hat.obj", "../hat.png", false},
        {"/etc/passwd", "/etc/hat.obj", "hat.png", false},
        {"", "hat.obj", "", false},
        {"out/stars.png", "out/hat.obj", "hat.png", false},
    };
    const QString twoD = R"({"effect": [{"type": "stars", "repeat": true, "file": "%1", "decrypt-key": "k",
        "position": {"origin": "top-left", "left": 1, "top": 2, "width": 3, "height": 4}}]})";
    const QString threeD = R"({"effect3d": [{"type": "hat", "model": "%1", "uvmap": "%2",
        "position": {"anchor": "head"}, "decrypt-key": "AB"}]})";
    for (const auto& c : cases) {
        const QString stars = writeEnciphered("pack/stars.cfg", twoD.arg(c.file).toUtf8());
        const QString hat = write("pack/hat.json", threeD.arg(c.model, c.uvmap).toUtf8());
        StickerEffectCfgParser parser;
        EXPECT_EQ(parser.getParsedGstStructure(1, stars).size(), c.kept ? 1 : 0) << c.file;
        EXPECT_EQ(parser.getParsedGstStructure(2, hat).size(), c.kept ? 1 : 0) << c.model << " " << c.uvmap;
        if (c.kept) {
            const char* model = gst_structure_get_string(parser.getParsedGstStructure(2, hat).first(), "model");
            EXPECT_TRUE(QString::fromUtf8(model).startsWith(folder.path() + "/pack/")) << model;
        }
    }
    EXPECT_TRUE(KivTestEngine::logText().contains("\"file\" of \"../stars.png\" leaves the sticker folder"));
    EXPECT_TRUE(KivTestEngine::logText().contains("\"model\" of \"out/hat.obj\" leaves the sticker folder"));
}

TEST_F(StickerFiles, PictureKeysAreShiftedBytes)
{
    EXPECT_EQ(StickerEffectCfgParser::getRealKey("ABab"), QByteArray("\x20\x21\x30\x31"));
    EXPECT_EQ(StickerEffectCfgParser::getRealKey(QString::fromUtf8("\xc3\xa9")), QByteArray("\xe1\xd4"));
}

TEST_F(StickerFiles, AnEffectKnowsItsKindFromItsFile)
{
    const QString path = writeEnciphered("stars.cfg", R"({"effect": [{"type": "x"}]})");
    const StickerEffectParam effect(5, path);
    EXPECT_EQ(effect.getType(), StickerEffectParam::EFFECT_TYPE_2D);
    EXPECT_FALSE(effect.isEnabled());
    EXPECT_EQ(effect.toString(), QString("id: 5, enanle 0, index file: %1, type: 1").arg(path));
}

} // namespace
