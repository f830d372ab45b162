#pragma once
// PDF files as the report targets write them: the bytes a PDF writer made in memory, protected
// when asked, then put in place whole (a temporary file in the same folder, synced, renamed):
// a report holds school data, so the file is its user's alone (0600) and never written through
// a link. Nothing of the file stands on the disk unprotected, not even for a moment.
//
// Protection (AES-256): without modification allowed, the file is encrypted with an owner
// password of random letters and digits that nobody is told, so that nobody can lift the
// restrictions; printing is allowed or not; changing, copying, forms, assembly and form filling
// are refused (extraction for accessibility stays allowed: the PDF library grants it to every
// AES-256 file, as the format's later versions require); the opening password is the user's,
// empty when the file opens without asking. With modification allowed, the file is written as
// it was made.

#include <string>

struct TypeProtectionPdf {
    bool Chiffrer = false;
    bool AutoriserImpression = true;
    // UTF-8; empty: opens without asking. Never logged.
    std::string MotDePasseOuverture;
};

// The document information written into the file (its Info dictionary), UTF-8; an empty value
// leaves what the writer put.
struct TypeInfosDocumentPdf {
    std::string Auteur;
    std::string Producteur;
};

// False (errno or the PDF library's reason in AErreur) when the bytes cannot be protected or
// written; the file as it was.
bool EcrirePdfProtege(const std::string& AChemin, const std::string& AOctetsPdf, const TypeProtectionPdf& AProtection,
                      std::string& AErreur, const TypeInfosDocumentPdf& AInfos = {});
