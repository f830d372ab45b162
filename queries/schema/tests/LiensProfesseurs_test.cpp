// The links of teachers (subjects, levels, activities outside teaching, poles, incompatibilities,
// substitutes, the administration's teachers), of sub-items to levels and people, of
// observations to people and of pupils to marking periods, in a school base.

#include "foundation/rtl/Format.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationSousItemNiveau.h"
#include "tables/competences/TableBrv_RelationSousItemNiveauPersonnel.h"
#include "tables/competences/TableBrv_RelationSousItemNiveauProfesseur.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationEleve.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "tables/people/TableBrv_RelationProfNiveau.h"
#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"
#include "tables/people/TableBrv_RelationProfsIncompatibles.h"
#include "tables/people/TableBrv_RelationRemplacantMatiere.h"
#include "tables/schoollife/TableBrv_Observation.h"
#include "tables/schoollife/TableBrv_RelationObservationProfesseur.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TNumerosLiens = std::vector<uint32_t>;

class LiensProfesseurs : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = BaseInitialiseeEssai();
        B = FBase.get();
        A = Professeur(u"Arnaud");
        Bp = Professeur(u"Bertin");
        Cp = Professeur(u"Colin");
    }

    uint32_t Login(TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre) {
        TypeAuthentifiant login = B->XiAuthentifiant()->InitialiserAuthentifiant(AConnexion, AGenre);
        login.Login.DeChaine(Format(u"liens%d", int32_t(++FLogins)));
        return B->XiAuthentifiant()->CreerArticle(login);
    }
    uint32_t Professeur(const String& ANom) {
        TypeProfesseur p;
        B->XiProfesseur()->InitialiserArticle(&p);
        p.Nom = ANom;
        TypeContraintesProfesseur contraintes;
        B->XiContraintesProfesseur()->InitialiserArticle(&contraintes);
        p.NumeroContraintes = B->XiContraintesProfesseur()->CreerArticle(contraintes);
        p.NumeroAuthentifiant = Login(GConnex_PersonnelProfs, GAut_Brivel);
        p.NumeroAuthentifiantENT = Login(GConnex_PersonnelProfs, GAut_ENT);
        p.NumeroAuthentifiantKelvora = Login(GConnex_PersonnelProfs, GAut_Kelvora);
        return B->XiProfesseur()->CreerArticle(p);
    }
    uint32_t Eleve(const String& ANom) {
        TypeEleve e;
        B->XiEleve()->InitialiserArticle(&e);
        e.Nom = ANom;
        e.NumeroAuthentifiant = Login(GConnex_Eleves, GAut_Brivel);
        e.NumeroAuthentifiantENT = Login(GConnex_Eleves, GAut_ENT);
        return B->XiEleve()->CreerArticle(e);
    }
    uint32_t Matiere(const String& ALibelle) {
        TypeMatiere m;
        B->XiMatiere()->InitialiserArticle(&m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return B->XiMatiere()->CreerArticle(m);
    }
    uint32_t Niveau() {
        auto p = B->XiNiveau()->GetEnumerator();
        return p.Suivant() ? p.Numero() : 0;
    }
    uint32_t ProfesseurGEP(const String& AIndividu) {
        TypeProfesseurGEP p;
        B->XiProfesseurGEP()->InitialiserArticle(&p);
        p.NumeroIndividu = AIndividu;
        p.Nom = AIndividu;
        return B->XiProfesseurGEP()->CreerArticle(p);
    }
    uint32_t AHE(const String& ACode, TypeGenreAHE AGenre) {
        TypeAHE a{};
        a.Code = ACode;
        a.Libelle = ACode;
        a.Genre = AGenre;
        return B->XiAHE()->CreerArticle(a);
    }

    std::unique_ptr<TBaseXiTlx> FBase;
    TBaseXiTlx* B = nullptr;
    uint32_t A = 0, Bp = 0, Cp = 0;
    int32_t FLogins = 0;
};

