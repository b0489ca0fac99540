/*
 * Checks how a graph's effects get their ids, are stored, and are set on or removed from a
 * GStreamer element. A test element takes the place of a real effect element and records the
 * properties set on it, so the tests compare recorded "name=value" texts and render nothing. The
 * effect files are written to a temporary directory that goes away with each test.
 */
#include "KivTestEngine.h"
#include "KivTestPropertyElement.h"

#include "graph/parts/KivGstGraphEffects.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GraphEffectsTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        KivTestPropertyElement::registerElement("kivtestanimation");
        // The element must be registered before the factory can make it. Sinking the floating
        // reference makes the fixture the owner, so the single unref in TearDown balances it.
        element = GST_ELEMENT(gst_object_ref_sink(gst_element_factory_make("kivtestanimation", nullptr)));
    }
    void TearDown() override { gst_object_unref(element); }

    QString writeEffect(const QString& name, const QByteArray& text)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
        // The QFile closes as it goes out of scope here, so the text is flushed to disk before a
        // caller opens the path.
        return path;
    }
    QString hat()
    {
        return writeEffect("hat.json", R"({"effect3d": [{"type": "hat", "model": "m.obj", "uvmap": "m.png",
                       "position": {"anchor": "head"}, "decrypt-key": "k"}]})");
    }
    QStringList sets() { return KivTestPropertyElement::recordedSets(element); }

    KivGstGraphEffects effects;
    GstElement* element = nullptr;
    QTemporaryDir files;
};

} // namespace

// Ids count up from 0 and are never given out again, also after a removal.
TEST_F(GraphEffectsTest, IdsCountUpAndRemovalForgetsOnlyThatOne)
{
    const QString path = hat();
    EXPECT_EQ(effects.add(path), 0);
    EXPECT_EQ(effects.add(path), 1);
    EXPECT_TRUE(effects.remove(0));
    EXPECT_FALSE(effects.remove(0));
    EXPECT_FALSE(effects.contains(0));
    EXPECT_TRUE(effects.contains(1));
    // Id 0 is free by now, yet the third add gets 2; ids 1 and 2 remain, so the count is 2 while
    // the next id is 3.
    EXPECT_EQ(effects.add(path), 2);
    EXPECT_EQ(effects.nextId(), 3);
    EXPECT_EQ(effects.count(), 2);
    effects.clear();
    EXPECT_EQ(effects.count(), 0);
}

// The element gets every stored effect again, and loses them all again; they stay stored.
TEST_F(GraphEffectsTest, StoredEffectsGoToTheElementAndLeaveIt)
{
    effects.add(hat());
    effects.add(hat());
    effects.applyAll(element);
    EXPECT_EQ(sets().filter("effect-cfg=").size(), 2);

    // Without clearing, the two "effect-cfg=" entries from applyAll would still be in the exact
    // list compared below.
    KivTestPropertyElement::clearRecordedSets(element);
    effects.removeAllFrom(element);
    EXPECT_EQ(sets(), QStringList({"remove-effect=0", "remove-effect=1"}));
    EXPECT_EQ(effects.count(), 2);
}

// A file that is no effect configuration is refused, with or without an element.
TEST_F(GraphEffectsTest, ApplyChecksTheFileFirst)
{
    struct Case {
        const char* what;
        bool validFile;
        bool withElement;
        bool applied;
        int sets;
    };
    const Case cases[] = {
        {"valid file, element", true, true, true, 1},
        {"valid file, no element", true, false, true, 0},
        {"broken file, element", false, true, false, 0},
        {"broken file, no element", false, false, false, 0},
    };
    const QString broken = writeEffect("broken.json", "not json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The element is shared by the four cases, so the record is emptied for each to count only
        // its own sets.
        KivTestPropertyElement::clearRecordedSets(element);
        EXPECT_EQ(KivGstGraphEffects::apply(c.withElement ? element : nullptr, 5,
                                            c.validFile ? hat() : broken),
                  c.applied);
        EXPECT_EQ(sets().filter("effect-cfg=").size(), c.sets);
    }
}
