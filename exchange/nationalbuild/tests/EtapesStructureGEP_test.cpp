// The structure steps of the build over a mirror filled by the test: the disciplines in use become
// the base's, linked to the mirror's; the modalities are handed over.

#include "declarations/classes/ServicesClasses.h"
#include "declarations/references/ServicesReferences.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "exchange/nationalbuild/EtapesStructureGEP.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "exchange/nationalbuild/TablesTemporairesProf.h"
#include "exchange/nationalbuild/tests/MiroirsGEPEssai.h"
#include "tables/common/ServicesBase.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(EtapesStructureGEP, DisciplinesInUseBecomeTheBasesLinkedToTheMirror) {
    TBaseMiroirsEssai B;
    TBaseXiBrv* b = B.Base();
    const uint32_t maths = B.Discipline(u"L1300", u"MATHEMATIQUES");
    const uint32_t lettres = B.Discipline(u"L0202", u"LETTRES MODERNES");
    const uint32_t libre = B.Discipline(u"L9999", u"SANS EMPLOI");
    B.Professeur(u"P1", B.Principal, maths);
    CreerTablesTemporairesProf();
    TypeInfosProfTemp infos{};
    infos.NumeroProfGEP = 1;
    infos.NomDisciplineGEP = u"LETTRES MODERNES"; // named by a teacher of the structure import only
    XiInfosProfTemp()->CreerArticle(infos);

    EXPECT_EQ(ConstruireDisciplinesGEP(b), 2u);
    for (const auto& [miroir, code, libelle] : {std::tuple{maths, u"L1300", u"MATHEMATIQUES"},
                                                std::tuple{lettres, u"L0202", u"LETTRES MODERNES"}}) {
        const uint32_t discipline = b->XiDiscipline()->ChercherParDisciplineGEP(miroir);
        ASSERT_NE(discipline, 0u) << ToUtf8(String(code));
        const TypeDiscipline& d = b->XiDiscipline()->GetArticleExistant(discipline)->Contenu();
        EXPECT_EQ(d.Nom, code);
        EXPECT_EQ(d.Libelle, libelle);
    }
    EXPECT_EQ(b->XiDiscipline()->ChercherParDisciplineGEP(libre), 0u);
    // Run again: the disciplines made stay alone.
    const uint32_t disciplines = b->XiDiscipline()->NombreArticles();
    EXPECT_EQ(ConstruireDisciplinesGEP(b), 0u);
    EXPECT_EQ(b->XiDiscipline()->NombreArticles(), disciplines);
    LibererTablesTemporairesProf();
    EXPECT_FALSE(b->EnTransaction());
}

TEST(EtapesStructureGEP, ModalitiesAreHandedToTheBase) {
    TBaseMiroirsEssai B;
    TBaseXiBrv* b = B.Base();
    const uint32_t option = B.Modalite(u"O");
    TransfererModalitesGEP(b);
    const uint32_t modalite = b->XiModalite()->ChercherModaliteParCode(u"O");
    ASSERT_NE(modalite, 0u);
    EXPECT_EQ(b->XiModalite()->GetArticleExistant(modalite)->Contenu().NumeroModaliteGEP, option);
}

TEST(EtapesStructureGEP, MirrorMEFBecomeTheBasesOncePerCodes) {
    TBaseMiroirsEssai B;
    TBaseXiBrv* b = B.Base();
    const uint32_t troisieme = B.MEF(u"10310019110", 0);
    TypeMEFGEP m = b->XiMEFGEP()->GetArticleExistant(troisieme)->Contenu();
    m.Code2 = u"A";
    m.Libelle = u"3EME";
    m.LibelleLong = u"3EME";
    m.Effectif = 28;
    b->XiMEFGEP()->ModifierArticle(troisieme, m);
    const uint32_t autre = B.MEF(u"10310019111", 0);

    TRecuperationGEP& r = RecuperationGEP();
    const TRecuperationGEP avant = r;
    r.Mode = {MRG_ImporterEleves};
    r.NouveauxMEFGEP.clear();
    EXPECT_EQ(ConstruireMEFGEP(b), 2u);
    const uint32_t mef = b->XiMEF()->ChercherParMEFGEP(troisieme);
    ASSERT_NE(mef, 0u);
    const TypeMEF& t = b->XiMEF()->GetArticleExistant(mef)->Contenu();
    EXPECT_EQ(t.Code, u"10310019110");
    EXPECT_EQ(t.Code2, u"A");
    EXPECT_EQ(t.Libelle, u"3EME");
    EXPECT_EQ(t.EffectifMEF, 28u);
    EXPECT_EQ(r.NouveauxMEFGEP, (std::set<uint32_t>{troisieme, autre})) << "a pupil run notes what it made";

    // Codes the base already holds make nothing; a construction notes nothing.
    r.Mode = {MRG_ConstruireBase};
    r.NouveauxMEFGEP.clear();
    EXPECT_EQ(ConstruireMEFGEP(b), 0u);
    EXPECT_TRUE(r.NouveauxMEFGEP.empty());
    r = avant;
}

