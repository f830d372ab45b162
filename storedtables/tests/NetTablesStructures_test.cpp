// The stored structures of a school: classes, partitions and class parts, levels, establishments,
// the administration's disciplines, the reference lists, towns, countries and calendar periods.
// Their predefined rows, a round trip through a real file, exact bytes, and older layouts.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/SerialiseurParametre.h"
#include "storedtables/tables/NetTableBrv_Classe.h"
#include "storedtables/tables/NetTableBrv_Discipline.h"
#include "storedtables/tables/NetTableBrv_Etablissement.h"
#include "storedtables/tables/NetTableBrv_Lieux.h"
#include "storedtables/tables/NetTableBrv_Listes.h"
#include "storedtables/tables/NetTableBrv_Modalite.h"
#include "storedtables/tables/NetTableBrv_Niveau.h"
#include "storedtables/tables/NetTableBrv_Partition.h"
#include "storedtables/tests/BasesStructuresEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

// The counts of the tables that hold predefined rows.
std::vector<uint32_t> ComptesPredefinisStructures(TBaseXiBrvEssai& B) {
    return {B.XiClasse()->NombreArticles(),       B.XiContraintesClasse()->NombreArticles(),
            B.XiEtablissementBase()->NombreArticles(), B.XiFiliere()->NombreArticles(),
            B.XiFonctionProf()->NombreArticles(),  B.XiGenreEtablissement()->NombreArticles(),
            B.XiGrade()->NombreArticles(),         B.XiModalite()->NombreArticles(),
            B.XiModaliteAffectation()->NombreArticles(), B.XiModaliteService()->NombreArticles(),
            B.XiNiveau()->NombreArticles(),        B.XiPartieDeClasse()->NombreArticles(),
            B.XiPeriodeCalendrier()->NombreArticles(), B.XiStatut()->NombreArticles(),
            B.XiZone()->NombreArticles()};
}

// The section's bytes as the record serialiser writes one record of that layout.
// A new base holds the empty class with its constraint set, the principal managed
// establishment, forty tracks, six teacher functions, the kinds and grades, the predefined
// modalities, the seven levels, the empty class part, the full-year period, two statuses and
// six zones. A base read while only looking finds them and makes none.
TEST(NetTablesStructures, ANewBaseHoldsThePredefinedRowsAndALookingBaseMakesNone) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("structures.tlx");
    const std::vector<uint32_t> attendus{1, 1, 1, 40, 6, 3, 3, 2, 2, 3, 7, 1, 1, 2, 6};
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        EXPECT_EQ(ComptesPredefinisStructures(*a.BaseXi), attendus);
        EXPECT_NE(a.BaseXi->XiClasse()->NumeroClasseVide(), 0u);
        const uint32_t annee = a.BaseXi->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
        ASSERT_NE(annee, 0u);
        const TypePeriodeCalendrier periode =
            a.BaseXi->XiPeriodeCalendrier()->GetArticleExistant(annee)->Contenu();
        EXPECT_EQ(periode.OrigineCreation, OCPC_Pre_AnneeComplete);
        EXPECT_TRUE(periode.DomainePeriode.Contient(1) && periode.DomainePeriode.Contient(52));
        EXPECT_FALSE(periode.DomainePeriode.Contient(53));
    }
    {
        // Read again: found, not made twice.
        TCoupleBrvEssai b;
        EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
        EXPECT_EQ(ComptesPredefinisStructures(*b.BaseXi), attendus);
        EXPECT_NE(b.BaseXi->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete(), 0u);
    }
    TCoupleBrvEssai c;
    c.Lire(nom);
    for (TXiClientServeur_* table :
         std::initializer_list<TXiClientServeur_*>{c.BaseXi->XiNiveau(), c.BaseXi->XiZone(), c.BaseXi->XiStatut(),
                                                   c.BaseXi->XiPeriodeCalendrier(), c.BaseXi->XiFonctionProf()})
        table->Vider();
    c.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(c.BaseXi->XiNiveau()->NombreArticles(), 0u);
    EXPECT_EQ(c.BaseXi->XiZone()->NombreArticles(), 0u);
    EXPECT_EQ(c.BaseXi->XiStatut()->NombreArticles(), 0u);
    EXPECT_EQ(c.BaseXi->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete(), 0u);
    EXPECT_EQ(c.BaseXi->XiFonctionProf()->NombreArticles(), 0u);

    // A base already holding a managed establishment, even a secondary one only, gets no
    // principal one.
    TXiEtablissementBase& bases = *c.BaseXi->XiEtablissementBase();
    TypeEtablissementBase secondaire = bases.GetArticleExistant(*bases.begin())->Contenu();
    bases.Vider();
    secondaire.Rang = Et_Secondaire;
    ASSERT_NE(bases.CreerArticleSansControle(secondaire), 0u);
    c.BaseXi->CreerArticlesInitiaux(ClassOf<TXiEtablissementBase>(), false);
    EXPECT_EQ(bases.NombreArticles(), 1u);
    EXPECT_EQ(bases.NumeroEtablissementPrincipal(), 0u);
}

