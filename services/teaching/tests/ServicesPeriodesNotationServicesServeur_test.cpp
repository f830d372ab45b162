// The marking-period settings of teaching services and the pupils' bonuses behind the data
// server, called by logged-in clients over real loopback connections: each modifying call is one
// commit the other client receives and the base file's journal replays; switching a period on or
// off carried to the service's other kinds of period (closed ones left alone), its sub-services
// and the group services of attached class parts; refusals come back with the base unchanged.

#include "foundation/rtl/Format.h"
#include "declarations/classes/ServicesClasses.h"
#include "foundation/rtl/Format.h"
#include "services/teaching/tests/PeriodesNotationEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

using namespace essai_serveur;
using GN = TypeGenreNotation;

// The official periods in their slots: three trimesters, two semesters, the whole year.
enum : size_t { PerT1, PerT2, PerT3, PerS1, PerS2, PerAC };
using TypeActivites = std::array<bool, 6>;

class ServicesPeriodesNotationServicesServeur
    : public essai_services::TServeurBaseEssai<TBasePeriodesNotationEssai> {
protected:
    // The service's links to the six official periods, with these activities.
    std::array<uint32_t, 6> Liens(uint32_t AService, const TypeActivites& AActives) {
        std::array<uint32_t, 6> liens{};
        for (size_t i = 0; i < liens.size(); ++i) liens[i] = B.LienService(AService, B.Officielle(uint32_t(i)), AActives[i]);
        return liens;
    }
    TypeActivites Activites(const std::array<uint32_t, 6>& ALiens) const {
        TypeActivites a{};
        for (size_t i = 0; i < a.size(); ++i) a[i] = B.Actif(ALiens[i]);
        return a;
    }
};

} // namespace

