// Next year's forecast alignments, their subjects and forecast courses: merging two alignments
// (subjects, teachers and services carried over, all or nothing), the compositions a course
// gets from a service's durations, and the deletions that go through the forecast services.

#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceAlignementMatierePrevisionnel.h"
#include "services/courses/ServiceAlignementPrevisionnel.h"
#include "services/courses/ServiceCoursPrevisionnel.h"
#include "services/courses/tests/CoursEssai.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

const TypeDuree HeurePrev(1.0 / 24);

// The base with the three services, the forecast services and teachers stood in (they write
// their rows as their service does), a forecast class of 5th form and three subjects.
class AlignementsPrevisionnels : public ::testing::Test {
protected:
    void SetUp() override {
        TBaseXiBrv* b = B.Base();
        b->ParametresGrille()->ChargerDureeSequence(HeurePrev);
        TServiceInvocable::Creer<TServiceAlignementPrevisionnel>(B.Liste.get(), b);
        TServiceInvocable::Creer<TServiceAlignementMatierePrevisionnel>(B.Liste.get(), b);
        TServiceInvocable::Creer<TServiceCoursPrevisionnel>(B.Liste.get(), b);
        GetServiceDeListe(B.Liste.get(), Alignements);
        GetServiceDeListe(B.Liste.get(), AlignementsMatiere);
        GetServiceDeListe(B.Liste.get(), CoursPrev);
        Profs = &B.Remplacer<IServiceProfesseurPrevisionnel>();
        Profs->Actions[IServiceProfesseurPrevisionnel::kNumero_Creer] = [b](TCadreAppel c) {
            TypeProfesseurPrevisionnel p{};
            b->XiProfesseurPrevisionnel()->RemplirArticleDefaut(p);
            p.NumeroAlignementMatiere = *static_cast<uint32_t*>(c[1]);
            p.NumeroProfSouhaite = *static_cast<uint32_t*>(c[3]);
            *static_cast<uint32_t*>(c[4]) = b->XiProfesseurPrevisionnel()->CreerArticle(p);
        };
        Profs->Actions[IServiceProfesseurPrevisionnel::kNumero_SupprimerTableau] = [this, b](TCadreAppel c) {
            if (RefuserSuppressionProfs) throw std::runtime_error("refused");
            for (uint32_t n : *static_cast<std::span<const uint32_t>*>(c[1])) b->XiProfesseurPrevisionnel()->Supprimer(n);
        };
        Services = &B.Remplacer<IServiceServicePrevisionnel>();
        Services->Actions[IServiceServicePrevisionnel::kNumero_ModifierAlignementMatierePrevisionnelTableau] =
            [b](TCadreAppel c) {
                for (uint32_t n : *static_cast<std::span<const uint32_t>*>(c[1])) {
                    TypeServicePrevisionnel s;
                    b->XiServicePrevisionnel()->LireArticle(n, s);
                    s.NumeroAlignementMatiere = *static_cast<uint32_t*>(c[2]);
                    b->XiServicePrevisionnel()->ModifierArticle(n, s);
                }
            };
        TypeClassePrev k{};
        b->XiClassePrev()->RemplirArticleDefaut(k);
        k.Nom = u"5A";
        k.NumeroNiveau = b->XiNiveau()->Niveau5EME();
        k.Ident = b->XiClassePrev()->ProchainIdent();
        Classe = b->XiClassePrev()->CreerArticleSansControle(k);
        Maths = Matiere(u"MATH");
        Anglais = Matiere(u"ANG");
        Sciences = Matiere(u"SCI");
    }
    uint32_t Matiere(const String& ACode) {
        TypeMatiere m{};
        B.Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Code = ACode;
        m.Libelle = ACode;
        return B.Base()->XiMatiere()->CreerArticle(m);
    }
    // A son service of the class with these weekly hours, in the alignment subject given.
    uint32_t Service(double AClasse, double ADedoublee, double AReduite, uint32_t AAlignementMatiere = 0,
                     bool APere = false) {
        TXiServicePrevisionnel* t = B.Base()->XiServicePrevisionnel();
        TypeServicePrevisionnel s{};
        t->RemplirArticleDefaut(s);
        s.Ident = t->ProchainIdent();
        s.NumeroClassePrev = Classe;
        s.NumeroMatiere = Maths;
        s.EstPere = APere;
        s.NumeroAlignementMatiere = AAlignementMatiere;
        s.DureeClasse = HeurePrev * AClasse;
        s.DureeDedoublee = HeurePrev * ADedoublee;
        s.DureeReduite = HeurePrev * AReduite;
        const uint32_t n = t->CreerArticleSansControle(s);
        s.NumeroServicePere = n;
        t->ModifierArticleSansControle(n, s);
        return n;
    }
    // An alignment with its course.
    uint32_t Alignement(uint32_t AMatiere) {
        uint32_t a = 0, c = 0;
        Alignements->Creer(AMatiere, 0x00FF00, a);
        CoursPrev->Creer(0, 0, a, c);
        return a;
    }
    uint32_t SujetDe(uint32_t AAlignement, uint32_t AMatiere) {
        uint32_t x = 0;
        AlignementsMatiere->Creer(AMatiere, AAlignement, x);
        return x;
    }
    void Professeur(uint32_t AAlignementMatiere, uint32_t ASouhaite) {
        TypeProfesseurPrevisionnel p{};
        B.Base()->XiProfesseurPrevisionnel()->RemplirArticleDefaut(p);
        p.NumeroAlignementMatiere = AAlignementMatiere;
        p.NumeroProfSouhaite = ASouhaite;
        B.Base()->XiProfesseurPrevisionnel()->CreerArticle(p);
    }
    // The desired teachers of the alignment subject's forecast teachers, ascending (0 for unnamed).
    std::vector<uint32_t> Souhaites(uint32_t AAlignementMatiere) const {
        TXiProfesseurPrevisionnel* t = B.Base()->XiProfesseurPrevisionnel();
        std::vector<uint32_t> r;
        for (uint32_t n : t->NumerosProfesseursDeLAlignement(AAlignementMatiere))
            r.push_back(t->GetArticleExistant(n)->Contenu().NumeroProfSouhaite);
        std::sort(r.begin(), r.end());
        return r;
    }
    TypeServicePrevisionnel LireService(uint32_t AService) const {
        TypeServicePrevisionnel s;
        B.Base()->XiServicePrevisionnel()->LireArticle(AService, s);
        return s;
    }
    TypeCoursPrevisionnel LireCours(uint32_t ACours) const {
        TypeCoursPrevisionnel c;
        B.Base()->XiCoursPrevisionnel()->LireArticle(ACours, c);
        return c;
    }
    size_t Lignes() const {
        TBaseXiBrv* b = B.Base();
        return b->XiAlignementPrevisionnel()->NombreArticles() + b->XiAlignementMatierePrevisionnel()->NombreArticles() +
               b->XiCoursPrevisionnel()->NombreArticles() + b->XiProfesseurPrevisionnel()->NombreArticles();
    }

