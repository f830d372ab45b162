#include "tables/establishment/TableBrv_GenreEtablissement.h"

#include "tables/pattern/NumerosReserves.h"

TLX_CLASS_IMPL(TXiGenreEtablissement)

TXiGenreEtablissement::TXiGenreEtablissement() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
    SuivreNumerosReserves(this, {&FNumeroGenreVide});
}

void TXiGenreEtablissement::Vider() {
    TXiClientServeur::Vider();
    FNumeroGenreVide = 0;
}

bool TXiGenreEtablissement::EstPredefini(uint32_t ANumero) const {
    TArticle<TypeGenreEtablissement>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().OrigineCreation != OCGE_Utilisateur;
}

void TXiGenreEtablissement::SetNumeroGenreVide(uint32_t ANumero) {
    OuvrirNiveauSiDemande();
    FNumeroGenreVide = ANumero;
}

void TXiGenreEtablissement::TrouverOuCreerPredefinis(bool ARechercheSeule) {
    const std::pair<TypeOrigineCreationGenreEtablissement, const char16_t*> predefinis[] = {
        {OCGE_Vide, u""}, {OCGE_Pre_College, u"COLLEGE"}, {OCGE_Pre_Lycee, u"LYCEE"}};
    for (const auto& [origine, libelle] : predefinis) {
        TypeGenreEtablissement modele{};
        modele.Libelle = libelle;
        const uint32_t numero =
            TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, modele, origine, ARechercheSeule);
        if (origine == OCGE_Vide) SetNumeroGenreVide(numero);
    }
}
