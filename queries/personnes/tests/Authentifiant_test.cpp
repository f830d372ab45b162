// Logins built from names, made unique, drawn at random; passwords; the person behind a login
// and the login record of a person.

#include "data/settings/ParametresBrv_Configuration.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Responsable.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace {

std::string Clair(const TypeLoginChiffre& L) { return ToUtf8(L.EnChaine()); }
std::string Clair(const TypeMotDePasseChiffre& M) { return ToUtf8(M.EnChaine()); }

class Authentifiants : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = BaseInitialiseeEssai();
        B = FBase.get();
    }
    TRequetesAuthentifiantEleve* Eleves() const { return B->RequetesAuthentifiantEleve(); }
    TRequetesAuthentifiantResponsable* Responsables() const { return B->RequetesAuthentifiantResponsable(); }
    TRequetesAuthentifiantMaitreDeStage* Maitres() const { return B->RequetesAuthentifiantMaitreDeStage(); }

    uint32_t Login(const String& ATexte, TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre = GAut_Brivel) {
        TypeAuthentifiant a = B->XiAuthentifiant()->InitialiserAuthentifiant(AConnexion, AGenre);
        a.Ident = B->XiAuthentifiant()->ProchainIdent();
        a.Login.DeChaine(ATexte);
        return B->XiAuthentifiant()->CreerArticleSansControle(a);
    }
    uint32_t Eleve(const String& ANom, const String& APrenom, uint32_t AAuthentifiant = 0) {
        TypeEleve e;
        B->XiEleve()->InitialiserArticle(&e);
        e.Ident = B->XiEleve()->ProchainIdent();
        e.Nom = ANom;
        e.Prenom = APrenom;
        e.InfoNaissance.Date = ++FNaissance;
        e.NumeroAuthentifiant = AAuthentifiant;
        return B->XiEleve()->CreerArticleSansControle(e);
    }
    uint32_t Responsable(const String& ANom, const String& APrenoms, uint32_t AAuthentifiant) {
        TypeResponsable r;
        B->XiResponsable()->InitialiserArticle(&r);
        r.Ident = B->XiResponsable()->ProchainIdent();
        r.Nom = ANom;
        r.Prenoms = APrenoms + IntToStr(int32_t(++FNaissance));
        r.NumeroAuthentifiant = AAuthentifiant;
        return B->XiResponsable()->CreerArticleSansControle(r);
    }
    uint32_t MaitreDeStage(const String& ANom, const String& APrenoms, uint32_t AAuthentifiant = 0,
                           uint32_t AAuthentifiantENT = 0) {
        TypeMaitreDeStage m;
        B->XiMaitreDeStage()->InitialiserArticle(&m);
        m.Ident = B->XiMaitreDeStage()->ProchainIdent();
        m.Nom = ANom;
        m.Prenoms = APrenoms;
        m.NumeroEntreprise = ++FEntreprise; // keeps (company, names) unique
        m.NumeroAuthentifiant = AAuthentifiant;
        m.NumeroAuthentifiantENT = AAuthentifiantENT;
        return B->XiMaitreDeStage()->CreerArticleSansControle(m);
    }
    void DonnerLogin(uint32_t AEleve, uint32_t AAuthentifiant) {
        TypeEleve e;
        B->XiEleve()->LireArticle(AEleve, e);
        e.NumeroAuthentifiant = AAuthentifiant;
        B->XiEleve()->ModifierArticleSansControle(AEleve, e);
    }
    void TailleMin(int32_t T) {
        TParametresConfiguration::TValeurs v = B->ParametresConfiguration()->Valeurs();
        v.TailleMinMotDePasse = T;
        B->ParametresConfiguration()->Charger(v);
    }

    std::unique_ptr<TBaseXiTlx> FBase;
    TBaseXiTlx* B = nullptr;
    double FNaissance = 40000;
    uint32_t FEntreprise = 0;
};

