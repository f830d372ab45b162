// The stored pupil files, their objects, places, actors and elements: a round trip through a
// file, the predefined rows, the older categories and texts, and broken sections.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_Dossier.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "storedtables/tests/BasesVieScolaireEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;
using vie_scolaire_essai::ParOrigine;

template <class X>
auto LuDossiers(X& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    EXPECT_NE(numero, 0u) << AIdent;
    return ATable.GetArticleExistant(numero)->Contenu();
}

TEST(NetTablesDossiers, FilesRoundTripWithTheirReferencesByIdent) {
    TDossierBrvEssai dossierEssai;
    const String nom = dossierEssai.Nom("dossiers.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    liens_essai::EleveLiens(A, u"AERTS");
    const uint32_t e = liens_essai::EleveLiens(A, u"JANSEN");
    const vie_scolaire_essai::TypeDossierEssai f = vie_scolaire_essai::RemplirDossierEssai(A, e);
    ASSERT_NE(f.Objet * f.Lieu * f.Victime, 0u);
    const auto [prof, objet, lieu, victime, d, c, el] = f;
    a.Enregistrer();

    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossierEssai.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto meme = [](auto& ATableA, auto& ATableB, uint32_t ANumero) {
        return ATableB.NumeroDeIdent(ATableA.IdentDeNumero(ANumero));
    };
    const TypeDossier lu = LuDossiers(*B.XiDossier(), A.XiDossier()->IdentDeNumero(d));
    EXPECT_EQ(lu.NumeroEleve, meme(*A.XiEleve(), *B.XiEleve(), e));
    EXPECT_EQ(lu.NumeroObjetDossier, meme(*A.XiObjetDossier(), *B.XiObjetDossier(), objet));
    EXPECT_EQ(lu.NumeroProfesseur, meme(*A.XiProfesseur(), *B.XiProfesseur(), prof));
    EXPECT_EQ(lu.NumeroLieuDossier, meme(*A.XiLieuDossier(), *B.XiLieuDossier(), lieu));
    EXPECT_EQ(lu.NumeroVictime, meme(*A.XiActeurDossier(), *B.XiActeurDossier(), victime));
    EXPECT_NE(lu.NumeroVictime, 0u);
    EXPECT_EQ(lu.NumeroTemoin, 0u);
    EXPECT_EQ(lu.Commentaire, u"Bagarre");
    EXPECT_TRUE(lu.Deploye);
    EXPECT_TRUE(lu.EstExtrait);
    const TypeElementDossier element =
        LuDossiers(*B.XiElementDossier(), A.XiElementDossier()->IdentDeNumero(el));
    EXPECT_EQ(element.NumeroDossier, meme(*A.XiDossier(), *B.XiDossier(), d));
    EXPECT_EQ(element.NumeroElement, meme(*A.XiConvocationVieScolaire(), *B.XiConvocationVieScolaire(), c));
    EXPECT_TRUE(element.PublicationWeb);

    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    for (const char16_t* table :
         {u"DOSSIER", u"OBJETDOSSIER", u"LIEUDOSSIER", u"ACTEURDOSSIER", u"ELEMENTDOSSIER"})
        EXPECT_EQ(s2.Element(table), s1.Element(table)) << ToUtf8(table);
}

TEST(NetTablesDossiers, ANewBaseHoldsThePredefinedObjectsPlacesAndActors) {
    TDossierBrvEssai dossierEssai;
    TCoupleBrvEssai a;
    a.Creer(dossierEssai.Nom("neuve.tlx"));
    TBaseXiBrvEssai& A = *a.BaseXi;
    EXPECT_EQ(A.XiObjetDossier()->NombreArticles(), 22u);
    EXPECT_EQ(A.XiLieuDossier()->NombreArticles(), 9u);
    EXPECT_EQ(A.XiActeurDossier()->NombreArticles(), 3u);
    const TypeObjetDossier insulte =
        A.XiObjetDossier()
            ->GetArticleExistant(ParOrigine(*A.XiObjetDossier(), OCOD_Expl_Comportement_Insulte))
            ->Contenu();
    EXPECT_EQ(insulte.Libelle, u"Insulte");
    EXPECT_EQ(insulte.Couleur, 0xFF0000);
    EXPECT_TRUE(insulte.DossierObligatoire);
    const uint32_t courrier = ParOrigine(*A.XiObjetDossier(), OCOD_Pre_Stage_EnvoieCourrier);
    EXPECT_TRUE(A.XiObjetDossier()->EstObjetPredefini(courrier));
    ASSERT_NE(courrier, 0u);
    EXPECT_EQ(A.XiObjetDossier()->NumeroObjetEnvoiCourrier(), courrier); // kept by the objects table
    EXPECT_EQ(A.XiLieuDossier()
                  ->GetArticleExistant(ParOrigine(*A.XiLieuDossier(), OCLD_Expl_Stage_Entreprise))
                  ->Contenu()
                  .Nom,
              u"En entreprise");
}

TEST(NetTablesDossiers, ObjectsManagerAssuresThreeAndFillsOnlyAnEmptyTable) {
    struct Cas {
        const char* Nom;
        bool ObjetUtilisateur;
        bool RechercheSeule;
        size_t Attendus;
    };
    const Cas cas[] = {
        {"an empty table", false, false, 22},
        {"a table with one user object", true, false, 4},
        {"only looking", false, true, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        TXiObjetDossier& objets = *c.BaseXi->XiObjetDossier();
        if (k.ObjetUtilisateur) {
            TypeObjetDossier objet;
            objets.RemplirArticleDefaut(objet);
            objet.Libelle = u"Retards répétés";
            objets.CreerArticle(objet);
        }
        const uint32_t avant = uint32_t(objets.NombreArticles());
        TGestionnaireArticlesInitiauxObjetDossier gestionnaire(c.BaseXi.get(), false);
        gestionnaire.Preparer(k.RechercheSeule);
        if (!k.RechercheSeule) gestionnaire.CreerSiVide(avant);
        EXPECT_EQ(objets.NombreArticles(), k.Attendus);
    }
}

// A user object of a predefined category and label becomes that predefined object, keeping its
// origin; a second run finds it again.
TEST(NetTablesDossiers, AnObjectFoundByItsLabelIsTakenOver) {
    TCoupleBrvEssai c;
    TXiObjetDossier& objets = *c.BaseXi->XiObjetDossier();
    TypeObjetDossier objet;
    objets.RemplirArticleDefaut(objet);
    objet.GenreCategorieDossier = CD_Absenteisme;
    objet.Libelle = u"Signalement académique";
    const uint32_t numero = objets.CreerArticle(objet);
    TGestionnaireArticlesInitiauxObjetDossier gestionnaire(c.BaseXi.get(), false);
    gestionnaire.Preparer(false);
    gestionnaire.Preparer(false);
    EXPECT_EQ(objets.NombreArticles(), 3u);
    EXPECT_EQ(objets.GetArticleExistant(numero)->Contenu().Libelle, u"Signalement académique");
}

TEST(NetTablesDossiers, OlderObjectsPlacesAndActorsAreRecognisedByTheirTexts) {
    auto objet12 = [](uint8_t ACategorie, const char* ALibelle) {
        Octets o;
        o.U32(5).U8(ACategorie);
        ChaineCourte(o, 40, ALibelle);
        o.U8(1).I32(0x123456);
        return o;
    };
    struct CasObjet {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        Octets Article;
        TypeGenreCategorieDossier Categorie;
        TypeOrigineCreationObjetDossier Origine;
    };
    Octets avant22;
    avant22.U32(5).U32(0).U32(1).Chaine("Malaise").U8(0).I32(7);
    Octets avant22Hors;
    avant22Hors.U32(5).U32(0).U32(9).Chaine("Malaise").U8(0).I32(7);
    const CasObjet cas[] = {
        {"Insulte in behaviour",
         PVQ_VARENTA,
         {11, 0, 0, 0},
         objet12(0, "Insulte"),
         CD_Comportement,
         OCOD_Expl_Comportement_Insulte},
        {"Insulte in social", PVQ_VARENTA, {11, 0, 0, 0}, objet12(2, "Insulte"), CD_Social, OCOD_Utilisateur},
        {"a padded fax",
         PVQ_VARENTA,
         {11, 0, 0, 0},
         objet12(4, " envoi FAX "),
         CD_Stage,
         OCOD_Expl_Stage_EnvoiFax},
        {"a sent letter",
         PVQ_VARENTA,
         {11, 0, 0, 0},
         objet12(4, "Envoi courrier"),
         CD_Stage,
         OCOD_Pre_Stage_EnvoieCourrier},
        {"a category beyond", PVQ_VARENTA, {11, 0, 0, 0}, objet12(8, "Autre"), CD_Aucun, OCOD_Utilisateur},
        {"health before 22", PVQ_TLX, {21, 0, 0, 0}, avant22, CD_Sante, OCOD_Utilisateur},
        {"beyond before 22", PVQ_BRIVEL, {21, 0, 0, 0}, avant22Hors, CD_Aucun, OCOD_Utilisateur},
    };
    for (const CasObjet& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_EQ(Arbre(LireSection(c, u"OBJETDOSSIER", Section({k.Article}, true)).get()), u"nil");
        const TypeObjetDossier lu = LuDossiers(*c.BaseXi->XiObjetDossier(), 5);
        EXPECT_EQ(lu.GenreCategorieDossier, k.Categorie);
        EXPECT_EQ(lu.OrigineCreation, k.Origine);
    }

    auto lieu = [](uint8_t AGenre, const char* ANom) {
        Octets o;
        o.U32(6).U8(AGenre);
        ChaineCourte(o, 40, ANom);
        return o;
    };
    const struct {
        Octets Article;
        TypeOrigineCreationLieuDossier Origine;
    } lieux[] = {{lieu(LD_Stage, "L'entreprise"), OCLD_Expl_Stage_Entreprise},
                 {lieu(LD_Stage, "Maison"), OCLD_Utilisateur},
                 {lieu(LD_VieScolaire, "Maison"), OCLD_Expl_VieScolaire_Maison}};
    for (const auto& k : lieux) {
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
        LireSection(c, u"LIEUDOSSIER", Section({k.Article}, true));
        EXPECT_EQ(LuDossiers(*c.BaseXi->XiLieuDossier(), 6).OrigineCreation, k.Origine);
    }

    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    Octets acteur;
    acteur.U32(7);
    ChaineCourte(acteur, 40, "Un professeur");
    LireSection(c, u"ACTEURDOSSIER", Section({acteur}, true));
    const TypeActeurDossier lu = LuDossiers(*c.BaseXi->XiActeurDossier(), 7);
    EXPECT_EQ(lu.OrigineCreation, OCAD_Expl_UnProfesseur);
    EXPECT_EQ(lu.Nom, u"Un professeur");
}

TEST(NetTablesDossiers, OlderBasesPickTheirLayoutOrNone) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        const TClassInfo* Classe;
    };
    const Cas cas[] = {
        {PVQ_TLX, {16, 0, 0, 0}, u"OBJETDOSSIER", &TNetObjetDossierVRTAvant22_0_0::ClassInfo},
        {PVQ_TLX, {19, 0, 0, 0}, u"ACTEURDOSSIER", &TNetActeurDossier::ClassInfo},
        {PVQ_TLX, {19, 0, 0, 0}, u"DOSSIER", nullptr},
        {PVQ_TLX, {19, 0, 0, 0}, u"ELEMENTDOSSIER", nullptr},
        {PVQ_TLX, {15, 0, 0, 0}, u"LIEUDOSSIER", nullptr},
        {PVQ_TLX, {20, 0, 0, 0}, u"DOSSIER", &TNetDossier::ClassInfo},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"DOSSIER", &TNetDossierVRTAvant12_0_0::ClassInfo},
        {PVQ_VARENTA, {19, 0, 0, 0}, u"DOSSIER", &TNetDossierVRTAvantBrivel::ClassInfo},
        {PVQ_VARENTA, {19, 0, 0, 0}, u"ELEMENTDOSSIER", &TNetElementDossierVRTAvantBrivel::ClassInfo},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"LIEUDOSSIER", &TNetLieuDossierVRTAvant12_0_0::ClassInfo},
        {PVQ_BRIVEL, {22, 0, 0, 0}, u"OBJETDOSSIER", &TNetObjetDossier::ClassInfo},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Table) + " " + ToUtf8(k.Version.EnChaine(u".")));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        TNetXi* net = c.Net->GetNetTableParNom(k.Table);
        EXPECT_EQ(net ? net->ClassType() : nullptr, k.Classe);
    }
}

