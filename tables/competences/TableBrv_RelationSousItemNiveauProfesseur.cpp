#include "tables/competences/TableBrv_RelationSousItemNiveauProfesseur.h"

TLX_CLASS_IMPL(TXiRelationSousItemNiveauProfesseur_Base)
TLX_CLASS_IMPL(TXiRelationSousItemNiveauProfesseur)

TXiRelationSousItemNiveauProfesseur_Base::TXiRelationSousItemNiveauProfesseur_Base(TXiClientServeur_* AClasses, TXiClientServeur_* AProfesseurs,
                                           TXiClientServeur_* ARelationsSousItemNiveau)
    : FClasses(AClasses), FProfesseurs(AProfesseurs), FRelationsSousItemNiveau(ARelationsSousItemNiveau) {
    IndexPersonneRelationClasse =
        DeclarerIndex(true, {u"NumeroProfesseur", u"NumeroRelationSousItemNiveau", u"NumeroClasse"});
    IndexRelationClasse = DeclarerIndex(false, {u"NumeroRelationSousItemNiveau", u"NumeroClasse"});
    IndexClasse = DeclarerIndex(false, {u"NumeroClasse"});
}

void TXiRelationSousItemNiveauProfesseur_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FClasses) DeclarerReferencement(u"NumeroClasse", FClasses, true);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, false);
    if (FRelationsSousItemNiveau) DeclarerReferencement(u"NumeroRelationSousItemNiveau", FRelationsSousItemNiveau, false);
}
