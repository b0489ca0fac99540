/*
 * Runs HTTP requests on one worker thread per session and hands the outcome to a waiting caller or
 * to callbacks. The network manager and its replies live on that thread under mContext, so code
 * that touches them is queued there. send() and sendMultipart() wait on a promise the worker
 * fulfils, while upload() and start() go through transfer(), which returns a task at once.
 * replyOf() turns a finished network reply into a plain KivoWebReply for both paths.
 */
#include "KivoWebCore/KivoWebSession.h"

#include "KivoWebCore/KivoLog.h"

#include <QHttpMultiPart>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <QUrl>

#include <future>
#include <optional>

namespace {

// Bound of a caller's wait beyond the transfer time-out, for a worker that never answers.
constexpr int kWaitMarginMs = 10000;

QUrl parsedAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return QUrl();
    return url;
}

QNetworkRequest networkRequest(const QUrl& url, const KivoWebRequest& request, int timeoutMs)
{
    QNetworkRequest out(url);
    // This time-out counts time without any bytes moving, not the whole transfer, so a slow but
    // steady reply can outlast it.
    out.setTransferTimeout(timeoutMs);
    // A redirect to another host must not carry a form with a secret or a bearer token there.
    out.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : request.headers)
        out.setRawHeader(name, value);
    return out;
}

// The failure text without the request address, which may carry a query worth keeping private.
QString failureText(QNetworkReply* reply)
{
    const QUrl url = reply->url();
    QString text = reply->errorString();
    const QString bare = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
    // The error text may hold the address in readable or in encoded form, so both are replaced:
    // "/a?key=1" is logged as "/a".
    text.replace(url.toString(), bare);
    text.replace(QString::fromUtf8(url.toEncoded()), bare);
    const char* code = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
    return QStringLiteral("Failure! %1 (%2)").arg(text, QString::fromLatin1(code ? code : "error"));
}

KivoWebReply replyOf(QNetworkReply* reply)
{
    KivoWebReply out;
    // The status decides, not the reply's error: a 404 is an answer with status and body, while a
    // refused connection has no status and counts as a transport failure.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        out.transportFailed = true;
        kivoLog(failureText(reply));
        return out;
    }
    out.status = status.toInt();
    out.body = reply->readAll();
    kivoLog(QStringLiteral("%1 bytes").arg(out.body.size()));
    return out;
}

QNetworkAccessManager* managerOf(QObject* context)
{
    // Has to run on the worker, because a child must be made on its parent's thread. The first job
    // makes the manager, later jobs find it, and it is deleted with the context.
    auto* manager = context->findChild<QNetworkAccessManager*>();
    return manager ? manager : new QNetworkAccessManager(context);
}

// Cancelling works in two ways: the flag stops a job that has not started, and the queued abort
// ends a reply already running.
class UploadTask final : public KivoUploadTask {
public:
    explicit UploadTask(QObject* context) : mContext(context) {}

    void cancel() override
    {
        mCancelled = true;
        // self keeps the task alive until the queued call has run, since the caller may drop its
        // handle right after cancel().
        QMetaObject::invokeMethod(mContext, [this, self = mSelf.lock()] {
            if (mReply)
                mReply->abort();
        }, Qt::QueuedConnection);
    }

    // Weak, because a shared pointer to itself would keep the task alive for good.
    std::weak_ptr<UploadTask> mSelf;
    // Owned by the session, which must outlive calls to cancel().
    QObject* mContext;
    // Becomes null when the finished reply is deleted, so a late cancel() finds nothing to abort.
    QPointer<QNetworkReply> mReply;
    std::atomic<bool> mCancelled = false;
};

QHttpMultiPart* multipartOf(const QList<KivoFormPart>& parts)
{
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const KivoFormPart& part : parts) {
        QHttpPart formPart;
        // A part "photo" with the file name "a.png" gives form-data; name="photo";
        // filename="a.png".
        QByteArray disposition = "form-data; name=\"" + part.name + "\"";
        if (!part.fileName.isEmpty())
            disposition += "; filename=\"" + part.fileName + "\"";
        formPart.setRawHeader("Content-Disposition", disposition);
        formPart.setRawHeader("Content-Type", part.contentType);
        formPart.setBody(part.data);
        form->append(formPart);
    }
    return form;
}

} // namespace

KivoWebSession::KivoWebSession(int timeoutMs)
    : mThread(std::make_unique<QThread>())
    , mContext(new QObject)
    , mTimeoutMs(timeoutMs)
{
    mThread->setObjectName(QStringLiteral("KivoWebSession"));
    // The context has no parent because Qt does not move an object that has one.
    mContext->moveToThread(mThread.get());
    mThread->start();
}

KivoWebSession::~KivoWebSession()
{
    QObject* context = mContext;
    // The context, with the manager and replies below it, is deleted on its own thread while the
    // event loop still runs. The blocking call would deadlock on the worker, so the session must
    // be destroyed from another thread.
    QMetaObject::invokeMethod(context, [context] { delete context; }, Qt::BlockingQueuedConnection);
    mThread->quit();
    mThread->wait();
}

void KivoWebSession::setTimeoutMs(int timeoutMs)
{
    mTimeoutMs = timeoutMs;
}

int KivoWebSession::timeoutMs() const
{
    return mTimeoutMs;
}

