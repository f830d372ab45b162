// The links of an existing base to the mirror re-established: kept while they match, moved to
// the matching mirror row, removed when none matches; a second run changes nothing.

#include "declarations/classes/ServicesClasses.h"
#include "declarations/mirrors/ServiceRelationMatiereMatiereGEP.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "exchange/nationalbuild/CorrespondancesGEP.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "exchange/nationalbuild/tests/MiroirsGEPEssai.h"
#include "tables/common/ServicesBase.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Site.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

TEST(CorrespondancesGEP, DisciplinesAndMEFFollowTheMirrorAndTwiceChangesNothing) {
    TBaseMiroirsEssai B;
    TBaseXiBrv* b = B.Base();
    const uint32_t maths = B.Discipline(u"L1300"), lettres = B.Discipline(u"L0202");
    const auto discipline = [&](const char16_t* ANom, uint32_t AMiroir) {
        uint32_t n = 0;
        B.Service<IServiceDiscipline>()->Creer(ANom, ANom, n);
        if (AMiroir) B.Service<IServiceDiscipline>()->ModifierDisciplineGEP(n, AMiroir);
        return n;
    };
    const uint32_t gardee = discipline(u"L1300", maths);
    const uint32_t deplacee = discipline(u"l0202", maths); // linked to a mirror of another name
    const uint32_t sansMiroir = discipline(u"L7777", lettres);

    const uint32_t mef3 = B.MEF(u"10310019110", 0), mef4 = B.MEF(u"10210019110", 0);
    const auto mef = [&](const char16_t* ACode, uint32_t AMiroir) {
        TypeMEF m;
        b->XiMEF()->RemplirArticleDefaut(m);
        m.Code = m.Matricule = ACode;
        m.Libelle = ACode;
        uint32_t n = 0;
        B.Service<IServiceMEF>()->CreerSurModele(m, n);
        if (AMiroir) B.Service<IServiceMEF>()->ModifierMEFGEP(n, AMiroir);
        return n;
    };
    const uint32_t mefGarde = mef(u"10310019110", mef3);
    const uint32_t mefLie = mef(u"10210019110", 0);
    const uint32_t mefPerdu = mef(u"99999999999", mef4);

    const auto liens = [&] {
        std::vector<uint32_t> l;
        for (const uint32_t d : {gardee, deplacee, sansMiroir})
            l.push_back(b->XiDiscipline()->GetArticleExistant(d)->Contenu().NumeroDisciplineGEP);
        for (const uint32_t m : {mefGarde, mefLie, mefPerdu})
            l.push_back(b->XiMEF()->GetArticleExistant(m)->Contenu().NumeroMEFGEP);
        return l;
    };
    CorrespondancesDisciplines(b);
    CorrespondancesMEF(b);
    const std::vector<uint32_t> premiers = liens();
    EXPECT_EQ(premiers, (std::vector<uint32_t>{maths, lettres, 0, mef3, mef4, 0}));

    CorrespondancesDisciplines(b);
    CorrespondancesMEF(b);
    EXPECT_EQ(liens(), premiers);
    EXPECT_FALSE(b->EnTransaction());
}