// Every file is renumbered from the older categories once a base before 22 is read.
TEST(NetTablesDossiers, TheConverterRenumbersTheOlderCategoriesOfFiles) {
    TCoupleBrvEssai c;
    TBaseXiBrvEssai& B = *c.BaseXi;
    const uint32_t e = liens_essai::EleveLiens(B, u"JANSEN");
    TypeObjetDossier objet;
    B.XiObjetDossier()->RemplirArticleDefaut(objet);
    objet.Libelle = u"Divers";
    const uint32_t o = B.XiObjetDossier()->CreerArticle(objet);
    std::vector<uint32_t> numeros;
    for (uint8_t ancienne : {0, 1, 4, 5, 7}) {
        TypeDossier dossier;
        B.XiDossier()->RemplirArticleDefaut(dossier);
        dossier.NumeroEleve = e;
        dossier.NumeroObjetDossier = o;
        dossier.GenreCategorieDossier = TypeGenreCategorieDossier(ancienne);
        numeros.push_back(B.XiDossier()->CreerArticle(dossier));
    }
    TConvertisseurTypeGenreCategoriePourDossierBRVAvant22 convertisseur(&B);
    ComPtr<IResultat> resultat;
    convertisseur.TraiterPostLecture(resultat);
    std::vector<int> categories;
    for (uint32_t numero : numeros)
        categories.push_back(int(B.XiDossier()->GetArticleExistant(numero)->Contenu().GenreCategorieDossier));
    EXPECT_EQ(categories, (std::vector<int>{0, 2, 5, 6, 7}));
}

