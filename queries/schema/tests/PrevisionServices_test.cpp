// Next year's forecast services and courses, their links to subject-MEF relations, and the
// structures of levels and forecast classes.

#include "data/xi/SetupBaseXi.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TNumerosSP = std::vector<uint32_t>;
constexpr double UneHeure = 1.0 / 24;

class PrevisionServices : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = BaseInitialiseeEssai();
        B = FBase.get();
        FClasse = ClassePrev(u"6A");
        FMatiere = Matiere(u"Anglais");
    }

    uint32_t ClassePrev(const String& ANom) {
        TypeClassePrev c;
        B->XiClassePrev()->InitialiserArticle(&c);
        c.Nom = ANom;
        return B->XiClassePrev()->CreerArticle(c);
    }
    uint32_t Matiere(const String& ALibelle) {
        TypeMatiere m;
        B->XiMatiere()->InitialiserArticle(&m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return B->XiMatiere()->CreerArticle(m);
    }
    uint32_t MEF(const String& ACode) {
        TypeMEF m;
        B->XiMEF()->InitialiserArticle(&m);
        m.Code = ACode;
        m.Libelle = ACode;
        return B->XiMEF()->CreerArticle(m);
    }
    uint32_t Alignement() {
        TypeAlignementPrevisionnel a;
        B->XiAlignementPrevisionnel()->InitialiserArticle(&a);
        a.NumeroMatiere = FMatiere;
        return B->XiAlignementPrevisionnel()->CreerArticle(a);
    }
    uint32_t AlignementMatiere(uint32_t AMatiere, uint32_t AAlignement) {
        TypeAlignementMatierePrevisionnel a{0, AMatiere, AAlignement};
        return B->XiAlignementMatierePrevisionnel()->CreerArticle(a);
    }
    // A root father unless APere is given; durations in hours.
    uint32_t Service(uint32_t APere = 0, double AClasse = 1, double ADedoublee = 0, double AReduite = 0,
                     uint32_t AAlignementMatiere = 0, uint32_t AClassePrev = 0) {
        TXiServicePrevisionnel& services = *B->XiServicePrevisionnel();
        TypeServicePrevisionnel s;
        services.InitialiserArticle(&s);
        s.NumeroClassePrev = AClassePrev ? AClassePrev : FClasse;
        s.NumeroMatiere = FMatiere;
        s.DureeClasse = TypeDuree(AClasse * UneHeure);
        s.DureeDedoublee = TypeDuree(ADedoublee * UneHeure);
        s.DureeReduite = TypeDuree(AReduite * UneHeure);
        s.NumeroAlignementMatiere = AAlignementMatiere;
        s.EstPere = APere == 0;
        const uint32_t numero = services.CreerArticle(s);
        s.NumeroServicePere = APere ? APere : numero;
        services.ModifierArticle(numero, s);
        return numero;
    }
    void Modifier(uint32_t AService, const std::function<void(TypeServicePrevisionnel&)>& AChanger) {
        TypeServicePrevisionnel s;
        B->XiServicePrevisionnel()->LireArticle(AService, s);
        AChanger(s);
        B->XiServicePrevisionnel()->ModifierArticle(AService, s);
    }
    uint32_t RelationMEF(uint32_t AMEF, uint32_t AMatiere, double AClasse = 1, uint32_t AMere = 0) {
        TypeRelationMatiereMEF r;
        B->XiRelationMatiereMEF()->InitialiserArticle(&r);
        r.NumeroMEF = AMEF;
        r.NumeroMatiere = AMatiere;
        r.DureeClasseEtablissement = TypeDuree(AClasse * UneHeure);
        const uint32_t numero = B->XiRelationMatiereMEF()->CreerArticle(r);
        r.NumeroRelationMere = AMere ? AMere : numero;
        B->XiRelationMatiereMEF()->ModifierArticle(numero, r);
        return numero;
    }
    uint32_t LienServiceRelation(uint32_t AService, uint32_t ARelation) {
        TypeRelationServicePrevisionnelMatiereMEF l{0, AService, ARelation};
        return B->XiRelationServicePrevisionnelMatiereMEF()->CreerArticle(l);
    }
    uint32_t CoursPrev(uint32_t AService, uint32_t AAlignement) {
        TypeCoursPrevisionnel c;
        B->XiCoursPrevisionnel()->InitialiserArticle(&c);
        c.NumeroServicePrev = AService;
        c.NumeroAlignementPrev = AAlignement;
        return B->XiCoursPrevisionnel()->CreerArticle(c);
    }
    uint32_t StructurePRV(uint32_t AMatiere, TypeGenreDureePrev AGenre, uint32_t ANombreClasses = 0,
                          uint32_t ANombreGroupes = 0) {
        TypeStructurePRV s;
        B->XiStructurePRV()->InitialiserArticle(&s);
        s.NumeroMatiere = AMatiere;
        s.NumeroSousMatiere = AMatiere;
        s.NumeroPonderation = B->XiPonderation()->NumeroPonderationStandard();
        s.GenreDuree = AGenre;
        s.NombreClasses = ANombreClasses;
        s.NombreGroupes = ANombreGroupes;
        return B->XiStructurePRV()->CreerArticle(s);
    }
    uint32_t StructureClasse(TypeGenreDureePrev AGenre) {
        TypeStructureClassePrev s;
        B->XiStructureClassePrev()->InitialiserArticle(&s);
        s.GenreDuree = AGenre;
        return B->XiStructureClassePrev()->CreerArticle(s);
    }

    std::unique_ptr<TBaseXiTlx> FBase;
    TBaseXiTlx* B = nullptr;
    uint32_t FClasse = 0;
    uint32_t FMatiere = 0;
};

