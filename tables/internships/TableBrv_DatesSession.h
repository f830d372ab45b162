#pragma once
// The date ranges of an internship session.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiSessionDeStage;

struct TypeDatesSession {
    uint32_t Ident;
    uint32_t NumeroSession;
    TDateTime DateDebut;
    TDateTime DateFin;
};
TLX_RECORD(TypeDatesSession, Ident, NumeroSession, DateDebut, DateFin)

class TXiDatesSession_Base : public TXiClientServeur<TypeDatesSession> {
    TLX_CLASS(TXiDatesSession_Base, TXiClientServeur<TypeDatesSession>)
public:
    explicit TXiDatesSession_Base(TXiSessionDeStage* ASessions);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeDatesSession>* IndexSessionDebut;

protected:
    TXiSessionDeStage* FSessions;
};

class TXiDatesSession : public TXiDatesSession_Base {
    TLX_CLASS(TXiDatesSession, TXiDatesSession_Base)
public:
    using TXiDatesSession_Base::TXiDatesSession_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiDatesSession(FSessions); }

    // By first day.
    std::vector<uint32_t> DatesDeLaSession(uint32_t ASession) {
        return NumerosParChamp(IndexSessionDebut, &TypeDatesSession::NumeroSession, ASession);
    }
};
