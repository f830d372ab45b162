// The list edition window over the establishment kinds of a base served by a server in the test's
// process: what the user types on the creation line or over a line, and deletes, goes through the
// kinds' service (a logged-in client receives each commit); the refusals are said in boxes; the
// window's height follows its lines and holds against a window manager's resize; closing it with a
// line selected leaves that kind current.

#include "declarations/references/ServicesReferences.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "ui/bureau/tests/BureauEssai.h"
#include "ui/bureau/tests/PiloteBureau.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using namespace essai_bureau;

std::vector<std::string> g_messages;
std::deque<int32_t> g_reponses;
int32_t RepondreMessage(const String& AMessage, const String& ATitre, TypeGenreMessageSimple) {
    g_messages.push_back(ToUtf8(ATitre.empty() ? AMessage : ATitre + u" " + AMessage));
    if (g_reponses.empty()) return cReponseMessageSimpleOui;
    const int32_t r = g_reponses.front();
    g_reponses.pop_front();
    return r;
}

class ListeEditionBureau : public TBureauEssai {
protected:
    void SetUp() override {
        TBureauEssai::SetUp();
        g_messages.clear();
        g_reponses.clear();
        Pile = ComPtr<TPileGestionMessageSimple>(new TPileGestionMessageSimple(
            ComPtr<IGestionMessageSimple>(new TGestionMessageSimpleCallback(&RepondreMessage, false, nullptr)).get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        TBureauEssai::TearDown();
    }
    uint32_t Genre(const String& ALibelle) {
        uint32_t n = 0;
        Base()->GetService<IServiceGenreEtablissement>()->Creer(ALibelle, n);
        return n;
    }
    std::vector<std::string> Libelles() {
        std::vector<std::string> libelles;
        TXiGenreEtablissement* genres = Base()->XiGenreEtablissement();
        for (auto p = genres->IndexLibelle->GetEnumerator(); p.Suivant();)
            if (p.Numero() != genres->NumeroGenreVide()) libelles.push_back(ToUtf8(p.Article().Libelle));
        return libelles;
    }
    ComPtr<TPileGestionMessageSimple> Pile;
};

} // namespace

TEST_F(ListeEditionBureau, EntriesAreCreatedRenamedAndDeletedThroughTheService) {
    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);
    const std::vector<std::string> avant = Libelles();
    uint32_t choisi = 0;
    const bool choix = EditerGenresEtablissementEssai(Base(), [&](TPiloteListeEdition& P) {
        EXPECT_EQ(P.CaptionBouton(), "Quitter l'édition");
        EXPECT_TRUE(P.AvecLigneCreation());
        EXPECT_EQ(P.Lignes(), avant);

        P.Saisir(0, "  LYCEE HORTICOLE  ");
        EXPECT_EQ(g_messages, std::vector<std::string>{});
        std::vector<std::string> attendues = avant;
        attendues.push_back("LYCEE HORTICOLE");
        std::sort(attendues.begin(), attendues.end());
        EXPECT_EQ(P.Lignes(), attendues) << "trimmed, in the labels' order";
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; })) << "a client receives it";

        P.Saisir(0, "LYCEE HORTICOLE");
        EXPECT_EQ(g_messages, std::vector<std::string>{"Ce type d'établissement existe déjà."});
        EXPECT_EQ(P.Lignes(), attendues) << "nothing more";
        // A label of more than 25 characters pasted is refused whole, never cut.
        P.Coller(0, "LYCEE PROFESSIONNEL AGRICOLE");
        EXPECT_EQ(P.Lignes(), attendues) << "no kind of a cut label";

        const auto ligne = [&](const std::string& ALibelle) {
            const auto l = P.Lignes();
            return int(std::find(l.begin(), l.end(), ALibelle) - l.begin()) + 1;
        };
        P.Saisir(ligne("LYCEE HORTICOLE"), "LYCEE DU PAYSAGE");
        EXPECT_EQ(ligne("LYCEE HORTICOLE"), int(P.Lignes().size()) + 1) << "renamed";
        EXPECT_LE(ligne("LYCEE DU PAYSAGE"), int(P.Lignes().size()));

        g_messages.clear();
        P.Selectionner(ligne("COLLEGE"));
        P.Supprimer();
        EXPECT_EQ(g_messages, std::vector<std::string>{"Suppression impossible ! Ce type d'établissement est défini par défaut"});

        g_messages.clear();
        g_reponses = {7}; // no
        P.Selectionner(ligne("LYCEE DU PAYSAGE"));
        P.Supprimer();
        EXPECT_EQ(g_messages, std::vector<std::string>{"Confirmez-vous la suppression de ce type d'établissement ?"});
        EXPECT_LE(ligne("LYCEE DU PAYSAGE"), int(P.Lignes().size())) << "kept";
        P.Supprimer();
        EXPECT_EQ(P.Lignes(), avant) << "deleted on yes";

        P.Saisir(0, "CFA");
        P.Selectionner(ligne("CFA"));
        choisi = Base()->XiGenreEtablissement()->IndexLibelle->ChercherPremier(TypeGenreEtablissement{0, OCGE_Utilisateur, u"CFA"}, 1);
        P.Quitter();
    });
    EXPECT_TRUE(choix);
    ASSERT_NE(choisi, 0u);
    EXPECT_EQ(Base()->XiGenreEtablissement()->Courant().NumeroArticleCourant(), choisi) << "the caller finds the choice";
    std::vector<std::string> attendues = avant;
    attendues.push_back("CFA");
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(Libelles(), attendues);
}