TEST_F(Authentifiants, LoginsBuiltFromNames) {
    struct Cas {
        const char16_t* Nom;
        const char16_t* Prenom;
        TypeGenreAuthentifiant Genre;
        TypeModeCalculLogin Mode;
        const char* Attendu; // a regular expression over the clear text
    } cas[] = {
        {u"Li", u"Jo", GAut_Brivel, MCL_Nom, "LIJO[0-8]"},
        {u"Martin", u"Anne", GAut_Brivel, MCL_Nom, "MARTIN"},
        {u"Le Goff-Martin", u"Anne", GAut_Brivel, MCL_Nom, "LE GOFFMARTIN"},
        {u"Li", u"Hélène", GAut_Brivel, MCL_Nom, "LIHEL"},
        {u"d'Arc_,", u"Jo", GAut_Brivel, MCL_Nom, "DARCJ"},
        {u"Martin", u"Anne", GAut_Brivel, MCL_3LettresNomEt2LettresPrenom, "MARAN"},
        {u"Martin", u"Anne", GAut_ENT, MCL_3LettresNomEt2LettresPrenom, "MARAN[0-8]{11}"},
        {u"Li", u"Jo", GAut_ENT, MCL_Nom, "LIJO[0-8]{12}"},
        {u"Ø", u"", GAut_Brivel, MCL_Nom, "\\?[0-8]{4}"},
        {u"Lœuillet", u"Anne", GAut_Brivel, MCL_Nom, "LOEUILLET"}, // ligatures give their two letters
        {u"Cæsar", u"Anne", GAut_Brivel, MCL_Nom, "CAESAR"},
        {u"Œuvrard", u"Æmilia", GAut_Brivel, MCL_3LettresNomEt2LettresPrenom, "OEUVAEM"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(String(c.Nom)) + " " + ToUtf8(String(c.Prenom)));
        const uint32_t e = Eleve(c.Nom, c.Prenom);
        TypeLoginChiffre login;
        Eleves()->GenererLoginPersonne(e, c.Mode, c.Genre, login);
        EXPECT_TRUE(std::regex_match(Clair(login), std::regex(c.Attendu))) << Clair(login);
    }
}

// The filler digit runs over 0 to 8 and never 9.
TEST_F(Authentifiants, FillerDigitsAreZeroToEight) {
    std::set<std::string> vus;
    TypeLoginChiffre login;
    for (int i = 0; i < 400; ++i) {
        Eleves()->LoginDepuisNom(GAut_Brivel, u"Li", u"Jo", 0, login);
        vus.insert(Clair(login));
    }
    EXPECT_EQ(vus, (std::set<std::string>{"LIJO0", "LIJO1", "LIJO2", "LIJO3", "LIJO4", "LIJO5", "LIJO6", "LIJO7",
                                          "LIJO8"}));
}

TEST_F(Authentifiants, TakenLoginsGetANumber) {
    TypeLoginChiffre login;
    const char* attendus[] = {"MARTIN", "MARTIN1", "MARTIN2"};
    for (const char* attendu : attendus) {
        const uint32_t e = Eleve(u"Martin", u"Paul");
        Eleves()->GenererLoginPersonne(e, MCL_Nom, GAut_Brivel, login);
        EXPECT_EQ(Clair(login), attendu);
        DonnerLogin(e, Login(login.EnChaine(), GConnex_Eleves));
    }
    // A person's own login is free for him, whatever its case.
    const uint32_t a = Login(u"dupont", GConnex_Eleves);
    const uint32_t e = Eleve(u"Dupont", u"Paul", a);
    Eleves()->GenererLoginPersonne(e, MCL_Nom, GAut_Brivel, login);
    EXPECT_EQ(Clair(login), "DUPONT");
    // A login of another kind does not count.
    Login(u"DURAND", GConnex_Eleves, GAut_ENT);
    Eleves()->LoginDepuisNom(GAut_Brivel, u"Durand", u"", 0, login);
    EXPECT_EQ(Clair(login), "DURAND");
}

