#pragma once
// The room groups: which room belongs to which group, with its priority in the group. A group
// is itself a room (with more than one occurrence); a member with one occurrence is an
// ordinary room of the group, one with several is a sub-group. A room may be listed by several
// groups; its group, for the upward walks, is the lowest-numbered one. Neither side is ever the
// empty room.
//
// Nothing refuses a relation that makes a group a member of itself, directly or through other
// groups: the upward walks stop at the first group they reach again.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiSalle;

struct TypeRelationSalles {
    uint32_t Ident;
    uint32_t NumeroGroupe;  // the room group
    uint32_t NumeroSalle;   // the member room
    uint32_t PrioriteSalle; // within the group
};
TLX_RECORD(TypeRelationSalles, Ident, NumeroGroupe, NumeroSalle, PrioriteSalle)

// The options of the walks of a group's members, as a set of bits.
enum : uint32_t {
    SallesSimplesDuGroupe = 1,      // the group's single rooms
    SousGroupesDuGroupe = 2,        // its sub-groups
    SallesSimplesDesSousGroupes = 4 // the single rooms of its sub-groups, one level down
};

class TXiRelationSalles_Base : public TXiClientServeur<TypeRelationSalles> {
    TLX_CLASS(TXiRelationSalles_Base, TXiClientServeur<TypeRelationSalles>)
public:
    explicit TXiRelationSalles_Base(TXiSalle* ASalles);

    void DeclarerReferencements() override;
    // The empty room on either side.
    void DeclarerValeursInterdites() override;

    TXiSalle* Salles() const { return FSalles; }

    // The relation of a room in a group; 0 when none.
    uint32_t ChercherRelation(uint32_t AGroupe, uint32_t ASalle);
    // The relations in which the room is the member.
    std::vector<uint32_t> NumerosRelationsDeLaSalle(uint32_t ASalle);
    // The group's members in ascending room number.
    std::vector<uint32_t> NumerosSallesDirectesDuGroupe(uint32_t AGroupe);
    // The lowest-numbered group listing the room; 0 when none.
    uint32_t GroupeDeLaSalle(uint32_t ASalle);
    // The last group reached going up from the room; 0 when the room is in no group.
    uint32_t GroupeRacineDeLaSalle(uint32_t ASalle);
    // The last room reached going up from the room: the room itself when in no group.
    uint32_t SalleRacine(uint32_t ASalle);
    // The room is the group, or the group is reached going up from it.
    bool EstDansLeGroupe(uint32_t ASalle, uint32_t AGroupe);
    // The relations of the group's members chosen by the options, in the order of the walk
    // (a sub-group's own rooms right after it).
    std::vector<uint32_t> NumerosRelationsDuGroupeDeSalles(uint32_t AGroupe, uint32_t AOptions);
    std::vector<uint32_t> NumerosSallesDuGroupe(uint32_t AGroupe, uint32_t AOptions);
    // The same into the caller's list (emptied first), which keeps its storage from call to call.
    void NumerosSallesDuGroupe(uint32_t AGroupe, uint32_t AOptions, std::vector<uint32_t>& ASalles);
    int32_t NombreDOccurencesDuGroupe(uint32_t AGroupe, uint32_t AOptions);
    // The greatest priority among the group's rooms and sub-groups; 0 when none.
    uint32_t PrioriteMaximaleDuGroupe(uint32_t AGroupe);
    // 0 for a missing room; else 1 (one occurrence) or 2 (several), plus 4 when in a group,
    // plus 8 for a room of one occurrence whose group is itself in a group.
    uint32_t GenreSalleDansGroupes(uint32_t ASalle);

    TIndexComparaison<TypeRelationSalles>* IndexGroupeSalle;
    TIndexComparaison<TypeRelationSalles>* IndexSalleGroupe;
    TIndexComparaison<TypeRelationSalles>* IndexGroupePriorite;

protected:
    TXiSalle* FSalles;

private:
    // Appends the group's relations chosen by the options.
    void AjouterRelationsDuGroupe(uint32_t AGroupe, uint32_t AOptions, std::vector<uint32_t>& ARelations);
    // The chain of groups above the room, nearest first, each once.
    std::vector<uint32_t> GroupesAuDessus(uint32_t ASalle);
    // The same into AGroupes (emptied first).
    void RemplirGroupesAuDessus(uint32_t ASalle, std::vector<uint32_t>& AGroupes);
};

class TXiRelationSalles : public TXiRelationSalles_Base {
    TLX_CLASS(TXiRelationSalles, TXiRelationSalles_Base)
public:
    using TXiRelationSalles_Base::TXiRelationSalles_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationSalles(FSalles); }
};
