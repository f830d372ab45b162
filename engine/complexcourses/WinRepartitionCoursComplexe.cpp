#include "engine/complexcourses/WinRepartitionCoursComplexe.h"

#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/occupation/WinRelationCoursRessource.h"

#include "foundation/collections/EnsembleDe.h"
#include "queries/cours/RequetesCours.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr TypeGenreRessource CGenresOccupation[] = {Professeur, Classe, PartieDivision, Salle};
constexpr int32_t CNombreGenrePeriode = 4;

// A weekly course covers the fortnights A and B; any other course its own kind only.
template <class F>
void PourChaqueGenrePeriode(TypeGenrePeriode APeriode, F AFaire) {
    if (APeriode == SemaineAB) {
        AFaire(SemaineA);
        AFaire(SemaineB);
    } else {
        AFaire(APeriode);
    }
}

// The resources the children hold per genre, week kind and place of the father; a cell is made
// on first use.
class TTableOccupation {
public:
    explicit TTableOccupation(uint32_t ADuree) : FDuree(ADuree), FCellules(size_t(5) * CNombreGenrePeriode * ADuree) {}

    TypeEnsembleCardinal& Cellule(TypeGenreRessource AGenre, TypeGenrePeriode AGenrePeriode, uint32_t APlace) {
        std::unique_ptr<TypeEnsembleCardinal>& c = FCellules[Position(AGenre, AGenrePeriode, APlace)];
        if (!c) c = std::make_unique<TypeEnsembleCardinal>();
        return *c;
    }
    // nil when never used.
    const TypeEnsembleCardinal* Existante(TypeGenreRessource AGenre, TypeGenrePeriode AGenrePeriode,
                                          uint32_t APlace) const {
        return FCellules[Position(AGenre, AGenrePeriode, APlace)].get();
    }

private:
    size_t Position(TypeGenreRessource AGenre, TypeGenrePeriode AGenrePeriode, uint32_t APlace) const {
        return (size_t(AGenre) * CNombreGenrePeriode + size_t(AGenrePeriode)) * FDuree + APlace;
    }

    uint32_t FDuree;
    std::vector<std::unique_ptr<TypeEnsembleCardinal>> FCellules;
};

uint32_t PremierSite(TBaseXiBrv* ABase, uint32_t ACours, const TypeCours& ARecord) {
    return ARecord.NumeroSite ? ARecord.NumeroSite : ABase->RequetesCours()->PremierSiteDuCours(ACours, CDomainePlein);
}

TypeEnsemblesParGenre RessourcesSurLAnnee(TBaseXiBrv* ABase) {
    TypeEnsemblesParGenre ressources;
    TRelationCoursRessource::RessourcesDuCoursCourant(ABase, CDomainePlein, ressources);
    return ressources;
}

// A class is covered through the parts of one of its partitions, in name order.
bool ClasseCouverteParPartition(TBaseXiBrv* ABase, uint32_t AClasse, const TypeEnsembleCardinal* AParties) {
    if (!AParties) return false;
    TXiPartieDeClasse* parties = ABase->XiPartieDeClasse();
    for (uint32_t partition : ABase->XiPartition()->NumerosPartitionsDeLaClasse(AClasse)) {
        const std::vector<uint32_t> membres = parties->NumerosPartiesDeLaPartition(partition);
        bool toutes = !membres.empty();
        for (uint32_t p : membres) toutes = toutes && AParties->Contains(p);
        if (toutes && PartitionLieeAuxAutresParties(ABase, partition)) return true;
    }
    return false;
}

} // namespace

bool PartitionLieeAuxAutresParties(TBaseXiBrv* ABase, uint32_t APartition) {
    TXiPartieDeClasse* parties = ABase->XiPartieDeClasse();
    TypePartition partition;
    if (!ABase->XiPartition()->TryLireArticle(APartition, partition)) return false;
    const std::vector<uint32_t> membres = parties->NumerosPartiesDeLaPartition(APartition);
    const size_t dehors = parties->NumerosPartiesDeLaClasse(partition.NumeroClasse).size() - membres.size();
    if (dehors == 0) return true;
    for (uint32_t p : membres)
        if (ABase->XiRelationPartiesDeClasse()->NumerosPartiesLiees(p).size() != dehors) return false;
    return true;
}

TypeHomogeneiteCours TRepartiteurCoursComplexe::AnalyserCoursPere(TBaseXiBrv* ABase, uint32_t ACoursPere) {
    TXiCours* cours = ABase->XiCours();
    TypeCours pere;
    if (ACoursPere == 0 || !cours->TryLireArticle(ACoursPere, pere)) return {};
    TSauvegardeCourant s(cours);
    TTableOccupation table(pere.Duree);
    // The empty subject is no subject.
    const uint32_t vide = ABase->XiMatiere()->NumeroMatiereVide();
    uint32_t matiere = pere.NumeroMatiere == vide ? 0 : pere.NumeroMatiere;
    std::optional<uint32_t> site = PremierSite(ABase, ACoursPere, pere);

    auto fils = [&](TBaseXiBrv*, void*) {
        const uint32_t n = cours->GestionCourant()->NumeroArticleCourant();
        const TypeCours enfant = cours->Courant().Contenu;
        if (matiere != 0 && enfant.NumeroMatiere != matiere) matiere = 0;
        if (site && PremierSite(ABase, n, enfant) != *site) site.reset();
        const TypeEnsemblesParGenre ressources = RessourcesSurLAnnee(ABase);
        for (TypeGenreRessource genre : CGenresOccupation) {
            if (ressources[genre].Count() == 0) continue;
            for (uint32_t p = enfant.Place; p < enfant.Place + enfant.Duree && p < pere.Duree; ++p)
                PourChaqueGenrePeriode(enfant.Periode, [&](TypeGenrePeriode k) {
                    table.Cellule(genre, k, p).Add(ressources[genre]);
                });
        }
        return false;
    };
    ParcourirCoursLies(ABase, ACoursPere, fils, nullptr);

    cours->GestionCourant()->Acceder(ACoursPere);
    const TypeEnsemblesParGenre ressources = RessourcesSurLAnnee(ABase);
    bool couvert = true;
    for (TypeGenreRessource genre : CGenresOccupation)
        PourChaqueGenrePeriode(pere.Periode, [&](TypeGenrePeriode k) {
            for (uint32_t p = 0; couvert && p < pere.Duree; ++p)
                for (uint32_t r : ressources[genre]) {
                    const TypeEnsembleCardinal* cellule = table.Existante(genre, k, p);
                    if (cellule && cellule->Contains(r)) continue;
                    if (genre == Classe && ClasseCouverteParPartition(ABase, r, table.Existante(PartieDivision, k, p)))
                        continue;
                    couvert = false;
                    break;
                }
        });
    if (!couvert) return {};
    TypeHomogeneiteCours resultat;
    resultat.Include(hHomogeneOccupation);
    if (site) resultat.Include(hHomogeneSite);
    if (matiere != 0) resultat.Include(hHomogeneMatiere);
    return resultat;
}
