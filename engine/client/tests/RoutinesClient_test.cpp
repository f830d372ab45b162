// Client routines over test services: a relaxation that already matches calls nothing, the
// course-sheet labels, the links of the courses hindering a council session.

#include "engine/client/RoutinesClient.h"
#include "engine/client/WinAffCours.h"
#include "engine/client/AppelsServices.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/ContraintesEssai.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/occupation/PonderationsEtCoursImpairs.h"
#include "engine/occupation/WinDispo.h"
#include "engine/tests/ServicesClientEssai.h"

#include "data/settings/ParametresBrv_Libelle.h"
#include "declarations/courses/ServiceCoursGenantSession.h"
#include "declarations/courses/ServicesContraintesMatieres.h"
#include "declarations/studentlife/ServicePublication.h"
#include "declarations/subjects/ServicesMatieresMEF.h"
#include "declarations/classes/ServicesGroupes.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"

#include <gtest/gtest.h>

#include <optional>

using namespace ServicesClientEssai;

namespace {

class RoutinesClientTest : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        Services.emplace(B);
    }
    void TearDown() override {
        Services.reset();
        BaseMoteurEssai::TearDown();
    }
    uint32_t Relaxation(uint32_t AProf, uint32_t AMatiere) {
        TypeRelationAssouplissementMatiereRessource r{};
        r.OrigineCreation = OCRAMR_Utilisateur;
        r.Diagnostic = DiagVoeuRessource;
        r.GenreRessource = Professeur;
        r.NumeroRessource = AProf;
        r.NumeroMatiere = AMatiere;
        return Inserer(B->XiRelationAssouplissementMatiereRessource(), r);
    }
    void CoursCourant(uint32_t ACours) { B->XiCours()->GestionCourant()->Acceder(ACours); }

    std::optional<TServicesClientEssai> Services;
};

TEST_F(RoutinesClientTest, UnAssouplissementDejaConformeNAppelleRien) {
    using I = IServiceRelationAssouplissementMatiereRessource;
    Services->Repondre<I>(I::kNumero_Creer, [](TCadreAppel c) { Sortie<uint32_t>(c, 4) = 7; });
    Services->Repondre<I>(I::kNumero_Supprimer, [](TCadreAppel) {});
    const uint32_t prof = Prof(), matiere = UneMatiere(), autre = UneMatiere();
    const uint32_t existante = Relaxation(prof, matiere);

    EXPECT_TRUE(ModifierAssouplissementMatiere(DiagVoeuRessource, Professeur, prof, matiere, true));
    EXPECT_TRUE(ModifierAssouplissementMatiere(DiagVoeuRessource, Professeur, prof, autre, false));
    EXPECT_TRUE(Services->Appels.empty());

    uint32_t supprimee = 0;
    Services->Repondre<I>(I::kNumero_Supprimer, [&](TCadreAppel c) { supprimee = Parametre<uint32_t>(c, 0); });
    EXPECT_TRUE(ModifierAssouplissementMatiere(DiagVoeuRessource, Professeur, prof, matiere, false));
    EXPECT_EQ(supprimee, existante);
    EXPECT_TRUE(ModifierAssouplissementMatiere(DiagVoeuRessource, Professeur, prof, autre, true));
    EXPECT_EQ(Services->Appels, (std::vector<std::string>{"IServiceRelationAssouplissementMatiereRessource.Supprimer",
                                                          "IServiceRelationAssouplissementMatiereRessource.Creer"}));
}

TEST_F(RoutinesClientTest, LaRepartitionDUnCoursPere) {
    struct Cas {
        TypeParenteCours Parente;
        TypeModeRepartition Mode;
        const char16_t* Attendu;
    };
    using M = TypeModeRepartition;
    const Cas cas[] = {
        {CoursSimple, M::Simple, u""},          {CoursPere, M::Simple, u"S"},
        {CoursPere, M::Alterne, u"A"},          {CoursPere, M::AUnProf, u"A"},
        {CoursPere, M::SimpleQ, u"SQ"},         {CoursPere, M::QUnProf, u"SQ"},
        {CoursPere, M::AlterneQ, u"AQ"},        {CoursPere, M::SimplePermutable, u"3G"},
        {CoursPere, M::QuinzainesClasses, u"CQ"}, {CoursPere, M::Personnalise, u"P"},
        {CoursPere, M::Aucun, u"P"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Mode));
        const uint32_t cours = UnCours(c.Parente);
        ModifierCours(cours, [&](TypeCours& r) { r.ModeRepartitionReel = c.Mode; });
        CoursCourant(cours);
        EXPECT_EQ(LibelleRepartitionCoursCourant(), String(c.Attendu));
    }
}

