// The pupil import runs on a text file into a school base served by the data server: pupils
// matched by identity or created, their data filled or replaced through the pupil service, each
// write a commit another logged-in client receives.

#include "exchange/timetable/tests/ImportEnServiceEssai.h"
#include "foundation/properties/Proprietes.h"

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Encoding.h"
#include "queries/eleves/RequetesEleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "users/tests/FichierUtilisateursEssai.h"
#include "exchange/timetable/ChampImport3Etats.h"
#include "exchange/timetable/ChampImportCoordonnees.h"
#include "exchange/timetable/ChampImportFamillesTlx.h"
#include "exchange/timetable/ChampImportResponsable.h"
#include "exchange/timetable/UtilitaireImport.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"


using ImportEleve = import_en_service_essai::TImportEnServiceEssai;

TEST_F(ImportEleve, IdentiteTrouveeOuEleveCree) {
    const TDateTime d2010 = EncodeDate(2010, 3, 4);
    const TDateTime d2011 = EncodeDate(2011, 1, 1);
    NouvelEleve(u"Martin", u"Paul", d2010);
    NouvelEleve(u"Martin", u"Paul", d2011);
    const uint32_t durand = NouvelEleve(u"Durand", u"", d2010);
    const uint32_t bernard = NouvelEleve(u"Bernard", u"Jean", d2011, u"111");
    const uint32_t petit = NouvelEleve(u"Petit", u"Ana", TDateTime{0}, u"222");
    const uint32_t avant = B.Eleves()->NombreArticles();

    // Two homonyms and no birth date on the line: neither is taken, a third is created. A pupil
    // without first name is found by name and birth date and receives the line's. A stored
    // birth date is never overwritten; a free national number replaces the old one, one held by
    // another pupil leaves it. A new identity is created.
    EXPECT_EQ(ImporterIdentites("Martin;Paul;;\r\n"
                                "Durand;Léa;04/03/2010;\r\n"
                                "Bernard;Jean;;333\r\n"
                                "Petit;Ana;05/05/2012;333\r\n"
                                "Neuf;Eve;06/06/2013;444\r\n"),
              5);
    EXPECT_EQ(B.Eleves()->NombreArticles(), avant + 2);
    EXPECT_EQ(Homonymes(u"Martin", u"Paul").size(), 3u);
    EXPECT_EQ(B.Eleve(durand).Prenom, u"Léa");
    EXPECT_EQ(B.Eleve(bernard).InfoNaissance.Date.Valeur, d2011.Valeur);
    EXPECT_EQ(B.Eleve(bernard).NumeroNational, u"333");
    EXPECT_EQ(B.Eleve(petit).NumeroNational, u"222");
    EXPECT_EQ(B.Eleve(petit).InfoNaissance.Date.Valeur, EncodeDate(2012, 5, 5).Valeur) << "filled when missing";
    const std::vector<uint32_t> neuf = Homonymes(u"Neuf", u"Eve");
    ASSERT_EQ(neuf.size(), 1u);
    EXPECT_EQ(B.Eleve(neuf[0]).NumeroNational, u"444");
    EXPECT_TRUE(B.Eleve(neuf[0]).EstExtrait);
    EXPECT_FALSE(B.Eleve(bernard).EstExtrait);

    TRapportDetaille relu;
    ASSERT_TRUE(relu.RestaurerDepuisFichier(B.Base(), u"Elèves"));
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrCreation), 2);
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrModification), 3);
    EXPECT_NE(relu.Octets().find("Ce numéro national est déjà affecté à un autre élève"), std::string::npos);
}

// Next year's file on the same base: a pupil whose name changed, or one of two namesakes, is
// the pupil of his national number and takes the line's name, instead of a second pupil made
// without it; a number whose holder was born on another day, or is named otherwise on a line
// without a birth date (a mistyped number), names someone else.
TEST_F(ImportEleve, LeNumeroNationalRetrouveLEleveDontLeNomAChange) {
    const TDateTime d2010 = EncodeDate(2010, 3, 12);
    const uint32_t lea = NouvelEleve(u"DUPONT", u"Léa", d2010, u"070000001AB");
    const uint32_t paul1 = NouvelEleve(u"MARTIN", u"Paul", d2010, u"070000002AB");
    const uint32_t paul2 = NouvelEleve(u"MARTIN", u"Paul", EncodeDate(2010, 9, 1), u"070000003AB");
    const uint32_t tom = NouvelEleve(u"PETIT", u"Tom", EncodeDate(2011, 2, 2), u"070000004AB");
    const uint32_t avant = B.Eleves()->NombreArticles();
    EXPECT_EQ(ImporterIdentites("DUPONT-MARTIN;Léa Marie;12/03/2010;070000001AB\r\n"
                                "MARTIN;Paul;;070000003AB\r\n"
                                "LEGRAND;Eve;01/01/2012;070000004AB\r\n"
                                "BERNARD;Zoé;;070000004AB\r\n"),
              4);
    EXPECT_EQ(B.Eleves()->NombreArticles(), avant + 2) << "only Eve and Zoé are new";
    EXPECT_EQ(B.Eleve(lea).Nom, u"DUPONT-MARTIN");
    EXPECT_EQ(B.Eleve(lea).Prenom, u"Léa Marie");
    EXPECT_EQ(B.Eleve(lea).NumeroNational, u"070000001AB");
    EXPECT_EQ(B.Eleve(paul1).Nom, u"MARTIN");
    EXPECT_EQ(B.Eleve(paul2).Nom, u"MARTIN");
    EXPECT_EQ(B.Eleve(tom).Nom, u"PETIT");
    const std::vector<uint32_t> eve = Homonymes(u"LEGRAND", u"Eve");
    ASSERT_EQ(eve.size(), 1u);
    EXPECT_EQ(B.Eleve(eve[0]).NumeroNational, u"");
    ASSERT_EQ(Homonymes(u"BERNARD", u"Zoé").size(), 1u);

    TRapportDetaille relu;
    ASSERT_TRUE(relu.RestaurerDepuisFichier(B.Base(), u"Elèves"));
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrCreationAvecCorrection), 2) << "Eve and Zoé, without the number";
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrModification), 1) << "Léa renamed; the second Paul unchanged";
}

// A national number copied from a printed list, in spaced groups, or typed in lower case is the
// number the base holds: its pupil is found by it and keeps it as stored, a new pupil receives it
// in its one form, and a pupil of another name and birth never takes another pupil's number.
TEST_F(ImportEleve, UnNumeroNationalEspaceOuEnMinusculesEstLeMeme) {
    const uint32_t lea = NouvelEleve(u"DUPONT", u"Léa", EncodeDate(2010, 3, 12), u"070000001AB");
    const uint32_t avant = B.Eleves()->NombreArticles();
    EXPECT_EQ(ImporterIdentites("DUPONT-MARTIN;Léa;12/03/2010;070 000 001ab\r\n"
                                "NEUF;Eve;01/01/2012;070\xC2\xA0" "000\xC2\xA0" "009 ab\r\n"
                                "BERNARD;Zoé;02/02/2012;070000001 Ab\r\n"
                                "PETIT;Noé;03/03/2012;0 7 0 0 0 0 0 0 8 A B\r\n"),
              4);
    EXPECT_EQ(B.Eleves()->NombreArticles(), avant + 3) << "only Eve, Zoé and Noé are new";
    EXPECT_EQ(B.Eleve(lea).Nom, u"DUPONT-MARTIN");
    EXPECT_EQ(B.Eleve(lea).NumeroNational, u"070000001AB");
    const std::vector<uint32_t> eve = Homonymes(u"NEUF", u"Eve");
    ASSERT_EQ(eve.size(), 1u);
    EXPECT_EQ(B.Eleve(eve[0]).NumeroNational, u"070000009AB");
    const std::vector<uint32_t> zoe = Homonymes(u"BERNARD", u"Zoé");
    ASSERT_EQ(zoe.size(), 1u);
    EXPECT_EQ(B.Eleve(zoe[0]).NumeroNational, u"");
    // Spaced out longer than its column, the number is read whole, never cut first.
    const std::vector<uint32_t> noe = Homonymes(u"PETIT", u"Noé");
    ASSERT_EQ(noe.size(), 1u);
    EXPECT_EQ(B.Eleve(noe[0]).NumeroNational, u"070000008AB");
    EXPECT_NE(Rapport->Octets().find("Ce numéro national est déjà affecté à un autre élève"), std::string::npos);
}

