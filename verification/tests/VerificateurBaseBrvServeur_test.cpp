// The school base's verifier on the server: what the server's instantiator gives the bases it
// reads, the end-of-read check in the read result, the verify-base order of the test client, the
// internal-use menu's commands, and the family's rules added to three common verifiers. A
// stand-in table verifier on the towns (an empty name deletes the town) gives the checks
// something to find.

#include "data/verification/ChainageErreurs.h"
#include "data/verification/EnvironnementVerification.h"
#include "data/verification/ServiceVerifiables.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/Format.h"
#include "server/donnees/OrdresBaseClientTest.h"
#include "server/donnees/ParametrageCreationBase.h"
#include "server/miseenservice/tests/ServeurFichiersEssai.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "verification/MenuVeltraneApplicationAvecBase.h"
#include "verification/VerificateurBaseBrv.h"
#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurVille.h"

#include <gtest/gtest.h>


namespace verificateur_base_brv_serveur_test {

using namespace essai_fichiers_serveur;

class TRegleVilleSansLibelle : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TRegleVilleSansLibelle, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumero, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        if (static_cast<TXiVille*>(FXiObj)->GetArticleExistant(ANumero)->Contenu().Libelle.empty())
            GenerationErreurStandard(u"Ville sans libellé", ANumero, AResultat);
    }
};

// A rule that reports only: a town whose name starts with '?' is left for a person to settle.
class TRegleVilleAControler : public TVerificationArticleBrv {
    TLX_CLASS(TRegleVilleAControler, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumero, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        if (static_cast<TXiVille*>(FXiObj)->GetArticleExistant(ANumero)->Contenu().Libelle.starts_with(u"?"))
            GenerationErreurStandard(u"Ville à contrôler", ANumero, AResultat);
    }
};

// A table rule reporting only, under headings as the course overlap analysis gives its findings:
// the towns whose name starts with '!'.
class TRegleVillesARevoir : public TVerificationTable {
    TLX_CLASS(TRegleVillesARevoir, TVerificationTable)
public:
    void Tester(TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        auto* villes = static_cast<TXiVille*>(FXiObj);
        ComPtr<IErreur> noeud;
        for (uint32_t n : villes->TousLesNumeros()) {
            const String libelle = villes->GetArticleExistant(n)->Contenu().Libelle;
            if (libelle.starts_with(u"!"))
                AjouterErreurResultat(ComPtr<IErreur>(new TErreur(u"Ville " + libelle)).get(), noeud,
                                      u"** Villes à revoir");
        }
        AjouterErreurResultat(noeud.get(), AResultat, u"**** REVUE DES VILLES");
    }
};

// The school base's verifier with the stand-in rule added to the towns' verifier.
class TVerificateurBaseBrvEssai : public TVerificateurBaseBrv {
    TLX_CLASS(TVerificateurBaseBrvEssai, TVerificateurBaseBrv)
public:
    using TVerificateurBaseBrv::TVerificateurBaseBrv;
    void CompleterVerificateurs() override {
        TVerificateurBaseBrv::CompleterVerificateurs();
        TVerificateurTable* villes = GetVerificateurTable(static_cast<TBaseXiBrv*>(BaseXi())->XiVille());
        villes->AjouterVerificationArticle(new TRegleVilleSansLibelle);
        villes->AjouterVerificationArticle(new TRegleVilleAControler);
        villes->AjouterVerificationTable(new TRegleVillesARevoir);
    }
};

String Texte(IResultat* AResultat) { return AResultat ? TexteResultats(AResultat, true, u"\r\n") : String(); }