TEST(EtapesStructureGEP, DivisionsOfTheEstablishmentsProcessedBecomeClasses) {
    TBaseMiroirsEssai B;
    TBaseXiBrv* b = B.Base();
    const uint32_t troisiemeA = B.Division(u"3A", B.Principal);
    const uint32_t troisiemeB = B.Division(u"  3B", B.Principal);
    const uint32_t partie = B.Division(u"3A1", B.Principal);
    TypeDivisionGEP d = b->XiDivisionGEP()->GetArticleExistant(partie)->Contenu();
    d.Partie = true;
    b->XiDivisionGEP()->ModifierArticle(partie, d);
    const uint32_t ailleurs = B.Division(u"4C", B.Autre);
    // A class of the name of a division already there takes it.
    uint32_t existante = 0;
    B.Service<IServiceClasse>()->Creer(u"3B", false, existante);

    TRecuperationGEP& r = RecuperationGEP();
    const TRecuperationGEP avant = r;
    r.EtablissementsATraiter = std::vector<uint32_t>{B.Principal};
    r.CorrespondanceDivisionClasse.clear();
    EXPECT_EQ(ConstruireClassesGEP(b), 1u);

    const uint32_t classe3A = b->XiClasse()->ChercherParNom(u"3A");
    ASSERT_NE(classe3A, 0u);
    const TypeClasse& c = b->XiClasse()->GetArticleExistant(classe3A)->Contenu();
    EXPECT_EQ(c.NumeroDivisionGEP, troisiemeA);
    EXPECT_EQ(c.NumeroEtablissementBase, B.Principal);
    EXPECT_TRUE(c.EstExtrait);
    const TypeClasse& e = b->XiClasse()->GetArticleExistant(existante)->Contenu();
    EXPECT_EQ(e.NumeroDivisionGEP, troisiemeB);
    EXPECT_EQ(e.NumeroEtablissementBase, B.Principal);
    EXPECT_EQ(r.CorrespondanceDivisionClasse,
              (std::map<uint32_t, uint32_t>{{troisiemeA, classe3A}, {troisiemeB, existante}}));
    EXPECT_EQ(b->XiClasse()->ChercherParNom(u"3A1"), 0u) << "a class part never becomes a class";
    EXPECT_EQ(b->XiClasse()->ChercherParNom(u"4C"), 0u) << "an establishment not processed";
    EXPECT_TRUE(b->XiDivisionGEP()->GetArticleExistant(troisiemeA)->Contenu().Traite);
    EXPECT_FALSE(b->XiDivisionGEP()->GetArticleExistant(ailleurs)->Contenu().Traite);

    // The classes take the MEF of their divisions once both are in the base.
    const uint32_t mefGEP = B.MEF(u"10310019110", 0);
    for (const uint32_t division : {troisiemeA, ailleurs})
        TBaseMiroirsEssai::Ligne<TypeRelationDivisionMEFGEP>(b->XiRelationDivisionMEFGEP(), [&](auto& l) {
            l.NumeroDivision = division;
            l.NumeroMEF = mefGEP;
        });
    EXPECT_EQ(ConstruireRelationsClasseMEFGEP(b), 0u) << "no base MEF yet";
    ASSERT_EQ(ConstruireMEFGEP(b), 1u);
    EXPECT_EQ(ConstruireRelationsClasseMEFGEP(b), 1u) << "the division of the other establishment left out";
    EXPECT_EQ(ConstruireRelationsClasseMEFGEP(b), 0u) << "made once";
    EXPECT_FALSE(b->EnTransaction());
    r = avant;
}

