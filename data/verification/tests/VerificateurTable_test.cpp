#include "data/verification/EnvironnementVerification.h"
#include "data/verification/SuiviSuppressions.h"
#include "data/verification/VerificateurTable.h"
#include "data/verification/tests/BaseVerification.h"
#include "data/xi/Referencements.h"
#include "data/xi/SetupBaseXi.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/Format.h"

#include <gtest/gtest.h>

TLX_CLASS_IMPL(TXiClasseVerif)
TLX_CLASS_IMPL(TXiEleveVerif)
TLX_CLASS_IMPL(TBaseVerif)
TLX_CLASS_IMPL(TRegleArticle)
TLX_CLASS_IMPL(TRegleTable)
TLX_CLASS_IMPL(TVerificateurEleves)
TLX_CLASS_IMPL(TVerificateurClasses)
TLX_CLASS_IMPL(TVerificateurBaseVerif)

namespace {

using Numeros = std::vector<uint32_t>;

const String SEntete =
    u"---------------------------\r\nTABLE TXiEleveVerif\r\n---------------------------\r\n";
const String SRefClasse = u"TXiEleveVerif : NumeroClasse -> TXiClasseVerif";
const String SRefCorrespondant = u"TXiEleveVerif : (null_ok) NumeroCorrespondant -> TXiEleveVerif";

String Texte(const ComPtr<IErreur>& AErreur) {
    return TexteResultats(AErreur.get(), false, u"\r\n");
}

ComPtr<IOptionsVerification> Options(TypeOptionsVerification AOptions) {
    return CreerOptionsVerification(AOptions);
}

// A rule that sets a negative age to 0 through the checked modification.
TRegleArticle* RegleAge() {
    return new TRegleArticle(
        [](TRegleArticle& r, uint32_t n) { return r.Eleve(n).Age < 0 ? String(u"Age négatif") : String(); },
        [](TRegleArticle& r, uint32_t n, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
            TypeEleveVerif e = r.Eleve(n);
            e.Age = 0;
            r.ModificationArticle(n, &e, AResultat);
        });
}

TRegleArticle* RegleNom(const char16_t* ANom, const char16_t* ATexte) {
    return new TRegleArticle([ANom, ATexte](TRegleArticle& r, uint32_t n) {
        return r.Eleve(n).Nom == ANom ? String(ATexte) : String();
    });
}

class VerificateurTable : public ::testing::Test {
protected:
    void SetUp() override {
        c6A = base->Classe(u"6A");
        c5B = base->Classe(u"5B");
        e1 = base->Eleve(u"Léa", c6A);
        e2 = base->Eleve(u"Hugo", c6A);
        e3 = base->Eleve(u"Zoé", c5B, 12, e1);
        e4 = base->Eleve(u"Tom", c5B);
    }
    void TearDown() override {
        TEnvironnementVerification::Definir(nullptr);
        OptionsLibrairies = TypeOptionsLibrairies{};
    }

    // Léa loses her class (and Zoé still names her as correspondent), Hugo loses both
    // references, Tom's correspondent does not exist.
    void AbimerReferences() {
        base->Abimer(e1, [](TypeEleveVerif& r) { r.NumeroClasse = 99; });
        base->Abimer(e2, [](TypeEleveVerif& r) {
            r.NumeroClasse = 98;
            r.NumeroCorrespondant = 77;
        });
        base->Abimer(e4, [](TypeEleveVerif& r) { r.NumeroCorrespondant = 66; });
    }

    std::unique_ptr<TVerificateurTable> Verificateur(bool AInitialiser = false) {
        return TVerificateurTable::Creer<TVerificateurEleves>(base.get(), AInitialiser, base->Eleves);
    }

    String Specifiques(TVerificateurTable& AVerificateur, TypeOptionsVerification AOptions,
                       const Numeros& AEnErreur = {}) {
        ComPtr<IErreur> r;
        AVerificateur.VerifierSpecifiques(Options(AOptions).get(), AEnErreur, r);
        return Texte(r);
    }

