#pragma once
// A product version: its numbers, most significant first, and the name of the application
// that carries it. Versions compare number by number; the application name plays no part.

#include "foundation/rtl/String.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

struct TypeVersion {
    std::vector<uint8_t> Numeros;
    String NomApplication;

    TypeVersion() = default;
    TypeVersion(std::initializer_list<uint8_t> ANumeros, String ANomApplication = {})
        : Numeros(ANumeros), NomApplication(std::move(ANomApplication)) {}
    // AVersion with its numbers cut to, or extended with zeros up to, ANombreNumeros numbers.
    TypeVersion(const TypeVersion& AVersion, int32_t ANombreNumeros);

    // The numbers from 0-based position ACommencerA on, in decimal, joined by ASeparateur;
    // empty when ACommencerA is not below the number of numbers.
    String EnChaine(StringView ASeparateur, int32_t ACommencerA = 0) const;
    // The first number, 0 when there is none.
    uint8_t VersionMajeure() const { return Numeros.empty() ? 0 : Numeros.front(); }

    // -1, 0 or 1: the first differing number decides; a prefix is smaller than the longer.
    static int ComparerNumeros(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B);
    static int Comparer(const TypeVersion& AGauche, const TypeVersion& ADroite) {
        return ComparerNumeros(AGauche.Numeros, ADroite.Numeros);
    }

    friend bool operator==(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) == 0; }
    friend bool operator<(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) < 0; }
    friend bool operator<=(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) <= 0; }
    friend bool operator>(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) > 0; }
    friend bool operator>=(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) >= 0; }
};
