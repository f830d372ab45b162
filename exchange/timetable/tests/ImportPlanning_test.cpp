// The planning import on a text file into a served school base: a line per subject and teacher,
// a cell per sequence of the grid; cells sharing a class at one sequence make one course with
// several teachers, identical cells on consecutive sequences one longer course, each created and
// placed through the course service; a course its division leaves simple is handed back to it.

#include "exchange/timetable/ImportPlanning.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/complexcourses/UtilitaireBrv_PrecisionCoursComplexe.h"
#include "engine/complexcourses/WinRepartitionCoursComplexe.h"
#include "exchange/timetable/ChampImportGrilleTlx.h"
#include "exchange/timetable/UtilitaireImport.h"
#include "exchange/timetable/tests/ImportTlxEssai.h"
#include "queries/cours/RequetesCours.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>

namespace {

class ImportPlanning : public import_tlx_essai::TImportTlxEssai {
protected:
    // Columns: subject, teacher, then the cells of the first two sequences of the first two days.
    int32_t ImporterPlanning(const std::string& ATexte) {
        return Importer<TImportPlanning>(
            ATexte, u"Planning",
            [&](TImportPlanning& I) {
                std::vector<TChampImport*> colonnes{I.FMat, I.FProf};
                Jours.clear();
                for (TChampImportGrilleTlx* c : I.FGrille)
                    if (Jours.size() < 2 && std::find(Jours.begin(), Jours.end(), c->FNumeroJour) == Jours.end())
                        Jours.push_back(c->FNumeroJour);
                for (uint32_t jour : Jours)
                    for (uint32_t sequence : {1u, 2u}) {
                        const auto champ = std::find_if(I.FGrille.begin(), I.FGrille.end(), [&](TChampImportGrilleTlx* c) {
                            return c->FNumeroJour == jour && c->FNumeroSequence == sequence;
                        });
                        colonnes.push_back(champ == I.FGrille.end() ? nullptr : *champ);
                    }
                return colonnes;
            },
            u';');
    }
    std::vector<uint32_t> ProfesseursDuCours(uint32_t ACours) { return RessourcesDuCours(ACours, Professeur); }
    std::vector<uint32_t> RessourcesDuCours(uint32_t ACours, TypeGenreRessource AGenre) {
        std::vector<uint32_t> ressources;
        TXiRelationCoursRessource* liens = B.Base()->XiRelationCoursRessource();
        for (uint32_t r : liens->NumerosRelationsDuCoursParGenre(ACours, AGenre))
            ressources.push_back(liens->GetArticle(r, 2)->Contenu().NumeroRessource);
        std::sort(ressources.begin(), ressources.end());
        return ressources;
    }
    // The first two days of the grid's fields.
    std::vector<uint32_t> Jours;
};

TEST_F(ImportPlanning, LesChampsDeLaGrille) {
    auto cree = TImportExport::Creer<TImportPlanning>();
    TImportPlanning& import = *cree;
    TParametresGrille* grille = B.Base()->ParametresGrille();
    ASSERT_GT(import.GetNbChampsGrille(), 0);
    const TChampImportGrilleTlx* premier = import.GetChampGrille(0);
    EXPECT_EQ(premier->FNumeroSequence, 1u);
    EXPECT_EQ(premier->FNumeroPlace, 0u);
    EXPECT_TRUE(premier->Nom().starts_with(u"J_"));
    EXPECT_EQ(import.GetChampGrille(import.GetNbChampsGrille()), nullptr);
    int32_t debut = -1, fin = -1;
    import.GetIndiceDebutFinJour(import.GetChampGrille(1), debut, fin);
    EXPECT_EQ(debut, 0);
    EXPECT_EQ(fin + 1, int32_t(grille->SequencesParJour())) << "a first day without a free half-day";
}

TEST_F(ImportPlanning, DemiJourneesLibresEtPauseDeMidi) {
    TParametresGrille* grille = B.Base()->ParametresGrille();
    const uint32_t pps = grille->PlacesParSequence();
    ASSERT_GE(grille->SequencesParJour(), 7u);
    // The lunch break over sequences 5 and 6; Wednesday afternoon free; a day wholly free.
    TypeDemiPension pause = grille->DemiPension();
    pause.FDebutDemiPension = 4 * pps;
    pause.FFinDemiPension = 6 * pps;
    grille->ChargerDemiPension(pause);
    uint32_t mercredi = 7, libre = 7;
    for (uint32_t d = 0; d < 7; ++d) {
        if (!grille->JoursOuvres()[d]) continue;
        if (grille->JourGrilleEnJourSemaine(d) == 4) mercredi = d;
        else if (libre == 7) libre = d;
    }
    ASSERT_LT(mercredi, 7u);
    ASSERT_LT(libre, 7u);
    TypeDemiJoursLibres libres = grille->JoursLibres();
    libres[ApresMidi][grille->NombreJoursOuvresParmi(mercredi)] = true;
    libres[Matin][grille->NombreJoursOuvresParmi(libre)] = true;
    libres[ApresMidi][grille->NombreJoursOuvresParmi(libre)] = true;
    grille->ChargerJoursLibres(libres);

    auto import = TImportExport::Creer<TImportPlanning>();
    std::vector<String> noms;
    std::vector<TypesGrilleDemiPension> pauses;
    for (TChampImportGrilleTlx* c : import->FGrille) {
        EXPECT_NE(c->FNumeroJour, libre) << "a day wholly free has no field";
        if (c->FNumeroJour != mercredi) continue;
        noms.push_back(c->Nom());
        pauses.push_back(c->FDemiPension);
        EXPECT_EQ(c->FNumeroPlace, (c->FNumeroSequence - 1) * pps);
    }
    EXPECT_EQ(noms, (std::vector<String>{u"J_ME1", u"J_ME2", u"J_ME3", u"J_ME4", u"J_ME5", u"J_ME6"}));
    ASSERT_EQ(pauses.size(), 6u);
    EXPECT_TRUE(pauses[3].Empty());
    EXPECT_EQ(pauses[4], (TypesGrilleDemiPension{GDP_DemiPension, GDP_DebutDemiPension}));
    EXPECT_EQ(pauses[5], (TypesGrilleDemiPension{GDP_DemiPension, GDP_FinDemiPension}));
}

TEST_F(ImportPlanning, UneClassePartageeEtDesSequencesConsecutives) {
    TParametresGrille* grille = B.Base()->ParametresGrille();
    const uint32_t pps = grille->PlacesParSequence();
    TXiCours* cours = B.Base()->XiCours();
    const uint32_t avant = cours->NombreArticles();
    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);

