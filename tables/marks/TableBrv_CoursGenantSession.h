#pragma once
// The courses of the ordinary timetable that are in the way of a council session, each with
// its priority: it must take place, it may give way, or it is cancelled for the session.

#include "data/valuetypes/PrioriteCoursGenant.h"
#include "tables/pattern/TablePattern.h"

class TXiCours;
class TXiSessionConseil;

struct TypeCoursGenantSession {
    uint32_t Ident;
    uint32_t NumeroSession;
    uint32_t NumeroCours;
    TypePrioriteCoursGenant Priorite;
};
TLX_RECORD(TypeCoursGenantSession, Ident, NumeroSession, NumeroCours, Priorite)

class TXiCoursGenantSession_Base : public TXiClientServeur<TypeCoursGenantSession> {
    TLX_CLASS(TXiCoursGenantSession_Base, TXiClientServeur<TypeCoursGenantSession>)
public:
    TXiCoursGenantSession_Base(TXiCours* ACours, TXiSessionConseil* ASessions);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeCoursGenantSession>* IndexSessionCours; // unique
    TIndexComparaison<TypeCoursGenantSession>* IndexCoursSession;
    TIndexComparaison<TypeCoursGenantSession>* IndexSessionPrioriteCours;

protected:
    TXiCours* FCours;
    TXiSessionConseil* FSessions;
};

class TXiCoursGenantSession : public TXiCoursGenantSession_Base {
    TLX_CLASS(TXiCoursGenantSession, TXiCoursGenantSession_Base)
public:
    using TXiCoursGenantSession_Base::TXiCoursGenantSession_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiCoursGenantSession(FCours, FSessions);
    }

    uint32_t NumeroDeLien(uint32_t ASession, uint32_t ACours);
    uint32_t NumeroDeLienParCours(uint32_t ACours, uint32_t ASession);
    std::vector<uint32_t> LiensDuCours(uint32_t ACours) {
        return NumerosParChamp(IndexCoursSession, &TypeCoursGenantSession::NumeroCours, ACours);
    }
    // By priority, then course.
    std::vector<uint32_t> LiensDeLaSession(uint32_t ASession) {
        return NumerosParChamp(IndexSessionPrioriteCours, &TypeCoursGenantSession::NumeroSession, ASession);
    }
    std::vector<uint32_t> CoursDeLaSession(uint32_t ASession);
    // pcgAnnule for a course not linked to the session.
    TypePrioriteCoursGenant PrioriteDuCours(uint32_t ACours, uint32_t ASession);
    // Every course of any status but a class council that is not a father (a father is
    // represented by its children), in the course table's order.
    std::vector<uint32_t> CoursPouvantGenerUneSession() const;
};
