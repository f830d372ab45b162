// The importer of the competence reference: an empty base gets the whole reference, a second
// import of the same file changes nothing (sub-items without a code of their own included), a
// purging import removes what the file no longer holds but the sub-items pupils have results on,
// and files that are refused.

#include "storedtables/conversion/ImportateurCompetences.h"
#include "storedtables/tables/NetTableBrv_EvaluationsEleves.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "storedtables/tests/ReferentielCompetencesEssai.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace referentiel_essai;

// A reference file in a folder of its own, the factory reading it for the test's life.
struct TFichierReferentielEssai {
    TDossierBrvEssai Dossier;
    String Nom = Dossier.Nom("competences.xml");
    explicit TFichierReferentielEssai(const std::string& AContenu) {
        Ecrire(AContenu);
        TImportateurCompetenceFactrory::SetFichier(Nom);
    }
    ~TFichierReferentielEssai() {
        TImportateurCompetenceFactrory::SetFichier(String());
        TImportateurCompetenceFactrory::SetLimites({});
    }
    void Ecrire(const std::string& AContenu) const {
        std::ofstream f(ToUtf8(Nom), std::ios::binary | std::ios::trunc);
        f << AContenu;
    }
};

// Every row of the six tables, as text, in number order.
template <class T>
std::vector<T> LignesReferentiel(TXiClientServeur<T>& ATable) {
    std::vector<T> lignes;
    for (uint32_t n : ATable) lignes.push_back(ATable.GetArticleExistant(n)->Contenu());
    return lignes;
}

struct TEtatReferentiel {
    std::vector<TypePalier> Paliers;
    std::vector<TypePilierDeCompetence> Piliers;
    std::vector<TypeRelationPalierPilierDeCompetence> Placements;
    std::vector<TypeElementPilierDeCompetence> Elements;
    std::vector<TypeCompetence> Competences;
    std::vector<TypeSousItem> SousItems;
};

TEtatReferentiel EtatReferentiel(TBaseXiBrvEssai& B) {
    return {LignesReferentiel(*B.XiPalier()),   LignesReferentiel(*B.XiPilierDeCompetence()),
            LignesReferentiel(*B.XiRelationPalierPilierDeCompetence()),
            LignesReferentiel(*B.XiElementPilierDeCompetence()), LignesReferentiel(*B.XiCompetence()),
            LignesReferentiel(*B.XiSousItem())};
}

String CodesSousItems(TBaseXiBrvEssai& B) {
    String codes;
    for (const TypeSousItem& s : LignesReferentiel(*B.XiSousItem())) codes += s.Libelle + u"=" + s.Code + u";";
    return codes;
}

TImportateurCompetences& Importateur(TBaseXiBrvEssai& B) {
    TImportateurCompetences* importateur = TImportateurCompetenceFactrory::GetImportateurCompetence(&B, false, true);
    if (!importateur) throw Exception(u"Pas d'importateur");
    return *importateur;
}

