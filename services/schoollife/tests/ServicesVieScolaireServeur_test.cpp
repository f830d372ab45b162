// The school-life services behind the data server, called by logged-in clients over real
// loopback connections: a grid entry of absences for several pupils and a lateness entry are each
// one commit the other logged-in client receives and a copy of the base file replays; refusals
// come back decoded with the base unchanged; a lateness reason named by national-file rows is
// deleted, the rows left without it.

#include "services/schoollife/tests/VieScolaireServicesEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class ServicesVieScolaireServeur : public essai_services::TServeurBaseEssai<TBaseVieScolaireEssai> {
protected:
    static uint32_t Pl(uint32_t S, uint32_t J, uint32_t C) { return TBaseVieScolaireEssai::Place(S, J, C); }
};

TEST_F(ServicesVieScolaireServeur, GridEntriesAreOneCommitEachReceivedAndReplayed) {
    const uint32_t malade = B.MotifAbsence(u"Malade"), famille = B.MotifAbsence(u"Famille");
    const uint32_t bus = B.MotifRetard(u"Bus");
    const uint32_t exacte = B.NouvelEleve(u"Exacte"), ouverte = B.NouvelEleve(u"Ouverte"),
                   libre = B.NouvelEleve(u"Libre");
    const uint32_t debut = Pl(3, 1, 0), fin = Pl(3, 1, 3);
    B.Absence(exacte, debut, fin, malade);
    B.Absence(ouverte, Pl(3, 0, 0), PlaceFinOuverte, malade);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    const uint32_t eleves[] = {exacte, ouverte, libre};
    Distant<IServiceAbsenceEleve>(auteur)->GererSaisiePourLesEleves(eleves, debut, fin, famille, false, false,
                                                                    0);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues + 1);
    EXPECT_GT(TailleBase(), taille) << "journaled";
    using T = std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>;
    EXPECT_EQ(B.Absences(exacte), (T{{debut, fin, famille}})) << "its reason changed";
    EXPECT_EQ(B.Absences(ouverte), (T{{Pl(3, 0, 0), Pl(3, 0, 9), malade},
                                      {debut, fin, famille},
                                      {Pl(3, 1, 4), PlaceFinOuverte, malade}}))
        << "cut around the entry, its open remainder kept";
    EXPECT_EQ(B.Absences(libre), (T{{debut, fin, famille}}));
    TXiAbsenceEleve* absences = B.Base()->XiAbsenceEleve();
    const uint32_t nouvelle = absences->AbsencesDEleve(libre).front();
    EXPECT_EQ(B.SuivisDe(nouvelle, GAR_Absence), 1u);
    EXPECT_EQ(B.LigneAbsence(nouvelle).DemiJourneesBulletin, 100) << "the morning, counted";
    EXPECT_EQ(B.SuivisDe(absences->AbsencesDEleve(ouverte).back(), GAR_Absence), 1u) << "the remainder's";

    Distant<IServiceRetard>(auteur)->GererPourLesEleves(std::span<const uint32_t>(&libre, 1), Pl(3, 2, 0),
                                                        bus, 10, 0);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; })) << "one commit";
    const uint32_t retard = B.Base()->XiRetard()->RetardDEleveALaPlace(libre, Pl(3, 2, 0));
    ASSERT_NE(retard, 0u);
    EXPECT_EQ(B.SuivisDe(retard, GAR_Retard), 1u);
    // The reason's exemption recounts its absences, the follow-up gets its comment, a lateness
    // reason is made: one commit each.
    Distant<IServiceMotifAbsenceEleve>(auteur)->ModifierDispense(malade, true);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; })) << "one commit";
    for (uint32_t n : absences->AbsencesDeMotif(malade)) EXPECT_EQ(B.LigneAbsence(n).DemiJourneesBulletin, 0);
    const uint32_t suivi =
        B.Base()->XiSuiviAbsenceRetard()->SuivisDEnregistrement(nouvelle, GAR_Absence).front();
    Distant<IServiceSuiviAbsenceRetard>(auteur)->ModifierCommentaire(suivi, u"Appel à la famille");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 4; })) << "one commit";
    uint32_t motifRetard = 0;
    Distant<IServiceMotifRetard>(auteur)->Creer(u"Grève", motifRetard);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 5; })) << "one commit";
    ASSERT_NE(motifRetard, 0u);
    // An array form over two pupils' absences: one commit, nil when every element succeeds.
    const uint32_t reglees[] = {nouvelle, absences->AbsencesDEleve(exacte).front()};
    EXPECT_FALSE(
        Distant<IServiceAbsenceEleve>(auteur)->ModifierReglementTableau(reglees, true, OOT_AnnulerSiErreur));
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 6; })) << "one commit";
    for (uint32_t n : reglees) {
        EXPECT_TRUE(B.LigneAbsence(n).Reglee);
        EXPECT_TRUE(B.LigneAbsence(n).VuVieScolaire);
    }
    EXPECT_FALSE(B.Base()->EnTransaction());

    auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiAbsenceEleve()->NombreArticles(), absences->NombreArticles());
    EXPECT_EQ(r->XiRetard()->NombreArticles(), B.Base()->XiRetard()->NombreArticles());
    EXPECT_EQ(r->XiSuiviAbsenceRetard()->NombreArticles(),
              B.Base()->XiSuiviAbsenceRetard()->NombreArticles());
    const uint32_t eleveRelu = r->XiEleve()->NumeroDeIdent(B.Base()->XiEleve()->IdentDeNumero(ouverte));
    const std::vector<uint32_t> relues = r->XiAbsenceEleve()->AbsencesDEleve(eleveRelu);
    ASSERT_EQ(relues.size(), 3u);
    EXPECT_EQ(r->XiAbsenceEleve()->GetArticleExistant(relues.back())->Contenu().PlaceFin, PlaceFinOuverte);
    const uint32_t suiviRelu =
        r->XiSuiviAbsenceRetard()->NumeroDeIdent(B.Base()->XiSuiviAbsenceRetard()->IdentDeNumero(suivi));
    ASSERT_NE(suiviRelu, 0u);
    EXPECT_EQ(r->XiSuiviAbsenceRetard()->GetArticleExistant(suiviRelu)->Contenu().Commentaire,
              u"Appel à la famille");
    EXPECT_EQ(r->XiMotifRetard()->NombreArticles(), B.Base()->XiMotifRetard()->NombreArticles());
}

