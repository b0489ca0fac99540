#pragma once

#include "support/FakeEngineResponder.h"
#include "support/FakeMediaGraph.h"
#include "window/MainWindow.h"

#include <QTest>

#include <memory>

// Opens the real main window on a fake canvas engine that answers as the engine would; true once
// the window has started and is the active window.
inline bool openOnFakeEngine(std::unique_ptr<MainWindow>& window, std::unique_ptr<FakeEngineResponder>& engine, int boundMs)
{
    window = std::make_unique<MainWindow>();
    auto graphs = std::make_unique<FakeMediaGraphFactory>();
    engine = std::make_unique<FakeEngineResponder>(graphs.get());
    window->getMainPage().setGraphFactory(std::move(graphs));
    window->show();
    return QTest::qWaitFor([&] { return !window->isStarting(); }, boundMs) && QTest::qWaitForWindowActive(window.get(), 5000);
}
