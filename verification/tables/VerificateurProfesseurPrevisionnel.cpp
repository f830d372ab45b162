#include "verification/tables/VerificateurProfesseurPrevisionnel.h"

#include "declarations/forecast/ServicesPrevisions.h"
#include "queries/previsions/RequetesPrevisionnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationProfesseurPrevisionnel.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"
#include "verification/rules/SuppressionParService.h"

TLX_CLASS_IMPL(TVerificateurProfesseurPrevisionnel_Base)
TLX_CLASS_IMPL(TVerificateurProfesseurPrevisionnel)
TLX_CLASS_IMPL(TVerificateurRegroupementDeProfesseurPrevisionnel)
TLX_CLASS_IMPL(TVerificationDureeProfesseurPrevisionnel)
TLX_CLASS_IMPL(TVerificateurDureeDeProfesseurPrevisionnel)
TLX_CLASS_IMPL(TVerificateurRelationDeProfesseurPrevisionnelPere)
TLX_CLASS_IMPL(TVerificateurDureePereDeProfesseurPrevisionnel)
TLX_CLASS_IMPL(TVerificateurDoublonDeProfesseurPrevisionnel)
TLX_VERIFICATEUR_TABLE(TVerificateurProfesseurPrevisionnel, TXiProfesseurPrevisionnel)

void TVerificateurProfesseurPrevisionnel_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroAlignementMatiere"});
    DeclarerModifications({u"NumeroProfSouhaite", u"NumeroProfPropose", u"NumeroDiscipline"});
}

void TVerificateurProfesseurPrevisionnel::AjouterVerificateurs() {
    TVerificateurProfesseurPrevisionnel_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurRegroupementDeProfesseurPrevisionnel);
    AjouterVerificationArticle(new TVerificateurDureeDeProfesseurPrevisionnel);
    AjouterVerificationArticle(new TVerificateurRelationDeProfesseurPrevisionnelPere);
    AjouterVerificationArticle(new TVerificateurDureePereDeProfesseurPrevisionnel);
    AjouterVerificationArticle(new TVerificateurDoublonDeProfesseurPrevisionnel);
}

namespace verificateur_professeur_previsionnel {

// A father (no subject alignment) none of whose descendants exists.
bool EstPereSansFils(TBaseXiBrv* ABase, uint32_t ANumero) {
    TypeProfesseurPrevisionnel p{};
    return ABase->XiProfesseurPrevisionnel()->TryLireArticle(ANumero, p) && p.NumeroAlignementMatiere == 0 &&
           ABase->XiRelationProfesseurPrevisionnel()->NumerosDescendants(ANumero).Count() == 0;
}

} // namespace verificateur_professeur_previsionnel

void TVerificateurRegroupementDeProfesseurPrevisionnel::Tester(uint32_t ANumeroArticle,
                                                               TOptionsVerificationArticle&,
                                                               ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (verificateur_professeur_previsionnel::EstPereSansFils(BaseXiBrv(), ANumeroArticle))
        AResultat = TMessageVerification::AvecNumero(
            u"ProfesseurPrevisionnel père fantôme (utilisé dans aucune relation) numéro ", ANumeroArticle);
}

void TVerificateurRelationDeProfesseurPrevisionnelPere::Tester(uint32_t ANumeroArticle,
                                                               TOptionsVerificationArticle&,
                                                               ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (verificateur_professeur_previsionnel::EstPereSansFils(BaseXiBrv(), ANumeroArticle))
        AResultat = TMessageVerification::AvecNumero(
            u"Pas de Fils pour le ProfesseurPrevisionnel père numéro ", ANumeroArticle);
}

void TVerificationDureeProfesseurPrevisionnel::CorrigerDuree(uint32_t ANumeroArticle, TypeDuree ADuree,
                                                             const char16_t* AMessage,
                                                             TOptionsVerificationArticle& AOptions,
                                                             ComPtr<IErreur>& AResultat) {
    ComPtr<IServiceProfesseurPrevisionnel> service =
        TFournisseurVerification::Service<IServiceProfesseurPrevisionnel>(BaseXiBrv());
    if (AOptions.NombreCorrections == 1) {
        service->InitialiserDuree(ANumeroArticle, ADuree);
        AResultat = TMessageVerification::AvecNumero(AMessage, ANumeroArticle);
        AOptions.Continuer = true;
        return;
    }
    TSuppressionParService::SupprimerAvecNumero<IServiceProfesseurPrevisionnel>(
        BaseXiBrv(), ANumeroArticle, AOptions, AResultat, u"Suppression du ProfesseurPrevisionnel numéro ");
}

