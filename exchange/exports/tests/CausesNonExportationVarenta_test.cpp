// Which courses the marks product cannot take as they stand, and why: the diagnostic of one
// course, then an export of a served base where each course's reasons and export status reach
// the courses table while nothing stays in the base, its journal or a logged-in client.

#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "exchange/exports/DiagnosticCoursVarenta.h"
#include "exchange/exports/ExportCharlemagne.h"
#include "exchange/exports/ExportationVarenta.h"
#include "exchange/exports/TablesEmploiDuTempsVarenta.h"
#include "exchange/exports/tests/GenerationGroupesEssai.h"
#include "tables/common/PartenairesENT.h"
#include "transport/tests/FluxCrypteEssai.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class CausesNonExportation : public essai_generation_groupes::TGenerationGroupesEssai {
protected:
    void SetUp() override {
        TGenerationGroupesEssai::SetUp();
        Dupont = Professeur(u"Dupont");
        Martin = Professeur(u"Martin");
        AjouterRessource(Cours, ::Professeur, Dupont);
        Placer(Cours);
    }
    uint32_t CoursDe2A() {
        const uint32_t classe[] = {A};
        return CreerCours(classe, ::Classe);
    }
    uint32_t Dupont = 0, Martin = 0;
};

using I = TypeInfosComplementairesVarenta;

