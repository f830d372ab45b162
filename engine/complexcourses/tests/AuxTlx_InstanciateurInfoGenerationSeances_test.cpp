// The session-generation information built from distributed precisions, the checks before
// generation, the call to the complex-course service, and the final group of a session.

#include "engine/complexcourses/AuxTlx_InstanciateurInfoGenerationSeances.h"

#include "declarations/ErreursServicesCours.h"
#include "engine/complexcourses/WinWrapperGenerationSeancesCoursComplexe.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/ServicesCoursComplexeEssai.h"
#include "tables/timetable/TableBrv_Alternance.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Decrire(const TInfoGenerationSeances& AInfo) {
    const auto& v = AInfo.FVal;
    std::string r = "partitions:";
    for (const TypeInfoPartition& p : v.FTabPartitionsACreer)
        r += " " + std::to_string(p.NoClasse) + "/" + std::to_string(p.Genre) + "/" + ToUtf8(p.NomTmp);
    r += " parties:";
    for (const TypeInfoPartie& p : v.FTabPartiesACreer)
        r += " " + ToUtf8(p.PrefixePartie) + "/" + std::to_string(p.NoClasseMere) + "/" + std::to_string(p.NoPartition) +
             "/" + std::to_string(p.GenreAuto) + "/" + std::to_string(p.ValeurAuto);
    r += " eleves:";
    for (const TypeGenreRessourceEtNumero& e : v.FTabRessEleves)
        r += " " + std::to_string(e.Genre) + "/" + std::to_string(e.Numero);
    r += " profs:";
    for (const TypePrecisionProf& p : v.FPrecisionsProf) {
        r += " " + std::to_string(p.NoProf) + "/" + std::to_string(p.NoMatiere) + "/" + std::to_string(p.NoAlternance) +
             "/" + std::to_string(p.NoPonderation) + "[";
        for (uint32_t s : p.Salles) r += std::to_string(s) + ";";
        r += "]";
    }
    r += " seances:";
    for (const TypePrecisionGroupe& g : v.FPrecisionsGroupe) {
        r += " " + ToUtf8(g.NomGroupePrecise) + "/" + std::to_string(g.GroupeReutilise) + "[";
        for (const TypeEntiteEleves& e : g.LstEleves) r += (e.Existe ? "E" : "N") + std::to_string(e.Ref) + ";";
        r += "]";
    }
    return r;
}

std::string N(uint32_t A) { return std::to_string(A); }

TEST(InfoPartieDePartieGeneree, KindAndValueByLinkedSubject) {
    struct Cas {
        int32_t MatiereLiee;
        TypeGenreGenerationAutomatiquePartie Genre;
        uint32_t Valeur;
    };
    const Cas cas[] = {{12, GAPMatiere, 12},     {0, GAPAutre, 0},         {-1, GAPDedoublement, 1},
                       {-2, GAPDedoublement, 2}, {-3, GAPFillesGarcons, 2}, {-4, GAPFillesGarcons, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.MatiereLiee);
        const TypeInfoPartie p = InfoPartieDePartieGeneree({u"Px", 4, 6, c.MatiereLiee, 0});
        EXPECT_EQ(p.PrefixePartie, u"Px");
        EXPECT_EQ(p.NoClasseMere, 4u);
        EXPECT_EQ(p.NoPartition, 6u);
        EXPECT_EQ(p.GenreAuto, c.Genre);
        EXPECT_EQ(p.ValeurAuto, c.Valeur);
    }
}

class GenerationSeances : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        Services = std::make_unique<TServicesCoursComplexeEssai>(B);
    }
    void TearDown() override {
        Services.reset();
        BaseMoteurEssai::TearDown();
    }
    uint32_t Ressource(uint32_t ARelation) {
        TypeRelationCoursRessource r;
        B->XiRelationCoursRessource()->LireArticle(ARelation, r);
        return r.NumeroRessource;
    }
    void ModifierLien(uint32_t ARelation, const std::function<void(TypeRelationCoursRessource&)>& AModif) {
        TypeRelationCoursRessource r;
        B->XiRelationCoursRessource()->LireArticle(ARelation, r);
        AModif(r);
        B->XiRelationCoursRessource()->ModifierArticleSansControle(ARelation, r);
    }
    TInfoGenerationSeances Info(TypeModeRepartitionCours AMode, uint32_t ADuree, TypeGenrePeriode APeriode,
                                size_t AProfs, size_t AGroupes) {
        const uint32_t cours = UnCours(CoursSimple, 0, 0, ADuree);
        ModifierCours(cours, [&](TypeCours& c) { c.Periode = APeriode; });
        TInfoGenerationSeances info(cours, CDomainePlein, AMode, {}, {}, {},
                                    TInfoGenerationSeances::TPrecisionProfDynArray(AProfs),
                                    TInfoGenerationSeances::TPrecisionGroupeDynArray(AGroupes));
        return info;
    }

    std::unique_ptr<TServicesCoursComplexeEssai> Services;
};

