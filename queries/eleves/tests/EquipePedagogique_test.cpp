// Teaching teams of classes, class parts and groups.

#include "data/valuetypes/MatiereDureeParRessource.h"
#include "queries/eleves/RequetesEquipePedagogique.h"
#include "queries/eleves/tests/VieScolaireEssai.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Service.h"

namespace {

class EquipesPedagogiques : public VieScolaireEssai {
protected:
    TRequetesEquipePedagogique* R() const { return B->RequetesEquipePedagogique(); }
    std::vector<uint32_t> Equipe(TypeGenreRessource AGenre, uint32_t ARessource, bool APrincipaux, bool AParties,
                                 TypeEnsembleStatut AStatuts = {EnseignementNormal},
                                 TListeMatiereDureeParRessource* ADurees = nullptr) {
        TypeEnsembleCardinal t;
        R()->EquipePedagogiqueDeLaRessource(AGenre, ARessource, CDomainePlein, APrincipaux, false, AParties,
                                            ADurees != nullptr, ADurees, AStatuts, {}, t);
        return t.Items();
    }
    uint32_t ClasseAvecPrincipaux(uint32_t AP1, uint32_t AP2) {
        const uint32_t c = UneClasse();
        TypeClasse classe;
        B->XiClasse()->LireArticle(c, classe);
        classe.NumeroProfPrincipal = AP1;
        classe.NumeroProfPrincipal2 = AP2;
        B->XiClasse()->ModifierArticleSansControle(c, classe);
        return c;
    }
};

TEST_F(EquipesPedagogiques, MainTeachersOfAClassWithoutCourses) {
    struct Cas {
        uint32_t P1, P2;
        std::vector<uint32_t> Attendus;
    } cas[] = {{0, 0, {}}, {101, 0, {101}}, {0, 102, {102}}, {102, 101, {101, 102}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.P1 << " " << c.P2);
        const uint32_t classe = ClasseAvecPrincipaux(c.P1, c.P2);
        EXPECT_EQ(Equipe(Classe, classe, true, false), c.Attendus);
        EXPECT_TRUE(Equipe(Classe, classe, false, false).empty());
    }
}

TEST_F(EquipesPedagogiques, CoursesServicesAndWeeks) {
    const uint32_t classe = UneClasse(), partie = Partie(classe);
    // A course of the class and of its part: its weeks count once in the teacher's duration.
    const uint32_t cours = UnCours(PlaceCours(0, 2), 2, Semaines(1, 10), 5);
    LienRessource(cours, Classe, classe);
    LienRessource(cours, PartieDivision, partie);
    LienRessource(cours, Professeur, 101);
    TListeMatiereDureeParRessource parClasse, parClasseEtPartie;
    EXPECT_EQ(Equipe(Classe, classe, false, false, {EnseignementNormal}, &parClasse), std::vector<uint32_t>{101});
    EXPECT_EQ(Equipe(Classe, classe, false, true, {EnseignementNormal}, &parClasseEtPartie),
              std::vector<uint32_t>{101});
    EXPECT_GT(double(parClasse.DureePourLaRessource(101)), 0);
    EXPECT_EQ(double(parClasseEtPartie.DureePourLaRessource(101)), double(parClasse.DureePourLaRessource(101)));

    // A cancelled course whose weeks are all cancelled for an absence leaves its teacher out.
    const uint32_t annule = UnCours(PlaceCours(1, 2), 1, Semaines(3, 4), 6, EnseignementAnnule);
    LienRessource(annule, Classe, classe);
    LienRessource(annule, Professeur, 102);
    TListeMatiereDureeParRessource durees;
    EXPECT_EQ(Equipe(Classe, classe, false, false, {EnseignementAnnule}, &durees), std::vector<uint32_t>{102});
    TypeAnnulationCours a{};
    a.NumeroCours = annule;
    a.GenreCauseAnnulation = cacAbsence;
    a.NumeroCauseAnnulation = 1;
    a.DomaineAnnulation = Semaines(3, 4);
    Inserer(B->XiAnnulationCours(), a);
    EXPECT_TRUE(Equipe(Classe, classe, false, false, {EnseignementAnnule}, &durees).empty());
    // Without the weeks, every teacher of the courses counts.
    EXPECT_EQ(Equipe(Classe, classe, false, false, {EnseignementAnnule}), std::vector<uint32_t>{102});

    // A teacher only present through a service of a group containing the part.
    TypeGroupe g;
    B->XiGroupe()->InitialiserArticle(&g);
    g.NomTlx = g.NomVarenta = u"G";
    const uint32_t groupe = Inserer(B->XiGroupe(), g);
    TypeRelationGroupeComposante composante{};
    composante.NumeroGroupe = groupe;
    composante.GenreComposante = PartieDivision;
    composante.NumeroComposante = partie;
    Inserer(B->XiRelationGroupeComposante(), composante);
    TypeService s;
    B->XiService()->InitialiserArticle(&s);
    s.GenreService = GS_Matiere;
    s.NumeroMatiere = 7;
    s.NumeroProfesseur = 103;
    s.NumeroGroupe = groupe;
    Inserer(B->XiService(), s);
    EXPECT_EQ(Equipe(PartieDivision, partie, false, false), (std::vector<uint32_t>{101, 103}));
}

} // namespace
