// Teacher, course-of-study, class and hour helpers on a small school put in service.

#include "engine/resources/WinClasse.h"
#include "engine/resources/WinDuree.h"
#include "engine/resources/WinMEF.h"
#include "engine/resources/WinProfesseur.h"
#include "data/valuetypes/OutilDuree.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "data/settings/ParametresBrv_Libelle.h"

#include <gtest/gtest.h>

namespace {

class AidesRessources : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        TOutilDuree::Installer();
        // Half-hour places: 90 minutes are three places.
        B->ParametresGrille()->ChargerDureeSequence(DureeDepuisEntierSurEntier(30, 1440));
    }
    uint32_t Enseignant(const String& ANom, const String& APrenom, double AQuotite = 0, double ARendu = 0,
                        double AAHE = 0, double ADecharge = 0) {
        TypeProfesseur p;
        B->XiProfesseur()->InitialiserArticle(&p);
        p.Nom = ANom;
        p.Prenom = APrenom;
        p.QuotiteService = TypeDuree(AQuotite);
        p.QuotiteServiceRendu = TypeDuree(ARendu);
        p.AHE = TypeDuree(AAHE);
        p.Decharge = TypeDuree(ADecharge);
        return Inserer(B->XiProfesseur(), p);
    }
    uint32_t UnMEF(const String& ACode, const String& ACode2, uint32_t AParClasse, uint32_t AEffectif) {
        TypeMEF m{};
        m.Code = ACode;
        m.Code2 = ACode2;
        m.LibelleLong = u"L" + ACode;
        m.EffectifParClasse = AParClasse;
        m.EffectifMEF = AEffectif;
        return Inserer(B->XiMEF(), m);
    }
    void LierMEF(uint32_t AClasse, uint32_t AMEF) {
        TypeRelationClasseMEF r{};
        r.NumeroClasse = AClasse;
        r.NumeroMEF = AMEF;
        Inserer(B->XiRelationClasseMEF(), r);
    }
};

TEST_F(AidesRessources, TeachersByNameExactlyAndAlone) {
    const uint32_t dupont = Enseignant(u"Dupont", u"Anne");
    // The unique (Nom, Prenom) key holds one teacher per name without a first name: a second
    // one is refused, so the walk meets at most one.
    EXPECT_NE(Enseignant(u"Martin", u""), 0u);
    EXPECT_EQ(Enseignant(u"Martin", u""), 0u);
    const uint32_t leroy = Enseignant(u"Leroy", u"");
    Enseignant(u"Leroy", u"Paul");

    struct TCas {
        const char16_t* Nom;
        const char16_t* Prenom;
        uint32_t Attendu; // 0: not found
    };
    for (const TCas& c : {TCas{u"Dupont", u"Anne", dupont}, TCas{u"dupont", u"Anne", 0}, TCas{u"Dupont", u"anne", 0},
                          TCas{u"Dupont", u"", 0}, TCas{u"Zola", u"", 0}}) {
        SCOPED_TRACE(ToUtf8(String(c.Nom) + u" " + c.Prenom));
        uint32_t numero = 99;
        EXPECT_EQ(TProfesseur::ProfesseurDeNomPrenomExiste(c.Nom, c.Prenom, numero), c.Attendu != 0);
        EXPECT_EQ(numero, c.Attendu);
    }

    EXPECT_TRUE(ProfesseurDeNomSeul(u"Martin"));
    EXPECT_FALSE(ProfesseurDeNomSeul(u"martin")); // the walk compares exactly
    EXPECT_FALSE(ProfesseurDeNomSeul(u"Dupont")); // one, but with a first name
    ASSERT_TRUE(ProfesseurDeNomSeul(u" Leroy "));
    EXPECT_EQ(B->XiProfesseur()->Courant().NumeroArticleCourant(), leroy);
    EXPECT_TRUE(ChercherProfesseurParNomPrenom(u"Leroy", u"Paul"));
    EXPECT_FALSE(ChercherProfesseurParNomPrenom(u"Leroy", u"Pierre"));
}

TEST_F(AidesRessources, ServiceAndSupportTexts) {
    const double h = 1.0 / 24;
    const uint32_t reste = Enseignant(u"A", u"", 18 * h, 10 * h, 2 * h, 1 * h);
    const uint32_t depasse = Enseignant(u"B", u"", 18 * h, 12 * h, 4 * h, 3 * h);
    EXPECT_EQ(TProfesseur::ApportReel(reste), TypeDuree(5 * h));
    EXPECT_EQ(TProfesseur::ApportReel(depasse), TypeDuree(0)); // more than the quota
    EXPECT_EQ(TProfesseur::ApportReel(9999), TypeDuree(0));
    EXPECT_EQ(TProfesseur::StrQuotiteServiceRendu(reste), ExtensionDe<IOutilDuree>()->DureeEnChaine(TypeDuree(10 * h)));
    EXPECT_EQ(TProfesseur::StrQuotiteServiceRendu(9999), u"");

    struct TCasGenre {
        const char16_t* Texte;
        uint8_t Genre;
    };
    for (const TCasGenre& c : {TCasGenre{u"P", 0}, TCasGenre{u"principal", 0}, TCasGenre{u"s", 1},
                               TCasGenre{u"SECONDAIRE", 1}, TCasGenre{u"Prin", 2}, TCasGenre{u"", 2}}) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        EXPECT_EQ(GenreSupportDeTexte(c.Texte), c.Genre);
    }
    for (auto [support, texte] : std::initializer_list<std::pair<uint8_t, String>>{
             {0, u"Principal"}, {1, u"Secondaire"}, {2, u"Gel\u00e9"}, {7, u"??"}}) {
        TypeProfesseur p = B->XiProfesseur()->GetArticleExistant(reste)->Contenu();
        p.Support = TypeSupport(support);
        B->XiProfesseur()->ModifierArticleSansControle(reste, p);
        EXPECT_EQ(TexteSupportProfesseur(reste), texte);
    }
    EXPECT_EQ(TexteSupportProfesseur(9999), u"");
}

