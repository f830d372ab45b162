#pragma once
// The column settings of every list of the interface, on screen or printed: one process-wide
// table with, for each tab, list and column name, whether the column is authorised, visible,
// editable and removable, its rank in the list, its widths (six screen sizes, two others, export
// and print), two optional labels and two optional image names. The table is rebuilt from the
// default rows on first use (nothing stores it); the rights-based hiding of the national
// exchange, the teacher export, the administration window and the course sort keys change and
// read its rows. With it: the map from teacher and class columns to the user rights that govern
// them, and two rules that follow the base's settings (the site columns, the inter-class one).
//
// Key 1 (tab, list, name; the name compared without case in the user's locale) is unique;
// NumeroColonneCours and NumeroColonneProf compare names exactly. Main thread only.

#include "data/valuetypes/GenreTailleColonne.h"
#include "foundation/rtl/Set.h"
#include "foundation/rtl/String.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

enum TypeGenreOnglet : uint8_t {
    GO_Aucun,
    GO_PreRentree,
    GO_TlxAnnuel,
    GO_Service,
    GO_GEP,
    GO_Quotidien,
    GO_Conseil,
    GO_Rencontre,
    GO_Courrier
};
TLX_ENUM(TypeGenreOnglet, GO_Aucun, GO_PreRentree, GO_TlxAnnuel, GO_Service, GO_GEP, GO_Quotidien, GO_Conseil,
         GO_Rencontre, GO_Courrier)

enum TypeGenreFichierTlx : uint8_t { FichierCFG, FichierIMP };
TLX_ENUM(TypeGenreFichierTlx, FichierCFG, FichierIMP)

enum TypeAttributColonne : uint8_t { ColAutorise, ColVisible, ColEditable, ColSupprimable };
TLX_ENUM(TypeAttributColonne, ColAutorise, ColVisible, ColEditable, ColSupprimable)
using TypeAttributsColonne = TSet<TypeAttributColonne>;
inline constexpr TypeAttributsColonne CTousAttributsColonne{ColAutorise, ColVisible, ColEditable, ColSupprimable};

using TypeTableauTailleColonne = std::array<int32_t, 10>;

enum TypeEnumereListe : uint8_t {
    ListeAffichageCours,
    ListeImpressionCours,
    ListeAffichageMatiere,
    ListeImpressionMatiere,
    ListeAffichageProf,
    ListeImpressionProf,
    ListeAffichageGroupe,
    ListeImpressionGroupe,
    ListeAffichageClasse,
    ListeImpressionClasse,
    ListeAffichageEleve,
    ListeImpressionEleve,
    ListeAffichageMEF,
    ListeImpressionMEF,
    ListeAffichageSalle,
    ListeImpressionSalle,
    ListeAffichageService,
    ListeImpressionService,
    ListeAffichageConseil,
    ListeImpressionConseil,
    ListeAffichageProfesseurConseil,
    ListeImpressionProfesseurConseil,
    ListeAffichagePersonnelConseil,
    ListeImpressionPersonnelConseil,
    ListeAffichageEleveConseil,
    ListeImpressionEleveConseil,
    ListeAffichageResponsableConseil,
    ListeImpressionResponsableConseil,
    ListeAffichageSessionConseil,
    ListeImpressionSessionConseil,
    ListeAffichageRencontre,
    ListeImpressionRencontre,
    ListeAffichageSessionRencontre,
    ListeImpressionSessionRencontre,
    ListeAffichagePoleDisciplinaire,
    ListeImpressionPoleDisciplinaire,
    ListeAffichageClassePrevisionnelle,
    ListeImpressionClassePrevisionnelle,
    ListeAffichageResponsable,
    ListeImpressionResponsable,
    ListeImpressionGrilleAbsence,
    ListeImpressionListeAbsence,
    ListeImpressionClasseGrilleAbsence,
    ListeImpressionClasseListeAbsence,
    ListeImpressionConseilParProfesseur,
    ListeImpressionConseilParPersonnel,
    ListeImpressionConseilParEleve,
    ListeImpressionConseilParResponsable,
    ListeImpressionElevesDeClasse,
    ListeImpressionAbsenceStatistique,
    ListeAffichageCoursNP,
    ListeAffichageMatiereGEP,
    ListeImpressionMatiereGEP,
    ListeSelectionEleve,
    ListeAffichageSemaineCours,
    ListeImpressionSemaineCours,
    ListeAffichageRecapRemplacement
};
TLX_ENUM_BORNES(TypeEnumereListe, ListeAffichageCours, ListeAffichageRecapRemplacement)
inline constexpr uint32_t NombreListes = 57;
// A set of lists: bit n for list n.
using TypeEnsembleListes = TSet<TypeEnumereListe, 0, 63>;
// Sets of column indexes of the families that have set operations.
using TypeColonnesClasse = TSet<uint8_t, 0, 39>;
using TypeColonnesProf = TSet<uint8_t, 0, 71>;
using TypeColonnesSalle = TSet<uint8_t, 0, 15>;
using TypeColonnesGroupe = TSet<uint8_t, 0, 15>;

struct TypeInfosColonne {
    TypeGenreOnglet Contexte = GO_Aucun;
    TypeGenreFichierTlx GenreFichier = FichierCFG;
    TypeEnumereListe Liste = ListeAffichageCours;
    String NomColonne;
    TypeAttributsColonne Attributs;
    String LibelleCourt;
    String LibelleLong;
    uint32_t Rang = 0;
    TypeTableauTailleColonne Taille{};
    String NomImageSkinnee;
    String NomImageCache;
};

