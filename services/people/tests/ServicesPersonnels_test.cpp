// The staff and teacher services over a real school base, with stand-ins of the services of
// later work that their creations call: logins made at creation, the function rules, the
// address consents, the reserved teachers refused, and a staff member's or teacher's connection
// kept to its own logins and passwords.

#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "data/persistence/ResultatBase.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "server/core/GestionUtilisateurConnecte.h"
#include "server/results/ResultatsStandards.h"
#include "services/people/ServicePersonnel.h"
#include "services/people/ServiceProfesseur.h"
#include "services/people/tests/PersonnesEssai.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"

#include <gtest/gtest.h>

namespace {

class ServicesPersonnels : public ::testing::Test {
protected:
    void SetUp() override {
        B.Remplacer<IServiceRelationPersonnelRessource>();
        B.Remplacer<IServiceDisponibilite>();
        B.Remplacer<IServiceRelationProfNiveau>();
    }
    TypePersonnel Personnel(uint32_t ANumero) const {
        TypePersonnel p;
        B.Base()->XiPersonnel()->LireArticle(ANumero, p);
        return p;
    }
    TypeProfesseur Professeur(uint32_t ANumero) const {
        TypeProfesseur p;
        B.Base()->XiProfesseur()->LireArticle(ANumero, p);
        return p;
    }
    uint32_t CreerPersonnel(const String& ANom) {
        uint32_t n = 0;
        Personnels->Creer(ANom, u"Marie", n);
        return n;
    }
    uint32_t Fonction(TypeGenreFonctionPersonnel AGenre) {
        TypeFonctionPersonnel f{};
        B.Base()->XiFonctionPersonnel()->RemplirArticleDefaut(f);
        f.Nom = Format(u"Fonction %d", int32_t(AGenre));
        f.GenreFonction = AGenre;
        return B.Base()->XiFonctionPersonnel()->CreerArticle(f);
    }

    TBasePersonnesEssai B;
    ComPtr<IServicePersonnel> Personnels = B.Service<IServicePersonnel>();
    ComPtr<IServiceProfesseur> Professeurs = B.Service<IServiceProfesseur>();
};

// The connection of a person of the school base for the life of the scope.
struct TConnexionPersonneEssai {
    TConnexionPersonneEssai(uint8_t AGenre, uint32_t AIdent) {
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, Contexte.get());
        Contexte->Definir(1, 1, 1, AutoriseModif, AGenre, 0, AIdent);
    }
    ~TConnexionPersonneEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID); }
    ComPtr<TGestionUtilisateurConnecte> Contexte{new TGestionUtilisateurConnecte(nullptr)};
};

} // namespace

