#include "accounts/clients/NiconicoBridge.h"

#include "KivoNicoNico/KivoNicoNico.h"

#include <QByteArray>
#include <QDebug>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

KivoNicoNico* nicoNico = new KivoNicoNico();

namespace {

constexpr int kDefaultReplyTimeLimitMs = 15000;
std::atomic<int> replyTimeLimitMs{kDefaultReplyTimeLimitMs};

// The framework blocks its caller until the web answers; it runs on this thread, one call after
// the other in the order given, so that the GUI thread can stop waiting without losing the order.
class FrameworkThread {
public:
    void post(std::function<void()> task)
    {
        std::lock_guard lock(mMutex);
        if (!mStarted) {
            std::thread([this] { run(); }).detach();
            mStarted = true;
        }
        mTasks.push_back(std::move(task));
        mWake.notify_one();
    }

private:
    void run()
    {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(mMutex);
                mWake.wait(lock, [this] { return !mTasks.empty(); });
                task = std::move(mTasks.front());
                mTasks.pop_front();
            }
            task();
        }
    }

    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<std::function<void()>> mTasks;
    bool mStarted = false;
};

// Lives as long as the process: the thread may still be inside the framework at exit.
FrameworkThread& frameworkThread()
{
    static auto* thread = new FrameworkThread;
    return *thread;
}

struct Answer {
    std::mutex mutex;
    std::condition_variable ready;
    bool done = false;
    QString text;
};

// The framework's answer, or nothing when it did not come within the time limit.
bool askFramework(const std::function<QString(KivoNicoNico&)>& question, QString& reply)
{
    auto answer = std::make_shared<Answer>();
    frameworkThread().post([answer, question] {
        const QString text = question(*nicoNico);
        std::lock_guard lock(answer->mutex);
        answer->text = text;
        answer->done = true;
        answer->ready.notify_all();
    });
    std::unique_lock lock(answer->mutex);
    const auto limit = std::chrono::milliseconds(replyTimeLimitMs.load());
    if (!answer->ready.wait_for(lock, limit, [&] { return answer->done; })) {
        qWarning() << "Niconico: the framework did not answer within" << limit.count() << "ms";
        return false;
    }
    reply = answer->text;
    return true;
}

const char* replyBytes(QByteArray& store, const std::function<QString(KivoNicoNico&)>& question)
{
    QString reply;
    store = askFramework(question, reply) ? reply.toUtf8() : QByteArray("");
    return store.constData();
}

} // namespace

void setNiconicoUserInfo(char* mail, char* password)
{
    const QString mailText = QString::fromLatin1(mail);
    const QString passwordText = QString::fromLatin1(password);
    QString ignored;
    askFramework(
        [mailText, passwordText](KivoNicoNico& framework) {
            framework.setupUserInfoWithId(mailText, passwordText);
            return QString();
        },
        ignored);
}

const char* getNiconicoRtmpUrl()
{
    static QByteArray url;
    return replyBytes(url, [](KivoNicoNico& framework) { return framework.getRTMPUrl(); });
}

const char* getNiconicoStreamKey()
{
    static QByteArray streamKey;
    return replyBytes(streamKey, [](KivoNicoNico& framework) { return framework.getRTMPStream(); });
}

void setNiconicoReplyTimeLimit(int milliseconds)
{
    replyTimeLimitMs = milliseconds;
}
