#pragma once
// The priority of a resource (designated by genre and number) in a room group: which
// resources get the group's rooms first. One priority per resource and group; the empty room
// is never a group.

#include "data/valuetypes/GenreRessource.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiClasse;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiSalle;

struct TypePrioriteRessourceGroupeDeSalles {
    uint32_t Ident;
    uint32_t NumeroGroupeDeSalles; // a room
    uint32_t NumeroRessource;      // in the table of the genre
    TypeGenreRessource GenreRessource;
    uint32_t PrioriteRessource;
};
TLX_RECORD(TypePrioriteRessourceGroupeDeSalles, Ident, NumeroGroupeDeSalles, NumeroRessource, GenreRessource,
           PrioriteRessource)

class TXiPrioriteRessourceGroupeDeSalles_Base : public TXiClientServeur<TypePrioriteRessourceGroupeDeSalles> {
    TLX_CLASS(TXiPrioriteRessourceGroupeDeSalles_Base, TXiClientServeur<TypePrioriteRessourceGroupeDeSalles>)
public:
    TXiPrioriteRessourceGroupeDeSalles_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiPartieDeClasse* AParties,
                                            TXiProfesseur* AProfesseurs, TXiSalle* ASalles);

    void DeclarerReferencements() override;
    // The empty room as group.
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypePrioriteRessourceGroupeDeSalles>* IndexGroupeRessource; // unique
    TIndexComparaison<TypePrioriteRessourceGroupeDeSalles>* IndexGroupePriorite;
    TIndexComparaison<TypePrioriteRessourceGroupeDeSalles>* IndexRessource;

protected:
    TXiClasse* FClasses;
    TXiGroupe* FGroupes;
    TXiPartieDeClasse* FParties;
    TXiProfesseur* FProfesseurs;
    TXiSalle* FSalles;
};

class TXiPrioriteRessourceGroupeDeSalles : public TXiPrioriteRessourceGroupeDeSalles_Base {
    TLX_CLASS(TXiPrioriteRessourceGroupeDeSalles, TXiPrioriteRessourceGroupeDeSalles_Base)
public:
    using TXiPrioriteRessourceGroupeDeSalles_Base::TXiPrioriteRessourceGroupeDeSalles_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiPrioriteRessourceGroupeDeSalles(FClasses, FGroupes, FParties, FProfesseurs, FSalles);
    }
    // A class.
    void RemplirArticleDefaut(TypePrioriteRessourceGroupeDeSalles& ARecord) override;

    // The resource's priorities in every group.
    std::vector<uint32_t> PrioritesDeRessource(uint32_t ARessource, TypeGenreRessource AGenre);
    // The group's rows by genre, then priority.
    std::vector<uint32_t> PrioritesDeGroupeDeSalles(uint32_t AGroupe) {
        return NumerosParChamp(IndexGroupePriorite, &TypePrioriteRessourceGroupeDeSalles::NumeroGroupeDeSalles,
                               AGroupe);
    }
};
