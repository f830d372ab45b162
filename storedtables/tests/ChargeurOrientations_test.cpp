// The orientation nomenclature: a new base is filled from the file beside the program (an
// orientation listed under two levels made once and linked twice, options shared between
// specialities, cycles by their texts), a base without the file stays empty and tries again,
// what the base holds already is kept, and files that are refused create nothing.

#include "storedtables/tests/BaseBrvEssai.h"
#include "storedtables/tests/NomenclatureOrientationsEssai.h"
#include "tables/orientation/TableBrv_Nature.h"
#include "tables/orientation/TableBrv_Option.h"
#include "tables/orientation/TableBrv_Orientation.h"
#include "tables/orientation/TableBrv_RelationOrientationNiveau.h"
#include "tables/orientation/TableBrv_RelationSpeOption.h"
#include "tables/orientation/TableBrv_Spe.h"
#include "tables/references/TableBrv_Niveau.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace nomenclature_essai;

// A nomenclature file in a folder of its own, read by the loader for the test's life.
struct TFichierNomenclatureEssai {
    TDossierBrvEssai Dossier;
    String Nom = Dossier.Nom("Orientations.xml");
    explicit TFichierNomenclatureEssai(const std::string& AContenu) {
        Ecrire(AContenu);
        TNomenclatureOrientations::SetFichier(Nom);
    }
    ~TFichierNomenclatureEssai() {
        TNomenclatureOrientations::SetFichier(String());
        TNomenclatureOrientations::SetLimites({});
    }
    void Ecrire(const std::string& AContenu) const {
        std::ofstream f(ToUtf8(Nom), std::ios::binary | std::ios::trunc);
        f << AContenu;
    }
};

uint32_t OrientationEssai(TBaseXiBrvEssai& B, const String& ALibelle) {
    return B.XiOrientation()->ChercherOrientation(ALibelle);
}

TEST(ChargeurOrientations, ANewBaseIsFilledFromTheFile) {
    TFichierNomenclatureEssai fichier(EcrireNomenclatureEssai(NomenclatureEssai()));
    TCoupleBrvEssai c;
    c.Creer(fichier.Dossier.Nom("base.tlx"));
    TBaseXiBrvEssai& B = *c.BaseXi;

    EXPECT_EQ(B.XiOrientation()->NombreArticles(), 3u);
    const uint32_t gt = OrientationEssai(B, u"2NDE GT");
    ASSERT_NE(gt, 0u);
    // Made once, by its first listing: long.
    EXPECT_EQ(B.XiOrientation()->GetArticleExistant(gt)->Contenu().Cycle, CycleLong);
    EXPECT_EQ(B.XiOrientation()->GetArticleExistant(OrientationEssai(B, u"CAP"))->Contenu().Cycle, CycleLong);
    EXPECT_EQ(B.XiOrientation()->GetArticleExistant(OrientationEssai(B, u"Autre"))->Contenu().Cycle,
              CycleIndetermine);

    const uint32_t troisieme = B.XiNiveau()->ChercherParLibelle(u"3EME");
    const uint32_t seconde = B.XiNiveau()->ChercherParLibelle(u"2NDE");
    ASSERT_NE(troisieme, 0u);
    ASSERT_NE(seconde, 0u);
    EXPECT_EQ(B.XiRelationOrientationNiveau()->NombreArticles(), 4u);
    EXPECT_EQ(B.XiRelationOrientationNiveau()->NumerosNiveauxDOrientation(gt).size(), 2u);
    EXPECT_EQ(B.XiRelationOrientationNiveau()->NumerosOrientationsDeNiveau(seconde).size(), 1u);
    const uint32_t lien = B.XiRelationOrientationNiveau()->NumerosNiveauxDOrientation(gt).front();
    EXPECT_EQ(B.XiRelationOrientationNiveau()->GetArticleExistant(lien)->Contenu().NumeroNature,
              B.XiNature()->NatureDeLibelle(u"Passage"));
    EXPECT_NE(B.XiNature()->NatureDeLibelle(u"Vie active"), 0u);

    // Two specialities share one option: one option, two links; a speciality without label.
    EXPECT_EQ(B.XiSpecialite()->SpecialitesDeLOrientation(gt).size(), 2u);
    const uint32_t latin = B.XiOption()->ChercherOption(u"Latin", u"", u"Grec");
    ASSERT_NE(latin, 0u);
    EXPECT_EQ(B.XiOption()->NombreArticles(), 2u);
    EXPECT_EQ(B.XiRelationSpecialiteOption()->NumerosSpecialitesDOption(latin).size(), 2u);
    EXPECT_EQ(B.XiRelationSpecialiteOption()->NombreArticles(), 3u);
    EXPECT_NE(B.XiSpecialite()->ChercherSpecialite(OrientationEssai(B, u"Autre"), u""), 0u);
}