// Teachers, subjects and classes of a base built earlier, against a mirror imported anew: each
// finds its mirror row by its link, its former link or its name; the second run keeps every link.
TEST(CorrespondancesGEP, TeachersSubjectsAndClassesFindTheirMirrorAndTwiceKeepsTheLinks) {
    TBaseMiroirsEssai B;
    TBaseXiBrv* b = B.Base();
    TBaseEnServiceEssai enService(b, 7);
    ASSERT_TRUE(SetEtablissementATraiter(B.Principal));
    const uint32_t maths = B.Discipline(u"L1300");
    uint32_t disciplineMaths = 0;
    B.Service<IServiceDiscipline>()->Creer(u"L1300", u"MATHEMATIQUES", disciplineMaths);
    B.Service<IServiceDiscipline>()->ModifierDisciplineGEP(disciplineMaths, maths);
    const auto professeurGEP = [&](const char16_t* AIndividu, const char16_t* ANom, uint32_t ASexe) {
        const uint32_t n = B.Professeur(AIndividu, B.Principal, maths);
        TypeProfesseurGEP p = b->XiProfesseurGEP()->GetArticleExistant(n)->Contenu();
        p.Nom = ANom;
        p.Prenom = u"Anne";
        p.Sexe = ASexe;
        b->XiProfesseurGEP()->ModifierArticle(n, p);
        return n;
    };
    const auto professeur = [&](const char16_t* ANom) {
        uint32_t n = 0;
        B.Service<IServiceProfesseur>()->Creer(ANom, u"Anne", n);
        return n;
    };
    TXiRelationProfesseurProfesseurGEP* liensProfs = b->XiRelationProfesseurProfesseurGEP();
    const uint32_t lieGEP = professeurGEP(u"100", u"MARTIN", 2), lie = professeur(u"MARTIN");
    const uint32_t homonymeGEP = professeurGEP(u"200", u"DURAND", 1), homonyme = professeur(u"DURAND");
    // A link that lost its mirror teacher when the mirror was emptied keeps the individual number.
    const uint32_t ancienGEP = professeurGEP(u"300", u"PETIT", 2), ancien = professeur(u"PETIT-RENOMME");
    const uint32_t seul = professeur(u"SEUL");
    for (const auto& lien : {std::tuple{lie, lieGEP, u"100"}, std::tuple{ancien, 0u, u"300"},
                             std::tuple{seul, 0u, u"999"}})
        TBaseMiroirsEssai::Ligne<TypeRelationProfesseurProfesseurGEP>(liensProfs, [&](auto& l) {
            l.NumeroProfesseur = std::get<0>(lien);
            l.NumeroProfesseurGEP = std::get<1>(lien);
            l.NumeroIndividuGEP = std::get<2>(lien);
        });

    const auto matiereGEP = [&](const char16_t* ACode, const char16_t* ALibelle) {
        return TBaseMiroirsEssai::Ligne<TypeMatiereGEP>(b->XiMatiereGEP(), [&](auto& m) {
            m.Code = m.Matricule = ACode;
            m.Libelle = ALibelle;
            m.NumeroEtablissementBase = B.Principal;
        });
    };
    const uint32_t mathsGEP = matiereGEP(u"0613", u"MATHS"), latinGEP = matiereGEP(u"0100", u"LATIN");
    uint32_t mathsBase = 0;
    B.Service<IServiceMatiere>()->Creer(u"MATHEMATIQUES", u"0613", 0, TColor(255), false, true, mathsBase);

    const uint32_t troisiemeA = B.Division(u"3A", B.Principal), troisiemeB = B.Division(u"3B", B.Principal);
    const uint32_t partie = B.Division(u"3A1", B.Principal);
    TypeDivisionGEP d = b->XiDivisionGEP()->GetArticleExistant(partie)->Contenu();
    d.Partie = true;
    b->XiDivisionGEP()->ModifierArticle(partie, d);
    B.Division(u"4C", B.Principal); // no class: counted
    const auto classe = [&](const char16_t* ANom) {
        uint32_t n = 0;
        B.Service<IServiceClasse>()->Creer(ANom, false, n);
        TypeClasse c = b->XiClasse()->GetArticleExistant(n)->Contenu();
        c.NumeroEtablissementBase = B.Principal;
        b->XiClasse()->ModifierArticle(n, c);
        return n;
    };
    const uint32_t classe3A = classe(u"3A");
    // "3B" is another class's division name: the class named 3B is not given that division.
    const uint32_t classe3B = classe(u"3B"), renommee = classe(u"TROISIEME B");
    TypeClasse r = b->XiClasse()->GetArticleExistant(renommee)->Contenu();
    r.NomDivisionGEP = u"3B";
    b->XiClasse()->ModifierArticle(renommee, r);
    TypeClasse c3B = b->XiClasse()->GetArticleExistant(classe3B)->Contenu();
    c3B.NumeroDivisionGEP = troisiemeA; // a wrong link, removed
    b->XiClasse()->ModifierArticle(classe3B, c3B);

    TRecuperationGEP& rec = RecuperationGEP();
    const TRecuperationGEP avant = rec;
    rec.Mode = {MRG_EtablirCorrespondances};
    rec.EtablissementsATraiter.reset();
    const auto liensDe = [&] {
        std::vector<uint32_t> l;
        for (const uint32_t p : {lie, homonyme, ancien, seul})
            l.push_back(liensProfs->ProfesseurGEPDEtablissement(p, B.Principal));
        l.push_back(uint32_t(liensProfs->NombreArticles()));
        l.push_back(b->XiRelationMatiereMatiereGEP()->MatiereGEPDEtablissement(mathsBase, B.Principal));
        l.push_back(b->XiRelationMatiereMatiereGEP()->MatiereDeMatiereGEP(latinGEP) != 0);
        for (const uint32_t c : {classe3A, classe3B, renommee})
            l.push_back(b->XiClasse()->GetArticleExistant(c)->Contenu().NumeroDivisionGEP);
        l.push_back(uint32_t(rec.NombreClassesSansCorrespondant));
        return l;
    };
    EtablirCorrespondances(b, true);
    const std::vector<uint32_t> premiers = liensDe();
    EXPECT_EQ(premiers, (std::vector<uint32_t>{lieGEP, homonymeGEP, ancienGEP, 0, 3, mathsGEP, 1, troisiemeA, 0,
                                               troisiemeB, 1}));
    const TypeProfesseur& durand = b->XiProfesseur()->GetArticleExistant(homonyme)->Contenu();
    EXPECT_EQ(durand.NumeroCivilite, ChercherParOrigine(b->XiCivilite()->IndexOrigine, OCC_Pre_Monsieur))
        << "found by name: the civility of the mirror";
    EXPECT_EQ(durand.NumeroDiscipline, disciplineMaths);
    const uint32_t latin = b->XiRelationMatiereMatiereGEP()->MatiereDeMatiereGEP(latinGEP);
    EXPECT_EQ(b->XiMatiere()->GetArticleExistant(latin)->Contenu().CouleurMatiere, TColor(12632256));
    EXPECT_TRUE(b->XiDivisionGEP()->GetArticleExistant(troisiemeA)->Contenu().Traite);

    const uint32_t matieres = b->XiMatiere()->NombreArticles();
    EtablirCorrespondances(b, true);
    EXPECT_EQ(liensDe(), premiers);
    EXPECT_EQ(b->XiMatiere()->NombreArticles(), matieres);
    EXPECT_FALSE(b->EnTransaction());
    rec = avant;
}