// Rows with references, some deleted first so that numbers change on reading: the references
// follow the idents, and a second save writes the same bytes.
TEST(NetTablesStructures, TheStructuresRoundTripThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("lycee.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const structures_essai::TypeStructuresEssai lignes = structures_essai::RemplirStructuresEssai(A);
    const uint32_t corse = lignes.Corse, grec = lignes.Grec, contraintesClasse = lignes.ContraintesClasse;
    const uint32_t seconde = lignes.Seconde, langues = lignes.Langues;
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    // Numbers of A taken to B through the idents.
    auto dansB = [](auto* ATableA, auto* ATableB, uint32_t ANumero) {
        return ANumero == 0 ? 0u : ATableB->NumeroDeIdent(ATableA->IdentDeNumero(ANumero));
    };
    const uint32_t villeB = B.XiVille()->NumeroDeIdent(A.XiVille()->GetArticleExistant(*A.XiVille()->begin())->Contenu().Ident);
    ASSERT_NE(villeB, 0u);
    EXPECT_EQ(B.XiVille()->GetArticleExistant(villeB)->Contenu().NumeroDepartement,
              dansB(A.XiDepartement(), B.XiDepartement(), corse));
    EXPECT_NE(B.XiVille()->GetArticleExistant(villeB)->Contenu().NumeroDepartement, 0u);

    const uint32_t secondeB = dansB(A.XiClasse(), B.XiClasse(), seconde);
    ASSERT_NE(secondeB, 0u);
    const TypeClasse lue = B.XiClasse()->GetArticleExistant(secondeB)->Contenu();
    EXPECT_EQ(lue.Nom, u"2nde B");
    EXPECT_EQ(lue.Effectif, 31u);
    EXPECT_EQ(lue.SuffixePourGroupe, u"-eu");
    EXPECT_EQ(lue.NumeroContraintes, dansB(A.XiContraintesClasse(), B.XiContraintesClasse(), contraintesClasse));
    EXPECT_NE(lue.NumeroContraintes, 0u);
    EXPECT_EQ(lue.NumeroNiveau, ChercherParOrigine(B.XiNiveau()->IndexOrigine, OCN_Pre_2ND));
    EXPECT_EQ(lue.NumeroEtablissementBase, B.XiEtablissementBase()->NumeroEtablissementPrincipal());
    // The templates are not in the file: the class read takes the standard template made again.
    EXPECT_NE(lue.NumeroMaquetteReleve, 0u);
    EXPECT_EQ(lue.NumeroMaquetteReleve, B.XiMaquetteReleve()->NumeroMaquetteStandard());

    ASSERT_EQ(B.XiPartieDeClasse()->NombreArticles(), A.XiPartieDeClasse()->NombreArticles());
    bool trouvee = false;
    for (uint32_t n : *B.XiPartieDeClasse()) {
        const TypePartieDeClasse p = B.XiPartieDeClasse()->GetArticleExistant(n)->Contenu();
        if (p.Nom != u"Grec") continue;
        trouvee = true;
        EXPECT_EQ(p.NumeroClasse, secondeB);
        EXPECT_EQ(p.NumeroPartition, dansB(A.XiPartition(), B.XiPartition(), langues));
        // The subject that generated the part, renumbered.
        EXPECT_EQ(p.ValeurGeneration, dansB(A.XiMatiere(), B.XiMatiere(), grec));
        EXPECT_NE(p.ValeurGeneration, grec);
    }
    EXPECT_TRUE(trouvee);

    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    ASSERT_EQ(s2.Noms(), SectionsBaseEssai());
    for (const char16_t* table : cSectionsTablesEssai) EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);
}

