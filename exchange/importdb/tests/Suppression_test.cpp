#include "exchange/importdb/Referentiel.h"
#include "exchange/importdb/tests/NoyauEssai.h"

#include <gtest/gtest.h>

namespace {

// A target table and the tables that reference it under each rule, in one base.
struct TReferencesEssai {
    TReferencesEssai()
        : Base(u"refs", false), Cibles(Base.CreerTable(&TArticleCibleEssai::ClassInfo)),
          Cascades(Base.CreerTable(&TArticleCascadeEssai::ClassInfo)),
          Proteges(Base.CreerTable(&TArticleProtegeEssai::ClassInfo)),
          Rediriges(Base.CreerTable(&TArticleRedirigeEssai::ClassInfo)) {}

    TypeIndiceArticle Cible(uint32_t ACode) {
        return CreerEssai<TArticleCibleEssai>(Cibles, [&](TArticleCibleEssai* a) { a->SetCode(ACode); });
    }
    TypeIndiceArticle Cascade(uint32_t ACode, TypeIndiceArticle ACible) {
        return CreerEssai<TArticleCascadeEssai>(Cascades, [&](TArticleCascadeEssai* a) {
            a->SetCode(ACode);
            a->SetCible(static_cast<TArticleCibleEssai*>(Cibles->GetArticle(ACible, 0)));
        });
    }
    TypeIndiceArticle Protege(TTable* ATable, TypeIndiceArticle ANumero, bool ACascade) {
        return CreerEssai<TArticleProtegeEssai>(Proteges, [&](TArticleProtegeEssai* a) {
            if (ACascade)
                a->SetCascade(static_cast<TArticleCascadeEssai*>(ATable->GetArticle(ANumero, 0)));
            else
                a->SetCible(static_cast<TArticleCibleEssai*>(ATable->GetArticle(ANumero, 0)));
        });
    }
    TypeIndiceArticle Redirige(TypeIndiceArticle ACible) {
        return CreerEssai<TArticleRedirigeEssai>(Rediriges, [&](TArticleRedirigeEssai* a) {
            a->SetCible(static_cast<TArticleCibleEssai*>(Cibles->GetArticle(ACible, 0)));
        });
    }
    String Supprimer(TTable* ATable, TypeIndiceArticle ANumero) {
        ComPtr<IErreur> erreur;
        ATable->GetArticle(ANumero, 0)->Supprimer(erreur);
        return TexteErreur(erreur.get());
    }

    TBase Base;
    TTable* Cibles;
    TTable* Cascades;
    TTable* Proteges;
    TTable* Rediriges;
};

// The links of a table as "code->next code" (0 for none), in number order.
std::vector<std::pair<uint32_t, uint32_t>> Maillons(TTable* ATable) {
    std::vector<std::pair<uint32_t, uint32_t>> maillons;
    for (int32_t indice : ATable->IndicesVivants()) {
        auto* m = static_cast<TArticleMaillonEssai*>(ATable->ArticleEn(indice));
        TArticleMaillonEssai* suivant = m->GetSuivant();
        maillons.emplace_back(m->GetCode(), suivant ? suivant->GetCode() : 0);
    }
    return maillons;
}

} // namespace

TEST(SuppressionNoyau, UneReferenceProtegeeInterditLaSuppressionEtNeChangeRien) {
    TReferencesEssai e;
    const TypeIndiceArticle cible = e.Cible(1);
    e.Protege(e.Cibles, cible, false);
    EXPECT_EQ(e.Supprimer(e.Cibles, cible),
              u"TArticleCibleEssai.Supprimer : Impossible de supprimer l'article\n"
              u"  Table de TArticleCibleEssai : Suppression article impossible\n");
    ComPtr<IErreur> test;
    e.Cibles->GetArticle(cible, 0)->TesterSuppression(test);
    EXPECT_EQ(TexteErreur(test.get()), u"Suppression article Impossible : TArticleCibleEssai\n");
    EXPECT_EQ(e.Cibles->NombreArticles(), 1);
    EXPECT_EQ(e.Proteges->NombreArticles(), 1);
}

TEST(SuppressionNoyau, CascadeEtCascadeRefusee) {
    TReferencesEssai e;
    // Two articles cascade from the target: all three go.
    const TypeIndiceArticle a = e.Cible(1);
    e.Cascade(10, a);
    e.Cascade(11, a);
    EXPECT_EQ(e.Supprimer(e.Cibles, a), u"");
    EXPECT_EQ(e.Cibles->NombreArticles(), 0);
    EXPECT_EQ(e.Cascades->NombreArticles(), 0);
    // One of the two is itself protected: nothing goes, and the error names the path.
    const TypeIndiceArticle b = e.Cible(2);
    e.Cascade(20, b);
    const TypeIndiceArticle protegee = e.Cascade(21, b);
    e.Protege(e.Cascades, protegee, true);
    ComPtr<IErreur> test;
    e.Cibles->GetArticle(b, 0)->TesterSuppression(test);
    EXPECT_EQ(TexteErreur(test.get()), u"Suppression article Impossible : TArticleCibleEssai\n"
                                       u"  Suppression article Impossible : TArticleCascadeEssai\n");
    EXPECT_NE(e.Supprimer(e.Cibles, b), u"");
    EXPECT_EQ(e.Cibles->NombreArticles(), 1);
    EXPECT_EQ(e.Cascades->NombreArticles(), 2);
}

