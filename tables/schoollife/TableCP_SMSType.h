#pragma once
// The text-message templates, common to the product family (kinds kept as the integers of
// their ordinals). A word between « and » in a text is a field that the sending side replaces
// by the pupil's or teacher's data. The first four predefined templates are registered when
// the initial articles find or make them and may then be neither edited nor deleted; emptying
// the table forgets them.

#include "data/valuetypes/EnumerationsMessages.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"
#include "tables/remaining/TableCP_RapportDImport.h"

struct TypeSMSTypeCP {
    uint32_t Ident;
    int32_t _OrigineCreation;   // ordinal of TypeOrigineCreationSMSType
    int32_t _GenreDestinataire; // ordinal of TypeGenreIndividuMessage
    int32_t _Categorie;         // ordinal of TypeCategorieMessage
    String Libelle;
    String Texte;
    bool ProposeParDefaut;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t _OptionsVisibilite; // visibility options, bit n for option n
};
TLX_RECORD(TypeSMSTypeCP, Ident, _OrigineCreation, _GenreDestinataire, _Categorie, Libelle, Texte, ProposeParDefaut,
           ProduitsUtilisateurs, _OptionsVisibilite)

class TXiSMSTypeCP_Base : public TXiClientServeur<TypeSMSTypeCP> {
    TLX_CLASS(TXiSMSTypeCP_Base, TXiClientServeur<TypeSMSTypeCP>)
public:
    TXiSMSTypeCP_Base();

    TIndexComparaison<TypeSMSTypeCP>* IndexDestinataireLibelle; // unique
    TIndexComparaison<TypeSMSTypeCP>* IndexCategorieLibelle;    // unique
    TIndexComparaison<TypeSMSTypeCP>* IndexDestinataireCategorieLibelle;
};

class TXiSMSTypeCP : public TXiSMSTypeCP_Base {
    TLX_CLASS(TXiSMSTypeCP, TXiSMSTypeCP_Base)
public:
    bool EstModifiable(uint32_t ANumero) override { return !FSMSTypesProteges.Contains(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !FSMSTypesProteges.Contains(ANumero); }
    // Also forgets the predefined templates.
    void Vider() override;

    void AjouterSMSTypeProtege(uint32_t ANumero) { FSMSTypesProteges.Add(ANumero); }
    const TypeEnsembleCardinal& SMSTypesProteges() const { return FSMSTypesProteges; }

    // The template of that recipient, category and label; 0 when none.
    uint32_t SMSTypeDe(TypeGenreIndividuMessage ADestinataire, TypeCategorieMessage ACategorie,
                       const String& ALibelle);
    // Each predefined template that no template of the same recipient, category and label
    // matches is made (unless only looking; not when another recipient's template of that
    // category holds the label); the first four, found or made, are registered.
    // The number of each, in the order of TypeOrigineCreationSMSType from its second value
    // (0 when none).
    std::vector<uint32_t> TrouverOuCreerSMSTypesPredefinis(bool ARechercheSeule);
    // The same for one of them, by its rank in that order (0 for a rank beyond the last).
    static constexpr size_t NombreSMSTypesPredefinis = 5;
    uint32_t TrouverOuCreerSMSTypePredefini(size_t ARang, bool ARechercheSeule);

private:
    TypeEnsembleCardinal FSMSTypesProteges;
};