TEST_F(PrevisionServices, DurationsRootsAndFilters) {
    TXiServicePrevisionnel& services = *B->XiServicePrevisionnel();
    TypeServicePrevisionnel defaut;
    services.InitialiserArticle(&defaut);
    EXPECT_TRUE(defaut.EstPere);
    EXPECT_EQ(defaut.NumeroPonderation, B->XiPonderation()->NumeroPonderationStandard());
    EXPECT_EQ(defaut.ModaliteDElection, SansModalite);

    const uint32_t racine = Service(0, 2, 1, 0);
    const uint32_t fils = Service(racine, 1);
    const uint32_t orphelin = Service(racine, 1);
    Modifier(orphelin, [](TypeServicePrevisionnel& s) { s.NumeroServicePere = 0; });
    // A father whose father is another service: not a root.
    const uint32_t pereRattache = Service(0, 1);
    Modifier(pereRattache, [&](TypeServicePrevisionnel& s) { s.NumeroServicePere = racine; });

    EXPECT_EQ(double(services.DureeTotaleDuService(racine)), 3 * UneHeure);
    EXPECT_EQ(double(services.DureeDuGenre(gdpDedoublee, racine)), UneHeure);
    EXPECT_EQ(double(services.DureeDuGenre(gdpReduite, racine)), 0.0);
    EXPECT_EQ(double(services.DureeTotaleDuService(999)), 0.0);
    EXPECT_EQ(double(services.DureeDuGenre(gdpClasse, 999)), 0.0);

    const struct {
        uint32_t Service;
        uint32_t Racine;
    } racines[] = {{racine, racine}, {fils, racine}, {orphelin, 0}, {pereRattache, racine}, {999, 0}};
    for (const auto& c : racines) {
        SCOPED_TRACE(c.Service);
        EXPECT_EQ(services.NumeroServiceRacine(c.Service), c.Racine);
        EXPECT_EQ(services.EstServiceRacine(c.Service), c.Service == racine);
    }

    EXPECT_EQ(services.NumerosServicesPrevDeLaClassePrevFiltres(FClasse, false),
              (TNumerosSP{racine, fils, orphelin, pereRattache}));
    EXPECT_EQ(services.NumerosServicesPrevDeLaClassePrevFiltres(FClasse, true), (TNumerosSP{racine}));
    EXPECT_EQ(services.NumerosServicesPrevDeLaClassePrevFiltres(ClassePrev(u"6B"), false), TNumerosSP{});

    // Active fathers with a duration: not deactivated, not a grouping, not without duration.
    EXPECT_TRUE(services.EstPereActifAvecDuree(racine));
    EXPECT_FALSE(services.EstPereActifAvecDuree(fils));
    EXPECT_FALSE(services.EstPereActifAvecDuree(999));
    const struct {
        const char* Cas;
        std::function<void(TypeServicePrevisionnel&)> Changer;
    } inactifs[] = {
        {"deactivated", [](TypeServicePrevisionnel& s) { s.Desactive = true; }},
        {"grouping", [](TypeServicePrevisionnel& s) { s.EstRegroupement = true; }},
        {"no duration",
         [](TypeServicePrevisionnel& s) { s.DureeClasse = s.DureeDedoublee = s.DureeReduite = TypeDuree(0); }},
    };
    for (const auto& c : inactifs) {
        SCOPED_TRACE(c.Cas);
        TypeServicePrevisionnel s = services.GetArticleExistant(racine)->Contenu();
        c.Changer(s);
        EXPECT_FALSE(TXiServicePrevisionnel::EstPereActifAvecDuree(s));
    }
    TypeServicePrevisionnel feuille = services.GetArticleExistant(fils)->Contenu();
    EXPECT_TRUE(TXiServicePrevisionnel::EstServicePrevisionnelFeuilleAvecDuree(feuille));
    feuille.Desactive = true;
    EXPECT_TRUE(TXiServicePrevisionnel::EstFeuilleAvecDuree(feuille));
    EXPECT_FALSE(TXiServicePrevisionnel::EstServicePrevisionnelFeuilleAvecDuree(feuille));
}

