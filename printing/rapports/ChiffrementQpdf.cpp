#include "printing/rapports/ChiffrementQpdf.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

// This unit's standard, which scripts/check-clang reads too: it compiles the library headers of
// each unit in that unit's standard.
static_assert(__cplusplus == 201703L, "built in C++17 (printing/CMakeLists.txt): the PDF library's headers "
                                      "are refused by clang in C++20");

bool ChiffrerPdfQpdf(const std::string& AOctetsPdf, const TypeChiffrementQpdf& AChiffrement, std::string& ASortie,
                     std::string& AErreur) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("rapport", AOctetsPdf.data(), AOctetsPdf.size());
        QPDFWriter w(pdf);
        w.setOutputMemory();
        w.setR6EncryptionParameters(AChiffrement.MotDePasseOuverture.c_str(),
                                    AChiffrement.MotDePasseProprietaire.c_str(), false, false, false, false, false,
                                    false, AChiffrement.AutoriserImpression ? qpdf_r3p_full : qpdf_r3p_none, true);
        w.write();
        const auto tampon = w.getBufferSharedPointer();
        ASortie.assign(reinterpret_cast<const char*>(tampon->getBuffer()), tampon->getSize());
        return true;
    } catch (const std::exception& e) {
        AErreur = e.what();
        return false;
    }
}
