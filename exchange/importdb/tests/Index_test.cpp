#include "exchange/importdb/tests/NoyauEssai.h"

#include <gtest/gtest.h>

namespace {

struct TElevesEssai {
    TElevesEssai() : Base(u"index", false), Eleves(Base.CreerTable(&TArticleEleveEssai::ClassInfo)) {}
    TypeIndiceArticle Creer(uint32_t ACode, const String& ANom) {
        return CreerEssai<TArticleEleveEssai>(Eleves, [&](TArticleEleveEssai* a) {
            a->SetCode(ACode);
            a->SetNom(ANom);
        });
    }
    // The codes of the articles in an index's order.
    std::vector<uint32_t> Codes(int32_t ANumeroIndex) {
        TListeArticles liste;
        Eleves->ListeArticles(ANumeroIndex, liste);
        std::vector<uint32_t> codes;
        for (const TypeReferenceArticle& r : liste.FItems)
            codes.push_back(static_cast<TArticleEleveEssai*>(Eleves->ArticleEn(r.IndiceArticle))->GetCode());
        return codes;
    }
    TBase Base;
    TTable* Eleves;
};

} // namespace

TEST(IndexNoyau, TriParesseuxEtOrdreDesClesEgales) {
    TElevesEssai e;
    const int32_t parNom = e.Eleves->GetNumeroIndexParNom(u"EleveParNom");
    e.Creer(1, u"Martin");
    e.Creer(2, u"Durand");
    e.Creer(3, u"Martin");
    // Without rule nothing is sorted before it is read.
    TIndex* index = e.Eleves->IndexNumero(parNom);
    EXPECT_EQ(index->NombreTries(), 0);
    EXPECT_EQ(index->NombreATrier(), 3);
    EXPECT_EQ(e.Codes(parNom), (std::vector<uint32_t>{2, 1, 3})); // equal keys by external index
    EXPECT_EQ(index->NombreATrier(), 0);
    // A non-key change does not move the article.
    TTransitoireEssai<TArticleEleveEssai> copie(e.Eleves, 1);
    copie->SetCode(10);
    ComPtr<IErreur> erreur;
    copie->Modifier(nullptr, erreur);
    EXPECT_EQ(index->NombreATrier(), 0);
    EXPECT_EQ(e.Codes(parNom), (std::vector<uint32_t>{2, 10, 3}));
    // An index declared afterwards holds every article at its first search.
    const int32_t parCode = e.Eleves->AjouterIndex(u"EleveParCode", {0, dtTriDecroissant, 0}, ruiSansRegle);
    EXPECT_EQ(e.Codes(parCode), (std::vector<uint32_t>{10, 3, 2}));
    // Searches of a descending key: "next" is the next position, past the last is not found.
    struct Cas {
        uint32_t Code;
        TypeResultatRecherche Resultat;
        int32_t Position;
    } cas[] = {{3, rrExact, 2}, {5, rrSuivant, 2}, {11, rrSuivant, 1}, {1, rrPasTrouve, IndiceArticleNul}};
    for (const Cas& c : cas) {
        TTransitoireEssai<TArticleEleveEssai> cle;
        cle->SetCode(c.Code);
        TypeResultatRecherche r;
        EXPECT_EQ(e.Eleves->Chercher(cle.get(), parCode, r), c.Position) << c.Code;
        EXPECT_EQ(r, c.Resultat) << c.Code;
    }
    EXPECT_EQ(e.Eleves->AjouterIndex(u"Mauvais", {12, dtTriCroissant, 0}, ruiSansRegle), IndiceArticleNul);
    // An index added after construction can be removed; a static one cannot.
    e.Eleves->EnleverIndex(parCode);
    EXPECT_EQ(e.Eleves->IndexNumero(parCode), nullptr);
    EXPECT_EQ(e.Eleves->DerniereErreur, erreurs_table::IndexInexistant);
    e.Eleves->EnleverIndex(parNom);
    EXPECT_NE(e.Eleves->IndexNumero(parNom), nullptr);
}

TEST(IndexNoyau, UniciteSaufClesNulles) {
    TElevesEssai e;
    const int32_t unique =
        e.Eleves->AjouterIndex(u"NomUnique", {1, dtTriCroissant, 0}, ruiCleUniqueSiNonNulle);
    EXPECT_EQ(e.Creer(1, u""), 1);
    EXPECT_EQ(e.Creer(2, u""), 2); // two empty keys
    EXPECT_EQ(e.Creer(3, u"Petit"), 3);
    EXPECT_EQ(e.Creer(4, u"Petit"), IndiceArticleNul);
    EXPECT_EQ(e.Eleves->IndexEnErreur, unique);
    EXPECT_EQ(e.Codes(unique), (std::vector<uint32_t>{1, 2, 3}));
}