class VerificateurBaseBrvServeur : public ServeurFichiersEssai {
protected:
    void TearDown() override {
        if (Remplace) TInstanciateurBaseServeur::SetCreateurVerificateur(*Remplace);
        TEnvironnementVerification::Definir(nullptr);
        TSingletonVerifiables::SetServiceActif(false);
        OptionsLibrairies = TypeOptionsLibrairies{};
        ServeurFichiersEssai::TearDown();
    }
    // The bases read from now on get the verifier with the stand-in.
    void AvecVerificateurEssai() {
        Remplace = TInstanciateurBaseServeur::SetCreateurVerificateur([](TBaseXi* ABaseXi) -> TVerificateurBase* {
            return TVerificateurBaseBrv::CreerPourServeur<TVerificateurBaseBrvEssai>(ABaseXi).release();
        });
    }
    // Base 2 of the list, read from a file holding Paris and a town without a name, written as a
    // damaged base holds it; ARapport receives the read result.
    TNetBase* LireBaseAbimee(String* ARapport = nullptr,
                             std::initializer_list<const char16_t*> AVilles = {u"Paris", u""}) {
        const String fichier = Dossier.Nom("abimee.tlx");
        {
            TNetBase* base = Bases->CreerBase(2, nullptr);
            base->InitialiserBaseVide({}, false);
            base->CreerFichier(fichier, {2}, nullptr);
            TXiVille* villes = static_cast<TBaseXiBrv*>(base->BaseXi())->XiVille();
            for (const char16_t* libelle : AVilles) {
                TypeVille v{};
                villes->RemplirArticleDefaut(v);
                v.Ident = 700 + villes->NombreArticles();
                v.Libelle = libelle;
                EXPECT_NE(villes->CreerArticleSansControle(v), 0u);
            }
            ComPtr<IResultat> r;
            base->Enregistrer(nullptr, r);
            base->Fermer(false);
            Bases->SupprimerBase(2);
        }
        TNetBase* base = Bases->CreerBase(2, nullptr);
        ComPtr<IResultat> rapport;
        base->LireBase(fichier, {2}, nullptr, rapport);
        // Its changes go to its journal, as those of a base in service.
        base->SetCommandesActives(true);
        if (ARapport) *ARapport = Texte(rapport.get());
        return base;
    }
    static uint32_t NombreVilles(TNetBase* ABase) {
        return static_cast<TBaseXiBrv*>(ABase->BaseXi())->XiVille()->NombreArticles();
    }

    std::optional<TInstanciateurBaseServeur::TCreerVerificateur> Remplace;
};

const String SProblemeVille = u"Ville sans libellé (Table TXiVille ArticleNumero 2)";
const String SMetiers =
    u"DETECTION PROBLEMES VERIFICATIONS METIERS (" + TVerificateurVille::ClassInfo.ClassName() + u")";
const String SFinLecture = u"Erreur lecture base\r\n---------------------------------------\r\n"
                           u"ERREURS VERIFICATIONS FIN LECTURE\r\n";

// What the library options make of the verifier: the end-of-read check, and automatic checks on
// the server's own base only while traces are shown.
TEST_F(VerificateurBaseBrvServeur, TheServersBasesGetTheSchoolVerifierAsTheOptionsSay) {
    const struct {
        bool PostLecture, Trace;
        int32_t Base;
        bool FinLecture, Active;
    } cas[] = {
        {false, false, 0, false, false}, {true, false, 0, true, false}, {false, true, 0, false, true},
        {true, true, 2, true, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.PostLecture << c.Trace << c.Base);
        OptionsLibrairies.netbase.verificationpostlecture = c.PostLecture;
        OptionsLibrairies.netbase.affichageTrace = c.Trace;
        std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(c.Base);
        std::unique_ptr<TVerificateurBase> v(Instanciateur->CreerVerificateur(base.get()));
        ASSERT_TRUE(dynamic_cast<TVerificateurBaseBrv*>(v.get()));
        EXPECT_EQ(v->VerificationFinLecture(), c.FinLecture);
        EXPECT_EQ(v->GetVerificationActive(), c.Active);
        EXPECT_EQ(v->OptionsParDefaut(), TypeOptionsVerification{OV_AvecMessage});
    }
    // A base read by the server gets it, and so does the idle-time service.
    TNetBase* lue = LireBaseAbimee();
    ASSERT_TRUE(dynamic_cast<TVerificateurBaseBrv*>(lue->Verificateur()));
    EXPECT_TRUE(TSingletonVerifiables::Enlever(static_cast<IVerifiable*>(lue->Verificateur())))
        << "registered with the idle-time service";
}

