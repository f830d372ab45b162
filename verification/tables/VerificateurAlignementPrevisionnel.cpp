#include "verification/tables/VerificateurAlignementPrevisionnel.h"

#include "declarations/forecast/ServicesPrevisions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/MessageVerification.h"
#include "verification/rules/SuppressionParService.h"

TLX_CLASS_IMPL(TVerificateurAlignementPrevisionnel_Base)
TLX_CLASS_IMPL(TVerificateurAlignementPrevisionnel)
TLX_CLASS_IMPL(TVerificateurCoherenceMatiereDAlignementPrevisionnel)
TLX_CLASS_IMPL(TVerificateurCoherenceCouleurDAlignementPrevisionnel)
TLX_CLASS_IMPL(TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel)
TLX_CLASS_IMPL(TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel)
TLX_VERIFICATEUR_TABLE(TVerificateurAlignementPrevisionnel, TXiAlignementPrevisionnel)

void TVerificateurAlignementPrevisionnel_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroMatiere"}, [this] {
        return static_cast<TBaseXiBrv*>(FBaseXi)->XiMatiere()->NumeroMatiereVide();
    });
}

void TVerificateurAlignementPrevisionnel::AjouterVerificateurs() {
    TVerificateurAlignementPrevisionnel_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurCoherenceMatiereDAlignementPrevisionnel);
    AjouterVerificationArticle(new TVerificateurCoherenceCouleurDAlignementPrevisionnel);
    AjouterVerificationArticle(new TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel);
    AjouterVerificationArticle(new TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel);
}

namespace verificateur_alignement_previsionnel {

TypeEnsembleCardinal Services(TBaseXiBrv* ABase, uint32_t AAlignement) {
    return ABase->XiServicePrevisionnel()->EnsembleServicesDeLAlignement(AAlignement);
}

} // namespace verificateur_alignement_previsionnel

void TVerificateurCoherenceMatiereDAlignementPrevisionnel::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                                 ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    const TypeEnsembleCardinal services = verificateur_alignement_previsionnel::Services(base, ANumeroArticle);
    if (services.Count() == 0) return;
    FNumeroMatiere = ArticleDe<TypeServicePrevisionnel>(base->XiServicePrevisionnel(), services.GetVal(0)).NumeroMatiere;
    if (services.Count() == 1 && Article<TypeAlignementPrevisionnel>(ANumeroArticle).NumeroMatiere != FNumeroMatiere)
        AResultat = TMessageVerification::AvecNumero(
            u"NumeroMatiere <> du service previsionnel pour le AlignementPrevisionnel Numéro = ", ANumeroArticle);
}

void TVerificateurCoherenceMatiereDAlignementPrevisionnel::CorrigerArticle(void* ARecord) {
    static_cast<TypeAlignementPrevisionnel*>(ARecord)->NumeroMatiere = FNumeroMatiere;
}

void TVerificateurCoherenceCouleurDAlignementPrevisionnel::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                                 ComPtr<IErreur>& AResultat) {
    if (verificateur_alignement_previsionnel::Services(BaseXiBrv(), ANumeroArticle).Count() == 1 &&
        Article<TypeAlignementPrevisionnel>(ANumeroArticle).Couleur != TXiAlignementPrevisionnel::CouleurAucune())
        AResultat = TMessageVerification::AvecNumero(u"Couleur incorrect pour le AlignementPrevisionnel Numéro = ",
                                                     ANumeroArticle);
}

void TVerificateurCoherenceCouleurDAlignementPrevisionnel::CorrigerArticle(void* ARecord) {
    static_cast<TypeAlignementPrevisionnel*>(ARecord)->Couleur = TXiAlignementPrevisionnel::CouleurAucune();
}

void TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel::Tester(uint32_t ANumeroArticle,
                                                                                TOptionsVerificationArticle&,
                                                                                ComPtr<IErreur>& AResultat) {
    if (BaseXiBrv()->XiCoursPrevisionnel()->NumeroCoursPrevDeLAlignement(ANumeroArticle) == 0)
        AResultat = TMessageVerification::AvecNumero(
            u"AlignementPrevisionnel fantôme (utilisé par aucun cours prévisionnel) Numéro = ", ANumeroArticle);
}

void TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel::Tester(uint32_t ANumeroArticle,
                                                                                  TOptionsVerificationArticle&,
                                                                                  ComPtr<IErreur>& AResultat) {
    if (verificateur_alignement_previsionnel::Services(BaseXiBrv(), ANumeroArticle).Count() == 0)
        AResultat = TMessageVerification::AvecNumero(
            u"AlignementPrevisionnel fantôme (utilisé par aucun service prévisionnel) Numéro = ", ANumeroArticle);
}

void TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) {
    TSuppressionParService::Supprimer<IServiceAlignementPrevisionnel>(FBaseXi, ANumeroArticle, AOptions, AResultat);
}

void TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) {
    TSuppressionParService::Supprimer<IServiceAlignementPrevisionnel>(FBaseXi, ANumeroArticle, AOptions, AResultat);
}
