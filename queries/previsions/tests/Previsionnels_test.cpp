// Forecast courses: their weekly durations, the courses proposed for a weekly duration, the
// level of an alignment and the colour proposed for a new alignment.

#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/text/PaletteCouleurs.h"
#include "queries/calendrier/tests/CalendrierEssai.h"
#include "queries/previsions/RequetesPrevisionnels.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

#include <algorithm>

namespace {

const TypeDuree Heure(1.0 / 24);

class PrevisionnelsEssai : public CalendrierEssai {
protected:
    void SetUp() override {
        CalendrierEssai::SetUp();
        B->ParametresGrille()->ChargerDureeSequence(Heure);
        R = B->RequetesPrevisionnels();
    }

    uint32_t Classe(uint32_t ANiveau) {
        TypeClassePrev c{};
        c.Nom = u"C" + IntToStr(++FCompteur);
        c.NumeroNiveau = ANiveau;
        return Inserer(B->XiClassePrev(), c);
    }
    uint32_t Alignement(TColor ACouleur) {
        TypeAlignementPrevisionnel a{};
        a.Couleur = ACouleur;
        return Inserer(B->XiAlignementPrevisionnel(), a);
    }
    // A subject alignment of the alignment with a service in the class.
    uint32_t ServiceAligne(uint32_t AAlignement, uint32_t AClasse, uint32_t APonderation = 0) {
        TypeAlignementMatierePrevisionnel am{};
        am.NumeroMatiere = ++FCompteur;
        am.NumeroAlignementPrev = AAlignement;
        TypeServicePrevisionnel s{};
        s.NumeroAlignementMatiere = Inserer(B->XiAlignementMatierePrevisionnel(), am);
        s.NumeroClassePrev = AClasse;
        s.NumeroPonderation = APonderation;
        return Inserer(B->XiServicePrevisionnel(), s);
    }
    static TypeCompositionCoursPrev Composition(uint32_t ANombre, double AHeures, bool AQuinzaine = false,
                                                bool ADedoublement = false) {
        TypeCompositionCoursPrev c;
        c.NombreCours = ANombre;
        c.DureeCours = Heure * AHeures;
        c.Quinzaine = AQuinzaine;
        c.Dedoublement = ADedoublement;
        return c;
    }