// A number an earlier import stored as it was typed, spaced or in lower case, is the same number
// when the file writes it otherwise: its pupil is found by it (renamed, not created a second
// time), and no other pupil takes it.
TEST_F(ImportEleve, UnNumeroNationalStockeSousUneAutreFormeEstLeMeme) {
    const uint32_t lea = NouvelEleve(u"DUPONT", u"Léa", EncodeDate(2010, 3, 12), u"070 000 001AB");
    const uint32_t paul = NouvelEleve(u"MARTIN", u"Paul", EncodeDate(2010, 5, 5), u"070000002ab");
    const uint32_t avant = B.Eleves()->NombreArticles();
    EXPECT_EQ(ImporterIdentites("DUPONT-MARTIN;Léa;12/03/2010;070000001AB\r\n"
                                "NEUF;Eve;01/01/2012;070 000 002 AB\r\n"),
              2);
    EXPECT_EQ(B.Eleves()->NombreArticles(), avant + 1) << "only Eve is new";
    EXPECT_EQ(B.Eleve(lea).Nom, u"DUPONT-MARTIN");
    EXPECT_EQ(B.Eleve(paul).NumeroNational, u"070000002ab");
    const std::vector<uint32_t> eve = Homonymes(u"NEUF", u"Eve");
    ASSERT_EQ(eve.size(), 1u);
    EXPECT_EQ(B.Eleve(eve[0]).NumeroNational, u"");
    EXPECT_NE(Rapport->Octets().find("Ce numéro national est déjà affecté à un autre élève"), std::string::npos);
}

// A Mac's file writes accents decomposed (a letter, then its mark): the pupil is found by his
// name as the base holds it, and a new one is named as typed elsewhere, a first name of 22
// letters within its 25 whatever its accents (decomposed, 26 units).
TEST_F(ImportEleve, UnNomAuxAccentsDecomposesEstCeluiDeLaBase) {
    const uint32_t zoe = NouvelEleve(u"Bérard", u"Zoé", EncodeDate(2010, 3, 4));
    const uint32_t avant = B.Eleves()->NombreArticles();
    EXPECT_EQ(ImporterIdentites("Be\xCC\x81rard;Zoe\xCC\x81;04/03/2010;\r\n"
                                "Lefe\xCC\x80vre;Anne-He\xCC\x81le\xCC\x80ne-Fre\xCC\x81"
                                "de\xCC\x81rique;05/06/2011;\r\n"),
              2);
    EXPECT_EQ(B.Eleves()->NombreArticles(), avant + 1);
    EXPECT_EQ(B.Eleve(zoe).Nom, u"Bérard");
    EXPECT_EQ(Homonymes(u"Lefèvre", u"Anne-Hélène-Frédérique").size(), 1u);
    EXPECT_EQ(Rapport->Octets().find("trop longue"), std::string::npos);
}

// A spreadsheet's CSV, touched up by hand: a quoted value holding the separator and doubled
// quotes; a quoted value followed by more of it ("O'Neil" Smith), which stays one value, so that
// the first name and birth date stay in their columns; empty values ending a line; the last line
// without its line break.
TEST_F(ImportEleve, LesValeursEntreGuillemetsRestentDansLeursColonnes) {
    EXPECT_EQ(ImporterIdentites("\"Dupont; dit \"\"le Grand\"\"\";Jean;01/02/2010;\r\n"
                                "\"O'Neil\" Smith;Anne-Marie;02/03/2010;;;\r\n"
                                "Lef\xC3\xA8vre;L\xC3\xA9"
                                "a;03/04/2011"),
              3);
    const struct {
        const char16_t* Nom;
        const char16_t* Prenom;
        TDateTime Naissance;
    } attendus[] = {{u"Dupont; dit \"le Grand\"", u"Jean", EncodeDate(2010, 2, 1)},
                    {u"O'Neil Smith", u"Anne-Marie", EncodeDate(2010, 3, 2)},
                    {u"Lefèvre", u"Léa", EncodeDate(2011, 4, 3)}};
    for (const auto& a : attendus) {
        SCOPED_TRACE(ToUtf8(a.Nom));
        const std::vector<uint32_t> eleves = Homonymes(a.Nom, a.Prenom);
        ASSERT_EQ(eleves.size(), 1u);
        EXPECT_EQ(B.Eleve(eleves[0]).InfoNaissance.Date.Valeur, a.Naissance.Valeur);
    }
}

// Birth dates as other programs save them: ISO 8601, a date-time cell, dots for the separator.
// Each pupil keeps the date the file gives.
TEST_F(ImportEleve, LesDatesDeNaissanceEcritesParDAutresProgrammes) {
    EXPECT_EQ(ImporterIdentites("Moreau;In\xC3\xA8s;2011-03-12;\r\n"
                                "Faure;Hugo;12/03/2011 00:00:00;\r\n"
                                "Roux;L\xC3\xA9na;12.03.2011;\r\n"
                                "N'Diaye;A\xC3\xAFssa;2011-03-12T00:00:00;\r\n"),
              4);
    for (const auto& [nom, prenom] : {std::pair<const char16_t*, const char16_t*>{u"Moreau", u"Inès"},
                                      {u"Faure", u"Hugo"},
                                      {u"Roux", u"Léna"},
                                      {u"N'Diaye", u"Aïssa"}}) {
        SCOPED_TRACE(ToUtf8(nom));
        const std::vector<uint32_t> eleves = Homonymes(nom, prenom);
        ASSERT_EQ(eleves.size(), 1u);
        EXPECT_EQ(B.Eleve(eleves[0]).InfoNaissance.Date, EncodeDate(2011, 3, 12));
    }
}

// Values pasted from a web page end with a no-break space, and a second file put after the first
// brings its byte-order mark: the pupil is still the one the base holds, never a second
// "Bérard" with a blank the eye does not see.
TEST_F(ImportEleve, UnEspaceInsecableOuUneMarqueNeFontPasUnAutreEleve) {
    const uint32_t zoe = NouvelEleve(u"Bérard", u"Zoé", EncodeDate(2010, 3, 4));
    const uint32_t avant = B.Eleves()->NombreArticles();
    Correspondance = [](TImport&, TCorrespondanceImport& C) { C.SetAutoCorrection(true); };
    EXPECT_EQ(ImporterIdentites("B\xC3\xA9rard\xC2\xA0;Zo\xC3\xA9;04/03/2010;\r\n"
                                "\xEF\xBB\xBF"
                                "B\xC3\xA9rard;Zo\xC3\xA9\xE2\x80\xAF;04/03/2010;\r\n"
                                "\xEF\xBB\xBF"
                                "Martin;Paul;05/06/2011;\r\n"),
              3);
    EXPECT_EQ(B.Eleves()->NombreArticles(), avant + 1);
    EXPECT_EQ(B.Eleve(zoe).Nom, u"Bérard");
    EXPECT_EQ(B.Eleve(zoe).Prenom, u"Zoé");
    EXPECT_EQ(Homonymes(u"Martin", u"Paul").size(), 1u);
}

// One family's names typed with a straight apostrophe one year and pasted from a word processor
// with a typographic one the next: the pupils and the guardian the base holds are found again,
// their names kept as the base writes them, never a second "D’Almeida".
TEST_F(ImportEleve, UneApostropheTypographiqueNeFaitPasUnAutreEleve) {
    const uint32_t aissa = NouvelEleve(u"N\u2019Diaye", u"A\u00EFssa", EncodeDate(2011, 5, 6));
    auto importer = [&](const std::string& ALignes) {
        return ImporterEleves(ALignes, [](TImportEleve& I) {
            TChampImportResponsable* r1 = I.FResp[0];
            return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FDateNaiss, r1->FNom, r1->FPrenom};
        });
    };
    EXPECT_EQ(importer("D'Almeida;Marie-Ange;01/02/2010;D'Almeida;Jean-Fran\xC3\xA7ois\r\n"), 1);
    const std::vector<uint32_t> marie = Homonymes(u"D'Almeida", u"Marie-Ange");
    ASSERT_EQ(marie.size(), 1u);
    TXiResponsable* responsables = B.Base()->XiResponsable();
    const uint32_t eleves = B.Eleves()->NombreArticles(), tuteurs = responsables->NombreArticles();
    const uint32_t pere = B.Base()->XiRelationEleveResponsable()->ResponsableLegal1(marie[0]);
    ASSERT_NE(pere, 0u);

    EXPECT_EQ(importer("D\xE2\x80\x99" "Almeida;Marie-Ange;01/02/2010;D\xE2\x80\x99" "Almeida;Jean-Fran\xC3\xA7ois\r\n"
                       "N'Diaye;A\xC3\xAFssa;06/05/2011;;\r\n"),
              2);
    EXPECT_EQ(B.Eleves()->NombreArticles(), eleves);
    EXPECT_EQ(responsables->NombreArticles(), tuteurs);
    EXPECT_EQ(B.Base()->XiRelationEleveResponsable()->ResponsableLegal1(marie[0]), pere);
    EXPECT_EQ(B.Eleve(marie[0]).Nom, u"D'Almeida");
    EXPECT_EQ(B.Eleve(aissa).Nom, u"N\u2019Diaye");
}

