// Calls of the services of orientation, byte for byte, where their shape is unusual: a var record
// whose fields are arrays indexed by enumerations (one nested in another), a one-byte enumeration
// between a string and an out number.

#include "declarations/orientation/ServicesOrientation.h"
#include "declarations/tests/ZonesEssai.h"

#include <gtest/gtest.h>

namespace {

void AjouterMot(TBytes& AOctets, uint32_t AValeur) {
    for (int i = 0; i < 4; ++i) AOctets.push_back(uint8_t(AValeur >> (8 * i)));
}

TypeModeleOrientation ModeleEssai(const String& ALibelle) {
    TypeModeleOrientation modele{};
    modele.Ident = 3;
    modele.OrigineCreation = OCMO_Utilisateur;
    modele.Libelle = ALibelle;
    for (size_t c = 0; c < TypeTableauRangColonnesOrientation::Taille; ++c) {
        modele.TabRangCol.Elements[c] = uint32_t(c + 1);
        modele.TabVisibleCol.Elements[c] = c % 2 == 0;
        for (size_t t = 0; t < TTableauIndexe<TypeGenreTailleColonne, int32_t>::Taille; ++t)
            modele.TabLargeurCol.Elements[c].Elements[t] = int32_t(c * 16 + t);
    }
    return modele;
}

// The record as it travels: its ident, the origin in one byte, the label, the 15 ranks, the 15
// visibility flags one byte each, then the 15 columns' 10 widths, the screen size fastest.
TBytes OctetsModele(const std::string& ALibelle) {
    TBytes octets = Hex("03 00 00 00") + Hex("00") + Chaine(ALibelle);
    for (uint32_t c = 0; c < 15; ++c) AjouterMot(octets, c + 1);
    for (uint32_t c = 0; c < 15; ++c) octets.push_back(c % 2 == 0 ? 1 : 0);
    for (uint32_t c = 0; c < 15; ++c)
        for (uint32_t t = 0; t < 10; ++t) AjouterMot(octets, c * 16 + t);
    return octets;
}

} // namespace

// The template goes in the request after its number and comes back, changed, in the reply.
TEST(InvocationsOrientation, ATemplateTravelsWithItsColumnArraysBothWays) {
    TZoneEssai zone(IServiceModeleOrientation::Declaration());
    TypeModeleOrientation recu{};
    zone.Enregistreur.Reponse = [&](int32_t, TCadreAppel ACadre) {
        auto& modele = *static_cast<TypeModeleOrientation*>(ACadre[2]);
        recu = modele;
        modele.Libelle = u"Vue B";
    };
    ComPtr<IServiceModeleOrientation> distant = zone.Distant<IServiceModeleOrientation>();
    ASSERT_TRUE(distant);
    TypeModeleOrientation modele = ModeleEssai(u"Vue A");
    distant->Modifier(3, modele);
    EXPECT_EQ(recu.TabLargeurCol, modele.TabLargeurCol);
    EXPECT_EQ(recu.TabVisibleCol, modele.TabVisibleCol);
    EXPECT_EQ(modele.Libelle, u"Vue B");
    EXPECT_EQ(modele.TabRangCol[ColStatOrientationClasseOrigine], 15u);
    EXPECT_EQ(zone.Enregistreur.Numeros, std::vector<int32_t>{5});
    EXPECT_EQ(EnHex(zone.Client.Requete),
              EnHex(TZoneEssai::Requete(Hex("90 56 48 97 4D 25 3B 42 A2 D9 17 46 E9 9B FC 70"), 5,
                                        Hex("03 00 00 00") + OctetsModele("Vue A"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse), EnHex(TZoneEssai::Reponse(OctetsModele("Vue B"))));
}

// The cycle travels as one byte after the label; the created number comes back.
TEST(InvocationsOrientation, AnOrientationIsCreatedWithItsCycle) {
    TZoneEssai zone(IServiceOrientation::Declaration());
    TypeCycle cycle = CycleIndetermine;
    zone.Enregistreur.Reponse = [&](int32_t, TCadreAppel ACadre) {
        cycle = *static_cast<TypeCycle*>(ACadre[2]);
        *static_cast<uint32_t*>(ACadre[3]) = 0x21;
    };
    ComPtr<IServiceOrientation> distant = zone.Distant<IServiceOrientation>();
    ASSERT_TRUE(distant);
    uint32_t numero = 0;
    distant->Creer(u"2nde GT", CycleLong, numero);
    EXPECT_EQ(numero, 0x21u);
    EXPECT_EQ(cycle, CycleLong);
    EXPECT_EQ(EnHex(zone.Client.Requete),
              EnHex(TZoneEssai::Requete(Hex("F4 0A 0E A3 6A 86 CA 45 9A 09 21 F6 9F 4C 0D 9D"), 3,
                                        Chaine("2nde GT") + Hex("02"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse), EnHex(TZoneEssai::Reponse(Hex("21 00 00 00"))));
}
