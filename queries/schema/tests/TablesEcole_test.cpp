// The tables of teachers, establishments, levels, the administration's mirrors, classes, class
// parts and course attributes in a school base: their reserved and predefined rows, the checks
// that tie them together, and the teachers' own lists.

#include "data/settings/ParametresBrv_Ressources.h"
#include "data/xi/SetupBaseXi.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/CarteIdentiteBaseBrv.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_Site.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A teacher's row with the defaults and the articles a row must name (logins of their own,
// constraints).
TypeProfesseur ProfesseurEssai(TBaseXiTlx& B, const String& ANom, const String& APrenom = u"") {
    static int32_t s_logins = 0;
    ++s_logins;
    TypeProfesseur p;
    B.XiProfesseur()->InitialiserArticle(&p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    TypeContraintesProfesseur contraintes;
    B.XiContraintesProfesseur()->InitialiserArticle(&contraintes);
    p.NumeroContraintes = B.XiContraintesProfesseur()->CreerArticle(contraintes);
    for (auto [genre, champ] : {std::pair{GAut_Brivel, &TypeProfesseur::NumeroAuthentifiant},
                                std::pair{GAut_ENT, &TypeProfesseur::NumeroAuthentifiantENT},
                                std::pair{GAut_Kelvora, &TypeProfesseur::NumeroAuthentifiantKelvora}}) {
        TypeAuthentifiant login =
            B.XiAuthentifiant()->InitialiserAuthentifiant(GConnex_PersonnelProfs, genre);
        login.Login.DeChaine(Format(u"prof%d", s_logins));
        p.*champ = B.XiAuthentifiant()->CreerArticle(login);
    }
    return p;
}

uint32_t CreerProfesseurEssai(TBaseXiTlx& B, const String& ANom, const String& APrenom = u"") {
    TypeProfesseur p = ProfesseurEssai(B, ANom, APrenom);
    return B.XiProfesseur()->CreerArticle(p);
}

TypeClasse ClasseEssai(TBaseXiTlx& B, const String& ANom) {
    TypeClasse c;
    B.XiClasse()->InitialiserArticle(&c);
    c.Nom = ANom;
    TypeContraintesClasse contraintes;
    B.XiContraintesClasse()->InitialiserArticle(&contraintes);
    c.NumeroContraintes = B.XiContraintesClasse()->CreerArticle(contraintes);
    return c;
}

uint32_t CreerClasseEssai(TBaseXiTlx& B, const String& ANom) {
    TypeClasse c = ClasseEssai(B, ANom);
    return B.XiClasse()->CreerArticle(c);
}

TEST(TablesEcole, ReservedAndPredefinedRowsAreMadeOnceThenFound) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    TBaseXiTlx& b = *base;
    InitialiserArticlesEssai(b, true); // only looking: nothing is made
    for (int32_t i = 0; i < b.NombreTables(); ++i)
        EXPECT_EQ(b.GetTableFromIndex(i)->NombreArticles(), 0u)
            << ToUtf8(b.GetTableFromIndex(i)->ClassType()->Name);
    EXPECT_EQ(b.XiProfesseur()->NumeroProfesseurReserve(), 0u);

    InitialiserArticlesEssai(b);
    std::vector<uint32_t> nombres;
    for (int32_t i = 0; i < b.NombreTables(); ++i)
        nombres.push_back(b.GetTableFromIndex(i)->NombreArticles());
    const struct {
        TXiClientServeur_* Table;
        uint32_t Nombre;
    } attendus[] = {{b.XiProfesseur(), 2},
                    {b.XiStatut(), 2},
                    {b.XiGrade(), 3},
                    {b.XiFonctionProf(), 6},
                    {b.XiGenreEtablissement(), 3},
                    {b.XiZone(), 6},
                    {b.XiEtablissement(), 1},
                    {b.XiEtablissementBase(), 1},
                    {b.XiNiveau(), 7},
                    {b.XiExamenScolaire(), 20},
                    {b.XiRegimeEleve(), 3},
                    {b.XiRegimeSortie(), 1},
                    {b.XiFiliere(), 40},
                    {b.XiClasse(), 1},
                    {b.XiPartieDeClasse(), 1},
                    {b.XiLibelleCours(), 3},
                    {b.XiModalite(), 2},
                    {b.XiPonderation(), 7},
                    {b.XiEtiquetteCours(), 17}};
    for (const auto& a : attendus)
        EXPECT_EQ(a.Table->NombreArticles(), a.Nombre) << ToUtf8(a.Table->ClassType()->Name);

    const uint32_t reserve = b.XiProfesseur()->NumeroProfesseurReserve();
    const uint32_t nonDesigne = b.XiProfesseur()->NumeroProfesseurNonDesigne();
    TypeProfesseur p;
    b.XiProfesseur()->LireArticle(nonDesigne, p);
    EXPECT_EQ(p.Nom, u"- Non encore désigné -");
    EXPECT_EQ(p.NombreDOccurences, 300);
    b.XiProfesseur()->LireArticle(reserve, p);
    EXPECT_EQ(p.Nom, u"");
    EXPECT_EQ(p.NombreDOccurences, 1);
    TypeEtablissement principal;
    b.XiEtablissement()->LireArticle(1, principal);
    EXPECT_EQ(principal.Nom, u"VELTRANE");
    EXPECT_EQ(principal.NumeroRNE, u"");

    // Found again, nothing more made, the same numbers remembered.
    InitialiserArticlesEssai(b);
    for (int32_t i = 0; i < b.NombreTables(); ++i)
        EXPECT_EQ(b.GetTableFromIndex(i)->NombreArticles(), nombres[size_t(i)])
            << ToUtf8(b.GetTableFromIndex(i)->ClassType()->Name);
    EXPECT_EQ(b.XiProfesseur()->NumeroProfesseurReserve(), reserve);
    EXPECT_EQ(b.XiProfesseur()->NumeroProfesseurNonDesigne(), nonDesigne);
}

