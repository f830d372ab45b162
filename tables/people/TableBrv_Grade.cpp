#include "tables/people/TableBrv_Grade.h"

TLX_CLASS_IMPL(TXiGrade_Base)
TLX_CLASS_IMPL(TXiGrade)

TXiGrade_Base::TXiGrade_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

bool TXiGrade::EstGradePredefini(uint32_t ANumero) const {
    TArticle<TypeGrade>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().OrigineCreation != OCG_Utilisateur;
}

uint32_t TXiGrade::ChercherParLibelle(const String& ALibelle) {
    TypeGrade cle{};
    cle.Libelle = ALibelle;
    return IndexLibelle->Chercher(cle);
}

void TXiGrade::TrouverOuCreerPredefinis(bool ARechercheSeule) {
    const std::pair<TypeOrigineCreationGrade, const char16_t*> predefinis[] = {
        {OCG_Pre_PEGC, u"PEGC"}, {OCG_Pre_AGREGE, u"AGREGE"}, {OCG_Pre_AE, u"AE"}};
    for (const auto& [origine, libelle] : predefinis) {
        TypeGrade modele;
        RemplirArticleDefaut(modele);
        modele.Libelle = libelle;
        TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, modele, origine, ARechercheSeule);
    }
}
