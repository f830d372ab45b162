// The company persons' service behind the data server, called by logged-in clients over real
// loopback connections: a tutor made with both login records (its school password in no journal
// line and no trace), its personal, contact and login data edited, then deleted with what names
// it, each one commit the other logged-in client receives and a copy of the base file replays;
// refusals come back decoded with the base unchanged.

#include "declarations/studentlife/ServicesStatsInternet.h"
#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "services/companies/tests/MaitresDeStageEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/internships/TableBrv_RelationStageMaitreDeStage.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace essai_maitre_de_stage {

using namespace essai_serveur;

// Every line written to the event journals while it is installed.
class TJournauxMaitreDeStageEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IJournauxEvenements)
public:
    TJournauxMaitreDeStageEssai() : TObjetInterfacable(false) {}
    void Initialiser() override {}
    void Ecrire(const String& ACategorie, const String& APriorite, const String& AInfos, const String& ADetail,
                uint32_t) override {
        Lignes.push_back(ACategorie + u"/" + APriorite + u"/" + AInfos + u"/" + ADetail);
    }
    void AjouterCategorie(const String&, const String&, const String&, int32_t, bool, uint32_t, uint32_t) override {}
    void SetNiveauActivation(const String&, uint32_t) override {}
    void SetJournalActif(uint8_t, bool) override {}
    void GetJournal(uint8_t, ComPtr<IJournalEvenements>& AJournal) override { AJournal = nullptr; }
    void GetNomFichier(uint8_t, String& ANom) override { ANom.clear(); }
    TStream* GetFlux(uint8_t) override { return nullptr; }
    void Afficher(uint8_t) override {}
    std::vector<String> Lignes;
};

class MaitreDeStageServeur : public essai_services::TServeurBaseEssai<TBaseMaitresDeStageEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        Precedents = TSingletonDictionnaireExtensions::GetExtension(IJournauxEvenements::IID);
        TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, &Journaux);
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        if (Precedents) TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, Precedents.get());
        TServeurBaseEssai::TearDown();
    }
    // What the process's default tracer holds, as text.
    static std::string TexteDuTraceur() {
        TStream* flux = TTraceurParDefaut::TraceurParDefaut()->Stream();
        if (!flux || flux->Size() == 0) return {};
        std::string texte(size_t(flux->Size()), '\0');
        const int64_t position = flux->Position();
        flux->SetPosition(0);
        flux->Read(texte.data(), int32_t(texte.size()));
        flux->SetPosition(position);
        return texte;
    }
    // The password neither in clear nor in its travelling form in a journal line or the trace.
    void VerifierJamaisEcrit(const String& AMotDePasse) {
        ASSERT_FALSE(AMotDePasse.empty());
        TypeMotDePasseChiffre chiffre;
        chiffre.DeChaine(AMotDePasse);
        const String hexa = chiffre.EnChaineHexa();
        for (const String& ligne : Journaux.Lignes) {
            EXPECT_EQ(ligne.find(AMotDePasse), String::npos) << ToUtf8(ligne);
            EXPECT_EQ(ligne.find(hexa), String::npos) << ToUtf8(ligne);
        }
        const std::string trace = TexteDuTraceur();
        EXPECT_EQ(trace.find(ToUtf8(AMotDePasse)), std::string::npos);
        EXPECT_EQ(trace.find(ToUtf8(hexa)), std::string::npos);
    }
    String Login(uint32_t AAuthentifiant) const { return B.Authentifiant(AAuthentifiant).Login.EnChaine(); }
    String MotDePasse(uint32_t AAuthentifiant) const { return B.Authentifiant(AAuthentifiant).MotDePasse.EnChaine(); }

    TJournauxMaitreDeStageEssai Journaux;
    ComPtr<IInterface> Precedents;
};

