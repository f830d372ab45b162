#include "tables/references/TableBrv_RegimeEleve.h"

#include "tables/pattern/RechercheTolerante.h"

TLX_CLASS_IMPL(TXiRegimeEleve_Base)
TLX_CLASS_IMPL(TXiRegimeEleve)

TXiRegimeEleve_Base::TXiRegimeEleve_Base() {
    IndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
    IndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}

uint32_t TXiRegimeEleve::ChercherParLibelleLong(const String& ALibelle) {
    TypeRegimeEleve cle{};
    cle.LibelleLong = ALibelle;
    return IndexLibelleLong->Chercher(cle);
}

uint32_t TXiRegimeEleve::ChercherParLibelleLongSansCasse(const String& ALibelle, bool ATolerant) {
    if (!ATolerant) return ChercherParLibelleLong(ALibelle);
    return ChercherParNomTolerant<TypeRegimeEleve, &TypeRegimeEleve::LibelleLong>(IndexLibelleLong, ALibelle);
}

bool TXiRegimeEleve::RegimeAvecRepas(uint32_t ANumero, TypeGenreRepasEleve ARepas) const {
    TArticle<TypeRegimeEleve>* article;
    return uint32_t(ARepas) <= 7 && TryGetArticle(ANumero, article) &&
           article->Contenu().GenreRegime.Contains(ARepas);
}

void TXiRegimeEleve::CreerRegimesInitiaux(bool ARechercheSeule) {
    if (ARechercheSeule) return;
    const struct {
        const char16_t* Libelle;
        TypeRepasEleve Repas;
        bool Internat;
    } initiaux[] = {{u"DEMI-PENSIONNAIRE", TypeRepasEleve{RepasMidi}, false},
                    {u"EXTERNE", TypeRepasEleve{}, false},
                    {u"INTERNE", TypeRepasEleve{RepasMidi, RepasSoir}, true}};
    for (const auto& r : initiaux) {
        if (ChercherParLibelleLong(r.Libelle) != 0) continue;
        TypeRegimeEleve regime;
        RemplirArticleDefaut(regime);
        regime.LibelleLong = r.Libelle;
        regime.GenreRegime = r.Repas;
        regime.Internat = r.Internat;
        CreerArticle(regime);
    }
}
