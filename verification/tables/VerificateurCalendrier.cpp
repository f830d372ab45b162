#include "verification/tables/VerificateurCalendrier.h"

#include "declarations/calendar/ServicesCalendrier.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"

TLX_CLASS_IMPL(TVerificateurCalendrier_Base)
TLX_CLASS_IMPL(TVerificateurCalendrier)
TLX_CLASS_IMPL(TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier)
TLX_VERIFICATEUR_TABLE(TVerificateurCalendrier, TXiCalendrier)
TLX_OPERATION_VERIFICATEUR(TVerificateurCalendrier, VerifierRelationsOKAvecAnneeComplete)

void TVerificateurCalendrier::AjouterVerificateurs() {
    TVerificateurCalendrier_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier);
}

void TVerificateurCalendrier::VerifierRelationsOKAvecAnneeComplete(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    auto* base = static_cast<TBaseXiBrv*>(ABaseXi);
    CorrigerUnitaire<TVerificateurCalendrier>(base, base->XiCalendrier(), AErreurMere,
                                              {new TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier});
}

bool TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier::RelationsPresentes(uint32_t ACalendrier) {
    TBaseXiBrv* base = BaseXiBrv();
    TXiRelationAlternancePeriodeCalendrierCalendrier* relations = base->XiRelationAlternancePeriodeCalendrierCalendrier();
    TXiAlternance* alternances = base->XiAlternance();
    const uint32_t annee = base->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
    const auto relie = [&](TypeOrigineCreationAlternance AOrigine) {
        return relations->ChercherRelationAPCC(alternances->NumeroAlternancePredefinie(AOrigine), ACalendrier, annee) != 0;
    };
    if (!relie(OCA_Vide)) return false;
    for (TypeOrigineCreationAlternance origine : {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2}) {
        const uint32_t alternance = alternances->NumeroAlternancePredefinie(origine);
        if (alternance == 0 || !alternances->Existe(alternance)) continue;
        const TypeDomaine domaine = relations->DomaineDeLAlternance(alternance);
        if ((domaine.EstVide() || domaine == CDomainePlein) && !relie(origine)) return false;
    }
    return true;
}

void TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier::Tester(uint32_t ANumeroArticle,
                                                                             TOptionsVerificationArticle&,
                                                                             ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (!RelationsPresentes(ANumeroArticle))
        AResultat = TMessageVerification::AvecNumero(
            u"Il manque des relation nécessaires entre l'année complète et le calendrier numéro ", ANumeroArticle);
}

void TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier::Corriger(uint32_t ANumeroArticle,
                                                                               TOptionsVerificationArticle& AOptions,
                                                                               ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (AOptions.NombreCorrections == 1) {
        TFournisseurVerification::Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>(BaseXiBrv())
            ->CreerAnnuellesCalendrier(ANumeroArticle);
        AResultat = TMessageVerification::AvecNumero(u"Correction ajout periode annee complete dans calendrier numéro ",
                                                     ANumeroArticle);
        AOptions.Continuer = true;
        return;
    }
    AOptions.SetArretDemande(true);
    if (!RelationsPresentes(ANumeroArticle)) AResultat = TMessageVerification::Texte(u"Creation impossible");
}