TEST_F(VerificateurBaseBrvServeur, EndOfReadReportsInTheReadResultAndCorrectsWithTheSetting) {
    AvecVerificateurEssai();
    String rapport;
    TNetBase* base = LireBaseAbimee(&rapport);
    EXPECT_EQ(rapport, u"") << "off unless the library option asks for it";
    EXPECT_EQ(NombreVilles(base), 2u);

    OptionsLibrairies.netbase.verificationpostlecture = true;
    base = LireBaseAbimee(&rapport);
    EXPECT_EQ(rapport, SFinLecture + SMetiers + u"\r\n" + SProblemeVille);
    EXPECT_EQ(NombreVilles(base), 2u) << "a check only";

    // The Control key held down, as the server's setting says: the check corrects.
    Parametres.Definir(SSectionVerificationBase, SReglageToucheControle, u"true");
    base = LireBaseAbimee(&rapport);
    EXPECT_EQ(rapport, SFinLecture + SMetiers + u"\r\n" + SProblemeVille + u"\r\nSuppression article effectuée" +
                           u"\r\nVérification après correction : aucun problème restant");
    EXPECT_EQ(NombreVilles(base), 1u);
}

TEST_F(VerificateurBaseBrvServeur, TheVerifyOrderAnswersNothingForACreatedBaseAndIsRefusedOtherwise) {
    Parametres.Definir(SSectionOrdresClientTest, u"Actif", u"true");
    TClientServeurEssai& client = Connecte(u"SPR", u"secret", PVQ_CSTEST);
    TOrdreCreerBaseVide creation(1, false, std::make_unique<TParametrageCreationBaseTlx>(false));
    ASSERT_TRUE(client.EnvoyerOrdre(creation));
    ASSERT_TRUE(dynamic_cast<TVerificateurBaseBrv*>(Bases->GetNetBase(1)->Verificateur()));
    TOrdreVerifierBase verification(1u);
    verification.Rapport = u"rien";
    ASSERT_TRUE(client.EnvoyerOrdre(verification));
    EXPECT_EQ(verification.Rapport, u"");

    TClientServeurEssai& autre = Connecte(u"SPR", u"secret", PVQ_TLX);
    TOrdreVerifierBase refusee(1u);
    EXPECT_FALSE(autre.EnvoyerOrdre(refusee));
}

TEST_F(VerificateurBaseBrvServeur, TheVerifyOrderGivesWhatTheCheckFinds) {
    AvecVerificateurEssai();
    Parametres.Definir(SSectionOrdresClientTest, u"Actif", u"true");
    TNetBase* base = LireBaseAbimee();
    TClientServeurEssai& client = Connecte(u"SPR", u"secret", PVQ_CSTEST);
    TOrdreVerifierBase verification(2u);
    ASSERT_TRUE(client.EnvoyerOrdre(verification));
    EXPECT_EQ(verification.Rapport, SMetiers + u"\r\n" + SProblemeVille);
    EXPECT_EQ(NombreVilles(base), 2u);
}