TEST_F(ServicesPeriodesNotationServicesServeur, SettingsAndBonusesInOneCommitEachAndReplayed) {
    const uint32_t classe = B.ClasseNotee(u"ESSAI 6A", GN::Trimestrielle);
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t service = B.ServiceDe(maths, classe, 0);
    const uint32_t eleve = B.NouvelEleve(u"Martin");
    const std::array<uint32_t, 6> liens = Liens(service, {true, true, true, false, false, true});
    TypeECTSEleve credits{B.Base()->XiECTSEleve()->ProchainIdent(), eleve, liens[PerT2], 3};
    B.Base()->XiECTSEleve()->CreerArticleSansControle(credits);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationPeriodeNotationService> reglages = Distant<IServiceRelationPeriodeNotationService>(auteur);
    ComPtr<IServiceRelationEleveService> bonus = Distant<IServiceRelationEleveService>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };
    TXiRelationPeriodeNotationService* t = B.Base()->XiRelationPeriodeNotationService();

    uint32_t annee = 0;
    reglages->Creer(0, service, annee);
    ASSERT_TRUE(unCommit());
    TypeRelationPeriodeNotationService vierge{};
    t->RemplirArticleDefaut(vierge);
    const TypeRelationPeriodeNotationService cree = t->GetArticleExistant(annee)->Contenu();
    EXPECT_TRUE(cree.PeriodeActive);
    EXPECT_EQ(cree.CoefficientService, vierge.CoefficientService);
    reglages->ModifierCoefficientService(annee, 512);
    ASSERT_TRUE(unCommit());
    reglages->ModifierArrondi(annee, Type_Arrondi::DemiPointLePlusProche);
    ASSERT_TRUE(unCommit());
    reglages->ModifierNombreECTS(annee, 6);
    ASSERT_TRUE(unCommit());
    reglages->ModifierAvecBonus(liens[PerT1], true);
    ASSERT_TRUE(unCommit());
    TypeRelationPeriodeNotationService modele = t->GetArticleExistant(liens[PerT2])->Contenu();
    modele.CoefficientNoteHaute = 300;
    modele.Ident = 12345;
    reglages->Modifier(liens[PerT2], modele);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(t->GetArticleExistant(liens[PerT2])->Contenu().CoefficientNoteHaute, 300);
    EXPECT_NE(t->GetArticleExistant(liens[PerT2])->Contenu().Ident, 12345u) << "the link keeps its ident";
    // The last active trimester switched off takes the whole year with it, in one commit.
    reglages->ModifierPeriodeActive(liens[PerT1], false);
    ASSERT_TRUE(unCommit());
    reglages->ModifierPeriodeActive(liens[PerT2], false);
    ASSERT_TRUE(unCommit());
    reglages->InverserActivitePeriode(liens[PerT3]);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(Activites(liens), (TypeActivites{false, false, false, false, false, false}));

    uint32_t b1 = 0;
    bonus->Creer(eleve, liens[PerT1], 2, b1);
    ASSERT_TRUE(unCommit());
    bonus->ModifierBonus(b1, 3);
    ASSERT_TRUE(unCommit());
    bonus->ModifierRelationPeriodeNotationService(b1, liens[PerT2]);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.Base()->XiRelationEleveService()->GetArticleExistant(b1)->Contenu().Bonus, 3);
    // The link goes with the pupils' bonuses and credits on it, in one commit.
    reglages->Supprimer(liens[PerT2]);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.Base()->XiRelationEleveService()->NombreArticles(), 0u);
    EXPECT_EQ(B.Base()->XiECTSEleve()->NombreArticles(), 0u);
    const std::vector<uint32_t> deux{liens[PerT3], annee};
    EXPECT_FALSE(reglages->SupprimerTableau(deux, OOT_ContinuerSiErreur));
    ASSERT_TRUE(unCommit());
    EXPECT_FALSE(reglages->SupprimerTableau(std::vector<uint32_t>{}, OOT_ContinuerSiErreur));
    EXPECT_EQ(t->RelationsDuService(service).size(), 4u);
    EXPECT_FALSE(B.Base()->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TXiRelationPeriodeNotationService* relus = relue->BaseXi->XiRelationPeriodeNotationService();
    EXPECT_EQ(relus->NombreArticles(), t->NombreArticles());
    EXPECT_EQ(relue->BaseXi->XiECTSEleve()->NombreArticles(), 0u);
    const uint32_t t1 = relus->NumeroDeRelation(B.Officielle(PerT1), service);
    ASSERT_NE(t1, 0u);
    EXPECT_TRUE(relus->GetArticleExistant(t1)->Contenu().AvecBonus);
    EXPECT_FALSE(relus->GetArticleExistant(t1)->Contenu().PeriodeActive);
}

// A class service's switch within the service: the activities of its six official links before
// the switch of one of them, and after.
TEST_F(ServicesPeriodesNotationServicesServeur, TheSwitchIsCarriedToTheOtherKindsOfPeriodExceptClosedOnes) {
    const struct {
        const char* Libelle;
        GN Schema;
        TypeActivites Avant;
        size_t Bascule;
        bool SemestreClos;
        TypeActivites Apres;
    } cas[] = {
        {"one of two active trimesters off: nothing else", GN::Trimestrielle,
         {true, true, false, true, true, true}, PerT1, false, {false, true, false, true, true, true}},
        {"the only active trimester off: the year and the semesters off", GN::Trimestrielle,
         {true, false, false, true, true, true}, PerT1, false, {false, false, false, false, false, false}},
        {"the same with the first semester's marks closed: it stays", GN::Trimestrielle,
         {true, false, false, true, true, true}, PerT1, true, {false, false, false, true, false, false}},
        {"a trimester on: the year and the semesters on", GN::Trimestrielle,
         {false, false, false, false, false, false}, PerT2, false, {false, true, false, true, true, true}},
        {"an inactive link counts as open: the closed semester is switched on", GN::Trimestrielle,
         {false, false, false, false, false, false}, PerT2, true, {false, true, false, true, true, true}},
        {"a semester on for a trimestrial class: nothing else", GN::Trimestrielle,
         {false, false, false, false, false, false}, PerS1, false, {false, false, false, true, false, false}},
        {"the year off for a yearly class: the other kinds off, the year link alone", GN::Annuelle,
         {true, true, true, true, true, true}, PerAC, false, {false, false, false, false, false, false}},
    };
    int i = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t classe = B.ClasseNotee(u"ESSAI " + IntToStr(i), c.Schema);
        const uint32_t service = B.ServiceDe(B.NouvelleMatiere(u"MATIERE " + IntToStr(i++)), classe, 0);
        const std::array<uint32_t, 6> liens = Liens(service, c.Avant);
        // A closed period is one whose link is active: closing marks an active link.
        if (c.SemestreClos) {
            B.Cloturer(classe, B.Officielle(PerS1));
            if (!c.Avant[PerS1]) B.Service<IServiceRelationPeriodeNotationService>()->ModifierPeriodeActive(liens[PerS1], false);
        }
        B.Service<IServiceRelationPeriodeNotationService>()->InverserActivitePeriode(liens[c.Bascule]);
        EXPECT_EQ(Activites(liens), c.Apres);
    }
}

