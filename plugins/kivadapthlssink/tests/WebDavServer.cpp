#include "WebDavServer.h"

#include "LoopbackPort.h"

#include <glib.h>
#include <glib/gstdio.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

bool accepts(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return ok;
}

bool writeFile(const std::string& path, const std::string& text)
{
    return g_file_set_contents(path.c_str(), text.c_str(), gssize(text.size()), nullptr);
}

} // namespace

WebDavServer::WebDavServer(std::string user, std::string password)
    : mUser(std::move(user)), mPassword(std::move(password)), mDir(mFolder.path())
{
}

WebDavServer::~WebDavServer()
{
    if (mPid > 0) {
        ::kill(mPid, SIGTERM);
        int status = 0;
        ::waitpid(mPid, &status, 0);
    }
}

bool WebDavServer::start()
{
    if (mDir.empty() || g_mkdir(root().c_str(), 0700) != 0
        || !writeFile(mDir + "/users", mUser + ":{PLAIN}" + mPassword + "\n"))
        return false;
    mPort = freeLoopbackPort();
    const std::string config =
        "daemon off;\nmaster_process off;\npid " + mDir + "/nginx.pid;\nerror_log " + mDir
        + "/error.log;\nevents { worker_connections 64; }\nhttp {\n"
        "  log_format requests '$request_method $uri $status';\n"
        "  access_log " + mDir + "/access.log requests;\n"
        "  client_body_temp_path " + mDir + "/body;\n"
        "  server { listen 127.0.0.1:" + std::to_string(mPort) + "; root " + root() + ";\n"
        "    location / { dav_methods PUT DELETE MKCOL; create_full_put_path on;\n"
        "      client_max_body_size 64m; auth_basic dav; auth_basic_user_file " + mDir + "/users; }\n"
        "  }\n}\n";
    if (!writeFile(mDir + "/nginx.conf", config))
        return false;
    const std::string conf = mDir + "/nginx.conf";
    const gchar* argv[] = {"nginx", "-p", mDir.c_str(), "-c", conf.c_str(), nullptr};
    GPid pid = 0;
    if (!g_spawn_async(nullptr, const_cast<gchar**>(argv), nullptr,
                       GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD), nullptr,
                       nullptr, &pid, nullptr))
        return false;
    mPid = pid;
    for (int i = 0; i < 100; ++i) {
        if (accepts(mPort))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

bool WebDavServer::waitForRequest(const std::string& line, int milliseconds) const
{
    // nginx writes its access log after the reply has gone out, so a client can be ahead of it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (requests().find(line) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::string WebDavServer::requests() const
{
    gchar* text = nullptr;
    if (!g_file_get_contents((mDir + "/access.log").c_str(), &text, nullptr, nullptr))
        return {};
    std::string lines = text;
    g_free(text);
    return lines;
}
