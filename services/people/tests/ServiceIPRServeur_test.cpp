// The inspector service behind the data server, called by logged-in clients over real loopback
// connections: a deletion that clears his teachers in one commit the other client receives and a
// copy of the base file replays; a consulting user, an unknown ident and an inspector's ident
// given as a teacher refused with nothing written; an inspector made from a copy of another's
// record taking none of his address and logins.

#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/rtl/Format.h"
#include "server/core/tests/ServeurEssai.h"
#include "services/people/tests/PersonnesServeurEssai.h"
#include "storage/tests/TailleJournalEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "transport/invocation/NotificationsReseau.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class ServiceInspecteurPedagogiqueServeur : public ServeurPersonnesEssai {};

} // namespace

TEST_F(ServiceInspecteurPedagogiqueServeur, ADeletionReachesTheOthersAndRefusalsWriteNothing) {
    B.Remplacer<IServiceDisponibilite>();
    B.Remplacer<IServiceRelationProfNiveau>();
    TBaseXiBrvEssai* b = B.Base();
    ComPtr<IServiceInspecteurPedagogique> local = B.Service<IServiceInspecteurPedagogique>();
    uint32_t inspecteur = 0, prof = 0;
    local->Creer(u"Morel", u"Anne", inspecteur);
    B.Service<IServiceProfesseur>()->Creer(u"Dupont", u"Jean", prof);
    B.Service<IServiceProfesseur>()->ModifierInspecteur(prof, inspecteur);
    // An inspector whose ident no teacher holds, to be given where a teacher is expected.
    uint32_t etranger = 0;
    for (int k = 0; k < 8; ++k) {
        local->Creer(Format(u"Blanc%d", k), u"Paul", etranger);
        if (b->XiProfesseur()->NumeroDeIdent(b->XiInspecteurPedagogique()->IdentDeNumero(etranger)) == 0)
            break;
    }
    const uint32_t identEtranger = b->XiInspecteurPedagogique()->IdentDeNumero(etranger);
    ASSERT_EQ(b->XiProfesseur()->NumeroDeIdent(identEtranger), 0u);
    const uint32_t ident = b->XiInspecteurPedagogique()->IdentDeNumero(inspecteur);
    const uint32_t identProf = b->XiProfesseur()->IdentDeNumero(prof);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceInspecteurPedagogique> inspecteurs = Distant<IServiceInspecteurPedagogique>(auteur);
    const auto taille = TailleJournal(B.Dossier.Chemin + "/ecole.tlx");

    EXPECT_FALSE(
        MessageDuRefus([&] { Distant<IServiceInspecteurPedagogique>(autre)->Supprimer(ident); }).empty())
        << "a consulting user";
    EXPECT_FALSE(MessageDuRefus([&] { inspecteurs->ModifierNom(999999, u"X"); }).empty()) << "unknown ident";
    EXPECT_FALSE(MessageDuRefus([&] {
                     Distant<IServiceProfesseur>(auteur)->ModifierNom(identEtranger, u"X");
                 }).empty())
        << "an inspector's ident given as a teacher";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 0u);
    EXPECT_EQ(TailleJournal(B.Dossier.Chemin + "/ecole.tlx"), taille);
    EXPECT_TRUE(b->XiInspecteurPedagogique()->Existe(inspecteur));

    inspecteurs->Supprimer(ident);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 1; })) << "one commit";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 1u);

    const auto relue = Relue();
    EXPECT_EQ(relue->BaseXi->XiInspecteurPedagogique()->NumeroDeIdent(ident), 0u);
    TypeProfesseur p;
    relue->BaseXi->XiProfesseur()->LireArticle(relue->BaseXi->XiProfesseur()->NumeroDeIdent(identProf), p);
    EXPECT_EQ(p.NumeroInspecteur, 0u) << "the teacher no longer names him";
}

