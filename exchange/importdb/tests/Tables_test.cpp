#include "exchange/importdb/ChampBooleen.h"
#include "exchange/importdb/ChampCardinal.h"
#include "exchange/importdb/ChampDuree.h"
#include "exchange/importdb/ChampInt64.h"
#include "exchange/importdb/ChampInteger.h"
#include "exchange/importdb/ChampReal.h"
#include "exchange/importdb/ChampSingle.h"
#include "exchange/importdb/ChampString.h"
#include "exchange/importdb/ChampTDateTime.h"
#include "exchange/importdb/tests/NoyauEssai.h"

#include <gtest/gtest.h>

TLX_CLASS_IMPL(TArticleClasseEssai)
TLX_CLASS_IMPL(TArticleEleveEssai)
TLX_CLASS_IMPL(TArticleCibleEssai)
TLX_CLASS_IMPL(TArticleCascadeEssai)
TLX_CLASS_IMPL(TArticleProtegeEssai)
TLX_CLASS_IMPL(TArticleRedirigeEssai)
TLX_CLASS_IMPL(TArticleMaillonEssai)

namespace {

// A value of every type that has a field class.
class TArticleTousTypesEssai : public TArticleAvecChamp {
    TLX_CLASS(TArticleTousTypesEssai, TArticleAvecChamp)
    TLX_CHAMPS_ARTICLE((0, Cardinal, uint32_t), (1, Entier, int32_t), (2, Grand, int64_t), (3, Drapeau, bool),
                       (4, Simple, float), (5, Reel, double), (6, Texte, String), (7, Date, TDateTime),
                       (8, Duree, TypeDuree))
public:
    using TArticleAvecChamp::TArticleAvecChamp;
};

// A property whose type has no field class.
class TArticleSansMetaEssai : public TArticleAvecChamp {
    TLX_CLASS(TArticleSansMetaEssai, TArticleAvecChamp)
public:
    using TArticleAvecChamp::TArticleAvecChamp;
    static TDeclarationsChampsArticle ChampsPublies() {
        static const TDeclarationChampArticle champs[] = {
            {{0, u"Bizarre", u"TTypeSansChampEssai", tkRecord, nullptr}}};
        return champs;
    }
};

} // namespace

TLX_CLASS_IMPL(TArticleTousTypesEssai)
TLX_CLASS_IMPL(TArticleSansMetaEssai)

namespace {

struct TBaseClassesEssai {
    TBaseClassesEssai() : Base(u"essai", false), Classes(Base.CreerTable(&TArticleClasseEssai::ClassInfo)) {}
    TypeIndiceArticle Creer(uint32_t ACode, const String& ANom) {
        return CreerEssai<TArticleClasseEssai>(Classes, [&](TArticleClasseEssai* a) {
            a->SetCode(ACode);
            a->SetNom(ANom);
        });
    }
    TBase Base;
    TTable* Classes;
};

} // namespace

