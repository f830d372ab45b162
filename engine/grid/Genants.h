#pragma once
// The courses in the way: when a place is forbidden because other courses occupy it, the
// engine keeps, per place, which courses are in the way and in which weeks, so that the user
// can be shown them and the solver can try to move them.
//
// Each place holds a list sorted by course number, a course at most once. The entries are
// small fixed-size objects taken from blocks; Vider gives them all back in one step and the
// blocks are handed out again, since the table is emptied before every evaluation and filled
// by thousands of interdictions.

#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"

#include <memory>
#include <span>
#include <vector>

class TAllocateurGenants;

// One course in the way at a place; its memory belongs to the table's allocator.
struct TGenant {
    TGenant* FGenantSuivant = nullptr; // the next course at the same place
    uint32_t NumeroGenant = 0;
    TypeDomaine Domaine; // the weeks in which it is in the way

    bool Concerne(const TypeDomaine& ADomaine) const { return !Domaine.EstDisjoint(ADomaine); }
    bool ConcerneSemaine(uint32_t ASemaine) const { return Domaine.Contient(ASemaine); }
};

class TGenantsParPlace {
public:
    explicit TGenantsParPlace(int32_t ANbPlaces);
    virtual ~TGenantsParPlace();
    TGenantsParPlace(const TGenantsParPlace&) = delete;
    TGenantsParPlace& operator=(const TGenantsParPlace&) = delete;

    // A course already listed at the place gets the weeks added; otherwise it is inserted at
    // its sorted position.
    void AjouterGenant(uint32_t ANumeroCours, int32_t APlace, const TypeDomaine& ADomaine);
    void AjouterGenant(uint32_t ANumeroCours, int32_t APlace, uint32_t ASemaine);
    // How many courses at the place are in the way in some of the weeks.
    int32_t NombreGenants(int32_t APlace, const TypeDomaine& ADomaine) const;
    // The courses in the way at the place in the week, ascending.
    std::vector<uint32_t> GetTGenants(int32_t APlace, uint32_t ASemaine) const;
    TypeEnsembleCardinal GetGenants(int32_t APlace, const TypeDomaine& ADomaine) const;
    // Some course in the way in the weeks is one of the list's.
    bool ContientUnCours(int32_t APlace, const TypeDomaine& ADomaine, std::span<const uint32_t> AListeCours) const;
    // The source's places and lists, after emptying this table.
    void Copier(const TGenantsParPlace& ASource);
    // The place's list becomes a copy of the source's; the former entries stay allocated until
    // the next Vider or Copier.
    void CopierALaPlace(const TGenantsParPlace& ASource, int32_t APlace);
    // Every list empty, every entry given back at once.
    void Vider();

    int32_t NbPlaces() const { return FNbPlaces; }
    const TGenant* Genants(int32_t APlace) const { return FGenantsParPlace[size_t(APlace)]; }

private:
    TGenant* Nouveau(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TGenant* ASuivant);

    std::unique_ptr<TAllocateurGenants> FAllocateur;
    int32_t FNbPlaces;
    std::vector<TGenant*> FGenantsParPlace;
};

// The same table for courses named together (a collective conflict).
class TGenantsCollectifsParPlace : public TGenantsParPlace {
public:
    using TGenantsParPlace::TGenantsParPlace;
    // Every entry of the other table added to this one.
    void Fusionner(const TGenantsParPlace& AGenants);
};
