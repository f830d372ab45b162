#pragma once
// Next year's teaching needs: one forecast service per forecast class and subject, with its
// headcount, its weekly durations for the whole class, split halves and a reduced group, its
// weighting, discipline and election modality, the subject alignment it takes part in, and its
// place in a father-son hierarchy.
//
// A root father holds its own number in NumeroServicePere; a son points to its father. The
// services layer never links fathers in a circle, but a base file can: the walk to the root
// then ends and answers as for a broken chain (0).

#include "data/valuetypes/Duree.h"
#include "data/valuetypes/EnumerationsCours.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"
#include "tables/timetable/Type_GenreDureePrev.h"

#include <vector>

class TXiAlignementMatierePrevisionnel;
class TXiClassePrev;
class TXiDiscipline;
class TXiMatiere;
class TXiPonderation;

struct TypeServicePrevisionnel {
    uint32_t Ident;
    bool EstPere;         // carries the need; its sons share it out
    bool EstRegroupement; // a father grouping other fathers
    bool Desactive;
    uint32_t NombreDeFils;
    uint32_t NumeroAlignementMatiere; // 0 for none
    uint32_t NumeroServicePere;       // its own number for a root
    uint32_t NumeroDiscipline;        // 0 for none
    uint32_t NumeroClassePrev;
    uint32_t NumeroMatiere;
    uint32_t Effectif;
    TypeDuree DureeClasse; // weekly
    TypeDuree DureeDedoublee;
    TypeDuree DureeReduite;
    uint32_t NumeroPonderation; // 0 for none
    TypeModaliteDElection ModaliteDElection;
    bool CreationManuelle;

    TypeDuree DureeTotale() const { return DureeClasse + DureeDedoublee + DureeReduite; }
};
TLX_RECORD(TypeServicePrevisionnel, Ident, EstPere, EstRegroupement, Desactive, NombreDeFils,
           NumeroAlignementMatiere, NumeroServicePere, NumeroDiscipline, NumeroClassePrev, NumeroMatiere, Effectif,
           DureeClasse, DureeDedoublee, DureeReduite, NumeroPonderation, ModaliteDElection, CreationManuelle)

class TXiServicePrevisionnel_Base : public TXiClientServeur<TypeServicePrevisionnel> {
    TLX_CLASS(TXiServicePrevisionnel_Base, TXiClientServeur<TypeServicePrevisionnel>)
public:
    TXiServicePrevisionnel_Base(TXiAlignementMatierePrevisionnel* AAlignementsMatiere, TXiClassePrev* AClasses,
                                TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiPonderation* APonderations);

    void DeclarerReferencements() override;
    TXiAlignementMatierePrevisionnel* AlignementsMatiere() const { return FAlignementsMatiere; }

    TIndexComparaison<TypeServicePrevisionnel>* IndexPereClasseMatiereModalite;
    TIndexComparaison<TypeServicePrevisionnel>* IndexDisciplineClasseDuree;
    TIndexComparaison<TypeServicePrevisionnel>* IndexClasseMatiere;
    TIndexComparaison<TypeServicePrevisionnel>* IndexDisciplineClasseMatiere;
    TIndexComparaison<TypeServicePrevisionnel>* IndexMatiereClasseDesactive;
    TIndexComparaison<TypeServicePrevisionnel>* IndexAlignementMatiere;
    TIndexComparaison<TypeServicePrevisionnel>* IndexRegroupementPereClasseMatiereModalite;
    TIndexComparaison<TypeServicePrevisionnel>* IndexPonderation;
    TIndexComparaison<TypeServicePrevisionnel>* IndexPere;