// What each table protects from the services: exactly its reserved and registered rows.
TEST(TablesEcole, ModificationAndDeletionAreRefusedExactlyForTheProtectedRows) {
    std::unique_ptr<TBaseXiTlx> base = BaseInitialiseeEssai();
    TBaseXiTlx& b = *base;
    TypeGrade grade{0, OCG_Utilisateur, u"Certifié"};
    const uint32_t gradeUtilisateur = b.XiGrade()->CreerArticle(grade);
    // A function of a predefined origin that was never registered is free.
    TypeFonctionProf fonction{0, OCFP_Utilisateur, u"DOCUMENT BIS"};
    const uint32_t fonctionLibre = b.XiFonctionProf()->CreerArticle(fonction);
    fonction.OrigineCreation = OCFP_Pre_Documentation;
    EXPECT_THROW(b.XiFonctionProf()->ModifierArticle(fonctionLibre, fonction),
                 EExceptionModificationImpossible);
    const uint32_t documentation = b.XiFonctionProf()->ChercherParLibelle(u"DOCUMENT");
    TypeFonctionProf predefinie;
    b.XiFonctionProf()->LireArticle(documentation, predefinie);
    b.XiFonctionProf()->Supprimer(documentation); // the table itself does not consult the predicates
    predefinie.Libelle = u"DOCUMENT";
    const uint32_t recreee = b.XiFonctionProf()->CreerArticle(predefinie);
    const uint32_t etablissementSecondaire = [&] {
        TypeEtablissement entree{};
        entree.Nom = u"Annexe";
        TypeEtablissementBase secondaire;
        b.XiEtablissementBase()->InitialiserArticle(&secondaire);
        secondaire.Rang = Et_Secondaire;
        secondaire.NumeroEtablissement = b.XiEtablissement()->CreerArticle(entree);
        return b.XiEtablissementBase()->CreerArticle(secondaire);
    }();
    const uint32_t professeur = CreerProfesseurEssai(b, u"Martin");
    const uint32_t classe = CreerClasseEssai(b, u"6A");

    const struct {
        const char* Ligne;
        TXiClientServeur_* Table;
        uint32_t Numero;
        bool Modifiable;
        bool Supprimable;
    } cas[] = {
        {"reserved teacher", b.XiProfesseur(), b.XiProfesseur()->NumeroProfesseurReserve(), false, false},
        {"teacher not designated", b.XiProfesseur(), b.XiProfesseur()->NumeroProfesseurNonDesigne(), false,
         false},
        {"a teacher", b.XiProfesseur(), professeur, true, true},
        {"status Définitif", b.XiStatut(), b.XiStatut()->NumeroStatutDefinitif(), false, false},
        {"status Provisoire", b.XiStatut(), b.XiStatut()->ChercherStatutPredefini(OCST_Pre_Provisoire), false,
         false},
        {"grade AGREGE", b.XiGrade(), b.XiGrade()->ChercherParLibelle(u"AGREGE"), false, false},
        {"a user grade", b.XiGrade(), gradeUtilisateur, true, true},
        {"function DIRECTION", b.XiFonctionProf(), b.XiFonctionProf()->ChercherParLibelle(u"DIRECTION"),
         false, false},
        {"a predefined function not registered", b.XiFonctionProf(), recreee, true, true},
        {"principal establishment", b.XiEtablissementBase(),
         b.XiEtablissementBase()->NumeroEtablissementPrincipal(), true, false},
        {"secondary establishment", b.XiEtablissementBase(), etablissementSecondaire, true, true},
        {"empty kind of establishment", b.XiGenreEtablissement(), b.XiGenreEtablissement()->NumeroGenreVide(),
         false, false},
        {"zone Étranger", b.XiZone(), ChercherParOrigine(b.XiZone()->IndexOrigine, OCZ_Pre_Etranger), false,
         false},
        {"level 3EME", b.XiNiveau(), b.XiNiveau()->Niveau3EME(), false, false},
        {"exam SPA", b.XiExamenScolaire(), b.XiExamenScolaire()->ExamenPredefini(OCES_Pre_BrevetSPA), false,
         false},
        {"default exit regime", b.XiRegimeSortie(), b.XiRegimeSortie()->NumeroRegimeSortieParDefaut(), false,
         false},
        {"regime INTERNE", b.XiRegimeEleve(), b.XiRegimeEleve()->ChercherParLibelleLong(u"INTERNE"), true,
         true},
        {"stream Terminale STT", b.XiFiliere(), b.XiFiliere()->FilierePredefinie(OCF_Pre_Lycee_TerSTT), false,
         false},
        {"empty class", b.XiClasse(), b.XiClasse()->NumeroClasseVide(), false, false},
        {"a class", b.XiClasse(), classe, true, true},
        {"empty class part", b.XiPartieDeClasse(), b.XiPartieDeClasse()->NumeroPartieVide(), false, false},
        {"label TD", b.XiLibelleCours(), b.XiLibelleCours()->LibellePredefini(OCLC_Pre_TD), false, false},
        {"empty modality", b.XiModalite(), b.XiModalite()->NumeroModaliteVide(), false, false},
        {"modality CG", b.XiModalite(), b.XiModalite()->NumeroModaliteCG(), false, false},
        {"standard weighting", b.XiPonderation(), b.XiPonderation()->NumeroPonderationStandard(), false,
         false},
        {"initial weighting", b.XiPonderation(), b.XiPonderation()->TrouverOuCreerPonderation({1.25, 1}, true),
         true, false},
        {"tag Permanence", b.XiEtiquetteCours(), b.XiEtiquetteCours()->GetNumeroStd(OCEC_Pre_Permanence),
         true, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Ligne);
        ASSERT_TRUE(c.Table->Existe(c.Numero));
        EXPECT_EQ(c.Table->EstModifiable(c.Numero), c.Modifiable);
        EXPECT_EQ(c.Table->EstSupprimable(c.Numero), c.Supprimable);
    }
}

