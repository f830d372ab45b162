// The rules of the pupils' validations and of the evaluations, each as a table of cases over the
// fixture's base: the brevet record kept in step by creations and deletions, a change of class,
// the modern-language flag of a subject and its pupils' language validations, the day a result's
// level was set, the pillar check of a competence result, and the results an evaluation acquired
// by default gives.

#include "services/competences/tests/ValidationsEssai.h"
#include "tables/competences/TableBrv_EvaluationHistorique.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class ValidationsEleves : public ::testing::Test {
protected:
    TBaseValidationsEssai B;
    TBaseXiBrv* b = B.Base();
    ComPtr<IServiceRelationElevePilierDeCompetence> Piliers = B.Service<IServiceRelationElevePilierDeCompetence>();
    TXiRelationElevePilierDeCompetence* Validations = b->XiRelationElevePilierDeCompetence();

    uint32_t Creer(uint32_t AEleve, uint32_t APilier, uint32_t AService = 0) {
        uint32_t n = 0;
        Piliers->Creer(AEleve, APilier, B.Palier, AService, n);
        return n;
    }
    // A subject service of a new modern-language subject for the class, written on the table.
    uint32_t ServiceLVE(const String& AMatiere, uint32_t AClasse = 0) {
        const uint32_t s = B.ServiceDe(AMatiere, AClasse ? AClasse : B.Classe);
        ModifierLigneLue<TypeMatiere>(b->XiMatiere(), b->XiService()->NumeroMatiereDuService(s),
                                      [](TypeMatiere& m) { m.EstLVE = true; });
        return s;
    }
};

