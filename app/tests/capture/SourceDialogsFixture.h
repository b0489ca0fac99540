#pragma once

#include "SourcesTestPage.h"

#include "support/AppTestEnvironment.h"
#include "support/FakeMediaGraph.h"

#include "KivTestEngine.h"

#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

// The capture page as the source dialogs see it: each edit is recorded, and an edit that changes
// the source's file or target re-creates it under a new id, as the page does with the engine.
class LiveSourcesPage : public SourcesTestPage {
public:
    void editAVSource(AVSource& source) override
    {
        handedIds.append(source.srcId);
        const QString target = source.filePath + QLatin1Char('|') + source.screenCaptureOwner + QLatin1Char('|') +
                               source.screenCaptureName + QLatin1Char('|') + source.screenCaptureFullName;
        if (targets.contains(source.srcId) && targets.value(source.srcId) != target)
            source.srcId = ++lastId;
        targets[source.srcId] = target;
        SourcesTestPage::editAVSource(source);
    }
    // The id of each record handed over, before the page re-created its source.
    QList<int> handedIds;
    // The target each live id stands for.
    QHash<int, QString> targets;
    int lastId = 100;
};

// A page over fake graphs: the window and screen lists, and the picture sizes of the sources,
// are the test's.
class SourceDialogsTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        // The file choosers open in these; a chooser left in a removed folder would refuse files.
        QDir().mkpath(QStandardPaths::standardLocations(QStandardPaths::MoviesLocation).last());
        QDir().mkpath(QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).first());
        page = std::make_unique<LiveSourcesPage>();
        auto factory = std::make_unique<FakeMediaGraphFactory>();
        graphs = factory.get();
        page->setGraphFactory(std::move(factory));
        page->setGraphDeletionTimeout(500);
        ASSERT_TRUE(page->startPreviewEmpty(QSize(1920, 1080), KivGstFrameRate(30, 1)));
        graph = graphs->last();
    }
    void TearDown() override { page->deleteGraph(); }

    AppTestEnvironment environment;
    std::unique_ptr<LiveSourcesPage> page;
    FakeMediaGraphFactory* graphs = nullptr;
    FakeMediaGraph* graph = nullptr;
};

// A control of a dialog's form by its object name.
template <typename T>
T* child(QWidget& dialog, const char* name)
{
    return dialog.findChild<T*>(QLatin1String(name));
}

// Types into a number box and presses Return, as a user does.
inline void pressReturnIn(QLineEdit* box, const QString& text)
{
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

// A source of a kind at a place on the 1920 x 1080 canvas.
inline AVSource placedSource(int type, int id, QRect place)
{
    AVSource source = makeSource(type, id, 0, QStringLiteral("placed"));
    source.x = place.x();
    source.y = place.y();
    source.width = place.width();
    source.height = place.height();
    return source;
}
