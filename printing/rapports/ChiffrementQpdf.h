#pragma once
// The PDF library's part of the protection, behind an interface of standard types: the
// library's headers are valid C++17 that clang refuses in C++20 (a vector of a class still
// incomplete), so they are read by ChiffrementQpdf.cpp alone, built in C++17
// (printing/CMakeLists.txt). Nothing else includes them.

#include <string>

struct TypeChiffrementQpdf {
    // UTF-8; empty: opens without asking.
    std::string MotDePasseOuverture;
    // The owner password, which lifts the restrictions.
    std::string MotDePasseProprietaire;
    bool AutoriserImpression = true;
};

// The bytes of AOctetsPdf encrypted in AES-256 (R6): printing as asked, every other permission
// refused. False, with the library's reason in AErreur, when the bytes are not a PDF it reads.
bool ChiffrerPdfQpdf(const std::string& AOctetsPdf, const TypeChiffrementQpdf& AChiffrement, std::string& ASortie,
                     std::string& AErreur);
