#include "verification/tables/VerificateurRelationMatiereMEF.h"

#include "declarations/forecast/ServicesPrevisions.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "declarations/subjects/ServicesMatieresMEF.h"
#include "foundation/rtl/Format.h"
#include "queries/partitions/RequetesPrecisions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"
#include "verification/rules/SuppressionParService.h"

TLX_CLASS_IMPL(TVerificateurRelationMatiereMEF_Base)
TLX_CLASS_IMPL(TVerificateurRelationMatiereMEF)
TLX_CLASS_IMPL(TCorrecteurRelationMereDeRelationMatiereMEF)
TLX_CLASS_IMPL(TVerificationRelationMatiereMEF)
TLX_CLASS_IMPL(TVerificateurParenteRelationMatiereMEF)
TLX_CLASS_IMPL(TVerificateurDureesRelationMatiereMEF)
TLX_CLASS_IMPL(TVerificateurCoherenceRelationStructureMatiereMEF)
TLX_CLASS_IMPL(TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationMatiereMEF, TXiRelationMatiereMEF)
TLX_OPERATION_VERIFICATEUR(TVerificateurRelationMatiereMEF, VerifierCoherenceRelationStructureMatiereMEF)
TLX_OPERATION_VERIFICATEUR(TVerificateurRelationMatiereMEF, VerifierCoherenceRelationServicePrevisionnelMatiereMEFAvant15013)

namespace verificateur_relation_matiere_mef {

ComPtr<IServiceRelationMatiereMEF> ServiceRelations(const TBaseXi* ABase) {
    return TFournisseurVerification::Service<IServiceRelationMatiereMEF>(ABase);
}

// At least 0 and strictly below 3 hours.
bool DureeAcceptable(TypeDuree ADuree) {
    return ADuree >= 0.0 && ADuree < 3.0 / 24;
}

} // namespace verificateur_relation_matiere_mef

void TVerificateurRelationMatiereMEF_Base::AjouterVerificateurs() {
    auto* base = static_cast<TBaseXiBrv*>(FBaseXi);
    DeclarerSuppressions({u"NumeroMatiere", u"NumeroMEF"});
    DeclarerCorrecteur(new TCorrecteurModification(
        u"NumeroPonderation", base->XiPonderation()->NumeroPonderationStandard()));
    DeclarerCorrecteur(new TCorrecteurModification(u"NumeroDiscipline", 0));
    DeclarerCorrecteur(new TCorrecteurRelationMereDeRelationMatiereMEF);
}

void TVerificateurRelationMatiereMEF::AjouterVerificateurs() {
    TVerificateurRelationMatiereMEF_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurParenteRelationMatiereMEF);
    AjouterVerificationArticle(new TVerificateurDureesRelationMatiereMEF);
    AjouterVerificationArticle(new TVerificateurCoherenceRelationStructureMatiereMEF);
    AjouterVerificationArticle(new TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF);
}

void TVerificateurRelationMatiereMEF::VerifierCoherenceRelationServicePrevisionnelMatiereMEFAvant15013(
    TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    auto* base = static_cast<TBaseXiBrv*>(ABaseXi);
    CorrigerUnitaire<TVerificateurRelationMatiereMEF>(
        base, base->XiRelationMatiereMEF(), AErreurMere,
        {new TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF});
}

void TVerificateurRelationMatiereMEF::VerifierCoherenceRelationStructureMatiereMEF(
    TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    auto* base = static_cast<TBaseXiBrv*>(ABaseXi);
    CorrigerUnitaire<TVerificateurRelationMatiereMEF>(
        base, base->XiRelationMatiereMEF(), AErreurMere,
        {new TVerificateurCoherenceRelationStructureMatiereMEF});
}

void TCorrecteurRelationMereDeRelationMatiereMEF::Corriger(uint32_t ANumeroArticle,
                                                           ComPtr<IErreur>& AResultat) {
    String texte = u"Modification article effectuée";
    try {
        auto* base = static_cast<TBaseXiBrv*>(FBaseXi);
        uint32_t mere = ANumeroArticle;
        TypeRelationRelationsMatiereMEF lien;
        if (base->XiRelationRelationsMatiereMEF()->TryLireArticle(
                base->XiRelationRelationsMatiereMEF()->NumeroRelationDeLaFille(ANumeroArticle), lien) &&
            base->XiRelationMatiereMEF()->Existe(lien.NumeroRelationMere))
            mere = lien.NumeroRelationMere;
        verificateur_relation_matiere_mef::ServiceRelations(base)->ModifierRelationMere(ANumeroArticle, mere);
    } catch (const Exception&) {
        texte = u"Modification article impossible";
    }
    AResultat = TMessageVerification::Texte(
        Format(u"%s (Table %s ArticleNumero %d)", texte, FXiObj->ClassName(), ANumeroArticle));
}

