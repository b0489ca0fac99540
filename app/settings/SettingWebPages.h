#pragma once

#include <QString>
#include <QUrl>

// The maker's web pages that the settings page opens, and the one way it opens them.
namespace SettingWebPages {

enum class Page {
    Faq,
    JapaneseFaq,
    Privacy,
    JapaneseDownloadIndex,
    GamingDownload,
    CaptureCardDownloadIndex,
    RD47Download,
    RD48Download,
    LB24Download,
    LB25Download,
    RT61Download,
    RT62Download,
    AudioSupportFaq,
};

QUrl address(Page page);
// Whether the system's locale (not the interface language) is Japanese.
bool systemLocaleIsJapanese();
// Opens the page with the platform's URL handler; a failure is only logged.
void open(Page page);

} // namespace SettingWebPages
