// A national pupil export (BEE_ELEVES) of 2,000 and 20,000 pupils read from disk into the import
// base, against a libxml2 SAX parse of the same file's bytes with empty handlers (the same push
// parser, options and 64 KiB reads as the import's reader), in the same run.
//
// Row BM_FichiersNationaux_ElevesLusDansLaBase, printing:
//   vingt_mille_sur_deux_mille  the import's cost per pupil at 20,000 over that at 2,000 (goal <= 1.3)
//   sur_reference_2000, sur_reference_20000  the import over the bare parse (goal <= 4)
//   par_eleve_<N>_s, reference_par_eleve_<N>_s  seconds per pupil of each side
//
// Each pupil is a record with its address, its last year's schooling, two options and two
// structures (eight articles), every reference inside the file: a reference to another file's
// record would only journal a line per pupil when that file is not read. The import runs without
// the transfer (which the product layer adds). Both sides are timed in the thread's processor
// time, alternately (bench/RatiosBanc.h); the ratios are meaningful in Release (scripts/bench).
//
// Row BM_FichiersNationaux_RecuperationEleves: the pupil run over a mirror of 2,000 and 20,000
// pupils (each with its address, a subject, in a division of 25 whose class exists; one guardian
// of rank 1 per two pupils), importing into a base with the whole list of services, against the
// same pupils made through the pupil service alone (the run's unavoidable part), printing:
//   vingt_mille_sur_deux_mille  the run's cost per pupil at 20,000 over that at 2,000 (goal <= 1.5)
//   sur_reference_2000, sur_reference_20000  the run over the bare creations (reported; the bound
//                                             of 10 only flags a run gone astray)
//   par_eleve_<N>_s, reference_par_eleve_<N>_s  seconds per pupil of each side
// Each measure has its own base, filled outside the time (bench/RecuperationElevesBanc.h: the base
// tables' row articles and the import kernel's articles cannot meet in one unit).

#include "bench/RatiosBanc.h"
#include "bench/RecuperationElevesBanc.h"
#include "exchange/importdb/TablesTransitoires.h"
#include "exchange/nationalxml/ArticlesDbSconetBEE.h"
#include "exchange/nationalxml/tests/FichiersNationauxEssai.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <libxml/parser.h>
#include <map>
#include <utility>
#include <vector>
#include <memory>
#include <string>

namespace fichiers_nationaux_bench {

namespace fne = fichiers_nationaux_essai;

// The export of ANombre pupils, in the element forms the tests' files use.
std::string ElevesBanc(uint32_t ANombre) {
    std::string eleves = "<ELEVES>", options = "<OPTIONS>", structures = "<STRUCTURES>",
                adresses = "<ADRESSES>";
    for (uint32_t i = 0; i < ANombre; ++i) {
        const std::string id = std::to_string(100000 + i), adresse = std::to_string(500000 + i),
                          jour = std::to_string(10 + i % 18), classe = std::to_string(3 + i % 4) + "E" +
                                                                       char('A' + i % 8);
        eleves += "<ELEVE ELEVE_ID=\"" + id + "\" ELENOET=\"" + std::to_string(i + 1) + "\"><ID_NATIONAL>0" + id +
                  "AB</ID_NATIONAL><NOM>NOM" + std::to_string(i % 5000) + "</NOM><PRENOM>Prénom" +
                  std::to_string(i % 700) + "</PRENOM><DATE_NAISS>" + jour +
                  "/03/2008</DATE_NAISS><CODE_SEXE>" + std::to_string(1 + i % 2) +
                  "</CODE_SEXE><VILLE_NAISS>PARIS</VILLE_NAISS><DATE_ENTREE>01/09/2019</DATE_ENTREE><ADRESSE_ID>" +
                  adresse +
                  "</ADRESSE_ID><SCOLARITE_AN_DERNIER><CODE_STRUCTURE>" + classe +
                  "</CODE_STRUCTURE><CODE_RNE>0750001A</CODE_RNE><DENOM_PRINC>COLLEGE A</DENOM_PRINC>"
                  "</SCOLARITE_AN_DERNIER></ELEVE>";
        options += "<OPTION ELEVE_ID=\"" + id +
                   "\"><OPTIONS_ELEVE><NUM_OPTION>1</NUM_OPTION></OPTIONS_ELEVE><OPTIONS_ELEVE>"
                   "<NUM_OPTION>2</NUM_OPTION></OPTIONS_ELEVE></OPTION>";
        structures += "<STRUCTURES_ELEVE ELEVE_ID=\"" + id + "\"><STRUCTURE><CODE_STRUCTURE>" + classe +
                      "</CODE_STRUCTURE><TYPE_STRUCTURE>D</TYPE_STRUCTURE></STRUCTURE><STRUCTURE>"
                      "<CODE_STRUCTURE>G" +
                      std::to_string(i % 30) + "</CODE_STRUCTURE><TYPE_STRUCTURE>G</TYPE_STRUCTURE></STRUCTURE>"
                      "</STRUCTURES_ELEVE>";
        adresses += "<ADRESSE ADRESSE_ID=\"" + adresse + "\"><LIGNE1_ADRESSE>" + std::to_string(1 + i % 200) +
                    " RUE DES ECOLES</LIGNE1_ADRESSE><CODE_POSTAL>75005</CODE_POSTAL>"
                    "<LIBELLE_POSTAL>PARIS</LIBELLE_POSTAL></ADRESSE>";
    }
    return fne::Fichier("BEE_ELEVES", "0750001A",
                        eleves + "</ELEVES>" + options + "</OPTIONS>" + structures + "</STRUCTURES>" + adresses +
                            "</ADRESSES>");
}

// The file of each size, written once.
const String& FichierBanc(uint32_t ANombre) {
    static fne::TDossierEssai dossier;
    static std::map<uint32_t, String> chemins;
    String& chemin = chemins[ANombre];
    if (chemin.empty()) chemin = dossier.Ecrire("eleves_" + std::to_string(ANombre) + ".xml", ElevesBanc(ANombre));
    return chemin;
}

void ElementDebutVide(void*, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**, int, int,
                      const xmlChar**) {}
void ElementFinVide(void*, const xmlChar*, const xmlChar*, const xmlChar*) {}
void CaracteresVides(void*, const xmlChar*, int) {}

// The bare parse: the import reader's loop with handlers that do nothing; false when malformed.
bool ParserSansTraitement(const String& AChemin) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> fichier(std::fopen(CheminSysteme(AChemin).c_str(), "rb"),
                                                             &std::fclose);
    if (!fichier) return false;
    xmlSAXHandler sax{};
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = &ElementDebutVide;
    sax.endElementNs = &ElementFinVide;
    sax.characters = &CaracteresVides;
    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> contexte(
        xmlCreatePushParserCtxt(&sax, nullptr, nullptr, 0, nullptr), &xmlFreeParserCtxt);
    if (!contexte) return false;
    xmlCtxtUseOptions(contexte.get(), XML_PARSE_NONET);
    char bloc[64 * 1024];
    for (;;) {
        const size_t n = std::fread(bloc, 1, sizeof bloc, fichier.get());
        const bool fin = n < sizeof bloc;
        xmlParseChunk(contexte.get(), bloc, int(n), fin ? 1 : 0);
        if (fin) break;
    }
    return contexte->wellFormed != 0;
}

