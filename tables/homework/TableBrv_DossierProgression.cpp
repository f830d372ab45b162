#include "tables/homework/TableBrv_DossierProgression.h"

#include "tables/homework/TableBrv_Progression.h"

TLX_CLASS_IMPL(TXiDossierProgression_Base)
TLX_CLASS_IMPL(TXiDossierProgression)

TXiDossierProgression_Base::TXiDossierProgression_Base(TXiProgression* AProgressions)
    : FProgressions(AProgressions) {
    IndexProgressionOrdre = DeclarerIndex(false, {u"NumeroProgression", u"Ordre"});
}

void TXiDossierProgression_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FProgressions) DeclarerReferencement(u"NumeroProgression", FProgressions, false);
}

int32_t TXiDossierProgression::DernierOrdreDesDossiers(uint32_t AProgression) {
    const std::vector<uint32_t> dossiers = DossiersDeLaProgression(AProgression);
    return dossiers.empty() ? 0 : OrdreDuDossier(dossiers.back());
}

std::vector<uint32_t> TXiDossierProgression::DossiersNumerotes(uint32_t AProgression) {
    return DossiersNumerotesDepuisOrdre(AProgression, 1);
}

std::vector<uint32_t> TXiDossierProgression::DossiersNumerotesDepuisOrdre(uint32_t AProgression,
                                                                          int32_t AOrdre) {
    std::vector<uint32_t> resultat;
    for (uint32_t dossier : DossiersDeLaProgression(AProgression)) {
        const int32_t ordre = OrdreDuDossier(dossier);
        if (ordre > 0 && ordre >= AOrdre) resultat.push_back(dossier);
    }
    return resultat;
}