TEST(TablesNoyau, LesProprietesDeChaqueTypeDonnentLeurChamp) {
    TBase base(u"types", false);
    TTable* table = base.CreerTable(&TArticleTousTypesEssai::ClassInfo);
    const TClass attendus[] = {
        &TChampCardinal::ClassInfo, &TChampInteger::ClassInfo,   &TChampInt64::ClassInfo,
        &TChampBooleen::ClassInfo,  &TChampSingle::ClassInfo,    &TChampReal::ClassInfo,
        &TChampString::ClassInfo,   &TChampTDateTime::ClassInfo, &TChampDuree::ClassInfo};
    ASSERT_EQ(table->NombreChamps(), 9);
    for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(table->GetChamp(i)->ClassType(), attendus[i]) << i;
    const TypeIndiceArticle n = CreerEssai<TArticleTousTypesEssai>(table, [](TArticleTousTypesEssai* a) {
        a->SetGrand(-5'000'000'000);
        a->SetTexte(u"é");
        a->SetDuree(TypeDuree(0.25));
    });
    auto* lu = static_cast<TArticleTousTypesEssai*>(table->GetArticle(n, 0));
    EXPECT_EQ(lu->GetGrand(), -5'000'000'000);
    EXPECT_EQ(lu->GetTexte(), u"é");
    EXPECT_EQ(lu->GetDuree().FValeur, 0.25);
}

TEST(TablesNoyau, UnTypeSansClasseDeChampEmpecheLaTable) {
    TBase base(u"sansmeta", false);
    try {
        base.CreerTable(&TArticleSansMetaEssai::ClassInfo);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"Les méta-informations de nom \"TTypeSansChampEssai\" sont incomplètes ou manquantes.");
    }
    EXPECT_EQ(base.ChercherTable(&TArticleSansMetaEssai::ClassInfo), nullptr);
}

TEST(TablesNoyau, NumerosIndexEtRecherches) {
    TBaseClassesEssai e;
    for (uint32_t code : {50u, 10u, 40u, 20u, 30u}) e.Creer(code, u"C" + IntToStr(code));
    // A freed number is given again.
    ASSERT_TRUE(e.Classes->Supprimer(3));
    EXPECT_EQ(e.Creer(35, u"C35"), 3);
    EXPECT_EQ(e.Classes->GetNumeroIndexParNom(u"index0"), e.Classes->NumeroIndex0);
    EXPECT_EQ(e.Classes->GetNumeroIndexParNom(u"absent"), IndiceArticleNul);
    const int32_t parCode = e.Classes->GetNumeroIndexParNom(u"ClasseParCode");
    // Iteration in key order, then past the last.
    TTransitoireEssai<TArticleClasseEssai> t;
    ASSERT_EQ(t->Premier(e.Classes, parCode), rrExact);
    std::vector<uint32_t> codes{t->GetCode()};
    while (t->Suivant(parCode) == rrExact) codes.push_back(t->GetCode());
    EXPECT_EQ(codes, (std::vector<uint32_t>{10, 20, 30, 35, 50}));
    EXPECT_EQ(t->Suivant(parCode), rrPasTrouve);
    // Searches: a key between two, a key past the last.
    struct Cas {
        uint32_t Code;
        TypeResultatRecherche Resultat;
        int32_t Position;
    } cas[] = {{20, rrExact, 2}, {25, rrSuivant, 3}, {5, rrSuivant, 1}, {99, rrPasTrouve, IndiceArticleNul}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Code);
        TTransitoireEssai<TArticleClasseEssai> cle;
        cle->SetCode(c.Code);
        TypeResultatRecherche r;
        EXPECT_EQ(e.Classes->Chercher(cle.get(), parCode, r), c.Position);
        EXPECT_EQ(r, c.Resultat);
    }
    EXPECT_EQ(e.Classes->NumeroALaPosition(IndiceArticleNul, parCode), IndiceArticleNul);
    EXPECT_EQ(e.Classes->DerniereErreur, erreurs_table::ArticleInexistant);
    EXPECT_THROW(e.Classes->NumeroALaPosition(1, 99), EListError);
}

// The codes of the write path and their messages.
TEST(TablesNoyau, DoublonsEtEchecsDeTri) {
    TBaseClassesEssai e;
    e.Creer(1, u"A");
    // -2: refused before anything changes.
    EXPECT_EQ(e.Creer(1, u"B"), IndiceArticleNul);
    EXPECT_EQ(e.Classes->DerniereErreur, erreurs_table::CreationDoublon);
    EXPECT_EQ(MessageTable(e.Classes), u"Table de TArticleClasseEssai : Création d'un doublon");
    EXPECT_EQ(e.Classes->NombreArticles(), 1);
    // While loading the duplicate goes in; validating finds it (-5), the table keeps loading.
    e.Base.SetEtat(EI_EnChargement);
    EXPECT_EQ(e.Creer(1, u"B"), 2);
    e.Base.SetEtat(EI_Valide);
    EXPECT_EQ(e.Classes->Etat, EI_EnChargement);
    EXPECT_EQ(e.Classes->DerniereErreur, erreurs_table::EchecTri);
    EXPECT_EQ(MessageTable(e.Classes),
              u"Table de TArticleClasseEssai : Echec dans le tri des articles selon index");
    // The unsorted article is not seen by searches on that index.
    TListeArticles liste;
    e.Classes->ListeArticles(e.Classes->GetNumeroIndexParNom(u"ClasseParCode"), liste);
    EXPECT_EQ(liste.NombreElements(), 1);
    // An unchanged copy written back touches nothing.
    TTransitoireEssai<TArticleClasseEssai> copie(e.Classes, 1);
    ComPtr<IErreur> erreur;
    copie->Modifier(nullptr, erreur);
    EXPECT_FALSE(erreur);
}