TEST(EtapesStructureGEP, TeachersFoundByNameHomonymsNamedWithADigit) {
    TBaseMiroirsEssai B;
    TBaseXiBrv* b = B.Base();
    const String long30 = u"DE LA TOUR DU PIN CHAMBLY MONT"; // 30 characters
    const auto professeur = [&](const String& ANom, const String& AIndividu, uint32_t AEtablissement) {
        const uint32_t n = B.Professeur(AIndividu, AEtablissement, 0);
        TypeProfesseurGEP p = b->XiProfesseurGEP()->GetArticleExistant(n)->Contenu();
        p.Nom = ANom;
        p.Prenom = u"Anne";
        p.Sexe = 2;
        b->XiProfesseurGEP()->ModifierArticle(n, p);
        return n;
    };
    const uint32_t martin = professeur(u"MARTIN", u"100", B.Principal);
    const uint32_t homonyme = professeur(u"MARTIN", u"200", B.Principal);
    // The teacher an earlier build made for the same individual.
    uint32_t existant = 0;
    B.Service<IServiceProfesseur>()->Creer(u"MARTIN", u"Anne", existant);
    TypeProfesseur e = b->XiProfesseur()->GetArticleExistant(existant)->Contenu();
    e.NumeroIndividu = u"100";
    b->XiProfesseur()->ModifierArticle(existant, e);
    const uint32_t longNom = professeur(long30 + u"-ETENDU", u"300", B.Principal);
    const uint32_t longHomonyme = professeur(long30, u"400", B.Principal);
    const uint32_t ailleurs = professeur(u"DURAND", u"500", B.Autre);

    TRecuperationGEP& r = RecuperationGEP();
    const TRecuperationGEP avant = r;
    r.EtablissementsATraiter = std::vector<uint32_t>{B.Principal};
    EXPECT_EQ(ConstruireProfesseursGEP(b), 3u);
    const auto nomDe = [&](uint32_t AMiroir) {
        const uint32_t n = b->XiRelationProfesseurProfesseurGEP()->ProfesseurDeProfesseurGEP(AMiroir);
        return n == 0 ? String() : b->XiProfesseur()->GetArticleExistant(n)->Contenu().Nom;
    };
    EXPECT_EQ(nomDe(martin), u"MARTIN");
    EXPECT_EQ(nomDe(homonyme), u"MARTIN1");
    EXPECT_EQ(b->XiRelationProfesseurProfesseurGEP()->ProfesseurDeProfesseurGEP(martin), existant)
        << "the same individual number is the same teacher";
    EXPECT_EQ(nomDe(longNom), long30) << "cut to 30 characters";
    EXPECT_EQ(nomDe(longHomonyme), long30.substr(0, 28) + u"1" + long30.substr(29));
    EXPECT_EQ(nomDe(ailleurs), u"");
    const uint32_t p = b->XiRelationProfesseurProfesseurGEP()->ProfesseurDeProfesseurGEP(martin);
    const TypeProfesseur& t = b->XiProfesseur()->GetArticleExistant(p)->Contenu();
    EXPECT_TRUE(t.EstExtrait);
    EXPECT_EQ(t.NumeroIndividu, u"100");
    const uint32_t madame = b->XiRelationProfesseurProfesseurGEP()->ProfesseurDeProfesseurGEP(homonyme);
    EXPECT_EQ(b->XiProfesseur()->GetArticleExistant(madame)->Contenu().NumeroCivilite,
              ChercherParOrigine(b->XiCivilite()->IndexOrigine, OCC_Pre_Madame));
    EXPECT_TRUE(b->XiProfesseurGEP()->GetArticleExistant(martin)->Contenu().Traite);
    EXPECT_FALSE(b->XiProfesseurGEP()->GetArticleExistant(ailleurs)->Contenu().Traite);
    EXPECT_FALSE(b->EnTransaction());
    r = avant;
}

