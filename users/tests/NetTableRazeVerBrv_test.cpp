#include "data/persistence/tests/OctetsEssai.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "users/NetTableRazeVerBrv.h"
#include "users/TablesUtilisateurs.h"

#include <gtest/gtest.h>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace {

TypeRazeVer CompteRazeVerBrv() {
    TypeRazeVer compte;
    compte.Email = u"prof@lycee.fr";
    compte.MotDePasse.FValeurChiffree = {0x01, 0x02, 0x03};
    compte.Guid = u"g-1";
    compte.Etat = ELE_Normal;
    compte.Details = u"créé";
    return compte;
}

} // namespace

// The school base holds the online accounts in memory and stores them in "RAZEVER", between the
// folder places and the import reports, in the user base's record.
TEST(NetTableRazeVerBrv, TheSectionHasItsExactBytesAndReadsBack) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("comptes.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        auto* comptes = a.BaseXi->GetTableDeClasse<TXiRazeVer>();
        ASSERT_TRUE(comptes);
        TypeRazeVer compte = CompteRazeVerBrv();
        comptes->CreerArticle(compte);
        a.Enregistrer();

        net_essai::Octets contenu;
        contenu.U32(1).I32(1);
        contenu.U32(0x69547241).U32(1).Chaine("prof@lycee.fr");
        contenu.I32(3).U8(0x01).U8(0x02).U8(0x03).U32(0); // the enciphered bytes, then the comparison mode
        contenu.Chaine("g-1").U8(ELE_Normal).Chaine("cr\xC3\xA9\xC3\xA9");
        const TBytes attendu = net_essai::Octets()
                                   .Chaine("DATA")
                                   .Chaine("RAZEVER")
                                   .Chaine("TNetRazeVer")
                                   .I32(int32_t(contenu.B.size()))
                                   .Bloc(contenu);
        const TSqueletteEssai squelette(LireFichierCatalogueEssai(nom));
        EXPECT_EQ(squelette.Element(u"RAZEVER"), attendu);
        const std::vector<String> noms = squelette.Noms();
        const auto place = std::find(noms.begin(), noms.end(), u"RAZEVER");
        ASSERT_NE(place, noms.end());
        EXPECT_EQ(*std::next(place), u"LV1");
    }
    TCoupleBrvEssai b;
    EXPECT_EQ(net_essai::Arbre(b.Lire(nom).get()), u"nil");
    auto* comptes = b.BaseXi->GetTableDeClasse<TXiRazeVer>();
    ASSERT_TRUE(comptes);
    ASSERT_EQ(comptes->NombreArticles(), 1u);
    const uint32_t numero = comptes->NumeroDeIdent(1);
    ASSERT_NE(numero, 0u);
    const TypeRazeVer& lu = comptes->GetArticleExistant(numero)->Contenu();
    const TypeRazeVer attendu = CompteRazeVerBrv();
    EXPECT_EQ(lu.Email, attendu.Email);
    EXPECT_EQ(lu.MotDePasse.FValeurChiffree, attendu.MotDePasse.FValeurChiffree);
    EXPECT_EQ(lu.Guid, attendu.Guid);
    EXPECT_EQ(lu.Etat, ELE_Normal);
    EXPECT_EQ(lu.Details, attendu.Details);
    EXPECT_TRUE(lu.Synchronise); // the default record's value
}

// Stored from 21.0.0.0, whatever the writing product; an older base keeps the table in memory
// without section. An unknown state read is reported and read as a creation request.
TEST(NetTableRazeVerBrv, StoredFrom21AndAnUnknownStateIsReported) {
    TCoupleBrvEssai c;
    const struct {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        bool Stocke;
    } cas[] = {
        {PVQ_TLX, {20, 9, 0, 0}, false},
        {PVQ_BRIVEL, {20, 0, 0, 0}, false},
        {PVQ_TLX, {21, 0, 0, 0}, true},
        {PVQ_VARENTA, {22, 0, 1, 11}, true},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")));
        c.Net->SetProduitEcriture(k.Produit);
        c.Net->SetVersion(k.Version, true);
        EXPECT_TRUE(c.BaseXi->GetTableDeClasse<TXiRazeVer>());
        EXPECT_EQ(Is<TNetRazeVer>(c.Net->GetNetTableParNom(u"RAZEVER")), k.Stocke);
    }

    auto* net = CoucheDe<TNetRazeVer>(c.Net->GetNetTableParNom(u"RAZEVER"));
    ASSERT_TRUE(net);
    TypeNetRazeVer stocke{};
    stocke.Ident = 4;
    stocke.Etat = TypeEtatRazeVer(9);
    TypeRazeVer lu;
    ComPtr<IResultat> erreur;
    net->StockeVersArticle(stocke, lu, 0, erreur);
    EXPECT_EQ(lu.Ident, 4u);
    EXPECT_EQ(lu.Etat, ELE_DemandeCreation);
    EXPECT_TRUE(erreur);
}
