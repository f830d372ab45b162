#include "tables/references/TableBrv_Famille.h"

TLX_CLASS_IMPL(TXiFamille_Base)
TLX_CLASS_IMPL(TXiFamille)

TXiFamille_Base::TXiFamille_Base() {
    IndexNom = DeclarerIndex(true, {u"Nom"});
}

uint32_t TXiFamille::ChercherFamilleParNom(const String& ANom) {
    TypeFamille cle{};
    cle.Nom = ANom;
    return IndexNom->Chercher(cle);
}

TypeGenresFamille TXiFamille::GenresDeLaFamille(uint32_t AFamille) const {
    TArticle<TypeFamille>* famille;
    return TryGetArticle(AFamille, famille) ? famille->Contenu().GenresFamille : TypeGenresFamille{FAM_Aucun};
}

std::vector<uint32_t> TXiFamille::FamillesDuGenre(TypeGenreFamille AGenre) {
    std::vector<uint32_t> numeros;
    for (auto parcours = IndexNom->GetEnumerator(); parcours.Suivant();)
        if (parcours.Article().GenresFamille.Contains(AGenre)) numeros.push_back(parcours.Numero());
    return numeros;
}

uint32_t TXiFamille::FamilleDeRang(uint32_t ARang, TypeGenreFamille AGenre) {
    uint32_t rang = 1;
    for (auto parcours = IndexNom->GetEnumerator(); rang <= ARang && parcours.Suivant();) {
        const TypeFamille& famille = parcours.Article();
        if (!famille.GenresFamille.Contains(AGenre)) continue;
        if (rang == ARang && !famille.Nom.empty()) return parcours.Numero();
        ++rang;
    }
    return 0;
}
