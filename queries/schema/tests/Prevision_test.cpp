// Next year's forecast in a school base: forecast classes with the empty one and their MEF,
// alignments and teacher slots with their groupings, subject-MEF relations with their mothers
// and daughters.

#include "data/settings/ParametresBrv_Previsionnel.h"
#include "data/xi/SetupBaseXi.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using TNumerosPrev = std::vector<uint32_t>;

class Prevision : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = BaseInitialiseeEssai();
        B = FBase.get();
    }

    uint32_t ClassePrev(const String& ANom, uint32_t ANiveau = 0) {
        TypeClassePrev c;
        B->XiClassePrev()->InitialiserArticle(&c);
        c.Nom = ANom;
        c.NumeroNiveau = ANiveau;
        return B->XiClassePrev()->CreerArticle(c);
    }
    uint32_t MEF(const String& ACode) {
        TypeMEF m;
        B->XiMEF()->InitialiserArticle(&m);
        m.Code = ACode;
        m.Libelle = ACode;
        return B->XiMEF()->CreerArticle(m);
    }
    uint32_t Matiere(const String& ALibelle) {
        TypeMatiere m;
        B->XiMatiere()->InitialiserArticle(&m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return B->XiMatiere()->CreerArticle(m);
    }
    uint32_t Discipline(const String& ANom) {
        TypeDiscipline d{0, ANom, 0, ANom};
        return B->XiDiscipline()->CreerArticle(d);
    }
    uint32_t Alignement(uint32_t AMatiere) {
        TypeAlignementPrevisionnel a;
        B->XiAlignementPrevisionnel()->InitialiserArticle(&a);
        a.NumeroMatiere = AMatiere;
        return B->XiAlignementPrevisionnel()->CreerArticle(a);
    }
    uint32_t AlignementMatiere(uint32_t AMatiere, uint32_t AAlignement) {
        TypeAlignementMatierePrevisionnel a{0, AMatiere, AAlignement};
        return B->XiAlignementMatierePrevisionnel()->CreerArticle(a);
    }
    uint32_t ProfPrev(uint32_t AAlignementMatiere, uint32_t ASouhaite = 0, uint32_t APropose = 0) {
        TypeProfesseurPrevisionnel p;
        B->XiProfesseurPrevisionnel()->InitialiserArticle(&p);
        p.NumeroAlignementMatiere = AAlignementMatiere;
        p.NumeroProfSouhaite = ASouhaite;
        p.NumeroProfPropose = APropose;
        return B->XiProfesseurPrevisionnel()->CreerArticle(p);
    }
    uint32_t LienProf(uint32_t APere, uint32_t AFils) {
        TypeRelationProfesseurPrevisionnel r{0, APere, AFils};
        return B->XiRelationProfesseurPrevisionnel()->CreerArticle(r);
    }
    // A relation that is its own mother unless AMere is given.
    uint32_t RelationMEF(uint32_t AMEF, uint32_t AMatiere, uint32_t AMere = 0, uint32_t AEffectif = 0,
                         bool ADesactivee = false) {
        TypeRelationMatiereMEF r;
        B->XiRelationMatiereMEF()->InitialiserArticle(&r);
        r.NumeroMEF = AMEF;
        r.NumeroMatiere = AMatiere;
        r.Effectif = AEffectif;
        r.Desactivee = ADesactivee;
        const uint32_t numero = B->XiRelationMatiereMEF()->CreerArticle(r);
        r.NumeroRelationMere = AMere != 0 ? AMere : numero;
        B->XiRelationMatiereMEF()->ModifierArticle(numero, r);
        if (AMere != 0) {
            TypeRelationRelationsMatiereMEF lien{0, AMere, numero};
            B->XiRelationRelationsMatiereMEF()->CreerArticle(lien);
        }
        return numero;
    }

    std::unique_ptr<TBaseXiTlx> FBase;
    TBaseXiTlx* B = nullptr;
};