// The sections of two administration disciplines and of two countries, byte by byte.
TEST(NetTablesStructures, DisciplinesAndCountriesHaveTheirExactBytes) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("octets.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TypeDisciplineGEP d1{0, u"L0100", u"Philosophie"};
    TypeDisciplineGEP d2{0, u"L0201", u"Lettres é"};
    a.BaseXi->XiDisciplineGEP()->CreerArticle(d1);
    a.BaseXi->XiDisciplineGEP()->CreerArticle(d2);
    TypePays p1{0, u"FR", u"France", u"française"};
    TypePays p2{0, u"", u"Pays-Bas", u""};
    a.BaseXi->XiPays()->CreerArticle(p1);
    a.BaseXi->XiPays()->CreerArticle(p2);
    a.Enregistrer();
    const TSqueletteEssai s(LireFichierCatalogueEssai(nom));
    auto section = [](std::string_view ANom, std::string_view AClasse, const Octets& AContenu) {
        return TBytes(Octets()
                          .Chaine("DATA")
                          .Chaine(ANom)
                          .Chaine(AClasse)
                          .I32(int32_t(AContenu.B.size()))
                          .Bloc(AContenu));
    };
    Octets disciplines;
    disciplines.U32(2).I32(2);
    disciplines.U32(0x69547241).U32(1).Chaine("L0100").Chaine("Philosophie");
    disciplines.U32(0x69547241).U32(2).Chaine("L0201").Chaine("Lettres \xC3\xA9");
    EXPECT_EQ(s.Element(u"DISCIPLINEGEP"), section("DISCIPLINEGEP", "TNetDisciplineGEP", disciplines));
    Octets pays;
    pays.U32(2).I32(2);
    pays.U32(0x69547241).U32(1).Chaine("FR").Chaine("France").Chaine("fran\xC3\xA7" "aise");
    pays.U32(0x69547241).U32(2).Chaine("").Chaine("Pays-Bas").Chaine("");
    EXPECT_EQ(s.Element(u"PAYS"), section("PAYS", "TNetPays", pays));
}

