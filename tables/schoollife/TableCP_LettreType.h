#pragma once
// The letter templates, common to the product family: the product-specific kinds (origin,
// category, recipient, target) are kept as the integers of their ordinals. A template's
// document is an external file of the base, its heading a letter heading. The predefined
// templates are registered when the base's initial articles find or make them; they may be
// edited but never deleted, and emptying the table forgets them.

#include "data/valuetypes/EnumerationsMessages.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"
#include "tables/remaining/TableCP_RapportDImport.h"

#include <span>
#include <vector>

class TXiEntete;
class TXiFichierExterne;

struct TypeLettreTypeCP {
    uint32_t Ident;
    int32_t _OrigineCreation; // ordinal of TypeOrigineCreationLettreType
    String Libelle;
    int32_t _Categorie;               // ordinal of TypeCategorieMessage
    uint32_t IdentLettreTypeSuivante; // the reminder's template, by ident; 0 when none
    uint32_t DelaiLettreTypeSuivante;
    uint32_t NumeroFichierExterne; // the document
    TDateTime DateCreation;
    int32_t _GenreDestinataire; // ordinal of TypeGenreIndividuMessage: who receives it
    int32_t _GenreCible;        // ordinal of TypeGenreIndividuMessage: whom it is about
    bool ProposeeParDefaut;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t _OptionsVisibilite; // visibility options, bit n for option n
    bool FichierPresent;
    bool EstExtrait;
    uint32_t NumeroEntete; // 0 when none
};
TLX_RECORD(TypeLettreTypeCP, Ident, _OrigineCreation, Libelle, _Categorie, IdentLettreTypeSuivante,
           DelaiLettreTypeSuivante, NumeroFichierExterne, DateCreation, _GenreDestinataire, _GenreCible,
           ProposeeParDefaut, ProduitsUtilisateurs, _OptionsVisibilite, FichierPresent, EstExtrait, NumeroEntete)

class TXiLettreTypeCP_Base : public TXiClientServeur<TypeLettreTypeCP> {
    TLX_CLASS(TXiLettreTypeCP_Base, TXiClientServeur<TypeLettreTypeCP>)
public:
    TXiLettreTypeCP_Base(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes);

    void DeclarerReferencements() override;

    TXiEntete* Entetes() const { return FEntetes; }
    TXiFichierExterne* FichiersExternes() const { return FFichiersExternes; }

    TIndexComparaison<TypeLettreTypeCP>* IndexLibelle;
    TIndexComparaison<TypeLettreTypeCP>* IndexLibelleDestinataire; // unique
    TIndexComparaison<TypeLettreTypeCP>* IndexCategorieLibelle;
    TIndexComparaison<TypeLettreTypeCP>* IndexDestinataireCategorieLibelle;
    TIndexComparaison<TypeLettreTypeCP>* IndexDestinataireOrigine;
    TIndexComparaison<TypeLettreTypeCP>* IndexEntete;
    TIndexComparaison<TypeLettreTypeCP>* IndexFichierExterne;
    TIndexComparaison<TypeLettreTypeCP>* IndexLettreTypeSuivante;

private:
    TXiEntete* FEntetes;
    TXiFichierExterne* FFichiersExternes;
};

// A predefined letter template as the initial articles make it.
struct TLettreTypePredefinie {
    const char16_t* Libelle;
    const char16_t* NomFichier; // its document, looked for among the templates, then the originals
    TypeOrigineCreationLettreType Origine;
    TypeCategorieMessage Categorie;
    TypeGenreIndividuMessage Destinataire;
    TypeGenreIndividuMessage Cible;
    TypeProduitVeltrane Produit;
    uint32_t OptionsVisibilite;
};

class TXiLettreTypeCP : public TXiLettreTypeCP_Base {
    TLX_CLASS(TXiLettreTypeCP, TXiLettreTypeCP_Base)
public:
    using TXiLettreTypeCP_Base::TXiLettreTypeCP_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiLettreTypeCP(Entetes(), FichiersExternes()); }
    // The predefined templates may be edited, not deleted.
    bool EstSupprimable(uint32_t ANumero) override { return !FLettresTypesProtegees.Contains(ANumero); }
    // Also forgets the predefined templates.
    void Vider() override;

    void AjouterLettreTypeProtegee(uint32_t ANumero) { FLettresTypesProtegees.Add(ANumero); }
    const TypeEnsembleCardinal& LettresTypesProtegees() const { return FLettresTypesProtegees; }

    // The templates whose follow-up is the template of that ident, in the table's own order;
    // with 0, every template without follow-up.
    std::vector<uint32_t> LettresTypesPrecedentes(uint32_t AIdent);
    // The name under which a template's document file is made: the label, unchanged.
    static String NomFichierLettreType(const String& ALibelle) { return ALibelle; }
    // The template of that recipient and origin; 0 when none.
    uint32_t LettreTypeDeDestinataireEtOrigine(TypeGenreIndividuMessage ADestinataire,
                                               TypeOrigineCreationLettreType AOrigine);
    // The template of that label and recipient; 0 when none.
    uint32_t LettreTypeDeLibelleEtDestinataire(const String& ALibelle, TypeGenreIndividuMessage ADestinataire);

    // The predefined templates of the product family, in the order the initial articles make
    // them.
    static std::span<const TLettreTypePredefinie> LettresTypesPredefinies();

private:
    TypeEnsembleCardinal FLettresTypesProtegees;
};