int32_t NombreBanc(TBaseSconetEssai& ABase, TClasseArticle AClasse) {
    TTableDbXML* t = ABase.TableDeClasse(AClasse);
    return t ? t->NombreArticles() : -1;
}

// The import of the file into a new base (the base made and freed outside the time); AErreur
// when the base lacks articles or the journal reports an error.
double ImporterBanc(uint32_t ANombre, bool& AErreur) {
    double t = 0;
    {
        TBaseSconetEssai base;
        base.Chemins[u"BEE_ELEVES"] = FichierBanc(ANombre);
        base.Transfert = false;
        bool abandon = false;
        ComPtr<IErreurStatut> erreur;
        const double debut = TempsProcesseur();
        base.Importer(abandon, erreur);
        t = TempsProcesseur() - debut;
        const std::pair<TClasseArticle, int32_t> attendus[] = {
            {&TArticleDbSconetBEEEleveEleve::ClassInfo, int32_t(ANombre)},
            {&TArticleDbSconetBEEEleveAdresse::ClassInfo, int32_t(ANombre)},
            {&TArticleDbSconetBEEEleveScolariteAnDernier::ClassInfo, int32_t(ANombre)},
            {&TArticleDbSconetBEEEleveOptionEleve::ClassInfo, int32_t(2 * ANombre)},
            {&TArticleDbSconetBEEEleveStructures::ClassInfo, int32_t(2 * ANombre)}};
        for (const auto& [classe, nombre] : attendus)
            if (NombreBanc(base, classe) != nombre) AErreur = true;
        for (const String& ligne : base.LignesJournal)
            if (ligne.starts_with(u"ERREUR") || ligne.starts_with(u"WARNING")) AErreur = true;
    }
    // The transient articles' tables go with each base, as in the fuzz target: left to the end of
    // the process they would outlive the collection service.
    TGestionnaireTablesTransitoires::Finaliser();
    return t;
}

double ParserBanc(uint32_t ANombre, bool& AErreur) {
    const String& chemin = FichierBanc(ANombre);
    const double debut = TempsProcesseur();
    if (!ParserSansTraitement(chemin)) AErreur = true;
    return TempsProcesseur() - debut;
}

void BM_FichiersNationaux_ElevesLusDansLaBase(benchmark::State& AEtat) {
    for (auto _ : AEtat)
        PublierDeuxTaillesContreReference(
            AEtat, ToursBanc(5), 2000, 20000,
            [](uint32_t ANombre, bool AReference, bool& AErreur) {
                return AReference ? ParserBanc(ANombre, AErreur) : ImporterBanc(ANombre, AErreur);
            },
            "vingt_mille_sur_deux_mille", 1.3, 4, "the import left other articles than the file's or journaled an error",
            "eleve");
}
BENCHMARK(BM_FichiersNationaux_ElevesLusDansLaBase)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FichiersNationaux_RecuperationEleves(benchmark::State& AEtat) {
    for (auto _ : AEtat)
        PublierDeuxTaillesContreReference(AEtat, ToursBanc(3), 2000, 20000, &RecuperationElevesBanc,
                                          "vingt_mille_sur_deux_mille", 1.5, 10,
                                          "the run left another count of pupils or links than the mirror's",
                                          "eleve");
}
BENCHMARK(BM_FichiersNationaux_RecuperationEleves)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace fichiers_nationaux_bench