    // Two teachers of two subjects with 6A at the first sequence of the first day: one course
    // with both, its subject "not designated". A third teaching 5B at the first two sequences of
    // the second day: one course two sequences long.
    EXPECT_EQ(ImporterPlanning("Maths;DUPONT Marc;6A;;;\r\n"
                               "Physique;MARTIN Léa;6A;;;\r\n"
                               "Histoire;PETIT Ana;;;5B;5B\r\n"),
              3);
    ASSERT_EQ(Jours.size(), 2u);
    ASSERT_EQ(cours->NombreArticles(), avant + 2);
    std::vector<uint32_t> nouveaux;
    for (uint32_t n : *cours)
        nouveaux.push_back(n);
    std::sort(nouveaux.begin(), nouveaux.end());
    ASSERT_GE(nouveaux.size(), 2u);
    const uint32_t partage = nouveaux[nouveaux.size() - 2];
    const uint32_t long_ = nouveaux.back();
    EXPECT_EQ(ProfesseursDuCours(partage).size(), 2u);
    TXiMatiere* matieres = B.Base()->XiMatiere();
    EXPECT_EQ(matieres->GetArticle(cours->GetArticle(partage, 2)->Contenu().NumeroMatiere, 2)->Contenu().Libelle,
              u"Matière non désignée");
    EXPECT_EQ(cours->GetArticle(partage, 2)->Contenu().Duree, pps);
    EXPECT_EQ(cours->GetArticle(partage, 2)->Contenu().Place, Jours[0] * grille->PlacesParJour());
    EXPECT_EQ(cours->GetArticle(long_, 2)->Contenu().Duree, 2 * pps);
    EXPECT_EQ(cours->GetArticle(long_, 2)->Contenu().Place, Jours[1] * grille->PlacesParJour());
    EXPECT_EQ(ProfesseursDuCours(long_).size(), 1u);
    const uint32_t cinquiemeB = B.Base()->XiClasse()->ChercherParNom(u"5B");
    ASSERT_NE(cinquiemeB, 0u);
    EXPECT_TRUE(B.Base()->XiClasse()->GetArticle(cinquiemeB, 2)->Contenu().EstExtrait) << "a class the import made";
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; }));
    std::unique_ptr<TRapportDetaille> relu = RapportStocke(u"Planning");
    ASSERT_TRUE(relu);
    // The courses are recorded on the lines that began them: the second line's joined the first's.
    EXPECT_EQ(relu->GetNombrePourTypeLigne(tlrCreation), 2);
}

