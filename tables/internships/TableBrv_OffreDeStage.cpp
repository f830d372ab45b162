#include "tables/internships/TableBrv_OffreDeStage.h"

#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_SujetDeStage.h"
#include "tables/internships/TableBrv_TypeDeStage.h"

TLX_CLASS_IMPL(TXiOffreDeStage_Base)
TLX_CLASS_IMPL(TXiOffreDeStage)

TXiOffreDeStage_Base::TXiOffreDeStage_Base(TXiEntreprise* AEntreprises, TXiSujetDeStage* ASujets,
                                           TXiTypeDeStage* ATypesDeStage)
    : FEntreprises(AEntreprises), FSujets(ASujets), FTypesDeStage(ATypesDeStage) {
    IndexEntrepriseType = DeclarerIndex(false, {u"NumeroEntreprise", u"NumeroTypeDeStage"});
    IndexTypeEntreprise = DeclarerIndex(false, {u"NumeroTypeDeStage", u"NumeroEntreprise"});
    IndexSujet = DeclarerIndex(false, {u"NumeroSujetDeStage"});
}

void TXiOffreDeStage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEntreprises) DeclarerReferencement(u"NumeroEntreprise", FEntreprises, false);
    if (FSujets) DeclarerReferencement(u"NumeroSujetDeStage", FSujets, false);
    if (FTypesDeStage) DeclarerReferencement(u"NumeroTypeDeStage", FTypesDeStage, false);
}
