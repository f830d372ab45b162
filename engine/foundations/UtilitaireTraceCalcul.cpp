#include "engine/foundations/UtilitaireTraceCalcul.h"

#include "engine/foundations/BaseMoteur.h"
#include "foundation/diagnostics/Logger.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/Streams.h"
#include "host/JournalEvenementsHTML.h"
#include "platform/Debogueur.h"
#include "platform/FileSystem.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <cerrno>
#include <iterator>
#include <utility>
#include <sys/stat.h>

namespace {

std::unique_ptr<TTracesCalculateur> g_tracesCalculateur;
TypeAlerteTraceCritique g_alerteTraceCritique = nullptr;

constexpr TypeTestTraceCalculateur CTestsRessources[] = {ctcTestProfesseur, ctcTestClasse, ctcTestPartie,
                                                         ctcTestSalle};

// The debugger's output takes at most this many characters at once.
constexpr size_t CLongueurMorceauTrace = 252;

constexpr const char16_t* CDiagnosticsCourts[] = {
    u"Aucun", u"VoeuCours", u"VoeuRessource", u"Répart15aine", u"MaxHRessJh", u"MaxHRessMh", u"MaxHRessSh",
    u"MaxHRessMSh", u"MaxHRessJq", u"MaxHRessMq", u"MaxHRessSq", u"MaxHRessMSq", u"PLG", u"DJT", u"SuccMat",
    u"IncompMatJ", u"IncompMatM", u"IncompMatS", u"IncompMatMS", u"IncompMat2J", u"Récré", u"MaxHMatJh",
    u"MaxHMatMh", u"MaxHMatSh", u"MaxHMatMSh", u"MaxHMatJq", u"MaxHMatMq", u"MaxHMatSq", u"MaxHMatMSq",
    u"IndispoSoupleClasse", u"IndispoSoupleProf", u"IndispoSoupleSalle", u"IndispoSoupleCours", u"PoidsPédagJ",
    u"PoidsPédagM", u"PoidsPédagS", u"PoidsPédagMS", u"SitesHeureTransit", u"SitesDureeTrajet",
    u"SitesNbTransits", u"DemiPensionPasService", u"DemiPensionMaxima", u"IndispoCours", u"ChoixSemaineCours",
    u"IndispoRessource", u"PicOccupation", u"OccupéCoursPrioritaire", u"Occupé", u"OrdreHebdo", u"VerrouRouge",
    u"ProblèmeSurSalle", u"Clôture", u"", u"HorsGrille", u"JEG"};

constexpr const char16_t* COptionsCalcul[] = {u"Esthetique",     u"Regroupement", u"TrouProf",
                                              u"TrouClasse",     u"DemiHeureStupide", u"JourneeLibre",
                                              u"VoeuRessource",  u"VoeuCours",    u"RegroupementMatiere",
                                              u"CoursImpair",    u"TrouQuinzaine"};

void EcrireDansFichierTrace(TFileStream& AFlux, const String& ATexte) {
    // UTF-16LE without a byte-order mark, as the trace readers expect.
    std::string octets;
    octets.reserve((ATexte.size() + 2) * 2);
    auto ajouter = [&octets](char16_t c) {
        octets.push_back(char(c & 0xFF));
        octets.push_back(char(c >> 8));
    };
    for (char16_t c : ATexte) ajouter(c);
    ajouter(u'\r');
    ajouter(u'\n');
    AFlux.WriteBuffer(octets.data(), int32_t(octets.size()));
}

void EcrireTraceVersDebogueur(const String& ATexte) {
    StringView reste(ATexte);
    while (reste.size() > CLongueurMorceauTrace) {
        const size_t espace = reste.substr(0, CLongueurMorceauTrace).find_last_of(u' ');
        const size_t longueur = espace == StringView::npos ? CLongueurMorceauTrace : espace + 1;
        DebugLogger().adln(String(reste.substr(0, longueur)) + u"[+]");
        reste.remove_prefix(longueur);
    }
    DebugLogger().adln(String(reste));
}

} // namespace

