// Precisions of a complex course: groups by primary teacher, default precisions by shape, edits
// and phantoms, the obstacles found before distribution, the saved rows and their reading back
// (rows that do not read give the default precisions), and the views of a solution.

#include "engine/complexcourses/UtilitaireBrv_PrecisionCoursComplexe.h"

#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/ServicesCoursComplexeEssai.h"
#include "queries/partitions/RequetesPrecisions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

class PrecisionsCoursComplexe : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        Services = std::make_unique<TServicesCoursComplexeEssai>(B);
        Cours = UnCours();
    }
    void TearDown() override {
        Services.reset();
        BaseMoteurEssai::TearDown();
    }

    // A link of the course under a label that the descriptions use.
    uint32_t Relation(const std::string& ALabel, TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMatiere = 0) {
        const uint32_t r = Lien(Cours, AGenre, ARessource, CDomainePlein, AMatiere);
        Labels[r] = ALabel;
        return r;
    }
    uint32_t RProf(const std::string& ALabel, uint32_t AMatiere = 0) {
        return Relation(ALabel, Professeur, Prof(), AMatiere);
    }
    uint32_t RClasse(const std::string& ALabel) { return Relation(ALabel, Classe, UneClasse()); }

    std::unique_ptr<TPrecisionsCoursComplexe> Nouvelles(std::unique_ptr<TAssociationCardinalCardinal> ASecondaires = {}) {
        return std::make_unique<TPrecisionsCoursComplexe>(B, Cours, CDomainePlein, std::move(ASecondaires));
    }

    std::string Noms(const TypeEnsembleCardinal& AEnsemble) const {
        std::string r;
        for (uint32_t n : AEnsemble) r += (r.empty() ? "" : ",") + Labels.at(n);
        return r;
    }
    // "t0 E[c0] S[] D[] | ..." for every group, then "F[...]" the phantoms.
    std::string Decrire(const TPrecisionsCoursComplexe& P) const {
        std::string r;
        for (int32_t i = 0; i < P.NbTotalGroupesDePrecision(); ++i) {
            const TGroupeDePrecision& g = *P.GetGroupeDePrecision(i);
            r += Labels.at(g.FRProfPrimaire) + " E[" + Noms(g.FRRessourcesExclusives) + "] S[" +
                 Noms(g.FRClassesAPartager) + "] D[" + Noms(g.FRClassesADedoubler) + "] | ";
        }
        return r + "F[" + Noms(P.FRRessourcesFantomes) + "]";
    }
    std::vector<TypeSaisiePrecision> Lignes() {
        std::vector<TypeSaisiePrecision> r;
        for (uint32_t n : B->RequetesSaisiePrecision()->PrecisionsDuCours(Cours, CDomainePlein)) {
            TypeSaisiePrecision s;
            B->XiSaisiePrecision()->LireArticle(n, s);
            r.push_back(s);
        }
        return r;
    }
    uint32_t Ligne(uint32_t ARelation, int32_t AIndice, TypeFormePrecision AForme) {
        TypeSaisiePrecision s;
        B->XiSaisiePrecision()->InitialiserArticle(&s);
        s.NumeroRelationCoursRessource = ARelation;
        s.IndiceGroupePrecision = AIndice;
        s.DomainePrecise = CDomainePlein;
        s.FormePrecision = AForme;
        return Inserer(B->XiSaisiePrecision(), s);
    }

    static TypeEnsembleCardinal Ensemble(std::initializer_list<uint32_t> AValeurs) {
        TypeEnsembleCardinal e;
        e.AddNotSorted(AValeurs);
        return e;
    }

    std::unique_ptr<TServicesCoursComplexeEssai> Services;
    uint32_t Cours = 0;
    std::map<uint32_t, std::string> Labels;
};