// A birth place and an address town pasted with a typographic apostrophe are the towns the
// base holds typed with a straight one, and the reverse: no second "L’Haÿ-les-Roses" is made,
// and the town held without a department takes the one the line names.
TEST_F(ImportEleve, UneVilleEcriteAvecLAutreApostropheEstCelleDeLaBase) {
    TBaseXiBrv* b = B.Base();
    TypeDepartement departement{};
    b->XiDepartement()->RemplirArticleDefaut(departement);
    departement.Code = u"094";
    const uint32_t valDeMarne = b->XiDepartement()->CreerArticle(departement);
    auto ville = [&](const String& ALibelle, uint32_t ADepartement) {
        TypeVille v{};
        b->XiVille()->RemplirArticleDefaut(v);
        v.Libelle = ALibelle;
        v.NumeroDepartement = ADepartement;
        return b->XiVille()->CreerArticle(v);
    };
    const uint32_t lHay = ville(u"L'Haÿ-les-Roses", valDeMarne);
    const uint32_t ascq = ville(u"Villeneuve-d\u2019Ascq", 0);
    const uint32_t fresnes = ville(u"Fresnes-l\u2019Archevêque", 0);
    const uint32_t eva = NouvelEleve(u"Roux", u"Eva", EncodeDate(2011, 4, 4));
    const uint32_t villes = b->XiVille()->NombreArticles();
    const auto colonnes = [](TImportEleve& I) {
        return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FDateNaiss, I.FLieuNaiss,
                                          I.FCoordonnees->SousChamp(u"ADRESSE1"), I.FCoordonnees->SousChamp(u"VILLE")};
    };

    EXPECT_EQ(ImporterEleves("Roux;Eva;04/04/2011;L\xE2\x80\x99Ha\xC3\xBF-les-Roses (94);1 rue Haute;Villeneuve-d'Ascq\r\n"
                             "Roux;Paul;05/05/2012;Fresnes-l'Archev\xC3\xAAque (27);2 rue Basse;L'Ha\xC3\xBF-les-Roses (94)\r\n",
                             colonnes),
              2);
    EXPECT_EQ(b->XiVille()->NombreArticles(), villes);
    EXPECT_EQ(B.Eleve(eva).InfoNaissance.NumeroVilleNaissance, lHay);
    EXPECT_EQ(B.Coordonnees(B.Eleve(eva).NumeroCoordonnees).NumeroVille, ascq);
    const std::vector<uint32_t> paul = Homonymes(u"Roux", u"Paul");
    ASSERT_EQ(paul.size(), 1u);
    EXPECT_EQ(B.Eleve(paul[0]).InfoNaissance.NumeroVilleNaissance, fresnes);
    EXPECT_EQ(B.Coordonnees(B.Eleve(paul[0]).NumeroCoordonnees).NumeroVille, lHay);
    EXPECT_EQ(b->XiVille()->CodeDepartementDeVille(fresnes), u"027");
    EXPECT_EQ(b->XiVille()->LibelleDeVille(fresnes), u"Fresnes-l\u2019Archevêque");

    // The same towns from files without a mark: a spreadsheet's Windows-1252, its apostrophe the
    // byte 0x92.
    SansMarque = true;
    EXPECT_EQ(ImporterEleves("Roux;Lea;06/06/2013;L\x92Ha\xFF-les-Roses (94);3 rue de l\x92\xC9glise;Villeneuve-d\x92""Ascq\r\n",
                             colonnes),
              1);
    EXPECT_EQ(b->XiVille()->NombreArticles(), villes);
    const std::vector<uint32_t> lea = Homonymes(u"Roux", u"Lea");
    ASSERT_EQ(lea.size(), 1u);
    EXPECT_EQ(B.Eleve(lea[0]).InfoNaissance.NumeroVilleNaissance, lHay);
    EXPECT_EQ(B.Coordonnees(B.Eleve(lea[0]).NumeroCoordonnees).NumeroVille, ascq);
    EXPECT_EQ(B.Coordonnees(B.Eleve(lea[0]).NumeroCoordonnees).Adresse1, u"3 rue de l\u2019Église");

    // And from a spreadsheet's "Unicode text" without its mark, a two-digit year, the plain apostrophe.
    const TBytes utf16 = TEncoding::Unicode()->GetBytes(u"Roux;Noa;07/07/14;L'Haÿ-les-Roses (94);5 rue Neuve;Villeneuve-d'Ascq\r\n");
    EXPECT_EQ(ImporterEleves(std::string(utf16.begin(), utf16.end()), colonnes), 1);
    EXPECT_EQ(b->XiVille()->NombreArticles(), villes);
    const std::vector<uint32_t> noa = Homonymes(u"Roux", u"Noa");
    ASSERT_EQ(noa.size(), 1u);
    EXPECT_EQ(B.Eleve(noa[0]).InfoNaissance.NumeroVilleNaissance, lHay);
    EXPECT_EQ(B.Coordonnees(B.Eleve(noa[0]).NumeroCoordonnees).NumeroVille, ascq);
}

// A quote opened by mistake and closed 2,000 lines further makes one value of all those lines,
// over the length a value may have: its line is refused, and the report says so, naming the
// value's beginning, instead of a message about its blanks that hid the lines it took.
TEST_F(ImportEleve, UneValeurTropLongueEstRefuseeDansLeRapport) {
    std::string texte = "Martin;Paul;05/06/2011;\r\nDurand;\"";
    for (int i = 0; i < 2000; ++i) texte += "ligne " + std::to_string(i) + " perdue;Eve;01/01/2010;\r\n";
    texte += "\";01/01/2010;\r\nPetit;Ana;02/02/2010;\r\n";
    EXPECT_EQ(ImporterIdentites(texte), 2);
    const String ligne = LigneDuRapport(*Rapport, 2);
    EXPECT_NE(ligne.find(u"erreur=\"1\""), String::npos) << ToUtf8(ligne);
    EXPECT_NE(ligne.find(u"est trop longue (32768 caractères maximum)"), String::npos) << ToUtf8(ligne);
    EXPECT_EQ(ligne.find(u"Les espaces"), String::npos) << ToUtf8(ligne);
    EXPECT_TRUE(Homonymes(u"Durand", u"Eve").empty());
    EXPECT_EQ(Homonymes(u"Petit", u"Ana").size(), 1u);
}

// The files of two classes put end to end, each with its header: the second header is refused,
// the report saying why, never a pupil "Nom Prénom" (the date a title, corrected away).
TEST_F(ImportEleve, UnEnTeteRepeteNEstPasUnEleve) {
    Entetes = 1;
    Correspondance = [](TImport&, TCorrespondanceImport& C) { C.SetAutoCorrection(true); };
    const uint32_t avant = B.Eleves()->NombreArticles();
    EXPECT_EQ(ImporterIdentites("Nom;Pr\xC3\xA9nom;N\xC3\xA9(e) le;Num\xC3\xA9ro\r\n"
                                "Martin;Paul;05/06/2011;\r\n"
                                "Nom ;Pr\xC3\xA9nom;N\xC3\xA9(e) le;Num\xC3\xA9ro;;\r\n"
                                "Petit;Ana;02/02/2010;\r\n"),
              2);
    EXPECT_EQ(B.Eleves()->NombreArticles(), avant + 2);
    EXPECT_TRUE(Homonymes(u"Nom", u"Prénom").empty());
    const String ligne = LigneDuRapport(*Rapport, 2);
    EXPECT_NE(ligne.find(u"erreur=\"1\""), String::npos) << ToUtf8(ligne);
    EXPECT_NE(ligne.find(texte_messages::RS_EnteteRepetee), String::npos) << ToUtf8(ligne);
}