    std::unique_ptr<TBaseVerif> base = TBaseXi::Creer<TBaseVerif>();
    uint32_t c6A = 0, c5B = 0, e1 = 0, e2 = 0, e3 = 0, e4 = 0;
};

// The rows deleted while the watch lives are named, the corrected one left out; one whose number
// a new row takes again is still named, by the ident it had; an inner watch's rows are the outer
// one's too; a table gets one recorder however many watches it has seen.
TEST_F(VerificateurTable, TheWatchNamesEveryRowDeletedMeanwhile) {
    const size_t hooks = base->Eleves->Hooks().size();
    String lignes;
    {
        TSuiviSuppressions suivi(base.get());
        EXPECT_EQ(base->Eleves->Hooks().size(), hooks + 1);
        {
            TSuiviSuppressions interieur(base.get());
            EXPECT_EQ(base->Eleves->Hooks().size(), hooks + 1);
            base->Eleves->Supprimer(e4);
            EXPECT_EQ(interieur.Lignes(),
                      Format(u"   Suppression article effectuée (Table TXiEleveVerif ArticleNumero %d)\r\n", e4));
        }
        base->Eleves->Supprimer(e2);
        EXPECT_EQ(base->Eleve(u"Noé", c6A), e2) << "the freed number taken again";
        EXPECT_EQ(suivi.Lignes(base->Eleves, e4),
                  Format(u"   Suppression article effectuée (Table TXiEleveVerif ArticleNumero %d)\r\n", e2));
        lignes = u"Rapport";
        suivi.Chainer(lignes);
    }
    EXPECT_EQ(lignes, Format(u"Rapport\r\n   Suppression article effectuée (Table TXiEleveVerif ArticleNumero %d)\r\n"
                             u"   Suppression article effectuée (Table TXiEleveVerif ArticleNumero %d)",
                             e4, e2));
    base->Eleves->Supprimer(e3);
    EXPECT_EQ(base->Eleves->Hooks().size(), hooks + 1) << "the recorder stays, idle";
}

// Construction and declarations ---------------------------------------------------------------

TEST_F(VerificateurTable, CreationInitialisesOnlyWhenAskedAndRulesGetTheirTable) {
    EXPECT_EQ(Verificateur(false)->CorrecteurDeChamp(base->Eleves->Referencements()[0]->Champ()), nullptr);
    auto v = Verificateur(true);
    EXPECT_NE(v->CorrecteurDeChamp(base->Eleves->Referencements()[0]->Champ()), nullptr);
    EXPECT_EQ(v->GetClassXi(), u"TXiEleveVerif");

    auto* article = new TRegleArticle;
    auto* table = new TRegleTable;
    v->AjouterVerificationUnitaire(table);
    v->AjouterVerificationUnitaire(article);
    EXPECT_EQ(article->XiObj(), base->Eleves);
    EXPECT_EQ(table->BaseXi(), base.get());
    ASSERT_EQ(v->VerificationsArticles().size(), 1u);
    EXPECT_EQ(v->VerificationsTable().size(), 1u);

    v->Initialiser();
    EXPECT_TRUE(v->VerificationsArticles().empty());
    EXPECT_TRUE(v->VerificationsTable().empty());
}

TEST_F(VerificateurTable, CorrectorsAreKeptOnlyOnACardinalFieldAndOncePerField) {
    auto v = Verificateur();
    v->DeclarerCorrecteurReference(new TCorrecteurSuppression(u"Inconnu"));
    v->DeclarerCorrecteurReference(new TCorrecteurSuppression(u"Nom"));
    v->DeclarerCorrecteurReference(new TCorrecteurSuppression(u"Age")); // signed
    for (const auto& r : base->Eleves->Referencements()) EXPECT_EQ(v->CorrecteurDeChamp(r->Champ()), nullptr);

    v->DeclarerCorrecteurReference(new TCorrecteurSuppression(u"numeroclasse"));
    EXPECT_NE(v->CorrecteurDeChamp(base->Eleves->Referencements()[0]->Champ()), nullptr);
    EXPECT_THROW(v->DeclarerCorrecteurReference(new TCorrecteurModification(u"NumeroClasse", 0)), EListError);
}

TEST_F(VerificateurTable, StandardErrorNamesTheTableAndTheArticle) {
    TRegleArticle article;
    TRegleTable table;
    article.Init(base.get(), base->Eleves);
    table.Init(base.get(), base->Eleves);
    ComPtr<IErreur> r;
    table.GenerationErreurStandard(u"Trop d'élèves", 3, r);
    EXPECT_EQ(Texte(r), u"Trop d'élèves (Table TXiEleveVerif ArticleNumero 3)");
    table.GenerationErreurStandard(u"Trop d'élèves", 0, r);
    EXPECT_EQ(Texte(r), u"Trop d'élèves (Table TXiEleveVerif)");
    article.GenerationErreurStandard(u"Nom vide", 0, r);
    EXPECT_EQ(r, nullptr);
}

TEST_F(VerificateurTable, ArticleOperationsGoThroughTheCheckedOperations) {
    TRegleArticle regle;
    regle.Init(base.get(), base->Eleves);
    ComPtr<IErreur> r;
    regle.SuppressionArticle(e1, r); // Zoé names Léa
    EXPECT_EQ(Texte(r), u"Suppression article impossible (Tentative de suppression d'un article référencé)");
    regle.SuppressionArticle(e2, r);
    EXPECT_EQ(Texte(r), u"Suppression article effectuée");
    EXPECT_FALSE(base->Eleves->Existe(e2));

    TypeEleveVerif e = base->LireEleve(e4);
    e.NumeroClasse = 55;
    regle.ModificationArticle(e4, &e, r);
    EXPECT_EQ(Texte(r), u"Modification article impossible (Erreur de référencement)");
    e.NumeroClasse = c6A;
    regle.ModificationArticle(e4, &e, r);
    EXPECT_EQ(Texte(r), u"Modification article effectuée");
    EXPECT_EQ(base->LireEleve(e4).NumeroClasse, c6A);

    TCorrecteurModification correcteur(u"NumeroCorrespondant", 0);
    ASSERT_TRUE(correcteur.Preparer(base.get(), base->Eleves));
    correcteur.Corriger(e2, r);
    EXPECT_EQ(Texte(r), u"Modification article impossible - Numero invalide");
}

// References ---------------------------------------------------------------------------------

TEST_F(VerificateurTable, ReferencesAreReportedAndTheirArticlesNoted) {
    AbimerReferences();
    auto v = Verificateur(true);
    TDictionnaireNumerosEnErreur enErreur;
    ComPtr<IErreur> r;
    v->VerifierReferencements(Options({OV_AvecMessage}).get(), &enErreur, r);
    EXPECT_EQ(Texte(r), SEntete + u"Article numéro 1 : Erreur de référencement\r\n"
                                  u"Article numéro 2 : Erreur de référencement\r\n"
                                  u"Article numéro 4 : Erreur de référencement\r\n");
    EXPECT_EQ(enErreur, (TDictionnaireNumerosEnErreur{{u"TXiEleveVerif", {e1, e2, e4}}}));
    EXPECT_TRUE(base->Eleves->Existe(e2)); // nothing corrected

    // With the debug switch, each invalid reference is described.
    OptionsLibrairies.debug = true;
    v->VerifierReferencements(Options({OV_AvecMessage}).get(), nullptr, r);
    EXPECT_EQ(Texte(r), SEntete + u"Article numéro 1 : Erreur de référencement : " + SRefClasse + u"\r\n" +
                            u"Article numéro 2 : Erreur de référencement : " + SRefClasse + u", " +
                            SRefCorrespondant + u"\r\n" + u"Article numéro 4 : Erreur de référencement : " +
                            SRefCorrespondant + u"\r\n");
}

TEST_F(VerificateurTable, ReferencesWithoutProblemOrWithoutOptionsGiveNothing) {
    auto v = Verificateur(true);
    TDictionnaireNumerosEnErreur enErreur;
    ComPtr<IErreur> r;
    v->VerifierReferencements(Options({OV_AvecCorrection}).get(), &enErreur, r);
    EXPECT_EQ(r, nullptr);
    EXPECT_TRUE(enErreur.empty());
    AbimerReferences();
    v->VerifierReferencements(nullptr, &enErreur, r);
    EXPECT_EQ(r, nullptr);
    EXPECT_TRUE(enErreur.empty());
}

TEST_F(VerificateurTable, StopOnErrorEndsAtTheFirstArticleWithoutCorrecting) {
    AbimerReferences();
    auto v = Verificateur(true);
    auto options = Options({OV_ArretSurErreur, OV_AvecCorrection});
    TDictionnaireNumerosEnErreur enErreur;
    ComPtr<IErreur> r;
    v->VerifierReferencements(options.get(), &enErreur, r);
    EXPECT_EQ(Texte(r), SEntete + u"Article numéro 1 : Erreur de référencement\r\n");
    EXPECT_TRUE(options->GetArretDemande());
    EXPECT_EQ(enErreur[u"TXiEleveVerif"], Numeros{e1});
    EXPECT_EQ(base->LireEleve(e1).NumeroClasse, 99u);
}

TEST_F(VerificateurTable, CorrectionDeletesOrModifiesAndLeavesADeletedArticle) {
    AbimerReferences();
    auto v = Verificateur(true);
    ComPtr<IErreur> r;
    v->VerifierReferencements(Options({OV_AvecCorrection}).get(), nullptr, r);
    EXPECT_EQ(Texte(r),
              SEntete +
                  u"Article numéro 1 : Erreur de référencement\r\n"
                  u"   " +
                  SRefClasse +
                  u" - Suppression article impossible (Tentative de suppression d'un article référencé)\r\n"
                  u"Article numéro 2 : Erreur de référencement\r\n"
                  u"   " +
                  SRefClasse +
                  u" - Suppression article effectuée\r\n"
                  u"Article numéro 4 : Erreur de référencement\r\n"
                  u"   " +
                  SRefCorrespondant + u" - Modification article effectuée\r\n");
    EXPECT_TRUE(base->Eleves->Existe(e1));
    EXPECT_FALSE(base->Eleves->Existe(e2));
    EXPECT_EQ(base->LireEleve(e4).NumeroCorrespondant, 0u);

    // Only Léa is left, and her deletion is still refused.
    v->VerifierReferencements(Options({OV_AvecMessage}).get(), nullptr, r);
    EXPECT_EQ(Texte(r), SEntete + u"Article numéro 1 : Erreur de référencement\r\n");
}

class TCorrecteurEnPanne : public TCorrecteurArticle {
public:
    using TCorrecteurArticle::TCorrecteurArticle;
    void Corriger(uint32_t, ComPtr<IErreur>&) override { throw Exception(u"panne"); }
};

TEST_F(VerificateurTable, ExceptionOfACorrectorIsReportedAndTheOthersStillRun) {
    AbimerReferences();
    auto v = Verificateur(false);
    v->DeclarerCorrecteurReference(new TCorrecteurEnPanne(u"NumeroClasse"));
    v->DeclarerCorrecteurReference(new TCorrecteurArticle(u"NumeroCorrespondant")); // gives no result
    ComPtr<IErreur> r;
    v->VerifierReferencements(Options({OV_AvecCorrection}).get(), nullptr, r);
    EXPECT_EQ(Texte(r), SEntete +
                            u"Article numéro 1 : Erreur de référencement\r\n"
                            u"   " +
                            SRefClasse +
                            u" - Exception sur correction = panne\r\n"
                            u"Article numéro 2 : Erreur de référencement\r\n"
                            u"   " +
                            SRefClasse +
                            u" - Exception sur correction = panne\r\n"
                            u"   " +
                            SRefCorrespondant +
                            u" - \r\n"
                            u"Article numéro 4 : Erreur de référencement\r\n"
                            u"   " +
                            SRefCorrespondant + u" - \r\n");
}

TEST_F(VerificateurTable, CorrectionsBelongToTheCallersTransaction) {
    AbimerReferences();
    const TypeEleveVerif hugo = base->LireEleve(e2);
    auto v = Verificateur(true);
    TypeTransactionBaseXi transaction;
    TSetupBaseXi::DebuterTransactionTables(base.get(), transaction);
    ComPtr<IErreur> r;
    v->VerifierReferencements(Options({OV_AvecCorrection}).get(), nullptr, r);
    EXPECT_FALSE(base->Eleves->Existe(e2));
    EXPECT_EQ(base->LireEleve(e4).NumeroCorrespondant, 0u);
    TSetupBaseXi::AnnulerTransactionTables(transaction);

    ASSERT_TRUE(base->Eleves->Existe(e2));
    EXPECT_EQ(base->LireEleve(e2).Nom, hugo.Nom);
    EXPECT_EQ(base->LireEleve(e2).NumeroCorrespondant, 77u);
    EXPECT_EQ(base->LireEleve(e4).NumeroCorrespondant, 66u);
    EXPECT_EQ(base->Eleves->NombreArticles(), 4u);
    // The base is as damaged as before: the same report again.
    v->VerifierReferencements(Options({OV_AvecMessage}).get(), nullptr, r);
    EXPECT_EQ(Texte(r), SEntete + u"Article numéro 1 : Erreur de référencement\r\n"
                                  u"Article numéro 2 : Erreur de référencement\r\n"
                                  u"Article numéro 4 : Erreur de référencement\r\n");
}

// Rules ----------------------------------------------------------------------------------------

TEST_F(VerificateurTable, RulesAreNotRunWithoutRulesOrOptions) {
    auto v = Verificateur();
    EXPECT_EQ(Specifiques(*v, {OV_AvecMessage}), u"");
    auto* regle = RegleNom(u"Léa", u"Léa");
    v->AjouterVerificationArticle(regle);
    ComPtr<IErreur> r;
    v->VerifierSpecifiques(nullptr, {}, r);
    EXPECT_EQ(Specifiques(*v, {}), u"");
    EXPECT_EQ(regle->Tests, 0);
    EXPECT_EQ(Specifiques(*v, {OV_AvecMessage}), u"Léa (Table TXiEleveVerif ArticleNumero 1)");
}

TEST_F(VerificateurTable, ArticlesInErrorAreSkippedAndEveryRuleRunsOnTheOthersInOrder) {
    base->Abimer(e2, [](TypeEleveVerif& r) { r.Age = -1; });
    base->Abimer(e3, [](TypeEleveVerif& r) { r.Age = -3; });
    auto v = Verificateur();
    auto* age = RegleAge();
    v->AjouterVerificationArticle(age);
    v->AjouterVerificationArticle(RegleNom(u"Zoé", u"Zoé est là"));
    EXPECT_EQ(Specifiques(*v, {OV_AvecMessage}, {e2}),
              u"TVerificateurEleves - Article n°2 non vérifié à cause d'erreurs de référencements\r\n\r\n"
              u"Age négatif (Table TXiEleveVerif ArticleNumero 3)\r\n"
              u"Zoé est là (Table TXiEleveVerif ArticleNumero 3)");
    EXPECT_EQ(age->Tests, 3);
    EXPECT_EQ(age->Corrections, 0);
    EXPECT_EQ(base->LireEleve(e3).Age, -3);
}

TEST_F(VerificateurTable, ACorrectedArticleIsTestedAgain) {
    base->Abimer(e3, [](TypeEleveVerif& r) { r.Age = -3; });
    auto v = Verificateur();
    auto* age = RegleAge();
    v->AjouterVerificationArticle(age);
    EXPECT_EQ(Specifiques(*v, {OV_AvecCorrection}),
              u"Age négatif (Table TXiEleveVerif ArticleNumero 3)\r\nModification article effectuée");
    EXPECT_EQ(base->LireEleve(e3).Age, 0);
    EXPECT_EQ(age->Tests, 5); // four articles, Zoé twice
    EXPECT_EQ(age->Corrections, 1);
}

TEST_F(VerificateurTable, FailuresOfTestsAndCorrectionsAreReportedOnce) {
    const auto hugo = [](TRegleArticle&, uint32_t n) { return n == 2 ? String(u"Hugo") : String(); };
    const String suite = u"\r\nEncore Hugo (Table TXiEleveVerif ArticleNumero 2)";
    const struct {
        const char* Nom;
        TRegleArticle::TTest Test;
        TRegleArticle::TCorrection Correction;
        String Texte;
        int Corrections, TestsSuivante;
    } cas[] = {
        {"Tester raises: reported, never corrected",
         [](TRegleArticle&, uint32_t n) -> String {
             if (n == 2) throw Exception(u"boum");
             return {};
         },
         {},
         u"EXCEPTION SUR TEST VÉRIFICATEUR : boum" + suite,
         0,
         4},
        {"the default Corriger only reports",
         hugo,
         {},
         u"Hugo (Table TXiEleveVerif ArticleNumero 2)" + suite,
         1,
         4},
        {"Corriger raises: reported, not tried again", hugo,
         [](TRegleArticle&, uint32_t, TOptionsVerificationArticle&, ComPtr<IErreur>&) {
             throw Exception(u"panne");
         },
         u"Hugo (Table TXiEleveVerif ArticleNumero 2)\r\nEXCEPTION SUR CORRECTION VÉRIFICATEUR : panne" +
             suite,
         1, 4},
        {"a deleted article is not tested again", hugo,
         [](TRegleArticle& r, uint32_t n, TOptionsVerificationArticle&, ComPtr<IErreur>& e) {
             r.SuppressionArticle(n, e);
         },
         u"Hugo (Table TXiEleveVerif ArticleNumero 2)\r\nSuppression article effectuée", 1, 3},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto b = TBaseXi::Creer<TBaseVerif>();
        const uint32_t classe = b->Classe(u"6A");
        for (const char16_t* nom : {u"Léa", u"Hugo", u"Zoé", u"Tom"}) b->Eleve(nom, classe);
        auto v = TVerificateurTable::Creer<TVerificateurEleves>(b.get(), false, b->Eleves);
        auto* regle = new TRegleArticle(c.Test, c.Correction);
        auto* suivante = RegleNom(u"Hugo", u"Encore Hugo");
        v->AjouterVerificationArticle(regle);
        v->AjouterVerificationArticle(suivante);
        EXPECT_EQ(Specifiques(*v, {OV_AvecCorrection}), c.Texte);
        EXPECT_EQ(regle->Tests, 4);
        EXPECT_EQ(regle->Corrections, c.Corrections);
        EXPECT_EQ(suivante->Tests, c.TestsSuivante);
    }
}

TEST_F(VerificateurTable, StopOnErrorEndsTheTableTableRulesIncluded) {
    base->Abimer(e2, [](TypeEleveVerif& r) { r.Age = -1; });
    base->Abimer(e3, [](TypeEleveVerif& r) { r.Age = -1; });
    auto v = Verificateur();
    auto* age = RegleAge();
    auto* suivante = RegleNom(u"Hugo", u"Hugo");
    auto* table = new TRegleTable([](TRegleTable&) { return String(u"Table"); });
    v->AjouterVerificationArticle(age);
    v->AjouterVerificationArticle(suivante);
    v->AjouterVerificationTable(table);
    EXPECT_EQ(Specifiques(*v, {OV_ArretSurErreur, OV_AvecCorrection}),
              u"Age négatif (Table TXiEleveVerif ArticleNumero 2)");
    EXPECT_EQ(age->Tests, 2);
    EXPECT_EQ(age->Corrections, 0);
    EXPECT_EQ(suivante->Tests, 1); // not after the stop on Hugo
    EXPECT_EQ(table->Tests, 0);
    EXPECT_EQ(base->LireEleve(e2).Age, -1);
}

TEST_F(VerificateurTable, AStopRequestedByARuleEndsOnlyItsArticle) {
    // The deleting rule asks for the stop after each deletion, so that no later rule looks at
    // the article; the last article's stop does not keep the table rules from running.
    auto v = Verificateur();
    auto* supprime = new TRegleArticle(
        [](TRegleArticle& r, uint32_t n) {
            return r.Eleve(n).Nom == u"Hugo" || n == 4 ? String(u"X") : String();
        },
        [](TRegleArticle& r, uint32_t n, TOptionsVerificationArticle& o, ComPtr<IErreur>& e) {
            r.SuppressionArticle(n, e);
            o.SetArretDemande(true);
        });
    auto* suivante = new TRegleArticle;
    auto* table = new TRegleTable([](TRegleTable&) { return String(u"Table"); });
    v->AjouterVerificationArticle(supprime);
    v->AjouterVerificationArticle(suivante);
    v->AjouterVerificationTable(table);
    EXPECT_EQ(Specifiques(*v, {OV_AvecCorrection}),
              u"X (Table TXiEleveVerif ArticleNumero 2)\r\nSuppression article effectuée\r\n"
              u"X (Table TXiEleveVerif ArticleNumero 4)\r\nSuppression article effectuée\r\n"
              u"Table (Table TXiEleveVerif)");
    EXPECT_EQ(suivante->Tests, 2); // Léa and Zoé
    EXPECT_EQ(table->Tests, 1);    // its default Corriger ends its loop
}

TEST_F(VerificateurTable, ARuleCanEndTheArticlesOfTheTable) {
    auto v = Verificateur();
    auto* regle =
        new TRegleArticle([](TRegleArticle&, uint32_t n) { return n == 2 ? String(u"Fin") : String(); },
                          [](TRegleArticle&, uint32_t, TOptionsVerificationArticle& o, ComPtr<IErreur>&) {
                              o.ContinuerArticles = false;
                              o.Continuer = false;
                          });
    auto* table = new TRegleTable;
    v->AjouterVerificationArticle(regle);
    v->AjouterVerificationTable(table);
    EXPECT_EQ(Specifiques(*v, {OV_AvecCorrection}), u"Fin (Table TXiEleveVerif ArticleNumero 2)");
    EXPECT_EQ(regle->Tests, 2);
    EXPECT_EQ(table->Tests, 1);
}

TEST_F(VerificateurTable, TableRulesCorrectUntilTheirTestPassesAndRaiseTheirExceptions) {
    auto v = Verificateur();
    auto* table = new TRegleTable(
        [](TRegleTable& r) { return r.XiObj()->NombreArticles() > 2 ? String(u"Trop d'élèves") : String(); },
        [](TRegleTable& r, TOptionsVerificationArticle& o, ComPtr<IErreur>& e) {
            EXPECT_EQ(o.NombreCorrections, int32_t(5 - r.XiObj()->NombreArticles()));
            r.SuppressionArticle(r.XiObj()->NombreLogique(), e);
        });
    v->AjouterVerificationTable(table);
    EXPECT_EQ(Specifiques(*v, {OV_AvecMessage}), u"Trop d'élèves (Table TXiEleveVerif)");
    // A table rule's deletion names the row it took.
    EXPECT_EQ(Specifiques(*v, {OV_AvecCorrection}),
              u"Trop d'élèves (Table TXiEleveVerif)\r\nSuppression article effectuée\r\n"
              u"   Suppression article effectuée (Table TXiEleveVerif ArticleNumero 4)\r\n"
              u"Trop d'élèves (Table TXiEleveVerif)\r\nSuppression article effectuée\r\n"
              u"   Suppression article effectuée (Table TXiEleveVerif ArticleNumero 3)");
    EXPECT_EQ(base->Eleves->NombreArticles(), 2u);

    v->AjouterVerificationTable(new TRegleTable([](TRegleTable&) -> String { throw Exception(u"boum"); }));
    ComPtr<IErreur> r;
    EXPECT_THROW(v->VerifierSpecifiques(Options({OV_AvecMessage}).get(), {}, r), Exception);
}

// A correction that never cures: three corrections, then a line, for an article rule and for a
// table rule alike; the other articles are still checked.
TEST_F(VerificateurTable, CorrectionsThatNeverCureEndAfterThreeWithALine) {
    auto v = Verificateur();
    auto* article = new TRegleArticle(
        [](TRegleArticle&, uint32_t n) { return n == 2 ? String(u"Hugo") : String(); },
        [](TRegleArticle&, uint32_t, TOptionsVerificationArticle&, ComPtr<IErreur>& e) { e = new TErreur(u"essai"); });
    auto* table = new TRegleTable([](TRegleTable&) { return String(u"Toujours"); },
                                  [](TRegleTable&, TOptionsVerificationArticle&, ComPtr<IErreur>& e) {
                                      e = new TErreur(u"essai");
                                  });
    v->AjouterVerificationArticle(article);
    v->AjouterVerificationTable(table);
    const String hugo = u"Hugo (Table TXiEleveVerif ArticleNumero 2)\r\nessai\r\n";
    const String toujours = u"Toujours (Table TXiEleveVerif)\r\nessai\r\n";
    EXPECT_EQ(Specifiques(*v, {OV_AvecCorrection}),
              hugo + hugo + hugo + u"Hugo (Table TXiEleveVerif ArticleNumero 2)\r\n" +
                  u"TRegleArticle : correction abandonnée, article n°2 toujours en erreur après 3 corrections\r\n" +
                  toujours + toujours + toujours + u"Toujours (Table TXiEleveVerif)\r\n" +
                  u"TRegleTable : correction abandonnée, table TXiEleveVerif toujours en erreur après 3 corrections");
    EXPECT_EQ(article->Corrections, 3);
    EXPECT_EQ(article->Tests, 3 + 4);
    EXPECT_EQ(table->Tests, 4);
}

TEST_F(VerificateurTable, AnIdleCheckGivesWayToInputEvery150Articles) {
    for (int i = 0; i < 300; ++i) base->Eleve(u"Élève", c6A);
    int questions = 0;
    TEnvironnementVerification environnement;
    environnement.MessagesEnAttente = [&] {
        ++questions;
        return true;
    };
    TEnvironnementVerification::Definir(&environnement);
    const struct {
        TypeOptionsVerification Options;
        int Tests, Questions;
    } cas[] = {
        {{OV_AvecMessage}, 149, 1},
        {{OV_AvecMessage, OV_InvocationManuelle}, 304, 0},
        {{OV_AvecCorrection}, 304, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(TChaineVerification::StrOptionsVerification(c.Options)));
        questions = 0;
        auto v = Verificateur();
        auto* regle = new TRegleArticle;
        auto* table = new TRegleTable;
        v->AjouterVerificationArticle(regle);
        v->AjouterVerificationTable(table);
        Specifiques(*v, c.Options);
        EXPECT_EQ(regle->Tests, c.Tests);
        EXPECT_EQ(questions, c.Questions);
        EXPECT_EQ(table->Tests, 1);
    }
}

TEST_F(VerificateurTable, RulesAreTimedWhileTheSwitchIsOn) {
    uint32_t horloge = 1000;
    TEnvironnementVerification environnement;
    environnement.TickCount = [&] { return horloge; };
    TEnvironnementVerification::Definir(&environnement);
    auto v = Verificateur();
    auto* lente = new TRegleArticle([&](TRegleArticle&, uint32_t) {
        horloge += 7;
        return String();
    });
    auto* rapide = new TRegleArticle([&](TRegleArticle&, uint32_t) {
        horloge += 2;
        return String();
    });
    v->AjouterVerificationArticle(rapide);
    v->AjouterVerificationArticle(lente);
    Specifiques(*v, {OV_AvecMessage});
    EXPECT_EQ(lente->FTickCount, 0u);

    OptionsLibrairies.database.coutVerificateurs = true;
    lente->FTickCount = 500; // reset by the check
    Specifiques(*v, {OV_AvecMessage});
    EXPECT_EQ(rapide->FTickCount, 8u);
    EXPECT_EQ(lente->FTickCount, 28u);

    TVerificationArticle* plusCouteuse = nullptr;
    uint32_t max = 10;
    int32_t rang = 0;
    v->ChercherCoutMaximum(plusCouteuse, max, rang);
    EXPECT_EQ(plusCouteuse, lente);
    EXPECT_EQ(max, 28u);
    EXPECT_EQ(rang, 2);
    plusCouteuse = nullptr;
    v->ChercherCoutMaximum(plusCouteuse, max, rang); // strictly more only
    EXPECT_EQ(plusCouteuse, nullptr);
}

// Correcting one table on demand -------------------------------------------------------------------

TEST_F(VerificateurTable, CorrigerUnitaireWithAllTheVerifiersRules) {
    AbimerReferences();
    ComPtr<IErreur> mere;
    TVerificateurTable::CorrigerUnitaire<TVerificateurEleves>(base.get(), base->Eleves, mere);
    ASSERT_NE(mere, nullptr);
    String titre;
    mere->GetLibelle(titre);
    EXPECT_EQ(titre, u"RÉSUMÉ CORRECTIONS");
    ASSERT_EQ(mere->NombreResultats(), 1);
    EXPECT_FALSE(base->Eleves->Existe(e2));
    EXPECT_EQ(base->LireEleve(e4).NumeroCorrespondant, 0u);

    // Nothing left to correct but Léa, whose deletion is refused; an existing report is added to.
    ComPtr<IErreur> autre(new TErreur(u"Patch"));
    TVerificateurTable::CorrigerUnitaire<TVerificateurEleves>(base.get(), base->Eleves, autre);
    EXPECT_EQ(Texte(autre), u"Patch\r\n" + SEntete + u"Article numéro 1 : Erreur de référencement\r\n   " +
                                SRefClasse +
                                u" - Suppression article impossible (Tentative de suppression d'un article "
                                u"référencé)\r\n");
}

TEST_F(VerificateurTable, CorrigerUnitaireWithGivenRulesOnly) {
    base->Abimer(e1, [](TypeEleveVerif& r) {
        r.NumeroClasse = 99;
        r.Age = -1;
    });
    base->Abimer(e4, [](TypeEleveVerif& r) { r.Age = -4; });
    ComPtr<IErreur> mere;
    TVerificateurTable::CorrigerUnitaire<TVerificateurEleves>(base.get(), base->Eleves, mere, {RegleAge()});
    // The verifier's own correctors were not declared: Léa keeps her reference and is not given to
    // the rule; Tom is corrected. The rules' report hangs under the references'.
    EXPECT_EQ(base->LireEleve(e1).NumeroClasse, 99u);
    EXPECT_EQ(base->LireEleve(e1).Age, -1);
    EXPECT_EQ(base->LireEleve(e4).Age, 0);
    ASSERT_EQ(mere->NombreResultats(), 1);
    IResultats enfants;
    mere->GetResultats(enfants);
    ASSERT_EQ(enfants[0]->NombreResultats(), 1);
    EXPECT_EQ(
        TexteResultats(mere.get(), false, u"|"),
        u"RÉSUMÉ CORRECTIONS|" + SEntete + u"Article numéro 1 : Erreur de référencement\r\n" +
            u"|TVerificateurEleves - Article n°1 non vérifié à cause d'erreurs de référencements\r\n\r\n"
            u"Age négatif (Table TXiEleveVerif ArticleNumero 4)\r\nModification article effectuée");

    // Nothing reported: the caller's report is left alone.
    ComPtr<IErreur> rien;
    TVerificateurTable::CorrigerUnitaire<TVerificateurClasses>(base.get(), base->Classes, rien);
    EXPECT_EQ(rien, nullptr);
}

} // namespace
