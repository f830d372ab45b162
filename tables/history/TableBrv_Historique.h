#pragma once
// The history of past school years: one entry per year and combination of level, pupil,
// subject group, subject, teacher and class, with the pupil's and the class's averages. A
// pupil, teacher or class is named either as a current row or as a row of the history lists
// (TableBrv_ListesHistoriques.h), as its genre field says. Entries may be grouped under a
// father entry, named by its persistent identifier.

#include "tables/history/Type_GenreHistorique.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiClasse;
class TXiClasseHistorique;
class TXiEleve;
class TXiEleveHistorique;
class TXiEtablissement;
class TXiMatiere;
class TXiMetaMatiere;
class TXiNiveau;
class TXiProfesseur;
class TXiProfesseurHistorique;

struct TypeHistorique {
    uint32_t Ident;
    uint32_t IdentHistoriquePere; // 0 for none
    bool EstPere;
    uint32_t Annee;
    TypeGenreEleveHistorique GenreEleveHistorique;
    uint32_t NumeroEleve;
    uint32_t NumeroMatiere;
    uint32_t NumeroMetaMatiere;
    TypeGenreProfesseurHistorique GenreProfesseurHistorique;
    uint32_t NumeroProfesseur;
    uint32_t NumeroEtablissement;
    TypeGenreClasseHistorique GenreClasseHistorique;
    uint32_t NumeroClasse;
    uint32_t NumeroNiveau;
    uint32_t Occurrence;
    uint16_t MoyenneEleve;  // stored as the services give it
    uint16_t MoyenneClasse;
};
TLX_RECORD(TypeHistorique, Ident, IdentHistoriquePere, EstPere, Annee, GenreEleveHistorique, NumeroEleve,
           NumeroMatiere, NumeroMetaMatiere, GenreProfesseurHistorique, NumeroProfesseur, NumeroEtablissement,
           GenreClasseHistorique, NumeroClasse, NumeroNiveau, Occurrence, MoyenneEleve, MoyenneClasse)

struct TypeTablesHistorique {
    TXiClasse* Classes = nullptr;
    TXiClasseHistorique* ClassesHistoriques = nullptr;
    TXiEleve* Eleves = nullptr;
    TXiEleveHistorique* ElevesHistoriques = nullptr;
    TXiEtablissement* Etablissements = nullptr;
    TXiMatiere* Matieres = nullptr;
    TXiMetaMatiere* MetaMatieres = nullptr;
    TXiNiveau* Niveaux = nullptr;
    TXiProfesseur* Professeurs = nullptr;
    TXiProfesseurHistorique* ProfesseursHistoriques = nullptr;
};

class TXiHistorique : public TXiClientServeur<TypeHistorique> {
    TLX_CLASS(TXiHistorique, TXiClientServeur<TypeHistorique>)
public:
    // The year that stands for every year in the searches by year.
    static constexpr uint32_t ToutesLesAnnees = 4294967295u;

    explicit TXiHistorique(const TypeTablesHistorique& ATables);
    TXiClientServeur_* CreerTableVide() const override { return new TXiHistorique(FTables); }
    void DeclarerReferencements() override;
    const TypeTablesHistorique& Tables() const { return FTables; }

    // The entry with exactly these key values; 0 when none.
    uint32_t ChercherHistorique(uint32_t AAnnee, uint32_t ANiveau, TypeGenreEleveHistorique AGenreEleve,
                                uint32_t AEleve, uint32_t AMetaMatiere, uint32_t AMatiere,
                                TypeGenreProfesseurHistorique AGenreProfesseur, uint32_t AProfesseur,
                                TypeGenreClasseHistorique AGenreClasse, uint32_t AClasse);
    // The pupil's entries of that year (every year for ToutesLesAnnees), latest year first;
    // father entries only unless AAvecFils.
    std::vector<uint32_t> NumerosHistoriquesDeLEleve(TypeGenreEleveHistorique AGenre, uint32_t AEleve,
                                                     uint32_t AAnnee, bool AAvecFils);
    // The same for a class, earliest year first.
    std::vector<uint32_t> NumerosHistoriquesDeLaClasseParAnnee(TypeGenreClasseHistorique AGenre, uint32_t AClasse,
                                                               uint32_t AAnnee, bool AAvecFils);
    // Every entry of the class, earliest year first.
    std::vector<uint32_t> NumerosHistoriquesDeLaClasse(uint32_t AClasse, TypeGenreClasseHistorique AGenre);
    std::vector<uint32_t> NumerosHistoriquesDuProfesseur(uint32_t AProfesseur,
                                                         TypeGenreProfesseurHistorique AGenre);
    // The child entries of a father entry, in ascending identifier; raises
    // EExceptionArticleInexistant when the father does not exist.
    std::vector<uint32_t> NumerosHistoriquesFils(uint32_t APere);
    std::vector<uint32_t> NumerosHistoriquesDeLEtablissement(uint32_t AEtablissement) {
        return NumerosParChamp(IndexEtablissement, &TypeHistorique::NumeroEtablissement, AEtablissement);
    }
    std::vector<uint32_t> NumerosHistoriquesDeLaMatiere(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiere, &TypeHistorique::NumeroMatiere, AMatiere);
    }
    std::vector<uint32_t> NumerosHistoriquesDeLaMetaMatiere(uint32_t AMetaMatiere) {
        return NumerosParChamp(IndexMetaMatiere, &TypeHistorique::NumeroMetaMatiere, AMetaMatiere);
    }
    std::vector<uint32_t> NumerosHistoriquesDuNiveau(uint32_t ANiveau) {
        return NumerosParChamp(IndexNiveau, &TypeHistorique::NumeroNiveau, ANiveau);
    }

    TIndexComparaison<TypeHistorique>* IndexCle; // unique
    TIndexComparaison<TypeHistorique>* IndexEleveCombinaison;
    TIndexComparaison<TypeHistorique>* IndexPere;
    TIndexComparaison<TypeHistorique>* IndexEleveAnnee;
    TIndexComparaison<TypeHistorique>* IndexClasseAnnee;
    TIndexComparaison<TypeHistorique>* IndexEtablissement;
    TIndexComparaison<TypeHistorique>* IndexMatiere;
    TIndexComparaison<TypeHistorique>* IndexMetaMatiere;
    TIndexComparaison<TypeHistorique>* IndexNiveau;
    TIndexComparaison<TypeHistorique>* IndexProfesseur;

private:
    TypeTablesHistorique FTables;
};
