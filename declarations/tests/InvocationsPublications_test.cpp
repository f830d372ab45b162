// Calls of the publication services byte for byte: two enumerations of one byte each beside a
// date and a domain of weeks, and a var record with an enumeration and strings in its middle.

#include "declarations/lessonbook/ServicesInternet.h"
#include "declarations/studentlife/ServicePublication.h"
#include "declarations/tests/ZonesEssai.h"

#include <gtest/gtest.h>

// The kind of resource and the kind of publication one byte each, the date an eight-byte double,
// the weeks eight bytes; the number created comes back alone.
TEST(InvocationsPublications, APublicationIsCreatedForAResourceOverItsWeeks) {
    TZoneEssai zone(IServicePublication::Declaration());
    TypeGenreRessourceEx genreRecu = ProfesseurEx;
    TypeGenrePublication publicationRecue = gpTlxImpression;
    TypeDomaine domaineRecu;
    zone.Enregistreur.Reponse = [&](int32_t, TCadreAppel ACadre) {
        genreRecu = *static_cast<TypeGenreRessourceEx*>(ACadre[1]);
        publicationRecue = *static_cast<TypeGenrePublication*>(ACadre[3]);
        domaineRecu = *static_cast<TypeDomaine*>(ACadre[5]);
        *static_cast<uint32_t*>(ACadre[7]) = 0x31;
    };
    ComPtr<IServicePublication> distant = zone.Distant<IServicePublication>();
    ASSERT_TRUE(distant);
    TypeDomaine domaine;
    domaine.AjouterSemaine(1);
    domaine.AjouterSemaine(3);
    uint32_t numero = 0;
    distant->Creer(EleveEx, 0x12, gpTlxActualiseHTML, TDateTime(2.0), domaine, 4, numero);
    EXPECT_EQ(numero, 0x31u);
    EXPECT_EQ(genreRecu, EleveEx);
    EXPECT_EQ(publicationRecue, gpTlxActualiseHTML);
    EXPECT_EQ(domaineRecu, domaine);
    EXPECT_EQ(zone.Enregistreur.Numeros, std::vector<int32_t>{4});
    EXPECT_EQ(EnHex(zone.Client.Requete),
              EnHex(TZoneEssai::Requete(Hex("B5 75 75 32 18 DF E0 43 B2 BD 00 25 C4 8D CA 84"), 4,
                                        Hex("05") + Hex("12 00 00 00") + Hex("02") +
                                            Hex("00 00 00 00 00 00 00 40") + Hex("0A 00 00 00 00 00 00 00") +
                                            Hex("04 00 00 00"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse), EnHex(TZoneEssai::Reponse(Hex("31 00 00 00"))));
}

// The record field by field both ways: the variable's kind one byte between the index and the
// value, each flag one byte; the server's changes come back in the reply.
TEST(InvocationsPublications, AWebVariableGoesAndComesBackWhole) {
    TZoneEssai zone(IServicePublicationSurInternet::Declaration());
    zone.Enregistreur.Reponse = [&](int32_t, TCadreAppel ACadre) {
        auto& fiche = *static_cast<TypePublicationSurInternet*>(ACadre[2]);
        fiche.Valeur = u"9";
        fiche.ValeurModifie = true;
    };
    ComPtr<IServicePublicationSurInternet> distant = zone.Distant<IServicePublicationSurInternet>();
    ASSERT_TRUE(distant);
    TypePublicationSurInternet variable{3, 1, u"N", 0, TypeHttpCardinal, u"8", u"8", false, 2, 2, false,
                                        true, true, false};
    distant->Modifier(3, variable);
    EXPECT_EQ(variable.Valeur, u"9");
    EXPECT_TRUE(variable.ValeurModifie);
    EXPECT_EQ(variable.Nom, u"N");
    EXPECT_EQ(zone.Enregistreur.Numeros, std::vector<int32_t>{5});
    const auto fiche = [](const char* AValeur, const char* AModifie) {
        return Hex("03 00 00 00 01 00 00 00") + Chaine("N") + Hex("00 00 00 00") + Hex("01") + Chaine(AValeur) +
               Chaine("8") + Hex(AModifie) + Hex("02 00 00 00 02 00 00 00") + Hex("00 01 01 00");
    };
    EXPECT_EQ(EnHex(zone.Client.Requete),
              EnHex(TZoneEssai::Requete(Hex("7D F1 A1 31 81 09 47 45 8E 5A BD BE 8D B0 5E AA"), 5,
                                        Hex("03 00 00 00") + fiche("8", "00"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse), EnHex(TZoneEssai::Reponse(fiche("9", "01"))));
}