    TBaseCoursEssai B;
    ComPtr<IServiceAlignementPrevisionnel> Alignements;
    ComPtr<IServiceAlignementMatierePrevisionnel> AlignementsMatiere;
    ComPtr<IServiceCoursPrevisionnel> CoursPrev;
    TRemplacantEssai* Profs = nullptr;
    TRemplacantEssai* Services = nullptr;
    bool RefuserSuppressionProfs = false;
    uint32_t Classe = 0, Maths = 0, Anglais = 0, Sciences = 0;
};

} // namespace

// A (Maths: teacher P and one unnamed; English: two unnamed) merges into T (Maths: two unnamed,
// and P as well when the parameter says so): one alignment subject per subject, the named
// teachers once, as many unnamed ones as the side that had more, A's services in T's subjects,
// A and its course gone, T's course on the services' common level, T named and coloured as asked.
class FusionAlignementsPrevisionnels : public AlignementsPrevisionnels, public ::testing::WithParamInterface<bool> {};

TEST_P(FusionAlignementsPrevisionnels, AMergeCarriesSubjectsTeachersAndServicesIntoTheTarget) {
    const bool cibleNommeP = GetParam();
    const uint32_t p = B.NouveauProfesseur(u"Martin");
    const uint32_t a = Alignement(Maths), t = Alignement(Maths);
    const uint32_t aMaths = SujetDe(a, Maths), aAnglais = SujetDe(a, Anglais), tMaths = SujetDe(t, Maths);
    Professeur(aMaths, p);
    Professeur(aMaths, 0);
    Professeur(aAnglais, 0);
    Professeur(aAnglais, 0);
    Professeur(tMaths, 0);
    Professeur(tMaths, 0);
    if (cibleNommeP) Professeur(tMaths, p);
    const uint32_t sMaths = Service(2, 0, 0, aMaths), sAnglais = Service(1, 0, 0, aAnglais);
    Service(3, 0, 0, tMaths);
    TXiCoursPrevisionnel* cours = B.Base()->XiCoursPrevisionnel();
    const uint32_t ca = cours->NumeroCoursPrevDeLAlignement(a), ct = cours->NumeroCoursPrevDeLAlignement(t);

    Alignements->RegrouperAvecCible(a, t, Sciences, 0x0000FF);

    TXiAlignementMatierePrevisionnel* am = B.Base()->XiAlignementMatierePrevisionnel();
    const uint32_t tAnglais = am->ChercherAlignementMatiere(Anglais, t);
    ASSERT_NE(tAnglais, 0u);
    EXPECT_EQ(am->NumerosAlignementsMatiereDeLAlignement(t).size(), 2u);
    EXPECT_EQ(Souhaites(tMaths), (std::vector<uint32_t>{0, 0, p}));
    EXPECT_EQ(Souhaites(tAnglais), (std::vector<uint32_t>{0, 0}));
    EXPECT_EQ(LireService(sMaths).NumeroAlignementMatiere, tMaths);
    EXPECT_EQ(LireService(sAnglais).NumeroAlignementMatiere, tAnglais);
    EXPECT_FALSE(B.Base()->XiAlignementPrevisionnel()->Existe(a));
    EXPECT_FALSE(cours->Existe(ca));
    EXPECT_FALSE(am->Existe(aMaths));
    EXPECT_FALSE(am->Existe(aAnglais));
    EXPECT_TRUE(Souhaites(aMaths).empty() && Souhaites(aAnglais).empty()) << "the source's teachers went with it";
    EXPECT_EQ(B.Base()->XiProfesseurPrevisionnel()->NombreArticles(), 5u);
    EXPECT_EQ(LireCours(ct).NumeroNiveau, B.Base()->XiNiveau()->Niveau5EME());
    TypeAlignementPrevisionnel lu;
    B.Base()->XiAlignementPrevisionnel()->LireArticle(t, lu);
    EXPECT_EQ(lu.NumeroMatiere, Sciences);
    EXPECT_EQ(lu.Couleur, TColor(0x0000FF));
}

