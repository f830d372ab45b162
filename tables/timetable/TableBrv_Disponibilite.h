#pragma once
// The availabilities of teachers, classes, rooms and courses: a range of grid places in a set of
// weeks carrying a wish, a soft or hard unavailability, or a priority. The rows of one article
// may overlap.

#include "data/valuetypes/EnumerationsCours.h"
#include "foundation/calendar/Domaine.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiClasse;
class TXiCours;
class TXiProfesseur;
class TXiSalle;

enum TypeGenreDisponibilite : uint8_t {
    GD_Voeu,
    GD_IndisponibiliteSouple,
    GD_IndisponibiliteDure,
    GD_Priorite1,
    GD_Priorite2
};
TLX_ENUM(TypeGenreDisponibilite, GD_Voeu, GD_IndisponibiliteSouple, GD_IndisponibiliteDure, GD_Priorite1,
         GD_Priorite2)

struct TypeDisponibilite {
    uint32_t Ident;
    TypeGenreArticleDispo GenreArticle;
    uint32_t NumeroArticle; // in the table of its kind
    uint32_t PlaceDebut;
    uint32_t PlaceFin; // included
    TypeGenreDisponibilite GenreDisponibilite;
    TypeDomaine DomaineDisponibilite;
};
TLX_RECORD(TypeDisponibilite, Ident, GenreArticle, NumeroArticle, PlaceDebut, PlaceFin, GenreDisponibilite,
           DomaineDisponibilite)

class TXiDisponibilite_Base : public TXiClientServeur<TypeDisponibilite> {
    TLX_CLASS(TXiDisponibilite_Base, TXiClientServeur<TypeDisponibilite>)
public:
    TXiDisponibilite_Base(TXiClasse* AClasses, TXiCours* ACours, TXiProfesseur* AProfesseurs, TXiSalle* ASalles);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeDisponibilite>* IndexArticleGenre; // GenreArticle, NumeroArticle, GenreDisponibilite

    std::vector<uint32_t> NumerosDisponibilitesDeLArticle(uint32_t AArticle, TypeGenreArticleDispo AGenre);
    std::vector<uint32_t> NumerosDisponibilitesDuGenreArticle(TypeGenreArticleDispo AGenre) {
        return NumerosParChamp(IndexArticleGenre, &TypeDisponibilite::GenreArticle, AGenre);
    }
    // The rows whose weeks meet the domain.
    std::vector<uint32_t> NumerosDisponibilitesDeLArticleSurDomaine(uint32_t AArticle, TypeGenreArticleDispo AGenre,
                                                                    const TypeDomaine& ADomaine);
    std::vector<uint32_t> NumerosDisponibilitesDeGenreSurDomaine(uint32_t AArticle, TypeGenreArticleDispo AGenre,
                                                                 TypeGenreDisponibilite AGenreDisponibilite,
                                                                 const TypeDomaine& ADomaine);

protected:
    TXiClasse* FClasses;
    TXiCours* FCours;
    TXiProfesseur* FProfesseurs;
    TXiSalle* FSalles;
};

class TXiDisponibilite : public TXiDisponibilite_Base {
    TLX_CLASS(TXiDisponibilite, TXiDisponibilite_Base)
public:
    using TXiDisponibilite_Base::TXiDisponibilite_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiDisponibilite(FClasses, FCours, FProfesseurs, FSalles);
    }
};
