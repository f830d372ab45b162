#pragma once
// The specialities of an orientation, each with its code and, when it has one, its sector of
// activity. Labels are unique within an orientation.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiOrientation;
class TXiSecteurDActivite;

struct TypeSpecialite {
    uint32_t Ident;
    String Libelle;                  // unique within the orientation
    uint32_t NumeroOrientation;      // required
    uint32_t NumeroSecteurDActivite; // 0 for none
    String CodeSpecialite;
};
TLX_RECORD(TypeSpecialite, Ident, Libelle, NumeroOrientation, NumeroSecteurDActivite, CodeSpecialite)

class TXiSpecialite_Base : public TXiClientServeur<TypeSpecialite> {
    TLX_CLASS(TXiSpecialite_Base, TXiClientServeur<TypeSpecialite>)
public:
    TXiSpecialite_Base(TXiOrientation* AOrientations, TXiSecteurDActivite* ASecteurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeSpecialite>* IndexOrientationLibelle; // unique
    TIndexComparaison<TypeSpecialite>* IndexSecteur;

protected:
    TXiOrientation* FOrientations;
    TXiSecteurDActivite* FSecteurs;
};

class TXiSpecialite : public TXiSpecialite_Base {
    TLX_CLASS(TXiSpecialite, TXiSpecialite_Base)
public:
    using TXiSpecialite_Base::TXiSpecialite_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiSpecialite(FOrientations, FSecteurs); }

    // The speciality of that label under the orientation; 0 when none.
    uint32_t ChercherSpecialite(uint32_t AOrientation, const String& ALibelle);
    // By label.
    std::vector<uint32_t> SpecialitesDeLOrientation(uint32_t AOrientation) {
        return NumerosParChamp(IndexOrientationLibelle, &TypeSpecialite::NumeroOrientation, AOrientation);
    }
    std::vector<uint32_t> SpecialitesDuSecteur(uint32_t ASecteur) {
        return NumerosParChamp(IndexSecteur, &TypeSpecialite::NumeroSecteurDActivite, ASecteur);
    }
};
