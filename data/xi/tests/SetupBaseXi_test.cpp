#include "data/xi/DbgXi.h"
#include "data/xi/IndexXi.h"
#include "data/xi/SetupBaseXi.h"
#include "data/xi/tests/BaseEssai.h"
#include "foundation/serialisation/DebugStream.h"

#include <gtest/gtest.h>

namespace {

using Numeros = std::vector<uint32_t>;

// Everything a rollback must give back, table by table: the records under their numbers, the
// logical slot count and free numbers, every index's order and the ident counter.
struct TEtatTable {
    TStringDynArray Articles;
    uint32_t NombreLogique;
    int32_t NombreLibres;
    std::vector<Numeros> Index;
    uint32_t CompteurIdent;

    bool operator==(const TEtatTable&) const = default;
};

std::vector<TEtatTable> Etat(TBaseXi& ABase) {
    std::vector<TEtatTable> etat;
    for (int32_t i = 0; i < ABase.NombreTables(); ++i) {
        TXiClientServeur_* t = ABase.GetTableFromIndex(i);
        const TBytes dump = TDbgXi::Articles(t, 1, int32_t(t->NombreLogique()));
        TEtatTable e{TDebugStream::Decoder(dump.data() + 8, int32_t(dump.size()) - 8),
                     t->NombreLogique(),
                     t->NumerosLibres().Count(),
                     {},
                     t->CompteurIdent()};
        for (THookXi* h : t->Hooks())
            if (auto* index = dynamic_cast<TIndexXi*>(h)) {
                e.Index.emplace_back();
                index->NumerosDansOrdre(e.Index.back());
            }
        etat.push_back(std::move(e));
    }
    return etat;
}

class SetupBaseXi : public ::testing::Test {
protected:
    void SetUp() override {
        c6A = Classe(u"6A");
        c6B = Classe(u"6B");
        c5A = Classe(u"5A");
        a1 = Adresse(u"rue des Lilas");
        a2 = Adresse(u"rue des Roses", a1);
        a3 = Adresse(u"place du Marché");
        e1 = Eleve(u"Léa", c6A, a1);
        e2 = Eleve(u"Hugo", c6B);
        e3 = Eleve(u"Zoé", c5A, a3);
        base->Eleves->Supprimer(e2); // a free number below the highest
    }

    uint32_t Classe(const char16_t* ANom) {
        TypeNomEssai r{0, ANom};
        return base->Classes->CreerArticle(r);
    }
    uint32_t Adresse(const char16_t* ARue, uint32_t ASuivante = 0) {
        TypeAdresseEssai r{0, ARue, ASuivante};
        return base->Adresses->CreerArticle(r);
    }
    uint32_t Eleve(const char16_t* ANom, uint32_t AClasse, uint32_t AAdresse = 0) {
        TypeEleveEssai r{0, ANom, AClasse, AAdresse};
        return base->Eleves->CreerArticle(r);
    }
    void Renommer(uint32_t AClasse, const char16_t* ANom) {
        TypeNomEssai r;
        base->Classes->LireArticle(AClasse, r);
        r.Nom = ANom;
        base->Classes->ModifierArticle(AClasse, r);
    }

    // Creations, a modification, deletions, an emptied table and a reused number, in all tables.
    void ChangerToutesLesTables() {
        const uint32_t c4A = Classe(u"4A");
        TypeEleveEssai lea;
        base->Eleves->LireArticle(e1, lea);
        lea.Nom = u"Léa-Rose";
        lea.NumeroClasse = c4A;
        base->Eleves->ModifierArticle(e1, lea);
        base->Eleves->Supprimer(e3);
        base->Adresses->Supprimer(a3);
        base->Classes->Supprimer(c5A);
        TypeNomEssai salle{0, u"S1"};
        base->Salles->CreerArticle(salle);
        base->Salles->Vider();
        EXPECT_EQ(Eleve(u"Inès", c6B, a2), e2);
    }

