#pragma once
// The yearly timetable of one or several resources: for each place of each week (1 to 52),
// which course sits there and which availability applies; week 0 keeps, place by place, the
// largest value written in any week. It folds into the one-week or two-fortnight rows that the
// display side shows. Beside it: working-day ranks and day names, the availability masks of the
// course sheet, whether a resource is unavailable at a place, whether two resources overlap and
// the names of the resource kinds.
//
// A cell (int32_t):
//
//     bit   31   30   29   28   27   26..24       23 ................. 0
//          [0 ][hard][soft][wish][same][sheet flags][course number, or a count of courses
//                                                    for a room of several occurrences]
//
// $00FFFFFF in the course part means that more than one course link was written there. "same"
// ($08000000: the availability is the same in every folded week) is set only in folded rows.

#include "data/settings/TypesGrille.h"
#include "data/valuetypes/GenreRessource.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"

#include <array>
#include <cstdint>
#include <vector>

class TBaseXiBrv;
class TIndexXi;

inline constexpr int32_t CMasqueNumeroCoursAnnuel = 0x00FFFFFF;
inline constexpr int32_t CMasqueDisponibiliteAnnuel = 0x7F000000;
inline constexpr int32_t CDispoVoeu = 0x10000000;
inline constexpr int32_t CDispoIndisponibleSouple = 0x20000000;
inline constexpr int32_t CDispoIndisponibleDure = 0x40000000;
inline constexpr int32_t CDispoIdentiqueToutesSemaines = 0x08000000;
// The course sheet's own flags.
inline constexpr int32_t CFicheSemaineNonChoisie = 0x01000000;
inline constexpr int32_t CFicheIndisponibleSouple = 0x02000000;
inline constexpr int32_t CFicheAjout = 0x04000000;
inline constexpr int32_t CFicheVoeu = 0x20000000;

// A timetable week: one cell per place of the week.
using TypeTlxSemaine = std::vector<int32_t>;
// The two fortnight rows of a folded timetable, or the pair of rows of the course sheet's mask.
using TypePaireTlx = std::array<TypeTlxSemaine, 2>;

class TTlxAnnuel {
public:
    // 53 zeroed rows of ATaille cells (the grid's places per week).
    explicit TTlxAnnuel(uint32_t ATaille);
    virtual ~TTlxAnnuel() = default;
    TTlxAnnuel(const TTlxAnnuel&) = default;
    TTlxAnnuel& operator=(const TTlxAnnuel&) = default;
    void Dupliquer(const TTlxAnnuel& ASource) { *this = ASource; }

    // -1 clears every row, 0 to 52 that row; other values do nothing.
    virtual void Vider(int32_t ASemaine);

    // 0 out of range; writes out of range are ignored.
    int32_t GetValeur(uint32_t ASemaine, uint32_t APlace) const {
        return ASemaine <= 52 && APlace < FTaille ? FTlx[ASemaine * FTaille + APlace] : 0;
    }
    void SetValeur(uint32_t ASemaine, uint32_t APlace, int32_t AValeur) {
        if (ASemaine <= 52 && APlace < FTaille) FTlx[ASemaine * FTaille + APlace] = AValeur;
    }
    int32_t GetNumeroCours(uint32_t ASemaine, uint32_t APlace) const {
        return GetValeur(ASemaine, APlace) & CMasqueNumeroCoursAnnuel;
    }
    // AValeur is a course part; the cell keeps its availability part.
    void SetNumeroCours(uint32_t ASemaine, uint32_t APlace, int32_t AValeur) {
        SetValeur(ASemaine, APlace, AValeur | GetDisponibilite(ASemaine, APlace));
    }
    int32_t GetDisponibilite(uint32_t ASemaine, uint32_t APlace) const {
        return GetValeur(ASemaine, APlace) & CMasqueDisponibiliteAnnuel;
    }
    void SetDisponibilite(uint32_t ASemaine, uint32_t APlace, int32_t AValeur) {
        SetValeur(ASemaine, APlace, GetNumeroCours(ASemaine, APlace) | (AValeur & CMasqueDisponibiliteAnnuel));
    }
    // Copies the APlacesParJour cells of the day of that week into ASimple, when given.
    void CopierSemaineJourDeLTLX(uint32_t ANumeroSemaine, uint32_t AJour, int32_t* ASimple,
                                 uint32_t APlacesParJour) const;

    uint32_t Taille() const { return FTaille; }

protected:
    uint32_t FTaille;
    std::vector<int32_t> FTlx; // 53 rows of FTaille cells
};

// Filled for one question from the courses and availabilities of resources.
class TTlxAnnuelRessource : public TTlxAnnuel {
public:
    // APourSubstituts: leave out the weeks in which a course is replaced by a substitute.
    TTlxAnnuelRessource(TBaseXiBrv* ABase, bool APourSubstituts);

    void Vider(int32_t ASemaine) override;