// Every table naming a teacher of the base refuses the reserved teacher, and those naming a
// subject the empty subject; the administration link and the sub-item assignments do not.
TEST_F(LiensProfesseurs, TheReservedTeacherAndTheEmptySubjectAreRefused) {
    const uint32_t reserve = B->XiProfesseur()->NumeroProfesseurReserve();
    const uint32_t vide = B->XiMatiere()->NumeroMatiereVide();
    ASSERT_NE(reserve, 0u);
    ASSERT_NE(vide, 0u);
    const uint32_t anglais = Matiere(u"Anglais");
    const uint32_t niveau = Niveau();
    const uint32_t pole = ChercherParOrigine(B->XiPoleDisciplinaire()->IndexOrigine, OCPD_Expl_Artistique);
    const uint32_t ahe = AHE(u"TUT", Etablissement);
    const uint32_t gep = ProfesseurGEP(u"123");
    const struct {
        const char* Cas;
        std::function<uint32_t(uint32_t, uint32_t)> Creer; // teacher, subject
        bool ReserveRefuse;
        bool VideRefuse;
    } cas[] = {
        {"subject link",
         [&](uint32_t p, uint32_t m) {
             TypeRelationProfMatiere r{0, p, m, true, true};
             return B->XiRelationProfMatiere()->CreerArticle(r);
         },
         true, true},
        {"level link",
         [&](uint32_t p, uint32_t) {
             TypeRelationProfNiveau r{};
             r.NumeroProf = p;
             r.NumeroNiveau = niveau;
             return B->XiRelationProfNiveau()->CreerArticle(r);
         },
         true, false},
        {"activity link",
         [&](uint32_t p, uint32_t) {
             TypeRelationProfAHE r{0, ahe, p, TypeDuree(1.0 / 24)};
             return B->XiRelationProfAHE()->CreerArticle(r);
         },
         true, false},
        {"pole link",
         [&](uint32_t p, uint32_t) {
             TypeRelationProfPoleDisciplinaire r{0, p, pole};
             return B->XiRelationProfPoleDisciplinaire()->CreerArticle(r);
         },
         true, false},
        {"incompatibility, first",
         [&](uint32_t p, uint32_t) {
             TypeRelationProfsIncompatibles r{0, p, Cp};
             return B->XiRelationProfsIncompatibles()->CreerArticle(r);
         },
         true, false},
        {"incompatibility, second",
         [&](uint32_t p, uint32_t) {
             TypeRelationProfsIncompatibles r{0, Cp, p};
             return B->XiRelationProfsIncompatibles()->CreerArticle(r);
         },
         true, false},
        {"substitute",
         [&](uint32_t p, uint32_t m) {
             TypeRelationRemplacantMatiere r{0, p, m};
             return B->XiRelationRemplacantMatiere()->CreerArticle(r);
         },
         true, true},
        {"administration link",
         [&](uint32_t p, uint32_t) {
             TypeRelationProfesseurProfesseurGEP r{0, p, gep, u"123"};
             return B->XiRelationProfesseurProfesseurGEP()->CreerArticle(r);
         },
         false, false},
    };
    ASSERT_NE(pole, 0u);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        if (c.ReserveRefuse)
            EXPECT_ANY_THROW(c.Creer(reserve, anglais));
        else
            EXPECT_NE(c.Creer(reserve, anglais), 0u);
        if (c.VideRefuse) { EXPECT_ANY_THROW(c.Creer(A, vide)); }
        EXPECT_NE(c.Creer(A, anglais), 0u);
    }
}

