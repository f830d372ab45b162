// A delimited-text import: 100,000 lines of 10 columns (about 6 MB, Windows-1252) read by a
// text source, mapped by a correspondence and converted by standard fields (strings, whole
// numbers, reals, dates, durations, Booleans), against a plain split of the same bytes into
// lines and values (decoding included), in the same run.
//
// Rows:
//   Import_Texte          the import; counters: ratio to the split (goal <= 20), peak memory
//                         over the file's size (goal <= 4)
//   Reference_Decoupage   the plain split
//
// The pupil import of a timetable base, over 1,000 and 10,000 lines, each creating a pupil with
// two guardians found or created and tied, and the detailed report kept and stored: each measure
// on a new school base with every service, in process, against creating the same pupils through
// the pupil service alone on the same kind of base, both sizes and both sides in each round
// (TLX_BANC_TOURS rounds, 3 by default).
//
// Row Import_Eleves; counters: the import's cost per line at 10,000 over that at 1,000
// ("par_ligne_sur_1000", goal <= 1.5), its ratio to the pupil service alone at each size
// ("sur_reference_<size>", reported: each line makes five service calls, the reference one), the
// mean seconds per line of each side.
//
// Row Import_Eleves_MemesAppels: the import against the service calls it makes, made alone
// (the pupil with its coordinates, two guardians, two ties; the parental link aside), at both
// sizes ("sur_memes_appels_<size>", goal <= 3): what the import adds of its own, reading, matching
// and report.
//
// The ratios are only meaningful in Release (scripts/bench).

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "engine/client/AppelsServices.h"
#include "exchange/framework/ChampsStandards.h"
#include "exchange/framework/SimulationImport.h"
#include "exchange/framework/SourcesCiblesTexte.h"
#include "exchange/framework/VuesImportExport.h"
#include "exchange/timetable/ChampImportCoordonnees.h"
#include "exchange/timetable/ChampImportResponsable.h"
#include "exchange/timetable/ImportEleve.h"
#include "exchange/timetable/RapportDetaille.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/documents/CablageServicesDocuments.h"
#include "services/documents/tests/DocumentsEssai.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>

// Bytes in use and their peak, through the global operators (a header before each block).
namespace {
std::atomic<int64_t> g_OctetsEnCours{0};
std::atomic<int64_t> g_OctetsPic{0};
constexpr size_t EnteteBloc = 16;

void* Allouer(size_t ATaille) {
    auto* p = static_cast<char*>(std::malloc(ATaille + EnteteBloc));
    if (!p) throw std::bad_alloc();
    *reinterpret_cast<size_t*>(p) = ATaille;
    const int64_t maintenant = g_OctetsEnCours.fetch_add(int64_t(ATaille)) + int64_t(ATaille);
    int64_t pic = g_OctetsPic.load();
    while (maintenant > pic && !g_OctetsPic.compare_exchange_weak(pic, maintenant)) {
    }
    return p + EnteteBloc;
}

void Liberer(void* APointeur) {
    if (!APointeur) return;
    char* p = static_cast<char*>(APointeur) - EnteteBloc;
    g_OctetsEnCours.fetch_sub(int64_t(*reinterpret_cast<size_t*>(p)));
    std::free(p);
}
} // namespace

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(size_t ATaille) { return Allouer(ATaille); }
void* operator new[](size_t ATaille) { return Allouer(ATaille); }
void operator delete(void* APointeur) noexcept { Liberer(APointeur); }
void operator delete[](void* APointeur) noexcept { Liberer(APointeur); }
void operator delete(void* APointeur, size_t) noexcept { Liberer(APointeur); }
void operator delete[](void* APointeur, size_t) noexcept { Liberer(APointeur); }