    std::unique_ptr<TBaseEssai> base = TBaseXi::Creer<TBaseEssai>();
    uint32_t c6A, c6B, c5A, a1, a2, a3, e1, e2, e3;
};

TEST_F(SetupBaseXi, RollbackRestoresEveryTable) {
    const auto avant = Etat(*base);
    TypeTransactionBaseXi t;
    TSetupBaseXi::DebuterTransactionTables(base.get(), t);
    // A table takes the begin at its first change; until then it reports it all the same.
    EXPECT_TRUE(t.Tables.empty());
    for (int32_t i = 0; i < base->NombreTables(); ++i)
        EXPECT_TRUE(base->GetTableFromIndex(i)->EnTransaction());
    ChangerToutesLesTables();
    EXPECT_EQ(t.Tables.size(), 4u);
    EXPECT_NE(Etat(*base), avant);
    TSetupBaseXi::AnnulerTransactionTables(t);
    EXPECT_TRUE(t.EstVide());
    EXPECT_EQ(Etat(*base), avant);
    for (int32_t i = 0; i < base->NombreTables(); ++i)
        EXPECT_FALSE(base->GetTableFromIndex(i)->EnTransaction());
    // Numbers and idents go on from where they were.
    EXPECT_EQ(Eleve(u"Inès", c6B), e2);
    EXPECT_EQ(base->Eleves->IdentDeNumero(e2), 4u);
    EXPECT_EQ(Classe(u"4A"), 4u);
}

TEST_F(SetupBaseXi, RollbackEndsTheChangedTablesAlone) {
    // Windows on an article of a table that changes and of one that does not, each edited
    // without being written.
    auto& classes = base->Classes->Courant();
    auto& salles = base->Salles->Courant();
    TypeNomEssai salle{0, u"S1"};
    const uint32_t s1 = base->Salles->CreerArticle(salle);
    ASSERT_TRUE(classes.Acceder(c6A));
    ASSERT_TRUE(salles.Acceder(s1));
    TypeTransactionBaseXi t;
    TSetupBaseXi::DebuterTransactionTables(base.get(), t);
    Renommer(c6A, u"6A bis");
    classes.Contenu.Nom = u"fenêtre";
    salles.Contenu.Nom = u"fenêtre";
    EXPECT_EQ(t.Tables, std::vector<TXi*>{base->Classes});
    TSetupBaseXi::AnnulerTransactionTables(t);
    // The changed table's window shows its restored article; the other's was never touched.
    EXPECT_EQ(classes.Contenu.Nom, u"6A");
    EXPECT_EQ(salles.Contenu.Nom, u"fenêtre");
    EXPECT_EQ(base->Salles->GetArticleExistant(s1)->Contenu().Nom, u"S1");
    for (int32_t i = 0; i < base->NombreTables(); ++i)
        EXPECT_FALSE(base->GetTableFromIndex(i)->EnTransaction());
}

TEST_F(SetupBaseXi, CommitKeepsEveryChange) {
    TypeTransactionBaseXi t;
    TSetupBaseXi::DebuterTransactionTables(base.get(), t);
    ChangerToutesLesTables();
    const auto pendant = Etat(*base);
    TSetupBaseXi::ValiderTransactionTables(t);
    EXPECT_TRUE(t.EstVide());
    EXPECT_EQ(Etat(*base), pendant);
    for (int32_t i = 0; i < base->NombreTables(); ++i)
        EXPECT_FALSE(base->GetTableFromIndex(i)->EnTransaction());
    // Ending an emptied record again does nothing.
    TSetupBaseXi::AnnulerTransactionTables(t);
    EXPECT_EQ(Etat(*base), pendant);
}

TEST_F(SetupBaseXi, InnerRollbackKeepsTheOuterChanges) {
    TypeTransactionBaseXi externe, interne;
    TSetupBaseXi::DebuterTransactionTables(base.get(), externe);
    Renommer(c6A, u"6A bis");
    const auto apresExterne = Etat(*base);
    TSetupBaseXi::DebuterTransactionTables(base.get(), interne);
    Renommer(c6A, u"6A ter");
    Classe(u"3A");
    base->Eleves->Supprimer(e1);
    TSetupBaseXi::AnnulerTransactionTables(interne);
    EXPECT_EQ(Etat(*base), apresExterne);
    TSetupBaseXi::ValiderTransactionTables(externe);
    EXPECT_EQ(Etat(*base), apresExterne);
    EXPECT_EQ(base->Classes->GetArticleExistant(c6A)->Contenu().Nom, u"6A bis");
}

TEST_F(SetupBaseXi, OuterRollbackUndoesACommittedInnerTransaction) {
    const auto avant = Etat(*base);
    TypeTransactionBaseXi externe, interne;
    TSetupBaseXi::DebuterTransactionTables(base.get(), externe);
    TSetupBaseXi::DebuterTransactionTables(base.get(), interne);
    ChangerToutesLesTables();
    TSetupBaseXi::ValiderTransactionTables(interne);
    TSetupBaseXi::AnnulerTransactionTables(externe);
    EXPECT_EQ(Etat(*base), avant);
}

TEST_F(SetupBaseXi, NestedRecordsListTheTablesChangedInThem) {
    const auto avant = Etat(*base);
    TypeTransactionBaseXi externe, interne;
    TSetupBaseXi::DebuterTransactionTables(base.get(), externe);
    Renommer(c6A, u"6A bis");
    TSetupBaseXi::DebuterTransactionTables(base.get(), interne);
    base->Eleves->Supprimer(e1);
    Renommer(c6A, u"6A ter");
    // The students' first change takes both begins; the classes' own level stays the outer one's.
    EXPECT_EQ(externe.Tables, (std::vector<TXi*>{base->Classes, base->Eleves}));
    EXPECT_EQ(interne.Tables, (std::vector<TXi*>{base->Eleves, base->Classes}));
    EXPECT_EQ(base->Adresses->NbDebutsEnAttente(), 2u);
    EXPECT_EQ(base->Adresses->TransactionCourante(), nullptr);
    TSetupBaseXi::ValiderTransactionTables(interne);
    EXPECT_TRUE(base->Eleves->EnTransaction());
    EXPECT_EQ(base->Adresses->NbDebutsEnAttente(), 1u);
    TSetupBaseXi::AnnulerTransactionTables(externe);
    EXPECT_EQ(Etat(*base), avant);
    for (int32_t i = 0; i < base->NombreTables(); ++i)
        EXPECT_FALSE(base->GetTableFromIndex(i)->EnTransaction());
}

TEST_F(SetupBaseXi, AnOuterRecordEndedFirstEndsEveryTableOnce) {
    // The outer commit consumes the inner begin of every table; the inner rollback then undoes
    // each table's level, as begins ended on every table at once always did.
    const auto avant = Etat(*base);
    TypeTransactionBaseXi externe, interne;
    TSetupBaseXi::DebuterTransactionTables(base.get(), externe);
    Renommer(c6A, u"6A bis");
    TSetupBaseXi::DebuterTransactionTables(base.get(), interne);
    base->Eleves->Supprimer(e1);
    TSetupBaseXi::ValiderTransactionTables(externe);
    EXPECT_TRUE(base->Classes->EnTransaction());
    TSetupBaseXi::AnnulerTransactionTables(interne);
    EXPECT_EQ(Etat(*base), avant);
    for (int32_t i = 0; i < base->NombreTables(); ++i)
        EXPECT_FALSE(base->GetTableFromIndex(i)->EnTransaction());
}

TEST_F(SetupBaseXi, ARecordDroppedOpenLeavesTheNextTransactionsWhole) {
    {
        TypeTransactionBaseXi perdue;
        TSetupBaseXi::DebuterTransactionTables(base.get(), perdue);
    }
    TypeTransactionBaseXi t;
    TSetupBaseXi::DebuterTransactionTables(base.get(), t);
    Renommer(c6A, u"6A bis");
    EXPECT_EQ(t.Tables, std::vector<TXi*>{base->Classes});
    TSetupBaseXi::AnnulerTransactionTables(t);
    EXPECT_FALSE(base->Classes->EnTransaction());
    EXPECT_EQ(base->Classes->GetArticleExistant(c6A)->Contenu().Nom, u"6A");
    // A record outliving its base forgets it.
    TypeTransactionBaseXi survivante;
    {
        auto autre = TBaseXi::Creer<TBaseEssai>();
        TSetupBaseXi::DebuterTransactionTables(autre.get(), survivante);
    }
    TSetupBaseXi::AbandonnerTransactionTables(survivante);
    EXPECT_TRUE(survivante.EstVide());
}

TEST_F(SetupBaseXi, BeginAndEndWithoutChangesOpenNoLevel) {
    TypeTransactionBaseXi t;
    TSetupBaseXi::DebuterTransactionTables(base.get(), t);
    for (int32_t i = 0; i < base->NombreTables(); ++i)
        EXPECT_EQ(base->GetTableFromIndex(i)->TransactionCourante(), nullptr);
    TSetupBaseXi::ValiderTransactionTables(t);
    for (int32_t i = 0; i < base->NombreTables(); ++i)
        EXPECT_FALSE(base->GetTableFromIndex(i)->EnTransaction());
}

TEST_F(SetupBaseXi, SingletonsFollowTheBaseTransactions) {
    auto& compteur = base->Singletons()->Singleton<TCompteurEssai>();
    compteur.SetValeur(1);
    TypeTransactionBaseXi t;
    TSetupBaseXi::DebuterTransactionTables(base.get(), t);
    compteur.SetValeur(2);
    TSetupBaseXi::AnnulerTransactionTables(t);
    EXPECT_EQ(compteur.Valeur(), 1);
    TSetupBaseXi::DebuterTransactionTables(base.get(), t);
    compteur.SetValeur(3);
    TSetupBaseXi::ValiderTransactionTables(t);
    EXPECT_EQ(compteur.Valeur(), 3);
    EXPECT_FALSE(compteur.EnTransaction());
}

TEST_F(SetupBaseXi, AbandonLeavesTheLevelsToWhoeverEndedThem) {
    TypeTransactionBaseXi t;
    TSetupBaseXi::DebuterTransactionTables(base.get(), t);
    Renommer(c6A, u"6A bis");
    TSetupBaseXi::AbandonnerTransactionTables(t);
    EXPECT_TRUE(t.EstVide());
    EXPECT_NE(base->Classes->TransactionCourante(), nullptr);
    for (int32_t i = 0; i < base->NombreTables(); ++i) base->GetTableFromIndex(i)->AnnulerTransaction();
    base->Singletons()->Rollback();
    EXPECT_EQ(base->Classes->GetArticleExistant(c6A)->Contenu().Nom, u"6A");
}

TEST_F(SetupBaseXi, BaseTransactionsThroughTheManager) {
    TGestionnaireTransactionsEssai gestionnaire(base.get());
    TSetupBaseXi::SetGestionnaireTransactions(base.get(), &gestionnaire);
    const auto avant = Etat(*base);
    ComPtr<ITransactionBase> externe, interne;
    base->DebuterTransaction(false, externe);
    Renommer(c6A, u"6A bis");
    const auto apresExterne = Etat(*base);
    externe->CreerTransaction(interne);
    EXPECT_EQ(interne->GetNiveau(), 1);
    ChangerToutesLesTables();
    interne->Annuler();
    EXPECT_EQ(Etat(*base), apresExterne);
    EXPECT_TRUE(base->EnTransaction());
    externe->Annuler();
    EXPECT_FALSE(base->EnTransaction());
    EXPECT_EQ(Etat(*base), avant);
    TSetupBaseXi::SetGestionnaireTransactions(base.get(), nullptr);
    EXPECT_EQ(base->GestionnaireTransactions(), nullptr);
}

} // namespace
