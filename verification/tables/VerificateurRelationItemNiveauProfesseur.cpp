#include "verification/tables/VerificateurRelationItemNiveauProfesseur.h"

#include "tables/competences/TableBrv_RelationItemNiveauProfesseur.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationItemNiveauProfesseur_Base)
TLX_CLASS_IMPL(TVerificateurRelationItemNiveauProfesseur)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationItemNiveauProfesseur, TXiRelationItemNiveauProfesseur)

void TVerificateurRelationItemNiveauProfesseur_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroProfesseur", u"NumeroRelationItemNiveau", u"NumeroClasse"});
}