namespace {

constexpr int NombreLignes = 100'000;

const std::string& Fichier() {
    static const std::string octets = [] {
        std::string r;
        r.reserve(size_t(NombreLignes) * 64);
        for (int i = 0; i < NombreLignes; ++i) {
            const std::string n = std::to_string(i);
            r += "Nom" + n + ";Prenom" + n + ";" + std::to_string(i % 90) + ";" + std::to_string(i % 200) + ",5;" +
                 std::to_string(1 + i % 28) + "/0" + std::to_string(1 + i % 9) + "/2010;" + std::to_string(i % 8) +
                 "h" + std::to_string(10 + i % 50) + ";" + (i % 2 ? "O" : "N") + ";Ville" + std::to_string(i % 300) +
                 ";\"Rue " + n + "; bis\";" + n + "\r\n";
        }
        return r;
    }();
    return octets;
}

class TImportBanc : public TImport {
public:
    void DeclarerChamps() override {
        AjouterChamp(new TChampImportString(u"Nom", true, 40));
        AjouterChamp(new TChampImportString(u"Prenom", false, 40));
        AjouterChamp(new TChampImportInteger(u"Age", false, 0, 120));
        AjouterChamp(new TChampImportDouble(u"Taille", false));
        AjouterChamp(new TChampImportDate(u"Naissance", false));
        AjouterChamp(new TChampImportDuree(u"Duree", false));
        AjouterChamp(new TChampImportBoolean(u"Actif", false));
        AjouterChamp(new TChampImportString(u"Ville", false));
        AjouterChamp(new TChampImportString(u"Rue", false));
        AjouterChamp(new TChampImportInteger(u"Numero", false));
    }
    void InitialiserImport(TCorrespondanceImport*) override {}
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {}
};

double g_NsDecoupage = 0;

int64_t Importer(const std::string& AOctets, int64_t& APic) {
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
    flux.SetPosition(0);
    const int64_t base = g_OctetsEnCours.load();
    g_OctetsPic.store(base);
    TOptionsFormatImportExport options;
    auto import = TImportExport::Creer<TImportBanc>();
    TSourceImportTxt source(&flux, u';', 0, &options, nullptr);
    TCorrespondanceImport* c = nullptr;
    source.InitialiserCorrespondance(c);
    std::unique_ptr<TCorrespondanceImport> correspondance(c);
    for (int32_t i = 0; i < import->GetNbChamps(); ++i) correspondance->Associer(IntToStr(i + 1), import->GetChamp(i));
    const int64_t acceptes = import->LancerImport(&source, correspondance.get(), nullptr);
    APic = g_OctetsPic.load() - base;
    return acceptes;
}

size_t Decouper(const std::string& AOctets) {
    const String texte = TEncoding::Default()->GetString(reinterpret_cast<const uint8_t*>(AOctets.data()), AOctets.size());
    size_t valeurs = 0;
    size_t debut = 0;
    std::vector<String> ligne;
    while (debut < texte.size()) {
        size_t fin = texte.find(u'\n', debut);
        if (fin == String::npos) fin = texte.size();
        const StringView l = StringView(texte).substr(debut, fin - debut);
        ligne.clear();
        size_t d = 0;
        for (;;) {
            const size_t s = l.find(u';', d);
            ligne.emplace_back(l.substr(d, s == StringView::npos ? StringView::npos : s - d));
            if (s == StringView::npos) break;
            d = s + 1;
        }
        valeurs += ligne.size();
        benchmark::DoNotOptimize(ligne.data());
        debut = fin + 1;
    }
    return valeurs;
}

void Reference_Decoupage(benchmark::State& AEtat) {
    const std::string& octets = Fichier();
    for (auto _ : AEtat) {
        const auto debut = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Decouper(octets));
        g_NsDecoupage = double(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - debut).count());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreLignes);
}

void Import_Texte(benchmark::State& AEtat) {
    const std::string& octets = Fichier();
    if (g_NsDecoupage == 0) benchmark::DoNotOptimize(Decouper(octets));
    double ns = 0;
    int64_t pic = 0;
    for (auto _ : AEtat) {
        const auto debut = std::chrono::steady_clock::now();
        if (Importer(octets, pic) != NombreLignes) AEtat.SkipWithError("lignes refusées");
        ns = double(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - debut).count());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreLignes);
    if (g_NsDecoupage > 0) AEtat.counters["ratio_decoupage"] = ns / g_NsDecoupage;
    AEtat.counters["pic_sur_fichier"] = double(pic) / double(octets.size());
    AEtat.counters["objectif_ratio"] = 20;
    AEtat.counters["objectif_pic"] = 4;
}


