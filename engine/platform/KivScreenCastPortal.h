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
class QDBusPendingCallWatcher;

// One stream that the desktop's picker handed out: the PipeWire node that carries its frames,
// and where the monitor or window lies and how large it is, as the portal tells.
struct KivScreenCastStream {
    quint32 nodeId = 0;
    QSize size;
    QPoint position;
    // What the desktop shared (KivScreenCastPortal::SourceType); 0 when the portal did not say.
    uint sourceType = 0;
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
        // The portal does not offer the source type asked for (AvailableSourceTypes).
        NotOffered,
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
// the call, on the path the portal names the Request by; every answer has a bound. The steps of a
// share follow each other from the answers' callbacks, so nothing waits on the portal but share(),
// which the capture dialogs call. One object holds one session; the GUI thread makes every call.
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
    // The source types the desktop's picker offers (AvailableSourceTypes), 0 when unknown.
    uint sourceTypes();

    // Bounds of each wait: a plain answer, and the one that waits for the user's pick.
    void setAnswerTimeout(int ms) { mAnswerTimeout = ms; }
    void setPickerTimeout(int ms) { mPickerTimeout = ms; }

    // Opens a session and asks for one source of the type. With a restore token and a portal of
    // version 4 or later, the desktop may start the same share without its picker; the answer
    // then carries a new token to keep. A share already open, or being asked for, is closed first.
    // The answer comes through answered(), once, possibly before this returns.
    void startShare(SourceType type, bool showCursor, const QString& restoreToken = {});
    // startShare's answer, waited for in a loop of its own (which the program's end also ends).
    KivScreenCastShare share(SourceType type, bool showCursor, const QString& restoreToken = {});
    // Ends the open share, and forgets the one being asked for; nothing when there is neither.
    void close();
    bool isOpen() const { return !mSession.isEmpty(); }

Q_SIGNALS:
    // The desktop ended the open share (its session's Closed signal).
    void closed();
    // The answer to startShare.
    void answered(const KivScreenCastShare& share);

private:
    struct Answer;
    struct Pending;
    // What comes after a call, with its answer.
    using Step = void (KivScreenCastPortal::*)(const Answer&);
    // Sends the call with a fresh handle_token in its options; its Response, its failed reply or
    // its bound goes to then. options is the call's last argument.
    void request(const QString& method, QList<QVariant> arguments, QVariantMap options, int timeoutMs, Step then);
    // Follows the Response of the Request object at that path for the call of that serial.
    std::unique_ptr<KivPortalRequestProxy> follow(const QString& path, quint64 serial);
    void onReply(quint64 serial, QDBusPendingCallWatcher& watcher);
    // Hands the answer of the call of that serial on, once; a later one of the same call is dropped.
    void deliver(quint64 serial, const Answer& answer);
    void dropPending();
    void createSession();
    void onSessionCreated(const Answer& answer);
    void selectSources();
    void onSourcesSelected(const Answer& answer);
    void onStarted(const Answer& answer);
    bool readStart(const Answer& answer);
    static bool sharedWhatWasAsked(KivScreenCastShare& share, SourceType type);
    bool openRemote(KivScreenCastShare& share);
    // Ends the share being asked for with its answer: started, or failed with its reason.
    void finish(bool started);
    uint cursorMode(bool showCursor);
    // One unsigned property of the portal; false when it cannot be read.
    bool readProperty(const QString& name, uint& value);
    QString requestPath(const QString& token) const;
    // Unique in the process, and random across processes: the portal refuses a token used before.
    static QString newToken();
    void onSessionClosed();
    void forgetSession();

    QDBusConnection mBus;
    int mAnswerTimeout = 10000;
    int mPickerTimeout = 180000;
    QString mSession;
    // Follows the open session's Closed signal.
    std::unique_ptr<KivPortalSessionProxy> mSessionObject;
    // The share being asked for: what was asked, and the answer as the steps fill it.
    KivScreenCastShare mAsked;
    SourceType mAskedType = Monitor;
    bool mAskedCursor = false;
    QString mAskedToken;
    uint mAskedVersion = 0;
    std::unique_ptr<Pending> mPending;
    quint64 mSerial = 0;
};
