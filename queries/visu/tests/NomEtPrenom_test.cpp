// The naming formats: every format for each kind of person, as one table of expected texts.

#include "queries/visu/NomEtPrenom.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

struct TypeCasNom {
    const char* Personne;
    TypeFamilleNom Famille;
    const char* Nom;
    const char* Prenom;
    const char* Prenom2;
    const char* Prenom3;
    const char* Civilite;
    std::array<const char*, 21> Attendus; // one per mode, in the enumeration's order
};

// clang-format off
const TypeCasNom CasNoms[] = {
    {"teacher", FNOM_Standard, "Durand", "Marie", "", "", "Mme",
     {"Durand", "Mme Durand", "Marie", "Durand Marie", "Mme Durand Marie", "Durand M.", "Mme Durand M.", "DM",
      "M. Durand", "Mme M. Durand", "Marie Durand", "Mme Marie Durand", "Marie", "", "", "Marie", "Durand Marie",
      "Mme Durand Marie", "Durand Marie", "Marie Durand", "Marie"}},
    // A compound first name kept in one field, and no civility: no leading space anywhere.
    {"guardian", FNOM_Standard, "Martin", "jean-luc Paul", "", "", "",
     {"Martin", "Martin", "jean-luc Paul", "Martin jean-luc Paul", "Martin jean-luc Paul", "Martin J.", "Martin J.",
      "MJ", "J. Martin", "J. Martin", "jean-luc Paul Martin", "jean-luc Paul Martin", "jean-luc Paul", "", "",
      "jean-luc Paul", "Martin jean-luc Paul", "Martin jean-luc Paul", "Martin jean-luc Paul",
      "jean-luc Paul Martin", "jean-luc Paul"}},
    // No first name: a single initial takes a full stop, nothing dangles.
    {"staff member", FNOM_Standard, "Leroy", "", "", "", "M.",
     {"Leroy", "M. Leroy", "", "Leroy", "M. Leroy", "Leroy", "M. Leroy", "L.", "Leroy", "M. Leroy", "Leroy",
      "M. Leroy", "", "", "", "", "Leroy", "M. Leroy", "Leroy", "Leroy", ""}},
    {"pupil in capitals", FNOM_Eleve, "Dupont", "JEAN-PIERRE MARC", "Anne", "", "M.",
     {"Dupont", "M. Dupont", "JEAN-PIERRE MARC", "Dupont JEAN-PIERRE MARC", "M. Dupont JEAN-PIERRE MARC",
      "Dupont J.", "M. Dupont J.", "DJ", "J. Dupont", "M. J. Dupont", "JEAN-PIERRE MARC Dupont",
      "M. JEAN-PIERRE MARC Dupont", "JEAN-PIERRE MARC", "Anne", "", "JEAN-PIERRE MARC Anne",
      "Dupont JEAN-PIERRE MARC Anne", "M. Dupont JEAN-PIERRE MARC Anne", "Dupont Jean-Pierre",
      "Jean-Pierre Dupont", "JEAN-PIERRE"}},
    // An empty third first name leaves no trailing space.
    {"pupil without civility", FNOM_Eleve, "Dupont", "Anne", "Marie", "", "",
     {"Dupont", "Dupont", "Anne", "Dupont Anne", "Dupont Anne", "Dupont A.", "Dupont A.", "DA", "A. Dupont",
      "A. Dupont", "Anne Dupont", "Anne Dupont", "Anne", "Marie", "", "Anne Marie", "Dupont Anne Marie",
      "Dupont Anne Marie", "Dupont Anne", "Anne Dupont", "Anne"}},
    {"pupil without first name", FNOM_Eleve, "Roux", "", "", "Lou", "Mlle",
     {"Roux", "Mlle Roux", "", "Roux", "Mlle Roux", "Roux", "Mlle Roux", "R.", "Roux", "Mlle Roux", "Roux",
      "Mlle Roux", "", "", "Lou", "Lou", "Roux Lou", "Mlle Roux Lou", "Roux", "Roux", ""}},
    // A former pupil has no civility: the formats that write one give nothing.
    {"former pupil", FNOM_EleveHistorique, "Petit", "Anne Sophie", "", "", "Mme",
     {"Petit", "", "Anne Sophie", "Petit Anne Sophie", "", "Petit A.", "", "PA", "A. Petit", "",
      "Anne Sophie Petit", "", "Anne", "", "", "Anne Sophie", "Petit Anne Sophie", "", "Petit Anne Sophie",
      "Anne Sophie Petit", "Anne"}},
    // Nor is a former pupil's text trimmed: without a surname the joining spaces stay.
    {"former pupil without surname", FNOM_EleveHistorique, "", "Anne", "", "", "",
     {"", "", "Anne", " Anne", "", " A.", "", "A.", "A. ", "", "Anne ", "", "Anne", "", "", "Anne", " Anne", "",
      " Anne", "Anne ", "Anne"}},
};
// clang-format on

TEST(NomEtPrenom, EveryFormatOfEveryKindOfPerson) {
    for (const TypeCasNom& cas : CasNoms) {
        TypeNomEtPrenoms noms{FromUtf8(cas.Nom), FromUtf8(cas.Prenom), FromUtf8(cas.Prenom2), FromUtf8(cas.Prenom3),
                              FromUtf8(cas.Civilite)};
        for (size_t mode = 0; mode < cas.Attendus.size(); ++mode) {
            SCOPED_TRACE(std::string(cas.Personne) + ", mode " + std::to_string(mode));
            EXPECT_EQ(ToUtf8(FormerNomEtPrenom(noms, cas.Famille, TypeModeNomEtPrenom(mode))), cas.Attendus[mode]);
        }
        // A mode the enumeration does not know gives nothing.
        EXPECT_EQ(FormerNomEtPrenom(noms, cas.Famille, TypeModeNomEtPrenom(21)), u"") << cas.Personne;
    }
}

// Initials are counted after trimming in the standard formats, before it in a pupil's: a surname
// that begins with a space leaves one initial, which takes its full stop only in the former.
TEST(NomEtPrenom, InitialsCountedAfterTrimmingOnlyInTheStandardFormats) {
    const TypeNomEtPrenoms noms{u" Durand", u"Marie", u"", u"", u""};
    EXPECT_EQ(FormerNomEtPrenom(noms, FNOM_Standard, MNP_INom_IPrenom), u"M.");
    EXPECT_EQ(FormerNomEtPrenom(noms, FNOM_Eleve, MNP_INom_IPrenom), u"M");
    EXPECT_EQ(FormerNomEtPrenom(noms, FNOM_EleveHistorique, MNP_INom_IPrenom), u" M");
}

TEST(NomEtPrenom, FormattedFirstName) {
    const struct {
        const char* Prenom;
        const char* Attendu;
    } cas[] = {
        {"JEAN-PIERRE MARC", "Jean-Pierre"}, // the letter after a hyphen keeps its case
        {"anne-SOPHIE", "anne-Sophie"},      // so does the first, even in lower case
        {"LE ROY", "Le roy"},                // a space among the first three characters does not stop it
        {"Jean Marc", "Jean"},
        {"", ""},
    };
    for (const auto& c : cas) EXPECT_EQ(ToUtf8(PremierPrenomFormatte(FromUtf8(c.Prenom))), c.Attendu) << c.Prenom;
}

} // namespace
