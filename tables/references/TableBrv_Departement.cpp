#include "tables/references/TableBrv_Departement.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiDepartement_Base)
TLX_CLASS_IMPL(TXiDepartement)

TXiDepartement_Base::TXiDepartement_Base() {
    IndexCode = DeclarerIndex(true, {u"Code"});
}

String TXiDepartement::NormaliserCode(const String& ATexte) {
    String code = AnsiUpperCase(Trim(ATexte));
    // Digits only: a sign or a hexadecimal prefix would not make a department's number.
    const bool numerique =
        !code.empty() && std::all_of(code.begin(), code.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    if (numerique && code.size() < 3) code.insert(0, 3 - code.size(), u'0');
    return code;
}

uint32_t TXiDepartement::ChercherParCode(const String& ACode) {
    TypeDepartement cle{};
    cle.Code = ACode;
    return IndexCode->Chercher(cle);
}

String TXiDepartement::CodeDeDepartement(uint32_t ANumero) const {
    TArticle<TypeDepartement>* article;
    return TryGetArticle(ANumero, article) ? article->Contenu().Code : String();
}