void TVerificationRelationMatiereMEF::SupprimerRelation(uint32_t ANumeroArticle,
                                                        TOptionsVerificationArticle& AOptions,
                                                        ComPtr<IErreur>& AResultat) {
    TSuppressionParService::SupprimerAvecNumero<IServiceRelationMatiereMEF>(
        BaseXiBrv(), ANumeroArticle, AOptions, AResultat, u"Suppression de la RelationMatiereMEF numéro ");
}

void TVerificateurParenteRelationMatiereMEF::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                    ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    TypeRelationMatiereMEF relation;
    if (!base->XiRelationMatiereMEF()->TryLireArticle(ANumeroArticle, relation) ||
        relation.NumeroRelationMere == ANumeroArticle)
        return;
    TXiRelationRelationsMatiereMEF* meresFilles = base->XiRelationRelationsMatiereMEF();
    if (meresFilles->NombreRelationsFilles(ANumeroArticle) > 0)
        AResultat = TMessageVerification::AvecNumero(
            u"RelationMatiereMEF avec filles et non mère pour la RelationMatiereMEF numéro ", ANumeroArticle);
    else if (!meresFilles->Existe(meresFilles->NumeroRelationDeLaFille(ANumeroArticle)))
        AResultat =
            TMessageVerification::AvecNumero(u"RelationMatiereMEF ni mère ni fille numéro ", ANumeroArticle);
}

void TVerificateurParenteRelationMatiereMEF::Corriger(uint32_t ANumeroArticle,
                                                      TOptionsVerificationArticle& AOptions,
                                                      ComPtr<IErreur>& AResultat) {
    if (AOptions.NombreCorrections != 1) return SupprimerRelation(ANumeroArticle, AOptions, AResultat);
    TBaseXiBrv* base = BaseXiBrv();
    verificateur_relation_matiere_mef::ServiceRelations(base)->ModifierRelationMere(ANumeroArticle,
                                                                                    ANumeroArticle);
    const uint32_t lien = base->XiRelationRelationsMatiereMEF()->NumeroRelationDeLaFille(ANumeroArticle);
    if (base->XiRelationRelationsMatiereMEF()->Existe(lien))
        TFournisseurVerification::Service<IServiceRelationRelationsMatiereMEF>(base)->Supprimer(lien);
    AResultat = TMessageVerification::AvecNumero(
        u"Correction RelationMere pour la RelationMatiereMEF numéro ", ANumeroArticle);
    AOptions.Continuer = true;
}

void TVerificateurDureesRelationMatiereMEF::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                   ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeRelationMatiereMEF r;
    if (!BaseXiBrv()->XiRelationMatiereMEF()->TryLireArticle(ANumeroArticle, r)) return;
    for (TypeDuree d : {r.DureeMinimum, r.DureeMaximum, r.DureeDedoublee, r.DureeClasseEtablissement,
                        r.DureeDedoubleeEtablissement, r.DureeReduiteEtablissement})
        if (!verificateur_relation_matiere_mef::DureeAcceptable(d)) {
            AResultat = TMessageVerification::AvecNumero(
                u"Au moins une durée suspecte incorrecte pour la relationMatiereMEF numéro ", ANumeroArticle);
            return;
        }
}

void TVerificateurDureesRelationMatiereMEF::Corriger(uint32_t ANumeroArticle,
                                                     TOptionsVerificationArticle& AOptions,
                                                     ComPtr<IErreur>& AResultat) {
    if (AOptions.NombreCorrections != 1) return SupprimerRelation(ANumeroArticle, AOptions, AResultat);
    TypeRelationMatiereMEF r;
    BaseXiBrv()->XiRelationMatiereMEF()->LireArticle(ANumeroArticle, r);
    auto service = verificateur_relation_matiere_mef::ServiceRelations(BaseXiBrv());
    const TypeDuree zero;
    if (!verificateur_relation_matiere_mef::DureeAcceptable(r.DureeMinimum))
        service->ModifierDureeMinimum(ANumeroArticle, zero);
    if (!verificateur_relation_matiere_mef::DureeAcceptable(r.DureeMaximum))
        service->ModifierDureeMaximum(ANumeroArticle, zero);
    if (!verificateur_relation_matiere_mef::DureeAcceptable(r.DureeDedoublee))
        service->ModifierDureeDedoublee(ANumeroArticle, zero);
    if (!verificateur_relation_matiere_mef::DureeAcceptable(r.DureeClasseEtablissement))
        service->ModifierDureeClasseEtablissement(ANumeroArticle, zero);
    if (!verificateur_relation_matiere_mef::DureeAcceptable(r.DureeDedoubleeEtablissement))
        service->ModifierDureeDedoubleeEtablissement(ANumeroArticle, zero);
    if (!verificateur_relation_matiere_mef::DureeAcceptable(r.DureeReduiteEtablissement))
        service->ModifierDureeReduiteEtablissement(ANumeroArticle, zero);
    AResultat = TMessageVerification::AvecNumero(u"Correction Duree pour le RelationMatiereMEF numéro ",
                                                 ANumeroArticle);
    AOptions.Continuer = true;
}

