#include "ui/administration/PersonnalisationCalendrierBrv.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "ui/controls/VqSkinEditeurDomaine.h"

#include <cmath>
#include <set>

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

TDateTime TPersonnalisationCalendrierBrv::DebutDeSemaine(TDateTime ADate) const {
    return FBase && FBase->ParametresGrille() ? FBase->ParametresGrille()->DebutDeSemaine(ADate) : ADate;
}

namespace {

// The calendar settings as a week-set editor takes them.
class TGestionCalendrierEditeurDomaine : public IGestionCalendrier {
public:
    void AjouterDateInterdite(TDateTime ADate) override { FInterdites.insert(std::floor(ADate.Valeur)); }
    void AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) override {
        for (double d = std::floor(ADebut.Valeur); d <= AFin.Valeur; d += 1) FInterdites.insert(d);
    }
    void AjouterDatesInterdites(std::span<const TDateTime> ADates) override {
        for (TDateTime d : ADates) AjouterDateInterdite(d);
    }
    void DefinirDatesInterdites(std::span<const TDateTime> ADates) override {
        FInterdites.clear();
        AjouterDatesInterdites(ADates);
    }
    void SetDateMin(TDate ADate) override { FMin = ADate; }
    void SetDateMax(TDate ADate) override { FMax = ADate; }
    void SetModeAffichageMois(TypeModeAffichageMois) override {}
    void AjouterJourInterdit(TbsDaysOfWeek AJour) override { FJoursOff.Include(AJour); }

    // Week 1 starts on the first day of the grid's week holding the first date: from the date itself,
    // a year starting on a Tuesday would count its weeks Tuesday to Monday, and a fortnight of
    // holidays from a Monday would mark one week only.
    void Appliquer(TVqSkinCustomDomaine& AEditeur, const TPersonnalisationCalendrierBrv& ASemaines) const {
        if (FMin.Valeur != 0) AEditeur.SetPremierJour(ASemaines.DebutDeSemaine(FMin));
        if (FMax.Valeur != 0) AEditeur.SetDernierJour(FMax);
        TypeDomaine feries;
        const double premier = std::floor(AEditeur.PremierJour().Valeur);
        for (int32_t s = 1; s <= std::min<int32_t>(AEditeur.NombreSemaines(), 52); ++s) {
            bool travaille = false, toutFerie = true;
            for (int j = 0; j < 7; ++j) {
                const double d = premier + 7.0 * (s - 1) + j;
                if (FJoursOff.Contains(TbsDaysOfWeek(DayOfWeek(TDateTime(d)) - 1))) continue;
                travaille = true;
                toutFerie &= FInterdites.contains(d);
            }
            if (travaille && toutFerie) feries.AjouterIntervalle(uint32_t(s), uint32_t(s));
        }
        AEditeur.DomaineFeries = feries;
        AEditeur.RepeindreTout();
    }

private:
    TDateTime FMin, FMax;
    TbsDaysOfWeeks FJoursOff;
    std::set<double> FInterdites;
};

} // namespace

void PersonnaliserEditeurDomaine(TVqSkinCustomDomaine& AEditeur, TPersonnalisationCalendrierBrv& APersonnalisation) {
    TGestionCalendrierEditeurDomaine gestion;
    APersonnalisation.Personnaliser(gestion);
    gestion.Appliquer(AEditeur, APersonnalisation);
}
