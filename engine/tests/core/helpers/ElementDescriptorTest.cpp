#include "core/helpers/ElementDescriptor.h"

#include <QList>

#include <gtest/gtest.h>

namespace {
void onSignal() {}
void onOtherSignal() {}
} // namespace

TEST(ElementDescriptorTest, SetPluginNameStartsAFreshDescription)
{
    ElementDescriptor descriptor(QStringLiteral("audioecho"), QStringLiteral("echo"));
    descriptor.addProperty(QStringLiteral("delay"), 1000ULL);
    descriptor.addProperty(QStringLiteral("caps"), "audio/x-raw");
    descriptor.conncetSignal(QStringLiteral("handoff"), onSignal, nullptr);
    int fakeElement = 0;
    descriptor.setElement(reinterpret_cast<GstElement*>(&fakeElement));

    descriptor.setPluginName(QStringLiteral("pitch"));

    EXPECT_EQ(descriptor.getPluginName(), QStringLiteral("pitch"));
    EXPECT_TRUE(descriptor.getDisplayName().isEmpty());
    EXPECT_EQ(descriptor.getElement(), nullptr);
    EXPECT_TRUE(descriptor.getQuint64PropertyList().isEmpty());
    EXPECT_TRUE(descriptor.getStringPropertyList().isEmpty());
    EXPECT_TRUE(descriptor.getSignalList().isEmpty());
}

TEST(ElementDescriptorTest, EachValueTypeHasItsOwnMap)
{
    ElementDescriptor descriptor(QStringLiteral("x264enc"));
    descriptor.addProperty(QStringLiteral("bitrate"), 2000);
    descriptor.addProperty(QStringLiteral("bitrate"), 4000);
    descriptor.addProperty(QStringLiteral("bitrate"), 3000u);
    descriptor.addProperty(QStringLiteral("offset"), -5LL);
    descriptor.addProperty(QStringLiteral("max-size-time"), 5000000000ULL);
    descriptor.addProperty(QStringLiteral("sync"), false);
    descriptor.addProperty(QStringLiteral("volume"), 0.5);
    descriptor.addProperty(QStringLiteral("context"), static_cast<void*>(&descriptor));
    descriptor.addProperty(QStringLiteral("name"), static_cast<const char*>(nullptr));

    EXPECT_EQ(descriptor.getIntPropertyList(), (QHash<QString, int>{{QStringLiteral("bitrate"), 4000}}));
    EXPECT_EQ(descriptor.getUintPropertyList().value(QStringLiteral("bitrate")), 3000u);
    EXPECT_EQ(descriptor.getQint64PropertyList().value(QStringLiteral("offset")), -5LL);
    EXPECT_EQ(descriptor.getQuint64PropertyList().value(QStringLiteral("max-size-time")), 5000000000ULL);
    EXPECT_EQ(descriptor.getBoolPropertyList().value(QStringLiteral("sync"), true), false);
    EXPECT_EQ(descriptor.getDoublePropertyList().value(QStringLiteral("volume")), 0.5);
    EXPECT_EQ(descriptor.getPointerPropertyList().value(QStringLiteral("context")), &descriptor);
    ASSERT_TRUE(descriptor.getStringPropertyList().contains(QStringLiteral("name")));
    EXPECT_EQ(descriptor.getStringPropertyList().value(QStringLiteral("name")), QString(""));
}

TEST(ElementDescriptorTest, ReconnectingASignalResetsItsHandlerId)
{
    ElementDescriptor descriptor(QStringLiteral("fakesink"));
    EXPECT_EQ(descriptor.getSignalId(QStringLiteral("never-recorded")), 0u);
    int data = 7;
    descriptor.conncetSignal(QStringLiteral("handoff"), onSignal, &data);
    descriptor.setSignalId(QStringLiteral("handoff"), 42);
    EXPECT_EQ(descriptor.getSignalId(QStringLiteral("handoff")), 42u);

    descriptor.conncetSignal(QStringLiteral("handoff"), onOtherSignal, nullptr);
    const auto record = descriptor.getSignalList().value(QStringLiteral("handoff"));
    EXPECT_EQ(record.handlerId, 0u);
    EXPECT_EQ(record.callback, onOtherSignal);
    EXPECT_EQ(record.userData, nullptr);
}

TEST(ElementDescriptorTest, CopiesOutliveTheirOriginal)
{
    QList<ElementDescriptor> list;
    int data = 3;
    {
        ElementDescriptor descriptor(QStringLiteral("identity"), QStringLiteral("probe"));
        descriptor.conncetSignal(QStringLiteral("handoff"), onSignal, &data);
        descriptor.addProperty(QStringLiteral("silent"), true);
        list.append(descriptor);
        descriptor.clear();
    }
    const ElementDescriptor& copy = list.first();
    EXPECT_EQ(copy.getPluginName(), QStringLiteral("identity"));
    EXPECT_EQ(copy.getDisplayName(), QStringLiteral("probe"));
    EXPECT_TRUE(copy.getBoolPropertyList().value(QStringLiteral("silent")));
    const auto record = copy.getSignalList().value(QStringLiteral("handoff"));
    EXPECT_EQ(record.callback, onSignal);
    EXPECT_EQ(record.userData, &data);
}
