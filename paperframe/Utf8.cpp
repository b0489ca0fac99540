/*
 * Converts between UTF-8 and wide strings with strict checks in both directions. Decoding reads a
 * lead byte, gathers its continuation bytes and tests the resulting code point; encoding tests the
 * code point first and then picks one to four bytes. One bad character rejects the whole text, so
 * no partly converted path gets out.
 */
#include "Utf8.h"

namespace paperframe {

namespace {

bool isScalar(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Length of the sequence that this lead byte opens, 0 for a byte that opens none.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

} // namespace

std::optional<std::wstring> fromUtf8(const std::string& text)
{
    // The smallest code point for each sequence length, indexed by that length. It rejects
    // overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes require.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::wstring wide;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequenceLength(lead);
        // Checking the remaining length here keeps the loop below from reading past a sequence cut
        // off at the end.
        if (length == 0 || i + length > text.size())
            return std::nullopt;
        // The mask drops the length bits of the lead byte: for three bytes 0x7F >> 3 leaves 0x0F,
        // the four payload bits.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        if (c < kSmallest[length] || !isScalar(c))
            return std::nullopt;
        wide.push_back(static_cast<wchar_t>(c));
        i += length;
    }
    return wide;
}

std::optional<std::string> toUtf8(const std::wstring& text)
{
    std::string narrow;
    for (const wchar_t w : text) {
        // A negative wchar_t becomes a huge unsigned value here and fails the range test.
        const auto c = static_cast<char32_t>(w);
        if (!isScalar(c))
            return std::nullopt;
        if (c < 0x80) {
            narrow.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            narrow.push_back(static_cast<char>(0xC0 | (c >> 6)));
            narrow.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // U+20AC, for example, becomes E2 82 AC: the top 4 bits, then two groups of 6.
            narrow.push_back(static_cast<char>(0xE0 | (c >> 12)));
            narrow.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            narrow.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            narrow.push_back(static_cast<char>(0xF0 | (c >> 18)));
            narrow.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            narrow.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            narrow.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return narrow;
}

} // namespace paperframe
