// The stored course labels: the three predefined labels, a round trip, the labels of older
// bases recognised per edition, and broken sections.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_LibelleCours.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

// A new base holds the three predefined labels; a user's label reads back; a base only
// looking makes none.
TEST(NetTablesLibellesCours, ThreeLabelsArePredefinedAndRoundTrip) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("libelles.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TXiLibelleCours& libelles = *a.BaseXi->XiLibelleCours();
        EXPECT_EQ(libelles.NombreArticles(), 3u);
        for (TypeOrigineCreationLibelleCours o : {OCLC_Pre_General, OCLC_Pre_TD, OCLC_Pre_TP})
            EXPECT_NE(libelles.LibellePredefini(o), 0u) << int(o);
        TypeLibelleCours perso{0, OCLC_Utilisateur, u"Soutien"};
        libelles.CreerArticle(perso);
        a.Enregistrer();
    }
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
    TXiLibelleCours& libelles = *b.BaseXi->XiLibelleCours();
    EXPECT_EQ(libelles.NombreArticles(), 4u);
    EXPECT_NE(libelles.LibellePredefini(OCLC_Pre_TP), 0u);
    libelles.Vider();
    b.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(libelles.NombreArticles(), 0u);
}

TEST(NetTablesLibellesCours, OlderLabelsAreRecognisedPerEdition) {
    struct Cas {
        const char16_t* Libelle;
        TypePaysDistribution Pays;
        TypeOrigineCreationLibelleCours Origine;
    };
    const Cas cas[] = {
        {u"travaux pratiques", FRANCE, OCLC_Pre_TP},
        {u"travaux pratiques", ITALIE, OCLC_Utilisateur},
        {u"travaux pratiques", ALLEMAGNE, OCLC_Utilisateur},
        {u"travaux pratiques", ANGLETERRE, OCLC_Utilisateur},
        {u"Travaux dirigés", BELGIQUE, OCLC_Pre_TD},
        {u"Cours général", FRANCE, OCLC_Pre_General},
        {u"Laboratorio", ITALIE, OCLC_Pre_TD},
        {u"praktische arbeiten", ALLEMAGNE, OCLC_Pre_TP},
        {u"Tutorial works", ANGLETERRE, OCLC_Pre_TD},
        {u" Travaux pratiques", FRANCE, OCLC_Utilisateur},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(TNetLibelleCoursTlxAvantBrivel::OrigineDepuisLibelle(k.Libelle, k.Pays), k.Origine)
            << ToUtf8(k.Libelle) << " " << int(k.Pays);
}

TEST(NetTablesLibellesCours, OlderSectionsReadTheirLabelsAndBrokenOnesFail) {
    {
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, {19, 0, 0, 0});
        Octets o;
        o.U32(8);
        ChaineCourte(o, 20, "Soutien");
        EXPECT_EQ(Arbre(LireSection(c, u"LIBELLECOURS", Section({o}, true)).get()), u"nil");
        TXiLibelleCours& libelles = *c.BaseXi->XiLibelleCours();
        const TypeLibelleCours lu = libelles.GetArticleExistant(libelles.NumeroDeIdent(8))->Contenu();
        EXPECT_EQ(lu.Libelle, u"Soutien");
        EXPECT_EQ(lu.OrigineCreation, OCLC_Utilisateur);
    }
    Octets ancien;
    ancien.U32(8);
    ChaineCourte(ancien, 20, "Soutien");
    Octets courant;
    courant.U32(8).U8(0).I32(0x7FFFFFF0).Texte("S");
    struct Cas {
        const char* Nom;
        TypeVersion Version;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"label cut short", {19, 0, 0, 0}, Section({TBytes(ancien.B.begin(), ancien.B.end() - 2)}, true)},
        {"labels counted beyond", {15, 0, 0, 0}, Section({ancien}, false, 1000000)},
        {"label beyond the bytes", {22, 0, 0, 0}, Section({courant}, true)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, k.Version);
        EXPECT_THROW(LireSection(c, u"LIBELLECOURS", k.Contenu), EExceptionNet);
    }
}

} // namespace