TEST(TablesEcole, AUserRowOfAPredefinedLabelInAnotherCaseBecomesThePredefinedRowAndKeepsItsLabel) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    TBaseXiTlx& b = *base;
    TypeStatut statut{0, OCST_Utilisateur, u"DÉFINITIF", STP_Aucun};
    TypeGrade grade{0, OCG_Utilisateur, u"agrege"};
    TypeFonctionProf fonction{0, OCFP_Utilisateur, u"Direction"};
    TypeGenreEtablissement genre{0, OCGE_Utilisateur, u"college"};
    TypeZone zone{0, OCZ_Utilisateur, 3, u"pu secteur"};
    TypeNiveau niveau;
    b.XiNiveau()->InitialiserArticle(&niveau);
    niveau.Libelle = u"6eme";
    TypeExamenScolaire examen{
        0, OCES_Utilisateur, u"sc-lv2", u"", u"COLLÈGE, OPTION LV2, OPTION FACULTATIVE LATIN", u""};
    TypeFiliere filiere{0, OCF_Utilisateur, College, u"6ÈME", u"", false};
    TypeLibelleCours libelle{0, OCLC_Utilisateur, u"cours GÉNÉRAL"};
    TypeEtiquetteCours etiquette{};
    etiquette.Raison = u"PERMANENCE";
    TypeModalite modalite{0, OCMod_Utilisateur, 0, u"cg", u"Co-enseignement"};
    const struct {
        const char* Ligne;
        uint32_t Numero;
        std::function<uint32_t()> Predefini;
        std::function<String(uint32_t)> Libelle;
    } cas[] = {
        {"status", b.XiStatut()->CreerArticle(statut), [&] { return b.XiStatut()->NumeroStatutDefinitif(); },
         [&](uint32_t n) { return b.XiStatut()->GetArticle(n, 1)->Contenu().Libelle; }},
        {"grade", b.XiGrade()->CreerArticle(grade),
         [&] { return ChercherParOrigine(b.XiGrade()->IndexOrigine, OCG_Pre_AGREGE); },
         [&](uint32_t n) { return b.XiGrade()->GetArticle(n, 1)->Contenu().Libelle; }},
        {"function", b.XiFonctionProf()->CreerArticle(fonction),
         [&] { return ChercherParOrigine(b.XiFonctionProf()->IndexOrigine, OCFP_Pre_Direction); },
         [&](uint32_t n) { return b.XiFonctionProf()->GetArticle(n, 1)->Contenu().Libelle; }},
        {"kind", b.XiGenreEtablissement()->CreerArticle(genre),
         [&] { return ChercherParOrigine(b.XiGenreEtablissement()->IndexOrigine, OCGE_Pre_College); },
         [&](uint32_t n) { return b.XiGenreEtablissement()->GetArticle(n, 1)->Contenu().Libelle; }},
        {"zone", b.XiZone()->CreerArticle(zone),
         [&] { return ChercherParOrigine(b.XiZone()->IndexOrigine, OCZ_Pre_PUSecteur); },
         [&](uint32_t n) { return b.XiZone()->GetArticle(n, 1)->Contenu().Libelle; }},
        {"level", b.XiNiveau()->CreerArticle(niveau), [&] { return b.XiNiveau()->Niveau6EME(); },
         [&](uint32_t n) { return b.XiNiveau()->GetArticle(n, 1)->Contenu().Libelle; }},
        {"exam", b.XiExamenScolaire()->CreerArticle(examen),
         [&] { return b.XiExamenScolaire()->ExamenPredefini(OCES_Pre_BrevetSCLV2_LATIN); },
         [&](uint32_t n) { return b.XiExamenScolaire()->GetArticle(n, 1)->Contenu().Abreviation; }},
        {"stream", b.XiFiliere()->CreerArticle(filiere),
         [&] { return b.XiFiliere()->FilierePredefinie(OCF_Pre_College_6eme); },
         [&](uint32_t n) { return b.XiFiliere()->GetArticle(n, 1)->Contenu().LibelleCourt; }},
        {"course label", b.XiLibelleCours()->CreerArticle(libelle),
         [&] { return b.XiLibelleCours()->LibellePredefini(OCLC_Pre_General); },
         [&](uint32_t n) { return b.XiLibelleCours()->GetArticle(n, 1)->Contenu().Libelle; }},
        {"tag", b.XiEtiquetteCours()->CreerArticle(etiquette),
         [&] { return b.XiEtiquetteCours()->GetNumeroStd(OCEC_Pre_Permanence); },
         [&](uint32_t n) { return b.XiEtiquetteCours()->GetRaison(n); }},
        {"modality", b.XiModalite()->CreerArticle(modalite),
         [&] { return b.XiModalite()->NumeroModaliteCG(); },
         [&](uint32_t n) { return b.XiModalite()->GetCodeModalite(n); }},
    };
    std::vector<String> libelles;
    for (const auto& c : cas) libelles.push_back(c.Libelle(c.Numero));
    InitialiserArticlesEssai(b);
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].Ligne);
        EXPECT_EQ(cas[i].Predefini(), cas[i].Numero);
        EXPECT_EQ(cas[i].Libelle(cas[i].Numero), libelles[i]);
    }
    // The status keeps its own kind of status.
    EXPECT_EQ(b.XiStatut()->GetArticle(cas[0].Numero, 1)->Contenu().Statut, STP_Aucun);
}