// -3: an index already valid refuses the article while the table still loads; the write is
// undone whole.
TEST(TablesNoyau, UnRefusALIndexationLaisseLaTableCommeAvant) {
    TBaseClassesEssai e;
    const int32_t parNom = e.Classes->AjouterIndex(u"ClasseParNom", {1, dtTriCroissant, 0}, ruiCleUnique);
    ASSERT_NE(parNom, IndiceArticleNul);
    e.Base.SetEtat(EI_EnChargement);
    e.Creer(1, u"A");
    e.Creer(2, u"B");
    e.Creer(3, u"B"); // a duplicate name: ClasseParNom cannot sort
    e.Base.SetEtat(EI_Valide);
    ASSERT_EQ(e.Classes->Etat, EI_EnChargement);
    ASSERT_EQ(e.Classes->IndexNumero(1)->Etat, EI_Valide); // ClasseParCode went through
    const int32_t plusGrand = e.Classes->GestionnaireIndices()->PlusGrandIndiceExterneAttribue();
    const int32_t tries = e.Classes->IndexNumero(1)->NombreTries();
    // A creation refused by ClasseParCode: no slot stays allocated.
    EXPECT_EQ(e.Creer(2, u"C"), IndiceArticleNul);
    EXPECT_EQ(e.Classes->DerniereErreur, erreurs_table::ErreurIndexation);
    EXPECT_EQ(MessageTable(e.Classes), u"Table de TArticleClasseEssai : Erreur sur indexation");
    EXPECT_EQ(e.Classes->NombreArticles(), 3);
    EXPECT_EQ(e.Classes->GestionnaireIndices()->PlusGrandIndiceExterneAttribue(), plusGrand);
    EXPECT_EQ(e.Classes->IndexNumero(1)->NombreTries(), tries);
    EXPECT_EQ(e.Classes->IndexNumero(0)->NombreTries() + e.Classes->IndexNumero(0)->NombreATrier(), 3);
    // A modification refused the same way: values and index places as before.
    TTransitoireEssai<TArticleClasseEssai> copie(e.Classes, 1);
    copie->SetCode(2);
    copie->SetNom(u"Z");
    ComPtr<IErreur> erreur;
    copie->Modifier(nullptr, erreur);
    ASSERT_TRUE(erreur);
    EXPECT_EQ(TexteErreur(erreur.get()), u"TArticleClasseEssai.Creer : Impossible de modifier l'article\n"
                                         u"  Table de TArticleClasseEssai : Erreur sur indexation\n");
    auto* un = static_cast<TArticleClasseEssai*>(e.Classes->GetArticle(1, 0));
    EXPECT_EQ(un->GetCode(), 1u);
    EXPECT_EQ(un->GetNom(), u"A");
    EXPECT_EQ(e.Classes->IndexNumero(1)->NombreTries(), tries);
    EXPECT_EQ(e.Classes->IndexNumero(parNom)->Placement(0), 1);
    TTransitoireEssai<TArticleClasseEssai> cle;
    cle->SetCode(1);
    TypeResultatRecherche r;
    EXPECT_EQ(e.Classes->Chercher(cle.get(), 1, r), 1);
    EXPECT_EQ(r, rrExact);
}

