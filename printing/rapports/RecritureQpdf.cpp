#include "printing/rapports/RecritureQpdf.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

// This unit's standard, which scripts/check-clang reads too: it compiles the library headers of
// each unit in that unit's standard.
static_assert(__cplusplus == 201703L, "built in C++17 (printing/CMakeLists.txt): the PDF library's headers "
                                      "are refused by clang in C++20");

bool RecrirePdfQpdf(const std::string& AOctetsPdf, const TypeRecritureQpdf& ARecriture, std::string& ASortie,
                    std::string& AErreur) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("rapport", AOctetsPdf.data(), AOctetsPdf.size());
        if (!ARecriture.Auteur.empty() || !ARecriture.Producteur.empty()) {
            QPDFObjectHandle trailer = pdf.getTrailer();
            QPDFObjectHandle info = trailer.getKey("/Info");
            if (!info.isDictionary()) {
                info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
                trailer.replaceKey("/Info", info);
            }
            if (!ARecriture.Auteur.empty())
                info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(ARecriture.Auteur));
            if (!ARecriture.Producteur.empty())
                info.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString(ARecriture.Producteur));
        }
        QPDFWriter w(pdf);
        w.setOutputMemory();
        if (ARecriture.Chiffrer)
            w.setR6EncryptionParameters(ARecriture.MotDePasseOuverture.c_str(),
                                        ARecriture.MotDePasseProprietaire.c_str(), false, false, false, false, false,
                                        false, ARecriture.AutoriserImpression ? qpdf_r3p_full : qpdf_r3p_none, true);
        w.write();
        const auto tampon = w.getBufferSharedPointer();
        ASortie.assign(reinterpret_cast<const char*>(tampon->getBuffer()), tampon->getSize());
        return true;
    } catch (const std::exception& e) {
        AErreur = e.what();
        return false;
    }
}
