#pragma once
// A pupil's exam mark in a subject group, optionally tied to a marking period: one per pupil
// and subject group, whatever the period.

#include "tables/pattern/TablePattern.h"

class TXiEleve;
class TXiMetaMatiere;
class TXiPeriodeNotation;

struct TypeNoteExamen {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroMetaMatiere;
    uint32_t NumeroPeriodeNotation; // 0 for none
    uint16_t Note;
};
TLX_RECORD(TypeNoteExamen, Ident, NumeroEleve, NumeroMetaMatiere, NumeroPeriodeNotation, Note)

class TXiNoteExamen_Base : public TXiClientServeur<TypeNoteExamen> {
    TLX_CLASS(TXiNoteExamen_Base, TXiClientServeur<TypeNoteExamen>)
public:
    TXiNoteExamen_Base(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres, TXiPeriodeNotation* APeriodes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeNoteExamen>* IndexEleveMetaMatiere; // unique
    TIndexComparaison<TypeNoteExamen>* IndexMetaMatiere;
    TIndexComparaison<TypeNoteExamen>* IndexPeriode;

protected:
    TXiEleve* FEleves;
    TXiMetaMatiere* FMetaMatieres;
    TXiPeriodeNotation* FPeriodes;
};

class TXiNoteExamen : public TXiNoteExamen_Base {
    TLX_CLASS(TXiNoteExamen, TXiNoteExamen_Base)
public:
    using TXiNoteExamen_Base::TXiNoteExamen_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiNoteExamen(FEleves, FMetaMatieres, FPeriodes);
    }
};
