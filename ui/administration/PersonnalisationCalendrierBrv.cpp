#include "ui/administration/PersonnalisationCalendrierBrv.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_JourFerie.h"

TPersonnalisationCalendrierBrv::TPersonnalisationCalendrierBrv(TBaseXiBrv* ABase, uint8_t AOptions, TDateTime ADateMin,
                                                               TDateTime ADateMax)
    : FBase(ABase), FOptions(AOptions), FDateMin(ADateMin), FDateMax(ADateMax) {}

void TPersonnalisationCalendrierBrv::Personnaliser(IGestionCalendrier& ACalendrier) {
    if (!FBase) return;
    const TDateTime d1 = FDateMin.Valeur != 0 ? FDateMin : (FBase->ParametresAnnee() ? FBase->ParametresAnnee()->PremiereDate() : TDateTime());
    const TDateTime d2 = FDateMax.Valeur != 0 ? FDateMax : (FBase->ParametresAnnee() ? FBase->ParametresAnnee()->DerniereDate() : TDateTime());
    ACalendrier.SetDateMin(d1);
    ACalendrier.SetDateMax(d2);
    ACalendrier.SetModeAffichageMois(MAM_TousEntreMinEtMax);
    if (!(FOptions & SansJoursNonOuvres) && FBase->ParametresGrille()) {
        const TypeJoursOuvres& ouvres = FBase->ParametresGrille()->JoursOuvres();
        for (uint32_t g = 0; g < 7; ++g)
            if (!ouvres[g]) ACalendrier.AjouterJourInterdit(TbsDaysOfWeek(FBase->ParametresGrille()->JourGrilleEnJourSemaine(g) - 1));
    }
    if (!(FOptions & SansJoursFeries) && FBase->XiJourFerie()) {
        std::vector<uint32_t> numeros;
        FBase->XiJourFerie()->TousLesNumeros(numeros);
        for (uint32_t n : numeros) {
            TypeJourFerie f;
            FBase->XiJourFerie()->LireArticle(n, f);
            ACalendrier.AjouterPeriodeInterdite(f.DateDebut, f.DateFin);
        }
    }
}
