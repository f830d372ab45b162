// The inspector service over a real school base: logins and address made on creation, a new
// address record whatever the model named, the initial login of the other product leaving the
// row as it was; a deletion that clears the teachers, removes the visas through their owner and
// takes the address and login records; the integrity check; and the refusals that leave the
// base as it was, an owner not served yet undoing the teachers already cleared.

#include "data/persistence/ResultatBase.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "server/core/GestionUtilisateurConnecte.h"
#include "server/results/ResultatsStandards.h"
#include "services/messaging/ServicesPublication.h"
#include "services/people/ServicesPersonnes.h"
#include "services/people/tests/PersonnesEssai.h"
#include "services/teaching/ServiceRelationIPRDiscipline.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_VisaCahierDeTexte.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationIPRDiscipline.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

class ServiceInspecteurPedagogique : public ::testing::Test {
protected:
    void SetUp() override {
        B.Remplacer<IServiceDisponibilite>();
        B.Remplacer<IServiceRelationProfNiveau>();
        TBaseXiBrvEssai* b = B.Base();
        Visas.Actions[IServiceVisaCahierDeTexte::kNumero_SupprimerTableau] = [b](TCadreAppel c) {
            for (uint32_t n : *static_cast<const std::span<const uint32_t>*>(c[1]))
                b->XiVisaCahierDeTexte()->Supprimer(n);
        };
    }
    TXiInspecteurPedagogique* Table() const { return B.Base()->XiInspecteurPedagogique(); }
    TypeInspecteurPedagogique Lire(uint32_t ANumero) const {
        TypeInspecteurPedagogique i;
        Table()->LireArticle(ANumero, i);
        return i;
    }
    uint32_t Inspecteur(const String& ANom) {
        uint32_t n = 0;
        Inspecteurs->Creer(ANom, u"Anne", n);
        return n;
    }
    uint32_t Professeur(const String& ANom, uint32_t AInspecteur) {
        uint32_t n = 0;
        B.Service<IServiceProfesseur>()->Creer(ANom, u"Luc", n);
        B.Service<IServiceProfesseur>()->ModifierInspecteur(n, AInspecteur);
        return n;
    }
    uint32_t InspecteurDe(uint32_t AProfesseur) const {
        TypeProfesseur p;
        B.Base()->XiProfesseur()->LireArticle(AProfesseur, p);
        return p.NumeroInspecteur;
    }
    uint32_t Visa(uint32_t AInspecteur) {
        TBaseXiBrvEssai* b = B.Base();
        TypeCours cours;
        b->XiCours()->InitialiserArticle(&cours);
        TypeCahierDeTexte c{};
        c.NumeroCours = b->XiCours()->CreerArticle(cours);
        TypeVisaCahierDeTexte v{};
        v.NumeroCahierDeTexte = b->XiCahierDeTexte()->CreerArticle(c);
        v.GenreIndividu = tGI_Inspecteur;
        v.NumeroIndividu = AInspecteur;
        return b->XiVisaCahierDeTexte()->CreerArticle(v);
    }
    uint32_t LienDiscipline(uint32_t AInspecteur) {
        TypeDiscipline d{0, u"PHY", 0, u"Physique"};
        TypeRelationInspecteurDiscipline r{0, AInspecteur, B.Base()->XiDiscipline()->CreerArticle(d)};
        return B.Base()->XiRelationInspecteurDiscipline()->CreerArticle(r);
    }

    TBasePersonnesEssai B;
    ComPtr<IServiceInspecteurPedagogique> Inspecteurs = B.Service<IServiceInspecteurPedagogique>();
    TRemplacantEssai& Visas = B.Remplacer<IServiceVisaCahierDeTexte>();
};

// A teacher's or staff member's connection for the scope.
struct TConnexionSurInspecteurEssai {
    TConnexionSurInspecteurEssai(uint8_t AGenre, uint32_t AIdent) {
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, Contexte.get());
        Contexte->Definir(1, 1, 1, AutoriseModif, AGenre, 0, AIdent);
    }
    ~TConnexionSurInspecteurEssai() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    }
    ComPtr<TGestionUtilisateurConnecte> Contexte{new TGestionUtilisateurConnecte(nullptr)};
};

} // namespace

