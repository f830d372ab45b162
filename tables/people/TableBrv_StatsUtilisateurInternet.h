#pragma once
// The web connections of each user per web space: for every month, the days on which the
// user connected. A row names its user by article number in the table of people that the
// base associates with the row's space (pupils, guardians, teachers...); the rows of a space
// without such a table (the common space) are not checked.
//
// The tables of people are given to the constructor and kept; the reference itself goes
// through the base's association of spaces with tables.

#include "data/valuetypes/GenreEspace.h"
#include "data/valuetypes/TableauDomaineJour.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

struct TypeStatsUtilisateurInternet {
    uint32_t Ident;
    TypeGenreEspace Espace;
    uint32_t NumeroUtilisateur; // in the table of the space's people
    uint32_t RangUtilisateur;   // tells apart several rows of one person in one space
    TypeTableauFixeDeDomaineJour Connexion;
};
TLX_RECORD(TypeStatsUtilisateurInternet, Ident, Espace, NumeroUtilisateur, RangUtilisateur, Connexion)

// The tables of people whose rows the statistics name.
struct TypeTablesUtilisateursInternet {
    TXiClientServeur_* Eleves = nullptr;
    TXiClientServeur_* Inspecteurs = nullptr;
    TXiClientServeur_* MaitresDeStage = nullptr;
    TXiClientServeur_* Personnels = nullptr;
    TXiClientServeur_* Professeurs = nullptr;
    TXiClientServeur_* Responsables = nullptr;
};

// The base schema's association of the spaces with their tables of people: teachers, guardians,
// pupils, supervisors, inspectors and staff; the other spaces have none. Null tables are
// left out.
void DeclarerTablesEspaces(TAssocParGenreValeurEtTable& AAssoc, const TypeTablesUtilisateursInternet& ATables);

class TXiStatsUtilisateurInternet_Base : public TXiClientServeur<TypeStatsUtilisateurInternet> {
    TLX_CLASS(TXiStatsUtilisateurInternet_Base, TXiClientServeur<TypeStatsUtilisateurInternet>)
public:
    explicit TXiStatsUtilisateurInternet_Base(const TypeTablesUtilisateursInternet& ATables);

    void DeclarerReferencements() override;
    const TypeTablesUtilisateursInternet& Tables() const { return FTables; }

    TIndexComparaison<TypeStatsUtilisateurInternet>* IndexEspaceUtilisateurRang;
    TIndexComparaison<TypeStatsUtilisateurInternet>* IndexEspace;

protected:
    TypeTablesUtilisateursInternet FTables;
};

class TXiStatsUtilisateurInternet : public TXiStatsUtilisateurInternet_Base {
    TLX_CLASS(TXiStatsUtilisateurInternet, TXiStatsUtilisateurInternet_Base)
public:
    using TXiStatsUtilisateurInternet_Base::TXiStatsUtilisateurInternet_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiStatsUtilisateurInternet(FTables); }

    // The rows of that person in that space, in ascending number.
    std::vector<uint32_t> NumerosParUtilisateur(TypeGenreEspace AEspace, uint32_t ANumeroUtilisateur) const;
};
