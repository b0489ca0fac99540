#pragma once

#include "core/types/KivGstScreen.h"
#include "models/AVSource.h"
#include "platform/KivScreenCastPortal.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>

// The desktop's screen shares of the canvas's screen and window sources on a Wayland session,
// where the desktop's own picker stands in for the X11 lists. A record names its live share by
// a key; a saved record keeps the desktop's restore token, with which its share starts again
// without the picker. Every call runs on the GUI thread.
class ScreenShares : public QObject {
    Q_OBJECT
public:
    // How the capture dialogs find what to capture.
    enum class Road {
        // The X11 lists of monitors and windows.
        X11,
        // The desktop's picker, through its ScreenCast portal.
        DesktopPicker,
        // A Wayland session without a usable portal: only the X11 lists, which see Xwayland's windows.
        PortalMissing,
    };

    // What the desktop offers the capture dialogs: their road, and whether its picker has windows.
    struct Offer {
        Road road = Road::X11;
        bool windows = false;
    };

    static ScreenShares& instance();

    Road road() { return offer().road; }
    Offer offer();
    // What the user reads when the desktop's picker cannot be asked on a Wayland session.
    static QString missingPortalText();
    static QString cancelledText();
    static QString chosenByDesktopText();
    static QString noPickerWindowsText();

    // Asks the desktop's picker for the record's mode (a monitor or a window); a share that starts
    // fills the record's key, size and restore token.
    KivScreenCastShare pick(AVSource& source);
    // Whether the record's source reads a desktop share, live or to be restored.
    static bool isShared(const AVSource& source);
    // The engine's screen for a shared record: its live share, else the one its token restores,
    // else (the token refused) the picker asked once more. False when there is none.
    bool screenOf(AVSource& source, KivGstScreen& screen);
    // Whether a saved record's share is still to be brought back through its token.
    bool needsRestore(const AVSource& source) const;
    // Brings the record's share back without waiting: done gets the record as the answer leaves
    // it (its key, size and token; an ended share when none came back), unless owner went first.
    // The owner's end forgets the ask at once.
    void restore(const AVSource& source, QObject* owner, std::function<void(const AVSource&)> done);
    // Whether the record's share is gone: the desktop ended it, or it never started again.
    bool isEnded(const AVSource& source) const;
    // Ends the record's live share whose stream stopped without the desktop's word, as its Closed would.
    void end(const AVSource& source);
    // Ends the share of a record that left the canvas.
    void release(const AVSource& source);

Q_SIGNALS:
    // The desktop ended the share of that key.
    void shareEnded(int key);

private:
    struct Share {
        std::unique_ptr<KivScreenCastPortal> portal;
        KivScreenCastShare answer;
        bool ended = false;
    };

    // A restore under way: its portal, the record it is for, and who waits for its answer.
    struct Restore {
        std::unique_ptr<KivScreenCastPortal> portal;
        AVSource record;
        QPointer<QObject> owner;
        std::function<void(const AVSource&)> done;
        bool pickerAsked = false;
    };

    KivScreenCastShare ask(AVSource& source, const QString& token);
    // Keeps a started share under a new key and writes it into the record.
    void keep(AVSource& source, Share share, const QString& how);
    void onRestored(int ticket, const KivScreenCastShare& answer);
    void markEnded(AVSource& source);
    static KivScreenCastPortal::SourceType typeOf(const AVSource& source);

    std::map<int, Share> mShares;
    int mLastKey = 0;
    std::map<int, Restore> mRestores;
    int mLastTicket = 0;
};
