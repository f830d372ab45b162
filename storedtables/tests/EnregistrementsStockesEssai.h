#pragma once
// The bytes of one stored record as the record serialiser writes it, the content of a DATA
// section with any count, negative ones included, the broken sections of one record that every
// reader must refuse, and a table hook that refuses the rows of one label.

#include "data/persistence/SerialiseurParametre.h"
#include "data/persistence/tests/OctetsEssai.h"
#include "data/xi/Xi.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace stockes_essai {

template <class TypeNet>
TBytes OctetsEnregistrement(const TypeNet& ARecord) {
    TMemoryStream flux;
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    TSerialiseurParametreRecord(TypeInfo<TypeNet>(), TOperationsValeur::De<TypeNet>()).Ecrire(&ARecord, &f);
    return net_essai::Contenu(flux);
}

// The ident counter, the count as given, then each record behind its canary (unless the base
// has none).
inline TBytes SectionCompteEssai(int32_t ANombre, const std::vector<TBytes>& AArticles, bool ACanaris = true) {
    net_essai::Octets o;
    o.U32(100).I32(ANombre);
    for (const TBytes& article : AArticles) {
        if (ACanaris) o.U32(0x69547241);
        o.Bloc(article);
    }
    return o;
}

// One record broken the ways a file can break it: cut short by ACoupe bytes, counted far beyond
// the section, behind a negative count and, when APlaceLongueur is not 0, with the length word of
// the text at that place far beyond the bytes. Each read by ALire (the read's result tree as
// text, "exception" when it raised) must report: nothing read or allocated past the section.
// Without ACanaris, the records of a base without canaries.
template <class FLire>
void VerifierSectionsCasseesEssai(const TBytes& AArticle, size_t ACoupe, size_t APlaceLongueur, FLire ALire,
                                  bool ACanaris = true) {
    const TBytes coupe(AArticle.begin(), AArticle.end() - std::ptrdiff_t(ACoupe));
    std::vector<std::pair<const char*, TBytes>> contenus = {
        {"cut short", SectionCompteEssai(1, {coupe}, ACanaris)},
        {"counted beyond", SectionCompteEssai(0x7FFFFFFF, {AArticle}, ACanaris)},
        {"negative count", SectionCompteEssai(-5, {AArticle}, ACanaris)},
    };
    if (APlaceLongueur != 0) {
        TBytes longueur = AArticle;
        longueur[APlaceLongueur] = 0xF0;
        longueur[APlaceLongueur + 1] = 0x7F;
        contenus.push_back({"length beyond", SectionCompteEssai(1, {longueur}, ACanaris)});
    }
    for (const auto& [cas, contenu] : contenus) {
        SCOPED_TRACE(cas);
        String erreurs;
        try {
            erreurs = ALire(contenu);
        } catch (const Exception&) {
            erreurs = u"exception";
        }
        EXPECT_NE(erreurs, u"nil");
    }
}

// Refuses to insert, or to replace with, a row of that label (the table owns it).
template <class T>
class THookRefusLibelleEssai : public THookXi {
public:
    THookRefusLibelleEssai(TXi* ATable, String ALibelle) : THookXi(ATable), FLibelle(std::move(ALibelle)) {}
    bool AvantInsertion(uint32_t, const void* ARecord) override {
        return static_cast<const T*>(ARecord)->Libelle != FLibelle;
    }
    bool AvantRemplacement(uint32_t, const void*, const void* ANouveau) override {
        return static_cast<const T*>(ANouveau)->Libelle != FLibelle;
    }
    THookXi* DebutNiveau() override { return nullptr; }
    void AnnulerNiveau(THookXi*) override {}
    void ValiderNiveau(THookXi*) override {}

private:
    String FLibelle;
};

} // namespace stockes_essai
