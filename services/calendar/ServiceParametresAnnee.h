#pragma once
// The school-year settings of the base: the year's first and last dates, its number of weeks,
// the fortnights and their colours, the official grading periods' end dates, the grading dates
// and the year's label. Most operations store a value; moving the year's dates carries the
// base's dated records with it, shifted by whole weeks when the new dates overlap the old ones
// (a modification of the year), fitted into the new weeks otherwise (a change of year), all in
// one transaction that a failure rolls back whole (then a failed attempt is logged).

#include "declarations/calendar/ServicesCalendrier.h"
#include "services/ServiceBrivel.h"

#include <vector>

class TServiceParametresAnnee : public TServiceBrivel, public virtual IServiceParametresAnnee {
    TLX_CLASS(TServiceParametresAnnee, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresAnnee)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierPremiereEtDerniereDate(const TDateTime& AValeurPremiere, const TDateTime& AValeurDerniere, bool AForcer) override;
    void ModifierNombreSemaines(uint32_t AValeur) override;
    // With AvecActualisationDomainesCours, the placed courses of that fortnight take its weeks
    // (a course left without any is unplaced, a child through its father).
    void ModifierDomainesFrequences(TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur,
                                    bool AvecActualisationDomainesCours) override;
    void ModifierCouleursFrequences(TypeFrequencePlace AFreqPlace, int32_t AValeur) override;
    void ModifierFrequencesActives(bool AValeur) override;
    // The classes' closing dates equal to the former end follow it.
    void ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriodeNotationOfficielle,
                                                  const TDateTime& ADate) override;
    // The grading start never after its end: a start given after the end gives [end, start].
    void ModifierDateNotationDebut(const TDateTime& ADateNotationDebut) override;
    void ModifierDateNotationFin(const TDateTime& ADateNotationFin) override;
    void ModifierAnneeScolaire(const String& AAnneeScolaire) override;
    void AffecterPremiereDateEtDerniere(const TDateTime& APremiereDate, const TDateTime& ADerniereDate, bool AForcerAnneeScolaire,
                                        bool APourConstructionBaseExemple, bool AForcer,
                                        bool ASupprimerCoursDeDomaineVide) override;
    ComPtr<IResultat> AffecterPremiereDate(const TDateTime& APremiereDate, bool AffecterDerniereDate,
                                           bool AForcerAnneeScolaire, bool APourConstructionBaseExemple, bool AForcer,
                                           bool ASupprimerCoursDeDomaineVide) override;
    ComPtr<IResultat> AffecterDerniereDate(const TDateTime& ADerniereDate, bool ASupprimerCoursDeDomaineVide) override;

private:
    TParametresAnnee* Annee() const;
    void MettreAJourSurModificationPremiereDate();
    void MettreAJourSurModificationDerniereDate();
    void DeplacerAnnee(const TDateTime& APremiereDate, const TDateTime& ADerniereDate, bool AForcerAnneeScolaire,
                       bool APourConstructionBaseExemple, bool AForcer, bool ASupprimerCoursDeDomaineVide);
    void RecalculerDomainesFrequences(int32_t ADecalage);
    // A placed course whose weeks a frequency took away: its substitutions there go, its
    // cancellations and memos keep to the weeks it has left.
    void AjusterDependantsDuCours(uint32_t ACours, const TypeDomaine& ADomaineCours);
    // The calendar periods lying wholly within one fortnight or within the closed weeks.
    std::vector<uint32_t> PeriodesDUneQuinzaineOuFeriees(const TypeDomaine& AFeriees) const;
    void DecalerAbsencesEleves(TDateTime AAncienPremierLundi);
    // The other dated records carried by the move: resource absences, lateness and punishments by
    // their places, the lesson book's entries by their weeks; when the year starts later, the
    // exemptions, tests and evaluations dated before it brought to its first day and the meal,
    // boarding and infirmary records before it deleted.
    void DecalerDonneesDatees(bool AChangementAnnee, TDateTime AAncienPremierLundi);
    void DecalerCahiersDeTexte(bool AChangementAnnee, TDateTime AAncienPremierLundi);
    void DecalerAbsencesRessources(TDateTime AAncienPremierLundi);
    // Each pupil's classes, groups and class parts over the new dates, through the enrolment
    // engine: taken off the days the year lost, given the days it gained in what the pupil had at
    // that end of the former year.
    void AjusterScolaritesEleves(TDateTime AAnciennePremiere, TDateTime AAncienneDerniere);
    // Each exemption within the year's dates; one wholly outside them deleted.
    void AjusterDispenses();
    // The council sessions fitted into the year (outside it, deleted), then the meeting sessions
    // outside it deleted.
    void AjusterSessionsALAnnee();
};
