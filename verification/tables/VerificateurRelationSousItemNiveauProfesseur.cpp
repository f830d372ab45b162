#include "verification/tables/VerificateurRelationSousItemNiveauProfesseur.h"

#include "tables/competences/TableBrv_RelationSousItemNiveauProfesseur.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationSousItemNiveauProfesseur_Base)
TLX_CLASS_IMPL(TVerificateurRelationSousItemNiveauProfesseur)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationSousItemNiveauProfesseur, TXiRelationSousItemNiveauProfesseur)

void TVerificateurRelationSousItemNiveauProfesseur_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroProfesseur", u"NumeroRelationSousItemNiveau", u"NumeroClasse"});
}
