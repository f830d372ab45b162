#include "data/xi/EnsembleNumerosArticles.h"
#include "data/xi/Xi.h"
#include "data/xi/tests/XiEssai.h"
#include "foundation/product/OptionsLibrairies.h"

#include <gtest/gtest.h>

namespace {

using Numeros = std::vector<uint32_t>;

Numeros Tous(const TXi& T) {
    Numeros n;
    T.TousLesNumeros(n);
    return n;
}

// Records every notification; refuses when asked to.
class THookTrace : public THookXi {
public:
    using THookXi::THookXi;
    bool AvantInsertion(uint32_t N, const void*) override {
        Trace.push_back("+?" + std::to_string(N));
        return !RefuserInsertion;
    }
    void ApresInsertion(uint32_t N) override { Trace.push_back("+" + std::to_string(N)); }
    bool AvantRemplacement(uint32_t N, const void*, const void*) override {
        Trace.push_back("=?" + std::to_string(N));
        return !RefuserRemplacement;
    }
    void ApresRemplacement(uint32_t N) override { Trace.push_back("=" + std::to_string(N)); }
    bool AvantRetrait(uint32_t N, const void*) override {
        Trace.push_back("-?" + std::to_string(N));
        return true;
    }
    void ApresRetrait(uint32_t N) override { Trace.push_back("-" + std::to_string(N)); }
    void ViderHook() override { Trace.push_back("vider"); }
    THookXi* DebutNiveau() override { return nullptr; }
    void AnnulerNiveau(THookXi*) override {}
    void ValiderNiveau(THookXi*) override {}