TEST_F(VerificateurBaseBrvServeur, TheMenuCommandsReportAndSwitchTheVerifier) {
    AvecVerificateurEssai();
    TEnvironnementVerification environnement;
    uint32_t ticks = 0;
    environnement.TickCount = [&] { return ticks += 5; };
    TEnvironnementVerification::Definir(&environnement);
    TNetBase* base = LireBaseAbimee();
    TVerificateurBase* verificateur = base->Verificateur();
    verificateur->SetVerificationActive(true);
    TMenuVeltraneApplicationAvecBase menu(base);

    TMessageCommandeMenu m = menu.VerifierBaseManuellement();
    EXPECT_EQ(m.Message, u"Erreur base de données (5 ms)");
    EXPECT_EQ(m.Detail, SMetiers + u"\r\n" + SProblemeVille);
    EXPECT_FALSE(verificateur->GetVerificationActive()) << "found problems: no more automatic checks";

    menu.ActiverDesactiverVerificateurBase();
    EXPECT_TRUE(menu.VerificationBaseActiveCochee());
    EXPECT_TRUE(verificateur->GetVerificationActive());
    EXPECT_TRUE(TSingletonVerifiables::GetServiceActif());
    menu.ActiverDesactiverVerificateurBase();
    EXPECT_FALSE(menu.VerificationBaseActiveCochee());
    EXPECT_FALSE(TSingletonVerifiables::GetServiceActif());
    EXPECT_TRUE(verificateur->GetVerificationActive());

    m = menu.CorrigerBase();
    EXPECT_EQ(m.Message, u"Correction base de données");
    EXPECT_EQ(m.Detail, SMetiers + u"\r\n" + SProblemeVille + u"\r\nSuppression article effectuée" +
                            u"\r\nVérification après correction : aucun problème restant");
    EXPECT_EQ(NombreVilles(base), 1u);
    {
        // The correction is in the base's journal: the base read again has it.
        const String fichier = base->NomFichier();
        base->Fermer(false);
        Bases->SupprimerBase(2);
        TNetBase* relue = Bases->CreerBase(2, nullptr);
        ComPtr<IResultat> r;
        relue->LireBase(fichier, {2}, nullptr, r);
        relue->SetCommandesActives(true);
        EXPECT_EQ(NombreVilles(relue), 1u);
        base = relue;
        verificateur = base->Verificateur();
        menu.SetBaseOuverte(base);
    }
    m = menu.CorrigerBase();
    EXPECT_EQ(m.Message, u"Aucune correction nécessaire de la base de données !");
    EXPECT_EQ(m.Detail, u"");
    verificateur->SetVerificationActive(false);
    m = menu.VerifierBaseManuellement();
    EXPECT_EQ(m.Message, u"Aucune erreur base de données détectée ! (5 ms)");
    EXPECT_TRUE(verificateur->GetVerificationActive());

    TMenuVeltraneApplicationAvecBase sansBase;
    EXPECT_EQ(sansBase.VerifierBaseManuellement().Message, u"");
    EXPECT_FALSE(sansBase.ActiverDesactiverVerificateurBase().Message.size());
}

// The count that ends a correcting run is the count of the findings left, not of the tables
// holding them: two towns left for a person to settle in one table are two problems, and a
// second correcting run changes nothing and finds the same two.
TEST_F(VerificateurBaseBrvServeur, TheCountAfterACorrectionIsTheFindingsLeft) {
    AvecVerificateurEssai();
    TNetBase* base = LireBaseAbimee(nullptr, {u"Paris", u"", u"?Lyon", u"?Nice"});
    TMenuVeltraneApplicationAvecBase menu(base);
    const String aControler = u"Ville à contrôler (Table TXiVille ArticleNumero 3)\r\n"
                              u"Ville à contrôler (Table TXiVille ArticleNumero 4)";
    TMessageCommandeMenu m = menu.CorrigerBase();
    EXPECT_EQ(m.Detail, SMetiers + u"\r\n" + SProblemeVille + u"\r\nSuppression article effectuée\r\n" + aControler +
                            u"\r\nVérification après correction : 2 problème(s) restant(s)");
    EXPECT_EQ(NombreVilles(base), 3u);
    m = menu.CorrigerBase();
    EXPECT_EQ(m.Detail, SMetiers + u"\r\n" + aControler + u"\r\nVérification après correction : 2 problème(s) restant(s)");
    EXPECT_EQ(NombreVilles(base), 3u);
}

// Headings over findings are no findings of their own.
TEST_F(VerificateurBaseBrvServeur, TheCountAfterACorrectionLeavesTheHeadingsOut) {
    AvecVerificateurEssai();
    TNetBase* base = LireBaseAbimee(nullptr, {u"Paris", u"", u"!Lyon", u"!Nice"});
    TMenuVeltraneApplicationAvecBase menu(base);
    const TMessageCommandeMenu m = menu.CorrigerBase();
    EXPECT_EQ(m.Detail, SMetiers + u"\r\n" + SProblemeVille + u"\r\nSuppression article effectuée\r\n" +
                            u"**** REVUE DES VILLES\r\n** Villes à revoir\r\nVille !Lyon\r\nVille !Nice" +
                            u"\r\nVérification après correction : 2 problème(s) restant(s)");
    EXPECT_EQ(NombreVilles(base), 3u);
}

