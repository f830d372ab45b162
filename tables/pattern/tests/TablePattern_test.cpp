// Tables declared with the pattern: a reference list with predefined rows, and a table of
// people that references it by number and by ident, references itself, and references a
// table chosen by a genre field. A table of cases drives creation, modification and deletion
// through the checks and messages of the pattern.

#include "data/xi/BaseXi.h"
#include "foundation/product/OptionsLibrairies.h"
#include "tables/pattern/TablePattern.h"

#include <gtest/gtest.h>

#include <functional>

enum TypeOrigineCreationCiviliteEssai : uint8_t { OCCE_Utilisateur, OCCE_Pre_Monsieur, OCCE_Pre_Madame };
TLX_ENUM(TypeOrigineCreationCiviliteEssai, OCCE_Utilisateur, OCCE_Pre_Monsieur, OCCE_Pre_Madame)

enum TypeGenreCibleEssai : uint8_t { GC_Civilite, GC_Aucune };
TLX_ENUM(TypeGenreCibleEssai, GC_Civilite, GC_Aucune)

namespace {

struct TypeCiviliteEssai {
    uint32_t Ident;
    TypeOrigineCreationCiviliteEssai OrigineCreation;
    String Libelle;
};

struct TypePersonne {
    uint32_t Ident;
    String Nom;
    uint32_t NumeroCivilite;       // required
    uint32_t NumeroTuteur;         // another person, optional
    uint32_t IdentCivilitePreferee; // by ident, optional
    TypeGenreCibleEssai Genre;
    uint32_t NumeroCible;          // in the table of the genre, required
    int32_t Rang;
    int8_t Petit;
};

} // namespace

TLX_RECORD(TypeCiviliteEssai, Ident, OrigineCreation, Libelle)
TLX_RECORD(TypePersonne, Ident, Nom, NumeroCivilite, NumeroTuteur, IdentCivilitePreferee, Genre, NumeroCible, Rang,
           Petit)

namespace {

class TXiCiviliteEssai : public TXiClientServeur<TypeCiviliteEssai> {
    TLX_CLASS(TXiCiviliteEssai, TXiClientServeur<TypeCiviliteEssai>)
public:
    TXiCiviliteEssai() {
        IndexLibelle = DeclarerIndex(true, {u"Libelle"});
        IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
    }
    TypeModeIndexation FiltreIndex(const TypeCiviliteEssai& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    void RemplirArticleDefaut(TypeCiviliteEssai& ARecord) override {
        TXiClientServeur::RemplirArticleDefaut(ARecord);
        ARecord.Libelle = u"?";
    }
    bool EstSupprimable(uint32_t ANumero) override {
        return GetArticleExistant(ANumero)->Contenu().OrigineCreation == OCCE_Utilisateur;
    }

    TIndexComparaison<TypeCiviliteEssai>* IndexLibelle;
    TIndexComparaison<TypeCiviliteEssai>* IndexOrigine;
};

class TXiPersonne : public TXiClientServeur<TypePersonne> {
    TLX_CLASS(TXiPersonne, TXiClientServeur<TypePersonne>)
public:
    explicit TXiPersonne(TXiCiviliteEssai* ACivilites) : FCivilites(ACivilites) {
        IndexNom = DeclarerIndex(false, {u"Nom"});
        IndexRang = DeclarerIndex(false, {u"Rang", u"!NumeroCivilite"});
        IndexPetit = DeclarerIndex(false, {u"Petit"});
    }
    void DeclarerReferencements() override {
        TXiClientServeur::DeclarerReferencements();
        DeclarerReferencement(u"NumeroCivilite", FCivilites, false);
        DeclarerReferencement(u"NumeroTuteur", this, true);
        DeclarerReferencementParIdent(u"IdentCivilitePreferee", FCivilites, true);
        DeclarerReferencementParGenre<TypeGenreCibleEssai>(u"NumeroCible", u"Genre", false);
    }
    // The third civility may never be a person's.
    void DeclarerValeursInterdites() override { DeclarerValeurInterdite(u"NumeroCivilite", 3); }