    std::vector<std::string> Trace;
    bool RefuserInsertion = false;
    bool RefuserRemplacement = false;
};

class TOptionDebug {
public:
    explicit TOptionDebug(bool AValeur) : FAncienne(OptionsLibrairies.debug) {
        OptionsLibrairies.debug = AValeur;
    }
    ~TOptionDebug() { OptionsLibrairies.debug = FAncienne; }

private:
    bool FAncienne;
};

TEST(Xi, NewTableIsEmptyAndAnswersTheDefaultArticle) {
    TXiEssai t;
    EXPECT_EQ(t.NombreArticles(), 0u);
    EXPECT_TRUE(Tous(t).empty());
    EXPECT_FALSE(t.Existe(0));
    EXPECT_FALSE(t.Existe(1));
    TArticleXi_* defaut = t.GetArticle(1, 2);
    EXPECT_EQ(defaut, t.ArticleDefaut());
    EXPECT_EQ(defaut->FPlace, 0u);
    EXPECT_EQ(Rec(t.Enregistrement(defaut)).Cle, 0);
    EXPECT_EQ(t.GetArticle(1, 0), nullptr);
    TypeEssai r = Essai(u"x", 7);
    EXPECT_FALSE(t.TryLireArticle(1, &r));
    EXPECT_EQ(r.Nom, u"");
    EXPECT_EQ(r.Cle, 0);
    EXPECT_EQ(TXi::NombreArticles(nullptr), 0u);
}

TEST(Xi, NumbersOfRemovedArticlesAreGivenAgainSmallestFirst) {
    TXiEssai t;
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(t.Ins(Essai(u"a", i)), uint32_t(i));
    EXPECT_TRUE(t.Retirer(2));
    EXPECT_TRUE(t.Retirer(4));
    EXPECT_EQ(Tous(t), (Numeros{1, 3, 5}));
    EXPECT_EQ(t.Ins(Essai(u"b")), 2u);
    EXPECT_EQ(t.Ins(Essai(u"c")), 4u);
    EXPECT_EQ(t.Ins(Essai(u"d")), 6u);
    EXPECT_EQ(t.Lire(2).Nom, u"b");

    // The highest goes with the free numbers just below it.
    TXiEssai u;
    for (int i = 1; i <= 5; ++i) u.Ins(Essai(u"a", i));
    u.Retirer(4);
    u.Retirer(5);
    EXPECT_EQ(u.NombreLogique(), 3u);
    EXPECT_EQ(u.NumerosLibres().Count(), 0);
    EXPECT_EQ(u.Ins(Essai(u"b")), 4u);
}

TEST(Xi, RemovingTheHighestShrinksTheLogicalCount) {
    TXiEssai t;
    t.Ins(Essai(u"a"));
    t.Ins(Essai(u"b"));
    t.Ins(Essai(u"c"));
    t.Retirer(2);
    EXPECT_EQ(t.Ins(Essai(u"d")), 2u);
    t.Retirer(3);
    EXPECT_EQ(t.NombreLogique(), 2u);
    EXPECT_FALSE(t.Existe(3));
    EXPECT_EQ(t.Ins(Essai(u"e")), 3u);
}

TEST(Xi, RemovingEveryArticleInAnyOrderLeavesNoFreeNumber) {
    const std::vector<std::vector<uint32_t>> ordres = {
        {1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, {2, 5, 1, 6, 3, 4}, {3, 4, 6, 1, 5, 2}};
    for (const auto& ordre : ordres) {
        TXiEssai t;
        for (int i = 0; i < 6; ++i) t.Ins(Essai(u"a", i));
        for (uint32_t n : ordre) EXPECT_TRUE(t.Retirer(n));
        EXPECT_EQ(t.NombreArticles(), 0u);
        EXPECT_EQ(t.NumerosLibres().Count(), 0);
        EXPECT_EQ(t.Ins(Essai(u"b")), 1u);
    }
}

TEST(Xi, MissingArticlesAreReportedWithoutCallingHooks) {
    TXiEssai t;
    auto* hook = new THookTrace(&t);
    t.AjouterHook(hook);
    t.Ins(Essai(u"a"));
    hook->Trace.clear();
    EXPECT_FALSE(t.Retirer(2));
    EXPECT_EQ(t.DernierResultat(), resultat_xi::RetraitInexistant);
    EXPECT_FALSE(t.Remplacer(0, nullptr));
    EXPECT_EQ(t.DernierResultat(), resultat_xi::RemplacementInexistant);
    EXPECT_TRUE(hook->Trace.empty());
}

TEST(Xi, HooksSeeEveryChangeInOrderAndMayRefuse) {
    TXiEssai t;
    auto* hook = new THookTrace(&t);
    t.AjouterHook(hook);
    EXPECT_EQ(t.Ins(Essai(u"a")), 1u);
    EXPECT_EQ(t.DernierResultat(), resultat_xi::Cree);
    EXPECT_TRUE(t.Rempl(1, Essai(u"b")));
    EXPECT_EQ(t.DernierResultat(), resultat_xi::Fait);
    EXPECT_TRUE(t.Retirer(1));
    t.Vider();
    EXPECT_EQ(hook->Trace, (std::vector<std::string>{"+?1", "+1", "=?1", "=1", "-?1", "-1", "vider"}));

    hook->RefuserInsertion = true;
    EXPECT_EQ(t.Ins(Essai(u"c")), 0u);
    EXPECT_EQ(t.DernierResultat(), resultat_xi::InsertionRefusee);
    EXPECT_EQ(t.HookRefusant(), hook);
    EXPECT_EQ(t.NombreArticles(), 0u);
    std::vector<THookXi*> refusants;
    t.HooksRefusantInsertion(nullptr, refusants);
    EXPECT_EQ(refusants, std::vector<THookXi*>{hook});

    hook->RefuserInsertion = false;
    hook->RefuserRemplacement = true;
    t.Ins(Essai(u"d"));
    EXPECT_FALSE(t.Rempl(1, Essai(u"e")));
    EXPECT_EQ(t.DernierResultat(), resultat_xi::RemplacementRefuse);
    EXPECT_EQ(t.HookRefusant(), hook);
    EXPECT_EQ(t.Lire(1).Nom, u"d");
    EXPECT_EQ(t.Ins(Essai(u"f")), 2u);
    EXPECT_EQ(t.HookRefusant(), nullptr);
}

// A hook that registers another one while notified: the new one sees only later changes.
class THookAjoutant : public THookTrace {
public:
    using THookTrace::THookTrace;
    void ApresInsertion(uint32_t N) override {
        THookTrace::ApresInsertion(N);
        if (!Ajoute) {
            Ajoute = new THookTrace(FTable);
            FTable->AjouterHook(Ajoute);
        }
    }
    THookTrace* Ajoute = nullptr;
};

TEST(Xi, AHookAddedDuringANotificationMissesIt) {
    TXiEssai t;
    auto* hook = new THookAjoutant(&t);
    t.AjouterHook(hook);
    t.Ins(Essai(u"a"));
    ASSERT_NE(hook->Ajoute, nullptr);
    EXPECT_TRUE(hook->Ajoute->Trace.empty());
    t.Ins(Essai(u"b"));
    EXPECT_EQ(hook->Ajoute->Trace, (std::vector<std::string>{"+?2", "+2"}));
    t.RetirerHook(hook->Ajoute);
    delete hook->Ajoute;
    EXPECT_EQ(t.Hooks().size(), 1u);
}

// A hook that, at the first insertion it is told of, removes the hook registered before it and
// inserts a row of its own (a walk inside the walk), then registers a new hook.
class THookRemaniant : public THookTrace {
public:
    using THookTrace::THookTrace;
    void ApresInsertion(uint32_t N) override {
        THookTrace::ApresInsertion(N);
        if (Fait) return;
        Fait = true;
        FTable->RetirerHook(Retire);
        static_cast<TXiEssai*>(FTable)->Ins(Essai(u"interne"));
        Ajoute = new THookTrace(FTable);
        FTable->AjouterHook(Ajoute);
    }
    THookTrace* Retire = nullptr;
    THookTrace* Ajoute = nullptr;
    bool Fait = false;
};

// Each notification goes to the hooks registered when it began, whatever they change meanwhile:
// the hook removed during it is still told of it (not of the next), the one behind it too and
// once, the walk inside the walk goes to the list as it then stands, the hook added is told of
// later changes only.
TEST(Xi, HooksChangedDuringANotificationDoNotChangeItsList) {
    TXiEssai t;
    auto* premier = new THookTrace(&t);
    auto* remaniant = new THookRemaniant(&t);
    auto* dernier = new THookTrace(&t);
    t.AjouterHook(premier);
    t.AjouterHook(remaniant);
    t.AjouterHook(dernier);
    remaniant->Retire = premier;
    t.Ins(Essai(u"a"));
    t.Ins(Essai(u"b"));
    EXPECT_EQ(premier->Trace, (std::vector<std::string>{"+?1", "+1"}));
    EXPECT_EQ(remaniant->Trace, (std::vector<std::string>{"+?1", "+1", "+?2", "+2", "+?3", "+3"}));
    EXPECT_EQ(dernier->Trace, (std::vector<std::string>{"+?1", "+?2", "+2", "+1", "+?3", "+3"}));
    EXPECT_EQ(remaniant->Ajoute->Trace, (std::vector<std::string>{"+?3", "+3"}));
    EXPECT_EQ(t.Hooks(), (std::vector<THookXi*>{remaniant, dernier, remaniant->Ajoute}));
    delete premier;
}

TEST(Xi, MissingArticleExceptionNamesTheTableInDebugMode) {
    TXiEssai t;
    t.Ins(Essai(u"a"));
    EXPECT_NO_THROW(t.VerifierArticle(1, false));
    EXPECT_NO_THROW(TXi::VerifierArticle(nullptr, 0, true));
    try {
        TOptionDebug debug(false);
        t.GetArticle(2, 1);
        FAIL();
    } catch (const EExceptionArticleInexistant& e) {
        EXPECT_EQ(e.Message(), u"Article inexistant");
        EXPECT_EQ(e.FTable, &t);
        EXPECT_EQ(e.FNumero, 2u);
    }
    try {
        TOptionDebug debug(true);
        t.VerifierArticle(0, false);
        FAIL();
    } catch (const EExceptionArticleInexistant& e) {
        EXPECT_EQ(e.Message(), t.ClassName() + u" Article inexistant");
    }
    EXPECT_THROW(TXi::VerifierArticle(nullptr, 1, true), EExceptionArticleInexistant);
}

TEST(Xi, ReadsCopyRecordsWithTheirTexts) {
    TXiEssai t;
    t.Ins(Essai(u"Élève", 3));
    TypeEssai r;
    EXPECT_TRUE(t.TryLireArticle(1, &r));
    EXPECT_EQ(r.Nom, u"Élève");
    EXPECT_EQ(r.Cle, 3);
    void* tampon = t.ObtenirTampon(true);
    EXPECT_EQ(Rec(tampon).Nom, u"");
    static_cast<TypeEssai*>(tampon)->Nom = u"une clé";
    t.RendreTampon(tampon, true);
}

// A record whose content moves into the new article: the hooks saw it whole, the article holds
// it, and a refused insertion moves nothing; the next plain insertion copies again.
TEST(Xi, AnInsertionThatMovesLeavesTheArticleWholeAndARefusedOneTheRecordUntouched) {
    TXiEssai t;
    auto* hook = new THookTrace(&t);
    t.AjouterHook(hook);
    const String nom(40, u'é'); // beyond any string's inline room
    TypeEssai r = Essai(nom, 7);
    EXPECT_EQ(t.InsererDeplace(&r), 1u);
    EXPECT_EQ(t.Lire(1).Nom, nom);
    EXPECT_EQ(t.Lire(1).Cle, 7);
    EXPECT_EQ(r.Cle, 7);
    EXPECT_EQ(hook->Trace, (std::vector<std::string>{"+?1", "+1"}));

    hook->RefuserInsertion = true;
    TypeEssai refuse = Essai(nom, 8);
    EXPECT_EQ(t.InsererDeplace(&refuse), 0u);
    EXPECT_EQ(refuse.Nom, nom);
    hook->RefuserInsertion = false;
    // A record that held a longer text before gives the article no unused room.
    TypeEssai reutilise = Essai(String(200, u'x'), 10);
    reutilise.Nom = u"court";
    EXPECT_EQ(t.InsererDeplace(&reutilise), 2u);
    EXPECT_EQ(t.Lire(2).Nom, u"court");
    EXPECT_LT(t.Lire(2).Nom.capacity(), 200u);
    reutilise.Nom.assign(30, u'y');
    reutilise.Nom.resize(20);
    EXPECT_EQ(t.InsererDeplace(&reutilise), 3u);
    EXPECT_EQ(t.Lire(3).Nom.capacity(), 20u);
    const TypeEssai copie = Essai(nom, 9);
    EXPECT_EQ(t.Ins(copie), 4u);
    EXPECT_EQ(copie.Nom, nom);
    EXPECT_EQ(t.Lire(4).Nom, nom);
}

// Rows inserted a run at a time (a table being read) end as one at a time would leave them: the
// same numbers, records and index orders; a run stops before the row a unique index refuses,
// which then goes alone and is refused. A table with a filtered index, a hook of its own, a free
// number or a transaction takes no run: every row goes alone.
TEST(Xi, RowsInsertedAsARunEndAsOneAtATimeAndStopBeforeARefusal) {
    const std::vector<TypeEssai> lignes = {Essai(u"d", 1), Essai(u"b", 2), Essai(u"c", 3), Essai(u"a", 3),
                                           Essai(String(40, u'é'), 4), Essai(u"b", 5)};
    enum class TCas { Index, IndexFiltre, Hook, NumeroLibre, Transaction };
    for (const TCas cas : {TCas::Index, TCas::IndexFiltre, TCas::Hook, TCas::NumeroLibre, TCas::Transaction}) {
        SCOPED_TRACE(int(cas));
        TXiEssai parSuite, parLigne;
        std::vector<TIndexXi*> index[2];
        for (TXiEssai* t : {&parSuite, &parLigne}) {
            auto& liste = index[t == &parLigne];
            liste.push_back(IndexSur(t, ComparerCle, true));
            liste.push_back(IndexSur(t, ComparerNom, false));
            if (cas == TCas::IndexFiltre) liste.push_back(IndexFiltreActif(t, ComparerNom, false, false));
            if (cas == TCas::Hook) t->AjouterHook(new THookTrace(t));
            if (cas == TCas::NumeroLibre) {
                t->Ins(Essai(u"z", 100));
                t->Ins(Essai(u"y", 101));
                t->Retirer(1);
            }
            if (cas == TCas::Transaction) t->OuvrirTransaction();
        }
        std::vector<TypeEssai> aDeplacer = lignes;
        std::vector<void*> records;
        for (TypeEssai& l : aDeplacer) records.push_back(&l);
        std::vector<uint32_t> suites; // the runs taken, 0 for a row gone alone
        std::vector<uint32_t> numeros;
        for (size_t i = 0; i < records.size();) {
            uint32_t premier = 0;
            const uint32_t n = parSuite.InsererLotDeplace(records.data() + i, uint32_t(records.size() - i), premier);
            suites.push_back(n);
            if (n == 0) {
                numeros.push_back(parSuite.InsererDeplace(records[i++]));
                continue;
            }
            for (uint32_t k = 0; k < n; ++k) numeros.push_back(premier + k);
            i += n;
        }
        std::vector<uint32_t> attendus;
        for (const TypeEssai& l : lignes) attendus.push_back(parLigne.Ins(l));
        EXPECT_EQ(numeros, attendus);
        EXPECT_EQ(attendus[3], 0u); // key 3 twice: refused by the unique index
        if (cas == TCas::Index)
            EXPECT_EQ(suites, (std::vector<uint32_t>{3, 0, 2}));
        else
            EXPECT_EQ(suites, std::vector<uint32_t>(lignes.size(), 0));
        EXPECT_EQ(parSuite.NombreArticles(), parLigne.NombreArticles());
        EXPECT_EQ(Tous(parSuite), Tous(parLigne));
        for (uint32_t n : Tous(parLigne)) {
            EXPECT_EQ(parSuite.Lire(n).Nom, parLigne.Lire(n).Nom);
            EXPECT_EQ(parSuite.Lire(n).Cle, parLigne.Lire(n).Cle);
        }
        for (size_t k = 0; k < index[0].size(); ++k) EXPECT_EQ(Ordre(index[0][k]), Ordre(index[1][k]));
        EXPECT_EQ(parSuite.DernierResultat(), parLigne.DernierResultat());
    }
}

TEST(Xi, RoomForArticlesToComeKeepsTheNumbersAndContent) {
    TXiEssai t;
    t.Ins(Essai(u"a"));
    t.Ins(Essai(u"b"));
    t.Retirer(1);
    t.PrevoirArticles(100000);
    EXPECT_EQ(Tous(t), Numeros{2});
    EXPECT_EQ(t.Ins(Essai(u"c")), 1u);
    for (int i = 0; i < 1000; ++i) t.Ins(Essai(u"n", i));
    EXPECT_EQ(t.NombreArticles(), 1002u);
    EXPECT_EQ(t.Lire(2).Nom, u"b");
    EXPECT_EQ(t.Lire(1002).Cle, 999);
    // A count beyond what a slot list can number reserves nothing.
    t.PrevoirArticles(UINT32_MAX);
    EXPECT_EQ(t.NombreArticles(), 1002u);
}

// Slots hold the articles' places in the table's blocks: with thousands of articles over many
// blocks, a removed article's memory goes to the next insertion under the number given again,
// and a level rolled back finds every article where it was, under its number.
TEST(Xi, ArticlesOverManyBlocksKeepTheirNumbersThroughReuseAndRollback) {
    constexpr uint32_t nombre = 10000;
    TXiEssai t;
    std::vector<const TArticleXi_*> articles(nombre + 1);
    for (uint32_t n = 1; n <= nombre; ++n) {
        ASSERT_EQ(t.Ins(Essai(u"n" + FromUtf8(std::to_string(n)), int32_t(n))), n);
        articles[n] = t.GetArticle(n, 0);
    }
    auto verifierOrigine = [&] {
        for (uint32_t n = 1; n <= nombre; ++n) {
            ASSERT_EQ(t.GetArticle(n, 0), articles[n]) << n;
            ASSERT_EQ(t.Slots()[n - 1], articles[n]) << n;
            ASSERT_EQ(t.Lire(n).Cle, int32_t(n)) << n;
        }
    };
    t.OuvrirTransaction();
    for (uint32_t n = 3; n <= nombre; n += 3) ASSERT_TRUE(t.Retirer(n));
    for (uint32_t n = 1; n <= nombre; n += 7) ASSERT_TRUE(!t.Existe(n) || t.Rempl(n, Essai(u"r", -1)));
    for (uint32_t n = 3; n <= nombre; n += 3) ASSERT_EQ(t.Ins(Essai(u"i", -int32_t(n))), n);
    EXPECT_EQ(t.Lire(9).Cle, -9);
    EXPECT_NE(t.GetArticle(9, 0), articles[9]); // the removed one lives on for the rollback
    t.AnnulerTransaction();
    verifierOrigine();

    // Outside a level the memory goes back at once: the next insertion takes it.
    ASSERT_TRUE(t.Retirer(5000));
    ASSERT_TRUE(t.Retirer(17));
    EXPECT_FALSE(t.Existe(17));
    EXPECT_EQ(t.Slots()[16], nullptr);
    EXPECT_EQ(t.Ins(Essai(u"x", 17)), 17u);
    EXPECT_EQ(t.GetArticle(17, 0), articles[17]);
    EXPECT_EQ(t.Ins(Essai(u"y", 5000)), 5000u);
    EXPECT_EQ(t.GetArticle(5000, 0), articles[5000]);
    EXPECT_EQ(t.Lire(17).Nom, u"x");
    verifierOrigine();
    EXPECT_EQ(t.Ins(Essai(u"z", int32_t(nombre) + 1)), nombre + 1);
    EXPECT_EQ(t.Lire(nombre + 1).Nom, u"z");
}

TEST(Xi, EnumerationSkipsFreeNumbers) {
    TXiEssai t;
    for (int i = 0; i < 6; ++i) t.Ins(Essai(u"a"));
    t.Retirer(2);
    t.Retirer(5);
    Numeros vus;
    for (uint32_t n : t) vus.push_back(n);
    EXPECT_EQ(vus, (Numeros{1, 3, 4, 6}));
    EXPECT_EQ(Tous(t), vus);
}

TEST(Xi, ArticleNumberSetFollowsItsTable) {
    TXiEssai t;
    for (int i = 0; i < 4; ++i) t.Ins(Essai(u"a"));
    auto* ensemble = new TEnsembleNumerosArticles(&t);
    ensemble->AssignSorted({1, 2, 3, 4});
    t.Retirer(3);
    EXPECT_TRUE(ensemble->IsEqual({1, 2, 4}));
    t.OuvrirTransaction();
    t.Retirer(1);
    EXPECT_TRUE(ensemble->IsEqual({2, 4}));
    t.AnnulerTransaction();
    EXPECT_TRUE(ensemble->IsEqual({1, 2, 4}));
    t.Vider();
    EXPECT_EQ(ensemble->Count(), 0);
    delete ensemble;
    EXPECT_TRUE(t.Hooks().empty());
    // Left with its table, the set goes with the table's hooks.
    new TEnsembleNumerosArticles(&t);
}

} // namespace
