#include "tables/meetings/TableBrv_SessionRencontre.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

#include <cmath>

TLX_CLASS_IMPL(TXiSessionRencontre_Base)
TLX_CLASS_IMPL(TXiSessionRencontre)

TXiSessionRencontre_Base::TXiSessionRencontre_Base(TParametresAnnee* AAnnee, TXiPeriodeCalendrier* APeriodes)
    : FAnnee(AAnnee), FPeriodes(APeriodes) {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexJour = DeclarerIndex(false, {u"Jour"});
    IndexPeriode = DeclarerIndex(false, {u"NumeroPeriodeCalendrier"});
}

void TXiSessionRencontre_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FPeriodes) DeclarerReferencement(u"NumeroPeriodeCalendrier", FPeriodes, false);
}

TDateTime TXiSessionRencontre::JourDansLAnnee(TDateTime AJour, TDateTime APremiereDate,
                                              TDateTime ADerniereDate) {
    TDateTime jour = AJour;
    if (jour > ADerniereDate) jour = ADerniereDate;
    if (jour < APremiereDate) jour = APremiereDate;
    return jour;
}

void TXiSessionRencontre::RemplirArticleDefaut(TypeSessionRencontre& ARecord) {
    TXiSessionRencontre_Base::RemplirArticleDefaut(ARecord);
    ARecord.Jour = DateOf(Now());
    if (FAnnee) ARecord.Jour = JourDansLAnnee(ARecord.Jour, FAnnee->PremiereDate(), FAnnee->DerniereDate());
    ARecord.DebutSession = 1020;
    ARecord.Duree = 120;
    ARecord.DureeRencontreParDefaut = 5;
    ARecord.NumeroPeriodeCalendrier = FPeriodes ? FPeriodes->NumeroPeriodeAnneeComplete() : 0;
    ARecord.ChoixMatiereRencontre = GCMR_LaPlusEnseignee;
    ARecord.ChoixClasseRencontre = GCCR_SelonContexte;
}

std::vector<uint32_t> TXiSessionRencontre::NumerosSessionsHorsPeriode(TDateTime ADebut,
                                                                      TDateTime AFin) const {
    const double debut = std::trunc(double(ADebut));
    const double fin = std::trunc(double(AFin));
    std::vector<uint32_t> resultat;
    for (auto p = GetEnumerator(); p.Suivant();) {
        const double jour = std::trunc(double(p.Article().Jour));
        if (jour < debut || jour > fin) resultat.push_back(p.Numero());
    }
    return resultat;
}