    uint32_t SousAlignement(uint32_t AAlignement) {
        TypeAlignementMatierePrevisionnel am{};
        am.NumeroMatiere = ++FCompteur;
        am.NumeroAlignementPrev = AAlignement;
        return Inserer(B->XiAlignementMatierePrevisionnel(), am);
    }
    // A root service unless a father is given.
    uint32_t Service(uint32_t AClasse, uint32_t AMatiere, uint32_t AAlignementMatiere = 0, uint32_t APere = 0,
                     uint32_t AEffectif = 0, bool AEstPere = false) {
        TypeServicePrevisionnel s{};
        s.NumeroClassePrev = AClasse;
        s.NumeroMatiere = AMatiere;
        s.NumeroAlignementMatiere = AAlignementMatiere;
        s.Effectif = AEffectif;
        s.EstPere = AEstPere;
        s.DureeClasse = Heure;
        const uint32_t n = Inserer(B->XiServicePrevisionnel(), s);
        s = B->XiServicePrevisionnel()->GetArticleExistant(n)->Contenu();
        s.NumeroServicePere = APere ? APere : n;
        B->XiServicePrevisionnel()->ModifierArticleSansControle(n, s);
        return n;
    }
    uint32_t ProfPrev(uint32_t AAlignementMatiere) {
        TypeProfesseurPrevisionnel p{};
        p.NumeroAlignementMatiere = AAlignementMatiere;
        return Inserer(B->XiProfesseurPrevisionnel(), p);
    }
    void Fils(uint32_t APere, uint32_t AFils) {
        TypeRelationProfesseurPrevisionnel r{};
        r.NumeroPere = APere;
        r.NumeroFils = AFils;
        Inserer(B->XiRelationProfesseurPrevisionnel(), r);
    }
    uint32_t Discipline() {
        TypeDiscipline d{};
        d.Nom = u"D" + IntToStr(++FCompteur);
        return Inserer(B->XiDiscipline(), d);
    }
    uint32_t Matiere(uint32_t ADiscipline) {
        TypeMatiere m;
        B->XiMatiere()->InitialiserArticle(&m);
        m.Libelle = m.Code = u"M" + IntToStr(++FCompteur);
        m.NumeroDiscipline = ADiscipline;
        return Inserer(B->XiMatiere(), m);
    }
    uint32_t MEF(uint32_t ANiveau, uint32_t AEffectif) {
        TypeMEF m;
        B->XiMEF()->InitialiserArticle(&m);
        m.Code = u"F" + IntToStr(++FCompteur);
        m.NumeroNiveau = ANiveau;
        m.EffectifMEF = AEffectif;
        return Inserer(B->XiMEF(), m);
    }
    uint32_t RelationMatiereMEF(uint32_t AMatiere, uint32_t AMEF, uint32_t AEffectif) {
        TypeRelationMatiereMEF r{};
        r.NumeroMatiere = AMatiere;
        r.NumeroMEF = AMEF;
        r.Effectif = AEffectif;
        const uint32_t n = Inserer(B->XiRelationMatiereMEF(), r);
        r = B->XiRelationMatiereMEF()->GetArticleExistant(n)->Contenu();
        r.NumeroRelationMere = n;
        B->XiRelationMatiereMEF()->ModifierArticleSansControle(n, r);
        return n;
    }
    void LienServiceRelation(uint32_t AService, uint32_t ARelation) {
        TypeRelationServicePrevisionnelMatiereMEF l{};
        l.NumeroServicePrev = AService;
        l.NumeroRelationMatiereMEF = ARelation;
        Inserer(B->XiRelationServicePrevisionnelMatiereMEF(), l);
    }
    void ClasseMEF(uint32_t AClasse, uint32_t AMEF, uint32_t AEffectif) {
        TypeRelationClassePrevMEF l{};
        l.NumeroClassePrev = AClasse;
        l.NumeroMEF = AMEF;
        l.Effectif = AEffectif;
        Inserer(B->XiRelationClassePrevMEF(), l);
    }
    uint32_t Structure(uint32_t ADiscipline, TypeGenreDureePrev AGenre, std::initializer_list<uint32_t> AServices) {
        TypeStructureClassePrev st{};
        st.NumeroDiscipline = ADiscipline;
        st.GenreDuree = AGenre;
        const uint32_t n = Inserer(B->XiStructureClassePrev(), st);
        for (uint32_t s : AServices) {
            TypeRelationStructureServiceClassePrev l{};
            l.NumeroStructure = n;
            l.NumeroService = s;
            Inserer(B->XiRelationStructureServiceClassePrev(), l);
        }
        return n;
    }