// The services layer never links fathers in a circle, but a base file can: the walk to the
// root ends and answers 0, as for a broken chain.
TEST_F(PrevisionServices, TheWalkToTheRootEndsOnCycles) {
    TXiServicePrevisionnel& services = *B->XiServicePrevisionnel();
    for (size_t taille : {2u, 3u}) {
        SCOPED_TRACE(taille);
        TNumerosSP cercle;
        for (size_t i = 0; i < taille; ++i) cercle.push_back(Service());
        for (size_t i = 0; i < taille; ++i) {
            TypeServicePrevisionnel s = services.GetArticleExistant(cercle[i])->Contenu();
            s.NumeroServicePere = cercle[(i + 1) % taille];
            ASSERT_TRUE(services.ModifierArticleSansControle(cercle[i], s));
        }
        const uint32_t fils = Service(cercle[0]);
        for (uint32_t s : cercle) {
            EXPECT_EQ(services.NumeroServiceRacine(s), 0u);
            EXPECT_FALSE(services.EstServiceRacine(s));
        }
        EXPECT_EQ(services.NumeroServiceRacine(fils), 0u);
    }
}

TEST_F(PrevisionServices, AlignedServicesAndForecastCourses) {
    TXiServicePrevisionnel& services = *B->XiServicePrevisionnel();
    TXiCoursPrevisionnel& cours = *B->XiCoursPrevisionnel();
    const uint32_t allemand = Matiere(u"Allemand");
    const uint32_t lv = Alignement();
    const uint32_t lvAnglais = AlignementMatiere(FMatiere, lv);
    const uint32_t lvAllemand = AlignementMatiere(allemand, lv);
    const uint32_t racine = Service();
    const uint32_t a = Service(racine, 1, 0, 0, lvAllemand);
    const uint32_t b = Service(racine, 1, 0, 0, lvAnglais);
    const uint32_t c = Service(racine, 1, 0, 0, lvAnglais);
    const uint32_t seul = Service(racine, 1);

    EXPECT_EQ(services.EnsembleServicesDeLAlignement(lv).GetItems(), (TNumerosSP{a, b, c}));
    EXPECT_EQ(services.NombreServicesDeLAlignement(lv), 3u);
    EXPECT_EQ(services.NombreServicesDeLAlignementMatiere(lvAnglais), 2u);
    EXPECT_EQ(services.NumeroAlignementPrevDuService(a), lv);
    EXPECT_EQ(services.NumeroAlignementPrevDuService(seul), 0u);
    EXPECT_EQ(services.NumeroAlignementPrevDuService(999), 0u);
    TypeEnsembleCardinal alignes;
    services.EnsembleServicesAlignes(b, alignes);
    EXPECT_EQ(alignes.GetItems(), (TNumerosSP{a, b, c}));
    services.EnsembleServicesAlignes(seul, alignes);
    EXPECT_EQ(alignes.GetItems(), (TNumerosSP{seul}));
    EXPECT_EQ(services.NombreServicesAlignes(seul), 1u);
    services.EnsembleServicesAlignes(999, alignes);
    EXPECT_EQ(alignes.Count(), 0);

    const uint32_t coursSeul = CoursPrev(seul, 0);
    const uint32_t coursAlignement = CoursPrev(0, lv);
    EXPECT_EQ(cours.ChercherCoursPrev(seul, 0), coursSeul);
    EXPECT_EQ(cours.NumeroCoursPrevDeLAlignement(lv), coursAlignement);
    EXPECT_EQ(cours.NumerosCoursPrevDuServicePrev(seul), (TNumerosSP{coursSeul}));
    EXPECT_EQ(cours.NumerosServicesPrevDuCoursPrev(coursAlignement), (TNumerosSP{a, b, c}));
    EXPECT_EQ(cours.NumerosServicesPrevDuCoursPrev(coursSeul), (TNumerosSP{seul}));
    EXPECT_THROW(cours.NumerosServicesPrevDuCoursPrev(999), EExceptionArticleInexistant);

    // The weighting of the alignment's smallest service.
    TypePonderation p{0, 7, 3, false};
    const uint32_t autre = B->XiPonderation()->CreerArticle(p);
    Modifier(a, [&](TypeServicePrevisionnel& s) { s.NumeroPonderation = autre; });
    EXPECT_EQ(cours.NumeroPonderationDuCoursPrev(cours.GetArticleExistant(coursAlignement)->Contenu()), autre);
    EXPECT_EQ(cours.NumeroPonderationDuCoursPrev(cours.GetArticleExistant(coursSeul)->Contenu()),
              B->XiPonderation()->NumeroPonderationStandard());
    TypeCoursPrevisionnel vide{};
    vide.NumeroAlignementPrev = Alignement();
    EXPECT_EQ(cours.NumeroPonderationDuCoursPrev(vide), 0u);
}

