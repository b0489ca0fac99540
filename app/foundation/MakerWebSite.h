#pragma once

#include <QString>

// The maker's web site. Its addresses are settings of common_setting, so that they can point elsewhere.
namespace MakerWebSite {

// "home_page_url": the maker's home page.
QString homePage();
// "home_page_url_ja": the home page of a Japanese system.
QString japaneseHomePage();

} // namespace MakerWebSite
