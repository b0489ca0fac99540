#pragma once

#include "core/types/KivPipeWireRemote.h"

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <memory>

class KivPortalRequestProxy;
class KivPortalSessionProxy;
class QEventLoop;

// One stream that the desktop's picker handed out: the PipeWire node that carries its frames,
// and where the monitor or window lies and how large it is, as the portal tells.
struct KivScreenCastStream {
    quint32 nodeId = 0;
    QSize size;
    QPoint position;
};

// The desktop's answer to a request for a share.
struct KivScreenCastShare {
    enum Status {
        Started,
        // The user closed the picker (response 1).
        Cancelled,
        // No ScreenCast portal answers on the session bus.
        Missing,
        // The portal is older than the calls we make.
        TooOld,
        // The desktop did not take the stored restore token.
        TokenRefused,
        // The portal did not answer in time, answered with an error, or with a reply we cannot read.
        Failed,
    };
    Status status = Failed;
    // Why it failed, in a line for the log and the user; empty when started.
    QString reason;
    QList<KivScreenCastStream> streams;
    KivPipeWireRemote remote;
    // The token that starts the same share again without the picker; empty when the portal gave none.
    QString restoreToken;
};

// The desktop's ScreenCast portal (org.freedesktop.portal.ScreenCast on the session bus): the
// desktop's own picker chooses a monitor or a window, and the frames come as a PipeWire stream.
// Each call is answered through a Request object's Response signal, which is subscribed to before
// the call and waited for in a nested event loop with a bound. One object holds one session; the
// GUI thread makes every call.
class KivScreenCastPortal : public QObject {
    Q_OBJECT
public:
    // The portal's source types and cursor modes, as its interface numbers them.
    enum SourceType : uint { Monitor = 1, Window = 2 };
    enum CursorMode : uint { CursorHidden = 1, CursorEmbedded = 2, CursorMetadata = 4 };
    // The oldest interface that has cursor modes; restore tokens need 4.
    static constexpr uint kOldestVersion = 2;
    static constexpr uint kRestoreVersion = 4;

    explicit KivScreenCastPortal(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~KivScreenCastPortal() override;

    // Whether this process runs on a Wayland session (WAYLAND_DISPLAY set, or XDG_SESSION_TYPE
    // wayland), where X11 capture sees only the windows of Xwayland.
    static bool onWaylandSession();
    // The portal interface's version, 0 when no portal answers.
    uint version();

    // Bounds of each wait: a plain answer, and the one that waits for the user's pick.
    void setAnswerTimeout(int ms) { mAnswerTimeout = ms; }
    void setPickerTimeout(int ms) { mPickerTimeout = ms; }

    // Opens a session and asks for one source of the type. With a restore token and a portal of
    // version 4 or later, the desktop may start the same share without its picker; the answer
    // then carries a new token to keep. A share already open is closed first.
    KivScreenCastShare share(SourceType type, bool showCursor, const QString& restoreToken = {});
    // Ends the open share; nothing when none is open.
    void close();
    bool isOpen() const { return !mSession.isEmpty(); }

Q_SIGNALS:
    // The desktop ended the open share (its session's Closed signal).
    void closed();

private:
    struct Answer;
    // Sends the call with a fresh handle_token in its options and waits for the Response of its
    // Request object; options is the call's last argument.
    Answer request(const QString& method, QList<QVariant> arguments, QVariantMap options, int timeoutMs);
    // Fills the answer from the Request object's Response and ends the loop that waits for it.
    static void takeAnswer(KivPortalRequestProxy& requestObject, Answer& answer, QEventLoop& loop);
    bool createSession(KivScreenCastShare& share);
    bool selectSources(KivScreenCastShare& share, SourceType type, bool showCursor, const QString& restoreToken, uint version);
    bool start(KivScreenCastShare& share, bool restoring);
    bool openRemote(KivScreenCastShare& share);
    uint cursorMode(bool showCursor);
    QString requestPath(const QString& token) const;
    QString newToken();
    void onSessionClosed();
    void forgetSession();

    QDBusConnection mBus;
    int mAnswerTimeout = 10000;
    int mPickerTimeout = 180000;
    QString mSession;
    // Follows the open session's Closed signal.
    std::unique_ptr<KivPortalSessionProxy> mSessionObject;
    quint64 mTokenCount = 0;
};
