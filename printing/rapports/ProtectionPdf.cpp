#include "printing/rapports/ProtectionPdf.h"

#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "printing/rapports/ChiffrementQpdf.h"

#include <cerrno>
#include <cstring>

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
                      std::string& AErreur) {
    std::string octets;
    const std::string* sortie = &AOctetsPdf;
    if (AProtection.Chiffrer) {
        TypeChiffrementQpdf chiffrement;
        chiffrement.MotDePasseOuverture = AProtection.MotDePasseOuverture;
        chiffrement.MotDePasseProprietaire = MotDePasseProprietaire();
        chiffrement.AutoriserImpression = AProtection.AutoriserImpression;
        if (!ChiffrerPdfQpdf(AOctetsPdf, chiffrement, octets, AErreur)) return false;
        sortie = &octets;
    }
    if (!platform::ReplaceFileContent(AChemin, sortie->data(), sortie->size(), 0600, false)) {
        AErreur = std::strerror(errno);
        return false;
    }
    return true;
}
