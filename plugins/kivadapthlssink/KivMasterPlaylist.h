#pragma once

#include <string>
#include <vector>

// The profile bandwidths of "profiles": the parts between slashes, empty parts skipped.
std::vector<std::string> profileTokens(const std::string& profiles);
// "main.m3u8": one stream line and one "<i>/index.m3u8" line per profile, in profile order.
std::string masterPlaylist(const std::vector<std::string>& tokens);