TEST(SuppressionNoyau, RedirectionVersLaValeurNulle) {
    TReferencesEssai e;
    const TypeIndiceArticle a = e.Cible(1);
    const TypeIndiceArticle r1 = e.Redirige(a);
    const TypeIndiceArticle r2 = e.Redirige(a);
    // A copy of the target: not counted as a referencing article.
    TTransitoireEssai<TArticleCibleEssai> copie(e.Cibles, a);
    EXPECT_EQ(e.Supprimer(e.Cibles, a), u"");
    for (TypeIndiceArticle r : {r1, r2}) {
        auto* redirige = static_cast<TArticleRedirigeEssai*>(e.Rediriges->GetArticle(r, 0));
        EXPECT_TRUE(EstReferenceNulle(redirige->GetChampValeurReference(1)));
    }
    EXPECT_EQ(copie->GetNumero(), IndiceArticleNul);
    // The field forbids null: the table's verification reports both.
    ComPtr<IErreur> erreur;
    e.Rediriges->Verifier(nullptr, erreur);
    EXPECT_EQ(TexteErreur(erreur.get()),
              u"Erreur Verification Articles\n"
              u"  Erreur de règle d'intégrité du champ référence\n"
              u"    Référence nulle non autorisée pour le champ TArticleRedirigeEssai.Cible\n"
              u"  Erreur de règle d'intégrité du champ référence\n"
              u"    Référence nulle non autorisée pour le champ TArticleRedirigeEssai.Cible\n");
}

TEST(SuppressionNoyau, ReferencantsParBase) {
    TReferencesEssai e;
    TBase autre(u"autre", false);
    TTable* cascadesAutres = autre.CreerTable(&TArticleCascadeEssai::ClassInfo);
    const TypeIndiceArticle a = e.Cible(1);
    e.Cascade(10, a);
    CreerEssai<TArticleCascadeEssai>(cascadesAutres, [&](TArticleCascadeEssai* c) {
        c->SetCible(static_cast<TArticleCibleEssai*>(e.Cibles->GetArticle(a, 0)));
    });
    const TypeReferenceArticle ref{a - 1, e.Cibles};
    struct Cas {
        TBase* Base;
        int32_t Nombre;
    } cas[] = {{&e.Base, 1}, {&autre, 1}, {nullptr, 2}};
    for (const Cas& c : cas) {
        TListeArticles liste;
        TReferentiel::ChercherReferencants(ref, nullptr, liste, c.Base);
        EXPECT_EQ(liste.NombreElements(), c.Nombre);
    }
}

// Articles that reference each other in a cycle, and a chain of 100,000, deleted without
// recursion (the sanitizer build's stack is the smaller).
TEST(SuppressionNoyau, CycleEtLongueChaine) {
    TBase base(u"maillons", false);
    TTable* maillons = base.CreerTable(&TArticleMaillonEssai::ClassInfo);
    auto creer = [&](uint32_t ACode) {
        return CreerEssai<TArticleMaillonEssai>(maillons,
                                                [&](TArticleMaillonEssai* m) { m->SetCode(ACode); });
    };
    auto lier = [&](TypeIndiceArticle ADe, TypeIndiceArticle AVers) {
        TTransitoireEssai<TArticleMaillonEssai> m(maillons, ADe);
        m->SetSuivant(static_cast<TArticleMaillonEssai*>(maillons->GetArticle(AVers, 0)));
        ComPtr<IErreur> erreur;
        m->Modifier(nullptr, erreur);
        ASSERT_FALSE(erreur);
    };
    // 1 -> 2 -> 3 -> 1, and 4 -> 1 beside it.
    for (uint32_t code = 1; code <= 4; ++code) creer(code);
    lier(1, 2);
    lier(2, 3);
    lier(3, 1);
    lier(4, 1);
    const std::vector<std::pair<uint32_t, uint32_t>> attendus{{1, 2}, {2, 3}, {3, 1}, {4, 1}};
    EXPECT_EQ(Maillons(maillons), attendus);
    ComPtr<IErreur> erreur;
    maillons->GetArticle(2, 0)->Supprimer(erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(maillons->NombreArticles(), 0);

    constexpr int32_t Longueur = 100'000;
    base.SetEtat(EI_EnChargement);
    TTransitoireEssai<TArticleMaillonEssai> t;
    for (int32_t i = 0; i < Longueur; ++i) {
        t->SetCode(uint32_t(i + 1));
        // Each link references the one created before it.
        t->SetChampValeurReference(1, i == 0 ? ReferenceArticleNulle : TypeReferenceArticle{i - 1, maillons});
        ASSERT_EQ(maillons->Ajouter(t.get()), i + 1);
    }
    base.SetEtat(EI_Valide);
    ComPtr<IErreur> test;
    maillons->GetArticle(1, 0)->TesterSuppression(test);
    EXPECT_FALSE(test);
    maillons->GetArticle(1, 0)->Supprimer(erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(maillons->NombreArticles(), 0);
    EXPECT_EQ(maillons->GestionnaireIndices()->PlusGrandIndiceExterneAttribue(), -1);
}
