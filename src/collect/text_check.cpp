// UTF-8 as RFC 3629 defines it: no overlong forms, no surrogates, nothing past U+10FFFF.
#include "collect/text_check.h"

#include <cstdint>
#include <cstring>

namespace collect {

// Takes the source in pieces of any size: TextCheck carries the state from call to call, so a
// UTF-8 sequence may begin in one piece and end in the next. EndCheck has to follow the last piece
// before utf8 holds for the whole text, and LineEnd too needs every piece seen.
void CheckBytes(TextCheck& check, std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    if (!check.started && !bytes.empty()) {
        check.started = true;
        // Only the first piece that is not empty is compared, so it must hold the whole mark.
        check.bom = bytes.size() >= 3 && std::memcmp(bytes.data(), "\xEF\xBB\xBF", 3) == 0;
        check.utf16 = bytes.size() >= 2 && (std::memcmp(bytes.data(), "\xFF\xFE", 2) == 0 ||
                                            std::memcmp(bytes.data(), "\xFE\xFF", 2) == 0);
    }
    if (std::memchr(p, 0, bytes.size())) check.nul = true;
    if (!check.lf && std::memchr(p, '\n', bytes.size())) check.lf = true;
    if (!check.cr && std::memchr(p, '\r', bytes.size())) check.cr = true;
    // Once a sequence has failed, later pieces are searched only for NUL, LF and CR.
    if (!check.utf8) return;
    while (p < end) {
        if (check.need == 0) {
            // Most text is ASCII: pass over it 32 bytes at a time, then eight.
            while (end - p >= 32) {
                uint64_t w[4];
                std::memcpy(w, p, 32);
                // A byte of 0x80 or more has its top bit set, which the mask picks out of all 32
                // at once.
                if ((w[0] | w[1] | w[2] | w[3]) & 0x8080808080808080ull) break;
                p += 32;
            }
            while (end - p >= 8) {
                uint64_t word;
                std::memcpy(&word, p, 8);
                if (word & 0x8080808080808080ull) break;
                p += 8;
            }
            if (p == end) break;
            const unsigned char b = *p++;
            if (b < 0x80) continue;
            check.low = 0x80;
            check.high = 0xBF;
            if (b >= 0xC2 && b <= 0xDF) {
                check.need = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                check.need = 2;
                if (b == 0xE0) check.low = 0xA0;   // no overlong form
                if (b == 0xED) check.high = 0x9F;  // no surrogate
            } else if (b >= 0xF0 && b <= 0xF4) {
                check.need = 3;
                if (b == 0xF0) check.low = 0x90;
                if (b == 0xF4) check.high = 0x8F;  // nothing past U+10FFFF
            } else {
                // Here land stray continuation bytes (80 to BF), C0 and C1, which could only begin
                // overlong forms, and F5 upwards.
                check.utf8 = false;
                return;
            }
        } else {
            const unsigned char b = *p++;
            if (b < check.low || b > check.high) {
                check.utf8 = false;
                return;
            }
            // Only the second byte's range is ever narrowed: E0 80 fails at low A0, while E0 A0 80
            // passes.
            check.low = 0x80;
            check.high = 0xBF;
            --check.need;
        }
    }
}

void EndCheck(TextCheck& check) {
    // A text ending in E2 82 leaves need at 1.
    if (check.need != 0) check.utf8 = false;
}

char LineEnd(const TextCheck& check) { return check.cr && !check.lf ? '\r' : '\n'; }

}  // namespace collect
