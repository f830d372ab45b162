#pragma once
// The three week frequencies of the school year (every week, fortnight weeks A and B): set
// whole, or carried over a change of the weeks closed by holidays, and passed on to the
// availabilities, the year settings, the client caches, the weekly calendar, the courses and
// the substitutions in one transaction.

#include "declarations/calendar/ServicesCalendrier.h"
#include "services/ServiceBrivel.h"

// The frequencies once the closed weeks went from AAnciennes to ANouvelles: closed weeks leave
// every frequency, reopened ones join H and the fortnight opposite to the last week before them
// in H. With ARepercuter every week after a changed one alternates again; otherwise only the
// weeks of a reopened run that follow it do. Weeks past 52 are ignored.
TypeDomainesFrequences DomainesFrequencesApresSemainesFeriees(const TypeDomainesFrequences& ADomaines,
                                                              const TypeDomaine& AAnciennes,
                                                              const TypeDomaine& ANouvelles, bool ARepercuter);

class TServiceGestionFrequences : public TServiceBrivel, public virtual IServiceGestionFrequences {
    TLX_CLASS(TServiceGestionFrequences, TServiceBrivel)
    TLX_INTERFACES(IServiceGestionFrequences)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void AffecterDomainesFrequences(const TypeDomainesFrequences& ADomaineFrequences,
                                    bool ASupprimerCoursAdomaineCoursVide, bool& ACoursDepositionnes) override;
    void MajDomainesFrequencesApresModifSemainesFeriees(const TypeDomaine& AOldSemainesCompletesFeriees,
                                                        const TypeDomaine& ANewSemainesCompletesFeriees,
                                                        bool AAvecRepercussionAlternanceFrequences,
                                                        bool ASupprimerCoursAdomaineCoursVide,
                                                        bool& ACoursDepositionnes) override;
};
