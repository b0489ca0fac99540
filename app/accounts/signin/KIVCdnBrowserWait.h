#pragma once

#include <QEventLoop>
#include <QObject>

#include <functional>

// One wait for the user in the browser: shows the sign-in progress dialog and runs a nested
// event loop until finish(), the dialog's Cancel or the sign-in time-out setting.
class KIVCdnBrowserWait : public QObject {
    Q_OBJECT

public:
    enum class End { Finished, Canceled, TimedOut };

    // onGiveUp runs once when the wait ends by Cancel or time-out, before run() returns.
    explicit KIVCdnBrowserWait(std::function<void()> onGiveUp = {});

    End run();
    // Ends the wait as answered; callable before run() too.
    void finish();

private:
    void giveUp(End end);

    QEventLoop m_loop;
    std::function<void()> m_onGiveUp;
    bool m_ended = false;
    End m_end = End::Finished;
};
