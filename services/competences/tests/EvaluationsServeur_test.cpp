// The competence evaluations behind the data server, called by logged-in clients over real
// loopback connections: an evaluation of the class's maths service, what it evaluates, a pupil's
// result, the switch to acquired by default that gives the others the acquired level, a link and
// then the evaluation deleted with their results are each one commit the other logged-in client
// receives and a copy of the base file replays; refusals come back decoded with the base
// unchanged.

#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "server/results/ResultatsStandards.h"
#include "services/competences/tests/ValidationsEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

using EvaluationsServeur = essai_services::TServeurBaseEssai<TBaseValidationsEssai>;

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

// A group that gathers a part of the class (the Latin pupils) has a service in the class for that
// part: an evaluation of that service acquired by default gives the acquired level to the
// pupils of the part only, not to the whole class.
TEST_F(EvaluationsServeur, AnEvaluationOfAGroupsServiceInTheClassFillsThePupilsOfThatGroupOnly) {
    TBaseXiBrv* b = B.Base();
    TypePartition partition{};
    b->XiPartition()->RemplirArticleDefaut(partition);
    partition.Nom = u"Langues anciennes";
    partition.NumeroClasse = B.Classe;
    const uint32_t numeroPartition = b->XiPartition()->CreerArticle(partition);
    TypePartieDeClasse partie{};
    b->XiPartieDeClasse()->RemplirArticleDefaut(partie);
    partie.Nom = u"Latinistes";
    partie.NumeroPartition = numeroPartition;
    partie.NumeroClasse = B.Classe;
    const uint32_t numeroPartie = b->XiPartieDeClasse()->CreerArticle(partie);
    TypeGroupe groupe{};
    b->XiGroupe()->RemplirArticleDefaut(groupe);
    groupe.NomTlx = u"LATIN";
    groupe.NomVarenta = u"LATIN";
    groupe.CreeDansTlx = true;
    const uint32_t numeroGroupe = b->XiGroupe()->CreerArticle(groupe);
    TypeRelationGroupeComposante composante{};
    b->XiRelationGroupeComposante()->RemplirArticleDefaut(composante);
    composante.NumeroGroupe = numeroGroupe;
    composante.NumeroComposante = numeroPartie;
    composante.GenreComposante = PartieDivision;
    b->XiRelationGroupeComposante()->CreerArticle(composante);
    const uint32_t latiniste = B.Eleves[1];
    TypeRelationRessourceEleve lien{};
    b->XiRelationRessourceEleve()->RemplirArticleDefaut(lien);
    lien.GenreRessource = PartieDivision;
    lien.NumeroRessource = numeroPartie;
    lien.NumeroEleve = latiniste;
    lien.DateDebut = TDateTime(0.0);
    lien.DateFin = TDateTime(DateFinOuverte);
    b->XiRelationRessourceEleve()->CreerArticle(lien);
    TypeService service = B.Modele(B.MatiereDuGroupe(u"LATIN", B.Groupe), B.Classe, numeroGroupe, B.Professeur);
    const uint32_t latin = b->XiService()->CreerArticle(service);

    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceEvaluation> evaluations = Distant<IServiceEvaluation>(auteur);
    uint32_t evaluation = 0, lienItem = 0;
    evaluations->CreerDeProfesseur(tGI_Professeur, B.Professeur, latin, u"Version latine", evaluation);
    evaluations->ModifierDateValidation(evaluation, b->ParametresAnnee()->PremiereDate() + 10);
    evaluations->ModifierAcquiseParDefaut(evaluation, true);
    Distant<IServiceRelationEvaluationSousItem>(auteur)->CreerAvecCompetence(tGE_Evaluation, evaluation,
                                                                            B.ItemsA[0], lienItem);
    essaitcp::Traiter(50);
    TXiRelationEvaluationEleve* tr = b->XiRelationEvaluationEleve();
    const std::vector<uint32_t> resultats = tr->NumerosResultatsDeLaRelation(lienItem);
    ASSERT_EQ(resultats.size(), 1u) << "one Latin pupil in the class of three";
    EXPECT_EQ(B.Lire<TypeRelationEvaluationEleve>(tr, resultats[0]).NumeroEleve, latiniste);
}

