#pragma once
// The teaching services of the administration's staff file, per establishment: which teacher
// teaches which subject in which modality to which division or group, for how long. A
// service's identifier (Matricule) is unique within its establishment.

#include "data/valuetypes/EnumerationsCours.h"
#include "foundation/collections/ListeDe.h"
#include "tables/mirrors/Type_GenreGroupeServiceGEP.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiDisciplineGEP;
class TXiEtablissementBase;
class TXiGroupeGEP;
class TXiMatiereGEP;
class TXiModaliteGEP;
class TXiProfesseurGEP;

struct TypeServiceGEP {
    uint32_t Ident;
    TypeGenreGroupeServiceGEP GenreGroupe;
    String Matricule;
    String NumeroAgent;
    uint32_t NumeroModalite;
    uint32_t NumeroMatiere;
    uint32_t NumeroProfesseur; // 0 for none
    uint32_t NumeroGroupe;     // a division or a group, by GenreGroupe
    uint32_t NumeroDiscipline; // 0 for none
    uint32_t DureeEnseignee;
    uint32_t DureeEnseignementGroupe;
    uint32_t DureeCoursPlaces;
    uint32_t DureePonderee;
    TypeModaliteDElection ModaliteDElection;
    bool Traite;
    uint32_t NumeroEtablissement;
};
TLX_RECORD(TypeServiceGEP, Ident, GenreGroupe, Matricule, NumeroAgent, NumeroModalite, NumeroMatiere,
           NumeroProfesseur, NumeroGroupe, NumeroDiscipline, DureeEnseignee, DureeEnseignementGroupe,
           DureeCoursPlaces, DureePonderee, ModaliteDElection, Traite, NumeroEtablissement)

inline bool ServiceGEPEstGroupe(const TypeServiceGEP& AService) { return AService.GenreGroupe == EstUnGroupeGEP; }
inline void DefinirServiceGEPEstGroupe(TypeServiceGEP& AService, bool AEstGroupe) {
    AService.GenreGroupe = AEstGroupe ? EstUnGroupeGEP : EstUneDivisionGEP;
}

class TXiServiceGEP_Base : public TXiClientServeur<TypeServiceGEP> {
    TLX_CLASS(TXiServiceGEP_Base, TXiClientServeur<TypeServiceGEP>)
public:
    TXiServiceGEP_Base(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissements,
                       TXiGroupeGEP* AGroupes, TXiMatiereGEP* AMatieres, TXiModaliteGEP* AModalites,
                       TXiProfesseurGEP* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeServiceGEP>* IndexMatiereGroupe;
    TIndexComparaison<TypeServiceGEP>* IndexCombinaison; // unique
    TIndexComparaison<TypeServiceGEP>* IndexMatricule;   // unique
    TIndexComparaison<TypeServiceGEP>* IndexMatiereModaliteGroupe;
    TIndexComparaison<TypeServiceGEP>* IndexDiscipline;
    TIndexComparaison<TypeServiceGEP>* IndexGroupe;
    TIndexComparaison<TypeServiceGEP>* IndexModalite;
    TIndexComparaison<TypeServiceGEP>* IndexProfesseur;

protected:
    TXiDisciplineGEP* FDisciplines;
    TXiEtablissementBase* FEtablissements;
    TXiGroupeGEP* FGroupes;
    TXiMatiereGEP* FMatieres;
    TXiModaliteGEP* FModalites;
    TXiProfesseurGEP* FProfesseurs;
};

class TXiServiceGEP : public TXiServiceGEP_Base {
    TLX_CLASS(TXiServiceGEP, TXiServiceGEP_Base)
public:
    using TXiServiceGEP_Base::TXiServiceGEP_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiServiceGEP(FDisciplines, FEtablissements, FGroupes, FMatieres, FModalites, FProfesseurs);
    }

    // In Matricule order.
    void NumerosParEtablissement(uint32_t AEtablissement, std::vector<uint32_t>& ANumeros) {
        ANumeros = NumerosParChamp(IndexMatricule, &TypeServiceGEP::NumeroEtablissement, AEtablissement);
    }
    void NumerosParMatiere(uint32_t AMatiere, std::vector<uint32_t>& ANumeros) {
        ANumeros = NumerosParChamp(IndexMatiereModaliteGroupe, &TypeServiceGEP::NumeroMatiere, AMatiere);
    }
    void NumerosParDiscipline(uint32_t ADiscipline, std::vector<uint32_t>& ANumeros) {
        ANumeros = NumerosParChamp(IndexDiscipline, &TypeServiceGEP::NumeroDiscipline, ADiscipline);
    }
    void NumerosParModalite(uint32_t AModalite, std::vector<uint32_t>& ANumeros) {
        ANumeros = NumerosParChamp(IndexModalite, &TypeServiceGEP::NumeroModalite, AModalite);
    }
    void NumerosParProfesseur(uint32_t AProfesseur, std::vector<uint32_t>& ANumeros) {
        ANumeros = NumerosParChamp(IndexProfesseur, &TypeServiceGEP::NumeroProfesseur, AProfesseur);
    }
    // The services given to that group (or division), in the order of the table's walk.
    void ServicesDeGroupe(uint32_t AGroupe, TypeListeCardinal& AServices) {
        ServicesDuGenre(EstUnGroupeGEP, AGroupe, AServices);
    }
    void ServicesDeDivision(uint32_t ADivision, TypeListeCardinal& AServices) {
        ServicesDuGenre(EstUneDivisionGEP, ADivision, AServices);
    }
    // The discipline of the subject's first service; 0 when it has none.
    uint32_t DisciplineDeMatiere(uint32_t AMatiere);

private:
    void ServicesDuGenre(TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe, TypeListeCardinal& AServices);
};