TEST_F(ServiceInspecteurPedagogique, CreationMakesTheLoginsAndANewAddressWhateverTheModelNamed) {
    const uint32_t simple = Inspecteur(u"Morel");
    const TypeInspecteurPedagogique s = Lire(simple);
    EXPECT_NE(s.NumeroAuthentifiant, s.NumeroAuthentifiantENT);
    for (uint32_t login : {s.NumeroAuthentifiant, s.NumeroAuthentifiantENT}) {
        ASSERT_TRUE(B.Base()->XiAuthentifiant()->Existe(login));
        EXPECT_EQ(B.Authentifiant(login).GenreConnexion, GConnex_Academie);
    }
    EXPECT_EQ(s.NumeroAuthentifiantCAS, 0u);

    TypeInspecteurPedagogique modele{};
    Table()->RemplirArticleDefaut(modele);
    modele.Nom = u"Roux";
    modele.Prenom = u"Paul";
    TypeCoordonnees vide{};
    modele.NumeroCoordonnees = B.Base()->XiCoordonnees()->CreerArticle(vide);
    const uint32_t ancienne = modele.NumeroCoordonnees;
    TypeCoordonnees adresse{};
    adresse.Email = u"paul.roux@academie.fr";
    uint32_t cree = 0;
    Inspecteurs->CreerSurModeleAvecCoordonnees(modele, adresse, cree);
    const uint32_t nouvelle = Lire(cree).NumeroCoordonnees;
    EXPECT_NE(nouvelle, ancienne);
    EXPECT_EQ(B.Coordonnees(nouvelle).Email, u"paul.roux@academie.fr");

    // The other product's initial login is made and deleted again: nothing changes.
    const size_t logins = B.Base()->XiAuthentifiant()->NombreArticles();
    Inspecteurs->AffecterAuthentifiantInitialDeGenre(simple, GAut_Kelvora);
    EXPECT_EQ(B.Base()->XiAuthentifiant()->NombreArticles(), logins);
    const TypeInspecteurPedagogique apres = Lire(simple);
    EXPECT_EQ(apres.NumeroAuthentifiant, s.NumeroAuthentifiant);
    EXPECT_EQ(apres.NumeroAuthentifiantENT, s.NumeroAuthentifiantENT);
}

TEST_F(ServiceInspecteurPedagogique, ADeletionClearsTheTeachersAndTakesVisasAddressAndLogins) {
    const uint32_t i = Inspecteur(u"Morel");
    const uint32_t autre = Inspecteur(u"Blanc");
    TypeCoordonnees adresse{};
    Inspecteurs->ModifierCoordonnees(i, adresse);
    const TypeInspecteurPedagogique avant = Lire(i);
    ASSERT_NE(avant.NumeroCoordonnees, 0u);
    const uint32_t p1 = Professeur(u"Dupont", i), p2 = Professeur(u"Durand", i),
                   p3 = Professeur(u"Petit", autre);
    const uint32_t visa = Visa(i);
    TServiceInvocable::Creer<TServiceStatsUtilisateurInternet>(B.Liste.get(), B.Base());
    TypeStatsUtilisateurInternet web{};
    B.Base()->XiStatsUtilisateurInternet()->RemplirArticleDefaut(web);
    web.Ident = B.Base()->XiStatsUtilisateurInternet()->ProchainIdent();
    web.Espace = Espace_Academie;
    web.NumeroUtilisateur = i;
    const uint32_t statistique = B.Base()->XiStatsUtilisateurInternet()->CreerArticleSansControle(web);

    ComPtr<IServiceIntegriteInspecteurPedagogique> integrite;
    GetServiceIntegriteInspecteurPedagogique(B.Liste.get(), integrite);
    bool parProf = false, parDefaut = true;
    EXPECT_FALSE(integrite->EstSupprimable(i, parProf, parDefaut)) << "a visa names him";
    EXPECT_TRUE(parProf);
    EXPECT_FALSE(parDefaut);
    Professeur(u"Martin", 0);
    EXPECT_TRUE(integrite->EstSupprimable(autre, parProf, parDefaut));
    EXPECT_TRUE(parProf);

    Inspecteurs->Supprimer(i);
    EXPECT_FALSE(Table()->Existe(i));
    EXPECT_EQ(InspecteurDe(p1), 0u);
    EXPECT_EQ(InspecteurDe(p2), 0u);
    EXPECT_EQ(InspecteurDe(p3), autre);
    EXPECT_FALSE(B.Base()->XiVisaCahierDeTexte()->Existe(visa));
    EXPECT_FALSE(B.Base()->XiStatsUtilisateurInternet()->Existe(statistique));
    EXPECT_EQ(Visas.Nombre(IServiceVisaCahierDeTexte::kNumero_SupprimerTableau), 1u);
    EXPECT_FALSE(B.Base()->XiCoordonnees()->Existe(avant.NumeroCoordonnees));
    EXPECT_FALSE(B.Base()->XiAuthentifiant()->Existe(avant.NumeroAuthentifiant));
    EXPECT_FALSE(B.Base()->XiAuthentifiant()->Existe(avant.NumeroAuthentifiantENT));
}