TEST(EtapesStructureGEP, TeachersTakeWhatTheStructureFileSaidOfThemBeyondTheMirror) {
    TBaseMiroirsEssai B;
    TBaseXiBrv* b = B.Base();
    uint32_t grade = 0, lettres = 0, existant = 0;
    B.Service<IServiceGrade>()->Creer(u"CERTIFIE", grade);
    B.Service<IServiceDiscipline>()->Creer(u"L0202", u"LETTRES MODERNES", lettres);
    const uint32_t dupont = B.Professeur(u"DUPONT", B.Principal, 0);
    const uint32_t durand = B.Professeur(u"DURAND", B.Principal, 0);
    // DURAND is in the base already, with an address the structure file does not give.
    B.Service<IServiceProfesseur>()->Creer(u"DURAND", u"", existant);
    TypeProfesseur e = b->XiProfesseur()->GetArticleExistant(existant)->Contenu();
    e.NumeroIndividu = u"DURAND";
    b->XiProfesseur()->ModifierArticle(existant, e);
    TypeCoordonnees adresse;
    b->XiProfesseur()->GetCoordonnees(existant, adresse);
    adresse.Adresse1 = u"1 RUE HAUTE";
    B.Service<IServiceProfesseur>()->ModifierCoordonnees(existant, adresse);
    CreerTablesTemporairesProf();
    TypeGradeProfTemp g{u"CERTIFIE", 7};
    XiGradeProfTemp()->CreerArticle(g);
    TypeInfosProfTemp infos{};
    infos.NumeroProfGEP = dupont;
    infos.NomJeuneFille = u"MARTIN";
    infos.Adresse1 = u"2 RUE BASSE";
    infos.Tel1 = u"0102030405";
    infos.CodeGrade = 7;
    infos.NomDisciplineGEP = u"L0202";
    infos.Apport = TypeDuree(18.0 / 24);
    infos.DateNaissance = EncodeDate(1980, 5, 4).Valeur;
    XiInfosProfTemp()->CreerArticle(infos);
    TypeInfosProfTemp rien{};
    rien.NumeroProfGEP = durand;
    rien.NomJeuneFille = u"DURAND"; // the mirror's own name: no maiden name
    XiInfosProfTemp()->CreerArticle(rien);

    TRecuperationGEP& r = RecuperationGEP();
    const TRecuperationGEP avant = r;
    r.EtablissementsATraiter = std::vector<uint32_t>{B.Principal};
    ConstruireProfesseursGEP(b);
    const uint32_t p = b->XiRelationProfesseurProfesseurGEP()->ProfesseurDeProfesseurGEP(dupont);
    ASSERT_NE(p, 0u);
    const TypeProfesseur t = b->XiProfesseur()->GetArticleExistant(p)->Contenu();
    EXPECT_EQ(t.NomJeuneFille, u"MARTIN");
    EXPECT_EQ(t.NumeroGrade, grade);
    EXPECT_EQ(t.NumeroDisciplineRecrut, lettres);
    EXPECT_EQ(t.NumeroDiscipline, lettres) << "a teacher without discipline takes the recruitment one";
    EXPECT_TRUE(t.QuotiteService == TypeDuree(18.0 / 24));
    EXPECT_EQ(t.DateNaissance.Valeur, EncodeDate(1980, 5, 4).Valeur);
    TypeCoordonnees c;
    b->XiProfesseur()->GetCoordonnees(p, c);
    EXPECT_EQ(c.Adresse1, u"2 RUE BASSE");
    EXPECT_EQ(c.TelephoneFixe, u"0102030405");
    EXPECT_EQ(b->XiRelationProfesseurProfesseurGEP()->ProfesseurDeProfesseurGEP(durand), existant);
    EXPECT_EQ(b->XiProfesseur()->GetArticleExistant(existant)->Contenu().NomJeuneFille, u"");
    b->XiProfesseur()->GetCoordonnees(existant, c);
    EXPECT_EQ(c.Adresse1, u"1 RUE HAUTE") << "what the file leaves blank stays";
    LibererTablesTemporairesProf();
    EXPECT_FALSE(b->EnTransaction());
    r = avant;
}

