#pragma once

#include "accounts/clients/KIVCdnController.h"
#include "media/KivMediaController.h"
#include "support/AppTestEnvironment.h"
#include "support/FakeMediaGraph.h"
#include "KivTestEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

// The controller with its state open to the test.
class MediaControllerUnderTest : public KivMediaController {
public:
    using KivMediaController::m_addedSinkId;
    using KivMediaController::m_avSources;
    using KivMediaController::m_captureSourceId;
    using KivMediaController::m_faceEffects;
    using KivMediaController::m_graph;
    using KivMediaController::m_graphSize;
    using KivMediaController::m_graphStarting;
    using KivMediaController::m_pictures;
    using KivMediaController::m_snapshotPending;
    using KivMediaController::m_snapshotSucceeded;
    using KivMediaController::m_sourceInEdit;
};

// Puts a fake platform client in the registry's place of a platform; the registry owns it.
template <typename Fake>
Fake* installCdnClient(int index)
{
    auto fake = std::make_unique<Fake>();
    Fake* raw = fake.get();
    KIVCdnController::getInstance()->replaceCdnInterface(index, std::move(fake));
    return raw;
}

// Modal message boxes of failed outputs and refused sign-ins are answered at once in tests.
inline void answerOutputDialogs()
{
    qputenv("BREVANT_NOVA_TEST_ANSWERS",
            "record-failed=accept;stream-failed=accept;cdn-verify-error=accept;niconico-error=accept");
}

// Lets the queued statuses reach the controller.
inline void deliverQueued(int ms = 50)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A controller whose graphs are recording fakes, in a private settings home.
class FakeGraphTest : public testing::Test {
protected:
    // The controller watches the engine's devices: the engine runs before it is built.
    const QString engineLog = KivTestEngine::start();
    AppTestEnvironment env;
    MediaControllerUnderTest controller;
    FakeMediaGraphFactory* graphs = nullptr;

    void SetUp() override
    {
        answerOutputDialogs();
        auto factory = std::make_unique<FakeMediaGraphFactory>();
        graphs = factory.get();
        controller.setGraphFactory(std::move(factory));
    }

    FakeMediaGraph* startCanvas(QSize size = QSize(1920, 1080))
    {
        EXPECT_TRUE(controller.startPreviewEmpty(size, KivGstFrameRate(30, 1)));
        return graphs->last();
    }

    static void deliver(int ms = 50) { deliverQueued(ms); }
};