TEST(NetTablesStructures, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        const TClassInfo* Classe; // nil: not stored
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, u"CLASSE", &TNetClasseTlxAvant1600::ClassInfo},
        {PVQ_TLX, {19, 0, 0, 0}, u"CLASSE", &TNetClasseTlxAvantBrivel::ClassInfo},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"CLASSE", &TNetClasseVRTAvant12_0_0::ClassInfo},
        {PVQ_VARENTA, {15, 0, 0, 0}, u"CLASSE", &TNetClasseVRTAvantBrivel::ClassInfo},
        {PVQ_BRIVEL, {19, 0, 0, 0}, u"CLASSE", nullptr},
        {PVQ_BRIVEL, {22, 0, 0, 0}, u"CLASSE", &TNetClasse::ClassInfo},
        {PVQ_TLX, {15, 0, 0, 0}, u"NIVEAU", &TNetNiveauTlxAvant1600::ClassInfo},
        {PVQ_BRIVEL, {20, 5, 0, 0}, u"NIVEAU", &TNetNiveauBrivelAvant21_0_0::ClassInfo},
        {PVQ_BRIVEL, {21, 0, 0, 0}, u"NIVEAU", &TNetNiveauBrivelAvant22_0_0::ClassInfo},
        {PVQ_TLX, {22, 0, 0, 0}, u"NIVEAU", &TNetNiveau::ClassInfo},
        {PVQ_TLX, {15, 0, 0, 0}, u"VILLE", &TNetVilleTlxAvantBrivel::ClassInfo},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"VILLE", nullptr},
        {PVQ_TLX, {8, 0, 0, 0}, u"PERIODECALENDRIER", nullptr},
        {PVQ_TLX, {15, 0, 0, 0}, u"PERIODECALENDRIER", &TNetPeriodeCalendrierTlxAvant1600::ClassInfo},
        {PVQ_VARENTA, {15, 0, 0, 0}, u"PERIODECALENDRIER", &TNetPeriodeCalendrierBrvAvant2000::ClassInfo},
        {PVQ_TLX, {19, 0, 0, 0}, u"PAYS", &TNetPaysBrvAvant2000::ClassInfo},
        {PVQ_BRIVEL, {20, 0, 0, 0}, u"PAYS", &TNetPays::ClassInfo},
        {PVQ_TLX, {15, 0, 0, 0}, u"STATUT", &TNetStatutTlxAvant1600::ClassInfo},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"ZONE", &TNetZoneVRTAvant12_0_0::ClassInfo},
        {PVQ_TLX, {15, 0, 0, 0}, u"DISCIPLINEGEP", &TNetDisciplineGEPTlxAvant1600::ClassInfo},
        {PVQ_VARENTA, {15, 0, 0, 0}, u"SOUSMATIERE", &TNetSousMatiereVRTAvantBrivel::ClassInfo},
        {PVQ_TLX, {16, 0, 1, 0}, u"ETABLISSEMENTBASE", &TNetEtablissementBaseAvantTlx1602VRT2000::ClassInfo},
        {PVQ_TLX, {16, 0, 2, 0}, u"ETABLISSEMENTBASE", &TNetEtablissementBaseAvantTlx2000::ClassInfo},
        {PVQ_VARENTA, {19, 0, 0, 0}, u"ETABLISSEMENTBASE", &TNetEtablissementBaseAvantTlx1602VRT2000::ClassInfo},
        {PVQ_BRIVEL, {21, 0, 0, 0}, u"ETABLISSEMENTBASE", &TNetEtablissementBaseBrvAvant2200::ClassInfo},
        {PVQ_TLX, {22, 0, 0, 0}, u"ETABLISSEMENTBASE", &TNetEtablissementBase::ClassInfo},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Table) + " " + ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, k.Table), k.Classe ? ToUtf8(k.Classe->Name) : "-");
    }
}

// The predefined teacher functions and modalities are found by their origin alone: a user's
// function labelled as one, or a user's modality of the co-teaching code, stays the user's, and the
// predefined row its label or code keeps from being made is missing; the others are made.
TEST(NetTablesStructures, PredefinedTeacherFunctionsAndModalitiesAreFoundByOriginOnly) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    TXiFonctionProf& fonctions = *c.BaseXi->XiFonctionProf();
    TXiModalite& modalites = *c.BaseXi->XiModalite();
    TypeFonctionProf direction{0, OCFP_Utilisateur, u"DIRECTION"};
    const uint32_t fonction = fonctions.CreerArticle(direction);
    TypeModalite coEnseignement{0, OCMod_Utilisateur, 0, u"CG", u"Co-enseignement"};
    const uint32_t modalite = modalites.CreerArticle(coEnseignement);
    c.BaseXi->CreerArticlesInitiaux(nullptr, false);
    EXPECT_EQ(fonctions.GetArticleExistant(fonction)->Contenu().OrigineCreation, OCFP_Utilisateur);
    EXPECT_FALSE(fonctions.EstFonctionPredefinie(fonction));
    EXPECT_EQ(ChercherParOrigine(fonctions.IndexOrigine, OCFP_Pre_Direction), 0u);
    EXPECT_NE(ChercherParOrigine(fonctions.IndexOrigine, OCFP_Pre_AssistEtr), 0u);
    EXPECT_EQ(fonctions.NombreArticles(), 6u);
    EXPECT_EQ(modalites.GetArticleExistant(modalite)->Contenu().OrigineCreation, OCMod_Utilisateur);
    EXPECT_EQ(modalites.NumeroModaliteCG(), 0u);
    EXPECT_NE(modalites.NumeroModaliteVide(), 0u);
    EXPECT_EQ(modalites.NombreArticles(), 2u);
}