// A second inspector of the same education authority made from a copy of the first one's record:
// refused while the copy names the first one's address or logins, which the two would share (the
// one's address changed with the other's, the first one's deletion refused); made with his own
// once the copy names none.
TEST_F(ServiceInspecteurPedagogiqueServeur, AnInspectorMadeFromAnothersRecordSharesNeitherHisAddressNorHisLogins) {
    TBaseXiBrvEssai* b = B.Base();
    ComPtr<IServiceInspecteurPedagogique> local = B.Service<IServiceInspecteurPedagogique>();
    TypeInspecteurPedagogique modele{};
    b->XiInspecteurPedagogique()->RemplirArticleDefaut(modele);
    modele.Nom = u"Morel";
    modele.Prenom = u"Anne-Sophie";
    TypeCoordonnees rectorat{};
    b->XiCoordonnees()->RemplirArticleDefaut(rectorat);
    rectorat.Adresse1 = u"Rectorat, 12 rue de l'Université";
    uint32_t morel = 0;
    local->CreerSurModeleAvecCoordonnees(modele, rectorat, morel);
    TypeInspecteurPedagogique premier;
    b->XiInspecteurPedagogique()->LireArticle(morel, premier);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceInspecteurPedagogique> inspecteurs = DistantAvecDescripteur<IServiceInspecteurPedagogique>(auteur);
    essaitcp::Traiter(20);
    const size_t vues = Notifications(autre);
    const uint32_t nombre = b->XiInspecteurPedagogique()->NombreArticles();
    const uint32_t logins = b->XiAuthentifiant()->NombreArticles();

    TypeInspecteurPedagogique copie = premier;
    copie.Nom = u"Blanc";
    copie.Prenom = u"Éric";
    const struct {
        const char* Cas;
        std::function<void(TypeInspecteurPedagogique&)> Garder;
    } partages[] = {
        {"his address and logins", [](TypeInspecteurPedagogique&) {}},
        {"his address",
         [](TypeInspecteurPedagogique& C) {
             C.NumeroAuthentifiant = C.NumeroAuthentifiantENT = C.NumeroAuthentifiantCAS = 0;
         }},
        {"his login", [](TypeInspecteurPedagogique& C) { C.NumeroCoordonnees = C.NumeroAuthentifiantENT = 0; }},
    };
    for (const auto& p : partages) {
        SCOPED_TRACE(p.Cas);
        TypeInspecteurPedagogique c = copie;
        p.Garder(c);
        uint32_t refuse = 0;
        EXPECT_EQ(MessageDuRefus([&] { inspecteurs->CreerSurModele(c, refuse); }), u"Modification impossible");
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(b->XiInspecteurPedagogique()->NombreArticles(), nombre);
    EXPECT_EQ(b->XiAuthentifiant()->NombreArticles(), logins);

    copie.NumeroCoordonnees = copie.NumeroAuthentifiant = copie.NumeroAuthentifiantENT = 0;
    uint32_t blanc = 0;
    inspecteurs->CreerSurModele(copie, blanc);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
    ASSERT_EQ(b->XiInspecteurPedagogique()->NombreArticles(), nombre + 1);
    const uint32_t numeroBlanc = b->XiInspecteurPedagogique()->ChercherParNomEtPrenom(u"Blanc", u"Éric");
    ASSERT_NE(numeroBlanc, 0u);
    TypeInspecteurPedagogique second;
    b->XiInspecteurPedagogique()->LireArticle(numeroBlanc, second);
    EXPECT_NE(second.NumeroAuthentifiant, premier.NumeroAuthentifiant);
    EXPECT_NE(second.NumeroAuthentifiantENT, premier.NumeroAuthentifiantENT);
    EXPECT_EQ(B.Coordonnees(premier.NumeroCoordonnees).Adresse1, u"Rectorat, 12 rue de l'Université");
    inspecteurs->Supprimer(morel);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; })) << "the first one goes";
    EXPECT_FALSE(b->XiInspecteurPedagogique()->Existe(morel));
}