// The family's rules on the sent letters, the sent SMS and the letterheads, each added to its
// table's verifier when that verifier exists: the real verifiers of the names given, and the real
// rules.
class TVerificateurBaseBrvCommunsEssai : public TVerificateurBaseBrv {
    TLX_CLASS(TVerificateurBaseBrvCommunsEssai, TVerificateurBaseBrv)
public:
    TVerificateurBaseBrvCommunsEssai(TBaseXi* ABase, std::vector<const char16_t*> AVerificateurs)
        : TVerificateurBaseBrv(ABase, false, {OV_AvecMessage}), FVerificateurs(std::move(AVerificateurs)) {}
    void AjouterVerificateursTables() override { AjouterVerificateursNommes(FVerificateurs); }
    // The rules of the table's verifier, article rules first, each table rule marked "table ";
    // "-" when the table has no verifier.
    std::vector<String> Regles(TClass ATable) const {
        TVerificateurTable* v = GetVerificateurTable(BaseXi()->GetTableDeClasse(ATable));
        if (!v) return {u"-"};
        std::vector<String> noms;
        for (const auto& r : v->VerificationsArticles()) noms.push_back(r->ClassName());
        for (const auto& r : v->VerificationsTable()) noms.push_back(u"table " + r->ClassName());
        return noms;
    }

private:
    std::vector<const char16_t*> FVerificateurs;
};

TEST(VerificateurBaseBrvCommuns, TheFamilysRulesGoToEachCommonVerifierThatExists) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    const TClass lettres = ClassOf<TXiLettreEnvoyee>(), sms = ClassOf<TXiSMSEnvoye>(), entetes = ClassOf<TXiEntete>();
    const std::vector<String> reglesLettres = {u"TVerificateurDestinataireDeLettreEnvoyee",
                                               u"TVerificateurCibleDeLettreEnvoyee"};
    const std::vector<String> reglesSMS = {u"TVerificateurDestinataireDeSMSEnvoye", u"TVerificateurCibleDeSMSEnvoye"};
    const std::vector<String> regleEntetes = {u"table TVerificateurExistenceEntetePrincipal"};
    const std::vector<String> aucun = {u"-"};
    const char16_t* const vLettres = u"TVerificateurLettreEnvoyeeCP";
    const char16_t* const vSMS = u"TVerificateurSMSEnvoyeCP";
    const char16_t* const vEntetes = u"TVerificateurEnteteCP";
    const struct {
        const char* Nom;
        std::vector<const char16_t*> Verificateurs;
        std::vector<String> Lettres, SMS, Entetes;
    } cas[] = {
        {"all three", {vEntetes, vLettres, vSMS}, reglesLettres, reglesSMS, regleEntetes},
        {"no letterheads' verifier", {vLettres, vSMS}, reglesLettres, reglesSMS, aucun},
        {"no sent letters' verifier", {vEntetes, vSMS}, aucun, reglesSMS, regleEntetes},
        {"no sent SMS' verifier", {vEntetes, vLettres}, reglesLettres, aucun, regleEntetes},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto v = TVerificateurBase::Creer<TVerificateurBaseBrvCommunsEssai>(base.get(), c.Verificateurs);
        EXPECT_EQ(v->Regles(lettres), c.Lettres);
        EXPECT_EQ(v->Regles(sms), c.SMS);
        EXPECT_EQ(v->Regles(entetes), c.Entetes);
    }
}

} // namespace verificateur_base_brv_serveur_test

TLX_CLASS_IMPL(verificateur_base_brv_serveur_test::TRegleVilleSansLibelle)
TLX_CLASS_IMPL(verificateur_base_brv_serveur_test::TRegleVilleAControler)
TLX_CLASS_IMPL(verificateur_base_brv_serveur_test::TRegleVillesARevoir)
TLX_CLASS_IMPL(verificateur_base_brv_serveur_test::TVerificateurBaseBrvEssai)
TLX_CLASS_IMPL(verificateur_base_brv_serveur_test::TVerificateurBaseBrvCommunsEssai)