TEST_F(ServicesVieScolaireServeur, RefusalsComeBackDecodedAndChangeNothing) {
    const uint32_t malade = B.MotifAbsence(u"Malade");
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t supprimee = B.Absence(eleve, Pl(3, 1, 0), Pl(3, 1, 3), malade);
    const uint32_t identSupprimee = B.Base()->XiAbsenceEleve()->IdentDeNumero(supprimee);
    TypeProfesseur p{};
    B.Base()->XiProfesseur()->RemplirArticleDefaut(p);
    p.Nom = u"Martin";
    p.Ident = 5000; // an ident no pupil holds
    B.Base()->XiProfesseur()->CreerArticleSansControle(p);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceAbsenceEleve> brut = Distant<IServiceAbsenceEleve>(auteur, true);

    // Another client deletes the absence first.
    essaitcp::Traiter(50);
    const size_t avant = Notifications(autre);
    Distant<IServiceAbsenceEleve>(autre)->Supprimer(supprimee);
    ASSERT_TRUE(essaitcp::Attendre(
        [&] { return Notifications(auteur) >= 1 && !B.Base()->XiAbsenceEleve()->Existe(supprimee); }));
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    EXPECT_GE(vues, avant);
    const uintmax_t taille = TailleBase();
    const uint32_t nombreAbsences = B.Base()->XiAbsenceEleve()->NombreArticles();
    const uint32_t nombreRetards = B.Base()->XiRetard()->NombreArticles();

    const uint32_t identEleve = B.Base()->XiEleve()->IdentDeNumero(eleve);
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas cas[] = {
        {"a consulting user's grid entry",
         [&] {
             Distant<IServiceAbsenceEleve>(lecteur)->GererSaisiePourLesEleves(
                 std::span<const uint32_t>(&eleve, 1), Pl(3, 2, 0), Pl(3, 2, 1), 0, false, false, 0);
         }},
        {"a consulting user's lateness",
         [&] {
             uint32_t n = 0;
             Distant<IServiceRetard>(lecteur)->Creer(eleve, Pl(3, 2, 0), 0, 5, 0, n);
         }},
        {"an unknown pupil",
         [&] {
             const uint32_t inconnu = 999999;
             brut->GererSaisiePourLesEleves(std::span<const uint32_t>(&inconnu, 1), Pl(3, 2, 0), Pl(3, 2, 1),
                                            0, false, false, 0);
         }},
        {"a teacher's ident for a pupil",
         [&] {
             const uint32_t prof = 5000;
             uint32_t n = 0;
             Distant<IServiceRetard>(auteur, true)->Creer(prof, Pl(3, 2, 0), 0, 5, 0, n);
         }},
        {"an absence another client just deleted", [&] { brut->ModifierReglement(identSupprimee, true); }},
        {"an unknown reason in a grid entry",
         [&] {
             brut->GererSaisiePourLesEleves(std::span<const uint32_t>(&identEleve, 1), Pl(3, 2, 0),
                                            Pl(3, 2, 1), 999999, false, false, 0);
         }},
        {"a grid entry ending before it starts",
         [&] {
             brut->GererSaisiePourLesEleves(std::span<const uint32_t>(&identEleve, 1), Pl(3, 2, 1),
                                            Pl(3, 2, 0), 0, false, false, 0);
         }},
        {"a grid entry with an open end",
         [&] {
             brut->GererSaisiePourLesEleves(std::span<const uint32_t>(&identEleve, 1), Pl(3, 2, 1),
                                            PlaceFinOuverte, 0, false, false, 0);
         }},
        {"a follow-up copy of a genre beyond its range",
         [&] {
             Distant<IServiceSuiviAbsenceRetard>(auteur, true)
                 ->DupliquerFils(TypeGenreAbsenceRetard(9), 1, 2);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiAbsenceEleve()->NombreArticles(), nombreAbsences);
    EXPECT_EQ(B.Base()->XiRetard()->NombreArticles(), nombreRetards);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesVieScolaireServeur, APupilsDeletionTakesItsAbsencesLatenessAndFollowUpsInOneCommit) {
    const uint32_t eleve = B.NouvelEleve(u"Parti"), reste = B.NouvelEleve(u"Reste");
    const uint32_t eleves[] = {eleve, reste};
    B.Service<IServiceAbsenceEleve>()->GererSaisiePourLesEleves(eleves, Pl(3, 1, 0), Pl(3, 1, 3), 0, false,
                                                                false, 0);
    uint32_t retard = 0;
    B.Service<IServiceRetard>()->Creer(eleve, Pl(3, 2, 0), 0, 5, 0, retard);
    const uint32_t absence = B.Base()->XiAbsenceEleve()->AbsencesDEleve(eleve).front();
    ASSERT_EQ(B.SuivisDe(absence, GAR_Absence), 1u);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    Distant<IServiceEleve>(auteur)->Supprimer(eleve, false);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_FALSE(B.Base()->XiEleve()->Existe(eleve));
    EXPECT_FALSE(B.Base()->XiAbsenceEleve()->Existe(absence));
    EXPECT_FALSE(B.Base()->XiRetard()->Existe(retard));
    EXPECT_EQ(B.SuivisDe(absence, GAR_Absence), 0u);
    EXPECT_EQ(B.SuivisDe(retard, GAR_Retard), 0u);
    EXPECT_EQ(B.Absences(reste).size(), 1u) << "the other pupil keeps his";
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A school that imported its pupils' national-file lateness could never delete a lateness reason
// those rows named: 'Tentative de suppression d'un article référencé'.
TEST_F(ServicesVieScolaireServeur, ALatenessReasonNamedByNationalFileRowsIsDeletedInOneCommit) {
    TBaseXiBrv* b = B.Base();
    const uint32_t bus = B.MotifRetard(u"Bus scolaire en retard (ligne d'Évian)"),
                   neige = B.MotifRetard(u"Neige");
    const uint32_t eleve = B.NouvelEleve(u"D'Aubigné");
    uint32_t retard = 0, gepBus = 0, gepNeige = 0;
    B.Service<IServiceRetard>()->Creer(eleve, Pl(3, 1, 0), bus, 20, 0, retard);
    B.Service<IServiceAbsenceFormatGEP>()->CreerRetard(eleve, bus, EncodeDate(2025, 9, 16),
                                                       EncodeDate(2025, 9, 16), 3, gepBus);
    B.Service<IServiceAbsenceFormatGEP>()->CreerRetard(eleve, neige, EncodeDate(2025, 9, 17),
                                                       EncodeDate(2025, 9, 17), 1, gepNeige);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    const String refus = MessageDuRefus([&] { Distant<IServiceMotifRetard>(auteur)->Supprimer(bus); });
    EXPECT_TRUE(refus.empty()) << ToUtf8(refus);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_FALSE(b->XiMotifRetard()->Existe(bus));
    const auto gep = [&](uint32_t N) { return b->XiAbsenceFormatGEP()->GetArticleExistant(N)->Contenu(); };
    EXPECT_EQ(gep(gepBus).NumeroMotif, 0u);
    EXPECT_EQ(gep(gepBus).NbRetards, 3u) << "nothing else of the row changes";
    EXPECT_EQ(gep(gepNeige).NumeroMotif, neige) << "another reason's row keeps it";
    EXPECT_EQ(b->XiRetard()->GetArticleExistant(retard)->Contenu().NumeroMotif, 0u);
    EXPECT_EQ(b->XiRetard()->GetArticleExistant(retard)->Contenu().Duree, 20u);
    EXPECT_FALSE(b->EnTransaction());

    auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiMotifRetard()->NombreArticles(), b->XiMotifRetard()->NombreArticles());
    const uint32_t relu =
        r->XiAbsenceFormatGEP()->NumeroDeIdent(b->XiAbsenceFormatGEP()->IdentDeNumero(gepBus));
    ASSERT_NE(relu, 0u);
    EXPECT_EQ(r->XiAbsenceFormatGEP()->GetArticleExistant(relu)->Contenu().NumeroMotif, 0u);
}

} // namespace
