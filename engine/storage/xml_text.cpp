/*
 * Copies text one UTF-8 sequence at a time, putting U+FFFD in place of what is malformed or what
 * XML forbids. decodeUtf8 judges only the encoding and allowedInXml only the code point, so a
 * sequence must pass both to be copied.
 */
#include "engine/storage/xml_text.h"

#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

bool allowedInXml(uint32_t c) {
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
    // Encoded surrogates get this far, since decodeUtf8 does not refuse them.
    if (c >= 0xD800 && c <= 0xDFFF) return false;
    return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

// Length of the well-formed UTF-8 sequence at text[i] and its code point;
// 0 when the bytes there do not form one (overlong forms included).
size_t decodeUtf8(const std::string& text, size_t i, uint32_t& code) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    uint32_t minimum = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each further byte adds six bits: C3 A9 starts as 3 and becomes 0xE9.
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Catches overlong forms: C0 AF decodes to 0x2F, below the two-byte minimum of 0x80.
    return code < minimum ? 0 : length;
}

}  // namespace

std::string xmlSafeText(const std::string& text, bool& clean) {
    std::string out;
    out.reserve(text.size());
    clean = true;
    for (size_t i = 0; i < text.size();) {
        uint32_t code = 0;
        const size_t length = decodeUtf8(text, i, code);
        if (length == 0 || !allowedInXml(code)) {
            out += kReplacement;
            clean = false;
            // After a malformed start only one byte is skipped, so valid text right behind it is
            // kept.
            i += length == 0 ? 1 : length;
            continue;
        }
        out.append(text, i, length);
        i += length;
    }
    return out;
}

}  // namespace engine
