// The punishment services behind the data server, called by logged-in clients over real loopback
// connections: a punishment with its schedule and file, an exclusion click, a postponement and a
// deletion with its schedule are each one commit the other logged-in client receives, and a copy
// of the base file replays them; refusals come back decoded with the base unchanged; a pupil's
// deletion takes his punishments with their schedules.

#include "services/schoollife/tests/PunitionsEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class ServicesPunitionsServeur : public essai_services::TServeurBaseEssai<TBasePunitionsEssai> {
protected:
    static uint32_t Pl(uint32_t S, uint32_t J, uint32_t C) { return TBaseVieScolaireEssai::Place(S, J, C); }
};

TEST_F(ServicesPunitionsServeur, APunishmentAnExclusionClickAndAPostponementAreOneCommitEachAndReplayed) {
    TBaseXiBrv* b = B.Base();
    const uint32_t violence = B.Objet(u"Violence", true), insolence = B.Objet(u"Insolence", false);
    const uint32_t eleve = B.NouvelEleve(u"Puni"), exclu = B.NouvelEleve(u"Exclu");
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    TypePunition p{};
    b->XiPunition()->RemplirArticleDefaut(p);
    p.NumeroEleve = eleve;
    p.NumeroNaturePunition = B.Nature(OCNP_Pre_Retenue);
    p.PlaceDemandee = Pl(3, 1, 8);
    p.DureePunition = 120;
    p.NumeroObjetDossier = violence;
    uint32_t punition = 0;
    Distant<IServicePunition>(auteur)->CreerSurModele(p, false, 0, punition);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues + 1);
    EXPECT_GT(TailleBase(), taille) << "journaled";
    ASSERT_TRUE(b->XiPunition()->Existe(punition));
    const std::vector<uint32_t> programmations =
        b->XiProgrammationPunition()->ProgrammationsDePunition(punition);
    ASSERT_EQ(programmations.size(), 1u);
    EXPECT_DOUBLE_EQ(double(B.LigneProgrammation(programmations[0]).DureeExecution), 120.0 / 1440.0);
    EXPECT_EQ(B.ElementsDePunition(punition).size(), 1u) << "its file";

    Distant<IServicePunition>(auteur)->GererExclusionDeCoursPourLesEleves(
        std::span<const uint32_t>(&exclu, 1), Pl(3, 2, 1), 0, insolence, 0, false);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; })) << "one commit";
    using T = std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>;
    EXPECT_EQ(B.Exclusions(exclu), (T{{Pl(3, 2, 1), 1, insolence}}));
    const uint32_t exclusion = b->XiPunition()->PunitionsDEleve(exclu).front();
    EXPECT_EQ(b->XiProgrammationPunition()->ProgrammationsDePunition(exclusion).size(), 1u);

    uint32_t report = 0;
    Distant<IServiceReportPunition>(auteur)->Creer(EncodeDate(2025, 10, 22), report);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; })) << "one commit";
    Distant<IServiceProgrammationPunition>(auteur)->ModifierReportPunition(programmations[0], report);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 4; })) << "one commit";
    EXPECT_EQ(B.LigneProgrammation(programmations[0]).NumeroReportPunition, report);
    EXPECT_FALSE(b->EnTransaction());

    auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiPunition()->NombreArticles(), 2u);
    EXPECT_EQ(r->XiProgrammationPunition()->NombreArticles(), 2u);
    EXPECT_EQ(r->XiReportPunition()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiElementDossier()->NombreArticles(), b->XiElementDossier()->NombreArticles());
    const uint32_t relue1 = r->XiPunition()->NumeroDeIdent(b->XiPunition()->IdentDeNumero(punition));
    ASSERT_NE(relue1, 0u);
    const std::vector<uint32_t> siennes = r->XiProgrammationPunition()->ProgrammationsDePunition(relue1);
    ASSERT_EQ(siennes.size(), 1u);
    EXPECT_NE(r->XiProgrammationPunition()->GetArticleExistant(siennes[0])->Contenu().NumeroReportPunition,
              0u);

    // The exclusion's deletion takes its schedule in the same commit.
    const uint32_t sienne = b->XiProgrammationPunition()->ProgrammationsDePunition(exclusion).front();
    Distant<IServicePunition>(auteur)->Supprimer(exclusion);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 5; })) << "one commit";
    EXPECT_FALSE(b->XiPunition()->Existe(exclusion));
    EXPECT_FALSE(b->XiProgrammationPunition()->Existe(sienne));
    EXPECT_FALSE(b->EnTransaction());
}