TEST(ImportateurCompetences, AnEmptyBaseGetsTheWholeReference) {
    TFichierReferentielEssai fichier(EcrireReferentielEssai(ReferentielEssai()));
    TCoupleBrvEssai c;
    TBaseXiBrvEssai& B = *c.BaseXi;
    Importateur(B).ImporterReferentiel(3, false, 0);
    EXPECT_EQ(B.XiPalier()->NombreArticles(), 2u);
    const TypePalier p3 = B.XiPalier()->GetArticleExistant(B.XiPalier()->PalierP3())->Contenu();
    EXPECT_EQ(std::tie(p3.Libelle, p3.Ordre, p3.EquivalenceCadreEuropeen, p3.IdLPC),
              std::make_tuple(String(u"Palier P3"), 3, String(u"A2"), String(u"LPC-P3")));
    EXPECT_TRUE(p3.DepuisXML);
    const uint32_t math = B.XiPilierDeCompetence()->PilierMATH();
    const uint32_t infcom = B.XiPilierDeCompetence()->PilierINFCOM();
    ASSERT_NE(math, 0u);
    ASSERT_NE(infcom, 0u);
    const TypePilierDeCompetence m = B.XiPilierDeCompetence()->GetArticleExistant(math)->Contenu();
    EXPECT_EQ(m.OrigineCreation, OCPIL_MATH);
    EXPECT_EQ(m.Ordre, 3);
    EXPECT_TRUE(m.DepuisXML);
    const uint32_t placement = B.XiRelationPalierPilierDeCompetence()->ChercherRelation(B.XiPalier()->PalierP3(), math);
    ASSERT_NE(placement, 0u);
    const auto r = B.XiRelationPalierPilierDeCompetence()->GetArticleExistant(placement)->Contenu();
    EXPECT_TRUE(r.LectureSeule);
    EXPECT_TRUE(r.AvecSousItems);
    EXPECT_EQ(r.ReferenceBO, u"BO MATH");
    EXPECT_EQ(r.CodeNOTANET, u"N-MATH");
    EXPECT_EQ(r.OrdreDansPalier, 3);
    EXPECT_EQ(B.XiElementPilierDeCompetence()->NombreArticles(), 2u);
    const uint32_t competence = B.XiCompetence()->ChercherParIdCompetence(u"MATH-1");
    ASSERT_NE(competence, 0u);
    EXPECT_EQ(B.XiCompetence()->GetArticleExistant(competence)->Contenu().Libelle, u"Calculer");
    // A sub-item without a code of its own gets one made up under "INFCOM" only.
    const String infcomCode = u"INFCOM." + IntToStr(4);
    EXPECT_EQ(CodesSousItems(B), u"Poser=M.1;Estimer=;Saisir=I.1;Enregistrer=" + infcomCode + u";");
    for (const TypeSousItem& s : LignesReferentiel(*B.XiSousItem())) {
        EXPECT_TRUE(s.Optionnel);
        EXPECT_TRUE(s.EstReferenceParBO);
        EXPECT_FALSE(s.DepuisXML);
    }
}

// Sub-items without a code of their own are found again by their competence and label.
TEST(ImportateurCompetences, ASecondImportOfTheSameFileChangesNothing) {
    TFichierReferentielEssai fichier(EcrireReferentielEssai(ReferentielEssai()));
    TCoupleBrvEssai c;
    TBaseXiBrvEssai& B = *c.BaseXi;
    Importateur(B).ImporterReferentiel(3, false, 0);
    const TEtatReferentiel avant = EtatReferentiel(B);
    const String codes = CodesSousItems(B);
    Importateur(B).ImporterReferentiel(3, true, 0);
    const TEtatReferentiel apres = EtatReferentiel(B);
    EXPECT_EQ(CodesSousItems(B), codes);
    EXPECT_EQ(apres.Paliers.size(), avant.Paliers.size());
    EXPECT_EQ(apres.Piliers.size(), avant.Piliers.size());
    EXPECT_EQ(apres.Placements.size(), avant.Placements.size());
    EXPECT_EQ(apres.Elements.size(), avant.Elements.size());
    ASSERT_EQ(apres.Competences.size(), avant.Competences.size());
    for (size_t i = 0; i < avant.Competences.size(); ++i) EXPECT_TRUE(apres.Competences[i] == avant.Competences[i]);
    ASSERT_EQ(apres.SousItems.size(), avant.SousItems.size());
    for (size_t i = 0; i < avant.SousItems.size(); ++i) {
        EXPECT_EQ(apres.SousItems[i].Ident, avant.SousItems[i].Ident);
        EXPECT_EQ(apres.SousItems[i].Ordre, avant.SousItems[i].Ordre);
    }
    for (size_t i = 0; i < avant.Piliers.size(); ++i) EXPECT_EQ(apres.Piliers[i].Ordre, avant.Piliers[i].Ordre);
}

