#include "tables/internships/TableBrv_RelationEntrepriseMetier.h"

#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_Metier.h"

TLX_CLASS_IMPL(TXiRelationEntrepriseMetier_Base)
TLX_CLASS_IMPL(TXiRelationEntrepriseMetier)

TXiRelationEntrepriseMetier_Base::TXiRelationEntrepriseMetier_Base(TXiEntreprise* AEntreprises,
                                                                   TXiMetier* AMetiers)
    : FEntreprises(AEntreprises), FMetiers(AMetiers) {
    IndexEntrepriseMetier = DeclarerIndex(true, {u"NumeroEntreprise", u"NumeroMetier"});
    IndexMetier = DeclarerIndex(false, {u"NumeroMetier"});
}

void TXiRelationEntrepriseMetier_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEntreprises) DeclarerReferencement(u"NumeroEntreprise", FEntreprises, false);
    if (FMetiers) DeclarerReferencement(u"NumeroMetier", FMetiers, false);
}
