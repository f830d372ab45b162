// Subject-MEF links in process: top links, daughters and links made by hand; sub-services taking
// over their top link's forecast and giving it back; setters and what the forecast's structures
// and services make of them; activation and deletion.

#include "services/forecast/tests/LiensMatiereMEFEssai.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

// Two forecast classes of a 5th-form study code, a study code of no level, two subjects (maths
// with a discipline and 12 pupils per group), two disciplines.
class LiensMatiereMEF : public ::testing::Test {
protected:
    void SetUp() override {
        Maths = B.Matiere(u"MATHS");
        Anglais = B.Matiere(u"ANG");
        Sciences = B.Discipline(u"SCIENCES");
        Lettres = B.Discipline(u"LETTRES");
        TypeMatiere m;
        B.Base()->XiMatiere()->LireArticle(Maths, m);
        m.NumeroDiscipline = Sciences;
        m.EffectifParGroupe = 12;
        B.Base()->XiMatiere()->ModifierArticle(Maths, m);
        Mef = B.MEF(u"5GEN", 50);
        SansNiveau = B.MEF(u"LIBRE", 8);
        TypeMEF x;
        B.Base()->XiMEF()->LireArticle(SansNiveau, x);
        x.NumeroNiveau = 0;
        B.Base()->XiMEF()->ModifierArticle(SansNiveau, x);
        Classes = B.ClassesDuMEF(Mef, 2, u"5");
        Liens = B.Service<IServiceRelationMatiereMEF>();
    }
    // A top link made by hand (one hour whole class) on the study code, with its forecast.
    uint32_t ParLaMain(uint32_t AMatiere, uint32_t AMEF) {
        const size_t avant = B.Base()->XiRelationMatiereMEF()->NombreArticles();
        Liens->CreerManuelle(AMatiere, std::vector<uint32_t>{AMEF});
        EXPECT_EQ(B.Base()->XiRelationMatiereMEF()->NombreArticles(), avant + 1);
        uint32_t dernier = 0;
        for (uint32_t n : *B.Base()->XiRelationMatiereMEF()) dernier = std::max(dernier, n);
        return dernier;
    }
    size_t Lignes(TXiClientServeur_* ATable) const { return ATable->NombreArticles(); }

    TBaseLiensMatiereMEFEssai B;
    ComPtr<IServiceRelationMatiereMEF> Liens;
    uint32_t Maths = 0, Anglais = 0, Sciences = 0, Lettres = 0, Mef = 0, SansNiveau = 0;
    std::vector<uint32_t> Classes;
};

} // namespace

TEST_F(LiensMatiereMEF, CreationsOfTopLinksDaughtersAndImportedLinks) {
    uint32_t haut = 0, fille = 0;
    Liens->Creer(0, Maths, Mef, false, 0, haut);
    TypeRelationMatiereMEF r = B.Lien(haut);
    EXPECT_EQ(r.NumeroRelationMere, haut) << "a top link holds its own number";
    EXPECT_EQ(r.NumeroDiscipline, Sciences);
    EXPECT_EQ(r.Effectif, 50u);
    EXPECT_EQ(r.EffectifParGroupe, 12u);
    EXPECT_TRUE(B.ServicesDe(haut).empty()) << "a creation generates no forecast";
    EXPECT_TRUE(B.StructuresDe(haut).empty());

    ModifierLigneLue<TypeRelationMatiereMEF>(B.Base()->XiRelationMatiereMEF(), haut,
                                             [](TypeRelationMatiereMEF& x) { x.Effectif = 33; });
    Liens->Creer(haut, Anglais, Mef, false, 0, fille);
    r = B.Lien(fille);
    EXPECT_EQ(r.NumeroRelationMere, haut);
    EXPECT_EQ(r.NumeroMatiere, Anglais);
    EXPECT_EQ(r.NumeroDiscipline, Sciences) << "the mother's, not the subject's";
    EXPECT_EQ(r.Effectif, 33u);
    EXPECT_EQ(r.EffectifParGroupe, 12u);
    TXiRelationRelationsMatiereMEF* paires = B.Base()->XiRelationRelationsMatiereMEF();
    EXPECT_EQ(paires->NombreRelationsFilles(haut), 1u);
    EXPECT_NE(paires->NumeroRelationDeLaFille(fille), 0u);
    EXPECT_EQ(B.Lien(haut).NumeroRelationMere, haut);

    // From the national data, the establishment's imported subject has no imported teaching
    // service: no discipline, though the subject has one.
    const uint32_t etablissement = B.Base()->XiEtablissementBase()->TrouverOuCreerEtablissementPrincipal(false);
    TypeMatiereGEP mg{};
    B.Base()->XiMatiereGEP()->RemplirArticleDefaut(mg);
    mg.Code = mg.Matricule = u"0613";
    mg.NumeroEtablissementBase = etablissement;
    const uint32_t importee = B.Base()->XiMatiereGEP()->CreerArticle(mg);
    TypeRelationMatiereMatiereGEP lienImporte{};
    B.Base()->XiRelationMatiereMatiereGEP()->RemplirArticleDefaut(lienImporte);
    lienImporte.NumeroMatiere = Maths;
    lienImporte.NumeroMatiereGEP = importee;
    B.Base()->XiRelationMatiereMatiereGEP()->CreerArticle(lienImporte);
    uint32_t gep = 0, sansEtablissement = 0;
    Liens->Creer(0, Maths, Mef, true, etablissement, gep);
    EXPECT_EQ(B.Lien(gep).NumeroDiscipline, 0u);
    EXPECT_TRUE(B.Lien(gep).DepuisGEP);
    EXPECT_EQ(B.Lien(gep).EffectifParGroupe, 12u);
    Liens->Creer(0, Maths, Mef, true, 0, sansEtablissement);
    EXPECT_EQ(B.Lien(sansEtablissement).NumeroDiscipline, Sciences) << "no establishment: the subject's";
}