// A purging import of a file without "MATH" removes the pillar, its placement, element,
// competence and sub-items; in mode 1 the sub-items of a placement where pupils have results are
// kept although the file dropped one.
TEST(ImportateurCompetences, APurgingImportRemovesWhatTheFileNoLongerHolds) {
    TFichierReferentielEssai fichier(EcrireReferentielEssai(ReferentielEssai()));
    TCoupleBrvEssai c;
    TBaseXiBrvEssai& B = *c.BaseXi;
    Importateur(B).ImporterReferentiel(3, false, 0);
    const uint32_t saisir = B.XiSousItem()->ChercherParCode(u"I.1");
    ASSERT_NE(saisir, 0u);
    TypeRelationEleveSousItem resultat{};
    resultat.NumeroSousItem = saisir;
    B.XiRelationEleveSousItem()->CreerArticleSansControle(resultat);

    TReferentielEssai reduit = ReferentielEssai();
    reduit.Piliers.erase(reduit.Piliers.begin());
    reduit.Piliers[0].Placements[0].Elements[0].Competences[0].SousItems.pop_back();
    fichier.Ecrire(EcrireReferentielEssai(reduit));
    TImportateurCompetenceFactrory::Liberer();
    Importateur(B).ImporterReferentiel(3, true, 1);
    EXPECT_EQ(B.XiPilierDeCompetence()->PilierMATH(), 0u);
    EXPECT_EQ(B.XiPilierDeCompetence()->NombreArticles(), 1u);
    EXPECT_EQ(B.XiRelationPalierPilierDeCompetence()->NombreArticles(), 1u);
    EXPECT_EQ(B.XiElementPilierDeCompetence()->NombreArticles(), 1u);
    EXPECT_EQ(B.XiCompetence()->ChercherParIdCompetence(u"MATH-1"), 0u);
    EXPECT_EQ(B.XiCompetence()->NombreArticles(), 1u);
    EXPECT_EQ(B.XiSousItem()->NombreArticles(), 2u);
    EXPECT_NE(B.XiSousItem()->ChercherParCode(u"I.1"), 0u);

    // In mode 0 the dropped sub-item goes.
    Importateur(B).ImporterReferentiel(3, true, 0);
    EXPECT_EQ(B.XiSousItem()->NombreArticles(), 1u);
}

// After an older base's pupils' sub-items are converted, the reference is purged against the last
// import; an importer that has imported nothing yet (or one pillar only) purges nothing.
TEST(ImportateurCompetences, TheOlderSubItemsConverterPurgesAgainstTheLastImport) {
    TFichierReferentielEssai fichier(EcrireReferentielEssai(ReferentielEssai()));
    TCoupleBrvEssai c;
    TBaseXiBrvEssai& B = *c.BaseXi;
    Importateur(B).ImporterReferentiel(3, false, 0);
    const TEtatReferentiel complet = EtatReferentiel(B);
    ASSERT_NE(B.XiPilierDeCompetence()->PilierMATH(), 0u);

    TReferentielEssai reduit = ReferentielEssai();
    reduit.Piliers.erase(reduit.Piliers.begin());
    fichier.Ecrire(EcrireReferentielEssai(reduit));
    TImportateurCompetenceFactrory::Liberer();
    ComPtr<IResultat> resultat;
    TConvertisseurRelEleveSousItemAvant12 convertisseur(&B);
    convertisseur.TraiterPostLecture(resultat); // a new importer: nothing met, nothing purged
    EXPECT_EQ(B.XiPilierDeCompetence()->NombreArticles(), complet.Piliers.size());
    EXPECT_EQ(B.XiCompetence()->NombreArticles(), complet.Competences.size());
    Importateur(B).ImporterPilier(u"MATH", 3);
    convertisseur.TraiterPostLecture(resultat);
    EXPECT_EQ(B.XiPilierDeCompetence()->NombreArticles(), complet.Piliers.size());

    Importateur(B).ImporterReferentiel(3, false, 0); // the run after the read, without purge
    EXPECT_NE(B.XiPilierDeCompetence()->PilierMATH(), 0u);
    convertisseur.TraiterPostLecture(resultat);
    EXPECT_EQ(resultat.get(), nullptr);
    EXPECT_EQ(B.XiPilierDeCompetence()->PilierMATH(), 0u);
    EXPECT_EQ(B.XiCompetence()->ChercherParIdCompetence(u"MATH-1"), 0u);
    EXPECT_EQ(B.XiPilierDeCompetence()->NombreArticles(), complet.Piliers.size() - 1);
}