TEST_F(LiensProfesseurs, UniqueKeysOfTheLinks) {
    const uint32_t anglais = Matiere(u"Anglais");
    TypeRelationProfMatiere matiere{0, A, anglais, false, true};
    B->XiRelationProfMatiere()->CreerArticle(matiere);
    matiere.MatierePrincipale = true;
    EXPECT_ANY_THROW(B->XiRelationProfMatiere()->CreerArticle(matiere));

    // The pair of incompatible teachers is ordered.
    TypeRelationProfsIncompatibles ab{0, A, Bp};
    TypeRelationProfsIncompatibles ba{0, Bp, A};
    EXPECT_NE(B->XiRelationProfsIncompatibles()->CreerArticle(ab), 0u);
    EXPECT_NE(B->XiRelationProfsIncompatibles()->CreerArticle(ba), 0u);
    EXPECT_ANY_THROW(B->XiRelationProfsIncompatibles()->CreerArticle(ab));

    // A link to no administration teacher is accepted once per teacher.
    TypeRelationProfesseurProfesseurGEP gep{0, A, 0, u"1"};
    EXPECT_NE(B->XiRelationProfesseurProfesseurGEP()->CreerArticle(gep), 0u);
    EXPECT_ANY_THROW(B->XiRelationProfesseurProfesseurGEP()->CreerArticle(gep));
    gep.NumeroProfesseurGEP = 999;
    EXPECT_ANY_THROW(B->XiRelationProfesseurProfesseurGEP()->CreerArticle(gep));
}

TEST_F(LiensProfesseurs, ATeachersSubjectsListTheMainOnesFirst) {
    TXiRelationProfMatiere& liens = *B->XiRelationProfMatiere();
    const uint32_t m1 = Matiere(u"Allemand");
    const uint32_t m2 = Matiere(u"Biologie");
    const uint32_t m3 = Matiere(u"Chimie");
    auto lien = [&](uint32_t p, uint32_t m, bool principale) {
        TypeRelationProfMatiere r{0, p, m, principale, false};
        return liens.CreerArticle(r);
    };
    const uint32_t a1 = lien(A, m1, false);
    const uint32_t a3 = lien(A, m3, true);
    const uint32_t a2 = lien(A, m2, false);
    const uint32_t b1 = lien(Bp, m1, true);
    EXPECT_EQ(liens.NumerosMatieresDeProfesseur(A), (TNumerosLiens{a3, a1, a2}));
    EXPECT_EQ(liens.NumerosProfesseursDeMatiere(m1), (TNumerosLiens{a1, b1}));
    EXPECT_EQ(liens.RelationPourMatiereEtProf(Bp, m1), b1);
    EXPECT_EQ(liens.RelationPourMatiereEtProf(Bp, m2), 0u);
}

TEST_F(LiensProfesseurs, TheTimeOfActivitiesIsAddedPerGenre) {
    TXiRelationProfAHE& liens = *B->XiRelationProfAHE();
    const uint32_t tutorat = AHE(u"TUT", Etablissement);
    const uint32_t club = AHE(u"CLUB", Etablissement);
    const uint32_t jury = AHE(u"JURY", Academie);
    auto lien = [&](uint32_t p, uint32_t a, double heures) {
        TypeRelationProfAHE r{0, a, p, TypeDuree(heures / 24)};
        return liens.CreerArticle(r);
    };
    lien(A, tutorat, 1.5);
    lien(A, club, 2);
    lien(A, jury, 4);
    lien(Bp, tutorat, 7);
    EXPECT_EQ(liens.DureeAHEEtablissement(A), TypeDuree(3.5 / 24));
    EXPECT_EQ(liens.DureeAHEAcademie(A), TypeDuree(4.0 / 24));
    EXPECT_EQ(liens.DureeAHEDeGenre(Cp, Etablissement), TypeDuree(0));
    EXPECT_EQ(liens.NumerosProfesseursDAHE(tutorat).size(), 2u);
}

TEST_F(LiensProfesseurs, ATeachersIncompatibilitiesListTheFirstPositionFirst) {
    TXiRelationProfsIncompatibles& liens = *B->XiRelationProfsIncompatibles();
    auto lien = [&](uint32_t p1, uint32_t p2) {
        TypeRelationProfsIncompatibles r{0, p1, p2};
        return liens.CreerArticle(r);
    };
    const uint32_t ba = lien(Bp, A);
    const uint32_t ca = lien(Cp, A);
    const uint32_t ab = lien(A, Bp);
    EXPECT_EQ(liens.NumerosIncompatibilitesDeProfesseur(A), (TNumerosLiens{ab, ba, ca}));
    EXPECT_EQ(liens.NumerosIncompatibilitesCommeProf2(A), (TNumerosLiens{ba, ca}));
}

