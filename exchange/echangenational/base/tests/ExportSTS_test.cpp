// The export's preparation on a base built from an import document: the names groups take in
// the document, the establishment's and the entities' conformity, the default path of the file.

#include "exchange/echangenational/ControlesExportSTS.h"
#include "exchange/echangenational/base/ExportBaseSTS.h"
#include "exchange/echangenational/base/tests/ExportSTSEssai.h"
#include "exchange/exports/ContexteTablesVarenta.h"
#include "exchange/exports/EnsembleTablesVarenta.h"
#include "exchange/exports/tests/TablesExportEssai.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/remaining/TableBrv_AHE.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

using namespace echange_national;
namespace d = documents_sts_essai;
using namespace essai_export_sts;

// The names given one after the other to groups of the same base name.
std::vector<std::string> NomsSuccessifs(const String& ANom, size_t ANombre,
                                        const std::set<String>& AGroupesGEP = {},
                                        const std::set<String>& ADivisions = {}) {
    std::set<String> pris;
    std::vector<std::string> noms;
    for (size_t i = 0; i < ANombre; ++i) {
        const String nom = base_sts::NomGroupeExport(
            ANom, [&](const String& n) { return AGroupesGEP.count(n) > 0; },
            [&](const String& n) { return ADivisions.count(n) > 0; }, [&](const String& n) { return !pris.count(n); });
        pris.insert(nom);
        noms.push_back(ToUtf8(nom));
    }
    return noms;
}

TEST(NomGroupeExport, NamesAreCutToEightCharactersAndTakeSuffixLettersWhenTaken) {
    const std::vector<std::string> noms = NomsSuccessifs(u"Français-1ère", 60);
    const auto suivant = [&](const std::string& ANom) {
        const auto p = std::find(noms.begin(), noms.end(), ANom);
        return p == noms.end() || p + 1 == noms.end() ? std::string("absent: ") + ANom : *(p + 1);
    };
    EXPECT_EQ(noms[0], "FRANCAIS");
    EXPECT_EQ(noms[1], "FRANCAIA");
    EXPECT_EQ(suivant("FRANCAIA"), "FRANCAIB");
    EXPECT_EQ(suivant("FRANCAIR"), "FRANCAIT") << "FRANCAIS is taken";
    EXPECT_EQ(suivant("FRANCAIZ"), "FRANCAA");
    EXPECT_EQ(suivant("FRANCAA"), "FRANCAAA");
    EXPECT_EQ(suivant("FRANCAAA"), "FRANCABA");
    EXPECT_EQ(suivant("FRANCAHA"), "FRANCAJA") << "FRANCAIA is taken";
    EXPECT_EQ(suivant("FRANCAZA"), "FRANCAB");
    EXPECT_EQ(suivant("FRANCAB"), "FRANCAAB");
    EXPECT_EQ(std::set<std::string>(noms.begin(), noms.end()).size(), noms.size());
    for (const std::string& nom : noms) EXPECT_LE(nom.size(), 8u) << nom;
}

TEST(NomGroupeExport, TheBaseNameIsCleanedBeforeBeingCut) {
    const struct {
        const char16_t* Nom;
        const char* Attendu;
    } cas[] = {
        {u"Arts  plastiques", "ARTS PLA"}, // blanks stay, a run becomes one
        {u"  éco*gest  ", "ECOGEST"},      // trimmed, accents dropped, other signs removed
        {u"LV2_esp", "LV2_ESP"},
        {u"a/b+c", "ABC"},
    };
    for (const auto& c : cas) EXPECT_EQ(NomsSuccessifs(c.Nom, 1)[0], c.Attendu) << ToUtf8(c.Nom);
}

TEST(NomGroupeExport, NationalGroupsAndDivisionsOfTheNameArePrefixed) {
    EXPECT_EQ(NomsSuccessifs(u"G1", 1, {u"G1"})[0], "_G1");
    EXPECT_EQ(NomsSuccessifs(u"3A", 1, {}, {u"3A"})[0], "-3A");
    // A prefix past 8 characters: the name is cut and suffixed again.
    EXPECT_EQ(NomsSuccessifs(u"ABCDEFGH", 1, {u"ABCDEFGH"})[0], "_ABCDEFA");
}

