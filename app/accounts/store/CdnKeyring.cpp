/*
 * Stores, finds and clears secret texts in the desktop keyring through libsecret's synchronous
 * calls. A request starts a Deadline, turns off exit-on-close for the shared bus connection, then
 * calls libsecret with the deadline's cancellable and the identifying attributes. An error ends in
 * markUnusable, which remembers the bus address. usable compares that address with the current
 * one; the requests do not check it themselves, so callers ask it first.
 */
#include "accounts/store/CdnKeyring.h"

#include <libsecret/secret.h>

#include <QByteArray>
#include <QDebug>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

const char* const kApplication = "Brevant Nova";

// One entry per account key and key name, under the application's name.
const SecretSchema* schema()
{
    // Static because callers get a pointer to it. The names here must match the attribute names
    // passed in the requests, and the null name ends the list. With SECRET_SCHEMA_DONT_MATCH_NAME
    // a lookup goes by the attributes alone.
    static const SecretSchema kSchema = {
        "com.brevant.nova.StreamingAccount",
        SECRET_SCHEMA_DONT_MATCH_NAME,
        {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &kSchema;
}

QString sessionBus()
{
    return QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS"));
}

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using Error = std::unique_ptr<GError, ErrorFree>;

struct SecretFree {
    void operator()(gchar* secret) const { secret_password_free(secret); }
};
using Secret = std::unique_ptr<gchar, SecretFree>;

// Cancels a keyring request that outlasts the time limit, so the caller's wait is bounded.
class Deadline {
public:
    // The watcher sleeps until the destructor sets mFinished or the time runs out; only the second
    // cancels, which makes a pending call return with an error. The time counts from here, so one
    // limit covers the bus connection and the request together.
    explicit Deadline(int milliseconds) : mCancellable(g_cancellable_new(), g_object_unref)
    {
        mWatch = std::thread([this, milliseconds] {
            std::unique_lock lock(mMutex);
            if (!mDone.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return mFinished; }))
                g_cancellable_cancel(cancellable());
        });
    }
    ~Deadline()
    {
        {
            // The flag changes under the mutex, so the watcher cannot miss it between testing it
            // and going to sleep.
            std::lock_guard lock(mMutex);
            mFinished = true;
        }
        mDone.notify_all();
        // The thread uses the members above, so it has to end before they are destroyed.
        mWatch.join();
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    GCancellable* cancellable() const { return static_cast<GCancellable*>(mCancellable.get()); }

private:
    std::unique_ptr<void, void (*)(gpointer)> mCancellable;
    std::mutex mMutex;
    std::condition_variable mDone;
    bool mFinished = false;
    std::thread mWatch;
};

QString describe(const GError* error)
{
    return error ? QString::fromUtf8(error->message) : QStringLiteral("no answer");
}

// The shared session connection must not end the process when the keyring's bus goes away.
void keepProcessOnBusLoss(GCancellable* cancellable)
{
    // GIO by default ends the process when this shared connection closes. Without a connection
    // there is nothing to set; the request that follows runs anyway and reports its own error.
    GDBusConnection* connection = g_bus_get_sync(G_BUS_TYPE_SESSION, cancellable, nullptr);
    if (!connection)
        return;
    g_dbus_connection_set_exit_on_close(connection, FALSE);
    g_object_unref(connection);
}

} // namespace

// After a failure on one bus address this stays false until the environment names a different,
// non-empty one.
bool CdnKeyring::usable() const
{
    const QString bus = sessionBus();
    return !bus.isEmpty() && bus != mFailedBus;
}

void CdnKeyring::markUnusable(const char* what, const QString& reason)
{
    mFailedBus = sessionBus();
    qWarning() << "CdnKeyring:" << what << "failed, the secrets file serves instead:" << reason;
}

std::optional<QString> CdnKeyring::lookup(const QString& accountKey, const QString& name, bool& failed)
{
    failed = false;
    const QByteArray account = accountKey.toUtf8();
    const QByteArray key = name.toUtf8();
    Deadline deadline(mTimeLimitMs);
    keepProcessOnBusLoss(deadline.cancellable());
    GError* rawError = nullptr;
    Secret secret(secret_password_lookup_sync(schema(), deadline.cancellable(), &rawError, "application", kApplication,
                                              "account", account.constData(), "key", key.constData(), nullptr));
    Error error(rawError);
    if (error) {
        failed = true;
        markUnusable("lookup", describe(error.get()));
        return std::nullopt;
    }
    // No error and no secret means the keyring answered and has no such entry, so it stays usable.
    if (!secret)
        return std::nullopt;
    return QString::fromUtf8(secret.get());
}

bool CdnKeyring::store(const QString& accountKey, const QString& name, const QString& value)
{
    const QByteArray account = accountKey.toUtf8();
    const QByteArray key = name.toUtf8();
    const QByteArray label = QStringLiteral("%1 %2 %3").arg(QLatin1String(kApplication), accountKey, name).toUtf8();
    QByteArray secret = value.toUtf8();
    Deadline deadline(mTimeLimitMs);
    keepProcessOnBusLoss(deadline.cancellable());
    GError* rawError = nullptr;
    const gboolean stored = secret_password_store_sync(
        schema(), SECRET_COLLECTION_DEFAULT, label.constData(), secret.constData(), deadline.cancellable(), &rawError,
        "application", kApplication, "account", account.constData(), "key", key.constData(), nullptr);
    // Overwrites the UTF-8 copy made here, which the finished synchronous call no longer needs.
    secret.fill('\0');
    Error error(rawError);
    if (!stored || error) {
        markUnusable("store", describe(error.get()));
        return false;
    }
    return true;
}

bool CdnKeyring::clear(const QString& accountKey, const QString& name)
{
    const QByteArray account = accountKey.toUtf8();
    const QByteArray key = name.toUtf8();
    Deadline deadline(mTimeLimitMs);
    keepProcessOnBusLoss(deadline.cancellable());
    GError* rawError = nullptr;
    // The result is not looked at: FALSE without an error means that nothing matched, and a
    // missing entry counts as cleared.
    secret_password_clear_sync(schema(), deadline.cancellable(), &rawError, "application", kApplication, "account",
                               account.constData(), "key", key.constData(), nullptr);
    Error error(rawError);
    if (error) {
        markUnusable("removal", describe(error.get()));
        return false;
    }
    return true;
}

bool CdnKeyring::clearAccount(const QString& accountKey)
{
    const QByteArray account = accountKey.toUtf8();
    Deadline deadline(mTimeLimitMs);
    keepProcessOnBusLoss(deadline.cancellable());
    GError* rawError = nullptr;
    // The attributes leave out "key", so the match takes in the account's entries under every key
    // name.
    secret_password_clear_sync(schema(), deadline.cancellable(), &rawError, "application", kApplication, "account",
                               account.constData(), nullptr);
    Error error(rawError);
    if (error) {
        markUnusable("removal", describe(error.get()));
        return false;
    }
    return true;
}