TEST(EtapesStructureGEP, SubjectsOfTheEstablishmentFoundOrMadeAndLinked) {
    TBaseMiroirsEssai B;
    TBaseXiBrv* b = B.Base();
    TBaseEnServiceEssai enService(b, 7);
    ASSERT_TRUE(SetEtablissementATraiter(B.Principal));
    const auto matiereGEP = [&](const char16_t* ACode, const char16_t* ALibelle, const char16_t* ALong,
                                uint32_t AEtab) {
        return TBaseMiroirsEssai::Ligne<TypeMatiereGEP>(b->XiMatiereGEP(), [&](auto& m) {
            m.Code = m.Matricule = ACode;
            m.Libelle = ALibelle;
            m.LibelleLong = ALong;
            m.NumeroEtablissementBase = AEtab;
        });
    };
    const uint32_t maths = matiereGEP(u"0613", u"MATHS", u"MATHEMATIQUES", B.Principal);
    const uint32_t sansLibelle = matiereGEP(u"0201", u"", u"FRANCAIS", B.Principal);
    const uint32_t ailleurs = matiereGEP(u"0100", u"LATIN", u"LATIN", B.Autre);
    uint32_t existante = 0;
    B.Service<IServiceMatiere>()->Creer(u"MATHS", u"0613", 0, TColor(255), false, true, existante);

    EXPECT_EQ(ConstruireMatieresGEP(b), 1u);
    TXiRelationMatiereMatiereGEP* liens = b->XiRelationMatiereMatiereGEP();
    EXPECT_EQ(liens->MatiereDeMatiereGEP(maths), existante);
    const uint32_t francais = b->XiMatiere()->ChercherParLibelleEtCode(u"FRANCAIS", u"0201");
    ASSERT_NE(francais, 0u) << "made under its long label";
    EXPECT_EQ(liens->MatiereDeMatiereGEP(sansLibelle), francais);
    const TypeMatiere& f = b->XiMatiere()->GetArticleExistant(francais)->Contenu();
    EXPECT_EQ(f.CouleurMatiere, TColor(12632256));
    EXPECT_TRUE(f.EstExtraite);
    EXPECT_EQ(liens->MatiereDeMatiereGEP(ailleurs), 0u);
    EXPECT_TRUE(b->XiMatiereGEP()->GetArticleExistant(maths)->Contenu().Traite);
    EXPECT_FALSE(b->XiMatiereGEP()->GetArticleExistant(ailleurs)->Contenu().Traite);
    // Run again: nothing more.
    const uint32_t nombreLiens = liens->NombreArticles();
    EXPECT_EQ(ConstruireMatieresGEP(b), 0u);
    EXPECT_EQ(liens->NombreArticles(), nombreLiens);
    EXPECT_FALSE(b->EnTransaction());
}

