#include "printing/rapports/ProtectionPdf.h"

#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "printing/rapports/RecritureQpdf.h"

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
                      std::string& AErreur, const TypeInfosDocumentPdf& AInfos) {
    std::string octets;
    const std::string* sortie = &AOctetsPdf;
    if (AProtection.Chiffrer || !AInfos.Auteur.empty() || !AInfos.Producteur.empty()) {
        TypeRecritureQpdf recriture;
        recriture.Chiffrer = AProtection.Chiffrer;
        recriture.AutoriserImpression = AProtection.AutoriserImpression;
        recriture.MotDePasseOuverture = AProtection.MotDePasseOuverture;
        if (AProtection.Chiffrer) recriture.MotDePasseProprietaire = MotDePasseProprietaire();
        recriture.Auteur = AInfos.Auteur;
        recriture.Producteur = AInfos.Producteur;
        if (!RecrirePdfQpdf(AOctetsPdf, recriture, octets, AErreur)) return false;
        sortie = &octets;
    }
    if (!platform::ReplaceFileContent(AChemin, sortie->data(), sortie->size(), 0600, false)) {
        AErreur = std::strerror(errno);
        return false;
    }
    return true;
}
