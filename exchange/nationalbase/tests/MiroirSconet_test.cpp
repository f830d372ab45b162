// The national exports' records in the base's mirror, case by case: which records of one pupil
// are the same mirror pupil, who is set aside, the guardians' foreign towns, a second import of
// the same structures, the codification mode, and the refusals that stop an import before it
// changes anything.

#include "exchange/nationalbase/tests/ImportSconetEssai.h"
#include "tables/common/ServicesBase.h"
#include "tables/mirrors/TableBrv_RelationEleveGEPResponsableGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereEleveGEP.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

#include <gtest/gtest.h>

namespace {

namespace ese = exports_sconet_essai;

std::vector<TypeEleveGEP> ElevesGEP(TBaseXiBrv* ABase) {
    std::vector<TypeEleveGEP> eleves;
    for (TParcoursIndex<TypeEleveGEP> p = ABase->XiEleveGEP()->GetEnumerator(); p.Suivant();)
        eleves.push_back(p.Article());
    return eleves;
}

bool Journalise(TBaseXiBrv* ABase, TypeInfoBaseOperation AOperation) {
    for (TParcoursIndex<TypeInformationBase> p = ABase->XiInformationBase()->GetEnumerator(); p.Suivant();)
        if (p.Article().Operation == AOperation) return true;
    return false;
}

TEST(MiroirSconet, TwoRecordsAreOnePupilByTheMatchingRules) {
    struct Cas {
        const char* Nom;
        ese::TEleveEssai Second; // the first is DURAND "Jean Paul", born 20/11/1995, number E1, in 3A
        size_t Eleves;
    };
    const ese::TEleveEssai premier{"1", "DURAND", "Jean Paul", "20/11/1995", "", "3A", "", "", "01/09/2010", "", "E1"};
    const auto second = [](const char* ANom, const char* APrenom, const char* ANaissance, const char* AIdEtab) {
        return ese::TEleveEssai{"2", ANom, APrenom, ANaissance, "", "3B", "", "", "02/09/2010", "", AIdEtab};
    };
    const Cas cas[] = {
        {"first names cut at a blank", second("Durand", "Jean Pierre", "20/11/1995", "E2"), 1},
        {"a hyphen is no blank", second("DURAND", "Jean-Pierre", "20/11/1995", "E2"), 2},
        {"another birth date", second("DURAND", "Jean Pierre", "21/11/1995", "E2"), 2},
        {"same establishment number, two of three agree", second("DURAND", "Paul", "20/11/1995", "E1"), 1},
        {"same establishment number, only the name agrees", second("DURAND", "Paul", "01/01/1996", "E1"), 2},
        {"same establishment number, nothing else agrees", second("MARTIN", "Paul", "01/01/1996", "E1"), 2},
    };
    for (const Cas& c : cas) {
        TBaseImportSconetEssai B;
        B.Exports.Eleves = {premier, c.Second};
        B.Exports.Responsables = {};
        const TRapportImportSconet r = B.Importer();
        ASSERT_TRUE(r.Reussi) << c.Nom;
        const std::vector<TypeEleveGEP> eleves = ElevesGEP(B.Base());
        EXPECT_EQ(eleves.size(), c.Eleves) << c.Nom;
        EXPECT_EQ(r.ElevesEcartes, c.Eleves == 1 ? 1 : 0) << c.Nom;
        if (c.Eleves == 1) {
            // The later record (by modification date) wins; the earlier one's structures are ignored.
            EXPECT_EQ(eleves[0].Prenom, String(FromUtf8(c.Second.Prenom))) << c.Nom;
            EXPECT_EQ(B.Base()->XiDivisionGEP()->NomDivision(eleves[0].NumeroDivision), u"3B") << c.Nom;
        }
    }
    // The same national number makes one pupil whatever its names.
    TBaseImportSconetEssai B;
    B.Exports.Eleves = {premier, second("MARTIN", "Tom", "01/01/1996", "E2")};
    B.Exports.Eleves[0].IdNational = B.Exports.Eleves[1].IdNational = "070000009AB";
    B.Exports.Responsables = {};
    ASSERT_TRUE(B.Importer().Reussi);
    EXPECT_EQ(ElevesGEP(B.Base()).size(), 1u);

    // A name the later record writes with the other apostrophe is the same pupil, though another
    // family's name sorts between the two spellings.
    TBaseImportSconetEssai A;
    A.Exports.Eleves = {
        ese::TEleveEssai{"1", "D'ARTAGNAN", "Jean Paul", "20/11/1995", "", "3A", "", "", "01/09/2010", "", "E1"},
        ese::TEleveEssai{"3", "D\xE2\x80\x99ORMESSON", "Luc", "02/02/1996", "", "3A", "", "", "01/09/2010", "", "E3"},
        second("D\xE2\x80\x99" "ARTAGNAN", "Jean Pierre", "20/11/1995", "E2")};
    A.Exports.Responsables = {};
    ASSERT_TRUE(A.Importer().Reussi);
    EXPECT_EQ(ElevesGEP(A.Base()).size(), 2u);
}

// Twins share a name and a birth date, and often the first of their first names: each has her
// own national number, and neither is the other, in the mirror or in the base.
TEST(MiroirSconet, TwinsWithTheirOwnNationalNumbersAreTwoPupils) {
    const char* prenoms[][2] = {{"Jean Paul", "Jean Pierre"}, {"Marie", "Marie Anne"}};
    for (const auto& p : prenoms) {
        TBaseImportSconetEssai B;
        B.Exports.Eleves = {{"1", "DURAND", p[0], "20/11/1995", "070000011AB", "3A", "3AGL1", ""},
                            {"2", "DURAND", p[1], "20/11/1995", "070000012AB", "3B", "", "", "02/09/2010"}};
        B.Exports.Responsables = {{"501", "DURAND", "Paul", "MONSIEUR", "1 RUE DES LILAS", "", "1:1,2:1", "20"},
                                  {"502", "DURAND", "Anne", "MADAME", "1 RUE DES LILAS", "", "1:2,2:2"}};
        const TRapportImportSconet r = B.Importer();
        ASSERT_TRUE(r.Reussi) << p[1];
        EXPECT_EQ(r.ElevesEcartes, 0) << p[1];
        ASSERT_EQ(B.Base()->XiEleveGEP()->NombreArticles(), 2u) << p[1];
        for (TParcoursIndex<TypeEleveGEP> e = B.Base()->XiEleveGEP()->GetEnumerator(); e.Suivant();) {
            const bool premier = e.Article().NumeroNational == u"070000011AB";
            EXPECT_EQ(B.Base()->XiDivisionGEP()->NomDivision(e.Article().NumeroDivision), premier ? u"3A" : u"3B")
                << p[1];
            EXPECT_EQ(B.Base()->XiRelationGroupeEleveGEP()->NumerosParEleve(e.Numero()).size(), premier ? 1u : 0u)
                << p[1];
        }
        EXPECT_EQ(B.Base()->XiEleve()->NombreArticles(), 2u) << p[1];
        // Their parents are each one guardian, of both.
        EXPECT_EQ(B.Base()->XiResponsable()->NombreArticles(), 2u) << p[1];
        for (TParcoursIndex<TypeEleve> e = B.Base()->XiEleve()->GetEnumerator(); e.Suivant();)
            for (const uint32_t rang : {1u, 2u})
                EXPECT_NE(B.Base()->XiRelationEleveResponsable()->ChercherRelationDeRangLegal(e.Numero(), rang), 0u)
                    << p[1];
    }
}

// An export stitched together by hand, or cut and pasted twice, repeats a pupil under the same
// identifier: the pupil keeps her division, group, option and guardians whichever copy is the
// later, first import or update.
TEST(MiroirSconet, APupilRepeatedInTheFileKeepsHerStructuresOptionsAndGuardians) {
    struct Cas {
        const char* Nom;
        const char* ModificationCopie; // the copy's modification date, the file's are 01/09/2010
        bool Avant;                    // imported once without the copy before
    };
    for (const Cas c : {Cas{"the same record twice", "01/09/2010", false},
                        Cas{"an older copy after it", "15/08/2010", false},
                        Cas{"a newer copy after it, updating", "05/09/2010", true}}) {
        TBaseImportSconetEssai B;
        TOptionsImportSconet options;
        if (c.Avant) {
            ASSERT_TRUE(B.Importer().Reussi) << c.Nom;
            options.MettreAJourEleves = true;
        }
        B.Exports.Eleves.push_back(B.Exports.Eleves[0]);
        B.Exports.Eleves.back().Modification = c.ModificationCopie;
        const TRapportImportSconet r = B.Importer(options);
        ASSERT_TRUE(r.Reussi) << c.Nom;
        EXPECT_TRUE(r.ElevesEnErreur.empty()) << c.Nom;
        TBaseXiBrv* b = B.Base();
        const std::vector<uint32_t> lea =
            NumerosParChamp(b->XiEleveGEP()->IndexNumeroNational, &TypeEleveGEP::NumeroNational, String(u"070000001AB"));
        ASSERT_EQ(lea.size(), 1u) << c.Nom;
        EXPECT_EQ(b->XiDivisionGEP()->NomDivision(b->XiEleveGEP()->GetArticleExistant(lea[0])->Contenu().NumeroDivision),
                  u"3A")
            << c.Nom;
        EXPECT_EQ(b->XiRelationGroupeEleveGEP()->NumerosParEleve(lea[0]).size(), 1u) << c.Nom;
        EXPECT_EQ(b->XiRelationMatiereEleveGEP()->MatieresDEleveGEP(lea[0]).size(), 1u) << c.Nom;
        EXPECT_EQ(b->XiRelationEleveGEPResponsableGEP()->LiensDEleveGEP(lea[0]).size(), 2u) << c.Nom;
        EXPECT_EQ(b->XiResponsableGEP()->NombreArticles(), 3u) << c.Nom;
    }
}

TEST(MiroirSconet, APupilGoneBeforeTheYearIsSetAsideUnlessUpdatingWithoutIgnoring) {
    struct Cas {
        bool Importer, MettreAJour, Ignorer;
        bool Transfere;
    };
    for (const Cas c : {Cas{true, false, false, false}, Cas{true, true, false, true}, Cas{false, true, false, true},
                        Cas{true, true, true, false}}) {
        TBaseImportSconetEssai B;
        const ese::TEleveEssai parti = B.Exports.Eleves[3];
        B.Exports.Eleves.pop_back();
        ASSERT_TRUE(B.Importer().Reussi); // the base holds pupils: updating is offered
        B.Exports.Eleves.push_back(parti);
        TOptionsImportSconet options;
        options.ImporterEleves = c.Importer;
        options.MettreAJourEleves = c.MettreAJour;
        options.IgnorerSortis = c.Ignorer;
        const TRapportImportSconet r = B.Importer(options);
        ASSERT_TRUE(r.Reussi);
        const std::vector<TypeEleveGEP> eleves = ElevesGEP(B.Base());
        const bool transfere = std::any_of(eleves.begin(), eleves.end(), [](const auto& e) { return e.Nom == u"LEFEVRE"; });
        EXPECT_EQ(transfere, c.Transfere) << c.Importer << c.MettreAJour << c.Ignorer;
        EXPECT_EQ(r.ElevesEcartes, c.Transfere ? 0 : 1);
    }
}

TEST(MiroirSconet, AGuardiansForeignTownGivesItsPostalCodeAndTown) {
    TBaseImportSconetEssai B;
    B.Exports.Responsables = {{"601", "MARTIN", "Sophie", "MADAME", "12 AVENUE LOUISE", "1000 BRUXELLES", "1002:1"},
                              {"602", "MARTIN", "Luc", "MONSIEUR", "12 AVENUE LOUISE", "BRUXELLES", "1002:2"},
                              {"603", "MARTIN", "Eva", "", "12 AVENUE LOUISE", "", "1001:1"}};
    ASSERT_TRUE(B.Importer().Reussi);
    std::map<String, std::pair<String, String>> villes;
    std::map<String, uint32_t> civilites;
    for (TParcoursIndex<TypeResponsableGEP> p = B.Base()->XiResponsableGEP()->GetEnumerator(); p.Suivant();) {
        villes[p.Article().Prenoms] = {p.Article().CodePostal, p.Article().Ville};
        civilites[p.Article().Prenoms] = p.Article().NumeroCivilite;
    }
    EXPECT_EQ(villes[u"Sophie"], std::make_pair(String(u"1000"), String(u"BRUXELLES")));
    EXPECT_EQ(villes[u"Luc"], std::make_pair(String(), String(u"BRUXELLES")));
    EXPECT_EQ(villes[u"Eva"], std::make_pair(String(u"75005"), String(u"PARIS")));
    // Without a civility of its own, the kinship's code: 10 is no predefined one.
    EXPECT_EQ(civilites[u"Eva"], 0u);
    EXPECT_NE(civilites[u"Luc"], civilites[u"Sophie"]);
}

TEST(MiroirSconet, ASecondImportOfTheSameStructuresKeepsOnePartPerDivisionAndGroup) {
    TBaseImportSconetEssai B;
    ASSERT_TRUE(B.Importer().Reussi);
    const uint32_t contrat = B.Base()->XiContrat()->ChercherParCode(u"10");
    // The same files, but the contract's labels changed.
    ese::TDossierSconetEssai dossier;
    TOptionsImportSconet options;
    options.Fichiers = dossier.EcrireSept(B.Exports);
    std::string nomenclatures = B.Exports.Nomenclatures();
    nomenclatures.replace(nomenclatures.find("<LIBELLE_LONG>PUBLIC<"), 21, "<LIBELLE_LONG>PUBLIC SOUS CONTRAT<");
    options.Fichiers[3] = dossier.Ecrire("Nomenclature2.xml", nomenclatures);
    ASSERT_TRUE(B.Importer(options).Reussi);
    TBaseXiBrv* b = B.Base();
    const uint32_t groupe = b->XiGroupeGEP()->ChercherParEtablissementEtNom(B.Principal, u"3AGL1");
    EXPECT_EQ(b->XiRelationGroupeDivisionGEP()->PartiesDeGroupe(groupe).size(), 2u);
    uint32_t parties = 0;
    for (TParcoursIndex<TypeDivisionGEP> p = b->XiDivisionGEP()->GetEnumerator(); p.Suivant();)
        parties += p.Article().Partie;
    EXPECT_EQ(parties, 2u);
    EXPECT_EQ(b->XiContrat()->ChercherParCode(u"10"), contrat);
    EXPECT_EQ(b->XiContrat()->GetArticleExistant(contrat)->Contenu().LabelLong, u"PUBLIC") << "kept as it was";
}

// The school links a class part of its own to the mirror's part of 3A in the language group
// (the staff-and-services build and export go through that link). A later import of the files
// keeps that part and its link; the part of a division the group no longer takes pupils from
// goes, and the link of the class part to it with it.
TEST(MiroirSconet, AnotherImportKeepsTheDivisionPartsTheClassPartsAreLinkedTo) {
    TBaseImportSconetEssai B;
    TOptionsImportSconet options;
    options.AvecGroupes = true;
    ASSERT_TRUE(B.Importer(options).Reussi);
    TBaseXiBrv* b = B.Base();
    const auto partieGEP = [&](const char16_t* ANom) {
        return b->XiDivisionGEP()->ChercherParEtablissementPartieEtNom(B.Principal, true, ANom);
    };
    const uint32_t partie3A = partieGEP(u"3A 3AGL1"), partie3B = partieGEP(u"3B 3AGL1");
    ASSERT_NE(partie3A, 0u);
    ASSERT_NE(partie3B, 0u);
    uint32_t partition = 0;
    for (TParcoursIndex<TypePartieDeClasse> p = b->XiPartieDeClasse()->GetEnumerator(); p.Suivant();)
        if (p.Article().NumeroClasse == B.Classe3A) partition = p.Article().NumeroPartition;
    uint32_t anglais = 0, autre = 0;
    B.Service<IServicePartieDeClasse>()->Creer(u"3A anglais", B.Classe3A, partition, false, anglais);
    B.Service<IServicePartieDeClasse>()->Creer(u"3A autre", B.Classe3A, partition, false, autre);
    B.Service<IServicePartieDeClasse>()->ModifierDivisionGEP(anglais, partie3A, true);
    B.Service<IServicePartieDeClasse>()->ModifierDivisionGEP(autre, partie3B, true);
    const uint32_t groupe = b->XiGroupeGEP()->ChercherParEtablissementEtNom(B.Principal, u"3AGL1");
    const size_t relations = b->XiRelationGroupeDivisionGEP()->NombreArticles();
    options.MettreAJourEleves = true;
    ASSERT_TRUE(B.Importer(options).Reussi);
    EXPECT_EQ(partieGEP(u"3A 3AGL1"), partie3A);
    EXPECT_EQ(b->XiPartieDeClasse()->GetArticleExistant(anglais)->Contenu().NumeroDivisionGEP, partie3A);
    EXPECT_EQ(b->XiRelationGroupeDivisionGEP()->PartiesDeGroupe(groupe).size(), 2u);
    EXPECT_EQ(b->XiRelationGroupeDivisionGEP()->NombreArticles(), relations) << "no link made twice";
    EXPECT_EQ(b->XiRelationGroupeDivisionGEP()->DivisionDePartie(partie3A), b->XiDivisionGEP()->ChercherParEtablissementPartieEtNom(B.Principal, false, u"3A"));

    // The group now takes pupils of 3A only.
    ese::TDossierSconetEssai dossier;
    options.Fichiers = dossier.EcrireSept(B.Exports);
    std::string structures = B.Exports.Structures();
    const std::string de3B = "<DIVISION_APPARTENANCE><CODE_STRUCTURE>3B</CODE_STRUCTURE></DIVISION_APPARTENANCE>";
    ASSERT_NE(structures.find(de3B), std::string::npos);
    structures.erase(structures.find(de3B), de3B.size());
    options.Fichiers[4] = dossier.Ecrire("Structures2.xml", structures);
    ASSERT_TRUE(B.Importer(options).Reussi);
    EXPECT_EQ(partieGEP(u"3A 3AGL1"), partie3A);
    EXPECT_EQ(partieGEP(u"3B 3AGL1"), 0u);
    EXPECT_EQ(b->XiRelationGroupeDivisionGEP()->PartiesDeGroupe(groupe), std::vector<uint32_t>{partie3A});
    EXPECT_EQ(b->XiPartieDeClasse()->GetArticleExistant(anglais)->Contenu().NumeroDivisionGEP, partie3A);
    EXPECT_EQ(b->XiPartieDeClasse()->GetArticleExistant(autre)->Contenu().NumeroDivisionGEP, 0u);
}

// Next year's files: a mother who remarried bears another name at another address, under the
// same national identifier. She stays the same guardian, renamed, instead of a new guardian
// while the one the school knew (and her pupil's links, her account) is deleted; a namesake
// of another identifier with no pupil in common is still another guardian.
TEST(MiroirSconet, AGuardianWhoseNameChangedIsFoundByHerNationalIdentifier) {
    TBaseImportSconetEssai B;
    ASSERT_TRUE(B.Importer().Reussi);
    TBaseXiBrv* b = B.Base();
    const auto guardian = [b](const char16_t* ANom, const char16_t* APrenoms) {
        const std::vector<uint32_t> n = b->XiResponsable()->NumerosResponsablesParNomEtPrenoms(ANom, APrenoms, true);
        return n.size() == 1 ? n[0] : 0u;
    };
    const uint32_t anne = guardian(u"DUPONT", u"Anne");
    ASSERT_NE(anne, 0u);
    const size_t responsables = b->XiResponsable()->NombreArticles();
    B.Exports.Responsables[1].Nom = "LEGRAND";
    B.Exports.Responsables[1].Ligne1 = "3 RUE NEUVE";
    B.Exports.Responsables.push_back({"504", "MARTIN", "Sophie", "MADAME", "5 RUE HAUTE", "", "1003:1"});
    for (ese::TEleveEssai& e : B.Exports.Eleves) e.Modification = "02/09/2010";
    ASSERT_TRUE(B.Importer().Reussi);
    EXPECT_EQ(guardian(u"LEGRAND", u"Anne"), anne);
    EXPECT_EQ(guardian(u"DUPONT", u"Anne"), 0u);
    EXPECT_EQ(b->XiResponsable()->NombreArticles(), responsables + 1) << "only the second MARTIN Sophie";
    EXPECT_NE(b->XiRelationEleveResponsable()->NumerosElevesDuResponsable(anne).size(), 0u);
}

TEST(MiroirSconet, TheCodificationModeRefreshesIdentifiersOnly) {
    TBaseImportSconetEssai B;
    ASSERT_TRUE(B.Importer().Reussi);
    TBaseXiBrv* b = B.Base();
    const uint32_t responsables = b->XiResponsableGEP()->NombreArticles();
    const uint32_t divisions = b->XiDivisionGEP()->NombreArticles();
    B.Exports.Eleves[0].IdPrv = "4242";
    B.Exports.Divisions = {"3A", "3B", "3C"};
    TOptionsImportSconet options;
    options.Mode = 1;
    const TRapportImportSconet r = B.Importer(options);
    ASSERT_TRUE(r.Reussi);
    EXPECT_EQ(b->XiDivisionGEP()->NombreArticles(), divisions) << "the structures are not read";
    EXPECT_EQ(b->XiResponsableGEP()->NombreArticles(), responsables) << "no mirror guardian deleted";
    const std::vector<TypeEleveGEP> eleves = ElevesGEP(b);
    EXPECT_TRUE(std::any_of(eleves.begin(), eleves.end(), [](const auto& e) { return e.IdPrv == 4242u; }));
    EXPECT_TRUE(Journalise(b, IBO_ImportSCOCodification));
}

TEST(MiroirSconet, RefusalsStopTheImportBeforeTheMirrorChanges) {
    {
        // The files' number is no establishment's, and the base's has one already.
        TBaseImportSconetEssai B;
        const TypeEtablissement e = B.Etablissement(B.Principal);
        B.Service<IServiceEtablissement>()->ModifierNumeroRNE(
            B.Base()->XiEtablissementBase()->GetArticleExistant(B.Principal)->Contenu().NumeroEtablissement,
            u"0999999Z");
        const TRapportImportSconet r = B.Importer();
        EXPECT_FALSE(r.Reussi);
        ASSERT_EQ(r.Messages.size(), 1u);
        EXPECT_EQ(r.Messages[0], std::make_pair(String(u"Le numéro UAI (RNE) des données à importer ne correspond à "
                                                       u"aucun établissement de la base."),
                                                String(u"Traitement impossible !")));
        EXPECT_EQ(B.Base()->XiEleveGEP()->NombreArticles(), 0u);
        EXPECT_EQ(B.Base()->XiDivisionGEP()->NombreArticles(), 0u);
        (void)e;
    }
    {
        // Files of two establishments: the choice refuses them.
        TBaseImportSconetEssai B;
        ese::TDossierSconetEssai dossier;
        TOptionsImportSconet options;
        options.Fichiers = dossier.EcrireSept(B.Exports);
        ese::TExportsSconetEssai autre = B.Exports;
        autre.UAJ = "0750002B";
        options.Fichiers[4] = dossier.Ecrire("AutreStructures.xml", autre.Structures());
        const TRapportImportSconet r = B.Importer(options);
        EXPECT_TRUE(r.Abandon);
        ASSERT_EQ(r.Messages.size(), 1u);
        EXPECT_EQ(r.Messages[0].second, u"Fichiers incorrects");
        EXPECT_EQ(r.Messages[0].first, u"Les fichiers doivent concerner le même établissement.\r\n");
        EXPECT_EQ(B.Base()->XiDivisionGEP()->NombreArticles(), 0u);
    }
    {
        // Data without UAJ pass, and touch no establishment.
        TBaseImportSconetEssai B;
        B.Exports.UAJ = "";
        const TRapportImportSconet r = B.Importer();
        EXPECT_TRUE(r.Reussi);
        EXPECT_TRUE(r.EtablissementsTraites.empty());
        EXPECT_EQ(B.Etablissement(B.Principal).NumeroRNE, u"");
    }
}

} // namespace