// A subject the planning names by its label alone takes its first six characters in capitals as
// code: an accented letter too, and a character beyond the first plane kept whole.
TEST_F(ImportPlanning, LeCodeDUneMatiereCreeeEstSonDebutEnCapitales) {
    EXPECT_EQ(ImporterPlanning("éducation musicale;DUPONT Marc;6A;;;\r\n"
                               "Arts \xF0\x9F\x8E\xA8 plastiques;MARTIN Léa;;6B;;\r\n"),
              2);
    TXiMatiere* matieres = B.Base()->XiMatiere();
    const auto code = [&](const String& ALibelle, const String& ACode) {
        const uint32_t numero = matieres->ChercherParLibelleEtCode(ALibelle, ACode);
        return numero ? ToUtf8(matieres->GetArticle(numero, 2)->Contenu().Code) : std::string("none");
    };
    EXPECT_EQ(code(u"éducation musicale", u"ÉDUCAT"), "ÉDUCAT");
    EXPECT_EQ(code(u"Arts \U0001F3A8 plastiques", u"ARTS \U0001F3A8"), "ARTS \xF0\x9F\x8E\xA8");
    EXPECT_EQ(TUtilitaireImport::CodeDepuisLibelle(u"Musiq\U0001D11Eue"), u"MUSIQ\U0001D11E");
    EXPECT_EQ(TUtilitaireImport::CodeDepuisLibelle(u"œuvres"), u"ŒUVRES");
}

// A school that does not work on Monday: a cell of Tuesday, the first working day, is placed on
// the week's first day of places, not on the second (Wednesday's).
TEST_F(ImportPlanning, UnJourNonOuvreAvantLaCelluleNeDecalePasLeCours) {
    TParametresGrille* grille = B.Base()->ParametresGrille();
    ASSERT_EQ(grille->JourGrilleEnJourSemaine(0), 2u) << "the grid starts on Monday";
    TypeJoursOuvres jours = grille->JoursOuvres();
    ASSERT_TRUE(jours[1] && jours[2]);
    jours[0] = false;
    grille->ChargerJoursOuvres(jours);
    TXiCours* cours = B.Base()->XiCours();
    std::vector<uint32_t> avant;
    for (uint32_t n : *cours) avant.push_back(n);
    std::sort(avant.begin(), avant.end());

    ASSERT_EQ(ImporterPlanning("Histoire;PETIT Ana;;;5B;\r\n"), 1);
    ASSERT_EQ(Jours, (std::vector<uint32_t>{1, 2})) << "Tuesday and Wednesday";
    std::vector<uint32_t> nouveaux;
    for (uint32_t n : *cours)
        if (!std::binary_search(avant.begin(), avant.end(), n)) nouveaux.push_back(n);
    ASSERT_EQ(nouveaux.size(), 1u);
    EXPECT_EQ(cours->GetArticle(nouveaux[0], 2)->Contenu().Place, grille->PlacesParJour()) << "Wednesday, rank 1";
}

