#pragma once
// The calendar periods: single periods and the standard sets a calendar model makes (trimesters,
// semesters, weeks, the automatic-test set), copies, deletion, and what keeps alternations,
// relation rows and the courses following an alternation in line when a period's alternation or
// weeks change, when the weekly calendar's weeks change status, and when the school year's dates
// move or a new year starts.

#include "declarations/calendar/ServicesCalendrier.h"
#include "services/ServiceBrivel.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

// One period of a set made from specifications: its label, short label, weeks, colour, and the
// code of its own alternation (none when empty).
struct TypeSpecPeriode {
    String LibellePeriode;
    String AbreviationPeriode;
    TypeDomaine DomainePeriode;
    TColor CouleurPeriode;
    String CodeAlternance;
};

// The weeks of the three trimesters of a year of AN weeks: the first two hold ANbT1 and ANbT2
// working weeks (both W div 3 when the year's W working weeks do not exceed ANbT1 + ANbT2),
// weeks without school (AFermees) being added without counting; the third runs to week AN.
std::array<TypeDomaine, 3> DomainesTrimestres(uint32_t AN, int32_t ANbT1, int32_t ANbT2,
                                              const TypeDomaine& AFermees);
// The two semesters the same way, the first holding ANbS1 working weeks (W div 2 when W <= ANbS1).
std::array<TypeDomaine, 2> DomainesSemestres(uint32_t AN, int32_t ANbS1, const TypeDomaine& AFermees);

class TServicePeriodeCalendrier : public TServiceBrivel, public virtual IServicePeriodeCalendrier {
    TLX_CLASS(TServicePeriodeCalendrier, TServiceBrivel)
    TLX_INTERFACES(IServicePeriodeCalendrier)
public:
    // The period palette (0xBBGGRR), entry 1 first.
    static constexpr TColor Palette[16] = {0xFFCCFF, 0xFFFFCC, 0x00FF00, 0xCC66FF, 0xFF9933, 0x0066CC,
                                           0xFFFF00, 0x996600, 0x99CCFF, 0x008080, 0x800000, 0x330099,
                                           0x33CC99, 0xFF0099, 0x999966, 0x77AABB};

    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypePeriodeCalendrier& APeriodeCalendrier, uint32_t ANumeroCalendrier,
                        uint32_t& ANumeroCree) override;
    void ForcerCreerSurModele(const TypePeriodeCalendrier& AModele, uint32_t ANumeroCalendrier,
                              uint32_t& ANumeroCree) override;
    void CreerCloneAnneeComplete(uint32_t ANumeroCalendrier, TColor ACouleur, uint32_t& ANumeroCree) override;
    void Creer(TypeOrigineCreationPeriodeCalendrier AOrigineCreation, const String& ALibelle,
               const TypeDomaine& ADomainePeriodeCalendrier, uint32_t ANumeroCalendrier,
               uint32_t& ANumeroCree) override;
    void ModifierOrigineCreation(uint32_t ANumeroPeriodeCalendrier,
                                 TypeOrigineCreationPeriodeCalendrier AOrigineCreation) override;
    void ModifierLibelle(uint32_t ANumeroPeriodeCalendrier, const String& ALibelle) override;
    void ModifierDomaine(uint32_t ANumeroPeriodeCalendrier,
                         const TypeDomaine& ADomainePeriodeCalendrier) override;
    void ForcerModifierDomaine(uint32_t ANumeroPeriodeCalendrier, const TypeDomaine& ADomaine) override;
    void ModifierAlternance(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroAlternance) override;
    void ModifierAbreviation(uint32_t ANumeroPeriodeCalendrier, const String& AAbreviation) override;
    void ModifierLibelleRacine(uint32_t ANumeroPeriodeCalendrier, const String& ALibelleRacine) override;
    void ModifierCouleur(uint32_t ANumeroPeriodeCalendrier, TColor ACouleur) override;
    void ModifierEstCloturee(uint32_t ANumeroPeriodeCalendrier, bool AEstCloturee) override;
    ComPtr<IResultat> ModifierEstClotureeTableau(std::span<const uint32_t> ATableauPeriodesCalendrier,
                                                 bool AEstCloturee,
                                                 TypeOptionOperationTableau AOption) override;
    void DetacherDesAutresCalendriers(uint32_t ANumeroPeriodeCalendrier,
                                      uint32_t ANumeroCalendrierDeReference) override;
    void MettreAJourHebdoSelonFrequence(uint32_t ANumeroPeriodeCalendrier) override;
    void ActualiserCouleurSurModificationCouleurFrequence(uint32_t ANumeroPeriodeCalendrier,
                                                          const TypeDomaine& ADomaineFrequence,
                                                          TColor AAncienneCouleur,
                                                          TColor ANouvelleCouleur) override;
    void ModifierDomaineAvecModificationAlternances(uint32_t ANumeroPeriodeCalendrier,
                                                    const TypeDomaine& ADomainePeriodeCalendrier) override;
    ComPtr<IResultat> ActualiserCouleurSurModificationCouleurFrequenceTableau(
        std::span<const uint32_t> ATableauPeriodesCalendrier, const TypeDomaine& ADomaineFrequence,
        TColor AAncienneCouleur, TColor ANouvelleCouleur, TypeOptionOperationTableau AOption) override;
    void CreerPourCalendrier(TypeModeleCalendrier AModeleCalendrier, uint32_t ANumeroCalendrier,
                             TPassageEntree<TDateTime> APremiereDate, TPassageEntree<TDateTime> ADerniereDate,
                             TPassageEntree<TDomaineDynArray> ADomainesFrequences) override;
    void MettreAJourSurModificationAnneeScolaireEnCours(
        TPassageEntree<TDateTime> AAncienneDatedebutPremiereSemaine,
        TPassageEntree<TDateTime> AAncienneDerniereDate) override;
    void MettreAJourSurChangementAnneeScolaire(bool AConserverLesPeriodes, uint32_t ANombreSemaines,
                                               uint32_t AAncienNombreSemaines,
                                               TPassageEntree<TDateTime> ANouvellePremiereDate,
                                               TPassageEntree<TDateTime> ANouvelleDerniereDate,
                                               TPassageEntree<TDomaineDynArray> ADomainesFrequences) override;
    void Supprimer(uint32_t ANumeroPeriodeCalendrier) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPeriodesCalendrier,
                                       TypeOptionOperationTableau AOption) override;
    void Dupliquer(uint32_t APeriodeSource, uint32_t APourCalendrier, bool AGarderDansCalendrier,
                   uint32_t& APeriodeCreee) override;

    // The periods of the specifications created in the calendar, each with its own alternation
    // when it names one; together they must cover the year's weeks exactly once.
    void CreerDepuisSpecifications(uint32_t ANumeroCalendrier,
                                   std::span<const TypeSpecPeriode> ASpecifications);