TEST_F(LiensMatiereMEF, LinksMadeByHandGetTheSequenceDurationAStructureOnALevelAndTheirServices) {
    const uint32_t autreMef = B.MEF(u"5BIL", 20);
    Liens->CreerManuelle(Anglais, std::vector<uint32_t>{Mef, SansNiveau, autreMef});
    std::vector<uint32_t> faits = B.Base()->XiRelationMatiereMEF()->NumerosRelationsMatiereDeLaMatiere(Anglais);
    ASSERT_EQ(faits.size(), 3u);
    for (uint32_t l : faits) {
        const TypeRelationMatiereMEF r = B.Lien(l);
        SCOPED_TRACE(l);
        EXPECT_EQ(r.NumeroRelationMere, l);
        EXPECT_TRUE(r.CreationManuelle);
        EXPECT_TRUE(r.DureeClasseEtablissement == HeurePrevisionnel);
        const bool niveau = r.NumeroMEF != SansNiveau;
        EXPECT_EQ(B.StructuresDe(l).size(), niveau ? 1u : 0u) << "a study code of no level gets no structure";
        EXPECT_EQ(B.ServicesDe(l).size(), r.NumeroMEF == Mef ? 2u : 0u) << "one per forecast class of its study code";
    }
    EXPECT_EQ(B.Breche(), "");
    EXPECT_ANY_THROW(Liens->CreerManuelle(0, std::vector<uint32_t>{Mef}));
    const size_t liens = Lignes(B.Base()->XiRelationMatiereMEF());
    EXPECT_ANY_THROW(Liens->CreerManuelle(Maths, std::vector<uint32_t>{Mef, 99999}))
        << "a failing element undoes the whole array";
    EXPECT_EQ(Lignes(B.Base()->XiRelationMatiereMEF()), liens);
}

