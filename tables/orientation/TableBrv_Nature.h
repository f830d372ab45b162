#pragma once
// The natures of an orientation decision (apprenticeship, passage to the next level, repeating
// a year, reorientation, working life) with their display order. Five are predefined, found or
// made by the base's initial articles, and can be neither modified nor deleted; users add their
// own. Labels are unique.

#include "tables/pattern/TablePattern.h"

#include <vector>

// Scoped: the levels' origins have values of the same names.
enum class TypeOrigineCreationNature : uint8_t {
    OCN_Utilisateur,
    OCN_Pre_Apprentissage,
    OCN_Pre_Passage,
    OCN_Pre_Redoublement,
    OCN_Pre_ReOrientation,
    OCN_Pre_VieActive
};
TLX_ENUM(TypeOrigineCreationNature, TypeOrigineCreationNature::OCN_Utilisateur,
         TypeOrigineCreationNature::OCN_Pre_Apprentissage, TypeOrigineCreationNature::OCN_Pre_Passage,
         TypeOrigineCreationNature::OCN_Pre_Redoublement, TypeOrigineCreationNature::OCN_Pre_ReOrientation,
         TypeOrigineCreationNature::OCN_Pre_VieActive)

struct TypeNature {
    uint32_t Ident;
    TypeOrigineCreationNature OrigineCreation;
    String Libelle; // unique
    uint32_t Ordre; // display order
};
TLX_RECORD(TypeNature, Ident, OrigineCreation, Libelle, Ordre)

class TXiNature_Base : public TXiClientServeur<TypeNature> {
    TLX_CLASS(TXiNature_Base, TXiClientServeur<TypeNature>)
public:
    TXiNature_Base();

    TIndexComparaison<TypeNature>* IndexLibelle; // unique
    TIndexComparaison<TypeNature>* IndexOrdre;   // by order, then label
    TIndexComparaison<TypeNature>* IndexOrigine; // the predefined natures, unique
};

class TXiNature : public TXiNature_Base {
    TLX_CLASS(TXiNature, TXiNature_Base)
public:
    using TXiNature_Base::TXiNature_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiNature; }
    TypeModeIndexation FiltreIndex(const TypeNature& ARecord) override {
        return ModeIndexOrigineCreation(uint32_t(ARecord.OrigineCreation));
    }
    // Only an existing user-made nature.
    bool EstModifiable(uint32_t ANumero) override { return EstNatureUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstNatureUtilisateur(ANumero); }
    bool EstNatureUtilisateur(uint32_t ANumero) const;

    // 0 when none.
    uint32_t NatureDeLibelle(const String& ALibelle);
    // The predefined nature of the origin; 0 for OCN_Utilisateur or none.
    uint32_t NatureDOrigine(TypeOrigineCreationNature AOrigine);
    // The five predefined natures: by origin, else by label (which then takes the origin), else
    // (unless only looking) created after the natures there are. Their numbers in the order of
    // the origins (0 when none).
    std::vector<uint32_t> TrouverOuCreerNaturesPredefinies(bool ARechercheSeule);

    // The label of a predefined nature as a new base writes it; empty for OCN_Utilisateur.
    static String LibelleNaturePredefinie(TypeOrigineCreationNature AOrigine);
    // The predefined origin of a label, trimmed and compared ignoring case in the user's
    // locale; OCN_Utilisateur when none. For natures read from layouts that had none.
    static TypeOrigineCreationNature OrigineDeLibelleNature(const String& ALibelle);
};
