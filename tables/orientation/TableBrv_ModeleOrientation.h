#pragma once
// The templates of the orientation statistics of a class: each a named layout of the 15
// columns (display rank, visibility and one width per screen size). Five are predefined,
// found or made by the base's initial articles with their own layouts, and can be neither
// modified nor deleted; users add their own. Labels are unique.

#include "data/valuetypes/GenreTailleColonne.h"
#include "tables/orientation/Type_ColonneStatOrientationClasse.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

enum TypeOrigineCreationModeleOrientation : uint8_t {
    OCMO_Utilisateur,
    OCMO_Pre_Standard,
    OCMO_Pre_CSP,
    OCMO_Pre_Secteur,
    OCMO_Pre_EtablissementOrigine,
    OCMO_Pre_FillesGarcons
};
TLX_ENUM(TypeOrigineCreationModeleOrientation, OCMO_Utilisateur, OCMO_Pre_Standard, OCMO_Pre_CSP,
         OCMO_Pre_Secteur, OCMO_Pre_EtablissementOrigine, OCMO_Pre_FillesGarcons)

using TypeTableauRangColonnesOrientation = TTableauIndexe<TypeColonneStatOrientationClasse, uint32_t>;
using TypeTableauVisibliteColonnesOrientation = TTableauIndexe<TypeColonneStatOrientationClasse, bool>;
// The screen size varies fastest.
using TypeTableauLargeurColonnesOrientation =
    TTableauIndexe<TypeColonneStatOrientationClasse, TTableauIndexe<TypeGenreTailleColonne, int32_t>>;

struct TypeModeleOrientation {
    uint32_t Ident;
    TypeOrigineCreationModeleOrientation OrigineCreation;
    String Libelle;                                // unique
    TypeTableauRangColonnesOrientation TabRangCol; // 1 to 15
    TypeTableauVisibliteColonnesOrientation TabVisibleCol;
    TypeTableauLargeurColonnesOrientation TabLargeurCol;
};
TLX_RECORD(TypeModeleOrientation, Ident, OrigineCreation, Libelle, TabRangCol, TabVisibleCol, TabLargeurCol)

// The title of each column.
extern const TTableauIndexe<TypeColonneStatOrientationClasse, const char16_t*> TitresColonnesStatOrientation;
// The width of each column at each screen size in a new template.
extern const TypeTableauLargeurColonnesOrientation LargeursParDefautColonnesStatOrientation;

class TXiModeleOrientation_Base : public TXiClientServeur<TypeModeleOrientation> {
    TLX_CLASS(TXiModeleOrientation_Base, TXiClientServeur<TypeModeleOrientation>)
public:
    TXiModeleOrientation_Base();

    TIndexComparaison<TypeModeleOrientation>* IndexLibelle; // unique
    TIndexComparaison<TypeModeleOrientation>* IndexOrigine; // the predefined templates, unique
};

class TXiModeleOrientation : public TXiModeleOrientation_Base {
    TLX_CLASS(TXiModeleOrientation, TXiModeleOrientation_Base)
public:
    using TXiModeleOrientation_Base::TXiModeleOrientation_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiModeleOrientation; }
    // Columns in enumeration order, all visible, at the default widths.
    void RemplirArticleDefaut(TypeModeleOrientation& ARecord) override;
    TypeModeIndexation FiltreIndex(const TypeModeleOrientation& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // Only an existing user-made template.
    bool EstModifiable(uint32_t ANumero) override { return EstModeleUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstModeleUtilisateur(ANumero); }
    bool EstModeleUtilisateur(uint32_t ANumero) const;

    // 0 when none.
    uint32_t ChercherParLibelle(const String& ALibelle);
    // The predefined template of the origin; 0 for OCMO_Utilisateur or none.
    uint32_t ModeleDOrigine(TypeOrigineCreationModeleOrientation AOrigine);
    // The five predefined templates, in the order of their origins (0 when none). Each is
    // found by origin; else, unless only looking: "Standard" of its label takes the origin,
    // every column visible at the default widths, its ranks kept; "CSP" and "Secteur" of
    // their labels take the origin, their columns kept; the two others of their labels stay
    // user templates (and the predefined one is then missing). A template not found is made
    // with its own layout.
    std::vector<uint32_t> TrouverOuCreerModelesPredefinis(bool ARechercheSeule);
    // The layout a predefined template is made with: the default article, its label, its
    // origin and its column ranks.
    TypeModeleOrientation ModelePredefini(TypeOrigineCreationModeleOrientation AOrigine);

    // The label of a predefined template; empty for OCMO_Utilisateur.
    static String LibelleModelePredefini(TypeOrigineCreationModeleOrientation AOrigine);
    // The predefined origin of a label, trimmed and compared ignoring case in the user's
    // locale: "Standard", "CSP" and "Secteur" only; OCMO_Utilisateur otherwise. For templates
    // read from layouts that had no origin.
    static TypeOrigineCreationModeleOrientation OrigineDeLibelleModeleOrientation(const String& ALibelle);
};