// A file without byte-order mark, in UTF-8 as most tools write it, in Windows-1252, or in the
// UTF-16 of a spreadsheet's "Unicode text" (either byte order): its accents read exact each way,
// and the report names the encoding it was read in.
TEST_F(ImportEleve, UnFichierSansMarqueEstLuDansSonEncodage) {
    const auto utf16 = [](const String& ATexte, bool APoidsFort) {
        const TBytes octets = (APoidsFort ? TEncoding::BigEndianUnicode() : TEncoding::Unicode())->GetBytes(ATexte);
        return std::string(octets.begin(), octets.end());
    };
    struct Cas {
        const char* nom;
        std::string lignes;
        int32_t nombre;
        const char16_t* encodage;
    } cas[] = {
        {"UTF-8", "M\xC3\xBCller;Zo\xC3\xA9;01/02/2010;\r\n", 1, u"UTF-8"},
        {"Windows-1252", "M\xFCller;Zo\xE9;01/02/2010;\r\n", 1, u"Windows-1252"},
        {"ASCII", "Muller;Zoe;01/02/2010;\r\n", 1, u"Windows-1252"},
        // Columns in UTF-8 beside columns in Windows-1252 (one pasted from another program).
        {"Windows-1252 and UTF-8",
         "M\xFCller;Zo\xC3\xA9;01/02/2010;\r\nB\xC3\xA9rard;H\xE9l\xE8ne;02/03/2010;\r\n", 2,
         u"Windows-1252 et UTF-8"},
        // A Macintosh spreadsheet's CSV: Mac Roman, lines ended by CR alone.
        {"Mac Roman",
         "M\x9F"
         "ller;Zo\x8E;01/02/2010;\rL\x8F"
         "ne;L\x8E"
         "a;02/03/2010;\r",
         2, u"Mac Roman"},
        // č and Ċ hold the bytes of CR and LF (U+010D, U+010A), never side by side: still UTF-16.
        {"UTF-16 LE",
         utf16(u"Müller;Zoé;01/02/2010;\r\nNguyễn;Thảo;03/04/11;\r\nBabič;Ċensu;05/06/09;\r\n", false), 3,
         u"UTF-16"},
        {"UTF-16 BE",
         utf16(u"Müller;Zoé;01/02/2010;\r\nNguyễn;Thảo;03/04/11;\r\nBabič;Ċensu;05/06/09;\r\n", true), 3,
         u"UTF-16 BE"},
        // Dates as other programs write them, two-digit years, in a spreadsheet's Windows-1252 or
        // UTF-16 without its mark.
        {"Windows-1252, ISO and dotted dates", "L\xE9ger;Andr\xE9;2011-03-12;\r\nO'Brien;No\xEBl;12.03.11;\r\n", 2,
         u"Windows-1252"},
        {"UTF-16 LE, a date-time cell", utf16(u"Nguyễn;Lan;12/03/2011 00:00:00;\r\n", false), 1, u"UTF-16"},
    };
    SansMarque = true;
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        EXPECT_EQ(ImporterIdentites(k.lignes), k.nombre);
        EXPECT_EQ(Rapport->Document().DocumentElement().SelectSingleNode(u"Parametres/Encodage_source").Text(),
                  k.encodage);
        EXPECT_EQ(Rapport->Octets().find("caractère interdit"), std::string::npos);
    }
    EXPECT_EQ(Homonymes(u"Müller", u"Zoé").size(), 1u);
    EXPECT_EQ(Homonymes(u"Bérard", u"Hélène").size(), 1u);
    const std::vector<uint32_t> thao = Homonymes(u"Nguyễn", u"Thảo");
    ASSERT_EQ(thao.size(), 1u);
    EXPECT_EQ(B.Eleve(thao[0]).InfoNaissance.Date, EncodeDate(2011, 4, 3));
    const std::vector<uint32_t> babic = Homonymes(u"Babič", u"Ċensu");
    ASSERT_EQ(babic.size(), 1u);
    EXPECT_EQ(B.Eleve(babic[0]).InfoNaissance.Date, EncodeDate(2009, 6, 5));
    EXPECT_EQ(Homonymes(u"Muller", u"Zoe").size(), 1u);
    EXPECT_TRUE(Homonymes(u"MÃ¼ller", u"ZoÃ©").empty());
    EXPECT_EQ(Homonymes(u"Lène", u"Léa").size(), 1u);
    EXPECT_TRUE(Homonymes(u"MŸller", u"ZoŽ").empty());
    for (const auto& [nom, prenom] : {std::pair<String, String>{u"Léger", u"André"}, {u"O'Brien", u"Noël"},
                                      {u"Nguyễn", u"Lan"}}) {
        const std::vector<uint32_t> n = Homonymes(nom, prenom);
        ASSERT_EQ(n.size(), 1u) << ToUtf8(nom);
        EXPECT_EQ(B.Eleve(n[0]).InfoNaissance.Date, EncodeDate(2011, 3, 12)) << ToUtf8(nom);
    }
}

// A new pupil with an exit date is created, then given the date through the modification that
// carries it to its classes: its logins kept, marked extracted.
TEST_F(ImportEleve, EleveCreeAvecUneDateDeSortie) {
    EXPECT_EQ(ImporterEleves("Neuf;Eve;06/06/2013;15/03/2014\r\n",
                             [](TImportEleve& I) {
                                 return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FDateNaiss, I.FDateSortie};
                             }),
              1);
    const std::vector<uint32_t> neuf = Homonymes(u"Neuf", u"Eve");
    ASSERT_EQ(neuf.size(), 1u);
    const TypeEleve e = B.Eleve(neuf[0]);
    EXPECT_EQ(e.DateSortieEtablissement.Valeur, EncodeDate(2014, 3, 15).Valeur);
    EXPECT_TRUE(e.EstExtrait);
    EXPECT_NE(e.NumeroAuthentifiant, 0u);
}

TEST_F(ImportEleve, RedoublantAssocieVideOuNonAssocie) {
    const uint32_t r1 = NouvelEleve(u"Roux", u"Max", EncodeDate(2010, 1, 1), {}, true);
    const uint32_t r2 = NouvelEleve(u"Roux", u"Zoe", EncodeDate(2010, 1, 2), {}, true);
    struct Cas {
        const char* Nom;
        uint32_t Eleve;
        std::string Ligne;
        bool Associe;
        bool Attendu;
    } cas[] = {
        {"mapped to an empty cell", r1, "Roux;Max;01/01/2010;\r\n", true, false},
        {"not mapped", r2, "Roux;Zoe;02/01/2010;N\r\n", false, true},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(ImporterEleves(c.Ligne,
                           [&](TImportEleve& I) {
                               return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FDateNaiss,
                                                                 c.Associe ? I.FRedoublant : nullptr};
                           }),
                  1)
            << c.Nom;
        EXPECT_EQ(B.Eleve(c.Eleve).ScolariteActive.Redoublant, c.Attendu) << c.Nom;
    }
}

TEST_F(ImportEleve, CotisationEnTroisEtatsEtCivilite) {
    TChampImport3Etats champ(u"Cotisation", false);
    const std::pair<const char*, Type3Etats> cas[] = {
        {"OUI", TE_Oui}, {"oui", TE_Oui}, {" Oui ", TE_Oui}, {"v", TE_Oui}, {"non", TE_Non},
        {"0", TE_Non},   {"peut-etre", TE_Inconnu}, {"", TE_Inconnu},
        // Copied from a web page with a no-break space after it.
        {"Oui\xC2\xA0", TE_Oui},
    };
    for (const auto& [mot, attendu] : cas) {
        champ.FVal = TE_Non;
        champ.SetFrom(FromUtf8(mot), nullptr, false);
        EXPECT_EQ(champ.FVal, attendu) << mot;
    }
    // Imported only when it changes the stored value.
    const uint32_t eleve = NouvelEleve(u"Blanc", u"Ines", EncodeDate(2009, 9, 9));
    EXPECT_EQ(ImporterEleves("Blanc;Ines;09/09/2009;Oui;Mlle\r\n",
                       [](TImportEleve& I) {
                           return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FDateNaiss, I.FCotise, I.FCivil};
                       }),
              1);
    EXPECT_EQ(B.Eleve(eleve).CotisationMutuelle, TE_Oui);
    // A civility unknown to the base is created and given.
    const uint32_t civilite = B.Eleve(eleve).NumeroCivilite;
    ASSERT_NE(civilite, 0u);
    EXPECT_EQ(B.Base()->XiCivilite()->ChercherParNom(u"Mlle"), civilite);
}

// A code names nothing without its label: the exit reason's, the provenance's, the exit regime's
// and the current status's labels are required once their codes are mapped; the previous
// year's status may come by its code alone.
TEST_F(ImportEleve, UnCodeDemandeSonLibelle) {
    auto import = TImportExport::Creer<TImportEleve>();
    TCorrespondanceImport correspondance(false);
    const struct {
        TChampImport* Code;
        TChampImport* Libelle;
        bool Requis;
    } cas[] = {
        {import->FMotifSortieCode, import->FMotifSortie, true},
        {import->FProvenanceCode, import->FProvenance, true},
        {import->FAnneeEnCours.RegimeSortie_Code, import->FAnneeEnCours.RegimeSortie, true},
        {import->FAnneePrecedente.RegimeSortie_Code, import->FAnneePrecedente.RegimeSortie, true},
        {import->FAnneeEnCours.StatutEleve_Code, import->FAnneeEnCours.StatutEleve, true},
        {import->FAnneePrecedente.StatutEleve_Code, import->FAnneePrecedente.StatutEleve, false},
    };
    int colonne = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Code->Nom()));
        EXPECT_FALSE(correspondance.ChampEstManquant(c.Libelle));
        correspondance.Associer(IntToStr(++colonne), c.Code);
        EXPECT_EQ(correspondance.ChampEstManquant(c.Libelle), c.Requis);
    }
}

TEST_F(ImportEleve, ClasseCreeeEtEleveInscrit) {
    const uint32_t eleve = NouvelEleve(u"Roy", u"Lou", EncodeDate(2010, 1, 1));
    auto importer = [&] {
        return ImporterEleves("Roy;Lou;01/01/2010;6A\r\n", [](TImportEleve& I) {
            return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FDateNaiss, I.FClasseEnCours};
        });
    };
    // The class is created and the pupil enrolled; again, nothing changes.
    EXPECT_EQ(importer(), 1);
    const uint32_t classe = B.Base()->XiClasse()->ChercherParNom(u"6A");
    ASSERT_NE(classe, 0u);
    EXPECT_EQ(B.Base()->RequetesEleve()->DerniereClasseDeLEleveSurLAnnee(eleve), classe);
    EXPECT_EQ(importer(), 1);
    TRapportDetaille relu;
    ASSERT_TRUE(relu.RestaurerDepuisFichier(B.Base(), u"Elèves"));
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrModification), 0);
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrCreation), 0);
}

