#pragma once
// How the five kinds of course resources are tied to one another: a group is made of classes
// and parts, a class has parts and belongs to groups, a part belongs to a class and may be
// linked to parts of other partitions, a room may belong to a room group. For any (genre,
// number): the resources linked to it, its number of occurrences, the reserved resource of its
// genre, its preferred calendar, and whether a group covers it.

#include "data/valuetypes/GenreRessource.h"
#include "queries/frame/CadreRequetes.h"

#include <array>
#include <span>
#include <vector>

class TAssocParGenreValeurEtTable;
class TRequetesDomaines;
class TRequetesGroupe;
class TXiClasse;
class TXiClientServeur_;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationGroupeComposante;
class TXiRelationPartiesDeClasse;
class TXiRelationSalles;
class TXiSalle;

class TRequetesRessource : public TRequetesXi {
    TLX_CLASS(TRequetesRessource, TRequetesXi)
public:
    TRequetesRessource(TXiProfesseur* AProfesseurs, TXiGroupe* AGroupes, TXiClasse* AClasses,
                       TXiPartieDeClasse* AParties, TXiSalle* ASalles,
                       TXiRelationGroupeComposante* AComposantes, TXiRelationPartiesDeClasse* APartiesLiees,
                       TXiRelationSalles* ARelationsSalles, TAssocParGenreValeurEtTable* AAssoc,
                       TRequetesDomaines* ADomaines, TRequetesGroupe* ARequetesGroupe);

    int32_t NombreDOccurences(TypeGenreRessource AGenre, uint32_t ARessource) const;
    bool EstMultiOccurrence(TypeGenreRessource AGenre, uint32_t ARessource) const;
    // 0 for a genre beyond the five.
    uint32_t RessourceReservee(TypeGenreRessource AGenre) const;
    uint32_t CalendrierPreferentielDeLaRessource(TypeGenreRessource AGenre, uint32_t ARessource);
    // The calendar most resources prefer; 0 when none or on a tie. APlusieurs: more than one.
    uint32_t CalendrierPreferentielCommun(std::span<const TypeGenreRessourceEtNumero> ARessources,
                                          bool& APlusieurs);
    void RessourcesLiees(TypeGenreRessource AGenre, uint32_t ARessource, bool AMembres, bool AParents,
                         bool AGroupes, bool AFamilleSalles, TypeListeGenreRessourceEtNumero& ALiees);
    // RessourcesLiees; for a group with its members, also what each member is tied to (its
    // members and its parents, the groups as asked), ordered by genre then number, once each.
    void RessourcesLieesEtendues(TypeGenreRessource AGenre, uint32_t ARessource, bool AMembres, bool AParents,
                                 bool AGroupes, bool AFamilleSalles,
                                 std::vector<TypeGenreRessourceEtNumero>& ALiees);
    void RessourcesLieesParGenre(TypeGenreRessource AGenre, uint32_t ARessource,
                                 TypeTableauDeRessources& ALiees);
    bool RessourcesSontLiees(TypeGenreRessource AGenre, uint32_t AResourceA, uint32_t ARessourceB);
    bool RessourceDansLeGroupe(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AGroupe);
    bool GroupeRecouvreLeGroupe(uint32_t AGroupeA, uint32_t AGroupeB);

    TRequetesGroupe* RequetesGroupe() const { return FRequetesGroupe; }

private:
    bool Existe(TypeGenreRessource AGenre, uint32_t ARessource) const;

    TXiProfesseur* FProfesseurs;
    TXiGroupe* FGroupes;
    TXiClasse* FClasses;
    TXiPartieDeClasse* FParties;
    TXiSalle* FSalles;
    TXiRelationGroupeComposante* FComposantes;
    TXiRelationPartiesDeClasse* FPartiesLiees;
    TXiRelationSalles* FRelationsSalles;
    TAssocParGenreValeurEtTable* FAssoc;
    TRequetesDomaines* FDomaines;
    TRequetesGroupe* FRequetesGroupe;
    std::array<TXiClientServeur_*, 5> FTables{};
};
