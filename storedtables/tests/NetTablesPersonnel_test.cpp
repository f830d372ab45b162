// The stored tables about staff: the staff functions with their predefined rows and the kinds
// of older layouts.

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/SerialiseurParametre.h"
#include "storedtables/tables/NetTableBrv_FonctionPersonnel.h"
#include "storedtables/tables/NetTableBrv_PersonnelAnnexes.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;
using OCFPe = TypeOrigineCreationFonctionPersonnel;

// A new base holds the five predefined staff functions; a base whose user function is named
// "CPE" gets no second one (that function is registered as it is); a base only looking makes
// none; the functions round-trip through a file.
TEST(NetTablesPersonnel, StaffFunctionsArePredefinedOnceAndRoundTrip) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("fonctions.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TXiFonctionPersonnel& fonctions = *a.BaseXi->XiFonctionPersonnel();
        EXPECT_EQ(fonctions.NombreArticles(), 5u);
        EXPECT_EQ(fonctions.FonctionsPredefinies().Count(), 5);
        ASSERT_NE(fonctions.NumeroFonctionProfesseur(), 0u);
        const uint32_t cpe = fonctions.FonctionPredefinie(OCFPe::OCFP_CPE);
        ASSERT_NE(cpe, 0u);
        EXPECT_EQ(fonctions.GenreFonction(cpe), FP_VieScolaire);
        // The CPE's function made again by a user, under the same name.
        fonctions.Supprimer(cpe);
        TypeFonctionPersonnel utilisateur{0, OCFPe::OCFP_Utilisateur, u"CPE", FP_Encadrement};
        fonctions.CreerArticle(utilisateur);
        TypeFonctionPersonnel autre{0, OCFPe::OCFP_Utilisateur, u"Intendant", FP_Administratif};
        fonctions.CreerArticle(autre);
        a.Enregistrer();
    }
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
    TXiFonctionPersonnel& fonctions = *b.BaseXi->XiFonctionPersonnel();
    EXPECT_EQ(fonctions.NombreArticles(), 6u);
    const uint32_t cpe = fonctions.ChercherParNom(u"CPE");
    ASSERT_NE(cpe, 0u);
    EXPECT_TRUE(fonctions.EstFonctionPredefinie(cpe));
    const TypeFonctionPersonnel lue = fonctions.GetArticleExistant(cpe)->Contenu();
    EXPECT_EQ(lue.OrigineCreation, OCFPe::OCFP_Utilisateur);
    EXPECT_EQ(lue.GenreFonction, FP_Encadrement);
    const uint32_t intendant = fonctions.ChercherParNom(u"Intendant");
    ASSERT_NE(intendant, 0u);
    EXPECT_EQ(fonctions.GenreFonction(intendant), FP_Administratif);
    EXPECT_FALSE(fonctions.EstFonctionPredefinie(intendant));

    fonctions.Vider();
    b.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(fonctions.NombreArticles(), 0u);
    EXPECT_EQ(fonctions.NumeroFonctionProfesseur(), 0u);
}

TEST(NetTablesPersonnel, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Classe; // nil: not stored
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, nullptr},
        {PVQ_TLX, {16, 0, 0, 0}, &TNetFonctionPersonnelBrvAvant2000::ClassInfo},
        {PVQ_VARENTA, {11, 0, 0, 0}, nullptr},
        {PVQ_VARENTA, {12, 0, 0, 0}, &TNetFonctionPersonnelBrvAvant2000::ClassInfo},
        {PVQ_BRIVEL, {19, 0, 0, 0}, nullptr},
        {PVQ_BRIVEL, {20, 0, 0, 0}, &TNetFonctionPersonnelBrvAvant2100::ClassInfo},
        {PVQ_TLX, {21, 0, 0, 0}, &TNetFonctionPersonnel::ClassInfo},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        TNetXi* net = c.Net->GetNetTableParNom(u"FONCTIONPERSONNEL");
        EXPECT_EQ(net ? ToUtf8(net->ClassName()) : "-", k.Classe ? ToUtf8(k.Classe->Name) : "-");
    }
}

Octets FonctionAvant20(uint32_t AIdent, uint8_t AOrigine, std::string_view ANom, uint8_t AGenre) {
    Octets o;
    o.U32(AIdent).U8(AOrigine);
    ChaineCourte(o, 30, ANom);
    o.U8(AGenre);
    return o;
}

