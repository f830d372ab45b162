#include "tables/schoollife/TableBrv_RelationDossierInfoMedical.h"

#include "tables/schoollife/TableBrv_DossierMedical.h"
#include "tables/schoollife/TableBrv_InfoMedicale.h"

TLX_CLASS_IMPL(TXiRelationDossierInfoMedical_Base)
TLX_CLASS_IMPL(TXiRelationDossierInfoMedical)

TXiRelationDossierInfoMedical_Base::TXiRelationDossierInfoMedical_Base(TXiDossierMedical* ADossiers,
                                                                       TXiInfoMedicale* AInfos)
    : FDossiers(ADossiers), FInfos(AInfos) {
    IndexDossierInfo = DeclarerIndex(true, {u"NumeroDossierMedical", u"NumeroInfoMedicale"});
    IndexInfoDossier = DeclarerIndex(false, {u"NumeroInfoMedicale", u"NumeroDossierMedical"});
}

void TXiRelationDossierInfoMedical_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement(u"NumeroDossierMedical", FDossiers, false);
    DeclarerReferencement(u"NumeroInfoMedicale", FInfos, false);
}

uint32_t TXiRelationDossierInfoMedical::RelationDossierInfo(uint32_t ADossierMedical, uint32_t AInfoMedicale) {
    TypeRelationDossierInfoMedical cle{};
    cle.NumeroDossierMedical = ADossierMedical;
    cle.NumeroInfoMedicale = AInfoMedicale;
    return IndexDossierInfo->Chercher(cle);
}

std::vector<uint32_t> TXiRelationDossierInfoMedical::RelationsDeDossierMedical(uint32_t ADossierMedical) {
    return NumerosParChamp(IndexDossierInfo, &TypeRelationDossierInfoMedical::NumeroDossierMedical, ADossierMedical);
}

std::vector<uint32_t> TXiRelationDossierInfoMedical::RelationsDInfoMedicale(uint32_t AInfoMedicale) {
    return NumerosParChamp(IndexInfoDossier, &TypeRelationDossierInfoMedical::NumeroInfoMedicale, AInfoMedicale);
}