TEST_F(Prevision, TheEmptyForecastClassIsMadeOnceFoundAgainProtectedAndForgotten) {
    TXiClassePrev& classes = *B->XiClassePrev();
    const uint32_t vide = classes.NumeroClassePrevVide();
    ASSERT_NE(vide, 0u);
    EXPECT_EQ(classes.NumeroClassePrevDeNom(u""), vide);
    EXPECT_EQ(classes.NombreArticles(), 1u);
    // Found again, not made twice, also when a table knows it no more.
    classes.SetNumeroClassePrevVide(0);
    EXPECT_EQ(classes.TrouverOuCreerClassePrevVide(false), vide);
    EXPECT_EQ(classes.NombreArticles(), 1u);

    const uint32_t sixieme = ClassePrev(u"6A", B->XiNiveau()->Niveau6EME());
    EXPECT_FALSE(classes.EstModifiable(vide));
    EXPECT_FALSE(classes.EstSupprimable(vide));
    EXPECT_TRUE(classes.EstModifiable(sixieme));
    EXPECT_TRUE(classes.EstSupprimable(sixieme));

    TXiClassePrev copie(B->XiNiveau());
    copie.ReprendreEtat(classes);
    EXPECT_EQ(copie.NumeroClassePrevVide(), vide);

    // Forgotten in a level that is rolled back, it is remembered again.
    TypeTransactionBaseXi transaction;
    TSetupBaseXi::DebuterTransactionTables(B, transaction);
    classes.Vider();
    EXPECT_EQ(classes.NumeroClassePrevVide(), 0u);
    TSetupBaseXi::AnnulerTransactionTables(transaction);
    EXPECT_EQ(classes.NumeroClassePrevVide(), vide);

    classes.Vider();
    EXPECT_EQ(classes.NumeroClassePrevVide(), 0u);
    EXPECT_TRUE(classes.EstModifiable(vide));
    EXPECT_TRUE(classes.EstSupprimable(vide));
    // Only looking finds nothing in an empty table and makes nothing.
    EXPECT_EQ(classes.TrouverOuCreerClassePrevVide(true), 0u);
    EXPECT_EQ(classes.NombreArticles(), 0u);
}