TEST_F(CausesNonExportation, TheDiagnosticOfOneCourse) {
    const uint32_t sansProf = CoursDe2A();
    Placer(sansProf);
    const uint32_t profs[] = {Dupont};
    const uint32_t sansEleves = CreerCours(profs, ::Professeur);
    Placer(sansEleves);
    const uint32_t nonPlace = CoursDe2A();
    AjouterRessource(nonPlace, ::Professeur, Dupont);
    const uint32_t nonPlaceTlx = CoursDe2A();
    AjouterRessource(nonPlaceTlx, ::Professeur, Dupont);
    Changer(nonPlaceTlx, [](TypeCours& c) { c.StatusExportationVarenta = SVA_ExporterTlx; });
    const uint32_t annule = CoursDe2A();
    Changer(annule, [](TypeCours& c) { c.StatutCours = EnseignementAnnule; });
    const uint32_t deuxProfs = CoursDe2A();
    AjouterRessource(deuxProfs, ::Professeur, Dupont);
    AjouterRessource(deuxProfs, ::Professeur, Martin);
    Placer(deuxProfs);
    const uint32_t coEnseignement = CoursDe2A();
    AjouterRessource(coEnseignement, ::Professeur, Dupont);
    AjouterRessource(coEnseignement, ::Professeur, Martin);
    Changer(coEnseignement, [](TypeCours& c) {
        c.Etat = Impose;
        c.Place = 0;
        c.CoEnseignement = true;
    });
    uint32_t fils = 0;
    const uint32_t pere = PereEtFils(fils);
    uint32_t pereSansFils = 0;
    const uint32_t orphelin = PereEtFils(pereSansFils);
    Changer(pereSansFils, [](TypeCours& c) { c.StatutCours = EnseignementAnnule; });

    struct TCas {
        const char* Nom;
        uint32_t Cours;
        I Attendu;
    };
    const TCas cas[] = {
        {"placed, with pupils and a teacher", Cours, I{}},
        {"without teacher", sansProf, I{TICP_NonExportable_SansProfesseur}},
        {"without pupils", sansEleves, I{TICP_NonExportable_SansEleves}},
        {"not placed, marking wanted", nonPlace, I{TICP_NonExportable_NonPlaceExportService}},
        {"not placed, timetable only", nonPlaceTlx, I{TICP_NonExportable_NonPlaceNonExporte}},
        {"cancelled, bare and unplaced", annule, I{}},
        {"two teachers, not co-teaching", deuxProfs, I{TICP_NonExportable_RessourceMalPreciseeSimple}},
        {"two teachers in co-teaching", coEnseignement, I{}},
        {"a bare father", pere, I{TICP_NonExportable_SansEleves, TICP_NonExportable_SansProfesseur}},
        {"a father without sessions", orphelin,
         I{TICP_NonExportable_ModeRepartition, TICP_NonExportable_SansEleves,
           TICP_NonExportable_SansProfesseur}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_TRUE(DiagnosticCoursVarenta(*B.Base(), c.Cours) == c.Attendu);
    }
    // A father whose teacher no session carries; once a session carries it, nothing is said.
    const uint32_t relationMartin = RelationDirecte(pere, ::Professeur, Martin);
    RelationDirecte(pere, ::Classe, A);
    EXPECT_TRUE(DiagnosticCoursVarenta(*B.Base(), pere) == I{TICP_NonExportable_RessourceMalPreciseePere});
    RelationDirecte(fils, ::Professeur, Martin);
    EXPECT_TRUE(DiagnosticCoursVarenta(*B.Base(), pere) == I{}) << relationMartin;

    // The list keeps the ones that cannot go at all; the unplaced one with its marking service
    // only when asked.
    const uint32_t liste[] = {Cours, sansProf, nonPlace, annule, deuxProfs};
    EXPECT_EQ(CoursNonExportablesVarenta(*B.Base(), liste, false),
              (std::vector<uint32_t>{sansProf, deuxProfs}));
    EXPECT_EQ(CoursNonExportablesVarenta(*B.Base(), liste, true),
              (std::vector<uint32_t>{sansProf, nonPlace, deuxProfs}));
    // Children and cancelled courses are no candidates of the export's list.
    const std::vector<uint32_t> aExporter = ListerCoursAExporter(B.Base(), false, 0);
    EXPECT_EQ(std::count(aExporter.begin(), aExporter.end(), fils), 0);
    EXPECT_EQ(std::count(aExporter.begin(), aExporter.end(), annule), 0);
    EXPECT_EQ(std::count(aExporter.begin(), aExporter.end(), sansProf), 1);
    // A filtered run names its establishment, whatever the program's establishment to process.
    const uint32_t principal = B.Base()->XiEtablissementBase()->NumeroEtablissementPrincipal();
    const std::vector<uint32_t> filtres = ListerCoursAExporter(B.Base(), false, principal);
    EXPECT_EQ(std::count(filtres.begin(), filtres.end(), sansProf), 1);
    EXPECT_TRUE(ListerCoursAExporter(B.Base(), false, principal + 1000).empty());
}

// What the table set received during the run: the courses table and the statuses then.
struct TVuDuTraitement {
    std::string TableCours;
    std::map<uint32_t, TypeStatusExportationVarenta> Statuts;
};
TVuDuTraitement* g_vu = nullptr;

bool TableDesCours(const TContexteTablesVarenta& AContexte, uint8_t, TypeSocleEntPartenaire,
                   ICollectionFluxImportExport& AFlux) {
    ComPtr<IExportTable> table = CreerExportTable(u"TLX_COURS", 0);
    ExporterTableCours(AContexte, *table);
    ComPtr<IFluxImportExport> flux;
    table->Terminer(flux);
    AFlux.Ajouter(flux.get());
    g_vu->TableCours = essai_tables_export::Octets(flux.get());
    for (uint32_t n : AContexte.Base->XiCours()->TousLesNumeros())
        g_vu->Statuts[n] =
            AContexte.Base->XiCours()->GetArticleExistant(n)->Contenu().StatusExportationVarenta;
    return true;
}

TEST_F(CausesNonExportation, AnExportReportsEachCourseWithItsReasonsAndChangesNothing) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    const uint32_t sansProf = CoursDe2A();
    Placer(sansProf);
    const uint32_t profs[] = {Dupont};
    const uint32_t sansEleves = CreerCours(profs, ::Professeur);
    Placer(sansEleves);
    const uint32_t nonPlace = CoursDe2A();
    AjouterRessource(nonPlace, ::Professeur, Dupont);
    uint32_t fils = 0;
    const uint32_t pere = PereEtFils(fils);

    essai_tables_export::TDossierEssai racine("tlx-causes-racine-");
    const String racineAvant = TExportationVarenta::RacineExports;
    const TConstructeurTablesVarenta constructeurAvant = TExportationVarenta::ConstructeurTablesVarenta;
    TExportationVarenta::RacineExports = FromUtf8(racine.Chemin().string());
    TExportationVarenta::ConstructeurTablesVarenta = TableDesCours;
    for (TypeSocleEntPartenaire p : {TSEP_VELTRANE, TSEP_VARENTA})
        DefinirClePartenaire(p, essai_flux_crypte::Cle().Publique.Exposant,
                             essai_flux_crypte::Cle().Publique.Modulo);
    TVuDuTraitement vu;
    g_vu = &vu;

    size_t vues = 0;
    essai_serveur::TClientServeurEssai& temoin = Temoin(vues);
    const uintmax_t taille = TailleBase();
    TExportationVarenta e(B.Base(), TypeModeImportExport::ExportDBase);
    e.FFileOrPathToExport = FromUtf8(racine.Chemin().string());
    e.FNomCompletBase = u"/ecoles/ecole.tlx";
    const bool exporte = e.Exporter(false, false);

    g_vu = nullptr;
    for (TypeSocleEntPartenaire p : {TSEP_VELTRANE, TSEP_VARENTA}) DefinirClePartenaire(p, {}, {});
    TExportationVarenta::ConstructeurTablesVarenta = constructeurAvant;
    TExportationVarenta::RacineExports = racineAvant;
    ASSERT_TRUE(exporte);

    const std::map<uint32_t, I> attendus = {
        {sansProf, I{TICP_NonExportable_SansProfesseur}},
        {sansEleves, I{TICP_NonExportable_SansEleves}},
        {nonPlace, I{TICP_NonExportable_NonPlaceExportService}},
        {pere, I{TICP_NonExportable_SansEleves, TICP_NonExportable_SansProfesseur}},
        {fils, I{TICP_NonExportable_SansEleves, TICP_NonExportable_SansProfesseur}},
    };
    EXPECT_EQ(e.FCausesNonExportationCours.size(), attendus.size());
    for (const auto& [cours, infos] : attendus) {
        SCOPED_TRACE(cours);
        EXPECT_TRUE(e.FCausesNonExportationCours[cours] == infos);
    }
    // Inside the run: the reasons and statuses as the courses table writes them.
    EXPECT_EQ(vu.Statuts[Cours], SVA_ExporterNotation);
    EXPECT_EQ(vu.Statuts[nonPlace], SVA_ExporterSeulementNotation);
    for (uint32_t n : {sansProf, sansEleves, pere, fils}) EXPECT_EQ(vu.Statuts[n], SVA_NonExporte) << n;
    essai_tables_export::TDossierEssai dossier("tlx-causes-cours-");
    int statut = -1;
    const std::string lignes =
        essai_tables_export::Sortie("/usr/bin/python3 " TLX_TEST_DATA "/exports/tests/data/lire_dbf.py " +
                                        dossier.Ecrire("cours.dbf", vu.TableCours),
                                    statut);
    ASSERT_EQ(statut, 0) << lignes;
    const auto ligne = [&](uint32_t ACours) {
        const std::string debut = "IDENT=" + std::to_string(Lu(ACours).Ident) + "|";
        for (size_t p = 0; p < lignes.size();) {
            const size_t fin = lignes.find('\n', p);
            const std::string l = lignes.substr(p, fin - p);
            if (l.starts_with(debut)) return l;
            p = fin == std::string::npos ? lignes.size() : fin + 1;
        }
        return std::string("no line");
    };
    EXPECT_NE(ligne(Cours).find("|TRAITAF=0|NONEXPORT=|"), std::string::npos) << ligne(Cours);
    EXPECT_NE(ligne(sansProf).find("|TRAITAF=2|NONEXPORT=0001|"), std::string::npos) << ligne(sansProf);
    EXPECT_NE(ligne(sansEleves).find("|TRAITAF=2|NONEXPORT=4000|"), std::string::npos) << ligne(sansEleves);
    EXPECT_NE(ligne(nonPlace).find("|TRAITAF=3|NONEXPORT=1000|"), std::string::npos) << ligne(nonPlace);
    EXPECT_NE(ligne(fils).find("|TRAITAF=2|NONEXPORT=4001|"), std::string::npos) << ligne(fils);

    // Afterwards the base, its journal and the other client have seen nothing.
    for (uint32_t n : {Cours, sansProf, sansEleves, nonPlace, pere, fils})
        EXPECT_EQ(Lu(n).StatusExportationVarenta, SVA_ExporterNotation) << n;
    EXPECT_TRUE(Lu(Cours).DansDomaine) << "as the base held it";
    EXPECT_EQ(NombreGroupes(), 0u);
    EXPECT_EQ(TailleBase(), taille);
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(temoin), vues);
}

} // namespace
