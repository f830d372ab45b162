#pragma once
// The teaching services as the export document will send them, one row per teacher of each
// service (class or group, subject, course modality) and one for the hours no teacher covers,
// read from the exchange tables the controller built (never from the timetable), for the
// wizard's services list: sorted by a column, filtered by teacher and by class, never edited.
//
//     TAffTlxServicesSTS table;
//     table.SetImportExport(&controleur);   // its exchange tables built
//     table.Remplir();
//     for (int32_t r = 0; r < table.NombreLignesVisibles(); ++r) show(*table.LigneDeRang(r));

#include "data/valuetypes/Duree.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

class TBaseXiBrv;

namespace echange_national {

class TImportExport;

// Where a teacher's weighting in a service comes from: none (a row without teacher), one rate,
// the mean of several (allowed), another rate than that mean (the mean is not allowed).
enum TypeFlagPonderation : uint8_t { fpAucune, fpConstante, fpCalculee, fpAlteree };

struct TypeArticleServiceSTS {
    int32_t FChampTri = 0;
    bool FVisible = true;
    uint32_t NoProfGEP = 0;
    String NomProf;
    bool EstCoenseignement = false;
    bool EstGroupe = false;
    uint32_t NoStructureGEP = 0;
    String NomExporteGEP;
    String NomStructure;
    std::set<uint32_t> ClassesConcernees;
    uint32_t NoMatiereGEP = 0;
    uint32_t NoModaliteGEP = 0;
    String StrModaliteGEP;
    String NomMatiere;
    TypeDuree Duree{};
    double Ponderation = 1.0;
    TypeFlagPonderation FlagPonderation = fpAucune;
};

// A service of the exchange tables with the keys its records refer to: the structure's code, a
// group's divisions, the subject's and modality's codes, and each teacher's individual key, hours,
// weighting and its origin.
struct TEnseignantServiceSTS {
    String Individu;
    TypeDuree Heures{};
    double Taux = 1.0;
    uint32_t Flag = 0;
};
struct TServiceDetailleSTS {
    bool EstGroupe = false;
    String Structure;
    std::vector<String> Divisions;
    String Matiere, Modalite;
    TypeDuree Heures{};
    bool CoEnseignement = false;
    std::vector<TEnseignantServiceSTS> Enseignants;
};

class TAffTlxServicesSTS {
public:
    // The filters' value that keeps every row.
    static constexpr uint32_t cTous = 4294967294u;

    void SetImportExport(TImportExport* AImportExport) { FImportExport = AImportExport; }
    // The rows built from the controller's exchange tables (none when one of them is missing),
    // named, sorted and filtered.
    void Remplir();
    // The rows of services given, for the establishment base of the base (the look-ups of the
    // administration's records); what Remplir does once it has read the tables.
    void RemplirDepuis(TBaseXiBrv* ABase, uint32_t AEtablissementBase,
                       const std::vector<TServiceDetailleSTS>& AServices);

    // 0 teacher, 1 class or group, 2 subject, 3 duration, 4 weighting.
    void SetColonneTri(int32_t AColonne);
    int32_t ColonneTri() const { return FColonneTri; }
    void SetFiltreClasse(uint32_t AClasse);
    void SetFiltreProfesseur(uint32_t AProfesseur);
    uint32_t FiltreClasse() const { return FFiltreClasse; }
    uint32_t FiltreProfesseur() const { return FFiltreProfesseur; }

    int32_t NombreLignesVisibles() const { return int32_t(FOrdre.size()); }
    const TypeArticleServiceSTS* LigneDeRang(int32_t ARang) const;
    const std::vector<TypeArticleServiceSTS>& Lignes() const { return FLignes; }

    // The filter combo boxes' items, each with its number: "<Toutes>" then the classes' names;
    // "<Tous>", "<Aucun>" (0) when a row has no teacher, then the teachers' names.
    std::vector<std::pair<String, uint32_t>> RemplirClasses() const;
    std::vector<std::pair<String, uint32_t>> RemplirProfesseurs() const;

    bool Comparer(const TypeArticleServiceSTS& A, const TypeArticleServiceSTS& B) const;
    bool EstVisible(const TypeArticleServiceSTS& ALigne) const;

    // The cells and hints of the list's columns.
    static String CellulePonderation(const TypeArticleServiceSTS& ALigne);
    static String HintPonderation(const TypeArticleServiceSTS& ALigne, const String& ANomSysteme);
    static String HintMatiere(const TypeArticleServiceSTS& ALigne);
    String HintProfesseur(const TypeArticleServiceSTS& ALigne) const;
    String HintStructure(const TypeArticleServiceSTS& ALigne) const;

private:
    void Recalculer();

    TImportExport* FImportExport = nullptr;
    TBaseXiBrv* FBase = nullptr;
    std::vector<TypeArticleServiceSTS> FLignes;
    // The display order: indexes of the visible rows by sort rank.
    std::vector<size_t> FOrdre;
    int32_t FColonneTri = 0;
    uint32_t FFiltreClasse = cTous;
    uint32_t FFiltreProfesseur = cTous;
    std::vector<std::pair<uint32_t, String>> FNomsClasses;
    std::vector<std::pair<uint32_t, String>> FNomsProfesseurs;
};

} // namespace echange_national
