#include "exchange/importdb/ChampArticle.h"
#include "exchange/importdb/ChampCardinal.h"
#include "exchange/importdb/ChampString.h"
#include "exchange/importdb/GestionnaireIndicesExternes.h"
#include "exchange/importdb/tests/NoyauEssai.h"
#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Parametres.h"
#include "foundation/serialisation/tests/Octets.h"

#include <gtest/gtest.h>

namespace {

std::vector<int32_t> Positions(const TGestionnaireIndicesExternes& AGestionnaire,
                               std::initializer_list<int32_t> AIndices) {
    std::vector<int32_t> positions;
    for (int32_t i : AIndices) {
        int32_t p = -99;
        positions.push_back(AGestionnaire.IndiceExterneEnIndiceInterne(i, p) ? p : -1);
    }
    return positions;
}

// Counts the notices of a field.
struct TEcouteurChamp {
    void SurModification(TCustomChamp* AChamp) {
        ++Nombre;
        Dernier = AChamp;
    }
    int Nombre = 0;
    TCustomChamp* Dernier = nullptr;
};

} // namespace

TEST(IndicesExternes, AttributionLiberationEtPositions) {
    TGestionnaireIndicesExternes g;
    for (int32_t attendu = 0; attendu < 5; ++attendu) EXPECT_EQ(g.NouvelIndice(), attendu);
    EXPECT_TRUE(g.LibererIndiceExterne(1));
    EXPECT_TRUE(g.LibererIndiceExterne(3));
    EXPECT_FALSE(g.LibererIndiceExterne(3)); // already freed
    EXPECT_FALSE(g.LibererIndiceExterne(7)); // above the largest
    EXPECT_FALSE(g.LibererIndiceExterne(-1));
    EXPECT_EQ(Positions(g, {0, 1, 2, 3, 4, 5, -1}), (std::vector<int32_t>{0, -1, 1, -1, 2, -1, -1}));
    struct Cas {
        int32_t Position;
        bool Trouve;
        int32_t Indice;
    } cas[] = {{0, true, 0}, {1, true, 2}, {2, true, 4}, {3, false, -9}, {-1, false, -9}};
    for (const Cas& c : cas) {
        int32_t indice = -9;
        EXPECT_EQ(g.IndiceInterneEnIndiceExterne(c.Position, indice), c.Trouve) << c.Position;
        EXPECT_EQ(indice, c.Indice) << c.Position;
    }
    // Freed indices are given again, smallest first, at their own position.
    EXPECT_EQ(g.NouvelIndice(), 1);
    EXPECT_EQ(Positions(g, {1}), (std::vector<int32_t>{1}));
    EXPECT_EQ(g.NouvelIndice(), 3);
    EXPECT_EQ(g.NouvelIndice(), 5);
    // Freed indices at the top of the range are dropped.
    TGestionnaireIndicesExternes h;
    for (int i = 0; i < 5; ++i) h.NouvelIndice();
    h.LibererIndiceExterne(3);
    h.LibererIndiceExterne(4);
    EXPECT_EQ(h.PlusGrandIndiceExterneAttribue(), 2);
    EXPECT_EQ(h.IndicesExternesARecycler().GetNombreElements(), 0);
    h.Vider();
    EXPECT_EQ(h.NouvelIndice(), 0);
}

TEST(ChampsNoyau, EnregistrementUniqueEtClasseDuType) {
    ComPtr<IMetaInfoClasse> meta = TCustomChamp::DeclarerClasseChamp(&TChampCardinal::ClassInfo);
    TCustomChamp::DeclarerClasseChamp(&TChampCardinal::ClassInfo);
    EXPECT_TRUE(Supports<IInstanciateurChamp>(meta.get()));
    EXPECT_EQ(TCustomChamp::ClasseChampDuType(u"Cardinal"), &TChampCardinal::ClassInfo);
    // Declared here, not by an article class of a test that happened to run before.
    TCustomChamp::DeclarerClasseChamp(&TChampString::ClassInfo);
    EXPECT_EQ(TCustomChamp::ClasseChampDuType(u"STRING"), &TChampString::ClassInfo);
    EXPECT_EQ(TCustomChamp::ClasseChampDuType(u"TypeInconnuDuNoyau"), nullptr);
    // The link from the value type names the field class once.
    ComPtr<IMetaInfo> type = TSingletonMetaInfo::GetMetaInfoParNom(u"CARDINAL");
    auto lien = Supports<IAvecClasseChamp>(type.get());
    ASSERT_TRUE(lien);
    ComPtr<IMetaInfoClasse> classe;
    lien->GetClasseChamp(classe);
    EXPECT_EQ(classe.get(), meta.get());
}