TEST(TablesNoyau, SuppressionParUneCopieTransitoire) {
    TBaseClassesEssai e;
    e.Creer(1, u"A");
    e.Creer(2, u"B");
    TTransitoireEssai<TArticleClasseEssai> copie(e.Classes, 2);
    TTransitoireEssai<TArticleClasseEssai> autre(e.Classes, 2);
    ComPtr<IErreur> erreur;
    copie->Supprimer(erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(e.Classes->NombreArticles(), 1);
    EXPECT_EQ(copie->GetNumero(), IndiceArticleNul);
    EXPECT_EQ(autre->GetNumero(), IndiceArticleNul); // every copy forgets it
    // A transient article without origin: success, nothing done.
    TTransitoireEssai<TArticleClasseEssai> frais;
    frais->Supprimer(erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(e.Classes->NombreArticles(), 1);
}

TEST(TablesNoyau, ReferenceVersUneAutreBaseInterdite) {
    TBase interne(u"interne", true);
    TBase autre(u"autre", false);
    TTable* eleves = interne.CreerTable(&TArticleEleveEssai::ClassInfo);
    TTable* classesInternes = interne.CreerTableSiAbsente(&TArticleClasseEssai::ClassInfo);
    TTable* classesAutres = autre.CreerTable(&TArticleClasseEssai::ClassInfo);
    auto creerClasse = [](TTable* ATable) {
        return CreerEssai<TArticleClasseEssai>(ATable, [](TArticleClasseEssai* a) { a->SetCode(1); });
    };
    TArticle* dedans = classesInternes->GetArticle(creerClasse(classesInternes), 0);
    TArticle* dehors = classesAutres->GetArticle(creerClasse(classesAutres), 0);
    TTransitoireEssai<TArticleEleveEssai> eleve;
    eleve->SetClasse(static_cast<TArticleClasseEssai*>(dehors));
    try {
        eleves->Ajouter(eleve.get());
        FAIL();
    } catch (const EReferencementExterne& e) {
        EXPECT_EQ(e.Message(), u"Référencement vers un article extérieur à la base interdit");
    }
    EXPECT_EQ(eleves->NombreArticles(), 0);
    eleve->SetClasse(static_cast<TArticleClasseEssai*>(dedans));
    EXPECT_EQ(eleves->Ajouter(eleve.get()), 1);
    eleve->SetClasse(nullptr);
    EXPECT_EQ(eleves->Ajouter(eleve.get()), 2);
}

// One reference written into a stored article: in place when no index holds the field, through
// the general write when one does; either way as a modified copy would leave the table.
TEST(TablesNoyau, UneReferenceEcriteSansCopieDeLArticle) {
    for (const bool indexee : {false, true}) {
        SCOPED_TRACE(indexee);
        TBase base(u"liens", false);
        TTable* classes = base.CreerTable(&TArticleClasseEssai::ClassInfo);
        TTable* eleves = base.CreerTable(&TArticleEleveEssai::ClassInfo);
        const int32_t parClasse =
            indexee ? eleves->AjouterIndex(u"EleveParClasse", {2, dtTriCroissant, 0, 0, dtTriCroissant, 0},
                                           ruiSansRegle)
                    : IndiceArticleNul;
        std::vector<TypeIndiceArticle> numerosClasses;
        for (uint32_t code : {1u, 2u})
            numerosClasses.push_back(
                CreerEssai<TArticleClasseEssai>(classes, [&](TArticleClasseEssai* a) { a->SetCode(code); }));
        for (uint32_t code : {10u, 20u, 30u})
            CreerEssai<TArticleEleveEssai>(eleves, [&](TArticleEleveEssai* a) {
                a->SetCode(code);
                a->SetNom(u"E" + IntToStr(code));
            });
        const TypeReferenceArticle classe2{numerosClasses[1] - 1, classes},
            classe1{numerosClasses[0] - 1, classes};
        ASSERT_TRUE(eleves->ModifierReference(1, 2, classe2));
        ASSERT_TRUE(eleves->ModifierReference(3, 2, classe1));
        ASSERT_TRUE(eleves->ModifierReference(3, 2, classe1));
        TTransitoireEssai<TArticleEleveEssai> e1(eleves, 1), e2(eleves, 2), e3(eleves, 3);
        EXPECT_EQ(e1->GetClasse(), classes->GetArticle(numerosClasses[1], 0));
        EXPECT_EQ(e2->GetClasse(), nullptr);
        EXPECT_EQ(e3->GetClasse(), classes->GetArticle(numerosClasses[0], 0));
        EXPECT_EQ(e1->GetNom(), u"E10");
        // The field's own index of references knows the new values.
        auto* champ = static_cast<TChampReference*>(eleves->GetChamp(2));
        TListeArticles referencants;
        champ->ChercherReferencants(classe2, nullptr, referencants);
        EXPECT_EQ(referencants.NombreElements(), 1);
        if (indexee) {
            // The index holding the field took the articles again: null class first, then 1, then 2.
            TTransitoireEssai<TArticleEleveEssai> t;
            ASSERT_EQ(t->Premier(eleves, parClasse), rrExact);
            std::vector<uint32_t> codes{t->GetCode()};
            while (t->Suivant(parClasse) == rrExact) codes.push_back(t->GetCode());
            EXPECT_EQ(codes, (std::vector<uint32_t>{20, 30, 10}));
        }
        EXPECT_FALSE(eleves->ModifierReference(9, 2, classe1));
        EXPECT_EQ(eleves->DerniereErreur, erreurs_table::ArticleInexistant);
        EXPECT_THROW(eleves->ModifierReference(1, 1, classe1), EInvalidCast);
    }
    // A base that keeps its references inside refuses another base's article.
    TBase interne(u"interne", true), autre(u"autre", false);
    TTable* eleves = interne.CreerTable(&TArticleEleveEssai::ClassInfo);
    TTable* dehors = autre.CreerTable(&TArticleClasseEssai::ClassInfo);
    CreerEssai<TArticleClasseEssai>(dehors, [](TArticleClasseEssai* a) { a->SetCode(1); });
    CreerEssai<TArticleEleveEssai>(eleves, [](TArticleEleveEssai* a) { a->SetCode(1); });
    EXPECT_THROW(eleves->ModifierReference(1, 2, {0, dehors}), EReferencementExterne);
}

// An article written in place: its values straight into the columns through an article object of
// the caller's, then added as Ajouter adds one; a refused one gives its slot back.
TEST(TablesNoyau, UnArticleConstruitEnPlace) {
    TBase base(u"en place", false);
    TTable* classes = base.CreerTable(&TArticleClasseEssai::ClassInfo);
    TTable* eleves = base.CreerTable(&TArticleEleveEssai::ClassInfo);
    const TypeIndiceArticle classe =
        CreerEssai<TArticleClasseEssai>(classes, [](TArticleClasseEssai* a) { a->SetCode(1); });
    auto* laClasse = static_cast<TArticleClasseEssai*>(classes->GetArticle(classe, 0));
    const TypeIndiceArticle copie = CreerEssai<TArticleEleveEssai>(eleves, [&](TArticleEleveEssai* a) {
        a->SetCode(10);
        a->SetNom(u"B");
        a->SetClasse(laClasse);
    });
    const int32_t indice = eleves->NouvelArticleEnPlace();
    std::unique_ptr<TArticle_> curseur(
        TArticleEleveEssai::ClassInfo.Construire(eleves, eleves->ChampArticles(), indice + 1, 0));
    auto* eleve = static_cast<TArticleEleveEssai*>(curseur.get());
    eleve->SetCode(20);
    eleve->SetNom(u"A");
    // Not in the table's indexes before it is added.
    const int32_t parNom = eleves->GetNumeroIndexParNom(u"EleveParNom");
    TTransitoireEssai<TArticleEleveEssai> cle;
    cle->SetNom(u"A");
    TypeResultatRecherche r;
    eleves->Chercher(cle.get(), parNom, r);
    EXPECT_NE(r, rrExact);
    eleve->SetClasse(laClasse);
    ASSERT_EQ(eleves->AjouterEnPlace(eleve), indice + 1);
    EXPECT_EQ(indice, copie); // the number after the copied creation's
    // Found by key, first by name, with the values written; the class knows both pupils.
    EXPECT_EQ(eleves->NumeroALaPosition(eleves->Chercher(cle.get(), parNom, r), parNom), indice + 1);
    EXPECT_EQ(r, rrExact);
    TTransitoireEssai<TArticleEleveEssai> lu(eleves, indice + 1);
    EXPECT_EQ(lu->GetCode(), 20u);
    EXPECT_EQ(lu->GetClasse(), laClasse);
    TListeArticles referencants;
    static_cast<TChampReference*>(eleves->GetChamp(2))
        ->ChercherReferencants({classe - 1, classes}, nullptr, referencants);
    EXPECT_EQ(referencants.NombreElements(), 2);
    EXPECT_EQ(eleves->NombreArticles(), 2);

    // A duplicate code in a valid unique index: refused, the slot still taken until given back.
    const int32_t doublon = classes->NouvelArticleEnPlace();
    std::unique_ptr<TArticle_> autre(
        TArticleClasseEssai::ClassInfo.Construire(classes, classes->ChampArticles(), doublon + 1, 0));
    static_cast<TArticleClasseEssai*>(autre.get())->SetCode(1);
    EXPECT_EQ(classes->AjouterEnPlace(autre.get()), IndiceArticleNul);
    EXPECT_EQ(classes->DerniereErreur, erreurs_table::CreationDoublon);
    EXPECT_EQ(classes->NombreArticles(), 2);
    classes->AbandonnerEnPlace(doublon);
    EXPECT_EQ(classes->NombreArticles(), 1);
    EXPECT_EQ(classes->GestionnaireIndices()->PlusGrandIndiceExterneAttribue(), classe - 1);
    EXPECT_EQ(classes->NouvelArticleEnPlace(), doublon);
    classes->AbandonnerEnPlace(doublon);
}
