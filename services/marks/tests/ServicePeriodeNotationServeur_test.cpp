// Grading periods behind the data server: a period created with its links to every teaching
// service and class, redated, given a coefficient set, a pupil's set and a general coefficient,
// and deleted with what hangs on it (its appraisals; its council sessions moved to the whole-year period), each call one commit the other client receives and a copy replays;
// refusals come back with the base unchanged.

#include "declarations/assessment/ServicesCoefficients.h"
#include "declarations/assessment/ServicesNotesEleves.h"
#include "services/appraisals/ServiceAppreciation.h"
#include "services/marks/tests/NotesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/marks/TableBrv_Appreciation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableBrv_SessionConseil.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace essai_serveur;

// The marks' base with the appraisals' service, which a period's deletion calls.
struct TBasePeriodesNotationEssai : TBaseNotesEssai {
    TBasePeriodesNotationEssai() { TServiceInvocable::Creer<TServiceAppreciation>(Liste.get(), Base()); }
};

class ServicePeriodeNotationServeur : public essai_services::TServeurBaseEssai<TBasePeriodesNotationEssai> {};

} // namespace

TEST_F(ServicePeriodeNotationServeur, APeriodIsCreatedWithItsLinksAndDeletedWithThemInOneCommitEach) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServicePeriodeNotation> periodes = Distant<IServicePeriodeNotation>(auteur);
    ComPtr<IServiceDevoir> devoirs = Distant<IServiceDevoir>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };

    uint32_t periode = 0;
    // A semester keeps its semester and leaves the trimester blank.
    periodes->Creer(u"Examens", u"EX", TypeGenreNotation::Semestrielle, Trimestre3, Semestre2, true, periode);
    ASSERT_TRUE(unCommit());
    const TypePeriodeNotation creee = b->XiPeriodeNotation()->GetArticleExistant(periode)->Contenu();
    EXPECT_EQ(creee.InfosPeriodeNotation.NotationSemestrielle, Semestre2);
    EXPECT_EQ(creee.InfosPeriodeNotation.NotationTrimestrielle, TypePeriodeDeNotation{}.NotationTrimestrielle);
    EXPECT_EQ(creee.OrigineCreation, OCPN_Utilisateur);
    EXPECT_NE(b->XiRelationPeriodeNotationService()->NumeroDeRelation(periode, B.Maths), 0u);
    EXPECT_NE(b->XiRelationPeriodeNotationService()->NumeroDeRelation(periode, B.Physique), 0u);
    EXPECT_NE(b->XiRelationPeriodeNotationClasse()->NumeroDeRelation(B.Classe, periode), 0u);

    // An end before the start is taken as sent.
    periodes->ModifierDateDebut(periode, TDateTime(45100.0));
    ASSERT_TRUE(unCommit());
    periodes->ModifierDateFin(periode, TDateTime(45050.0));
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(double(b->XiPeriodeNotation()->GetArticleExistant(periode)->Contenu().DateFin), 45050.0);

    // One assignment has the period as main period, another as secondary.
    const std::vector<uint32_t> maths{B.Maths}, principale{periode}, aucune{0}, t1{B.Trimestre(0)};
    uint32_t principal = 0, secondaire = 0;
    devoirs->Creer(B.Maths, TDateTime(45000.0), 256, false, false, false, u"", 5120, false, TDateTime(45000.0), 1,
                   maths, principale, aucune, principal);
    ASSERT_TRUE(unCommit());
    devoirs->Creer(B.Maths, TDateTime(45001.0), 256, false, false, false, u"", 5120, false, TDateTime(45001.0), 1,
                   maths, t1, principale, secondaire);
    ASSERT_TRUE(unCommit());

    // A coefficient set of the period with a pupil following it, a general coefficient of the
    // period outside any set: each one commit, all taken with the period.
    uint32_t jeu = 0, coefficient = 0;
    Distant<IServiceJeuCoefficient>(auteur)->Creer(B.Classe, u"Renforcé", periode, jeu);
    ASSERT_TRUE(unCommit());
    Distant<IServiceRelationEleveJeuCoefficient>(auteur)->SwitcherJeuCoefficientEleve(B.Eleves[0], periode);
    ASSERT_TRUE(unCommit());
    EXPECT_NE(b->XiRelationEleveJeuCoefficient()->NumeroDeRelation(B.Eleves[0], periode), 0u)
        << "the class's only set given";
    const uint32_t latin = B.NouvelleMatiere(u"LATIN");
    essaitcp::Traiter(50);
    attendues = Notifications(autre); // the row written beside the server
    Distant<IServiceCoefficientGeneral>(auteur)->Creer(latin, 0, 0, B.Classe, 512, periode, coefficient);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(b->XiCoefficientGeneral()->GetArticleExistant(coefficient)->Contenu().NumeroPeriodeNotation, periode);

    // A council session of the period stays, moved to the whole-year period.
    TypeSessionConseil s{};
    b->XiSessionConseil()->RemplirArticleDefaut(s);
    s.NumeroPeriodeNotation = periode;
    s.JoursDansSession = 1;
    s.PlacesDansSession = 1;
    const uint32_t session = b->XiSessionConseil()->CreerArticle(s);
    // A pupil's appraisal of the period goes with it.
    TypeAppreciation appreciation{};
    b->XiAppreciation()->RemplirArticleDefaut(appreciation);
    appreciation.NumeroEleve = B.Eleves[0];
    appreciation.NumeroClasse = B.Classe;
    appreciation.NumeroService = B.Maths;
    appreciation.NumeroPeriodeNotation = periode;
    appreciation.Intitule = u"Sérieux";
    b->XiAppreciation()->CreerArticle(appreciation);
    essaitcp::Traiter(50);
    attendues = Notifications(autre); // the row written beside the server

    periodes->Supprimer(periode);
    ASSERT_TRUE(unCommit()) << "the whole cascade in one commit";
    EXPECT_FALSE(b->XiPeriodeNotation()->Existe(periode));
    ASSERT_TRUE(b->XiSessionConseil()->Existe(session));
    EXPECT_EQ(b->XiSessionConseil()->GetArticleExistant(session)->Contenu().NumeroPeriodeNotation,
              b->XiPeriodeNotation()->GetPeriodeOfficielle(PeriodeContinue));
    EXPECT_TRUE(b->XiRelationDevoirService()->RelationsDuDevoir(principal).empty());
    const std::vector<uint32_t> gardes = b->XiRelationDevoirService()->RelationsDuDevoir(secondaire);
    ASSERT_EQ(gardes.size(), 1u);
    EXPECT_EQ(b->XiRelationDevoirService()->GetArticleExistant(gardes[0])->Contenu().NumeroPeriodeNotationSecondaire,
              0u);
    EXPECT_EQ(b->XiRelationPeriodeNotationService()->NumeroDeRelation(periode, B.Maths), 0u);
    EXPECT_EQ(b->XiRelationPeriodeNotationClasse()->NumeroDeRelation(B.Classe, periode), 0u);
    EXPECT_EQ(b->XiJeuCoefficient()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiRelationEleveJeuCoefficient()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiCoefficientGeneral()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiAppreciation()->NombreArticles(), 0u);
    EXPECT_FALSE(b->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiPeriodeNotation()->NombreArticles(), b->XiPeriodeNotation()->NombreArticles());
    EXPECT_EQ(r->XiRelationDevoirService()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiDevoir()->NombreArticles(), 2u);
}

