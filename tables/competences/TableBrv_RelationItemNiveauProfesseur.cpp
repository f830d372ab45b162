#include "tables/competences/TableBrv_RelationItemNiveauProfesseur.h"

TLX_CLASS_IMPL(TXiRelationItemNiveauProfesseur_Base)
TLX_CLASS_IMPL(TXiRelationItemNiveauProfesseur)

TXiRelationItemNiveauProfesseur_Base::TXiRelationItemNiveauProfesseur_Base(
    TXiClientServeur_* AClasses, TXiClientServeur_* AProfesseurs, TXiClientServeur_* ARelationsItemNiveau)
    : FClasses(AClasses), FProfesseurs(AProfesseurs), FRelationsItemNiveau(ARelationsItemNiveau) {
    IndexProfesseurRelationClasse =
        DeclarerIndex(true, {u"NumeroProfesseur", u"NumeroRelationItemNiveau", u"NumeroClasse"});
    IndexRelationClasse = DeclarerIndex(false, {u"NumeroRelationItemNiveau", u"NumeroClasse"});
    IndexClasse = DeclarerIndex(false, {u"NumeroClasse"});
}

void TXiRelationItemNiveauProfesseur_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FClasses) DeclarerReferencement(u"NumeroClasse", FClasses, true);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, false);
    if (FRelationsItemNiveau) DeclarerReferencement(u"NumeroRelationItemNiveau", FRelationsItemNiveau, false);
}