TEST_F(RoutinesClientTest, LHeureDeDebutNestDonneeQuePourUnCoursPlace) {
    const uint32_t parJour = B->ParametresGrille()->PlacesParJour();
    const uint32_t cours = UnCours(CoursSimple, 0, parJour + 2);
    const String attendu = u"  " + B->ParametresLibelle()->GetStrHeureLibelleHoraire(H_Debut, 2);
    ASSERT_NE(attendu, u"  ");
    for (TypeEtatCours etat : {EnEchec, Impose, Pose, APoser}) {
        SCOPED_TRACE(int(etat));
        ModifierCours(cours, [&](TypeCours& r) { r.Etat = etat; });
        CoursCourant(cours);
        EXPECT_EQ(LibelleHeureDebutCoursCourant(), etat == Impose || etat == Pose ? attendu : String());
    }
}

TEST_F(RoutinesClientTest, LeJourNestDonneQuePourUnCoursPlace) {
    const uint32_t parJour = B->ParametresGrille()->PlacesParJour();
    const uint32_t cours = UnCours(CoursSimple, 0, 2 * parJour + 3);
    const String mercredi = NomJour(B, 2, true);
    ASSERT_FALSE(mercredi.empty());
    for (TypeEtatCours etat : {EnEchec, Impose, Pose, APoser}) {
        SCOPED_TRACE(int(etat));
        ModifierCours(cours, [&](TypeCours& r) { r.Etat = etat; });
        CoursCourant(cours);
        EXPECT_EQ(LibelleJourCoursCourant(), etat == Impose || etat == Pose ? mercredi : String());
    }
}

