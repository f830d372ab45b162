#include "tables/competences/TableBrv_InfosBrevetEleve.h"

#include "tables/competences/TableBrv_Palier.h"

TLX_CLASS_IMPL(TXiInfosBrevetEleve_Base)
TLX_CLASS_IMPL(TXiInfosBrevetEleve)

TXiInfosBrevetEleve_Base::TXiInfosBrevetEleve_Base(TXiClientServeur_* AAvis, TXiClientServeur_* AEleves,
                                                   TXiClientServeur_* ANiveaux, TXiPalier* APaliers,
                                                   TXiClientServeur_* AValidations)
    : FAvis(AAvis), FEleves(AEleves), FNiveaux(ANiveaux), FPaliers(APaliers), FValidations(AValidations) {
    IndexElevePalier = DeclarerIndex(true, {u"NumeroEleve", u"NumeroPalier"});
    IndexAvis = DeclarerIndex(false, {u"NumeroAvisChefDEtablissement"});
    IndexNiveau = DeclarerIndex(false, {u"NumeroNiveauDAcquisitionSocle"});
    IndexPalier = DeclarerIndex(false, {u"NumeroPalier"});
    IndexValidation = DeclarerIndex(false, {u"NumeroRelationElevePilier"});
}

void TXiInfosBrevetEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FAvis) DeclarerReferencement(u"NumeroAvisChefDEtablissement", FAvis, true);
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveauDAcquisitionSocle", FNiveaux, true);
    if (FPaliers) DeclarerReferencement(u"NumeroPalier", FPaliers, false);
    if (FValidations) DeclarerReferencement(u"NumeroRelationElevePilier", FValidations, true);
}

uint32_t TXiInfosBrevetEleve::ChercherInfos(uint32_t AEleve, uint32_t APalier) {
    TypeInfosBrevetEleve cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroPalier = APalier;
    return IndexElevePalier->Chercher(cle);
}

uint32_t TXiInfosBrevetEleve::InfosP3DeLEleve(uint32_t AEleve) {
    return FPaliers ? ChercherInfos(AEleve, FPaliers->PalierP3()) : 0;
}
