#pragma once
// The orientation items of pupils: a family request, an opinion or a decision of the class
// council, ranked among the pupil's items of the same genre, with the orientation, speciality,
// option, establishment and zone it names (each 0 for none). A pupil has at most one item of
// a genre at a rank.

#include "data/valuetypes/AvisEtVoeux.h"
#include "tables/orientation/Type_Orientation.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEleve;
class TXiEtablissement;
class TXiOption;
class TXiOrientation;
class TXiSpecialite;
class TXiZone;

struct TypeOrientationEleve {
    uint32_t Ident;
    uint32_t NumeroEleve; // required
    TypeGenreOrientation GenreOrientation;
    uint32_t Ordre; // rank among the pupil's items of the genre
    uint32_t NumeroOrientation;
    uint32_t NumeroSpecialite;
    uint32_t NumeroEtablissement; // the establishment aimed at
    uint32_t NumeroOption;
    String Commentaire;
    uint32_t NumeroZone;
    TypeAvisOrientation AvisConseil;
    TypeOrigineSaisieOrientation OrigineSaisie;
    String AvisDetaille;
};
TLX_RECORD(TypeOrientationEleve, Ident, NumeroEleve, GenreOrientation, Ordre, NumeroOrientation,
           NumeroSpecialite, NumeroEtablissement, NumeroOption, Commentaire, NumeroZone, AvisConseil,
           OrigineSaisie, AvisDetaille)

class TXiOrientationEleve_Base : public TXiClientServeur<TypeOrientationEleve> {
    TLX_CLASS(TXiOrientationEleve_Base, TXiClientServeur<TypeOrientationEleve>)
public:
    TXiOrientationEleve_Base(TXiEleve* AEleves, TXiEtablissement* AEtablissements, TXiOption* AOptions,
                             TXiOrientation* AOrientations, TXiSpecialite* ASpecialites, TXiZone* AZones);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeOrientationEleve>* IndexEleveGenreOrdre; // unique
    TIndexComparaison<TypeOrientationEleve>* IndexEtablissement;
    TIndexComparaison<TypeOrientationEleve>* IndexOption;
    TIndexComparaison<TypeOrientationEleve>* IndexOrientation;
    TIndexComparaison<TypeOrientationEleve>* IndexSpecialite;
    TIndexComparaison<TypeOrientationEleve>* IndexZone;

protected:
    TXiEleve* FEleves;
    TXiEtablissement* FEtablissements;
    TXiOption* FOptions;
    TXiOrientation* FOrientations;
    TXiSpecialite* FSpecialites;
    TXiZone* FZones;
};

class TXiOrientationEleve : public TXiOrientationEleve_Base {
    TLX_CLASS(TXiOrientationEleve, TXiOrientationEleve_Base)
public:
    using TXiOrientationEleve_Base::TXiOrientationEleve_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiOrientationEleve(FEleves, FEtablissements, FOptions, FOrientations, FSpecialites,
                                       FZones);
    }

    // The pupil's item of that genre and rank; 0 when none.
    uint32_t NumeroDOrientationEleve(uint32_t AEleve, TypeGenreOrientation AGenre, uint32_t AOrdre);
    // By genre, then rank.
    std::vector<uint32_t> OrientationsDeLEleve(uint32_t AEleve) {
        return NumerosParChamp(IndexEleveGenreOrdre, &TypeOrientationEleve::NumeroEleve, AEleve);
    }
    std::vector<uint32_t> OrientationsDeLEtablissement(uint32_t AEtablissement) {
        return NumerosParChamp(IndexEtablissement, &TypeOrientationEleve::NumeroEtablissement,
                               AEtablissement);
    }
    std::vector<uint32_t> OrientationsDeLOption(uint32_t AOption) {
        return NumerosParChamp(IndexOption, &TypeOrientationEleve::NumeroOption, AOption);
    }
    std::vector<uint32_t> OrientationsDeLOrientation(uint32_t AOrientation) {
        return NumerosParChamp(IndexOrientation, &TypeOrientationEleve::NumeroOrientation, AOrientation);
    }
    std::vector<uint32_t> OrientationsDeLaSpecialite(uint32_t ASpecialite) {
        return NumerosParChamp(IndexSpecialite, &TypeOrientationEleve::NumeroSpecialite, ASpecialite);
    }
    std::vector<uint32_t> OrientationsDeLaZone(uint32_t AZone) {
        return NumerosParChamp(IndexZone, &TypeOrientationEleve::NumeroZone, AZone);
    }
};