// The kinds of before 21 (administrative last) brought to today's order; a social worker's
// function is of the kind "other" whatever it stored.
TEST(NetTablesPersonnel, OlderStaffFunctionKindsAreRemapped) {
    struct Cas {
        uint8_t Origine;
        uint8_t GenreStocke;
        TypeGenreFonctionPersonnel Genre;
    };
    const Cas cas[] = {
        {0, 0, FP_Aucune},        {0, 1, FP_Direction}, {0, 2, FP_VieScolaire}, {0, 3, FP_Encadrement},
        {0, 4, FP_Autre},         {0, 5, FP_Administratif}, {2, 5, FP_Autre},   {3, 1, FP_Direction},
    };
    for (const bool avant20 : {true, false}) {
        TCoupleBrvEssai c;
        if (avant20)
            VersionEssai(c, PVQ_TLX, {18, 0, 0, 0});
        else
            VersionEssai(c, PVQ_BRIVEL, {20, 5, 0, 0});
        std::vector<TBytes> articles;
        for (size_t i = 0; i < std::size(cas); ++i) {
            const std::string nom = "F" + std::to_string(i);
            if (avant20) {
                articles.push_back(FonctionAvant20(uint32_t(i + 1), cas[i].Origine, nom, cas[i].GenreStocke));
            } else {
                Octets o;
                o.U32(uint32_t(i + 1)).U8(cas[i].Origine).Chaine(nom).U8(cas[i].GenreStocke);
                articles.push_back(o);
            }
        }
        EXPECT_EQ(Arbre(LireSection(c, u"FONCTIONPERSONNEL", Section(articles, true)).get()), u"nil");
        TXiFonctionPersonnel& fonctions = *c.BaseXi->XiFonctionPersonnel();
        for (size_t i = 0; i < std::size(cas); ++i) {
            const TypeFonctionPersonnel f =
                fonctions.GetArticleExistant(fonctions.NumeroDeIdent(uint32_t(i + 1)))->Contenu();
            EXPECT_EQ(f.Nom, FromUtf8("F" + std::to_string(i))) << avant20;
            EXPECT_EQ(f.GenreFonction, cas[i].Genre) << i << " " << avant20;
        }
    }
}

TEST(NetTablesPersonnel, BrokenStaffFunctionSectionsFailTheRead) {
    const Octets avant20 = FonctionAvant20(1, 0, "Intendant", 1);
    Octets avant21;
    avant21.U32(1).U8(0).I32(0x7FFFFFF0).Texte("Intendant");
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"function cut short", PVQ_TLX, {18, 0, 0, 0}, Section({TBytes(avant20.B.begin(), avant20.B.end() - 2)}, true)},
        {"functions counted beyond", PVQ_VARENTA, {15, 0, 0, 0}, Section({avant20}, true, 0x7FFFFFFF)},
        {"name beyond the bytes", PVQ_BRIVEL, {20, 0, 0, 0}, Section({avant21}, true)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, u"FONCTIONPERSONNEL", k.Contenu), EExceptionNet);
    }
}

// Staff of past years read back by ident; both tables of 22 are not stored before.
TEST(NetTablesPersonnel, PastStaffAndRestrictedTeamsRoundTripFrom22) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("equipes.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const uint32_t cpe = A.XiFonctionPersonnel()->FonctionPredefinie(OCFPe::OCFP_CPE);
    TypePersonnelHistorique ancien{0, u"Morel", u"Lise", 0, cpe};
    A.XiPersonnelHistorique()->CreerArticle(ancien);
    a.Enregistrer();
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, LireFichierCatalogueEssai(nom));

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    ASSERT_EQ(B.XiPersonnelHistorique()->NombreArticles(), 1u);
    const TypePersonnelHistorique lu =
        B.XiPersonnelHistorique()->GetArticleExistant(*B.XiPersonnelHistorique()->begin())->Contenu();
    EXPECT_EQ(lu.Prenom, u"Lise");
    EXPECT_EQ(lu.NumeroFonction, B.XiFonctionPersonnel()->FonctionPredefinie(OCFPe::OCFP_CPE));

    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {21, 0, 0, 0});
    EXPECT_EQ(c.Net->GetNetTableParNom(u"PERSONNELHISTORIQUE"), nullptr);
    EXPECT_EQ(c.Net->GetNetTableParNom(u"HORSEQUIPEPEDAGOGIQUERESTREINTE"), nullptr);
}

} // namespace
