#include "settings/SettingWebPages.h"

#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"

#include <QDebug>
#include <QDesktopServices>
#include <QLocale>
#include <QSettings>

#include <array>
#include <utility>

namespace {

// Each page's address is a setting in the common settings file, read when the page opens, so a
// moved page needs no new build.
struct PageAddress {
    SettingWebPages::Page page;
    const char* key;
    const char* fallback;
};

using WebPage = SettingWebPages::Page;
const std::array<PageAddress, 13> kPages{{
    {WebPage::Faq, "web_page_faq", "https://www.brevantnova.com/gaming/support_faq/main"},
    {WebPage::JapaneseFaq, "web_page_faq_ja", "https://jp.brevantnova.com/faq/index.html"},
    {WebPage::Privacy, "web_page_privacy", "https://api.brevantnova.com/app_privacy/privacy_policy.html"},
    {WebPage::JapaneseDownloadIndex, "web_page_download_ja", "https://jp.brevantnova.com/download/index.html"},
    {WebPage::GamingDownload, "web_page_download", "https://www.brevantnova.com/gaming/download"},
    {WebPage::CaptureCardDownloadIndex, "web_page_download_capture_cards",
     "https://www.brevantnova.com/gaming/download/capture-cards"},
    {WebPage::RD47Download, "web_page_download_rd47", "https://www.brevantnova.com/gaming/download/rd47"},
    {WebPage::RD48Download, "web_page_download_rd48", "https://www.brevantnova.com/gaming/download/rd48"},
    {WebPage::LB24Download, "web_page_download_lb24", "https://www.brevantnova.com/gaming/download/lb24"},
    {WebPage::LB25Download, "web_page_download_lb25", "https://www.brevantnova.com/gaming/download/lb25"},
    {WebPage::RT61Download, "web_page_download_rt61", "https://www.brevantnova.com/gaming/download/rt61#tab3"},
    {WebPage::RT62Download, "web_page_download_rt62", "https://www.brevantnova.com/gaming/download/rt62"},
    {WebPage::AudioSupportFaq, "web_page_audio_faq", "https://www.brevantnova.com/gaming/support_faq/rd47_audio"},
}};

} // namespace

namespace SettingWebPages {

QUrl address(Page page)
{
    for (const PageAddress& entry : kPages) {
        if (entry.page != page)
            continue;
        const QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
        return QUrl(settings.value(QLatin1String(entry.key), QString::fromLatin1(entry.fallback)).toString());
    }
    return {};
}

bool systemLocaleIsJapanese()
{
    return QLocale::system().name() == QLatin1String("ja_JP");
}

void open(Page page)
{
    const QUrl url = address(page);
    qDebug() << "void SettingWebPages::open(Page)" << url;
    if (!QDesktopServices::openUrl(url))
        qWarning() << "void SettingWebPages::open(Page)" << "the platform could not open" << url;
}

} // namespace SettingWebPages