TEST_F(MaitreDeStageServeur, ATutorMadeEditedAndDeletedIsOneCommitEachAndReplayed) {
    TBaseXiBrv* b = B.Base();
    TXiAuthentifiant* logins = b->XiAuthentifiant();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    auto unCommit = [&](const char* AQuoi) {
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << AQuoi;
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(autre), vues + 1) << AQuoi;
        vues = Notifications(autre);
    };
    ComPtr<IServiceMaitreDeStage> maitres = Distant<IServiceMaitreDeStage>(auteur);

    uint32_t dupont = 0;
    maitres->Creer(B.Entreprise, u"Dupont", u"Jeanne", dupont);
    unCommit("a tutor made");
    const TypeMaitreDeStage cree = B.Personne(dupont);
    ASSERT_TRUE(logins->Existe(cree.NumeroAuthentifiant));
    ASSERT_TRUE(logins->Existe(cree.NumeroAuthentifiantENT));
    EXPECT_NE(cree.NumeroAuthentifiant, cree.NumeroAuthentifiantENT);
    const TypeAuthentifiant propre = B.Authentifiant(cree.NumeroAuthentifiant);
    const TypeAuthentifiant ent = B.Authentifiant(cree.NumeroAuthentifiantENT);
    EXPECT_EQ(propre.GenreAuthentifiant, GAut_Brivel);
    EXPECT_EQ(ent.GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(propre.GenreConnexion, GConnex_MaitresStages);
    EXPECT_EQ(ent.GenreConnexion, GConnex_MaitresStages);
    EXPECT_FALSE(propre.MotDePasse.EnChaine().empty()) << "a school password";
    EXPECT_EQ(cree.NumeroAuthentifiantCAS, 0u) << "no CAS record";
    EXPECT_EQ(cree.NumeroCoordonnees, 0u);
    EXPECT_EQ(cree.NumeroEntreprise, B.Entreprise);

    TypeCoordonnees adresse{};
    b->XiCoordonnees()->RemplirArticleDefaut(adresse);
    adresse.Adresse1 = u"2 quai Nord";
    uint32_t morel = 0;
    maitres->CreerAvecInfosCompletAuthDefaut(u"Morel", u"Luc", 0, 0, B.Entreprise, false, true, true, true, adresse,
                                             morel);
    unCommit("a tutor made with his address");
    const TypeMaitreDeStage complet = B.Personne(morel);
    EXPECT_EQ(B.Coordonnees(complet.NumeroCoordonnees).Adresse1, u"2 quai Nord");
    EXPECT_FALSE(complet.DestinataireBulletin);
    EXPECT_TRUE(complet.DestinataireLettre && complet.EstMaitreDeStage && complet.EstResponsableEntreprise);
    EXPECT_TRUE(logins->Existe(complet.NumeroAuthentifiant) && logins->Existe(complet.NumeroAuthentifiantENT));
    EXPECT_EQ(complet.NumeroAuthentifiantCAS, 0u);

    // A school login record nobody holds, for a model to name.
    uint32_t libre = 0;
    {
        TypeAuthentifiant a = logins->InitialiserAuthentifiant(GConnex_MaitresStages, GAut_Brivel);
        a.Login.DeChaine(u"libre01");
        B.Service<IServiceAuthentifiant>()->Creer(a, libre);
        unCommit("a spare login record");
    }

    struct Edition {
        const char* Libelle;
        std::function<void()> Appel;
        // The row before and after, and the change in the number of login records.
        std::function<void(const TypeMaitreDeStage&, const TypeMaitreDeStage&, long)> Verifier;
    };
    auto adresseDe = [&](const TypeMaitreDeStage& m) { return B.Coordonnees(m.NumeroCoordonnees); };
    const TDateTime dateGardee = EncodeDate(2024, 3, 4);
    String aleatoire;
    const Edition editions[] = {
        {"an e-mail on a tutor without address",
         [&] { maitres->ModifierEmail(dupont, u"j.dupont@acme.example"); },
         [&](auto& avant, auto& apres, long) {
             EXPECT_EQ(avant.NumeroCoordonnees, 0u);
             ASSERT_TRUE(b->XiCoordonnees()->Existe(apres.NumeroCoordonnees)) << "made and linked";
             EXPECT_EQ(adresseDe(apres).Email, u"j.dupont@acme.example");
         }},
        {"a mobile number",
         [&] { maitres->ModifierTelPort(dupont, u"0601020304"); },
         [&](auto& avant, auto& apres, long) {
             EXPECT_EQ(apres.NumeroCoordonnees, avant.NumeroCoordonnees);
             EXPECT_EQ(adresseDe(apres).TelephonePortable.Numero, u"0601020304");
         }},
        {"a dialling code keeps the number",
         [&] { maitres->ModifierIndicatif(dupont, u"+33"); },
         [&](auto&, auto& apres, long) {
             EXPECT_EQ(adresseDe(apres).TelephonePortable, (TypeTelephonePortable{u"+33", u"0601020304"}));
         }},
        {"a number keeps the dialling code",
         [&] { maitres->ModifierTelPort(dupont, u"0611223344"); },
         [&](auto&, auto& apres, long) {
             EXPECT_EQ(adresseDe(apres).TelephonePortable, (TypeTelephonePortable{u"+33", u"0611223344"}));
         }},
        {"a fixed line", [&] { maitres->ModifierTelFixe(dupont, u"0102030405"); },
         [&](auto&, auto& apres, long) { EXPECT_EQ(adresseDe(apres).TelephoneFixe, u"0102030405"); }},
        {"a fax number in the other phone", [&] { maitres->ModifierNumeroFax(dupont, u"0102030406"); },
         [&](auto&, auto& apres, long) { EXPECT_EQ(adresseDe(apres).AutreTelephone, u"0102030406"); }},
        {"text messages allowed", [&] { maitres->ModifierSMSAutorise(dupont, true); },
         [&](auto&, auto& apres, long) { EXPECT_TRUE(adresseDe(apres).SMSAutorise); }},
        {"mail refused", [&] { maitres->ModifierDestMail(dupont, false); },
         [&](auto&, auto& apres, long) { EXPECT_FALSE(adresseDe(apres).EmailAutorise); }},
        {"a surname", [&] { maitres->ModifierNom(dupont, u"Dupond"); },
         [&](auto&, auto& apres, long) { EXPECT_EQ(apres.Nom, u"Dupond"); }},
        {"first names", [&] { maitres->ModifierPrenoms(dupont, u"Jeanne Marie"); },
         [&](auto&, auto& apres, long) { EXPECT_EQ(apres.Prenoms, u"Jeanne Marie"); }},
        {"a tutor proper", [&] { maitres->ModifierEstMaitreDeStage(dupont, true); },
         [&](auto&, auto& apres, long) { EXPECT_TRUE(apres.EstMaitreDeStage); }},
        {"no report cards", [&] { maitres->ModifierDestinataireBulletin(dupont, false); },
         [&](auto&, auto& apres, long) { EXPECT_FALSE(apres.DestinataireBulletin); }},
        {"no letters", [&] { maitres->ModifierDestinataireCourrier(dupont, false); },
         [&](auto&, auto& apres, long) { EXPECT_FALSE(apres.DestinataireLettre); }},
        {"heads of the company, two at once",
         [&] {
             const uint32_t deux[] = {dupont, morel};
             maitres->ModifierEstResponsableEntrepriseTableau(deux, false, OOT_ContinuerSiErreur);
         },
         [&](auto&, auto& apres, long) {
             EXPECT_FALSE(apres.EstResponsableEntreprise);
             EXPECT_FALSE(B.Personne(morel).EstResponsableEntreprise);
         }},
        {"a first CAS login makes its record",
         [&] { maitres->ModifierLoginCAS(dupont, TBaseMaitresDeStageEssai::LoginHexa(u"jdupont")); },
         [&](auto& avant, auto& apres, long n) {
             EXPECT_EQ(avant.NumeroAuthentifiantCAS, 0u);
             ASSERT_TRUE(logins->Existe(apres.NumeroAuthentifiantCAS));
             EXPECT_EQ(n, 1);
             const TypeAuthentifiant cas = B.Authentifiant(apres.NumeroAuthentifiantCAS);
             EXPECT_EQ(cas.GenreAuthentifiant, GAut_CAS);
             EXPECT_EQ(cas.GenreConnexion, GConnex_MaitresStages);
             EXPECT_EQ(Login(apres.NumeroAuthentifiantCAS), u"jdupont");
         }},
        {"a second CAS login changes the login only",
         [&] { maitres->ModifierLoginCAS(dupont, TBaseMaitresDeStageEssai::LoginHexa(u"jdupont2")); },
         [&](auto& avant, auto& apres, long n) {
             EXPECT_EQ(apres.NumeroAuthentifiantCAS, avant.NumeroAuthentifiantCAS);
             EXPECT_EQ(n, 0);
             EXPECT_EQ(Login(apres.NumeroAuthentifiantCAS), u"jdupont2");
         }},
        {"the workspace login ends the CAS login",
         [&] { maitres->ModifierLoginENT(dupont, TBaseMaitresDeStageEssai::LoginHexa(u"ent-jdupont-0001")); },
         [&](auto& avant, auto& apres, long n) {
             EXPECT_EQ(apres.NumeroAuthentifiantCAS, 0u);
             EXPECT_FALSE(logins->Existe(avant.NumeroAuthentifiantCAS));
             EXPECT_EQ(n, -1);
             EXPECT_EQ(apres.NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
             EXPECT_EQ(Login(apres.NumeroAuthentifiantENT), u"ent-jdupont-0001");
         }},
        {"a school login", [&] { maitres->ModifierLogin(dupont, TBaseMaitresDeStageEssai::LoginHexa(u"jdupond")); },
         [&](auto& avant, auto& apres, long) {
             EXPECT_EQ(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
             EXPECT_EQ(Login(apres.NumeroAuthentifiant), u"jdupond");
         }},
        {"a school password, masked",
         [&] { maitres->ModifierMotDePasse(dupont, TBaseMaitresDeStageEssai::MotDePasseHexa(u"Secret-12"), true); },
         [&](auto&, auto& apres, long) {
             EXPECT_EQ(MotDePasse(apres.NumeroAuthentifiant), u"Secret-12");
             EXPECT_TRUE(B.Authentifiant(apres.NumeroAuthentifiant).MasquerMDP);
         }},
        {"a random school password",
         [&] {
             const uint32_t un[] = {dupont};
             maitres->ModifierMotDePasseAleatoireTableau(un, OOT_ContinuerSiErreur);
         },
         [&](auto&, auto& apres, long) {
             aleatoire = MotDePasse(apres.NumeroAuthentifiant);
             EXPECT_FALSE(aleatoire.empty());
             EXPECT_NE(aleatoire, u"Secret-12");
             EXPECT_FALSE(B.Authentifiant(apres.NumeroAuthentifiant).MasquerMDP);
         }},
        {"a school login from the surname",
         [&] {
             const uint32_t un[] = {dupont};
             maitres->ModifierLoginSelonModeTableau(un, MCL_Nom, OOT_ContinuerSiErreur);
         },
         [&](auto&, auto& apres, long) {
             const String login = Login(apres.NumeroAuthentifiant);
             EXPECT_NE(login, u"jdupond");
             EXPECT_GE(login.size(), 5u);
         }},
        {"a random workspace login",
         [&] {
             const uint32_t un[] = {dupont};
             maitres->ModifierLoginENTTableau(un, OOT_ContinuerSiErreur);
         },
         [&](auto&, auto& apres, long) {
             EXPECT_NE(Login(apres.NumeroAuthentifiantENT), u"ent-jdupont-0001");
             EXPECT_GE(Login(apres.NumeroAuthentifiantENT).size(), 16u);
         }},
        {"an initial CAS record makes nothing",
         [&] { maitres->AffecterAuthentifiantInitialDeGenre(dupont, GAut_CAS); },
         [&](auto&, auto& apres, long n) {
             EXPECT_EQ(apres.NumeroAuthentifiantCAS, 0u);
             EXPECT_EQ(n, 0);
         }},
        {"an initial school record is made and named",
         [&] { maitres->AffecterAuthentifiantInitialDeGenre(dupont, GAut_Brivel); },
         [&](auto& avant, auto& apres, long n) {
             EXPECT_NE(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
             ASSERT_TRUE(logins->Existe(apres.NumeroAuthentifiant));
             EXPECT_EQ(n, 1);
             EXPECT_EQ(B.Authentifiant(apres.NumeroAuthentifiant).GenreAuthentifiant, GAut_Brivel);
             EXPECT_FALSE(MotDePasse(apres.NumeroAuthentifiant).empty());
         }},
        {"a model changes the address in place and keeps the ident",
         [&] {
             TypeMaitreDeStage m = B.Personne(dupont);
             m.Ident = 999999;
             m.Nom = u"Dupont";
             TypeCoordonnees c = B.Coordonnees(m.NumeroCoordonnees);
             c.Adresse1 = u"5 rue Est";
             maitres->ModifierSurModeleAvecCoordonnees(dupont, m, c);
         },
         [&](auto& avant, auto& apres, long n) {
             EXPECT_EQ(apres.Ident, avant.Ident);
             EXPECT_EQ(apres.Nom, u"Dupont");
             EXPECT_EQ(apres.NumeroCoordonnees, avant.NumeroCoordonnees);
             EXPECT_EQ(adresseDe(apres).Adresse1, u"5 rue Est");
             EXPECT_EQ(n, 0);
         }},
        {"a model naming a spare school record hands it over",
         [&] {
             TypeMaitreDeStage m = B.Personne(dupont);
             m.NumeroAuthentifiant = libre;
             TypeCoordonnees c = B.Coordonnees(m.NumeroCoordonnees);
             maitres->ModifierSurModeleAvecCoordonnees(dupont, m, c);
         },
         [&](auto& avant, auto& apres, long n) {
             EXPECT_EQ(apres.NumeroAuthentifiant, libre);
             EXPECT_FALSE(logins->Existe(avant.NumeroAuthentifiant));
             EXPECT_EQ(n, -1) << "the old record deleted, no other left behind";
         }},
        {"a model with its login record, the date kept",
         [&] {
             TypeMaitreDeStage m = B.Personne(dupont);
             TypeCoordonnees c = B.Coordonnees(m.NumeroCoordonnees);
             TypeAuthentifiant a = B.Authentifiant(m.NumeroAuthentifiant);
             a.DateModifMDP = dateGardee;
             a.MasquerMDP = true;
             maitres->ModifierSurModeleAvecCoordonneesEtAuthentifiant(dupont, m, c, a, false);
         },
         [&](auto& avant, auto& apres, long n) {
             EXPECT_EQ(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
             const TypeAuthentifiant a = B.Authentifiant(apres.NumeroAuthentifiant);
             EXPECT_EQ(double(a.DateModifMDP), double(dateGardee));
             EXPECT_TRUE(a.MasquerMDP);
             EXPECT_EQ(n, 0);
         }},
    };
    for (const Edition& e : editions) {
        SCOPED_TRACE(e.Libelle);
        const TypeMaitreDeStage avant = B.Personne(dupont);
        const long nombre = long(logins->NombreArticles());
        e.Appel();
        unCommit(e.Libelle);
        e.Verifier(avant, B.Personne(dupont), long(logins->NombreArticles()) - nombre);
    }
    VerifierJamaisEcrit(propre.MotDePasse.EnChaine());
    VerifierJamaisEcrit(aleatoire);

    // What names the tutor: an internship, a connection statistic, a news audience; and a CAS
    // login again, so that all three login records go.
    const uint32_t stage = B.NouveauStage(B.Stevens, B.SessionJuin);
    uint32_t lien = 0, stat = 0;
    B.Service<IServiceRelationStageMaitreDeStage>()->Creer(stage, dupont, lien);
    B.Service<IServiceStatsUtilisateurInternet>()->Creer(Espace_Entreprise, dupont, TypeTableauFixeDeDomaineJour{},
                                                         stat);
    TypeInternetRelationActualitePublic publicActualite{};
    b->XiInternetRelationActualitePublic()->RemplirArticleDefaut(publicActualite);
    publicActualite.NumeroInternetActualite = B.Actualite;
    publicActualite.GenrePublic = InternetPublic_MaitreDeStage;
    publicActualite.NumeroPublic = dupont;
    const uint32_t audience = b->XiInternetRelationActualitePublic()->CreerArticle(publicActualite);
    B.Service<IServiceMaitreDeStage>()->ModifierLoginCAS(dupont, TBaseMaitresDeStageEssai::LoginHexa(u"jd-cas"));
    essaitcp::Traiter(100);
    vues = Notifications(autre);
    const TypeMaitreDeStage aSupprimer = B.Personne(dupont);
    const uint32_t identDupont = aSupprimer.Ident;

    Distant<IServiceMaitreDeStage>(autre)->Supprimer(dupont);
    unCommit("the tutor deleted by the other client");
    EXPECT_FALSE(b->XiMaitreDeStage()->Existe(dupont));
    EXPECT_FALSE(b->XiRelationStageMaitreDeStage()->Existe(lien));
    EXPECT_FALSE(b->XiStatsUtilisateurInternet()->Existe(stat));
    EXPECT_FALSE(b->XiInternetRelationActualitePublic()->Existe(audience));
    EXPECT_FALSE(b->XiCoordonnees()->Existe(aSupprimer.NumeroCoordonnees));
    for (uint32_t login :
         {aSupprimer.NumeroAuthentifiant, aSupprimer.NumeroAuthentifiantENT, aSupprimer.NumeroAuthentifiantCAS}) {
        EXPECT_NE(login, 0u);
        EXPECT_FALSE(logins->Existe(login));
    }
    EXPECT_TRUE(b->XiStage()->Existe(stage)) << "the internship stays";

    auto relue = Relue("copie-maitres-de-stage.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiMaitreDeStage()->NumeroDeIdent(identDupont), 0u);
    const uint32_t morelRelu = r->XiMaitreDeStage()->NumeroDeIdent(complet.Ident);
    ASSERT_NE(morelRelu, 0u);
    TypeMaitreDeStage lu{};
    r->XiMaitreDeStage()->LireArticle(morelRelu, lu);
    EXPECT_FALSE(lu.EstResponsableEntreprise);
    TypeCoordonnees adresseRelue{};
    r->XiCoordonnees()->LireArticle(lu.NumeroCoordonnees, adresseRelue);
    EXPECT_EQ(adresseRelue.Adresse1, u"2 quai Nord");
    EXPECT_TRUE(r->XiAuthentifiant()->Existe(lu.NumeroAuthentifiant));
    EXPECT_TRUE(r->XiAuthentifiant()->Existe(lu.NumeroAuthentifiantENT));
    EXPECT_EQ(r->XiAuthentifiant()->NombreArticles(), logins->NombreArticles());
    EXPECT_EQ(r->XiRelationStageMaitreDeStage()->NombreArticles(), b->XiRelationStageMaitreDeStage()->NombreArticles());
    EXPECT_EQ(r->XiStatsUtilisateurInternet()->NombreArticles(), 0u);
}

TEST_F(MaitreDeStageServeur, RefusalsComeBackDecodedAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    TXiMaitreDeStage* t = b->XiMaitreDeStage();
    ComPtr<IServiceMaitreDeStage> local = B.Service<IServiceMaitreDeStage>();
    uint32_t claes = 0, parti = 0;
    local->Creer(B.Entreprise, u"Claes", u"Anna", claes);
    local->Creer(B.Entreprise, u"Vidal", u"Tom", parti);
    // A tutor whose ident no company bears, to be given where a company is expected.
    uint32_t etranger = parti;
    for (int k = 0; k < 8 && b->XiEntreprise()->NumeroDeIdent(t->IdentDeNumero(etranger)) != 0; ++k)
        local->Creer(B.Entreprise, Format(u"Blanc%d", k), u"Paul", etranger);
    const uint32_t identEtranger = t->IdentDeNumero(etranger);
    ASSERT_EQ(b->XiEntreprise()->NumeroDeIdent(identEtranger), 0u);
    const uint32_t identClaes = t->IdentDeNumero(claes), identParti = t->IdentDeNumero(parti);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    Distant<IServiceMaitreDeStage>(autre)->Supprimer(parti);
    ASSERT_TRUE(essaitcp::Attendre([&] { return !t->Existe(parti); }));
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const size_t nbMaitres = t->NombreArticles(), nbLogins = b->XiAuthentifiant()->NombreArticles(),
                 nbAdresses = b->XiCoordonnees()->NombreArticles();
    const TypeMaitreDeStage avant = B.Personne(claes);

    ComPtr<IServiceMaitreDeStage> maitres = Distant<IServiceMaitreDeStage>(auteur);
    ComPtr<IServiceMaitreDeStage> brut = Distant<IServiceMaitreDeStage>(auteur, true);
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Message = nullptr;
    };
    uint32_t refuse = 0;
    TypeCoordonnees adresse{};
    b->XiCoordonnees()->RemplirArticleDefaut(adresse);
    const Cas cas[] = {
        {"a consulting user", [&] { Distant<IServiceMaitreDeStage>(lecteur)->ModifierNom(claes, u"Lu"); }},
        {"an unknown ident", [&] { brut->ModifierNom(999999, u"?"); }},
        {"a tutor another client just deleted", [&] { brut->ModifierTelFixe(identParti, u"01"); }},
        {"a tutor's ident for a company", [&] { brut->Creer(identEtranger, u"Faux", u"Paul", refuse); }},
        {"a tutor moved to a tutor's ident for a company", [&] { brut->ModifierEntreprise(identClaes, identEtranger); }},
        {"a tutor of no company", [&] { maitres->ModifierEntreprise(claes, 0); }},
        {"the same names twice in one company", [&] { maitres->Creer(B.Entreprise, u"Claes", u"Anna", refuse); }},
        {"the same names twice, with an address",
         [&] {
             maitres->CreerAvecInfosCompletAuthDefaut(u"Claes", u"Anna", 0, 0, B.Entreprise, true, true, true, false,
                                                      adresse, refuse);
         }},
        {"a login genre beyond its range",
         [&] { brut->AffecterAuthentifiantInitialDeGenre(identClaes, TypeGenreAuthentifiant(9)); },
         u"Valeur hors limites : 9"},
        {"a login genre a tutor has no field for",
         [&] { maitres->AffecterAuthentifiantInitialDeGenre(claes, GAut_Kelvora); }, u"Valeur hors limites : 3"},
        {"a login mode beyond its range",
         [&] {
             const uint32_t un[] = {identClaes};
             brut->ModifierLoginSelonModeTableau(un, TypeModeCalculLogin(7), OOT_ContinuerSiErreur);
         }},
        {"an array option beyond its range",
         [&] {
             const uint32_t un[] = {identClaes};
             brut->ModifierMotDePasseAleatoireTableau(un, TypeOptionOperationTableau(9));
         }},
        {"a workspace login for an unknown ident",
         [&] { brut->ModifierLoginENT(999999, TBaseMaitresDeStageEssai::LoginHexa(u"ent-personne-0001")); }},
        {"a workspace login for no tutor, from the server's own code",
         [&] { local->ModifierLoginENT(999999, TBaseMaitresDeStageEssai::LoginHexa(u"ent-personne-0001")); },
         u"Modification impossible"},
        {"a deletion undone by its first failing element, from the server's own code",
         [&] {
             const uint32_t deux[] = {claes, 999999};
             local->SupprimerTableau(deux, OOT_AnnulerSiErreur);
         }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const String refus = MessageDuRefus(k.Appel);
        EXPECT_FALSE(refus.empty());
        if (k.Message) {
            EXPECT_EQ(ToUtf8(refus), ToUtf8(String(k.Message)));
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(t->NombreArticles(), nbMaitres);
    EXPECT_EQ(b->XiAuthentifiant()->NombreArticles(), nbLogins) << "no login record left behind";
    EXPECT_EQ(b->XiCoordonnees()->NombreArticles(), nbAdresses);
    const TypeMaitreDeStage apres = B.Personne(claes);
    EXPECT_EQ(apres.Nom, avant.Nom);
    EXPECT_EQ(apres.NumeroEntreprise, avant.NumeroEntreprise);
    EXPECT_EQ(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
}

} // namespace essai_maitre_de_stage