TEST_F(Prevision, ForecastClassesAndTheirMEF) {
    TXiClassePrev& classes = *B->XiClassePrev();
    TXiRelationClassePrevMEF& relations = *B->XiRelationClassePrevMEF();
    const uint32_t niveau = B->XiNiveau()->Niveau6EME();
    const uint32_t a = ClassePrev(u"6A", niveau);
    const uint32_t b = ClassePrev(u"6B", niveau);
    const uint32_t vide = classes.NumeroClassePrevVide();
    EXPECT_THROW(ClassePrev(u"6a"), EExceptionCreationImpossible);
    EXPECT_EQ(classes.NumeroClassePrevDeNom(u"6b"), b);
    EXPECT_EQ(classes.NumeroClassePrevDeNom(u"6C"), 0u);
    EXPECT_EQ(classes.NumerosClassesPrevDuNiveau(niveau), (TNumerosPrev{a, b}));
    EXPECT_EQ(classes.NumerosClassesPrevDuNiveau(0), (TNumerosPrev{vide}));
    EXPECT_EQ(classes.NumeroNiveauDeLaClassePrev(a), niveau);
    EXPECT_THROW(classes.NumeroNiveauDeLaClassePrev(999), EExceptionArticleInexistant);

    const uint32_t general = MEF(u"10010012110");
    const uint32_t bilangue = MEF(u"10010012111");
    // Listed in the order of the MEF, whatever the order of creation.
    TypeRelationClassePrevMEF r{0, a, bilangue, 15};
    const uint32_t aBilangue = relations.CreerArticle(r);
    r = {0, a, general, 12};
    const uint32_t aGeneral = relations.CreerArticle(r);
    r = {0, b, general, 28};
    relations.CreerArticle(r);
    EXPECT_EQ(relations.ChercherRelationClassePrevMEF(a, bilangue), aBilangue);
    EXPECT_EQ(relations.ChercherRelationClassePrevMEF(b, bilangue), 0u);
    EXPECT_EQ(relations.NumerosRelationsClassePrevDeLaClasse(a), (TNumerosPrev{aGeneral, aBilangue}));
    EXPECT_EQ(relations.MEFsDeLaClassePrev(a), (TNumerosPrev{general, bilangue}));
    EXPECT_EQ(relations.ClassesPrevDuMEF(general), (TNumerosPrev{a, b}));
    EXPECT_EQ(relations.EffectifDeLaClassePrevPourMEF(a, general), 12u);
    EXPECT_EQ(relations.EffectifDeLaClassePrevPourMEF(b, bilangue), 0u);
    EXPECT_EQ(relations.EffectifTotalDeLaClassePrev(a), 27u);
    EXPECT_EQ(relations.EffectifTotalDeLaClassePrev(vide), 0u);

    // A MEF once per class; both ends required and existing.
    r = {0, a, general, 3};
    EXPECT_THROW(relations.CreerArticle(r), EExceptionCreationImpossible);
    for (TypeRelationClassePrevMEF sans :
         {TypeRelationClassePrevMEF{0, 0, general, 1}, TypeRelationClassePrevMEF{0, a, 0, 1},
          TypeRelationClassePrevMEF{0, 999, general, 1}})
        EXPECT_THROW(relations.CreerArticle(sans), EExceptionReferencementInvalide);
    EXPECT_THROW(classes.Supprimer(a), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(B->XiMEF()->Supprimer(general), EExceptionReferencementArticleSurSuppression);
}

// What the references, forbidden values and unique keys of the forecast tables let in.
TEST_F(Prevision, IntegrityOfTheForecastTables) {
    const uint32_t videMatiere = B->XiMatiere()->NumeroMatiereVide();
    ASSERT_NE(videMatiere, 0u);
    const uint32_t anglais = Matiere(u"Anglais");
    const uint32_t allemand = Matiere(u"Allemand");
    const uint32_t lv1 = Alignement(anglais);
    const uint32_t lv1Anglais = AlignementMatiere(anglais, lv1);
    const uint32_t slot = ProfPrev(lv1Anglais);
    const uint32_t groupement = ProfPrev(0);
    LienProf(groupement, slot);
    const uint32_t mef = MEF(u"10010012110");
    const uint32_t mere = RelationMEF(mef, anglais);
    const uint32_t fille = RelationMEF(mef, allemand, mere);

    enum TypeIssuePrev { Accepte, ReferenceRefusee, CleRefusee, SuppressionRefusee };
    const struct {
        const char* Cas;
        std::function<void()> Action;
        TypeIssuePrev Issue;
    } cas[] = {
        {"alignment without subject", [&] { Alignement(0); }, ReferenceRefusee},
        {"subject alignment on the empty subject", [&] { AlignementMatiere(videMatiere, lv1); },
         ReferenceRefusee},
        {"subject alignment of a missing alignment", [&] { AlignementMatiere(allemand, 999); },
         ReferenceRefusee},
        {"a subject twice in an alignment", [&] { AlignementMatiere(anglais, lv1); }, CleRefusee},
        {"a second subject in the alignment", [&] { AlignementMatiere(allemand, lv1); }, Accepte},
        {"slot of a missing subject alignment", [&] { ProfPrev(999); }, ReferenceRefusee},
        {"slot wishing a missing teacher", [&] { ProfPrev(lv1Anglais, 999); }, ReferenceRefusee},
        {"slot given a second father", [&] { LienProf(ProfPrev(0), slot); }, CleRefusee},
        {"link to no son", [&] { LienProf(groupement, 0); }, ReferenceRefusee},
        {"relation on the empty subject", [&] { RelationMEF(mef, videMatiere); }, ReferenceRefusee},
        {"relation without MEF", [&] { RelationMEF(0, anglais); }, ReferenceRefusee},
        {"relation without weighting",
         [&] {
             TypeRelationMatiereMEF r;
             B->XiRelationMatiereMEF()->InitialiserArticle(&r);
             r.NumeroMEF = mef;
             r.NumeroMatiere = anglais;
             r.NumeroPonderation = 0;
             B->XiRelationMatiereMEF()->CreerArticle(r);
         },
         ReferenceRefusee},
        {"relation of a missing mother",
         [&] {
             TypeRelationMatiereMEF r;
             B->XiRelationMatiereMEF()->InitialiserArticle(&r);
             r.NumeroMEF = mef;
             r.NumeroMatiere = anglais;
             r.NumeroRelationMere = 999;
             B->XiRelationMatiereMEF()->CreerArticle(r);
         },
         ReferenceRefusee},
        {"a daughter given a second mother",
         [&] {
             TypeRelationRelationsMatiereMEF lien{0, RelationMEF(mef, anglais), fille};
             B->XiRelationRelationsMatiereMEF()->CreerArticle(lien);
         },
         CleRefusee},
        {"deleting an alignment with subjects", [&] { B->XiAlignementPrevisionnel()->Supprimer(lv1); },
         SuppressionRefusee},
        {"deleting a subject alignment with slots",
         [&] { B->XiAlignementMatierePrevisionnel()->Supprimer(lv1Anglais); }, SuppressionRefusee},
        {"deleting a son", [&] { B->XiProfesseurPrevisionnel()->Supprimer(slot); }, SuppressionRefusee},
        {"deleting a grouping", [&] { B->XiProfesseurPrevisionnel()->Supprimer(groupement); },
         SuppressionRefusee},
        {"deleting a mother relation", [&] { B->XiRelationMatiereMEF()->Supprimer(mere); },
         SuppressionRefusee},
        {"deleting a daughter relation", [&] { B->XiRelationMatiereMEF()->Supprimer(fille); },
         SuppressionRefusee},
        {"deleting a lone relation, its own mother",
         [&] { B->XiRelationMatiereMEF()->Supprimer(RelationMEF(mef, anglais)); }, Accepte},
        {"deleting the subject of a relation", [&] { B->XiMatiere()->Supprimer(allemand); },
         SuppressionRefusee},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        switch (c.Issue) {
        case Accepte:
            EXPECT_NO_THROW(c.Action());
            break;
        case ReferenceRefusee:
            EXPECT_THROW(c.Action(), EExceptionReferencementInvalide);
            break;
        case CleRefusee:
            EXPECT_THROW(c.Action(), EExceptionCreationImpossible);
            break;
        case SuppressionRefusee:
            EXPECT_THROW(c.Action(), EExceptionReferencementArticleSurSuppression);
            break;
        }
    }
}

TEST_F(Prevision, AlignmentsAndTheirSubjects) {
    TXiAlignementMatierePrevisionnel& sujets = *B->XiAlignementMatierePrevisionnel();
    EXPECT_EQ(TXiAlignementPrevisionnel::CouleurAucune(), 536870911);
    const uint32_t anglais = Matiere(u"Anglais");
    const uint32_t allemand = Matiere(u"Allemand");
    const uint32_t lv1 = Alignement(anglais);
    const uint32_t lv2 = Alignement(anglais);
    TypeAlignementPrevisionnel a;
    B->XiAlignementPrevisionnel()->LireArticle(lv1, a);
    EXPECT_EQ(a.Couleur, 0);
    EXPECT_EQ(B->XiAlignementPrevisionnel()->NumerosAlignementsDeLaMatiere(anglais),
              (TNumerosPrev{lv1, lv2}));

    const uint32_t lv2Allemand = AlignementMatiere(allemand, lv2);
    const uint32_t lv2Anglais = AlignementMatiere(anglais, lv2);
    const uint32_t lv1Anglais = AlignementMatiere(anglais, lv1);
    EXPECT_EQ(sujets.ChercherAlignementMatiere(anglais, lv2), lv2Anglais);
    EXPECT_EQ(sujets.ChercherAlignementMatiere(allemand, lv1), 0u);
    EXPECT_EQ(sujets.NumerosAlignementsMatiereDeLaMatiere(anglais), (TNumerosPrev{lv1Anglais, lv2Anglais}));
    // By subject number within the alignment: English was made before German.
    EXPECT_EQ(sujets.NumerosAlignementsMatiereDeLAlignement(lv2), (TNumerosPrev{lv2Anglais, lv2Allemand}));
}

TEST_F(Prevision, TeacherSlotsTheirFathersAndTheirTeachers) {
    TXiProfesseurPrevisionnel& slots = *B->XiProfesseurPrevisionnel();
    TXiRelationProfesseurPrevisionnel& liens = *B->XiRelationProfesseurPrevisionnel();
    const uint32_t anglais = Matiere(u"Anglais");
    const uint32_t lv1Anglais = AlignementMatiere(anglais, Alignement(anglais));
    const uint32_t t = B->XiProfesseur()->NumeroProfesseurNonDesigne();
    const uint32_t autre = B->XiProfesseur()->NumeroProfesseurReserve();

    const uint32_t groupement = ProfPrev(0, t);
    const uint32_t fils = ProfPrev(lv1Anglais, t, autre);
    const uint32_t seul = ProfPrev(lv1Anglais, t, t);
    LienProf(groupement, fils);

    EXPECT_EQ(liens.NumeroPereDuProfesseurPrev(seul), seul);
    EXPECT_EQ(liens.NumeroPereDuProfesseurPrev(fils), groupement);
    EXPECT_TRUE(liens.EstProfesseurPrevFils(fils));
    EXPECT_FALSE(liens.EstProfesseurPrevFils(groupement));
    EXPECT_EQ(slots.NumeroMatiereDuProfesseurPrev(fils), anglais);
    EXPECT_EQ(slots.NumeroMatiereDuProfesseurPrev(groupement), 0u);
    EXPECT_EQ(slots.NumeroMatiereDuProfesseurPrev(999), 0u);
    EXPECT_EQ(slots.NumeroAlignementMatiereDuProfesseurPrev(999), 0u);
    EXPECT_EQ(slots.NumerosProfesseursDeLAlignement(lv1Anglais), (TNumerosPrev{fils, seul}));

    // Index order on (wished, proposed, subject alignment): the grouping proposes nobody, the
    // son proposes the teacher made first.
    ASSERT_LT(autre, t);
    EXPECT_EQ(liens.NumerosProfesseursPrevSouhaites(t, true), (TNumerosPrev{groupement, fils, seul}));
    EXPECT_EQ(liens.NumerosProfesseursPrevSouhaites(t, false), (TNumerosPrev{groupement, seul}));
    EXPECT_EQ(liens.NumerosProfesseursPrevProposes(autre, true), (TNumerosPrev{fils}));
    EXPECT_EQ(liens.NumerosProfesseursPrevProposes(autre, false), TNumerosPrev{});
    EXPECT_EQ(liens.NumerosProfesseursPrevProposesDeLaDiscipline(t, true), TNumerosPrev{});
    TypeProfesseurPrevisionnel p;
    slots.LireArticle(seul, p);
    p.ProfDeLaDiscipline = true;
    p.NumeroDiscipline = Discipline(u"ANG");
    p.Duree = TypeDuree(1.0 / 12);
    p.EtatService = EnEchecRepart;
    p.CauseEchec = ceHSMaxProfAtteint;
    p.EstRattache = true;
    slots.ModifierArticle(seul, p);
    EXPECT_EQ(liens.NumerosProfesseursPrevProposesDeLaDiscipline(t, false), (TNumerosPrev{seul}));
    EXPECT_EQ(slots.NumerosProfesseursPrevDeLaDiscipline(p.NumeroDiscipline), (TNumerosPrev{seul}));

    TXiProfesseurPrevisionnel::ReinitialiserRepartition(p);
    EXPECT_EQ(p.EtatService, NonAttribue);
    EXPECT_EQ(p.CauseEchec, ceInconnu);
    EXPECT_FALSE(p.EstRattache);
    EXPECT_EQ(p.NumeroProfPropose, t);
    EXPECT_EQ(double(p.Duree), 1.0 / 12);
    EXPECT_TRUE(p.ProfDeLaDiscipline);
    EXPECT_TRUE(TXiProfesseurPrevisionnel::EstRegroupementDeProfesseurs(
        slots.GetArticleExistant(groupement)->Contenu()));
}

TEST_F(Prevision, DescendantsSkipWhatWasDeleted) {
    TXiRelationProfesseurPrevisionnel& liens = *B->XiRelationProfesseurPrevisionnel();
    const uint32_t p = ProfPrev(0);
    const uint32_t a = ProfPrev(0);
    const uint32_t b = ProfPrev(0);
    const uint32_t c = ProfPrev(0);
    const uint32_t pa = LienProf(p, a);
    const uint32_t pb = LienProf(p, b);
    const uint32_t bc = LienProf(b, c);
    EXPECT_EQ(liens.NumerosDescendants(p).GetItems(), (TNumerosPrev{a, b, c}));
    EXPECT_EQ(liens.NumerosDescendants(c).GetItems(), TNumerosPrev{});
    TypeEnsembleCardinal relations;
    liens.EnsembleRelationsDescendantes(p, relations);
    EXPECT_EQ(relations.GetItems(), (TNumerosPrev{pa, pb, bc}));

    // B gone without its link (a base file from elsewhere): B and what lies below it are left
    // out; the links are still listed.
    ASSERT_TRUE(B->XiProfesseurPrevisionnel()->Retirer(b));
    EXPECT_EQ(liens.NumerosDescendants(p).GetItems(), (TNumerosPrev{a}));
    liens.EnsembleRelationsDescendantes(p, relations);
    EXPECT_EQ(relations.GetItems(), (TNumerosPrev{pa, pb, bc}));
}

// The services never link slots in a circle, but a base file can: the walks end with what they
// gathered, every row and link once, the starting row not among its own descendants.
TEST_F(Prevision, DescendantWalksEndOnCyclesOfLinks) {
    TXiRelationProfesseurPrevisionnel& liens = *B->XiRelationProfesseurPrevisionnel();
    for (size_t taille : {2u, 3u}) {
        SCOPED_TRACE(taille);
        TNumerosPrev cercle, relations;
        for (size_t i = 0; i < taille; ++i) cercle.push_back(ProfPrev(0));
        for (size_t i = 0; i < taille; ++i)
            relations.push_back(LienProf(cercle[i], cercle[(i + 1) % taille]));
        // A son hanging from the circle is reached from every row of it.
        const uint32_t feuille = ProfPrev(0);
        relations.push_back(LienProf(cercle[0], feuille));
        for (uint32_t depart : cercle) {
            SCOPED_TRACE(depart);
            TNumerosPrev attendus = cercle;
            std::erase(attendus, depart);
            attendus.push_back(feuille);
            EXPECT_EQ(liens.NumerosDescendants(depart).GetItems(), attendus);
            TypeEnsembleCardinal descendantes;
            liens.EnsembleRelationsDescendantes(depart, descendantes);
            EXPECT_EQ(descendantes.GetItems(), relations);
            EXPECT_EQ(liens.NumeroPereDuProfesseurPrev(depart),
                      cercle[(std::find(cercle.begin(), cercle.end(), depart) - cercle.begin() + taille - 1) %
                             taille]);
        }
    }
}

TEST_F(Prevision, ANewSubjectMEFRelationStartsFromTheDefaults) {
    B->ParametresPrevisionnel()->SetNombreElevesParGroupeParDefaut(17);
    TypeRelationMatiereMEF r;
    B->XiRelationMatiereMEF()->InitialiserArticle(&r);
    EXPECT_EQ(r.NumeroPonderation, B->XiPonderation()->NumeroPonderationStandard());
    EXPECT_NE(r.NumeroPonderation, 0u);
    EXPECT_EQ(r.NumeroDiscipline, 0u);
    EXPECT_EQ(r.ModaliteDElection, SansModalite);
    EXPECT_EQ(r.EffectifParGroupe, 17u);

    std::unique_ptr<TBaseXiTlx> neuve = TBaseXi::Creer<TBaseXiTlx>(0);
    neuve->XiRelationMatiereMEF()->InitialiserArticle(&r);
    EXPECT_EQ(r.EffectifParGroupe, 15u);
}

TEST_F(Prevision, MotherAndDaughterSubjectMEFRelations) {
    TXiRelationMatiereMEF& relations = *B->XiRelationMatiereMEF();
    TXiRelationRelationsMatiereMEF& liens = *B->XiRelationRelationsMatiereMEF();
    const uint32_t m = MEF(u"10010012110");
    const uint32_t autreMEF = MEF(u"10010012111");
    const uint32_t langues = Matiere(u"Langues");
    const uint32_t anglais = Matiere(u"Anglais");
    const uint32_t allemand = Matiere(u"Allemand");
    const uint32_t histoire = Matiere(u"Histoire");
    const uint32_t mere = RelationMEF(m, langues, 0, 30);
    const uint32_t filleAnglais = RelationMEF(m, anglais, mere, 30);
    const uint32_t filleAllemand = RelationMEF(m, allemand, mere, 12, true);
    const uint32_t simple = RelationMEF(m, histoire, 0, 30);
    const uint32_t ailleurs = RelationMEF(autreMEF, anglais, 0, 30);

    uint32_t matiereMere = 99, matiere = 99;
    const struct {
        uint32_t Relation;
        uint32_t Mere;
        uint32_t Propre;
    } matieres[] = {{filleAnglais, langues, anglais},
                    {mere, langues, langues},
                    {simple, histoire, histoire},
                    {999, 0, 0}};
    for (const auto& c : matieres) {
        SCOPED_TRACE(c.Relation);
        relations.MatieresDeLaRelation(c.Relation, matiereMere, matiere);
        EXPECT_EQ(matiereMere, c.Mere);
        EXPECT_EQ(matiere, c.Propre);
    }

    EXPECT_FALSE(liens.EstMereSansFille(filleAnglais));
    EXPECT_FALSE(liens.EstMereSansFille(mere));
    EXPECT_FALSE(liens.EstMereSansFille(999));
    EXPECT_TRUE(liens.EstMereSansFille(simple));
    EXPECT_TRUE(liens.EstRelationFeuilleActive(filleAnglais));
    EXPECT_FALSE(liens.EstRelationFeuilleActive(filleAllemand));
    EXPECT_FALSE(liens.EstRelationFeuilleActive(mere));
    EXPECT_EQ(liens.NombreRelationsFilles(mere), 2u);
    EXPECT_EQ(liens.NumerosRelationsDeLaMere(mere).size(), 2u);
    EXPECT_NE(liens.NumeroRelationDeLaFille(filleAllemand), 0u);
    EXPECT_EQ(liens.NumeroRelationDeLaFille(mere), 0u);

    const struct {
        bool AvecMeres;
        bool AvecDesactivees;
        TNumerosPrev Attendues;
    } ensembles[] = {
        {false, false, {filleAnglais, simple}},
        {true, false, {mere, filleAnglais, simple}},
        {false, true, {filleAnglais, filleAllemand, simple}},
        {true, true, {mere, filleAnglais, filleAllemand, simple}},
    };
    TypeEnsembleCardinal ensemble;
    ensemble.Add(ailleurs); // emptied first
    for (const auto& c : ensembles) {
        SCOPED_TRACE(testing::Message() << c.AvecMeres << c.AvecDesactivees);
        liens.EnsembleRelationsMatiereMEFDuMEF(m, c.AvecMeres, c.AvecDesactivees, ensemble);
        EXPECT_EQ(ensemble.GetItems(), c.Attendues);
    }

    // In the order of the subjects (Langues, Anglais, Allemand, Histoire were made in that
    // order), only the headcount asked for.
    EXPECT_EQ(relations.NumerosRelationsDuMEFAvecEffectif(m, 30), (TNumerosPrev{mere, filleAnglais, simple}));
    EXPECT_EQ(relations.NumerosRelationsMatiereDuMEF(autreMEF), (TNumerosPrev{ailleurs}));
    EXPECT_EQ(relations.MEFsDeLaMatiere(anglais), (TNumerosPrev{m, autreMEF}));
    EXPECT_EQ(relations.NumerosRelationsMatiereDeLaMatiere(anglais), (TNumerosPrev{filleAnglais, ailleurs}));
    const uint32_t ponderation = B->XiPonderation()->NumeroPonderationStandard();
    EXPECT_EQ(relations.NumerosRelationsMatiereDeLaPonderation(ponderation).size(), 5u);

    TypeRelationMatiereMEF r;
    relations.LireArticle(ailleurs, r);
    r.EffectifParGroupe = 8;
    r.NumeroDiscipline = Discipline(u"ANG");
    relations.ModifierArticle(ailleurs, r);
    EXPECT_EQ(relations.NumerosRelationsDeLaMatiereAvecEffectifParGroupe(anglais, 8),
              (TNumerosPrev{ailleurs}));
    EXPECT_EQ(relations.NumerosRelationsDeLaMatiereAvecDiscipline(anglais, r.NumeroDiscipline),
              (TNumerosPrev{ailleurs}));
    EXPECT_EQ(relations.NumerosRelationsDeLaMatiereAvecDiscipline(anglais, 0), (TNumerosPrev{filleAnglais}));
    EXPECT_EQ(relations.NumerosRelationsMatiereDeLaDiscipline(r.NumeroDiscipline), (TNumerosPrev{ailleurs}));
}

} // namespace
