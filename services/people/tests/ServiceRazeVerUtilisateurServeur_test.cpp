// The people's online-platform accounts behind the data server, called by logged-in clients over
// real loopback connections: an administrator gives a teacher, a pupil, a guardian and a staff
// member an account, each one commit the other logged-in client receives and a copy of the base
// file replays; a second account replaces the first on the person; the users below the
// administration level and bad persons are refused with the base unchanged.

#include "declarations/messaging/ServiceRazeVerUtilisateur.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "users/TablesUtilisateurs.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

// The base with the server's whole list of services (the online accounts over the base's own
// table among them), and one person of each kind.
struct TBaseRazeVerEssai : TBasePersonnesEssai {
    TBaseRazeVerEssai() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
    }
    // Through their services, once the base is served, so that its file holds them.
    void CreerPersonnes() {
        Service<IServiceProfesseur>()->Creer(u"MARTIN", u"Paul", Professeur);
        Service<IServiceEleve>()->Creer(u"DURAND", u"Léa", TDateTime(40000), Eleve);
        Service<IServiceResponsable>()->Creer(u"DURAND", u"Marc", u"", 0, Responsable);
        Service<IServicePersonnel>()->Creer(u"BERNARD", u"Anne", Personnel);
    }
    TXiRazeVer* Comptes() const { return Base()->GetTableDeClasse<TXiRazeVer>(); }
    // The account a person names; with AOrigine, the person of ATable (a copy's) that has the ident
    // of ANumero in AOrigine.
    template <class T, class Table>
    static uint32_t CompteDe(Table* ATable, uint32_t ANumero, Table* AOrigine = nullptr) {
        T p{};
        ATable->LireArticle(AOrigine ? ATable->NumeroDeIdent(AOrigine->IdentDeNumero(ANumero)) : ANumero, p);
        return p.NumeroRazeVer;
    }

    uint32_t Professeur = 0, Eleve = 0, Responsable = 0, Personnel = 0;
};

class RazeVerUtilisateurServeur : public essai_services::TServeurBaseEssai<TBaseRazeVerEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        B.CreerPersonnes();
    }
    // The administrator and a modifying client logged in; the latter's count of commits taken.
    void Connecter() {
        ClientAdministrateur = &NouveauClient();
        Autre = &NouveauClient();
        ASSERT_EQ(ClientAdministrateur->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        ASSERT_EQ(Autre->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        essaitcp::Traiter(50);
        Vues = Notifications(*Autre);
    }
    TClientServeurEssai* ClientAdministrateur = nullptr;
    TClientServeurEssai* Autre = nullptr;
    size_t Vues = 0;
};

} // namespace

