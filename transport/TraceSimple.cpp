#include "transport/TraceSimple.h"

#include "foundation/files/NomsFichiers.h"
#include "foundation/registry/Registre.h"
#include "foundation/rtl/DateTime.h"
#include "host/JournalEvenementsHTML.h"
#include "host/ParametresProcessus.h"
#include "platform/FileShare.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

TLX_CLASS_IMPL(TTraceSimple)

namespace {

// The traces of the process, in creation order; those left are freed at the end of the program.
struct TListeTraces {
    std::vector<TTraceSimple*> Traces;
    ~TListeTraces() {
        while (!Traces.empty()) delete Traces.back();
    }
};
TListeTraces& Liste() {
    static TListeTraces liste;
    return liste;
}

void Ajouter(const std::string& AChemin, const std::string& AOctets) {
    int fd = platform::OpenShared(AChemin, platform::Access::ReadWrite, platform::Share::DenyWrite,
                                  platform::Disposition::OpenExisting);
    if (fd < 0 && errno == ENOENT) {
        std::error_code erreur;
        const std::filesystem::path dossier = std::filesystem::path(AChemin).parent_path();
        if (!dossier.empty()) std::filesystem::create_directories(dossier, erreur);
        if (erreur) return;
        fd = platform::OpenShared(AChemin, platform::Access::ReadWrite, platform::Share::DenyWrite,
                                  platform::Disposition::CreateAlways);
    }
    if (fd < 0) return;
    if (lseek(fd, 0, SEEK_END) >= 0) {
        const char* p = AOctets.data();
        size_t reste = AOctets.size();
        while (reste > 0) {
            const ssize_t n = write(fd, p, reste);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            p += n;
            reste -= size_t(n);
        }
    }
    platform::CloseShared(fd);
}

} // namespace

TTraceSimple::TTraceSimple(const String& aNomTrace, const String& aNomFichier, bool aTraceDatee,
                           int32_t aNbNiveaux, bool aTracesDeControle)
    : FNomTrace(aNomTrace), FNomFichierTrace(aNomFichier), FNbNiveaux(aNbNiveaux), FTraceDatee(aTraceDatee),
      FTracesControle(aTracesDeControle) {
    Liste().Traces.push_back(this);
    if (FTracesControle) Tracer(u"Création de la trace " + FNomTrace, 1); // never written: the level is 0
}

TTraceSimple::~TTraceSimple() {
    Desactiver();
    auto& traces = Liste().Traces;
    traces.erase(std::remove(traces.begin(), traces.end(), this), traces.end());
}

void TTraceSimple::Activer(int32_t aNiveau) {
    if (aNiveau == FNiveauActivation) return;
    FNiveauActivation = aNiveau;
    if (FTracesControle)
        Ecrire(aNiveau <= 0 ? String(u"Trace désactivée.") : Format(u"Trace activée (%d).", aNiveau));
}

void TTraceSimple::Desactiver() {
    if (FNiveauActivation == 0) return;
    if (FTracesControle) Tracer(u"Trace désactivée.", 1);
    FNiveauActivation = 0;
}

void TTraceSimple::Indenter() {
    FNiveauIndentation += 2;
}

void TTraceSimple::Desindenter() {
    if (FNiveauIndentation >= 2) FNiveauIndentation -= 2;
}

void TTraceSimple::Tracer(const String& aTrace, int32_t aNiveau) {
    if (Actif(aNiveau)) Ecrire(aTrace);
}

void TTraceSimple::FormatterEtTracer(StringView aFormat, std::initializer_list<TVarRec> aArgs, int32_t aNiveau) {
    if (!Actif(aNiveau)) return;
    try {
        Ecrire(Format(aFormat, aArgs));
    } catch (...) {
        // A directive that does not match its argument loses the line, nothing more.
    }
}

void TTraceSimple::TracerSi(const String& aTrace, bool aCond, int32_t aNiveau) {
    if (aCond) Tracer(aTrace, aNiveau);
}

void TTraceSimple::Effacer() {
    std::error_code erreur;
    std::filesystem::remove(CheminSysteme(FNomFichierTrace), erreur);
}