TEST_F(PrevisionServices, CompositionsAddUpAndDropEmptyOnes) {
    const TypeDuree h(UneHeure);
    TypeListeCompositionCoursPrev l1, l2, l3;
    l1.Append({TypeCompositionCoursPrev{2, h, false, false}, TypeCompositionCoursPrev{0, h, false, false}});
    l2.Append({TypeCompositionCoursPrev{1, h, false, false}, TypeCompositionCoursPrev{3, TypeDuree(0), false, false}});
    l3.Append({TypeCompositionCoursPrev{1, h, true, false}, TypeCompositionCoursPrev{4, h, false, false}});
    TypeCoursPrevisionnel c{};
    c.ListeCompositions.Append(TypeCompositionCoursPrev{9, h, false, true});
    TXiCoursPrevisionnel::CalculerCompositions(l1, l2, l3, c);
    EXPECT_EQ(c.ListeCompositions.Items(),
              (std::vector<TypeCompositionCoursPrev>{{7, h, false, false}, {1, h, true, false}}));
}

TEST_F(PrevisionServices, TheServiceARelationIsAttachedTo) {
    TXiRelationServicePrevisionnelMatiereMEF& liens = *B->XiRelationServicePrevisionnelMatiereMEF();
    const uint32_t general = MEF(u"10010012110");
    const uint32_t bilangue = MEF(u"10010012111");
    const uint32_t mere = RelationMEF(general, FMatiere);
    const uint32_t fille = RelationMEF(bilangue, FMatiere, 1, mere);
    const uint32_t premier = Service();
    const uint32_t second = Service();
    const uint32_t autreDuree = Service(0, 2);
    const uint32_t fils = Service(premier);
    EXPECT_TRUE(liens.EstServiceRacine(premier));
    EXPECT_FALSE(liens.ServiceCorrespondALaRelation(fils, fille));
    EXPECT_FALSE(liens.ServiceCorrespondALaRelation(autreDuree, fille));
    EXPECT_TRUE(liens.DureesServiceConformesALaRelation(fille, premier));
    EXPECT_FALSE(liens.DureesServiceConformesALaRelation(fille, 999));

    // No link yet: the first candidate without a relation of the MEF.
    EXPECT_EQ(liens.ServicePrevPourRelationMatiereMEF(FClasse, fille), premier);
    // The second is linked to the mother: preferred over a lower-numbered one.
    LienServiceRelation(second, mere);
    EXPECT_EQ(liens.ServicePrevPourRelationMatiereMEF(FClasse, fille), second);
    // Once the first already has a relation of this MEF, only the mother's link decides.
    LienServiceRelation(premier, RelationMEF(bilangue, Matiere(u"Espagnol")));
    B->XiRelationServicePrevisionnelMatiereMEF()->Supprimer(liens.ChercherLienServiceRelation(second, mere));
    EXPECT_EQ(liens.ServicePrevPourRelationMatiereMEF(FClasse, fille), second);
    EXPECT_EQ(liens.ServicePrevPourRelationMatiereMEF(FClasse, 999), 0u);
    EXPECT_EQ(liens.ServicePrevPourRelationMatiereMEF(ClassePrev(u"6B"), fille), 0u);

    LienServiceRelation(second, fille);
    EXPECT_EQ(liens.NumerosRelationsMatiereMEFDuService(second), (TNumerosSP{fille}));
    EXPECT_EQ(liens.NumerosServicesPrevDeLaRelationMatiereMEF(fille), (TNumerosSP{second}));
    EXPECT_EQ(liens.EnsembleMEFsDuServicePrev(second).GetItems(), (TNumerosSP{bilangue}));
    EXPECT_TRUE(liens.ServiceConformeALaRelation(second, fille));
    EXPECT_EQ(liens.NumerosServicesConformesDeLaRelation(fille), (TNumerosSP{second}));
    Modifier(second, [](TypeServicePrevisionnel& s) { s.EstRegroupement = true; });
    EXPECT_EQ(liens.NumerosServicesConformesDeLaRelation(fille), TNumerosSP{});
}