void TVerificateurDureeDeProfesseurPrevisionnel::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                        ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeProfesseurPrevisionnel p{};
    if (!BaseXiBrv()->XiProfesseurPrevisionnel()->TryLireArticle(ANumeroArticle, p) ||
        p.NumeroAlignementMatiere == 0)
        return;
    TRequetesPrevisionnels* requetes = BaseXiBrv()->RequetesPrevisionnels();
    FDureeCoursPrev = requetes->DureeCoursPrevisionnel(
        requetes->CoursPrevisionnelDuProfesseurPrevisionnel(ANumeroArticle), true);
    if (p.Duree != FDureeCoursPrev)
        AResultat = TMessageVerification::AvecNumero(
            u"La durée ProfesseurPrevisionnel ne correspond pas à la durée de son CoursPrevisionnel numéro ",
            ANumeroArticle);
}

void TVerificateurDureeDeProfesseurPrevisionnel::Corriger(uint32_t ANumeroArticle,
                                                          TOptionsVerificationArticle& AOptions,
                                                          ComPtr<IErreur>& AResultat) {
    CorrigerDuree(ANumeroArticle, FDureeCoursPrev, u"Correction durée du ProfesseurPrevisionnel numéro ",
                  AOptions, AResultat);
}

void TVerificateurDureePereDeProfesseurPrevisionnel::Tester(uint32_t ANumeroArticle,
                                                            TOptionsVerificationArticle&,
                                                            ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TXiProfesseurPrevisionnel* professeurs = BaseXiBrv()->XiProfesseurPrevisionnel();
    TypeProfesseurPrevisionnel p{};
    if (!professeurs->TryLireArticle(ANumeroArticle, p) || p.NumeroAlignementMatiere != 0) return;
    FDureeTotalFils = TypeDuree();
    TypeProfesseurPrevisionnel fils{};
    for (uint32_t n : BaseXiBrv()->XiRelationProfesseurPrevisionnel()->NumerosDescendants(ANumeroArticle))
        if (professeurs->TryLireArticle(n, fils)) FDureeTotalFils = FDureeTotalFils + fils.Duree;
    if (p.Duree != FDureeTotalFils)
        AResultat = TMessageVerification::AvecNumero(
            u"La durée ProfesseurPrevisionnel père ne correspond pas à la durée totale de ses fils numéro ",
            ANumeroArticle);
}

void TVerificateurDureePereDeProfesseurPrevisionnel::Corriger(uint32_t ANumeroArticle,
                                                              TOptionsVerificationArticle& AOptions,
                                                              ComPtr<IErreur>& AResultat) {
    CorrigerDuree(ANumeroArticle, FDureeTotalFils, u"Correction durée du ProfesseurPrevisionnel père numéro ",
                  AOptions, AResultat);
}

void TVerificateurDoublonDeProfesseurPrevisionnel::Tester(uint32_t ANumeroArticle,
                                                          TOptionsVerificationArticle&,
                                                          ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TXiProfesseurPrevisionnel* professeurs = BaseXiBrv()->XiProfesseurPrevisionnel();
    TypeProfesseurPrevisionnel p{};
    if (!professeurs->TryLireArticle(ANumeroArticle, p) || p.NumeroAlignementMatiere == 0 ||
        p.NumeroProfSouhaite == 0)
        return;
    TypeProfesseurPrevisionnel autre{};
    for (uint32_t n : professeurs->NumerosProfesseursDeLAlignement(p.NumeroAlignementMatiere))
        if (n != ANumeroArticle && professeurs->TryLireArticle(n, autre) &&
            autre.NumeroProfSouhaite == p.NumeroProfSouhaite) {
            AResultat = TMessageVerification::AvecNumero(u"Doublon de professeur prévisionnel, prof souhaité "
                                                         u"(renseigné) déjà présent pour l'alignement "
                                                         u"matière numéro ",
                                                         ANumeroArticle);
            return;
        }
}
