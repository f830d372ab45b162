#pragma once
// Broken sections for the readers of older tables: each record cut short, a count beyond the
// section or negative and a short string's length beyond its capacity must fail the read or be
// reported, nothing read past the section.

#include "storedtables/pattern/NetXiBrv.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <gtest/gtest.h>

#include <span>

namespace stockes_essai {

struct TypeLecteurAncienEssai {
    const char* Nom;
    const char16_t* Table;
    TypeVersion Version;
    TBytes Article;
    size_t PlaceLongueur; // where the first short string's length byte lies in the record
};

// One reader, chosen by the product, version and table, given each broken section of its record.
inline void VerifierLecteurCasseEssai(TypeProduitVeltrane AProduit, const TypeVersion& AVersion, const String& ATable,
                                      const TBytes& AArticle, size_t APlaceLongueur, size_t ACoupe = 3) {
    VerifierSectionsCasseesEssai(
        AArticle, ACoupe, APlaceLongueur,
        [&](const TBytes& AContenu) {
            TCoupleBrvEssai c;
            stockees_essai::VersionEssai(c, AProduit, AVersion);
            return net_essai::Arbre(stockees_essai::LireSection(c, ATable, AContenu).get());
        },
        TNetXiCommunProduits::AvecCanaris(AProduit, AVersion));
}

inline void VerifierLecteursAnciensCassesEssai(TypeProduitVeltrane AProduit,
                                              std::span<const TypeLecteurAncienEssai> ALecteurs) {
    for (const TypeLecteurAncienEssai& l : ALecteurs) {
        SCOPED_TRACE(l.Nom);
        VerifierLecteurCasseEssai(AProduit, l.Version, l.Table, l.Article, l.PlaceLongueur);
    }
}

} // namespace stockes_essai
