#include "transport/LimitationDemandeDePresence.h"

#include "data/xi/XiTypes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

TLX_CLASS_IMPL(TXiEvenementLimitationDemandeDePresence)
TLX_CLASS_IMPL(TClassLimitationDemandeDePresence)

namespace {

int32_t PlusRecentDabord(void*, const void* A, const void* B, int32_t) {
    const TDateTime a = static_cast<const TypeEvenementLimitationDemandeDePresence*>(A)->HeureEvenement;
    const TDateTime b = static_cast<const TypeEvenementLimitationDemandeDePresence*>(B)->HeureEvenement;
    return a > b ? -1 : a < b ? 1 : 0;
}

// The seconds field of a moment (0..59).
uint16_t Seconde(TDateTime AMoment) {
    int h, m, s, ms;
    DecodeTime(AMoment, h, m, s, ms);
    return uint16_t(s);
}

} // namespace

TXiEvenementLimitationDemandeDePresence::TXiEvenementLimitationDemandeDePresence()
    : TXi(ClasseArticle<TypeEvenementLimitationDemandeDePresence>()),
      FParDate(new TIndexComparaison<TypeEvenementLimitationDemandeDePresence>(this, nullptr, DeclIndex(false),
                                                                              &PlusRecentDabord, nullptr, {})) {}

std::vector<uint32_t> TXiEvenementLimitationDemandeDePresence::NumerosParDate() const {
    std::vector<uint32_t> numeros;
    FParDate->NumerosDansOrdre(numeros);
    return numeros;
}

TClassLimitationDemandeDePresence::TClassLimitationDemandeDePresence()
    : FDateSortieLimitationSignalerPresence(Now()),
      FTableEvenementLimitationDemandeDePresence(std::make_unique<TXiEvenementLimitationDemandeDePresence>()) {}

TClassLimitationDemandeDePresence::~TClassLimitationDemandeDePresence() = default;

bool TClassLimitationDemandeDePresence::AutoriserSignalerPresence(uint32_t AMinimumParSeconde) {
    const TDateTime maintenant = Now();
    if (FSignalerPresenceEnLimitation) {
        // A period begun before the clock was set back (the hour repeated in autumn, a clock put
        // right by days) runs from now: counted as it stands it would silence the server on the
        // local network for as long as the clock went back.
        if (FDateSortieLimitationSignalerPresence > maintenant) FDateSortieLimitationSignalerPresence = maintenant;
        const double secondes = std::floor((maintenant - FDateSortieLimitationSignalerPresence) * 86400.0 + 1e-6);
        if (secondes <= double(FDelaiLimitationPourLesDemandesDePresenceEnSecondes)) return false;
        FSignalerPresenceEnLimitation = false;
        FNombreSignalerPresenceDansSecondeCourante = 0;
        FSecondeCourantePourSignalerPresence = 0;
        return true;
    }
    const uint16_t seconde = Seconde(maintenant);
    if (seconde != FSecondeCourantePourSignalerPresence) {
        FNombreSignalerPresenceDansSecondeCourante = 0;
        FSecondeCourantePourSignalerPresence = seconde;
        return true;
    }
    if (++FNombreSignalerPresenceDansSecondeCourante <=
        std::max(FNombreSignalerPresenceParSecondeMaximum, AMinimumParSeconde))
        return true;
    // Saturation: this datagram still passes; the period begins now.
    FSignalerPresenceEnLimitation = true;
    FDateSortieLimitationSignalerPresence = maintenant;
    auto& table = *FTableEvenementLimitationDemandeDePresence;
    const TypeEvenementLimitationDemandeDePresence evenement{maintenant};
    table.Inserer(&evenement);
    if (table.NombreArticles() > NombreEvenementsGardes) table.Retirer(table.NumerosParDate().back());
    return true;
}

String TClassLimitationDemandeDePresence::ProduireChainePourAffichageEvenementLimitationDemandeDePresence() const {
    String r;
    for (uint32_t n : FTableEvenementLimitationDemandeDePresence->NumerosParDate())
        r += FormatDateTime(u"ddddd t", FTableEvenementLimitationDemandeDePresence->Heure(n)) + u";";
    return r;
}

String TClassLimitationDemandeDePresence::ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence() const {
    const std::vector<uint32_t> numeros = FTableEvenementLimitationDemandeDePresence->NumerosParDate();
    if (numeros.empty()) return String();
    String r = u"<BR><TABLE cellspacing=\"0\" cellpadding=\"0\" width=300px>"
               u"<TR><TD COLSPAN=2 class=titreborddroit>Saturation du serveur sur le réseau local</TD></TR>";
    for (uint32_t n : numeros) {
        const TDateTime h = FTableEvenementLimitationDemandeDePresence->Heure(n);
        r += u"<TR><TD class=contenubordgauche >" + FormatDateTime(u"ddddd", h) + u"</TD><TD class=contenuborddroit>" +
             FormatDateTime(u"t", h) + u"</TD></TR>";
    }
    return r + u"</TABLE><BR>";
}

bool TLimitationParSource::Autoriser(uint32_t AAdresse, int64_t AMaintenantMs) {
    if (FParSeconde == 0) return true;
    const double capacite = 2.0 * FParSeconde;
    auto it = FSources.find(AAdresse);
    if (it == FSources.end()) {
        if (FSources.size() >= NombreSourcesSuivies) {
            // A full bucket says nothing more than no bucket.
            const int64_t plein = int64_t(std::ceil(capacite * 1000.0 / FParSeconde));
            std::erase_if(FSources, [&](const auto& ASource) { return AMaintenantMs - ASource.second.Derniere >= plein; });
            // Room for many more before the next walk, whatever the sources do.
            if (FSources.size() > NombreSourcesSuivies / 2) FSources.clear();
        }
        it = FSources.emplace(AAdresse, TSeau{capacite, AMaintenantMs}).first;
    }
    TSeau& seau = it->second;
    const int64_t ecoule = std::max<int64_t>(AMaintenantMs - seau.Derniere, 0);
    seau.Jetons = std::min(capacite, seau.Jetons + double(ecoule) * FParSeconde / 1000.0);
    seau.Derniere = AMaintenantMs;
    if (seau.Jetons < 1.0) return false;
    seau.Jetons -= 1.0;
    return true;
}