TEST_F(LiensMatiereMEF, SubServicesTakeOverTheirTopLinksForecastAndTheLastOneGivesItBack) {
    const uint32_t haut = ParLaMain(Maths, Mef);
    const uint32_t structure = B.StructuresDe(haut).at(0);
    const std::vector<uint32_t> services = B.ServicesDe(haut);
    ASSERT_EQ(services.size(), 2u);

    uint32_t rien = 7;
    uint32_t premiere = 0, seconde = 0;
    Liens->CreerUnSousService(haut, premiere);
    TypeRelationMatiereMEF f = B.Lien(premiere);
    EXPECT_EQ(f.NumeroRelationMere, haut);
    EXPECT_TRUE(f.CreationManuelle);
    EXPECT_FALSE(f.DepuisGEP);
    EXPECT_TRUE(B.ServicesDe(haut).empty()) << "the top link keeps no forecast service";
    EXPECT_EQ(B.ServicesDe(premiere), services) << "its services moved to the first sub-service";
    EXPECT_TRUE(B.StructuresDe(haut).empty());
    EXPECT_EQ(B.StructuresDe(premiere), std::vector<uint32_t>{structure}) << "its structure pairs handed over";

    Liens->CreerUnSousService(premiere, rien);
    EXPECT_EQ(rien, 0u) << "a daughter is no top link: nothing done";
    Liens->CreerUnSousService(haut, seconde);
    EXPECT_EQ(B.ServicesDe(seconde).size(), 2u);
    for (uint32_t s : B.ServicesDe(seconde))
        EXPECT_EQ(std::count(services.begin(), services.end(), s), 0) << "new services for the second";
    ASSERT_EQ(B.StructuresDe(seconde).size(), 1u);
    EXPECT_EQ(B.StructuresDe(seconde)[0], structure) << "the same key: the same structure, paired twice";
    EXPECT_EQ(B.Breche(), "");

    // Deleting one daughter leaves the other with the forecast; deleting the last gives it back.
    Liens->Supprimer(seconde);
    EXPECT_TRUE(B.ServicesDe(haut).empty());
    EXPECT_EQ(B.Breche(), "");
    Liens->Supprimer(premiere);
    EXPECT_EQ(B.Lien(haut).NumeroRelationMere, haut);
    EXPECT_EQ(B.Base()->XiRelationRelationsMatiereMEF()->NombreRelationsFilles(haut), 0u);
    EXPECT_EQ(B.ServicesDe(haut).size(), 2u) << "services again for every forecast class";
    EXPECT_EQ(B.StructuresDe(haut).size(), 1u);
    EXPECT_EQ(B.Breche(), "");

    // A top link deleted turns its daughters into top links of their own.
    uint32_t d1 = 0, d2 = 0;
    Liens->CreerUnSousService(haut, d1);
    Liens->CreerUnSousService(haut, d2);
    Liens->Supprimer(haut);
    EXPECT_EQ(B.Lien(d1).NumeroRelationMere, d1);
    EXPECT_EQ(B.Lien(d2).NumeroRelationMere, d2);
    EXPECT_EQ(Lignes(B.Base()->XiRelationRelationsMatiereMEF()), 0u);
    EXPECT_EQ(B.Breche(), "");
}

TEST_F(LiensMatiereMEF, SettersWithoutCascadeChangeTheirFieldOnly) {
    const uint32_t l = ParLaMain(Maths, Mef);
    const TypeRelationMatiereMEF avant = B.Lien(l);
    const size_t services = Lignes(B.Base()->XiServicePrevisionnel());
    const size_t structures = Lignes(B.Base()->XiStructurePRV());
    Liens->ModifierDureeMinimum(l, HeurePrevisionnel * 2);
    Liens->ModifierDureeMaximum(l, HeurePrevisionnel * 4);
    Liens->ModifierDureeDedoublee(l, HeurePrevisionnel * 3);
    TypeRelationMatiereMEF attendu = avant;
    attendu.DureeMinimum = HeurePrevisionnel * 2;
    attendu.DureeMaximum = HeurePrevisionnel * 4;
    attendu.DureeDedoublee = HeurePrevisionnel * 3;
    auto champs = [](const TypeRelationMatiereMEF& r) {
        return std::tie(r.Ident, r.NumeroRelationMere, r.NumeroMatiere, r.NumeroMEF, r.NumeroPonderation,
                        r.NumeroDiscipline, r.Effectif, r.EffectifParGroupe, r.DureeMinimum, r.DureeMaximum,
                        r.DureeDedoublee, r.DureeClasseEtablissement, r.DureeDedoubleeEtablissement,
                        r.DureeReduiteEtablissement, r.ModaliteDElection, r.DepuisGEP, r.Desactivee,
                        r.CreationManuelle);
    };
    EXPECT_TRUE(champs(B.Lien(l)) == champs(attendu));
    EXPECT_EQ(Lignes(B.Base()->XiServicePrevisionnel()), services);
    EXPECT_EQ(Lignes(B.Base()->XiStructurePRV()), structures);
}