TEST_F(PrevisionServices, StructuresByKindOfDuration) {
    TXiStructurePRV& structures = *B->XiStructurePRV();
    TXiRelationStructureMatiereMEF& liensMEF = *B->XiRelationStructureMatiereMEF();
    TXiRelationStructureServiceClassePrev& liensServices = *B->XiRelationStructureServiceClassePrev();
    const uint32_t classe = StructurePRV(FMatiere, gdpClasse, 3, 5);
    const uint32_t dedoublee = StructurePRV(FMatiere, gdpDedoublee);
    EXPECT_EQ(structures.NombreClassesOuGroupes(classe, true), 5u);
    EXPECT_EQ(structures.NombreClassesOuGroupes(classe, false), 3u);
    EXPECT_EQ(structures.NombreClassesOuGroupes(999, true), 0u);
    EXPECT_EQ(structures.ChercherStructure(0, FMatiere, SansModalite, FMatiere, 0, gdpDedoublee, TypeDuree(0),
                                           B->XiPonderation()->NumeroPonderationStandard()),
              dedoublee);
    EXPECT_EQ(structures.NumerosStructuresDuNiveau(0), (TNumerosSP{classe, dedoublee}));

    const uint32_t mef = MEF(u"10010012110");
    const uint32_t relation = RelationMEF(mef, FMatiere, 2);
    TypeRelationStructureMatiereMEF l{0, dedoublee, relation};
    liensMEF.CreerArticle(l);
    l = {0, classe, relation};
    const uint32_t ligneClasse = liensMEF.CreerArticle(l);
    uint32_t structure = 99, ligne = 99;
    EXPECT_TRUE(liensMEF.StructureDeLaRelationPourGenreDuree(relation, gdpClasse, structure, ligne));
    EXPECT_EQ(structure, classe);
    EXPECT_EQ(ligne, ligneClasse);
    // The relation has no split duration: the split structure is not taken.
    EXPECT_FALSE(liensMEF.StructureDeLaRelationPourGenreDuree(relation, gdpDedoublee, structure, ligne));
    EXPECT_EQ(structure, 0u);
    EXPECT_EQ(ligne, 0u);
    EXPECT_FALSE(liensMEF.StructureDeLaRelationPourGenreDuree(999, gdpClasse, structure, ligne));
    EXPECT_EQ(liensMEF.MEFsDeLaStructure(classe), (TNumerosSP{mef}));
    EXPECT_TRUE(liensMEF.StructureAUnSeulMEF(classe));
    EXPECT_EQ(liensMEF.DisciplinesDeLaStructure(classe), (TNumerosSP{0}));

    TypeStructureClassePrev nouvelle;
    B->XiStructureClassePrev()->InitialiserArticle(&nouvelle);
    EXPECT_EQ(nouvelle.Effectif, -1);
    EXPECT_EQ(nouvelle.NombreStructures, 4294967195u);
    const uint32_t service = Service();
    const uint32_t premiere = StructureClasse(gdpReduite);
    const uint32_t derniere = StructureClasse(gdpReduite);
    const uint32_t entiere = StructureClasse(gdpClasse);
    for (uint32_t s : {derniere, entiere, premiere}) {
        TypeRelationStructureServiceClassePrev r{0, s, service};
        liensServices.CreerArticle(r);
    }
    EXPECT_EQ(liensServices.StructuresDuService(service), (TNumerosSP{premiere, derniere, entiere}));
    EXPECT_EQ(liensServices.StructureDuServicePourGenreDuree(service, gdpReduite), derniere);
    EXPECT_EQ(liensServices.StructureDuServicePourGenreDuree(service, gdpDedoublee), 0u);
    EXPECT_EQ(liensServices.StructuresDuServiceDeDiscipline(service, 0), (TNumerosSP{premiere, derniere, entiere}));
    EXPECT_EQ(liensServices.NumerosServicesDeLaStructure(entiere), (TNumerosSP{service}));
}