// A teacher logged in with his own login evaluates the competences of the services he teaches
// only: a colleague's evaluations, what they evaluate and their pupils' results are refused to
// him with the rights refusal, and nothing of them changes.
TEST_F(EvaluationsServeur, ATeachersConnectionEvaluatesOnlyInTheServicesHeTeaches) {
    TBaseXiBrv* b = B.Base();
    B.Remplacer<IServiceDisponibilite>();
    B.Remplacer<IServiceRelationProfNiveau>();
    B.Remplacer<IServiceRelationPersonnelRessource>();
    IdentifierLesPersonnes();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceProfesseur> profs = Distant<IServiceProfesseur>(auteur);
    uint32_t moi = 0;
    profs->Creer(u"N'Diaye", u"Aïssatou", moi);
    profs->ModifierLoginInternet(moi, B.LoginHexa(u"andiaye"));
    profs->ModifierMotDePasseInternet(moi, B.MotDePasseHexa(u"mdp-aissa"), true);
    uint32_t monService = 0;
    TypeService modele = B.Modele(B.MatiereDuGroupe(u"SVT", B.Groupe), B.Classe, 0, moi);
    Distant<IServiceService>(auteur)->Creer(modele, {}, monService);
    // The colleague's evaluation of his maths service, an item it evaluates and a pupil's result.
    uint32_t sienne = 0, sonLien = 0, sonResultat = 0;
    Distant<IServiceEvaluation>(auteur)->CreerDeProfesseur(tGI_Professeur, B.Professeur, B.Maths,
                                                           u"Fractions", sienne);
    Distant<IServiceRelationEvaluationSousItem>(auteur)->CreerAvecCompetence(tGE_Evaluation, sienne, B.ItemsA[0],
                                                                            sonLien);
    Distant<IServiceRelationEvaluationEleve>(auteur)->Creer(sonLien, B.Eleves[0], B.Niveaux.front(),
                                                            TDateTime(45000.0), sonResultat);
    essaitcp::Traiter(50);
    ASSERT_NE(sonResultat, 0u);

    TClientServeurEssai& prof = NouveauClient();
    ASSERT_EQ(prof.SeConnecterPersonne(ML_ModeEnseignant, u"PERSONNES", u"andiaye", u"mdp-aissa"), AutoriseModif);
    ComPtr<IServiceEvaluation> evaluations = Distant<IServiceEvaluation>(prof);
    ComPtr<IServiceRelationEvaluationSousItem> liens = Distant<IServiceRelationEvaluationSousItem>(prof);
    ComPtr<IServiceRelationEvaluationEleve> resultats = Distant<IServiceRelationEvaluationEleve>(prof);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    // His own service's evaluation, item and result go through, one commit each.
    uint32_t mienne = 0, monLien = 0, monResultat = 0;
    evaluations->CreerDeProfesseur(tGI_Professeur, moi, monService, u"Le vivant", mienne);
    liens->CreerAvecCompetence(tGE_Evaluation, mienne, B.ItemsA[1], monLien);
    resultats->Creer(monLien, B.Eleves[0], B.Acquis, TDateTime(45000.0), monResultat);
    evaluations->ModifierLibelle(mienne, u"Le vivant et son évolution");
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 4; }));
    EXPECT_EQ(B.Lire<TypeRelationEvaluationEleve>(b->XiRelationEvaluationEleve(), monResultat).NumeroEleve,
              B.Eleves[0]);
    vues = Notifications(autre);

    const uintmax_t taille = TailleBase();
    const size_t nombreEvaluations = b->XiEvaluation()->NombreArticles();
    const size_t nombreLiens = b->XiRelationEvaluationSousItem()->NombreArticles();
    const size_t nombreResultats = b->XiRelationEvaluationEleve()->NombreArticles();
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } refus[] = {
        {"an evaluation of his service",
         [&] { uint32_t n; evaluations->CreerDeProfesseur(tGI_Professeur, moi, B.Maths, u"Intrus", n); }},
        {"one of his service on a model",
         [&] {
             TypeEvaluation e = B.Lire<TypeEvaluation>(b->XiEvaluation(), mienne);
             e.NumeroService = B.Maths;
             uint32_t n;
             evaluations->CreerSurModele(e, n);
         }},
        {"his evaluation renamed", [&] { evaluations->ModifierLibelle(sienne, u"Autre"); }},
        {"his evaluation acquired by default", [&] { evaluations->ModifierAcquiseParDefaut(sienne, true); }},
        {"his evaluation deleted", [&] { evaluations->Supprimer(sienne); }},
        {"an item added to his evaluation",
         [&] { uint32_t n; liens->CreerAvecCompetence(tGE_Evaluation, sienne, B.ItemsA[1], n); }},
        {"his link deleted", [&] { liens->Supprimer(sonLien); }},
        {"a result on his link",
         [&] { uint32_t n; resultats->Creer(sonLien, B.Eleves[1], B.Acquis, TDateTime(45000.0), n); }},
        {"his pupil's level changed", [&] { resultats->ModifierNiveauDAcquisition(sonResultat, B.Acquis); }},
        {"his pupil's result deleted", [&] { resultats->Supprimer(sonResultat); }},
        {"his link's result in a list beside one of mine",
         [&] {
             TypeRelationEvaluationEleve r{};
             b->XiRelationEvaluationEleve()->RemplirArticleDefaut(r);
             r.NumeroRelationEvaluationSousItem = monLien;
             r.NumeroEleve = B.Eleves[1];
             TypeRelationEvaluationEleve r2 = r;
             r2.NumeroRelationEvaluationSousItem = sonLien;
             resultats->CreerListe({r, r2});
         }},
    };
    for (const auto& c : refus) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(c.Appel));
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiEvaluation()->NombreArticles(), nombreEvaluations);
    EXPECT_EQ(b->XiRelationEvaluationSousItem()->NombreArticles(), nombreLiens);
    EXPECT_EQ(b->XiRelationEvaluationEleve()->NombreArticles(), nombreResultats);
    const auto e = B.Lire<TypeEvaluation>(b->XiEvaluation(), sienne);
    EXPECT_EQ(ToUtf8(e.Libelle), "Fractions");
    EXPECT_FALSE(e.AcquiseParDefaut);
    EXPECT_EQ(B.Lire<TypeRelationEvaluationEleve>(b->XiRelationEvaluationEleve(), sonResultat).NumeroNiveauDAcquisition,
              B.Niveaux.front());
}

} // namespace
