#include "tables/schoollife/TableBrv_Retard.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "tables/schoollife/TableBrv_Punition.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiRetard_Base)
TLX_CLASS_IMPL(TXiRetard)

TXiRetard_Base::TXiRetard_Base(TXiEleve* AEleves, TXiClientServeur_* ALettresTypes, TXiMotifRetard* AMotifs,
                               TXiProfesseur* AProfesseurs, TXiPunition* APunitions,
                               TXiClientServeur_* ASMSTypes)
    : FEleves(AEleves), FLettresTypes(ALettresTypes), FMotifs(AMotifs), FProfesseurs(AProfesseurs),
      FPunitions(APunitions), FSMSTypes(ASMSTypes) {
    IndexElevePlace = DeclarerIndex(true, {u"NumeroEleve", u"Place"});
    IndexPlace = DeclarerIndex(false, {u"Place"});
    IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
    IndexLettreTypeEntreprise = DeclarerIndex(false, {u"NumeroLettreTypeEntreprise"});
    IndexMotif = DeclarerIndex(false, {u"NumeroMotif"});
    IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
    IndexPunition = DeclarerIndex(false, {u"NumeroPunition"});
    IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiRetard_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FLettresTypes) {
        DeclarerReferencement(u"NumeroLettreType", FLettresTypes, true);
        DeclarerReferencement(u"NumeroLettreTypeEntreprise", FLettresTypes, true);
    }
    if (FMotifs) DeclarerReferencement(u"NumeroMotif", FMotifs, true);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, true);
    if (FPunitions) DeclarerReferencement(u"NumeroPunition", FPunitions, true);
    if (FSMSTypes) DeclarerReferencement(u"NumeroSMSType", FSMSTypes, true);
}

uint32_t TXiRetard::RetardDEleveALaPlace(uint32_t ANumeroEleve, uint32_t APlace) {
    TypeRetard cle{};
    cle.NumeroEleve = ANumeroEleve;
    cle.Place = APlace;
    return IndexElevePlace->ChercherPremier(cle, 2);
}

bool TXiRetard::MotifDuRetardEstDispense(uint32_t ANumero) const {
    return FMotifs && FMotifs->EstMotifRetardDispense(MotifDuRetard(ANumero));
}

std::vector<uint32_t> TXiRetard::RetardsDEleveSurIntervalle(uint32_t ANumeroEleve, uint32_t APlaceDe,
                                                            uint32_t APlaceA, bool ASansMotifDispense) {
    std::vector<uint32_t> resultat;
    for (uint32_t n : RetardsDEleve(ANumeroEleve)) {
        const TypeRetard& r = GetArticleExistant(n)->Contenu();
        if (r.Place < APlaceDe || r.Place > APlaceA) continue;
        if (ASansMotifDispense && FMotifs && FMotifs->EstMotifRetardDispense(r.NumeroMotif)) continue;
        resultat.push_back(n);
    }
    return resultat;
}

uint32_t TXiRetard::DernierRetardDEleve(uint32_t ANumeroEleve) {
    const std::vector<uint32_t> retards = RetardsDEleve(ANumeroEleve);
    return retards.empty() ? 0 : retards.back();
}

std::vector<uint32_t> TXiRetard::RetardsDElevesALaPlace(std::span<const uint32_t> AEleves, uint32_t APlace) {
    std::vector<uint32_t> resultat;
    for (uint32_t eleve : AEleves) {
        const uint32_t n = RetardDEleveALaPlace(eleve, APlace);
        if (n != 0 && std::find(resultat.begin(), resultat.end(), n) == resultat.end()) resultat.push_back(n);
    }
    return resultat;
}

bool TXiRetard::ValeurCommune(std::span<const uint32_t> AEleves, uint32_t APlace,
                              uint32_t TypeRetard::*AChamp, uint32_t& AValeur) {
    AValeur = 0;
    if (AEleves.empty()) return false;
    // A pupil without lateness at the place counts as -1, unlike any value a lateness holds.
    auto valeur = [&](uint32_t AEleve) -> int64_t {
        const uint32_t n = RetardDEleveALaPlace(AEleve, APlace);
        return n == 0 ? -1 : int64_t(GetArticleExistant(n)->Contenu().*AChamp);
    };
    const int64_t premiere = valeur(AEleves[0]);
    for (size_t i = 1; i < AEleves.size(); ++i)
        if (valeur(AEleves[i]) != premiere) return false;
    if (premiere > 0) AValeur = uint32_t(premiere);
    return true;
}

bool TXiRetard::MotifCommunDesRetards(std::span<const uint32_t> AEleves, uint32_t APlace, uint32_t& AMotif) {
    return ValeurCommune(AEleves, APlace, &TypeRetard::NumeroMotif, AMotif);
}

bool TXiRetard::DureeCommuneDesRetards(std::span<const uint32_t> AEleves, uint32_t APlace, uint32_t& ADuree) {
    return ValeurCommune(AEleves, APlace, &TypeRetard::Duree, ADuree);
}
