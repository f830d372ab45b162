#include "verification/tables/VerificateurRelationRelationsMatiereMEF.h"

#include "declarations/subjects/ServicesMatieresMEF.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"
#include "verification/rules/SuppressionParService.h"

TLX_CLASS_IMPL(TVerificateurRelationRelationsMatiereMEF_Base)
TLX_CLASS_IMPL(TVerificateurRelationRelationsMatiereMEF)
TLX_CLASS_IMPL(TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique)
TLX_CLASS_IMPL(TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationRelationsMatiereMEF, TXiRelationRelationsMatiereMEF)

void TVerificateurRelationRelationsMatiereMEF_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroRelationFille"});
}

void TVerificateurRelationRelationsMatiereMEF::AjouterVerificateurs() {
    TVerificateurRelationRelationsMatiereMEF_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique);
    AjouterVerificationArticle(new TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF);
}

void TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique::Tester(uint32_t ANumeroArticle,
                                                                               TOptionsVerificationArticle&,
                                                                               ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    TypeRelationRelationsMatiereMEF lien{};
    if (!base->XiRelationRelationsMatiereMEF()->TryLireArticle(ANumeroArticle, lien)) return;
    TXiRelationMatiereMEF* relations = base->XiRelationMatiereMEF();
    TypeRelationMatiereMEF fille{};
    // A daughter that names no relation is the reference phase's to report.
    if (!relations->Existe(lien.NumeroRelationMere) ||
        (relations->TryLireArticle(lien.NumeroRelationFille, fille) &&
         fille.NumeroRelationMere != lien.NumeroRelationMere))
        AResultat = TMessageVerification::AvecNumero(
            u"NumeroRelationMere incorrect pour la RelationRelationsMatiereMEF numéro ", ANumeroArticle);
}

void TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique::Corriger(
    uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    ComPtr<IServiceRelationRelationsMatiereMEF> service =
        TFournisseurVerification::Service<IServiceRelationRelationsMatiereMEF>(base);
    TXiRelationMatiereMEF* relations = base->XiRelationMatiereMEF();
    const TypeRelationRelationsMatiereMEF lien = Article<TypeRelationRelationsMatiereMEF>(ANumeroArticle);
    if (AOptions.NombreCorrections != 1 || relations->Existe(lien.NumeroRelationMere)) {
        TSuppressionParService::SupprimerAvecNumero<IServiceRelationRelationsMatiereMEF>(
            base, ANumeroArticle, AOptions, AResultat,
            u"Suppression de la RelationRelationsMatiereMEF numéro ");
        return;
    }
    // Read before the deletion, which makes the daughter its own mother again.
    const uint32_t fille = lien.NumeroRelationFille;
    const uint32_t mere = ArticleDe<TypeRelationMatiereMEF>(relations, fille).NumeroRelationMere;
    service->Supprimer(ANumeroArticle);
    if (mere != fille && relations->Existe(mere) && relations->Existe(fille)) {
        uint32_t cree = 0;
        service->Creer(mere, fille, cree);
    }
    AResultat = TMessageVerification::AvecNumero(
        u"Correction NumeroMatiereMere pour la RelationRelationsMatiereMEF ", ANumeroArticle);
    AOptions.Continuer = true;
}

void TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF::Tester(uint32_t ANumeroArticle,
                                                                            TOptionsVerificationArticle&,
                                                                            ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeRelationRelationsMatiereMEF lien{};
    if (FXiObj->TryLireArticle(ANumeroArticle, &lien) && lien.NumeroRelationMere == lien.NumeroRelationFille)
        AResultat = TMessageVerification::AvecNumero(
            u"NumeroRelationMere = NumeroRelationFille pour la RelationRelationsMatiereMEF numéro ",
            ANumeroArticle);
}
