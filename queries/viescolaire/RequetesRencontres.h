#pragma once
// Parents' meetings: the weeks and class choice of a session, the pupils of a class it
// concerns, the sessions still to come for a pupil, and how his legal responsables share his
// meetings.

#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/DateTime.h"
#include "queries/frame/CadreRequetes.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"

#include <vector>

class TRequetesEleve;
class TXiPeriodeCalendrier;
class TXiRelationClasseSessionRencontre;
class TXiRelationEleveResponsable;
class TXiRelationRencontreResponsable;
class TXiRencontre;

class TRequetesRencontres : public TRequetesXi {
    TLX_CLASS(TRequetesRencontres, TRequetesXi)
public:
    TRequetesRencontres(TXiRelationEleveResponsable* AResponsables, TXiRencontre* ARencontres,
                        TXiSessionRencontre* ASessions, TXiRelationRencontreResponsable* AResponsablesRencontre,
                        TXiPeriodeCalendrier* APeriodes, TXiRelationClasseSessionRencontre* AClassesSession,
                        TRequetesEleve* AEleves)
        : FResponsables(AResponsables), FRencontres(ARencontres), FSessions(ASessions),
          FResponsablesRencontre(AResponsablesRencontre), FPeriodes(APeriodes), FClassesSession(AClassesSession),
          FEleves(AEleves) {}

    // Empty when the session or its period does not exist.
    TypeDomaine DomaineDeLaSession(uint32_t ASession);
    // AResoudre: a choice by context becomes "all" for a period other than the whole year.
    TypeGenreChoixClasseRencontre ChoixClasseDeLaSession(uint32_t ASession, bool AResoudre);
    std::vector<uint32_t> ElevesDeLaClassePourLaSession(uint32_t AClasse, uint32_t ASession);
    // The sessions from today on (local date) in table order; AAujourdhui stands in for today.
    std::vector<uint32_t> SessionsAVenirDeLEleve(uint32_t AEleve) { return SessionsAVenirDeLEleve(AEleve, Date()); }
    std::vector<uint32_t> SessionsAVenirDeLEleve(uint32_t AEleve, TDateTime AAujourdhui);
    bool AutreEnfantAvecRencontreDansLaSession(uint32_t AResponsable, uint32_t AEleve, uint32_t ASession);
    // Both False unless the pupil has exactly two legal responsables and a meeting of the session
    // with more than one (with exactly one) responsable.
    bool RencontreAvecLesDeuxResponsables(uint32_t AEleve, uint32_t ASession) {
        return RencontreAvecResponsables(AEleve, ASession, true);
    }
    bool RencontreAvecUnSeulResponsable(uint32_t AEleve, uint32_t ASession) {
        return RencontreAvecResponsables(AEleve, ASession, false);
    }

private:
    bool RencontreAvecResponsables(uint32_t AEleve, uint32_t ASession, bool APlusieurs);

    TXiRelationEleveResponsable* FResponsables;
    TXiRencontre* FRencontres;
    TXiSessionRencontre* FSessions;
    TXiRelationRencontreResponsable* FResponsablesRencontre;
    TXiPeriodeCalendrier* FPeriodes;
    TXiRelationClasseSessionRencontre* FClassesSession;
    TRequetesEleve* FEleves;
};