// The guardian's login counts as taken when a pupil's is built, but is not "used by another"
// among the pupils' own logins.
TEST_F(Authentifiants, LoginsOfAnotherConnectionKind) {
    const uint32_t a = Login(u"MARTIN", GConnex_Resp);
    const uint32_t r = Responsable(u"Martin", u"Luc", a);
    const uint32_t e = Eleve(u"Martin", u"Paul");
    TypeLoginChiffre login;
    Eleves()->GenererLoginPersonne(e, MCL_Nom, GAut_Brivel, login);
    EXPECT_EQ(Clair(login), "MARTIN1");

    TypeLoginChiffre martin;
    martin.DeChaine(u"Martin");
    uint32_t trouve = 99;
    EXPECT_FALSE(Eleves()->LoginUtiliseParUnAutre(martin, GAut_Brivel, e, trouve));
    EXPECT_EQ(trouve, 0u);
    EXPECT_TRUE(Eleves()->LoginDisponible(GAut_Brivel, martin, e));
    EXPECT_EQ(Eleves()->PersonneDuLoginPropre(martin), 0u);

    EXPECT_EQ(Responsables()->PersonneDuLoginPropre(martin), r);
    EXPECT_FALSE(Responsables()->LoginUtiliseParUnAutre(martin, GAut_Brivel, r, trouve));
    EXPECT_EQ(trouve, a);
    const uint32_t autre = Responsable(u"Martin", u"Léa", 0);
    EXPECT_TRUE(Responsables()->LoginUtiliseParUnAutre(martin, GAut_Brivel, autre, trouve));
    EXPECT_TRUE(Responsables()->LoginUtiliseParUnAutre(martin, GAut_Brivel, 0, trouve));

    uint32_t personne = 0;
    EXPECT_TRUE(Responsables()->PersonneDeLAuthentifiant(a, personne));
    EXPECT_EQ(personne, r);
    EXPECT_THROW(Responsables()->PersonneDeLAuthentifiant(a + 100, personne), EExceptionArticleInexistant);
    // Two people on one article: nobody.
    Responsable(u"Martin", u"Eve", a);
    EXPECT_EQ(Responsables()->PersonneDeNumeroAuthentifiant(a, GAut_Brivel), 0u);
    // A kind guardians do not hold.
    EXPECT_EQ(Responsables()->PersonneDeNumeroAuthentifiant(a, GAut_Kelvora), 0u);
}

// Whether a login is taken, among stored logins of plain letters and digits and others (an
// accent, a space, a sign), ignoring case and accents as the login index does, its owner's own
// excepted; many stored values, so that a search meets both kinds on its way.
TEST_F(Authentifiants, TakenLoginsIgnoreCaseAndAccents) {
    const uint32_t dupont = Login(u"Dupont", GConnex_Eleves);
    Login(u"MARTIN", GConnex_Eleves);
    Login(u"Élève", GConnex_Eleves);
    Login(u"LE GOFF", GConnex_Eleves);
    Login(u"D'ARC", GConnex_Eleves);
    Login(u"", GConnex_Eleves, GAut_CAS);
    Login(u"ENT1", GConnex_Eleves, GAut_ENT);
    for (int i = 0; i < 200; ++i) {
        Login(u"n" + IntToStr(i) + u"x", GConnex_Resp);
        Login(u"n" + IntToStr(i) + u"é", GConnex_Resp);
    }
    struct Cas {
        const char16_t* Login;
        TypeGenreAuthentifiant Genre;
        uint32_t Ignore;
        bool Pris;
    } cas[] = {
        {u"DUPONT", GAut_Brivel, 0, true},   {u"dupont", GAut_Brivel, 0, true},
        {u" Dupont ", GAut_Brivel, 0, true}, {u"DUPONT", GAut_Brivel, dupont, false},
        {u"DUPON", GAut_Brivel, 0, false},   {u"DUPONT1", GAut_Brivel, 0, false},
        {u"martin", GAut_Brivel, 0, true},   {u"MARTÍN", GAut_Brivel, 0, true},
        {u"ELEVE", GAut_Brivel, 0, true},    {u"eleve", GAut_Brivel, 0, true},
        {u"élèves", GAut_Brivel, 0, false},  {u"le goff", GAut_Brivel, 0, true},
        {u"LEGOFF", GAut_Brivel, 0, false},  {u"d'arc", GAut_Brivel, 0, true},
        {u"  ", GAut_CAS, 0, true},          {u"", GAut_CAS, 0, true},
        {u"ent1", GAut_ENT, 0, true},        {u"ENT1", GAut_Brivel, 0, false},
        {u"N117X", GAut_Brivel, 0, true},    {u"n117e", GAut_Brivel, 0, true},
        {u"N117", GAut_Brivel, 0, false},    {u"n1170x", GAut_Brivel, 0, false},
        {u"N0X", GAut_Brivel, 0, true},      {u"n199É", GAut_Brivel, 0, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(String(c.Login)));
        TypeLoginChiffre login;
        login.DeChaine(c.Login);
        EXPECT_EQ(Eleves()->LoginDejaPris(login, c.Genre, c.Ignore), c.Pris);
    }
    // Every stored value is found again, sought in another case.
    for (int i = 0; i < 200; ++i) {
        TypeLoginChiffre x, e;
        x.DeChaine(u"N" + IntToStr(i) + u"X");
        e.DeChaine(u"N" + IntToStr(i) + u"E");
        ASSERT_TRUE(Eleves()->LoginDejaPris(x, GAut_Brivel, 0)) << i;
        ASSERT_TRUE(Eleves()->LoginDejaPris(e, GAut_Brivel, 0)) << i;
    }
}