TEST_F(AidesRessources, PlacesAsHours) {
    const String texte90 = ExtensionDe<IOutilDuree>()->DureeEnChaine(DureeDepuisEntierSurEntier(90, 1440));
    struct TCas {
        uint32_t Places;
        String Texte;
    };
    for (const TCas& c : {TCas{0, u"*"}, TCas{3, texte90}, TCas{4, u"2"}, TCas{2, u"1"}}) {
        SCOPED_TRACE(c.Places);
        EXPECT_EQ(TexteNombrePlaces(c.Places), c.Texte);
    }
    struct TCasHeures {
        double Heures;
        int32_t Attendu;
    };
    // Down to whole places, at least one for a positive duration, always even.
    for (const TCasHeures& c : {TCasHeures{0, 0}, TCasHeures{1.5, 6}, TCasHeures{1.2, 4}, TCasHeures{0.1, 2}}) {
        SCOPED_TRACE(c.Heures);
        EXPECT_EQ(NombrePlacesDoubleDeHeures(NumeroBase, c.Heures), c.Attendu);
    }
    EXPECT_EQ(NombrePlacesDoubleDeHeures(NumeroBase + 1, 2), 0); // no such base
    ChargerAbreviationsDuree();
    EXPECT_EQ(CaractereHeure, u'h');
    EXPECT_EQ(TexteAbreviationMinute, u"mn");
}

TEST_F(AidesRessources, ConstraintTextsOfTeachers) {
    TypeContraintesProfesseur c;
    B->XiContraintesProfesseur()->InitialiserArticle(&c);
    c.MaxHeuresParJour = 12; // six hours of half-hour places
    c.MaxHeuresMatin = 0;
    c.MaxHeuresApresMidi = 3;
    c.JoursEcourtesAuPlusTotGarantis = 2;
    c.NombreHeuresEcourteesAuPlusTot = 4;
    c.JoursEcourtesAuPlusTardGarantis = 1;
    c.NombreHeuresEcourteesAuPlusTard = 0;
    TypeProfesseur p;
    B->XiProfesseur()->InitialiserArticle(&p);
    p.Nom = u"Contraint";
    p.NumeroContraintes = Inserer(B->XiContraintesProfesseur(), c);
    const uint32_t prof = Inserer(B->XiProfesseur(), p);
    const uint32_t autre = Enseignant(u"Autre", u"");

    const String texte90 = ExtensionDe<IOutilDuree>()->DureeEnChaine(DureeDepuisEntierSurEntier(90, 1440));
    EXPECT_EQ(TexteMaxHeuresParJour(prof), u"6");
    EXPECT_EQ(TexteMaxHeuresMatin(prof), u"*");
    EXPECT_EQ(TexteMaxHeuresApresMidi(prof), texte90);
    EXPECT_EQ(TexteMaxHeuresParJour(9999), u"");
    EXPECT_EQ(TexteMaxHeuresJourMatinApresMidi(9999), u"");

    // The variant with a number works on that teacher and puts the current one back.
    B->XiProfesseur()->Courant().Acceder(autre);
    EXPECT_EQ(TexteMaxHeuresJourMatinApresMidi(prof), u"6-*-" + texte90);
    EXPECT_EQ(B->XiProfesseur()->Courant().NumeroArticleCourant(), autre);

    B->XiProfesseur()->Courant().Acceder(prof);
    const String heure4 = B->ParametresLibelle()->GetStrHeureLibelleHoraire(H_Debut, 4);
    EXPECT_EQ(TexteJoursEcourtesAuPlusTotProfesseur(), u"2>=" + heure4);
    EXPECT_EQ(TexteJoursEcourtesProfesseur(), u"2>=" + heure4 + u"-*"); // no late places
    const String heure7 = B->ParametresLibelle()->GetStrHeureLibelleHoraire(H_Debut, 7);
    EXPECT_EQ(TexteJoursEcourtes(1, 3, true), u"1<=" + heure7); // ten places a day
    EXPECT_EQ(TexteJoursEcourtes(0, 3, false), u"*");
}

