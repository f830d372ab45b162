#pragma once
// The links of staff members to timetable resources (the classes a staff member is in charge
// of, for instance): a staff member is linked to a resource once.

#include "data/valuetypes/GenreRessource.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiClasse;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiPersonnel;

struct TypeRelationPersonnelRessource {
    uint32_t Ident;
    uint32_t NumeroPersonnel;
    TypeGenreRessource GenreRessource;
    uint32_t NumeroRessource; // in the table of its kind
};
TLX_RECORD(TypeRelationPersonnelRessource, Ident, NumeroPersonnel, GenreRessource, NumeroRessource)

class TXiRelationPersonnelRessource_Base : public TXiClientServeur<TypeRelationPersonnelRessource> {
    TLX_CLASS(TXiRelationPersonnelRessource_Base, TXiClientServeur<TypeRelationPersonnelRessource>)
public:
    TXiRelationPersonnelRessource_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiPartieDeClasse* AParties,
                                       TXiPersonnel* APersonnels);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationPersonnelRessource>* IndexPersonnelRessource; // unique
    TIndexComparaison<TypeRelationPersonnelRessource>* IndexPersonnelGenre;
    TIndexComparaison<TypeRelationPersonnelRessource>* IndexPersonnel;
    TIndexComparaison<TypeRelationPersonnelRessource>* IndexRessource;

    // 0 when none.
    uint32_t ChercherRelation(uint32_t APersonnel, TypeGenreRessource AGenre, uint32_t ARessource);
    std::vector<uint32_t> NumerosRelationsDuPersonnel(uint32_t APersonnel) {
        return NumerosParChamp(IndexPersonnel, &TypeRelationPersonnelRessource::NumeroPersonnel, APersonnel);
    }
    std::vector<uint32_t> NumerosRelationsDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre);
    TypeEnsembleCardinal RessourcesDuPersonnel(uint32_t APersonnel, TypeGenreRessource AGenre);

protected:
    TXiClasse* FClasses;
    TXiGroupe* FGroupes;
    TXiPartieDeClasse* FParties;
    TXiPersonnel* FPersonnels;
};

class TXiRelationPersonnelRessource : public TXiRelationPersonnelRessource_Base {
    TLX_CLASS(TXiRelationPersonnelRessource, TXiRelationPersonnelRessource_Base)
public:
    using TXiRelationPersonnelRessource_Base::TXiRelationPersonnelRessource_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationPersonnelRessource(FClasses, FGroupes, FParties, FPersonnels);
    }
};