// --- TTraceCalculateur ---

void TTraceCalculateur::Empiler(TypeTestTraceCalculateur ATest, uint32_t AValeur) {
    FEnTest[ATest].Append(AValeur);
    Recalculer(ATest);
}

void TTraceCalculateur::Depiler(TypeTestTraceCalculateur ATest) {
    if (FEnTest[ATest].Count() > 0) FEnTest[ATest].Delete(-1);
    Recalculer(ATest);
}

void TTraceCalculateur::SetCondition(TypeTestTraceCalculateur ATest, std::span<const uint32_t> AValeurs) {
    FConditions[ATest].Assign(AValeurs);
    Recalculer(ATest);
}

void TTraceCalculateur::Recalculer(TypeTestTraceCalculateur ATest) {
    bool satisfait = FConditions[ATest].Count() == 0;
    for (uint32_t valeur : FEnTest[ATest]) {
        if (satisfait) break;
        satisfait = FConditions[ATest].Contains(valeur);
    }
    if (satisfait)
        FNOK.Exclude(ATest);
    else
        FNOK.Include(ATest);
}

// --- TTracesCalculateur ---

TTracesCalculateur::TTracesCalculateur() {
    const TypeTestsTraceCalculateur tous = TypeTestsTraceCalculateur::Range(ctcTestCours, ctcTestDiagnostic);
    const TypeTestsTraceCalculateur cours{ctcTestCours};
    const TypeTestsTraceCalculateur ressources{ctcTestProfesseur, ctcTestClasse, ctcTestPartie, ctcTestSalle};
    const TypeTestsTraceCalculateur coursPlaceDiagnostic{ctcTestCours, ctcTestPlace, ctcTestDiagnostic};
    Traces[tcPoserViolation].FTestables = tous;
    Traces[tcPoserViolation2].FTestables = tous;
    for (TypeTraceCalculateur t : {tcDemiJourneesContraintes, tcEvaluationUrgence, tcEvaluationProfilageManuel})
        Traces[t].FTestables = cours;
    Traces[tcEvaluationContraintes].FTestables = cours + ressources;
    for (TypeTraceCalculateur t :
         {tcEvaluationInterdiction, tcEvaluationDecrementVI, tcEvaluationIncrementVP, tcEvaluationAppel})
        Traces[t].FTestables = coursPlaceDiagnostic;
    Traces[tcEvaluationTlxRessource].FTestables = cours + ressources + TypeTestsTraceCalculateur{ctcTestPlace};
    Traces[tcPoserCoursCourant].FTestables = {ctcTestCours, ctcTestPlace};
}

TTracesCalculateur::~TTracesCalculateur() = default;

void TTracesCalculateur::Empiler(const TypeTracesCalculateur& ATraces, TypeTestTraceCalculateur ATest,
                                 uint32_t AValeur) {
    for (TypeTraceCalculateur t : ATraces * TracesActives) Traces[t].Empiler(ATest, AValeur);
}

void TTracesCalculateur::Depiler(const TypeTracesCalculateur& ATraces, TypeTestTraceCalculateur ATest) {
    for (TypeTraceCalculateur t : ATraces * TracesActives) Traces[t].Depiler(ATest);
}

void TTracesCalculateur::PushCoursEnTest(const TypeTracesCalculateur& ATraces, uint32_t ANumeroCours) {
    if (!Concerne(ATraces)) return;
    if (ANumeroCours == 0) {
        TBaseXiBrv* base = BaseXiMoteur();
        if (base && base->XiCours()) ANumeroCours = base->XiCours()->GestionCourant()->NumeroArticleCourant();
    }
    Empiler(ATraces, ctcTestCours, ANumeroCours);
}

