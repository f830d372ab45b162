// The year settings behind the data server, called by logged-in clients over real loopback
// connections: moving the year's first date commits once, reaches the other logged-in client and
// is read back from the base file's journal; a consulting user is refused with nothing changed.

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/courses/ServiceCoursGenantSession.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "services/calendar/ServiceParametresAnnee.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/documents/ServiceInformationBase.h"
#include "services/parametres/ServicesParametres.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

// The year settings with the services they reach; those another server part owns stood in.
struct TBaseAnneeServeurEssai : TBaseCoursEssai {
    TBaseAnneeServeurEssai() {
        TServiceInvocable::Creer<TServiceParametresAnnee>(Liste.get(), Base());
        if (!ServiceDeListe<IServiceParametresConfiguration>(Liste.get()))
            TServiceInvocable::Creer<TServiceParametresConfiguration>(Liste.get(), Base());
        if (!ServiceDeListe<IServiceInformationBase>(Liste.get()))
            TServiceInvocable::Creer<TServiceInformationBase>(Liste.get(), Base(), Base()->XiInformationBase());
        Remplacer<IServiceJourFerie>();
        Remplacer<IServicePeriodeCalendrier>();
        Remplacer<IServiceDisponibilite>();
        Base()->Grille->SetPremierJourSemaine(2);
        Base()->Annee->SetPremiereEtDerniereDate(true, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 2));
        Hebdo = NouveauCoursPlace(Semaines(5, 20));
        TypeCours c = Cours(Hebdo);
        c.Periode = SemaineAB;
        Base()->XiCours()->ModifierArticleSansControle(Hebdo, c);
    }
    uint32_t Hebdo = 0; // a course of every week
};

class ParametresAnneeServeur : public essai_services::TServeurBaseEssai<TBaseAnneeServeurEssai> {};

} // namespace

TEST_F(ParametresAnneeServeur, AMovedFirstDateIsCommittedBroadcastAndReplayed) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const TDateTime p0 = B.Base()->Annee->PremiereDate();

    // A consulting user is refused every change.
    EXPECT_FALSE(MessageDuRefus([&] {
                     Distant<IServiceParametresAnnee>(lecteur)->AffecterPremiereDate(p0 + 14, false, false, false,
                                                                                      false, false);
                 }).empty());
    EXPECT_FALSE(MessageDuRefus([&] { Distant<IServiceParametresAnnee>(lecteur)->ModifierNombreSemaines(40); }).empty());
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues);
    EXPECT_EQ(TailleBase(), taille);
    EXPECT_EQ(B.Base()->Annee->PremiereDate(), p0);

    Distant<IServiceParametresAnnee>(auteur)->AffecterPremiereDate(p0 + 14, false, false, false, false, false);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_EQ(B.Base()->Annee->PremiereDate(), p0 + 14);
    EXPECT_EQ(B.Cours(B.Hebdo).DomainePotentiel.ToString(), TBaseCoursEssai::Semaines(3, 18).ToString());
    EXPECT_FALSE(B.Base()->EnTransaction());

    // A copy of the base file reads the change back from its journal.
    auto relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->ParametresAnnee()->PremiereDate(), p0 + 14);
    const uint32_t c = relue->BaseXi->XiCours()->NumeroDeIdent(B.Base()->XiCours()->IdentDeNumero(B.Hebdo));
    ASSERT_NE(c, 0u);
    EXPECT_EQ(relue->BaseXi->XiCours()->GetArticleExistant(c)->Contenu().DomainePotentiel.ToString(),
              TBaseCoursEssai::Semaines(3, 18).ToString());
}
