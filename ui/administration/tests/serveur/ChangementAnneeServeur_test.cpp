// The new school year's window over a whole school base served by the data server: what the
// administrator chooses in it is applied through the school-year change service as an
// administration client's call, in one commit another logged-in client receives, and the base
// verifier, which finds nothing in the base before, finds nothing in the base that results.

#include "ui/administration/ChangementAnneeScolaire.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "engine/tests/ModeCommitLocalEssai.h"
#include "engine/violations/GestionViolationsBase.h"
#include "services/calendar/UtilitaireAnneeScolaire.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "ui/administration/VerrouillageAdmin.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqRadioButton.h"
#include "verification/tests/VerificationBaseCompleteEssai.h"

#include <gtest/gtest.h>
#include <optional>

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

// The base in service for the engine too, as the server's base is.
class ChangementAnneeFenetreServeur : public TVerificationBaseCompleteEssai {
protected:
    void SetUp() override {
        TVerificationBaseCompleteEssai::SetUp();
        EnService.emplace(B.Base(), 0);
        ModeCommit.emplace();
        CreerGestionViolations();
        TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationAuthentification::IID,
                                                           static_cast<IAdministrationAuthentification*>(&Auth));
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
        LibererGestionViolations();
        ModeCommit.reset();
        EnService.reset();
        TVerificationBaseCompleteEssai::TearDown();
    }
    TAuthentificationChangementAnnee Auth;
    std::optional<TBaseEnServiceEssai> EnService;
    std::optional<TModeCommitLocalEssai> ModeCommit;
};

TEST_F(ChangementAnneeFenetreServeur, TheChoicesAreCommittedOnceToTheOtherClientAndTheVerifierFindsNothing) {
    TBaseXiBrv* b = B.Base();
    ASSERT_FALSE(b->XiCours()->NumerosCoursDuStatut(EnseignementNormal).empty());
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
    // The courses kept where they stand without their rooms, the subject constraints reset, the
    // teachers' unavailabilities deleted.
    fiche.Radio("RBConserverCours")->SetChecked(true);
    fiche.Case("CBEnleverSallesCours")->SetChecked(true);
    fiche.Radio("RBReinitialiserContraintesMatieres")->SetChecked(true);
    fiche.Radio("RBSupprimerIndisposProfs")->SetChecked(true);
    ASSERT_TRUE(fiche.Valider());
    EXPECT_TRUE(fiche.Parametres().EnleverLesSalles);
    EXPECT_EQ(fiche.Parametres().IndisponibilitesProfesseurs, dis_Supprimer);
    VerifierUnCommit(temoin, vues);

    EXPECT_EQ(double(b->ParametresAnnee()->PremiereDate()), double(depart.DateDebut));
    const std::vector<uint32_t> apres = b->XiCours()->NumerosCoursDuStatut(EnseignementNormal);
    EXPECT_FALSE(apres.empty()) << "the courses kept";
    size_t places = 0;
    for (uint32_t n : apres) {
        TypeCours c;
        b->XiCours()->LireArticle(n, c);
        places += c.Etat == Pose;
    }
    EXPECT_GT(places, 0u) << "where they stood";
    EXPECT_FALSE(b->EnTransaction());
    EXPECT_EQ(Texte(Rapport(b, false)), "");
}

} // namespace