TEST_F(ServicePeriodeNotationServeur, RefusalsComeBackAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    const uint32_t trimestre = B.Trimestre(0);
    uint32_t ajoutee = 0;
    B.Service<IServicePeriodeNotation>()->Creer(u"Conseils", u"CO", TypeGenreNotation::Aucun, Trimestre1, Semestre1,
                                               true, ajoutee);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServicePeriodeNotation> periodes = Distant<IServicePeriodeNotation>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uint32_t nombre = b->XiPeriodeNotation()->NombreArticles();
    const std::vector<uint32_t> un{ajoutee};
    // Whole records as a peer may send them, each with one value beyond its enumeration.
    auto hors = [&](auto AChangement) {
        return [&, AChangement] {
            TypePeriodeNotation p = b->XiPeriodeNotation()->GetArticleExistant(ajoutee)->Contenu();
            AChangement(p);
            periodes->Modifier(ajoutee, p);
        };
    };
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } cas[] = {
        {"renaming a predefined trimester", [&] { periodes->ModifierLibelle(trimestre, u"Autre"); }},
        {"deleting a predefined trimester", [&] { periodes->Supprimer(trimestre); }},
        {"a consulting user's period",
         [&] {
             uint32_t n;
             Distant<IServicePeriodeNotation>(lecteur)->Creer(u"X", u"X", TypeGenreNotation::Aucun, Trimestre1,
                                                             Semestre1, true, n);
         }},
        {"an option beyond its enumeration",
         [&] { periodes->ModifierDateFinTableau(un, TDateTime(45000.0), TypeOptionOperationTableau(7)); }},
        {"an unknown coefficient set", [&] { Distant<IServiceJeuCoefficient>(auteur, true)->Supprimer(999999); }},
        {"a pupils' set of no set and no link",
         [&] { Distant<IServiceRelationEleveJeuCoefficient>(auteur)->ModifierJeuCoefficientEleve(B.Eleves[0], 0, ajoutee); }},
        {"a kind beyond its enumeration",
         [&] {
             uint32_t n;
             periodes->Creer(u"X", u"X", TypeGenreNotation(9), Trimestre1, Semestre1, true, n);
         }},
        {"a whole record of a kind beyond its enumeration",
         hors([](TypePeriodeNotation& p) { p.InfosPeriodeNotation.GenreNotation = TypeGenreNotation(9); })},
        {"a whole record of a trimester beyond its enumeration",
         hors([](TypePeriodeNotation& p) { p.InfosPeriodeNotation.NotationTrimestrielle = TypeNotationTrimestrielle(3); })},
        {"a whole record of a semester beyond its enumeration",
         hors([](TypePeriodeNotation& p) { p.InfosPeriodeNotation.NotationSemestrielle = TypeNotationSemestrielle(2); })},
        {"a whole record of an origin beyond its enumeration",
         hors([](TypePeriodeNotation& p) { p.OrigineCreation = TypeOrigineCreationPeriodeNotation(40); })},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(b->XiPeriodeNotation()->NombreArticles(), nombre);
    EXPECT_NE(b->XiPeriodeNotation()->GetArticleExistant(trimestre)->Contenu().Libelle, u"Autre");
    EXPECT_NE(b->XiRelationPeriodeNotationClasse()->NumeroDeRelation(B.Classe, ajoutee), 0u);
    const TypePeriodeNotation gardee = b->XiPeriodeNotation()->GetArticleExistant(ajoutee)->Contenu();
    EXPECT_EQ(gardee.InfosPeriodeNotation, (TypePeriodeDeNotation{TypeGenreNotation::Aucun, Trimestre1, Semestre1}));
    EXPECT_EQ(gardee.OrigineCreation, OCPN_Utilisateur);
    // The predefined trimester's dates still change.
    periodes->ModifierDateDebut(trimestre, TDateTime(45005.0));
    EXPECT_EQ(double(b->XiPeriodeNotation()->GetArticleExistant(trimestre)->Contenu().DateDebut), 45005.0);
    EXPECT_FALSE(b->EnTransaction());
}

