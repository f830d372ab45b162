#include "tables/references/TableBrv_Pays.h"

#include "tables/pattern/RechercheTolerante.h"

TLX_CLASS_IMPL(TXiPays_Base)
TLX_CLASS_IMPL(TXiPays)

TXiPays_Base::TXiPays_Base() {
    IndexNom = DeclarerIndex(true, {u"Nom"});
    IndexCode = DeclarerIndex(false, {u"Code"});
    IndexNationalite = DeclarerIndex(true, {u"Nationalite"});
}

uint32_t TXiPays::ChercherParNom(const String& ANom, bool AToleranceAccents) {
    if (AToleranceAccents) return ChercherParNomTolerant<TypePays, &TypePays::Nom>(IndexNom, ANom);
    TypePays cle{};
    cle.Nom = ANom;
    return IndexNom->Chercher(cle);
}

uint32_t TXiPays::ChercherParNationalite(const String& ANationalite, bool AToleranceAccents) {
    if (AToleranceAccents)
        return ChercherParNomTolerant<TypePays, &TypePays::Nationalite>(IndexNationalite, ANationalite);
    TypePays cle{};
    cle.Nationalite = ANationalite;
    return IndexNationalite->Chercher(cle);
}

String TXiPays::CodeDePays(uint32_t ANumero) const {
    TArticle<TypePays>* article;
    return TryGetArticle(ANumero, article) ? article->Contenu().Code : String();
}
