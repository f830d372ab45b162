#pragma once
// The types of observation a teacher or staff member can note about a pupil. The two
// predefined types (faulty correspondence book, observation for the parents) are registered
// once made and can then be neither modified nor deleted; emptying the table forgets them.

#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

enum TypeOrigineCreationObservation : uint8_t {
    OCO_Utilisateur,
    OCO_Pre_DefautDeCarnet,
    OCO_Pre_ObservationParents
};
TLX_ENUM(TypeOrigineCreationObservation, OCO_Utilisateur, OCO_Pre_DefautDeCarnet, OCO_Pre_ObservationParents)

enum TypeGenreObservationVS : uint8_t { OVS_DefautCarnet, OVS_ObservationParent, OVS_Autres };
TLX_ENUM(TypeGenreObservationVS, OVS_DefautCarnet, OVS_ObservationParent, OVS_Autres)

struct TypeObservation {
    uint32_t Ident;
    String Libelle; // unique within the genre
    TypeOrigineCreationObservation OrigineCreation;
    TypeGenreObservationVS GenreObservation;
};
TLX_RECORD(TypeObservation, Ident, Libelle, OrigineCreation, GenreObservation)

class TXiObservation_Base : public TXiClientServeur<TypeObservation> {
    TLX_CLASS(TXiObservation_Base, TXiClientServeur<TypeObservation>)
public:
    TXiObservation_Base();

    TIndexComparaison<TypeObservation>* IndexGenreLibelle; // unique
    TIndexComparaison<TypeObservation>* IndexOrigine;      // the predefined types, unique
};

class TXiObservation : public TXiObservation_Base {
    TLX_CLASS(TXiObservation, TXiObservation_Base)
public:
    void RemplirArticleDefaut(TypeObservation& ARecord) override;
    TypeModeIndexation FiltreIndex(const TypeObservation& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    bool EstModifiable(uint32_t ANumero) override { return ObservationEstLibre(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return ObservationEstLibre(ANumero); }
    // Also forgets the protected types.
    void Vider() override;

    // The predefined type of the origin; 0 for OCO_Utilisateur or none.
    uint32_t ObservationDOrigine(TypeOrigineCreationObservation AOrigine);
    uint32_t ObservationDefautDeCarnet() { return ObservationDOrigine(OCO_Pre_DefautDeCarnet); }
    // By label.
    std::vector<uint32_t> ObservationsDeGenre(TypeGenreObservationVS AGenre) {
        return NumerosParChamp(IndexGenreLibelle, &TypeObservation::GenreObservation, AGenre);
    }
    void ProtegerObservation(uint32_t ANumero) { FProtegees.Add(ANumero); }
    bool ObservationEstLibre(uint32_t ANumero) const { return !FProtegees.Contains(ANumero); }

private:
    TypeEnsembleCardinal FProtegees;
};
