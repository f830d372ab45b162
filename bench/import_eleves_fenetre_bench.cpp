// The transfer of the national pupil exports into the base's mirror tables at 2,000 and 20,000
// pupils: the nomenclatures, the structures (a division of 25 pupils, one group across every
// division), the pupils (address, last year's schooling, an option, their division, every other
// one the group) and their guardians (one per two pupils) read into the import base outside the
// time, then every record transferred through the mirror's services into a base with the whole
// list of services; against the same pupils made through the mirror pupils' service alone.
//
// Row BM_ImportElevesFenetre_TransfertMiroir, printing:
//   vingt_mille_sur_deux_mille  the transfer's cost per pupil at 20,000 over that at 2,000 (goal <= 1.3)
//   sur_reference_2000, sur_reference_20000  the transfer over the bare creations (reported; the
//                                             bound of 20 only flags a transfer gone astray)
//   par_eleve_<N>_s, reference_par_eleve_<N>_s  seconds per pupil of each side
// Each measure has its own base (bench/ImportElevesFenetreBanc.cpp) and its own import base; the
// pupil run that follows an import is left out. Processor time of the thread, both sides in turn
// (bench/RatiosBanc.h); read it in Release (scripts/bench).

#include "bench/ImportElevesFenetreBanc.h"
#include "bench/RatiosBanc.h"
#include "exchange/importdb/TablesTransitoires.h"
#include "exchange/nationalimport/BaseDbXMLSconetTlx.h"
#include "exchange/nationalimport/tests/ExportsSconetEssai.h"

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace import_eleves_fenetre_bench {

namespace ese = exports_sconet_essai;

ese::TExportsSconetEssai ExportsBanc(uint32_t ANombre) {
    constexpr uint32_t ParDivision = 25;
    ese::TExportsSconetEssai e;
    e.Eleves.clear();
    e.Responsables.clear();
    e.Divisions.clear();
    for (uint32_t d = 0; d * ParDivision < ANombre; ++d) e.Divisions.push_back("D" + std::to_string(d));
    for (uint32_t i = 0; i < ANombre; ++i) {
        const std::string id = std::to_string(100000 + i);
        ese::TEleveEssai eleve;
        eleve.Id = id;
        eleve.Nom = "NOM" + std::to_string(i);
        eleve.Prenom = "Prénom" + std::to_string(i % 700);
        eleve.Naissance = std::to_string(10 + i % 18) + "/03/2008";
        eleve.IdNational = "0" + id + "AB";
        eleve.Division = e.Divisions[i / ParDivision];
        eleve.Groupe = i % 2 ? "3AGL1" : "";
        e.Eleves.push_back(eleve);
        if (i % 2 == 0)
            e.Responsables.push_back({std::to_string(500000 + i), "PARENT" + std::to_string(i), "Paul", "MONSIEUR",
                                      std::to_string(i) + " RUE DES LILAS", "",
                                      id + ":1," + std::to_string(100000 + i + 1) + ":1", "20"});
    }
    return e;
}

// The exports of each size, written once.
const std::vector<String>& FichiersBanc(uint32_t ANombre) {
    static ese::TDossierSconetEssai dossier;
    static std::map<uint32_t, std::vector<String>> fichiers;
    std::vector<String>& f = fichiers[ANombre];
    if (f.empty()) {
        const ese::TExportsSconetEssai e = ExportsBanc(ANombre);
        const std::string n = std::to_string(ANombre);
        f = {dossier.Ecrire("Commun" + n + ".xml", e.Commun()), dossier.Ecrire("Nomenclature" + n + ".xml", e.Nomenclatures()),
             dossier.Ecrire("Structures" + n + ".xml", e.Structures()), dossier.Ecrire("Eleves" + n + ".xml", e.ElevesXML()),
             dossier.Ecrire("Responsables" + n + ".xml", e.ResponsablesXML())};
    }
    return f;
}

// The import up to its transfer: the pupil run is left out, messages are counted.
class TImportBanc : public TBaseDbXMLSconetTlx {
public:
    using TBaseDbXMLSconetTlx::TBaseDbXMLSconetTlx;
    void ApresTransfert(ComPtr<IErreurStatut>& AErreur) override { AErreur = nullptr; }
    void AfficherMessage(const String&, const String&) override { ++Messages; }
    String GetRepertoireMemorise() override { return String(); }
    void MemoriserRepertoire(const String&) override {}
    int32_t Messages = 0;
};

} // namespace import_eleves_fenetre_bench

double TransfererExportsBanc(TBaseXiBrv* ABase, uint32_t ANombre, bool& AErreur) {
    namespace i = import_eleves_fenetre_bench;
    double t = 0;
    {
        i::TImportBanc import(ABase);
        import.SetModeTraitement(0);
        import.FichiersAChoisir = i::FichiersBanc(ANombre);
        import.CreerFichiers();
        ComPtr<IErreurStatut> erreur;
        import.CreerTables(erreur);
        bool abandon = true;
        import.SetEtat(EI_EnChargement);
        import.LireFichiers(abandon, erreur);
        import.SetEtat(EI_Valide);
        if (abandon || erreur || import.Messages) AErreur = true;
        const double debut = TempsProcesseur();
        import.TransfererTables(erreur);
        t = TempsProcesseur() - debut;
        if (erreur || import.ElevesEnErreur.NombreElements() != 0) AErreur = true;
        import.LibererFichiers();
    }
    TGestionnaireTablesTransitoires::Finaliser();
    return t;
}

namespace import_eleves_fenetre_bench {

void BM_ImportElevesFenetre_TransfertMiroir(benchmark::State& AEtat) {
    for (auto _ : AEtat)
        PublierDeuxTaillesContreReference(AEtat, ToursBanc(3), 2000, 20000, &TransfertMiroirBanc,
                                          "vingt_mille_sur_deux_mille", 1.3, 20,
                                          "the transfer failed or left another count of mirror pupils", "eleve");
}
BENCHMARK(BM_ImportElevesFenetre_TransfertMiroir)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace import_eleves_fenetre_bench
