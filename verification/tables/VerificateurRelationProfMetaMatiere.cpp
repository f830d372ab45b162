#include "verification/tables/VerificateurRelationProfMetaMatiere.h"

#include "queries/notes/RequetesServiceNotation.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/MessageVerification.h"

TLX_CLASS_IMPL(TVerificateurRelationProfMetaMatiere_Base)
TLX_CLASS_IMPL(TVerificateurRelationProfMetaMatiere)
TLX_CLASS_IMPL(TVerificateurLiaisonServiceDeRelationProfMetaMatiere)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationProfMetaMatiere, TXiRelationProfMetaMatiere)

void TVerificateurRelationProfMetaMatiere_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroProfesseur", u"NumeroMetaMatiere", u"NumeroNiveau"});
}

void TVerificateurRelationProfMetaMatiere::AjouterVerificateurs() {
    TVerificateurRelationProfMetaMatiere_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurLiaisonServiceDeRelationProfMetaMatiere);
}

void TVerificateurLiaisonServiceDeRelationProfMetaMatiere::Tester(uint32_t ANumeroArticle,
                                                                  TOptionsVerificationArticle&,
                                                                  ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeRelationProfMetaMatiere lien{};
    if (FXiObj->TryLireArticle(ANumeroArticle, &lien) &&
        !BaseXiBrv()->RequetesServiceNotation()->EnseigneLaMetaMatiereAuNiveau(
            lien.NumeroProfesseur, lien.NumeroMetaMatiere, lien.NumeroNiveau))
        AResultat = TMessageVerification::AvecNumero(
            u"Vérification : RelationProfMetaMatiere sans service lié numéro ", ANumeroArticle);
}