TEST_F(ExportSTS, PreparedGroupsTakeTheirNationalNameOrAMadeOneAndTheChangeIsWarned) {
    const uint32_t cours = CoursDeClasse(u"3A");
    ASSERT_NE(cours, 0u);
    const uint32_t francais = GroupeDuCours(u"Français  1ère", cours);
    const uint32_t autre = GroupeDuCours(u"Francais 1ere B", cours);
    const uint32_t inutilise = Ligne<TypeGroupe>(b->XiGroupe(), [](TypeGroupe& r) { r.NomTlx = r.NomVarenta = u"SEUL"; });
    const uint32_t ang1 = GroupeAnglais(cours);
    ASSERT_NE(AngGEP(), 0u);

    TImportExport controleur(b, &Dialogues);
    controleur.PreparerLesGroupes(B.Principal, false);
    const auto& noms = controleur.FExportGroupes;
    ASSERT_TRUE(noms.count(ang1));
    EXPECT_EQ(noms.at(ang1), u"ANG1") << "the national group's name";
    ASSERT_TRUE(noms.count(francais));
    ASSERT_TRUE(noms.count(autre));
    EXPECT_EQ(noms.at(francais), u"FRANCAIS");
    EXPECT_EQ(noms.at(autre), u"FRANCAIA");
    EXPECT_FALSE(noms.count(inutilise)) << "a group no exported course uses";
    EXPECT_TRUE(controleur.FWarningsDonneesInvalideSTSWEB.Contains(WDIS_NomDeGroupeModifie));

    // The warning is shown after an export outside the wizard, not from it.
    controleur.AfficheWarningExportation(true);
    EXPECT_TRUE(Dialogues.Messages.empty());
    controleur.AfficheWarningExportation(false);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Avertissement: ATTENTION, des noms de groupe ont été modifiés pour "
                                                   "permettre le transfert vers STSWEB"});
}

TEST_F(ExportSTS, TheMarksProductsGroupTableNamesEachPreparedGroup) {
    const uint32_t cours = CoursDeClasse(u"3A");
    GroupeDuCours(u"Français  1ère", cours);
    GroupeAnglais(cours);
    ComPtr<ITransactionBase> simulation;
    b->DebuterTransaction(true, simulation);
    TContexteTablesVarenta contexte;
    contexte.Base = b;
    contexte.EtablissementATraiter = B.Principal;
    ComPtr<ICollectionFluxImportExport> collection(new TCollectionFluxImportExport());
    ASSERT_TRUE(ConstruireTablesVarenta(contexte, 0, TSEP_Aucun, *collection));
    simulation->Annuler();
    ComPtr<IFluxImportExport> flux;
    collection->Chercher(u"TLX_GROUPE.DBF", flux);
    ASSERT_TRUE(flux);
    // NOMSTS (8 characters) follows NOM (20): only the names sent are in upper case.
    const std::string octets = essai_tables_export::Octets(flux.get());
    EXPECT_NE(octets.find("FRANCAIS"), std::string::npos);
    EXPECT_NE(octets.find("Anglais groupe 1    ANG1    "), std::string::npos);
}

TEST_F(ExportSTS, TheEstablishmentMustAgreeWithTheImportedNationalData) {
    TImportExport controleur(b, &Dialogues);
    String message;
    controleur.FNumeroEtablissementBase = B.Principal;
    EXPECT_TRUE(controleur.ToutesLesDonneesSCONETSontConformesAuxSchemas());

    const uint32_t etablissement = b->RequetesEtablissementBase()->NumeroEtablissementDeBase(B.Principal);
    const int32_t annee = base_sts::AnneeDebutScolaire(b);
    const std::string longueur = "Le numero de votre établissement Tlx (075001A) doit comporter 8 caractères.Vous devez "
                                 "vérifier le numéro de votre établissement dans Paramètres > Etablissement > Identité.";
    const std::string anneeFausse = "L'année scolaire de votre base Tlx (" + std::to_string(annee) +
                                    ") ne correspond pas à l'année scolaire des données STSWEB importées (1999).\r\n"
                                    "Vous devez vérifier l'année scolaire de votre base Tlx dans Paramètres > "
                                    "Etablissement > Année scolaire.";
    const struct {
        const char16_t* RNE;
        const char16_t* RNEImporte;
        int32_t AnneeImportee;
        std::string Message;
    } cas[] = {
        {u"0750001a", u"0750001A", annee, ""}, // case ignored
        {u"0750001A", u"0750001A", 0, ""},     // no imported year never blocks
        {u"075001A", u"0750001A", annee, longueur},
        {u"0750009Z", u"0750001A", annee,
         "Le numero de votre établissement Tlx (0750009Z) ne correspond pas au numéro des données STSWEB importées "
         "(0750001A).\r\nVous devez vérifier le numéro de votre établissement dans Paramètres > Etablissement > "
         "Identité."},
        {u"0750001A", u"", annee, ""},
        {u"075001A", u"0750001A", 1999, anneeFausse + "\r\n\r\n" + longueur},
    };
    for (const auto& c : cas) {
        Modifier(b->XiEtablissement(), etablissement, [&](auto& e) { e.NumeroRNE = c.RNE; });
        Modifier(b->XiEtablissementBase(), B.Principal, [&](auto& e) {
            e.NumeroRNESconet = c.RNEImporte;
            e.AnneeScolaireSconet = c.AnneeImportee;
        });
        EXPECT_EQ(controleur.LesDonneesDeLEtablissementAExporterSontConformes(B.Principal, message),
                  c.Message.empty());
        EXPECT_EQ(ToUtf8(message), c.Message) << ToUtf8(c.RNE);
    }
}

