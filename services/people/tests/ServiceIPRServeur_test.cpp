// The inspector service behind the data server, called by logged-in clients over real loopback
// connections: a deletion that clears his teachers in one commit the other client receives and a
// copy of the base file replays; a consulting user, an unknown ident and an inspector's ident
// given as a teacher refused with nothing written.

#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/rtl/Format.h"
#include "server/core/tests/ServeurEssai.h"
#include "services/people/tests/PersonnesServeurEssai.h"
#include "storage/tests/TailleJournalEssai.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Professeur.h"
#include "transport/invocation/NotificationsReseau.h"

#include <filesystem>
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