// A course keeps an election modality the national relations give its classes' divisions, takes the
// smallest of those common to all of them when its own is not one, else the smallest of any.
TEST(CorrespondancesGEP, CoursesTakeAModalityTheirDivisionsMEFGive) {
    TBaseMiroirsEssai B;
    TBaseXiBrv* b = B.Base();
    TBaseEnServiceEssai enService(b, 7);
    ASSERT_TRUE(SetEtablissementATraiter(B.Principal));
    const uint32_t matiereGEP = TBaseMiroirsEssai::Ligne<TypeMatiereGEP>(b->XiMatiereGEP(), [&](auto& m) {
        m.Code = m.Matricule = m.Libelle = u"0613";
        m.NumeroEtablissementBase = B.Principal;
    });
    uint32_t matiere = 0, lien = 0;
    B.Service<IServiceMatiere>()->Creer(u"MATHS", u"0613", 0, TColor(255), false, true, matiere);
    B.Service<IServiceRelationMatiereMatiereGEP>()->Creer(matiere, matiereGEP, u"0613", u"0613", lien);
    // Each class's division, in a MEF of its own with the modalities given.
    const auto classe = [&](const char16_t* ANom, std::initializer_list<TypeModaliteDElection> AModalites) {
        const uint32_t division = B.Division(ANom, B.Principal), mef = B.MEF(ANom, 0);
        TBaseMiroirsEssai::Ligne<TypeRelationDivisionMEFGEP>(b->XiRelationDivisionMEFGEP(), [&](auto& l) {
            l.NumeroDivision = division;
            l.NumeroMEF = mef;
        });
        for (const TypeModaliteDElection m : AModalites)
            TBaseMiroirsEssai::Ligne<TypeRelationMatiereMEFGEP>(b->XiRelationMatiereMEFGEP(), [&](auto& r) {
                r.NumeroMatiereGEP = matiereGEP;
                r.NumeroMEFGEP = mef;
                r.ModaliteDElection = m;
            });
        uint32_t n = 0;
        B.Service<IServiceClasse>()->Creer(ANom, false, n);
        B.Service<IServiceClasse>()->ModifierDivisionGEP(n, division, true);
        return n;
    };
    const uint32_t a = classe(u"3A", {Facultative, Extra}), c = classe(u"3B", {Obligatoire, Extra});
    const uint32_t d = classe(u"3C", {Facultative, Normale});
    const auto cours = [&](TypeModaliteDElection AModalite, std::initializer_list<uint32_t> AClasses) {
        TypeCours k;
        b->XiCours()->RemplirArticleDefaut(k);
        k.NumeroSite = b->XiSite()->NumeroSitePrincipal();
        k.NumeroMatiere = matiere;
        k.ModaliteDElection = AModalite;
        const uint32_t n = b->XiCours()->CreerArticle(k);
        k.NumeroCoursPere = n;
        b->XiCours()->ModifierArticle(n, k);
        for (const uint32_t classe : AClasses) {
            TypeRelationCoursRessource r;
            b->XiRelationCoursRessource()->RemplirArticleDefaut(r);
            r.NumeroCours = n;
            r.NumeroRessource = classe;
            r.GenreRessource = Classe;
            b->XiRelationCoursRessource()->CreerArticle(r);
        }
        return n;
    };
    struct Cas {
        const char* Nom;
        uint32_t Cours;
        TypeModaliteDElection Attendue;
    };
    const Cas cas[] = {
        {"its own is common: kept", cours(Extra, {a, c}), Extra},
        {"not common: the smallest common", cours(Facultative, {a, c}), Extra},
        {"none common: the smallest of all", cours(Sans, {c, d}), Obligatoire},
        {"none common, its own among them: kept", cours(Normale, {c, d}), Normale},
    };
    ModalitesDElectionDesCours(b);
    for (const Cas& k : cas)
        EXPECT_EQ(b->XiCours()->GetArticleExistant(k.Cours)->Contenu().ModaliteDElection, k.Attendue) << k.Nom;
    EXPECT_FALSE(b->EnTransaction());
}

} // namespace
