#pragma once
// The public holidays of the school year: their labels, their dates added and removed (trimmed
// where holidays already start or end, touching ones merged), kept within the year's dates,
// and the consequences of a change of the weeks they close carried to the frequencies, the
// substitutions, the pupils' absence counts and the course cancellations, in one transaction.
// Changes that meet locked weeks are refused whole unless accepted or forced.

#include "data/valuetypes/AssociationsCardinal.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "services/ServiceBrivel.h"
#include "tables/timetable/TableBrv_JourFerie.h"

class TServiceJourFerie : public TServiceBrivel, public virtual IServiceJourFerie {
    TLX_CLASS(TServiceJourFerie, TServiceBrivel)
    TLX_INTERFACES(IServiceJourFerie)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierLibelle(uint32_t ANumeroJourFerie, const String& ALibelle) override;
    void VerifierPourAnnee(bool AMettreAJourFrequences, bool ASupprimerCoursADomaineCoursVide,
                           const TypeDomaine& AAnciennesSemainesFeriees) override;
    void Regrouper() override;
    void AjouterUnFerie(const TDateTime& ADatedebut, const TDateTime& ADatefin, bool ARepercuterSurAlternanceFrequences,
                        bool ASupprimerCoursADomaineCoursVide, bool& ADesCoursDepositionnes) override;
    void ModifierLesDatesFeriees(std::span<const TypeIntervalDateTime> ADatesFerieesASupprimer,
                                 std::span<const TypeIntervalDateTime> ADatesFerieesAAjouter,
                                 bool AAccepterModifiPartiellesPourSemainesverrouillees,
                                 bool ARepercuterSurAlternanceFrequences, bool ASupprimerCoursADomaineCoursVide,
                                 bool AConserverSubstitutCommeExceptionnel, bool& ADesCoursDepositionnes) override;
    void ModifierLesDatesFerieesSansRepercutionBase(std::span<const TypeIntervalDateTime> ADatesFerieesASupprimer,
                                                    std::span<const TypeIntervalDateTime> ADatesFerieesAAjouter,
                                                    bool AForcerSemainesVerrouillees,
                                                    bool& AModifPartiellePourSemainesVerrouillees,
                                                    bool& ASemainesFerieesModifiees) override;

    // What a change of dates does besides the holidays themselves.
    struct TOptionsChangementFeries {
        bool AccepterPartiel = false;
        bool ForcerVerrouillees = false;
        bool AvecConsequences = false;
        bool ConserverSubstituts = false;
        bool RepercuterFrequences = false;
        bool SupprimerCoursVides = false;
    };
    struct TBilanChangementFeries {
        bool PartielVerrouille = false;
        bool SemainesChangees = false;
        bool CoursDepositionnes = false;
    };

private:
    TBilanChangementFeries ChangerDates(std::span<const TypeIntervalDateTime> AASupprimer,
                                        std::span<const TypeIntervalDateTime> AAAjouter,
                                        const TOptionsChangementFeries& AOptions);
    // The weeks without school, computed again from the holidays as they are now.
    TypeDomaine SemainesFermees() const;
    // The locked weeks as date intervals, each run from the start of its first week to the
    // last day of its last week.
    TIntervalDatetimeDynArray IntervallesVerrouilles() const;
    uint32_t CreerFerie(TDateTime ADebut, TDateTime AFin, const String& ALibelle = String());
    // The substitutes held between the dates, and those replacing a course held between them,
    // with those weeks.
    void SubstitutsEntreDates(TDateTime APremier, TDateTime ADernier,
                              TAssociationCardinalDomaine& ASubstituts) const;
    TypeJourFerie Lire(uint32_t ANumeroJourFerie) const;
    void Ecrire(uint32_t ANumeroJourFerie, const TypeJourFerie& AFerie);
};
