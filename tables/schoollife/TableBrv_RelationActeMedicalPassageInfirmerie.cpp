#include "tables/schoollife/TableBrv_RelationActeMedicalPassageInfirmerie.h"

#include "tables/schoollife/TableBrv_ActeMedical.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"

TLX_CLASS_IMPL(TXiRelationActeMedicalPassageInfirmerie_Base)
TLX_CLASS_IMPL(TXiRelationActeMedicalPassageInfirmerie)

TXiRelationActeMedicalPassageInfirmerie_Base::TXiRelationActeMedicalPassageInfirmerie_Base(
    TXiActeMedical* AActes, TXiPassageInfirmerie* APassages)
    : FActes(AActes), FPassages(APassages) {
    IndexPassageActe = DeclarerIndex(true, {u"NumeroPassageInfirmerie", u"NumeroActeMedical"});
    IndexActe = DeclarerIndex(false, {u"NumeroActeMedical"});
}

void TXiRelationActeMedicalPassageInfirmerie_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement(u"NumeroActeMedical", FActes, false);
    DeclarerReferencement(u"NumeroPassageInfirmerie", FPassages, false);
}

uint32_t TXiRelationActeMedicalPassageInfirmerie::ChercherActeDuPassage(uint32_t APassage, uint32_t AActe) {
    TypeRelationActeMedicalPassageInfirmerie cle{};
    cle.NumeroPassageInfirmerie = APassage;
    cle.NumeroActeMedical = AActe;
    return IndexPassageActe->Chercher(cle);
}

std::vector<uint32_t> TXiRelationActeMedicalPassageInfirmerie::ActesDuPassage(uint32_t APassage) {
    return NumerosParChamp(IndexPassageActe, &TypeRelationActeMedicalPassageInfirmerie::NumeroPassageInfirmerie,
                           APassage);
}

std::vector<uint32_t> TXiRelationActeMedicalPassageInfirmerie::PassagesDeLActe(uint32_t AActe) {
    return NumerosParChamp(IndexActe, &TypeRelationActeMedicalPassageInfirmerie::NumeroActeMedical, AActe);
}
