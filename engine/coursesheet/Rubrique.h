#pragma once
// The lines of a course sheet: one rubric per subject, teacher, group, class, class part and
// room that the sheet's courses use, with the number of those courses that use it. The list
// keeps six lists, one per kind, each sorted by resource number then complementary information
// (a subject's modality), found by binary search; it owns its rubrics.

#include "data/valuetypes/GenreRessource.h"
#include "engine/occupation/WinDispo.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

enum TypeGenreRubrique : uint8_t { RubMatiere, RubProfesseur, RubGroupe, RubClasse, RubPartie, RubSalle };
TLX_ENUM(TypeGenreRubrique, RubMatiere, RubProfesseur, RubGroupe, RubClasse, RubPartie, RubSalle)
inline constexpr size_t NombreGenresRubrique = 6;

// The two timetables of a resource, one per week of a fortnight.
using TypeTLXRessource = TypePaireTlx;

// Subjects and teachers are teachers' rubrics.
TypeGenreRessource GenreRessourceDeRubrique(TypeGenreRubrique AGenre);
TypeGenreRubrique GenreRubriqueDeRessource(TypeGenreRessource AGenre);

// A resource associated with a rubric: its kind in the top 32 bits, its number below.
inline uint64_t CleRessourceAssociee(TypeGenreRessource AGenre, uint32_t ANumero) {
    return uint64_t(AGenre) << 32 | ANumero;
}

class TRubrique {
public:
    TRubrique() = default;
    TRubrique(TypeGenreRubrique AGenre, uint32_t ANumeroRessource, uint32_t AInfoComplementaire)
        : NumeroRessource(ANumeroRessource), InfoComplementaire(AInfoComplementaire), GenreRubrique(AGenre) {}

    TypeGenreRessourceEtNumero GetRessource() const {
        return InitGenreRessourceEtNumero(GenreRessourceDeRubrique(GenreRubrique), NumeroRessource);
    }

    uint32_t NumeroRessource = 0;    // 0: the empty rubric of its kind
    uint32_t InfoComplementaire = 0; // a subject's modality
    TypeGenreRubrique GenreRubrique = RubMatiere;
    int32_t NombreCoursAssocies = 0;
    TypeTLXRessource TLXRubrique;
    bool SurRemplacementRessource = false;
    std::vector<uint64_t> RessourcesAssociees;
};

class TListeRubriques {
public:
    TListeRubriques() = default;
    TListeRubriques(const TListeRubriques&) = delete;
    TListeRubriques& operator=(const TListeRubriques&) = delete;

    TRubrique* ChercherRubrique(TypeGenreRubrique AGenreRubrique, uint32_t ANumeroRessource,
                                uint32_t AInfoComplementaire) const;
    // 1-based position of (resource, information 0) in its kind; 0 when absent.
    int32_t ChercherNumeroRubriqueDansGenre(TypeGenreRubrique AGenreRubrique, uint32_t ANumeroRessource) const;
    int32_t NombreRubriquesDuGenre(TypeGenreRubrique AGenre) const { return int32_t(FStockageParGenre[AGenre].size()); }
    int32_t NombreRubriques() const;
    // All kinds in kind order, or one kind.
    std::vector<TRubrique*> ListeRubriques() const;
    std::vector<TRubrique*> ListeRubriquesDuGenre(TypeGenreRubrique AGenre) const;
    // The rubric at 1-based position ANumero of the kind; none for 0 or beyond.
    TRubrique* RubriqueNumeroDuGenre(int32_t ANumero, TypeGenreRubrique AGenre) const;
    // 1-based position of the rubric of the same key; 0 when absent.
    int32_t NumeroDeLaRubriqueDansLeGenre(const TRubrique& ARubrique) const;
    // The rubric of that key gains ARubrique's count and ARubrique is freed, or ARubrique goes
    // in at its place; the rubric kept is returned.
    TRubrique* InsererElement(std::unique_ptr<TRubrique> ARubrique);
    // Counted once more, or created with count 1.
    TRubrique* InsererElement(TypeGenreRubrique AGenreRubrique, uint32_t ANumeroRessource, uint32_t AInfoComplementaire);
    // Counted down (not below 0); freed when the count is 0 or with ASuppressionGlobale.
    void SupprimerElement(TypeGenreRubrique AGenreRubrique, uint32_t ANumeroRessource, uint32_t AInfoComplementaire,
                          bool ASuppressionGlobale);
    // Taken out without being freed: the caller owns it; none when absent.
    std::unique_ptr<TRubrique> ExtraireElement(const TRubrique& ARubrique);
    void ViderRubriques();
    void ViderRubriquesDuGenre(TypeGenreRubrique AGenre) { FStockageParGenre[AGenre].clear(); }

private:
    using TypeListeTRubriques = std::vector<std::unique_ptr<TRubrique>>;
    // Where the key is, or would go.
    bool Position(TypeGenreRubrique AGenre, uint32_t ANumero, uint32_t AInfo, size_t& APosition) const;
    void Inserer(TypeListeTRubriques& AListe, size_t APosition, std::unique_ptr<TRubrique> ARubrique);

    std::array<TypeListeTRubriques, NombreGenresRubrique> FStockageParGenre;
};
