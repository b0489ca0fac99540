#pragma once

#include "settings/DialogEncodeInfo.h"
#include "support/KeepScreenshot.h"
#include "support/WhenShown.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

// The five lines of the encode pop-up that open() brings up, then closed; nothing when none showed
// within boundMs. The pop-up runs modally, so it is looked for before open() is called. With a
// screenshot name, the pop-up is kept as keepScreenshot keeps pictures.
inline QStringList encodePopupLines(const std::function<void()>& open, int boundMs = 10000,
                                    const QString& screenshot = QString())
{
    // Shared with the poll, which may outlive this call when the pop-up shows later than the bound.
    struct Seen {
        QStringList lines;
        bool closed = false;
    };
    auto seen = std::make_shared<Seen>();
    WhenShown::widget(
        []() -> QWidget* {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (qobject_cast<DialogEncodeInfo*>(top) && top->isVisible())
                    return top;
            return nullptr;
        },
        [seen, screenshot](QWidget* popup) {
            if (!screenshot.isEmpty())
                keepScreenshot(popup->grab().toImage(), screenshot);
            for (const char* name : {"labelFileformat", "labelResolution", "labelVideoBitrate", "labelAudioBitrate",
                                     "labelVideoEncodeFormat"})
                seen->lines << popup->findChild<QLabel*>(QLatin1String(name))->text();
            popup->close();
            seen->closed = true;
        },
        boundMs);
    open();
    // The slots that open the pop-ups are queued: wait for the poll to find one, or give up.
    if (!QTest::qWaitFor([&] { return seen->closed; }, boundMs + 1000))
        return {};
    return seen->lines;
}