// The course's shape gives the groups and the default precisions.
TEST_F(PrecisionsCoursComplexe, DefaultPrecisionsFollowTheShapeOfTheCourse) {
    struct Cas {
        const char* Quoi;
        const char* Ressources; // t teacher, c class, g group, q class part, s room
        const char* Attendu;
    };
    const Cas cas[] = {
        {"one teacher, two classes: two groups, one class each", "tcc", "t0 E[c0] S[] D[] | t0 E[c1] S[] D[] | F[]"},
        {"two teachers, one class: split in both", "ttc", "t0 E[] S[] D[c0] | t1 E[] S[] D[c0] | F[]"},
        {"three teachers, two classes: shared by all", "tttcc",
         "t0 E[] S[c0,c1] D[] | t1 E[] S[c0,c1] D[] | t2 E[] S[c0,c1] D[] | F[]"},
        {"two teachers, two classes: shared", "ttcc", "t0 E[] S[c0,c1] D[] | t1 E[] S[c0,c1] D[] | F[]"},
        {"groups and parts go to every group, rooms are phantoms", "ttcgqs",
         "t0 E[g0,q0] S[c0] D[] | t1 E[g0,q0] S[c0] D[] | F[s0]"},
        {"no teacher: no group", "cc", "F[]"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        Cours = UnCours();
        Labels.clear();
        std::map<char, int> compte;
        for (const char* p = c.Ressources; *p; ++p) {
            const std::string label = std::string(1, *p) + std::to_string(compte[*p]++);
            switch (*p) {
                case 't': RProf(label); break;
                case 'c': RClasse(label); break;
                case 'g': Relation(label, Groupe, UnGroupe()); break;
                case 'q': Relation(label, PartieDivision, Partie(UneClasse())); break;
                case 's': Relation(label, Salle, UneSalle()); break;
            }
        }
        auto p = Nouvelles();
        p->AffecterPrecisionsParDefaut();
        EXPECT_EQ(Decrire(*p), c.Attendu);
    }
}

TEST_F(PrecisionsCoursComplexe, CreationGivesSubjectsNamesAndPhantoms) {
    const uint32_t m1 = UneMatiere(), m2 = UneMatiere(), mc = UneMatiere();
    ModifierCours(Cours, [&](TypeCours& c) { c.NumeroMatiere = mc; });
    const uint32_t t0 = RProf("t0", m1), t1 = RProf("t1"), t2 = RProf("t2", m2);
    RClasse("c0");
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->LireArticle(t0, r);
    r.NomGroupe = u"Groupe A";
    B->XiRelationCoursRessource()->ModifierArticleSansControle(t0, r);
    auto secondaires = std::make_unique<TAssociationCardinalCardinal>(0, false);
    secondaires->SetValeur(t2, 1);

    auto p = Nouvelles(std::move(secondaires));
    // The secondary teacher is no group's; it and the class start as phantoms.
    EXPECT_EQ(Decrire(*p), "t0 E[] S[] D[] | t1 E[] S[] D[] | F[t2,c0]");
    EXPECT_EQ(p->NbProfsPrimaires(), 2);
    EXPECT_EQ(p->MatiereDuGroupe(0), m1);
    EXPECT_EQ(p->MatiereDuGroupe(1), mc); // the course's subject
    EXPECT_EQ(p->GetGroupeDePrecision(0)->FNomGroupePrecise, u"Groupe A");
    EXPECT_EQ(p->IndiceGroupeDeRProf(t1), 1);
    EXPECT_EQ(p->IndiceGroupeDeRProf(t2), -1);

    p->AdapterPourMode(rModeRepartitionStd);
    EXPECT_EQ(p->NbGroupesARepartir(), 2); // two teachers: both distributed
    const uint32_t permutation[] = {t1, t0};
    p->DefinirPermutation(permutation);
    EXPECT_EQ(p->GetGroupeDePrecision(0)->FRProfPrimaire, t1);
    const uint32_t courte[] = {t1};
    EXPECT_THROW(p->DefinirPermutation(courte), ExceptionPrecisions);
}

TEST_F(PrecisionsCoursComplexe, OneTeacherInStandardModeDistributesOnlyTheFirstGroup) {
    RProf("t0");
    RClasse("c0");
    RClasse("c1");
    auto p = Nouvelles();
    EXPECT_EQ(p->GetGroupeDePrecision(1)->FNomGroupePrecise, u"");
    p->AdapterPourMode(rModeRepartitionStd);
    EXPECT_EQ(p->NbGroupesARepartir(), 1);
    p->AdapterPourMode(rModeRepartitionAlternance);
    EXPECT_EQ(p->NbGroupesARepartir(), 2);
    EXPECT_THROW(p->GetGroupeDePrecision(2), ExceptionPrecisions);
}

// A class the course reaches through one of its groups is never proposed, and cannot be precised.
TEST_F(PrecisionsCoursComplexe, AClassOfAGroupOfTheCourseIsNeverPrecised) {
    RProf("t0");
    RProf("t1");
    const uint32_t classe = UneClasse();
    const uint32_t c0 = Relation("c0", Classe, classe);
    const uint32_t groupe = UnGroupe();
    Composante(groupe, Classe, classe);
    Relation("g0", Groupe, groupe);

    auto p = Nouvelles();
    p->AffecterPrecisionsParDefaut();
    EXPECT_EQ(Decrire(*p), "t0 E[g0] S[] D[] | t1 E[g0] S[] D[] | F[]");
    try {
        p->PreciserRClasseAPartager(c0, 0, true);
        FAIL() << "no refusal";
    } catch (const ExceptionPrecisions& e) {
        EXPECT_EQ(e.Message(), u"Une ressource d'un groupe ne peut pas être précisée directement");
    }
}

TEST_F(PrecisionsCoursComplexe, EditsKeepOneRoleAndTrackPhantoms) {
    const uint32_t t0 = RProf("t0"), t1 = RProf("t1");
    const uint32_t c0 = RClasse("c0"), c1 = RClasse("c1");
    const uint32_t s0 = Relation("s0", Salle, UneSalle());
    const uint32_t autreCours = UnCours();
    const uint32_t ailleurs = Lien(autreCours, Classe, UneClasse());
    auto p = Nouvelles();
    p->AffecterPrecisionsParDefaut();

    const int32_t deux[] = {0, 1};
    p->PreciserRClasseADedoubler(c1, deux);
    EXPECT_EQ(Decrire(*p), "t0 E[] S[c0] D[c1] | t1 E[] S[c0] D[c1] | F[s0]");
    p->PreciserRClasseAPartager(c1, 0, true); // leaves the split sets
    EXPECT_EQ(Decrire(*p), "t0 E[] S[c0,c1] D[] | t1 E[] S[c0] D[] | F[s0]");
    p->PreciserRClasseADedoubler(c0, 1, true);
    EXPECT_EQ(p->GetPartitionImposeeDedoublement(c0, true), CPartitionMoitiesStd);
    EXPECT_EQ(Decrire(*p), "t0 E[] S[c1] D[] | t1 E[] S[] D[c0] | F[s0]");
    p->PreciserRClasseADedoubler(c0, 1, false);
    EXPECT_EQ(Decrire(*p), "t0 E[] S[c1] D[] | t1 E[] S[] D[] | F[c0,s0]");
    p->PreciserRRessource(c0, 1, pAjouterExclusive);
    p->PreciserRProfDeRSalle(s0, t1);
    EXPECT_EQ(Decrire(*p), "t0 E[] S[c1] D[] | t1 E[c0] S[] D[] | F[]");
    p->EnleverRSallesDeRProfSauf(t1, {});
    EXPECT_EQ(Decrire(*p), "t0 E[] S[c1] D[] | t1 E[c0] S[] D[] | F[s0]");
    // A class shared by one group only becomes its exclusive resource.
    p->RendreExclusivesLesClassesMonoPartagees();
    EXPECT_EQ(Decrire(*p), "t0 E[c1] S[] D[] | t1 E[c0] S[] D[] | F[s0]");
    p->EnleverRRessourcesExclusivesSauf(0, {});
    EXPECT_EQ(Decrire(*p), "t0 E[] S[] D[] | t1 E[c0] S[] D[] | F[c1,s0]");

    // Ignored: another course's link, a primary teacher as an exclusive resource.
    p->PreciserRRessource(ailleurs, 0, pAjouterExclusive);
    p->PreciserRRessource(t0, 1, pAjouterExclusive);
    EXPECT_EQ(Decrire(*p), "t0 E[] S[] D[] | t1 E[c0] S[] D[] | F[c1,s0]");
}

TEST_F(PrecisionsCoursComplexe, ASecondaryTeacherMarkedMinusOneMayBeExclusive) {
    RProf("t0");
    RProf("t1");
    const uint32_t t2 = RProf("t2"), t3 = RProf("t3");
    auto secondaires = std::make_unique<TAssociationCardinalCardinal>(0, false);
    secondaires->SetValeur(t2, CProfSecondairePrecisable);
    secondaires->SetValeur(t3, 1);
    auto p = Nouvelles(std::move(secondaires));
    p->PreciserRRessource(t2, 0, pAjouterExclusive);
    p->PreciserRRessource(t3, 0, pAjouterExclusive);
    EXPECT_EQ(Decrire(*p), "t0 E[t2] S[] D[] | t1 E[] S[] D[] | F[t3]");
}

TEST_F(PrecisionsCoursComplexe, ImposedPartitionsAndHalvingMarkers) {
    RProf("t0");
    const uint32_t c0 = RClasse("c0");
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->LireArticle(c0, r);
    const uint32_t partition = UnePartition(r.NumeroRessource);
    auto p = Nouvelles();
    EXPECT_EQ(p->GetPartitionImposeePartage(c0), 0u);
    EXPECT_EQ(p->GetPartitionImposeeDedoublement(c0, true), 0);
    EXPECT_EQ(p->GetPartitionImposeeDedoublement(c0, false), -1);
    p->SetPartitionImposeeDeClasse(r.NumeroRessource, int32_t(partition));
    EXPECT_EQ(p->GetPartitionImposeePartage(c0), partition);
    p->SetPartitionImposeeDeClasse(r.NumeroRessource, CPartitionMoitiesFillesGarcons);
    EXPECT_EQ(p->GetPartitionImposeePartage(c0), 0u);
    EXPECT_EQ(p->GetPartitionImposeeDedoublement(c0, true), CPartitionMoitiesFillesGarcons);
}

TEST_F(PrecisionsCoursComplexe, ObstaclesBeforeDistribution) {
    struct Cas {
        const char* Quoi;
        std::function<void(TPrecisionsCoursComplexe&, const std::vector<uint32_t>&)> Modif;
        TypeRepartissabilites Attendu;
    };
    // Three teachers, classes c0 c1 c2; defaults share every class in every group.
    const Cas cas[] = {
        {"defaults", [](auto&, auto&) {}, {}},
        {"a class held by no group", [](auto& P, auto& c) { P.EnleverToutesPrecisions(c[0]); },
         {rRessourceSansProf}},
        {"exclusive in two groups",
         [](auto& P, auto& c) {
             P.PreciserRRessource(c[0], 0, pAjouterExclusive);
             P.PreciserRRessource(c[0], 1, pAjouterSansRendreCoherent);
         },
         {rRessourcePlusieursProfs}},
        {"exclusive in one group, shared by another",
         [](auto& P, auto& c) { P.GetGroupeDePrecision(0)->FRRessourcesExclusives.Add(c[0]); },
         {rRessourceMalDivisee}},
        {"split by three groups",
         [](auto& P, auto& c) {
             const int32_t tous[] = {0, 1, 2};
             P.PreciserRClasseADedoubler(c[0], tous);
         },
         {rClasseDedoubleePlusDeDeuxFois}},
        {"two halvings in one group",
         [](auto& P, auto& c) {
             const int32_t un[] = {0};
             P.PreciserRClasseADedoubler(c[0], un);
             P.PreciserRClasseADedoubler(c[1], un);
             TypeRelationCoursRessource r;
             P.FBAseXi->XiRelationCoursRessource()->LireArticle(c[1], r);
             P.SetPartitionImposeeDeClasse(r.NumeroRessource, CPartitionMoitiesFillesGarcons);
         },
         {rDedoublementsDifferentsDansMemeGroupe}},
        {"variable groups with an exclusive class",
         [](auto& P, auto& c) {
             P.PreciserRRessource(c[2], 0, pAjouterExclusive);
             P.ImposerGroupesVariables(true);
         },
         {rIncompatibiliteGAEV}},
        {"a group count that does not fit the teachers",
         [](auto& P, auto&) { P.FGroupesDePrecisions.pop_back(); }, {rNonInitialise}},
    };
    RProf("t0");
    RProf("t1");
    RProf("t2");
    const std::vector<uint32_t> classes{RClasse("c0"), RClasse("c1"), RClasse("c2")};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        auto p = Nouvelles();
        p->AffecterPrecisionsParDefaut();
        c.Modif(*p, classes);
        EXPECT_EQ(p->AnalyserRepartissabilite(), c.Attendu);
    }
    EXPECT_EQ(TPrecisionsCoursComplexe::StrRepartissabilites(
                  {rRessourceSansProf, rIncompatibiliteGAEV, rRessourceMalDivisee, rNonInitialise}),
              u"rRessourceSansProf rRessourceMalDivisee rNonInitialise");
    EXPECT_EQ(TPrecisionsCoursComplexe::StrModeRepartition(rModeRepartitionQuinzainesClasses), u"alternance de classes");
    EXPECT_EQ(TPrecisionsCoursComplexe::StrModeRepartition(TypeModeRepartitionCours(9)), u"bug?");
}