TEST_F(LiensMatiereMEF, StructuresFollowTheLinksDurationsDisciplineAndKey) {
    const uint32_t l = ParLaMain(Maths, Mef);
    const uint32_t classe = B.StructurePRVDuGenre(l, gdpClasse);
    ASSERT_NE(classe, 0u);
    const size_t structures = Lignes(B.Base()->XiStructurePRV());
    Liens->CreerSiNecessaireStructurePRVPourDureesDuGenre(l, TServiceRelationMatiereMEF::TousGenresPrev);
    EXPECT_EQ(Lignes(B.Base()->XiStructurePRV()), structures) << "called again: nothing new";
    EXPECT_EQ(B.StructuresDe(l).size(), 1u);

    // A split duration from 0 creates its structure; back to 0 deletes the one that served it alone.
    Liens->ModifierDureeDedoubleeEtablissement(l, HeurePrevisionnel);
    const uint32_t dedoublee = B.StructurePRVDuGenre(l, gdpDedoublee);
    ASSERT_NE(dedoublee, 0u);
    EXPECT_TRUE(B.StructurePRV(dedoublee).DureeMEF == HeurePrevisionnel);
    EXPECT_EQ(B.Breche(), "");
    Liens->ModifierDureeDedoubleeEtablissement(l, HeurePrevisionnel * 2);
    EXPECT_TRUE(B.StructurePRV(B.StructurePRVDuGenre(l, gdpDedoublee)).DureeMEF == HeurePrevisionnel * 2);
    EXPECT_EQ(B.Breche(), "");
    Liens->ModifierDureeDedoubleeEtablissement(l, TypeDuree());
    EXPECT_EQ(B.StructurePRVDuGenre(l, gdpDedoublee), 0u);
    EXPECT_EQ(B.StructuresDe(l).size(), 1u);
    EXPECT_EQ(B.Breche(), "");

    // Two links of one structure: back to 0 removes only that link's pair from the shared one.
    const uint32_t autreMef = B.MEF(u"5BIL", 20);
    const uint32_t autre = ParLaMain(Maths, autreMef);
    EXPECT_EQ(B.StructurePRVDuGenre(autre, gdpClasse), classe) << "same key, same structure";
    Liens->ModifierDureeDedoubleeEtablissement(l, HeurePrevisionnel);
    Liens->ModifierDureeDedoubleeEtablissement(autre, HeurePrevisionnel);
    const uint32_t partagee = B.StructurePRVDuGenre(l, gdpDedoublee);
    EXPECT_EQ(B.StructurePRVDuGenre(autre, gdpDedoublee), partagee);
    Liens->ModifierDureeDedoubleeEtablissement(autre, TypeDuree());
    EXPECT_TRUE(B.Base()->XiStructurePRV()->Existe(partagee));
    EXPECT_EQ(B.StructurePRVDuGenre(l, gdpDedoublee), partagee);
    EXPECT_EQ(B.StructurePRVDuGenre(autre, gdpDedoublee), 0u);
    EXPECT_EQ(B.Breche(), "");

    // The key unchanged (the same modality, weighting set again) keeps the structures it
    // designates, the one serving the link alone too.
    Liens->ModifierModaliteDElection(l, B.Lien(l).ModaliteDElection);
    Liens->ModifierPonderation(l, B.Lien(l).NumeroPonderation);
    EXPECT_EQ(B.StructurePRVDuGenre(l, gdpClasse), classe);
    EXPECT_EQ(B.StructurePRVDuGenre(l, gdpDedoublee), partagee);
    EXPECT_EQ(B.Breche(), "");

    // A discipline whose key a structure already has: the link joins it, whose counts go to 0,
    // and the structure that served it alone goes.
    const uint32_t seul = B.StructurePRVDuGenre(l, gdpDedoublee);
    Liens->ModifierDiscipline(autre, Lettres);
    Liens->ModifierDureeDedoubleeEtablissement(autre, HeurePrevisionnel);
    const uint32_t lettresDedoublee = B.StructurePRVDuGenre(autre, gdpDedoublee);
    ASSERT_NE(lettresDedoublee, 0u);
    B.Service<IServiceStructurePRV>()->ModifierNombreGroupes(lettresDedoublee, 4, false);
    Liens->ModifierDiscipline(l, Lettres);
    EXPECT_FALSE(B.Base()->XiStructurePRV()->Existe(seul)) << "the old structure deleted";
    EXPECT_EQ(B.StructurePRVDuGenre(l, gdpDedoublee), lettresDedoublee);
    EXPECT_EQ(B.StructurePRV(lettresDedoublee).NombreGroupes, 0u);
    EXPECT_EQ(B.StructurePRV(B.StructurePRVDuGenre(l, gdpClasse)).NumeroDiscipline, Lettres);
    EXPECT_EQ(B.Breche(), "");

    EXPECT_THROW(Liens->ActualiserDureeDesStructuresPRV(l, TypeGenreDureePrev(3), HeurePrevisionnel),
                 EArgumentInvalide);
}