// Through the links' own service: the disciplines become exactly those given (none removing them
// all), a discipline given that does not exist takes the whole change back, and a deleted inspector
// takes his links.
TEST_F(ServiceInspecteurPedagogique, DisciplinesGoThroughTheLinksService) {
    TServiceInvocable::Creer<TServiceRelationInspecteurDiscipline>(B.Liste.get(), B.Base());
    TXiRelationInspecteurDiscipline* liens = B.Base()->XiRelationInspecteurDiscipline();
    auto discipline = [&](const char16_t* ANom) {
        TypeDiscipline d{0, ANom, 0, ANom};
        return B.Base()->XiDiscipline()->CreerArticle(d);
    };
    const uint32_t maths = discipline(u"MATHS"), svt = discipline(u"SVT"), eps = discipline(u"EPS");
    const uint32_t i = Inspecteur(u"Morel");
    auto disciplinesDe = [&] {
        std::vector<uint32_t> r;
        for (uint32_t l : liens->NumerosRelationsDeLInspecteur(i)) r.push_back(liens->GetArticleExistant(l)->Contenu().NumeroDiscipline);
        std::sort(r.begin(), r.end());
        return r;
    };
    const struct {
        const char* Nom;
        std::vector<uint32_t> Donnees, Apres;
        bool Refuse;
    } cas[] = {
        {"two disciplines", {maths, svt}, {maths, svt}, false},
        {"another set", {svt, eps}, {svt, eps}, false},
        {"an unknown discipline", {maths, 999999}, {svt, eps}, true},
        {"none", {}, {}, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        String message;
        try {
            Inspecteurs->ModifierTableauDiscipline(i, c.Donnees);
        } catch (Exception& e) {
            message = e.Message();
        }
        EXPECT_EQ(message.empty(), !c.Refuse) << ToUtf8(message);
        std::vector<uint32_t> attendues = c.Apres;
        std::sort(attendues.begin(), attendues.end());
        EXPECT_EQ(disciplinesDe(), attendues);
        EXPECT_FALSE(B.Base()->EnTransaction());
    }
    Inspecteurs->ModifierTableauDiscipline(i, std::vector<uint32_t>{maths});
    Inspecteurs->Supprimer(i);
    EXPECT_FALSE(Table()->Existe(i));
    EXPECT_EQ(liens->NombreArticles(), 0u);
}

// Each refusal leaves the inspector, his teacher and the logins as they were.
TEST_F(ServiceInspecteurPedagogique, RefusalsLeaveTheBaseUnchanged) {
    const uint32_t i = Inspecteur(u"Morel");
    const uint32_t prof = Professeur(u"Dupont", i);
    const uint32_t lie = Inspecteur(u"Blanc");
    LienDiscipline(lie);
    Professeur(u"Durand", lie);
    TypeDiscipline svt{0, u"SVT", 0, u"SVT"};
    const uint32_t discipline = B.Base()->XiDiscipline()->CreerArticle(svt);

    struct Cas {
        const char* Nom;
        std::function<void()> Appel;
        std::string Attendu;
    };
    const std::vector<Cas> cas = {
        {"a discipline link's owner not served, after the teachers were cleared",
         [&] { Inspecteurs->Supprimer(lie); }, "Service non recensé"},
        {"disciplines given while their owner is not served",
         [&] {
             const uint32_t d[] = {discipline};
             Inspecteurs->ModifierTableauDiscipline(i, d);
         },
         "Service non recensé"},
        {"an unknown inspector", [&] { Inspecteurs->Supprimer(999999); }, ""},
        {"an unknown inspector's name", [&] { Inspecteurs->ModifierNom(999999, u"X"); }, ""},
        {"an unknown inspector's single-sign-on login",
         [&] { Inspecteurs->ModifierLoginENT(999999, TBasePersonnesEssai::LoginHexa(u"x")); }, ""},
    };
    const size_t logins = B.Base()->XiAuthentifiant()->NombreArticles();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        std::string message;
        try {
            c.Appel();
        } catch (Exception& e) {
            message = ToUtf8(e.Message());
        }
        EXPECT_FALSE(message.empty());
        EXPECT_NE(message.find(c.Attendu), std::string::npos) << message;
        EXPECT_TRUE(Table()->Existe(i));
        EXPECT_TRUE(Table()->Existe(lie));
        EXPECT_EQ(InspecteurDe(prof), i);
        EXPECT_EQ(B.Base()->XiRelationInspecteurDiscipline()->NumerosRelationsDeLInspecteur(lie).size(), 1u);
        EXPECT_EQ(B.Base()->XiAuthentifiant()->NombreArticles(), logins);
    }
    for (uint32_t p : B.Base()->XiProfesseur()->NumerosProfesseursDeLInspecteur(lie))
        EXPECT_EQ(InspecteurDe(p), lie);

    // A login of the base that the row no longer designates: "Modification impossible".
    Table()->ModifierArticleSansControle(i, [&] {
        TypeInspecteurPedagogique r = Lire(i);
        r.NumeroAuthentifiant = 0;
        return r;
    }());
    TypeAuthentifiant a{};
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>(
        [&] { Inspecteurs->ModifierAuthentifiant(i, a, false); }));

    // No link and none given: nothing to refuse.
    Inspecteurs->ModifierTableauDiscipline(i, {});
}

