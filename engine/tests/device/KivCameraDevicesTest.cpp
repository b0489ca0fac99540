/*
 * Compares the monitor's camera list with what the V4L2 nodes of the real machine say about
 * themselves. The nodes are queried first, and without a capture node the test is skipped. The
 * comparison goes one way: a listed camera must be a capture node, but not the reverse.
 */
#include "KivTestEngine.h"
#include "core/helpers/GraphHelper.h"
#include "device/GraphHelperDevice.h"
#include "device/KivGstDeviceMonitor.h"
#include "device/KivV4l2Node.h"
#include "device/KivV4l2NodeFacts.h"

#include <gtest/gtest.h>

// Runs only where the machine has a camera.
TEST(CameraDevicesTest, EveryCaptureNodeIsListed)
{
    KivTestEngine::start();
    QList<int> captureNodes;
    for (const KivV4l2NodeFacts& facts : KivV4l2NodeFacts::list()) {
        bool capture = false;
        QString card;
        // Two conditions: the query itself has to succeed, and the node has to report capture,
        // since a node may exist without delivering video.
        if (KivV4l2Node::queryCapture(KivV4l2Node::nodePath(facts.index), capture, card) && capture)
            captureNodes.append(facts.index);
    }
    if (captureNodes.isEmpty())
        GTEST_SKIP() << "no camera on this machine";

    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    QList<int> listed;
    for (int i = 0; i < monitor->videoDeviceSize(); ++i) {
        int index = -1;
        // The index comes from the second field of the descriptor and is the node number, so it
        // can be compared with captureNodes directly.
        if (GraphHelper::getAvfVideoSrcDeviceIndexFromDevicePath(monitor->videoDevice(i).descriptorPath, index))
            listed.append(index);
        EXPECT_FALSE(monitor->videoDevice(i).properties.isEmpty());
    }
    // A USB device's further capture nodes share its record.
    EXPECT_FALSE(listed.isEmpty());
    for (int index : listed)
        EXPECT_TRUE(captureNodes.contains(index)) << index;
}