TEST_F(ValidationsEleves, TheBrevetRecordFollowsTheCreationsAndDeletionsOfTheStage) {
    const uint32_t eleve = B.Eleves[0];
    const uint32_t lve = ServiceLVE(u"ANGLAIS"), lve2 = ServiceLVE(u"ALLEMAND");
    // A record made by a creation names the modern-language validation only.
    const uint32_t a = Creer(eleve, B.PilierA);
    EXPECT_EQ(B.Brevet(eleve).NumeroRelationElevePilier, 0u);
    const uint32_t l = Creer(eleve, B.PilierLVE, lve);
    EXPECT_EQ(B.Brevet(eleve).NumeroRelationElevePilier, l) << "a record naming none takes it";
    Creer(eleve, B.PilierLVE, lve2);
    EXPECT_EQ(B.Brevet(eleve).NumeroRelationElevePilier, l) << "a record naming one keeps it";
    const uint32_t seul = Creer(B.Eleves[1], B.PilierLVE, lve);
    EXPECT_EQ(B.Brevet(B.Eleves[1]).NumeroRelationElevePilier, seul) << "a new record names it";

    struct Cas {
        const char* Libelle;
        uint32_t Supprimee;
        uint32_t Eleve;
        bool Reste;
        uint32_t Reference;
    };
    const Cas cas[] = {
        {"one of three, not named", a, eleve, true, l},
        {"the named one of two", l, eleve, true, 0},
        {"the only one", seul, B.Eleves[1], false, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        Piliers->Supprimer(k.Supprimee);
        EXPECT_FALSE(Validations->Existe(k.Supprimee));
        const uint32_t infos = b->XiInfosBrevetEleve()->ChercherInfos(k.Eleve, B.Palier);
        EXPECT_EQ(infos != 0, k.Reste);
        if (infos) {
            EXPECT_EQ(B.Brevet(k.Eleve).NumeroRelationElevePilier, k.Reference);
        }
    }
}

TEST_F(ValidationsEleves, ARefusedBrevetStepUndoesTheCreationOrTheDeletion) {
    const uint32_t v = Creer(B.Eleves[0], B.PilierA);
    B.ResultatSurTable(B.Eleves[0], B.ItemsA[0], v);
    // The brevet records' service refusing, in place of the real one.
    TRemplacantEssai& brevets = B.Remplacer<IServiceInfosBrevetEleve>();
    auto refuser = [](TCadreAppel) { throw Exception(u"refusé"); };
    brevets.Actions[IServiceInfosBrevetEleve::kNumero_Creer] = refuser;
    brevets.Actions[IServiceInfosBrevetEleve::kNumero_Supprimer] = refuser;
    EXPECT_THROW(Creer(B.Eleves[1], B.PilierA), Exception);
    EXPECT_EQ(Validations->NombreArticles(), 1u);
    EXPECT_THROW(Piliers->Supprimer(v), Exception);
    EXPECT_TRUE(Validations->Existe(v));
    EXPECT_EQ(b->XiRelationEleveCompetence()->NombreArticles(), 1u) << "its result is back";
}

TEST_F(ValidationsEleves, AChangeOfClassKeepsWhatTheOldClassWorkedOnAndALeavingPupilLosesAll) {
    const uint32_t eleve = B.Eleves[0];
    const uint32_t nouvelle = B.ClasseDuNiveau(u"3B");
    B.LienClasse(B.Classe, B.PilierA, B.Palier);
    B.LienClasse(B.Classe, B.PilierB, B.Palier);
    B.LienClasse(nouvelle, B.PilierA, B.Palier);
    Creer(eleve, B.PilierA);
    const uint32_t vb = Creer(eleve, B.PilierB);
    TXiRelationClassePilierDeCompetence* liens = b->XiRelationClassePilierDeCompetence();
    const uint32_t nombreLiens = liens->NombreArticles();

    Piliers->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(eleve, nouvelle, B.Classe);
    EXPECT_EQ(liens->NombreArticles(), nombreLiens + 1) << "one link made";
    EXPECT_NE(b->XiRelationClassePilierDeCompetence()->ChercherRelation(nouvelle, B.PilierB, B.Palier), 0u)
        << "the new class works on pillar B too";
    EXPECT_TRUE(Validations->Existe(vb)) << "the pupil keeps his validation of B";
    EXPECT_EQ(Validations->NumerosValidationsDeLEleve(eleve).size(), 2u);

    // Joining a class gives the validations of its pillars, once.
    const uint32_t autre = B.Eleves[1];
    for (int fois = 0; fois < 2; ++fois)
        Piliers->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(autre, B.Classe, 0);
    EXPECT_EQ(Validations->NumerosValidationsDeLEleve(autre).size(), 2u);

    Piliers->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(eleve, 0, nouvelle);
    EXPECT_TRUE(Validations->NumerosValidationsDeLEleve(eleve).empty());
}

TEST_F(ValidationsEleves, AChangeOfClassMovesThePupilsLanguageValidationToHisNewService) {
    const uint32_t eleve = B.Eleves[0];
    const uint32_t nouvelle = B.ClasseDuNiveau(u"3B");
    const uint32_t ancien = ServiceLVE(u"ANGLAIS"), nouveau = ServiceLVE(u"ESPAGNOL", nouvelle);
    B.LienClasse(B.Classe, B.PilierLVE, B.Palier);
    B.LienClasse(nouvelle, B.PilierLVE, B.Palier);
    const uint32_t avant = Creer(eleve, B.PilierLVE, ancien);
    const uint32_t nombreLiens = b->XiRelationClassePilierDeCompetence()->NombreArticles();
    // The pupil's membership moves to the new class.
    TXiRelationRessourceEleve* membres = b->XiRelationRessourceEleve();
    for (uint32_t n : membres->TousLesNumeros())
        if (B.Lire<TypeRelationRessourceEleve>(membres, n).NumeroEleve == eleve)
            ModifierLigneLue<TypeRelationRessourceEleve>(membres, n,
                                                         [&](TypeRelationRessourceEleve& m) { m.NumeroRessource = nouvelle; });

    Piliers->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(eleve, nouvelle, B.Classe);
    EXPECT_FALSE(Validations->Existe(avant)) << "the service he left";
    const std::vector<uint32_t> apres = Validations->NumerosValidationsLVEA2DeLEleve(eleve);
    ASSERT_EQ(apres.size(), 1u);
    EXPECT_EQ(B.Validation(apres[0]).NumeroService, nouveau);
    EXPECT_EQ(b->XiRelationClassePilierDeCompetence()->NombreArticles(), nombreLiens)
        << "the new class works on the pillar already";
}

TEST_F(ValidationsEleves, AModernLanguageSubjectGivesItsPupilsLanguageValidationsUntilItStopsBeingOne) {
    const uint32_t anglais = ServiceLVE(u"ANGLAIS");
    const uint32_t matiere = b->XiService()->NumeroMatiereDuService(anglais);
    B.LienClasse(B.Classe, B.PilierLVE, B.Palier);
    auto deLAnglais = [&] { return Validations->NumerosValidationsDuService(anglais); };

    Piliers->AjouterLVESurChangementStickerLVE(matiere, false, true);
    ASSERT_EQ(deLAnglais().size(), 3u) << "one per pupil of the class, none for maths or physics";
    EXPECT_EQ(Validations->NombreArticles(), 3u);
    for (uint32_t e : B.Eleves) {
        Piliers->AjouterLVE(e);
        Piliers->AjouterLVE(e);
    }
    EXPECT_EQ(Validations->NombreArticles(), 3u) << "nothing missing, nothing made";

    struct Cas {
        const char* Libelle;
        bool Ancienne, Nouvelle;
        std::function<void()> Avant;
        size_t Restantes;
    };
    const uint32_t premiere = deLAnglais()[0];
    const Cas cas[] = {
        {"an unchanged flag", true, true, [] {}, 3},
        {"a validation with an observation", true, false, [&] { Piliers->ModifierObservation(premiere, u"Bien"); }, 3},
        {"a validation with a result under it", true, false,
         [&] {
             Piliers->ModifierObservation(premiere, u"");
             B.ResultatSurTable(B.Eleves[0], B.ItemsA[0], premiere);
         },
         3},
        {"nothing in use", true, false,
         [&] { b->XiRelationEleveCompetence()->Supprimer(b->XiRelationEleveCompetence()->TousLesNumeros()[0]); }, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        k.Avant();
        Piliers->AjouterLVESurChangementStickerLVE(matiere, k.Ancienne, k.Nouvelle);
        EXPECT_EQ(deLAnglais().size(), k.Restantes);
    }
}

TEST_F(ValidationsEleves, AGroupsLanguageServiceLosesItsValidationsOnlyWhenEveryClassOfTheGroupAgrees) {
    const uint32_t seconde = B.ClasseDuNiveau(u"3B");
    // The last class of the group has no service of the subject: it changes no verdict.
    const uint32_t troisieme = B.ClasseDuNiveau(u"3C");
    const uint32_t groupe = B.GroupeDeClasses(u"LV2", {B.Classe, seconde, troisieme});
    const uint32_t matiere = B.MatiereDuGroupe(u"ITALIEN", B.Groupe);
    ModifierLigneLue<TypeMatiere>(b->XiMatiere(), matiere, [](TypeMatiere& m) { m.EstLVE = true; });
    B.LienClasse(B.Classe, B.PilierLVE, B.Palier);
    B.LienClasse(seconde, B.PilierLVE, B.Palier);
    // The group's service in each class, written on the table, each with one pupil's validation.
    auto service = [&](uint32_t AClasse) {
        TypeService r = B.Modele(matiere, AClasse, groupe, B.Professeur);
        return b->XiService()->CreerArticle(r);
    };
    const uint32_t dansPremiere = service(B.Classe), dansSeconde = service(seconde);
    const uint32_t v1 = B.ValidationSurTable(B.Eleves[0], B.PilierLVE, dansPremiere);
    const uint32_t v2 = B.ValidationSurTable(B.Eleves[1], B.PilierLVE, dansSeconde);

    struct Cas {
        const char* Libelle;
        const char16_t* Observation;
        bool Restent;
    };
    const Cas cas[] = {
        {"the second class's service in use", u"Bien", true},
        {"nothing in use", u"", false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        Piliers->ModifierObservation(v2, k.Observation);
        Piliers->AjouterLVESurChangementStickerLVE(matiere, true, false);
        EXPECT_EQ(Validations->Existe(v1), k.Restent);
        EXPECT_EQ(Validations->Existe(v2), k.Restent);
    }
}

TEST_F(ValidationsEleves, OnlySettingALevelMovesTheDayOfTheLock) {
    const uint32_t v = B.ValidationSurTable(B.Eleves[0], B.PilierA);
    uint32_t item = 0, sousItem = 0;
    ComPtr<IServiceRelationEleveCompetence> items = B.Service<IServiceRelationEleveCompetence>();
    ComPtr<IServiceRelationEleveSousItem> sousItems = B.Service<IServiceRelationEleveSousItem>();
    items->Creer(B.Eleves[0], B.ItemsA[0], v, TDateTime(45000.0), 0, false, tGI_Professeur, B.Professeur, item);
    sousItems->Creer(B.Eleves[0], B.SousItemA, v, 0, TDateTime(45000.0), tGI_Professeur, B.Professeur, sousItem);
    EXPECT_EQ(B.Lire<TypeRelationEleveCompetence>(b->XiRelationEleveCompetence(), item).DateVerrou, Date());
    const TDateTime ancienne(44000.0);
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        bool Bouge;
    };
    const Cas cas[] = {
        {"a competence's level", [&] { items->ModifierNiveauDAcquisition(item, B.Acquis); }, true},
        {"a competence's date", [&] { items->ModifierDateEvaluation(item, TDateTime(45001.0)); }, false},
        {"a competence's person", [&] { items->ModifierIndividu(item, tGI_Personnel, 0); }, false},
        {"a competence imported", [&] { items->ModifierDonneeImportee(item, true); }, false},
        {"a sub-item's level", [&] { sousItems->ModifierNiveauDAcquisition(sousItem, B.Acquis); }, true},
        {"a sub-item's date", [&] { sousItems->ModifierDate(sousItem, TDateTime(45001.0)); }, false},
        {"a sub-item's person", [&] { sousItems->ModifierIndividu(sousItem, tGI_Personnel, 0); }, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        ModifierLigneLue<TypeRelationEleveCompetence>(b->XiRelationEleveCompetence(), item,
                                                      [&](TypeRelationEleveCompetence& r) { r.DateVerrou = ancienne; });
        ModifierLigneLue<TypeRelationEleveSousItem>(b->XiRelationEleveSousItem(), sousItem,
                                                    [&](TypeRelationEleveSousItem& r) { r.DateVerrou = ancienne; });
        k.Appel();
        const TDateTime i = B.Lire<TypeRelationEleveCompetence>(b->XiRelationEleveCompetence(), item).DateVerrou;
        const TDateTime s = B.Lire<TypeRelationEleveSousItem>(b->XiRelationEleveSousItem(), sousItem).DateVerrou;
        EXPECT_EQ(i == Date() || s == Date(), k.Bouge);
        EXPECT_TRUE((i == ancienne || i == Date()) && (s == ancienne || s == Date()));
    }
}

TEST_F(ValidationsEleves, ACompetenceOfAnotherPillarIsRefusedOneAtATimeButNotInALIst) {
    ComPtr<IServiceRelationEleveCompetence> items = B.Service<IServiceRelationEleveCompetence>();
    const uint32_t v = B.ValidationSurTable(B.Eleves[0], B.PilierA);
    TypeRelationEleveCompetence r{};
    b->XiRelationEleveCompetence()->RemplirArticleDefaut(r);
    r.NumeroEleve = B.Eleves[0];
    r.NumeroCompetence = B.ItemB;
    r.NumeroRelationElevePilier = v;
    uint32_t cree = 0;
    EXPECT_TRUE(LeveResultat<TResultatErreurLogiqueMetier>([&] { items->CreerSurModele(r, cree); }));
    EXPECT_EQ(b->XiRelationEleveCompetence()->NombreArticles(), 0u);
    items->CreerListe({});
    EXPECT_EQ(b->XiRelationEleveCompetence()->NombreArticles(), 0u);
    items->CreerListe({r});
    ASSERT_EQ(b->XiRelationEleveCompetence()->NombreArticles(), 1u);
    // A list whose second record names no pupil leaves nothing of it.
    TypeRelationEleveCompetence sans = r;
    sans.NumeroCompetence = B.ItemsA[1];
    sans.NumeroEleve = 0;
    r.NumeroCompetence = B.ItemsA[0];
    EXPECT_THROW(items->CreerListe({r, sans}), Exception);
    EXPECT_EQ(b->XiRelationEleveCompetence()->NombreArticles(), 1u);
    // Deleted without the default-article check.
    items->Supprimer(b->XiRelationEleveCompetence()->TousLesNumeros()[0]);
    EXPECT_EQ(b->XiRelationEleveCompetence()->NombreArticles(), 0u);
}

TEST_F(ValidationsEleves, TheResultsAcquiredByDefaultGoToThePupilsOfTheEvaluationsClassOrGroup) {
    ComPtr<IServiceEvaluation> evaluations = B.Service<IServiceEvaluation>();
    ComPtr<IServiceRelationEvaluationSousItem> liens = B.Service<IServiceRelationEvaluationSousItem>();
    TXiRelationEvaluationEleve* resultats = b->XiRelationEvaluationEleve();
    // A staff member as the councils' fixture makes one.
    TypePersonnel p;
    b->XiPersonnel()->InitialiserArticle(&p);
    p.Nom = u"DURAND";
    p.Ident = b->XiPersonnel()->ProchainIdent();
    const uint32_t personnel = b->XiPersonnel()->CreerArticleSansControle(p);
    const uint32_t groupe = B.GroupeDeClasses(u"G1", {B.Classe});
    TypeEvaluationHistorique h{};
    b->XiEvaluationHistorique()->RemplirArticleDefaut(h);
    h.GenreIndividu = tGI_Professeur;
    h.NumeroIndividu = B.Professeur;
    h.NumeroMatiere = b->XiService()->NumeroMatiereDuService(B.Maths);
    h.NumeroNiveau = B.Niveau;
    const uint32_t historique = b->XiEvaluationHistorique()->CreerArticle(h);

    struct Cas {
        const char* Libelle;
        std::function<uint32_t()> Evaluation;
        TypeGenreEvaluation Genre;
        size_t Resultats;
    };
    const Cas cas[] = {
        {"a teacher's evaluation of the class's service", [&] { return B.EvaluationDeLaClasse(true); },
         tGE_Evaluation, 3},
        {"one not acquired by default", [&] { return B.EvaluationDeLaClasse(false); }, tGE_Evaluation, 0},
        {"a staff member's evaluation of a group without class",
         [&] {
             uint32_t n = 0;
             evaluations->CreerDePersonnel(tGI_Personnel, personnel, Groupe, groupe, 0, u"Oral", n);
             evaluations->ModifierDateValidation(n, b->ParametresAnnee()->PremiereDate());
             evaluations->ModifierAcquiseParDefaut(n, true);
             return n;
         },
         tGE_Evaluation, 3},
        {"a past year's evaluation", [&] { return historique; }, tGE_EvaluationHistorique, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const uint32_t e = k.Evaluation();
        uint32_t lien = 0;
        liens->CreerAvecCompetence(k.Genre, e, B.ItemB, lien);
        EXPECT_EQ(resultats->NumerosResultatsDeLaRelation(lien).size(), k.Resultats);
    }
    // A staff member's evaluation takes the modern-language service, a teacher's does not.
    uint32_t oral = 0;
    evaluations->CreerDePersonnel(tGI_Personnel, personnel, Classe, B.Classe, 0, u"Oral 2", oral);
    evaluations->ModifierServiceLVE(oral, B.Physique);
    EXPECT_EQ(B.Lire<TypeEvaluation>(b->XiEvaluation(), oral).NumeroService, B.Physique);
}

} // namespace
