#pragma once
// The PDF library's part of writing a report's file, behind an interface of standard types: the
// library's headers are valid C++17 that clang refuses in C++20 (a vector of a class still
// incomplete), so they are read by RecritureQpdf.cpp alone, built in C++17
// (printing/CMakeLists.txt). Nothing else includes them.

#include <string>

struct TypeRecritureQpdf {
    // Encrypted in AES-256 (R6): printing as asked, every other permission refused.
    bool Chiffrer = false;
    bool AutoriserImpression = true;
    // UTF-8; empty: opens without asking.
    std::string MotDePasseOuverture;
    // The owner password, which lifts the restrictions.
    std::string MotDePasseProprietaire;
    // The document information (its Info dictionary), UTF-8; empty: what the writer put.
    std::string Auteur;
    std::string Producteur;
};

// The bytes of AOctetsPdf written again as asked. False, with the library's reason in AErreur,
// when the bytes are not a PDF it reads.
bool RecrirePdfQpdf(const std::string& AOctetsPdf, const TypeRecritureQpdf& ARecriture, std::string& ASortie,
                    std::string& AErreur);
