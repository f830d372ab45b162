// The change of school year behind the data server, called by logged-in clients over real
// loopback connections: an administrator's change commits once, reaches the other logged-in
// client, tells the caches the base was turned over, and is read back from the base file's
// journal; a consulting user and a modifying non-administrator are refused with nothing changed.

#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/NotifieurCSCache.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "services/calendar/ServiceGestionChangementAnneeScolaire.h"
#include "services/calendar/ServiceParametresAnnee.h"
#include "services/calendar/tests/CoursCalendrierEssai.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/documents/ServiceInformationBase.h"
#include "services/parametres/ServicesParametres.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/remaining/TableBrv_InformationBase.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

struct TBaseChangementAnneeServeurEssai : TBaseCoursEssai {
    TBaseChangementAnneeServeurEssai() {
        TServiceInvocable::Creer<TServiceGestionChangementAnneeScolaire>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceParametresAnnee>(Liste.get(), Base());
        if (!ServiceDeListe<IServiceParametresConfiguration>(Liste.get()))
            TServiceInvocable::Creer<TServiceParametresConfiguration>(Liste.get(), Base());
        if (!ServiceDeListe<IServiceInformationBase>(Liste.get()))
            TServiceInvocable::Creer<TServiceInformationBase>(Liste.get(), Base(), Base()->XiInformationBase());
        Remplacer<IServiceJourFerie>();
        Remplacer<IServicePeriodeCalendrier>();
        Remplacer<IServiceDisponibilite>();
        Remplacer<IServicePeriodeNotation>();
        ServirCoursCalendrierEssai(*this);
        Base()->Grille->SetPremierJourSemaine(2);
        Base()->Annee->SetPremiereEtDerniereDate(true, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 2));
        TParametresConfiguration* configuration = Base()->Configuration;
        TypeParametresVerrouSemaines verrou = configuration->Valeurs().VerrouSemaines;
        verrou.FDomaineVerrouillage = Semaines(3, 4);
        configuration->SetVerrouSemaines(verrou);
        Cours = NouveauCoursPlace(Semaines(5, 20));
    }
    uint32_t Cours = 0;
};

// Counts how often the caches of the base are told it was turned over.
class TCachesChangementAnneeEssai : public TObjetInterfacable, public virtual INotifieurCSCache {
public:
    TCachesChangementAnneeEssai() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<INotifieurCSCache>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void ApresChamboulementBase() override { ++Chamboulements; }
    void ApresModificationPeriodes() override {}
    int Chamboulements = 0;
};

class ChangementAnneeServeur : public essai_services::TServeurBaseEssai<TBaseChangementAnneeServeurEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        AbonnerNotifieurCSCache(B.Base(), &Caches, true);
    }
    void TearDown() override {
        AbonnerNotifieurCSCache(B.Base(), &Caches, false);
        TServeurBaseEssai::TearDown();
    }
    TCachesChangementAnneeEssai Caches;
};

} // namespace

TEST_F(ChangementAnneeServeur, AnAdministratorsChangeIsCommittedBroadcastAndReplayed) {
    TClientServeurEssai& admin = NouveauClient();
    TClientServeurEssai& modif = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ASSERT_EQ(modif.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(modif);
    const uintmax_t taille = TailleBase();
    const TDateTime p0 = B.Base()->Annee->PremiereDate();
    TypeChangementAnneeScolaire options;
    options.DateDebut = EncodeDate(2025, 9, 1);
    options.ForcerDateFin = true;
    options.ConserverLesCours = options.ConserverLesPeriodes = true;
    options.ConserverContraintesMatieres = options.ConserverLesSalles = true;
    options.ConserverLesContraintesDesProfesseurs = options.ConserverLesContraintesDesClasses = true;
    options.ConserverLettresEnvoyes = options.ConserverSMSEnvoyes = true;

    // Refused with nothing changed: a consulting user, a modifying user who is no administrator.
    for (TClientServeurEssai* client : {&lecteur, &modif}) {
        EXPECT_FALSE(MessageDuRefus([&] {
                         Distant<IServiceGestionChangementAnneeScolaire>(*client)
                             ->MettreAJourLaBaseSurChangementAnneeScolaire(options);
                     }).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(modif), vues);
    EXPECT_EQ(TailleBase(), taille);
    EXPECT_EQ(B.Base()->Annee->PremiereDate(), p0);
    EXPECT_EQ(Caches.Chamboulements, 0);

    Distant<IServiceGestionChangementAnneeScolaire>(admin)->MettreAJourLaBaseSurChangementAnneeScolaire(options);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(modif) == vues + 1; })) << "one commit";
    EXPECT_EQ(Caches.Chamboulements, 1);
    EXPECT_EQ(B.Base()->Annee->PremiereDate(), options.DateDebut);
    EXPECT_EQ(B.Base()->Annee->DerniereDate(), options.DateDebut + 363);
    EXPECT_TRUE(B.Base()->Configuration->Valeurs().VerrouSemaines.FDomaineVerrouillage.EstVide());
    EXPECT_FALSE(B.Base()->EnTransaction());

    // A copy of the base file reads the change back from its journal.
    auto relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->ParametresAnnee()->PremiereDate(), options.DateDebut);
    EXPECT_EQ(relue->BaseXi->ParametresAnnee()->DomainesFrequences()[H].ToString(),
              TBaseCoursEssai::Semaines(1, 52).ToString());
    EXPECT_TRUE(relue->BaseXi->ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage.EstVide());
    bool journalise = false;
    std::vector<uint32_t> infos;
    relue->BaseXi->XiInformationBase()->TousLesNumeros(infos);
    for (uint32_t i : infos)
        journalise |= relue->BaseXi->XiInformationBase()->GetArticleExistant(i)->Contenu().Operation ==
                      IBO_ChangementAnneeScolaire;
    EXPECT_TRUE(journalise);
}
