#pragma once
// The establishments that offer a speciality, each once.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEtablissement;
class TXiSpecialite;

struct TypeRelationSpecialiteEtablissement {
    uint32_t Ident;
    uint32_t NumeroSpecialite;
    uint32_t NumeroEtablissement;
};
TLX_RECORD(TypeRelationSpecialiteEtablissement, Ident, NumeroSpecialite, NumeroEtablissement)

class TXiRelationSpecialiteEtablissement_Base : public TXiClientServeur<TypeRelationSpecialiteEtablissement> {
    TLX_CLASS(TXiRelationSpecialiteEtablissement_Base, TXiClientServeur<TypeRelationSpecialiteEtablissement>)
public:
    TXiRelationSpecialiteEtablissement_Base(TXiEtablissement* AEtablissements, TXiSpecialite* ASpecialites);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationSpecialiteEtablissement>* IndexSpecialiteEtablissement; // unique
    TIndexComparaison<TypeRelationSpecialiteEtablissement>* IndexEtablissementSpecialite;

protected:
    TXiEtablissement* FEtablissements;
    TXiSpecialite* FSpecialites;
};

class TXiRelationSpecialiteEtablissement : public TXiRelationSpecialiteEtablissement_Base {
    TLX_CLASS(TXiRelationSpecialiteEtablissement, TXiRelationSpecialiteEtablissement_Base)
public:
    using TXiRelationSpecialiteEtablissement_Base::TXiRelationSpecialiteEtablissement_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationSpecialiteEtablissement(FEtablissements, FSpecialites);
    }

    // By establishment.
    std::vector<uint32_t> NumerosEtablissementsDeSpecialite(uint32_t ASpecialite) {
        return NumerosParChamp(IndexSpecialiteEtablissement,
                               &TypeRelationSpecialiteEtablissement::NumeroSpecialite, ASpecialite);
    }
    // By speciality.
    std::vector<uint32_t> NumerosSpecialitesDEtablissement(uint32_t AEtablissement) {
        return NumerosParChamp(IndexEtablissementSpecialite,
                               &TypeRelationSpecialiteEtablissement::NumeroEtablissement, AEtablissement);
    }
};
