#include "data/verification/EnvironnementVerification.h"
#include "data/verification/VerificateurBase.h"
#include "data/verification/tests/BaseVerification.h"
#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/product/OptionsLibrairies.h"
#include "platform/Debogueur.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_debogueur;

String LibelleVerificateurBase(IResultat* AResultat) {
    String s;
    AResultat->GetLibelle(s);
    return s;
}

IResultats Enfants(IResultat* AResultat) {
    IResultats r;
    AResultat->GetResultats(r);
    return r;
}

// Notes the options that the rules of a run are given.
class TRegleOptions : public TVerificationArticle {
public:
    void Tester(uint32_t, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        Vues = AOptions.GetOptions();
        AResultat = nullptr;
    }
    TypeOptionsVerification Vues;
};

struct TRecepteurVerificateurBase {
    std::vector<bool> Changements;
    void Sur(IVerifiable* AVerifiable) { Changements.push_back(AVerifiable->GetVerificationActive()); }
};

class VerificateurBase : public ::testing::Test {
protected:
    void SetUp() override {
        c6A = base->Classe(u"6A");
        e1 = base->Eleve(u"Léa", c6A);
        e2 = base->Eleve(u"Hugo", c6A);
        e3 = base->Eleve(u"Zoé", c6A);
        verificateur->SetSurChangementVerificationActive(Methode<&TRecepteurVerificateurBase::Sur>(&recepteur));
        verificateur->Eleves->AjouterVerificationArticle(regleEleves = RegleNom(u"Zoé"));
        verificateur->Classes->AjouterVerificationArticle(regleClasses = new TRegleArticle);
        g_debogueur.clear();
    }
    void TearDown() override {
        TEnvironnementVerification::Definir(nullptr);
        platform::DefinirDebogueur(nullptr);
        OptionsLibrairies = TypeOptionsLibrairies{};
    }

    static TRegleArticle* RegleNom(const char16_t* ANom) {
        return new TRegleArticle([ANom](TRegleArticle& r, uint32_t n) {
            return r.Eleve(n).Nom == ANom ? String(ANom) : String();
        });
    }
    void AbimerLea() {
        base->Abimer(e1, [](TypeEleveVerif& r) { r.NumeroClasse = 99; });
    }
    ComPtr<IErreur> Verifier(std::optional<TypeOptionsVerification> AOptions) {
        ComPtr<IErreur> r;
        verificateur->Verifier(AOptions ? CreerOptionsVerification(*AOptions).get() : nullptr, r);
        return r;
    }

    std::unique_ptr<TBaseVerif> base = TBaseXi::Creer<TBaseVerif>();
    std::unique_ptr<TVerificateurBaseVerif> verificateur = TVerificateurBase::Creer<TVerificateurBaseVerif>(
        base.get(), true, TypeOptionsVerification{OV_AvecMessage});
    TRecepteurVerificateurBase recepteur;
    TRegleArticle* regleEleves = nullptr;
    TRegleArticle* regleClasses = nullptr;
    uint32_t c6A = 0, e1 = 0, e2 = 0, e3 = 0;
};

TEST_F(VerificateurBase, CreationFilesOneVerifierPerTable) {
    EXPECT_EQ(verificateur->Etapes, u"Tables Completer");
    EXPECT_EQ(verificateur->GetVerificateurTable(base->Eleves), verificateur->Eleves);
    EXPECT_EQ(verificateur->GetVerificateurTable(base->Classes), verificateur->Classes);
    EXPECT_EQ(verificateur->GetVerificateurTable(nullptr), nullptr);
    EXPECT_THROW(
        verificateur->AjouterVerificateurTable(
            TVerificateurTable::Creer<TVerificateurClasses>(base.get(), false, base->Classes).release()),
        EListError);
    EXPECT_TRUE(verificateur->GetVerificationActive());
}

TEST_F(VerificateurBase, BothPartsReportUnderTheirHeadings) {
    AbimerLea();
    ComPtr<IErreur> r = Verifier(TypeOptionsVerification{OV_AvecMessage, OV_InvocationManuelle});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(LibelleVerificateurBase(r.get()), u"DETECTION PROBLEMES !!");
    IResultats parties = Enfants(r.get());
    ASSERT_EQ(parties.size(), 2u);
    EXPECT_EQ(LibelleVerificateurBase(parties[0].get()), u"DETECTION DE PROBLEMES DE REFERENCEMENTS");
    EXPECT_EQ(LibelleVerificateurBase(parties[1].get()), u"DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurEleves)");
    ASSERT_EQ(parties[0]->NombreResultats(), 1);
    EXPECT_EQ(LibelleVerificateurBase(Enfants(parties[1].get())[0].get()),
              u"TVerificateurEleves - Article n°1 non vérifié à cause d'erreurs de référencements\r\n\r\n"
              u"Zoé (Table TXiEleveVerif ArticleNumero 3)");
    // Problems found: automatic checks are switched off, and the handler is told.
    EXPECT_FALSE(verificateur->GetVerificationActive());
    EXPECT_EQ(recepteur.Changements, std::vector<bool>{false});
}