void TVerificateurCoherenceRelationStructureMatiereMEF::Tester(uint32_t ANumeroArticle,
                                                               TOptionsVerificationArticle&,
                                                               ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    if (!base->XiRelationMatiereMEF()->Existe(ANumeroArticle)) return;
    FLiens = base->XiRelationStructureMatiereMEF()->NumerosRelationsDeLaRelationMatiereMEF(ANumeroArticle);
    FExploitable = base->RequetesRelationMatiereMEF()->RelationMatiereMEFUtilisable(ANumeroArticle);
    if (!FExploitable && !FLiens.empty())
        AResultat = TMessageVerification::AvecNumero(
            u"Incohérence, RelationMatiereMEF avec RelationsStructureMatiereMEF pour la RelationMatiereMEF "
            u"numéro ",
            ANumeroArticle);
    else if (FExploitable && FLiens.empty())
        AResultat = TMessageVerification::AvecNumero(
            u"Incohérence, RelationMatiereMEF sans RelationsStructureMatiereMEF pour la RelationMatiereMEF "
            u"numéro ",
            ANumeroArticle);
}

void TVerificateurCoherenceRelationStructureMatiereMEF::Corriger(uint32_t ANumeroArticle,
                                                                 TOptionsVerificationArticle& AOptions,
                                                                 ComPtr<IErreur>& AResultat) {
    if (AOptions.NombreCorrections != 1) return SupprimerRelation(ANumeroArticle, AOptions, AResultat);
    TBaseXiBrv* base = BaseXiBrv();
    if (!FExploitable) {
        TFournisseurVerification::Service<IServiceRelationStructureMatiereMEF>(base)
            ->DetacherStructuresTableau(FLiens, OOT_ContinuerSiErreur);
        AResultat = TMessageVerification::AvecNumero(
            u"Correction suppression RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro ",
            ANumeroArticle);
    } else {
        verificateur_relation_matiere_mef::ServiceRelations(base)
            ->CreerSiNecessaireStructurePRVPourDureesDuGenre(ANumeroArticle,
                                                             {gdpClasse, gdpDedoublee, gdpReduite});
        AResultat = TMessageVerification::AvecNumero(
            u"Correction creation RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro ",
            ANumeroArticle);
    }
    AOptions.Continuer = true;
}

void TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF::Tester(uint32_t ANumeroArticle,
                                                                         TOptionsVerificationArticle&,
                                                                         ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    FServicesPrev =
        base->XiRelationServicePrevisionnelMatiereMEF()->NumerosServicesPrevDeLaRelationMatiereMEF(
            ANumeroArticle);
    if (!FServicesPrev.empty() &&
        !base->XiRelationRelationsMatiereMEF()->EstRelationFeuilleActive(ANumeroArticle))
        AResultat = TMessageVerification::AvecNumero(
            u"Incohérence, RelationMatiereMEF avec RelationsServiceMatiereMEF "
            u"(et servicePrev) pour la RelationMatiereMEF numéro ",
            ANumeroArticle);
}

void TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF::Corriger(
    uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) {
    if (AOptions.NombreCorrections != 1) return SupprimerRelation(ANumeroArticle, AOptions, AResultat);
    TFournisseurVerification::Service<IServiceServicePrevisionnel>(BaseXiBrv())
        ->SupprimerTableau(FServicesPrev, OOT_ContinuerSiErreur);
    AResultat =
        TMessageVerification::AvecNumero(u"Correction suppression ServicePrevisionnel et "
                                         u"RelationsServiceMatiereMEF pour la RelationMatiereMEF numéro ",
                                         ANumeroArticle);
    AOptions.Continuer = true;
}
