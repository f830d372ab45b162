// Inspectors and the disciplines they cover, with their logins, civilities and addresses.

#include "data/xi/BaseXi.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_RelationIPRDiscipline.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"

#include <gtest/gtest.h>

namespace {

class TBaseEssaiInspecteurs : public TBaseXi {
    TLX_CLASS(TBaseEssaiInspecteurs, TBaseXi)
public:
    TBaseEssaiInspecteurs() : TBaseXi(0) {}
    void CreerTables() override {
        AjouterTable(Authentifiants = new TXiAuthentifiant);
        AjouterTable(Civilites = new TXiCivilite);
        AjouterTable(Departements = new TXiDepartement);
        AjouterTable(Pays = new TXiPays);
        AjouterTable(Villes = new TXiVille(Departements));
        AjouterTable(Adresses = new TXiCoordonnees(nullptr, Departements, Pays, Villes));
        AjouterTable(Disciplines = new TXiDiscipline(nullptr));
        AjouterTable(Inspecteurs = new TXiInspecteurPedagogique(Authentifiants, Civilites, Adresses));
        AjouterTable(Relations = new TXiRelationInspecteurDiscipline(Disciplines, Inspecteurs));
    }

    TXiAuthentifiant* Authentifiants = nullptr;
    TXiCivilite* Civilites = nullptr;
    TXiDepartement* Departements = nullptr;
    TXiPays* Pays = nullptr;
    TXiVille* Villes = nullptr;
    TXiCoordonnees* Adresses = nullptr;
    TXiDiscipline* Disciplines = nullptr;
    TXiInspecteurPedagogique* Inspecteurs = nullptr;
    TXiRelationInspecteurDiscipline* Relations = nullptr;
};

} // namespace

TLX_CLASS_IMPL(TBaseEssaiInspecteurs)

namespace {

class Inspecteurs : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = TBaseXi::Creer<TBaseEssaiInspecteurs>();
        I = FBase->Inspecteurs;
    }

    uint32_t Authentifiant() {
        TypeAuthentifiant r = FBase->Authentifiants->InitialiserAuthentifiant(GConnex_Academie, GAut_Brivel);
        r.Login.DeChaine(u"ipr" + IntToStr(int64_t(++FLogins)));
        return FBase->Authentifiants->CreerArticle(r);
    }
    TypeInspecteurPedagogique Nouveau(const String& ANom, const String& APrenom) {
        TypeInspecteurPedagogique r;
        I->InitialiserArticle(&r);
        r.Nom = ANom;
        r.Prenom = APrenom;
        r.NumeroAuthentifiant = Authentifiant();
        r.NumeroAuthentifiantENT = Authentifiant();
        return r;
    }
    uint32_t Creer(const String& ANom, const String& APrenom, uint32_t ANumeroCoordonnees = 0) {
        TypeInspecteurPedagogique r = Nouveau(ANom, APrenom);
        r.NumeroCoordonnees = ANumeroCoordonnees;
        return I->CreerArticle(r);
    }
    uint32_t AdresseA(uint32_t ANumeroVille) {
        TypeCoordonnees c;
        FBase->Adresses->InitialiserArticle(&c);
        c.NumeroVille = ANumeroVille;
        return FBase->Adresses->CreerArticle(c);
    }
    uint32_t Ville(const String& ALibelle) {
        TypeVille v{};
        v.Libelle = ALibelle;
        return FBase->Villes->CreerArticle(v);
    }

    std::unique_ptr<TBaseEssaiInspecteurs> FBase;
    TXiInspecteurPedagogique* I = nullptr;
    int FLogins = 0;
};

TEST_F(Inspecteurs, ANewInspectorIsExtractedWithoutCivilityOrAddress) {
    TypeInspecteurPedagogique r;
    I->InitialiserArticle(&r);
    EXPECT_TRUE(r.EstExtrait);
    EXPECT_EQ(r.NumeroAuthentifiant, 0u);
    EXPECT_EQ(r.NumeroCivilite, 0u);
    EXPECT_EQ(r.NumeroCoordonnees, 0u);
}