    TRequetesPrevisionnels* R = nullptr;
    uint32_t FCompteur = 0;
};

TEST_F(PrevisionnelsEssai, DureeDesCompositions) {
    const struct {
        const char* Nom;
        std::vector<TypeCompositionCoursPrev> Compositions;
        double Heures;
    } cas[] = {
        {"3 x 1.5 h fortnightly", {Composition(3, 1.5, true)}, 2.25},
        {"3 x 1.5 h split", {Composition(3, 1.5, false, true)}, 9},
        {"no course counts nothing", {Composition(0, 4), Composition(2, 1)}, 2},
        {"none", {}, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeCoursPrevisionnel cours{};
        for (const TypeCompositionCoursPrev& k : c.Compositions) cours.ListeCompositions.Append(k);
        EXPECT_TRUE(R->DureeCompositionsCoursPrevisionnel(cours, false) == Heure * c.Heures);
    }
    // Weighted by the weighting of the course's service, or of its alignment's first service.
    TypePonderation p{};
    p.Numerateur = 3;
    p.Denominateur = 2;
    const uint32_t ponderation = Inserer(B->XiPonderation(), p);
    const uint32_t alignement = Alignement(0);
    ServiceAligne(alignement, Classe(1), ponderation);
    TypeCoursPrevisionnel cours{};
    cours.NumeroAlignementPrev = alignement;
    cours.ListeCompositions.Append(Composition(2, 1));
    const uint32_t numero = Inserer(B->XiCoursPrevisionnel(), cours);
    EXPECT_TRUE(R->DureeCoursPrevisionnel(numero, true) == Heure * 3.0);
    EXPECT_TRUE(R->DureeCoursPrevisionnel(numero, false) == Heure * 2.0);
    EXPECT_TRUE(R->DureeCoursPrevisionnel(999, true) == TypeDuree());
}

TEST_F(PrevisionnelsEssai, CompositionParDefaut) {
    using C = std::vector<std::pair<uint32_t, double>>; // (courses, length in sequences)
    const struct {
        double Sequences;
        C Attendu;
    } cas[] = {
        {0, {}},           {1.5, {{1, 1.5}}},         {2, {{2, 1}}},
        {2.5, {{1, 1}, {1, 1.5}}}, {3, {{3, 1}}},    {4.5, {{3, 1}, {1, 1.5}}},
        {5, {{3, 1}, {1, 2}}},                       {6, {{4, 1}, {1, 2}}},
        {7.5, {{2, 1}, {2, 2}, {1, 1.5}}},           {9, {{3, 3}}},
        {10, {{3, 3}, {1, 1}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Sequences);
        const TypeListeCompositionCoursPrev liste = R->CompositionParDefaut(Heure * c.Sequences, true);
        ASSERT_EQ(size_t(liste.Count()), c.Attendu.size());
        for (size_t i = 0; i < c.Attendu.size(); ++i) {
            const TypeCompositionCoursPrev& k = liste.GetVal(int32_t(i));
            EXPECT_EQ(k.NombreCours, c.Attendu[i].first);
            EXPECT_TRUE(k.DureeCours == Heure * c.Attendu[i].second) << i;
            EXPECT_TRUE(k.Dedoublement);
            EXPECT_FALSE(k.Quinzaine);
        }
    }
}

TEST_F(PrevisionnelsEssai, NiveauEtCouleurDesAlignements) {
    EXPECT_EQ(R->CouleurAlignementPourNiveau(1), PaletteCouleurs[0]) << "no alignment at the level";
    const uint32_t c1 = Classe(1), autre = Classe(1), c2 = Classe(2);
    const uint32_t a = Alignement(PaletteCouleurs[0]);
    ServiceAligne(a, c1);
    ServiceAligne(a, autre);
    const uint32_t b = Alignement(PaletteCouleurs[1]);
    ServiceAligne(b, c1);
    const uint32_t melange = Alignement(PaletteCouleurs[2]);
    ServiceAligne(melange, c1);
    ServiceAligne(melange, c2);
    const uint32_t illisible = Alignement(PaletteCouleurs[3]);
    ServiceAligne(illisible, 999);
    Alignement(PaletteCouleurs[4]); // no service: level 0
    ServiceAligne(Alignement(0x123456), c1); // outside the palette
    EXPECT_EQ(R->NiveauDeLAlignement(a), 1u);
    EXPECT_EQ(R->NiveauDeLAlignement(melange), 0u);
    EXPECT_EQ(R->NiveauDeLAlignement(illisible), TRequetesPrevisionnels::NiveauIllisible);
    EXPECT_EQ(R->CouleurAlignementPourNiveau(1), PaletteCouleurs[2]);
    EXPECT_EQ(R->CouleurAlignementPourNiveau(0), PaletteCouleurs[0]) << "colours 2 and 4 are level 0's";
}

TEST_F(PrevisionnelsEssai, ClassesEtDisciplinesDesProfesseurs) {
    const uint32_t c1 = Classe(1), c2 = Classe(2);
    const uint32_t d1 = Discipline(), d2 = Discipline();
    const uint32_t m1 = Matiere(d1), m1b = Matiere(d1), m2 = Matiere(d2);
    const uint32_t a = Alignement(0);
    const uint32_t am1 = SousAlignement(a), am2 = SousAlignement(a), melange = SousAlignement(a);
    Service(c1, m1, am1);
    Service(c1, m1b, am1);
    Service(c2, m1, am1);
    Service(c2, m2, am2);
    Service(c1, m1, melange);
    Service(c1, m2, melange);
    const uint32_t t1 = ProfPrev(am1), t2 = ProfPrev(am2), groupe = ProfPrev(0), groupeDeGroupe = ProfPrev(0);
    Fils(groupe, t1);
    Fils(groupeDeGroupe, groupe);
    Fils(groupeDeGroupe, t2);
    const uint32_t boucle1 = ProfPrev(0), boucle2 = ProfPrev(0);
    Fils(boucle1, boucle2);
    Fils(boucle2, boucle1);

    EXPECT_EQ(R->ClassesPrevDeLAlignement(am1), (std::vector<uint32_t>{c1, c2})) << "each class once, as met";
    EXPECT_EQ(R->ClassesPrevDuProfesseurPrevisionnel(t2), (std::vector<uint32_t>{c2}));
    std::vector<uint32_t> classes = R->ClassesPrevDuProfesseurPrevisionnel(groupeDeGroupe);
    std::sort(classes.begin(), classes.end());
    EXPECT_EQ(classes, (std::vector<uint32_t>{c1, c2})) << "down the tree, each class once";
    EXPECT_TRUE(R->ClassesPrevDuProfesseurPrevisionnel(boucle1).empty()) << "a cycle of fathers ends";
    EXPECT_EQ(R->NiveauxDuProfesseurPrevisionnel(groupe).GetItems(), (std::vector<uint32_t>{1, 2}));
    EXPECT_TRUE(R->ProfesseurPrevisionnelAuNiveau(groupe, 2));
    EXPECT_FALSE(R->ProfesseurPrevisionnelAuNiveau(groupe, 3));
    EXPECT_FALSE(R->ProfesseurPrevisionnelAuNiveau(groupeDeGroupe, 1)) << "its child with the level has no alignment";
    EXPECT_TRUE(R->ProfesseurPrevisionnelAuNiveau(groupeDeGroupe, 2));

    TypeProfesseur p;
    B->XiProfesseur()->InitialiserArticle(&p);
    p.Nom = u"P";
    p.NumeroDiscipline = d2;
    const uint32_t prof = Inserer(B->XiProfesseur(), p);
    const struct {
        const char* Nom;
        uint32_t Professeur, AlignementMatiere, Attendu;
    } cas[] = {
        {"the teacher's own", prof, am1, d2},
        {"the discipline of the services' subjects", 999, am1, d1},
        {"subjects of two disciplines", 999, melange, 0},
        {"no service", 999, 999, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(R->DisciplineProfesseurPrevisionnel(c.Professeur, c.AlignementMatiere), c.Attendu);
    }
}

TEST_F(PrevisionnelsEssai, EffectifsDesServices) {
    const uint32_t classe = Classe(1);
    const uint32_t mefA = MEF(1, 20), mefB = MEF(1, 10);
    const uint32_t rA = RelationMatiereMEF(1, mefA, 20), rB = RelationMatiereMEF(1, mefB, 10);
    const uint32_t faux = RelationMatiereMEF(2, mefB, 11), sansMEF = RelationMatiereMEF(3, 999, 0);
    ClasseMEF(classe, mefA, 12);
    ClasseMEF(classe, mefB, 8);
    const uint32_t pere = Service(classe, 1, 0, 0, 20, true);
    LienServiceRelation(pere, rA);
    LienServiceRelation(pere, rB);
    const uint32_t filsEgal = Service(classe, 1, 0, pere, 20);
    const uint32_t filsAutre = Service(classe, 1, 0, pere, 5);
    const uint32_t incoherent = Service(classe, 2, 0, 0, 7, true);
    LienServiceRelation(incoherent, rA);
    LienServiceRelation(incoherent, faux);
    const uint32_t mefManquant = Service(classe, 3, 0, 0, 3);
    LienServiceRelation(mefManquant, sansMEF);

    EXPECT_EQ(R->EffectifMEFDuService(pere), 20u) << "12 + 8";
    EXPECT_EQ(R->EffectifMEFDuService(incoherent), 0u) << "a link's headcount is not its MEF's";
    EXPECT_EQ(R->EffectifMEFDuService(mefManquant), 0u);
    EXPECT_EQ(R->EffectifMEFDuService(999), 0u);
    EXPECT_TRUE(R->ServicePrevisionnelAEffectifMEF(filsEgal)) << "measured against its root";
    EXPECT_FALSE(R->ServicePrevisionnelAEffectifMEF(filsAutre));
    EXPECT_FALSE(R->ServicePrevisionnelAEffectifMEF(999));
    EXPECT_EQ(R->ServicesAEffectifMEFDeLaClasse(classe).GetItems(), (std::vector<uint32_t>{pere, filsEgal}));
    EXPECT_EQ(R->ServicesPeresAEffectifDeLaClasse(classe).GetItems(), (std::vector<uint32_t>{pere}));
}

TEST_F(PrevisionnelsEssai, ServicesEtStructuresAlignables) {
    const uint32_t c1 = Classe(1), autreC1 = Classe(1), c2 = Classe(2);
    const uint32_t s0 = Service(c1, 4), pareil = Service(autreC1, 4);
    const auto variante = [&](auto AModifier) {
        const uint32_t n = Service(c1, 4);
        TypeServicePrevisionnel s = B->XiServicePrevisionnel()->GetArticleExistant(n)->Contenu();
        AModifier(s);
        B->XiServicePrevisionnel()->ModifierArticleSansControle(n, s);
        return n;
    };
    const uint32_t autreDuree = variante([](TypeServicePrevisionnel& s) { s.DureeClasse = Heure * 2.0; });
    const uint32_t autreDureeDedoublee = variante([](TypeServicePrevisionnel& s) { s.DureeDedoublee = Heure; });
    const uint32_t autrePonderation = variante([](TypeServicePrevisionnel& s) { s.NumeroPonderation = 3; });
    const uint32_t autreModalite = variante([](TypeServicePrevisionnel& s) { s.ModaliteDElection = Facultative; });
    const uint32_t manuel = variante([](TypeServicePrevisionnel& s) { s.CreationManuelle = true; });
    const uint32_t autreMatiere = Service(c1, 5), autreNiveau = Service(c2, 4), sansClasse = Service(999, 4);
    using L = std::vector<uint32_t>;
    const struct {
        const char* Nom;
        L Services;
        TypeGenreDureePrev Genre;
        bool Attendu;
    } cas[] = {
        {"one readable service", {s0}, gdpClasse, true},
        {"same values in another class of the level", {s0, pareil}, gdpClasse, true},
        {"another duration of the kind", {s0, autreDuree}, gdpClasse, false},
        {"another duration of another kind", {s0, autreDuree}, gdpReduite, true},
        {"another split duration", {s0, autreDureeDedoublee}, gdpDedoublee, false},
        {"another weighting", {s0, autrePonderation}, gdpClasse, false},
        {"another modality", {s0, autreModalite}, gdpClasse, false},
        {"made by hand", {s0, manuel}, gdpClasse, false},
        {"another subject", {s0, autreMatiere}, gdpClasse, false},
        {"another level", {s0, autreNiveau}, gdpClasse, false},
        {"a service without class", {s0, sansClasse}, gdpClasse, false},
        {"a missing service", {s0, 999}, gdpClasse, false},
        {"a missing first", {999}, gdpClasse, false},
        {"none", {}, gdpClasse, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(R->ServicesAlignables(c.Services, c.Genre), c.Attendu);
    }

    const uint32_t st1 = Structure(1, gdpClasse, {s0}), st2 = Structure(1, gdpClasse, {pareil});
    const uint32_t stDeux = Structure(1, gdpClasse, {s0, pareil});
    const uint32_t stDiscipline = Structure(2, gdpClasse, {pareil}), stGenre = Structure(1, gdpReduite, {pareil});
    const uint32_t stAutre = Structure(1, gdpClasse, {autreMatiere});
    EXPECT_TRUE(R->StructuresAlignables(st1, st2));
    EXPECT_TRUE(R->StructuresAlignables(stDeux, st2));
    EXPECT_FALSE(R->StructuresAlignables(st1, stDiscipline));
    EXPECT_FALSE(R->StructuresAlignables(st1, stGenre));
    EXPECT_FALSE(R->StructuresAlignables(st1, stAutre));
    EXPECT_FALSE(R->StructuresAlignables(st1, 999));
    EXPECT_TRUE(R->StructuresToutesAlignables(L{st1, st2, stDeux}));
    EXPECT_FALSE(R->StructuresToutesAlignables(L{st1, st2, stAutre}));
    EXPECT_FALSE(R->StructuresToutesAlignables(L{st1})) << "one structure aligns with nothing";
    EXPECT_TRUE(R->StructureAPlusieursServices(stDeux));
    EXPECT_FALSE(R->StructureAPlusieursServices(st1));
}

TEST_F(PrevisionnelsEssai, CoursEtProfesseurs) {
    const uint32_t classe = Classe(1);
    const uint32_t a = Alignement(0), vide = Alignement(0);
    const uint32_t am1 = SousAlignement(a), am2 = SousAlignement(a), amVide = SousAlignement(vide);
    const uint32_t t1 = ProfPrev(am1), t2 = ProfPrev(am2), groupe = ProfPrev(0);
    TypeCoursPrevisionnel k{};
    k.NumeroAlignementPrev = a;
    const uint32_t coursAligne = Inserer(B->XiCoursPrevisionnel(), k);
    const uint32_t aligne = Service(classe, 1, am1), seul = Service(classe, 2);
    k.NumeroAlignementPrev = 0;
    k.NumeroServicePrev = seul;
    const uint32_t coursSeul = Inserer(B->XiCoursPrevisionnel(), k);

    EXPECT_EQ(R->ProfesseursDuCoursPrevisionnel(coursAligne).GetItems(), (std::vector<uint32_t>{t1, t2}));
    EXPECT_TRUE(R->ProfesseursDuCoursPrevisionnel(coursSeul).Count() == 0);
    EXPECT_EQ(R->CoursPrevisionnelDeLAlignementMatiere(am2), coursAligne);
    EXPECT_EQ(R->CoursPrevisionnelDeLAlignementMatiere(amVide), 0u);
    EXPECT_EQ(R->CoursPrevisionnelDuProfesseurPrevisionnel(t1), coursAligne);
    EXPECT_EQ(R->CoursPrevisionnelDuProfesseurPrevisionnel(groupe), 0u);
    EXPECT_EQ(R->CoursPrevisionnelsDuService(aligne), coursAligne);
    EXPECT_EQ(R->CoursPrevisionnelsDuService(seul), coursSeul);
    EXPECT_EQ(R->CoursPrevisionnelsDuService(999), 0u);
    EXPECT_NE(B->RequetesCoursPrevisionnel(), nullptr);
    EXPECT_EQ(B->RequetesCoursPrevisionnel()->Cours(), B->XiCoursPrevisionnel());
}

TEST_F(PrevisionnelsEssai, MatieresEtStructuresNationales) {
    TypeAlignementPrevisionnel a{};
    a.NumeroMatiere = 5;
    const uint32_t a5 = Inserer(B->XiAlignementPrevisionnel(), a), autre5 = Inserer(B->XiAlignementPrevisionnel(), a);
    a.NumeroMatiere = 6;
    const uint32_t a6 = Inserer(B->XiAlignementPrevisionnel(), a);
    const uint32_t vide = B->XiMatiere()->NumeroMatiereVide();
    using L = std::vector<uint32_t>;
    EXPECT_EQ(R->MatiereCommuneDesAlignements(L{a5, autre5, 999}), 5u);
    EXPECT_EQ(R->MatiereCommuneDesAlignements(L{a5, a6}), vide);
    EXPECT_EQ(R->MatiereCommuneDesAlignements(L{999}), vide);

    const uint32_t matiere = 8, mef = MEF(3, 0);
    const uint32_t relation = RelationMatiereMEF(matiere, mef, 0);
    TypeRelationMatiereMEF r = B->XiRelationMatiereMEF()->GetArticleExistant(relation)->Contenu();
    r.NumeroDiscipline = 2;
    r.NumeroPonderation = 0;
    r.ModaliteDElection = Obligatoire;
    r.DureeClasseEtablissement = Heure * 2.0;
    B->XiRelationMatiereMEF()->ModifierArticleSansControle(relation, r);
    TypeStructurePRV st{};
    st.NumeroNiveau = 3;
    st.NumeroMatiere = st.NumeroSousMatiere = matiere;
    st.NumeroDiscipline = 2;
    st.Modalite = Obligatoire;
    st.DureeMEF = Heure * 2.0;
    st.GenreDuree = gdpClasse;
    const uint32_t structure = Inserer(B->XiStructurePRV(), st);
    st.NumeroNiveau = 4;
    const uint32_t autreNiveau = Inserer(B->XiStructurePRV(), st);

    uint32_t trouvee = 99;
    EXPECT_TRUE(R->StructurePRVDeLaRelationMatiereMEF(relation, gdpClasse, trouvee));
    EXPECT_EQ(trouvee, structure);
    EXPECT_FALSE(R->StructurePRVDeLaRelationMatiereMEF(relation, gdpDedoublee, trouvee));
    EXPECT_EQ(trouvee, 0u);
    EXPECT_FALSE(R->StructurePRVDeLaRelationMatiereMEF(999, gdpClasse, trouvee));
    EXPECT_TRUE(R->StructurePRVAuNiveauDeSesMEF(structure));
    EXPECT_FALSE(R->StructurePRVAuNiveauDeSesMEF(autreNiveau));
    EXPECT_FALSE(R->StructurePRVAuNiveauDeSesMEF(999));
}

} // namespace
