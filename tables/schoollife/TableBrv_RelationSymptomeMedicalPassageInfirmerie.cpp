#include "tables/schoollife/TableBrv_RelationSymptomeMedicalPassageInfirmerie.h"

#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/schoollife/TableBrv_SymptomeMedical.h"

TLX_CLASS_IMPL(TXiRelationSymptomeMedicalPassageInfirmerie_Base)
TLX_CLASS_IMPL(TXiRelationSymptomeMedicalPassageInfirmerie)

TXiRelationSymptomeMedicalPassageInfirmerie_Base::TXiRelationSymptomeMedicalPassageInfirmerie_Base(
    TXiPassageInfirmerie* APassages, TXiSymptomeMedical* ASymptomes)
    : FSymptomes(ASymptomes), FPassages(APassages) {
    IndexPassageSymptome = DeclarerIndex(true, {u"NumeroPassageInfirmerie", u"NumeroSymptomeMedical"});
    IndexSymptome = DeclarerIndex(false, {u"NumeroSymptomeMedical"});
}

void TXiRelationSymptomeMedicalPassageInfirmerie_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement(u"NumeroPassageInfirmerie", FPassages, false);
    DeclarerReferencement(u"NumeroSymptomeMedical", FSymptomes, false);
}

uint32_t TXiRelationSymptomeMedicalPassageInfirmerie::ChercherSymptomeDuPassage(uint32_t APassage,
                                                                               uint32_t ASymptome) {
    TypeRelationSymptomeMedicalPassageInfirmerie cle{};
    cle.NumeroPassageInfirmerie = APassage;
    cle.NumeroSymptomeMedical = ASymptome;
    return IndexPassageSymptome->Chercher(cle);
}

std::vector<uint32_t> TXiRelationSymptomeMedicalPassageInfirmerie::SymptomesDuPassage(uint32_t APassage) {
    return NumerosParChamp(IndexPassageSymptome,
                           &TypeRelationSymptomeMedicalPassageInfirmerie::NumeroPassageInfirmerie, APassage);
}

std::vector<uint32_t> TXiRelationSymptomeMedicalPassageInfirmerie::PassagesDuSymptome(uint32_t ASymptome) {
    return NumerosParChamp(IndexSymptome, &TypeRelationSymptomeMedicalPassageInfirmerie::NumeroSymptomeMedical,
                           ASymptome);
}