TEST_F(Authentifiants, AThousandTakenCandidatesAreRefused) {
    Login(u"MARTIN", GConnex_Eleves);
    for (int i = 1; i <= 999; ++i) Login(u"MARTIN" + IntToStr(i), GConnex_Resp);
    const uint32_t e = Eleve(u"Martin", u"Paul");
    TypeLoginChiffre login;
    try {
        Eleves()->GenererLoginPersonne(e, MCL_Nom, GAut_Brivel, login);
        FAIL() << "no exception";
    } catch (const EExceptionArticleInexistant&) {
        FAIL() << "wrong exception";
    } catch (const Exception& x) {
        EXPECT_EQ(x.Message(), String(u"Impossible de générer un identifiant unique."));
    }
    EXPECT_THROW(Eleves()->GenererLoginPersonne(e + 100, MCL_Aleatoire, GAut_Brivel, login),
                 EExceptionArticleInexistant);
}

TEST_F(Authentifiants, RandomLogins) {
    const std::string alphabetEnt = "ABCDEFHJKMNPQRSTUVWXYZ2345789";
    TypeLoginChiffre login;
    for (int i = 0; i < 20; ++i) {
        Eleves()->CalculerLoginChiffre(u"Martin", u"Paul", GAut_ENT, 0, login);
        const std::string s = Clair(login);
        ASSERT_EQ(s.size(), 16u);
        EXPECT_EQ(std::set<char>(s.begin(), s.end()).size(), 16u) << s;
        EXPECT_EQ(s.find_first_not_of(alphabetEnt), std::string::npos) << s;
    }
    Eleves()->LoginAleatoire(GAut_Brivel, login);
    const std::string s = Clair(login);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s.find_first_not_of("ABCDEFHJKMNPQRSTUVWXYZ"), std::string::npos) << s;

    Eleves()->CalculerLoginChiffre(u"Martin", u"Paul", GAut_CAS, 0, login);
    EXPECT_EQ(Clair(login), "");
    B->RequetesAuthentifiantProfesseur()->CalculerLoginChiffre(u"Li", u"Jo", GAut_Kelvora, 0, login);
    EXPECT_TRUE(std::regex_match(Clair(login), std::regex("LI[0-8]{3}"))) << Clair(login);
}

TEST_F(Authentifiants, PasswordLengths) {
    struct Cas {
        int32_t TailleMin;
        int32_t Demande; // -1: the password a new login of GAut_Brivel gets; -2: the long one
        size_t Longueur;
    } cas[] = {{8, 4, 8}, {8, 10, 10}, {8, -1, 8}, {8, -2, 12}, {0, -1, 0}, {14, -2, 14}, {-1, 3, 3}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.TailleMin * 100 + c.Demande);
        TailleMin(c.TailleMin);
        TypeMotDePasseChiffre m;
        if (c.Demande == -1)
            Eleves()->CalculerMotDePasseChiffre(GAut_Brivel, m);
        else if (c.Demande == -2)
            Eleves()->MotDePasseAleatoireLong(m);
        else
            Eleves()->MotDePasseAleatoire(c.Demande, m);
        const std::string s = Clair(m);
        EXPECT_EQ(s.size(), c.Longueur);
        EXPECT_EQ(s.find_first_not_of("ABCDEFHJKMNPQRSTUVWXYZ2345789"), std::string::npos) << s;
        EXPECT_EQ(std::set<char>(s.begin(), s.end()).size(), s.size()) << s;
    }
    TailleMin(8);
    for (TypeGenreAuthentifiant g : {GAut_ENT, GAut_CAS, GAut_Kelvora}) {
        TypeMotDePasseChiffre m;
        Eleves()->CalculerMotDePasseChiffre(g, m);
        EXPECT_EQ(Clair(m), "");
    }
}

