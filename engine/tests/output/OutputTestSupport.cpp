/*
 * Gives the output tests a free loopback port, a way to run a short pipeline to its end, a wait on
 * a condition and a timed kill of child processes. The two waiting helpers poll through
 * KivTestEngine::waitFor(), while runPipeline() blocks on the pipeline's own bus and needs no main
 * loop.
 */
#include "OutputTestSupport.h"

#include "KivTestEngine.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace OutputTestSupport {

int freePort(bool udp)
{
    const int fd = socket(AF_INET, udp ? SOCK_DGRAM : SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, and getsockname() reads back which. The socket is
    // closed again so that the caller can bind the port; -1 means that binding or reading failed.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = -1;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

GstMessageType runPipeline(const QString& description, int timeoutMs)
{
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(description.toUtf8().constData(), &error);
    if (!pipeline) {
        g_clear_error(&error);
        return GST_MESSAGE_ERROR;
    }
    // A description can yield a pipeline and still set an error, so it is cleared on this path
    // too.
    g_clear_error(&error);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* message = gst_bus_timed_pop_filtered(
        bus, GstClockTime(timeoutMs) * GST_MSECOND,
        GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    // No message means that the time ran out.
    const GstMessageType type = message ? GST_MESSAGE_TYPE(message) : GST_MESSAGE_UNKNOWN;
    if (message)
        gst_message_unref(message);
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return type;
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    return KivTestEngine::waitFor(condition, timeoutMs);
}

bool killEachAfterItSays(std::vector<std::unique_ptr<QProcess>>& children, const QByteArray& word, int afterMs,
                         int timeoutMs)
{
    // When each child was seen to write the word, in milliseconds since the start of the wait; -1
    // until then.
    std::vector<qint64> said(children.size(), -1);
    QElapsedTimer clock;
    clock.start();
    return KivTestEngine::waitFor([&] {
        bool allKilled = true;
        for (size_t i = 0; i < children.size(); ++i) {
            QProcess& child = *children[i];
            if (said[i] < 0 && child.readAllStandardOutput().contains(word))
                said[i] = clock.elapsed();
            // Each child has its own delay: with the word seen at 1200 ms and afterMs at 500, the
            // kill comes at the first check from 1700 ms on.
            if (said[i] >= 0 && said[i] + afterMs <= clock.elapsed() && child.state() != QProcess::NotRunning) {
                ::kill(pid_t(child.processId()), SIGKILL);
                child.waitForFinished(5000);
            }
            // A child that said the word and then ended by itself counts as well. One that ended
            // without saying it keeps the result false until the time-out.
            allKilled = allKilled && said[i] >= 0 && child.state() == QProcess::NotRunning;
        }
        return allKilled;
    }, timeoutMs);
}

} // namespace OutputTestSupport