void KivoWebSession::runOnWorker(std::function<void()> job)
{
    // Jobs run one after another in posting order, but each just starts its transfer, so several
    // transfers can be under way together.
    QMetaObject::invokeMethod(mContext, std::move(job), Qt::QueuedConnection);
}

KivoWebReply KivoWebSession::send(const KivoWebRequest& request)
{
    KivoWebReply failed;
    failed.transportFailed = true;
    const QUrl url = parsedAddress(request.url);
    if (url.isEmpty())
        return failed;
    // The reply arrives through the worker's event loop, which a wait on that thread would stop.
    if (QThread::currentThread() == mThread.get()) {
        kivoLog(QStringLiteral("Failure! a blocking request cannot wait on its own worker thread"));
        return failed;
    }
    // Read once, so the transfer and the wait below agree even if setTimeoutMs() is called in
    // between.
    const int timeout = mTimeoutMs;
    // Shared with the job, because the caller may give up first and the worker must still have a
    // promise to fulfil.
    auto result = std::make_shared<std::promise<KivoWebReply>>();
    std::future<KivoWebReply> answer = result->get_future();
    runOnWorker([this, url, request, timeout, result] {
        QNetworkReply* reply = managerOf(mContext)->sendCustomRequest(networkRequest(url, request, timeout),
                                                                       request.method, request.body);
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, result] {
            result->set_value(replyOf(reply));
            reply->deleteLater();
        });
    });
    // With a time-out of 60000 the caller waits at most 70000 ms. Giving up does not end the
    // request.
    if (answer.wait_for(std::chrono::milliseconds(timeout + kWaitMarginMs)) != std::future_status::ready) {
        kivoLog(QStringLiteral("Failure! no answer from the web worker in time"));
        return failed;
    }
    return answer.get();
}

std::shared_ptr<KivoUploadTask> KivoWebSession::upload(const KivoWebRequest& request, const QList<KivoFormPart>& parts,
                                                       Progress progress, Finished finished)
{
    return transfer(request, &parts, std::move(progress), std::move(finished));
}

std::shared_ptr<KivoUploadTask> KivoWebSession::start(const KivoWebRequest& request, Finished finished)
{
    return transfer(request, nullptr, Progress(), std::move(finished));
}

KivoWebReply KivoWebSession::sendMultipart(const KivoWebRequest& request, const QList<KivoFormPart>& parts)
{
    KivoWebReply failed;
    failed.transportFailed = true;
    if (QThread::currentThread() == mThread.get()) {
        kivoLog(QStringLiteral("Failure! a blocking request cannot wait on its own worker thread"));
        return failed;
    }
    auto result = std::make_shared<std::promise<KivoWebReply>>();
    std::future<KivoWebReply> answer = result->get_future();
    std::shared_ptr<KivoUploadTask> task = upload(request, parts, Progress(), [result](const KivoWebReply& reply) {
        result->set_value(reply);
    });
    if (answer.wait_for(std::chrono::milliseconds(mTimeoutMs + kWaitMarginMs)) != std::future_status::ready) {
        kivoLog(QStringLiteral("Failure! no answer from the web worker in time"));
        // Nobody is left to take the reply, so the transfer is ended too.
        task->cancel();
        return failed;
    }
    return answer.get();
}

std::shared_ptr<KivoUploadTask> KivoWebSession::transfer(const KivoWebRequest& request, const QList<KivoFormPart>* parts,
                                                         Progress progress, Finished finished)
{
    auto task = std::make_shared<UploadTask>(mContext);
    task->mSelf = task;
    const QUrl url = parsedAddress(request.url);
    const int timeout = mTimeoutMs;
    // The job runs after this call may have returned, so it needs its own copy of the parts. Null
    // parts mean the request's own body is sent.
    const std::optional<QList<KivoFormPart>> form = parts ? std::optional(*parts) : std::nullopt;
    runOnWorker([this, url, request, form, progress, finished, task, timeout] {
        KivoWebReply failed;
        failed.transportFailed = true;
        // A bad address or an early cancel() is reported through finished as well, which is what
        // releases a caller waiting in sendMultipart().
        if (url.isEmpty() || task->mCancelled) {
            kivoLog(QStringLiteral("Failure! upload not started"));
            finished(failed);
            return;
        }
        QNetworkAccessManager* manager = managerOf(mContext);
        QNetworkReply* reply = nullptr;
        if (form) {
            QHttpMultiPart* multipart = multipartOf(*form);
            // A form goes out as POST whatever request.method says.
            reply = manager->post(networkRequest(url, request, timeout), multipart);
            // The form must live as long as the reply that reads from it, and is then deleted with
            // it.
            multipart->setParent(reply);
        } else {
            reply = manager->sendCustomRequest(networkRequest(url, request, timeout), request.method, request.body);
        }
        task->mReply = reply;
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [progress](qint64 sent, qint64 total) {
            // 50 of 200 bytes reports 0.25, but 200 of 200 reports nothing, since sending all is
            // not yet acceptance. An unknown total comes as -1 and is skipped.
            if (progress && total > 0 && sent < total)
                progress(double(sent) / double(total));
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, finished] {
            finished(replyOf(reply));
            // Deletion waits for the event loop because the reply is still emitting its signal
            // here.
            reply->deleteLater();
        });
    });
    return task;
}
