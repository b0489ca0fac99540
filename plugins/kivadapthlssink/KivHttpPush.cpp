#include "KivHttpPush.h"

#include <gio/gio.h>
#include <glib.h>

#include <cstdlib>

namespace {

constexpr guint kTimeoutSeconds = 10;

std::string trimmed(const std::string& text, char c)
{
    const size_t first = text.find_first_not_of(c);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(c) - first + 1);
}

// The status code of "HTTP/1.1 201 Created", -1 when the line is no status line.
int statusOf(const char* line)
{
    if (!line || !g_str_has_prefix(line, "HTTP/"))
        return -1;
    const char* space = strchr(line, ' ');
    return space ? int(strtol(space + 1, nullptr, 10)) : -1;
}

} // namespace

KivHttpPush::KivHttpPush(std::string serverUrl, std::string username, std::string password)
    : mServerUrl(std::move(serverUrl)), mUsername(std::move(username)), mPassword(std::move(password))
{
}

std::string KivHttpPush::urlOf(const std::string& path) const
{
    std::string url = mServerUrl;
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    gchar** parts = g_strsplit(path.c_str(), "/", -1);
    for (gchar** part = parts; *part; ++part) {
        if (**part)
            url += "/" + trimmed(*part, '/');
    }
    g_strfreev(parts);
    return url;
}

std::string KivHttpPush::header(const char* method, const std::string& host,
                                const std::string& target, size_t length) const
{
    std::string text = std::string(method) + " " + target + " HTTP/1.1\r\nHost: " + host
                       + "\r\nContent-Length: " + std::to_string(length)
                       + "\r\nConnection: close\r\n";
    if (!mUsername.empty()) {
        const std::string pair = mUsername + ":" + mPassword;
        gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(pair.data()), pair.size());
        text += std::string("Authorization: Basic ") + encoded + "\r\n";
        g_free(encoded);
    }
    return text + "\r\n";
}

int KivHttpPush::request(const char* method, const std::string& url, const std::string& body) const
{
    g_autoptr(GUri) uri = g_uri_parse(url.c_str(), G_URI_FLAGS_ENCODED, nullptr);
    if (!uri || !g_uri_get_host(uri))
        return -1;
    const bool tls = g_strcmp0(g_uri_get_scheme(uri), "https") == 0;
    const int port = g_uri_get_port(uri) > 0 ? g_uri_get_port(uri) : (tls ? 443 : 80);
    g_autoptr(GSocketClient) client = g_socket_client_new();
    g_socket_client_set_timeout(client, kTimeoutSeconds);
    g_socket_client_set_tls(client, tls);
    g_autoptr(GSocketConnection) connection =
        g_socket_client_connect_to_host(client, g_uri_get_host(uri), guint16(port), nullptr, nullptr);
    if (!connection)
        return -1;
    const std::string host = std::string(g_uri_get_host(uri)) + ":" + std::to_string(port);
    const std::string target = *g_uri_get_path(uri) ? g_uri_get_path(uri) : "/";
    const std::string head = header(method, host, target, body.size());
    GOutputStream* out = g_io_stream_get_output_stream(G_IO_STREAM(connection));
    if (!g_output_stream_write_all(out, head.data(), head.size(), nullptr, nullptr, nullptr)
        || !g_output_stream_write_all(out, body.data(), body.size(), nullptr, nullptr, nullptr))
        return -1;
    g_autoptr(GDataInputStream) in =
        g_data_input_stream_new(g_io_stream_get_input_stream(G_IO_STREAM(connection)));
    g_autofree gchar* line = g_data_input_stream_read_line(in, nullptr, nullptr, nullptr);
    return statusOf(line);
}

int KivHttpPush::makeFolder(const std::string& path) const
{
    // Each level in turn: a WebDAV server creates one folder per MKCOL.
    int status = -1;
    std::string prefix;
    gchar** parts = g_strsplit(path.c_str(), "/", -1);
    for (gchar** part = parts; *part; ++part) {
        if (!**part)
            continue;
        prefix += "/" + std::string(*part);
        status = request("MKCOL", urlOf(prefix) + "/", {});
        // A folder that exists already is as good as a new one.
        if (status == 405)
            status = 201;
        if (!succeeded(status))
            break;
    }
    g_strfreev(parts);
    return status;
}

int KivHttpPush::putFile(const std::string& path, const std::string& localFile) const
{
    g_autofree gchar* contents = nullptr;
    gsize length = 0;
    if (!g_file_get_contents(localFile.c_str(), &contents, &length, nullptr))
        return -1;
    return request("PUT", urlOf(path), std::string(contents, length));
}