void TTracesCalculateur::PushPlaceEnTest(const TypeTracesCalculateur& ATraces, uint32_t APlace) {
    if (!Concerne(ATraces)) return;
    if (APlace == UINT32_MAX) {
        TBaseXiBrv* base = BaseXiMoteur();
        TXiCours* xi = base ? base->XiCours() : nullptr;
        const uint32_t courant = xi ? xi->GestionCourant()->NumeroArticleCourant() : 0;
        if (courant != 0 && xi->Existe(courant)) APlace = xi->PlaceEffectiveDuCours(courant);
    }
    Empiler(ATraces, ctcTestPlace, APlace);
}

void TTracesCalculateur::PushRessourceEnTest(const TypeTracesCalculateur& ATraces,
                                             TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) {
    if (!Concerne(ATraces)) return;
    static constexpr TypeTestTraceCalculateur CTestDuGenre[] = {ctcTestProfesseur, ctcTestCours, ctcTestClasse,
                                                                ctcTestPartie, ctcTestSalle};
    // Groups are not traced: their number goes on no stack (ctcTestCours marks none here).
    const TypeTestTraceCalculateur test =
        size_t(AGenreRessource) < std::size(CTestDuGenre) ? CTestDuGenre[AGenreRessource] : ctcTestCours;
    for (TypeTestTraceCalculateur k : CTestsRessources)
        Empiler(ATraces, k, k == test ? ANumeroRessource : 0);
}

void TTracesCalculateur::PushDiagnosticEnTest(const TypeTracesCalculateur& ATraces, TypeDiagnostic ADiagnostic) {
    if (Concerne(ATraces)) Empiler(ATraces, ctcTestDiagnostic, uint32_t(ADiagnostic));
}

void TTracesCalculateur::PopCoursEnTest(const TypeTracesCalculateur& ATraces) {
    if (Concerne(ATraces)) Depiler(ATraces, ctcTestCours);
}

void TTracesCalculateur::PopPlaceEnTest(const TypeTracesCalculateur& ATraces) {
    if (Concerne(ATraces)) Depiler(ATraces, ctcTestPlace);
}

void TTracesCalculateur::PopRessourceEnTest(const TypeTracesCalculateur& ATraces) {
    if (!Concerne(ATraces)) return;
    for (TypeTestTraceCalculateur k : CTestsRessources) Depiler(ATraces, k);
}

void TTracesCalculateur::PopDiagnosticEnTest(const TypeTracesCalculateur& ATraces) {
    if (Concerne(ATraces)) Depiler(ATraces, ctcTestDiagnostic);
}

void TTracesCalculateur::ActiverTrace(TypeTraceCalculateur ATrace, bool AActive) {
    // The second kind of each pair refines the first: it is never on without it.
    static constexpr std::pair<TypeTraceCalculateur, TypeTraceCalculateur> CPaires[] = {
        {tcPoserViolation, tcPoserViolation2}, {tcEvaluationContraintes, tcEvaluationAppel}};
    if (AActive) {
        TracesActives.Include(ATrace);
        for (auto [base, fine] : CPaires)
            if (ATrace == fine) TracesActives.Include(base);
    } else {
        TracesActives.Exclude(ATrace);
        for (auto [base, fine] : CPaires)
            if (ATrace == base) TracesActives.Exclude(fine);
    }
}

void TTracesCalculateur::OuvrirFichier(const String& ADossier) {
    if (!platform::EnsurePrivateFolder(ToUtf8(ADossier)))
        throw Exception(Format(u"Le dossier des traces %s ne peut être créé : %s", ADossier, SysErrorMessage(errno)));
    Stream.reset();
    Stream = std::make_unique<TFileStream>(IncludeTrailingPathDelimiter(ADossier) + FichierTraceCalcul, fmCreate,
                                           DroitsFichierPrive);
    // A file left by an earlier run keeps its mode when emptied: the lines to come are private.
    if (::fchmod(Stream->Handle(), 0600) != 0) {
        const int erreur = errno;
        Stream.reset();
        throw Exception(Format(u"Le fichier des traces ne peut être protégé : %s", SysErrorMessage(erreur)));
    }
}

