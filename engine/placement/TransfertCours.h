#pragma once
// What hangs on a course for some of its weeks follows the course when a substitute service
// rebuilds it (compacts a substitute course, turns substitution courses into exceptional ones,
// changes a substitute's resource): its week labels, its memos and its class-log entry are
// collected from the old course over some weeks and handed to the new one over others. The
// course services copy a course's cancellations onto the child courses they create or onto the
// simple course a father becomes.
//
// Everything is written through the services registered in the base's list, so that each change
// is checked and journaled by its own service; a missing service raises, and every exception of
// a service reaches the caller, whose transaction rollback restores a detached class-log entry.
// Main thread only.

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/VecteursSemaine.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/calendar/ListeDomaine.h"
#include "foundation/collections/ListeDe.h"

#include <cstdint>
#include <utility>
#include <vector>

class TBaseXiBrv;

// The services of the base's list; each raises when the base has none of the kind.
void GetServiceAnnulationCoursDirect(TBaseXiBrv* ABase, ComPtr<IServiceAnnulationCoursDirect>& AService);
void GetServiceMemoCours(TBaseXiBrv* ABase, ComPtr<IServiceMemoCours>& AService);
void GetServiceCahierDeTexte(TBaseXiBrv* ABase, ComPtr<IServiceCahierDeTexte>& AService);
void GetServiceRelationCoursEtiquette(TBaseXiBrv* ABase, ComPtr<IServiceRelationCoursEtiquette>& AService);

// Replacement, cancelled and standby teaching; a normal course and a class council are not.
bool EstStatutSubstitution(TypeStatutCours AStatut);

// The course's first teacher, 0 for none: what pairs a father's children with another father's
// when their arrangements move.
uint32_t PremierProfesseurDuCours(TBaseXiBrv* ABase, uint32_t ACours);

// The sessions of the father APereSource paired with those of APereCible that take over their
// arrangements: each with one session of the same first teacher, the one at the same place,
// length and fortnight first (the copy a split or a merge made of it), each target taken once,
// so that a teacher who takes two sessions has each keep its own; a session left without such a
// target goes with its teacher's first one. Sessions without a teacher are paired with
// AAvecSeancesSansProfesseur only.
std::vector<std::pair<uint32_t, uint32_t>> PairesSeancesTransfert(TBaseXiBrv* ABase, uint32_t APereSource,
                                                                  uint32_t APereCible,
                                                                  bool AAvecSeancesSansProfesseur);

// One transfer: Create, AjouterInfos, (the caller rebuilds the courses), EffectuerTransfert.
// The labels and memos stay collected, so a second EffectuerTransfert gives them to another
// target; the class-log entry goes to the first target only.
class TInfosTransfertCours {
public:
    explicit TInfosTransfertCours(TBaseXiBrv* ABase) : FBase(ABase) {}

    // Collects the labels, memos and class-log entry of the source on the source weeks; a source
    // of substitution status loses its memos and class-log entry on those weeks.
    void AjouterInfos(uint32_t ACoursSource, const TypeDomaine& ADomaineSource);
    // Labels between courses of the same side (substitution or not), memos to a substitution
    // target only, the class-log entry to any target.
    void EffectuerTransfert(uint32_t ACoursCible, const TypeDomaine& ADomaineCible);

    TypeStatutCours StatutSource() const { return FStatutSource; }
    const TVecteurSemaineCardinal& Etiquettes() const { return FEtiquettes; }
    const TypeListeString& LibellesMemos() const { return FLibellesMemos; }
    const TypeListeDomaine& DomainesMemos() const { return FDomainesMemos; }
    uint32_t CahierDetache() const { return FCahierDetache; }

private:
    TBaseXiBrv* FBase;
    TypeStatutCours FStatutSource = EnseignementNormal;
    TVecteurSemaineCardinal FEtiquettes; // label per week, 0 for none
    TypeListeString FLibellesMemos;
    TypeListeDomaine FDomainesMemos; // each memo's whole week set, in the order of the texts
    uint32_t FCahierDetache = 0;     // 0 for none
};

// Copies the cancellations of ACoursSource that meet ADomaine onto ACoursCible on the shared
// weeks; with ASupprimerSource, deletes every cancellation of the source. Cancellations for
// absences are not copied: the target's own are derived once from the absences of its resources.
void TransfererAnnulationsCours(TBaseXiBrv* ABase, uint32_t ACoursSource, uint32_t ACoursCible,
                                bool ASupprimerSource, const TypeDomaine& ADomaine);

// The substitution links of which ACoursSource is the normal course, each moved onto ACoursCible
// over the same weeks, through the links' service: the substitutes then replace the target.
void TransfererSubstitutionsCours(TBaseXiBrv* ABase, uint32_t ACoursSource, uint32_t ACoursCible);