// A school base with every service and its document store, in process, put in service as the
// client's current base.
struct TBaseElevesBanc {
    TBaseElevesBanc() {
        Couple.Creer(Dossier.Nom("ecole.tlx"));
        Couple.Net->SetListeServicesPropre(Liste.get());
        Couple.BaseXi->SetListeServices(Liste.get());
        Couple.BaseXi->FichiersExternes->SetInstanciateurConfiguration(Instanciateur.get());
        Couple.BaseXi->FichiersExternes->InitialiserConfiguration(Dossier.Nom("ecole"));
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Couple.BaseXi.get(), false);
        CreerServicesDocuments(Liste.get(), Couple.BaseXi.get(), Controle.get());
        EnService.emplace(Couple.BaseXi.get(), 3);
    }
    ~TBaseElevesBanc() {
        EnService.reset();
        Couple.BaseXi->SetListeServices(nullptr);
        Couple.Net->SetListeServicesPropre(nullptr);
        Liste->Vider();
    }

    TDossierBrvEssai Dossier;
    TCoupleBrvEssai Couple;
    std::unique_ptr<TListeProxiesServicesInvocables> Liste{new TListeProxiesServicesInvocables};
    ComPtr<TInstanciateurDocumentsEssai> Instanciateur{new TInstanciateurDocumentsEssai};
    ComPtr<TControleBaseDocumentsEssai> Controle{new TControleBaseDocumentsEssai};
    std::optional<TBaseEnServiceEssai> EnService;
};

// Line i: a pupil of its own name, its birth date, and two guardians of the pupil's name with
// an address.
String NomEleveBanc(int32_t ARang) {
    return NomDuRangBanc(uint32_t(ARang));
}
TDateTime NaissanceBanc(int32_t ARang) {
    return EncodeDate(2008 + ARang % 6, 1 + ARang % 12, 1 + ARang % 28);
}
std::string FichierEleves(int32_t ALignes) {
    std::string r = "\xEF\xBB\xBF";
    for (int32_t i = 0; i < ALignes; ++i) {
        const std::string nom = ToUtf8(NomEleveBanc(i));
        const TDateTime d = NaissanceBanc(i);
        int a = 0, m = 0, j = 0;
        DecodeDate(d, a, m, j);
        char date[16];
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", j, m, a);
        r += nom + ";Eva;" + date + ";" + nom + ";Marc;" + std::to_string(i) + " rue Haute;PERE;" + nom +
             ";Anne;" + std::to_string(i) + " rue Haute\r\n";
    }
    return r;
}

// The import of the text, with its report; the lines accepted. The sides are out of line, to be
// found in a profile.
[[gnu::noinline]] int32_t ImporterEleves(const std::string& ATexte) {
    TMemoryStream flux;
    flux.WriteBuffer(ATexte.data(), int32_t(ATexte.size()));
    flux.SetPosition(0);
    TViewImportSimulation vue(tsiTexteAvecSeparateur);
    vue.ViewSourceTxt()->FSeparateurChamps = u';';
    vue.ViewSourceTxt()->FAvecEntete = false;
    vue.SetFichier(&flux, u"eleves.txt");
    TViewImportExportTable table(u"Elèves", ClassOf<TImportEleve>(), TImportEleve::Colonnes(), {});
    auto* import = dynamic_cast<TImportEleve*>(table.Table());
    if (!import) return -1;
    std::unique_ptr<TSourceImport> source = vue.InitSourceImport(false);
    TCorrespondanceImport correspondance(false);
    TCorrespondanceImport* c = &correspondance;
    source->InitialiserCorrespondance(c);
    TChampImportResponsable* r1 = import->FResp[0];
    TChampImportResponsable* r2 = import->FResp[1];
    const TChampImport* colonnes[] = {import->FNom,    import->FPrenom,     import->FDateNaiss,
                                      r1->FNom,        r1->FPrenom,         r1->FCoordonnees->SousChamp(u"ADRESSE1"),
                                      r1->FLienParente, r2->FNom,           r2->FPrenom,
                                      r2->FCoordonnees->SousChamp(u"ADRESSE1")};
    for (size_t i = 0; i < std::size(colonnes); ++i)
        correspondance.Associer(IntToStr(int32_t(i + 1)), const_cast<TChampImport*>(colonnes[i]));
    TRapportDetaille rapport;
    rapport.DefinitionTable(&vue, &table, &correspondance);
    import->SetRapportDetaille(&rapport);
    return import->LancerImport(source.get(), &correspondance, nullptr);
}

// Pupil i through the pupil service alone: false when it failed.
[[gnu::noinline]] bool CreerEleveParService(int32_t ARang) {
    return CreerParService(&IServiceEleve::Creer, NomEleveBanc(ARang), String(u"Eva"), NaissanceBanc(ARang)) != 0;
}

