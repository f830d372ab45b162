// Logins, copies of the user base's groups and users, and web statistics per space, in a base
// that also holds a small stand-in for the pupils' table (the people tables come later).

#include "data/xi/BaseXi.h"
#include "foundation/rtl/DateTime.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct TypeEleveEssai {
    uint32_t Ident;
    String Nom;
};

} // namespace

TLX_RECORD(TypeEleveEssai, Ident, Nom)

namespace {

class TXiEleveEssai : public TXiClientServeur<TypeEleveEssai> {
    TLX_CLASS(TXiEleveEssai, TXiClientServeur<TypeEleveEssai>)
};

class TBaseEssaiAuthentifiants : public TBaseXi {
    TLX_CLASS(TBaseEssaiAuthentifiants, TBaseXi)
public:
    TBaseEssaiAuthentifiants() : TBaseXi(0) {}
    void CreerTables() override {
        AjouterTable(Authentifiants = new TXiAuthentifiant);
        AjouterTable(CopiesGroupes = new TXiCopieGroupeUtilisateur);
        AjouterTable(CopiesUtilisateurs = new TXiCopieUtilisateur(CopiesGroupes));
        AjouterTable(Eleves = new TXiEleveEssai);
        TypeTablesUtilisateursInternet tables;
        tables.Eleves = Eleves;
        AjouterTable(Stats = new TXiStatsUtilisateurInternet(tables));
    }
    void DeclarerAssociationsGenres() override { DeclarerTablesEspaces(*AssocGenre(), Stats->Tables()); }

    TXiAuthentifiant* Authentifiants = nullptr;
    TXiCopieGroupeUtilisateur* CopiesGroupes = nullptr;
    TXiCopieUtilisateur* CopiesUtilisateurs = nullptr;
    TXiEleveEssai* Eleves = nullptr;
    TXiStatsUtilisateurInternet* Stats = nullptr;
};

} // namespace

TLX_CLASS_IMPL(TXiEleveEssai)
TLX_CLASS_IMPL(TBaseEssaiAuthentifiants)

namespace {

TypeLoginChiffre Login(StringView ATexte, uint32_t AMode = 1) {
    TypeLoginChiffre l;
    l.DeChaine(ATexte);
    l.FModeComparaison = AMode;
    return l;
}

TDateTime Midi() {
    return EncodeDate(2025, 3, 1) + 0.5;
}

class Authentifiants : public ::testing::Test {
protected:
    void SetUp() override {
        DefinirHorloge(&Midi);
        FBase = TBaseXi::Creer<TBaseEssaiAuthentifiants>();
        A = FBase->Authentifiants;
    }
    void TearDown() override { DefinirHorloge(nullptr); }

    uint32_t Creer(StringView ALogin, TypeGenreConnexion AConnexion = GConnex_Eleves,
                   TypeGenreAuthentifiant AGenre = GAut_Brivel) {
        TypeAuthentifiant r = A->InitialiserAuthentifiant(AConnexion, AGenre);
        r.Login = Login(ALogin);
        return A->CreerArticle(r);
    }

