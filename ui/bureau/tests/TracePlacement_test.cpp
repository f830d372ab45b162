// A placement run of the engine, as a user's "place all" runs it (each course left evaluated for
// urgency, the most urgent put at its best place), after the traces were chosen in the trace
// window: the trace file holds the kinds ticked there, restricted to the courses typed in their
// conditions, and nothing of the kinds left unticked.

#include "engine/evaluation/WinEvaluation.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/placement/PlacementCours.h"
#include "engine/tests/FamillesContraintesEssai.h"
#include "engine/tests/ServicesPlacementEssai.h"
#include "foundation/product/OptionsLibrairies.h"
#include "ui/bureau/tests/PiloteBureau.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The trace file's UTF-16LE lines as UTF-8.
std::vector<std::string> LignesTracePlacement(const std::string& AFichier) {
    std::ifstream f(AFichier, std::ios::binary);
    const std::string octets{std::istreambuf_iterator<char>(f), {}};
    String texte;
    for (size_t i = 0; i + 1 < octets.size(); i += 2) texte += char16_t(uint8_t(octets[i]) | (uint8_t(octets[i + 1]) << 8));
    std::vector<std::string> lignes;
    for (size_t debut = 0, fin; debut < texte.size(); debut = fin + 2) {
        fin = texte.find(u"\r\n", debut);
        if (fin == String::npos) break;
        lignes.push_back(ToUtf8(texte.substr(debut, fin - debut)));
    }
    return lignes;
}

class TracePlacementBureau : public FamillesContraintesEssai {
protected:
    void SetUp() override {
        FamillesContraintesEssai::SetUp();
        CreerCompteursVerrouillagesEssai(B);
        TypeReglageModele r;
        r.Jours = 5;
        r.PlacesParJour = 6;
        r.DemiPension.FActivation = false;
        AppliquerReglage(r);
        B->ParametresGrille()->ChargerJoursLibres(TypeDemiJoursLibres{});
        LibererTracesCalcul();
        Actif = OptionsLibrairies.trace.actif;
        OptionsLibrairies.trace.actif = true;
        Dossier = fs::temp_directory_path() / ("trace-placement-" + std::to_string(::getpid()));
        fs::create_directories(Dossier);
    }
    void TearDown() override {
        LibererTracesCalcul();
        OptionsLibrairies.trace.actif = Actif;
        std::error_code e;
        fs::remove_all(Dossier, e);
        G_ValeursPlaces.reset();
        FamillesContraintesEssai::TearDown();
    }

    // A class and a teacher with three courses to place.
    void Construire() {
        const uint32_t classe = UneClasse(), prof = Prof();
        for (int i = 0; i < 3; ++i) {
            const uint32_t c = UnCours(CoursSimple, 0, 0, 1 + uint32_t(i == 1));
            ModifierCours(c, [](TypeCours& x) { x.Etat = APoser; });
            Lien(c, Classe, classe);
            Lien(c, Professeur, prof);
            Cours.push_back(c);
        }
        CalculerParametresEvaluation(*B);
        CreerJeuDeContraintesCours(G_JeuDeContraintesCours, Info, false);
    }
    bool EstPose(uint32_t ACours) const {
        TypeCours c;
        B->XiCours()->LireArticle(ACours, c);
        return c.Etat == Pose || c.Etat == Impose;
    }
    // The "place all" loop over the courses; the number placed.
    int PlacerTout() {
        int poses = 0;
        for (size_t tour = 0; tour < Cours.size(); ++tour) {
            uint32_t choisi = 0;
            TypeEvaluationUrgence meilleure;
            for (uint32_t c : Cours) {
                if (EstPose(c)) continue;
                TypeEvaluationUrgence e;
                EvaluerUrgenceCoursParDefaut(c, CDomainePlein, e);
                if (choisi == 0 || e.NonUrgence < meilleure.NonUrgence) {
                    choisi = c;
                    meilleure = e;
                }
            }
            if (choisi == 0 || meilleure.NombrePlacesPossibles == 0) break;
            TypeResultatPlacement r;
            PlacerCours(B, choisi, meilleure.MeilleurePlace, r, {}, CDomaineVide, 0, meilleure.DomaineRetenu,
                        meilleure.MeilleureSemaine);
            poses += EstPose(choisi);
        }
        return poses;
    }

    TServicesPlacementEssai Services;
    std::vector<uint32_t> Cours;
    fs::path Dossier;
    bool Actif = false;
};

} // namespace

TEST_F(TracePlacementBureau, ThePlacementWritesOnlyTheTracesChosenInTheWindow) {
    Construire();
    const uint32_t suivi = Cours[1];
    TraceCalculEssai(Dossier.string(), [&](TPiloteTraceCalcul& P) {
        P.Cocher(tcPoserCoursCourant, true);
        P.Selectionner(tcPoserCoursCourant);
        EXPECT_EQ(P.MemosVisibles(), (std::vector<int>{ctcTestCours, ctcTestPlace})) << "its conditions";
        P.Saisir(ctcTestCours, std::to_string(suivi));
        EXPECT_EQ(P.Cochees(), std::vector<int>{tcPoserCoursCourant});
    });
    EXPECT_EQ(PlacerTout(), 3) << "every course placed";
    const std::vector<std::string> lignes = LignesTracePlacement((Dossier / "TraceC.txt").string());
    ASSERT_FALSE(lignes.empty()) << "the course followed was placed";
    const std::string pose = "<pose cours " + std::to_string(suivi) + " ";
    for (const std::string& l : lignes) EXPECT_TRUE(l.starts_with(pose)) << "only the course typed, only the pose: " << l;

    // The urgency ticked as well, the pose unticked: the next run writes the evaluations alone.
    for (uint32_t c : Cours) ModifierCours(c, [](TypeCours& x) { x.Etat = APoser; });
    TraceCalculEssai(Dossier.string(), [&](TPiloteTraceCalcul& P) {
        P.Cocher(tcPoserCoursCourant, false);
        P.Cocher(tcEvaluationUrgence, true);
        EXPECT_EQ(P.Cochees(), std::vector<int>{tcEvaluationUrgence});
    });
    EXPECT_EQ(PlacerTout(), 3);
    size_t urgences = 0;
    for (const std::string& l : LignesTracePlacement((Dossier / "TraceC.txt").string())) {
        EXPECT_EQ(l.find("<pose cours"), std::string::npos) << l;
        urgences += l.starts_with("+++ Evaluation urgences cours ");
    }
    EXPECT_GE(urgences, 3u) << "each course evaluated before it was placed";
}