TEST_F(ServicesPersonnels, AStaffMemberIsCreatedWithItsLoginsAndLinkedToEveryClass) {
    const uint32_t n = CreerPersonnel(u"Durand");
    const TypePersonnel p = Personnel(n);
    EXPECT_EQ(B.Authentifiant(p.NumeroAuthentifiant).GenreAuthentifiant, GAut_Brivel);
    EXPECT_EQ(B.Authentifiant(p.NumeroAuthentifiant).GenreConnexion, GConnex_PersonnelProfs);
    EXPECT_EQ(B.Authentifiant(p.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(p.NumeroAuthentifiantCAS, 0u);
    EXPECT_EQ(B.Remplacants[0]->Nombre(IServiceRelationPersonnelRessource::kNumero_AffecterLesResourcesAuPersonnel), 1u);

    // The genre of the teacher-side product leaves the row as it was, and no record behind.
    const size_t logins = B.Base()->XiAuthentifiant()->NombreArticles();
    Personnels->AffecterAuthentifiantInitialDeGenre(n, GAut_Kelvora);
    EXPECT_EQ(B.Base()->XiAuthentifiant()->NombreArticles(), logins);
    Personnels->AffecterAuthentifiantInitialDeGenre(n, GAut_CAS);
    EXPECT_EQ(Personnel(n).NumeroAuthentifiantCAS, 0u);
}

TEST_F(ServicesPersonnels, WithoutTheClassLinksServiceACreationIsRolledBackWhole) {
    B.Liste->SetProxy(IServiceRelationPersonnelRessource::IID, nullptr);
    const size_t personnels = B.Base()->XiPersonnel()->NombreArticles();
    const size_t logins = B.Base()->XiAuthentifiant()->NombreArticles();
    uint32_t n = 0;
    try {
        Personnels->Creer(u"Durand", u"Marie", n);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find(u"Service non recensé"), String::npos);
    }
    EXPECT_EQ(B.Base()->XiPersonnel()->NombreArticles(), personnels);
    EXPECT_EQ(B.Base()->XiAuthentifiant()->NombreArticles(), logins);
}

TEST_F(ServicesPersonnels, AFunctionSetsOrClearsTheFlagsItImplies) {
    const uint32_t n = CreerPersonnel(u"Durand");
    struct Cas {
        TypeGenreFonctionPersonnel Genre;
        bool Sanction, InfosParent;
    };
    const Cas cas[] = {{FP_Direction, true, true}, {FP_VieScolaire, false, true}, {FP_Encadrement, false, false},
                       {FP_Aucune, false, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        Personnels->ModifierAutoriseSanction(n, false);
        Personnels->ModifierDestinataireInfosParent(n, true);
        Personnels->ModifierFonction(n, Fonction(c.Genre));
        EXPECT_EQ(Personnel(n).AutoriseSanction, c.Sanction);
        EXPECT_EQ(Personnel(n).DestinataireInfosParent, c.InfosParent);
    }
    Personnels->ModifierDestinataireInfosParent(n, true);
    Personnels->ModifierFonction(n, 0);
    EXPECT_FALSE(Personnel(n).DestinataireInfosParent);
    Personnels->ModifierLienUtilisateur(n, 0);
    EXPECT_EQ(Personnel(n).EtatLienUtilisateur, ELU_Aucun);
}

TEST_F(ServicesPersonnels, AConsentMakesTheAddressOnFirstUse) {
    const uint32_t n = CreerPersonnel(u"Durand");
    Personnels->ModifierAvecSMS(n, true);
    const uint32_t adresse = Personnel(n).NumeroCoordonnees;
    ASSERT_NE(adresse, 0u);
    EXPECT_TRUE(B.Coordonnees(adresse).SMSAutorise);
    Personnels->ModifierAccepteEmail(n, true);
    EXPECT_EQ(Personnel(n).NumeroCoordonnees, adresse);
    EXPECT_TRUE(B.Coordonnees(adresse).EmailAutorise);
    ComPtr<IResultat> r = Personnels->ModifierAccepteCourrierTableau(std::vector<uint32_t>{n}, false,
                                                                      OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->EstErreur());
    EXPECT_FALSE(B.Coordonnees(adresse).CourrierPapierAutorise);
}

// A staff member's or teacher's own connection changes its own logins only; the others' are
// refused and left as they were.
TEST_F(ServicesPersonnels, APersonsConnectionChangesItsOwnLoginsOnly) {
    const uint32_t a = CreerPersonnel(u"Durand"), b = CreerPersonnel(u"Martin");
    const uint32_t identA = B.Base()->XiPersonnel()->IdentDeNumero(a);
    const TypeAuthentifiant avantB = B.Authentifiant(Personnel(b).NumeroAuthentifiant);
    {
        TConnexionPersonneEssai connexion(GenreUtilisateurPersonnel, identA);
        Personnels->ModifierMotDePasseInternet(a, B.MotDePasseHexa(u"le mien"), false);
        EXPECT_TRUE(B.Authentifiant(Personnel(a).NumeroAuthentifiant).MotDePasse.MemeValeurQue(String(u"le mien")));
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(
            [&] { Personnels->ModifierMotDePasseInternet(b, B.MotDePasseHexa(u"pirate"), false); }));
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(
            [&] { Personnels->ModifierLoginInternet(b, B.LoginHexa(u"pirate")); }));
    }
    {
        // A teacher's connection is no staff member's, and changes no other teacher's logins.
        uint32_t p1 = 0, p2 = 0;
        Professeurs->Creer(u"Dupont", u"Jean", p1);
        Professeurs->Creer(u"Petit", u"Luc", p2);
        const uint32_t login2 = Professeur(p2).NumeroAuthentifiant;
        TConnexionPersonneEssai connexion(GenreUtilisateurProfesseur, Professeur(p1).Ident);
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(
            [&] { Personnels->ModifierMotDePasseInternet(a, B.MotDePasseHexa(u"x"), false); }));
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(
            [&] { Professeurs->AffecterAuthentifiantInitialDeGenre(p2, GAut_Brivel); }));
        EXPECT_EQ(Professeur(p2).NumeroAuthentifiant, login2);
        Professeurs->AffecterAuthentifiantInitialDeGenre(p1, GAut_CAS);
    }
    const TypeAuthentifiant apresB = B.Authentifiant(Personnel(b).NumeroAuthentifiant);
    EXPECT_TRUE(apresB.MotDePasse.MemeValeurQue(avantB.MotDePasse));
    EXPECT_TRUE(apresB.Login.MemeValeurQue(avantB.Login));
    // An administrator's connection (a user-base account) changes anyone's.
    Personnels->ModifierMotDePasseInternet(b, B.MotDePasseHexa(u"nouveau"), true);
    EXPECT_TRUE(B.Authentifiant(Personnel(b).NumeroAuthentifiant).MotDePasse.MemeValeurQue(String(u"nouveau")));
}

