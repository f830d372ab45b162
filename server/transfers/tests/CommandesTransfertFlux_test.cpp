#include "server/transfers/tests/TransfertFluxEssai.h"

namespace essaitransfert {

TLX_CLASS_IMPL(TInfosFluxEssai)
TLX_CLASS_IMPL(TGestionFluxEssai)

struct TDeclarationInfosFluxEssai {
    TDeclarationInfosFluxEssai() { TInfosFluxEssai::ClassInfo.DeclarerMetaInfoClasse(); }
} g_declarationInfosFluxEssai;

} // namespace essaitransfert

using namespace essaitransfert;

namespace {

using CommandesTransfert = AvecGestionnaireTransfert;

TBytes Entier32(int32_t AValeur) {
    return TBytes{uint8_t(AValeur), uint8_t(AValeur >> 8), uint8_t(AValeur >> 16), uint8_t(AValeur >> 24)};
}

TBytes Entier64(int64_t AValeur) {
    TBytes octets(8);
    for (size_t i = 0; i < 8; ++i) octets[i] = uint8_t(uint64_t(AValeur) >> (8 * i));
    return octets;
}

const TBytes kReponseSansResultat = ParametreComplet("ResultatTraiter", Chaine("NIL"));

TEST_F(CommandesTransfert, AContentMovesInPiecesBothWaysCompressedAndRaw) {
    TClientTransfert client(7);
    for (bool brut : {false, true}) {
        SCOPED_TRACE(brut ? "raw" : "compressed");
        Flux->Contenu = ContenuEssai(300000);
        Flux->Exploites.clear();
        // Download: pieces of 64 KiB; upload: pieces of 50,000 bytes sent last first.
        EXPECT_EQ(client.Telecharger(u"base", brut, 65536), Flux->Contenu);
        const TBytes envoye = ContenuEssai(250001);
        client.Televerser(u"retour", brut, envoye, 50000);
        ASSERT_EQ(Flux->Exploites.size(), 1u);
        EXPECT_EQ(Flux->Exploites[0], envoye);
        EXPECT_EQ(Gestionnaire->GetNombreTransferts(), 0);
    }
    EXPECT_EQ(Flux->Journal, (std::vector<String>{u"FinProduction 7", u"ExploiterFlux 7 retour", u"FinExploitation 7",
                                                  u"FinProduction 7", u"ExploiterFlux 7 retour", u"FinExploitation 7"}));
}

TEST_F(CommandesTransfert, TheBytesOfAnOpeningAndOfAPieceAndTheirReplies) {
    Flux->Contenu = Hex("0A 0B 0C 0D 0E");
    TClientTransfert client(3);

    int64_t taille = 0;
    String produit;
    const int32_t ident = client.OuvrirTelechargement(u"é", true, taille, &produit);
    EXPECT_EQ(ident, 1);
    EXPECT_EQ(taille, 5);
    EXPECT_EQ(produit, u"é produit");
    EXPECT_EQ(client.Pair.Requete,
              Chaine("TCOMMANDEDEMANDERINFOSFLUX") + Hex("01") + Chaine("TINFOSFLUXESSAI") + Hex("01") + Chaine("é"));
    EXPECT_EQ(client.Pair.Reponse, Chaine("TCOMMANDEDEMANDERINFOSFLUX") + kReponseSansResultat + Entier32(1) +
                                       Entier64(5) + Chaine("TINFOSFLUXESSAI") + Hex("00") + Chaine("é produit"));

    // A piece that runs past the end: as many bytes as asked, zeros after the stream, even
    // where the piece read before it had bytes.
    EXPECT_EQ(client.Morceau(ident, 0, 5), Hex("0A 0B 0C 0D 0E"));
    EXPECT_EQ(client.Morceau(ident, 3, 4), Hex("0D 0E 00 00"));
    EXPECT_EQ(client.Pair.Requete,
              Chaine("TCOMMANDEDEMANDERFLUX") + Hex("01") + Entier32(1) + Entier32(3) + Entier32(4));
    EXPECT_EQ(client.Pair.Reponse, Chaine("TCOMMANDEDEMANDERFLUX") + kReponseSansResultat + Entier32(4) + Hex("0D 0E 00 00"));

    client.Fermer(ident, false);
    EXPECT_EQ(client.Pair.Requete, Chaine("TCOMMANDESIGNALERTRANSFERTFLUXTERMINE") + Hex("01") + Entier32(1) + Hex("00"));
    EXPECT_EQ(client.Pair.Reponse, Chaine("TCOMMANDESIGNALERTRANSFERTFLUXTERMINE") + kReponseSansResultat);

    // An upload: the announcement and a piece, sent without waiting.
    const int32_t envoi = client.OuvrirEnvoi(u"x", true, 3);
    EXPECT_EQ(envoi, 2); // receptions share the counter
    EXPECT_EQ(client.Pair.Requete, Chaine("TCOMMANDEENVOYERINFOSFLUX") + Hex("01") + Chaine("TINFOSFLUXESSAI") + Hex("01") +
                                       Chaine("x") + Entier64(3));
    EXPECT_EQ(client.Pair.Reponse, Chaine("TCOMMANDEENVOYERINFOSFLUX") + kReponseSansResultat + Entier32(2));
    TCommandeEnvoyerFlux piece(&client.Pair, envoi, 0, Hex("61 62 63"));
    ComPtr<IResultat> resultat;
    piece.Envoyer(&TComportementAsynchrone::ClassInfo, 0, resultat);
    EXPECT_EQ(client.Pair.Requete,
              Chaine("TCOMMANDEENVOYERFLUX") + Hex("00") + Entier32(2) + Entier32(0) + Entier32(3) + Hex("61 62 63"));
    EXPECT_TRUE(client.Pair.Reponse.empty());
    client.Fermer(envoi);
    ASSERT_EQ(Flux->Exploites.size(), 1u);
    EXPECT_EQ(Flux->Exploites[0], Hex("61 62 63"));
}

TEST_F(CommandesTransfert, WithoutAManagerOrAStreamManagerTheOrderFails) {
    TClientTransfert client(1);
    try {
        TCommandeDemanderInfosFlux demande(&client.Pair, std::make_unique<TInfosFlux>());
        client.Envoyer(demande);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"GestionFlux non trouvé");
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxServeur::IID);
    try {
        client.Morceau(1, 0, 1);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Erreur interne : Pas de gestionnaire de transfert de flux");
    }
}

// An information of another class than TInfosFlux is refused while the order is read.
TEST_F(CommandesTransfert, AnOpeningThatCarriesNoStreamInformationCannotBeRead) {
    TMemoryStream flux;
    Remplir(flux, Chaine("TCOMMANDEENVOYERINFOSFLUX") + Hex("01") + Chaine("TCOMMANDEENVOYERFLUX") + Hex("00") +
                      Entier32(0) + Entier32(0) + Entier32(0) + Entier64(3));
    TBinaryFormatter formateur(nullptr, true, &flux, false);
    EXPECT_THROW(std::unique_ptr<TObject>(formateur.ReadObject(&TFSModeRequete::ClassInfo)), EReadError);
    // A piece whose count goes past the bytes that follow, the same.
    Remplir(flux, Chaine("TCOMMANDEENVOYERFLUX") + Hex("00") + Entier32(1) + Entier32(0) + Entier32(5) + Hex("61"));
    EXPECT_THROW(std::unique_ptr<TObject>(formateur.ReadObject(&TFSModeRequete::ClassInfo)), EReadError);
}

} // namespace
