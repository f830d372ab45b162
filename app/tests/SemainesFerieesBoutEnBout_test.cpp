// A base whose week frequencies still hold a week left without a working day (a week of public
// holidays written into its file outside the services) is served without it: the real server
// takes that week out of every frequency once it has read the file, and the base a client then
// takes shows it so; the weeks with working days keep their frequency.

#include "app/tests/ServeurReel.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "verification/tests/BaseEcoleCompleteEssai.h"

using namespace essai_reel;

namespace {

class SemainesFerieesBoutEnBout : public ServeurBoutEnBout {};

} // namespace

TEST_F(SemainesFerieesBoutEnBout, AWeekOfPublicHolidaysLeavesTheFrequenciesOnceTheFileIsRead) {
    const fs::path base = DossierDonnees() / "BaseServeur.tlx";
    {
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        ASSERT_EQ(serveur.Arreter(), 0);
    }
    uint32_t semaine = 0;
    TypeDomainesFrequences avant{};
    TypeDomaine sansJourOuvre; // every week left without a working day, the new one among them
    {
        TEcoleCompleteEssai ecole;
        TBaseXiBrvEssai* B = ecole.Base();
        // A week of the school year with working days, in a frequency, neither the first nor the
        // last of the year.
        const TypeDomaine sansCours = B->RequetesDomaines()->DomaineAnneeScolaire();
        const TypeDomainesFrequences& frequences = B->ParametresAnnee()->DomainesFrequences();
        for (uint32_t w = 10; w <= 40 && !semaine; ++w)
            if (!sansCours.Contient(w) && frequences[H].Contient(w)) semaine = w;
        ASSERT_NE(semaine, 0u);
        TypeJourFerie f;
        B->XiJourFerie()->InitialiserArticle(&f);
        const TDateTime lundi = B->ParametresAnnee()->DateDeSemaine(int32_t(semaine));
        f.DateDebut = lundi;
        f.DateFin = lundi + 6;
        f.Libelle = u"Semaine chômée";
        B->XiJourFerie()->CreerArticle(f);
        B->RequetesDomaines()->InvaliderDomaineAnnee();
        sansJourOuvre = B->RequetesDomaines()->DomaineAnneeScolaire();
        ASSERT_TRUE(sansJourOuvre.Contient(semaine)) << "no working day left";
        avant = frequences;
        ASSERT_TRUE(avant[H].Contient(semaine));
        ecole.Couple.Enregistrer();
        ecole.Couple.Net->Fermer(false);
        fs::copy_file(ecole.Dossier.Chemin + "/ecole.tlx", base, fs::copy_options::overwrite_existing);
    }

    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService()) << Journal();
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult), AutoriseConsult);
    ComPtr<IResultat> lu;
    std::unique_ptr<TCoupleBrvEssai> prise = BaseRecueBoutEnBout(
        TTransfertsBoutEnBout(client).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()), Dossier / "prise.tlx",
        lu);
    const TypeDomainesFrequences& apres = prise->BaseXi->ParametresAnnee()->DomainesFrequences();
    for (TypeFrequencePlace f : {H, QZ1, QZ2}) {
        SCOPED_TRACE(int(f));
        EXPECT_FALSE(apres[f].Contient(semaine));
        EXPECT_EQ(apres[f] * CMasqueDomaine, (avant[f] - sansJourOuvre) * CMasqueDomaine) << "the other weeks kept";
    }
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}