INSTANTIATE_TEST_SUITE_P(CibleNommantOuNonLeProfesseur, FusionAlignementsPrevisionnels, ::testing::Bool());

// A merge that fails part-way leaves both alignments as they were.
TEST_F(AlignementsPrevisionnels, AFailedMergeChangesNothing) {
    const uint32_t a = Alignement(Maths), t = Alignement(Anglais);
    const uint32_t aMaths = SujetDe(a, Maths);
    Professeur(aMaths, 0);
    const uint32_t sMaths = Service(2, 0, 0, aMaths);
    uint32_t sansCours = 0;
    Alignements->Creer(Maths, 0, sansCours);
    const size_t lignes = Lignes();
    struct Cas {
        const char* Libelle;
        uint32_t Source, Cible, Matiere;
    };
    const Cas cas[] = {
        {"the target is the source", a, a, Maths},
        {"a target without its course", a, sansCours, Maths},
        {"a source without its course", sansCours, t, Maths},
        {"an unknown target", a, 999, Maths},
        {"an unknown subject", a, t, 999},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        EXPECT_ANY_THROW(Alignements->RegrouperAvecCible(k.Source, k.Cible, k.Matiere, 0));
        EXPECT_EQ(Lignes(), lignes);
        EXPECT_TRUE(B.Base()->XiAlignementMatierePrevisionnel()->Existe(aMaths));
        EXPECT_EQ(LireService(sMaths).NumeroAlignementMatiere, aMaths);
    }
    RefuserSuppressionProfs = true; // the target's teachers cannot be replaced
    const uint32_t tMaths = SujetDe(t, Maths);
    Professeur(tMaths, 0);
    const size_t avant = Lignes();
    EXPECT_ANY_THROW(Alignements->RegrouperAvecCible(a, t, Maths, 0));
    EXPECT_EQ(Lignes(), avant);
    EXPECT_EQ(LireService(sMaths).NumeroAlignementMatiere, aMaths);
}

