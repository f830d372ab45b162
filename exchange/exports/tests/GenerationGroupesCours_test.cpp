// The courses' groups generated before an export, in a school base served by the data server: a
// course of two classes receives the group made of exactly those classes through the course
// service while the tables are written inside a simulation transaction; once it is cancelled the
// base, its journal and a logged-in client have seen nothing.

#include "exchange/exports/EnsembleTablesVarenta.h"
#include "exchange/exports/ExportCharlemagne.h"
#include "exchange/exports/GenerationGroupesCours.h"
#include "exchange/exports/tests/GenerationGroupesEssai.h"
#include "foundation/objects/Progression.h"
#include "host/Patience.h"

#include <fstream>
#include <iterator>

using GenerationGroupesCours = essai_generation_groupes::TGenerationGroupesEssai;

TEST_F(GenerationGroupesCours, TheExportedCourseHasItsGroupAndTheServedBaseSeesNothing) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    size_t vues = 0;
    essai_serveur::TClientServeurEssai& temoin = Temoin(vues);
    const uintmax_t taille = TailleBase();
    ASSERT_EQ(NombreGroupes(), 0u);

    ComPtr<ITransactionBase> simulation;
    B.Base()->DebuterTransaction(true, simulation);
    ComPtr<ICollectionFluxImportExport> collection;
    ConstruireTablesVarenta(false, 0, TSEP_Aucun, collection, nullptr, EncodeDate(2025, 1, 15));
    // Inside the run the course holds the group over its weeks.
    EXPECT_EQ(NombreGroupes(), 1u);
    simulation->Annuler();
    ASSERT_TRUE(collection);

    const std::string liens = Lire(*collection, u"TLX_RELATIONCOURS.DBF");
    const std::string lienGroupe = "|RESSOURCE=" + std::to_string(Ident(B.Base()->XiGroupe(), G)) +
                                   "|GENRE=Groupe|COURS=" + std::to_string(Ident(B.Base()->XiCours(), Cours)) + "|";
    EXPECT_NE(liens.find(lienGroupe), std::string::npos) << liens;
    // The group's head count is the engine's: the sum of its two classes; the group is named as the
    // staff-and-services export would send it.
    const std::string groupes = Lire(*collection, u"TLX_GROUPE.DBF");
    EXPECT_NE(groupes.find("|NOM=2A2B|NOMSTS=2A2B|EFFECTIF=58|"), std::string::npos) << groupes;

    EXPECT_EQ(NombreGroupes(), 0u);
    EXPECT_EQ(TailleBase(), taille);
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(temoin), vues);
}

// A course already served by its group, and a course of one class that no group is made of, keep
// what they have.
TEST_F(GenerationGroupesCours, ACourseWithoutAMatchingGroupKeepsItsResources) {
    TBaseXiBrv* b = B.Base();
    const uint32_t seule[] = {A};
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 40);
    const uint32_t cours2A = ServiceBaseCourante<IServiceCours>()->CreerCoursSimple(
        SemaineAB, semaines.FSemaines, 2, b->XiMatiere()->TousLesNumeros().front(), seule, ::Classe, 0, false, 0);
    ASSERT_NE(cours2A, 0u);
    ComPtr<ITransactionBase> simulation;
    b->DebuterTransaction(true, simulation);
    GenererGroupesDesCours(false, true, 0);
    EXPECT_EQ(NombreGroupes(), 1u);
    EXPECT_EQ(b->XiRelationCoursRessource()->NombreRessourcesDuCoursParGenreSurDomaine(cours2A, Groupe, CDomainePlein),
              0u);
    // Run again, the course served by its one group is left as it is.
    GenererGroupesDesCours(false, true, 0);
    EXPECT_EQ(NombreGroupes(), 1u);
    simulation->Annuler();
    EXPECT_EQ(NombreGroupes(), 0u);
}

// A substitution course of both classes receives the group, through the substitute service
// (which may carry it on a substitute of its own), only when substitutions are asked for.
TEST_F(GenerationGroupesCours, ASubstitutionCourseReceivesItsGroupOnlyWhenAskedFor) {
    TBaseXiBrv* b = B.Base();
    const uint32_t classes[] = {A, Bb};
    const uint32_t substitut = CreerCours(classes, ::Classe);
    Changer(substitut, [](TypeCours& c) {
        c.StatutCours = EnseignementRemplacement;
        c.Etat = Pose;
        c.Place = 0;
    });
    // The group's links held by substitution courses.
    const auto groupesDesSubstitutions = [&] {
        uint32_t n = 0;
        for (uint32_t c : b->XiCours()->NumerosCoursDuStatut(EnseignementRemplacement)) n += NombreGroupes(c);
        return n;
    };
    ComPtr<ITransactionBase> simulation;
    b->DebuterTransaction(true, simulation);
    GenererGroupesDesCours(false, false, 0);
    EXPECT_EQ(groupesDesSubstitutions(), 0u);
    EXPECT_EQ(NombreGroupes(), 1u);
    GenererGroupesDesCours(false, true, 0);
    EXPECT_EQ(groupesDesSubstitutions(), 1u);
    EXPECT_EQ(NombreGroupes(), 1u);
    simulation->Annuler();
    EXPECT_EQ(groupesDesSubstitutions(), 0u);
    EXPECT_EQ(b->XiCours()->NumerosCoursDuStatut(EnseignementRemplacement), std::vector<uint32_t>{substitut});
}