// A group over trimestrial and semestrial classes: switching a trimester on while a semester is
// active only switches the year on; over trimestrial classes only the semesters follow.
TEST_F(ServicesPeriodesNotationServicesServeur, AGroupOfMixedClassesSwitchesOnlyTheYearWhileASemesterStands) {
    const uint32_t trimestres = B.ClasseNotee(u"ESSAI 2T", GN::Trimestrielle);
    const uint32_t semestres = B.ClasseNotee(u"ESSAI 2S", GN::Semestrielle);
    const uint32_t mixte = B.NouveauGroupe(u"GROUPE MIXTE", GN::Multiple);
    const uint32_t simple = B.NouveauGroupe(u"GROUPE TRIMESTRES", GN::Multiple);
    B.ClasseDansGroupe(trimestres, mixte, u"Martin");
    B.ClasseDansGroupe(semestres, mixte, u"Petit");
    B.ClasseDansGroupe(trimestres, simple, u"Durand");
    const uint32_t latin = B.NouvelleMatiere(u"LATIN");
    const struct {
        const char* Libelle;
        uint32_t Groupe;
        TypeActivites Apres;
    } cas[] = {
        {"mixed: only the year", mixte, {true, false, false, true, false, true}},
        {"trimestrial pupils only: the second semester too", simple, {true, false, false, true, true, true}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t service = B.ServiceDe(latin, 0, c.Groupe);
        const std::array<uint32_t, 6> liens = Liens(service, {false, false, false, true, false, false});
        B.Service<IServiceRelationPeriodeNotationService>()->InverserActivitePeriode(liens[PerT1]);
        EXPECT_EQ(Activites(liens), c.Apres);
    }
}

// The switch reaches the sub-services' links and, switched off, the group services whose class
// parts are attached to the service; a class part left without a period active for both its
// group service and the service it is attached to is detached through the teaching services' own
// service, in the same commit.
TEST_F(ServicesPeriodesNotationServicesServeur, TheSwitchReachesSubServicesAndAttachedClassParts) {
    const uint32_t classe = B.ClasseNotee(u"ESSAI 1A", GN::Trimestrielle);
    const uint32_t autreClasse = B.ClasseNotee(u"ESSAI 1B", GN::Trimestrielle);
    const uint32_t groupe = B.NouveauGroupe(u"GROUPE ESSAI", GN::Trimestrielle);
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t service = B.ServiceDe(maths, classe, 0);
    const uint32_t sousService = B.ServiceDe(B.NouvelleSousMatiere(maths, u"ALGEBRE"), classe, 0, service, GS_SousMatiere);
    const uint32_t duGroupe = B.ServiceDe(maths, 0, groupe);
    const uint32_t partie = B.ServiceDe(maths, autreClasse, groupe, duGroupe);
    B.Rattacher(partie, service);
    const std::array<uint32_t, 6> liens = Liens(service, {true, true, false, false, false, true});
    const std::array<uint32_t, 6> liensSous = Liens(sousService, {true, true, false, false, false, true});
    const std::array<uint32_t, 6> liensGroupe = Liens(duGroupe, {true, true, false, false, false, true});
    IServiceRelationPeriodeNotationService* reglages = B.Service<IServiceRelationPeriodeNotationService>().get();

    reglages->InverserActivitePeriode(liens[PerT1]);
    EXPECT_EQ(Activites(liens), (TypeActivites{false, true, false, false, false, true}));
    EXPECT_FALSE(B.Actif(liensSous[PerT1])) << "the sub-service follows";
    EXPECT_FALSE(B.Actif(liensGroupe[PerT1])) << "the group service of the attached part follows";
    EXPECT_TRUE(B.Actif(liensGroupe[PerT2]));
    EXPECT_EQ(B.Base()->XiService()->NumeroServiceRattachement(partie), service) << "they still share the second trimester";

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    EXPECT_EQ(MessageDuRefus([&] { Distant<IServiceRelationPeriodeNotationService>(auteur)->InverserActivitePeriode(liens[PerT2]); }),
              String());
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) >= vues + 1; }));
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues + 1) << "the switch and the detachment in one commit";
    EXPECT_FALSE(B.Actif(liens[PerT2]) || B.Actif(liensSous[PerT2]) || B.Actif(liensGroupe[PerT2]));
    EXPECT_EQ(B.Base()->XiService()->NumeroServiceRattachement(partie), 0u) << "detached";
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesPeriodesNotationServicesServeur, RefusalsComeBackAndChangeNothing) {
    const uint32_t classe = B.ClasseNotee(u"ESSAI 5A", GN::Trimestrielle);
    const uint32_t service = B.ServiceDe(B.NouvelleMatiere(u"MATHS"), classe, 0);
    const uint32_t eleve = B.NouvelEleve(u"Martin");
    const std::array<uint32_t, 6> liens = Liens(service, {true, true, true, true, true, true});
    uint32_t bonus = 0;
    B.Service<IServiceRelationEleveService>()->Creer(eleve, liens[PerT1], 2, bonus);
    const uint32_t periodeSupprimee = B.NouvellePeriode(u"SUPPRIMEE", 45000, 45001);
    const uint32_t identPeriodeSupprimee = B.Periodes()->IdentDeNumero(periodeSupprimee);
    B.Periodes()->Supprimer(periodeSupprimee);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationPeriodeNotationService> reglages = Distant<IServiceRelationPeriodeNotationService>(auteur);
    ComPtr<IServiceRelationPeriodeNotationService> brut = Distant<IServiceRelationPeriodeNotationService>(auteur, true);
    ComPtr<IServiceRelationEleveService> eleves = Distant<IServiceRelationEleveService>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const size_t nombre = B.Base()->XiRelationPeriodeNotationService()->NombreArticles();
    const uint32_t identService = B.Base()->XiService()->IdentDeNumero(service);
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } cas[] = {
        {"a second link of the service and period", [&] { uint32_t n; reglages->Creer(B.Officielle(PerT1), service, n); }},
        {"a deleted period", [&] { uint32_t n; brut->Creer(identPeriodeSupprimee, identService, n); }},
        {"no service", [&] { uint32_t n; reglages->Creer(B.Officielle(PerT1), 0, n); }},
        {"an unknown link", [&] { brut->InverserActivitePeriode(999999); }},
        {"a bonus without a pupil", [&] { uint32_t n; eleves->Creer(0, liens[PerT3], 1, n); }},
        {"a second bonus of the pupil on the link", [&] { uint32_t n; eleves->Creer(eleve, liens[PerT1], 1, n); }},
        {"a bonus moved to no link", [&] { eleves->ModifierRelationPeriodeNotationService(bonus, 0); }},
        {"a consulting user's credits", [&] { Distant<IServiceRelationPeriodeNotationService>(lecteur)->ModifierNombreECTS(liens[PerT1], 4); }},
        {"a consulting user's switch", [&] { Distant<IServiceRelationPeriodeNotationService>(lecteur)->InverserActivitePeriode(liens[PerT1]); }},
        {"a consulting user's bonus", [&] { Distant<IServiceRelationEleveService>(lecteur)->Supprimer(bonus); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiRelationPeriodeNotationService()->NombreArticles(), nombre);
    EXPECT_EQ(Activites(liens), (TypeActivites{true, true, true, true, true, true}));
    EXPECT_EQ(B.Base()->XiRelationEleveService()->NombreArticles(), 1u);
    EXPECT_EQ(B.Base()->XiRelationEleveService()->GetArticleExistant(bonus)->Contenu().NumeroRelationPeriodeNotationService,
              liens[PerT1]);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A class's change of grading kind carries its pupils' bonuses to the new kind's periods of their
// services: moved, copied with the same bonus or dropped, in the change's one commit.
TEST_F(ServicesPeriodesNotationServicesServeur, AGradingKindChangeCarriesThePupilsBonuses) {
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceClasse> classes = Distant<IServiceClasse>(auteur);
    TXiRelationEleveService* bonus = B.Base()->XiRelationEleveService();
    const struct {
        const char* Libelle;
        GN Avant, Apres;
        size_t Periode;
        std::vector<size_t> Attendues;
    } cas[] = {
        {"trimesters to semesters: the second trimester's to the second semester", GN::Trimestrielle,
         GN::Semestrielle, PerT2, {PerS2}},
        {"trimesters to semesters: the third trimester's dropped", GN::Trimestrielle, GN::Semestrielle, PerT3, {}},
        {"the year's to semesters: to the first, copied on the second", GN::Trimestrielle, GN::Semestrielle, PerAC,
         {PerS1, PerS2}},
        {"semesters to trimesters: the second semester's to the second trimester, copied on the third",
         GN::Semestrielle, GN::Trimestrielle, PerS2, {PerT2, PerT3}},
        {"the year's to trimesters: to the first, copied on the other two", GN::Semestrielle, GN::Trimestrielle,
         PerAC, {PerT1, PerT2, PerT3}},
        {"to the year: the first semester's to the year", GN::Semestrielle, GN::Annuelle, PerS1, {PerAC}},
        {"to the year: the second trimester's dropped", GN::Trimestrielle, GN::Annuelle, PerT2, {}},
    };
    uint32_t rang = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t classe = B.ClasseNotee(Format(u"ESSAI %u", {++rang}), c.Avant);
        const uint32_t service = B.ServiceDe(maths, classe, 0);
        const std::array<uint32_t, 6> liens = Liens(service, {true, true, true, true, true, true});
        const uint32_t eleve = B.NouvelEleve(Format(u"Eleve %u", {rang}));
        const TParametresAnnee* a = B.Base()->ParametresAnnee();
        TypeRelationRessourceEleve inscription{B.Base()->XiRelationRessourceEleve()->ProchainIdent(),
                                               TypeGenreRessource::Classe, classe, eleve, a->PremiereDate(),
                                               a->DerniereDate()};
        B.Base()->XiRelationRessourceEleve()->CreerArticleSansControle(inscription);
        uint32_t b = 0;
        B.Service<IServiceRelationEleveService>()->Creer(eleve, liens[c.Periode], 3, b);
        essaitcp::Traiter(20);
        const size_t vues = Notifications(autre);

        EXPECT_EQ(MessageDuRefus([&] { classes->ModifierGenreNotation(classe, c.Apres); }), String());
        ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) >= vues + 1; }));
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(autre), vues + 1) << "one commit";
        std::vector<size_t> periodes;
        for (uint32_t l : bonus->RelationsDeLEleve(eleve)) {
            const TypeRelationEleveService r = bonus->GetArticleExistant(l)->Contenu();
            EXPECT_EQ(r.Bonus, 3);
            for (size_t i = 0; i < liens.size(); ++i)
                if (liens[i] == r.NumeroRelationPeriodeNotationService) periodes.push_back(i);
        }
        std::sort(periodes.begin(), periodes.end());
        EXPECT_EQ(periodes, c.Attendues);
    }
    EXPECT_FALSE(B.Base()->EnTransaction());
}
