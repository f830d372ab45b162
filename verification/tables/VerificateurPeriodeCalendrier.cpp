#include "verification/tables/VerificateurPeriodeCalendrier.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "queries/schema/BaseXiBrv.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurPeriodeCalendrier_Base)
TLX_CLASS_IMPL(TVerificateurPeriodeCalendrier)
TLX_CLASS_IMPL(TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier)
TLX_CLASS_IMPL(TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire)
TLX_VERIFICATEUR_TABLE(TVerificateurPeriodeCalendrier, TXiPeriodeCalendrier)

void TVerificateurPeriodeCalendrier_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
}

void TVerificateurPeriodeCalendrier::AjouterVerificateurs() {
    TVerificateurPeriodeCalendrier_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier);
    AjouterVerificationArticle(new TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire);
}

void TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                                          ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    if (ANumeroArticle == base->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete()) return;
    if (base->XiRelationAlternancePeriodeCalendrierCalendrier()->NumerosCalendriersDeLaPeriode(ANumeroArticle).Count() == 0)
        AResultat = new TErreur(u"Aucun calendrier n'existe pour le Periode numéro " + IntToStr(int32_t(ANumeroArticle)));
}

void TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire::Tester(uint32_t ANumeroArticle,
                                                                            TOptionsVerificationArticle&,
                                                                            ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    if (ANumeroArticle == base->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete()) return;
    const TypeDomaine& annee = base->ParametresAnnee()->DomaineAnnee();
    const TypeDomaine periode = Article<TypePeriodeCalendrier>(ANumeroArticle).DomainePeriode;
    for (uint32_t semaine = 1; semaine <= 52; ++semaine)
        if (periode.Contient(semaine) && !annee.Contient(semaine)) {
            AResultat = new TErreur(u"Domaine hors année scolaire pour la Periode numéro " + IntToStr(int32_t(ANumeroArticle)));
            return;
        }
}