void TTracesCalculateur::FermerFichier() {
    Stream.reset();
}

// --- unit functions ---

TTracesCalculateur* TracesCalculateur() {
    if (!g_tracesCalculateur) g_tracesCalculateur = std::make_unique<TTracesCalculateur>();
    return g_tracesCalculateur.get();
}

void LibererTracesCalcul() {
    g_tracesCalculateur.reset();
}

String DossierTraceCalcul() {
    if (ComPtr<IJournauxEvenements> journaux; TrouverJournauxEvenements(journaux)) {
        String nom;
        journaux->GetNomFichier(0, nom);
        if (!nom.empty()) return ExtractFilePath(nom);
    }
    const String donnees = TJournalEvenementsHTML::DossierDonneesUtilisateur();
    return donnees.empty() ? String() : IncludeTrailingPathDelimiter(donnees) + u"JournalEvenements";
}

void OuvrirTracesCalcul(const String& ADossier) {
    TTracesCalculateur* traces = TracesCalculateur();
    traces->FermerFichier();
    traces->Inhibition = false;
    if (platform::DebogueurPresent()) return;
    if (!OptionsLibrairies.trace.actif) {
        traces->Inhibition = true;
        return;
    }
    const String dossier = ADossier.empty() ? DossierTraceCalcul() : ADossier;
    if (dossier.empty()) throw Exception(u"Aucun dossier où écrire les traces du calcul.");
    traces->OuvrirFichier(dossier);
}

bool TraceCalculTracable(TypeTraceCalculateur ATrace) {
    return g_tracesCalculateur && g_tracesCalculateur->Tracable(ATrace);
}

void TracerLigneCalcul(const String& ATexte) {
    TTracesCalculateur* traces = g_tracesCalculateur.get();
    if (traces && traces->Stream)
        EcrireDansFichierTrace(*traces->Stream, ATexte);
    else
        EcrireTraceVersDebogueur(ATexte);
}

void TracerFormatCalcul(StringView AFormat, std::initializer_list<TVarRec> AArgs) {
    TracerLigneCalcul(Format(AFormat, AArgs));
}

void DefinirAlerteTraceCritique(TypeAlerteTraceCritique AAlerte) {
    g_alerteTraceCritique = AAlerte;
}

void TracerCalculCritique(const String& ATexte, const String& ATitre) {
    if (!OptionsLibrairies.trace.actif) return;
    TTracesCalculateur* traces = TracesCalculateur();
    if (traces->AvecMessageTraceCritique && g_alerteTraceCritique && !g_alerteTraceCritique(ATexte, ATitre))
        traces->AvecMessageTraceCritique = false;
    TracerLigneCalcul(ATexte);
}

String TableauCardinalEnChaine(std::span<const uint32_t> AValeurs) {
    String r = u"{";
    for (size_t i = 0; i < AValeurs.size(); ++i) {
        if (i > 0) r += u", ";
        r += UIntToStr(AValeurs[i]);
    }
    return r + u"}";
}

String GenreSemaineEnChaine(TypeGenrePeriode AGenre) {
    switch (AGenre) {
    case SemaineA: return u"A";
    case SemaineB: return u"B";
    case SemaineAB: return u"AB";
    case SemaineQ: return u"Q";
    }
    return u"?";
}

String DiagnosticEnChaineCourte(TypeDiagnostic ADiagnostic) {
    return size_t(ADiagnostic) < std::size(CDiagnosticsCourts) ? String(CDiagnosticsCourts[ADiagnostic]) : String();
}

String GenreOptionEnChaine(TypeGenreOption AOption) {
    return size_t(AOption) < std::size(COptionsCalcul) ? String(COptionsCalcul[AOption]) : String(u"BUG");
}
