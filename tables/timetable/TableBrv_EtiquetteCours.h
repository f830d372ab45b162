#pragma once
// The tags of lessons: why a lesson was cancelled, moved, replaced or otherwise changed, one
// per reason, with the text each kind of resource sees. Seventeen tags are predefined; the ones
// registered as protected may be renamed but not deleted (the set follows the base's
// transactions).

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "tables/pattern/TablePattern.h"

class TEnsembleNumerosArticles;

using TypeLibellesEtiquettesParGenre = TTableauIndexe<TypeGenreRessource, String>;

struct TypeEtiquetteCours {
    uint32_t Ident;
    TypeOrigineCreationEtiquetteCours OrigineCreation;
    String Raison;
    String Code;
    TypeLibellesEtiquettesParGenre Libelles; // the text shown to each kind of resource
};
TLX_RECORD(TypeEtiquetteCours, Ident, OrigineCreation, Raison, Code, Libelles)

class TXiEtiquetteCours_Base : public TXiClientServeur<TypeEtiquetteCours> {
    TLX_CLASS(TXiEtiquetteCours_Base, TXiClientServeur<TypeEtiquetteCours>)
public:
    TXiEtiquetteCours_Base();

    TIndexComparaison<TypeEtiquetteCours>* IndexRaison;  // unique
    TIndexComparaison<TypeEtiquetteCours>* IndexOrigine; // the predefined tags alone
};

class TXiEtiquetteCours : public TXiEtiquetteCours_Base {
    TLX_CLASS(TXiEtiquetteCours, TXiEtiquetteCours_Base)
public:
    static constexpr uint32_t NombreEtiquettesPredefinies = 17;

    TXiEtiquetteCours();

    TypeModeIndexation FiltreIndex(const TypeEtiquetteCours& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    bool EstSupprimable(uint32_t ANumero) override;

    void ProtegerEtiquette(uint32_t ANumero);
    // The tag of that origin; 0 when none.
    uint32_t GetNumeroStd(TypeOrigineCreationEtiquetteCours AOrigine);
    // Empty for a missing tag.
    String GetRaison(uint32_t ANumero) const { return GetArticle(ANumero, 2)->Contenu().Raison; }
    String GetLibelleDuGenre(uint32_t ANumero, TypeGenreRessource AGenre) const {
        return GetArticle(ANumero, 2)->Contenu().Libelles[AGenre];
    }
    // Empty for OCEC_Utilisateur.
    String GetRaisonStd(TypeOrigineCreationEtiquetteCours AOrigine);
    String GetLibelleStdDuGenre(TypeOrigineCreationEtiquetteCours AOrigine, TypeGenreRessource AGenre);
    static TypeOrigineCreationEtiquetteCours OrigineEtiquetteDuStatutMotif(TypeStatutMotif AStatut);
    // The default texts of a predefined origin (1 to 17) in a row of that origin: reason, code
    // and the texts of teachers, classes and rooms; nothing else is set.
    static void TextesPredefinis(TypeOrigineCreationEtiquetteCours AOrigine, TypeEtiquetteCours& AEtiquette);
    // Finds or makes the seventeen predefined tags and protects them: by origin (outside the
    // loading of a base, a tag whose reason differs takes the default one back), else by reason
    // (then given the origin), else created with the default texts.
    void TrouverOuCreerEtiquettesPredefinies(bool ARechercheSeule, bool AChargementBase);

private:
    TEnsembleNumerosArticles* FEtiquettesProtegees; // the table's hook owns it
};
