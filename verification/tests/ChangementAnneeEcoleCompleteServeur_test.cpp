// The change of school year on the whole school base (every kind of row a school holds: pupils
// with memberships, marks and absences, accompanied absences of classes, substitutes, councils,
// internships, letters...), called by a logged-in administrator through the data server, with
// each set of options a new-year dialog offers: it completes in one commit that another logged-in
// client receives, the base read back from its file and journal holds what the served base holds,
// and the base verifier finds nothing in either, nor after the year that follows.

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/calendar/ServiceChangementAnneeScolaire.h"
#include "verification/tests/ComparaisonBasesEssai.h"
#include "verification/tests/VerificationBaseCompleteEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_verification_base_complete;

struct TCasChangementAnnee {
    const char* Libelle;
    void (*Options)(TypeChangementAnneeScolaire&);
};

const TCasChangementAnnee cCasChangementAnnee[] = {
    {"everything kept",
     [](TypeChangementAnneeScolaire& O) {
         O.ConserverLesCours = O.ConserverLesPeriodes = O.ConserverLesConseils = true;
         O.ConserverContraintesMatieres = O.ConserverLesSalles = true;
         O.ConserverLesContraintesDesProfesseurs = O.ConserverLesContraintesDesClasses = true;
         O.ConserverLesEleves = O.TransfererInfosScolariteEleves = true;
         O.ConserverLettresEnvoyes = O.ConserverSMSEnvoyes = true;
     }},
    {"courses kept unplaced, councils unplaced, pupils kept without options",
     [](TypeChangementAnneeScolaire& O) {
         O.ConserverLesCours = O.DepositionnerLesCours = true;
         O.ConserverLesConseils = O.DepositionnerLesConseils = true;
         O.ConserverLesPeriodes = true;
         O.ConserverLesEleves = O.SupprimerOptionsEleves = O.IgnorerElevesSortisDEtablissement = true;
         O.IndisponibilitesProfesseurs = O.IndisponibilitesClasses = dis_Supprimer;
     }},
    {"simple courses only, rooms taken off, periods not kept",
     [](TypeChangementAnneeScolaire& O) {
         O.ConserverLesCours = O.ConserverUniquementCoursSimples = true;
         O.EnleverLesSalles = O.DepersonnaliserCoursComplexes = true;
         O.DomaineReferenceCalendrier1.AjouterIntervalle(1, 52);
         O.DomaineReferenceCalendrier2.AjouterIntervalle(1, 52);
         O.ConserverLesEleves = true;
         O.SupprimerResponsablesIsoles = true;
     }},
    {"nothing kept",
     [](TypeChangementAnneeScolaire& O) {
         O.SupprimerResponsablesIsoles = true;
         O.SupprimerCoursDeDomaineVide = true;
         O.SuppressionProfsPrincipaux = true;
     }},
    {"for a new base",
     [](TypeChangementAnneeScolaire& O) {
         O.PourNouvelleBase = true;
         O.ArchiverMoyennes = true;
         O.ConserverLesCours = O.ConserverLesPeriodes = true;
         O.ConserverLesEleves = true;
         O.SupprimerService = O.SupprimerSousService = true;
         O.AForcerSuppressionInformationsBase = true;
     }},
};

// The served base is in service for the engine too, as the server's base is: its commit mode and
// its violation manager, which the deletion of a course named by violations asks.
class ChangementAnneeEcoleCompleteServeur : public TVerificationBaseCompleteEssai,
                                            public testing::WithParamInterface<TCasChangementAnnee> {};

} // namespace

TEST_P(ChangementAnneeEcoleCompleteServeur, CompletesInOneCommitAndIsReadBackAsServed) {
    TypeChangementAnneeScolaire options;
    options.DateDebut = EncodeDate(2026, 8, 31);
    options.ForcerDateFin = true;
    GetParam().Options(options);

    // What a read of the file gives otherwise than the served base before the change (fields
    // that are not stored): the change adds nothing to it.
    const std::string avant = DifferencesBasesEssai(B.Base(), Relue("avant.tlx")->BaseXi.get(), 1000);
    size_t vues = 0;
    essai_serveur::TClientServeurEssai& temoin = Temoin(vues);
    essai_serveur::TClientServeurEssai& admin = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    const String refus = essai_serveur::MessageDuRefus([&] {
        Distant<IServiceGestionChangementAnneeScolaire>(admin)->MettreAJourLaBaseSurChangementAnneeScolaire(options);
    });
    ASSERT_EQ(ToUtf8(refus), "");
    VerifierUnCommit(temoin, vues);
    EXPECT_EQ(double(B.Base()->ParametresAnnee()->PremiereDate()), double(options.DateDebut));
    EXPECT_FALSE(B.Base()->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    EXPECT_EQ(double(relue->BaseXi->ParametresAnnee()->PremiereDate()), double(options.DateDebut));
    EXPECT_EQ(DifferencesNouvellesEssai(avant, DifferencesBasesEssai(B.Base(), relue->BaseXi.get(), 1000)), "");
    EXPECT_EQ(Texte(Rapport(B.Base(), false)), "") << "the verifier on the new year";
    EXPECT_EQ(Texte(Rapport(relue->BaseXi.get(), false)), "") << "the verifier on the new year read back";

    // The year after, from a Saturday of a leap year's school year to the end the client gives.
    options.DateDebut = EncodeDate(2027, 8, 28);
    options.ForcerDateFin = false;
    options.DateFin = EncodeDate(2028, 7, 7);
    ASSERT_EQ(ToUtf8(essai_serveur::MessageDuRefus([&] {
                  Distant<IServiceGestionChangementAnneeScolaire>(admin)->MettreAJourLaBaseSurChangementAnneeScolaire(options);
              })),
              "");
    EXPECT_EQ(double(B.Base()->ParametresAnnee()->DerniereDate()), double(options.DateFin));
    EXPECT_EQ(Texte(Rapport(B.Base(), false)), "") << "the verifier on the second new year";
    std::unique_ptr<TCoupleBrvEssai> deuxieme = Relue("deuxieme.tlx");
    EXPECT_EQ(double(deuxieme->BaseXi->ParametresAnnee()->PremiereDate()), double(options.DateDebut));
    EXPECT_EQ(Texte(Rapport(deuxieme->BaseXi.get(), false)), "") << "the second new year read back";
}

INSTANTIATE_TEST_SUITE_P(OptionSets, ChangementAnneeEcoleCompleteServeur, testing::ValuesIn(cCasChangementAnnee),
                         [](const testing::TestParamInfo<TCasChangementAnnee>& AInfo) {
                             return "Options" + std::to_string(AInfo.index);
                         });