// A user's row under a predefined label becomes the predefined row even when the base is only
// looked at: it takes the origin and nothing is created; the kind of empty label becomes the
// table's empty kind.
TEST(NetTablesStructures, RowsUnderPredefinedLabelsTakeTheOriginWhileOnlyLooking) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    auto creer = []<class T>(TXiClientServeur<T>& ATable, const String& ALibelle) {
        T ligne;
        ATable.RemplirArticleDefaut(ligne);
        ligne.Libelle = ALibelle;
        return ATable.CreerArticle(ligne);
    };
    TXiGenreEtablissement& genres = *c.BaseXi->XiGenreEtablissement();
    TXiGrade& grades = *c.BaseXi->XiGrade();
    TXiStatut& statuts = *c.BaseXi->XiStatut();
    TXiZone& zones = *c.BaseXi->XiZone();
    const uint32_t genreVide = creer(genres, String());
    const uint32_t college = creer(genres, u"COLLEGE");
    const uint32_t agrege = creer(grades, u"AGREGE");
    const uint32_t definitif = creer(statuts, u"Définitif");
    const uint32_t academie = creer(zones, u"PU Académie");
    c.BaseXi->CreerArticlesInitiaux(nullptr, true);

    const struct {
        const char* Cas;
        uint32_t Origine;
        uint32_t Attendue;
        uint32_t Nombre;
    } cas[] = {
        {"kind of empty label", genres.GetArticleExistant(genreVide)->Contenu().OrigineCreation, OCGE_Vide,
         genres.NombreArticles()},
        {"kind COLLEGE", genres.GetArticleExistant(college)->Contenu().OrigineCreation, OCGE_Pre_College,
         genres.NombreArticles()},
        {"grade AGREGE", grades.GetArticleExistant(agrege)->Contenu().OrigineCreation, OCG_Pre_AGREGE,
         grades.NombreArticles()},
        {"status Définitif", statuts.GetArticleExistant(definitif)->Contenu().OrigineCreation, OCST_Pre_Definitif,
         statuts.NombreArticles()},
        {"zone PU Académie", zones.GetArticleExistant(academie)->Contenu().OrigineCreation, OCZ_Pre_PUAcademie,
         zones.NombreArticles()},
    };
    for (const auto& k : cas) {
        EXPECT_EQ(k.Origine, k.Attendue) << k.Cas;
        EXPECT_EQ(k.Nombre, std::string_view(k.Cas).starts_with("kind") ? 2u : 1u) << k.Cas;
    }
    EXPECT_EQ(genres.NumeroGenreVide(), genreVide);
}

// Classes of the marks product before 20 carried three council dates: once the whole base is read,
// a trimester class's first trimester has its council on the second date, the second on the third
// and the third on the first; a yearly class's year on the first; a period the class has no link
// with gets nothing.
TEST(NetTablesStructures, OlderMarksClassesGiveTheirCouncilDatesToTheirPeriods) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
    c.BaseXi->CreerArticlesInitiaux(nullptr, false);
    auto classe = [](uint32_t AIdent, const char16_t* ANom, TypeGenreNotation AGenre) {
        TypeNetClasseVRTAvantBrivel r{};
        r.Ident = AIdent;
        r.Nom = ANom;
        r.GenreNotation = AGenre;
        r.DatesConseil[0] = 45001;
        r.DatesConseil[1] = 45002;
        r.DatesConseil[2] = 45003;
        return stockes_essai::OctetsEnregistrement(r);
    };
    EXPECT_EQ(Arbre(LireSection(c, u"CLASSE",
                                Section({classe(71, u"6A", TypeGenreNotation::Trimestrielle),
                                         classe(72, u"T1", TypeGenreNotation::Annuelle)},
                                        true))
                        .get()),
              u"nil");
    TXiPeriodeNotation& periodes = *c.BaseXi->XiPeriodeNotation();
    TXiRelationPeriodeNotationClasse& liens = *c.BaseXi->XiRelationPeriodeNotationClasse();
    const uint32_t sixieme = c.BaseXi->XiClasse()->NumeroDeIdent(71);
    const uint32_t terminale = c.BaseXi->XiClasse()->NumeroDeIdent(72);
    auto lier = [&](uint32_t AClasse, TypePeriodeNotationOfficielle APeriode) {
        TypeRelationPeriodeNotationClasse lien;
        liens.RemplirArticleDefaut(lien);
        lien.NumeroClasse = AClasse;
        lien.NumeroPeriodeNotation = periodes.GetPeriodeOfficielle(APeriode);
        return liens.CreerArticle(lien);
    };
    const uint32_t t1 = lier(sixieme, PremierTrimestre), t2 = lier(sixieme, SecondTrimestre),
                   t3 = lier(sixieme, TroisiemeTrimestre), annee = lier(terminale, PeriodeContinue),
                   sansDate = lier(terminale, PremierSemestre);
    ComPtr<IResultat> apres;
    c.Net->DictionnaireConvertisseurs()->TraiterPostLecture(apres);
    auto date = [&](uint32_t ALien) {
        return double(liens.GetArticleExistant(ALien)->Contenu().DateConseilSaisie);
    };
    EXPECT_EQ(date(t1), 45002);
    EXPECT_EQ(date(t2), 45003);
    EXPECT_EQ(date(t3), 45001);
    EXPECT_EQ(date(annee), 45001);
    EXPECT_EQ(date(sansDate), 0);
}

