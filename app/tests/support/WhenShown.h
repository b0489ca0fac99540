#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <memory>
#include <type_traits>

// Modal dialogs and menus run event loops of their own, so what a test does in them is set up
// before the click that opens them: these poll for the widget and act on it once it shows.
namespace WhenShown {

// Acts on the next visible widget that find() gives; gives up boundMs after the call. The bound is
// generous: on a loaded machine a dialog may take many seconds to show, and a modal dialog the
// poll gave up on would wait for ever.
inline void widget(std::function<QWidget*()> find, std::function<void(QWidget*)> act, int boundMs = 60000,
                   int intervalMs = 20)
{
    auto* poll = new QTimer;
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    QObject::connect(poll, &QTimer::timeout, [poll, since, boundMs, find, act] {
        QWidget* shown = find();
        if ((!shown || !shown->isVisible()) && since->elapsed() < boundMs)
            return;
        poll->stop();
        poll->deleteLater();
        if (shown)
            act(shown);
    });
    poll->start(intervalMs);
}

// Acts on the next modal dialog of class T.
template <typename T = QWidget>
void modal(std::function<void(std::type_identity_t<T>*)> act)
{
    widget([] { return static_cast<QWidget*>(qobject_cast<T*>(QApplication::activeModalWidget())); },
           [act](QWidget* shown) { act(static_cast<T*>(shown)); });
}

// Acts on the next pop-up menu.
inline void popup(std::function<void(QMenu*)> act, int boundMs = 25000)
{
    widget([] { return static_cast<QWidget*>(qobject_cast<QMenu*>(QApplication::activePopupWidget())); },
           [act](QWidget* shown) { act(static_cast<QMenu*>(shown)); }, boundMs, 50);
}

} // namespace WhenShown