// Stages of older bases without stage get "P3"; the stages of the file take their orders, a
// holder moving aside.
TEST(ImportateurCompetences, StagesTakeTheirOrdersAndElementsWithoutStageGetP3) {
    TFichierReferentielEssai fichier(EcrireReferentielEssai(ReferentielEssai()));
    TCoupleBrvEssai c;
    TBaseXiBrvEssai& B = *c.BaseXi;
    TypePalier ancien;
    B.XiPalier()->RemplirArticleDefaut(ancien);
    ancien.Code = u"X";
    ancien.Libelle = u"Ancien";
    ancien.Ordre = 3;
    const uint32_t x = B.XiPalier()->CreerArticle(ancien);
    TypePilierDeCompetence pilier;
    B.XiPilierDeCompetence()->RemplirArticleDefaut(pilier);
    pilier.Code = u"PERSO";
    pilier.Ordre = 1;
    const uint32_t perso = B.XiPilierDeCompetence()->CreerArticle(pilier);
    TypeElementPilierDeCompetence element;
    B.XiElementPilierDeCompetence()->RemplirArticleDefaut(element);
    element.NumeroPilierDeCompetence = perso;
    element.Ordre = 1;
    const uint32_t e = B.XiElementPilierDeCompetence()->CreerArticleSansControle(element);
    Importateur(B).ImporterPaliers();
    const uint32_t p3 = B.XiPalier()->PalierP3();
    ASSERT_NE(p3, 0u);
    EXPECT_EQ(B.XiPalier()->GetArticleExistant(p3)->Contenu().Ordre, 3);
    EXPECT_LT(B.XiPalier()->GetArticleExistant(x)->Contenu().Ordre, 0);
    EXPECT_EQ(B.XiElementPilierDeCompetence()->GetArticleExistant(e)->Contenu().NumeroPalier, p3);
}

// Pillars of the file whose orders are held: a new one sends the holder below every order (-1,
// then -2), an updated one above (the highest order plus one, then the next).
TEST(ImportateurCompetences, PillarsWhoseOrdersAreHeldMoveTheHolders) {
    struct Cas {
        const char* Nom;
        std::vector<std::pair<const char16_t*, int32_t>> Piliers; // code, order
        std::vector<std::pair<const char16_t*, int32_t>> Attendus;
    };
    const Cas cas[] = {
        {"new pillars",
         {{u"X0", 0}, {u"X1", 1}, {u"X2", 2}, {u"X3", 3}, {u"X4", 4}, {u"X5", 5}},
         {{u"MATH", 3}, {u"INFCOM", 4}, {u"X3", -1}, {u"X4", -2}, {u"X0", 0}}},
        {"updated pillars",
         {{u"MATH", 0}, {u"X1", 1}, {u"X2", 2}, {u"X3", 3}, {u"X4", 4}, {u"INFCOM", 5}},
         {{u"MATH", 3}, {u"INFCOM", 4}, {u"X3", 7}, {u"X4", 8}, {u"X1", 1}}},
    };
    TFichierReferentielEssai fichier(EcrireReferentielEssai(ReferentielEssai()));
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        TBaseXiBrvEssai& B = *c.BaseXi;
        for (const auto& [code, ordre] : k.Piliers) {
            TypePilierDeCompetence p;
            B.XiPilierDeCompetence()->RemplirArticleDefaut(p);
            p.Code = code;
            p.Libelle = code;
            p.Ordre = ordre;
            B.XiPilierDeCompetence()->CreerArticle(p);
        }
        Importateur(B).ImporterReferentiel(0, false, 0);
        for (const auto& [code, ordre] : k.Attendus) {
            const uint32_t n = B.XiPilierDeCompetence()->ChercherParCode(code, false);
            ASSERT_NE(n, 0u) << ToUtf8(code);
            EXPECT_EQ(B.XiPilierDeCompetence()->GetArticleExistant(n)->Contenu().Ordre, ordre) << ToUtf8(code);
        }
    }
}