// The classes of this product before 20 take the standard mark-sheet template: the templates'
// initial articles are made before those classes are read.
TEST(NetTablesStructures, OlderTimetableClassesHaveTheMarkSheetTemplatesMadeFirst) {
    for (const TypeVersion& version :
         {TypeVersion{15, 0, 0, 0}, TypeVersion{19, 0, 0, 0}, TypeVersion{20, 0, 0, 0}}) {
        SCOPED_TRACE(ToUtf8(version.EnChaine(u".")));
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, version);
        // The rows a template refers to exist; the templates do not.
        c.BaseXi->CreerArticlesInitiaux(nullptr, false);
        c.BaseXi->XiMaquetteReleve()->Vider();
        ComPtr<IResultat> avant;
        c.Net->GetNetTableParNom(u"CLASSE")->TraitementComplementaire(avant);
        EXPECT_EQ(c.BaseXi->XiMaquetteReleve()->NombreArticles() != 0, version < TypeVersion{20});
    }
}

// Towns of this product before 16 name their department by code: found after normalising the
// code, else made; an empty code makes nothing.
TEST(NetTablesStructures, OlderTownsFindOrMakeTheirDepartment) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    TypeDepartement ain{0, u"001", u"Ain"};
    const uint32_t existant = c.BaseXi->XiDepartement()->CreerArticle(ain);
    auto ville = [](uint32_t AIdent, std::string_view ALibelle, std::string_view ACode) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 30, ALibelle);
        ChaineCourte(o, 3, ACode);
        ChaineCourte(o, 5, "");
        return TBytes(o);
    };
    EXPECT_EQ(Arbre(LireSection(c, u"VILLE",
                                Section({ville(1, "Bourg", "1"), ville(2, "Ajaccio", "2a"), ville(3, "Nulle", ""),
                                         ville(4, "Digne", "4")},
                                        false))
                        .get()),
              u"nil");
    TXiVille& villes = *c.BaseXi->XiVille();
    TXiDepartement& departements = *c.BaseXi->XiDepartement();
    auto departementDe = [&](uint32_t AIdent) {
        return villes.GetArticleExistant(villes.NumeroDeIdent(AIdent))->Contenu().NumeroDepartement;
    };
    EXPECT_EQ(departementDe(1), existant);
    EXPECT_EQ(departementDe(3), 0u);
    ASSERT_NE(departementDe(2), 0u);
    EXPECT_EQ(departements.GetArticleExistant(departementDe(2))->Contenu().Code, u"2A");
    ASSERT_NE(departementDe(4), 0u);
    const TypeDepartement digne = departements.GetArticleExistant(departementDe(4))->Contenu();
    EXPECT_EQ(digne.Code, u"004");
    EXPECT_EQ(digne.Libelle, u"4");
    EXPECT_EQ(departements.NombreArticles(), 3u);
}

