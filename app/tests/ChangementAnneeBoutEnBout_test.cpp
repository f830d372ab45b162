// The change of school year through the real server executable, on a whole school: the start
// base is a file holding every kind of row a school holds (pupils with memberships, marks and
// absences, accompanied absences, substitutes, councils, internships, letters...); a logged-in
// administrator changes the year, keeping the courses unplaced, the councils unplaced and the
// pupils without their options, and deleting the unavailabilities. The change completes in one
// commit that the client holding the base receives; the base a client then takes is the one the
// server reads back from its file after a restart.

#include "app/tests/ServeurReel.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/calendar/ServiceChangementAnneeScolaire.h"
#include "verification/tests/BaseEcoleCompleteEssai.h"
#include "verification/tests/ComparaisonBasesEssai.h"

using namespace essai_reel;

namespace {

// The simple courses placed (the others are not placed themselves).
uint32_t CoursPlaces(TBaseXiBrv* ABase) {
    uint32_t n = 0;
    for (uint32_t c : *ABase->XiCours()) {
        const TypeCours& cours = ABase->XiCours()->GetArticleExistant(c)->Contenu();
        n += cours.Parente == CoursSimple && cours.Place != ABase->ParametresGrille()->PlacesParSemaine();
    }
    return n;
}

} // namespace

TEST_F(ServeurBoutEnBout, TheYearChangesOnAWholeSchoolAndTheBaseReopensAsTheClientsHoldIt) {
    const fs::path base = DossierDonnees() / "BaseServeur.tlx";
    const String motDePasse = FromUtf8(cMotDePasseBoutEnBout);
    {
        // A first run makes the data folder, the user base and the super user's password.
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        ASSERT_EQ(serveur.Arreter(), 0);
    }
    uint32_t eleves = 0, coursPlaces = 0;
    {
        TEcoleCompleteEssai ecole;
        eleves = ecole.Base()->XiEleve()->NombreArticles();
        coursPlaces = CoursPlaces(ecole.Base());
        ecole.Couple.Net->Fermer(false);
        fs::copy_file(ecole.Dossier.Chemin + "/ecole.tlx", base, fs::copy_options::overwrite_existing);
    }
    {
        // The school's file is of the tests' version: the server takes it to its own, with the
        // copies of its users, and saves it so when it stops.
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService()) << Journal();
        ASSERT_EQ(serveur.Arreter(), 0);
    }
    TypeChangementAnneeScolaire options;
    options.DateDebut = EncodeDate(2026, 8, 31);
    options.ForcerDateFin = true;
    options.ConserverLesCours = options.DepositionnerLesCours = true;
    options.ConserverLesConseils = options.DepositionnerLesConseils = true;
    options.ConserverLesPeriodes = true;
    options.ConserverLesEleves = options.SupprimerOptionsEleves = options.IgnorerElevesSortisDEtablissement = true;
    options.IndisponibilitesProfesseurs = options.IndisponibilitesClasses = dis_Supprimer;

    std::unique_ptr<TCoupleBrvEssai> prise;
    {
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService()) << Journal();
        TClientServeurEssai& admin = NouveauClient();
        TClientServeurEssai& temoin = NouveauClient();
        ASSERT_EQ(admin.SeConnecter(u"SPR", motDePasse, DemandeModif), AutoriseModif);
        ASSERT_EQ(temoin.SeConnecter(u"SPR", motDePasse, DemandeConsult), AutoriseConsult);
        // It takes the base, as a client does, and so receives its commits.
        EXPECT_FALSE(TTransfertsBoutEnBout(temoin).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()).empty());
        const TGUID liste = ServiceDistant<IServiceBasePubliee>(admin, TGUID{})->IdentifiantReseauBasePubliee();
        EXPECT_EQ(ToUtf8(MessageDuRefus([&] {
                      ServiceDistant<IServiceGestionChangementAnneeScolaire>(admin, liste)
                          ->MettreAJourLaBaseSurChangementAnneeScolaire(options);
                  })),
                  "");
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) >= 1; }));
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(temoin), 1u) << "one commit";
        ComPtr<IResultat> lu;
        prise = BaseRecueBoutEnBout(
            TTransfertsBoutEnBout(temoin).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()),
            Dossier / "prise.tlx", lu);
        EXPECT_EQ(lu, nullptr) << "the base taken reads without a report";
        Proxies.clear();
        Clients.clear();
        EXPECT_EQ(serveur.Arreter(), 0);
    }
    EXPECT_EQ(double(prise->BaseXi->ParametresAnnee()->PremiereDate()), double(options.DateDebut));
    EXPECT_EQ(prise->BaseXi->XiEleve()->NombreArticles(), eleves) << "the pupils are kept";
    EXPECT_GT(coursPlaces, 0u);
    EXPECT_EQ(CoursPlaces(prise->BaseXi.get()), 0u) << "the courses are kept unplaced";

    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService()) << Journal();
    const fs::path copie = Dossier / "copie.tlx";
    fs::copy_file(base, copie);
    TCoupleBrvEssai relue;
    EXPECT_EQ(relue.Lire(FromUtf8(copie.string())), nullptr);
    EXPECT_EQ(double(relue.BaseXi->ParametresAnnee()->PremiereDate()), double(options.DateDebut));
    EXPECT_EQ(DifferencesBasesEssai(prise->BaseXi.get(), relue.BaseXi.get(), 1000), "");
    EXPECT_EQ(serveur.Arreter(), 0);
}
