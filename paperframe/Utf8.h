#pragma once

#include <optional>
#include <string>

namespace paperframe {

// Paths travel as wide strings inside the library; nothing for text that is not valid UTF-8
// (or a wide string with a code point beyond U+10FFFF or a surrogate).
std::optional<std::wstring> fromUtf8(const std::string& text);
std::optional<std::string> toUtf8(const std::wstring& text);

} // namespace paperframe