    TIndexComparaison<TypePersonne>* IndexNom;
    TIndexComparaison<TypePersonne>* IndexRang;
    TIndexComparaison<TypePersonne>* IndexPetit;

private:
    TXiCiviliteEssai* FCivilites;
};

class TBaseEssaiPattern : public TBaseXi {
    TLX_CLASS(TBaseEssaiPattern, TBaseXi)
public:
    TBaseEssaiPattern() : TBaseXi(0) {}
    void CreerTables() override {
        AjouterTable(Civilites = new TXiCiviliteEssai);
        AjouterTable(Personnes = new TXiPersonne(Civilites));
    }
    void DeclarerAssociationsGenres() override { AssocGenre()->Declarer(GC_Civilite, Civilites); }

    TXiCiviliteEssai* Civilites = nullptr;
    TXiPersonne* Personnes = nullptr;
};

} // namespace

TLX_CLASS_IMPL(TXiCiviliteEssai)
TLX_CLASS_IMPL(TXiPersonne)
TLX_CLASS_IMPL(TBaseEssaiPattern)

namespace {

class TablePattern : public ::testing::Test {
public:
    void SetUp() override {
        FBase = TBaseXi::Creer<TBaseEssaiPattern>();
        FBase->DeclarerValeursInterditesTables();
        C = FBase->Civilites;
        P = FBase->Personnes;
        for (const char16_t* libelle : {u"M.", u"Mme", u"Dr", u"Pr"}) {
            TypeCiviliteEssai c{};
            c.Libelle = libelle;
            C->CreerArticle(c);
        }
    }
    TypePersonne Personne(const String& ANom, uint32_t ACivilite = 1) {
        TypePersonne p{};
        p.Nom = ANom;
        p.NumeroCivilite = ACivilite;
        p.Genre = GC_Aucune;
        return p;
    }