// What the references, forbidden values and unique keys of these tables let in, and the
// deletions the rows that name a forecast row refuse.
TEST_F(PrevisionServices, Integrity) {
    const uint32_t videMatiere = B->XiMatiere()->NumeroMatiereVide();
    const uint32_t lv = Alignement();
    const uint32_t lvAnglais = AlignementMatiere(FMatiere, lv);
    const uint32_t racine = Service();
    const uint32_t aligne = Service(racine, 1, 0, 0, lvAnglais);
    const uint32_t avecCours = Service();
    CoursPrev(avecCours, 0);
    const uint32_t lvCours = Alignement();
    CoursPrev(0, lvCours);
    const uint32_t avecRelation = Service();
    const uint32_t avecStructure = Service();
    const uint32_t mef = MEF(u"10010012110");
    const uint32_t relationService = RelationMEF(mef, FMatiere);
    LienServiceRelation(avecRelation, relationService);
    const uint32_t relationStructure = RelationMEF(mef, Matiere(u"Allemand"));
    const uint32_t structure = StructurePRV(FMatiere, gdpClasse);
    TypeRelationStructureMatiereMEF lienStructure{0, structure, relationStructure};
    B->XiRelationStructureMatiereMEF()->CreerArticle(lienStructure);
    const uint32_t structureClasse = StructureClasse(gdpClasse);
    TypeRelationStructureServiceClassePrev lienClasse{0, structureClasse, avecStructure};
    B->XiRelationStructureServiceClassePrev()->CreerArticle(lienClasse);

    enum TypeIssueSP { Accepte, ReferenceRefusee, CleRefusee, SuppressionRefusee };
    const struct {
        const char* Cas;
        std::function<void()> Action;
        TypeIssueSP Issue;
    } cas[] = {
        {"service without forecast class", [&] { Service(0, 1, 0, 0, 0, 999); }, ReferenceRefusee},
        {"service of a missing subject alignment", [&] { Service(0, 1, 0, 0, 999); }, ReferenceRefusee},
        {"course of a missing service", [&] { CoursPrev(999, 0); }, ReferenceRefusee},
        {"a second course of the service", [&] { CoursPrev(avecCours, 0); }, CleRefusee},
        {"a service linked twice to a relation", [&] { LienServiceRelation(avecRelation, relationService); },
         CleRefusee},
        {"a link to no relation", [&] { LienServiceRelation(avecRelation, 0); }, ReferenceRefusee},
        {"structure on the empty subject", [&] { StructurePRV(videMatiere, gdpReduite); }, ReferenceRefusee},
        {"a second structure of the same combination", [&] { StructurePRV(FMatiere, gdpClasse); }, CleRefusee},
        {"the same combination of another kind", [&] { StructurePRV(FMatiere, gdpReduite); }, Accepte},
        {"a class structure linked twice to a service",
         [&] { B->XiRelationStructureServiceClassePrev()->CreerArticle(lienClasse); }, CleRefusee},
        {"deleting a father with sons", [&] { B->XiServicePrevisionnel()->Supprimer(racine); }, SuppressionRefusee},
        {"deleting a service with a course", [&] { B->XiServicePrevisionnel()->Supprimer(avecCours); },
         SuppressionRefusee},
        {"deleting a service linked to a relation", [&] { B->XiServicePrevisionnel()->Supprimer(avecRelation); },
         SuppressionRefusee},
        {"deleting a service of a class structure", [&] { B->XiServicePrevisionnel()->Supprimer(avecStructure); },
         SuppressionRefusee},
        {"deleting an alignment with a forecast course", [&] { B->XiAlignementPrevisionnel()->Supprimer(lvCours); },
         SuppressionRefusee},
        {"deleting a subject alignment with services",
         [&] { B->XiAlignementMatierePrevisionnel()->Supprimer(lvAnglais); }, SuppressionRefusee},
        {"deleting a relation with services", [&] { B->XiRelationMatiereMEF()->Supprimer(relationService); },
         SuppressionRefusee},
        {"deleting a relation with structures", [&] { B->XiRelationMatiereMEF()->Supprimer(relationStructure); },
         SuppressionRefusee},
        {"deleting a linked structure", [&] { B->XiStructurePRV()->Supprimer(structure); }, SuppressionRefusee},
        {"deleting a linked class structure", [&] { B->XiStructureClassePrev()->Supprimer(structureClasse); },
         SuppressionRefusee},
        {"deleting a lone son", [&] { B->XiServicePrevisionnel()->Supprimer(aligne); }, Accepte},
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

} // namespace
