#include "tables/messaging/TableCP_MailType.h"

#include "data/valuetypes/EnumerationsMessages.h"

TLX_CLASS_IMPL(TXiMailTypeCP_Base)
TLX_CLASS_IMPL(TXiMailTypeCP)

TXiMailTypeCP_Base::TXiMailTypeCP_Base() {
    IndexCategorieLibelle = DeclarerIndex(true, {u"_Categorie", u"Libelle"});
}

uint32_t TXiMailTypeCP::MailTypeDe(TypeCategorieModeleMail ACategorie, const String& ALibelle) {
    TypeMailTypeCP cle{};
    cle._Categorie = CategorieEnEntier(ACategorie);
    cle.Libelle = ALibelle;
    return IndexCategorieLibelle->Chercher(cle, 2);
}

std::vector<uint32_t> TXiMailTypeCP::NumerosMailTypesDeCategorie(TypeCategorieModeleMail ACategorie) {
    return NumerosParChamp(IndexCategorieLibelle, &TypeMailTypeCP::_Categorie, CategorieEnEntier(ACategorie));
}

TypeCategorieModeleMail TXiMailTypeCP::CategorieDe(const TypeMailTypeCP& AMailType) {
    return TypeCategorieModeleMail(OrdinalDEnumere(AMailType._Categorie, TypeInfo<TypeCategorieModeleMail>()));
}