TEST(TablesEcole, VidersForgetTheRememberedRows) {
    std::unique_ptr<TBaseXiTlx> base = BaseInitialiseeEssai();
    TBaseXiTlx& b = *base;
    const uint32_t cinquieme = b.XiNiveau()->Niveau5EME();
    const uint32_t examen = b.XiExamenScolaire()->ExamenPredefini(OCES_Pre_BrevetST);
    EXPECT_EQ(b.XiNiveau()->NiveauPredefiniDepuisLibelle(u"5A"), cinquieme);
    EXPECT_FALSE(b.XiExamenScolaire()->EstModifiable(examen));
    const struct {
        const char* Table;
        TXiClientServeur_* Xi;
        std::function<std::vector<uint32_t>()> Retenus;
    } cas[] = {
        {"teachers", b.XiProfesseur(),
         [&] {
             return std::vector<uint32_t>{b.XiProfesseur()->NumeroProfesseurReserve(),
                                          b.XiProfesseur()->NumeroProfesseurNonDesigne()};
         }},
        {"kinds", b.XiGenreEtablissement(),
         [&] { return std::vector<uint32_t>{b.XiGenreEtablissement()->NumeroGenreVide()}; }},
        {"levels", b.XiNiveau(),
         [&] { return std::vector<uint32_t>{b.XiNiveau()->NiveauPredefiniDepuisLibelle(u"5A")}; }},
        {"exit regimes", b.XiRegimeSortie(),
         [&] { return std::vector<uint32_t>{b.XiRegimeSortie()->NumeroRegimeSortieParDefaut()}; }},
        {"classes", b.XiClasse(), [&] { return std::vector<uint32_t>{b.XiClasse()->NumeroClasseVide()}; }},
        {"class parts", b.XiPartieDeClasse(),
         [&] { return std::vector<uint32_t>{b.XiPartieDeClasse()->NumeroPartieVide()}; }},
        {"modalities", b.XiModalite(),
         [&] {
             return std::vector<uint32_t>{b.XiModalite()->NumeroModaliteVide(),
                                          b.XiModalite()->NumeroModaliteCG()};
         }},
        {"weightings", b.XiPonderation(),
         [&] { return std::vector<uint32_t>{b.XiPonderation()->NumeroPonderationStandard()}; }},
        {"exams", b.XiExamenScolaire(), [&] { return b.XiExamenScolaire()->ExamensProteges().GetItems(); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Table);
        for (uint32_t numero : c.Retenus()) EXPECT_NE(numero, 0u);
        c.Xi->Vider();
        for (uint32_t numero : c.Retenus()) EXPECT_EQ(numero, 0u);
    }
    // Emptied of its protected rows, a table protects nothing any more.
    EXPECT_TRUE(b.XiExamenScolaire()->EstModifiable(examen));
}

TEST(TablesEcole, ARollbackRestoresTheReservedTeachers) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    TBaseXiTlx& b = *base;
    b.XiMatiere()->TrouverOuCreerMatiereVide(false);
    b.XiAutorisationProfesseur()->TrouverOuCreerPredefinis(false);
    b.XiStatut()->TrouverOuCreerPredefinis(false);
    TXiProfesseur& professeurs = *b.XiProfesseur();

    // Made in a transaction that is rolled back: neither the rows nor their numbers stay.
    TypeTransactionBaseXi transaction;
    TSetupBaseXi::DebuterTransactionTables(&b, transaction);
    professeurs.TrouverOuCreerProfesseursReserves(false, true);
    EXPECT_NE(professeurs.NumeroProfesseurNonDesigne(), 0u);
    TSetupBaseXi::AnnulerTransactionTables(transaction);
    EXPECT_EQ(professeurs.NombreArticles(), 0u);
    EXPECT_EQ(professeurs.NumeroProfesseurReserve(), 0u);
    EXPECT_EQ(professeurs.NumeroProfesseurNonDesigne(), 0u);

    professeurs.TrouverOuCreerProfesseursReserves(false, true);
    const uint32_t reserve = professeurs.NumeroProfesseurReserve();
    const uint32_t nonDesigne = professeurs.NumeroProfesseurNonDesigne();
    // Forgotten in a nested level that is rolled back, set again in a level that is committed.
    TSetupBaseXi::DebuterTransactionTables(&b, transaction);
    TypeTransactionBaseXi interne;
    TSetupBaseXi::DebuterTransactionTables(&b, interne);
    professeurs.Vider();
    EXPECT_EQ(professeurs.NumeroProfesseurReserve(), 0u);
    TSetupBaseXi::AnnulerTransactionTables(interne);
    EXPECT_EQ(professeurs.NumeroProfesseurReserve(), reserve);
    EXPECT_EQ(professeurs.NumeroProfesseurNonDesigne(), nonDesigne);
    professeurs.SetNumeroProfesseurNonDesigne(0);
    TSetupBaseXi::ValiderTransactionTables(transaction);
    EXPECT_EQ(professeurs.NumeroProfesseurNonDesigne(), 0u);
    EXPECT_EQ(professeurs.NumeroProfesseurReserve(), reserve);
}

