#pragma once
// The national administration's MEF (training programmes), one per (formation, speciality)
// code pair, each naming its MEFSTAT4 code or none.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiMEFStat4GEP;

struct TypeMEFGEP {
    uint32_t Ident;
    String Matricule; // the MEF code of the national nomenclature
    String Code;      // formation
    String Code2;     // speciality
    String Libelle;
    String LibelleLong;
    uint32_t Effectif;
    uint32_t NumeroMEFStat4; // 0 for none
};
TLX_RECORD(TypeMEFGEP, Ident, Matricule, Code, Code2, Libelle, LibelleLong, Effectif, NumeroMEFStat4)

class TXiMEFGEP_Base : public TXiClientServeur<TypeMEFGEP> {
    TLX_CLASS(TXiMEFGEP_Base, TXiClientServeur<TypeMEFGEP>)
public:
    explicit TXiMEFGEP_Base(TXiMEFStat4GEP* AMEFStat4);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeMEFGEP>* IndexCodes; // unique
    TIndexComparaison<TypeMEFGEP>* IndexMEFStat4;

protected:
    TXiMEFStat4GEP* FMEFStat4;
};

class TXiMEFGEP : public TXiMEFGEP_Base {
    TLX_CLASS(TXiMEFGEP, TXiMEFGEP_Base)
public:
    using TXiMEFGEP_Base::TXiMEFGEP_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiMEFGEP(FMEFStat4); }

    // 0 when none.
    uint32_t ChercherParCodes(const String& ACode, const String& ACode2);
    std::vector<uint32_t> NumerosParMEFStat4(uint32_t ANumeroMEFStat4) {
        return NumerosParChamp(IndexMEFStat4, &TypeMEFGEP::NumeroMEFStat4, ANumeroMEFStat4);
    }
};