    std::unique_ptr<TBaseEssaiPattern> FBase;
    TXiCiviliteEssai* C = nullptr;
    TXiPersonne* P = nullptr;
};

// The exception a call raises: its class name and message, or "" when it raises nothing.
struct TLevee {
    String Classe;
    String Message;
};
TLevee Lever(const std::function<void()>& AAppel) {
    try {
        AAppel();
    } catch (const Exception& e) {
        return {e.ClassName(), e.Message()};
    }
    return {};
}

TEST_F(TablePattern, CreationModificationAndDeletionChecks) {
    TypePersonne tuteur = Personne(u"Tuteur");
    const uint32_t nTuteur = P->CreerArticle(tuteur);
    ASSERT_EQ(nTuteur, 1u);
    TypePersonne eleve = Personne(u"Élève");
    eleve.NumeroTuteur = nTuteur;
    const uint32_t nEleve = P->CreerArticle(eleve);

    struct TCas {
        const char* Nom;
        std::function<void(TablePattern&)> Appel;
        const char16_t* Classe;
        const char16_t* Message;
    };
    const TCas cas[] = {
        {"a required reference left at 0",
         [](TablePattern& t) {
             TypePersonne p = t.Personne(u"Sans", 0);
             t.P->CreerArticle(p);
         },
         u"EExceptionReferencementInvalide", u"Erreur de référencement"},
        {"a reference to a missing article",
         [](TablePattern& t) {
             TypePersonne p = t.Personne(u"Fantôme", 9);
             t.P->CreerArticle(p);
         },
         u"EExceptionReferencementInvalide", u"Erreur de référencement"},
        {"a forbidden value",
         [](TablePattern& t) {
             TypePersonne p = t.Personne(u"Interdit", 3);
             t.P->CreerArticle(p);
         },
         u"EExceptionReferencementInvalide", u"Erreur de référencement"},
        {"an ident that designates nothing",
         [](TablePattern& t) {
             TypePersonne p = t.Personne(u"Préférence");
             p.IdentCivilitePreferee = 77;
             t.P->CreerArticle(p);
         },
         u"EExceptionReferencementInvalide", u"Erreur de référencement"},
        {"a genre whose table is missing the article",
         [](TablePattern& t) {
             TypePersonne p = t.Personne(u"Cible");
             p.Genre = GC_Civilite;
             p.NumeroCible = 8;
             t.P->CreerArticle(p);
         },
         u"EExceptionReferencementInvalide", u"Erreur de référencement"},
        {"a genre without a table accepts anything",
         [](TablePattern& t) {
             TypePersonne p = t.Personne(u"Libre");
             p.NumeroCible = 12345;
             t.P->CreerArticle(p);
         },
         u"", u""},
        {"null allowed and valid references",
         [](TablePattern& t) {
             TypePersonne p = t.Personne(u"Complet", 2);
             p.IdentCivilitePreferee = t.C->IdentDeNumero(4);
             p.Genre = GC_Civilite;
             p.NumeroCible = 1;
             t.P->CreerArticle(p);
         },
         u"", u""},
        {"a unique key differing only by case",
         [](TablePattern& t) {
             TypeCiviliteEssai c{};
             c.Libelle = u"MME";
             t.C->CreerArticle(c);
         },
         u"EExceptionCreationImpossible", u"Erreur : création de l'article impossible"},
        {"a key differing by an accent",
         [](TablePattern& t) {
             TypeCiviliteEssai c{};
             c.Libelle = u"Mmé";
             t.C->CreerArticle(c);
         },
         u"", u""},
        {"modifying a missing article",
         [](TablePattern& t) { t.P->ModifierArticle(40, t.Personne(u"X")); },
         u"EExceptionArticleInexistant", u"Article inexistant"},
        {"modifying the ident",
         [nEleve](TablePattern& t) {
             TypePersonne p;
             t.P->LireArticle(nEleve, p);
             ++p.Ident;
             t.P->ModifierArticle(nEleve, p);
         },
         u"EExceptionModificationIdent", u"Tentative de modification d'un champ protégé (ident)"},
        {"modifying towards a missing reference",
         [nEleve](TablePattern& t) {
             TypePersonne p;
             t.P->LireArticle(nEleve, p);
             p.NumeroTuteur = 30;
             t.P->ModifierArticle(nEleve, p);
         },
         u"EExceptionReferencementInvalide", u"Erreur de référencement"},
        {"modifying onto a unique key held by another",
         [](TablePattern& t) {
             TypeCiviliteEssai c;
             t.C->LireArticle(3, c);
             c.Libelle = u"dr"; // the same as the third, a no-op for the index
             t.C->ModifierArticle(3, c);
             c.Libelle = u"pr";
             t.C->ModifierArticle(3, c);
         },
         u"EExceptionModificationImpossible", u"Erreur : modification de l'article impossible"},
        {"deleting a referenced article",
         [nTuteur](TablePattern& t) { t.P->Supprimer(nTuteur); },
         u"EExceptionReferencementArticleSurSuppression", u"Tentative de suppression d'un article référencé"},
        {"deleting an article referenced from another table",
         [](TablePattern& t) { t.C->Supprimer(1); },
         u"EExceptionReferencementArticleSurSuppression", u"Tentative de suppression d'un article référencé"},
        {"deleting a missing article",
         [](TablePattern& t) { t.C->Supprimer(30); },
         u"EExceptionArticleInexistant", u"Article inexistant"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t personnes = P->NombreArticles(), civilites = C->NombreArticles();
        const TLevee levee = Lever([&] { c.Appel(*this); });
        EXPECT_EQ(levee.Classe, c.Classe);
        EXPECT_EQ(levee.Message, c.Message);
        // A refused operation leaves the tables unchanged.
        if (levee.Classe.size()) {
            EXPECT_EQ(P->NombreArticles(), personnes);
            EXPECT_EQ(C->NombreArticles(), civilites);
        }
    }
    EXPECT_EQ(P->IndexNom->ChercherPremier(Personne(u"Libre")) != 0, true);
}

TEST_F(TablePattern, DetailedMessagesNameTablesAndReferences) {
    OptionsLibrairies.debug = true;
    TypePersonne eleve = Personne(u"Élève");
    const uint32_t n = P->CreerArticle(eleve);
    const TLevee inexistant = Lever([&] { C->GetArticle(9, 1); });
    const TLevee reference = Lever([&] {
        TypePersonne p = Personne(u"Sans", 0);
        P->CreerArticle(p);
    });
    const TLevee suppression = Lever([&] { C->Supprimer(1); });
    OptionsLibrairies.debug = false;
    EXPECT_EQ(inexistant.Message, u"TXiCiviliteEssai Article inexistant");
    EXPECT_EQ(reference.Message, u"Erreur de référencement : TXiPersonne : NumeroCivilite -> TXiCiviliteEssai");
    EXPECT_EQ(suppression.Message, u"Tentative de suppression d'un article référencé : TXiPersonne : NumeroCivilite -> "
                                   u"TXiCiviliteEssai[" + IntToStr(n) + u"]");
}

TEST_F(TablePattern, IdentsNumbersAndUncheckedMembers) {
    // The creation writes counter + 1 whatever the record held; a refused one leaves the
    // counter.
    TypeCiviliteEssai c{};
    c.Ident = 999;
    c.Libelle = u"Mlle";
    const uint32_t n = C->CreerArticle(c);
    EXPECT_EQ(c.Ident, 5u);
    EXPECT_EQ(C->IdentDeNumero(n), 5u);
    EXPECT_EQ(C->NumeroDeIdent(5), n);
    TypeCiviliteEssai doublon{};
    doublon.Libelle = u"mlle";
    EXPECT_THROW(C->CreerArticle(doublon), EExceptionCreationImpossible);
    EXPECT_EQ(C->CompteurIdent(), 5u);
    // Unchecked creation: the ident as given, no reference check, the unique key still checked.
    TypePersonne sansControle = Personne(u"Importé", 0);
    sansControle.Ident = 70;
    const uint32_t m = P->CreerArticleSansControle(sansControle);
    ASSERT_NE(m, 0u);
    EXPECT_EQ(P->IdentDeNumero(m), 70u);
    EXPECT_EQ(P->CompteurIdent(), 0u);
    EXPECT_EQ(C->CreerArticleSansControle(doublon), 0u);
    TypePersonne modifie = sansControle;
    modifie.NumeroCivilite = 77;
    EXPECT_TRUE(P->ModifierArticleSansControle(m, modifie));
    EXPECT_FALSE(P->ModifierArticleSansControle(40, modifie));
    // Reads of missing articles.
    TypePersonne lu = Personne(u"x");
    EXPECT_FALSE(P->TryLireArticle(0, lu));
    EXPECT_EQ(lu.Nom, u"");
    EXPECT_THROW(P->GetArticle(0, 1), EExceptionArticleInexistant);
    EXPECT_EQ(P->GetArticle(40, 2)->FPlace, 0u);
    EXPECT_EQ(P->GetArticle(40, 0), nullptr);
    TArticle<TypePersonne>* article = nullptr;
    EXPECT_FALSE(P->TryGetArticle(40, article));
    EXPECT_THROW(P->LireArticle(40, lu), EExceptionArticleInexistant);
    // Default values fill a record for a creation from the journal, not the blank article.
    TypeCiviliteEssai defaut;
    C->InitialiserArticle(&defaut);
    EXPECT_EQ(defaut.Libelle, u"?");
    EXPECT_EQ(C->GetArticle(0, 2)->Contenu().Libelle, u"");
}

TEST_F(TablePattern, NumbersAreReusedSmallestFirst) {
    for (uint32_t i = 1; i <= 5; ++i) {
        TypePersonne p = Personne(IntToStr(i));
        P->CreerArticle(p);
    }
    P->Supprimer(3);
    TypePersonne p = Personne(u"6");
    EXPECT_EQ(P->CreerArticle(p), 3u);
    P->Supprimer(5);
    p = Personne(u"7");
    EXPECT_EQ(P->CreerArticle(p), 5u);
    // An article referencing only itself can be deleted.
    TypePersonne soi;
    P->LireArticle(2, soi);
    soi.NumeroTuteur = 2;
    P->ModifierArticle(2, soi);
    EXPECT_EQ(P->NombreReferences(2), 0u);
    EXPECT_TRUE(P->Supprimer(2));
}

TEST_F(TablePattern, PredefinedRowsAndProtection) {
    TypeCiviliteEssai monsieur{};
    monsieur.OrigineCreation = OCCE_Pre_Monsieur;
    monsieur.Libelle = u"Monsieur";
    const uint32_t n = C->CreerArticle(monsieur);
    EXPECT_EQ(ChercherParOrigine(C->IndexOrigine, OCCE_Pre_Monsieur), n);
    EXPECT_EQ(ChercherParOrigine(C->IndexOrigine, OCCE_Pre_Madame), 0u);
    EXPECT_EQ(C->IndexOrigine->NombreDansIndex(), 1); // user rows are not indexed
    TypeCiviliteEssai second{};
    second.OrigineCreation = OCCE_Pre_Monsieur;
    second.Libelle = u"Sieur";
    EXPECT_THROW(C->CreerArticle(second), EExceptionCreationImpossible);
    EXPECT_FALSE(C->EstSupprimable(n));
    EXPECT_TRUE(C->EstSupprimable(1));
    EXPECT_TRUE(C->Supprimer(n)); // the table itself does not consult the protection
}

TEST_F(TablePattern, KeyOrdersAndWalks) {
    // Cardinal 4294967295 after every other value; Integer -1 before 0; ShortInt -1 after 127.
    struct TLigne {
        const char16_t* Nom;
        int32_t Rang;
        int8_t Petit;
    };
    for (const TLigne& l : {TLigne{u"a", 0, 127}, TLigne{u"b", -1, -1}, TLigne{u"c", 5, 0}}) {
        TypePersonne p = Personne(l.Nom);
        p.Rang = l.Rang;
        p.Petit = l.Petit;
        P->CreerArticle(p);
    }
    std::vector<uint32_t> ordre;
    P->IndexRang->NumerosDansOrdre(ordre);
    EXPECT_EQ(ordre, (std::vector<uint32_t>{2, 1, 3}));
    P->IndexPetit->NumerosDansOrdre(ordre);
    EXPECT_EQ(ordre, (std::vector<uint32_t>{3, 1, 2}));
    // The first of a run of equal first fields, and every field compared.
    TypePersonne cle = Personne(u"");
    cle.Rang = 5;
    cle.NumeroCivilite = 1;
    EXPECT_EQ(P->IndexRang->ChercherPremier(cle, 1), 3u);
    EXPECT_EQ(P->IndexRang->ChercherPremier(cle, 0), 3u);
    cle.NumeroCivilite = 2;
    EXPECT_EQ(P->IndexRang->ChercherPremier(cle, 0), 0u);
    EXPECT_EQ(P->IndexRang->NombreCorrespondants(cle, 1), 1);
    EXPECT_EQ(P->IndexRang->ArticlesCorrespondants(cle, 1).front()->Contenu().Nom, u"c");

    // A walk from a key runs to the end of the index.
    TypePersonne depuis = Personne(u"b");
    auto parcours = P->IndexNom->ParcoursDepuisCle(depuis, 1);
    std::vector<String> noms;
    TypePersonne lu;
    while (parcours.SuivantEtLire(lu)) noms.push_back(lu.Nom);
    EXPECT_EQ(noms, (std::vector<String>{u"b", u"c"}));
    EXPECT_EQ(parcours.Numero(), 0u);
    EXPECT_EQ(parcours.Article().Nom, u""); // the blank article at the end

    // A walk whose current article is re-keyed forward continues after it; one whose
    // previous article is deleted ends.
    auto tous = P->IndexNom->GetEnumerator();
    ASSERT_TRUE(tous.Suivant());
    EXPECT_EQ(tous.Article().Nom, u"a");
    TypePersonne a;
    P->LireArticle(1, a);
    a.Nom = u"bb";
    P->ModifierArticle(1, a);
    ASSERT_TRUE(tous.Suivant());
    EXPECT_EQ(tous.Article().Nom, u"c");
    auto fin = P->IndexNom->GetEnumerator();
    ASSERT_TRUE(fin.Suivant()); // "b"
    ASSERT_TRUE(fin.Suivant()); // "bb"
    P->Supprimer(2);            // "b", before the current one
    EXPECT_FALSE(fin.Suivant());

    // A walk over all articles in number order.
    auto parNumero = P->GetEnumerator();
    std::vector<uint32_t> numeros;
    while (parNumero.Suivant()) numeros.push_back(parNumero.Numero());
    EXPECT_EQ(numeros, (std::vector<uint32_t>{1, 3}));
}

TEST_F(TablePattern, UnknownFieldsAreProgrammingErrors) {
    EXPECT_EQ(Lever([&] { P->DeclarerIndex(true, {u"Inconnu"}); }).Message,
              u"Erreur lors de la création de l'index : Champ \"Inconnu\" inexistant ou infos RTTI non renseignées ! : ");
    EXPECT_EQ(Lever([&] { P->DeclarerValeurInterdite(u"Inconnu", 1); }).Message,
              u"Reference champ invalide : Inconnu");
    EXPECT_EQ(Lever([&] { P->DeclarerValeurInterdite(u"Rang", 1); }).Message,
              u"Referencement non declare sur champ : Rang");
}

} // namespace