// No teacher or staff connection changes an inspector's logins, not even one whose own ident is
// the inspector's.
TEST_F(ServiceInspecteurPedagogique, TeacherAndStaffConnectionsChangeNoInspectorsLogins) {
    const uint32_t i = Inspecteur(u"Morel");
    const TypeInspecteurPedagogique avant = Lire(i);
    const TypeAuthentifiant login = B.Authentifiant(avant.NumeroAuthentifiant);
    for (uint8_t genre : {GenreUtilisateurProfesseur, GenreUtilisateurPersonnel}) {
        SCOPED_TRACE(int(genre));
        TConnexionSurInspecteurEssai connexion(genre, avant.Ident);
        TypeAuthentifiant a = login;
        a.Login.DeChaine(u"pirate");
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(
            [&] { Inspecteurs->ModifierAuthentifiant(i, a, false); }));
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(
            [&] { Inspecteurs->ModifierLoginCAS(i, TBasePersonnesEssai::LoginHexa(u"pirate")); }));
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(
            [&] { Inspecteurs->AffecterAuthentifiantInitialDeGenre(i, GAut_Brivel); }));
    }
    EXPECT_TRUE(B.Authentifiant(avant.NumeroAuthentifiant).Login.MemeValeurQue(login.Login));
    EXPECT_EQ(Lire(i).NumeroAuthentifiantCAS, 0u);
    EXPECT_EQ(Lire(i).NumeroAuthentifiant, avant.NumeroAuthentifiant);
    // Outside such a connection the change goes through.
    Inspecteurs->ModifierLoginCAS(i, TBasePersonnesEssai::LoginHexa(u"anne.morel"));
    EXPECT_NE(Lire(i).NumeroAuthentifiantCAS, 0u);
}
