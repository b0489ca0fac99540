#include "KivMasterPlaylist.h"

#include <sstream>

std::vector<std::string> profileTokens(const std::string& profiles)
{
    std::vector<std::string> tokens;
    std::stringstream in(profiles);
    std::string token;
    while (std::getline(in, token, '/')) {
        if (!token.empty())
            tokens.push_back(token);
    }
    return tokens;
}

std::string masterPlaylist(const std::vector<std::string>& tokens)
{
    std::string text = "#EXTM3U\n";
    for (size_t i = 0; i < tokens.size(); ++i) {
        text += "#EXT-X-STREAM-INF:PROGRAM-ID=1,BANDWIDTH=" + tokens[i] + "\n";
        text += std::to_string(i) + "/index.m3u8\n";
    }
    return text;
}