TEST_F(Inspecteurs, LoginsAreRequiredExceptTheSingleSignOnOne) {
    TypeInspecteurPedagogique r = Nouveau(u"Durand", u"Anne");
    const uint32_t login = r.NumeroAuthentifiant;
    struct Cas {
        uint32_t TypeInspecteurPedagogique::*Champ;
        uint32_t Valeur;
        bool Accepte;
    };
    const Cas cas[] = {
        {&TypeInspecteurPedagogique::NumeroAuthentifiant, 0, false},
        {&TypeInspecteurPedagogique::NumeroAuthentifiant, 99, false},
        {&TypeInspecteurPedagogique::NumeroAuthentifiantENT, 0, false},
        {&TypeInspecteurPedagogique::NumeroAuthentifiantCAS, 99, false},
        {&TypeInspecteurPedagogique::NumeroCivilite, 99, false},
        {&TypeInspecteurPedagogique::NumeroCoordonnees, 99, false},
        {&TypeInspecteurPedagogique::NumeroAuthentifiantCAS, 0, true},
    };
    for (const Cas& c : cas) {
        TypeInspecteurPedagogique essai = r;
        essai.*c.Champ = c.Valeur;
        if (c.Accepte)
            EXPECT_NE(I->CreerArticle(essai), 0u);
        else
            EXPECT_THROW(I->CreerArticle(essai), EExceptionReferencementInvalide) << c.Valeur;
    }
    EXPECT_EQ(I->NumerosInspecteursDeLAuthentifiant(login).size(), 1u);
    EXPECT_EQ(I->NumerosInspecteursDeLAuthentifiantCAS(0).size(), 1u);
    // The same names twice (ignoring case) are refused.
    TypeInspecteurPedagogique homonyme = Nouveau(u"DURAND", u"anne");
    EXPECT_THROW(I->CreerArticle(homonyme), EExceptionCreationImpossible);
    EXPECT_THROW(FBase->Authentifiants->Supprimer(login), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Inspecteurs, TheTolerantSearchExaminesTheFirstCandidateAlone) {
    const uint32_t ecole = Creer(u"Ecole", u"Andre");
    EXPECT_EQ(I->ChercherParNom(u"École", u"André", false), 0u);
    EXPECT_EQ(I->ChercherParNom(u"École", u" André ", true), ecole);
    EXPECT_EQ(I->ChercherParNom(u"ecole", u"andre", false), ecole);
    EXPECT_EQ(I->ChercherParNomEtPrenom(u"Ecole", u"Andree"), 0u);
    EXPECT_EQ(I->ChercherParNom(u"Ecole", u"Andree", true), 0u);

    // "Leger Zoé" sorts before "Léger Anne": a search of the latter stops at the former.
    Creer(u"Leger", u"Zoé");
    const uint32_t anne = Creer(u"Léger", u"Anne");
    EXPECT_EQ(I->ChercherParNom(u"Léger", u"Anne", false), anne);
    EXPECT_EQ(I->ChercherParNom(u"Léger", u"Anne", true), 0u);
    EXPECT_EQ(I->ChercherParNom(u"Zzz", u"Anne", true), 0u); // past the last inspector
}

TEST_F(Inspecteurs, TheTownOfAnInspectorIsThatOfItsAddress) {
    const uint32_t paris = Ville(u"Paris");
    const uint32_t lyon = Ville(u"Lyon");
    const uint32_t a = Creer(u"Arnaud", u"Marc", AdresseA(paris));
    const uint32_t b = Creer(u"Blanc", u"Lea", AdresseA(lyon));
    const uint32_t c = Creer(u"Colin", u"Paul", AdresseA(paris));
    const uint32_t sansAdresse = Creer(u"Dupuis", u"Eve");

    EXPECT_EQ(I->NumeroVilleDeLInspecteur(b), lyon);
    EXPECT_EQ(I->NumerosInspecteursDeLaVille(paris), (std::vector<uint32_t>{a, c}));
    EXPECT_EQ(I->NombreInspecteursDeLaVille(paris), 2u);
    EXPECT_EQ(I->NumerosInspecteursDeLaVille(0), std::vector<uint32_t>{sansAdresse});

    TypeCoordonnees adresse;
    I->GetCoordonnees(sansAdresse, adresse);
    EXPECT_TRUE(adresse.CourrierPapierAutorise); // the address table's defaults
    EXPECT_EQ(adresse.NumeroVille, 0u);
    EXPECT_THROW(I->GetCoordonnees(sansAdresse + 1, adresse), EExceptionArticleInexistant);
    EXPECT_THROW(I->NumeroVilleDeLInspecteur(0), EExceptionArticleInexistant);
}

TEST_F(Inspecteurs, RelationsNameAnInspectorAndADisciplineOnce) {
    const uint32_t a = Creer(u"Arnaud", u"Marc");
    const uint32_t b = Creer(u"Blanc", u"Lea");
    TypeDiscipline d{0, u"Maths", 0, u"Mathématiques"};
    const uint32_t maths = FBase->Disciplines->CreerArticle(d);
    d = {0, u"Lettres", 0, u"Lettres"};
    const uint32_t lettres = FBase->Disciplines->CreerArticle(d);

    auto relation = [&](uint32_t AInspecteur, uint32_t ADiscipline) {
        TypeRelationInspecteurDiscipline r{0, AInspecteur, ADiscipline};
        return FBase->Relations->CreerArticle(r);
    };
    const uint32_t bLettres = relation(b, lettres);
    const uint32_t bMaths = relation(b, maths);
    const uint32_t aLettres = relation(a, lettres);
    EXPECT_THROW(relation(b, maths), EExceptionCreationImpossible);
    EXPECT_THROW(relation(0, maths), EExceptionReferencementInvalide);
    EXPECT_THROW(relation(a, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(relation(b + 1, maths), EExceptionReferencementInvalide);

    const bool mathsAvant = maths < lettres;
    EXPECT_EQ(FBase->Relations->NumerosRelationsDeLInspecteur(b),
              mathsAvant ? (std::vector<uint32_t>{bMaths, bLettres}) : (std::vector<uint32_t>{bLettres, bMaths}));
    EXPECT_EQ(FBase->Relations->NumerosRelationsDeLaDiscipline(lettres), (std::vector<uint32_t>{aLettres, bLettres}));

    // The relations go first.
    EXPECT_THROW(I->Supprimer(b), EExceptionReferencementArticleSurSuppression);
    FBase->Relations->Supprimer(bLettres);
    FBase->Relations->Supprimer(bMaths);
    I->Supprimer(b);
    EXPECT_FALSE(I->Existe(b));
}

} // namespace
