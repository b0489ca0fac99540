/*
 * Obtains screen shares from the desktop's ScreenCast portal and keeps the started ones in a map,
 * to which a record refers by key. A share enters the map through keep(), whether the caller
 * waited for the answer (pick, screenOf) or gets it later (restore, then onRestored). A restore
 * that fails leaves an ended entry instead, so that later calls find a known key and do not ask
 * the desktop again. Entries stay until release() erases them, even after the desktop closed the
 * share.
 */
#include "media/ScreenShares.h"
#include "models/SourceKind.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

QString translated(const char* key, const char* english)
{
    // Qt hands back the source text when no translation is loaded for it. Getting the key itself
    // back therefore means "untranslated", and the English text is shown instead of the bare key.
    const QString text = QCoreApplication::translate("DialogAddCapture", key);
    return text == QLatin1String(key) ? QString::fromUtf8(english) : text;
}

} // namespace

ScreenShares& ScreenShares::instance()
{
    static ScreenShares shares;
    return shares;
}

ScreenShares::Offer ScreenShares::offer()
{
    // Outside a Wayland session the default Offer is returned, the X11 road without picker
    // windows, and no portal object is created.
    if (!KivScreenCastPortal::onWaylandSession())
        return {};
    // Asked at each dialog: a desktop's portal may start after the program.
    KivScreenCastPortal portal;
    const uint version = portal.version();
    if (version < KivScreenCastPortal::kOldestVersion) {
        qInfo() << Q_FUNC_INFO << "Wayland session, ScreenCast portal version" << version;
        return {Road::PortalMissing, false};
    }
    const uint types = portal.sourceTypes();
    qInfo() << Q_FUNC_INFO << "Wayland session, ScreenCast portal version" << version << "source types" << types;
    // The source types are a bit mask, so the window bit is tested by itself: a picker that offers
    // just monitors still gives the DesktopPicker road, with windows false.
    return {Road::DesktopPicker, (types & KivScreenCastPortal::Window) != 0};
}

QString ScreenShares::missingPortalText()
{
    return translated("LAB_WAYLAND_CAPTURE_NEEDS_PORTAL",
                      "Wayland capture needs xdg-desktop-portal and a backend for the desktop; only XWayland windows can be captured.");
}

QString ScreenShares::cancelledText()
{
    return translated("LAB_SCREEN_SHARE_CANCELLED", "The screen share was cancelled; no source was added.");
}

QString ScreenShares::noPickerWindowsText()
{
    return translated("LAB_PICKER_OFFERS_NO_WINDOWS",
                      "The desktop's picker offers no window capture; only XWayland windows can be captured.");
}

QString ScreenShares::chosenByDesktopText()
{
    return translated("LAB_CHOSEN_BY_DESKTOP", "Chosen in the desktop's picker when you press OK");
}

KivScreenCastPortal::SourceType ScreenShares::typeOf(const AVSource& source)
{
    // Any mode other than CAPTURE_WINDOW is asked for as a monitor.
    return source.screenCaptureMode == AVSource::CAPTURE_WINDOW ? KivScreenCastPortal::Window : KivScreenCastPortal::Monitor;
}

bool ScreenShares::isShared(const AVSource& source)
{
    // Key 0 means that no share was given to the record yet. The token alone is enough, so a saved
    // record counts as shared before its share runs again.
    return isDesktopShareKind(source.type) && (source.screenShareKey != 0 || !source.screenCaptureRestoreToken.isEmpty());
}

KivScreenCastShare ScreenShares::pick(AVSource& source)
{
    // The empty token makes the desktop show its picker, even if the record still holds a token
    // from an earlier share.
    return ask(source, QString());
}

// The record keeps what the share answered; a failed ask leaves its token as it was.
KivScreenCastShare ScreenShares::ask(AVSource& source, const QString& token)
{
    Share share;
    share.portal = std::make_unique<KivScreenCastPortal>();
    // The cursor is not drawn, as on X11.
    share.answer = share.portal->share(typeOf(source), false, token);
    // Copied before the share is moved into keep(), because the caller gets the answer too. On
    // failure the local share takes its portal with it when the method returns, and the record is
    // not touched.
    const KivScreenCastShare answer = share.answer;
    if (answer.status != KivScreenCastShare::Started) {
        qWarning() << Q_FUNC_INFO << "no screen share:" << answer.reason;
        return answer;
    }
    keep(source, std::move(share), token.isEmpty() ? QStringLiteral("picked") : QStringLiteral("restored"));
    return answer;
}