// Without the file the base stays empty, silently; the table still empty, the next opening
// tries again and finds it.
TEST(ChargeurOrientations, WithoutItsFileTheBaseStaysEmptyAndTriesAgain) {
    TDossierBrvEssai dossier;
    const String base = dossier.Nom("base.tlx");
    TNomenclatureOrientations::SetFichier(dossier.Nom("absent.xml"));
    {
        TCoupleBrvEssai c;
        c.Creer(base);
        EXPECT_EQ(c.BaseXi->XiOrientation()->NombreArticles(), 0u);
        EXPECT_EQ(c.BaseXi->XiRelationOrientationNiveau()->NombreArticles(), 0u);
        EXPECT_EQ(c.BaseXi->XiSpecialite()->NombreArticles(), 0u);
        c.Enregistrer();
    }
    TFichierNomenclatureEssai fichier(EcrireNomenclatureEssai(NomenclatureEssai()));
    TCoupleBrvEssai c;
    c.Lire(base);
    EXPECT_EQ(c.BaseXi->XiOrientation()->NombreArticles(), 3u);
}

// An orientation the base holds keeps its cycle and gets its specialities, options and links;
// an option of another speciality is linked, not made again; an existing link is kept.
TEST(ChargeurOrientations, WhatTheBaseHoldsIsKept) {
    TCoupleBrvEssai c;
    c.Net->InitialiserBaseVide({}, false);
    TFichierNomenclatureEssai fichier(EcrireNomenclatureEssai(NomenclatureEssai()));
    TBaseXiBrvEssai& B = *c.BaseXi;
    TypeOrientation gt;
    B.XiOrientation()->RemplirArticleDefaut(gt);
    gt.Libelle = u"2NDE GT";
    gt.Cycle = CycleCourt;
    const uint32_t numeroGt = B.XiOrientation()->CreerArticle(gt);
    TypeSpecialite autre;
    B.XiSpecialite()->RemplirArticleDefaut(autre);
    autre.Libelle = u"Autre";
    autre.NumeroOrientation = numeroGt;
    const uint32_t specialite = B.XiSpecialite()->CreerArticle(autre);
    TypeOption latin{0, u"Latin", u"", u"Grec"};
    const uint32_t option = B.XiOption()->CreerArticle(latin);
    TypeRelationSpecialiteOption relation{0, specialite, option};
    B.XiRelationSpecialiteOption()->CreerArticle(relation);
    const uint32_t troisieme = B.XiNiveau()->ChercherParLibelle(u"3EME");
    ASSERT_NE(troisieme, 0u);
    TypeRelationOrientationNiveau ouverte{0, troisieme, numeroGt, 0};
    const uint32_t lien = B.XiRelationOrientationNiveau()->CreerArticle(ouverte);

    ChargerNomenclatureOrientations(&B);
    EXPECT_EQ(B.XiOrientation()->GetArticleExistant(numeroGt)->Contenu().Cycle, CycleCourt);
    EXPECT_EQ(B.XiSpecialite()->SpecialitesDeLOrientation(numeroGt).size(), 3u);
    EXPECT_EQ(B.XiOption()->ChercherOption(u"Latin", u"", u"Grec"), option);
    EXPECT_EQ(B.XiRelationSpecialiteOption()->NumerosSpecialitesDOption(option).size(), 3u);
    // The link of 3EME kept as it was, the other orientations loaded after it.
    EXPECT_EQ(B.XiRelationOrientationNiveau()->GetArticleExistant(lien)->Contenu().NumeroNature, 0u);
    EXPECT_EQ(B.XiRelationOrientationNiveau()->NombreArticles(), 4u);
    // A second load changes nothing.
    const uint32_t liens = B.XiRelationOrientationNiveau()->NombreArticles();
    ChargerNomenclatureOrientations(&B);
    EXPECT_EQ(B.XiRelationOrientationNiveau()->NombreArticles(), liens);
    EXPECT_EQ(B.XiOrientation()->NombreArticles(), 3u);
}

