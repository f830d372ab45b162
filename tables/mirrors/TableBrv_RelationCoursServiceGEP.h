#pragma once
// Which course of the timetable realises which administration service, once per pair.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiCours;
class TXiServiceGEP;

struct TypeRelationCoursServiceGEP {
    uint32_t Ident;
    uint32_t NumeroCoursTlx;
    uint32_t NumeroServiceGEP;
};
TLX_RECORD(TypeRelationCoursServiceGEP, Ident, NumeroCoursTlx, NumeroServiceGEP)

class TXiRelationCoursServiceGEP_Base : public TXiClientServeur<TypeRelationCoursServiceGEP> {
    TLX_CLASS(TXiRelationCoursServiceGEP_Base, TXiClientServeur<TypeRelationCoursServiceGEP>)
public:
    TXiRelationCoursServiceGEP_Base(TXiCours* ACours, TXiServiceGEP* AServices);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationCoursServiceGEP>* IndexCoursService; // unique
    TIndexComparaison<TypeRelationCoursServiceGEP>* IndexServiceCours;

protected:
    TXiCours* FCours;
    TXiServiceGEP* FServices;
};

class TXiRelationCoursServiceGEP : public TXiRelationCoursServiceGEP_Base {
    TLX_CLASS(TXiRelationCoursServiceGEP, TXiRelationCoursServiceGEP_Base)
public:
    using TXiRelationCoursServiceGEP_Base::TXiRelationCoursServiceGEP_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationCoursServiceGEP(FCours, FServices); }

    // In service order.
    void NumerosParCours(uint32_t ACours, std::vector<uint32_t>& ANumeros) {
        ANumeros = NumerosParChamp(IndexCoursService, &TypeRelationCoursServiceGEP::NumeroCoursTlx, ACours);
    }
    // In course order.
    void NumerosParServiceGEP(uint32_t AService, std::vector<uint32_t>& ANumeros) {
        ANumeros = NumerosParChamp(IndexServiceCours, &TypeRelationCoursServiceGEP::NumeroServiceGEP, AService);
    }
};
