// Texts a client sends the real server are bounded: a class name past the bound is refused with
// the exception that names the parameter before anything is written; a name at the bound goes
// through, to the other clients and to the base file.

#include "app/tests/ServeurReel.h"
#include "declarations/classes/ServicesClasses.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "foundation/serialisation/TexteTropLong.h"
#include "tables/timetable/TableBrv_Classe.h"

#include <chrono>
#include <functional>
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

namespace {

// An hour's texts of one user bounded at 3 MiB.
class TextesParHeureBoutEnBout : public ServeurBoutEnBout {
protected:
    std::string ElementsConnexion() const override {
        return "<TailleMaxTextesParUtilisateurHeure>3145728</TailleMaxTextesParUtilisateurHeure>";
    }
};

// The refusal of a call, when it is the text exception.
std::optional<ETexteTropLong> RefusTextes(const std::function<void()>& AAppel) {
    try {
        AAppel();
    } catch (const ETexteTropLong& e) {
        return e;
    } catch (const Exception& e) {
        ADD_FAILURE() << ToUtf8(e.ClassName()) << ": " << ToUtf8(e.Message());
    }
    return std::nullopt;
}

} // namespace

// Ten texts of just under the bound each, in one call (the names of the parts of classes): the
// call's texts together pass its bound of 4 MiB and it is refused with the exception naming the
// bound, nothing committed; the same texts a little shorter, 4 MiB together, go through.
TEST_F(ServeurBoutEnBout, TheTextsOfOneCallAreBoundedTogether) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult), AutoriseConsult);
    EXPECT_FALSE(TTransfertsBoutEnBout(lecteur).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()).empty());
    const TGUID liste = ServiceDistant<IServiceBasePubliee>(auteur, TGUID{})->IdentifiantReseauBasePubliee();
    ComPtr<IServiceParametresRessources> ressources = ServiceDistant<IServiceParametresRessources>(auteur, liste);
    const auto nommer = [&](const String& T) {
        ressources->ModifierNommageParties(true, true, T, T, T, T, T, T, T, T, T, true, T);
    };
    const String presque(size_t(1024 * 1024 - 1), u'p');
    const std::optional<ETexteTropLong> refus = RefusTextes([&] { nommer(presque); });
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->Parametre, u"TailleMaxTextesAppel");
    EXPECT_EQ(refus->Taille, 10 * (1024 * 1024 - 1));
    EXPECT_EQ(refus->Maximum, 4 * 1024 * 1024);
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(lecteur), 0u) << "nothing committed";
    nommer(String(size_t(4 * 1024 * 1024 / 10), u'q'));
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(lecteur) == 1; }));
    ressources = nullptr;
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}

// A user who grows the base by 900 KiB of class names a call: three calls pass, the fourth would
// pass the hour's bound and is refused with the exception naming it, nothing committed; a call
// that only reads is not counted.
TEST_F(TextesParHeureBoutEnBout, TheTextsAUserBringsInAnHourAreBounded) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult), AutoriseConsult);
    EXPECT_FALSE(TTransfertsBoutEnBout(lecteur).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()).empty());
    const TGUID liste = ServiceDistant<IServiceBasePubliee>(auteur, TGUID{})->IdentifiantReseauBasePubliee();
    ComPtr<IServiceClasse> classes = ServiceDistant<IServiceClasse>(auteur, liste);
    constexpr size_t Nom = 900 * 1024;
    for (char16_t c : {u'a', u'b', u'c'}) {
        uint32_t cree = 0;
        classes->Creer(String(Nom, c), false, cree);
        EXPECT_NE(cree, 0u);
    }
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(lecteur) == 3; }));
    const std::optional<ETexteTropLong> refus = RefusTextes([&] {
        uint32_t cree = 0;
        classes->Creer(String(Nom, u'd'), false, cree);
    });
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->Parametre, u"TailleMaxTextesParUtilisateurHeure");
    EXPECT_EQ(refus->Taille, int64_t(Nom));
    EXPECT_LT(refus->Maximum, int64_t(Nom)) << "what the user may still bring";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(lecteur), 3u) << "nothing committed";
    classes = nullptr;
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}