TEST_F(LiensMatiereMEF, ForecastServicesFollowTheLinksFigures) {
    const uint32_t l = ParLaMain(Maths, Mef);
    const std::vector<uint32_t> avant = B.ServicesDe(l);
    ASSERT_EQ(avant.size(), 2u);
    // Another eligible root in the first class: a subject change moves the link's pair to it and
    // deletes the service that served only its study code.
    TypeServicePrevisionnel modele = B.ServicePrev(avant[0]);
    modele.NumeroMatiere = Anglais;
    modele.NombreDeFils = 0;
    uint32_t eligible = 0;
    B.Service<IServiceServicePrevisionnel>()->CreerSurModele(modele, eligible);
    B.Service<IServiceServicePrevisionnel>()->ModifierPere(eligible, true, eligible);
    const uint32_t autreMef = B.MEF(u"5BIL", 20);
    uint32_t pour = 0, paireService = 0;
    Liens->Creer(0, Anglais, autreMef, false, 0, pour);
    B.Service<IServiceRelationServicePrevisionnelMatiereMEF>()->Creer(eligible, pour, paireService);
    Liens->ModifierMatiere(l, Anglais);
    const std::vector<uint32_t> apres = B.ServicesDe(l);
    ASSERT_EQ(apres.size(), 2u);
    EXPECT_EQ(std::count(apres.begin(), apres.end(), eligible), 1);
    EXPECT_FALSE(B.Base()->XiServicePrevisionnel()->Existe(avant[0]));
    EXPECT_EQ(B.ServicePrev(avant[1]).NumeroMatiere, Anglais) << "the other class's service takes the change";
    EXPECT_EQ(B.StructurePRV(B.StructurePRVDuGenre(l, gdpClasse)).NumeroMatiere, Anglais);

    // The durations reach the services; a service goes with its last link only.
    Liens->ModifierDureeClasseEtablissement(l, HeurePrevisionnel * 2);
    EXPECT_TRUE(B.ServicePrev(avant[1]).DureeClasse == HeurePrevisionnel * 2);
    Liens->SupprimerServicesPrevisionnel(l);
    EXPECT_TRUE(B.ServicesDe(l).empty());
    EXPECT_FALSE(B.Base()->XiServicePrevisionnel()->Existe(avant[1]));
    EXPECT_TRUE(B.Base()->XiServicePrevisionnel()->Existe(eligible)) << "still serves the other link";
    EXPECT_EQ(B.ServicesDe(pour), std::vector<uint32_t>{eligible});
    Liens->CreerStructurePRVEtServicesPrevisionnels(l);
    Liens->CreerStructurePRVEtServicesPrevisionnels(l);
    EXPECT_EQ(B.ServicesDe(l).size(), 2u) << "made again once";
    EXPECT_THROW(Liens->SupprimerServicesPrevisionnel(0), EExceptionArticleInexistant);
}

