// A term's competence work behind the data server, over the server's whole list of services,
// called by logged-in clients over real loopback connections, one step after the other: the class
// of three pupils linked to a pillar gives each pupil his validation and brevet record, the items
// of the pillar validated for the whole class in bulk, then an evaluation acquired by default
// whose items give every pupil the acquired level. Each step is one commit the other logged-in
// client receives, and a copy of the base file replays them all.

#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/competences/tests/ValidationsEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

// The validations' fixture over the server's whole list, saved whole to its file (rows the
// fixture writes without a transaction reach no journal), so that a copy read back holds the
// class, its pupils and the framework the steps build on.
struct TBaseParcoursCompetencesEssai : TBaseValidationsEssai {
    TBaseParcoursCompetencesEssai() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
        Couple.Enregistrer();
    }
};

class ParcoursCompetencesServeur : public essai_services::TServeurBaseEssai<TBaseParcoursCompetencesEssai> {};

TEST_F(ParcoursCompetencesServeur,
       AClassPillarBulkValidationsAndAnEvaluationAcquiredByDefaultCommitOneByOne) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    uintmax_t taille = TailleBase();
    auto unCommit = [&](const char* AQuoi) {
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << AQuoi;
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(autre), vues + 1) << AQuoi;
        vues = Notifications(autre);
        EXPECT_GT(TailleBase(), taille) << AQuoi << " journaled";
        taille = TailleBase();
        EXPECT_FALSE(b->EnTransaction()) << AQuoi;
    };
    const std::vector<uint32_t>& eleves = B.Eleves;
    ASSERT_EQ(eleves.size(), 3u);
    TXiRelationElevePilierDeCompetence* validations = b->XiRelationElevePilierDeCompetence();

    // The class works on pillar A at the stage: each pupil gets his validation and his record.
    uint32_t lien = 0;
    Distant<IServiceRelationClassePilierDeCompetence>(auteur)->Creer(B.Classe, B.PilierA, B.Palier, lien);
    unCommit("the class linked to pillar A");
    std::vector<uint32_t> parEleve;
    for (uint32_t e : eleves) {
        const std::vector<uint32_t> siennes = validations->NumerosValidationsDeLEleve(e);
        ASSERT_EQ(siennes.size(), 1u);
        EXPECT_EQ(B.Validation(siennes[0]).NumeroPilierDeCompetence, B.PilierA);
        EXPECT_NE(b->XiInfosBrevetEleve()->ChercherInfos(e, B.Palier), 0u);
        parEleve.push_back(siennes[0]);
    }
    EXPECT_EQ(validations->NombreArticles(), 3u);

    // Both items of the pillar validated for the three pupils in one list.
    TTypeRelationEleveCompetenceDynArray lot;
    for (size_t i = 0; i < eleves.size(); ++i)
        for (uint32_t item : B.ItemsA) {
            TypeRelationEleveCompetence r{};
            b->XiRelationEleveCompetence()->RemplirArticleDefaut(r);
            r.NumeroEleve = eleves[i];
            r.NumeroCompetence = item;
            r.NumeroRelationElevePilier = parEleve[i];
            r.NumeroNiveauDAcquisition = B.Acquis;
            r.GenreIndividu = tGI_Professeur;
            r.NumeroIndividu = B.Professeur;
            lot.push_back(r);
        }
    Distant<IServiceRelationEleveCompetence>(auteur)->CreerListe(lot);
    unCommit("six item validations in bulk");
    for (uint32_t v : parEleve)
        EXPECT_EQ(b->XiRelationEleveCompetence()->NumerosResultatsDeLaValidation(v).size(), 2u);

    // An evaluation of the class's maths service, acquired by default, then what it evaluates:
    // every pupil of the class gets the acquired level on each item.
    ComPtr<IServiceEvaluation> evaluations = Distant<IServiceEvaluation>(auteur);
    uint32_t evaluation = 0;
    evaluations->CreerDeProfesseur(tGI_Professeur, B.Professeur, B.Maths, u"Bilan", evaluation);
    unCommit("an evaluation");
    evaluations->ModifierDateValidation(evaluation, b->ParametresAnnee()->PremiereDate() + 10);
    unCommit("its date");
    evaluations->ModifierAcquiseParDefaut(evaluation, true);
    unCommit("acquired by default");
    TXiRelationEvaluationEleve* resultats = b->XiRelationEvaluationEleve();
    EXPECT_EQ(resultats->NombreArticles(), 0u) << "nothing evaluated yet";
    TTypeRelationEvaluationSousItemDynArray items;
    for (uint32_t item : {B.ItemsA[0], B.ItemB}) {
        TypeRelationEvaluationSousItem l{};
        b->XiRelationEvaluationSousItem()->RemplirArticleDefaut(l);
        l.GenreEvaluation = tGE_Evaluation;
        l.NumeroEvaluation = evaluation;
        l.NumeroCompetence = item;
        items.push_back(l);
    }
    Distant<IServiceRelationEvaluationSousItem>(auteur)->CreerListe(items);
    unCommit("two items evaluated");
    ASSERT_EQ(resultats->NombreArticles(), 6u) << "two items, three pupils";
    for (uint32_t n : resultats->TousLesNumeros())
        EXPECT_EQ(B.Lire<TypeRelationEvaluationEleve>(resultats, n).NumeroNiveauDAcquisition, B.Acquis);

    // A restart reads the base file and its journal back to the same state.
    auto relue = Relue("copie-parcours.tlx");
    TBaseXiBrv* x = relue->BaseXi.get();
    ASSERT_EQ(x->XiEleve()->NombreArticles(), 3u);
    EXPECT_NE(x->XiRelationClassePilierDeCompetence()->NumeroDeIdent(
                  b->XiRelationClassePilierDeCompetence()->IdentDeNumero(lien)),
              0u);
    EXPECT_EQ(x->XiRelationElevePilierDeCompetence()->NombreArticles(), 3u);
    EXPECT_EQ(x->XiInfosBrevetEleve()->NombreArticles(), b->XiInfosBrevetEleve()->NombreArticles());
    EXPECT_EQ(x->XiRelationEleveCompetence()->NombreArticles(), 6u);
    EXPECT_EQ(x->XiRelationEvaluationSousItem()->NombreArticles(), 2u);
    EXPECT_EQ(x->XiRelationEvaluationEleve()->NombreArticles(), 6u);
    const uint32_t relueEvaluation =
        x->XiEvaluation()->NumeroDeIdent(b->XiEvaluation()->IdentDeNumero(evaluation));
    ASSERT_NE(relueEvaluation, 0u);
    EXPECT_TRUE(B.Lire<TypeEvaluation>(x->XiEvaluation(), relueEvaluation).AcquiseParDefaut);
}

} // namespace
