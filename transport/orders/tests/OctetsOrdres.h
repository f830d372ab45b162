#pragma once
// Bytes of the order tests: strings as the binary formatter writes them, objects written and
// read back through a strict UTF-8 binary formatter.

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/tests/Octets.h"

#include <gtest/gtest.h>
#include <string_view>

// A typed parameter's complete form without its class identity: marker, name, flag, reserve,
// then the value's bytes.
inline TBytes ParametreComplet(std::string_view ANom, const TBytes& AValeur) {
    return Hex("00") + Chaine(ANom) + Hex("00 00 00 00 00") + AValeur;
}

inline TBytes EcrireObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) {
    TMemoryStream flux;
    TBinaryFormatter(nullptr, true, &flux, false).WriteObject(AObjet, AFormat);
    return Contenu(flux);
}

// The object written in AOctets, which must take every byte; the caller owns it.
inline TObject* LireObjet(const TBytes& AOctets, TypeClasseFormatSerialisation AFormat) {
    TMemoryStream flux;
    Remplir(flux, AOctets);
    TObject* objet = TBinaryFormatter(nullptr, true, &flux, false).ReadObject(AFormat);
    EXPECT_EQ(flux.Position(), flux.Size());
    return objet;
}
