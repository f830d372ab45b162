#pragma once
// The selection window's lines: one per resource of the school base, or a category header under
// which resource lines are grouped, in one table that lives in memory only (never stored nor
// sent) and is rebuilt at every preparation. Its display order puts the shown lines first; the
// list's row r (from 1) is the line at rank r of that order. That order is unique: a line whose
// key equals another's is refused, which keeps one header per category.

#include "data/valuetypes/GenreRessource.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

enum TypeConformiteMEF : uint8_t { cfIndefinie, cfConforme, cfNonConforme };

// A line's category path: a name per level (0 the outermost).
struct TypeInfosCategoriePourFicSelec {
    std::map<uint32_t, String> NomCategorieParNiveau;
    bool EstCategorie = false;
    bool EstDeployee = false;
    int32_t ValeurCategorieSpeciale = 0; // sorts ahead of the names
    uint32_t Niveau = 0; // a header's own level; a line's number of levels above it
    void Clear() { *this = TypeInfosCategoriePourFicSelec{}; }
};

struct TypeSelection {
    bool EstLibre = false;
    bool EstDispo = false;
    bool EstClasse = false;
    bool EstCoche = false;
    bool AvecPartition = false;
    bool EstExtrait = false; // shown in the list
    bool EstPartition = false;
    TypeGenreRessource GenrePointeur = Professeur;
    uint32_t NumeroPointeur = 0;
    uint32_t InfoComplementaire1 = 0;
    uint32_t InfoComplementaire2 = 0;
    TypeConformiteMEF ConformeMEF = cfIndefinie;
    int32_t ChampInteger = 0;
    int32_t ValeurTriRessource = 0;
    int32_t ValeurTriPartition = 0;
    int32_t ValeurTriPartie = 0;
    uint32_t CouleurPourSite = 0;
    uint32_t Diagnostics = 0;
    int32_t RangCalendrier = 0;
    bool EstCalendrier = false;
    int32_t NbOccurencesLibres = 0;
    int32_t NbOccurencesAAjouter = 0;
    TypeInfosCategoriePourFicSelec InfosCategorie;

    void Clear() { *this = TypeSelection{}; }
    // The category name at the line's own level; empty when there is none.
    String NomCategorieAffichage() const;
};

struct TypeCategorieSupplementairePourFicSelec {
    String Nom;
    bool Visible = false; // that level's header shown from the start
};
using TCategorieSupplementaireDynArrayPourFicSelec = std::vector<TypeCategorieSupplementairePourFicSelec>;
using TypeDynArrayOfTypeInfosCategoriesPourFicSelec = std::vector<TypeInfosCategoriePourFicSelec>;

// The category names of a resource under the grouping chosen, and the special sort value that
// goes with them; empty names when the window does not group.
struct TCategoriesRessource {
    std::vector<String> Noms;
    int32_t ValeurSpeciale = 0;
};
using TFournisseurCategories = std::function<TCategoriesRessource(const TypeSelection&)>;

class TXiSelection {
public:
    // Number of lines, shown or not.
    uint32_t NombreArticles() const { return uint32_t(FLignes.size()); }
    // The shown lines: the list's rows.
    int32_t NombreLignesAffichees() const;
    // Rank ARow (from 1) of the display order made current; False when there is no such line.
    bool AccederALigne(int32_t ARow);
    // The current line's rank in the display order; 0 when none.
    int32_t LigneDeLArticleCourant() const;
    // The current line (valid after a successful AccederALigne); written back by Ecrire.
    TypeSelection& Contenu() { return FContenu; }
    const TypeSelection& Contenu() const { return FContenu; }
    void EcrireCourant();
    // The line at rank ARow (from 1) of the display order.
    const TypeSelection& LigneAuRang(int32_t ARow) const;

    // Created only when no line has the same display key; returns its number (from 1), else 0.
    uint32_t CreerLigne(const TypeSelection& ALigne);
    void AjouterEnteteCategorie(const TypeSelection& ALigne, const TypeInfosCategoriePourFicSelec& AChemin,
                                bool AAffichee, int32_t AValeurSpeciale, uint32_t ANiveau);
    TypeDynArrayOfTypeInfosCategoriesPourFicSelec CategoriesDeLaLigne(const TypeSelection& ALigne,
                                                                      const std::vector<String>& ANoms,
                                                                      int32_t AValeurSpeciale, uint32_t& ANombre);
    // Inserts the line once per category the provider gives (under the extra levels), each
    // header once; the numbers of the lines created, in order; True when any was created.
    bool AjouterLigne(const TypeSelection& ALigne, const TCategorieSupplementaireDynArrayPourFicSelec& AExtras,
                      const TFournisseurCategories& ACategories, std::vector<uint32_t>* ANumeros = nullptr);

    // On the header at rank ARow, whose EstDeployee has just been flipped: shows its next level
    // (folded) or hides everything below it.
    void DeployerCategorie(bool ADeployer, const TypeSelection& AEntete);
    TypeDynArrayOfTypeInfosCategoriesPourFicSelec CategoriesDeployees() const;
    void RedeployerCategories(const TypeDynArrayOfTypeInfosCategoriesPourFicSelec& ASauvees);

    // The rank in the display order of the first line of that resource (not a partition); 0 when
    // it has none.
    int32_t RangDeLaRessource(TypeGenreRessource AGenre, uint32_t ANumero) const;

private:
    // Numbers of the lines (from 1) in display order.
    const std::vector<uint32_t>& Ordre() const;

    std::vector<TypeSelection> FLignes;
    mutable std::vector<uint32_t> FOrdre; // empty when to be sorted again
    uint32_t FCourant = 0;
    TypeSelection FContenu;
};

// -1, 0, 1 as the display order compares the two lines.
int ComparerOrdreAffichage(const TypeSelection& A, const TypeSelection& B);