// A department that cannot be made is the error of its town alone: the town is read without
// department, the towns after it as usual.
TEST(NetTablesStructures, AnOlderTownWhoseDepartmentIsRefusedIsReadWithoutIt) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    c.BaseXi->XiDepartement()->AjouterHook(
        new stockes_essai::THookRefusLibelleEssai<TypeDepartement>(c.BaseXi->XiDepartement(), u"7"));
    auto ville = [](uint32_t AIdent, std::string_view ALibelle, std::string_view ACode) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 30, ALibelle);
        ChaineCourte(o, 3, ACode);
        ChaineCourte(o, 5, "07010");
        return TBytes(o);
    };
    const ComPtr<IResultat> resultat =
        LireSection(c, u"VILLE", Section({ville(1, "Annonay", "7"), ville(2, "Digne", "4")}, false));
    EXPECT_NE(Arbre(resultat.get()).find(u"Annonay"), String::npos);
    TXiVille& villes = *c.BaseXi->XiVille();
    const TypeVille annonay = villes.GetArticleExistant(villes.NumeroDeIdent(1))->Contenu();
    EXPECT_EQ(annonay.NumeroDepartement, 0u);
    EXPECT_EQ(annonay.CodeCommuneInsee, u"07010");
    const uint32_t digne = villes.GetArticleExistant(villes.NumeroDeIdent(2))->Contenu().NumeroDepartement;
    ASSERT_NE(digne, 0u);
    EXPECT_EQ(c.BaseXi->XiDepartement()->GetArticleExistant(digne)->Contenu().Code, u"004");
}

// The kind of an older period from its root label, per edition.
TEST(NetTablesStructures, OlderPeriodKindsComeFromTheirRootLabel) {
    struct Cas {
        const char16_t* Libelle;
        TypePaysDistribution Pays;
        TypeOrigineCreationPeriodeCalendrier Origine;
    };
    const Cas cas[] = {
        {u"12", FRANCE, OCPC_Expl_Hebdo},
        {u"52", FRANCE, OCPC_Expl_Hebdo},
        {u"53", FRANCE, OCPC_Utilisateur},
        {u"012", FRANCE, OCPC_Utilisateur},
        {u"0", FRANCE, OCPC_Utilisateur},
        {u"f", FRANCE, OCPC_Expl_Hebdo},
        {u"Semestre 1", FRANCE, OCPC_Expl_Semestriel},
        {u"semestre 2", PAYSBAS, OCPC_Expl_Semestriel},
        {u"Semestre 1", ITALIE, OCPC_Utilisateur},
        {u"Semestre 1", ANGLETERRE, OCPC_Utilisateur},
        {u"Quadrimestre 2", ITALIE, OCPC_Expl_Semestriel},
        {u"Term 3", ANGLETERRE, OCPC_Expl_Trimestriel},
        {u"Trimester 1", PAYSBAS, OCPC_Expl_Trimestriel},
        {u"TRIMESTRE 3", FRANCE, OCPC_Expl_Trimestriel},
        {u"Trimestre 4", FRANCE, OCPC_Utilisateur},
        {u"  Année Complète", FRANCE, OCPC_Pre_AnneeComplete},
        {u"Année Complète", FRANCE, OCPC_Utilisateur},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(TNetPeriodeCalendrierTlxAvant1600::OrigineDepuisLibelleRacine(k.Libelle, k.Pays), k.Origine)
            << ToUtf8(k.Libelle) << " " << int(k.Pays);
}

// Levels of 21.x bases stored one set of options and one maximum: both elements get them.
TEST(NetTablesStructures, LevelsOf21KeepTheirOrientationSettingsInBothElements) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {21, 0, 0, 0});
    TypeNetNiveauBrivelAvant22_0_0 stocke{};
    stocke.Ident = 30;
    stocke.OrigineCreation = OCN_Utilisateur;
    stocke.Libelle = u"BTS";
    stocke.OptionsDemandeFamille = TypeOptionsDemandeFamille{ODF_AvecOptions};
    stocke.OptionsDecisionOrientation = TypeOptionsDecisionOrientation{ODO_AvecSpecialite};
    stocke.NombreMaxDemandeFamille = 4;
    EXPECT_EQ(Arbre(LireSection(c, u"NIVEAU", Section({stockes_essai::OctetsEnregistrement(stocke)}, true)).get()), u"nil");
    TXiNiveau& niveaux = *c.BaseXi->XiNiveau();
    const TypeNiveau lu = niveaux.GetArticleExistant(niveaux.NumeroDeIdent(30))->Contenu();
    EXPECT_EQ(lu.Libelle, u"BTS");
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(lu.OptionsDemandeFamille[i] == TypeOptionsDemandeFamille{ODF_AvecOptions}) << i;
        EXPECT_TRUE(lu.OptionsDecisionOrientation[i] == TypeOptionsDecisionOrientation{ODO_AvecSpecialite}) << i;
        EXPECT_EQ(lu.NombreMaxDemandeFamille[i], 4) << i;
    }
}