TEST_F(VerificateurBase, OnePartAloneIsTheResult) {
    ComPtr<IErreur> r = Verifier(TypeOptionsVerification{OV_AvecMessage});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(LibelleVerificateurBase(r.get()), u"DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurEleves)");
    EXPECT_EQ(regleClasses->Tests, 1);

    verificateur->SetVerificationActive(true);
    base->Eleves->Supprimer(e3);
    EXPECT_EQ(Verifier(TypeOptionsVerification{OV_AvecMessage}), nullptr);
    EXPECT_TRUE(verificateur->GetVerificationActive());
    EXPECT_EQ(recepteur.Changements, (std::vector<bool>{false, true}));
}

TEST_F(VerificateurBase, StopOnErrorEndsAtTheReferencesAndRunsNoRule) {
    AbimerLea();
    ComPtr<IErreur> r = Verifier(TypeOptionsVerification{OV_ArretSurErreur});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(LibelleVerificateurBase(r.get()), u"DETECTION DE PROBLEMES DE REFERENCEMENTS");
    EXPECT_EQ(regleEleves->Tests, 0);
    EXPECT_EQ(regleClasses->Tests, 0);
    EXPECT_FALSE(verificateur->GetVerificationActive());
}

TEST_F(VerificateurBase, AnInactiveVerifierRunsOnlyWhenAskedExplicitly) {
    // Default options, then an idle-time run after problems were found, then a manual run.
    ASSERT_NE(Verifier(std::nullopt), nullptr);
    EXPECT_EQ(regleEleves->Tests, 3);
    EXPECT_FALSE(verificateur->GetVerificationActive());
    EXPECT_EQ(Verifier(std::nullopt), nullptr);
    EXPECT_EQ(Verifier(TypeOptionsVerification{OV_AvecMessage, OV_AvecCorrection}), nullptr);
    EXPECT_EQ(regleEleves->Tests, 3);
    EXPECT_NE(Verifier(TypeOptionsVerification{OV_InvocationManuelle}), nullptr);
    EXPECT_EQ(regleEleves->Tests, 6);

    // Without default options, a run without options does nothing.
    auto sansDefaut =
        TVerificateurBase::Creer<TVerificateurBaseVerif>(base.get(), false, TypeOptionsVerification{});
    sansDefaut->Eleves->AjouterVerificationArticle(new TRegleArticle);
    ComPtr<IErreur> r;
    sansDefaut->Verifier(nullptr, r);
    EXPECT_EQ(static_cast<TRegleArticle*>(sansDefaut->Eleves->VerificationsArticles()[0].get())->Tests, 0);
}

TEST_F(VerificateurBase, CorrectionLetsTheRulesSeeTheCorrectedArticles) {
    base->Abimer(e3, [](TypeEleveVerif& r) { r.NumeroCorrespondant = 50; });
    ComPtr<IErreur> r = Verifier(TypeOptionsVerification{OV_AvecCorrection});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(base->LireEleve(e3).NumeroCorrespondant, 0u);
    EXPECT_EQ(regleEleves->Tests, 3); // Zoé included
    EXPECT_FALSE(verificateur->GetVerificationActive()); // corrected or not, problems were found
    EXPECT_EQ(LibelleVerificateurBase(Enfants(Enfants(r.get())[1].get())[0].get()),
              u"Zoé (Table TXiEleveVerif ArticleNumero 3)");
}

TEST_F(VerificateurBase, AnIdleRunGivesWayBetweenTablesWhenInputWaits) {
    TEnvironnementVerification environnement;
    environnement.MessagesEnAttente = [] { return true; };
    TEnvironnementVerification::Definir(&environnement);
    AbimerLea();
    // References: the classes' table first, then input waits: the pupils are not looked at.
    EXPECT_EQ(Verifier(TypeOptionsVerification{OV_AvecMessage}), nullptr);
    EXPECT_EQ(regleClasses->Tests, 1);
    EXPECT_EQ(regleEleves->Tests, 0);
    EXPECT_TRUE(verificateur->GetVerificationActive());

    ComPtr<IErreur> r = Verifier(TypeOptionsVerification{OV_AvecMessage, OV_InvocationManuelle});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(LibelleVerificateurBase(r.get()), u"DETECTION PROBLEMES !!");
    EXPECT_EQ(regleEleves->Tests, 2);
}

