// The competence evaluations behind the data server, called by logged-in clients over real
// loopback connections: an evaluation of the class's maths service, what it evaluates, a pupil's
// result, the switch to acquired by default that gives the others the acquired level, a link and
// then the evaluation deleted with their results are each one commit the other logged-in client
// receives and a copy of the base file replays; refusals come back decoded with the base
// unchanged.

#include "services/competences/tests/ValidationsEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class EvaluationsServeur : public essai_services::TServeurBaseEssai<TBaseValidationsEssai> {};

TEST_F(EvaluationsServeur, AnEvaluationAcquiredByDefaultFillsItsResultsInOneCommitEach) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    auto unCommit = [&](const char* AQuoi) {
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << AQuoi;
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(autre), vues + 1) << AQuoi;
        vues = Notifications(autre);
    };
    ComPtr<IServiceEvaluation> evaluations = Distant<IServiceEvaluation>(auteur);
    ComPtr<IServiceRelationEvaluationSousItem> liens = Distant<IServiceRelationEvaluationSousItem>(auteur);
    ComPtr<IServiceRelationEvaluationEleve> resultats = Distant<IServiceRelationEvaluationEleve>(auteur);
    TXiRelationEvaluationEleve* tr = b->XiRelationEvaluationEleve();

    uint32_t evaluation = 0, seconde = 0;
    evaluations->CreerDeProfesseur(tGI_Professeur, B.Professeur, B.Maths, u"Contrôle 1", evaluation);
    unCommit("a teacher's evaluation");
    evaluations->CreerDeProfesseur(tGI_Professeur, B.Professeur, B.Physique, u"Contrôle 2", seconde);
    unCommit("a second one");
    const auto e1 = B.Lire<TypeEvaluation>(b->XiEvaluation(), evaluation);
    EXPECT_NE(e1.IdentifiantGUID, B.Lire<TypeEvaluation>(b->XiEvaluation(), seconde).IdentifiantGUID);
    EXPECT_EQ(e1.NumeroService, B.Maths);
    evaluations->ModifierDateValidation(evaluation, b->ParametresAnnee()->PremiereDate() + 10);
    unCommit("its date");

    uint32_t lienItem = 0, lienSousItem = 0;
    liens->CreerAvecCompetence(tGE_Evaluation, evaluation, B.ItemsA[0], lienItem);
    unCommit("a competence evaluated");
    liens->CreerAvecSousItem(tGE_Evaluation, evaluation, B.SousItemA, lienSousItem);
    unCommit("a sub-item evaluated");
    EXPECT_EQ(tr->NombreArticles(), 0u) << "not acquired by default yet";
    uint32_t premier = 0;
    const uint32_t autreNiveau = B.Niveaux.back();
    resultats->Creer(lienItem, B.Eleves[0], autreNiveau, TDateTime(45000.0), premier);
    unCommit("one pupil's result");

    evaluations->ModifierAcquiseParDefaut(evaluation, true);
    unCommit("acquired by default");
    EXPECT_EQ(tr->NombreArticles(), 6u) << "two links, three pupils, one result there already";
    EXPECT_EQ(B.Lire<TypeRelationEvaluationEleve>(tr, premier).NumeroNiveauDAcquisition, autreNiveau);
    TParametresAnnee* annee = b->ParametresAnnee();
    for (uint32_t n : tr->NumerosResultatsDeLaRelation(lienSousItem)) {
        const auto x = B.Lire<TypeRelationEvaluationEleve>(tr, n);
        EXPECT_EQ(x.NumeroNiveauDAcquisition, B.Acquis);
        EXPECT_EQ(x.DateEvaluation, std::clamp(Date(), annee->PremiereDate(), annee->DerniereDate()));
    }
    TypeRelationEvaluationSousItem nouveau{};
    b->XiRelationEvaluationSousItem()->RemplirArticleDefaut(nouveau);
    nouveau.GenreEvaluation = tGE_Evaluation;
    nouveau.NumeroEvaluation = evaluation;
    nouveau.NumeroCompetence = B.ItemsA[1];
    liens->CreerListe({nouveau});
    unCommit("a third link in a list, filled at once");
    const uint32_t troisieme =
        b->XiRelationEvaluationSousItem()->ChercherRelation(tGE_Evaluation, evaluation, 0, B.ItemsA[1]);
    ASSERT_NE(troisieme, 0u);
    EXPECT_EQ(tr->NumerosResultatsDeLaRelation(troisieme).size(), 3u);
    evaluations->ModifierAcquiseParDefaut(evaluation, false);
    unCommit("no longer acquired by default");
    evaluations->ModifierAcquiseParDefaut(evaluation, true);
    unCommit("acquired by default again");
    EXPECT_EQ(tr->NombreArticles(), 9u) << "nothing missing, nothing made";

    evaluations->ModifierServiceLVE(evaluation, B.Physique);
    unCommit("a teacher's evaluation keeps its service");
    EXPECT_EQ(B.Lire<TypeEvaluation>(b->XiEvaluation(), evaluation).NumeroService, B.Maths);
    const std::vector<uint32_t> deLien = tr->NumerosResultatsDeLaRelation(troisieme);
    resultats->ModifierObservationTableau(deLien, u"Bien", OOT_AnnulerSiErreur);
    unCommit("three observations");
    EXPECT_EQ(B.Lire<TypeRelationEvaluationEleve>(tr, deLien[2]).Observation, String(u"Bien"));

    Distant<IServiceRelationEvaluationSousItem>(autre)->Supprimer(troisieme);
    unCommit("a link deleted by another client with its results");
    EXPECT_EQ(tr->NombreArticles(), 6u);
    EXPECT_TRUE(b->XiEvaluation()->Existe(evaluation));

    const uintmax_t taille = TailleBase();
    const size_t avant = tr->NombreArticles(), nombreLiens = b->XiRelationEvaluationSousItem()->NombreArticles();
    ComPtr<IServiceRelationEvaluationSousItem> brut = Distant<IServiceRelationEvaluationSousItem>(auteur, true);
    const uint32_t identParti = 0x7FFFFFF0u;
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas cas[] = {
        {"a consulting user", [&] { Distant<IServiceEvaluation>(lecteur)->ModifierLibelle(evaluation, u"X"); }},
        {"a genre beyond its enumeration",
         [&] {
             uint32_t cree = 0;
             liens->CreerAvecCompetence(TypeGenreEvaluation(7), evaluation, B.ItemB, cree);
         }},
        {"an unknown ident", [&] { brut->Supprimer(identParti); }},
        {"a second result of a pupil on a link",
         [&] {
             uint32_t cree = 0;
             resultats->Creer(lienItem, B.Eleves[1], B.Acquis, Date(), cree);
         }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        EXPECT_FALSE(MessageDuRefus(k.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(tr->NombreArticles(), avant);
    EXPECT_EQ(b->XiRelationEvaluationSousItem()->NombreArticles(), nombreLiens);

    const uint32_t identSeconde = b->XiEvaluation()->IdentDeNumero(seconde);
    evaluations->SupprimerTableau(std::vector<uint32_t>{evaluation}, OOT_AnnulerSiErreur);
    unCommit("the evaluation deleted with its links and results");
    EXPECT_EQ(tr->NombreArticles(), 0u);
    EXPECT_EQ(b->XiRelationEvaluationSousItem()->NombreArticles(), 0u);

    auto relue = Relue("copie-evaluations.tlx");
    TBaseXiBrv* x = relue->BaseXi.get();
    EXPECT_EQ(x->XiEvaluation()->NombreArticles(), 1u);
    EXPECT_NE(x->XiEvaluation()->NumeroDeIdent(identSeconde), 0u);
    EXPECT_EQ(x->XiRelationEvaluationEleve()->NombreArticles(), 0u);
}

} // namespace
