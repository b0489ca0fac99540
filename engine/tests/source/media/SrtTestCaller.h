/*
 * Gives the tests a UDP port and an SRT sender for it. A UdpPort is bound first and released just
 * before the listener takes the port; an SrtCaller then starts sending from its constructor and
 * stops when told to or when destroyed.
 */
#pragma once

#include <QString>

#include <gst/gst.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

// A UDP socket bound on loopback; its port is free for a listener once it is closed.
class UdpPort {
public:
    UdpPort()
    {
        mFd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The zeroed address asks for port 0, so the kernel picks a free one, which getsockname
        // then reads back.
        bind(mFd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        getsockname(mFd, reinterpret_cast<sockaddr*>(&address), &length);
        mPort = ntohs(address.sin_port);
    }
    ~UdpPort() { release(); }
    void release()
    {
        if (mFd >= 0)
            close(mFd);
        // Makes a second call, such as the destructor's, do nothing; mPort stays readable.
        mFd = -1;
    }
    int port() const { return mPort; }

private:
    int mFd = -1;
    int mPort = 0;
};

// An SRT caller that sends a live MPEG-TS with H.264 and the given number of AAC tracks to a
// loopback address.
class SrtCaller {
public:
    SrtCaller(int port, int audioTracks, const QString& passphrase = {},
              const QString& host = QStringLiteral("127.0.0.1"))
    {
        QString launch = QStringLiteral(
            "videotestsrc is-live=true ! video/x-raw,width=320,height=240,framerate=30/1 ! "
            "x264enc speed-preset=ultrafast tune=zerolatency key-int-max=15 ! mux. ");
        for (int track = 0; track < audioTracks; ++track)
            launch += QStringLiteral("audiotestsrc is-live=true ! audio/x-raw,rate=48000,channels=2 ! "
                                     "avenc_aac ! mux. ");
        // Seven TS packets of 188 bytes make 1316 bytes, SRT's usual live payload. The branches
        // above may name mux before it appears here, since links are resolved after the whole text
        // is parsed.
        launch += QStringLiteral("mpegtsmux name=mux alignment=7 ! srtsink uri=srt://%1:%2 "
                                 "mode=caller latency=50 wait-for-connection=false")
                      .arg(host)
                      .arg(port);
        if (!passphrase.isEmpty())
            launch += QStringLiteral(" passphrase=%1 pbkeylen=16").arg(passphrase);
        mPipeline = GST_ELEMENT(gst_object_ref_sink(gst_parse_launch(launch.toUtf8().constData(), nullptr)));
        gst_element_set_state(mPipeline, GST_STATE_PLAYING);
    }
    ~SrtCaller() { stop(); }
    void stop()
    {
        if (!mPipeline)
            return;
        gst_element_set_state(mPipeline, GST_STATE_NULL);
        // The pointer is cleared, so the destructor may follow an explicit stop; the NULL state
        // must come before the last reference goes.
        gst_object_unref(std::exchange(mPipeline, nullptr));
    }

private:
    GstElement* mPipeline = nullptr;
};
