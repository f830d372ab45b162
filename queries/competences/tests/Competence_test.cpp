// The competence reference by level and class, and the dates of a pupil's evaluations by the
// resources they were made in.

#include "queries/competences/RequetesCompetence.h"
#include "queries/competences/RequetesCompetenceEleve.h"
#include "queries/notes/tests/NotesEssai.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

namespace {

class CompetencesEleves : public NotesEssai {
protected:
    TRequetesCompetence* R() const { return B->RequetesCompetence(); }
    TRequetesCompetenceEleve* E() const { return B->RequetesCompetenceEleve(); }

    uint32_t Palier(const String& ACode) {
        TypePalier p{};
        p.Code = p.Libelle = ACode;
        p.Ordre = int32_t(++FCompteur);
        return Inserer(B->XiPalier(), p);
    }
    uint32_t Pilier(const String& ACode) {
        TypePilierDeCompetence p{};
        p.Code = p.Libelle = p.LibelleCourt = ACode;
        p.Ordre = int32_t(++FCompteur);
        return Inserer(B->XiPilierDeCompetence(), p);
    }
    uint32_t PalierPilier(uint32_t APalier, uint32_t APilier) {
        TypeRelationPalierPilierDeCompetence r{};
        r.NumeroPalier = APalier;
        r.NumeroPilierDeCompetence = APilier;
        r.OrdreDansPalier = int32_t(++FCompteur);
        return Inserer(B->XiRelationPalierPilierDeCompetence(), r);
    }
    // An evaluation of the resource validated that day, and the pupil's result on it.
    uint32_t Resultat(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADate,
                      uint32_t ANiveau) {
        TypeEvaluation e{};
        e.IdentifiantGUID.D1 = ++FCompteur;
        e.GenreRessource = AGenre;
        e.NumeroRessource = ARessource;
        e.DateValidation = ADate;
        const uint32_t evaluation = Inserer(B->XiEvaluation(), e);
        TypeRelationEvaluationSousItem l{};
        l.GenreEvaluation = tGE_Evaluation;
        l.NumeroEvaluation = evaluation;
        l.NumeroCompetence = 1;
        const uint32_t lien = Inserer(B->XiRelationEvaluationSousItem(), l);
        TypeRelationEvaluationEleve r{};
        r.NumeroRelationEvaluationSousItem = lien;
        r.NumeroEleve = AEleve;
        r.NumeroNiveauDAcquisition = ANiveau;
        r.DateEvaluation = ADate;
        return Inserer(B->XiRelationEvaluationEleve(), r);
    }
};

TEST_F(CompetencesEleves, StagePillarLinksOfALevel) {
    const uint32_t p3 = Palier(u"P3"), p4 = Palier(u"P4"), p5 = Palier(u"P5");
    const uint32_t math = Pilier(u"MATH"), lve = Pilier(u"LVE-A2"), infcom = Pilier(u"INFCOM");
    const uint32_t p3Math = PalierPilier(p3, math), p3Lve = PalierPilier(p3, lve);
    const uint32_t p4Infcom = PalierPilier(p4, infcom), p4Lve = PalierPilier(p4, lve);
    const uint32_t p5Lve = PalierPilier(p5, lve);
    PalierPilier(p5, math); // in no cycle's list
    TXiNiveau* niveaux = B->XiNiveau();
    TypeNiveau n{};
    n.Libelle = u"Atelier";
    const uint32_t utilisateur = Inserer(niveaux, n);
    const struct {
        const char* Nom;
        uint32_t Niveau;
        std::vector<uint32_t> Attendus;
    } cas[] = {
        {"first cycle", niveaux->NiveauPredefini(OCN_Pre_4EME), {p3Math, p3Lve}},
        {"second cycle", niveaux->NiveauPredefini(OCN_Pre_TERMINALE), {p4Infcom, p4Lve, p5Lve}},
        {"a level made by a user", utilisateur, {}},
        {"missing level", 999, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_NE(c.Niveau, 0u);
        std::vector<uint32_t> r = R()->RelationsPalierPilierDuNiveau(c.Niveau);
        std::sort(r.begin(), r.end());
        EXPECT_EQ(r, c.Attendus);
    }

    // A class works on the pillars of its class-pillar links.
    const uint32_t classe = UneClasse();
    TypeRelationClassePilierDeCompetence cp{};
    cp.NumeroClasse = classe;
    cp.NumeroPilierDeCompetence = math;
    cp.NumeroPalier = p3;
    Inserer(B->XiRelationClassePilierDeCompetence(), cp);
    TypeEnsembleCardinal attendus;
    attendus.Add(p3Math);
    EXPECT_EQ(R()->RelationsPalierPilierDeLaClasse(classe), attendus);
    EXPECT_EQ(R()->RelationsPalierPilierDeLaClasse(0).Count(), 0);
    Membre(Classe, classe, 3, Jour(1, 0), Jour(40, 0));
    Membre(Classe, classe, 2, Jour(1, 0), Jour(40, 0));
    EXPECT_EQ(R()->ElevesDeLaClassePourLePilier(classe, math, p3), (std::vector<uint32_t>{2, 3}));
    EXPECT_TRUE(R()->ElevesDeLaClassePourLePilier(classe, lve, p3).empty());

    EXPECT_EQ(B->RequetesSousItem()->CodeNouveauSousItem(math),
              u"MATH." + IntToStr(int32_t(B->XiSousItem()->CompteurIdent() + 1)));
}

// Only results whose level is neither absent nor not evaluated give a date; a class answers for
// the groups of its pupils too.
TEST_F(CompetencesEleves, DatesOfAPupilsEvaluations) {
    TXiNiveauDAcquisition* niveaux = B->XiNiveauDAcquisition();
    const uint32_t acquis = niveaux->NiveauAcquis(), absent = niveaux->NiveauAbsent(),
                   nonEvalue = niveaux->NiveauNonEvalue();
    ASSERT_NE(acquis, 0u);
    ASSERT_NE(absent, 0u);
    ASSERT_NE(nonEvalue, 0u);
    const uint32_t classe = UneClasse(), autreClasse = UneClasse(), groupe = UnGroupe();
    const uint32_t eleve = 6;
    Membre(Classe, classe, eleve, Jour(1, 0), Jour(40, 0));
    const uint32_t partie = Partie(classe);
    Composante(groupe, PartieDivision, partie);
    Membre(PartieDivision, partie, eleve, Jour(1, 0), Jour(40, 0));
    Resultat(eleve, Classe, classe, Jour(4, 0), acquis);
    Resultat(eleve, Classe, classe, Jour(9, 0), absent);
    Resultat(eleve, Classe, classe, Jour(10, 0), nonEvalue);
    const uint32_t duGroupe = Resultat(eleve, Groupe, groupe, Jour(6, 0), acquis);
    Resultat(eleve, Classe, autreClasse, Jour(2, 0), 0);
    const TDateTime d1 = Jour(1, 0), d2 = Jour(40, 0);

    const uint32_t groupes[] = {groupe}, classes[] = {classe};
    const struct {
        const char* Nom;
        TDateTime Obtenue, Attendue;
    } cas[] = {
        {"class with its groups",
         E()->DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(eleve, classe, Classe, d1, d2),
         Jour(6, 0)},
        {"class up to a date",
         E()->DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(eleve, classe, Classe, d1,
                                                                                        Jour(5, 0)),
         Jour(4, 0)},
        {"group alone",
         E()->DateDerniereEvaluationOuValidationNonAbsDEleveDansLesRessources(eleve, groupes, Groupe, d1, d2),
         Jour(6, 0)},
        {"outside the class",
         E()->DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(eleve, classes, Classe,
                                                                                              d1, d2),
         Jour(6, 0)},
        {"earliest outside the group",
         E()->DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(eleve, groupe, Groupe,
                                                                                            d1, d2),
         Jour(2, 0)},
        {"earliest, none",
         E()->DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(eleve, 0, Classe,
                                                                                            Jour(11, 0), d2),
         TRequetesCompetenceEleve::DatePremiereEvaluationAucune},
        {"only absences", E()->DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
                              eleve, classe, Classe, Jour(8, 0), d2),
         0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(double(c.Obtenue), double(c.Attendue));
    }
    EXPECT_EQ(E()->DatesEvaluationsDansLesGroupes(eleve, groupes, d1, d2).size(), 1u);
    TypeEnsembleCardinal attendus;
    attendus.Add(duGroupe);
    EXPECT_EQ(E()->EvaluationsDansLesRessources(eleve, groupes, Groupe, d1, d2), attendus);
    EXPECT_EQ(E()->EvaluationsDansLesRessources(eleve, classes, Classe, d1, d2).Count(), 3)
        << "absences counted";
}

TEST_F(CompetencesEleves, ServicesOfAPillarForAPupil) {
    const uint32_t math = Pilier(u"MATH");
    Pilier(u"LVE-A2");
    EXPECT_EQ(E()->ServicesDuPilierPourLEleve(math, 1), std::vector<uint32_t>{0});
    EXPECT_EQ(E()->ServicesDuPilierPourLEleve(B->XiPilierDeCompetence()->PilierLVEA2(), 1), std::vector<uint32_t>{})
        << "a pupil in no class";
    EXPECT_EQ(E()->RelationPilierLangueDeLEleve(1), 0u);
    // The validation of the language pillar at stage P3 whose service teaches a first language.
    const uint32_t p3 = Palier(u"P3");
    TypeMetaMatiere meta;
    B->XiMetaMatiere()->InitialiserArticle(&meta);
    meta.Libelle = u"Langue vivante 1";
    meta.OrigineCreation = OCMM_Pre_LV1;
    const uint32_t lv1 = Inserer(B->XiMetaMatiere(), meta);
    const uint32_t classe = UneClasse();
    const uint32_t autreLangue = Service(classe, 0, Matiere()), anglais = Service(classe, 0, Matiere(lv1));
    auto validation = [&](uint32_t AService) {
        TypeRelationElevePilierDeCompetence v{};
        v.NumeroEleve = 1;
        v.NumeroPilierDeCompetence = B->XiPilierDeCompetence()->PilierLVEA2();
        v.NumeroPalier = p3;
        v.NumeroService = AService;
        return Inserer(B->XiRelationElevePilierDeCompetence(), v);
    };
    validation(999);
    validation(autreLangue);
    const uint32_t attendue = validation(anglais);
    EXPECT_EQ(E()->RelationPilierLangueDeLEleve(1), attendue);
    const uint32_t sousItems[] = {1, 2};
    EXPECT_FALSE(E()->SousItemsAvecValidations(sousItems));
}

// A class on a pillar at a stage: its pupils, their historical evaluation links on the pillar's
// competences and sub-items, and the classes of the pupils evaluated on a link.
TEST_F(CompetencesEleves, AClassOnAPillar) {
    const uint32_t p3 = Palier(u"P3"), math = Pilier(u"MATH");
    const uint32_t lien = PalierPilier(p3, math);
    TypeElementPilierDeCompetence el{};
    el.NumeroPilierDeCompetence = math;
    el.NumeroPalier = p3;
    el.Libelle = u"Nombres";
    const uint32_t element = Inserer(B->XiElementPilierDeCompetence(), el);
    TypeCompetence co{};
    co.NumeroElementPilierDeCompetence = element;
    co.Libelle = u"Calculer";
    const uint32_t competence = Inserer(B->XiCompetence(), co);
    TypeSousItem si{};
    si.NumeroCompetence = competence;
    si.Libelle = u"Mentalement";
    const uint32_t sousItem = Inserer(B->XiSousItem(), si);
    EXPECT_EQ(R()->SousItemsDeLaRelationPalierPilier(lien), std::vector<uint32_t>{sousItem});
    EXPECT_TRUE(R()->SousItemsDeLaRelationPalierPilier(999).empty());

    const uint32_t classe = UneClasse(), autre = UneClasse();
    for (uint32_t c : {classe, autre}) {
        TypeRelationClassePilierDeCompetence cp{};
        cp.NumeroClasse = c;
        cp.NumeroPilierDeCompetence = math;
        cp.NumeroPalier = c == classe ? p3 : 0;
        Inserer(B->XiRelationClassePilierDeCompetence(), cp);
    }
    Membre(Classe, classe, 1, Jour(1, 0), Jour(40, 0));
    Membre(Classe, classe, 2, Jour(1, 0), Jour(40, 0));
    Membre(Classe, autre, 3, Jour(1, 0), Jour(40, 0));
    auto lienHistorique = [&](uint32_t AEvaluation, uint32_t ASousItem, uint32_t ACompetence) {
        TypeRelationEvaluationSousItem l{};
        l.GenreEvaluation = tGE_EvaluationHistorique;
        l.NumeroEvaluation = AEvaluation;
        l.NumeroSousItem = ASousItem;
        l.NumeroCompetence = ACompetence;
        return Inserer(B->XiRelationEvaluationSousItem(), l);
    };
    auto resultat = [&](uint32_t ALien, uint32_t AEleve) {
        TypeRelationEvaluationEleve r{};
        r.NumeroRelationEvaluationSousItem = ALien;
        r.NumeroEleve = AEleve;
        return Inserer(B->XiRelationEvaluationEleve(), r);
    };
    const uint32_t surSousItem = lienHistorique(101, sousItem, 0), surCompetence = lienHistorique(102, 0, competence);
    const uint32_t sansEleve = lienHistorique(103, sousItem, 0);
    const uint32_t r1 = resultat(surSousItem, 1), r2 = resultat(surCompetence, 2);
    resultat(surSousItem, 3); // a pupil of another class

    TypeEnsembleCardinal attendus;
    attendus.Add({r1, r2});
    EXPECT_EQ(R()->EvaluationsElevesDeLaClassePourLePilier(classe, math, p3), attendus);
    attendus.Assign({surSousItem, surCompetence});
    EXPECT_EQ(R()->LiensEvaluationDeLaClassePourLePilier(classe, math, p3), attendus) << "not " << sansEleve;
    EXPECT_EQ(R()->EvaluationsElevesDeLaClassePourLePilier(autre, math, p3).Count(), 0)
        << "the other class works on the pillar at no stage";
    attendus.Assign({classe});
    EXPECT_EQ(R()->ClassesDesElevesDeLEvaluation(surSousItem, math, p3), attendus);

    const uint32_t groupe = UnGroupe();
    Composante(groupe, Classe, classe);
    Composante(groupe, Classe, autre);
    EXPECT_EQ(R()->RelationsClassePilierDuGroupe(groupe, math).size(), 2u);
    EXPECT_TRUE(R()->GroupeAvecRelationsClassePilier(groupe, math));
    EXPECT_FALSE(R()->GroupeAvecRelationsClassePilier(groupe, Pilier(u"HUMAN")));
    EXPECT_EQ(R()->EvaluationsSansSousItem(tGE_EvaluationHistorique, {101, 77}), std::vector<uint32_t>{77});
    EXPECT_EQ(R()->EvaluationsSansSousItem(tGE_Evaluation, {101}), std::vector<uint32_t>{101}) << "another genre";
}

} // namespace
