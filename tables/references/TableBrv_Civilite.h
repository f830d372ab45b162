#pragma once
// The civilities people are addressed with ("Mme"...), four of them predefined. The
// predefined rows are found or made when a base is created or loaded, and are then neither
// modified nor deleted.

#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationCivilite : uint8_t { OCC_Utilisateur, OCC_Pre_Monsieur, OCC_Pre_Mademoiselle, OCC_Pre_Madame,
                                             OCC_Pre_MonsieurMadame };
TLX_ENUM(TypeOrigineCreationCivilite, OCC_Utilisateur, OCC_Pre_Monsieur, OCC_Pre_Mademoiselle, OCC_Pre_Madame,
         OCC_Pre_MonsieurMadame)

enum TypePaysDistribution : uint8_t;

struct TypeCivilite {
    uint32_t Ident;
    TypeOrigineCreationCivilite OrigineCreation;
    String Nom; // as written, e.g. "Mme"
};
TLX_RECORD(TypeCivilite, Ident, OrigineCreation, Nom)

class TXiCivilite_Base : public TXiClientServeur<TypeCivilite> {
    TLX_CLASS(TXiCivilite_Base, TXiClientServeur<TypeCivilite>)
public:
    TXiCivilite_Base();

    TIndexComparaison<TypeCivilite>* IndexNom;     // unique
    TIndexComparaison<TypeCivilite>* IndexOrigine; // the predefined rows alone
};

class TXiCivilite : public TXiCivilite_Base {
    TLX_CLASS(TXiCivilite, TXiCivilite_Base)
public:
    // The stored layouts whose civilities are recognised by their label.
    static constexpr uint32_t FormatTlxAvant16 = 2;
    static constexpr uint32_t FormatNotesAvant12 = 3;

    TypeModeIndexation FiltreIndex(const TypeCivilite& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    void RemplirArticleDefaut(TypeCivilite& ARecord) override;
    bool EstModifiable(uint32_t ANumero) override { return !FNumerosPredefinis.Contains(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !FNumerosPredefinis.Contains(ANumero); }
    void Vider() override;

    // The civility of that name (ignoring case; with AToleranceAccents, also accents and
    // surrounding blanks, the first candidate of the name index alone); 0 when none.
    uint32_t ChercherParNom(const String& ANom, bool AToleranceAccents = false);
    // The civility exists and its name is not blank.
    bool ANomRenseigne(uint32_t ANumero) const;

    const TypeEnsembleCardinal& NumerosPredefinis() const { return FNumerosPredefinis; }
    void AjouterNumeroPredefini(uint32_t ANumero) { FNumerosPredefinis.Add(ANumero); }

    // The current label of each predefined origin ("M.", "Mlle", "Mme", "M. et Mme"); empty
    // for the user's.
    static String LibelleOrigineCreation(TypeOrigineCreationCivilite AOrigine);
    // The predefined origin whose current label the text is (trimmed, ignoring case), else
    // OCC_Utilisateur.
    static TypeOrigineCreationCivilite OrigineCreationDepuisTexte(const String& ATexte);
    // The origin of a civility read from an older stored layout (AGenreFormat: 2 or 3), by the
    // labels of the distribution country.
    static TypeOrigineCreationCivilite OrigineCreationDepuisTexteParPays(const String& ATexte, uint32_t AGenreFormat);
    static TypeOrigineCreationCivilite OrigineCreationDepuisTexteParPays(const String& ATexte, uint32_t AGenreFormat,
                                                                         TypePaysDistribution APays);

    // Finds or makes the four predefined rows, in their order: by origin, else a civility of
    // the label (then given the origin), else (unless only looking) a new one; each becomes
    // predefined. With ARenommerMonsieurMadame (a base of this product before 16.00), an
    // existing row of OCC_Pre_MonsieurMadame takes the current label.
    void TrouverOuCreerPredefinies(bool ARechercheSeule, bool ARenommerMonsieurMadame);

private:
    TypeEnsembleCardinal FNumerosPredefinis;
};