TEST_F(Authentifiants, LoginRecordsOfAPerson) {
    TypeAuthentifiant a = B->XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Eleves, GAut_Brivel);
    a.Ident = B->XiAuthentifiant()->ProchainIdent();
    a.Login.DeChaine(u"PAUL");
    a.MotDePasse.DeChaine(u"SECRET");
    const uint32_t n = B->XiAuthentifiant()->CreerArticleSansControle(a);
    const uint32_t e = Eleve(u"Paul", u"Jean", n);

    TypeLoginChiffre login;
    Eleves()->LoginChiffrePropre(e, login);
    EXPECT_EQ(Clair(login), "PAUL");
    TypeMotDePasseChiffre m;
    Eleves()->MotDePasseAffichableDePersonne(e, m);
    EXPECT_EQ(Clair(m), "SECRET");
    a.MasquerMDP = true;
    TRequetesAuthentifiant::MotDePasseAffichable(a, m);
    EXPECT_EQ(Clair(m), "*****");

    // A kind the pupil does not hold, and a missing pupil: the blank record.
    for (auto [personne, genre] : {std::pair{e, GAut_Kelvora}, std::pair{e, GAut_ENT}, std::pair{e + 50, GAut_Brivel}}) {
        TypeAuthentifiant r;
        Eleves()->LireAuthentifiantPersonne(personne, genre, r);
        EXPECT_EQ(r.GenreAuthentifiant, genre);
        EXPECT_EQ(r.GenreConnexion, GConnex_Eleves);
        EXPECT_EQ(Clair(r.Login), "");
        EXPECT_FALSE(r.MasquerMDP);
    }
    EXPECT_EQ(Eleves()->NumeroAuthentifiantDePersonne(e, GAut_Kelvora), 0u);
    EXPECT_EQ(Eleves()->NumeroAuthentifiantDePersonne(e, GAut_Brivel), n);
}

// Tutors' logins from their surname and first names, made unique against the logins already
// held by other tutors and by other kinds of person.
TEST_F(Authentifiants, TutorsLoginsFromNames) {
    enum Detenteur { Aucun, AutreMaitre, MemeMaitre, UnResponsable, UnEleveENT };
    struct Cas {
        Detenteur Pris;         // who already holds the login Existant, if anyone
        const char16_t* Existant;
        const char16_t* Nom;
        const char16_t* Prenoms;
        TypeModeCalculLogin Mode;
        TypeGenreAuthentifiant Genre;
        const char* Attendu; // a regular expression over the clear text
    } cas[] = {
        {Aucun, u"", u"Martin", u"Anne", MCL_Nom, GAut_Brivel, "MARTIN"},
        {AutreMaitre, u"DUPONT", u"Dupont", u"Anne", MCL_Nom, GAut_Brivel, "DUPONT1"},
        {UnResponsable, u"DURAND", u"Durand", u"Anne", MCL_Nom, GAut_Brivel, "DURAND1"},
        {MemeMaitre, u"leroy", u"Leroy", u"Anne", MCL_Nom, GAut_Brivel, "LEROY"},
        {UnEleveENT, u"MOREAU", u"Moreau", u"Anne", MCL_Nom, GAut_Brivel, "MOREAU"},
        {Aucun, u"", u"Li", u"J Anne", MCL_Nom, GAut_Brivel, "LIJ A"},
        {Aucun, u"", u"Ba", u"Jo", MCL_Nom, GAut_Brivel, "BAJO[0-8]"},
        {AutreMaitre, u"PETAN", u"Petit", u"Anne-Marie", MCL_3LettresNomEt2LettresPrenom, GAut_Brivel, "PETAN1"},
        {Aucun, u"", u"Roux", u"Éloïse", MCL_3LettresNomEt2LettresPrenom, GAut_ENT, "ROUEL[0-8]{11}"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(String(c.Nom)) + " " + ToUtf8(String(c.Prenoms)));
        uint32_t propre = 0;
        switch (c.Pris) {
        case Aucun:
            break;
        case AutreMaitre:
            MaitreDeStage(c.Nom, c.Prenoms, Login(c.Existant, GConnex_MaitresStages));
            break;
        case MemeMaitre:
            propre = Login(c.Existant, GConnex_MaitresStages);
            break;
        case UnResponsable:
            Responsable(c.Nom, c.Prenoms, Login(c.Existant, GConnex_Resp));
            break;
        case UnEleveENT:
            Eleve(c.Nom, c.Prenoms);
            Login(c.Existant, GConnex_Eleves, GAut_ENT);
            break;
        }
        const uint32_t m = MaitreDeStage(c.Nom, c.Prenoms, propre);
        TypeLoginChiffre login;
        Maitres()->GenererLoginPersonne(m, c.Mode, c.Genre, login);
        EXPECT_TRUE(std::regex_match(Clair(login), std::regex(c.Attendu))) << Clair(login);
    }
    TypeLoginChiffre login;
    EXPECT_THROW(Maitres()->GenererLoginPersonne(9999, MCL_Nom, GAut_Brivel, login), EExceptionArticleInexistant);
}