    // The resource's availabilities and courses, through the resource and the resources tied to
    // it (its class for a part; with AAvecPartiesLiees the parts of a class, the parts linked to
    // a part, the members of a group and the rooms of a room group).
    void AjouterRessourceNumeroDuGenre(TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecPartiesLiees,
                                       const TypeDomaine& ADomaine, uint32_t ASaufCoursNumero,
                                       bool ATraiterCoursExtraits, uint32_t ASaufRelationNumero);
    void AjouterCoursDeRessourceNumeroDuGenre(TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecPartiesLiees,
                                              const TypeDomaine& ADomaine, uint32_t ASaufCoursNumero,
                                              bool ATraiterCoursExtraits);
    void AjouterDisponibilitesDeRessourceNumeroDuGenre(TypeGenreRessource AGenre, uint32_t ANumero,
                                                       bool AAvecPartiesLiees, const TypeDomaine& ADomaine,
                                                       uint32_t ASaufCoursNumero);
    void AjouterRessourceCouranteDuGenre(TypeGenreRessource AGenre, bool AAvecPartiesLiees,
                                         const TypeDomaine& ADomaine, uint32_t ASaufCoursNumero,
                                         bool ATraiterCoursExtraits, uint32_t ASaufRelationNumero);

    // Folds the weeks of ADomaine into the first-fortnight and second-fortnight rows.
    void ConvertirEnTlxRessource(TypePaireTlx& ATlxRessource, const TypeDomaine& ADomaine) const;
    // Folds the weeks of ADomaine that hold a school day into one row.
    void ConvertirEnSimpleTlxRessource(TypeTlxSemaine& ATlxRessource, const TypeDomaine& ADomaine) const;

    uint32_t NombreRessource() const { return FNombreRessource; }
    bool PourGroupeDeSalles() const { return FPourGroupeDeSalles; }

private:
    struct TOptionsAjout {
        bool Cours, Disponibilites, AvecPartiesLiees, CoursExtraits, TousStatuts;
        TypeDomaine Domaine;
        uint32_t SaufCours, SaufRelation;
    };
    void Ajouter(TypeGenreRessource AGenre, uint32_t ANumero, const TOptionsAjout& AOptions);
    void AjouterCoursDeLaRessource(TypeGenreRessource AGenre, uint32_t ANumero, const TOptionsAjout& AOptions);
    void AjouterDisponibilitesDeLaRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                            const TOptionsAjout& AOptions);
    void Replier(TypeTlxSemaine& ARangee, uint32_t ASemaine, bool APremiere) const;

    TBaseXiBrv* FBase;
    bool FPourGroupeDeSalles = false;
    bool FPourSubstituts;
    uint32_t FNumeroRessource = 0;
    TypeGenreRessource FGenreRessource = Professeur;
    uint32_t FNombreRessource = 0;
};

// Working days: the number of the ARang-th working day counting from 0, JoursParSemaine (7 for
// the forms of JourDeRang) when there is none.
uint32_t JourOuvreDeRang(TBaseXiBrv* ABase, uint32_t ARang);
uint32_t JourDeRang(uint32_t ARang, const TypeJoursOuvres& AJours);
// Over the grid's working days.
uint32_t JourDeRang(TBaseXiBrv* ABase, uint32_t ARang);
// Long names of the locale's days; empty when there is no such working day.
String NomJourOuvreDeRang(TBaseXiBrv* ABase, uint32_t ARang);
String NomJour(TBaseXiBrv* ABase, uint32_t AJourGrille, bool ALong);
String NomJourDecale(uint32_t AJour, uint32_t ADecalage, bool ALong); // AJour: 1 Sunday .. 7 Saturday

// The place of the day at which a time of day (a fraction of a day) falls.
int32_t PlaceDeHeure(TBaseXiBrv* ABase, double AHeure);

// The course sheet's availability masks: each cell keeps only the five sheet flags and becomes
// 0 when it holds all five.
void NettoyerMasqueDisponibilites(TypePaireTlx& APaire);
// Marks the fortnight the course did not choose, ORs in the course's own availabilities (a
// child's father's) within ADomaine, then merges into APaire (see the .cpp).
void MajMasqueDisponibilitesCours(TBaseXiBrv* ABase, uint32_t ANumeroCours, TypePaireTlx& APaire,
                                  const TypeDomaine& ADomaine, bool AAjouter);

// One of the resource's unavailabilities or priorities (soft ones only with AAvecSouples) within
// ADomaine covers the place.
bool PlaceIndisponiblePourRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                    const TypeDomaine& ADomaine, uint32_t APlace, bool AAvecSouples);

// The order a kind's resources are shown in: teachers by name and first name, groups by their
// timetable name, classes by name, class parts by partition and name, rooms by name; nil for
// another kind.
TIndexXi* CleAffichageDuGenre(TBaseXiBrv* ABase, TypeGenreRessource AGenre);
// The rank (from 1) of the resource in that order; 0 for a resource that does not exist.
int32_t RangRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero);
int32_t RangRessourceCourante(TBaseXiBrv* ABase, TypeGenreRessource AGenre);

// Comparable kinds: two teachers, two rooms, or two of group, class, class part.
bool GenresIncomparables(TypeGenreRessource AGenre1, TypeGenreRessource AGenre2);
bool RessourcesSeRecouvrent(TBaseXiBrv* ABase, TypeGenreRessource AGenre1, uint32_t ANumero1,
                            TypeGenreRessource AGenre2, uint32_t ANumero2);
// A walk procedure over resources (TypeRessourceParcourue): a group adds the classes of its
// members, a class itself, a part its class, into the TypeEnsembleCardinal of the parameter.
bool AjouterClassesDeRessource(TBaseXiBrv* ABase, void* ARessource);
// "Professeur" ... "Salle", "???" for another value.
String NomGenreRessource(int32_t AGenre);
