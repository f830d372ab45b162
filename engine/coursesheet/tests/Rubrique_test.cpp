// The rubric list: counts, removal, order by resource then complementary information.

#include "engine/coursesheet/Rubrique.h"

#include <gtest/gtest.h>

namespace essai_rubrique {

TEST(Rubriques, CountsOrderAndRemoval) {
    TListeRubriques l;
    l.InsererElement(RubProfesseur, 7, 0);
    TRubrique* r = l.InsererElement(RubProfesseur, 7, 0);
    EXPECT_EQ(r->NombreCoursAssocies, 2);
    EXPECT_EQ(l.NombreRubriques(), 1);
    l.SupprimerElement(RubProfesseur, 7, 0, false);
    ASSERT_NE(l.ChercherRubrique(RubProfesseur, 7, 0), nullptr);
    EXPECT_EQ(l.ChercherRubrique(RubProfesseur, 7, 0)->NombreCoursAssocies, 1);
    l.SupprimerElement(RubProfesseur, 7, 0, false);
    EXPECT_EQ(l.ChercherRubrique(RubProfesseur, 7, 0), nullptr);

    // Same resource, other modalities: distinct, ordered by the modality.
    for (uint32_t info : {3u, 1u, 2u}) l.InsererElement(RubMatiere, 5, info);
    l.InsererElement(RubMatiere, 4, 9);
    std::vector<uint32_t> infos;
    for (TRubrique* x : l.ListeRubriquesDuGenre(RubMatiere)) infos.push_back(x->NumeroRessource * 10 + x->InfoComplementaire);
    EXPECT_EQ(infos, (std::vector<uint32_t>{49, 51, 52, 53}));
    EXPECT_EQ(l.RubriqueNumeroDuGenre(0, RubMatiere), nullptr);
    EXPECT_EQ(l.RubriqueNumeroDuGenre(5, RubMatiere), nullptr);
    EXPECT_EQ(l.RubriqueNumeroDuGenre(2, RubMatiere)->InfoComplementaire, 1u);
    EXPECT_EQ(l.ChercherNumeroRubriqueDansGenre(RubMatiere, 5), 0) << "no (5, 0) rubric";

    // A rubric inserted over an existing key adds its count and is freed.
    auto double_ = std::make_unique<TRubrique>(RubMatiere, 5, 2);
    double_->NombreCoursAssocies = 4;
    EXPECT_EQ(l.InsererElement(std::move(double_))->NombreCoursAssocies, 5);
    // Global removal, extraction without freeing.
    l.SupprimerElement(RubMatiere, 5, 2, true);
    EXPECT_EQ(l.ChercherRubrique(RubMatiere, 5, 2), nullptr);
    std::unique_ptr<TRubrique> sortie = l.ExtraireElement(TRubrique(RubMatiere, 5, 3));
    ASSERT_NE(sortie, nullptr);
    EXPECT_EQ(l.NombreRubriquesDuGenre(RubMatiere), 2);
    EXPECT_EQ(l.ExtraireElement(TRubrique(RubMatiere, 5, 3)), nullptr);
}

TEST(Rubriques, KindConversions) {
    EXPECT_EQ(GenreRessourceDeRubrique(RubMatiere), Professeur);
    EXPECT_EQ(GenreRessourceDeRubrique(RubPartie), PartieDivision);
    EXPECT_EQ(GenreRubriqueDeRessource(Salle), RubSalle);
    EXPECT_EQ(GenreRubriqueDeRessource(Professeur), RubProfesseur);
    EXPECT_EQ(TRubrique(RubGroupe, 4, 0).GetRessource(), InitGenreRessourceEtNumero(Groupe, 4));
}

} // namespace