TEST_F(LiensProfesseurs, TheTeacherOfAnAdministrationTeacher) {
    TXiRelationProfesseurProfesseurGEP& liens = *B->XiRelationProfesseurProfesseurGEP();
    const uint32_t g1 = ProfesseurGEP(u"1");
    const uint32_t g2 = ProfesseurGEP(u"2");
    const uint32_t seul = ProfesseurGEP(u"3");
    auto lien = [&](uint32_t p, uint32_t g) {
        TypeRelationProfesseurProfesseurGEP r{0, p, g, u""};
        return liens.CreerArticle(r);
    };
    lien(A, 0);
    const uint32_t a2 = lien(A, g2);
    lien(Bp, g1);
    // Linked to nobody: the reserved teacher, never 0.
    EXPECT_EQ(liens.ProfesseurDeProfesseurGEP(seul), B->XiProfesseur()->NumeroProfesseurReserve());
    EXPECT_NE(liens.ProfesseurDeProfesseurGEP(seul), 0u);
    EXPECT_EQ(liens.ProfesseurDeProfesseurGEP(g1), Bp);
    EXPECT_EQ(liens.RelationDeProfesseurGEP(seul), 0u);

    // The administration teachers of A: 0 is skipped when looking by establishment.
    EXPECT_EQ(liens.NumerosProfesseursGEPDeProfesseur(A), (TNumerosLiens{0, g2}));
    const uint32_t principal = B->XiEtablissementBase()->NumeroEtablissementPrincipal();
    EXPECT_EQ(liens.ProfesseurGEPDEtablissement(A, principal), g2);
    EXPECT_EQ(liens.RelationPourProfEtEtablissement(A, principal), a2);
    EXPECT_EQ(liens.ProfesseurGEPDEtablissement(A, principal + 100), 0u);
}

TEST_F(LiensProfesseurs, LevelLinksAreRankedAndDefaultToTwo) {
    EXPECT_EQ(TXiRelationProfNiveau::OrdreParDefaut(), 2);
    std::vector<uint32_t> niveaux;
    for (auto p = B->XiNiveau()->GetEnumerator(); p.Suivant() && niveaux.size() < 2;) niveaux.push_back(p.Numero());
    ASSERT_EQ(niveaux.size(), 2u);
    TXiRelationProfNiveau& liens = *B->XiRelationProfNiveau();
    auto lien = [&](uint32_t p, uint32_t n, int32_t ordre) {
        TypeRelationProfNiveau r{};
        r.NumeroProf = p;
        r.NumeroNiveau = n;
        r.Ordre = ordre;
        return liens.CreerArticle(r);
    };
    const uint32_t premier = lien(A, niveaux[0], 3);
    const uint32_t second = lien(A, niveaux[1], 1);
    EXPECT_EQ(liens.NumerosNiveauxDeProfesseur(A), (TNumerosLiens{second, premier}));
    EXPECT_EQ(liens.RelationPourProfEtNiveau(A, niveaux[0]), premier);
    EXPECT_ANY_THROW(lien(A, niveaux[0], 1));
}

TEST_F(LiensProfesseurs, ObservationsAreAddressedToAPersonOfAKind) {
    TypeObservation o;
    B->XiObservation()->InitialiserArticle(&o);
    o.Libelle = u"Bavardages";
    const uint32_t observation = B->XiObservation()->CreerArticle(o);
    // A staff member and a teacher of one number are two people.
    const uint32_t n = A;
    ASSERT_TRUE(B->XiPersonnel()->Existe(n));
    TXiRelationObservationProfesseur& liens = *B->XiRelationObservationProfesseur();
    TypeRelationObservationProfesseur auProfesseur{0, observation, tGI_Professeur, n};
    const uint32_t lien = liens.CreerArticle(auProfesseur);
    EXPECT_ANY_THROW(liens.CreerArticle(auProfesseur));
    TypeRelationObservationProfesseur auPersonnel{0, observation, tGI_Personnel, n};
    liens.CreerArticle(auPersonnel);
    EXPECT_EQ(liens.NumerosObservationsDeProfesseur(n), (TNumerosLiens{lien}));
    EXPECT_EQ(liens.NumerosRelationsDObservation(observation).size(), 2u);
    // The person is checked in the table of its kind.
    TypeRelationObservationProfesseur absent{0, observation, tGI_Professeur, 999};
    EXPECT_THROW(liens.CreerArticle(absent), EExceptionReferencementInvalide);
}

