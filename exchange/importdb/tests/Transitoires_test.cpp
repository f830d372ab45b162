#include "exchange/importdb/Collectable.h"
#include "exchange/importdb/tests/NoyauEssai.h"
#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/rtl/Streams.h"

#include <gtest/gtest.h>

namespace {

struct TClassesTransitoires {
    TClassesTransitoires()
        : Base(u"transitoires", false), Classes(Base.CreerTable(&TArticleClasseEssai::ClassInfo)) {
        for (uint32_t code = 1; code <= 5; ++code)
            CreerEssai<TArticleClasseEssai>(Classes, [&](TArticleClasseEssai* a) {
                a->SetCode(code);
                a->SetNom(u"C" + IntToStr(code));
            });
    }
    TBase Base;
    TTable* Classes;
};

// Deletes the article it visits when its code is odd; counts the visits.
class TSupprimerImpairs : public TCustomTraiterArticle_ {
public:
    bool Traiter() override {
        auto* a = static_cast<TArticleClasseEssai*>(GetArticle());
        Vus.push_back(a->GetCode());
        if (a->GetCode() % 2 == 1) {
            ComPtr<IErreur> erreur;
            a->Supprimer(erreur);
        }
        return false;
    }
    std::vector<uint32_t> Vus;
};

} // namespace

TEST(TransitoiresNoyau, PoolCopieEtEcritureEnRetour) {
    TClassesTransitoires e;
    TTableDeTransitoires* pool =
        TGestionnaireTablesTransitoires::TableDeTransitoires(&TArticleClasseEssai::ClassInfo);
    auto* a = CreerArticleTransitoire(&TArticleClasseEssai::ClassInfo, nullptr, IndiceArticleNul);
    auto* b = CreerArticleTransitoire(&TArticleClasseEssai::ClassInfo, nullptr, IndiceArticleNul);
    EXPECT_NE(a, b);
    static_cast<TArticleClasseEssai*>(a)->SetCode(77);
    a->Recycler();
    auto* c = CreerArticleTransitoire(&TArticleClasseEssai::ClassInfo, nullptr, IndiceArticleNul);
    EXPECT_EQ(c, a);
    EXPECT_EQ(static_cast<TArticleClasseEssai*>(c)->GetCode(), 0u);
    b->Recycler();
    c->Recycler();
    // A table without a number designates nothing.
    EXPECT_EQ(CreerArticleTransitoire(&TArticleClasseEssai::ClassInfo, e.Classes, IndiceArticleNul), nullptr);
    EXPECT_EQ(pool->NombreEnUsage(), 0);
    // A copy of article 5 written back changes article 5 and still designates it.
    TTransitoireEssai<TArticleClasseEssai> copie(e.Classes, 5);
    EXPECT_EQ(copie->GetNom(), u"C5");
    copie->SetNom(u"Cinq");
    ComPtr<IErreur> erreur;
    copie->Modifier(nullptr, erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(static_cast<TArticleClasseEssai*>(e.Classes->GetArticle(5, 0))->GetNom(), u"Cinq");
    EXPECT_EQ(copie->GetNumero(), 5);
    // Created: the fresh article designates the new stored article.
    TTransitoireEssai<TArticleClasseEssai> frais;
    frais->SetCode(6);
    frais->Creer(e.Classes, erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(frais->GetNumero(), 6);
    // Deleting article 5 leaves its copy without origin: writing it back fails with -10.
    ASSERT_TRUE(e.Classes->Supprimer(5));
    EXPECT_EQ(copie->GetNumero(), IndiceArticleNul);
    copie->Modifier(nullptr, erreur);
    EXPECT_EQ(TexteErreur(erreur.get()), u"TArticleClasseEssai.Creer : Impossible de modifier l'article\n"
                                         u"  TableDeTransitoires : Pas d'article original\n");
    // A duplicate refused through a copy: the stored table's message.
    TTransitoireEssai<TArticleClasseEssai> doublon(e.Classes, 1);
    doublon->SetCode(2);
    doublon->Modifier(nullptr, erreur);
    EXPECT_EQ(TexteErreur(erreur.get()), u"TArticleClasseEssai.Creer : Impossible de modifier l'article\n"
                                         u"  Table de TArticleClasseEssai : Création d'un doublon\n");
}

TEST(TransitoiresNoyau, VisiteurQuiSupprimeEtListes) {
    TClassesTransitoires e;
    TListeArticles liste;
    e.Classes->ListeArticles(e.Classes->NumeroIndex0, liste);
    TSupprimerImpairs visiteur;
    EXPECT_FALSE(liste.Parcourir(&visiteur));
    EXPECT_EQ(visiteur.Vus, (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(liste.FItems, (std::vector<TypeReferenceArticle>{{1, e.Classes}, {3, e.Classes}}));
    // Lists: dead references, searches, removals.
    TListeArticles l;
    l.Ajouter(0, e.Classes); // deleted above
    l.Ajouter(1, e.Classes);
    l.Ajouter(1, e.Classes);
    EXPECT_EQ(l.GetArticle(0), nullptr);
    TArticle* copie = l.GetArticle(1);
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(static_cast<TArticleClasseEssai*>(copie)->GetCode(), 2u);
    copie->Recycler();
    int32_t position = 9;
    EXPECT_FALSE(l.ChercherReference({4, e.Classes}, position));
    EXPECT_EQ(position, 0);
    l.Enlever(1, e.Classes);
    EXPECT_EQ(l.NombreElements(), 2);
    EXPECT_TRUE(l.ChercherReference({1, e.Classes}, position));
    EXPECT_EQ(position, 1);
    l.Assigner({{7, nullptr}, {8, nullptr}, {9, nullptr}}, 1);
    EXPECT_EQ(l.FItems, (std::vector<TypeReferenceArticle>{{0, e.Classes}, {8, nullptr}, {9, nullptr}}));
    l.Assigner({{7, nullptr}}, 3);
    EXPECT_EQ(l.NombreElements(), 0);
}

TEST(TransitoiresNoyau, LaCollecteAvertitDesArticlesEnUsage) {
    TClassesTransitoires e;
    TCustomTraceur* traceur = TTraceurParDefaut::TraceurParDefaut();
    traceur->Effacer();
    auto* enUsage = CreerArticleTransitoire(&TArticleCibleEssai::ClassInfo, nullptr, IndiceArticleNul);
    ASSERT_NE(enUsage, nullptr);
    TSingletonCollectables::Invoquer();
    auto* flux = static_cast<TMemoryStream*>(traceur->Stream());
    const String trace =
        FromUtf8(std::string_view(static_cast<const char*>(flux->Memory()), size_t(flux->Size())));
    const String ligne = u"Attention : Collecte d'instances valides : Classe article = TArticleCibleEssai";
    const size_t premiere = trace.find(ligne);
    EXPECT_NE(premiere, String::npos) << ToUtf8(trace);
    EXPECT_EQ(trace.find(ligne, premiere + 1), String::npos);
    // The stored articles are still there, read through new article objects.
    EXPECT_EQ(static_cast<TArticleClasseEssai*>(e.Classes->GetArticle(3, 0))->GetCode(), 3u);
}

TEST(TransitoiresNoyau, UneTableLibereeNEstPlusLOrigineDeSesCopies) {
    auto e = std::make_unique<TClassesTransitoires>();
    TTransitoireEssai<TArticleClasseEssai> copie(e->Classes, 2);
    ASSERT_EQ(copie->GetNumero(), 2);
    e.reset();
    EXPECT_EQ(copie->GetNumero(), IndiceArticleNul);
    EXPECT_EQ(copie->GetCode(), 2u); // the values stay
}