// The managers of the stage and pillar tables import when their table was empty, and only then.
TEST(ImportateurCompetences, ManagersOfEmptyTablesImportTheReference) {
    TFichierReferentielEssai fichier(EcrireReferentielEssai(ReferentielEssai()));
    TCoupleBrvEssai c;
    TBaseXiBrvEssai& B = *c.BaseXi;
    TGestionnaireArticlesInitiauxBaseCompetence piliers(&B);
    piliers.CreerSiVide(1);
    EXPECT_EQ(B.XiPalier()->NombreArticles(), 0u);
    TGestionnaireArticlesInitiauxPalier paliers(&B);
    paliers.CreerSiVide(0);
    EXPECT_EQ(B.XiPalier()->NombreArticles(), 2u);
    EXPECT_EQ(B.XiPilierDeCompetence()->NombreArticles(), 0u);
    piliers.CreerSiVide(0);
    EXPECT_EQ(B.XiPilierDeCompetence()->NombreArticles(), 2u);
    EXPECT_EQ(B.XiSousItem()->NombreArticles(), 4u);
}

TEST(ImportateurCompetences, RefusedFilesGiveNoImporter) {
    const std::string bon = EcrireReferentielEssai(ReferentielEssai());
    struct Cas {
        const char* Nom;
        std::string Contenu;
        TLimitesFichierCompetences Limites;
    };
    const Cas cas[] = {
        {"not XML", "<Referentiel><Palier", {}},
        {"a document type", "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>", {}},
        {"beyond the file size", bon, {100, 64 << 10, 256}},
        {"beyond the depth", bon, {16 << 20, 64 << 10, 3}},
        {"beyond the text size", bon, {16 << 20, 4, 256}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TFichierReferentielEssai fichier(k.Contenu);
        TImportateurCompetenceFactrory::SetLimites(k.Limites);
        TCoupleBrvEssai c;
        EXPECT_EQ(TImportateurCompetenceFactrory::GetImportateurCompetence(c.BaseXi.get(), false, true), nullptr);
    }
    TCoupleBrvEssai c;
    TImportateurCompetenceFactrory::SetFichier(u"/nonexistent/competences.xml");
    EXPECT_EQ(TImportateurCompetenceFactrory::GetImportateurCompetence(c.BaseXi.get(), false, true), nullptr);
    TImportateurCompetenceFactrory::SetFichier(String());
}

// A sub-item order that is no integer ends the import; the complete flag is reset.
TEST(ImportateurCompetences, ASubItemOrderThatIsNoIntegerEndsTheImport) {
    TReferentielEssai r = ReferentielEssai();
    r.Piliers[0].Placements[0].Elements[0].Competences[0].SousItems[0].Ordre = u"un";
    TFichierReferentielEssai fichier(EcrireReferentielEssai(r));
    TCoupleBrvEssai c;
    TImportateurCompetences& importateur = Importateur(*c.BaseXi);
    EXPECT_THROW(importateur.ImporterReferentiel(3, false, 0), EConvertError);
    EXPECT_FALSE(importateur.FImportSocleComm);
}

} // namespace
