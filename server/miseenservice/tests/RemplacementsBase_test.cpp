// The replacements of the base in service one at a time, over real connections: a request that
// reaches the server while one is under way is answered with the reason and journalled, even
// when it is still unread as the network server stops for the first.

#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "server/miseenservice/tests/ServeurFichiersEssai.h"
#include "server/taches/CopieBase.h"
#include "server/taches/tests/CopiesEssai.h"

#include <algorithm>
#include <filesystem>

namespace {

using namespace essai_fichiers_serveur;

// How many lines of the journal have that title ("Application" events).
size_t NombreRemplacements(const std::vector<String>& ALignes, const String& AInfos) {
    return size_t(std::count(ALignes.begin(), ALignes.end(), u"Application/" + AInfos));
}

class RemplacementsBase : public ServeurFichiersEssai {
protected:
    void SetUp() override {
        ServeurFichiersEssai::SetUp();
        TServiceInvocable::Creer<TServiceInfosFichiersServeur>(&Liste);
        TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                           static_cast<IJournauxEvenements*>(&Journaux));
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        ServeurFichiersEssai::TearDown();
    }
    essaicopies::TJournauxCopies Journaux;
};

} // namespace

TEST_F(RemplacementsBase, ARequestUnreadWhenTheServerStopsForAnotherIsAnsweredWithTheReason) {
    using namespace pilotage_messages;
    ASSERT_FALSE(EnregistrerUneCopieSous(BaseEnService(), Dossier.Nom("autre.tlx")));
    TClientServeurEssai& anne = Connecte(u"anne", u"mdp-anne");
    ComPtr<IServiceInfosFichiersServeur> fichiers = ServiceDistant<IServiceInfosFichiersServeur>(anne);
    // The server's own replacement is queued; its first step, the stop, comes at the loop's next
    // turn, before the connections are read: the administrator's request, sent now, is still in
    // its socket then.
    ASSERT_TRUE(Pilote->RestaurerBase(Dossier.Nom("autre.tlx"), u"base.tlx", {}));
    EXPECT_TRUE(Pilote->RemplacementEnCours());
    const String refus = MessageDuRefus([&] { fichiers->CreerEtChargerBaseVideServeurEnService(u"nouvelle.tlx", {}); });
    EXPECT_EQ(ToUtf8(refus), ToUtf8(Format(SRemplacementEnCours, {String(u"Le serveur"), Dossier.Nom("autre.tlx")})));
    ASSERT_TRUE(essaitcp::Attendre([&] { return !Pilote->RemplacementEnCours() && Serveur->EstActif(); }, 10));
    EXPECT_EQ(BaseEnService()->NomFichier(), FichierBase);
    EXPECT_FALSE(std::filesystem::exists(CheminSysteme(Dossier.Nom("nouvelle.tlx")))) << "the refused one did nothing";
    EXPECT_EQ(NombreRemplacements(Journaux.Lignes, SBaseRemplacee), 1u);
    ASSERT_EQ(NombreRemplacements(Journaux.Lignes, SRemplacementRefuse), 1u);

    // Once the base is back in service, the same request is carried out.
    TClientServeurEssai& encore = Connecte(u"anne", u"mdp-anne");
    EXPECT_EQ(ToUtf8(MessageDuRefus([&] {
                  ServiceDistant<IServiceInfosFichiersServeur>(encore)->CreerEtChargerBaseVideServeurEnService(
                      u"nouvelle.tlx", {});
              })),
              "");
    ASSERT_TRUE(essaitcp::Attendre([&] { return !Pilote->RemplacementEnCours() && Serveur->EstActif(); }, 10));
    EXPECT_EQ(BaseEnService()->NomFichier(), Dossier.Nom("nouvelle.tlx"));
    EXPECT_EQ(NombreRemplacements(Journaux.Lignes, SBaseRemplacee), 2u);
}