// The weeks, alternation and weighting labels, and the mark of a teacher link or a child that
// differs from the course: only a teacher link counts, and neither the empty alternation nor the
// standard weighting on a link marks anything.
TEST_F(RoutinesClientTest, SemainesAlternanceEtPonderation) {
    auto alternance = [&](const char16_t* ACode, uint32_t ANumerateur) {
        TypeAlternance a;
        B->XiAlternance()->InitialiserArticle(&a);
        a.Code = ACode;
        a.Numerateur = ANumerateur;
        return Inserer(B->XiAlternance(), a);
    };
    auto ponderation = [&](double ANumerateur, double ADenominateur) {
        TypePonderation p{};
        p.Numerateur = ANumerateur;
        p.Denominateur = ADenominateur;
        return Inserer(B->XiPonderation(), p);
    };
    const uint32_t vide = alternance(u"XV", 0), q1 = alternance(u"X1", 26), q2 = alternance(u"X2", 26);
    B->XiAlternance()->SetNumeroAlternancePredefinie(OCA_Vide, vide);
    uint32_t standard = B->XiPonderation()->NumeroPonderationStandard();
    if (!standard) standard = ponderation(1, 1);
    const uint32_t troisDemis = ponderation(3, 2), deux = ponderation(7, 1);
    ASSERT_TRUE(vide && q1 && q2 && standard && troisDemis && deux);
    B->XiPonderation()->SetNumeroPonderationStandard(standard);
    ASSERT_EQ(TexteCoefficientPonderation(B, standard), u"1");
    const String semaines = TypeDomaine(CDomainePlein).ToString();
    const String annee = IntToStr(B->ParametresAnnee()->NombreSemaines());
    const uint32_t prof = Prof(), classe = UneClasse();

    struct Cas {
        const char* Nom;
        uint32_t Alternance, Ponderation;
        TypeGenreRessource GenreLien;
        uint32_t AlternanceLien, PonderationLien;
        bool Pere;
        uint32_t AlternanceFils, PonderationFils;
        String Semaines, Alternance0, Alternance1, Alternance2, Ponderation_;
    };
    const Cas cas[] = {
        {"empty alternation", vide, standard, Professeur, 0, 0, false, 0, 0, semaines, semaines, semaines, semaines,
         u"1"},
        {"alternation and weighting", q1, troisDemis, Professeur, q1, troisDemis, false, 0, 0, semaines,
         u"X1 (26/" + annee + u")", u"X1", u"26/" + annee, u"3/2"},
        {"teacher link differs", q1, troisDemis, Professeur, q2, deux, false, 0, 0, semaines + u" *",
         u"X1 (26/" + annee + u") *", u"X1 *", u"26/" + annee + u" *", u"3/2 *"},
        {"link on the empty and standard", q1, troisDemis, Professeur, vide, standard, false, 0, 0, semaines,
         u"X1 (26/" + annee + u")", u"X1", u"26/" + annee, u"3/2"},
        {"class link differs", q1, troisDemis, Classe, q2, deux, false, 0, 0, semaines, u"X1 (26/" + annee + u")",
         u"X1", u"26/" + annee, u"3/2"},
        {"child differs", q1, troisDemis, Professeur, 0, 0, true, q2, deux, semaines, u"X1 (26/" + annee + u") *",
         u"X1 *", u"26/" + annee + u" *", u"3/2 *"},
        {"child alike", q1, troisDemis, Professeur, 0, 0, true, q1, troisDemis, semaines,
         u"X1 (26/" + annee + u")", u"X1", u"26/" + annee, u"3/2"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t cours = UnCours(c.Pere ? CoursPere : CoursSimple);
        ModifierCours(cours, [&](TypeCours& r) {
            r.NumeroAlternance = c.Alternance;
            r.NumeroPonderation = c.Ponderation;
        });
        const uint32_t lien = Lien(cours, c.GenreLien, c.GenreLien == Professeur ? prof : classe);
        TypeRelationCoursRessource l;
        B->XiRelationCoursRessource()->LireArticle(lien, l);
        l.NumeroAlternance = c.AlternanceLien;
        l.NumeroPonderation = c.PonderationLien;
        B->XiRelationCoursRessource()->ModifierArticleSansControle(lien, l);
        if (c.Pere)
            ModifierCours(UnCours(CoursFils, cours), [&](TypeCours& r) {
                r.NumeroAlternance = c.AlternanceFils;
                r.NumeroPonderation = c.PonderationFils;
            });
        CoursCourant(cours);
        EXPECT_EQ(LibelleSemainesCoursCourant(true), c.Semaines);
        EXPECT_EQ(LibelleSemainesCoursCourant(false), semaines);
        EXPECT_EQ(LibelleAlternanceCoursCourant(LA_CodeEtFraction, true), c.Alternance0);
        EXPECT_EQ(LibelleAlternanceCoursCourant(LA_Code, true), c.Alternance1);
        EXPECT_EQ(LibelleAlternanceCoursCourant(LA_Fraction, true), c.Alternance2);
        EXPECT_EQ(LibellePonderationCoursCourant(true), c.Ponderation_);
    }
}

// A subject is covered when one of the course's classes has a study code linked to it with the
// modality asked (every modality, or the course's own), or in the national form a study code of the
// class's national division linked to the subject's national subject of the class's establishment.
TEST_F(RoutinesClientTest, LesMatieresDUnCoursSansLienAuxCodesDEtude) {
    constexpr uint32_t Mef = 3, MefGEP = 4, Division = 6;
    const uint32_t classe = UneClasse(), matiere = UneMatiere();
    TypeClasse k;
    B->XiClasse()->LireArticle(classe, k);
    k.NumeroDivisionGEP = Division;
    B->XiClasse()->ModifierArticleSansControle(classe, k);
    TypeRelationClasseMEF classeMef{};
    classeMef.NumeroClasse = classe;
    classeMef.NumeroMEF = Mef;
    Inserer(B->XiRelationClasseMEF(), classeMef);
    auto lienMef = [&](TypeModaliteDElection AModalite) {
        TypeRelationMatiereMEF r;
        B->XiRelationMatiereMEF()->InitialiserArticle(&r);
        r.NumeroMatiere = matiere;
        r.NumeroMEF = Mef;
        r.ModaliteDElection = AModalite;
        return Inserer(B->XiRelationMatiereMEF(), r);
    };
    auto lienNational = [&] {
        TypeMatiereGEP m;
        B->XiMatiereGEP()->InitialiserArticle(&m);
        m.Code = u"N";
        m.NumeroEtablissementBase = k.NumeroEtablissementBase;
        const uint32_t matiereGEP = Inserer(B->XiMatiereGEP(), m);
        TypeRelationMatiereMatiereGEP mm{};
        mm.NumeroMatiere = matiere;
        mm.NumeroMatiereGEP = matiereGEP;
        Inserer(B->XiRelationMatiereMatiereGEP(), mm);
        TypeRelationDivisionMEFGEP d{};
        d.NumeroDivision = Division;
        d.NumeroMEF = MefGEP;
        Inserer(B->XiRelationDivisionMEFGEP(), d);
        TypeRelationMatiereMEFGEP r{};
        r.NumeroMatiereGEP = matiereGEP;
        r.NumeroMEFGEP = MefGEP;
        r.ModaliteDElection = Obligatoire;
        Inserer(B->XiRelationMatiereMEFGEP(), r);
    };
    auto cours = [&](TypeParenteCours AParente, uint32_t APere = 0, bool AAvecClasse = true) {
        const uint32_t c = UnCours(AParente, APere, 0, 1, matiere);
        ModifierCours(c, [](TypeCours& r) { r.ModaliteDElection = Obligatoire; });
        if (AAvecClasse) Lien(c, Classe, classe);
        return c;
    };
    const uint32_t simple = cours(CoursSimple), sansClasse = cours(CoursSimple, 0, false);
    const uint32_t pere = cours(CoursPere);
    cours(CoursFils, pere);
    const uint32_t conseil = cours(CoursSimple);
    ModifierCours(conseil, [](TypeCours& r) { r.StatutCours = ConseilDeClasse; });

    EXPECT_TRUE(CoursAUneMatiereSansRelationMEF(simple, false, true));
    EXPECT_TRUE(CoursAUneMatiereSansRelationMEF(pere, false, false)); // through its child
    EXPECT_FALSE(CoursAUneMatiereSansRelationMEF(sansClasse, false, false));
    EXPECT_FALSE(CoursAUneMatiereSansRelationMEF(conseil, false, false));
    EXPECT_FALSE(CoursAUneMatiereSansRelationMEF(9999, false, false));

    lienMef(Facultative); // another modality: covers only when every modality is tried
    EXPECT_TRUE(CoursAUneMatiereSansRelationMEF(simple, false, false));
    EXPECT_FALSE(CoursAUneMatiereSansRelationMEF(simple, true, false));

    lienNational(); // the course's modality, in the national form only
    EXPECT_TRUE(CoursAUneMatiereSansRelationMEF(simple, false, false));
    EXPECT_FALSE(CoursAUneMatiereSansRelationMEF(simple, false, true));

    lienMef(Obligatoire);
    EXPECT_FALSE(CoursAUneMatiereSansRelationMEF(simple, false, false));
    EXPECT_FALSE(CoursAUneMatiereSansRelationMEF(pere, false, false));
}

TEST_F(RoutinesClientTest, LesLiensDesCoursGenantUneSession) {
    using I = IServiceCoursGenantSession;
    Services->Repondre<I>(I::kNumero_Creer, [this](TCadreAppel c) {
        TypeCoursGenantSession l{};
        l.NumeroSession = Parametre<uint32_t>(c, 0);
        l.NumeroCours = Parametre<uint32_t>(c, 1);
        l.Priorite = Parametre<TypePrioriteCoursGenant>(c, 2);
        Sortie<uint32_t>(c, 3) = Inserer(B->XiCoursGenantSession(), l);
    });
    Services->Repondre<I>(I::kNumero_ModifierPriorite, [this](TCadreAppel c) {
        TypeCoursGenantSession l;
        B->XiCoursGenantSession()->LireArticle(Parametre<uint32_t>(c, 0), l);
        l.Priorite = Parametre<TypePrioriteCoursGenant>(c, 1);
        B->XiCoursGenantSession()->ModifierArticleSansControle(Parametre<uint32_t>(c, 0), l);
    });
    const uint32_t session = 1, cours = UnCours();
    EXPECT_EQ(ChercherOuCreerCoursGenantSessionAvecPriorite(session, pcgNonObligatoire, cours), 1);
    const uint32_t lien = B->XiCoursGenantSession()->NumeroDeLien(session, cours);
    ASSERT_NE(lien, 0u);
    EXPECT_EQ(NumeroCourantTable<TXiCoursGenantSession>(), lien);
    EXPECT_EQ(ChercherOuCreerCoursGenantSessionAvecPriorite(session, pcgNonObligatoire, cours), 1);
    EXPECT_EQ(ChercherOuCreerCoursGenantSessionAvecPriorite(session, pcgAnnule, cours), 0);
    EXPECT_EQ(Services->Appels, std::vector<std::string>{"IServiceCoursGenantSession.Creer"});

    // The priority of a missing link: created first with priority 0, then given it.
    const uint32_t autre = UnCours();
    EXPECT_TRUE(ModifierPrioriteCoursGenantSession(session, autre, pcgAnnule));
    TypeCoursGenantSession l;
    B->XiCoursGenantSession()->LireArticle(B->XiCoursGenantSession()->NumeroDeLien(session, autre), l);
    EXPECT_EQ(l.Priorite, pcgAnnule);
}

TEST_F(RoutinesClientTest, LesSitesQueLesCoursExcluent) {
    auto site = [this] {
        TypeSite s;
        B->XiSite()->InitialiserArticle(&s);
        s.Nom = u"Site" + IntToStr(int64_t(B->XiSite()->NombreArticles() + 1));
        return Inserer(B->XiSite(), s);
    };
    std::vector<uint32_t> sites;
    B->XiSite()->TousLesNumeros(sites); // the base's own sites take part too
    const uint32_t s1 = site(), s2 = site();
    sites.push_back(s1);
    sites.push_back(s2);
    const uint32_t salle = UneSalle();
    TypeSalle x;
    B->XiSalle()->LireArticle(salle, x);
    x.NumeroSite = s1;
    B->XiSalle()->ModifierArticleSansControle(salle, x);
    const uint32_t dansS1 = UnCours(), libre = UnCours();
    Lien(dansS1, Salle, salle);
    CoursCourant(libre);

    TypeInfoGrilleCalcul info;
    B->ParametresGrille()->GetInfoGrilleCalcul(info);
    CalculerParametresEvaluation(*B);
    TJeuContraintesEssai jeu = CreerJeuContraintesEssai(B, info);
    const uint32_t cours[] = {libre, dansS1};
    CalculerSitesDesCours(*jeu.Jeu, cours, false);
    jeu.Jeu.reset();
    ReinitialiserParametresEvaluation();

    EXPECT_TRUE(G_SitesPossiblesCours.Contains(s1));
    EXPECT_EQ(G_SitesPossiblesCours.Count(), 1);
    EXPECT_EQ(G_SitesImpossiblesCours.Count(), int32_t(sites.size()) - 1);
    EXPECT_TRUE(G_SitesImpossiblesCours.Contains(s2));
    EXPECT_EQ(NumeroCourantTable<TXiCours>(), libre);
}

TEST_F(RoutinesClientTest, LesPublicationsManquantesSontCreeesLesAutresDatees) {
    const uint32_t classe = UneClasse();
    TypePublication existante{};
    existante.GenrePublication = gpTlxHTML;
    existante.GenreRessourceEx = ClasseEx;
    existante.NumeroRessource = classe;
    const uint32_t numero = Inserer(B->XiPublication(), existante);
    std::vector<TypeGenrePublication> creees;
    std::vector<uint32_t> datees;
    Services->Repondre<IServicePublication>(IServicePublication::kNumero_Creer, [&](TCadreAppel c) {
        creees.push_back(Parametre<TypeGenrePublication>(c, 2));
        Sortie<uint32_t>(c, 6) = 99;
    });
    Services->Repondre<IServicePublication>(IServicePublication::kNumero_ModifierDatesTableau, [&](TCadreAppel c) {
        const auto tableau = Parametre<std::span<const uint32_t>>(c, 0);
        datees.assign(tableau.begin(), tableau.end());
    });
    const uint8_t genres = 1 << gpTlxImpression | 1 << gpTlxHTML | 1 << gpTlxActualiseHTML;
    EXPECT_TRUE(PublierElement(ClasseEx, classe, genres, 46000.0, CDomainePlein, 0));
    EXPECT_EQ(creees, (std::vector<TypeGenrePublication>{gpTlxImpression, gpTlxActualiseHTML}));
    EXPECT_EQ(datees, std::vector<uint32_t>{numero});

    Services->Refuser<IServicePublication>(IServicePublication::kNumero_Creer);
    EXPECT_FALSE(PublierElement(ClasseEx, classe, genres, 46000.0, CDomainePlein, 0));
}

TEST_F(RoutinesClientTest, LesStructuresPrevisionnellesDesCodesDEtudeAvecNiveau) {
    auto mef = [this](uint32_t ANiveau) {
        TypeMEF m;
        B->XiMEF()->InitialiserArticle(&m);
        m.Code = u"M" + IntToStr(int64_t(B->XiMEF()->NombreArticles() + 1));
        m.NumeroNiveau = ANiveau;
        return Inserer(B->XiMEF(), m);
    };
    auto relation = [this](uint32_t AMEF, bool ADesactivee) {
        TypeRelationMatiereMEF r;
        B->XiRelationMatiereMEF()->InitialiserArticle(&r);
        r.NumeroMEF = AMEF;
        r.NumeroMatiere = UneMatiere();
        r.Desactivee = ADesactivee;
        return Inserer(B->XiRelationMatiereMEF(), r);
    };
    const uint32_t avecNiveau = mef(1), sansNiveau = mef(0);
    const uint32_t active = relation(avecNiveau, false), autre = relation(avecNiveau, false);
    relation(avecNiveau, true);
    relation(sansNiveau, false);
    std::vector<uint32_t> appels;
    Services->Repondre<IServiceRelationMatiereMEF>(
        IServiceRelationMatiereMEF::kNumero_CreerSiNecessaireStructurePRVPourDureesDuGenre, [&](TCadreAppel c) {
            appels.push_back(Parametre<uint32_t>(c, 0));
            EXPECT_EQ(Parametre<TypeGenresDureePrev>(c, 1), (TypeGenresDureePrev{gdpClasse, gdpDedoublee, gdpReduite}));
            if (appels.size() == 1) throw Exception(u"Refusé");
        });
    EXPECT_FALSE(CreerStructuresPrevisionnellesDesRelationsMatiereMEF());
    std::sort(appels.begin(), appels.end());
    EXPECT_EQ(appels, (std::vector<uint32_t>{active, autre})); // the refused one did not stop the walk
}

TEST_F(RoutinesClientTest, LesMatieresDUnProfesseurDepuisSesServicesNationaux) {
    const uint32_t prof = Prof(), profGEP = 40;
    TypeRelationProfesseurProfesseurGEP lienProf{};
    lienProf.NumeroProfesseur = prof;
    lienProf.NumeroProfesseurGEP = profGEP;
    Inserer(B->XiRelationProfesseurProfesseurGEP(), lienProf);
    auto service = [&](uint32_t AMatiereGEP) {
        TypeServiceGEP s{};
        s.Matricule = u"S" + IntToStr(int64_t(AMatiereGEP));
        s.NumeroMatiere = AMatiereGEP;
        s.NumeroProfesseur = profGEP;
        Inserer(B->XiServiceGEP(), s);
    };
    auto correspondance = [&](uint32_t AMatiere, uint32_t AMatiereGEP) {
        TypeRelationMatiereMatiereGEP r{};
        r.NumeroMatiere = AMatiere;
        r.NumeroMatiereGEP = AMatiereGEP;
        Inserer(B->XiRelationMatiereMatiereGEP(), r);
    };
    const uint32_t sansLien = UneMatiere(), dejaLiee = UneMatiere();
    correspondance(sansLien, 1);
    correspondance(dejaLiee, 2);
    service(1);
    service(2);
    service(3); // a national subject matched to none
    TypeRelationProfMatiere existant{};
    existant.NumeroProf = prof;
    existant.NumeroMatiere = dejaLiee;
    Inserer(B->XiRelationProfMatiere(), existant);
    std::vector<std::pair<uint32_t, uint32_t>> crees;
    Services->Repondre<IServiceRelationProfMatiere>(IServiceRelationProfMatiere::kNumero_Creer, [&](TCadreAppel c) {
        crees.emplace_back(Parametre<uint32_t>(c, 0), Parametre<uint32_t>(c, 1));
        Sortie<uint32_t>(c, 3) = 1;
    });
    EXPECT_TRUE(CreerRelationsProfMatiereDepuisServicesGEP(prof));
    EXPECT_EQ(crees, (std::vector<std::pair<uint32_t, uint32_t>>{{prof, sansLien}}));
    EXPECT_FALSE(CreerRelationsProfMatiereDepuisServicesGEP(prof + 100)); // no such teacher
}

TEST_F(RoutinesClientTest, UnePartieDUnGroupeNationalPerdLesElevesHorsDuGroupe) {
    const uint32_t classe = UneClasse(), partie = Partie(classe), groupe = UnGroupe();
    Composante(groupe, PartieDivision, partie);
    TypeGroupe g;
    B->XiGroupe()->LireArticle(groupe, g);
    g.NumeroGroupeGEP = 5;
    B->XiGroupe()->ModifierArticleSansControle(groupe, g);
    auto eleve = [&](uint32_t AEleveGEP) {
        const uint32_t e = UnEleve();
        TypeEleve r;
        B->XiEleve()->LireArticle(e, r);
        r.NumeroEleveGEP = AEleveGEP;
        B->XiEleve()->ModifierArticleSansControle(e, r);
        Membre(PartieDivision, partie, e, B->ParametresAnnee()->PremiereDate(), B->ParametresAnnee()->DerniereDate());
        return e;
    };
    eleve(0); // no national pupil: kept
    eleve(10);
    const uint32_t dehors = eleve(11);
    TypeRelationGroupeEleveGEP dansLeGroupe{};
    dansLeGroupe.NumeroEleveGEP = 10;
    dansLeGroupe.NumeroGroupeGEP = 5;
    Inserer(B->XiRelationGroupeEleveGEP(), dansLeGroupe);
    std::vector<std::pair<uint32_t, uint32_t>> retires;
    Services->Repondre<IServiceGestionRessourcesDeleve>(
        IServiceGestionRessourcesDeleve::kNumero_EnleverLEleveDeLaPartieEntreLesDates, [&](TCadreAppel c) {
            retires.emplace_back(Parametre<uint32_t>(c, 0), Parametre<uint32_t>(c, 1));
            EXPECT_EQ(Parametre<TDateTime>(c, 2), B->ParametresAnnee()->PremiereDate());
            EXPECT_EQ(Parametre<TDateTime>(c, 3), B->ParametresAnnee()->DerniereDate());
        });
    EXPECT_TRUE(RetirerDesPartiesLesElevesHorsGroupeGEP(groupe));
    EXPECT_EQ(retires, (std::vector<std::pair<uint32_t, uint32_t>>{{dehors, partie}}));
}

// The structure links of one subject-study-code link, and none of another's.
TEST_F(RoutinesClientTest, LesLiensDeStructureDUneRelationMatiereMEF) {
    auto lier = [&](uint32_t AStructure, uint32_t ARelation) {
        return Inserer(B->XiRelationStructureMatiereMEF(), TypeRelationStructureMatiereMEF{0, AStructure, ARelation});
    };
    const uint32_t a = lier(1, 7), autre = lier(1, 8), b = lier(2, 7);
    TypeEnsembleCardinal attendu;
    attendu.Add(a);
    attendu.Add(b);
    EXPECT_EQ(TRelationStructureMatiereMEF::EnsembleRelationsDeRelationMatiereMEFNumero(7), attendu);
    EXPECT_TRUE(TRelationStructureMatiereMEF::EnsembleRelationsDeRelationMatiereMEFNumero(8).Contains(autre));
    EXPECT_EQ(TRelationStructureMatiereMEF::EnsembleRelationsDeRelationMatiereMEFNumero(9).Count(), 0);
}

} // namespace