void ScreenShares::keep(AVSource& source, Share share, const QString& how)
{
    const KivScreenCastShare answer = share.answer;
    // Counting starts from 0, so the first key is 1 and 0 remains the mark of a record without a
    // share.
    const int key = ++mLastKey;
    // The handler captures the key, not a reference: by the time the desktop closes the session,
    // the entry may have been released. Moving the share into the map leaves the portal object at
    // its address, so this connection stays valid.
    connect(share.portal.get(), &KivScreenCastPortal::closed, this, [this, key] {
        auto found = mShares.find(key);
        if (found == mShares.end())
            return;
        qWarning() << "ScreenShares: the desktop ended screen share" << key;
        found->second.ended = true;
        Q_EMIT shareEnded(key);
    });
    mShares.emplace(key, std::move(share));
    // Must run before the new key is written, because release() finds the old share by the
    // record's key. With old key 3 and new key 6, entry 3 is erased and then the record gets 6;
    // the other way round the new share would be erased and the old one left behind.
    release(source);
    source.screenShareKey = key;
    source.screenCaptureFullWidth = answer.streams.first().size.width();
    source.screenCaptureFullHeight = answer.streams.first().size.height();
    // An answer without a token keeps the previous one, so the record does not lose its way back
    // to the share.
    if (!answer.restoreToken.isEmpty())
        source.screenCaptureRestoreToken = answer.restoreToken;
    qInfo() << "ScreenShares: screen share" << key << "of" << source.screenCaptureFullWidth << "x"
            << source.screenCaptureFullHeight << how;
}

bool ScreenShares::needsRestore(const AVSource& source) const
{
    // An ended share is still in the map and so needs no restore. This is what stops a refused
    // record from being asked for again and again.
    return isShared(source) && !source.screenCaptureRestoreToken.isEmpty()
        && mShares.find(source.screenShareKey) == mShares.end();
}

void ScreenShares::restore(const AVSource& source, QObject* owner, std::function<void(const AVSource&)> done)
{
    const int ticket = ++mLastTicket;
    // References to std::map elements survive later insertions, so this one holds while the entry
    // is filled. The handlers below look the ticket up again, since the entry may be erased before
    // they run.
    Restore& restore = mRestores[ticket];
    restore.portal = std::make_unique<KivScreenCastPortal>();
    // The restore works on its own copy of the record, as the caller's may change or vanish before
    // the desktop answers.
    restore.record = source;
    restore.owner = owner;
    restore.done = std::move(done);
    connect(restore.portal.get(), &KivScreenCastPortal::answered, this,
            [this, ticket](const KivScreenCastShare& answer) { onRestored(ticket, answer); });
    // This connection outlives a finished restore. Tickets are not reused while counting up, so a
    // late destroyed signal finds no entry and does nothing.
    connect(owner, &QObject::destroyed, this, [this, ticket] {
        const auto found = mRestores.find(ticket);
        if (found == mRestores.end())
            return;
        qInfo() << "ScreenShares: the restore of screen share" << ticket << "is dropped with its graph";
        found->second.portal->close();
        // Its portal may be answering right now: it goes once that is handled.
        found->second.portal.release()->deleteLater();
        mRestores.erase(found);
    });
    // The ask starts after both connections are made, so no answer can come before someone
    // listens.
    qInfo() << "ScreenShares: screen share" << ticket << "is asked back from the desktop";
    // The cursor is not drawn, as on X11.
    restore.portal->startShare(typeOf(source), false, source.screenCaptureRestoreToken);
}

