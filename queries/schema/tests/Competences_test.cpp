// The tables of the competence framework, acquisition levels and head's opinions, evaluations,
// pupils' results and items per level in a school base: their genres, their predefined rows and
// protections, the checks that tie them together, and the lookups whose rules go beyond an
// index.

#include "foundation/rtl/Format.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/competences/TableBrv_AvisChefDEtablissement.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_EvaluationHistorique.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/competences/TableBrv_RelationItemNiveau.h"
#include "tables/competences/TableBrv_RelationItemNiveauPersonnel.h"
#include "tables/competences/TableBrv_RelationItemNiveauProfesseur.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Service.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TNumerosCompetences = std::vector<uint32_t>;

class Competences : public ::testing::Test, public TSchemaEssai {
protected:
    Competences() : TSchemaEssai(u"competences") {}
    uint32_t Groupe(const String& ANom) {
        TypeGroupe g;
        B->XiGroupe()->InitialiserArticle(&g);
        g.NomTlx = ANom;
        g.NomVarenta = ANom;
        return B->XiGroupe()->CreerArticle(g);
    }
    uint32_t Matiere(const String& ALibelle) {
        TypeMatiere m;
        B->XiMatiere()->InitialiserArticle(&m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return B->XiMatiere()->CreerArticle(m);
    }
    uint32_t Service(uint32_t AClasse, uint32_t AGroupe, uint32_t AMatiere, uint32_t AProfesseur) {
        TypeService s;
        B->XiService()->InitialiserArticle(&s);
        s.NumeroClasse = AClasse;
        s.NumeroGroupe = AGroupe;
        s.NumeroMatiere = AMatiere;
        s.NumeroProfesseur = AProfesseur;
        return B->XiService()->CreerArticle(s);
    }
    uint32_t Palier(const String& ACode, int32_t AOrdre) {
        TypePalier p{};
        p.Code = ACode;
        p.Libelle = u"Palier " + ACode;
        p.Ordre = AOrdre;
        return B->XiPalier()->CreerArticle(p);
    }
    uint32_t Pilier(const String& ACode, int32_t AOrdre) {
        TypePilierDeCompetence p{};
        p.Code = ACode;
        p.Libelle = ACode;
        p.Ordre = AOrdre;
        return B->XiPilierDeCompetence()->CreerArticle(p);
    }
    uint32_t Element(uint32_t APilier, uint32_t APalier, int32_t AOrdre) {
        TypeElementPilierDeCompetence e{};
        e.NumeroPilierDeCompetence = APilier;
        e.NumeroPalier = APalier;
        e.Ordre = AOrdre;
        return B->XiElementPilierDeCompetence()->CreerArticle(e);
    }
    uint32_t Competence(uint32_t AElement, int32_t AOrdre) {
        TypeCompetence c{};
        c.NumeroElementPilierDeCompetence = AElement;
        c.Ordre = AOrdre;
        c.IdCompetence = Format(u"C%d", ++FIdentifiants);
        return B->XiCompetence()->CreerArticle(c);
    }
    uint32_t SousItem(uint32_t ACompetence, int32_t AOrdre) {
        TypeSousItem s{};
        s.NumeroCompetence = ACompetence;
        s.Ordre = AOrdre;
        s.Libelle = Format(u"Sous-item %d", ++FIdentifiants);
        s.IdSousItem = s.Libelle;
        return B->XiSousItem()->CreerArticle(s);
    }
    uint32_t Evaluation(uint32_t AService, const String& ALibelle, TDateTime ADate = 0) {
        TypeEvaluation e;
        B->XiEvaluation()->InitialiserArticle(&e);
        e.NumeroIndividu = B->XiService()->GetArticle(AService, 2)->Contenu().NumeroProfesseur;
        e.NumeroService = AService;
        e.Libelle = ALibelle;
        e.DateValidation = ADate;
        return B->XiEvaluation()->CreerArticle(e);
    }
    uint32_t Lien(uint32_t AEvaluation, uint32_t ASousItem, uint32_t ACompetence,
                  TypeGenreEvaluation AGenre = tGE_Evaluation) {
        TypeRelationEvaluationSousItem r{0, AGenre, AEvaluation, ASousItem, ACompetence};
        return B->XiRelationEvaluationSousItem()->CreerArticle(r);
    }
    uint32_t Validation(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService) {
        TypeRelationElevePilierDeCompetence v{};
        v.NumeroEleve = AEleve;
        v.NumeroPilierDeCompetence = APilier;
        v.NumeroPalier = APalier;
        v.NumeroService = AService;
        return B->XiRelationElevePilierDeCompetence()->CreerArticle(v);
    }
    uint32_t NiveauUtilisateur(const String& ALibelle, int32_t AOrdre, bool AModifiable) {
        TypeNiveauDAcquisition n;
        B->XiNiveauDAcquisition()->InitialiserArticle(&n);
        n.Libelle = ALibelle;
        n.Ordre = AOrdre;
        n.Modifiable = AModifiable;
        return B->XiNiveauDAcquisition()->CreerArticle(n);
    }

    // A row written in place.
    template <class X, class T>
    static uint32_t Creer(X* ATable, T ARecord) {
        return ATable->CreerArticle(ARecord);
    }

    int32_t FIdentifiants = 0;
};

TEST_F(Competences, EvaluationAndIndividualGenresNameTheirTables) {
    struct {
        const char* Cas;
        const TTypeInfo* Type;
        int64_t Valeur;
        TXiClientServeur_* Attendue;
    } const cas[] = {
        {"current evaluation", TypeInfo<TypeGenreEvaluation>(), tGE_Evaluation, B->XiEvaluation()},
        {"past evaluation", TypeInfo<TypeGenreEvaluation>(), tGE_EvaluationHistorique,
         B->XiEvaluationHistorique()},
        {"evaluation beyond the enumeration", TypeInfo<TypeGenreEvaluation>(), 2, nullptr},
        {"administration", TypeInfo<TypeGenreIndividu>(), tGI_Administratif, nullptr},
        {"inspector", TypeInfo<TypeGenreIndividu>(), tGI_Inspecteur, B->XiInspecteurPedagogique()},
        {"staff", TypeInfo<TypeGenreIndividu>(), tGI_Personnel, B->XiPersonnel()},
        {"teacher", TypeInfo<TypeGenreIndividu>(), tGI_Professeur, B->XiProfesseur()},
        {"past teacher", TypeInfo<TypeGenreIndividu>(), tGI_ProfesseurHistorique,
         B->XiProfesseurHistorique()},
        {"past staff", TypeInfo<TypeGenreIndividu>(), tGI_PersonnelHistorique, B->XiPersonnelHistorique()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(B->AssocGenre()->TableDuGenre(c.Type, c.Valeur), c.Attendue);
    }
}

TEST_F(Competences, PredefinedLevelsAndOpinionsAreFoundAgainAndProtected) {
    TXiNiveauDAcquisition* niveaux = B->XiNiveauDAcquisition();
    TXiAvisChefDEtablissement* avis = B->XiAvisChefDEtablissement();
    ASSERT_EQ(niveaux->NombreArticles(), 8u);
    ASSERT_EQ(avis->NombreArticles(), 5u);
    // A second run finds every row again.
    const std::vector<uint32_t> predefinis = niveaux->TrouverOuCreerNiveauxPredefinis(false);
    const std::vector<uint32_t> opinions = avis->TrouverOuCreerAvisPredefinis(false);
    EXPECT_EQ(niveaux->NombreArticles(), 8u);
    EXPECT_EQ(avis->NombreArticles(), 5u);
    for (size_t i = 0; i < predefinis.size(); ++i) {
        const TypeNiveauDAcquisition& n = niveaux->GetArticle(predefinis[i], 2)->Contenu();
        EXPECT_EQ(n.Ordre, int32_t(i + 1));
        EXPECT_EQ(n.OrigineCreation, TypeOrigineCreationNiveauDAcquisition(i + 1));
    }
    EXPECT_EQ(avis->GetArticle(opinions[2], 2)->Contenu().Libelle, u"Doit faire ses preuves à l'examen");
    EXPECT_EQ(avis->ChercherParLibelle(u"Défavorable"), opinions[4]);

    const uint32_t libre = NiveauUtilisateur(u"Libre", 20, true);
    const uint32_t fige = NiveauUtilisateur(u"Figé", 21, false);
    TypeAvisChefDEtablissement a;
    avis->InitialiserArticle(&a);
    a.Libelle = u"Réservé";
    a.Ordre = 1; // orders may repeat
    const uint32_t avisUtilisateur = avis->CreerArticle(a);
    avis->ProtegerArticle(999); // names nothing: protects nothing

    struct {
        const char* Cas;
        TXiClientServeur_* Table;
        uint32_t Numero;
        bool Modifiable;
        bool Supprimable;
    } const cas[] = {
        {"very favourable opinion", avis, opinions[0], false, false},
        {"unfavourable opinion", avis, opinions[4], false, false},
        {"user opinion", avis, avisUtilisateur, true, true},
        {"opinion never made", avis, 999, true, true},
        {"expert level", niveaux, niveaux->NiveauDOrigine(OCNDA_Expert), true, true},
        {"acquired level", niveaux, niveaux->NiveauAcquis(), false, true},
        {"not evaluated level", niveaux, niveaux->NiveauNonEvalue(), false, true},
        {"user level, flag on", niveaux, libre, true, true},
        {"user level, flag off", niveaux, fige, false, true},
        {"missing level", niveaux, 999, false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(c.Table->EstModifiable(c.Numero), c.Modifiable);
        EXPECT_EQ(c.Table->EstSupprimable(c.Numero), c.Supprimable);
    }

    // Emptying the table forgets the protections.
    avis->Vider();
    EXPECT_EQ(avis->AvisProteges().Count(), 0);
}

TEST_F(Competences, LevelsSayWhatTheyMayBeUsedFor) {
    TXiNiveauDAcquisition* niveaux = B->XiNiveauDAcquisition();
    const uint32_t utilisateur = NiveauUtilisateur(u"Maison", 30, true);
    struct {
        const char* Cas;
        uint32_t Niveau;
        bool Evaluation, Item, Competence, Acquis;
    } const cas[] = {
        {"expert", niveaux->NiveauDOrigine(OCNDA_Expert), true, false, false, true},
        {"acquired", niveaux->NiveauAcquis(), true, true, true, true},
        {"absent", niveaux->NiveauAbsent(), true, true, true, false},
        {"not evaluated", niveaux->NiveauNonEvalue(), false, false, true, false},
        {"user level", utilisateur, false, false, false, false},
        {"no level", 0, false, false, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(niveaux->EstActifPourEvaluation(c.Niveau), c.Evaluation);
        EXPECT_EQ(niveaux->EstActifPourItem(c.Niveau), c.Item);
        EXPECT_EQ(niveaux->EstActifPourCompetence(c.Niveau), c.Competence);
        EXPECT_EQ(niveaux->EstNiveauAcquis(c.Niveau), c.Acquis);
    }
    EXPECT_EQ(niveaux->NiveauDOrigine(OCNDA_Utilisateur), 0u);
}

// A level of the user's that holds a predefined order does not stop the initial articles.
TEST(CompetencesBaseNeuve, APredefinedLevelWhoseOrderIsTakenComesLast) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    TXiNiveauDAcquisition* niveaux = base->XiNiveauDAcquisition();
    TypeNiveauDAcquisition n;
    niveaux->InitialiserArticle(&n);
    n.Libelle = u"Maison";
    n.Ordre = 2;
    niveaux->CreerArticle(n);
    const std::vector<uint32_t> predefinis = niveaux->TrouverOuCreerNiveauxPredefinis(false);
    ASSERT_EQ(predefinis.size(), 8u);
    // "Acquis" comes after "Maison" and "Expert"; each later one after the one before it.
    EXPECT_EQ(niveaux->GetArticle(niveaux->NiveauAcquis(), 2)->Contenu().Ordre, 3);
    EXPECT_EQ(niveaux->GetArticle(predefinis[0], 2)->Contenu().Ordre, 1);
    EXPECT_EQ(niveaux->GetArticle(predefinis[7], 2)->Contenu().Ordre, 9);
}

TEST_F(Competences, TheChecksTieTheTablesTogether) {
    const uint32_t p3 = Palier(u"P3", 3);
    const uint32_t maths = Pilier(u"MATH", 1);
    const uint32_t eleve = Eleve(u"Martin");
    const uint32_t professeur = Professeur(u"Euler");
    const uint32_t classe = Classe(u"3A");
    const uint32_t service = Service(classe, 0, Matiere(u"Maths"), professeur);
    const uint32_t anglais = Matiere(u"Anglais");
    const uint32_t niveau = B->XiNiveau()->Niveau3EME();
    const uint32_t element = Element(maths, p3, 1);
    const uint32_t competence = Competence(element, 1);
    const uint32_t sousItem = SousItem(competence, 1);
    const uint32_t validation = Validation(eleve, maths, p3, service);
    const uint32_t evaluation = Evaluation(service, u"Fractions");
    const uint32_t itemNiveau =
        Creer(B->XiRelationItemNiveau(), TypeRelationItemNiveau{0, niveau, competence, 0});
    ASSERT_NE(niveau, 0u);
    Lien(evaluation, sousItem, 0);

    enum TIssue { Accepte, ReferenceRefusee, CleRefusee };
    struct {
        const char* Cas;
        std::function<void()> Action;
        TIssue Issue;
    } const cas[] = {
        {"second validation of one pupil, pillar, stage and service",
         [&] { Validation(eleve, maths, p3, service); }, CleRefusee},
        {"validation of the same pillar without service", [&] { Validation(eleve, maths, p3, 0); }, Accepte},
        {"validation of a missing pillar", [&] { Validation(eleve, 99, p3, 0); }, ReferenceRefusee},
        {"item placed again at the level for a language",
         [&] {
             Creer(B->XiRelationItemNiveau(), TypeRelationItemNiveau{0, niveau, competence, anglais});
         },
         Accepte},
        {"item placed twice at the level without language",
         [&] {
             Creer(B->XiRelationItemNiveau(), TypeRelationItemNiveau{0, niveau, competence, 0});
         },
         CleRefusee},
        {"teacher assigned to an item-level link for every class",
         [&] {
             Creer(B->XiRelationItemNiveauProfesseur(),
                   TypeRelationItemNiveauProfesseur{0, professeur, itemNiveau, 0});
         },
         Accepte},
        {"teacher assigned to the link again for one class",
         [&] {
             Creer(B->XiRelationItemNiveauProfesseur(),
                   TypeRelationItemNiveauProfesseur{0, professeur, itemNiveau, classe});
         },
         Accepte},
        {"teacher assigned twice to the link for every class",
         [&] {
             Creer(B->XiRelationItemNiveauProfesseur(),
                   TypeRelationItemNiveauProfesseur{0, professeur, itemNiveau, 0});
         },
         CleRefusee},
        {"staff assigned to a missing item-level link",
         [&] {
             Creer(B->XiRelationItemNiveauPersonnel(),
                   TypeRelationItemNiveauPersonnel{0, Personnel(), 99, 0});
         },
         ReferenceRefusee},
        {"same sub-item twice on an evaluation", [&] { Lien(evaluation, sousItem, 0); }, CleRefusee},
        {"link without sub-item or competence", [&] { Lien(evaluation, 0, 0); }, Accepte},
        {"link to a missing past evaluation",
         [&] { Lien(evaluation, sousItem, 0, tGE_EvaluationHistorique); }, ReferenceRefusee},
        {"result on a competence without validation",
         [&] {
             TypeRelationEleveCompetence r{};
             r.NumeroEleve = eleve;
             r.NumeroCompetence = competence;
             B->XiRelationEleveCompetence()->CreerArticle(r);
         },
         ReferenceRefusee},
        {"result on a competence within its validation",
         [&] {
             TypeRelationEleveCompetence r{};
             r.NumeroEleve = eleve;
             r.NumeroCompetence = competence;
             r.NumeroRelationElevePilier = validation;
             B->XiRelationEleveCompetence()->CreerArticle(r);
         },
         Accepte},
        {"second result of one pupil and competence in one validation",
         [&] {
             TypeRelationEleveCompetence r{};
             r.NumeroEleve = eleve;
             r.NumeroCompetence = competence;
             r.NumeroRelationElevePilier = validation;
             B->XiRelationEleveCompetence()->CreerArticle(r);
         },
         CleRefusee},
        {"brevet information without validation",
         [&] {
             Creer(B->XiInfosBrevetEleve(), TypeInfosBrevetEleve{0, eleve, p3, 0, 7, 0, 0, 0});
         },
         Accepte},
        {"evaluation of a staff member's for a missing group",
         [&] {
             TypeEvaluation e;
             B->XiEvaluation()->InitialiserArticle(&e);
             e.GenreIndividu = tGI_Personnel;
             e.NumeroIndividu = Personnel();
             e.GenreRessource = TypeGenreRessource::Groupe;
             e.NumeroRessource = 99;
             B->XiEvaluation()->CreerArticle(e);
         },
         ReferenceRefusee},
        {"two lone sub-items of one label",
         [&] {
             TypeSousItem s{};
             s.Libelle = u"Seul";
             s.IdSousItem = u"S1";
             B->XiSousItem()->CreerArticle(s);
             s.IdSousItem = u"S2";
             s.Ordre = 1;
             B->XiSousItem()->CreerArticle(s);
         },
         CleRefusee},
        {"two competences without identifier",
         [&] {
             TypeCompetence c{};
             c.NumeroElementPilierDeCompetence = element;
             c.Ordre = 5;
             B->XiCompetence()->CreerArticle(c);
             c.Ordre = 6;
             B->XiCompetence()->CreerArticle(c);
         },
         CleRefusee},
        {"two stages without national identifier",
         [&] {
             Palier(u"P4", 4);
             Palier(u"P5", 5);
         },
         Accepte},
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
        }
    }
}

TEST_F(Competences, APillarAtAStageListsItsElementsByRank) {
    const uint32_t p3 = Palier(u"P3", 3);
    const uint32_t maths = Pilier(u"MATH", 1);
    const uint32_t second = Element(maths, p3, 2);
    const uint32_t premier = Element(maths, p3, 1);
    Element(maths, Palier(u"P4", 4), 1); // another stage
    const uint32_t c2 = Competence(second, 1);
    const uint32_t c1b = Competence(premier, 2);
    const uint32_t c1a = Competence(premier, 1);
    const uint32_t s2 = SousItem(c2, 1);
    const uint32_t s1b = SousItem(c1a, 2);
    const uint32_t s1a = SousItem(c1a, 1);

    EXPECT_EQ(B->XiElementPilierDeCompetence()->NumerosElementsDePilierEtPalier(maths, p3),
              (TNumerosCompetences{premier, second}));
    EXPECT_EQ(B->XiCompetence()->NumerosCompetencesDePilierEtPalier(maths, p3),
              (TNumerosCompetences{c1a, c1b, c2}));
    EXPECT_EQ(B->XiSousItem()->NumerosSousItemsDePilierEtPalier(maths, p3),
              (TNumerosCompetences{s1a, s1b, s2}));

    // A class's links: the sub-items' first, then the competences', each in the order of the
    // class's evaluations.
    const uint32_t classe = Classe(u"3B");
    const uint32_t professeur = Professeur(u"Noether");
    const uint32_t service = Service(classe, 0, Matiere(u"Algèbre"), professeur);
    const uint32_t evaluationB = Evaluation(service, u"B");
    const uint32_t evaluationA = Evaluation(service, u"A");
    const uint32_t lienC2 = Lien(evaluationA, 0, c2);
    const uint32_t lienS1bB = Lien(evaluationB, s1b, 0);
    const uint32_t lienS1bA = Lien(evaluationA, s1b, 0);
    const uint32_t lienS2 = Lien(evaluationB, s2, 0);
    EXPECT_EQ(B->XiRelationEvaluationSousItem()->NumerosRelationsDeClassePilierEtPalier(classe, maths, p3),
              (TNumerosCompetences{lienS1bA, lienS1bB, lienS2, lienC2}));
    EXPECT_TRUE(B->XiRelationEvaluationSousItem()
                    ->NumerosRelationsDeClassePilierEtPalier(Classe(u"3C"), maths, p3)
                    .empty());

    // Sub-items without code are never found by code.
    EXPECT_EQ(B->XiSousItem()->ChercherParCode(u""), 0u);
    // The reference's import compares competences without their origin flag.
    TypeCompetence lue;
    B->XiCompetence()->LireArticle(c1a, lue);
    TypeCompetence autre = lue;
    autre.DepuisXML = !lue.DepuisXML;
    EXPECT_TRUE(autre == lue);
    autre.IdLPC = u"LPC-1";
    EXPECT_TRUE(autre != lue);

    // Deleting a competence that sub-items still name is refused.
    EXPECT_THROW(B->XiCompetence()->Supprimer(c1a), EOperationImpossibleCS);
}

TEST_F(Competences, EvaluationGuidsAreMadeUnique) {
    const uint32_t service = Service(Classe(u"4A"), 0, Matiere(u"Histoire"), Professeur(u"Bloch"));
    TXiEvaluation* evaluations = B->XiEvaluation();
    TypeEvaluation a, b;
    evaluations->InitialiserArticle(&a);
    evaluations->InitialiserArticle(&b);
    EXPECT_NE(a.IdentifiantGUID, b.IdentifiantGUID);
    EXPECT_FALSE(a.IdentifiantGUID.IsEmpty());
    EXPECT_EQ(a.GenreIndividu, tGI_Professeur);
    EXPECT_TRUE(a.EstExtrait);

    const uint32_t premiere = Evaluation(service, u"Première");
    TypeEvaluation lue;
    evaluations->LireArticle(premiere, lue);
    EXPECT_EQ(evaluations->ChercherParGUID(lue.IdentifiantGUID), premiere);

    struct {
        const char* Cas;
        uint32_t Evaluation;
        TGUID GUID;
        bool Change;
    } const cas[] = {
        {"its own GUID", premiere, lue.IdentifiantGUID, false},
        {"a new evaluation with that GUID", 0, lue.IdentifiantGUID, true},
        {"another evaluation with that GUID", premiere + 1, lue.IdentifiantGUID, true},
        {"a GUID nobody carries", 0, b.IdentifiantGUID, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TypeEvaluation r = lue;
        r.IdentifiantGUID = c.GUID;
        evaluations->RendreGUIDUnique(c.Evaluation, r);
        EXPECT_EQ(r.IdentifiantGUID != c.GUID, c.Change);
        EXPECT_TRUE(evaluations->ChercherParGUID(r.IdentifiantGUID) == 0 ||
                    evaluations->ChercherParGUID(r.IdentifiantGUID) == c.Evaluation);
    }
}

TEST_F(Competences, AnEvaluationsClassAndGroupFollowItsAuthor) {
    const uint32_t professeur = Professeur(u"Curie");
    const uint32_t classe = Classe(u"5A");
    const uint32_t groupe = Groupe(u"Latin");
    const uint32_t serviceClasse = Service(classe, 0, Matiere(u"Physique"), professeur);
    const uint32_t serviceGroupe = Service(0, groupe, Matiere(u"Latin"), professeur);

    TypeEvaluation personnel;
    B->XiEvaluation()->InitialiserArticle(&personnel);
    personnel.GenreIndividu = tGI_Personnel;
    personnel.NumeroIndividu = Personnel();
    personnel.GenreRessource = TypeGenreRessource::Groupe;
    personnel.NumeroRessource = groupe;
    personnel.DateValidation = 10;
    const uint32_t duPersonnel = B->XiEvaluation()->CreerArticle(personnel);
    // A teacher's evaluation follows its service whatever its own resource.
    TypeEvaluation professeurAutreClasse;
    B->XiEvaluation()->InitialiserArticle(&professeurAutreClasse);
    professeurAutreClasse.NumeroIndividu = professeur;
    professeurAutreClasse.NumeroService = serviceClasse;
    professeurAutreClasse.NumeroRessource = Classe(u"5B");
    professeurAutreClasse.DateValidation = 20;
    const uint32_t duProfesseur = B->XiEvaluation()->CreerArticle(professeurAutreClasse);
    const uint32_t duGroupe = Evaluation(serviceGroupe, u"Déclinaisons", 30);

    struct {
        const char* Cas;
        uint32_t Evaluation;
        uint32_t Classe, Groupe;
        bool Trouvee;
        TypeGenreRessource Genre;
        uint32_t Ressource;
    } const cas[] = {
        {"staff member's, for a group", duPersonnel, 0, groupe, true, TypeGenreRessource::Groupe, groupe},
        {"teacher's with a resource of its own", duProfesseur, classe, 0, true, TypeGenreRessource::Classe,
         professeurAutreClasse.NumeroRessource},
        {"teacher's on a group service", duGroupe, 0, groupe, true, TypeGenreRessource::Groupe, groupe},
        {"missing", 99, 0, 0, false, TypeGenreRessource::Classe, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(B->XiEvaluation()->ClasseDeLEvaluation(c.Evaluation), c.Classe);
        EXPECT_EQ(B->XiEvaluation()->GroupeDeLEvaluation(c.Evaluation), c.Groupe);
        TypeGenreRessource genre;
        uint32_t ressource;
        EXPECT_EQ(B->XiEvaluation()->RessourceDeLEvaluation(c.Evaluation, genre, ressource), c.Trouvee);
        EXPECT_EQ(genre, c.Genre);
        EXPECT_EQ(ressource, c.Ressource);
    }
    EXPECT_EQ(B->XiEvaluation()->NumerosEvaluationsValideesEntre(10, 20),
              (TNumerosCompetences{duPersonnel, duProfesseur}));
    EXPECT_EQ(B->XiEvaluation()->NumerosEvaluationsDeLaClasse(classe), (TNumerosCompetences{duProfesseur}));
}

TEST_F(Competences, StagesRankTheirPillars) {
    TXiRelationPalierPilierDeCompetence* liens = B->XiRelationPalierPilierDeCompetence();
    const uint32_t p3 = Palier(u"P3", 3);
    const uint32_t p4 = Palier(u"P4", 4);
    const uint32_t p5 = Palier(u"P5", 5);
    const uint32_t vide = Palier(u"P2", 2);
    const uint32_t langue = Pilier(u"LANGFRANC", 1);
    const uint32_t lve = Pilier(u"LVE-A2", 2);
    const uint32_t maths = Pilier(u"MATH", 3);
    const uint32_t infcom = Pilier(u"INFCOM", 4);
    const uint32_t csct = Pilier(u"CSCT", 5);
    auto lien = [&](uint32_t APalier, uint32_t APilier, int32_t AOrdre, bool AVerrouille = false) {
        TypeRelationPalierPilierDeCompetence r{};
        r.NumeroPalier = APalier;
        r.NumeroPilierDeCompetence = APilier;
        r.OrdreDansPalier = AOrdre;
        r.LectureSeule = AVerrouille;
        r.DepuisXML = AVerrouille;
        return liens->CreerArticle(r);
    };
    const uint32_t p3Maths = lien(p3, maths, 5, true);
    const uint32_t p3Langue = lien(p3, langue, 1);
    const uint32_t p3Csct = lien(p3, csct, 2);
    const uint32_t p5Lve = lien(p5, lve, 1);
    const uint32_t p4Infcom = lien(p4, infcom, 1);

    EXPECT_EQ(liens->OrdreSuivantDansPalier(p3), 6);
    EXPECT_EQ(liens->OrdreSuivantDansPalier(vide), 1);
    EXPECT_EQ(liens->NumerosRelationsDuPalier(p3), (TNumerosCompetences{p3Langue, p3Csct, p3Maths}));
    EXPECT_EQ(liens->NumerosRelationsDuSocle(), (TNumerosCompetences{p3Maths, p3Langue}));
    EXPECT_EQ(liens->NumerosRelationsLycee(), (TNumerosCompetences{p5Lve, p4Infcom}));
    EXPECT_EQ(liens->NumerosRelationsVerrouilleesDuReferentiel(), (TNumerosCompetences{p3Maths}));
    EXPECT_THROW(lien(p3, infcom, 1), EExceptionCreationImpossible); // the rank is taken
}

TEST_F(Competences, APupilsValidationsAndResults) {
    TXiRelationElevePilierDeCompetence* validations = B->XiRelationElevePilierDeCompetence();
    const uint32_t p3 = Palier(u"P3", 3);
    const uint32_t maths = Pilier(u"MATH", 1);
    const uint32_t lve = Pilier(u"LVE-A2", 2);
    const uint32_t eleve = Eleve(u"Durand");
    const uint32_t professeur = Professeur(u"Gauss");
    const uint32_t autre = Professeur(u"Hilbert");
    const uint32_t service = Service(Classe(u"3D"), 0, Matiere(u"Maths"), professeur);
    const uint32_t lveSansService = Validation(eleve, lve, p3, 0);
    const uint32_t mathsService = Validation(eleve, maths, p3, service);
    const uint32_t mathsSansService = Validation(eleve, maths, p3, 0);

    EXPECT_EQ(validations->PiliersDeLEleve(eleve), (TNumerosCompetences{maths, lve}));
    EXPECT_EQ(validations->NumerosValidationsDEleveEtPalier(eleve, p3),
              (TNumerosCompetences{mathsSansService, mathsService, lveSansService}));
    EXPECT_TRUE(validations->NumerosValidationsDEleveEtPalier(eleve, 0).empty());
    EXPECT_EQ(validations->NumerosValidationsLVEA2DeLEleve(eleve), (TNumerosCompetences{lveSansService}));

    TypeRelationElevePilierDeCompetence v;
    validations->LireArticle(mathsService, v);
    v.Observation = u"  ";
    validations->ModifierArticle(mathsService, v);
    validations->LireArticle(lveSansService, v);
    v.NumeroNiveauDAcquisition = B->XiNiveauDAcquisition()->NiveauAcquis();
    validations->ModifierArticle(lveSansService, v);
    struct {
        const char* Cas;
        uint32_t Validation;
        bool Renseignee;
    } const renseignees[] = {
        {"an observation of blanks", mathsService, true},
        {"a level", lveSansService, true},
        {"neither", mathsSansService, false},
        {"no validation", 0, false},
    };
    for (const auto& c : renseignees) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(validations->EstRenseignee(c.Validation), c.Renseignee);
    }

    const uint32_t competence = Competence(Element(maths, p3, 1), 1);
    const uint32_t sousItem = SousItem(competence, 1);
    auto resultat = [&](uint32_t AValidation, uint32_t AProfesseur, TDateTime ADate) {
        TypeRelationEleveCompetence r{};
        r.NumeroEleve = eleve;
        r.NumeroCompetence = competence;
        r.NumeroRelationElevePilier = AValidation;
        r.GenreIndividu = tGI_Professeur;
        r.NumeroIndividu = AProfesseur;
        r.DateEvaluation = ADate;
        const uint32_t n = B->XiRelationEleveCompetence()->CreerArticle(r);
        TypeRelationEleveSousItem s{};
        s.NumeroEleve = eleve;
        s.NumeroSousItem = sousItem;
        s.NumeroRelationElevePilier = AValidation;
        s.GenreIndividu = tGI_Professeur;
        s.NumeroIndividu = AProfesseur;
        s.Date = ADate;
        EXPECT_EQ(B->XiRelationEleveSousItem()->CreerArticle(s), n);
        return n;
    };
    const uint32_t auDebut = resultat(mathsService, professeur, 10);
    resultat(mathsSansService, autre, 15);
    const uint32_t aLaFin = resultat(lveSansService, professeur, 20);
    resultat(Validation(eleve, lve, p3, service), professeur, 21); // after the span
    EXPECT_EQ(
        B->XiRelationEleveCompetence()->NumerosResultatsDeLIndividuEntre(professeur, tGI_Professeur, 10, 20),
        (TNumerosCompetences{auDebut, aLaFin}));
    EXPECT_EQ(
        B->XiRelationEleveSousItem()->NumerosResultatsDeLIndividuEntre(professeur, tGI_Professeur, 10, 20),
        (TNumerosCompetences{auDebut, aLaFin}));
    EXPECT_TRUE(B->XiRelationEleveCompetence()
                    ->NumerosResultatsDeLIndividuEntre(professeur, tGI_Personnel, 0, 30)
                    .empty());
}

TEST_F(Competences, ResultsOfAnEvaluationListTheirPupils) {
    const uint32_t service = Service(Classe(u"6A"), 0, Matiere(u"SVT"), Professeur(u"Darwin"));
    const uint32_t lien = Lien(Evaluation(service, u"Cellule"), 0,
                               Competence(Element(Pilier(u"CSCT", 1), Palier(u"P3", 3), 1), 1));
    const uint32_t eleveB = Eleve(u"B");
    const uint32_t eleveA = Eleve(u"A");
    for (uint32_t eleve : {eleveA, eleveB}) {
        TypeRelationEvaluationEleve r{0, lien, eleve, B->XiNiveauDAcquisition()->NiveauAcquis(), 0, u""};
        B->XiRelationEvaluationEleve()->CreerArticle(r);
    }
    // By pupil number, not by the order the results were given in.
    EXPECT_EQ(B->XiRelationEvaluationEleve()->ElevesDeLaRelation(lien),
              (TNumerosCompetences{eleveB, eleveA}));
    TypeRelationEvaluationEleve doublon{0, lien, eleveA, 0, 0, u""};
    EXPECT_THROW(B->XiRelationEvaluationEleve()->CreerArticle(doublon), EExceptionCreationImpossible);
}

} // namespace
