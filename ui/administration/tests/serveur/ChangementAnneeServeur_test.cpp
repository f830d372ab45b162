// The new school year's window over a whole school base served by the data server: what the
// administrator chooses in it is applied through the school-year change service as an
// administration client's call, in one commit another logged-in client receives, and the base
// verifier, which finds nothing in the base before, finds nothing in the base that results.

#include "ui/administration/ChangementAnneeScolaire.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "services/calendar/UtilitaireAnneeScolaire.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "ui/administration/VerrouillageAdmin.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqRadioButton.h"
#include "verification/tests/VerificationBaseCompleteEssai.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace essai_verification_base_complete;

class TAuthentificationChangementAnnee : public TObjetInterfacable, public virtual IAdministrationAuthentification {
public:
    TAuthentificationChangementAnnee() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IAdministrationAuthentification>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    bool Authentifier() override { return true; }
    bool MotDePasseSPRConforme() override { return true; }
};

// What the administrator chooses in the window, and whether the courses stay placed.
struct TCasFenetreChangementAnnee {
    const char* Libelle;
    std::vector<const char*> Cocher;
    bool CoursPlaces;
};

const TCasFenetreChangementAnnee cCasFenetre[] = {
    {"courses kept where they stand without their rooms, subject constraints reset, teachers' unavailabilities deleted",
     {"RBConserverCours", "CBEnleverSallesCours", "RBReinitialiserContraintesMatieres", "RBSupprimerIndisposProfs"},
     true},
    // Their memos go with their weeks.
    {"courses kept unplaced", {"RBConserverCours", "CBDepositionnerCours"}, false},
};

// The base in service for the engine too, as the server's base is (the fixture's).
class ChangementAnneeFenetreServeur : public TVerificationBaseCompleteEssai,
                                      public testing::WithParamInterface<TCasFenetreChangementAnnee> {
protected:
    void SetUp() override {
        TVerificationBaseCompleteEssai::SetUp();
        TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationAuthentification::IID,
                                                           static_cast<IAdministrationAuthentification*>(&Auth));
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
        TVerificationBaseCompleteEssai::TearDown();
    }
    TAuthentificationChangementAnnee Auth;
};

TEST_P(ChangementAnneeFenetreServeur, TheChoicesAreCommittedOnceToTheOtherClientAndTheVerifierFindsNothing) {
    TBaseXiBrv* b = B.Base();
    const auto places = [&] {
        size_t n = 0;
        for (uint32_t c : b->XiCours()->NumerosCoursDuStatut(EnseignementNormal)) {
            TypeCours cours;
            b->XiCours()->LireArticle(c, cours);
            n += cours.Etat == Pose;
        }
        return n;
    };
    const size_t placesAvant = places();
    ASSERT_GT(placesAvant, 0u);
    EXPECT_EQ(Texte(Rapport(b, false)), "") << "before";
    size_t vues = 0;
    essai_serveur::TClientServeurEssai& temoin = Temoin(vues);
    essai_serveur::TClientServeurEssai& admin = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);

    TypeChangementAnneeScolaire depart;
    InitialiserChangementAnneeScolaire(b, false, depart);
    depart.DateDebut = EncodeDate(2026, 8, 31);
    depart.ForcerDateFin = true;
    TFicheChangementAnneeScolaire fiche(Distant<IServiceGestionChangementAnneeScolaire>(admin).get(), depart,
                                        u"Lycee.tlx", b->ParametresAnnee()->PremiereDate(),
                                        b->ParametresAnnee()->DerniereDate());
    fiche.SetContenuBase(LireContenuChangementAnnee(b));
    for (const char* nom : GetParam().Cocher) {
        if (TVqSkinRadioButton* r = fiche.Radio(nom)) r->SetChecked(true);
        else fiche.Case(nom)->SetChecked(true);
    }
    ASSERT_TRUE(fiche.Valider());
    VerifierUnCommit(temoin, vues);

    EXPECT_EQ(double(b->ParametresAnnee()->PremiereDate()), double(depart.DateDebut));
    EXPECT_FALSE(b->XiCours()->NumerosCoursDuStatut(EnseignementNormal).empty()) << "the courses kept";
    if (GetParam().CoursPlaces) EXPECT_GT(places(), 0u) << "where they stood";
    else EXPECT_LT(places(), placesAvant);
    EXPECT_FALSE(b->EnTransaction());
    EXPECT_EQ(Texte(Rapport(b, false)), "");
}

INSTANTIATE_TEST_SUITE_P(Choix, ChangementAnneeFenetreServeur, testing::ValuesIn(cCasFenetre),
                         [](const testing::TestParamInfo<TCasFenetreChangementAnnee>& AInfo) {
                             return AInfo.index == 0 ? std::string("CoursesKeptPlaced") : std::string("CoursesKeptUnplaced");
                         });

} // namespace