    std::unique_ptr<TBaseEssaiAuthentifiants> FBase;
    TXiAuthentifiant* A = nullptr;
};

TEST_F(Authentifiants, ANewLoginIsEmptyInitialisedAndDatedNow) {
    const TypeAuthentifiant r = A->InitialiserAuthentifiantENT(GConnex_Resp);
    EXPECT_EQ(r.GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(r.GenreConnexion, GConnex_Resp);
    EXPECT_EQ(r.Login.EnChaine(), u"");
    EXPECT_EQ(r.Login.FModeComparaison, 1u);
    EXPECT_EQ(r.MotDePasse.EnChaine(), u"");
    EXPECT_EQ(r.MotDePasse.FModeComparaison, 0u);
    EXPECT_FALSE(r.MasquerMDP);
    EXPECT_EQ(r.GenreModifMDP, TMMDP_Initialisation);
    EXPECT_EQ(double(r.DateModifMDP), double(Midi()));
    // The table's own default article is made the same way.
    TypeAuthentifiant d{};
    A->InitialiserArticle(&d);
    EXPECT_EQ(d.GenreModifMDP, TMMDP_Initialisation);
    EXPECT_EQ(d.Login.EnChaine(), u"");
}

TEST_F(Authentifiants, OneLoginTextPerKindsWithoutRegardToCaseAndAccents) {
    ASSERT_NE(Creer(u"Élise.Martin"), 0u);
    struct TCas {
        const char* Nom;
        const char16_t* Login;
        TypeGenreConnexion Connexion;
        TypeGenreAuthentifiant Genre;
        bool Accepte;
    };
    const TCas cas[] = {
        {"same text", u"Élise.Martin", GConnex_Eleves, GAut_Brivel, false},
        {"other case", u"ÉLISE.MARTIN", GConnex_Eleves, GAut_Brivel, false},
        {"without the accent", u"elise.martin", GConnex_Eleves, GAut_Brivel, false},
        {"surrounding blanks are not part of a login", u"  elise.martin ", GConnex_Eleves, GAut_Brivel, false},
        {"another kind of person", u"elise.martin", GConnex_Resp, GAut_Brivel, true},
        {"another authentication", u"elise.martin", GConnex_Eleves, GAut_ENT, true},
        {"another text", u"elise.martine", GConnex_Eleves, GAut_Brivel, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        if (c.Accepte)
            EXPECT_NE(Creer(c.Login, c.Connexion, c.Genre), 0u);
        else
            EXPECT_THROW(Creer(c.Login, c.Connexion, c.Genre), EExceptionCreationImpossible);
    }
    EXPECT_EQ(A->NombreArticles(), 4u);
}

TEST_F(Authentifiants, VerifiedSearchHonoursTheGivenLoginsMode) {
    const uint32_t n = Creer(u"Élise");
    EXPECT_EQ(A->ChercherParLogin(Login(u"ELISE", 1), GAut_Brivel, GConnex_Eleves), n);
    EXPECT_EQ(A->ChercherParLogin(Login(u"Élise"), GAut_Brivel, GConnex_Resp), 0u);
    struct TCas {
        const char* Nom;
        const char16_t* Login;
        uint32_t Mode;
        uint32_t Attendu;
    };
    const TCas cas[] = {
        {"mode 1: case ignored, accent counts", u"ÉLISE", 1, n},
        {"mode 1 refuses a missing accent", u"elise", 1, 0},
        {"mode 3 takes the index's answer", u"elise", 3, n},
        {"mode 0 still meets the stored login's own mode 1", u"élise", 0, n},
        {"mode 2 with the stored mode 1: both ignored", u"ELISE", 2, n},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(A->ChercherParLoginVerifie(Login(c.Login, c.Mode), GAut_Brivel, GConnex_Eleves), c.Attendu);
    }
}

TEST_F(Authentifiants, GroupAndUserCopies) {
    TXiCopieGroupeUtilisateur* G = FBase->CopiesGroupes;
    TXiCopieUtilisateur* U = FBase->CopiesUtilisateurs;
    auto groupe = [&](StringView ANom, uint32_t AOriginal) {
        TypeCopieGroupeUtilisateur g{};
        g.Nom = String(ANom);
        g.NumeroOriginal = AOriginal;
        return G->CreerArticle(g);
    };
    const uint32_t profsLie = groupe(u"Professeurs", 7);
    const uint32_t profsLibre = groupe(u"professeurs", 0);
    groupe(u"Vie scolaire", 0);
    EXPECT_THROW(groupe(u"Autre", 7), EExceptionCreationImpossible); // one copy per original
    EXPECT_EQ(G->ChercherParNom(u"PROFESSEURS"), profsLibre);
    EXPECT_EQ(G->ChercherParNom(u"Vie scolaire"), 3u);
    EXPECT_EQ(G->ChercherParNom(u"Direction"), 0u);
    EXPECT_EQ(G->ChercherParNumeroOriginal(7), profsLie);
    EXPECT_EQ(G->ChercherParNumeroOriginal(0), 0u);

    auto utilisateur = [&](StringView ANom, uint32_t AOriginal, uint32_t AGroupe) {
        TypeCopieUtilisateur u{};
        u.Nom = String(ANom);
        u.Prenom = u"Anne";
        u.NumeroOriginal = AOriginal;
        u.NumeroCopieGroupe = AGroupe;
        return U->CreerArticle(u);
    };
    const uint32_t lie = utilisateur(u"Durand", 12, profsLie);
    const uint32_t autreLie = utilisateur(u"Durand", 13, profsLie);
    utilisateur(u"Martin", 0, 0);
    EXPECT_THROW(utilisateur(u"Petit", 0, 9), EExceptionReferencementInvalide);
    EXPECT_EQ(U->ChercherParNomPrenom(u"durand", u"anne"), lie); // both linked: the first
    EXPECT_EQ(U->ChercherParNumeroOriginal(13), autreLie);
    EXPECT_EQ(U->NumerosParCopieGroupe(profsLie), (std::vector<uint32_t>{lie, autreLie}));
    EXPECT_THROW(G->Supprimer(profsLie), EExceptionReferencementArticleSurSuppression);
    // Copied tables of the class keep the group copies they point at.
    std::unique_ptr<TXiClientServeur_> vide(U->CreerTableVide());
    EXPECT_TRUE(dynamic_cast<TXiCopieUtilisateur*>(vide.get()));
}

TEST_F(Authentifiants, StatisticsNameAPersonOfTheirSpace) {
    TXiStatsUtilisateurInternet* S = FBase->Stats;
    TypeEleveEssai e{};
    e.Nom = u"Léa";
    const uint32_t eleve = FBase->Eleves->CreerArticle(e);
    auto stats = [&](TypeGenreEspace AEspace, uint32_t ANumero, uint32_t ARang) {
        TypeStatsUtilisateurInternet s{};
        s.Espace = AEspace;
        s.NumeroUtilisateur = ANumero;
        s.RangUtilisateur = ARang;
        s.Connexion.AjouterJour(3, 14);
        return S->CreerArticle(s);
    };
    const uint32_t a = stats(Espace_Eleve, eleve, 0);
    const uint32_t b = stats(Espace_Eleve, eleve, 1);
    EXPECT_THROW(stats(Espace_Eleve, eleve, 1), EExceptionCreationImpossible);
    EXPECT_THROW(stats(Espace_Eleve, 5, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(stats(Espace_Eleve, 0, 2), EExceptionReferencementInvalide);
    stats(Espace_Commun, 4242, 0); // no table for the common space: not checked
    stats(Espace_Commun, eleve, 0);
    EXPECT_EQ(S->NumerosParUtilisateur(Espace_Eleve, eleve), (std::vector<uint32_t>{a, b}));
    EXPECT_TRUE(S->GetArticleExistant(a)->Contenu().Connexion.GetJourDuMois(3, 14));
    EXPECT_THROW(FBase->Eleves->Supprimer(eleve), EExceptionReferencementArticleSurSuppression);
}

} // namespace