// Exclusive resources and parts chosen become pupil resources, parts to generate become parts to
// create; an unresolved class gives nothing; rooms go to their primary teacher.
TEST_F(GenerationSeances, InformationFromDistributedPrecisions) {
    const uint32_t mc = UneMatiere(), m1 = UneMatiere();
    const uint32_t cours = UnCours(CoursSimple, 0, 0, 1, mc);
    const uint32_t t0 = Lien(cours, Professeur, Prof(), CDomainePlein, m1), t1 = Lien(cours, Professeur, Prof());
    const uint32_t t2 = Lien(cours, Professeur, Prof());
    const uint32_t c0 = Lien(cours, Classe, UneClasse()), c1 = Lien(cours, Classe, UneClasse());
    const uint32_t g0 = Lien(cours, Groupe, UnGroupe());
    const uint32_t s0 = Lien(cours, Salle, UneSalle()), s1 = Lien(cours, Salle, UneSalle());
    const uint32_t sansAlternance = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    ModifierLien(t0, [&](TypeRelationCoursRessource& r) {
        r.NumeroAlternance = sansAlternance;
        r.NumeroPonderation = 7;
    });
    const uint32_t partition = UnePartition(Ressource(c0));
    const uint32_t partie = Partie(Ressource(c0), partition);
    auto secondaires = std::make_unique<TAssociationCardinalCardinal>(0, false);
    secondaires->SetValeur(t2, 1);

    TPrecisionsCoursComplexe p(B, cours, CDomainePlein, std::move(secondaires));
    p.AffecterPrecisionsParDefaut();
    const int32_t deux[] = {0, 1};
    p.PreciserRClasseADedoubler(c1, deux);
    p.PreciserRRessource(g0, 0, pAjouterExclusive);
    p.PreciserRProfDeRSalle(s0, t1);
    p.PreciserRProfDeRSalle(s1, t2); // a secondary teacher's room: left out
    p.DefinirPartitionAGenerer(c1, u"Xyz");
    TGroupeDePrecision& a = *p.GetGroupeDePrecision(0);
    TGroupeDePrecision& b = *p.GetGroupeDePrecision(1);
    a.DejaResolueEnPartitionPartage(c0, int32_t(partie));
    a.FPartiesGenerees.push_back({u"G", Ressource(c1), 0, -1, 0});
    a.DejaResolueEnPartitionDedoublement(c1, -1);
    b.FPartiesGenerees.push_back({u"Ang", Ressource(c0), partition, int32_t(m1), 0});
    b.DejaResolueEnPartitionPartage(c0, -1);
    b.FNomGroupePrecise = u"GB";
    b.FGroupeReutilise = g0;

    const TInfoGenerationFromPrecisions info(B, p, rModeRepartitionAlternance);
    EXPECT_EQ(info.FVal.FNoCoursRacine, cours);
    EXPECT_EQ(info.FVal.FMode, rModeRepartitionAlternance);
    EXPECT_FALSE(info.FVal.FValide);
    EXPECT_EQ(Decrire(info),
              "partitions: " + N(Ressource(c1)) + "/" + N(GAPAutre) + "/Xyz" +
                  " parties: G/" + N(Ressource(c1)) + "/0/" + N(GAPDedoublement) + "/1 Ang/" + N(Ressource(c0)) +
                  "/" + N(partition) + "/" + N(GAPMatiere) + "/" + N(m1) +
                  " eleves: " + N(Groupe) + "/" + N(Ressource(g0)) + " " + N(PartieDivision) + "/" + N(partie) +
                  " profs: " + N(Ressource(t0)) + "/" + N(m1) + "/0/7[] " + N(Ressource(t1)) + "/" + N(mc) + "/0/0[" +
                  N(Ressource(s0)) + ";]" + " seances: /0[E0;E1;N0;] GB/" + N(g0) + "[N1;]");
    EXPECT_EQ(info.GetNbPartitionACreer(), 1);
    EXPECT_EQ(info.GetNbPartiesACreer(), 2);
    EXPECT_EQ(info.GetNbRessEleves(), 2);
    EXPECT_EQ(info.GetNbPrecisionsProf(), 2);
    EXPECT_EQ(info.GetNbGroupesDePrecisions(), 2);
}