// The calls the import makes for line i, made alone: false when one failed.
[[gnu::noinline]] bool CreerLigneParServices(TBaseXiBrv* ABase, int32_t ARang) {
    const String nom = NomEleveBanc(ARang);
    TypeEleve eleve{};
    ABase->XiEleve()->RemplirArticleDefaut(eleve);
    eleve.Nom = nom;
    eleve.Prenom = u"Eva";
    eleve.InfoNaissance.Date = NaissanceBanc(ARang);
    eleve.EstExtrait = true;
    TypeCoordonnees coordonnees{};
    ABase->XiCoordonnees()->RemplirArticleDefaut(coordonnees);
    const uint32_t numero = CreerParService(&IServiceEleve::CreerSurModeleAvecCoordonnees, eleve, coordonnees);
    if (!numero) return false;
    const String adresse = IntToStr(ARang) + u" rue Haute";
    const String prenoms[] = {u"Marc", u"Anne"};
    for (uint32_t rang = 1; rang <= 2; ++rang) {
        const uint32_t responsable = CreerParService(&IServiceResponsable::Creer, nom, prenoms[rang - 1], adresse, 0u);
        if (!responsable) return false;
        TypeRelationEleveResponsable relation{};
        ABase->XiRelationEleveResponsable()->RemplirRelationDeRang(relation, numero, responsable, rang);
        if (!CreerParService(&IServiceRelationEleveResponsable::CreerSurModele, relation)) return false;
    }
    return true;
}

enum class TCote { Import, ServiceEleve, MemesAppels };

// One side at one size on a new base: its processor seconds; AErreur when a line was refused or
// pupils are missing.
double MesurerEleves(int32_t ALignes, TCote ACote, bool& AErreur) {
    const std::string texte = ACote == TCote::Import ? FichierEleves(ALignes) : std::string();
    TBaseElevesBanc base;
    const double debut = TempsProcesseur();
    if (ACote == TCote::ServiceEleve) {
        for (int32_t i = 0; i < ALignes; ++i)
            if (!CreerEleveParService(i)) AErreur = true;
    } else if (ACote == TCote::MemesAppels) {
        for (int32_t i = 0; i < ALignes; ++i)
            if (!CreerLigneParServices(base.Couple.BaseXi.get(), i)) AErreur = true;
    } else if (ImporterEleves(texte) != ALignes) {
        AErreur = true;
    }
    const double secondes = TempsProcesseur() - debut;
    if (base.Couple.BaseXi->XiEleve()->NombreArticles() < uint32_t(ALignes)) AErreur = true;
    return secondes;
}

void Import_Eleves(benchmark::State& AEtat) {
    for (auto _ : AEtat)
        PublierDeuxTaillesContreReference(
            AEtat, ToursBanc(3), 1000, 10000,
            [](uint32_t ATaille, bool AReference, bool& AErreur) {
                return MesurerEleves(int32_t(ATaille), AReference ? TCote::ServiceEleve : TCote::Import, AErreur);
            },
            "par_ligne_sur_1000", 1.5, 0, "lines refused or pupils missing", "ligne");
}

void Import_Eleves_MemesAppels(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        const int tours = ToursBanc(3);
        bool erreur = false;
        for (const int32_t lignes : {1000, 10000}) {
            TRatiosAlternes ratios;
            for (int tour = 0; tour < tours; ++tour) {
                const double import = MesurerEleves(lignes, TCote::Import, erreur);
                ratios.Ajouter(import, MesurerEleves(lignes, TCote::MemesAppels, erreur));
            }
            ratios.Publier(AEtat, "sur_memes_appels_" + std::to_string(lignes), 3);
        }
        if (erreur) AEtat.SkipWithError("lines refused or pupils missing");
    }
}

} // namespace

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)
TLX_CLASS_IMPL(TConfigurationDocumentsEssai)
TLX_CLASS_IMPL(TInstanciateurDocumentsEssai)
TLX_CLASS_IMPL(TControleBaseDocumentsEssai)

BENCHMARK(Reference_Decoupage)->Unit(benchmark::kMillisecond);
BENCHMARK(Import_Texte)->Unit(benchmark::kMillisecond);
BENCHMARK(Import_Eleves)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Import_Eleves_MemesAppels)->Iterations(1)->Unit(benchmark::kMillisecond);