TEST(ChampsNoyau, ValeursParIndiceExterneEtRecherche) {
    TBase base(u"champs", false);
    TTable* table = base.CreerTable(&TArticleEleveEssai::ClassInfo);
    const uint32_t codes[] = {4, 9, 4, 1, 7, 9, 0, 9};
    for (uint32_t code : codes)
        CreerEssai<TArticleEleveEssai>(table, [&](TArticleEleveEssai* a) { a->SetCode(code + 100); });
    auto* champ = static_cast<TChampCardinal*>(table->GetChamp(0));
    ASSERT_TRUE(table->Supprimer(2)); // external index 1 is freed
    EXPECT_EQ(champ->GetValeur(1), 0u);
    champ->SetValeur(1, 5);
    EXPECT_EQ(champ->NombreValeurs(), 7);
    EXPECT_EQ(champ->GetValeur(1), 0u);
    // 109 at external indices 5 and 7.
    struct Cas {
        int32_t Debut;
        bool VersLaFin;
        bool Trouve;
        int32_t Indice;
    } cas[] = {{IndiceArticleNul, true, true, 5},  {6, true, true, 7},  {8, true, false, IndiceArticleNul},
               {IndiceArticleNul, false, true, 7}, {6, false, true, 5}, {1, true, false, IndiceArticleNul}};
    for (const Cas& c : cas) {
        int32_t trouve = -9;
        EXPECT_EQ(champ->ChercherValeur(109, trouve, c.Debut, c.VersLaFin), c.Trouve) << c.Debut;
        EXPECT_EQ(trouve, c.Indice) << c.Debut;
    }
    // A search key resolved once compares as ComparerValeur, a freed index (1) giving the
    // empty value on either side.
    for (int32_t a : {0, 1, 5, 6})
        for (int32_t b : {0, 1, 5, 7})
            EXPECT_EQ(champ->ComparerAvecCle(champ->ValeurCle(champ, a), b, 0, nullptr),
                      champ->ComparerValeur(champ, a, b, 0, nullptr))
                << a << " " << b;
    EXPECT_THROW(champ->ValeurCle(table->GetChamp(1), 0), EInvalidCast);
    // The next number given has a new position in every field, with the empty value.
    const TypeIndiceArticle n = CreerEssai<TArticleEleveEssai>(table, [](TArticleEleveEssai*) {});
    EXPECT_EQ(n, 2);
    EXPECT_EQ(champ->GetValeur(1), 0u);
    EXPECT_EQ(static_cast<TChampString*>(table->GetChamp(1))->GetValeur(1), u"");
    // Parameters of the value type, and of no other.
    TParametreCardinal p(u"p", 0u);
    champ->GetValeurParametre(0, &p);
    EXPECT_EQ(p.GetValeur(), 104u);
    TParametreString s(u"s", u"");
    EXPECT_THROW(champ->GetValeurParametre(0, &s), EInvalidCast);
    EXPECT_THROW(champ->ComparerValeur(table->GetChamp(1), 0, 0, 0, nullptr), EInvalidCast);
}

TEST(ChampsNoyau, AvisDeModificationEtObjetsArticles) {
    TBase base(u"avis", false);
    TTable* table = base.CreerTable(&TArticleClasseEssai::ClassInfo);
    CreerEssai<TArticleClasseEssai>(table, [](TArticleClasseEssai* a) { a->SetCode(1); });
    CreerEssai<TArticleClasseEssai>(table, [](TArticleClasseEssai* a) { a->SetCode(2); });
    TEcouteurChamp code, nom;
    table->GetChamp(0)->SurModification().Ajouter(Methode<&TEcouteurChamp::SurModification>(&code));
    table->GetChamp(1)->SurModification().Ajouter(Methode<&TEcouteurChamp::SurModification>(&nom));
    ASSERT_TRUE(table->Supprimer(1));
    EXPECT_EQ(code.Nombre, 1);
    EXPECT_EQ(code.Dernier, table->GetChamp(0));
    EXPECT_EQ(nom.Nombre, 1);
    // The fields of a transient table tell nobody.
    TTableDeTransitoires* transitoires =
        TGestionnaireTablesTransitoires::TableDeTransitoires(&TArticleClasseEssai::ClassInfo);
    EXPECT_FALSE(transitoires->GetChamp(0)->SurModificationActive());
    // One article object per number until the table is collected.
    TArticle* a = table->GetArticle(2, 0);
    EXPECT_EQ(table->GetArticle(2, 0), a);
    table->Collecter();
    EXPECT_EQ(table->ChampArticles()->ArticleExistant(1), nullptr);
    EXPECT_EQ(static_cast<TArticleClasseEssai*>(table->GetArticle(2, 0))->GetCode(), 2u);
}

