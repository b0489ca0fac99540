#include "KivoOauthYouTestSetup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <condition_variable>
#include <mutex>

namespace {

// Collects what the upload closure reports, from whichever thread it is called.
struct ProgressLog {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<double> fractions;

    KivoOAuthYou::UploadClosure closure()
    {
        return [this](double fraction) {
            std::lock_guard<std::mutex> guard(lock);
            fractions.push_back(fraction);
            changed.notify_all();
        };
    }

    // The final report: 1.0 or -1.0; 0 when none came in time.
    double waitForEnd()
    {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait_for(guard, std::chrono::seconds(30), [this] {
            return !fractions.empty() && (fractions.back() == 1.0 || fractions.back() == -1.0);
        });
        return fractions.empty() ? 0.0 : fractions.back();
    }
};

} // namespace

class KivoOAuthYouUpload : public KivoOauthYouTestSetup {
protected:
    QString videoFile(qsizetype bytes)
    {
        const QString path = mBundle.filePath(QStringLiteral("clip.mp4"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'v'));
        return path;
    }
};

TEST_F(KivoOAuthYouUpload, MultipartUploadReportsRisingProgressThenSuccess)
{
    mService.route("POST", QStringLiteral("/upload/youtube/v3/videos"), 200, R"({"id":"v1"})");
    auto client = signedInClient();
    ProgressLog progress;
    client->uploadWithPath(videoFile(4 * 1024 * 1024), QStringLiteral(R"(My "first" 'clip')"), QStringLiteral("d"),
                           QString::fromLatin1(KivoOAuthYou::kDefaultTags),
                           QString::fromLatin1(KivoOAuthYou::kDefaultCategoryID),
                           QString::fromLatin1(KivoOAuthYou::kDefaultPrivacy), progress.closure());

    EXPECT_EQ(progress.waitForEnd(), 1.0);
    ASSERT_GE(progress.fractions.size(), 2u);
    for (size_t i = 0; i + 1 < progress.fractions.size(); ++i) {
        EXPECT_LT(progress.fractions[i], 1.0);
        EXPECT_GE(progress.fractions[i], i ? progress.fractions[i - 1] : 0.0);
    }
    const QList<KivoHttpRequest> sent = mService.requestsTo(QStringLiteral("/upload/youtube/v3/videos"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].url.query(), QStringLiteral("part=snippet,status"));
    EXPECT_EQ(sent[0].header("Authorization"), QByteArray("Bearer tok-1"));
    EXPECT_TRUE(sent[0].header("Content-Type").startsWith("multipart/form-data"));
    const QByteArray& body = sent[0].body;
    const qsizetype snippet = body.indexOf("name=\"snippet\"");
    const qsizetype video = body.indexOf("name=\"test.mp4\"");
    ASSERT_GE(snippet, 0);
    EXPECT_GT(video, snippet);
    EXPECT_FALSE(body.contains("filename="));
    EXPECT_TRUE(body.contains(QByteArray(4 * 1024 * 1024, 'v')));
    const qsizetype jsonStart = body.indexOf("{", snippet);
    const QJsonObject metadata = QJsonDocument::fromJson(body.mid(jsonStart, body.indexOf("\r\n", jsonStart) - jsonStart))
                                     .object();
    const QJsonObject details = metadata["snippet"].toObject();
    EXPECT_EQ(details["title"].toString(), QStringLiteral(R"(My "first" 'clip')"));
    EXPECT_EQ(details["tags"].toArray(), QJsonArray({QStringLiteral("abc"), QStringLiteral("123")}));
    EXPECT_EQ(details["categoryId"].toString(), QStringLiteral("22"));
    EXPECT_EQ(metadata["status"].toObject()["privacyStatus"].toString(), QStringLiteral("private"));
}

TEST_F(KivoOAuthYouUpload, ErrorReplyIsReportedAsFailure)
{
    mService.route("POST", QStringLiteral("/upload/youtube/v3/videos"), 500, R"({"error":{"code":500}})");
    auto client = signedInClient();
    ProgressLog progress;
    client->uploadWithPath(videoFile(1024), QStringLiteral("t"), QStringLiteral("d"), QString(), QStringLiteral("22"),
                           QStringLiteral("private"), progress.closure());
    EXPECT_EQ(progress.waitForEnd(), -1.0);
    EXPECT_EQ(std::count(progress.fractions.begin(), progress.fractions.end(), 1.0), 0);
}

TEST_F(KivoOAuthYouUpload, StoppedUploadIsReportedAsFailure)
{
    mService.hang("POST", QStringLiteral("/upload/youtube/v3/videos"));
    auto client = signedInClient();
    ProgressLog progress;
    client->uploadWithPath(videoFile(1024), QStringLiteral("t"), QStringLiteral("d"), QString(), QStringLiteral("22"),
                           QStringLiteral("private"), progress.closure());
    ASSERT_TRUE(mService.waitForRequests(1));
    client->stopUpload();
    client->stopUpload();
    EXPECT_EQ(progress.waitForEnd(), -1.0);
}

TEST_F(KivoOAuthYouUpload, UnreadableFileIsReportedAsFailureWithoutARequest)
{
    auto client = signedInClient();
    ProgressLog progress;
    client->uploadWithPath(mBundle.filePath(QStringLiteral("missing.mp4")), QStringLiteral("t"), QStringLiteral("d"),
                           QString(), QStringLiteral("22"), QStringLiteral("private"), progress.closure());
    EXPECT_EQ(progress.waitForEnd(), -1.0);
    EXPECT_TRUE(mService.requests().isEmpty());
}