TEST_F(RazeVerUtilisateurServeur, EachKindOfPersonGetsItsAccountInOneCommitAndACopyReplaysIt) {
    TBaseXiBrv* b = B.Base();
    Connecter();
    ComPtr<IServiceRazeVerUtilisateur> service = Distant<IServiceRazeVerUtilisateur>(*ClientAdministrateur);
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        std::function<uint32_t(TBaseXiBrv*)> Compte;
        const char16_t* Email;
    };
    const Cas cas[] = {
        {"a teacher", [&] { service->CreerRazeVerProfesseur(B.Professeur, u"prof@ecole.fr", u"p1"); },
         [&](TBaseXiBrv* x) {
             return B.CompteDe<TypeProfesseur>(x->XiProfesseur(), B.Professeur, b->XiProfesseur());
         },
         u"prof@ecole.fr"},
        {"a pupil", [&] { service->CreerRazeVerEleve(B.Eleve, u"eleve@ecole.fr", u"p2"); },
         [&](TBaseXiBrv* x) { return B.CompteDe<TypeEleve>(x->XiEleve(), B.Eleve, b->XiEleve()); },
         u"eleve@ecole.fr"},
        {"a guardian", [&] { service->CreerRazeVerResponsable(B.Responsable, u"parent@ecole.fr", u"p3"); },
         [&](TBaseXiBrv* x) {
             return B.CompteDe<TypeResponsable>(x->XiResponsable(), B.Responsable, b->XiResponsable());
         },
         u"parent@ecole.fr"},
        {"a staff member", [&] { service->CreerRazeVerPersonnel(B.Personnel, u"cpe@ecole.fr", u"p4"); },
         [&](TBaseXiBrv* x) {
             return B.CompteDe<TypePersonnel>(x->XiPersonnel(), B.Personnel, b->XiPersonnel());
         },
         u"cpe@ecole.fr"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uintmax_t taille = TailleBase();
        const uint32_t comptes = B.Comptes()->NombreArticles();
        c.Appel();
        ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(*Autre) == Vues + 1; }));
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(*Autre), Vues + 1) << "one commit";
        Vues = Notifications(*Autre);
        EXPECT_GT(TailleBase(), taille) << "journaled";
        EXPECT_EQ(B.Comptes()->NombreArticles(), comptes + 1);
        const uint32_t compte = c.Compte(b);
        ASSERT_TRUE(B.Comptes()->Existe(compte)) << "the person names the account made";
        const TypeRazeVer& r = B.Comptes()->GetArticleExistant(compte)->Contenu();
        EXPECT_EQ(r.Email, c.Email);
        EXPECT_EQ(r.Etat, ELE_DemandeCreation);
    }

    // A second account for the pupil: he names the new one, the first stays.
    const uint32_t premier = cas[1].Compte(b);
    service->CreerRazeVerEleve(B.Eleve, u"autre@ecole.fr", u"p5");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(*Autre) == Vues + 1; }));
    const uint32_t second = cas[1].Compte(b);
    EXPECT_NE(second, premier);
    EXPECT_TRUE(B.Comptes()->Existe(premier));
    EXPECT_EQ(B.Comptes()->GetArticleExistant(second)->Contenu().Email, u"autre@ecole.fr");
    EXPECT_FALSE(b->EnTransaction());

    const auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    TXiRazeVer* comptesRelus = r->GetTableDeClasse<TXiRazeVer>();
    ASSERT_TRUE(comptesRelus);
    EXPECT_EQ(comptesRelus->NombreArticles(), 5u);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_EQ(comptesRelus->IdentDeNumero(c.Compte(r)), B.Comptes()->IdentDeNumero(c.Compte(b)));
    }
}

TEST_F(RazeVerUtilisateurServeur, UsersBelowAdministrationAndBadPersonsAreRefusedWithNothingChanged) {
    TBaseXiBrv* b = B.Base();
    b->XiProfesseur()->TrouverOuCreerProfesseursReserves(false, false);
    const uint32_t reserve = b->XiProfesseur()->NumeroProfesseurReserve();
    ASSERT_NE(reserve, 0u);
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    Connecter();
    ComPtr<IServiceRazeVerUtilisateur> brut =
        Distant<IServiceRazeVerUtilisateur>(*ClientAdministrateur, true);
    const uint32_t identProfesseur = b->XiProfesseur()->IdentDeNumero(B.Professeur);
    ASSERT_EQ(b->XiEleve()->NumeroDeIdent(identProfesseur), 0u) << "no pupil has the teacher's ident";
    const uintmax_t taille = TailleBase();

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu = {};
    };
    const Cas cas[] = {
        {"a modifying user",
         [&] {
             Distant<IServiceRazeVerUtilisateur>(*Autre)->CreerRazeVerEleve(B.Eleve, u"e@ecole.fr", u"x");
         }},
        {"a consulting user",
         [&] {
             Distant<IServiceRazeVerUtilisateur>(lecteur)->CreerRazeVerPersonnel(B.Personnel, u"e@ecole.fr",
                                                                                 u"x");
         }},
        {"an unknown pupil", [&] { brut->CreerRazeVerEleve(999999, u"e@ecole.fr", u"x"); }},
        {"a teacher's ident for a pupil",
         [&] { brut->CreerRazeVerEleve(identProfesseur, u"e@ecole.fr", u"x"); }},
        {"no guardian", [&] { brut->CreerRazeVerResponsable(0, u"e@ecole.fr", u"x"); }},
        {"the reserved teacher",
         [&] {
             Distant<IServiceRazeVerUtilisateur>(*ClientAdministrateur)
                 ->CreerRazeVerProfesseur(reserve, u"e@ecole.fr", u"x");
         },
         u"Le traitement n'est pas autorisé sur un article par défaut"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (!c.Attendu.empty()) {
            EXPECT_EQ(message, c.Attendu);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Comptes()->NombreArticles(), 0u);
    EXPECT_EQ(B.CompteDe<TypeEleve>(b->XiEleve(), B.Eleve), 0u);
    EXPECT_EQ(B.CompteDe<TypePersonnel>(b->XiPersonnel(), B.Personnel), 0u);
    EXPECT_FALSE(b->EnTransaction());
}