// The rows other lists remember by number (default contract, principal header and site, empty
// subject and room, standard absence reasons) follow the base's transactions as the rows do: a
// rolled-back creation leaves no number of a freed row behind, which the next row created would
// take over and be protected as; a rolled-back emptying gives the number back.
TEST(TablesEcole, RollbacksRestoreTheRowsTheListsRemember) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    TBaseXiTlx& b = *base;
    const struct {
        const char* Liste;
        TXiClientServeur_* Table;
        std::function<uint32_t()> TrouverOuCreer;
        std::function<uint32_t()> Retenu;
    } cas[] = {
        {"default contract", b.XiContrat(), [&] { return b.XiContrat()->TrouverOuCreerContratParDefaut(false); },
         [&] { return b.XiContrat()->NumeroContratParDefaut(); }},
        {"principal header", b.XiEntete(), [&] { return b.XiEntete()->TrouverOuCreerEntetePrincipal(false); },
         [&] { return b.XiEntete()->NumeroEntetePrincipal(); }},
        {"principal site", b.XiSite(), [&] { return b.XiSite()->TrouverOuCreerSitePrincipal(false); },
         [&] { return b.XiSite()->NumeroSitePrincipal(); }},
        {"empty subject", b.XiMatiere(), [&] { return b.XiMatiere()->TrouverOuCreerMatiereVide(false); },
         [&] { return b.XiMatiere()->NumeroMatiereVide(); }},
        {"empty room", b.XiSalle(), [&] { return b.XiSalle()->TrouverOuCreerSalleVide(false); },
         [&] { return b.XiSalle()->NumeroSalleVide(); }},
        {"standard absence reasons", b.XiMotifAbsenceRessource(),
         [&] {
             b.XiMotifAbsenceRessource()->TrouverOuCreerMotifsStandards(false);
             return b.XiMotifAbsenceRessource()->GetMotifStandard(OCMAR_Pre_Stage);
         },
         [&] { return b.XiMotifAbsenceRessource()->GetMotifStandard(OCMAR_Pre_Stage); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Liste);
        // A room is made on the principal site, which the rolled-back case before left out.
        if (c.Table == b.XiSalle()) b.XiSite()->TrouverOuCreerSitePrincipal(false);
        TypeTransactionBaseXi transaction;
        TSetupBaseXi::DebuterTransactionTables(&b, transaction);
        const uint32_t annule = c.TrouverOuCreer();
        EXPECT_NE(annule, 0u);
        TSetupBaseXi::AnnulerTransactionTables(transaction);
        EXPECT_EQ(c.Table->NombreArticles(), 0u);
        EXPECT_EQ(c.Retenu(), 0u);

        const uint32_t retenu = c.TrouverOuCreer();
        ASSERT_NE(retenu, 0u);
        EXPECT_FALSE(c.Table->EstSupprimable(retenu));
        TSetupBaseXi::DebuterTransactionTables(&b, transaction);
        c.Table->Vider();
        EXPECT_EQ(c.Retenu(), 0u);
        TSetupBaseXi::AnnulerTransactionTables(transaction);
        EXPECT_EQ(c.Retenu(), retenu);
        EXPECT_FALSE(c.Table->EstSupprimable(retenu));
    }
}