TEST_F(LiensProfesseurs, APupilsPeriodRowNeedsAMentionAndIsUniquePerPeriod) {
    const uint32_t eleve = Eleve(u"Durand");
    const uint32_t periode = [&] {
        auto p = B->XiPeriodeNotation()->GetEnumerator();
        return p.Suivant() ? p.Numero() : 0u;
    }();
    const uint32_t mention = [&] {
        auto p = B->XiMention()->GetEnumerator();
        return p.Suivant() ? p.Numero() : 0u;
    }();
    TXiRelationPeriodeNotationEleve& lignes = *B->XiRelationPeriodeNotationEleve();
    TypeRelationPeriodeNotationEleve r{0, periode, eleve, 0, u"Bon trimestre"};
    EXPECT_THROW(lignes.CreerArticle(r), EExceptionReferencementInvalide);
    r.NumeroMention = mention;
    const uint32_t ligne = lignes.CreerArticle(r);
    EXPECT_ANY_THROW(lignes.CreerArticle(r));
    EXPECT_EQ(lignes.NumerosPeriodesDEleve(eleve), (TNumerosLiens{ligne}));
    EXPECT_EQ(lignes.NumerosRelationsDeMention(mention), (TNumerosLiens{ligne}));
}

TEST_F(LiensProfesseurs, SubItemAttachmentsPerLevelAndPerson) {
    TypePalier palier{};
    palier.Code = u"P3";
    TypePilierDeCompetence pilier{};
    pilier.Code = u"C1";
    TypeElementPilierDeCompetence element{};
    element.NumeroPalier = B->XiPalier()->CreerArticle(palier);
    element.NumeroPilierDeCompetence = B->XiPilierDeCompetence()->CreerArticle(pilier);
    TypeCompetence competence{};
    competence.NumeroElementPilierDeCompetence = B->XiElementPilierDeCompetence()->CreerArticle(element);
    competence.IdCompetence = u"C1.1";
    const uint32_t sousItem = B->XiCompetence()->CreerArticle(competence);

    TypeRelationSousItemNiveau attache{0, Niveau(), sousItem};
    const uint32_t attachement = B->XiRelationSousItemNiveau()->CreerArticle(attache);
    EXPECT_ANY_THROW(B->XiRelationSousItemNiveau()->CreerArticle(attache));

    // Once for a class and once for every class: two rows.
    const uint32_t personnel = A;
    const uint32_t classe = [&] {
        auto p = B->XiClasse()->GetEnumerator();
        return p.Suivant() ? p.Numero() : 0u;
    }();
    TypeRelationSousItemNiveauPersonnel pourClasse{0, personnel, attachement, classe};
    TypeRelationSousItemNiveauPersonnel pourToutes{0, personnel, attachement, 0};
    B->XiRelationSousItemNiveauPersonnel()->CreerArticle(pourClasse);
    B->XiRelationSousItemNiveauPersonnel()->CreerArticle(pourToutes);
    EXPECT_ANY_THROW(B->XiRelationSousItemNiveauPersonnel()->CreerArticle(pourToutes));
    // No forbidden teacher here: the reserved teacher may assess.
    TypeRelationSousItemNiveauProfesseur reserve{0, B->XiProfesseur()->NumeroProfesseurReserve(), attachement, 0};
    EXPECT_NE(B->XiRelationSousItemNiveauProfesseur()->CreerArticle(reserve), 0u);
    // An attachment that people's rows name is not deleted under them.
    EXPECT_THROW(B->XiRelationSousItemNiveau()->Supprimer(attachement), EExceptionReferencementArticleSurSuppression);
}

} // namespace