TEST_F(ExportSTS, EntitiesWithoutNationalCounterpartAreNotConforming) {
    TImportExport controleur(b, &Dialogues);
    controleur.FNumeroEtablissementBase = B.Principal;
    const uint32_t cours = CoursDeClasse(u"3A");
    const TypeCours c = b->XiCours()->GetArticleExistant(cours)->Contenu();
    uint32_t gep = 0;
    EXPECT_TRUE(controleur.LaMatiereCouranteEstConforme(c.NumeroMatiere, gep));
    EXPECT_NE(gep, 0u);
    const uint32_t a3 = b->XiClasse()->ChercherParNom(u"3A");
    EXPECT_TRUE(controleur.LaClasseCouranteEstConforme(a3, true, gep));
    EXPECT_NE(gep, 0u);
    const uint32_t dupont = b->XiProfesseur()->ChercherParNomEtPrenom(u"DUPONT", u"Jean");
    EXPECT_TRUE(controleur.LeProfesseurCourantEstConforme(dupont, true, gep));

    // Made in the base only: a subject, a teacher and a class the course reaches.
    const uint32_t matiere = Ligne<TypeMatiere>(b->XiMatiere(), [](auto& m) { m.Libelle = m.Code = u"THEATRE"; });
    const uint32_t prof = Ligne<TypeProfesseur>(b->XiProfesseur(), [](auto& p) { p.Nom = u"NOUVEAU"; });
    const uint32_t classe = Ligne<TypeClasse>(b->XiClasse(), [&](auto& k) {
        k.Nom = u"3C";
        k.NumeroEtablissementBase = B.Principal;
        k.NumeroContraintes = b->XiClasse()->GetArticleExistant(a3)->Contenu().NumeroContraintes;
    });
    EXPECT_TRUE(controleur.LaMatiereCouranteEstConforme(matiere, gep)) << "used by no exported course";
    EXPECT_TRUE(controleur.LeProfesseurCourantEstConforme(prof, true, gep));
    EXPECT_FALSE(controleur.LeProfesseurCourantEstConforme(prof, false, gep)) << "without the test of use";
    EXPECT_TRUE(controleur.LaClasseCouranteEstConforme(classe, true, gep));
    Modifier(b->XiCours(), cours, [&](TypeCours& r) { r.NumeroMatiere = matiere; });
    Lien(cours, Professeur, prof);
    Lien(cours, Classe, classe);
    EXPECT_FALSE(controleur.LaMatiereCouranteEstConforme(matiere, gep));
    EXPECT_EQ(gep, 0u);
    EXPECT_FALSE(controleur.LeProfesseurCourantEstConforme(prof, true, gep));
    EXPECT_FALSE(controleur.LaClasseCouranteEstConforme(classe, true, gep));
}