TEST_F(VerificateurBase, TheTenCostliestRulesGoToTheDebugger) {
    uint32_t horloge = 0;
    TEnvironnementVerification environnement;
    environnement.TickCount = [&] { return horloge; };
    TEnvironnementVerification::Definir(&environnement);
    platform::TDebogueur debogueur;
    debogueur.Ecrire = [](std::string_view ATexte) { g_debogueur.emplace_back(ATexte); };
    platform::DefinirDebogueur(&debogueur);
    OptionsLibrairies.database.coutVerificateurs = true;
    // Eleven costly rules on the pupils (1 to 11 ms an article), one free rule on the classes.
    std::vector<TRegleArticle*> regles;
    for (uint32_t cout = 1; cout <= 11; ++cout)
        verificateur->Eleves->AjouterVerificationArticle(
            new TRegleArticle([&horloge, cout](TRegleArticle&, uint32_t) {
                horloge += cout;
                return String();
            }));
    Verifier(TypeOptionsVerification{OV_AvecMessage});

    std::vector<std::string> attendu{"TOP 10 des durées de vérificateurs (total = 198 ms) :"};
    for (int rang = 1; rang <= 10; ++rang) {
        const int cout = 12 - rang;
        char ligne[100];
        std::snprintf(ligne, sizeof ligne,
                      "  %2d : %d ms pour le vérificateur n°%d de la table TXiEleveVerif", rang, 3 * cout,
                      cout + 1);
        attendu.push_back(ligne);
    }
    EXPECT_EQ(g_debogueur, attendu);
    // The ten printed were reset; the cheapest costly one and the free ones were not printed.
    EXPECT_EQ(verificateur->Eleves->VerificationsArticles()[1]->FTickCount, 3u);
    EXPECT_EQ(verificateur->Eleves->VerificationsArticles()[11]->FTickCount, 0u);

    // Fewer than ten rules with a time: the list stops there.
    g_debogueur.clear();
    verificateur->SetVerificationActive(true);
    verificateur->Eleves->Initialiser();
    verificateur->Eleves->AjouterVerificationArticle(new TRegleArticle([&horloge](TRegleArticle&, uint32_t) {
        horloge += 4;
        return String();
    }));
    Verifier(TypeOptionsVerification{OV_AvecMessage});
    EXPECT_EQ(g_debogueur,
              (std::vector<std::string>{"TOP 10 des durées de vérificateurs (total = 12 ms) :",
                                        "   1 : 12 ms pour le vérificateur n°1 de la table TXiEleveVerif"}));
}

TEST_F(VerificateurBase, EndOfReadCheckIsManualAndCorrectsWhileControlIsDown) {
    base->Abimer(e3, [](TypeEleveVerif& r) { r.NumeroCorrespondant = 50; });
    auto* options = new TRegleOptions;
    verificateur->Classes->AjouterVerificationArticle(options);
    verificateur->SetVerificationActive(false); // the end-of-read check runs anyway

    ComPtr<IErreur> r(new TErreur(u"résultat précédent")); // an out parameter: replaced
    VerificationFinLecture(verificateur.get(), r);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(LibelleVerificateurBase(r.get()),
              u"---------------------------------------\r\nERREURS VERIFICATIONS FIN LECTURE");
    ASSERT_EQ(r->NombreResultats(), 1);
    EXPECT_EQ(LibelleVerificateurBase(Enfants(r.get())[0].get()), u"DETECTION PROBLEMES !!");
    EXPECT_EQ(base->LireEleve(e3).NumeroCorrespondant, 50u);
    EXPECT_EQ(options->Vues,
              (TypeOptionsVerification{OV_AvecMessage, OV_InvocationManuelle, OV_FinDeLecture}));

    TEnvironnementVerification environnement;
    environnement.ToucheControleEnfoncee = [] { return true; };
    TEnvironnementVerification::Definir(&environnement);
    ComPtr<IErreur> corrige;
    VerificationFinLecture(verificateur.get(), corrige);
    ASSERT_NE(corrige, nullptr);
    EXPECT_EQ(base->LireEleve(e3).NumeroCorrespondant, 0u);
    EXPECT_EQ(options->Vues, (TypeOptionsVerification{OV_AvecCorrection, OV_AvecMessage,
                                                      OV_InvocationManuelle, OV_FinDeLecture}));

    // A verifier that does not ask for it, or none.
    auto sans = TVerificateurBase::Creer<TVerificateurBaseVerif>(base.get(), false,
                                                                 TypeOptionsVerification{OV_AvecMessage});
    base->Abimer(e3, [](TypeEleveVerif& r) { r.NumeroCorrespondant = 50; });
    ComPtr<IErreur> rien(new TErreur(u"résultat précédent"));
    VerificationFinLecture(sans.get(), rien);
    EXPECT_EQ(rien, nullptr);
    VerificationFinLecture(nullptr, rien);
    EXPECT_EQ(rien, nullptr);
}

TEST_F(VerificateurBase, TracesItsStateAndDefaultOptions) {
    TCustomTraceur traceur;
    EXPECT_EQ(verificateur->Tracer(true, &traceur), u"TVerificateurBaseVerif\r\n"
                                                    u"  VerificationActive = True\r\n"
                                                    u"  Options  = [OV_AvecMessage]\r\n");
    EXPECT_EQ(traceur.Indentation(), 0);
    verificateur->SetTracageActif(false);
    EXPECT_EQ(verificateur->Tracer(true, &traceur), u"");
}

} // namespace