// What the references, forbidden values and unique keys let in.
TEST(TablesEcole, IntegrityAcrossTheTables) {
    std::unique_ptr<TBaseXiTlx> base = BaseInitialiseeEssai();
    TBaseXiTlx& b = *base;
    const uint32_t reserve = b.XiProfesseur()->NumeroProfesseurReserve();
    const uint32_t professeur = CreerProfesseurEssai(b, u"Durand", u"Anne");
    const uint32_t classe = CreerClasseEssai(b, u"6A");
    const uint32_t matiere = [&] {
        TypeMatiere m;
        b.XiMatiere()->InitialiserArticle(&m);
        m.Libelle = u"Latin";
        return b.XiMatiere()->CreerArticle(m);
    }();
    TypePartition p;
    b.XiPartition()->InitialiserArticle(&p);
    p.Nom = u"Langues";
    p.NumeroClasse = classe;
    const uint32_t partition = b.XiPartition()->CreerArticle(p);
    auto partie = [&](TypeGenreGenerationAutomatiquePartie AGeneration, uint32_t AValeur,
                      const String& ANom) {
        TypePartieDeClasse pc;
        b.XiPartieDeClasse()->InitialiserArticle(&pc);
        pc.Nom = ANom;
        pc.NumeroClasse = classe;
        pc.NumeroPartition = partition;
        pc.GenerationAutomatique = AGeneration;
        pc.ValeurGeneration = AValeur;
        return b.XiPartieDeClasse()->CreerArticle(pc);
    };
    const uint32_t latin = partie(GAPMatiere, matiere, u"Latin");
    TypeDisciplineGEP disciplineGEP{0, u"L0100", u"Lettres"};
    const uint32_t lettres = b.XiDisciplineGEP()->CreerArticle(disciplineGEP);

    enum TypeIssue { Accepte, ReferenceRefusee, CleRefusee, SuppressionRefusee };
    const struct {
        const char* Cas;
        std::function<void()> Action;
        TypeIssue Issue;
    } cas[] = {
        {"teacher without status",
         [&] {
             TypeProfesseur t = ProfesseurEssai(b, u"Sans", u"statut");
             t.NumeroStatut = 0;
             b.XiProfesseur()->CreerArticle(t);
         },
         ReferenceRefusee},
        {"teacher of a missing status",
         [&] {
             TypeProfesseur t = ProfesseurEssai(b, u"Statut", u"inconnu");
             t.NumeroStatut = 99;
             b.XiProfesseur()->CreerArticle(t);
         },
         ReferenceRefusee},
        {"teacher without login",
         [&] {
             TypeProfesseur t = ProfesseurEssai(b, u"Sans", u"login");
             t.NumeroAuthentifiantENT = 0;
             b.XiProfesseur()->CreerArticle(t);
         },
         ReferenceRefusee},
        {"teacher without civility, address, CAS login or photo",
         [&] { CreerProfesseurEssai(b, u"Sans", u"rien"); }, Accepte},
        {"teacher of a homonym", [&] { CreerProfesseurEssai(b, u"DURAND", u"anne"); }, CleRefusee},
        {"class without constraints",
         [&] {
             TypeClasse c = ClasseEssai(b, u"6B");
             c.NumeroContraintes = 0;
             b.XiClasse()->CreerArticle(c);
         },
         ReferenceRefusee},
        {"class without establishment",
         [&] {
             TypeClasse c = ClasseEssai(b, u"6C");
             c.NumeroEtablissementBase = 0;
             b.XiClasse()->CreerArticle(c);
         },
         ReferenceRefusee},
        {"class of a real main teacher, no level nor stream",
         [&] {
             TypeClasse c = ClasseEssai(b, u"6D");
             c.NumeroProfPrincipal = professeur;
             b.XiClasse()->CreerArticle(c);
         },
         Accepte},
        {"class whose main teacher is the reserved one",
         [&] {
             TypeClasse c = ClasseEssai(b, u"6E");
             c.NumeroProfPrincipal2 = reserve;
             b.XiClasse()->CreerArticle(c);
         },
         ReferenceRefusee},
        {"class of a name in another case", [&] { CreerClasseEssai(b, u"6a"); }, CleRefusee},
        {"a second empty class",
         [&] {
             TypeClasse c = ClasseEssai(b, u"Vide bis");
             c.OrigineCreation = OCCL_Vide;
             b.XiClasse()->CreerArticle(c);
         },
         CleRefusee},
        {"partition left on the empty class",
         [&] {
             TypePartition x;
             b.XiPartition()->InitialiserArticle(&x);
             x.Nom = u"Groupes";
             b.XiPartition()->CreerArticle(x);
         },
         ReferenceRefusee},
        {"part generated by subject without subject", [&] { partie(GAPMatiere, 0, u"Grec"); },
         ReferenceRefusee},
        {"part generated by a missing subject", [&] { partie(GAPMatiere, 999, u"Grec"); }, ReferenceRefusee},
        {"part split in two, any value", [&] { partie(GAPDedoublement, 999, u"Moitié 1"); }, Accepte},
        {"part of a name in another case", [&] { partie(GAPAucun, 0, u"LATIN"); }, CleRefusee},
        {"link to the empty part",
         [&] {
             TypeRelationPartiesDeClasse r{0, latin, b.XiPartieDeClasse()->NumeroPartieVide(), false, false};
             b.XiRelationPartiesDeClasse()->CreerArticle(r);
         },
         ReferenceRefusee},
        {"second principal establishment",
         [&] {
             TypeEtablissementBase e;
             b.XiEtablissementBase()->InitialiserArticle(&e);
             e.NumeroEtablissement = 1;
             b.XiEtablissementBase()->CreerArticle(e);
         },
         CleRefusee},
        {"level 6eme",
         [&] {
             TypeNiveau n;
             b.XiNiveau()->InitialiserArticle(&n);
             n.Libelle = u"6eme";
             b.XiNiveau()->CreerArticle(n);
         },
         CleRefusee},
        {"MEF without level nor administration MEF",
         [&] {
             TypeMEF m;
             b.XiMEF()->InitialiserArticle(&m);
             m.Code = u"100";
             b.XiMEF()->CreerArticle(m);
         },
         Accepte},
        {"MEF of a missing level",
         [&] {
             TypeMEF m;
             b.XiMEF()->InitialiserArticle(&m);
             m.Code = u"101";
             m.NumeroNiveau = 99;
             b.XiMEF()->CreerArticle(m);
         },
         ReferenceRefusee},
        {"administration subject, pupil and division on the defaults",
         [&] {
             TypeMatiereGEP m;
             b.XiMatiereGEP()->InitialiserArticle(&m);
             b.XiMatiereGEP()->CreerArticle(m);
             TypeEleveGEP e;
             b.XiEleveGEP()->InitialiserArticle(&e);
             b.XiEleveGEP()->CreerArticle(e);
             TypeDivisionGEP d;
             b.XiDivisionGEP()->InitialiserArticle(&d);
             b.XiDivisionGEP()->CreerArticle(d);
         },
         Accepte},
        {"administration pupil without exit regime",
         [&] {
             TypeEleveGEP e;
             b.XiEleveGEP()->InitialiserArticle(&e);
             e.Nom = u"Sans";
             e.InfoAnneeEnCours.NumeroRegimeSortie = 0;
             b.XiEleveGEP()->CreerArticle(e);
         },
         ReferenceRefusee},
        {"deleting the status of a teacher",
         [&] { b.XiStatut()->Supprimer(b.XiStatut()->NumeroStatutDefinitif()); }, SuppressionRefusee},
        {"deleting the directory entry of the principal establishment",
         [&] { b.XiEtablissement()->Supprimer(1); }, SuppressionRefusee},
        {"deleting the class of a partition", [&] { b.XiClasse()->Supprimer(classe); }, SuppressionRefusee},
        {"deleting the subject of a part", [&] { b.XiMatiere()->Supprimer(matiere); }, SuppressionRefusee},
        // The links of earlier tables now checked: a discipline's administration discipline,
        // rights precisions for teachers, the teachers' web statistics.
        {"discipline of an administration discipline",
         [&] {
             TypeDiscipline d{0, u"LET", lettres, u"Lettres"};
             b.XiDiscipline()->CreerArticle(d);
         },
         Accepte},
        {"discipline of a missing administration discipline",
         [&] {
             TypeDiscipline d{0, u"HG", lettres + 1, u"Histoire"};
             b.XiDiscipline()->CreerArticle(d);
         },
         ReferenceRefusee},
        {"deleting an administration discipline in use", [&] { b.XiDisciplineGEP()->Supprimer(lettres); },
         SuppressionRefusee},
        {"precision for a teacher",
         [&] {
             TypePrecisionDroit d{0,
                                  GPD_ReservationSalleHebdo,
                                  {GPDP_Professeur, professeur},
                                  {GPDS_Salle, b.XiSalle()->NumeroSalleVide()}};
             b.XiPrecisionDroit()->CreerArticle(d);
         },
         Accepte},
        {"precision for a missing teacher",
         [&] {
             TypePrecisionDroit d{0,
                                  GPD_SuppressionCours,
                                  {GPDP_Professeur, 999},
                                  {GPDS_Salle, b.XiSalle()->NumeroSalleVide()}};
             b.XiPrecisionDroit()->CreerArticle(d);
         },
         ReferenceRefusee},
        {"web statistics of a missing teacher",
         [&] {
             TypeStatsUtilisateurInternet s{};
             s.Espace = Espace_Professeur;
             s.NumeroUtilisateur = 999;
             b.XiStatsUtilisateurInternet()->CreerArticle(s);
         },
         ReferenceRefusee},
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

TEST(TablesEcole, ANewTeacherStartsFromTheDefaults) {
    std::unique_ptr<TBaseXiTlx> base = BaseInitialiseeEssai();
    TBaseXiTlx& b = *base;
    TypeProfesseur p;
    b.XiProfesseur()->InitialiserArticle(&p);
    EXPECT_EQ(p.NombreDOccurences, 1);
    EXPECT_EQ(double(p.MaxHeuresServices), 1.0 / 24);
    EXPECT_EQ(p.NumeroStatut, b.XiStatut()->NumeroStatutDefinitif());
    EXPECT_EQ(p.NumeroMatierePref, b.XiMatiere()->NumeroMatiereVide());
    EXPECT_EQ(p.NumeroAutorisation, b.XiAutorisationProfesseur()->NumeroProfil1());
    EXPECT_TRUE(p.DestinataireInfosGenerales);
    EXPECT_EQ(p.Support, Principal);
    EXPECT_EQ(p.QuotiteService, b.ParametresRessources()->GetQuotiteProfesseurParDefaut());
}

// The extracted teachers, the counts and the lists leave the reserved teachers out.
TEST(TablesEcole, TeacherListsAndExtractionLeaveTheReservedTeachersOut) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    TBaseXiTlx& b = *base;
    InitialiserArticlesEssai(b);
    TXiProfesseur& t = *b.XiProfesseur();
    const uint32_t reserve = t.NumeroProfesseurReserve();
    const uint32_t nonDesigne = t.NumeroProfesseurNonDesigne();
    const uint32_t zola = CreerProfesseurEssai(b, u"Zola", u"Émile");
    const uint32_t balzac = CreerProfesseurEssai(b, u"Balzac", u"Honoré");
    const uint32_t hugoA = CreerProfesseurEssai(b, u"Hugo", u"Adèle");
    EXPECT_EQ(t.NombreProfesseursReserves(), 2u);
    EXPECT_EQ(t.NombreProfesseursNonReserves(), 3u);
    // By surname, then first name.
    EXPECT_EQ(t.NumerosProfesseursNonReserves(), (std::vector<uint32_t>{balzac, hugoA, zola}));

    // Extracted teachers, the reserved ones left out even when extracted (unchecked writes).
    for (uint32_t numero : {reserve, nonDesigne, zola, hugoA}) {
        TypeProfesseur p;
        t.LireArticle(numero, p);
        p.EstExtrait = true;
        t.ModifierArticleSansControle(numero, p);
    }
    EXPECT_EQ(t.NumerosProfesseursExtraits().GetItems(),
              (std::vector<uint32_t>{std::min(zola, hugoA), std::max(zola, hugoA)}));
    EXPECT_EQ(t.NombreProfesseursExtraits(), 2u);

    const struct {
        const char* Cas;
        std::function<bool()> Operation;
        bool Resultat;
        std::vector<uint32_t> Extraits;
    } cas[] = {
        {"a reserved teacher", [&] { return t.ModifierEstExtrait(reserve, false); }, false, {zola, hugoA}},
        {"the value it has", [&] { return t.ModifierEstExtrait(zola, true); }, false, {zola, hugoA}},
        {"a missing teacher", [&] { return t.ModifierEstExtrait(999, true); }, false, {zola, hugoA}},
        {"another value", [&] { return t.ModifierEstExtrait(balzac, true); }, true, {zola, balzac, hugoA}},
        {"all to the value they have",
         [&] { return t.ModifierEstExtraitDeTous(true); },
         false,
         {zola, balzac, hugoA}},
        {"all to the other value", [&] { return t.ModifierEstExtraitDeTous(false); }, true, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(c.Operation(), c.Resultat);
        std::vector<uint32_t> attendus = c.Extraits;
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(t.NumerosProfesseursExtraits().GetItems(), attendus);
    }
    // The reserved teachers were left as they were.
    EXPECT_TRUE(t.GetArticle(reserve, 1)->Contenu().EstExtrait);
    EXPECT_TRUE(t.GetArticle(nonDesigne, 1)->Contenu().EstExtrait);
    // With no reserved teacher set, the counts are the table's.
    t.SetNumeroProfesseurReserve(0);
    t.SetNumeroProfesseurNonDesigne(0);
    EXPECT_EQ(t.NombreProfesseursNonReserves(), 5u);
    EXPECT_FALSE(t.EstProfesseurNonReserve(0));
    EXPECT_TRUE(t.EstProfesseurNonReserve(reserve));
}

TEST(TablesEcole, TheIdentityCardLeavesBothReservedTeachersOut) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    TCarteIdentiteBaseBrv carte;
    carte.RemplirDepuisBase(base.get(), u"", true);
    EXPECT_EQ(carte.Comptes[CCI_Profs], 0u);
    InitialiserArticlesEssai(*base);
    carte.RemplirDepuisBase(base.get(), u"", true);
    EXPECT_EQ(carte.Comptes[CCI_Profs], 0u);
    CreerProfesseurEssai(*base, u"Curie");
    carte.RemplirDepuisBase(base.get(), u"", true);
    EXPECT_EQ(carte.Comptes[CCI_Profs], 1u);
    EXPECT_EQ(carte.Comptes[CCI_Classes], 0u);
}

} // namespace
