#include "verification/tables/VerificateurRelationAlternancePeriodeCalendrierCalendrier.h"

#include "declarations/calendar/ServicesCalendrier.h"
#include "verification/rules/FournisseurVerification.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/SuppressionParService.h"

TLX_CLASS_IMPL(TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base)
TLX_CLASS_IMPL(TVerificateurRelationAlternancePeriodeCalendrierCalendrier)
TLX_CLASS_IMPL(TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationAlternancePeriodeCalendrierCalendrier, TXiRelationAlternancePeriodeCalendrierCalendrier)

void TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroAlternance", u"NumeroPeriodeCalendrier", u"NumeroCalendrier"});
}

void TVerificateurRelationAlternancePeriodeCalendrierCalendrier::AjouterVerificateurs() {
    TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut);
}

void TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut::Tester(uint32_t ANumeroArticle,
                                                                                       TOptionsVerificationArticle&,
                                                                                       ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    const auto lien = Article<TypeRelationAlternancePeriodeCalendrierCalendrier>(ANumeroArticle);
    const uint32_t vide = base->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    if (base->XiRelationAlternancePeriodeCalendrierCalendrier()->ChercherRelationAPCC(vide, lien.NumeroCalendrier, lien.NumeroPeriodeCalendrier) != 0) return;
    AResultat = new TErreur(u"La période calendrier" + IntToStr(int32_t(lien.NumeroPeriodeCalendrier)) +
                            u"n'est pas liée au calendrier" + IntToStr(int32_t(lien.NumeroCalendrier)) +
                            u"par l'alternance par défaut ");
}

void TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut::Corriger(uint32_t ANumeroArticle,
                                                                                         TOptionsVerificationArticle& AOptions,
                                                                                         ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    ComPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> liens = TFournisseurVerification::Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>(base);
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (AOptions.NombreCorrections == 1) {
        const auto lien = Article<TypeRelationAlternancePeriodeCalendrierCalendrier>(ANumeroArticle);
        TypeOrigineCreationRAPCC origine = OCRAPCC_Pre_AltVidePeriode;
        if (lien.NumeroPeriodeCalendrier == base->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete())
            origine = lien.NumeroCalendrier != 0 ? OCRAPCC_Pre_AltVidePeAnnuelle : OCRAPCC_Vide;
        uint32_t cree = 0;
        liens->Creer(origine, base->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide), lien.NumeroPeriodeCalendrier,
                     lien.NumeroCalendrier, cree);
        AResultat = new TErreur(u"Correction standard pour le RelationAlternancePeriodeCalendrier numéro " + numero);
        AOptions.Continuer = true;
        return;
    }
    TSuppressionParService::SupprimerAvecNumero<IServiceRelationAlternancePeriodeCalendrierCalendrier>(
        base, ANumeroArticle, AOptions, AResultat,
        u"Suppression de la RelationAlternancePeriodeCalendrier numéro ");
}
