// The kinds of line of a council sheet against resource genres and participants.

#include "engine/councils/GenresRubriqueConseil.h"

#include <gtest/gtest.h>

namespace {

TEST(GenresRubriqueConseil, EachKindMapsAsTheSheetReadsIt) {
    struct TCas {
        TypeGenreRubriqueConseil Genre;
        bool Participant;
        TypeGenreRessource Ressource;
        TypeParticipantConseil Convoque;
    };
    const TCas cas[] = {
        {RubPresidentConseil, true, Salle, PC_Professeur},     {RubProfPrincipalConseil, false, Professeur, PC_Personnel},
        {RubProfesseurConseil, false, Professeur, PC_Personnel}, {RubClasseConseil, false, Classe, PC_Personnel},
        {RubEleveConseil, true, Salle, PC_Eleve},               {RubParentDEleveConseil, true, Salle, PC_Responsable},
        {RubAutreConseil, true, Salle, PC_Personnel},           {RubSalleConseil, false, Salle, PC_Personnel},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        EXPECT_EQ(EstRubriqueParticipant(c.Genre), c.Participant);
        EXPECT_EQ(GenreRessourceDeRubrique(c.Genre), c.Ressource);
        EXPECT_EQ(ParticipantDeRubrique(c.Genre), c.Convoque);
        // A participant kind comes back from its participant, except Autre's staff, which is
        // also the participant of every resource kind.
        if (c.Participant) {
            EXPECT_EQ(RubriqueDeParticipant(c.Convoque), c.Genre);
        }
    }
    EXPECT_EQ(RubriqueDeGenreRessource(Professeur, true), RubProfPrincipalConseil);
    EXPECT_EQ(RubriqueDeGenreRessource(Professeur, false), RubProfesseurConseil);
    EXPECT_EQ(RubriqueDeGenreRessource(Classe, true), RubClasseConseil);
    EXPECT_EQ(RubriqueDeGenreRessource(Groupe, false), RubSalleConseil);
}

} // namespace