private:
    ComPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> Liens() const;
    ComPtr<IServiceAlternance> Alternances() const;
    uint32_t AlternanceVide() const;
    uint32_t CalendrierHebdo() const;
    // The calendars the period is related to (increasing), rows without calendar left out.
    std::vector<uint32_t> CalendriersDeLaPeriode(uint32_t APeriode) const;
    TypeAlternance Alternance(uint32_t ANumero) const;
    TypePeriodeCalendrier Periode(uint32_t ANumero) const;

    // Attempts AAction on the text with 0 to 4 leading "_" until one is not refused.
    static uint32_t ForcerAvecPrefixe(const String& ATexte,
                                      const std::function<uint32_t(const String&)>& AAction);
    void ModifierChamp(uint32_t ANumero, const std::function<void(TypePeriodeCalendrier&)>& AChangement);
    void RestaurerAlternanceAnnuelle(uint32_t AAlternance);
    // The normal courses of the calendar on alternation AAncienne over exactly ADomaine take ANouvelle.
    void RemplacerAlternanceDesCours(uint32_t ACalendrier, const TypeDomaine& ADomaine, uint32_t ANouvelle,
                                     uint32_t AAncienne);
    void RelabelliserCoursAutomatiques(uint32_t AAlternancePredefinie);
    void DonnerAlternanceAuxCours(const std::vector<uint32_t>& ACours, uint32_t AAlternance);
    uint32_t AlternancePredefinieDeModele(TypeOrigineCreationAlternance AOrigine, const String& ACode,
                                          const TypeDomaine& ADomaine, bool AMajDomaine,
                                          TypeChoixFrequencePlace AChoix, uint32_t ANumerateur);
    void LibererCode(uint32_t AAlternance);
    uint32_t PeriodeDeModele(TypeOrigineCreationPeriodeCalendrier AOrigine, const String& ALibelle,
                             const TypeDomaine& ADomaine, const String& AAbreviation, TColor ACouleur,
                             const String& ALibelleRacine, uint32_t ACalendrier);
    void LierAvecAlternance(uint32_t APeriode, uint32_t AAlternance, uint32_t ACalendrier,
                            TypeOrigineCreationRAPCC AOrigine);
    void CreerTrimestres(uint32_t ACalendrier, uint32_t AN);
    void CreerSemestres(uint32_t ACalendrier, uint32_t AN);
    void CreerHebdo(uint32_t ACalendrier, uint32_t AN, const TDomaineDynArray& AFrequences);
    void CreerPourTestAuto(uint32_t ACalendrier, TDateTime APremiereDate, TDateTime ADerniereDate);
    // The weekly calendar made anew by the calendar service over those dates.
    void ReconstruireCalendrierHebdo(TDateTime APremiereDate, TDateTime ADerniereDate,
                                     const TypeDomainesFrequences& AFrequences);
    // Whether a year update shifts the period: not one of no calendar nor the weekly calendar's
    // alone; one the weekly calendar shares is detached from the others, which keep a copy.
    bool PeriodeADecaler(uint32_t APeriode, uint32_t AHebdo);
    // A calendar with fewer than three periods keeps only the whole year.
    void DetacherCalendriersPresqueVides(bool ASaufHebdo);
    void SupprimerTousCalendriers();
    void EnOperationPeriodes(const std::function<void()>& AOperation);
};
