#include "settings/SettingWebPages.h"

#include <QDebug>
#include <QDesktopServices>
#include <QLocale>

#include <array>
#include <utility>

namespace {

const char* const kGlobalHost = "https://www.brevant-nova.invalid";
const char* const kJapaneseHost = "https://jp.brevant-nova.invalid";
const char* const kApiHost = "https://api.brevant-nova.invalid";

struct PageAddress {
    SettingWebPages::Page page;
    const char* host;
    const char* path;
};

using WebPage = SettingWebPages::Page;
const std::array<PageAddress, 13> kPages{{
    {WebPage::Faq, kGlobalHost, "/gaming/support_faq/main"},
    {WebPage::JapaneseFaq, kJapaneseHost, "/faq/index.html"},
    {WebPage::Privacy, kApiHost, "/app_privacy/privacy_policy.html"},
    {WebPage::JapaneseDownloadIndex, kJapaneseHost, "/download/index.html"},
    {WebPage::GamingDownload, kGlobalHost, "/gaming/download"},
    {WebPage::CaptureCardDownloadIndex, kGlobalHost, "/gaming/download/capture-cards"},
    {WebPage::RD47Download, kGlobalHost, "/gaming/download/rd47"},
    {WebPage::RD48Download, kGlobalHost, "/gaming/download/rd48"},
    {WebPage::LB24Download, kGlobalHost, "/gaming/download/lb24"},
    {WebPage::LB25Download, kGlobalHost, "/gaming/download/lb25"},
    {WebPage::RT61Download, kGlobalHost, "/gaming/download/rt61"},
    {WebPage::RT62Download, kGlobalHost, "/gaming/download/rt62"},
    {WebPage::AudioSupportFaq, kGlobalHost, "/gaming/support_faq/rd47_audio"},
}};

} // namespace

namespace SettingWebPages {

QUrl address(Page page)
{
    for (const PageAddress& entry : kPages) {
        if (entry.page == page)
            return QUrl(QString::fromLatin1(entry.host) + QString::fromLatin1(entry.path));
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