TEST(ChargeurOrientations, RefusedFilesCreateNothing) {
    const std::string valide = EcrireNomenclatureEssai(NomenclatureEssai());
    std::string profond = "<ORIENTATIONS><NIVEAU Libelle=\"3EME\">";
    for (int i = 0; i < 4; ++i) profond += "<X>";
    for (int i = 0; i < 4; ++i) profond += "</X>";
    profond += "<ORIENTATION Libelle=\"CAP\"/></NIVEAU></ORIENTATIONS>";
    struct Cas {
        const char* Nom;
        std::string Contenu;
        TLimitesFichierOrientations Limites;
    };
    const Cas cas[] = {
        {"document type", "<!DOCTYPE ORIENTATIONS [<!ENTITY e \"CAP\">]>" + valide.substr(valide.find("<ORIENTATIONS")),
         {}},
        {"too deep", profond, {16u << 20, 64u << 10, 5}},
        {"text too long", valide, {16u << 20, 4, 256}},
        {"file too big", valide, {64, 64u << 10, 256}},
        {"malformed", valide.substr(0, valide.size() / 2), {}},
        {"another root", "<NOMENCLATURE><NIVEAU Libelle=\"3EME\"><ORIENTATION Libelle=\"CAP\"/></NIVEAU></NOMENCLATURE>",
         {}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TFichierNomenclatureEssai fichier(k.Contenu);
        TNomenclatureOrientations::SetLimites(k.Limites);
        EXPECT_ANY_THROW(ChargerDocumentOrientations(fichier.Nom, k.Limites));
        TCoupleBrvEssai c;
        c.Net->InitialiserBaseVide({}, false);
        const uint32_t niveaux = c.BaseXi->XiNiveau()->NombreArticles();
        ChargerNomenclatureOrientations(c.BaseXi.get());
        EXPECT_EQ(c.BaseXi->XiOrientation()->NombreArticles(), 0u);
        EXPECT_EQ(c.BaseXi->XiNiveau()->NombreArticles(), niveaux);
    }
    // The deep file within its limit is read, its unknown elements ignored.
    TFichierNomenclatureEssai fichier(profond);
    TCoupleBrvEssai c;
    c.Net->InitialiserBaseVide({}, false);
    EXPECT_EQ(c.BaseXi->XiOrientation()->NombreArticles(), 1u);
}

// The binding reads what it writes: items in document order, only the elements of their name,
// inserted where asked; an absent attribute reads empty.
TEST(ChargeurOrientations, TheBindingReadsItemsInDocumentOrder) {
    const TXMLORIENTATIONS racine = NouveauDocumentOrientations();
    racine.Add().SetLibelle(u"B");
    racine.Noeud().AppendChild(racine.Noeud().OwnerDocument().CreateElement(u"niveau"));
    racine.Insert(0).SetLibelle(u"A");
    racine.Insert(2).SetLibelle(u"C");
    ASSERT_EQ(racine.Count(), 3);
    EXPECT_EQ(racine.Item(0).Libelle(), u"A");
    EXPECT_EQ(racine.Item(1).Libelle(), u"B");
    EXPECT_EQ(racine.Item(2).Libelle(), u"C");
    EXPECT_THROW(racine.Item(3), EListError);
    EXPECT_EQ(racine.Item(0).Add().Nature(), u"");
    EXPECT_EQ(CycleDeTexteOrientations(u"c"), CycleCourt);
    EXPECT_EQ(CycleDeTexteOrientations(u"L"), CycleLong);
    EXPECT_EQ(CycleDeTexteOrientations(u"L "), CycleIndetermine);
    EXPECT_EQ(CycleDeTexteOrientations(u""), CycleIndetermine);
}

} // namespace

// The creations installed make the specialities and pairs they can; those they leave are made
// by the tables, the same rows either way.
TEST(ChargeurOrientations, InstalledCreationsMakeTheSpecialitiesAndPairsTheyCan) {
    TFichierNomenclatureEssai fichier(EcrireNomenclatureEssai(NomenclatureEssai()));
    std::vector<String> specialites;
    size_t paires = 0;
    TCreationsOrientations creations;
    creations.Specialite = [&](TBaseXi* ABase, const String& ALibelle, uint32_t AOrientation, uint32_t& ANumero) {
        specialites.push_back(ALibelle);
        TXiSpecialite* t = ABase->GetTableDeClasse<TXiSpecialite>();
        TypeSpecialite s{};
        t->RemplirArticleDefaut(s);
        s.Libelle = ALibelle;
        s.NumeroOrientation = AOrientation;
        ANumero = t->CreerArticle(s);
        return true;
    };
    creations.SpecialiteOption = [&](TBaseXi*, uint32_t, uint32_t, uint32_t&) {
        ++paires;
        return false; // left to the table
    };
    TNomenclatureOrientations::SetCreations(creations);
    TCoupleBrvEssai c;
    c.Creer(fichier.Dossier.Nom("base.tlx"));
    TNomenclatureOrientations::SetCreations({});
    TBaseXiBrvEssai& B = *c.BaseXi;

    EXPECT_EQ(specialites.size(), size_t(B.XiSpecialite()->NombreArticles()));
    EXPECT_EQ(B.XiSpecialite()->SpecialitesDeLOrientation(OrientationEssai(B, u"2NDE GT")).size(), 2u);
    EXPECT_EQ(paires, 3u);
    EXPECT_EQ(B.XiRelationSpecialiteOption()->NombreArticles(), 3u);
}
