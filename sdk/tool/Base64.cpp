/*
 * Turns a byte string into Base64 text, three bytes to four characters, padding the last group
 * with '='.
 */
#include "sdk/tool/Base64.h"

namespace Kp {

std::string Base64Encode(const std::string& plainText) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((plainText.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < plainText.size(); i += 3) {
        // The casts keep a byte of 0x80 or above from sign-extending over its neighbours' bits.
        const unsigned v = (static_cast<unsigned char>(plainText[i]) << 16) | (static_cast<unsigned char>(plainText[i + 1]) << 8) |
                           static_cast<unsigned char>(plainText[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One or two bytes remain here: "M" (0x4D) gives indices 19 and 16, so "TQ==", while "Ma"
    // gives "TWE=".
    if (const size_t rest = plainText.size() - i; rest > 0) {
        unsigned v = static_cast<unsigned char>(plainText[i]) << 16;
        if (rest == 2) v |= static_cast<unsigned char>(plainText[i + 1]) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

}  // namespace Kp