// A class part given in the class column: its class, partition and part are made and the pupil
// joins the part.
TEST_F(ImportEleve, PartieDeClasseCreeeEtEleveInscrit) {
    const uint32_t eleve = NouvelEleve(u"Roy", u"Lou", EncodeDate(2010, 1, 1));
    EXPECT_EQ(ImporterEleves("Roy;Lou;01/01/2010;<6B> <Langues> Allemand\r\n",
                             [](TImportEleve& I) {
                                 return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FDateNaiss, I.FClasseEnCours};
                             }),
              1);
    TBaseXiBrv* b = B.Base();
    const uint32_t classe = b->XiClasse()->ChercherParNom(u"6B");
    ASSERT_NE(classe, 0u);
    const uint32_t partition = b->XiPartition()->ChercherParNom(classe, u"Langues");
    ASSERT_NE(partition, 0u);
    const uint32_t partie = b->XiPartieDeClasse()->ChercherParNom(partition, u"Allemand");
    ASSERT_NE(partie, 0u);
    const TDateTime jour = b->ParametresAnnee()->PremiereDate();
    EXPECT_TRUE(b->RequetesEleve()->ElevesDeLaPartie(partie, 2, jour, jour).Contains(eleve));
    TRapportDetaille relu;
    ASSERT_TRUE(relu.RestaurerDepuisFichier(b, u"Elèves"));
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrModification), 1);
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrCreationAutre, u"Classe et partie", false), 2) << "the class and the part";
}

TEST_F(ImportEleve, ParLeServeurChaqueEcritureEstUnCommitRecu) {
    essai_serveur::TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    // The base switched to pupil management (no head count to clear), a pupil created with its
    // national number and marked extracted in one write, the report stored: three commits.
    EXPECT_EQ(ImporterIdentites("Neuf;Eve;06/06/2013;444\r\n"), 1);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) >= vues + 3; }));
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(temoin), vues + 3);

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    const uint32_t neuf = relue->BaseXi->XiEleve()->ChercherParIdentite(u"Neuf", u"Eve", EncodeDate(2013, 6, 6));
    ASSERT_NE(neuf, 0u);
    TypeEleve e{};
    relue->BaseXi->XiEleve()->LireArticle(neuf, e);
    EXPECT_EQ(e.NumeroNational, u"444");
    EXPECT_NE(relue->BaseXi->XiRapportDImport()->PremierRapportDeLibelle(u"Elèves"), 0u);
}

TEST_F(ImportEleve, GestionParElevesDemandeeAvantLaPremiereLigne) {
    TypeClasse classe;
    B.Base()->XiClasse()->RemplirArticleDefaut(classe);
    classe.Nom = u"5B";
    classe.Effectif = 28;
    TypeContraintesClasse contraintes;
    B.Base()->XiContraintesClasse()->RemplirArticleDefaut(contraintes);
    classe.NumeroContraintes = B.Base()->XiContraintesClasse()->CreerArticle(contraintes);
    const uint32_t numeroClasse = B.Base()->XiClasse()->CreerArticle(classe);
    TypeGroupe groupe;
    B.Base()->XiGroupe()->RemplirArticleDefaut(groupe);
    groupe.NomTlx = u"Latin";
    groupe.NomVarenta = u"Latin";
    groupe.Effectif = 12;
    const uint32_t numeroGroupe = B.Base()->XiGroupe()->CreerArticle(groupe);
    auto effectifs = [&] {
        return std::pair{B.Base()->XiClasse()->GetArticle(numeroClasse, 2)->Contenu().Effectif,
                         B.Base()->XiGroupe()->GetArticle(numeroGroupe, 2)->Contenu().Effectif};
    };
    // Yes clears the entered head counts, no keeps them; either way the base is switched and
    // the line imported. Already switched, nothing is asked.
    struct Cas {
        const char* Nom;
        bool Oui;
        std::pair<uint32_t, uint32_t> Effectifs;
    } cas[] = {{"no", false, {28u, 12u}}, {"yes", true, {0u, 0u}}};
    for (const Cas& c : cas) {
        B.Base()->ParametresConfiguration()->SetGestionParEleves(false);
        essai_fichier_utilisateurs::TMessagesEssai messages;
        messages.Reponse = c.Oui ? cReponseMessageSimpleOui : 7;
        EXPECT_EQ(ImporterIdentites(std::string("Neuf;") + c.Nom + ";06/06/2013;\r\n"), 1) << c.Nom;
        ASSERT_EQ(messages.Messages.size(), 1u) << c.Nom;
        EXPECT_EQ(messages.Messages[0],
                  u"Confirmez-vous la suppression des effectifs saisis des classes, groupes et parties de classe ?");
        EXPECT_TRUE(B.Base()->ParametresConfiguration()->Valeurs().GestionParEleves) << c.Nom;
        EXPECT_EQ(effectifs(), c.Effectifs) << c.Nom;
        EXPECT_EQ(Homonymes(u"Neuf", FromUtf8(c.Nom)).size(), 1u) << c.Nom;
        EXPECT_EQ(ImporterIdentites("Neuf;Eve;06/06/2013;\r\n"), 1);
        EXPECT_EQ(messages.Messages.size(), 1u) << c.Nom;
    }
}

TEST_F(ImportEleve, ResponsablesTrouvesOuCreesEtLies) {
    const uint32_t lou = NouvelEleve(u"Roy", u"Lou", EncodeDate(2010, 1, 1));
    const uint32_t max = NouvelEleve(u"Roy", u"Max", EncodeDate(2012, 2, 2));
    auto importer = [&](const std::string& ALignes) {
        return ImporterEleves(ALignes, [](TImportEleve& I) {
            TChampImportResponsable* r1 = I.FResp[0];
            TChampImportResponsable* r2 = I.FResp[1];
            return std::vector<TChampImport*>{I.FNom,     I.FPrenom,  I.FDateNaiss,
                                              r1->FNom,   r1->FPrenom, r1->FCoordonnees->SousChamp(u"ADRESSE1"),
                                              r1->FLienParente, r2->FNom, r2->FPrenom};
        });
    };
    TXiResponsable* responsables = B.Base()->XiResponsable();
    TXiRelationEleveResponsable* liens = B.Base()->XiRelationEleveResponsable();
    const uint32_t avant = responsables->NombreArticles();

    // Both guardians created and tied at their rank; the kinship given to the first tie.
    EXPECT_EQ(importer("Roy;Lou;01/01/2010;Roy;Marc;1 rue Haute;PERE;Roy;Anne\r\n"), 1);
    EXPECT_EQ(responsables->NombreArticles(), avant + 2);
    const uint32_t marc = liens->ResponsableLegal1(lou);
    const uint32_t anne = liens->ResponsableLegal2(lou);
    ASSERT_NE(marc, 0u);
    ASSERT_NE(anne, 0u);
    TypeResponsable r{};
    responsables->LireArticle(marc, r);
    EXPECT_EQ(r.Prenoms, u"Marc");
    EXPECT_EQ(responsables->GetPremiereLigneAdresse(marc), u"1 rue Haute");
    const uint32_t lien = liens->ChercherRelationDeRangLegal(lou, 1);
    const TypeRelationEleveResponsable& premier = liens->GetArticle(lien, 2)->Contenu();
    EXPECT_NE(premier.NumeroLienParente, 0u);
    // The ties carry what their rank gives: the parents' space for both, the report cards for the first.
    EXPECT_TRUE(premier.AccesEspaceParents);
    EXPECT_TRUE(premier.DestinataireBulletin);
    const TypeRelationEleveResponsable& second =
        liens->GetArticle(liens->ChercherRelationDeRangLegal(lou, 2), 2)->Contenu();
    EXPECT_TRUE(second.AccesEspaceParents);
    EXPECT_EQ(second.NumeroLienParente, 0u);
    // The guardians' list has the reference columns, each filled by either guardian's column.
    {
        std::unique_ptr<TRapportDetaille> rapport = RapportStocke(u"Elèves");
        ASSERT_TRUE(rapport);
        EXPECT_EQ(rapport->ListeColonnesEntite(tlrCreationAutre, u"Responsable"),
                  (std::vector<String>{u"NOM", u"PRENOM", u"ADRESSE1", u"PARENTLIB"}));
        EXPECT_EQ(rapport->GetLibelleColonne(u"PARENTLIB"), u"Lien de parenté (Libellé)");
        rapport->DeployerAutreEntite(tlrCreationAutre, u"Responsable", true);
        std::vector<String> prenoms;
        for (int32_t i = 1; i <= rapport->GetNombrePourTypeLigne(tlrCreationAutre, u"Responsable", true); ++i)
            prenoms.push_back(rapport->GetValeurLigneColonne(tlrCreationAutre, u"Responsable", i, u"PRENOM"));
        EXPECT_EQ(prenoms, (std::vector<String>{u"Marc", u"Anne"}));
    }

    // The same lines again and for a brother: the same guardians found, the brother tied to them.
    EXPECT_EQ(importer("Roy;Lou;01/01/2010;Roy;Marc;1 rue Haute;PERE;Roy;Anne\r\n"
                       "Roy;Max;02/02/2012;Roy;Marc;1 rue Haute;PERE;Roy;Anne\r\n"),
              2);
    EXPECT_EQ(responsables->NombreArticles(), avant + 2);
    EXPECT_EQ(liens->ResponsableLegal1(max), marc);
    EXPECT_EQ(liens->ResponsableLegal2(max), anne);
    std::unique_ptr<TRapportDetaille> relu = RapportStocke(u"Elèves");
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->GetNombrePourTypeLigne(tlrCreation), 0) << "nothing new on the second run";

    // A first guardian of another identity for a pupil already tied: the tie is refused.
    EXPECT_EQ(importer("Roy;Lou;01/01/2010;Durand;Paul;;;;\r\n"), 1);
    EXPECT_EQ(liens->ResponsableLegal1(lou), marc);
    EXPECT_NE(RapportStocke(u"Elèves")->Octets().find("Echec lors de l'association du responsable à l'élève"),
              std::string::npos);
}

