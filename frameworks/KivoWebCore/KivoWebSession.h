#pragma once

#include "KivoWebCore/KivoWebRequest.h"

#include <atomic>
#include <functional>
#include <memory>

class QThread;
class QObject;
class KivoUploadTask;

// The HTTP client of one framework object: requests run on a worker thread of its own with a
// transfer time-out, so a caller on any other thread, the main thread included, blocks safely.
// Certificates are always verified against the process's default TLS configuration.
class KivoWebSession {
public:
    explicit KivoWebSession(int timeoutMs = 60000);
    ~KivoWebSession();
    KivoWebSession(const KivoWebSession&) = delete;
    KivoWebSession& operator=(const KivoWebSession&) = delete;

    void setTimeoutMs(int timeoutMs);
    int timeoutMs() const;

    // Sends the request and waits for the reply or the failure. An address that is not a valid
    // http(s) URL sends nothing and answers a transport failure without a log line; any other
    // failure writes one "Failure! " line. A reply's size is logged, never its content.
    KivoWebReply send(const KivoWebRequest& request);

    using Progress = std::function<void(double fraction)>;
    using Finished = std::function<void(const KivoWebReply& reply)>;
    // Starts a multipart form upload and returns at once. progress gets the sent fraction
    // (below 1.0) and finished is called exactly once, both on the worker thread.
    std::shared_ptr<KivoUploadTask> upload(const KivoWebRequest& request, const QList<KivoFormPart>& parts,
                                           Progress progress, Finished finished);
    // Starts the request with its own body (a file's bytes, say) and returns at once; finished is
    // called exactly once on the worker thread.
    std::shared_ptr<KivoUploadTask> start(const KivoWebRequest& request, Finished finished);
    // A multipart form upload that blocks until its reply or failure, like send().
    KivoWebReply sendMultipart(const KivoWebRequest& request, const QList<KivoFormPart>& parts);

private:
    void runOnWorker(std::function<void()> job);
    std::shared_ptr<KivoUploadTask> transfer(const KivoWebRequest& request, const QList<KivoFormPart>* parts,
                                             Progress progress, Finished finished);

    std::unique_ptr<QThread> mThread;
    QObject* mContext = nullptr;
    std::atomic<int> mTimeoutMs;
};

// A running upload; cancel() from any thread ends it as a failure.
class KivoUploadTask {
public:
    virtual ~KivoUploadTask() = default;
    virtual void cancel() = 0;
};