    std::vector<uint32_t> NumerosServicesPrevDeLaClassePrev(uint32_t AClassePrev) {
        return NumerosParChamp(IndexClasseMatiere, &TypeServicePrevisionnel::NumeroClassePrev, AClassePrev);
    }
    // With ARacinesSeules only the fathers that are their own father.
    std::vector<uint32_t> NumerosServicesPrevDeLaClassePrevFiltres(uint32_t AClassePrev, bool ARacinesSeules);
    std::vector<uint32_t> NumerosServicesPrevDeLaDiscipline(uint32_t ADiscipline) {
        return NumerosParChamp(IndexDisciplineClasseMatiere, &TypeServicePrevisionnel::NumeroDiscipline,
                               ADiscipline);
    }
    std::vector<uint32_t> NumerosServicesPrevDeLaMatiere(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiereClasseDesactive, &TypeServicePrevisionnel::NumeroMatiere, AMatiere);
    }
    std::vector<uint32_t> NumerosServicesPrevDeLaPonderation(uint32_t APonderation) {
        return NumerosParChamp(IndexPonderation, &TypeServicePrevisionnel::NumeroPonderation, APonderation);
    }
    std::vector<uint32_t> NumerosServicesPrevDeLAlignementMatiere(uint32_t AAlignementMatiere) {
        return NumerosParChamp(IndexAlignementMatiere, &TypeServicePrevisionnel::NumeroAlignementMatiere,
                               AAlignementMatiere);
    }
    uint32_t NombreServicesDeLAlignementMatiere(uint32_t AAlignementMatiere) {
        return uint32_t(NumerosServicesPrevDeLAlignementMatiere(AAlignementMatiere).size());
    }
    // The services of every subject alignment of the forecast alignment.
    TypeEnsembleCardinal EnsembleServicesDeLAlignement(uint32_t AAlignement);
    uint32_t NombreServicesDeLAlignement(uint32_t AAlignement) {
        return uint32_t(EnsembleServicesDeLAlignement(AAlignement).Count());
    }
    // 0 when the service, its subject alignment or that one is missing.
    uint32_t NumeroAlignementPrevDuService(uint32_t AService) const;
    // The services aligned with it, itself alone when it is not aligned; empty when missing.
    void EnsembleServicesAlignes(uint32_t AService, TypeEnsembleCardinal& AEnsemble);
    uint32_t NombreServicesAlignes(uint32_t AService) {
        TypeEnsembleCardinal ensemble;
        EnsembleServicesAlignes(AService, ensemble);
        return uint32_t(ensemble.Count());
    }
    // The ancestor that is its own father; 0 when the chain breaks or turns in a circle.
    uint32_t NumeroServiceRacine(uint32_t AService) const;
    bool EstServiceRacine(uint32_t AService) const {
        return AService != 0 && NumeroServiceRacine(AService) == AService;
    }
    // The zero duration for a missing service.
    TypeDuree DureeTotaleDuService(uint32_t AService) const;
    TypeDuree DureeDuGenre(TypeGenreDureePrev AGenre, uint32_t AService) const;
    bool EstPereActifAvecDuree(uint32_t AService) const;
    static bool EstPereActifAvecDuree(const TypeServicePrevisionnel& AService) {
        return !AService.Desactive && AService.EstPere && !AService.EstRegroupement &&
               AService.DureeTotale() > 0.0;
    }
    static bool EstFeuilleAvecDuree(const TypeServicePrevisionnel& AService) {
        return !AService.EstPere && AService.DureeTotale() > 0.0;
    }
    static bool EstServicePrevisionnelFeuilleAvecDuree(const TypeServicePrevisionnel& AService) {
        return !AService.Desactive && EstFeuilleAvecDuree(AService);
    }

protected:
    TXiAlignementMatierePrevisionnel* FAlignementsMatiere;
    TXiClassePrev* FClasses;
    TXiDiscipline* FDisciplines;
    TXiMatiere* FMatieres;
    TXiPonderation* FPonderations;
};

class TXiServicePrevisionnel : public TXiServicePrevisionnel_Base {
    TLX_CLASS(TXiServicePrevisionnel, TXiServicePrevisionnel_Base)
public:
    using TXiServicePrevisionnel_Base::TXiServicePrevisionnel_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiServicePrevisionnel(FAlignementsMatiere, FClasses, FDisciplines, FMatieres, FPonderations);
    }
    // A father, SansModalite, the standard weighting, no discipline, not made by hand.
    void RemplirArticleDefaut(TypeServicePrevisionnel& ARecord) override;
};