TEST_F(ImportEleve, NaissanceCoordonneesFamillesFormationEtOptions) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eva = NouvelEleve(u"Roux", u"Eva", EncodeDate(2011, 4, 4));
    TypeMEF mef{};
    b->XiMEF()->RemplirArticleDefaut(mef);
    mef.Code = u"1001";
    mef.Code2 = u"10011";
    mef.LibelleLong = u"SIXIEME";
    const uint32_t sixieme = b->XiMEF()->CreerArticle(mef);
    bool cree = false;
    const uint32_t latin = TUtilitaireImport::Instance().ChercherOuCreerMatiere(u"Latin", u"", cree);
    ASSERT_NE(latin, 0u);
    TypeRelationMatiereEleve option{};
    b->XiRelationMatiereEleve()->RemplirArticleDefaut(option);
    option.NumeroMatiere = latin;
    option.NumeroEleve = eva;
    option.Ordre = 1;
    option.GenreAnnee = IA_Precedente;
    b->XiRelationMatiereEleve()->CreerArticle(option);
    // A country is named by its nationality label.
    uint32_t france = b->XiPays()->ChercherParNationalite(u"Française");
    if (!france) {
        TypePays pays{};
        b->XiPays()->RemplirArticleDefaut(pays);
        pays.Nom = u"France";
        pays.Nationalite = u"Française";
        france = b->XiPays()->CreerArticle(pays);
    }
    ASSERT_NE(france, 0u);

    // The study code from its two codes run together; the countries of birth and nationality
    // found or created; the address merged; the family tied; the current year's options replaced, the
    // previous year's kept.
    EXPECT_EQ(ImporterEleves("Roux;Eva;04/04/2011;Italienne;Française;3 rue Basse;<Sport>Foot;100110011;Allemand\r\n",
                             [](TImportEleve& I) {
                                 return std::vector<TChampImport*>{I.FNom,
                                                                   I.FPrenom,
                                                                   I.FDateNaiss,
                                                                   I.FPaysNaiss,
                                                                   I.FNation,
                                                                   I.FCoordonnees->SousChamp(u"ADRESSE1"),
                                                                   I.FFamille,
                                                                   I.FAnneeEnCours.Formation,
                                                                   I.FAnneeEnCours.Options[0]};
                             }),
              1);
    const TypeEleve e = B.Eleve(eva);
    EXPECT_EQ(e.ScolariteActive.NumeroMEF, sixieme);
    EXPECT_NE(e.InfoNaissance.NumeroPaysNaissance, 0u);
    EXPECT_EQ(e.InfoNaissance.NumeroPaysNat, france);
    EXPECT_NE(e.InfoNaissance.NumeroPaysNat, e.InfoNaissance.NumeroPaysNaissance);
    EXPECT_EQ(B.Coordonnees(e.NumeroCoordonnees).Adresse1, u"3 rue Basse");
    EXPECT_FALSE(b->XiRelationFamille()->RelationsDeLElement(eva, FAM_Eleve).empty());
    TXiRelationMatiereEleve* options = b->XiRelationMatiereEleve();
    ASSERT_EQ(options->NumerosMatieresDeLEleve(eva, IA_EnCours, 0).size(), 1u);
    EXPECT_EQ(b->XiMatiere()->GetArticle(options->NumerosMatieresDeLEleve(eva, IA_EnCours, 0)[0], 2)->Contenu().Libelle,
              u"Allemand");
    EXPECT_EQ(options->NumerosMatieresDeLEleve(eva, IA_Precedente, 0), std::vector<uint32_t>{latin});
}

TEST_F(ImportEleve, IdentifiantsDesResponsablesMasquesDansLeRapport) {
    // The pupil import reads no guardian login or password; a saved mapping naming them.
    Correspondance = [](TImport& I, TCorrespondanceImport& C) {
        TProprietes proprietes;
        const char16_t* champs[] = {u"NOM", u"PRENOM", u"NOMR1_", u"UIDR1_", u"MDPR1_"};
        for (int32_t i = 0; i < 5; ++i) proprietes.Affecter(IntToStr(i + 1), String(champs[i]));
        I.ChargerCorrespondance(&C, &proprietes);
    };
    EXPECT_EQ(ImporterEleves("Durand;Eva;Durand;pdurand;Zx9!kq77\r\n",
                             [](TImportEleve&) { return std::vector<TChampImport*>{}; }),
              1);
    std::unique_ptr<TRapportDetaille> relu = RapportStocke(u"Elèves");
    ASSERT_TRUE(relu);
    const String ligne = LigneDuRapport(*relu, 1);
    EXPECT_TRUE(ligne.starts_with(u"<Ligne numero=\"1\" erreur=\"0\"><Texte>Durand;Eva;Durand;********;********</Texte>"))
        << ToUtf8(ligne);
    const std::string octets = relu->Octets();
    EXPECT_EQ(octets.find("pdurand"), std::string::npos);
    EXPECT_EQ(octets.find("Zx9!kq77"), std::string::npos);
}

TEST_F(ImportEleve, DestinataireDuCourrierSelonLeRangEtLAdresse) {
    const uint32_t lou = NouvelEleve(u"Roy", u"Lou", EncodeDate(2010, 1, 1));
    const uint32_t max = NouvelEleve(u"Roy", u"Max", EncodeDate(2012, 2, 2));
    auto importer = [&](const std::string& ALignes, bool AAvecCourrier) {
        return ImporterEleves(ALignes, [AAvecCourrier](TImportEleve& I) {
            TChampImportResponsable* r1 = I.FResp[0];
            TChampImportResponsable* r2 = I.FResp[1];
            std::vector<TChampImport*> champs{I.FNom,   I.FPrenom,   I.FDateNaiss,
                                              r1->FNom, r1->FPrenom, r1->FCoordonnees->SousChamp(u"ADRESSE1"),
                                              r2->FNom, r2->FPrenom, r2->FCoordonnees->SousChamp(u"ADRESSE1")};
            if (AAvecCourrier) champs.insert(champs.end(), {r1->FCourrier, r2->FCourrier});
            return champs;
        });
    };
    TXiRelationEleveResponsable* liens = B.Base()->XiRelationEleveResponsable();
    auto courrier = [&](uint32_t AEleve, uint32_t ARang) {
        return liens->GetArticle(liens->ChercherRelationDeRangLegal(AEleve, ARang), 2)->Contenu().DestinataireBulletin;
    };

    // Without the column: the first guardian always, the second only at another address.
    EXPECT_EQ(importer("Roy;Lou;01/01/2010;Roy;Marc;1 rue Haute;Roy;Anne;1 RUE HAUTE\r\n"
                       "Roy;Max;02/02/2012;Roy;Marc;1 rue Haute;Roy;Eve;9 rue Basse\r\n",
                       false),
              2);
    EXPECT_TRUE(courrier(lou, 1));
    EXPECT_FALSE(courrier(lou, 2)) << "same address as the first guardian";
    EXPECT_TRUE(courrier(max, 1));
    EXPECT_TRUE(courrier(max, 2)) << "another address";

    // The column given: it sets the flag of the existing ties, whatever the rank's default.
    EXPECT_EQ(importer("Roy;Lou;01/01/2010;Roy;Marc;1 rue Haute;Roy;Anne;1 rue Haute;N;O\r\n", true), 1);
    EXPECT_FALSE(courrier(lou, 1));
    EXPECT_TRUE(courrier(lou, 2));
}