TEST_F(ExportSTS, TheDefaultPathIsTheRememberedFolderStillThereElseTheBasesOne) {
    TImportExport controleur(b, &Dialogues);
    controleur.FNumeroEtablissementBase = B.Principal;
    controleur.FModeImportExport = IE_PROECO;
    controleur.FDossierBase = FromUtf8((Dossier.Chemin + "/base"));
    const std::string nom = "TLX_vers_PROECO_0750001A_" + std::to_string(base_sts::AnneeDebutScolaire(b)) + ".xml";
    String chemin;
    controleur.GetDefaultFilePathExport(chemin);
    EXPECT_EQ(ToUtf8(chemin), (Dossier.Chemin + "/base") + "/" + nom);

    const std::string memorise = Dossier.Chemin + "/exports";
    Dialogues.Memoriser(u"Export STSWEB 0750001A", FromUtf8(memorise));
    controleur.GetDefaultFilePathExport(chemin);
    EXPECT_EQ(ToUtf8(chemin), (Dossier.Chemin + "/base") + "/" + nom) << "a folder that no longer exists";
    std::filesystem::create_directories(memorise);
    controleur.GetDefaultFilePathExport(chemin);
    EXPECT_EQ(ToUtf8(chemin), memorise + "/" + nom);
    controleur.FModeImportExport = IE_STSWEB;
    controleur.GetDefaultFilePathExport(chemin);
    EXPECT_EQ(ToUtf8(chemin).substr(memorise.size() + 1, 13), "TLX_vers_STS_");
}

class ControlesExport : public ExportSTS, public ::testing::WithParamInterface<TFauteExport> {};

TEST_P(ControlesExport, TheFaultStopsOnItsCheckWithItsText) {
    GetParam().Fausser(*this);
    TImportExport controleur(b, &Dialogues);
    controleur.FNumeroEtablissementBase = B.Principal;
    TControlesExportSTS controles(controleur);
    std::vector<int32_t> jauge;
    controles.Progression = [&](int32_t p) { jauge.push_back(p); };
    EXPECT_EQ(Controler(controles), GetParam().Attendu);
    ASSERT_FALSE(jauge.empty());
    EXPECT_EQ(jauge.back(), 100);
}

INSTANTIATE_TEST_SUITE_P(Fautes, ControlesExport, ::testing::ValuesIn(cFautes),
                         [](const auto& AInfo) { return std::string(AInfo.param.Cas); });

TEST_F(ExportSTS, TheGroupCorrectionListsRenamedAndOversizedGroups) {
    const uint32_t cours = CoursDeClasse(u"3A");
    GroupeDuCours(u"Français 1ère", cours);
    const uint32_t grand = GroupeDuCours(u"GRAND", cours);
    Modifier(b->XiGroupe(), grand, [](TypeGroupe& r) { r.Effectif = 120; });
    const uint32_t ang1 = GroupeAnglais(cours);
    Modifier(b->XiGroupe(), ang1, [](TypeGroupe& r) { r.Effectif = 99; });
    TImportExport controleur(b, &Dialogues);
    controleur.FNumeroEtablissementBase = B.Principal;
    TControlesExportSTS controles(controleur);
    EXPECT_FALSE(controles.ControlerGroupes());
    EXPECT_EQ(ToUtf8(controles.Resultat().Texte), "Nombre de groupe modifiés : 2");
    std::vector<std::string> lignes;
    for (const TLigneCorrectionGroupe& l : controles.LignesCorrectionGroupes())
        lignes.push_back(ToUtf8(l.Nom + u"|" + l.Effectif + u"|" + l.NomSTS + u"|" + l.EffectifSTS));
    EXPECT_EQ(lignes, (std::vector<std::string>{"Français 1ère|0|FRANCAIS|0", "GRAND|120|GRAND|99"}));
}

TEST(ControlesExportSTS, TheExtractionOpensTheListOfTheFirstKindFound) {
    TImportExport controleur(nullptr);
    TControlesExportSTS controles(controleur);
    const auto adresse = [&] {
        const auto [groupe, onglet] = controles.AdresseExtraction();
        return ToUtf8(groupe + u"/" + onglet);
    };
    EXPECT_EQ(adresse(), "GEP/MAT");
    controles.FGroupesNonConformes = {4};
    EXPECT_EQ(adresse(), "TLXANNUEL/GROUPE");
    controles.FClassesNonConformes = {3};
    EXPECT_EQ(adresse(), "GEP/CLA");
    controles.FGroupeTravailExtraction = u"TLXANNUEL"; // the allowance check's
    controles.FProfesseursNonConformes = {2};
    EXPECT_EQ(adresse(), "TLXANNUEL/PROF");
    controles.FMatieresNonConformes = {1};
    EXPECT_EQ(adresse(), "TLXANNUEL/MAT");
}

} // namespace
