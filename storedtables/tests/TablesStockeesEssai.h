#pragma once
// What the tests of the stored tables of the timetable share: the DATA section of one table
// built by hand (its header, then each article with or without its canary) and read by the net
// table that the factory chose for a base of a given product and version, and the bytes of the
// short strings of older layouts.

#include "data/persistence/tests/OctetsEssai.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "storedtables/tests/BaseBrvEssai.h"

#include <string>
#include <string_view>
#include <vector>

namespace stockees_essai {

using net_essai::Octets;

// A short string of capacity N as it lies in a stored record: its length word, then N
// characters of 2 bytes (ASCII text here). ALongueur other than the text's writes a damaged
// length word.
inline Octets& ChaineCourte(Octets& O, size_t N, std::string_view ATexte, int32_t ALongueur = -1) {
    O.U16(uint16_t(ALongueur < 0 ? ATexte.size() : size_t(ALongueur)));
    for (size_t i = 0; i < N; ++i) O.U16(i < ATexte.size() ? uint16_t(uint8_t(ATexte[i])) : 0);
    return O;
}

// The content of a DATA section: the ident counter, the count, then each record, behind the
// article canary unless the base has none.
inline TBytes Section(const std::vector<TBytes>& AArticles, bool ACanaris, int32_t ANombre = -1,
                      uint32_t ACompteur = 100) {
    Octets o;
    o.U32(ACompteur).I32(ANombre < 0 ? int32_t(AArticles.size()) : ANombre);
    for (const TBytes& article : AArticles) {
        if (ACanaris) o.U32(0x69547241);
        o.Bloc(article);
    }
    return o;
}

// The couple's base, as if it read a file of that product and version: its catalogue is built
// for them.
inline void VersionEssai(TCoupleBrvEssai& ACouple, TypeProduitVeltrane AProduit,
                         const TypeVersion& AVersion) {
    ACouple.Net->SetProduitEcriture(AProduit);
    ACouple.Net->SetVersion(AVersion, true);
}

// The class of the net table with which a base of that product and version reads the section,
// "-" when none is registered (the catalogue is built again when the version changes only, hence
// a couple of its own).
inline std::string ClasseLueEssai(TypeProduitVeltrane AProduit, const TypeVersion& AVersion, const String& ATable) {
    TCoupleBrvEssai c;
    VersionEssai(c, AProduit, AVersion);
    TNetXi* net = c.Net->GetNetTableParNom(ATable);
    return net ? ToUtf8(net->ClassName()) : "-";
}

// The section read by the named net table (which must be registered): the read's result;
// a failure of the file raises.
inline ComPtr<IResultat> LireSection(TCoupleBrvEssai& ACouple, const String& ANom, const TBytes& AContenu) {
    TNetXi* net = ACouple.Net->GetNetTableParNom(ANom);
    if (!net) throw Exception(u"Table non enregistrée : " + ANom);
    TBinaryFormatter f(TEncoding::UTF8(), true, new TMemoryStream, true);
    if (!AContenu.empty()) f.WriteBuffer(AContenu.data(), int32_t(AContenu.size()));
    f.GetStream()->SetPosition(0);
    ComPtr<IResultat> entete, donnees;
    net->LireEntete(&f, entete);
    net->LireDonnees(&f, donnees);
    return donnees;
}

} // namespace stockees_essai
