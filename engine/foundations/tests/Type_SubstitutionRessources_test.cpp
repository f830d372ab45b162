// Replacements of resources per course-resource link: reads and writes limited to the filter,
// the weeks a resource is really in a course, and the debugging lines.

#include "engine/foundations/Type_SubstitutionRessources.h"

#include "engine/tests/EcoleEssai.h"
#include "foundation/rtl/Format.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <gtest/gtest.h>

namespace {

using SubstitutionRessources = EcoleEssai;

TEST_F(SubstitutionRessources, ReadsAndWritesWithinTheFilter) {
    TSubstitutionRessources map(B, Semaines(1, 30));
    EXPECT_EQ(GetSubstitution(map, 5, Semaines(1, 4)), 0u); // no vector
    SetSubstitution(map, 5, Semaines(1, 4), 17);
    SetSubstitution(map, 6, Semaines(28, 34), 9);
    const struct {
        uint32_t Relation;
        TypeDomaine Domaine;
        uint32_t Attendu;
    } cas[] = {
        {5, Semaines(1, 4), 17},
        {5, Semaines(1, 8), cSubstitutionsDiverses},
        {5, Semaines(5, 8), 0},
        {5, CDomaineVide, 0},
        {5, Semaines(40, 45), 0}, // outside the filter: no weeks
        {6, Semaines(28, 40), 9}, // only 28 to 30 are read
    };
    for (const auto& c : cas)
        EXPECT_EQ(GetSubstitution(map, c.Relation, c.Domaine), c.Attendu) << c.Relation << " " << ToUtf8(c.Domaine.ToString());
    // Weeks outside the filter are never written.
    EXPECT_EQ(map.Vecteurs().at(6)->OuEstEgal(9), Semaines(28, 30));

    TypeEnsembleCardinal trouves;
    AjouterNumerosSubstituesPar(map, 9, Semaines(1, 29), trouves);
    AjouterNumerosSubstituesPar(map, 17, Semaines(5, 52), trouves);
    EXPECT_EQ(trouves.Count(), 1u);
    EXPECT_TRUE(trouves.Contains(6));
}

TEST_F(SubstitutionRessources, PresenceOfAResourceInACourse) {
    const uint32_t prevu = Prof(), remplacant = Prof(), autre = Prof();
    const uint32_t cours = UnCours();
    ModifierCours(cours, [](TypeCours& c) { c.DomainePotentiel = Semaines(1, 30); });
    const uint32_t lien = Lien(cours, Professeur, prevu, Semaines(1, 20));
    Lien(cours, Professeur, autre, Semaines(10, 35)); // never replaced
    TSubstitutionRessources map(B, Semaines(1, 40));
    SetSubstitution(map, lien, Semaines({3, 4}), remplacant);

    const struct {
        const char* Cas;
        uint32_t Ressource;
        TypeDomaine Attendu;
    } cas[] = {
        {"planned teacher, replaced weeks removed", prevu, Semaines({1, 2}) + Semaines(5, 20)},
        {"replacing teacher", remplacant, Semaines({3, 4})},
        {"link without replacement", autre, Semaines(10, 30)},
        {"teacher not in the course", 999, CDomaineVide},
    };
    for (const auto& c : cas) EXPECT_EQ(DomainePresence(map, Professeur, c.Ressource, cours), c.Attendu) << c.Cas;
    // Another kind of resource finds none of the teachers' links.
    EXPECT_TRUE(DomainePresence(map, Salle, prevu, cours).EstVide());
}

TEST_F(SubstitutionRessources, OneLinePerReplacement) {
    const uint32_t prevu = Prof(), remplacant = Prof(), second = Prof();
    const uint32_t cours = UnCours();
    const uint32_t lien = Lien(cours, Professeur, prevu);
    TSubstitutionRessources map(B, Semaines(1, 10));
    SetSubstitution(map, lien, Semaines(1, 10), remplacant);
    std::vector<String> lignes = ToStrings(map);
    ASSERT_EQ(lignes.size(), 1u);
    const String debut = Format(u"#%u = Cours %u Professeur : #%u (", {lien, cours, prevu});
    EXPECT_EQ(lignes[0].substr(0, debut.size()), debut);
    EXPECT_NE(lignes[0].find(Format(u"--> #%u", {remplacant})), String::npos);
    EXPECT_NE(lignes[0].find(u" sur " + Semaines(1, 10).ToString()), String::npos);

    // Weeks 3 and 4 by another teacher, 5 to 10 not replaced any more: two lines, none for 0.
    SetSubstitution(map, lien, Semaines({3, 4}), second);
    SetSubstitution(map, lien, Semaines(5, 10), 0);
    lignes = ToStrings(map);
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_NE(lignes[0].find(u" sur " + Semaines({1, 2}).ToString()), String::npos);
    EXPECT_NE(lignes[1].find(u" sur " + Semaines({3, 4}).ToString()), String::npos);
}

} // namespace