// Pending articles read in key order, or one pair out of it, merged into the sorted ones: equal
// keys stay ordered by external index, whatever the case of the names.
TEST(IndexNoyau, ArticlesLusDansLOrdreDesClesFusionnes) {
    struct Cas {
        const char* Nom;
        std::vector<const char16_t*> Noms;
        std::vector<uint32_t> Attendus;
    };
    const Cas cas[] = {
        {"in order", {u"B", u"b", u"C", u"D", u"d", u"E", u"F", u"G", u"H", u"i"},
         {100, 1, 2, 101, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"last out of order", {u"B", u"b", u"C", u"D", u"d", u"E", u"F", u"G", u"H", u"A"},
         {10, 100, 1, 2, 101, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Cas& c : cas) {
        TElevesEssai e;
        const int32_t parNom = e.Eleves->GetNumeroIndexParNom(u"EleveParNom");
        e.Creer(100, u"b");
        e.Creer(101, u"C");
        ASSERT_EQ(e.Codes(parNom), (std::vector<uint32_t>{100, 101})) << c.Nom;
        for (size_t i = 0; i < c.Noms.size(); ++i) e.Creer(uint32_t(i + 1), c.Noms[i]);
        EXPECT_EQ(e.Codes(parNom), c.Attendus) << c.Nom;
    }
}

// A text key searched after another: found from the last position or by dichotomy, the answer
// is the dichotomy's (the first of equal keys, the next key, not found past the last).
TEST(IndexNoyau, UneCleChercheeApresUneAutre) {
    TElevesEssai e;
    const int32_t parNom = e.Eleves->GetNumeroIndexParNom(u"EleveParNom");
    for (const char16_t* nom : {u"a", u"b", u"B", u"c", u"e", u"e-1"}) e.Creer(0, nom);
    TIndex* index = e.Eleves->IndexNumero(parNom);
    struct Cas {
        const char16_t* Cle;
        TypeResultatRecherche Resultat;
        int32_t Position;
    };
    const Cas cas[] = {{u"a", rrExact, 1},     {u"b", rrExact, 2},     {u"b", rrExact, 2},  {u"B", rrExact, 2},
                       {u"c", rrExact, 4},     {u"d", rrSuivant, 5},   {u"e", rrExact, 5},  {u"e-1", rrExact, 6},
                       {u"f", rrPasTrouve, IndiceArticleNul},          {u"e", rrExact, 5},  {u"a", rrExact, 1},
                       {u"c", rrExact, 4},     {u"b", rrExact, 2}};
    for (const Cas& c : cas) {
        const String cle = c.Cle;
        int32_t position = 0;
        EXPECT_EQ(index->ChercherPositionCle(&cle, position), c.Resultat) << ToUtf8(cle);
        EXPECT_EQ(position, c.Position) << ToUtf8(cle);
    }
}

// A load of more articles than the index inserts one by one: merged, and a duplicate stops
// at the smallest article refused.
TEST(IndexNoyau, ChargementFusionneEtDoublonEnChargement) {
    TElevesEssai e;
    const int32_t unique = e.Eleves->AjouterIndex(u"CodeUnique", {0, dtTriCroissant, 0}, ruiCleUnique);
    e.Base.SetEtat(EI_EnChargement);
    for (uint32_t i = 0; i < 40; ++i) e.Creer((i * 7) % 40, u"N" + IntToStr(i));
    e.Base.SetEtat(EI_Valide);
    ASSERT_EQ(e.Eleves->Etat, EI_Valide);
    std::vector<uint32_t> attendus(40);
    for (uint32_t i = 0; i < 40; ++i) attendus[i] = i;
    EXPECT_EQ(e.Codes(unique), attendus);
    // Twenty more, the fifth a duplicate of an existing code, the eighth of a new one.
    e.Base.SetEtat(EI_EnChargement);
    for (uint32_t i = 0; i < 20; ++i) e.Creer(i == 4 ? 3 : i == 7 ? 100 : 100 + i, u"M");
    e.Base.SetEtat(EI_Valide);
    EXPECT_EQ(e.Eleves->Etat, EI_EnChargement);
    TIndex* index = e.Eleves->IndexNumero(unique);
    EXPECT_EQ(index->Etat, EI_EnChargement);
    EXPECT_EQ(index->NombreTries(), 44);  // the four before the duplicate
    EXPECT_EQ(index->NombreATrier(), 16); // it and the ones after
    // The searches do not see the pending articles.
    TTransitoireEssai<TArticleEleveEssai> cle;
    cle->SetCode(119);
    TypeResultatRecherche r;
    e.Eleves->Chercher(cle.get(), unique, r);
    EXPECT_EQ(r, rrPasTrouve);
}