// Two teachers meet at one sequence through 6A, the second also teaching 5B then: one course of
// both classes made complex, so that each teacher keeps only the classes of his own cells.
TEST_F(ImportPlanning, UnCoursDeDeuxCellulesDevientComplexe) {
    TXiCours* cours = B.Base()->XiCours();
    std::vector<uint32_t> avant;
    for (uint32_t n : *cours) avant.push_back(n);
    std::sort(avant.begin(), avant.end());

    ASSERT_EQ(ImporterPlanning("Maths;DUPONT Marc;6A;;;\r\n"
                               "Maths;MARTIN Léa;6A,5B;;;\r\n"),
              2);
    uint32_t pere = 0;
    for (uint32_t n : *cours)
        if (!std::binary_search(avant.begin(), avant.end(), n) && cours->EstCoursPere(n)) pere = n;
    ASSERT_NE(pere, 0u) << "the course gathering both cells is distributed";
    EXPECT_EQ(ProfesseursDuCours(pere).size(), 2u);
    std::vector<uint32_t> fils = cours->NumerosCoursFils(pere);
    ASSERT_EQ(fils.size(), 2u);
    // Teachers are created in line order: the first child is the teacher of 6A alone.
    std::sort(fils.begin(), fils.end(), [&](uint32_t a, uint32_t b) {
        return ProfesseursDuCours(a) < ProfesseursDuCours(b);
    });
    const uint32_t cinquiemeB = B.Base()->XiClasse()->ChercherParNom(u"5B");
    EXPECT_EQ(RessourcesDuCours(fils[0], Classe), std::vector<uint32_t>{});
    EXPECT_EQ(RessourcesDuCours(fils[1], Classe), std::vector<uint32_t>{cinquiemeB});
    for (uint32_t f : fils) {
        EXPECT_EQ(ProfesseursDuCours(f).size(), 1u);
        EXPECT_EQ(RessourcesDuCours(f, PartieDivision).size(), 1u) << "each takes a part of 6A";
    }
}

// A course that the division of complex courses leaves simple is handed back to the course
// service (its real distribution mode back to none), which keeps its permutability up to date:
// a flag gone stale is written again, in a commit the other client receives; a division that
// generates nothing leaves the course alone.
TEST_F(ImportPlanning, UnCoursQueLaRepartitionLaisseSimpleRevientAuServiceDesCours) {
    TXiCours* cours = B.Base()->XiCours();
    std::vector<uint32_t> avant;
    for (uint32_t n : *cours) avant.push_back(n);
    std::sort(avant.begin(), avant.end());
    ASSERT_EQ(ImporterPlanning("Maths;DUPONT Marc;6A;;;\r\n"), 1);
    uint32_t simple = 0;
    for (uint32_t n : *cours)
        if (!std::binary_search(avant.begin(), avant.end(), n)) simple = n;
    ASSERT_NE(simple, 0u);
    TypeCours c;
    cours->LireArticle(simple, c);
    ASSERT_EQ(c.Parente, CoursSimple);
    const bool permutable = B.Base()->RequetesCours()->RaisonCoursNonPermutable(simple, c.DomainePotentiel) == 0;
    ASSERT_EQ(c.InfosCours.Contains(0), permutable);
    // The flag made stale behind the services' back.
    if (permutable)
        c.InfosCours.Exclude(0);
    else
        c.InfosCours.Include(0);
    cours->ModifierArticleSansControle(simple, c);
    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);

    TPrecisionsCoursComplexe precisions(B.Base(), simple, CDomainePlein, nullptr);
    precisions.AffecterPrecisionsParDefaut();
    // No distribution runs in no mode; without generation the course is left as it is.
    EXPECT_EQ(TRepartiteurCoursComplexe::RepartirEtGenererSeances(&precisions, rModeRepartitionQuelconque, false,
                                                                  false),
              rRepartitionImpossibleModeInterdit);
    EXPECT_NE(cours->GetArticle(simple, 2)->Contenu().InfosCours.Contains(0), permutable);
    EXPECT_EQ(TRepartiteurCoursComplexe::RepartirEtGenererSeances(&precisions, rModeRepartitionQuelconque, true,
                                                                  false),
              rRepartitionImpossibleModeInterdit);
    EXPECT_EQ(cours->GetArticle(simple, 2)->Contenu().Parente, CoursSimple);
    EXPECT_EQ(cours->GetArticle(simple, 2)->Contenu().InfosCours.Contains(0), permutable);
    EXPECT_EQ(cours->GetArticle(simple, 2)->Contenu().ModeRepartitionReel, TypeModeRepartition::Aucun);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; }));
}

} // namespace