TEST_F(ServicesPunitionsServeur, RefusalsComeBackDecodedAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t retenue = B.Nature(OCNP_Pre_Retenue);
    const uint32_t supprimee = B.Punition(eleve, retenue, Pl(3, 1, 0), 60);
    const uint32_t identSupprimee = b->XiPunition()->IdentDeNumero(supprimee);
    TypeProfesseur prof{};
    b->XiProfesseur()->RemplirArticleDefaut(prof);
    prof.Nom = u"Martin";
    prof.Ident = 5000; // an ident no pupil holds
    b->XiProfesseur()->CreerArticleSansControle(prof);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServicePunition> brut = Distant<IServicePunition>(auteur, true);

    // Another client deletes the punishment first.
    essaitcp::Traiter(50);
    Distant<IServicePunition>(autre)->Supprimer(supprimee);
    ASSERT_TRUE(essaitcp::Attendre(
        [&] { return Notifications(auteur) >= 1 && !b->XiPunition()->Existe(supprimee); }));
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t punitions = b->XiPunition()->NombreArticles();
    const uint32_t programmations = b->XiProgrammationPunition()->NombreArticles();

    const uint32_t identEleve = b->XiEleve()->IdentDeNumero(eleve);
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas cas[] = {
        {"a consulting user's punishment",
         [&] {
             TypePunition p{};
             b->XiPunition()->RemplirArticleDefaut(p);
             p.NumeroEleve = eleve;
             p.NumeroNaturePunition = retenue;
             uint32_t n = 0;
             Distant<IServicePunition>(lecteur)->CreerSurModele(p, false, 0, n);
         }},
        {"a consulting user's exclusion click",
         [&] {
             Distant<IServicePunition>(lecteur)->GererExclusionDeCoursPourLesEleves(
                 std::span<const uint32_t>(&eleve, 1), Pl(3, 2, 0), 0, 0, 0, false);
         }},
        {"a consulting user's postponement",
         [&] {
             uint32_t n = 0;
             Distant<IServiceReportPunition>(lecteur)->Creer(EncodeDate(2025, 10, 22), n);
         }},
        {"an unknown pupil",
         [&] {
             const uint32_t inconnu = 999999;
             brut->GererExclusionDeCoursPourLesEleves(std::span<const uint32_t>(&inconnu, 1), Pl(3, 2, 0), 0,
                                                      0, 0, false);
         }},
        {"a teacher's ident for a pupil",
         [&] {
             const uint32_t ident = 5000;
             brut->GererExclusionDeCoursPourLesEleves(std::span<const uint32_t>(&ident, 1), Pl(3, 2, 0), 0, 0,
                                                      0, false);
         }},
        {"a punishment another client just deleted",
         [&] { brut->ModifierCirconstance(identSupprimee, u"Bruit"); }},
        {"a schedule of that punishment",
         [&] {
             uint32_t n = 0;
             Distant<IServiceProgrammationPunition>(auteur, true)->Creer(identSupprimee, n);
         }},
        {"an unknown motif in a click",
         [&] {
             brut->GererExclusionDeCoursPourLesEleves(std::span<const uint32_t>(&identEleve, 1), Pl(3, 2, 0),
                                                      0, 999999, 0, false);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiPunition()->NombreArticles(), punitions);
    EXPECT_EQ(b->XiProgrammationPunition()->NombreArticles(), programmations);
    EXPECT_FALSE(b->EnTransaction());
}

// A detention postponed, then postponed again: the first postponement goes with the second link,
// in the same commit, unless another session still has it; the punishment's deletion then leaves
// no postponement behind.
TEST_F(ServicesPunitionsServeur, ASessionPostponedAgainDropsThePostponementItReplaces) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"Reporté");
    const uint32_t punition = B.Punition(eleve, B.Nature(OCNP_Pre_Retenue), Pl(3, 2, 8), 120);
    const uint32_t seance = B.Programmation(punition), autreSeance = B.Programmation(punition);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    ComPtr<IServiceReportPunition> reports = Distant<IServiceReportPunition>(auteur);
    ComPtr<IServiceProgrammationPunition> seances = Distant<IServiceProgrammationPunition>(auteur);
    const auto reporter = [&](uint32_t ASeance, TDateTime ADate) {
        uint32_t r = 0;
        reports->Creer(ADate, r);
        seances->ModifierReportPunition(ASeance, r);
        return r;
    };

    const uint32_t premier = reporter(seance, EncodeDate(2025, 10, 22));
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);
    uint32_t second = 0;
    reports->Creer(EncodeDate(2025, 10, 29), second);
    seances->ModifierReportPunition(seance, second);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) == vues + 2; }));
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(temoin), vues + 2) << "the link and the drop are one commit";
    EXPECT_EQ(B.LigneProgrammation(seance).NumeroReportPunition, second);
    EXPECT_FALSE(b->XiReportPunition()->Existe(premier)) << "named by nothing any more";

    // Shared by the other session, the replaced postponement stays with it; the same one again
    // changes nothing.
    seances->ModifierReportPunition(autreSeance, second);
    const uint32_t troisieme = reporter(seance, EncodeDate(2025, 11, 5));
    seances->ModifierReportPunition(seance, troisieme);
    EXPECT_TRUE(b->XiReportPunition()->Existe(second));
    EXPECT_EQ(B.LigneProgrammation(autreSeance).NumeroReportPunition, second);
    EXPECT_TRUE(b->XiReportPunition()->Existe(troisieme));

    Distant<IServicePunition>(auteur)->Supprimer(punition);
    EXPECT_EQ(b->XiProgrammationPunition()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiReportPunition()->NombreArticles(), 0u) << "no postponement left naming nothing";
    EXPECT_FALSE(b->EnTransaction());
    auto relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiReportPunition()->NombreArticles(), 0u);
}

