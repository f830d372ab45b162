// Texts a client sends the real server are bounded: a class name past the bound is refused with
// the exception that names the parameter before anything is written; a name at the bound goes
// through, to the other clients and to the base file.

#include "app/tests/ServeurReel.h"
#include "declarations/classes/ServicesClasses.h"
#include "foundation/serialisation/TexteTropLong.h"
#include "tables/timetable/TableBrv_Classe.h"

#include <chrono>
#include <optional>

using namespace essai_reel;

// Through the class service: names of 50 MB, of one byte past the bound (1 MiB of their UTF-8
// form) and of one multi-byte character past it are refused with ETexteTropLong naming the
// parameter; nothing is committed nor sent to the client that took the base. A name of exactly
// the bound is created, reaches that client and is in the base after a restart.
TEST_F(ServeurBoutEnBout, ATextPastTheBoundIsRefusedBeforeAnythingIsWritten) {
    constexpr int64_t Borne = int64_t(1) << 20;
    const String aLaBorne(size_t(Borne), u'N');
    const std::pair<String, int64_t> refuses[] = {
        {String(50'000'000, u'x'), 50'000'000},
        {String(size_t(Borne) + 1, u'x'), Borne + 1},
        {String(size_t(Borne / 2), u'é') + u"é", Borne + 2},
    };
    {
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        TClientServeurEssai& auteur = NouveauClient();
        TClientServeurEssai& lecteur = NouveauClient();
        ASSERT_EQ(auteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
        ASSERT_EQ(lecteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult),
                  AutoriseConsult);
        EXPECT_FALSE(TTransfertsBoutEnBout(lecteur)
                         .Telecharger(std::make_unique<TInfosProductionFluxNetBase>())
                         .empty());
        const TGUID liste =
            ServiceDistant<IServiceBasePubliee>(auteur, TGUID{})->IdentifiantReseauBasePubliee();
        ComPtr<IServiceClasse> classes = ServiceDistant<IServiceClasse>(auteur, liste);

        for (const auto& [nom, taille] : refuses) {
            SCOPED_TRACE(taille);
            std::optional<ETexteTropLong> refus;
            const auto debut = std::chrono::steady_clock::now();
            try {
                uint32_t cree = 0;
                classes->Creer(nom, false, cree);
            } catch (const ETexteTropLong& e) {
                refus = e;
            } catch (const Exception& e) {
                ADD_FAILURE() << ToUtf8(e.ClassName()) << ": " << ToUtf8(e.Message());
            }
            RecordProperty(
                "secondes" + std::to_string(taille),
                std::to_string(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count()));
            ASSERT_TRUE(refus);
            EXPECT_EQ(refus->Parametre, u"ANom");
            EXPECT_EQ(refus->Taille, taille);
            EXPECT_EQ(refus->Maximum, Borne);
        }
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(lecteur), 0u) << "nothing committed";

        uint32_t cree = 0;
        classes->Creer(aLaBorne, false, cree);
        EXPECT_NE(cree, 0u);
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(lecteur) == 1; }));
        classes = nullptr;
        Proxies.clear();
        Clients.clear();
        EXPECT_EQ(serveur.Arreter(), 0);
    }
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    const fs::path copie = Dossier / "copie.tlx";
    fs::copy_file(DossierDonnees() / "BaseServeur.tlx", copie);
    TCoupleBrvEssai lue;
    lue.Lire(FromUtf8(copie.string()));
    TXiClasse* classes = lue.BaseXi->XiClasse();
    EXPECT_NE(classes->ChercherParNom(aLaBorne), 0u);
    for (const auto& [nom, taille] : refuses) EXPECT_EQ(classes->ChercherParNom(nom), 0u) << taille;
    EXPECT_EQ(serveur.Arreter(), 0);
}