TEST(ChampsNoyau, ReglesDesChampsReference) {
    TBase base(u"regles", false);
    TTable* cibles = base.CreerTable(&TArticleCibleEssai::ClassInfo);
    TTable* redirige = base.CreerTable(&TArticleRedirigeEssai::ClassInfo);
    TTable* cascade = base.CreerTable(&TArticleCascadeEssai::ClassInfo);
    auto* sansNul = static_cast<TChampReference*>(cascade->GetChamp(1));    // RSR_Suppression, no null
    auto* sansIndex = static_cast<TChampReference*>(redirige->GetChamp(1)); // RSR_ValeurParDefaut, no index
    EXPECT_FALSE(sansNul->EstValide(ReferenceArticleNulle));
    EXPECT_TRUE(sansNul->EstValide({12, cibles}));
    EXPECT_FALSE(sansIndex->EstValide({0, cibles})); // the class gives no default article
    EXPECT_EQ(sansIndex->Index(), nullptr);
    const TypeIndiceArticle cible = CreerEssai<TArticleCibleEssai>(cibles, [](TArticleCibleEssai*) {});
    for (int i = 0; i < 3; ++i)
        CreerEssai<TArticleRedirigeEssai>(redirige, [&](TArticleRedirigeEssai* r) {
            r->SetCible(static_cast<TArticleCibleEssai*>(cibles->GetArticle(cible, 0)));
        });
    TListeArticles liste;
    sansIndex->ChercherReferencants({cible - 1, cibles}, nullptr, liste);
    EXPECT_EQ(liste.FItems, (std::vector<TypeReferenceArticle>{{0, redirige}, {1, redirige}, {2, redirige}}));
    EXPECT_TRUE(sansIndex->RemplacerParNul({cible - 1, cibles}));
    EXPECT_FALSE(sansIndex->RemplacerParNul({cible - 1, cibles}));
    sansIndex->ChercherReferencants({cible - 1, cibles}, nullptr, liste);
    EXPECT_EQ(liste.NombreElements(), 0);
}

TEST(ReferencesArticles, NullesComparaisonsEtParametres) {
    TBase base(u"valeurs", false);
    TTable* table = base.CreerTable(&TArticleClasseEssai::ClassInfo);
    CreerEssai<TArticleClasseEssai>(table, [](TArticleClasseEssai* a) { a->SetCode(30); });
    CreerEssai<TArticleClasseEssai>(table, [](TArticleClasseEssai* a) { a->SetCode(10); });
    EXPECT_TRUE(TMethodesReferenceArticle::EstValeurNulle({5, nullptr}));
    EXPECT_TRUE(TMethodesReferenceArticle::EstValeurNulle({IndiceArticleNul, table}));
    EXPECT_FALSE(TMethodesReferenceArticle::EstValeurNulle({0, table}));
    TypeReferenceArticle r{3, table};
    TMethodesReferenceArticle::Vider(r, false);
    EXPECT_EQ(r, ReferenceArticleNulle);
    EXPECT_EQ(TMethodesReferenceArticle::Comparer({3, table}, {7, table}, 0, nullptr), -1);
    EXPECT_EQ(TMethodesReferenceArticle::Comparer({3, table}, {7, table}, 1, nullptr), 1);
    // By the field of a given number: the articles' codes.
    TParametreInteger champ(u"champ", 0);
    EXPECT_EQ(TMethodesReferenceArticle::Comparer({0, table}, {1, table}, 0, &champ), 1);
    EXPECT_EQ(TMethodesReferenceArticle::Comparer({0, table}, {1, table}, 1, &champ), -1);
    TParametreString mauvais(u"x", u"");
    EXPECT_THROW(TMethodesReferenceArticle::Comparer({0, table}, {1, table}, 0, &mauvais), EInvalidCast);
    // A reference parameter writes its name and flag, no value, and reads back null.
    TParametreReferenceArticle p(u"R", TypeReferenceArticle{1, table});
    TMemoryStream flux;
    TBinaryFormatter formateur(nullptr, true, &flux, false);
    p.Serialiser(&formateur, &TFSComplet::ClassInfo);
    EXPECT_EQ(Contenu(flux), Hex("00") + Chaine("R") + Hex("00 00 00 00 00"));
    flux.SetPosition(0);
    TParametreReferenceArticle lu(TCreationParametre{}, String(), false);
    lu.SetValeur({1, table});
    lu.Deserialiser(&formateur, &TFSComplet::ClassInfo);
    EXPECT_EQ(lu.GetValeur(), ReferenceArticleNulle);
    // A pair is never null; its trace names a missing table "NIL".
    EXPECT_FALSE(TMethodesBaseEtTable::EstValeurNulle({}));
    TCustomTraceur traceur;
    const String trace = TMethodesBaseEtTable::Tracer({&base, nullptr}, false, &traceur);
    EXPECT_NE(trace.find(u"Table = NIL"), String::npos) << ToUtf8(trace);
}