// The rows, with a current row whose record is the window (Contenu). Key 1 is unique; keys 2
// (tab, list, rank) and 3 (kind of row) are walks.
class TXiInfosColonne {
public:
    TXiInfosColonne() = default;
    TXiInfosColonne(const TXiInfosColonne&) = delete;
    TXiInfosColonne& operator=(const TXiInfosColonne&) = delete;

    // Adds the row and makes it current; raises EExceptionCreationImpossible when key 1 holds it.
    uint32_t CreerArticle(const TypeInfosColonne& ARecord);
    // The row of the window's key 1 (tab, list, name) made current with its record in the window;
    // False, the current row unchanged, when there is none.
    bool ChercherCle1();
    // Writes the window back to the current row (key 1 kept); False without a current row.
    bool ModifierArticleCourant();
    uint32_t NumeroArticleCourant() const { return FCourant; }
    // The record of a row, numbered from 1 in the order of creation.
    const TypeInfosColonne& Article(uint32_t ANumero) const { return FArticles.at(ANumero - 1); }
    int32_t NombreArticles() const { return int32_t(FArticles.size()); }
    // The rows of a tab and list in rank order (key 2), and those of a kind (key 3).
    std::vector<uint32_t> NumerosParRang(TypeGenreOnglet AContexte, TypeEnumereListe AListe) const;
    std::vector<uint32_t> NumerosDuGenre(TypeGenreFichierTlx AGenre) const;

    TypeInfosColonne Contenu;

private:
    struct TCle {
        TypeGenreOnglet Contexte;
        TypeEnumereListe Liste;
        String Nom;
    };
    struct TOrdreCle {
        bool operator()(const TCle& A, const TCle& B) const;
    };
    std::vector<TypeInfosColonne> FArticles;
    std::map<TCle, uint32_t, TOrdreCle> FCle1;
    uint32_t FCourant = 0;
};

// The table; built with the default rows and the tabs' adjustments on first use.
TXiInfosColonne* InfosColonnes();
// The tab in which ModifierAttributColonne works while not GO_Aucun.
extern TypeGenreOnglet ContexteColonnesForce;
// The tab shown, kept by the window layer; GO_Aucun while none is.
extern TypeGenreOnglet OngletCourant;

// A new empty table, filled with the default rows when asked.
void CreerInfosColonnesParDefaut(bool ARemplir);
void LibererInfosColonnes();

bool ChercherColonne(TypeGenreOnglet AOnglet, TypeEnumereListe AListe, const String& ANomColonne);
void ModifierAttributColonne(TypeEnumereListe AListe, const String& ANomColonne, bool AAjouter,
                             TypeAttributsColonne AAttributs);
void ModifierAttributColonneDansListes(TypeEnsembleListes AListes, const String& ANomColonne, bool AAjouter,
                                       TypeAttributsColonne AAttributs);
void ModifierAttributsColonnesClasse(TypeEnsembleListes AListes, TypeColonnesClasse AColonnes, bool AAjouter,
                                     TypeAttributsColonne AAttributs);
void ModifierAttributsColonnesProf(TypeEnsembleListes AListes, TypeColonnesProf AColonnes, bool AAjouter,
                                   TypeAttributsColonne AAttributs);
void ModifierAttributsColonnesSalle(TypeEnsembleListes AListes, TypeColonnesSalle AColonnes, bool AAjouter,
                                    TypeAttributsColonne AAttributs);
void ModifierAttributsColonnesGroupe(TypeEnsembleListes AListes, TypeColonnesGroupe AColonnes, bool AAjouter,
                                     TypeAttributsColonne AAttributs);

// The index of the first column of the family named exactly so; 0 when none.
uint32_t NumeroColonneCours(const String& ANom);
uint32_t NumeroColonneProf(const String& ANom);

// A base is open, its site settings exist, and sites are activated or it has more than one site.
bool SitesMultiples();
void AjusterColonnesParOnglet();
void MettreAJourColonnesSite();
void MettreAJourColonneInterclasse();

// The number of the user right that governs a teacher or class column.
uint32_t DroitDeColonneProf(uint32_t AColonne);
uint32_t DroitDeColonneClasse(uint32_t AColonne);
// The rank of a course column in the course print list; 0 for the columns it does not print.
uint32_t RangImpressionColonneCours(uint32_t AColonne);

// The column families, each indexed from 0 (the placeholder).
std::span<const char16_t* const> ColonnesCours();
std::span<const char16_t* const> ColonnesSemaineCours();
std::span<const char16_t* const> ColonnesMatiere();
std::span<const char16_t* const> ColonnesServiceMatiere();
std::span<const char16_t* const> ColonnesMatiereGEP();
std::span<const char16_t* const> ColonnesProf();
std::span<const char16_t* const> ColonnesGroupe();
std::span<const char16_t* const> ColonnesClasse();
std::span<const char16_t* const> ColonnesEleve();
std::span<const char16_t* const> ColonnesSalle();
std::span<const char16_t* const> ColonnesMEF();
std::span<const char16_t* const> ColonnesServiceClasse();
std::span<const char16_t* const> ColonnesResponsable();
std::span<const char16_t* const> ColonnesConseil();
std::span<const char16_t* const> ColonnesParticipant();
std::span<const char16_t* const> ColonnesAbsence();
std::span<const char16_t* const> ColonnesStatistiquesAbsence();
std::span<const char16_t* const> ColonnesRecapRemplacement();