TEST_F(GenerationSeances, ChecksBeforeGeneration) {
    struct Cas {
        const char* Quoi;
        TypeModeRepartitionCours Mode;
        uint32_t Duree;
        TypeGenrePeriode Periode;
        size_t Profs, Groupes;
        const char16_t* Refus; // nullptr: accepted
        bool Resultat;
    };
    const Cas cas[] = {
        {"any mode generates nothing", rModeRepartitionQuelconque, 1, SemaineAB, 2, 2, nullptr, false},
        {"standard", rModeRepartitionStd, 1, SemaineA, 2, 2, nullptr, true},
        {"permutable", rModeRepartitionStdPermutable, 1, SemaineA, 3, 3, nullptr, true},
        {"no teacher precision", rModeRepartitionStd, 1, SemaineAB, 0, 2,
         u"Les précisions de ce cours sont incohérentes.", false},
        {"no group precision", rModeRepartitionStd, 1, SemaineAB, 2, 0,
         u"Les précisions de ce cours sont incohérentes.", false},
        {"alternation of 3 groups on 2 places", rModeRepartitionAlternance, 2, SemaineAB, 3, 3,
         RS_DureeInsuffisantePourAlternance, false},
        {"alternation of 3 groups on 3 places", rModeRepartitionAlternance, 3, SemaineAB, 3, 3, nullptr, true},
        {"one teacher alternating on one place", rModeRepartitionAlternance, 1, SemaineAB, 1, 2,
         RS_DureeInsuffisantePourAlternance, false},
        {"one teacher alternating on two places", rModeRepartitionAlternance, 2, SemaineAB, 1, 2, nullptr, true},
        {"fortnights of a fortnightly course", rModeRepartitionQuinzaines, 1, SemaineA, 2, 2, RS_ModeQPourCoursQ,
         false},
        {"fortnights of three groups", rModeRepartitionQuinzainesClasses, 1, SemaineAB, 3, 3,
         RS_ModeQRequiert2Groupes, false},
        {"fortnights", rModeRepartitionQuinzaines, 1, SemaineAB, 2, 2, nullptr, true},
        {"alternating fortnights on one place", rModeRepartitionAlternanceQuinzaines, 1, SemaineAB, 2, 2,
         RS_DureeInsuffisantePourAlternance, false},
        {"alternating fortnights", rModeRepartitionAlternanceQuinzaines, 2, SemaineAB, 2, 2, nullptr, true},
        {"unknown mode", TypeModeRepartitionCours(7), 1, SemaineAB, 2, 2, u"Mode de répartition incohérent", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        const TInfoGenerationSeances info = Info(c.Mode, c.Duree, c.Periode, c.Profs, c.Groupes);
        if (!c.Refus) {
            EXPECT_EQ(VerifierInfoGeneration(B, info), c.Resultat);
            continue;
        }
        try {
            VerifierInfoGeneration(B, info);
            ADD_FAILURE() << "accepted";
        } catch (const ERepartitionCoursComplexe& e) {
            EXPECT_EQ(e.Message(), c.Refus);
        }
    }
    TInfoGenerationSeances disparu = Info(rModeRepartitionStd, 1, SemaineAB, 1, 2);
    disparu.FVal.FNoCoursRacine = 999;
    EXPECT_THROW(VerifierInfoGeneration(B, disparu), ERepartitionCoursComplexe);
}

// Subject parts travel first: the entities designate the same parts once the arrays are joined.
TEST_F(GenerationSeances, GenerationJoinsSubjectPartsFirst) {
    const uint32_t cours = UnCours();
    Lien(cours, Professeur, Prof());
    Lien(cours, Professeur, Prof());
    TPrecisionsCoursComplexe p(B, cours, CDomainePlein, nullptr);
    TInfoGenerationSeances info(cours, CDomainePlein, rModeRepartitionStd, {},
                                {{u"H1", 1, 0, GAPDedoublement, 1},
                                 {u"Ang", 1, 0, GAPMatiere, 5},
                                 {u"H2", 1, 0, GAPDedoublement, 2},
                                 {u"Esp", 1, 0, GAPMatiere, 6}},
                                {}, {{1, 0, 0, 0, {}}, {2, 0, 0, 0, {}}},
                                {{u"A", 0, {{false, 0}, {false, 1}}}, {u"B", 0, {{false, 2}, {false, 3}}}});
    ASSERT_TRUE(GenererSeances(B, info, p));
    ASSERT_EQ(Services->Creations.size(), 1u);
    const auto& appel = Services->Creations[0];
    ASSERT_EQ(appel.PartiesMatiere.size(), 2u);
    EXPECT_EQ(appel.PartiesMatiere[0].PrefixePartie, u"Ang");
    EXPECT_EQ(appel.PartiesMatiere[1].PrefixePartie, u"Esp");
    EXPECT_EQ(appel.AutresParties[0].PrefixePartie, u"H1");
    EXPECT_EQ(appel.AutresParties[1].PrefixePartie, u"H2");
    // H1 -> 2, Ang -> 0, H2 -> 3, Esp -> 1 in the joined order.
    EXPECT_EQ(appel.Groupes[0].LstEleves[0].Ref, 2);
    EXPECT_EQ(appel.Groupes[0].LstEleves[1].Ref, 0);
    EXPECT_EQ(appel.Groupes[1].LstEleves[0].Ref, 3);
    EXPECT_EQ(appel.Groupes[1].LstEleves[1].Ref, 1);

    // The sessions' groups name the precisions' groups and are extracted.
    EXPECT_EQ(p.GetGroupeDePrecision(0)->FNomGroupeGenere, u"Seance0");
    EXPECT_EQ(p.GetGroupeDePrecision(1)->FNomGroupeGenere, u"Seance1");
    ASSERT_EQ(Services->GroupesCrees.size(), 2u);
    for (uint32_t n : Services->GroupesCrees) {
        TypeGroupe g;
        B->XiGroupe()->LireArticle(n, g);
        EXPECT_TRUE(g.EstExtrait);
    }

    Services->RefuserCreation = true;
    EXPECT_FALSE(GenererSeances(B, info, p));
}

TEST_F(GenerationSeances, FinalGroupOfASession) {
    const uint32_t m1 = UneMatiere(), m2 = UneMatiere();
    const uint32_t pere = UnCours(CoursPere);
    const uint32_t prof = Prof();
    const uint32_t rprof = Lien(pere, Professeur, prof);
    const uint32_t fils = UnCours(CoursFils, pere, 0, 1, m1);
    const uint32_t frere = UnCours(CoursFils, pere, 0, 1, m2);
    Lien(fils, Professeur, prof);
    const uint32_t classe = UneClasse();
    Lien(fils, Classe, classe);

    // One class and no group: no final group needed.
    EXPECT_FALSE(SeanceAGroupeFinal(B, fils, CDomainePlein));
    EXPECT_EQ(GroupeFinalDeSeance(B, fils, CDomainePlein), 0u);
    EXPECT_FALSE(SeanceAGroupeFinal(B, pere, CDomainePlein));

    // Two groups with components: one is needed.
    const uint32_t g1 = UnGroupe(), g2 = UnGroupe();
    Composante(g1, Classe, classe);
    Composante(g2, Classe, UneClasse());
    Lien(fils, Groupe, g1);
    Lien(fils, Groupe, g2);
    EXPECT_TRUE(SeanceAGroupeFinal(B, fils, CDomainePlein));

    TypeSaisiePrecision s;
    B->XiSaisiePrecision()->InitialiserArticle(&s);
    s.NumeroRelationCoursRessource = rprof;
    s.DomainePrecise = CDomainePlein;
    s.FormePrecision = fpRessourcePrimaire;
    s.NomGroupePrecise = u"Labo";
    Inserer(B->XiSaisiePrecision(), s);
    const uint32_t finalGroupe = UnGroupe();
    Services->GroupeFinal = finalGroupe;
    EXPECT_EQ(GroupeFinalDeSeance(B, fils, CDomainePlein), finalGroupe);
    EXPECT_EQ(Services->Appels.back(), "GroupeFinal " + N(fils) + " Labo " + N(m1));
    TypeGroupe g;
    B->XiGroupe()->LireArticle(finalGroupe, g);
    EXPECT_TRUE(g.EstExtrait);

    // A brother of the same subject: the subject tells nothing.
    ModifierCours(frere, [&](TypeCours& c) { c.NumeroMatiere = m1; });
    GroupeFinalDeSeance(B, fils, CDomainePlein);
    EXPECT_EQ(Services->Appels.back(), "GroupeFinal " + N(fils) + " Labo 0");

    Services->LeverGroupeFinal = true;
    EXPECT_EQ(GroupeFinalDeSeance(B, fils, CDomainePlein), 0u);
}

} // namespace
