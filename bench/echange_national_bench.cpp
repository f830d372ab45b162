// The import document of the national staff-and-services system for a school of 150 teachers and
// 60 divisions read and imported into an empty base (a new base built: the reading, the schema's
// validation, the transfer into the mirror through the services, the national-data build, the
// courses of the services), against a libxml2 parse of the same bytes with their validation
// against the same schema, in the same run.
//
// Row BM_EchangeNational_ConstructionBase, printing:
//   sur_reference  the import over the parse and validation (goal <= 6)
//   import_s, reference_s  the mean seconds of each side
//
// Each import makes a new base with the server's whole list of services outside the time, then
// times the import and the reference one after the other in the thread's processor time
// (bench/RatiosBanc.h); a round keeps each side's lowest of three; the ratio is meaningful in
// Release (scripts/bench). The import's result
// is checked: every teacher, class and service of the document in the base.

#include "bench/RatiosBanc.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/ReglagesLectureSTS.h"
#include "exchange/echangenational/tests/DocumentsSTSEssai.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/people/tests/PersonnesEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

// The test bases' classes, registered in the unit that uses them, as in each test program.
TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace echange_national_bench {

namespace d = documents_sts_essai;

constexpr int NombreProfesseurs = 150;
constexpr int NombreDivisions = 60;
constexpr int ServicesParDivision = 5;

// The school: 150 teachers with their discipline, 60 divisions of two MEF with five services each
// (a teacher each, below 3 hours a week), a main teacher per division, ten groups across two divisions.
d::TEcole EcoleBanc() {
    d::TEcole e;
    e.Matieres.clear();
    // Labels whose first six characters differ: the document's management code of a subject.
    for (int m = 0; m < 12; ++m)
        e.Matieres.emplace_back(std::to_string(20700 + m * 100), "MAT" + std::to_string(10 + m) + " MATIERE");
    e.Mefs = {"10310019110", "10210019110"};
    for (int p = 0; p < NombreProfesseurs; ++p) {
        d::TIndividu i{std::to_string(10000 + p), p % 10 == 0 ? "local" : "epp", p % 2 ? "2" : "1",
                       "NOM" + std::to_string(p), "", "Prenom" + std::to_string(p % 40), "1970-01-01", "CERT", "ENS",
                       {{"L" + std::to_string(1000 + p % 12), "18", "DISCIPLINE " + std::to_string(p % 12)}}, {}};
        if (p < NombreDivisions) i.ProfPrincipal = {"D" + std::to_string(p)};
        e.Individus.push_back(i);
    }
    for (int v = 0; v < NombreDivisions; ++v) {
        d::TDivision div{"D" + std::to_string(v), "25", e.Mefs[size_t(v % 2)], {}};
        for (int s = 0; s < ServicesParDivision; ++s) {
            const int professeur = (v * ServicesParDivision + s) % NombreProfesseurs;
            div.Services.push_back({e.Matieres[size_t(s)].first, "CG", "2", false,
                                    {{std::to_string(10000 + professeur), "2", ""}}});
        }
        e.Divisions.push_back(div);
    }
    for (int g = 0; g < 10; ++g)
        e.Groupes.push_back({"G" + std::to_string(g), "GROUPE " + std::to_string(g),
                             {{"D" + std::to_string(2 * g), "12"}, {"D" + std::to_string(2 * g + 1), "12"}},
                             {{e.Matieres[size_t(10 + g % 2)].first, "CG", "1.5", false,
                               {{std::to_string(10000 + (100 + g) % NombreProfesseurs), "1.5", ""}}}}});
    return e;
}

const std::string& DocumentBanc() {
    static const std::string document = d::Document(EcoleBanc());
    return document;
}

std::string LireOctets(const std::string& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The parse of the bytes (no network, no DTD loaded) and their validation against the schema, read
// from its file as the import reads it; false when either fails.
bool ParserEtValider(const std::string& AOctets) {
    const std::string schema = LireOctets(TLX_SCHEMAS_STS "/sts_tlx.xsd");
    xmlDocPtr document = xmlReadMemory(AOctets.data(), int(AOctets.size()), nullptr, nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!document) return false;
    xmlSchemaParserCtxtPtr analyseur = xmlSchemaNewMemParserCtxt(schema.data(), int(schema.size()));
    xmlSchemaPtr s = xmlSchemaParse(analyseur);
    xmlSchemaFreeParserCtxt(analyseur);
    xmlSchemaValidCtxtPtr validation = s ? xmlSchemaNewValidCtxt(s) : nullptr;
    const bool valide = validation && xmlSchemaValidateDoc(validation, document) == 0;
    if (validation) xmlSchemaFreeValidCtxt(validation);
    if (s) xmlSchemaFree(s);
    xmlFreeDoc(document);
    return valide;
}

struct TBaseBanc : TBasePersonnesEssai {
    TBaseBanc() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
        Base()->XiEtablissementBase()->TrouverOuCreerEtablissementPrincipal(false);
    }
};

// One import into a new base: its seconds; AErreur says why when the import failed, a message was
// shown or the base lacks the document's teachers, classes or services.
double ImporterBanc(const std::string& AChemin, std::string& AErreur) {
    TBaseBanc B;
    TBaseXiBrv* b = B.Base();
    echange_national::TDialoguesSTSSansFenetre dialogues;
    dialogues.Fichier = FromUtf8(AChemin);
    dialogues.Choix = echange_national::choix_import_sts::ParDefaut |
                      echange_national::choix_import_sts::ServicesAvecEnseignants;
    const uint32_t professeursAvant = b->XiProfesseur()->NombreArticles();
    TBaseEnServiceEssai enService(b, 7);
    echange_national::TImportExport controleur(b, &dialogues);
    const double debut = TempsProcesseur();
    const bool ok = controleur.Importer(IE_STSWEB, TG_ConstruireBase);
    const double t = TempsProcesseur() - debut;
    const uint32_t professeurs = b->XiProfesseur()->NombreArticles() - professeursAvant;
    const uint32_t classes = b->XiClasse()->NombreArticles(), services = b->XiServiceGEP()->NombreArticles();
    if (!ok || !dialogues.Messages.empty())
        AErreur = "the import failed" + (dialogues.Messages.empty() ? std::string() : ": " + ToUtf8(dialogues.Messages[0].first));
    else if (professeurs != uint32_t(NombreProfesseurs) || classes < uint32_t(NombreDivisions) ||
             services != uint32_t(NombreDivisions * ServicesParDivision + 10))
        AErreur = "the base has " + std::to_string(professeurs) + " new teachers, " + std::to_string(classes) +
                  " classes and " + std::to_string(services) + " mirror services";
    return t;
}

void BM_EchangeNational_ConstructionBase(benchmark::State& AEtat) {
    echange_national::TReglagesLectureSTS::DossierSchemas = FromUtf8(TLX_SCHEMAS_STS);
    d::TDossierEssai dossier;
    const std::string chemin = dossier.Ecrire("sts_emp_banc.xml", DocumentBanc());
    for (auto _ : AEtat) {
        TRatiosAlternes ratios;
        double import = 0, reference = 0;
        std::string erreur;
        const int tours = ToursBanc(7);
        for (int tour = 0; tour < tours; ++tour) {
            // Each side's lowest of three measures, in turn: a measure another process slowed is
            // longer, never shorter.
            double a = 0, r = 0;
            for (int mesure = 0; mesure < 3; ++mesure) {
                const double ai = ImporterBanc(chemin, erreur);
                const double debut = TempsProcesseur();
                if (!ParserEtValider(DocumentBanc())) erreur = "the reference found the document invalid";
                const double ri = TempsProcesseur() - debut;
                a = mesure == 0 ? ai : std::min(a, ai);
                r = mesure == 0 ? ri : std::min(r, ri);
            }
            ratios.Ajouter(a, r);
            import += a;
            reference += r;
        }
        if (!erreur.empty()) AEtat.SkipWithError(erreur.c_str());
        AEtat.counters["import_s"] = import / tours;
        AEtat.counters["reference_s"] = reference / tours;
        AEtat.counters["octets"] = double(DocumentBanc().size());
        ratios.Publier(AEtat, "sur_reference", 6);
    }
}
BENCHMARK(BM_EchangeNational_ConstructionBase)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace echange_national_bench