// The tutor behind a login, and a tutor's login records.
TEST_F(Authentifiants, TheTutorBehindALogin) {
    const uint32_t propre = Login(u"MARTIN", GConnex_MaitresStages);
    const uint32_t ent = Login(u"ABCDEFHJKMNPQRST", GConnex_MaitresStages, GAut_ENT);
    const uint32_t m = MaitreDeStage(u"Martin", u"Anne", propre, ent);
    const uint32_t autre = MaitreDeStage(u"Martin", u"Paul");
    // A pupil's login of the same text lies in another connection kind.
    const uint32_t eleve = Eleve(u"Moreau", u"Paul", Login(u"MOREAU", GConnex_Eleves));

    TypeLoginChiffre martin, entLogin, moreau;
    martin.DeChaine(u"martin");
    entLogin.DeChaine(u"ABCDEFHJKMNPQRST");
    moreau.DeChaine(u"MOREAU");
    EXPECT_EQ(Maitres()->PersonneDuLoginPropre(martin), m);
    EXPECT_EQ(Maitres()->PersonneDuLoginENT(entLogin), m);
    EXPECT_EQ(Maitres()->PersonneDuLoginPropre(moreau), 0u);
    EXPECT_EQ(Eleves()->PersonneDuLoginPropre(moreau), eleve);
    EXPECT_EQ(Eleves()->PersonneDuLoginPropre(martin), 0u);

    uint32_t trouve = 0;
    EXPECT_FALSE(Maitres()->LoginUtiliseParUnAutre(martin, GAut_Brivel, m, trouve));
    EXPECT_EQ(trouve, propre);
    EXPECT_TRUE(Maitres()->LoginUtiliseParUnAutre(martin, GAut_Brivel, autre, trouve));
    EXPECT_TRUE(Maitres()->LoginDisponible(GAut_Brivel, moreau, autre));

    uint32_t personne = 0;
    EXPECT_TRUE(Maitres()->PersonneDeLAuthentifiant(ent, personne));
    EXPECT_EQ(personne, m);
    EXPECT_FALSE(Maitres()->PersonneDeLAuthentifiant(Login(u"LIBRE", GConnex_MaitresStages), personne));
    EXPECT_THROW(Maitres()->PersonneDeLAuthentifiant(ent + 100, personne), EExceptionArticleInexistant);
    EXPECT_EQ(Maitres()->PersonneDeNumeroAuthentifiant(propre, GAut_Kelvora), 0u);

    String nom, prenoms;
    Maitres()->NomEtPrenomDePersonne(m, nom, prenoms);
    EXPECT_EQ(prenoms, String(u"Anne"));
    TypeLoginChiffre login;
    Maitres()->LoginChiffrePropre(m, login);
    EXPECT_EQ(Clair(login), "MARTIN");
    TypeAuthentifiant r;
    Maitres()->LireAuthentifiantCAS(m, r);
    EXPECT_EQ(r.GenreAuthentifiant, GAut_CAS);
    EXPECT_EQ(r.GenreConnexion, GConnex_MaitresStages);
    EXPECT_EQ(Clair(r.Login), "");
    EXPECT_EQ(Maitres()->NumeroAuthentifiantDePersonne(m, GAut_Kelvora), 0u);

    // Two tutors on one login article: nobody.
    MaitreDeStage(u"Martin", u"Luc", propre);
    EXPECT_EQ(Maitres()->PersonneDuLoginPropre(martin), 0u);
}

} // namespace
