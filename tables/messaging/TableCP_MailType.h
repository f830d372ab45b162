#pragma once
// The mail templates, common to the product family: a subject line and a body under a label,
// filed in a category (kept as the integer of its ordinal), with the products whose users may
// use the template and the places where it is visible. Labels are unique within a category.

#include "tables/messaging/Type_CategorieModeleMail.h"
#include "tables/pattern/TablePattern.h"
#include "tables/remaining/TableCP_RapportDImport.h"

#include <vector>

enum TypeOrigineCreationMailType : uint8_t { OCMT_Utilisateur };
TLX_ENUM(TypeOrigineCreationMailType, OCMT_Utilisateur)

struct TypeMailTypeCP {
    uint32_t Ident;
    int32_t _OrigineCreation; // ordinal of TypeOrigineCreationMailType
    int32_t _Categorie;       // ordinal of TypeCategorieModeleMail
    String Libelle;
    String Objet;
    String Texte;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t _OptionsVisibilite; // visibility options, bit n for option n
};
TLX_RECORD(TypeMailTypeCP, Ident, _OrigineCreation, _Categorie, Libelle, Objet, Texte, ProduitsUtilisateurs,
           _OptionsVisibilite)

class TXiMailTypeCP_Base : public TXiClientServeur<TypeMailTypeCP> {
    TLX_CLASS(TXiMailTypeCP_Base, TXiClientServeur<TypeMailTypeCP>)
public:
    TXiMailTypeCP_Base();

    TIndexComparaison<TypeMailTypeCP>* IndexCategorieLibelle; // unique
};

class TXiMailTypeCP : public TXiMailTypeCP_Base {
    TLX_CLASS(TXiMailTypeCP, TXiMailTypeCP_Base)
public:
    // The template of that category and label; 0 when none. ERangeError for a category
    // outside the enumeration.
    uint32_t MailTypeDe(TypeCategorieModeleMail ACategorie, const String& ALibelle);
    // The templates of a category, by label.
    std::vector<uint32_t> NumerosMailTypesDeCategorie(TypeCategorieModeleMail ACategorie);
    // The row's category as the enumeration: ERangeError "Valeur hors limites" when the stored
    // integer is outside it.
    static TypeCategorieModeleMail CategorieDe(const TypeMailTypeCP& AMailType);
};