TEST_F(LiensMatiereMEF, ActivationDoesItsWorkOnceAndDeletionTakesTheForecast) {
    const uint32_t l = ParLaMain(Maths, Mef);
    Liens->ModifierDureeDedoubleeEtablissement(l, HeurePrevisionnel);
    Liens->GererActivation(l, false);
    EXPECT_TRUE(B.Lien(l).Desactivee);
    EXPECT_TRUE(B.ServicesDe(l).empty());
    EXPECT_TRUE(B.StructuresDe(l).empty());
    EXPECT_EQ(Lignes(B.Base()->XiStructurePRV()), 0u) << "structures go with their last link";
    const size_t services = Lignes(B.Base()->XiServicePrevisionnel());
    Liens->GererActivation(l, false);
    EXPECT_EQ(Lignes(B.Base()->XiServicePrevisionnel()), services);
    EXPECT_EQ(B.Breche(), "");
    // Changes while deactivated give no forecast.
    Liens->ModifierDureeReduiteEtablissement(l, HeurePrevisionnel);
    uint32_t sous = 0;
    Liens->CreerUnSousService(l, sous);
    EXPECT_EQ(B.Breche(), "");
    Liens->Supprimer(sous);
    EXPECT_EQ(B.Breche(), "");

    Liens->GererActivation(l, true);
    EXPECT_FALSE(B.Lien(l).Desactivee);
    EXPECT_EQ(B.ServicesDe(l).size(), 2u);
    EXPECT_EQ(B.StructuresDe(l).size(), 3u);
    EXPECT_EQ(B.Breche(), "");

    Liens->Supprimer(l);
    EXPECT_FALSE(B.Base()->XiRelationMatiereMEF()->Existe(l));
    EXPECT_EQ(Lignes(B.Base()->XiStructurePRV()), 0u);
    EXPECT_EQ(Lignes(B.Base()->XiRelationServicePrevisionnelMatiereMEF()), 0u);
    EXPECT_EQ(B.Breche(), "");
    EXPECT_THROW(Liens->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(LiensMatiereMEF, ArrayFormsCountNoSuccessAndAFailureUndoesTheWholeArrayWhenAsked) {
    const uint32_t l1 = ParLaMain(Maths, Mef), l2 = ParLaMain(Anglais, Mef);
    auto reussites = [](const ComPtr<IResultat>& r) {
        ComPtr<IResultatOperationTableau> resume = Supports<IResultatOperationTableau>(r);
        return resume ? int64_t(resume->NombreReussites()) : -1;
    };
    EXPECT_EQ(reussites(Liens->GererActivationTableau(std::vector<uint32_t>{l1, l2}, false,
                                                      OOT_ContinuerSiErreurRetourSucces)),
              0);
    EXPECT_TRUE(B.Lien(l1).Desactivee && B.Lien(l2).Desactivee);
    EXPECT_EQ(Lignes(B.Base()->XiServicePrevisionnel()), 0u);
    Liens->GererActivationTableau(std::vector<uint32_t>{l1, l2}, true, OOT_AnnulerSiErreur);
    EXPECT_EQ(B.ServicesDe(l2).size(), 2u);
    EXPECT_EQ(reussites(Liens->ModifierEffectifTableau(std::vector<uint32_t>{l1, l2}, 7,
                                                       OOT_ContinuerSiErreurRetourSucces)),
              0);
    EXPECT_EQ(B.Lien(l2).Effectif, 7u);
    EXPECT_ANY_THROW(Liens->SupprimerTableau(std::vector<uint32_t>{l1, 99999}, OOT_AnnulerSiErreur));
    EXPECT_TRUE(B.Base()->XiRelationMatiereMEF()->Existe(l1)) << "the first deletion undone";
    EXPECT_EQ(B.ServicesDe(l1).size(), 2u);
    EXPECT_EQ(B.Breche(), "");
}

TEST_F(LiensMatiereMEF, ARefusalOfACalledServiceLeavesTheLinksAndTheForecastAsTheyWere) {
    const uint32_t l = ParLaMain(Maths, Mef);
    uint32_t premiere = 0, seconde = 0;
    Liens->CreerUnSousService(l, premiere);
    TRemplacantEssai& refus = B.Remplacer<IServiceStructureClassePrev>();
    refus.Actions[IServiceStructureClassePrev::kNumero_CreerDeServicePrevPourGenresDuree] = [](TCadreAppel) {
        throw EArgumentInvalide(u"refusé");
    };
    TBaseXiBrv* b = B.Base();
    const std::vector<TXiClientServeur_*> tables{b->XiRelationMatiereMEF(), b->XiRelationRelationsMatiereMEF(),
                                                 b->XiServicePrevisionnel(),
                                                 b->XiRelationServicePrevisionnelMatiereMEF(), b->XiStructurePRV(),
                                                 b->XiRelationStructureMatiereMEF()};
    std::vector<size_t> avant;
    for (TXiClientServeur_* t : tables) avant.push_back(t->NombreArticles());
    const std::vector<uint32_t> services = B.ServicesDe(premiere);
    // Each makes new forecast services, whose class structures are refused.
    EXPECT_THROW(Liens->CreerManuelle(Anglais, std::vector<uint32_t>{Mef}), EArgumentInvalide);
    EXPECT_THROW(Liens->CreerUnSousService(l, seconde), EArgumentInvalide);
    for (size_t i = 0; i < tables.size(); ++i) EXPECT_EQ(tables[i]->NombreArticles(), avant[i]) << i;
    EXPECT_EQ(B.ServicesDe(premiere), services);
    EXPECT_TRUE(B.ServicesDe(l).empty());
    EXPECT_EQ(B.Breche(), "");
    EXPECT_FALSE(b->EnTransaction());
}