// A convocation element of the marks product before 20 has no element and no error.
TEST(NetTablesDossiers, OlderElementsOfAGenreBeyondHaveNoElement) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
    Octets element;
    element.U32(9).U32(0).U8(GE_ConvocationVS).U32(4).U8(1);
    EXPECT_EQ(Arbre(LireSection(c, u"ELEMENTDOSSIER", Section({element}, true)).get()), u"nil");
    const TypeElementDossier lu = LuDossiers(*c.BaseXi->XiElementDossier(), 9);
    EXPECT_EQ(lu.NumeroElement, 0u);
    EXPECT_EQ(lu.GenreElement, GE_ConvocationVS);
    EXPECT_TRUE(lu.PublicationWeb);
}

TEST(NetTablesDossiers, BrokenOlderSectionsFailTheRead) {
    Octets dossier11;
    dossier11.U32(1).U8(0).U32(1).U32(1).U32(0).U32(0).U32(0).U32(0).F64(46000.0);
    ChaineCourte(dossier11, 255, "Note");
    dossier11.U8(0).U8(0);
    Octets objet11;
    objet11.U32(5).U8(0);
    ChaineCourte(objet11, 40, "Insulte");
    objet11.U8(1).I32(0);
    Octets objet21;
    objet21.U32(5).U32(0).U32(1).Chaine("Malaise").U8(0).I32(7);
    Octets lieu11;
    lieu11.U32(6).U8(0);
    ChaineCourte(lieu11, 40, "Maison");
    Octets acteur11;
    acteur11.U32(7);
    ChaineCourte(acteur11, 40, "Un professeur");
    Octets element19;
    element19.U32(9).U32(1).U8(0).U32(4).U8(1);
    Octets longueur;
    longueur.U32(5).U32(0).U32(1).I32(0x7FFFFFF0).Texte("Malaise");
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        const Octets* Article;
    };
    const Cas cas[] = {
        {"file 11", PVQ_VARENTA, {11, 0, 0, 0}, u"DOSSIER", &dossier11},
        {"object 11", PVQ_VARENTA, {11, 0, 0, 0}, u"OBJETDOSSIER", &objet11},
        {"object 21", PVQ_TLX, {21, 0, 0, 0}, u"OBJETDOSSIER", &objet21},
        {"place 11", PVQ_VARENTA, {11, 0, 0, 0}, u"LIEUDOSSIER", &lieu11},
        {"file 19", PVQ_VARENTA, {19, 0, 0, 0}, u"DOSSIER", &dossier11},
        {"actor 11", PVQ_VARENTA, {11, 0, 0, 0}, u"ACTEURDOSSIER", &acteur11},
        {"element 19", PVQ_VARENTA, {19, 0, 0, 0}, u"ELEMENTDOSSIER", &element19},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        const TBytes& o = k.Article->B;
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, Section({TBytes(o.begin(), o.end() - 1)}, true)), EExceptionNet);
        TCoupleBrvEssai d;
        VersionEssai(d, k.Produit, k.Version);
        EXPECT_THROW(LireSection(d, k.Table, Section({o}, true, 0x7FFFFFFF)), EExceptionNet);
    }
    TCoupleBrvEssai e;
    VersionEssai(e, PVQ_TLX, {21, 0, 0, 0});
    EXPECT_THROW(LireSection(e, u"OBJETDOSSIER", Section({longueur}, true)), EExceptionNet);
}

} // namespace
