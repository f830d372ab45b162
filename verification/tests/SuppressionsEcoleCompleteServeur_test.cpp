// Deletions on the whole school base, whose rows fill every table: each pupil, staff member,
// guardian, room and internship tutor deleted by a logged-in client through the data server
// takes with it (or detaches) every row that names it, whatever table holds that row, in one
// commit that another logged-in client receives; the base verifier then finds nothing, and the
// base read back from its file and journal holds what the served base holds.

#include "declarations/calendar/ServicesCalendrier.h"
#include "foundation/product/OptionsLibrairies.h"
#include "server/donnees/ConfigurationFichierExterneServeur.h"
#include "services/documents/ServiceFichierExterne.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "declarations/internships/ServicesStages.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/internships/TableBrv_SuiviStage.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "verification/tests/ComparaisonBasesEssai.h"
#include "verification/tests/VerificationBaseCompleteEssai.h"

#include <functional>
#include <utility>
#include <gtest/gtest.h>

namespace {

using namespace essai_verification_base_complete;
using essai_serveur::TClientServeurEssai;

// With the external file store the base in service has, over the server's folders of each kind
// (the questionnaires' content goes with them).
class SuppressionsEcoleCompleteServeur : public TVerificationBaseCompleteEssai {
protected:
    void SetUp() override {
        TVerificationBaseCompleteEssai::SetUp();
        TXiFichierExterne* fichiers = B.Base()->XiFichierExterne();
        fichiers->SetInstanciateurConfiguration(
            ComPtr<IInstanciateurConfigurationFichierExterne>(
                new TInstanciateurConfigurationFichierExterneBRV(B.Base(), B.Dossier.Nom("fichiers")))
                .get());
        fichiers->InitialiserConfiguration(B.Couple.Net->NomFichier());
        TServiceInvocable::Creer<TServiceFichierExterne>(B.Liste.get(), B.Base(), fichiers, nullptr);
    }
    // Every row of ATable deleted one by one by the client, each a commit the witness receives;
    // the refusals, one a line ("<ident>: <message>").
    std::string SupprimerChacun(TClientServeurEssai& AClient, TClientServeurEssai& ATemoin, size_t& AVues,
                                TXiClientServeur_* ATable,
                                const std::function<void(TClientServeurEssai&, uint32_t)>& ASupprimer) {
        std::string refus;
        std::vector<uint32_t> idents;
        for (uint32_t n : ATable->TousLesNumeros())
            if (ATable->EstSupprimable(n)) idents.push_back(ATable->IdentDeNumero(n));
        EXPECT_FALSE(idents.empty());
        for (uint32_t ident : idents) {
            const uint32_t n = ATable->NumeroDeIdent(ident);
            if (n == 0) continue; // gone with another
            const String message = essai_serveur::MessageDuRefus([&] { ASupprimer(AClient, n); });
            if (!message.empty()) {
                refus += std::to_string(ident) + ": " + ToUtf8(message) + "\n";
                continue;
            }
            VerifierUnCommit(ATemoin, AVues);
            AVues = Notifications(ATemoin);
            EXPECT_EQ(ATable->NumeroDeIdent(ident), 0u);
        }
        return refus;
    }
};

struct TCasSuppression {
    const char* Libelle;
    TXiClientServeur_* Table;
    std::function<void(TClientServeurEssai&, uint32_t)> Supprimer;
};

} // namespace

TEST_F(SuppressionsEcoleCompleteServeur, EveryRowOfAKindGoesWithWhatNamesIt) {
    TBaseXiBrv* b = B.Base();
    // An internship follow-up names a tutor as its contact, as the base's fill leaves none.
    uint32_t suivi = 0;
    for (uint32_t n : *b->XiSuiviStage()) suivi = suivi ? suivi : n;
    ASSERT_NE(suivi, 0u);
    TypeSuiviStage s = b->XiSuiviStage()->GetArticleExistant(suivi)->Contenu();
    s.NumeroMaitreDeStage = b->XiMaitreDeStage()->TousLesNumeros().front();
    b->XiSuiviStage()->ModifierArticleSansControle(suivi, s);
    B.Couple.Enregistrer();
    const uint32_t identSuivi = b->XiSuiviStage()->IdentDeNumero(suivi);

    // The tutors first: the pupils' deletion takes their internships and the follow-ups along.
    const TCasSuppression cas[] = {
        {"internship tutors", b->XiMaitreDeStage(),
         [&](TClientServeurEssai& C, uint32_t N) { Distant<IServiceMaitreDeStage>(C)->Supprimer(N); }},
        {"pupils", b->XiEleve(), [&](TClientServeurEssai& C, uint32_t N) { Distant<IServiceEleve>(C)->Supprimer(N, true); }},
        {"staff", b->XiPersonnel(), [&](TClientServeurEssai& C, uint32_t N) { Distant<IServicePersonnel>(C)->Supprimer(N); }},
        {"teachers", b->XiProfesseur(), [&](TClientServeurEssai& C, uint32_t N) { Distant<IServiceProfesseur>(C)->Supprimer(N); }},
        {"guardians", b->XiResponsable(),
         [&](TClientServeurEssai& C, uint32_t N) { Distant<IServiceResponsable>(C)->Supprimer(N); }},
        {"rooms", b->XiSalle(), [&](TClientServeurEssai& C, uint32_t N) { Distant<IServiceSalle>(C)->Supprimer(N); }},
    };
    // A refusal names the rows that still point to the row, should one come.
    struct TMessagesDetailles {
        bool Avant = std::exchange(OptionsLibrairies.debug, true);
        ~TMessagesDetailles() { OptionsLibrairies.debug = Avant; }
    } detailles;
    const std::string avant = DifferencesBasesEssai(B.Base(), Relue("avant.tlx")->BaseXi.get(), 1000);
    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);
    TClientServeurEssai& admin = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    for (const TCasSuppression& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_EQ(SupprimerChacun(admin, temoin, vues, c.Table, c.Supprimer), "");
        EXPECT_EQ(Texte(Rapport(B.Base(), false)), "") << "the verifier after the deletions";
        if (c.Table == b->XiMaitreDeStage()) {
            // The follow-up stays, without its contact.
            const uint32_t n = b->XiSuiviStage()->NumeroDeIdent(identSuivi);
            ASSERT_NE(n, 0u);
            EXPECT_EQ(b->XiSuiviStage()->GetArticleExistant(n)->Contenu().NumeroMaitreDeStage, 0u);
        }
    }
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    EXPECT_EQ(DifferencesNouvellesEssai(avant, DifferencesBasesEssai(B.Base(), relue->BaseXi.get(), 1000)), "");
}
