#pragma once
// The occupation of the lunch break: for every place of the timetable week, per class and per
// class part, the weeks in which a placed course already takes the resource; and from it, per
// lunch service, week and day, how many classes can only eat during that service.
//
// Each entry counts, week by week, the courses that occupy the resource there, so that taking
// one course off frees only the weeks no other course still holds: the cache always equals a
// rebuild from the links. Only the places of the lunch break hold entries; only normal
// teaching, placed (imposed or placed) and not a father counts.
//
// The cache follows the base's transactions through TInfosRollbackCacheOccupation: a snapshot
// taken when the transaction opens, put back by its rollback. It also follows the grid it was
// built on: when the places of the week, of a day, of the lunch break or of its services have
// changed since, the next change or lookup drops the maps (rebuilt from the links when next
// asked) and the next totals are computed in full.

#include "data/settings/TypesGrille.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/xi/TransactionXi.h"
#include "foundation/calendar/Domaine.h"
#include "queries/frame/CadreRequetes.h"

#include <array>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TParametresGrille;
class TRequetesDomaines;
class TRequetesRessource;
class TXiClasse;
class TXiCours;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationCoursRessource;
class TXiSalle;
struct TypeRelationCoursRessource;

class TRequetesCacheOccupation : public TRequetesXi {
    TLX_CLASS(TRequetesCacheOccupation, TRequetesXi)
public:
    // The courses occupying a resource at a place, week by week (index 0 unused).
    using TypeComptesSemaines = std::array<uint16_t, 53>;
    // One map per place of the week: resource (genre << 32 | number) to its counts.
    using TypeOccupationPlace = std::unordered_map<uint64_t, TypeComptesSemaines>;
    using TypeCacheOccupation = std::vector<TypeOccupationPlace>;
    // What a transaction keeps of the maps to put them back on its rollback.
    using TypeCopieCacheOccupation = TypeCacheOccupation;
    // What the maps and the totals were computed on.
    struct TypeFormeGrille {
        uint32_t PlacesParSemaine = 0, PlacesParJour = 0, DebutDemiPension = 0, FinDemiPension = 0;
        std::array<uint32_t, 4> DebutServices{}, FinServices{};
        std::array<bool, 4> ServicesActifs{};
        bool operator==(const TypeFormeGrille&) const = default;
    };

    TRequetesCacheOccupation(TParametresGrille* AGrille, TXiProfesseur* AProfesseurs, TXiClasse* AClasses,
                             TXiPartieDeClasse* AParties, TXiSalle* ASalles, TXiCours* ACours,
                             TXiRelationCoursRessource* ARelations, TRequetesDomaines* ADomaines,
                             TRequetesRessource* ARessources)
        : FGrille(AGrille), FProfesseurs(AProfesseurs), FClasses(AClasses), FParties(AParties),
          FSalles(ASalles), FCours(ACours), FRelations(ARelations), FDomaines(ADomaines),
          FRessources(ARessources) {}
    ~TRequetesCacheOccupation() override { Vider(); }

    // (Re)builds the maps for those weeks.
    void Initialiser(const TypeDomaine& ASemaines);
    // Frees the maps; the totals and their stale marks stay.
    void Vider() { FOccupation.clear(); }
    bool EstInitialise() const { return !FOccupation.empty(); }
    // Nothing when the maps are absent.
    void AjouterCours(uint32_t ACours, const TypeDomaine& ASemaines);
    void EnleverCours(uint32_t ACours, const TypeDomaine& ASemaines);
    // The weeks the resource is taken at the place; the maps are built or widened to the weeks asked.
    TypeDomaine SemainesOccupees(uint32_t APlace, const TypeGenreRessourceEtNumero& ARessource,
                                 const TypeDomaine& ASemaines);
    // Per service, the weeks in which it is the only one during which every resource is free.
    void ServicesUniques(std::span<const TypeGenreRessourceEtNumero> ARessources, uint32_t AJour,
                         const TypeDomaine& ASemaines, std::array<TypeDomaine, 4>& AServices);
    // The number of classes that can only eat during each service, by week and day.
    void CalculerRemplissage(const TypeDomaine& ASemaines, TypeTableauRemplissage& ATableau);
    void InvaliderRemplissage();

    const TypeDomaine& DomaineAJour() const { return FDomaineAJour; }
    const TypeCacheOccupation& Occupation() const { return FOccupation; }

private:
    friend class TInfosRollbackCacheOccupation;
    void EntrerRelation(const TypeRelationCoursRessource& ARelation, const TypeDomaine& ASemaines,
                        bool AAjouter);
    void MarquerCours(uint32_t ACours, const TypeDomaine& ASemaines, bool AAjouter);
    TypeFormeGrille FormeGrille() const;
    // Drops the maps and marks the totals stale when the grid is no longer the one they were
    // computed on; true when it did.
    bool SuivreGrille();

    TParametresGrille* FGrille;
    TXiProfesseur* FProfesseurs;
    TXiClasse* FClasses;
    TXiPartieDeClasse* FParties;
    TXiSalle* FSalles;
    TXiCours* FCours;
    TXiRelationCoursRessource* FRelations;
    TRequetesDomaines* FDomaines;
    TRequetesRessource* FRessources;

    TypeDomaine FDomaineAJour;
    TypeCacheOccupation FOccupation;
    TypeTableauRemplissage FTableauRemplissage{};
    bool FRecalculComplet = false;
    uint8_t FJoursARecalculer = 0; // bit d: day d
    TypeDomaine FSemainesARecalculer;
    // What each class adds to the totals, day by day, so that a change recomputes only the
    // classes of the courses moved; the weeks they were computed over.
    std::unordered_map<uint32_t, std::array<std::array<TypeDomaine, 4>, 8>> FUniquesParClasse;
    std::unordered_set<uint32_t> FClassesARecalculer;
    TypeDomaine FSemainesRemplissage;
    TypeFormeGrille FForme;     // the grid of the last build
    bool FFormeConnue = false; // false until the first build
};

// The snapshot of an occupation cache taken when a transaction opens; its rollback puts it back.
// Maps absent when it was taken, or rebuilt with another number of places in the meantime,
// cannot take the snapshot back place by place: they are dropped, to be rebuilt when next
// asked. Either way the totals are recomputed in full on the next computation.
class TInfosRollbackCacheOccupation : public TInfosTransactionSupplementaire {
    TLX_CLASS(TInfosRollbackCacheOccupation, TInfosTransactionSupplementaire)
public:
    explicit TInfosRollbackCacheOccupation(TRequetesCacheOccupation* ACache);
    void Rollback(bool AEtaitSimulation) override;

private:
    TRequetesCacheOccupation* FCache;
    TypeDomaine FOldDomaineAJour;
    TRequetesCacheOccupation::TypeCopieCacheOccupation FOldOccupation;
    TRequetesCacheOccupation::TypeFormeGrille FOldForme;
    bool FOldFormeConnue;
};
