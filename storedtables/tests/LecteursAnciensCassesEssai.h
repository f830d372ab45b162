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

inline void VerifierLecteursAnciensCassesEssai(TypeProduitVeltrane AProduit,
                                              std::span<const TypeLecteurAncienEssai> ALecteurs) {
    for (const TypeLecteurAncienEssai& l : ALecteurs) {
        SCOPED_TRACE(l.Nom);
        VerifierSectionsCasseesEssai(
            l.Article, 3, l.PlaceLongueur,
            [&](const TBytes& AContenu) {
                TCoupleBrvEssai c;
                VersionEssai(c, AProduit, l.Version);
                return Arbre(LireSection(c, l.Table, AContenu).get());
            },
            TNetXiCommunProduits::AvecCanaris(AProduit, l.Version));
    }
}

} // namespace stockes_essai