// Saved, then read back into fresh precisions: the same groups, rooms and imposed partitions.
TEST_F(PrecisionsCoursComplexe, SavedPrecisionsReadBackTheSame) {
    const uint32_t mc = UneMatiere(), m1 = UneMatiere();
    ModifierCours(Cours, [&](TypeCours& c) { c.NumeroMatiere = mc; });
    const uint32_t t0 = RProf("t0", m1), t1 = RProf("t1");
    const uint32_t c0 = RClasse("c0"), c1 = RClasse("c1"), c2 = RClasse("c2");
    const uint32_t g0 = Relation("g0", Groupe, UnGroupe());
    const uint32_t s0 = Relation("s0", Salle, UneSalle());
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->LireArticle(c0, r);
    const uint32_t partition = UnePartition(r.NumeroRessource);

    auto p = Nouvelles();
    p->AffecterPrecisionsParDefaut();
    p->PreciserRRessource(g0, 1, pAjouterExclusive);
    p->PreciserRProfDeRSalle(s0, t1);
    p->SetPartitionImposeeDeClasse(r.NumeroRessource, int32_t(partition));
    const int32_t deux[] = {0, 1};
    p->PreciserRClasseADedoubler(c1, deux);
    B->XiRelationCoursRessource()->LireArticle(c1, r);
    p->SetPartitionImposeeDeClasse(r.NumeroRessource, CPartitionMoitiesFillesGarcons);
    p->PreciserRRessource(c2, 0, pAjouterExclusive);
    p->PreciserNomGroupe(1, u"Atelier");
    p->DefinirMatiereDeRProf(t1, mc);
    const std::string avant = Decrire(*p);
    EXPECT_EQ(avant, "t0 E[c2] S[c0] D[c1] | t1 E[g0] S[c0] D[c1] | F[]");
    bool gaev = true;
    p->Sauvegarder(false, gaev);
    EXPECT_FALSE(gaev);
    // Rows: per group the primary one, the exclusive, shared and split ones, the room of t1.
    EXPECT_EQ(Lignes().size(), 9u);

    // The subject equal to the course's is saved as none on the link; the name goes with it.
    B->XiRelationCoursRessource()->LireArticle(t1, r);
    EXPECT_EQ(r.NumeroMatiere, B->XiMatiere()->NumeroMatiereVide());
    EXPECT_EQ(r.NomGroupe, u"Atelier");
    B->XiRelationCoursRessource()->LireArticle(t0, r);
    EXPECT_EQ(r.NumeroMatiere, m1);

    auto relues = Nouvelles();
    relues->Charger(false);
    EXPECT_EQ(Decrire(*relues), avant);
    EXPECT_EQ(relues->FRProfParRSalle->GetValeur(s0), t1);
    EXPECT_EQ(relues->GetPartitionImposeePartage(c0), partition);
    EXPECT_EQ(relues->GetPartitionImposeeDedoublement(c1, true), CPartitionMoitiesFillesGarcons);
    EXPECT_EQ(relues->GetGroupeDePrecision(1)->FNomGroupePrecise, u"Atelier");
    EXPECT_EQ(relues->MatiereDuGroupe(1), mc);

    // Saving again replaces the rows.
    p->Sauvegarder(false, gaev);
    EXPECT_EQ(Lignes().size(), 9u);
    // As defaults: no rows left, and reading gives the defaults again.
    p->Sauvegarder(true, gaev);
    EXPECT_TRUE(Lignes().empty());
    auto parDefaut = Nouvelles();
    parDefaut->Charger(false);
    EXPECT_EQ(Decrire(*parDefaut), "t0 E[g0] S[c0,c1,c2] D[] | t1 E[g0] S[c0,c1,c2] D[] | F[s0]");
}