// A token the desktop refused asks its picker once more; any other answer ends the restore.
void ScreenShares::onRestored(int ticket, const KivScreenCastShare& answer)
{
    const auto found = mRestores.find(ticket);
    if (found == mRestores.end())
        return;
    Restore& restore = found->second;
    if (answer.status == KivScreenCastShare::TokenRefused && !restore.pickerAsked) {
        // Limits the retry to one. A first TokenRefused sets the flag and returns; a second one
        // finds it set, falls through and ends as a failed restore.
        restore.pickerAsked = true;
        qWarning() << "ScreenShares: the desktop refused the stored share; its picker is asked";
        // Called back from the portal's own answer: the next ask starts once that is handled.
        QMetaObject::invokeMethod(restore.portal.get(), [portal = restore.portal.get(), type = typeOf(restore.record)] {
            // No token is passed, so the picker opens. The portal is also the call's context
            // object: if it is deleted first, Qt drops the queued call. The type was worked out at
            // capture, so the restore entry is not read here.
            portal->startShare(type, false);
        }, Qt::QueuedConnection);
        return;
    }
    // Taken out of the map before done runs, since done may call back into this class and must not
    // meet a half-finished restore.
    Restore taken = std::move(restore);
    mRestores.erase(found);
    if (answer.status == KivScreenCastShare::Started) {
        Share share;
        share.answer = answer;
        share.portal = std::move(taken.portal);
        keep(taken.record, std::move(share), taken.pickerAsked ? QStringLiteral("picked") : QStringLiteral("restored"));
    } else {
        qWarning() << "ScreenShares: no screen share:" << answer.reason;
        // This method runs inside the portal's own signal, so deleting the portal at once would
        // destroy the sender while it is still emitting.
        taken.portal.release()->deleteLater();
        markEnded(taken.record);
    }
    // Nobody is left to receive the record, so its new entry would stay in the map without a
    // holder.
    if (!taken.owner) {
        release(taken.record);
        return;
    }
    taken.done(taken.record);
}

// Kept as an ended share, so that the record is marked until its picker is asked again.
void ScreenShares::markEnded(AVSource& source)
{
    release(source);
    source.screenShareKey = ++mLastKey;
    // Indexing creates an entry without a portal or streams; the ended flag is all that is read
    // from it.
    mShares[source.screenShareKey].ended = true;
}

bool ScreenShares::screenOf(AVSource& source, KivGstScreen& screen)
{
    auto found = mShares.find(source.screenShareKey);
    if (found == mShares.end() && !source.screenCaptureRestoreToken.isEmpty()) {
        KivScreenCastShare answer = ask(source, source.screenCaptureRestoreToken);
        // A refused token alone leads to the picker. Any other failure, such as a cancelled ask,
        // is not followed by a second question.
        if (answer.status == KivScreenCastShare::TokenRefused)
            answer = ask(source, QString());
        // A successful ask has given the record a new key, so the lookup is repeated. After a
        // failed one the key is unchanged and the share is still missing.
        found = mShares.find(source.screenShareKey);
    }
    if (found == mShares.end()) {
        markEnded(source);
        return false;
    }
    if (found->second.ended)
        return false;
    const KivScreenCastShare& answer = found->second.answer;
    if (answer.streams.isEmpty())
        return false;
    screen.id = 0;
    screen.name = QStringLiteral("Wayland");
    screen.width = answer.streams.first().size.width();
    screen.height = answer.streams.first().size.height();
    screen.pipeWireRemote = answer.remote;
    screen.pipeWireNode = answer.streams.first().nodeId;
    return true;
}

bool ScreenShares::isEnded(const AVSource& source) const
{
    // A saved record whose share was not asked for yet is not ended: its creation restores it.
    if (!isShared(source) || source.screenShareKey == 0)
        return false;
    const auto found = mShares.find(source.screenShareKey);
    // A key without an entry counts as ended as well, for instance when the share was released but
    // the record kept its key.
    return found == mShares.end() || found->second.ended;
}

void ScreenShares::end(const AVSource& source)
{
    const int key = source.screenShareKey;
    auto found = mShares.find(key);
    // An unknown or already ended share stops here, so calling this twice for one key emits the
    // signal once from this method.
    if (found == mShares.end() || found->second.ended)
        return;
    qWarning() << "ScreenShares: the stream of screen share" << key << "stopped: the share is ended";
    found->second.ended = true;
    // The desktop may still hold the session of a stream it no longer sends.
    if (found->second.portal)
        found->second.portal->close();
    Q_EMIT shareEnded(key);
}

void ScreenShares::release(const AVSource& source)
{
    // Erasing the entry destroys its portal too. A key that is not in the map, such as 0, changes
    // nothing. The record is const and keeps its key.
    mShares.erase(source.screenShareKey);
}