// Only the sessions in the weeks worked on and not in co-teaching receive their group.
TEST_F(GenerationGroupesCours, TheSessionsInTheirWeeksReceiveTheirGroup) {
    struct TCas {
        const char* Nom;
        bool DansDomaine;
        bool CoEnseignement;
        uint32_t Groupes;
    };
    const TCas cas[] = {
        {"a session in its weeks", true, false, 1},
        {"a session outside the weeks", false, false, 0},
        {"a session in co-teaching", true, true, 0},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        uint32_t fils = 0;
        PereEtFils(fils);
        RelationDirecte(fils, ::Classe, A);
        RelationDirecte(fils, ::Classe, Bb);
        Changer(fils, [&](TypeCours& k) {
            k.DansDomaine = c.DansDomaine;
            k.CoEnseignement = c.CoEnseignement;
        });
        ComPtr<ITransactionBase> simulation;
        B.Base()->DebuterTransaction(true, simulation);
        GenererGroupesDesCoursFils(0);
        EXPECT_EQ(NombreGroupes(fils), c.Groupes);
        EXPECT_EQ(NombreGroupes(), 0u) << "a course that is not a session is not touched";
        simulation->Annuler();
        EXPECT_EQ(NombreGroupes(fils), 0u);
    }
}

namespace {

// The wait window of a run, its titles noted in order.
std::vector<String>* g_titres = nullptr;

class TPatienceNotee : public TObjetInterfacable, public virtual IProgression {
public:
    TPatienceNotee() : TObjetInterfacable(true) {}
    void Demarrer() override { g_titres->push_back(u"<demarrer>"); }
    void Arreter() override { g_titres->push_back(u"<arreter>"); }
    void SetTitre(const String& ATitre) override { g_titres->push_back(ATitre); }
    void Avancer(int32_t) override {}
    void SetMaximum(int32_t) override {}
};

ComPtr<IProgression> CreerPatienceNotee(const String& AMessage) {
    g_titres->push_back(AMessage);
    return ComPtr<IProgression>(new TPatienceNotee);
}

} // namespace

// The school-management text file of the year: the placed course of both classes goes out under
// their group, one line per class, with the group's letter; the wait window names each step; the
// base keeps its own links.
TEST_F(GenerationGroupesCours, TheTimetableTextFileSendsTheCourseUnderItsGroup) {
    const uint32_t prof = Professeur(u"Martin");
    AjouterRessource(Cours, ::Professeur, prof);
    Placer(Cours);
    essai_tables_export::TDossierEssai dossier("tlx-charlemagne-groupes-");
    const std::string chemin = (dossier.Chemin() / "emploi.txt").string();
    std::vector<String> titres;
    g_titres = &titres;
    InstallerCreationPatience(&CreerPatienceNotee);
    const bool ecrit = ExporterCharlemagne(B.Base(), FromUtf8(chemin), 0);
    InstallerCreationPatience(nullptr);
    g_titres = nullptr;
    ASSERT_TRUE(ecrit);

    std::ifstream fichier(chemin, std::ios::binary);
    const std::string texte{std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
    const std::string groupe = std::to_string(Ident(B.Base()->XiGroupe(), G));
    const std::string prof_ = std::to_string(Ident(B.Base()->XiProfesseur(), prof));
    const size_t cours = texte.find("COURS\t");
    ASSERT_NE(cours, std::string::npos) << texte;
    // The group's lines, one per class it is made of, then the course's own classes.
    const std::string matiere = std::to_string(Ident(B.Base()->XiMatiere(), Lu(Cours).NumeroMatiere));
    std::string attendu = "COURS\t4\r\n";
    for (const std::string& g : {groupe, std::string()})
        for (uint32_t classe : {A, Bb})
            attendu += std::to_string(Ident(B.Base()->XiClasse(), classe)) + "\t\tLu\t0800\t0900\t" + prof_ + "\t" + g +
                       "\t\t" + matiere + "\t\tG\r\n";
    EXPECT_EQ(texte.substr(cours), attendu) << texte;
    EXPECT_NE(texte.find("\r\nGROUPE\t1\r\n" + groupe + "\t2A2B\r\n"), std::string::npos) << texte;
    EXPECT_EQ(NombreGroupes(), 0u);

    const String titre = u"Génération de la base Charlemagne en cours...";
    const auto etape = [&](const char16_t* AEtape) { return titre + u"\r\n" + AEtape; };
    EXPECT_EQ(titres, (std::vector<String>{titre, u"<demarrer>", etape(u"Préparation des données ..."),
                                           etape(u"Export des professeurs ..."), etape(u"Export des classes ..."),
                                           etape(u"Export des groupes ..."), etape(u"Export des parties ..."),
                                           etape(u"Export des matières ..."),
                                           etape(u"Export des données établissement ..."),
                                           etape(u"Export des cours ..."), etape(u"Finalisation ..."),
                                           u"<arreter>"}));
}