// A single teacher's two groups: the name given to the first survives a save (the second group,
// which has none, does not blank it).
TEST_F(PrecisionsCoursComplexe, OneTeacherKeepsItsGroupNameOverASave) {
    const uint32_t t0 = RProf("t0");
    RClasse("c0");
    RClasse("c1");
    auto p = Nouvelles();
    p->AffecterPrecisionsParDefaut();
    p->PreciserNomGroupe(0, u"Labo");
    bool gaev = false;
    p->Sauvegarder(false, gaev);
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->LireArticle(t0, r);
    EXPECT_EQ(r.NomGroupe, u"Labo");
    auto relues = Nouvelles();
    relues->Charger(false);
    EXPECT_EQ(Decrire(*relues), "t0 E[c0] S[] D[] | t0 E[c1] S[] D[] | F[]");
    EXPECT_EQ(relues->GetGroupeDePrecision(0)->FNomGroupePrecise, u"Labo");
}

// Saved rows that do not read give the default precisions.
TEST_F(PrecisionsCoursComplexe, RowsThatDoNotReadGiveTheDefaults) {
    const uint32_t t0 = RProf("t0"), t1 = RProf("t1");
    const uint32_t c0 = RClasse("c0");
    const uint32_t s0 = Relation("s0", Salle, UneSalle());
    const std::string defaut = "t0 E[] S[] D[c0] | t1 E[] S[] D[c0] | F[s0]";
    struct Cas {
        const char* Quoi;
        std::function<void()> Lignes;
        std::string Attendu;
    };
    const Cas cas[] = {
        {"no row", [] {}, defaut},
        {"a row beyond the mapping is skipped: nothing read",
         [&] {
             Ligne(t0, 0, fpRessourcePrimaire);
             Ligne(c0, 5, fpRessourceExclusive);
         },
         "t0 E[] S[] D[] | t1 E[] S[] D[] | F[c0,s0]"},
        {"a teacher in three groups",
         [&] {
             Ligne(t0, 0, fpRessourcePrimaire);
             Ligne(t0, 1, fpRessourcePrimaire);
             Ligne(t0, 2, fpRessourcePrimaire);
         },
         defaut},
        {"a primary row of another teacher",
         [&] {
             Ligne(t0, 0, fpRessourcePrimaire);
             Ligne(t1, 1, fpRessourcePrimaire);
             Ligne(t1, 0, fpRessourcePrimaire);
         },
         defaut},
        {"a primary row of a class",
         [&] {
             Ligne(t0, 0, fpRessourcePrimaire);
             Ligne(c0, 0, fpRessourcePrimaire);
         },
         defaut},
        {"an unknown form",
         [&] {
             Ligne(t0, 0, fpRessourcePrimaire);
             Ligne(c0, 0, TypeFormePrecision(7));
         },
         defaut},
        {"a room row",
         [&] {
             Ligne(t1, 0, fpRessourcePrimaire);
             Ligne(s0, 0, fpRessourcePrimaire);
             Ligne(c0, 0, fpClasseAPartager);
         },
         "t0 E[] S[] D[] | t1 E[] S[c0] D[] | F[]"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        for (uint32_t n : B->RequetesSaisiePrecision()->PrecisionsDuCours(Cours, CDomainePlein))
            B->XiSaisiePrecision()->Supprimer(n);
        c.Lignes();
        auto p = Nouvelles();
        p->Charger(false);
        EXPECT_EQ(Decrire(*p), c.Attendu);
    }
}

TEST_F(PrecisionsCoursComplexe, SolutionViews) {
    RProf("t0");
    RProf("t1");
    const uint32_t c0 = RClasse("c0"), c1 = RClasse("c1");
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->LireArticle(c0, r);
    TypeClasse classe;
    B->XiClasse()->LireArticle(r.NumeroRessource, classe);
    const uint32_t partition = UnePartition(r.NumeroRessource);
    const uint32_t partie = Partie(r.NumeroRessource, partition);
    TypePartition tp;
    B->XiPartition()->LireArticle(partition, tp);
    TypePartieDeClasse tq;
    B->XiPartieDeClasse()->LireArticle(partie, tq);

    auto p = Nouvelles();
    p->AffecterPrecisionsParDefaut(); // c0 and c1 shared by both groups
    TGroupeDePrecision& g0 = *p->GetGroupeDePrecision(0);
    TGroupeDePrecision& g1 = *p->GetGroupeDePrecision(1);
    EXPECT_EQ(p->ChercherRClassesAPartagerNonResolues(), Ensemble({c0, c1}));
    g0.DejaResolueEnPartitionPartage(c0, int32_t(partie));
    g0.FPartiesGenerees.push_back({u"Px", r.NumeroRessource, 0, 0, 0});
    p->DefinirPartitionAGenerer(c1, u"Nouvelle");
    g0.DejaResolueEnPartitionPartage(c1, -1);
    EXPECT_EQ(p->ChercherRClassesAPartagerNonResolues(), TypeEnsembleCardinal());
    EXPECT_EQ(p->ChercherRClassesAPartagerPartiellementResolues(), Ensemble({c0, c1}));
    EXPECT_TRUE(g0.EstResolu());
    EXPECT_FALSE(g1.EstResolu());
    g0.DejaResolueEnPartitionPartage(c1, 0); // 0 removes
    EXPECT_FALSE(g0.EstResolu());
    g0.DejaResolueEnPartitionPartage(c1, -1);

    B->XiRelationCoursRessource()->LireArticle(c1, r);
    TypeClasse classe1;
    B->XiClasse()->LireArticle(r.NumeroRessource, classe1);
    const std::vector<String> attendu{classe.Nom + u"<" + tp.Nom + u">" + tq.Nom,
                                      classe1.Nom + u"<<Nouvelle>>Px"};
    EXPECT_EQ(g0.StrSolution(false), attendu);
    std::vector<String> minuscules;
    for (const String& s : attendu) minuscules.push_back(AnsiLowerCase(s));
    EXPECT_TRUE(g0.VerifierSolution(minuscules, {}));
    EXPECT_FALSE(g0.VerifierSolution(std::span<const String>(attendu).first(1), {}));

    p->ResetSolution();
    EXPECT_EQ(p->ChercherRClassesAPartagerNonResolues(), Ensemble({c0, c1}));
    EXPECT_EQ(p->FPartitionsAGenerer->NombreCles(), 0);
}

TEST_F(PrecisionsCoursComplexe, CharacteristicSubjectOnlyWhenItTellsTheGroupsApart) {
    const uint32_t m1 = UneMatiere(), m2 = UneMatiere();
    RProf("t0", m1);
    RProf("t1", m2);
    RProf("t2", m2);
    auto p = Nouvelles();
    EXPECT_EQ(p->GetGroupeDePrecision(0)->MatiereCaracteristique(rModeRepartitionStd), m1);
    EXPECT_EQ(p->GetGroupeDePrecision(1)->MatiereCaracteristique(rModeRepartitionStd), 0u);
    EXPECT_EQ(p->GetGroupeDePrecision(0)->MatiereCaracteristique(rModeRepartitionAlternance), 0u);
}

} // namespace
