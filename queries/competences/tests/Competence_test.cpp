// The competence reference by level and class, and the dates of a pupil's evaluations by the
// resources they were made in.

#include "queries/competences/RequetesCompetence.h"
#include "queries/competences/RequetesCompetenceEleve.h"
#include "queries/eleves/tests/VieScolaireEssai.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

namespace {

class CompetencesEleves : public VieScolaireEssai {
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
    uint32_t UnGroupe() {
        TypeGroupe g;
        B->XiGroupe()->InitialiserArticle(&g);
        g.NomTlx = g.NomVarenta = u"G" + IntToStr(++FCompteur);
        return Inserer(B->XiGroupe(), g);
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
    TypeRelationGroupeComposante composante{};
    composante.NumeroGroupe = groupe;
    composante.GenreComposante = PartieDivision;
    composante.NumeroComposante = partie;
    Inserer(B->XiRelationGroupeComposante(), composante);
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
    const uint32_t sousItems[] = {1, 2};
    EXPECT_FALSE(E()->SousItemsAvecValidations(sousItems));
}

} // namespace
