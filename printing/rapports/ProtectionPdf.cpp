#include "printing/rapports/ProtectionPdf.h"

#include "platform/FileSystem.h"
#include "platform/Random.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <cerrno>
#include <cstring>
#include <exception>

namespace {

// Ten letters and digits without look-alikes, from the system's secure generator.
std::string MotDePasseProprietaire() {
    static constexpr char cAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    unsigned char octets[10];
    platform::RandomBytes(octets, sizeof octets);
    std::string r;
    for (unsigned char o : octets) r += cAlphabet[o % (sizeof cAlphabet - 1)];
    return r;
}

} // namespace

bool EcrirePdfProtege(const std::string& AChemin, const std::string& AOctetsPdf, const TypeProtectionPdf& AProtection,
                      std::string& AErreur, const TypeInfosDocumentPdf& AInfos) {
    std::string octets;
    const std::string* sortie = &AOctetsPdf;
    if (AProtection.Chiffrer || !AInfos.Auteur.empty() || !AInfos.Producteur.empty()) {
        try {
            QPDF pdf;
            pdf.setSuppressWarnings(true);
            pdf.processMemoryFile("rapport", AOctetsPdf.data(), AOctetsPdf.size());
            QPDFObjectHandle trailer = pdf.getTrailer();
            QPDFObjectHandle info = trailer.getKey("/Info");
            if (!info.isDictionary()) {
                info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
                trailer.replaceKey("/Info", info);
            }
            if (!AInfos.Auteur.empty()) info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(AInfos.Auteur));
            if (!AInfos.Producteur.empty())
                info.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString(AInfos.Producteur));
            QPDFWriter w(pdf);
            w.setOutputMemory();
            const std::string proprietaire = MotDePasseProprietaire();
            if (AProtection.Chiffrer)
                w.setR6EncryptionParameters(AProtection.MotDePasseOuverture.c_str(), proprietaire.c_str(), false, false,
                                            false, false, false, false,
                                            AProtection.AutoriserImpression ? qpdf_r3p_full : qpdf_r3p_none, true);
            w.write();
            const auto tampon = w.getBufferSharedPointer();
            octets.assign(reinterpret_cast<const char*>(tampon->getBuffer()), tampon->getSize());
            sortie = &octets;
        } catch (const std::exception& e) {
            AErreur = e.what();
            return false;
        }
    }
    if (!platform::ReplaceFileContent(AChemin, sortie->data(), sortie->size(), 0600, false)) {
        AErreur = std::strerror(errno);
        return false;
    }
    return true;
}
