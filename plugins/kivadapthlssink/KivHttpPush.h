#pragma once

#include <string>

// WebDAV uploads of the HLS files: MKCOL for a folder, PUT for a file, over HTTP or HTTPS.
// The credentials go out as Basic authentication and are never logged.
class KivHttpPush {
public:
    KivHttpPush(std::string serverUrl, std::string username, std::string password);

    // "server-url" + "/" + path, with the doubled slashes between the parts removed.
    std::string urlOf(const std::string& path) const;
    // Each returns the HTTP status code, or -1 when no reply came.
    int makeFolder(const std::string& path) const;
    int putFile(const std::string& path, const std::string& localFile) const;

    static bool succeeded(int status) { return status >= 200 && status < 300; }

private:
    int request(const char* method, const std::string& url, const std::string& body) const;
    std::string header(const char* method, const std::string& host, const std::string& target,
                       size_t length) const;

    std::string mServerUrl;
    std::string mUsername;
    std::string mPassword;
};
