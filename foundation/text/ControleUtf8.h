#pragma once
// Whether bytes are well-formed UTF-8 (no overlong form, surrogate or value past U+10FFFF) with
// at least one character beyond ASCII: a text re-saved as UTF-8 under its old one-byte
// declaration. Read a block after another, a sequence possibly cut between two blocks.

#include <cstddef>
#include <cstdint>
#include <string_view>

struct TControleUtf8 {
    int Suite = 0;                        // continuation bytes still awaited
    uint8_t Min = 0x80, Max = 0xBF;       // bounds of the next continuation byte
    bool Valide = true;
    bool Multioctet = false;

    void Lire(const uint8_t* AOctets, size_t ATaille) {
        for (size_t i = 0; i < ATaille && Valide; ++i) {
            const uint8_t c = AOctets[i];
            if (Suite > 0) {
                if (c < Min || c > Max) {
                    Valide = false;
                    break;
                }
                Min = 0x80;
                Max = 0xBF;
                --Suite;
                continue;
            }
            if (c < 0x80) continue;
            Multioctet = true;
            if (c >= 0xC2 && c <= 0xDF) {
                Suite = 1;
            } else if (c >= 0xE0 && c <= 0xEF) {
                Suite = 2;
                if (c == 0xE0) Min = 0xA0;
                if (c == 0xED) Max = 0x9F;
            } else if (c >= 0xF0 && c <= 0xF4) {
                Suite = 3;
                if (c == 0xF0) Min = 0x90;
                if (c == 0xF4) Max = 0x8F;
            } else {
                Valide = false;
            }
        }
    }
    void Lire(std::string_view AOctets) { Lire(reinterpret_cast<const uint8_t*>(AOctets.data()), AOctets.size()); }
    // Every byte read forms UTF-8, the last sequence ended, one of them beyond ASCII.
    bool Utf8AuDelaDAscii() const { return Valide && Suite == 0 && Multioctet; }
};

inline bool EstUtf8AuDelaDAscii(std::string_view AOctets) {
    TControleUtf8 controle;
    controle.Lire(AOctets);
    return controle.Utf8AuDelaDAscii();
}