TEST_F(ImportEleve, UnResponsableModifieNeListeQueSesColonnesChangees) {
    NouvelEleve(u"Roy", u"Lou", EncodeDate(2010, 1, 1));
    auto importer = [&](const std::string& ALignes) {
        return ImporterEleves(ALignes, [](TImportEleve& I) {
            TChampImportResponsable* r1 = I.FResp[0];
            return std::vector<TChampImport*>{I.FNom,     I.FPrenom,   I.FDateNaiss,
                                              r1->FNom,   r1->FPrenom, r1->FCoordonnees->SousChamp(u"ADRESSE1"),
                                              r1->FCoordonnees->SousChamp(u"ADRESSE2")};
        });
    };
    EXPECT_EQ(importer("Roy;Lou;01/01/2010;Roy;Marc;1 rue Haute;Bat A\r\n"), 1);
    // Only the second address line changes: the guardian's modification lists that column alone.
    EXPECT_EQ(importer("Roy;Lou;01/01/2010;Roy;Marc;1 rue Haute;Bat B\r\n"), 1);
    std::unique_ptr<TRapportDetaille> relu = RapportStocke(u"Elèves");
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->GetNombrePourTypeLigne(tlrCreation), 0);
    const std::string ligne = ToUtf8(LigneDuRapport(*relu, 1));
    EXPECT_NE(ligne.find("<Modification entite=\"Responsable\"><Article>1</Article>"
                         "<Champ nom=\"ADRESSE2R1_\" modif=\"1\"/></Modification>"),
              std::string::npos)
        << ligne;
}

TEST_F(ImportEleve, AssuranceRemplaceeSeulementParUneValeur) {
    const uint32_t eleve = NouvelEleve(u"Blanc", u"Ines", EncodeDate(2009, 9, 9));
    auto importer = [&](const std::string& ALigne) {
        return ImporterEleves(ALigne, [](TImportEleve& I) {
            return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FDateNaiss, I.FNoSS, I.FCleSS, I.FContrat};
        });
    };
    EXPECT_EQ(importer("Blanc;Ines;09/09/2009;2090975;12;P-77\r\n"), 1);
    // Empty cells keep what is stored; a new value replaces it.
    EXPECT_EQ(importer("Blanc;Ines;09/09/2009;;;P-78\r\n"), 1);
    const TypeEleve e = B.Eleve(eleve);
    EXPECT_EQ(e.NumeroSecuriteSociale.Numero, u"2090975");
    EXPECT_EQ(e.NumeroSecuriteSociale.Cle, u"12");
    EXPECT_EQ(e.PoliceAssurance, u"P-78");
}

// A guardian given by name alone is the pupil's own only within his family. Three families
// whose second guardians share a name: the first's has an address, the second's none, so the
// second gets a guardian of its own; the third's would bear the second's very identity (names,
// civility, first address line), which a base holds once: it is left out, said so, never the
// stranger. Siblings share their guardians, told by their other guardian or by their address,
// and the report names each guardian so found beside his name.
TEST_F(ImportEleve, UnHomonymeNEstLeResponsableQueDansLaFamille) {
    auto importer = [&](const std::string& ALignes) {
        return ImporterEleves(ALignes, [](TImportEleve& I) {
            TChampImportResponsable* r1 = I.FResp[0];
            TChampImportResponsable* r2 = I.FResp[1];
            return std::vector<TChampImport*>{I.FNom,      I.FPrenom,   I.FDateNaiss, I.FCoordonnees->SousChamp(u"ADRESSE1"),
                                              r1->FNom,    r1->FPrenom, r2->FNom,     r2->FPrenom,
                                              r2->FCoordonnees->SousChamp(u"ADRESSE1")};
        });
    };
    const std::string fichier = "Dupont;Lea;01/01/2010;1 rue Haute;Dupont;Anne;Martin;Paul;1 rue Haute\r\n"
                                "Durand;Tom;02/02/2011;9 rue Basse;Durand;Sophie;Martin;Paul;\r\n"
                                "Leroy;Ana;03/02/2011;4 rue Vive;Leroy;Ines;Martin;Paul;\r\n"
                                "Roy;Lou;03/03/2012;5 place Verte;Roy;Claire;Roy;Marc;\r\n"
                                "Roy;Max;04/04/2013;;Roy;Claire;Roy;Marc;\r\n"
                                "Petit;Eva;05/05/2014;7 rue Neuve;Petit;Julie;;;\r\n"
                                "Petit;Noe;06/06/2015;7 RUE NEUVE;Petit;Julie;;;\r\n";
    EXPECT_EQ(importer(fichier), 7);
    TXiResponsable* responsables = B.Base()->XiResponsable();
    TXiRelationEleveResponsable* liens = B.Base()->XiRelationEleveResponsable();
    auto eleve = [&](const String& ANom, const String& APrenom) {
        const std::vector<uint32_t> n = Homonymes(ANom, APrenom);
        EXPECT_EQ(n.size(), 1u) << ToUtf8(APrenom);
        return n.empty() ? 0u : n[0];
    };
    const uint32_t lea = eleve(u"Dupont", u"Lea"), tom = eleve(u"Durand", u"Tom"), ana = eleve(u"Leroy", u"Ana");
    const uint32_t lou = eleve(u"Roy", u"Lou"), max = eleve(u"Roy", u"Max");
    const uint32_t eva = eleve(u"Petit", u"Eva"), noe = eleve(u"Petit", u"Noe");
    EXPECT_EQ(responsables->NumerosResponsablesParNomEtPrenoms(u"Martin", u"Paul", false).size(), 2u);
    ASSERT_NE(liens->ResponsableLegal2(tom), 0u);
    EXPECT_NE(liens->ResponsableLegal2(lea), liens->ResponsableLegal2(tom));
    EXPECT_EQ(liens->NumerosElevesDuResponsable(liens->ResponsableLegal2(lea)), std::vector<uint32_t>{lea});
    EXPECT_EQ(liens->NumerosElevesDuResponsable(liens->ResponsableLegal2(tom)), std::vector<uint32_t>{tom});
    EXPECT_EQ(liens->ResponsableLegal2(ana), 0u);
    EXPECT_EQ(liens->ResponsableLegal1(max), liens->ResponsableLegal1(lou));
    EXPECT_EQ(liens->ResponsableLegal2(max), liens->ResponsableLegal2(lou));
    EXPECT_EQ(liens->ResponsableLegal1(noe), liens->ResponsableLegal1(eva));
    EXPECT_EQ(responsables->NumerosResponsablesParNomEtPrenoms(u"Roy", u"Marc", false).size(), 1u);
    EXPECT_EQ(responsables->NumerosResponsablesParNomEtPrenoms(u"Petit", u"Julie", false).size(), 1u);

    const std::string aPart = ToUtf8(LigneDuRapport(*Rapport, 2));
    EXPECT_NE(aPart.find("erreur=\"0\""), std::string::npos) << aPart;
    const std::string laissee = ToUtf8(LigneDuRapport(*Rapport, 3));
    EXPECT_NE(laissee.find("Le responsable \"Martin Paul\" n'est pas lié à l'élève : un responsable d'une autre famille "
                           "porte les mêmes nom, prénom, civilité et adresse. Importez son adresse pour les distinguer."),
              std::string::npos)
        << laissee;
    // The note beside the guardian's name; nothing was refused, the line is no error.
    const auto note = [&](int32_t ALigne, const String& AChamp) {
        for (const TNoeudXML& l : Rapport->Document().DocumentElement().SelectNodes(u"Lecture/Ligne"))
            if (l.GetAttribute(u"numero") == IntToStr(ALigne))
                for (const TNoeudXML& c : l.SelectNodes(u"Champ"))
                    if (c.GetAttribute(u"nom") == AChamp) return c.GetAttribute(u"Hint");
        return String();
    };
    const auto message = [](const String& ANom) {
        return u"Responsable \"" + ANom +
               u"\" reconnu par ses seuls nom et prénom, comme responsable d'un autre enfant de la famille : à vérifier.";
    };
    EXPECT_EQ(note(5, u"NOMR1_"), message(u"Roy Claire"));
    EXPECT_EQ(note(5, u"NOMR2_"), message(u"Roy Marc"));
    EXPECT_EQ(note(7, u"NOMR1_"), message(u"Petit Julie"));
    EXPECT_NE(ToUtf8(LigneDuRapport(*Rapport, 5)).find("erreur=\"0\""), std::string::npos);
    for (int32_t ligne : {1, 2, 3, 4, 6})
        EXPECT_EQ(ToUtf8(LigneDuRapport(*Rapport, ligne)).find("reconnu par ses seuls"), std::string::npos) << ligne;

    // The same file again: each pupil's own guardians, nothing new, nothing to check.
    const uint32_t avant = responsables->NombreArticles();
    EXPECT_EQ(importer(fichier), 7);
    EXPECT_EQ(responsables->NombreArticles(), avant);
    EXPECT_EQ(Rapport->Octets().find("reconnu par ses seuls nom"), std::string::npos);
}