void TTraceSimple::Ecrire(const String& aTrace) {
    try {
        const String indentation(size_t(std::max(FNiveauIndentation, 0)), u' ');
        const String ligne =
            FTraceDatee
                ? Format(u"%s : %s%s\r\n", FormatDateTime(u"dd/mm/yyyy hh:nn:ss:zzz", Now()), indentation, aTrace)
                : Format(u"%s%s\r\n", indentation, aTrace);
        Ajouter(CheminSysteme(FNomFichierTrace), ToUtf8(ligne));
    } catch (...) {
        // Tracing never disturbs its caller.
    }
}

TTraceSimple* TTraceSimple::Trouver(const String& aNomTrace) {
    for (TTraceSimple* t : Liste().Traces)
        if (t->FNomTrace == aNomTrace) return t;
    return nullptr;
}

void TTraceSimple::Effacer(const String& aNomTrace) {
    if (TTraceSimple* t = Trouver(aNomTrace)) t->Effacer();
}
void TTraceSimple::Activer(const String& aNomTrace, int32_t aNiveau) {
    if (TTraceSimple* t = Trouver(aNomTrace)) t->Activer(aNiveau);
}
void TTraceSimple::Desactiver(const String& aNomTrace) {
    if (TTraceSimple* t = Trouver(aNomTrace)) t->Desactiver();
}
void TTraceSimple::Indenter(const String& aNomTrace) {
    if (TTraceSimple* t = Trouver(aNomTrace)) t->Indenter();
}
void TTraceSimple::Desindenter(const String& aNomTrace) {
    if (TTraceSimple* t = Trouver(aNomTrace)) t->Desindenter();
}
void TTraceSimple::Tracer(const String& aNomTrace, const String& aTrace, int32_t aNiveau) {
    if (TTraceSimple* t = Trouver(aNomTrace)) t->Tracer(aTrace, aNiveau);
}
void TTraceSimple::FormatterEtTracer(const String& aNomTrace, StringView aFormat,
                                     std::initializer_list<TVarRec> aArgs, int32_t aNiveau) {
    if (TTraceSimple* t = Trouver(aNomTrace)) t->FormatterEtTracer(aFormat, aArgs, aNiveau);
}
void TTraceSimple::TracerSi(const String& aNomTrace, const String& aTrace, bool aCond, int32_t aNiveau) {
    if (TTraceSimple* t = Trouver(aNomTrace)) t->TracerSi(aTrace, aCond, aNiveau);
}

void CreerTracesTransport(const String& AChemin, TTraceSimple*& AReseau, TTraceSimple*& ATempsTransfertFlux) {
    TRegistre registre;
    registre.Racine = CleRegistreTraces;
    AReseau = new TTraceSimple(NomTraceReseau, AChemin + u".Reseau.traces", true, 9, true);
    AReseau->Activer(registre.LireEntier(u"Reseau", 0, 0));
    ATempsTransfertFlux =
        new TTraceSimple(NomTraceTempsTransfertFlux, AChemin + u".TempsTransfertFlux.traces", true, 2, true);
    ATempsTransfertFlux->Activer(registre.LireEntier(u"TempsTransfertFlux", 0, 0));
}

namespace {

TTraceSimple* g_traceReseau = nullptr;
TTraceSimple* g_traceTempsTransfertFlux = nullptr;

} // namespace

String DossierJournauxTransport() {
    // systemd gives a list of folders separated by colons; the service's own comes first.
    const char* logs = std::getenv("LOGS_DIRECTORY");
    const std::string dossierLogs = logs ? std::string(logs).substr(0, std::string(logs).find(':')) : "";
    // Never beside the executable: a service may not write there.
    return dossierLogs.empty() ? TJournalEvenementsHTML::DossierDonneesUtilisateur() : CheminDeSysteme(dossierLogs);
}

TTraceSimple* TraceReseau() {
    if (!g_traceReseau) {
        const String base = DossierJournauxTransport();
        const String dossier = base.empty() ? String() : IncludeTrailingPathDelimiter(base);
        CreerTracesTransport(dossier + ChangeFileExt(ExtractFileName(CheminExecutable()), u""), g_traceReseau,
                             g_traceTempsTransfertFlux);
    }
    return g_traceReseau;
}

void LibererTracesTransport() {
    delete g_traceReseau;
    delete g_traceTempsTransfertFlux;
    g_traceReseau = nullptr;
    g_traceTempsTransfertFlux = nullptr;
}

TTraceSimple* TraceReseauActive(int32_t aNiveau) {
    TTraceSimple* t = TraceReseau();
    return t && t->Actif(aNiveau) ? t : nullptr;
}
