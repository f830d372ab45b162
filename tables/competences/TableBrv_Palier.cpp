#include "tables/competences/TableBrv_Palier.h"

TLX_CLASS_IMPL(TXiPalier_Base)
TLX_CLASS_IMPL(TXiPalier)

TXiPalier_Base::TXiPalier_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexCode = DeclarerIndex(true, {u"Code"});
    IndexOrdre = DeclarerIndex(true, {u"Ordre"});
    IndexIdLPC = DeclarerIndexFiltre({u"IdLPC"});
}

uint32_t TXiPalier::ChercherParCode(const String& ACode) {
    TypePalier cle{};
    cle.Code = ACode;
    return IndexCode->Chercher(cle);
}

uint32_t TXiPalier::ChercherParOrdre(int32_t AOrdre) {
    TypePalier cle{};
    cle.Ordre = AOrdre;
    return IndexOrdre->Chercher(cle);
}

std::vector<uint32_t> TXiPalier::NumerosParOrdre() {
    std::vector<uint32_t> numeros;
    numeros.reserve(NombreArticles());
    auto parcours = IndexOrdre->GetEnumerator();
    while (parcours.Suivant()) numeros.push_back(parcours.Numero());
    return numeros;
}