// Brothers and sisters on lines typed one year and pasted the next: their address or their
// other guardian's name written with the other apostrophe still tells that the homonym is the
// family's guardian, who is not made a second time.
TEST_F(ImportEleve, UnHomonymeDeLaFamilleEcritAvecLAutreApostropheEstSonResponsable) {
    const std::string fichier = "Petit;Eva;05/05/2014;7 rue de l'\xC3\x89glise;Petit;Julie;;\r\n"
                                "Petit;No\xC3\xA9;06/06/2015;7 rue de l\xE2\x80\x99\xC3\x89glise;Petit;Julie;;\r\n"
                                "Roy;Lou;03/03/2012;5 place Verte;Roy;Claire;N'Diaye;Marc\r\n"
                                "Roy;Max;04/04/2013;;Roy;Claire;N\xE2\x80\x99" "Diaye;Marc\r\n";
    EXPECT_EQ(ImporterEleves(fichier,
                             [](TImportEleve& I) {
                                 TChampImportResponsable* r1 = I.FResp[0];
                                 TChampImportResponsable* r2 = I.FResp[1];
                                 return std::vector<TChampImport*>{
                                     I.FNom,      I.FPrenom, I.FDateNaiss, I.FCoordonnees->SousChamp(u"ADRESSE1"),
                                     r1->FNom,    r1->FPrenom, r2->FNom,   r2->FPrenom};
                             }),
              4);
    TXiRelationEleveResponsable* liens = B.Base()->XiRelationEleveResponsable();
    const std::vector<uint32_t> eva = Homonymes(u"Petit", u"Eva"), noe = Homonymes(u"Petit", u"Noé");
    const std::vector<uint32_t> lou = Homonymes(u"Roy", u"Lou"), max = Homonymes(u"Roy", u"Max");
    ASSERT_EQ(eva.size() + noe.size() + lou.size() + max.size(), 4u);
    ASSERT_NE(liens->ResponsableLegal1(eva[0]), 0u);
    EXPECT_EQ(liens->ResponsableLegal1(noe[0]), liens->ResponsableLegal1(eva[0]));
    EXPECT_EQ(liens->ResponsableLegal1(max[0]), liens->ResponsableLegal1(lou[0]));
    EXPECT_EQ(liens->ResponsableLegal2(max[0]), liens->ResponsableLegal2(lou[0]));
    TXiResponsable* responsables = B.Base()->XiResponsable();
    EXPECT_EQ(responsables->NumerosResponsablesParNomEtPrenoms(u"Petit", u"Julie", false).size(), 1u);
    EXPECT_EQ(responsables->NumerosResponsablesParNomEtPrenoms(u"Roy", u"Claire", false).size(), 1u);
}

// A pupil without a second guardian has his columns empty: no guardian, no error on his row;
// a second guardian given a first name without his name still is one. A mapped e-mail column
// holding no address is refused with its row, the stored address kept.
TEST_F(ImportEleve, UnSecondResponsableVideNEstPasUneErreur) {
    Correspondance = [](TImport&, TCorrespondanceImport& C) { C.SetAutoCorrection(true); };
    auto importer = [&](const std::string& ALignes) {
        return ImporterEleves(ALignes, [](TImportEleve& I) {
            TChampImportResponsable* r1 = I.FResp[0];
            TChampImportResponsable* r2 = I.FResp[1];
            std::vector<TChampImport*> champs{I.FNom, I.FPrenom, I.FDateNaiss, I.FCoordonnees->SousChamp(u"EMAIL")};
            for (TChampImportResponsable* r : {r1, r2})
                champs.insert(champs.end(), {r->FCivilite, r->FNom, r->FPrenom, r->FCoordonnees->SousChamp(u"ADRESSE1"),
                                             r->FCoordonnees->SousChamp(u"CODEPOSTAL"),
                                             r->FCoordonnees->SousChamp(u"EMAIL"),
                                             r->FCoordonnees->SousChamp(u"PORTABLE")});
            return champs;
        });
    };
    TXiResponsable* responsables = B.Base()->XiResponsable();
    const uint32_t avant = responsables->NombreArticles();
    EXPECT_EQ(importer("Blanc;Ines;09/09/2009;ines@ecole.fr;Mme;Blanc;Rose;2 rue Haute;29200;rose@exemple.fr;0601020304;"
                       ";;;;;;\r\n"
                       "Noir;Zoe;10/10/2010;;Mme;Noir;Jade;3 rue Basse;29200;;;;;Luc;;;;\r\n"),
              2);
    EXPECT_EQ(responsables->NombreArticles(), avant + 2);
    const std::string vide = ToUtf8(LigneDuRapport(*Rapport, 1));
    EXPECT_NE(vide.find("<Ligne numero=\"1\" erreur=\"0\">"), std::string::npos) << vide;
    EXPECT_EQ(vide.find("manquant"), std::string::npos) << vide;
    const std::string prenomSeul = ToUtf8(LigneDuRapport(*Rapport, 2));
    EXPECT_NE(prenomSeul.find("Champ(s) complémentaire(s) \"Nom\" manquant(s) ou vide(s)"), std::string::npos)
        << prenomSeul;

    const uint32_t ines = Homonymes(u"Blanc", u"Ines").at(0);
    EXPECT_EQ(importer("Blanc;Ines;09/09/2009;pas-une-adresse;Mme;Blanc;Rose;2 rue Haute;29200;rose@@exemple.fr;;"
                       ";;;;;;\r\n"),
              1);
    const TypeEleve e = B.Eleve(ines);
    EXPECT_EQ(B.Coordonnees(e.NumeroCoordonnees).Email, u"ines@ecole.fr");
    const uint32_t rose = B.Base()->XiRelationEleveResponsable()->ResponsableLegal1(ines);
    TypeCoordonnees coordonnees{};
    responsables->GetCoordonnees(rose, coordonnees);
    EXPECT_EQ(coordonnees.Email, u"rose@exemple.fr");
    const std::string refusee = ToUtf8(LigneDuRapport(*Rapport, 1));
    EXPECT_NE(refusee.find("<Ligne numero=\"1\" erreur=\"1\">"), std::string::npos) << refusee;
    for (const char* adresse : {"pas-une-adresse", "rose@@exemple.fr"})
        EXPECT_NE(refusee.find(std::string("L'adresse e-mail \"") + adresse + "\" n'est pas valide : elle ne sera pas "
                                                                              "importée."),
                  std::string::npos)
            << refusee;
}

// What an address is: one name, one "@", a domain with a dot inside, nothing that separates
// addresses; letters beyond ASCII are an address's own.
TEST(ChampImportEmail, AdressesValidesOuNon) {
    for (const char16_t* bonne : {u"ines@ecole.fr", u"a.b-c+d@sous.domaine.fr", u"élève@école.fr", u"x@y.z"})
        EXPECT_TRUE(TChampImportEmail::EstAdresseValide(bonne)) << ToUtf8(bonne);
    for (const char16_t* mauvaise :
         {u"pas-une-adresse", u"@ecole.fr", u"ines@", u"ines@ecole", u"ines@@ecole.fr", u"a@b@ecole.fr", u"ines@.fr",
          u"ines@ecole.", u"ines@ecole..fr", u".ines@ecole.fr", u"ines.@ecole.fr", u"in..es@ecole.fr",
          u"ines dupont@ecole.fr", u"ines@ecole.fr;rose@ecole.fr", u"ines@ecole.fr, rose@ecole.fr", u"<ines@ecole.fr>",
          u"ines\t@ecole.fr"})
        EXPECT_FALSE(TChampImportEmail::EstAdresseValide(mauvaise)) << ToUtf8(mauvaise);
}

// An address longer than its column is refused whole, the stored one kept: cut to the column's
// length, its domain cut after a dot would still look like an address and take the mails.
TEST(ChampImportEmail, UneAdresseTropLongueEstRefuseeJamaisCoupee) {
    const String longue = u"jean-christophe.de-la-rochefoucauld-montbel@lycee-exemple.education.fr";
    ASSERT_GT(longue.size(), 60u);
    ASSERT_TRUE(TChampImportEmail::EstAdresseValide(longue.substr(0, 60)));
    TChampImportEmail champ(u"EMAIL", false, 60);
    champ.SetFrom(longue, nullptr, true);
    EXPECT_TRUE(champ.FRefusee);
    EXPECT_EQ(champ.FVal, u"");
    try {
        champ.SetFrom(longue, nullptr, false);
        ADD_FAILURE() << "not refused";
    } catch (const EExceptionImportStatut& e) {
        EXPECT_EQ(e.FSolution, SEI_AIgnorer);
        EXPECT_NE(e.Message().find(u"trop longue (60 caractères maximum)"), String::npos) << ToUtf8(e.Message());
    }
    EXPECT_TRUE(champ.FRefusee);
    champ.SetFrom(u"ines@ecole.fr", nullptr, false);
    EXPECT_FALSE(champ.FRefusee);
    EXPECT_EQ(champ.FVal, u"ines@ecole.fr");
}
