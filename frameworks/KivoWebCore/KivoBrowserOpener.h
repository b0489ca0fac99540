#pragma once

#include <QUrl>

#include <functional>

// Shows an address in the user's browser; true when the request was handed over.
using KivoBrowserOpener = std::function<bool(const QUrl& url)>;

// The desktop's default browser. Where the desktop offers it, the address goes over the session
// bus to the portal's OpenURI, so that it never stands in an argument list that every local user
// can read (a sign-in address carries its state); otherwise xdg-open gets a page of the user's own
// private folder, readable by the user alone, that sends the browser on to the address.
bool kivoOpenInDefaultBrowser(const QUrl& url);

// The portal's service name and object path on the session bus.
inline constexpr char kKivoPortalService[] = "org.freedesktop.portal.Desktop";
inline constexpr char kKivoPortalPath[] = "/org/freedesktop/portal/desktop";
inline constexpr char kKivoOpenUriInterface[] = "org.freedesktop.portal.OpenURI";