TEST_F(ListeEditionBureau, TheHeightFollowsTheLinesAndTheTitleBandCancels) {
    const size_t deja = Libelles().size();
    struct Cas {
        size_t Genres;
        int Visibles;
    };
    for (const Cas& c : {Cas{3, 8}, Cas{10, 11}, Cas{40, 12}}) {
        for (size_t i = Libelles().size(); i < c.Genres; ++i) Genre(u"TYPE " + IntToStr(int64_t(100 + i)));
        ASSERT_GE(Libelles().size(), deja);
        if (Libelles().size() != c.Genres) continue; // the base's own kinds are more
        const bool choix = EditerGenresEtablissementEssai(Base(), [&](TPiloteListeEdition& P) {
            EXPECT_EQ(P.LignesVisibles(), c.Visibles) << c.Genres << " kinds and the creation line";
            EXPECT_EQ(P.CoupesApresRedimensionnement(100, 100), std::vector<std::string>{})
                << "a window manager's resize cuts nothing";
            P.Selectionner(1);
            P.FermerParLeTitre();
        });
        EXPECT_FALSE(choix) << "closed by the title band: cancelled";
    }
}

TEST_F(ListeEditionBureau, NouveauInTheSelectionWindowEditsTheKinds) {
    const std::vector<std::string> lignes = NouveauDepuisLaSelectionEssai(
        Base(), Libelles(), [&] { return Libelles(); },
        [](TPiloteListeEdition& P) {
            P.Saisir(0, "CFA");
            P.Quitter();
        });
    EXPECT_EQ(lignes, Libelles());
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), "CFA"), lignes.end());
}

TEST_F(ListeEditionBureau, WithoutTheRightsNoCreationLineAndDeleteIsInert) {
    Genre(u"CFA");
    DroitsListeEditionEssai(true, true);
    EditerGenresEtablissementEssai(Base(), [&](TPiloteListeEdition& P) {
        EXPECT_FALSE(P.AvecLigneCreation());
        EXPECT_EQ(P.Lignes(), Libelles()) << "one fixed row less";
        P.Selectionner(1);
        P.Supprimer();
        EXPECT_TRUE(g_messages.empty()) << "not even asked";
    });
    DroitsListeEditionEssai(false, false);
    EXPECT_EQ(Libelles().size(), 3u);
}
