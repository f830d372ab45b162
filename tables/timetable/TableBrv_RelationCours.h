#pragma once
// The families of courses: a child course hangs under one father course, a father may have
// several children. One article per father-child link.

#include "tables/pattern/TablePattern.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <vector>

struct TypeRelationCours {
    uint32_t Ident;
    uint32_t NumeroCoursPere;
    uint32_t NumeroCoursFils;
};
TLX_RECORD(TypeRelationCours, Ident, NumeroCoursPere, NumeroCoursFils)

class TXiRelationCours_Base : public TXiClientServeur<TypeRelationCours> {
    TLX_CLASS(TXiRelationCours_Base, TXiClientServeur<TypeRelationCours>)
public:
    explicit TXiRelationCours_Base(TXiCours* ACours);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationCours>* IndexPereFils;
    TIndexComparaison<TypeRelationCours>* IndexFils; // unique: one father per course

protected:
    TXiCours* FCours;
};

class TXiRelationCours : public TXiRelationCours_Base {
    TLX_CLASS(TXiRelationCours, TXiRelationCours_Base)
public:
    using TXiRelationCours_Base::TXiRelationCours_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationCours(FCours); }

    // The link whose child the course is; 0 when it has no father.
    uint32_t LienDeCoursFils(uint32_t ACours);
    std::vector<uint32_t> LiensDeCoursFils(uint32_t ACours);
    // By increasing child number.
    std::vector<uint32_t> LiensDeCoursPere(uint32_t ACours) {
        return NumerosParChamp(IndexPereFils, &TypeRelationCours::NumeroCoursPere, ACours);
    }
    std::vector<uint32_t> CoursFils(uint32_t ACours);
    // The course itself when it has no father.
    uint32_t PereDeCours(uint32_t ACours);
    uint32_t NombreFils(uint32_t ACours);
    // A child before its own children are looked at.
    TypeParenteCours ParenteDeCours(uint32_t ACours);
};