TEST_F(AidesRessources, CoursesOfStudyOfClasses) {
    const uint32_t seconde = UnMEF(u"200", u"10", 0, 31);
    const uint32_t premiere = UnMEF(u"100", u"11", 28, 0);
    const uint32_t seule = UnMEF(u"300", u"", 5, 5);
    const uint32_t classe = UneClasse();
    LierMEF(classe, premiere);
    LierMEF(classe, seconde);

    EXPECT_TRUE(ChercherMEFParCodes(u"100", u"11"));
    EXPECT_EQ(B->XiMEF()->Courant().NumeroArticleCourant(), premiere);
    EXPECT_FALSE(ChercherMEFParCodes(u"100", u"12"));
    EXPECT_TRUE(ChercherMEFParLibelleLong(u"L300"));
    EXPECT_EQ(TMEF::RemplirListeFormations(),
              (std::vector<std::pair<String, uint32_t>>{{u"L100", premiere}, {u"L200", seconde}, {u"L300", seule}}));

    std::vector<uint32_t> liees = TMEF::Liste_DeClasse(classe);
    std::sort(liees.begin(), liees.end());
    EXPECT_EQ(liees, (std::vector<uint32_t>{seconde, premiere}));
    EXPECT_EQ(TMEF::NbMEFs_DeClasse(classe), 2);
    EXPECT_TRUE(TMEF::MEFSansClasse(seule));
    EXPECT_FALSE(TMEF::MEFSansClasse(seconde));

    struct TCas {
        uint32_t MEF;
        String Code, ParClasse, Effectif;
        uint32_t EffectifMEF;
    };
    for (const TCas& c : {TCas{seconde, u"200", u"-", u"31", 31}, TCas{premiere, u"100", u"28", u"0", 0},
                          TCas{9999, u"", u"", u"", 0}}) {
        SCOPED_TRACE(c.MEF);
        EXPECT_EQ(TMEF::StrCodeMEF(c.MEF), c.Code);
        EXPECT_EQ(TMEF::StrEffectifParClasseMEF(c.MEF), c.ParClasse);
        EXPECT_EQ(TMEF::StrEffectifMEFMEF(c.MEF), c.Effectif);
        EXPECT_EQ(TMEF::EffectifMEF(c.MEF), c.EffectifMEF);
    }

    // The walk gathers the class's MEFs and puts the current MEF back.
    B->XiMEF()->Courant().Acceder(seule);
    TypeEnsembleCardinal mefs;
    EXPECT_EQ(ParcourirMEFsDeLaClasse(classe, AjouterMEFCourant, &mefs), 0);
    EXPECT_EQ(mefs.GetItems(), liees);
    EXPECT_EQ(B->XiMEF()->Courant().NumeroArticleCourant(), seule);
    // A non-zero result stops it.
    int32_t appels = 0;
    EXPECT_EQ(ParcourirMEFsDeLaClasse(
                  classe, [](TBaseXiBrv*, void* AData) { return ++*static_cast<int32_t*>(AData) * 7; }, &appels),
              7);
    EXPECT_EQ(appels, 1);
}

TEST_F(AidesRessources, ClassesByNameLevelAndDivision) {
    TypeDivisionGEP division{};
    division.Nom = u"3EME-A";
    const uint32_t numeroDivision = Inserer(B->XiDivisionGEP(), division);
    const uint32_t a = UneClasse(), b = UneClasse();
    TypeClasse ca = B->XiClasse()->GetArticleExistant(a)->Contenu();
    ca.NumeroNiveau = 4;
    ca.Effectif = 27;
    ca.NumeroDivisionGEP = numeroDivision;
    ca.NomDivisionGEP = u"ancien";
    B->XiClasse()->ModifierArticleSansControle(a, ca);
    TypeClasse cb = B->XiClasse()->GetArticleExistant(b)->Contenu();
    cb.NomDivisionGEP = u"saisi";

    uint32_t trouvee = 0;
    EXPECT_TRUE(TClasse::ClasseDeNomExiste(ca.Nom, trouvee));
    EXPECT_EQ(trouvee, a);
    EXPECT_FALSE(TClasse::ClasseDeNomExiste(u"nulle part", trouvee));
    EXPECT_EQ(TClasse::EnsembleClassesDuNiveau(4).GetItems(), (std::vector<uint32_t>{a}));
    EXPECT_TRUE(TClasse::EnsembleClassesDuNiveau(0).Contains(b));
    EXPECT_EQ(TClasse::EffectifSaisi(a), 27u);
    EXPECT_EQ(TClasse::EffectifSaisi(9999), 0u);
    EXPECT_EQ(TClasse::DeDivisionGEP(numeroDivision), a);
    EXPECT_EQ(TClasse::DeDivisionGEP(numeroDivision + 1), 0u);
    EXPECT_EQ(TClasse::StrNomDivisionGEP(ca), u"3EME-A");
    EXPECT_EQ(TClasse::StrNomDivisionGEP(cb), u"saisi");
    EXPECT_TRUE(ChercherClasseParDivisionGEP(numeroDivision));
    EXPECT_EQ(NomClasseCourante(), ca.Nom);
    EXPECT_GE(NombreClassesBase(), 2);
}

} // namespace