TEST_F(ServicesPunitionsServeur, APupilsDeletionTakesItsPunishmentsWithTheirSchedulesInOneCommit) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"Parti"), reste = B.NouvelEleve(u"Reste");
    const uint32_t retenue = B.Nature(OCNP_Pre_Retenue);
    const uint32_t punition = B.Punition(eleve, retenue, Pl(3, 1, 0), 60);
    const uint32_t programmation = B.Programmation(punition);
    const uint32_t autre = B.Punition(reste, retenue, Pl(3, 1, 0), 60);
    uint32_t retard = 0;
    B.Service<IServiceRetard>()->Creer(eleve, Pl(3, 2, 0), 0, 5, 0, retard);
    B.Service<IServiceRetard>()->ModifierPunition(retard, punition);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    Distant<IServiceEleve>(auteur)->Supprimer(eleve, false);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) == vues + 1; })) << "one commit";
    EXPECT_FALSE(b->XiEleve()->Existe(eleve));
    EXPECT_FALSE(b->XiPunition()->Existe(punition));
    EXPECT_FALSE(b->XiProgrammationPunition()->Existe(programmation));
    EXPECT_FALSE(b->XiRetard()->Existe(retard));
    EXPECT_TRUE(b->XiPunition()->Existe(autre)) << "the other pupil keeps his";
    EXPECT_FALSE(b->EnTransaction());
}

} // namespace