// The subject-MEF relations of the national data, then their durations adjusted to the services
// that teach the MEF's classes, over one class of one MEF.
TEST(EtapesStructureGEP, SubjectMEFRelationsAndTheirDurationsFromTheServices) {
    TBaseMiroirsEssai B;
    TBaseXiBrv* b = B.Base();
    TBaseEnServiceEssai enService(b, 7);
    ASSERT_TRUE(SetEtablissementATraiter(B.Principal));
    const int32_t P = b->ParametresGrille()->DureePlaceEnMinutes();
    ASSERT_GT(P, 0);
    // National durations are half places.
    const auto minutes = [&](TypeDuree ADuree) { return DureeFoisEntierArrondi(ADuree, 1440) * 2 / P; };
    const auto matiereGEP = [&](const char16_t* ACode, uint32_t AEtab) {
        return TBaseMiroirsEssai::Ligne<TypeMatiereGEP>(b->XiMatiereGEP(), [&](auto& m) {
            m.Code = m.Matricule = m.Libelle = ACode;
            m.NumeroEtablissementBase = AEtab;
        });
    };
    const uint32_t division = B.Division(u"3A", B.Principal);
    const uint32_t partie = B.Division(u"3A1", B.Principal);
    TypeDivisionGEP d = b->XiDivisionGEP()->GetArticleExistant(partie)->Contenu();
    d.Partie = true;
    b->XiDivisionGEP()->ModifierArticle(partie, d);
    const uint32_t groupe = TBaseMiroirsEssai::Ligne<TypeGroupeGEP>(b->XiGroupeGEP(), [&](auto& g) {
        g.Nom = u"3A_LAT";
        g.NumeroEtablissementBase = B.Principal;
    });
    for (const auto& lien : {std::pair{tgr_ClassePartie, division}, std::pair{tgr_GroupeComposante, groupe}})
        TBaseMiroirsEssai::Ligne<TypeRelationGroupeDivisionGEP>(b->XiRelationGroupeDivisionGEP(), [&](auto& l) {
            l.GenreRelationRessourceGEP = lien.first;
            l.NumeroGroupe = lien.second;
            l.NumeroDivision = partie;
        });
    const uint32_t mefGEP = B.MEF(u"10310019110", 0);
    TBaseMiroirsEssai::Ligne<TypeRelationDivisionMEFGEP>(b->XiRelationDivisionMEFGEP(), [&](auto& l) {
        l.NumeroDivision = division;
        l.NumeroMEF = mefGEP;
    });

    // Step by step: national S, Mn, Mx, D -> base minimum, maximum, class and split durations.
    struct Cas {
        const char16_t* Code;
        uint32_t S, Mn, Mx, D;
        int32_t Min, Max, Classe, Dedoublee;
    };
    const Cas cas[] = {
        {u"0613", 8, 2, 9, 2, 8, 8, 6, 2},    // a service duration fixes the three
        {u"0201", 0, 6, 4, 1, 4, 4, 4, 1},    // else the smaller of the national minimum and maximum
        {u"0100", 0, 3, 5, 0, 3, 5, 3, 0},
    };
    std::vector<uint32_t> miroirs;
    for (const Cas& c : cas) {
        miroirs.push_back(matiereGEP(c.Code, B.Principal));
        TBaseMiroirsEssai::Ligne<TypeRelationMatiereMEFGEP>(b->XiRelationMatiereMEFGEP(), [&](auto& r) {
            r.NumeroMatiereGEP = miroirs.back();
            r.NumeroMEFGEP = mefGEP;
            r.DureeService = c.S;
            r.DureeMinimum = c.Mn;
            r.DureeMaximum = c.Mx;
            r.DureeDedoublee = c.D;
            r.ModaliteDElection = Obligatoire;
        });
    }
    const uint32_t ailleurs = matiereGEP(u"0999", B.Autre);
    TBaseMiroirsEssai::Ligne<TypeRelationMatiereMEFGEP>(b->XiRelationMatiereMEFGEP(), [&](auto& r) {
        r.NumeroMatiereGEP = ailleurs;
        r.NumeroMEFGEP = mefGEP;
    });

    TRecuperationGEP& r = RecuperationGEP();
    const TRecuperationGEP avant = r;
    r.Mode = {MRG_ConstruireBase};
    r.EtablissementsATraiter = std::vector<uint32_t>{B.Principal};
    r.NouveauxMEFGEP.clear();
    ConstruireMatieresGEP(b);
    EXPECT_EQ(ConstruireRelationsMatiereMEFGEP(b), 0u) << "no base MEF yet";
    ASSERT_EQ(ConstruireMEFGEP(b), 1u);
    ASSERT_EQ(ConstruireClassesGEP(b), 1u);
    ASSERT_EQ(ConstruireRelationsClasseMEFGEP(b), 1u);
    r.Mode = {MRG_MettreAJourEleves};
    EXPECT_EQ(ConstruireRelationsMatiereMEFGEP(b), 0u) << "a pupil run touches the MEF it made only";
    r.Mode = {MRG_ConstruireBase};
    ASSERT_EQ(ConstruireRelationsMatiereMEFGEP(b), 3u) << "the other establishment's subject left out";
    const uint32_t mef = b->XiMEF()->ChercherParMEFGEP(mefGEP);
    const auto relationDe = [&](uint32_t AMiroir) {
        const uint32_t matiere = b->XiRelationMatiereMatiereGEP()->MatiereDeMatiereGEP(AMiroir);
        for (const uint32_t n : b->XiRelationMatiereMEF()->NumerosRelationsMatiereDuMEF(mef))
            if (b->XiRelationMatiereMEF()->GetArticleExistant(n)->Contenu().NumeroMatiere == matiere) return n;
        return 0u;
    };
    for (size_t i = 0; i < std::size(cas); ++i) {
        const Cas& c = cas[i];
        const uint32_t n = relationDe(miroirs[i]);
        ASSERT_NE(n, 0u) << ToUtf8(String(c.Code));
        const TypeRelationMatiereMEF& t = b->XiRelationMatiereMEF()->GetArticleExistant(n)->Contenu();
        EXPECT_EQ((std::vector<int32_t>{minutes(t.DureeMinimum), minutes(t.DureeMaximum),
                                        minutes(t.DureeClasseEtablissement), minutes(t.DureeDedoublee),
                                        minutes(t.DureeDedoubleeEtablissement)}),
                  (std::vector<int32_t>{c.Min, c.Max, c.Classe, c.Dedoublee, c.Dedoublee}))
            << ToUtf8(String(c.Code));
        EXPECT_TRUE(t.DepuisGEP);
        EXPECT_EQ(t.ModaliteDElection, Obligatoire);
    }

    // The adjustment, on the first relation: each case sets its national bounds, its class and
    // split durations and the group durations of a service of the division and of one of its
    // groups, in half places (none: no such service; 0: a service without teaching hours).
    const uint32_t relation = relationDe(miroirs[0]);
    const uint32_t modalite = B.Modalite(u"S");
    const auto service = [&](TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe, const char16_t* AMatricule) {
        return TBaseMiroirsEssai::Ligne<TypeServiceGEP>(b->XiServiceGEP(), [&](auto& s) {
            s.Matricule = AMatricule;
            s.GenreGroupe = AGenre;
            s.NumeroGroupe = AGroupe;
            s.NumeroMatiere = miroirs[0];
            s.NumeroEtablissement = B.Principal;
            s.NumeroModalite = modalite;
            s.ModaliteDElection = Obligatoire;
        });
    };
    const uint32_t deDivision = service(EstUneDivisionGEP, division, u"S1");
    const uint32_t deGroupe = service(EstUnGroupeGEP, groupe, u"S2");
    struct Ajustement {
        const char* Nom;
        int32_t Min, Max, Dedoublee, Classe, DedoubleeEtab;
        std::optional<uint32_t> Division, Groupe;
        TypeModaliteDElection Modalite;
        int32_t ClasseApres, DedoubleeApres;
    };
    const Ajustement ajustements[] = {
        {"split only: the split takes it", 4, 4, 0, 0, 2, 6, {}, Obligatoire, 0, 6},
        {"longer: the class part grows", 4, 4, 0, 4, 2, 8, {}, Obligatoire, 6, 2},
        {"between class and total: the split shrinks", 4, 4, 0, 4, 4, 6, {}, Obligatoire, 4, 2},
        {"shorter than the class part: no split", 4, 4, 0, 6, 2, 4, {}, Obligatoire, 4, 0},
        {"equal: unchanged", 4, 4, 0, 4, 2, 6, {}, Obligatoire, 4, 2},
        {"through a group of the division", 4, 4, 0, 4, 0, {}, 6, Obligatoire, 6, 0},
        {"later candidate within the bounds", 4, 8, 0, 4, 0, 10, 6, Obligatoire, 6, 0},
        {"first candidate kept within the bounds", 4, 8, 0, 4, 0, 6, 7, Obligatoire, 6, 0},
        {"later candidate equal to minimum plus split", 4, 4, 2, 4, 0, 2, 6, Obligatoire, 6, 0},
        {"no teaching hours: alone", 4, 4, 0, 4, 2, 0, {}, Obligatoire, 4, 2},
        {"another modality: alone", 4, 4, 0, 4, 2, 8, 8, Facultative, 4, 2},
    };
    for (const Ajustement& a : ajustements) {
        TypeRelationMatiereMEF t = b->XiRelationMatiereMEF()->GetArticleExistant(relation)->Contenu();
        t.DureeMinimum = DureeDepuisGEP(b, uint32_t(a.Min));
        t.DureeMaximum = DureeDepuisGEP(b, uint32_t(a.Max));
        t.DureeDedoublee = DureeDepuisGEP(b, uint32_t(a.Dedoublee));
        t.DureeClasseEtablissement = DureeDepuisGEP(b, uint32_t(a.Classe));
        t.DureeDedoubleeEtablissement = DureeDepuisGEP(b, uint32_t(a.DedoubleeEtab));
        t.ModaliteDElection = a.Modalite;
        b->XiRelationMatiereMEF()->ModifierArticle(relation, t);
        for (const auto& [numero, duree] : {std::pair{deDivision, a.Division}, std::pair{deGroupe, a.Groupe}}) {
            TypeServiceGEP s = b->XiServiceGEP()->GetArticleExistant(numero)->Contenu();
            s.DureeEnseignee = duree && *duree != 0 ? 1 : 0;
            s.DureeEnseignementGroupe = !duree ? 0 : *duree != 0 ? *duree : 8;
            b->XiServiceGEP()->ModifierArticle(numero, s);
        }
        AjusterDureesRelationsMatiereMEFGEP(b);
        const TypeRelationMatiereMEF& apres = b->XiRelationMatiereMEF()->GetArticleExistant(relation)->Contenu();
        EXPECT_EQ(minutes(apres.DureeClasseEtablissement), a.ClasseApres) << a.Nom;
        EXPECT_EQ(minutes(apres.DureeDedoubleeEtablissement), a.DedoubleeApres) << a.Nom;
    }
    EXPECT_FALSE(b->EnTransaction());
    r = avant;
}

} // namespace