TEST_F(ServicesPersonnels, ATeacherIsCreatedWithThreeLoginsAndTheReservedOnesAreRefused) {
    uint32_t n = 0;
    Professeurs->Creer(u"Dupont", u"Jean", n);
    const TypeProfesseur p = Professeur(n);
    EXPECT_EQ(B.Authentifiant(p.NumeroAuthentifiant).GenreAuthentifiant, GAut_Brivel);
    EXPECT_EQ(B.Authentifiant(p.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(B.Authentifiant(p.NumeroAuthentifiantKelvora).GenreAuthentifiant, GAut_Kelvora);
    EXPECT_EQ(p.NumeroAuthentifiantCAS, 0u);
    EXPECT_NE(p.NumeroContraintes, 0u);
    EXPECT_EQ(B.Remplacants[1]->Nombre(IServiceDisponibilite::kNumero_CopierArticle), 1u);
    EXPECT_EQ(B.Remplacants[2]->Nombre(IServiceRelationProfNiveau::kNumero_CreerDefautDuProfesseur), 1u);

    // A duplicate leaves no constraints nor logins behind.
    const size_t logins = B.Base()->XiAuthentifiant()->NombreArticles();
    const size_t contraintes = B.Base()->XiContraintesProfesseur()->NombreArticles();
    uint32_t double_ = 0;
    EXPECT_THROW(Professeurs->Creer(u"Dupont", u"Jean", double_), EResultat);
    EXPECT_EQ(B.Base()->XiAuthentifiant()->NombreArticles(), logins);
    EXPECT_EQ(B.Base()->XiContraintesProfesseur()->NombreArticles(), contraintes);

    TXiProfesseur* t = B.Base()->XiProfesseur();
    for (uint32_t reserve : {t->NumeroProfesseurReserve(), t->NumeroProfesseurNonDesigne()}) {
        EXPECT_TRUE(LeveResultat<TResultatBaseArticleParDefaut>([&] { Professeurs->ModifierAbreviationNom(reserve, u"X"); }));
    }
    EXPECT_THROW(Professeurs->ModifierStatut(n, 0), EExceptionArticleInexistant);
    Professeurs->ModifierCivilite(n, 0);
    Professeurs->ModifierAbreviationNomTableau(std::vector<uint32_t>{n}, u"DUP", OOT_AnnulerSiErreur);
    EXPECT_EQ(Professeur(n).AbreviationNom, u"DUP");

    // The login service gives a teacher a fresh record of the teacher-side product's genre.
    const uint32_t kelvora = Professeur(n).NumeroAuthentifiantKelvora;
    B.Service<IServiceAuthentifiant>()->Supprimer(kelvora);
    EXPECT_NE(Professeur(n).NumeroAuthentifiantKelvora, kelvora);
    EXPECT_TRUE(B.Base()->XiAuthentifiant()->Existe(Professeur(n).NumeroAuthentifiantKelvora));
}

// A teacher created under the names of a former teacher, written with other case and accents,
// takes its history entries back; the history row goes.
TEST_F(ServicesPersonnels, ATeacherTakesBackTheHistoryOfAFormerTeacherOfTheSameNames) {
    B.RecenserHistorique();
    auto& anciens = B.Remplacer<IServiceProfesseurHistorique>();
    TXiProfesseurHistorique* historiques = B.Base()->XiProfesseurHistorique();
    anciens.Actions[IServiceProfesseurHistorique::kNumero_Supprimer] = [&](TCadreAppel c) {
        historiques->Supprimer(*static_cast<uint32_t*>(c[1]));
    };
    TypeProfesseurHistorique h{};
    historiques->RemplirArticleDefaut(h);
    h.Nom = u"Hélène";
    h.Prenom = u"Dupré";
    const uint32_t ancien = historiques->CreerArticle(h);
    TXiHistorique* entrees = B.Base()->XiHistorique();
    TypeHistorique entree{};
    entrees->RemplirArticleDefaut(entree);
    uint32_t eleve = 0;
    B.Service<IServiceEleve>()->Creer(u"Martin", u"Anne", TDateTime(40000), eleve);
    entree.NumeroEleve = eleve;
    entree.GenreProfesseurHistorique = PH_ProfesseurHistorique;
    entree.NumeroProfesseur = ancien;
    const uint32_t n1 = entrees->CreerArticle(entree);

    uint32_t n = 0;
    Professeurs->Creer(u"HELENE", u"dupre", n);
    TypeHistorique lue;
    entrees->LireArticle(n1, lue);
    EXPECT_EQ(lue.GenreProfesseurHistorique, PH_Professeur);
    EXPECT_EQ(lue.NumeroProfesseur, n);
    EXPECT_FALSE(historiques->Existe(ancien));
}
