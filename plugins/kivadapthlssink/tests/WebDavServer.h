#pragma once

#include "TestFolder.h"

#include <string>

#include <sys/types.h>

// nginx with WebDAV (PUT, DELETE, MKCOL) on a free loopback port, serving a folder of its own,
// with Basic authentication of one user; started by the test and ended by its process id.
class WebDavServer {
public:
    WebDavServer(std::string user, std::string password);
    ~WebDavServer();

    bool start();
    std::string url() const { return "http://127.0.0.1:" + std::to_string(mPort); }
    std::string root() const { return mDir + "/www"; }
    // The request lines nginx logged, one per line: "METHOD /path STATUS".
    std::string requests() const;
    // True once the access log holds that request line, within the time given.
    bool waitForRequest(const std::string& line, int milliseconds = 5000) const;

private:
    std::string mUser;
    std::string mPassword;
    TestFolder mFolder;
    std::string mDir;
    int mPort = 0;
    pid_t mPid = -1;
};