// A service's course: the reduced, split and whole-class compositions in that order, compatible
// ones added up; a father or a service of no hours gets none.
TEST_F(AlignementsPrevisionnels, AServicesCourseIsComposedFromItsDurations) {
    using C = std::vector<std::tuple<uint32_t, double, bool>>; // (courses, hours, split)
    const struct {
        const char* Libelle;
        double Classe, Dedoublee, Reduite;
        bool Pere;
        C Attendu;
    } cas[] = {
        {"split apart from whole class", 3, 1, 0, false, {{1, 1, true}, {3, 1, false}}},
        {"reduced and whole class added up", 2.5, 0, 1, false, {{2, 1, false}, {1, 1.5, false}}},
        {"no hours", 0, 0, 0, false, {}},
        {"a father", 2, 0, 0, true, {}},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const uint32_t s = Service(k.Classe, k.Dedoublee, k.Reduite, 0, k.Pere);
        uint32_t c = 99;
        CoursPrev->CreerPourService(s, 0, c);
        if (k.Attendu.empty()) {
            EXPECT_EQ(c, 0u);
            EXPECT_TRUE(B.Base()->XiCoursPrevisionnel()->NumerosCoursPrevDuServicePrev(s).empty());
            continue;
        }
        const TypeCoursPrevisionnel lu = LireCours(c);
        EXPECT_EQ(lu.NumeroServicePrev, s);
        EXPECT_EQ(lu.NumeroAlignementPrev, 0u);
        EXPECT_EQ(lu.NumeroNiveau, B.Base()->XiNiveau()->Niveau5EME());
        ASSERT_EQ(size_t(lu.ListeCompositions.Count()), k.Attendu.size());
        for (size_t i = 0; i < k.Attendu.size(); ++i) {
            const TypeCompositionCoursPrev& x = lu.ListeCompositions.GetVal(int32_t(i));
            EXPECT_EQ(x.NombreCours, std::get<0>(k.Attendu[i])) << i;
            EXPECT_TRUE(x.DureeCours == HeurePrev * std::get<1>(k.Attendu[i])) << i;
            EXPECT_EQ(x.Dedoublement, std::get<2>(k.Attendu[i])) << i;
            EXPECT_FALSE(x.Quinzaine);
        }
        CoursPrev->ReInitialiserSuivantDuree(c, TypeDuree(), TypeDuree(), TypeDuree());
        EXPECT_EQ(LireCours(c).ListeCompositions.Count(), 0) << "no hours, no compositions";
        EXPECT_EQ(LireCours(c).NumeroServicePrev, s);
    }
}

// An alignment's course is (0, A) on its services' common level, once.
TEST_F(AlignementsPrevisionnels, AnAlignmentsCourseIsMadeOnceOnItsServicesLevel) {
    uint32_t a = 0;
    Alignements->Creer(Maths, 0, a);
    const uint32_t x = SujetDe(a, Maths);
    const uint32_t s1 = Service(2, 0, 0, x), s2 = Service(1, 0, 0, x);
    uint32_t c = 0;
    CoursPrev->CreerPourService(s1, a, c);
    const TypeCoursPrevisionnel lu = LireCours(c);
    EXPECT_EQ(lu.NumeroServicePrev, 0u);
    EXPECT_EQ(lu.NumeroAlignementPrev, a);
    EXPECT_EQ(lu.NumeroNiveau, B.Base()->XiNiveau()->Niveau5EME());
    uint32_t autre = 0;
    EXPECT_ANY_THROW(CoursPrev->CreerPourService(s2, a, autre)) << "one course per alignment";
    EXPECT_EQ(B.Base()->XiCoursPrevisionnel()->NombreArticles(), 1u);
    EXPECT_THROW(CoursPrev->ModifierNiveau(c, 999), EExceptionArticleInexistant);
    CoursPrev->ModifierNiveau(c, 0);
    EXPECT_EQ(LireCours(c).NumeroNiveau, 0u);
}

// Deleting an alignment takes its subjects (their services detached, their teachers deleted
// through the forecast services) and its course; a refusal there undoes the whole deletion.
TEST_F(AlignementsPrevisionnels, ADeletedAlignmentTakesItsSubjectsAndCourse) {
    const uint32_t a = Alignement(Maths);
    const uint32_t x = SujetDe(a, Maths), y = SujetDe(a, Anglais);
    Professeur(x, 0);
    Professeur(y, B.NouveauProfesseur(u"Durand"));
    const uint32_t s = Service(2, 0, 0, x);

    RefuserSuppressionProfs = true;
    const size_t lignes = Lignes();
    EXPECT_ANY_THROW(Alignements->Supprimer(a));
    EXPECT_EQ(Lignes(), lignes);
    EXPECT_EQ(LireService(s).NumeroAlignementMatiere, x) << "the detached service is restored";

    RefuserSuppressionProfs = false;
    Alignements->Supprimer(a);
    EXPECT_EQ(Lignes(), 0u);
    EXPECT_EQ(LireService(s).NumeroAlignementMatiere, 0u);
    EXPECT_THROW(Alignements->Supprimer(a), EExceptionArticleInexistant);
    // A subject without services or teachers does not call the forecast services.
    const size_t appels = Services->Appels.size() + Profs->Appels.size();
    const uint32_t b = Alignement(Maths);
    SujetDe(b, Maths);
    Alignements->Supprimer(b);
    EXPECT_EQ(Services->Appels.size() + Profs->Appels.size(), appels);
}
