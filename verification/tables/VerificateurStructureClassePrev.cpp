#include "verification/tables/VerificateurStructureClassePrev.h"

#include "declarations/forecast/ServicesPrevisions.h"
#include "queries/previsions/RequetesPrevisionnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"
#include "verification/rules/SuppressionParService.h"

#include <vector>

TLX_CLASS_IMPL(TVerificateurStructureClassePrev_Base)
TLX_CLASS_IMPL(TVerificateurStructureClassePrev)
TLX_CLASS_IMPL(TVerificateurServiceStructureClassePrev)
TLX_CLASS_IMPL(TVerificationStructureClassePrev)
TLX_CLASS_IMPL(TVerificateurNbStructuresDedStructureClassePrev)
TLX_CLASS_IMPL(TVerificateurRegroupementStructureClassePrev)
TLX_VERIFICATEUR_TABLE(TVerificateurStructureClassePrev, TXiStructureClassePrev)
TLX_OPERATION_VERIFICATEUR(TVerificateurStructureClassePrev, VerifierNbStructuresDedStructureClassePrev)

namespace verificateur_structure_classe_prev {

// The services, in link order, agree with the first one.
bool RegroupementCoherent(TBaseXiBrv* ABase, const std::vector<uint32_t>& AServices, TypeGenreDureePrev AGenre) {
    TXiServicePrevisionnel* services = ABase->XiServicePrevisionnel();
    TXiClassePrev* classes = ABase->XiClassePrev();
    TypeServicePrevisionnel s0, si;
    TypeClassePrev c0, ci;
    if (AServices.empty() || !services->TryLireArticle(AServices[0], s0) ||
        !classes->TryLireArticle(s0.NumeroClassePrev, c0))
        return false;
    const TypeDuree duree0 = services->DureeDuGenre(AGenre, AServices[0]);
    for (size_t i = 1; i < AServices.size(); ++i) {
        if (!services->TryLireArticle(AServices[i], si) || !classes->TryLireArticle(si.NumeroClassePrev, ci))
            return false;
        if (!(services->DureeDuGenre(AGenre, AServices[i]) == duree0) || si.NumeroMatiere != s0.NumeroMatiere ||
            si.ModaliteDElection != s0.ModaliteDElection || si.NumeroPonderation != s0.NumeroPonderation ||
            ci.NumeroNiveau != c0.NumeroNiveau)
            return false;
    }
    return true;
}

} // namespace verificateur_structure_classe_prev

void TVerificateurStructureClassePrev_Base::AjouterVerificateurs() {
    DeclarerCorrecteur(new TCorrecteurModification(u"NumeroDiscipline", 0));
}

void TVerificateurStructureClassePrev::AjouterVerificateurs() {
    TVerificateurStructureClassePrev_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurServiceStructureClassePrev);
    AjouterVerificationArticle(new TVerificateurNbStructuresDedStructureClassePrev);
    AjouterVerificationArticle(new TVerificateurRegroupementStructureClassePrev);
}

void TVerificateurStructureClassePrev::VerifierNbStructuresDedStructureClassePrev(TBaseXi* ABaseXi,
                                                                                ComPtr<IErreur>& AErreurMere) {
    auto* base = static_cast<TBaseXiBrv*>(ABaseXi);
    CorrigerUnitaire<TVerificateurStructureClassePrev>(base, base->XiStructureClassePrev(), AErreurMere,
                                                       {new TVerificateurNbStructuresDedStructureClassePrev});
}

void TVerificateurServiceStructureClassePrev::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                     ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    if (base->XiStructureClassePrev()->Existe(ANumeroArticle) &&
        base->XiRelationStructureServiceClassePrev()->NumerosServicesDeLaStructure(ANumeroArticle).empty())
        AResultat =
            TMessageVerification::AvecNumero(u"Aucun service prev associé à la StructureClassePrev numéro ", ANumeroArticle);
}

void TVerificationStructureClassePrev::SupprimerStructure(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                          ComPtr<IErreur>& AResultat) {
    TSuppressionParService::SupprimerAvecNumero<IServiceStructureClassePrev>(
        BaseXiBrv(), ANumeroArticle, AOptions, AResultat, u"Suppression de la StructureClassePrev numéro ");
}

void TVerificateurNbStructuresDedStructureClassePrev::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                             ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeStructureClassePrev s;
    if (BaseXiBrv()->XiStructureClassePrev()->TryLireArticle(ANumeroArticle, s) && s.GenreDuree == gdpDedoublee &&
        s.NombreStructures != 2)
        AResultat = TMessageVerification::AvecNumero(
            u"La structure dedoublée n'a pas 2 structures pour la StructureClassePrev  numéro ", ANumeroArticle);
}

void TVerificateurNbStructuresDedStructureClassePrev::Corriger(uint32_t ANumeroArticle,
                                                               TOptionsVerificationArticle& AOptions,
                                                               ComPtr<IErreur>& AResultat) {
    if (AOptions.NombreCorrections != 1) return SupprimerStructure(ANumeroArticle, AOptions, AResultat);
    TFournisseurVerification::Service<IServiceStructureClassePrev>(BaseXiBrv())->ModifierNombreStructures(ANumeroArticle,
                                                                                                         2);
    AResultat = TMessageVerification::AvecNumero(u"Correction nb. strucures ded. pour la StructureClassePrev numéro ",
                                                 ANumeroArticle);
    AOptions.Continuer = true;
}

void TVerificateurRegroupementStructureClassePrev::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                          ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    TypeStructureClassePrev s;
    if (!base->XiStructureClassePrev()->TryLireArticle(ANumeroArticle, s) ||
        !base->RequetesPrevisionnels()->StructureAPlusieursServices(ANumeroArticle))
        return;
    if (!verificateur_structure_classe_prev::RegroupementCoherent(
            base, base->XiRelationStructureServiceClassePrev()->NumerosServicesDeLaStructure(ANumeroArticle),
            s.GenreDuree))
        AResultat = TMessageVerification::AvecNumero(
            u"Incohérence dans le regroupement pour la StructureClassePrev numéro ", ANumeroArticle);
}

void TVerificateurRegroupementStructureClassePrev::Corriger(uint32_t ANumeroArticle,
                                                            TOptionsVerificationArticle& AOptions,
                                                            ComPtr<IErreur>& AResultat) {
    if (AOptions.NombreCorrections != 1) return SupprimerStructure(ANumeroArticle, AOptions, AResultat);
    try {
        TFournisseurVerification::Service<IServiceStructureClassePrev>(BaseXiBrv())->SupprimerLeRegroupement(
            ANumeroArticle);
        AResultat = TMessageVerification::AvecNumero(u"Suppression du regroupement pour la StructureClassePrev numéro  ",
                                                     ANumeroArticle);
    } catch (const Exception&) {
        AResultat = TMessageVerification::AvecNumero(
            u"Echec de la correction du regroupement pour la StructureClassePrev numéro  ", ANumeroArticle);
    }
    AOptions.Continuer = true;
}