// Older statuses and zones recognised by their label, per edition.
TEST(NetTablesStructures, OlderStatusesAndZonesAreRecognisedByLabel) {
    EXPECT_EQ(TNetStatutTlxAvant1600::OrigineDepuisLibelle(u"Définitif", FRANCE), OCST_Pre_Definitif);
    EXPECT_EQ(TNetStatutTlxAvant1600::OrigineDepuisLibelle(u"titolare", ITALIE), OCST_Pre_Definitif);
    EXPECT_EQ(TNetStatutTlxAvant1600::OrigineDepuisLibelle(u"Titolare", FRANCE), OCST_Utilisateur);
    EXPECT_EQ(TNetStatutTlxAvant1600::OrigineDepuisLibelle(u"Provisoire", FRANCE), OCST_Pre_Provisoire);

    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    auto zone = [](uint32_t AIdent, std::string_view ALibelle) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 20, ALibelle);
        return TBytes(o);
    };
    EXPECT_EQ(Arbre(LireSection(c, u"ZONE", Section({zone(5, "pu secteur"), zone(6, "Banlieue")}, true)).get()),
              u"nil");
    TXiZone& zones = *c.BaseXi->XiZone();
    EXPECT_EQ(zones.GetArticleExistant(zones.NumeroDeIdent(5))->Contenu().OrigineCreation, OCZ_Pre_PUSecteur);
    EXPECT_EQ(zones.GetArticleExistant(zones.NumeroDeIdent(6))->Contenu().OrigineCreation, OCZ_Utilisateur);
}

// Records cut short, counts beyond the articles, string lengths beyond the bytes: every older
// reader fails the read, without reading or allocating past the section.
TEST(NetTablesStructures, BrokenSectionsOfOlderLayoutsFailTheRead) {
    Octets ville15;
    ville15.U32(1);
    ChaineCourte(ville15, 30, "Bourg");
    ChaineCourte(ville15, 3, "1");
    ChaineCourte(ville15, 5, "");
    Octets pays19;
    pays19.U32(1);
    ChaineCourte(pays19, 3, "FR");
    ChaineCourte(pays19, 30, "France");
    ChaineCourte(pays19, 30, "");
    Octets discipline15;
    discipline15.U32(1);
    ChaineCourte(discipline15, 5, "L01");
    ChaineCourte(discipline15, 10, "Philo").U8(0);
    Octets niveau21;
    niveau21.U32(1).U8(0).I32(0x7FFFFFF0).Texte("BTS");
    Octets pays22;
    pays22.U32(1).Chaine("FR").I32(-5).Texte("France");
    auto tronque = [](const Octets& O, size_t N) { return TBytes(O.B.begin(), O.B.end() - ptrdiff_t(N)); };
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"town cut short", PVQ_TLX, {15, 0, 0, 0}, u"VILLE", Section({tronque(ville15, 3)}, false)},
        {"towns counted beyond", PVQ_TLX, {15, 0, 0, 0}, u"VILLE", Section({ville15}, false, 0x7FFFFFFF)},
        {"country cut short", PVQ_TLX, {19, 0, 0, 0}, u"PAYS", Section({tronque(pays19, 1)}, true)},
        {"countries counted beyond", PVQ_TLX, {19, 0, 0, 0}, u"PAYS", Section({pays19}, true, 1000000)},
        {"discipline cut short", PVQ_TLX, {15, 0, 0, 0}, u"DISCIPLINEGEP", Section({tronque(discipline15, 1)}, false)},
        {"level label beyond the bytes", PVQ_BRIVEL, {21, 0, 0, 0}, u"NIVEAU", Section({niveau21}, true)},
        {"negative name length", PVQ_BRIVEL, {22, 0, 0, 0}, u"PAYS", Section({pays22}, true)},
        {"header cut short", PVQ_TLX, {15, 0, 0, 0}, u"CLASSE", TBytes{1, 0}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, k.Contenu), EExceptionNet);
    }
}

} // namespace
