#include "verification/tables/VerificateurRelationNiveauMetaMatiere.h"

#include "queries/notes/RequetesServiceNotation.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/references/TableBrv_Niveau.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationNiveauMetaMatiere_Base)
TLX_CLASS_IMPL(TVerificateurRelationNiveauMetaMatiere)
TLX_CLASS_IMPL(TVerificateurNiveauRelationNiveauMetaMatiere)
TLX_CLASS_IMPL(TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationNiveauMetaMatiere, TXiRelationNiveauMetaMatiere)

void TVerificateurRelationNiveauMetaMatiere_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroNiveau", u"NumeroMetaMatiere"});
}

void TVerificateurRelationNiveauMetaMatiere::AjouterVerificateurs() {
    TVerificateurRelationNiveauMetaMatiere_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurNiveauRelationNiveauMetaMatiere);
    AjouterVerificationArticle(new TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere);
}

void TVerificateurNiveauRelationNiveauMetaMatiere::Tester(uint32_t ANumeroArticle,
                                                          TOptionsVerificationArticle&,
                                                          ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TXiNiveau* niveaux = BaseXiBrv()->XiNiveau();
    const uint32_t niveau = Article<TypeRelationNiveauMetaMatiere>(ANumeroArticle).NumeroNiveau;
    if (niveaux->Existe(niveau) && niveau == niveaux->NiveauSansLibelle())
        GenerationErreurStandard(u"Référénce NumeroNiveau Bidon", ANumeroArticle, AResultat);
}

void TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere::Tester(uint32_t ANumeroArticle,
                                                                    TOptionsVerificationArticle&,
                                                                    ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeRelationNiveauMetaMatiere lien{};
    if (FXiObj->TryLireArticle(ANumeroArticle, &lien) &&
        BaseXiBrv()
            ->RequetesServiceNotation()
            ->ServicesDuNiveauEtDeLaMetaMatiere(lien.NumeroNiveau, lien.NumeroMetaMatiere)
            .empty())
        GenerationErreurStandard(u"RelationNiveauMetaMatiere sans service lié", ANumeroArticle, AResultat);
}
