#include "engine/grid/ValeursPlaces.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/ContexteContraintes.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/OutilsGrille.h"
#include "engine/grid/ValeursIntermediaires.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "foundation/product/OptionsLibrairies.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <type_traits>
#include <utility>

std::unique_ptr<TValeursPlaces> G_ValeursPlaces;
std::unique_ptr<TReserveVI> G_ReserveVI = std::make_unique<TReserveVI>();

namespace {

constexpr int32_t CMax = TValeursHebdoParPlace::CValeurMax;
constexpr int32_t CAbsorbante = TValeursHebdoParPlace::CValeurAbsorbante;
constexpr int32_t CMin = TValeursHebdoParPlace::CValeurMin;

// TMethodesMathematique::IncrementerSansDebordement for 32 bits, inline: the average runs on
// every read of a place and the out-of-line call would dominate it.
inline void AjouterSature(int32_t& R, int32_t I) {
    if (R == CMax || R == CAbsorbante) return;
    if (I == CMax || I == CAbsorbante) {
        R = I;
        return;
    }
    const int64_t r = R, i = I;
    if (r >= 0)
        R = i >= 0 && r > CMax - i ? CMax : int32_t(r + i);
    else
        R = i < 0 && r + i <= CAbsorbante ? CMin : int32_t(r + i);
}

using outils_grille::BitsSemaine;
using outils_grille::PourChaqueSemaine;
using outils_grille::TEnTest;
using outils_grille::TracesEnCours;

// Adds the diagnostic to the sets of the weeks: one OR of a byte per week.
// Weeks are read as unsigned offsets from the row's first set, so that the loop costs one
// multiply-add per week (bit 0 is never set, so the offset never wraps).
inline void AjouterDiagnostic(TypeDiagnosticsHebdo& ALigne, uint64_t ASemaines, TypeDiagnostic ADiagnostic) {
    static_assert(sizeof(TypeDiagnosticsHebdo) == 52 * sizeof(TypeDiagnostics));
    uint8_t* const octet = reinterpret_cast<uint8_t*>(ALigne.data()) + size_t(ADiagnostic) / 8;
    const uint8_t bit = uint8_t(1u << (size_t(ADiagnostic) % 8));
    for (; ASemaines; ASemaines &= ASemaines - 1)
        octet[(size_t(std::countr_zero(ASemaines)) - 1) * sizeof(TypeDiagnostics)] |= bit;
}

bool CauseFermeToutLaPlage(TypeDiagnostic ACause) {
    switch (ACause) {
    case DiagIndisponibiliteSoupleClasse:
    case DiagIndisponibiliteSoupleProf:
    case DiagIndisponibiliteSoupleSalle:
    case DiagIndisponibiliteSoupleCours:
    case DiagIndisponibiliteCours:
    case DiagChoixSemaineCours:
    case DiagIndisponibiliteDureRessource:
    case DiagPeriodeCloturee:
    case DiagIndisponibiliteEtablissement:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TValeursHebdoParPlace

TValeursHebdoParPlace::TValeursHebdoParPlace(uint32_t ANbPlaces)
    : FValeurs(ANbPlaces, TypeValeurIntParSemaine{}), FPlacesEcrites((size_t(ANbPlaces) + 63) / 64),
      FPlacesValeursEcrites((size_t(ANbPlaces) + 63) / 64), FRangeesAEffacer((size_t(ANbPlaces) + 63) / 64),
      FPasCouches(ANbPlaces), FCouchesParPlace(ANbPlaces, 0) {}

TValeursHebdoParPlace::~TValeursHebdoParPlace() = default;

void TValeursHebdoParPlace::SetValeurSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AVal) {
    const uint64_t semaines = ADomaine.Semaines();
    if (!semaines) return;
    AppliquerCouches(APlace);
    TypeValeurIntParSemaine& ligne = FValeurs[APlace];
    PourChaqueSemaine(semaines, [&](uint32_t w) { ligne[w - 1] = AVal; });
    NoterValeurEcrite(AVal);
    MarquerEcrit(APlace, semaines);
}

void TValeursHebdoParPlace::SetValeur(uint32_t ASemaine, uint32_t APlace, int32_t AVal) {
    AppliquerCouches(APlace);
    FValeurs[APlace][ASemaine - 1] = AVal;
    NoterValeurEcrite(AVal);
    MarquerEcrit(APlace, BitsSemaine(ASemaine));
}

void TValeursHebdoParPlace::InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine) {
    const uint64_t semaines = ADomaine.Semaines();
    if (!semaines) return;
    EffacerLignesEnAttente();
    AppliquerToutesCouches();
    if (semaines == MasqueBitsDomaine) {
        for (TypeValeurIntParSemaine& ligne : FValeurs) ligne.fill(AValeur);
    } else {
        for (TypeValeurIntParSemaine& ligne : FValeurs)
            PourChaqueSemaine(semaines, [&](uint32_t w) { ligne[w - 1] = AValeur; });
    }
    NoterValeurEcrite(AValeur);
    if (AValeur != 0) MarquerToutEcrit(semaines);
}

void TValeursHebdoParPlace::Vider() {
    ViderValeursEcrites();
    if (!FMarquesPartagees) OublierEcritures();
}

void TValeursHebdoParPlace::IncrementerValeur(uint32_t ASemaine, uint32_t APlace, int32_t AValeur) {
    IncrementerLigne(APlace, BitsSemaine(ASemaine), AValeur);
}

void TValeursHebdoParPlace::IncrementerValeur(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur) {
    IncrementerLigne(APlace, ADomaine.Semaines(), AValeur);
}

int32_t TValeursHebdoParPlace::MoyenneSaturee(uint64_t ASemaines, uint32_t APlace) const {
    AppliquerCouches(APlace);
    const TypeValeurIntParSemaine& ligne = FValeurs[APlace];
    int32_t sature = 0;
    int32_t nombre = 0;
    for (uint64_t b = ASemaines; b; b &= b - 1) {
        AjouterSature(sature, ligne[std::countr_zero(b) - 1]);
        ++nombre;
        if (sature == CMax || sature == CAbsorbante) break;
    }
    return sature / nombre;
}

int32_t TValeursHebdoParPlace::GetValeurMinSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace) const {
    AppliquerCouches(APlace);
    const TypeValeurIntParSemaine& ligne = FValeurs[APlace];
    int32_t minimum = CMax;
    for (uint64_t semaines = ADomaine.Semaines(); semaines; semaines &= semaines - 1) {
        const int32_t v = ligne[std::countr_zero(semaines) - 1];
        if (v <= CAbsorbante) return v;
        minimum = std::min(minimum, v);
    }
    return minimum;
}

int32_t TValeursHebdoParPlace::GetValeurMaxSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace) const {
    AppliquerCouches(APlace);
    const TypeValeurIntParSemaine& ligne = FValeurs[APlace];
    int32_t maximum = INT32_MIN;
    for (uint64_t semaines = ADomaine.Semaines(); semaines; semaines &= semaines - 1) {
        const int32_t v = ligne[std::countr_zero(semaines) - 1];
        if (v == CMax) return v;
        maximum = std::max(maximum, v);
    }
    return maximum;
}

void TValeursHebdoParPlace::MarquerToutEcrit(uint64_t ASemaines) {
    FSemainesEcrites |= ASemaines;
    FSemainesValeursEcrites |= ASemaines;
    const size_t n = FValeurs.size();
    std::fill(FPlacesEcrites.begin(), FPlacesEcrites.end(), ~uint64_t(0));
    if (n % 64) FPlacesEcrites.back() = (uint64_t(1) << (n % 64)) - 1;
    FPlacesValeursEcrites = FPlacesEcrites;
}

void TValeursHebdoParPlace::OublierEcritures() {
    FSemainesEcrites = 0;
    FSemainesValeursEcrites = 0;
    std::fill(FPlacesEcrites.begin(), FPlacesEcrites.end(), 0);
    std::fill(FPlacesValeursEcrites.begin(), FPlacesValeursEcrites.end(), 0);
}

void TValeursHebdoParPlace::Redimensionner(uint32_t ANbPlaces) {
    FValeurs.assign(ANbPlaces, TypeValeurIntParSemaine{});
    FPlacesEcrites.assign((size_t(ANbPlaces) + 63) / 64, 0);
    FPlacesValeursEcrites.assign((size_t(ANbPlaces) + 63) / 64, 0);
    FRangeesAEffacer.assign((size_t(ANbPlaces) + 63) / 64, 0);
    FSemainesAEffacer = 0;
    FLignesAEffacer = 0;
    FSemainesEcrites = 0;
    FSemainesValeursEcrites = 0;
    BorneValeursNulles();
    FCouchesParPlace.assign(ANbPlaces, 0);
    FValeursCouches.clear();
    FSommesCouches.clear();
    FNombreCouches = 0;
    FPasCouches = ANbPlaces;
    FCoucheParCle.fill(0);
    ++FGenerationCouches;
}

uint32_t TValeursHebdoParPlace::NouvelleCouche(uint64_t ASemaines, size_t ACle) {
    if (FNombreCouches == CCouches) return CAucuneCouche;
    if (FValeursCouches.size() < size_t(CCouches) * FPasCouches)
        FValeursCouches.resize(size_t(CCouches) * FPasCouches, 0);
    const uint32_t j = FNombreCouches++;
    FSemainesCouches[j] = ASemaines;
    FDebutCouche[j] = ~uint32_t(0);
    FFinCouche[j] = 0;
    FCoucheParCle[ACle] = uint8_t(j + 1);
    FCleCouche[j] = uint8_t(ACle);
    ++FGenerationCouches;
    return j;
}

void TValeursHebdoParPlace::SommerCouches(uint64_t ASemaines) const {
    if (FSommesCouches.size() < FValeurs.size()) FSommesCouches.resize(FValeurs.size(), 0);
    uint32_t debutMarques, finMarques;
    BornesMarques(debutMarques, finMarques);
    if (finMarques > debutMarques)
        std::fill(FSommesCouches.begin() + debutMarques, FSommesCouches.begin() + finMarques, 0u);
    const size_t pas = FPasCouches;
    uint32_t* const sommes = FSommesCouches.data();
    for (uint32_t j = 0; j < FNombreCouches; ++j) {
        const uint32_t n = CompterSemaines(FSemainesCouches[j] & ASemaines);
        if (n == 0) continue;
        const int32_t* const entrees = FValeursCouches.data() + j * pas;
        // Four places per vector step (the elements are not aligned: copied in and out).
        typedef uint32_t TypeQuatre __attribute__((vector_size(16)));
        const TypeQuatre fois = {n, n, n, n};
        uint32_t p = FDebutCouche[j];
        for (; p + 4 <= FFinCouche[j]; p += 4) {
            TypeQuatre e, somme;
            std::memcpy(&e, entrees + p, sizeof(e));
            std::memcpy(&somme, sommes + p, sizeof(somme));
            somme += e * fois;
            std::memcpy(sommes + p, &somme, sizeof(somme));
        }
        for (; p < FFinCouche[j]; ++p) sommes[p] += uint32_t(entrees[p]) * n;
    }
    FSemainesSommees = ASemaines;
    FGenerationSommee = FGenerationCouches;
}

namespace {

// The weeks (bits 1 to 52) of a row back to 0: the whole row when they are many (counted in
// place, not by a call into the runtime library).
template <class TLigne>
void EffacerSemaines(TLigne& ALigne, uint64_t ASemaines) {
    if (TValeursHebdoParPlace::CompterSemaines(ASemaines) > 8) {
        // Zeroed by a row of 16-byte stores: a plain memset of that size becomes a string
        // instruction that repeats once per 8 bytes and is slow to start.
        if constexpr (sizeof(ALigne) % 16 == 0) {
            typedef int32_t TypeZeros __attribute__((vector_size(16)));
            const TypeZeros zeros{};
            char* const octets = reinterpret_cast<char*>(ALigne.data());
            [&]<size_t... I>(std::index_sequence<I...>) {
                (std::memcpy(octets + I * 16, &zeros, 16), ...);
            }(std::make_index_sequence<sizeof(ALigne) / 16>{});
        } else {
            std::memset(static_cast<void*>(ALigne.data()), 0, sizeof(ALigne));
        }
        return;
    }
    for (uint64_t b = ASemaines; b; b &= b - 1)
        std::memset(static_cast<void*>(&ALigne[size_t(std::countr_zero(b)) - 1]), 0, sizeof(ALigne[0]));
}

// The rows noted in ARangees (bit p: row p), AEffacer(p) on each, the notes and their count
// emptied.
template <class F>
void EffacerRangees(std::vector<uint64_t>& ARangees, uint32_t& ANombre, F AEffacer) {
    for (size_t i = 0; i < ARangees.size() && ANombre; ++i) {
        const uint64_t mot = ARangees[i];
        if (!mot) continue;
        ARangees[i] = 0;
        --ANombre;
        for (uint64_t b = mot; b; b &= b - 1) AEffacer(uint32_t(i * 64 + uint32_t(std::countr_zero(b))));
    }
    ANombre = 0;
}

// Row APlace, when ARangees notes it, emptied of the weeks ASemaines and its note taken off
// (ANombre as in NoterRangees); with the last note gone, no row waits for the weeks.
template <class TLigne>
void EffacerRangee(std::vector<uint64_t>& ARangees, uint32_t& ANombre, uint64_t& ASemaines, uint32_t APlace,
                   TLigne& ALigne) {
    uint64_t& mot = ARangees[APlace >> 6];
    const uint64_t bit = uint64_t(1) << (APlace & 63);
    if (!(mot & bit)) return;
    mot &= ~bit;
    EffacerSemaines(ALigne, ASemaines);
    if (!mot && --ANombre == 0) ASemaines = 0;
}

// Notes the rows of AEcrites (bit p) in ARangees; ANombre counts the words of ARangees not 0.
void NoterRangees(std::vector<uint64_t>& ARangees, uint32_t& ANombre, const std::vector<uint64_t>& AEcrites) {
    for (size_t i = 0; i < ARangees.size(); ++i) {
        if (!AEcrites[i]) continue;
        ANombre += ARangees[i] == 0;
        ARangees[i] |= AEcrites[i];
    }
}

} // namespace

void TValeursHebdoParPlace::EffacerLigneEnAttente(uint32_t APlace) const {
    EffacerRangee(FRangeesAEffacer, FLignesAEffacer, FSemainesAEffacer, APlace, FValeurs[APlace]);
}

void TValeursHebdoParPlace::EffacerLignesEnAttente() const {
    if (!FLignesAEffacer) return;
    EffacerRangees(FRangeesAEffacer, FLignesAEffacer,
                   [&](uint32_t p) { EffacerSemaines(FValeurs[p], FSemainesAEffacer); });
    FSemainesAEffacer = 0;
}

void TValeursHebdoParPlace::AppliquerCouchesALaPlace(uint32_t APlace) const {
    // Every add since the entries were made was a plain sum (a write that is not folds first):
    // the row takes them as plain sums too.
    PreparerLigne(APlace);
    int32_t* const ligne = FValeurs[APlace].data();
    int32_t* const entrees = FValeursCouches.data() + APlace;
    const size_t pas = FPasCouches;
    uint64_t ecrites = 0;
    for (uint64_t couches = FCouchesParPlace[APlace]; couches; couches &= couches - 1) {
        const size_t j = size_t(std::countr_zero(couches));
        const uint32_t x = uint32_t(entrees[j * pas]);
        entrees[j * pas] = 0;
        if (!x) continue;
        const uint64_t semaines = FSemainesCouches[j];
        for (uint64_t b = semaines; b; b &= b - 1) {
            int32_t& v = ligne[size_t(std::countr_zero(b)) - 1];
            v = int32_t(uint32_t(v) + x);
        }
        ecrites |= semaines;
    }
    FCouchesParPlace[APlace] = 0;
    if (ecrites) MarquerEcrit(APlace, ecrites);
}

void TValeursHebdoParPlace::BornesMarques(uint32_t& ADebut, uint32_t& AFin) const {
    ADebut = ~uint32_t(0);
    AFin = 0;
    for (uint32_t j = 0; j < FNombreCouches; ++j) {
        ADebut = std::min(ADebut, FDebutCouche[j]);
        AFin = std::max(AFin, FFinCouche[j]);
    }
}

void TValeursHebdoParPlace::AppliquerToutesCouches() const {
    uint32_t debutMarques, finMarques;
    BornesMarques(debutMarques, finMarques);
    for (uint32_t p = debutMarques; p < finMarques; ++p) AppliquerCouches(p);
}

void TValeursHebdoParPlace::ViderCouches() {
    if (FNombreCouches == 0) return;
    // Each layer's run emptied (a layer never handed for writing has none), and the marks from
    // the first place of the runs to the last.
    uint32_t debutMarques = ~uint32_t(0), finMarques = 0;
    for (uint32_t j = 0; j < FNombreCouches; ++j) {
        if (FFinCouche[j] <= FDebutCouche[j]) continue;
        debutMarques = std::min(debutMarques, FDebutCouche[j]);
        finMarques = std::max(finMarques, FFinCouche[j]);
        int32_t* const entrees = FValeursCouches.data() + size_t(j) * FPasCouches;
        std::fill(entrees + FDebutCouche[j], entrees + FFinCouche[j], 0);
        FDebutCouche[j] = ~uint32_t(0);
        FFinCouche[j] = 0;
    }
    if (finMarques > debutMarques)
        std::fill(FCouchesParPlace.begin() + debutMarques, FCouchesParPlace.begin() + finMarques, 0);
    for (uint32_t j = 0; j < FNombreCouches; ++j) FCoucheParCle[FCleCouche[j]] = 0;
    FNombreCouches = 0;
    ++FGenerationCouches;
}

void TValeursHebdoParPlace::CopierEcritures(const TValeursHebdoParPlace& ASource) {
    FSemainesEcrites = ASource.FSemainesEcrites;
    FPlacesEcrites = ASource.FPlacesEcrites;
    FSemainesValeursEcrites = ASource.FSemainesValeursEcrites;
    FPlacesValeursEcrites = ASource.FPlacesValeursEcrites;
}

void TValeursHebdoParPlace::ViderValeursEcrites() {
    ViderCouches();
    const uint64_t semaines = FSemainesValeursEcrites;
    // Every value not 0 is in a written week of a place whose values were written, or in the
    // weeks left to empty of a row noted for it; such a row is emptied before it is read.
    BorneValeursNulles();
    if (!semaines) return;
    NoterRangees(FRangeesAEffacer, FLignesAEffacer, FPlacesValeursEcrites);
    FSemainesAEffacer |= semaines;
}

// ---------------------------------------------------------------------------------------------
// TValeursHebdoParPlacePlus

TValeursHebdoParPlacePlus::TValeursHebdoParPlacePlus(const TypeInfoGrilleCalcul& AInfosBase)
    : TValeursHebdoParPlace(AInfosBase.PlacesParSemaine), FInfoBase(AInfosBase),
      FSemainesDepart(AInfosBase.PlacesParSemaine), FSemainesDecalage(AInfosBase.PlacesParJour) {}

// ---------------------------------------------------------------------------------------------
// TValeursPlaces: construction and state

TValeursPlaces::TValeursPlaces(const TypeInfoGrilleCalcul& AInfosBase)
    : TValeursHebdoParPlacePlus(AInfosBase), FPlacesImpossibles(AInfosBase.PlacesParSemaine),
      FPlacesSuspectes(AInfosBase.PlacesParSemaine), FDiagnosticsParPlace(AInfosBase.PlacesParSemaine),
      FGenantsParPlace(std::make_unique<TGenantsParPlace>(int32_t(AInfosBase.PlacesParSemaine))),
      FGenantsCollectifsParPlace(std::make_unique<TGenantsCollectifsParPlace>(int32_t(AInfosBase.PlacesParSemaine))),
      FPlacesJusteImpossibles(AInfosBase.PlacesParSemaine), FPlacesJusteSuspectes(AInfosBase.PlacesParSemaine),
      FEnsemblesAEffacer((size_t(AInfosBase.PlacesParSemaine) + 63) / 64),
      FJusteNotifiees((size_t(AInfosBase.PlacesParSemaine) + 63) / 64) {
    FMarquesPartagees = true;
    FAttentes.assign(AInfosBase.PlacesParSemaine, TypeAttentes{});
    FAttentesNotees.assign((size_t(AInfosBase.PlacesParSemaine) + 63) / 64, 0);
    FLignesDiagnosticsEcrites.assign((size_t(AInfosBase.PlacesParSemaine) + 63) / 64, 0);
    FRangeesDiagnosticsAEffacer.assign((size_t(AInfosBase.PlacesParSemaine) + 63) / 64, 0);
}

TValeursPlaces::TValeursPlaces(const TValeursPlaces* AModele) : TValeursPlaces(AModele->InfoBase()) {}

TValeursPlaces::~TValeursPlaces() = default;

void TValeursPlaces::EffacerLigneDiagnosticsEnAttente(uint32_t APlace) const {
    EffacerRangee(FRangeesDiagnosticsAEffacer, FLignesDiagnosticsAEffacer, FSemainesDiagnosticsAEffacer, APlace,
                  FDiagnosticsParPlace[APlace]);
}

void TValeursPlaces::ViderEcritures() {
    // Each part over its own marks: the values where values were written, the diagnostic rows
    // written, the week sets of every place written. The interdictions of an evaluation touch
    // far more places than its values and diagnostic rows do. The rows of values and of
    // diagnostics, one or more cache lines per place, and the week sets of the written places
    // are left to empty at their next use (see ViderValeursEcrites and FEnsemblesAEffacer).
    ViderValeursEcrites();
    const uint64_t semaines = SemainesEcrites();
    if (semaines) {
        NoterRangees(FRangeesDiagnosticsAEffacer, FLignesDiagnosticsAEffacer, FLignesDiagnosticsEcrites);
        FSemainesDiagnosticsAEffacer |= semaines;
    }
    PourChaqueMotEcrit([&](size_t AMot, uint64_t ABits) {
        FMotsEnsemblesAEffacer += FEnsemblesAEffacer[AMot] == 0;
        FEnsemblesAEffacer[AMot] |= ABits;
    });
    // The waiting causes and the just-notified sets are forgotten with their notes.
    std::fill(FAttentesNotees.begin(), FAttentesNotees.end(), 0);
    FSuitesEnAttente.clear();
    OublierEcritures();
    std::fill(FLignesDiagnosticsEcrites.begin(), FLignesDiagnosticsEcrites.end(), 0);
    // Only the just-notified places hold just-notified weeks.
    ViderPlacesJusteNotifiees();
    if (FGenantsEcrits) {
        FGenantsEnAttente.clear();
        FGenantsParPlace->Vider();
        FGenantsCollectifsParPlace->Vider();
        FGenantsEcrits = false;
    }
}

void TValeursPlaces::EffacerTousEnsemblesEnAttente() const {
    // Only the places noted: the others of a word may have been written since the clear.
    TypeDomaine* const impossibles = FPlacesImpossibles.Donnees();
    TypeDomaine* const suspectes = FPlacesSuspectes.Donnees();
    for (size_t i = 0; i < FEnsemblesAEffacer.size(); ++i) {
        const uint64_t mot = FEnsemblesAEffacer[i];
        if (!mot) continue;
        FEnsemblesAEffacer[i] = 0;
        for (uint64_t b = mot; b; b &= b - 1) {
            const size_t p = i * 64 + size_t(std::countr_zero(b));
            impossibles[p].Vider();
            suspectes[p].Vider();
        }
    }
    FMotsEnsemblesAEffacer = 0;
}

void TValeursPlaces::EcrireGenantsEnAttenteDansListes() const {
    for (const TypeGenantEnAttente& g : FGenantsEnAttente)
        for (uint32_t p = g.Place; p < g.Place + g.Nombre; ++p)
            FGenantsParPlace->AjouterGenant(g.Cours, int32_t(p), TypeDomaine::DepuisBits(g.Semaines));
    FGenantsEnAttente.clear();
}

void TValeursPlaces::Initialiser(const TContexteContraintes* AContexte, TDiagnostics* ADiagnostics,
                                 const TypeDomaine& ADomaine, bool AAvecSurDiagnostic) {
    ViderEcritures();
    Contexte = AContexte;
    FDiagnostics = ADiagnostics;
    FAvecSurdiagnostic = false;
    FAvecSurdiagnosticSiActif = AAvecSurDiagnostic;
    if (ADiagnostics) ADiagnostics->Initialiser(AContexte);
    CoursEvalue.Numero = 0;
    CoursEvalue.Domaine = ADomaine;
    CoursEvalue.DiagnosticsNonAppliques.Clear();

    const uint32_t duree = AContexte->CoursAEvaluer.Duree;
    const uint32_t parJour = FInfoBase.PlacesParJour;
    if (duree <= 1 || parJour == 0) return;
    const uint32_t horsGrille = std::min(duree - 1, parJour);
    if (!FDiagnostics && InterdictionsGroupables()) {
        InterdireFinsDeJour(ADomaine, horsGrille);
        return;
    }
    for (uint32_t jour = 0; jour < FInfoBase.JoursParSemaine; ++jour) {
        const uint32_t finJour = (jour + 1) * parJour;
        for (uint32_t p = finJour - horsGrille; p < finJour && p < NombrePlaces(); ++p)
            InterdirePlace(ADomaine, p, DiagHorsGrille, DiagnoPourCours, false, {}, 0, 0);
    }
}

void TValeursPlaces::InterdireFinsDeJour(const TypeDomaine& ADomaine, uint32_t APlacesParFin) {
    if (!ADomaine.Semaines()) return;
    const TypeDomaine d = TypeDomaine::DepuisBits(ADomaine.Semaines());
    const uint64_t semaines = d.Semaines();
    TypeDomaine* const impossibles = FPlacesImpossibles.Donnees();
    TypeDomaine* const suspectes = FPlacesSuspectes.Donnees();
    TypeDomaine* const justeImpossibles = FPlacesJusteImpossibles.Donnees();
    TypeDomaine* const justeSuspectes = FPlacesJusteSuspectes.Donnees();
    const uint32_t parJour = FInfoBase.PlacesParJour, nombre = NombrePlaces();
    // The places of one word of places, marked together when the runs leave it.
    size_t indice = 0;
    uint64_t mot = 0;
    auto marquer = [&] {
        if (!mot) return;
        MarquerMotEcritSaufValeurs(indice, mot, semaines);
        mot = 0;
    };
    for (uint32_t jour = 0; jour < FInfoBase.JoursParSemaine; ++jour) {
        const uint32_t finJour = (jour + 1) * parJour;
        if (finJour - APlacesParFin < std::min(finJour, nombre))
            FSuitesEnAttente.push_back({semaines, finJour - APlacesParFin, std::min(finJour, nombre) - 1, DiagHorsGrille});
        for (uint32_t p = finJour - APlacesParFin; p < finJour && p < nombre; ++p) {
            if ((p >> 6) != indice) {
                marquer();
                indice = p >> 6;
            }
            PreparerEnsembles(p);
            impossibles[p].AjouterDomaine(d);
            suspectes[p].AjouterDomaine(d);
            NoterJusteNotifiee(p);
            justeImpossibles[p].AjouterDomaine(d);
            justeSuspectes[p].AjouterDomaine(d);
            mot |= uint64_t(1) << (p & 63);
        }
    }
    marquer();
}

void TValeursPlaces::Copier(const TValeursPlaces& ASource) {
    if (&ASource == this) return;
    ViderEcritures();
    // The rows are copied: the source's layers go into its rows first.
    ASource.AppliquerToutesCouches();
    const uint32_t n = std::min(NombrePlaces(), ASource.NombrePlaces());
    ASource.PourChaquePlaceEcrite([&](uint32_t p) {
        if (p >= n) return;
        ASource.PreparerLigne(p);
        PreparerLigne(p);
        FValeurs[p] = ASource.FValeurs[p];
        LigneDiagnosticsEcrite(p) = ASource.DiagnosticsParPlace(p);
        PreparerEnsembles(p);
        FPlacesImpossibles.SetDomaine(p, TypeDomaine::DepuisBits(ASource.BitsImpossibles(p)));
        FPlacesSuspectes.SetDomaine(p, TypeDomaine::DepuisBits(ASource.BitsSuspectes(p)));
    });
    CopierEcritures(ASource);
    FBorneValeurs = ASource.FBorneValeurs;
    ASource.EcrireGenantsEnAttente();
    FGenantsParPlace->Copier(*ASource.FGenantsParPlace);
    FGenantsCollectifsParPlace->Copier(*ASource.FGenantsCollectifsParPlace);
    FGenantsEcrits = true;
    CoursEvalue = ASource.CoursEvalue;
}

void TValeursPlaces::CopierValeursDe(const TValeursPlaces& ASource, const TypeDomaine& ADomaine, uint32_t APlace) {
    SetValeurSurDomaine(ADomaine, APlace, ASource.GetValeurMoyenneSurDomaine(ADomaine, APlace));
    const TypeDomaine d = ADomaine * CMasqueDomaine;
    PreparerEnsembles(APlace);
    FPlacesImpossibles.SetDomaine(APlace, (FPlacesImpossibles.GetDomaine(APlace) - d) +
                                              (TypeDomaine::DepuisBits(ASource.BitsImpossibles(APlace)) * d));
    FPlacesSuspectes.SetDomaine(APlace, (FPlacesSuspectes.GetDomaine(APlace) - d) +
                                            (TypeDomaine::DepuisBits(ASource.BitsSuspectes(APlace)) * d));
    const TypeDiagnosticsHebdo& source = ASource.DiagnosticsParPlace(APlace);
    RangerSuitesEnAttente();
    FAttentes[APlace].Nombre = 0; // the row is replaced whole
    uint64_t semaines = 0;
    for (uint32_t w = 1; w <= 52; ++w)
        if (!source[w - 1].Empty()) semaines |= uint64_t(1) << w;
    LigneDiagnosticsEcrite(APlace) = source;
    MarquerEcrit(APlace, semaines);
    // The place's list is replaced whole: what waits for it goes in first, as it would have.
    EcrireGenantsEnAttente();
    ASource.EcrireGenantsEnAttente();
    FGenantsParPlace->CopierALaPlace(*ASource.FGenantsParPlace, int32_t(APlace));
    FGenantsCollectifsParPlace->CopierALaPlace(*ASource.FGenantsCollectifsParPlace, int32_t(APlace));
    FGenantsEcrits = true;
}

void TValeursPlaces::ActiverSurdiagnostic(bool AVal) { FAvecSurdiagnostic = AVal && FAvecSurdiagnosticSiActif; }

void TValeursPlaces::ValiderSurContexte() {
    if (!Contexte) return;
    CoursEvalue.Numero = Contexte->CoursAEvaluer.Numero;
    CoursEvalue.PlaceUnique = Contexte->CoursAEvaluer.PlaceUnique;
    CoursEvalue.DiagnosticsNonAppliques = Contexte->DiagnosticsInactifs();
    Contexte = nullptr;
}

void TValeursPlaces::InvaliderSaufCours(uint32_t ANumeroCoursPlace) {
    if (ANumeroCoursPlace != CoursEvalue.Numero) CoursEvalue.Numero = 0;
}

bool TValeursPlaces::EstValidePourCoursSurToutesPlaces(uint32_t ANumeroCoursAEvaluer, const TypeDomaine& ADomaine,
                                                       const TypeDiagnostics& ADiagnosticsNonAppliques) const {
    return ANumeroCoursAEvaluer == CoursEvalue.Numero &&
           (ADomaine * G_DomaineSemainesRepresentatives) <= CoursEvalue.Domaine &&
           ADiagnosticsNonAppliques == CoursEvalue.DiagnosticsNonAppliques &&
           CoursEvalue.PlaceUnique >= FInfoBase.PlacesParSemaine;
}

bool TValeursPlaces::EstValidePourCoursSurPlaceUnique(uint32_t ANumeroCoursAEvaluer, const TypeDomaine& ADomaine,
                                                      const TypeDiagnostics& ADiagnosticsNonAppliques,
                                                      uint32_t APlaceUnique) const {
    if (ANumeroCoursAEvaluer != CoursEvalue.Numero ||
        !((ADomaine * G_DomaineSemainesRepresentatives) <= CoursEvalue.Domaine) ||
        !(ADiagnosticsNonAppliques == CoursEvalue.DiagnosticsNonAppliques))
        return false;
    if (CoursEvalue.PlaceUnique < FInfoBase.PlacesParSemaine && CoursEvalue.PlaceUnique != APlaceUnique) return false;
    return !Contexte || Contexte->CoursAEvaluer.Numero == ANumeroCoursAEvaluer;
}

size_t TValeursPlaces::OctetsGrille() const {
    return OctetsValeurs() + FDiagnosticsParPlace.size() * sizeof(TypeDiagnosticsHebdo) +
           FAttentes.size() * sizeof(TypeAttentes) +
           4 * size_t(FPlacesImpossibles.Count()) * sizeof(TypeDomaine) + FEnsemblesAEffacer.size() * sizeof(uint64_t);
}

const char16_t* TValeursPlaces::MarqueTrace() const {
    return G_ValeursPlaces.get() == this ? u" G_ValeursPlaces" : u"";
}

// ---------------------------------------------------------------------------------------------
// The traversal

bool TValeursHebdoParPlacePlus::Parcours(const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                              const TMasqueCours* AMasque, std::span<const TypeDomaine> AExclus,
                              uint32_t& APremier, uint32_t& ADernier) {
    if (AFin < ADebut || !BornesDepart(ADebut, AFin, ADuree, APremier, ADernier)) return false;
    const uint32_t debutJour = DebutJour(ADebut);
    const uint32_t nombre = ADernier - debutJour + 1;
    if (FSemainesDepart.size() < nombre) FSemainesDepart.resize(nombre);
    // Element k: start place debutJour + k.
    TypeDomaine* semainesDepart = FSemainesDepart.data();

    if (!AMasque) {
        std::fill(semainesDepart + (APremier - debutJour), semainesDepart + (ADernier - debutJour) + 1, ASemaines);
    } else {
        // A start place s is concerned in the weeks in which the course occupies, at one of its
        // offsets i, a place s + i of the range: the union over those offsets.
        const uint32_t decalages = std::min(ADuree == 0 ? AMasque->Duree() : ADuree, AMasque->Duree());
        if (FSemainesDecalage.size() < decalages) FSemainesDecalage.resize(decalages);
        TypeDomaine* const parDecalage = FSemainesDecalage.data();
        for (uint32_t i = 0; i < decalages; ++i) parDecalage[i] = ASemaines * AMasque->GetDomaine(i);
        // The offsets of a start place are few (a course's span): a plain loop from the last
        // one down, the products above being masked already.
        for (uint32_t s = APremier; s <= ADernier; ++s) {
            const uint32_t premierDecalage = ADebut > s ? ADebut - s : 0;
            uint32_t i = std::min<uint32_t>(decalages, AFin - s + 1);
            uint64_t union_ = 0;
            while (i > premierDecalage) union_ |= parDecalage[--i].Bits();
            semainesDepart[s - debutJour] = TypeDomaine::DepuisBits(union_);
        }
    }
    if (!FAvecSurdiagnostic && !AExclus.empty()) {
        for (uint32_t s = APremier; s <= ADernier; ++s)
            if (s - debutJour < AExclus.size()) semainesDepart[s - debutJour].EnleverDomaine(AExclus[s - debutJour]);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Increments

bool TValeursPlaces::EtapeIncrement(uint32_t ASemaine, uint32_t APlace, int32_t AValeur, TypeDiagnostic ACauseDiagno,
                                    TypeGenreDiagnostic AGenreDiagno) {
    IncrementerValeur(ASemaine, APlace, AValeur);
    if (ACauseDiagno != DiagAucun) {
        LigneDiagnosticsEcrite(APlace)[ASemaine - 1].Include(ACauseDiagno);
        MarquerEcritSaufValeurs(APlace, BitsSemaine(ASemaine));
    }
    if (TracesEnCours()) {
        TEnTest enTest(tcEvaluationIncrementVP, APlace, ACauseDiagno);
        if (TraceCalculActive(tcEvaluationIncrementVP))
            TracerFormatCalcul(u"          incrément%s place %u sem %u val %d résultat %d diag %s",
                               {MarqueTrace(), APlace, ASemaine, AValeur, GetValeur(ASemaine, APlace),
                                DiagnosticEnChaineCourte(ACauseDiagno)});
    }
    if (FDiagnostics && ACauseDiagno != DiagAucun) FDiagnostics->Ajouter(ASemaine, APlace, ACauseDiagno, AGenreDiagno);
    return false;
}

TypeDomaine TValeursPlaces::EtapeIncrement(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur,
                                           TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
    const uint64_t semaines = ADomaine.Semaines();
    IncrementerValeur(ADomaine, APlace, AValeur);
    if (ACauseDiagno != DiagAucun && semaines) {
        AjouterDiagnostic(LigneDiagnosticsEcrite(APlace), semaines, ACauseDiagno);
        MarquerEcritSaufValeurs(APlace, semaines);
    }
    if (TracesEnCours()) {
        TEnTest enTest(tcEvaluationIncrementVP, APlace, ACauseDiagno);
        if (TraceCalculActive(tcEvaluationIncrementVP))
            TracerFormatCalcul(u"          incrément%s place %u dom %s val %d résultatMin %d diag %s",
                               {MarqueTrace(), APlace, ADomaine.ToString(), AValeur,
                                GetValeurMoyenneSurDomaine(ADomaine, APlace), DiagnosticEnChaineCourte(ACauseDiagno)});
    }
    if (FDiagnostics && ACauseDiagno != DiagAucun && semaines)
        FDiagnostics->Ajouter(ADomaine, APlace, ACauseDiagno, AGenreDiagno);
    return TypeDomaine::DepuisBits(semaines);
}

// A write without diagnostic and without trace (the scorer's, one per place and evaluation) is
// the value step alone: the row written in place, no step taken through the diagnostic paths.
bool TValeursPlaces::IncrementerPlace(uint32_t ASemaine, uint32_t APlace, int32_t AValeur,
                                      TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
    if (ACauseDiagno == DiagAucun && !TracesEnCours()) {
        IncrementerLigne(APlace, BitsSemaine(ASemaine), AValeur);
        return false;
    }
    return EtapeIncrement(ASemaine, APlace, AValeur, ACauseDiagno, AGenreDiagno);
}

TypeDomaine TValeursPlaces::IncrementerPlace(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur,
                                             TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
    if (ACauseDiagno == DiagAucun && !TracesEnCours()) {
        const uint64_t semaines = ADomaine.Semaines();
        IncrementerLigne(APlace, semaines, AValeur);
        return TypeDomaine::DepuisBits(semaines);
    }
    return EtapeIncrement(ADomaine, APlace, AValeur, ACauseDiagno, AGenreDiagno);
}

void TValeursPlaces::IncrementerToutesPlaces(const TypeDomaine& ADomaine, const TypeValeurIntParSemaine& AValeurs,
                                             uint32_t ANombrePlaces) {
    EffacerLignesEnAttente();
    assert(ANombrePlaces <= NombrePlaces());
    // Per week the value to add, 0 outside the weeks (which adds nothing).
    TypeValeurIntParSemaine ajouts{};
    uint64_t semaines = 0;
    constexpr uint64_t CSemainesAnnee = ((uint64_t(1) << 53) - 1) & ~uint64_t(1); // weeks 1 to 52
    PourChaqueSemaine(ADomaine.Semaines() & CSemainesAnnee, [&](uint32_t w) {
        assert(AValeurs[w - 1] >= 0);
        if (AValeurs[w - 1] <= 0) return;
        ajouts[w - 1] = AValeurs[w - 1];
        semaines |= BitsSemaine(w);
    });
    if (!semaines || ANombrePlaces == 0) return;
    if (TracesEnCours()) {
        // Each value's weeks as one step per place, so that the trace tells them as before.
        for (;;) {
            int32_t valeur = CMax;
            for (uint64_t b = semaines; b; b &= b - 1) valeur = std::min(valeur, ajouts[size_t(std::countr_zero(b)) - 1]);
            uint64_t memeValeur = 0;
            for (uint64_t b = semaines; b; b &= b - 1) {
                const int w = std::countr_zero(b);
                if (ajouts[size_t(w) - 1] == valeur) memeValeur |= uint64_t(1) << w;
            }
            const TypeDomaine etape = TypeDomaine::DepuisBits(memeValeur);
            for (uint32_t p = 0; p < ANombrePlaces; ++p) EtapeIncrement(etape, p, valeur, DiagAucun, DiagnoPourRessource);
            semaines &= ~memeValeur;
            if (!semaines) return;
        }
    }
    // The one-week rule for a value of 0 or more, in a form that runs on whole rows: the
    // absorbing value adds nothing, and a value above its week's limit saturates (all ones in
    // the mask, shifted, is the maximum).
    TypeValeurIntParSemaine limites;
    for (size_t i = 0; i < ajouts.size(); ++i) limites[i] = CMax - 1 - ajouts[i];
    int32_t plusGrand = 0;
    for (int32_t a : ajouts) plusGrand = std::max(plusGrand, a);
    // The rows' rule below is the plain sum only while the bound and the values are small: else
    // it reads whole values.
    if (!(FBorneValeurs < CBorneSommeSimple && uint32_t(plusGrand) < CBorneSommeSimple)) AppliquerToutesCouches();
    FBorneValeurs = FBorneValeurs < CBorneSommeSimple && uint32_t(plusGrand) < CBorneSommeSimple
                        ? FBorneValeurs + uint32_t(plusGrand)
                        : CBorneInconnue;
    // Only the span of the weeks that add something.
    const size_t debut = size_t(std::countr_zero(semaines)) - 1, fin = size_t(64 - std::countl_zero(semaines)) - 1;
    for (uint32_t p = 0; p < ANombrePlaces; ++p) {
        int32_t* const ligne = FValeurs[p].data();
        for (size_t i = debut; i < fin; ++i) {
            const int32_t v = ligne[i];
            const uint32_t absorbe = 0u - uint32_t(v == CAbsorbante);
            const uint32_t sature = 0u - uint32_t(v > limites[i]);
            const uint32_t a = uint32_t(ajouts[i]) & ~absorbe;
            ligne[i] = int32_t(((uint32_t(v) + a) & ~sature) | (sature >> 1));
        }
        MarquerEcrit(p, semaines);
    }
}

bool TValeursPlaces::Incrementer(uint32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                 const TMasqueCours* AMasque, int32_t AValeur, std::span<const TypeDomaine> AExclus,
                                 TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
    uint32_t premier, dernier;
    const TypeDomaine semaine = TypeDomaine::DepuisBits(BitsSemaine(ASemaine));
    if (!Parcours(semaine, ADebut, AFin, ADuree, AMasque, AExclus, premier, dernier)) return false;
    const uint32_t debutJour = DebutJour(ADebut);
    bool resultat = false;
    for (uint32_t s = premier; s <= dernier; ++s)
        if (FSemainesDepart[s - debutJour].Contient(ASemaine))
            resultat |= EtapeIncrement(ASemaine, s, AValeur, ACauseDiagno, AGenreDiagno);
    return resultat;
}

TypeDomaine TValeursPlaces::Incrementer(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                        uint32_t ADuree, const TMasqueCours* AMasque, int32_t AValeur,
                                        std::span<const TypeDomaine> AExclus, TypeDiagnostic ACauseDiagno,
                                        TypeGenreDiagnostic AGenreDiagno) {
    TypeDomaine resultat;
    uint32_t premier, dernier;
    if (ADomaine.EstVide() || !Parcours(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus, premier, dernier))
        return resultat;
    const uint32_t debutJour = DebutJour(ADebut);
    for (uint32_t s = premier; s <= dernier; ++s)
        resultat.AjouterDomaine(
            EtapeIncrement(FSemainesDepart[s - debutJour], s, AValeur, ACauseDiagno, AGenreDiagno));
    return resultat;
}

bool TValeursPlaces::IncrementerSurPlace(uint32_t ASemaine, uint32_t APlace, uint32_t ADuree,
                                         const TMasqueCours* AMasque, int32_t AValeur, TypeDiagnostic ACauseDiagno,
                                         TypeGenreDiagnostic AGenreDiagno) {
    return Incrementer(ASemaine, APlace, APlace, ADuree, AMasque, AValeur, {}, ACauseDiagno, AGenreDiagno);
}

TypeDomaine TValeursPlaces::IncrementerSurPlace(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                                                const TMasqueCours* AMasque, int32_t AValeur,
                                                TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
    return Incrementer(ADomaine, APlace, APlace, ADuree, AMasque, AValeur, {}, ACauseDiagno, AGenreDiagno);
}

// ---------------------------------------------------------------------------------------------
// Interdictions

void TValeursPlaces::RangerSuitesDansAttentes() const {
    // Taken out first: a place whose slots are full writes its row, which asks for the runs.
    FSuitesRangees.swap(FSuitesEnAttente);
    for (const TypeSuiteEnAttente& r : FSuitesRangees)
        for (uint32_t s = r.Debut; s <= r.Fin; ++s) NoterEnAttente(s, r.Cause, r.Semaines);
    FSuitesRangees.clear();
}

void TValeursPlaces::EcrireDiagnosticEnAttente(uint32_t APlace) const {
    RangerSuitesEnAttente();
    if (!(FAttentesNotees[APlace >> 6] >> (APlace & 63) & 1)) return;
    TypeAttentes& a = FAttentes[APlace];
    if (!a.Nombre) return;
    for (uint32_t k = 0; k < a.Nombre; ++k)
        if (a.Semaines[k]) AjouterDiagnostic(LigneDiagnosticsEcrite(APlace), a.Semaines[k], a.Causes[k]);
    a.Nombre = 0;
}

void TValeursPlaces::NoterSurPlace(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                   const TypeArgsEtendus& AArgs) {
    PreparerEnsembles(APlace);
    FPlacesImpossibles.Donnees()[APlace].AjouterDomaine(ADomaine);
    FPlacesSuspectes.Donnees()[APlace].AjouterDomaine(ADomaine);
    NoterJusteNotifiee(APlace);
    FPlacesJusteImpossibles.Donnees()[APlace].AjouterDomaine(ADomaine);
    FPlacesJusteSuspectes.Donnees()[APlace].AjouterDomaine(ADomaine);
    NoterEnAttente(APlace, ACauseDiagno, ADomaine.Semaines());
    MarquerEcritSaufValeurs(APlace, ADomaine.Semaines());
    if (AArgs.Genants.size() == 1) {
        FGenantsEnAttente.push_back({AArgs.Genants[0], APlace, 1, ADomaine.Semaines()});
        FGenantsEcrits = true;
    } else if (AArgs.Genants.size() > 1) {
        for (uint32_t g : AArgs.Genants) FGenantsCollectifsParPlace->AjouterGenant(g, int32_t(APlace), ADomaine);
        FGenantsEcrits = true;
    }
}

bool TValeursPlaces::NoterInterdiction(uint32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                       TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs) {
    NoterSurPlace(TypeDomaine::DepuisBits(BitsSemaine(ASemaine) & MasqueBitsDomaine), APlace, ACauseDiagno, AArgs);
    if (FDiagnostics) FDiagnostics->Ajouter(ASemaine, APlace, ACauseDiagno, AGenreDiagno, AArgs.Mat1, AArgs.Mat2);
    if (TracesEnCours()) {
        TEnTest enTest(tcEvaluationInterdiction, APlace, ACauseDiagno);
        if (TraceCalculActive(tcEvaluationInterdiction))
            TracerFormatCalcul(u"         !interdiction%s place %u sem %u diag %s  mats %u/%u",
                               {MarqueTrace(), APlace, ASemaine, DiagnosticEnChaineCourte(ACauseDiagno), AArgs.Mat1,
                                AArgs.Mat2});
    }
    return true;
}

TypeDomaine TValeursPlaces::NoterInterdictionSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace,
                                                        TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                                        const TypeArgsEtendus& AArgs) {
    const uint64_t semaines = ADomaine.Semaines();
    if (!semaines) return CDomaineVide;
    const TypeDomaine d = TypeDomaine::DepuisBits(semaines);
    NoterSurPlace(d, APlace, ACauseDiagno, AArgs);
    if (FDiagnostics) FDiagnostics->Ajouter(d, APlace, ACauseDiagno, AGenreDiagno, AArgs.Mat1, AArgs.Mat2);
    if (TracesEnCours()) {
        TEnTest enTest(tcEvaluationInterdiction, APlace, ACauseDiagno);
        if (TraceCalculActive(tcEvaluationInterdiction))
            TracerFormatCalcul(u"         !interdiction%s place %u dom %s diag %s  mats %u/%u",
                               {MarqueTrace(), APlace, d.ToString(), DiagnosticEnChaineCourte(ACauseDiagno),
                                AArgs.Mat1, AArgs.Mat2});
    }
    return d;
}

bool TValeursPlaces::InterdirePlace(uint32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                    TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                    std::span<const uint32_t> AGenants, uint32_t APourMat1, uint32_t APourMat2) {
    if (ACauseDiagno == DiagAucun) return false;
    if (AGererPlageBleue) ViderPlacesJusteNotifiees();
    const TypeArgsEtendus args{0, APourMat1, APourMat2, AGenants};
    const bool resultat = NoterInterdiction(ASemaine, APlace, ACauseDiagno, AGenreDiagno, args);
    if (FDiagnostics && AGererPlageBleue)
        NotifierPlageBleue(TypeDomaine::DepuisBits(BitsSemaine(ASemaine)), APlace, APlace, 0, ACauseDiagno,
                           AGenreDiagno);
    return resultat;
}

TypeDomaine TValeursPlaces::InterdirePlace(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                           TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                           std::span<const uint32_t> AGenants, uint32_t APourMat1,
                                           uint32_t APourMat2) {
    if (ACauseDiagno == DiagAucun) return CDomaineVide;
    if (AGererPlageBleue) ViderPlacesJusteNotifiees();
    const TypeArgsEtendus args{0, APourMat1, APourMat2, AGenants};
    const TypeDomaine resultat = NoterInterdictionSurDomaine(ADomaine, APlace, ACauseDiagno, AGenreDiagno, args);
    if (FDiagnostics && AGererPlageBleue) NotifierPlageBleue(ADomaine, APlace, APlace, 0, ACauseDiagno, AGenreDiagno);
    return resultat;
}

bool TValeursPlaces::Interdire(uint32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                               const TMasqueCours* AMasque, std::span<const TypeDomaine> AExclus,
                               TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                               std::span<const uint32_t> AGenants, uint32_t APourMat1, uint32_t APourMat2) {
    if (ACauseDiagno == DiagAucun || AFin < ADebut) return false;
    if (AGererPlageBleue) ViderPlacesJusteNotifiees();
    const TypeArgsEtendus args{0, APourMat1, APourMat2, AGenants};
    const TypeDomaine semaine = TypeDomaine::DepuisBits(BitsSemaine(ASemaine));
    bool resultat = false;
    uint32_t premier, dernier;
    if (Parcours(semaine, ADebut, AFin, ADuree, AMasque, AExclus, premier, dernier)) {
        const uint32_t debutJour = DebutJour(ADebut);
        for (uint32_t s = premier; s <= dernier; ++s)
            if (FSemainesDepart[s - debutJour].Contient(ASemaine))
                resultat |= NoterInterdiction(ASemaine, s, ACauseDiagno, AGenreDiagno, args);
    }
    if (FDiagnostics && AGererPlageBleue)
        NotifierPlageBleue(semaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno);
    return resultat;
}

TypeDomaine TValeursPlaces::Interdire(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                      const TMasqueCours* AMasque, std::span<const TypeDomaine> AExclus,
                                      TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                      bool AGererPlageBleue, std::span<const uint32_t> AGenants, uint32_t APourMat1,
                                      uint32_t APourMat2) {
    TypeDomaine resultat;
    if (ACauseDiagno == DiagAucun || AFin < ADebut) return resultat;
    if (AGererPlageBleue) ViderPlacesJusteNotifiees();
    const TypeArgsEtendus args{0, APourMat1, APourMat2, AGenants};
    uint32_t premier, dernier;
    if (!ADomaine.EstVide() && Parcours(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus, premier, dernier)) {
        const uint32_t debutJour = DebutJour(ADebut);
        const TypeDomaine* semainesDepart = FSemainesDepart.data() + (premier - debutJour);
        if (!FDiagnostics && InterdictionsGroupables()) {
            // Without diagnostics nor traces, on a grid that notes no violation (a relaxed one
            // without a violable constraint forbids as a plain one), the note of each start
            // place is all there is to do: the span is marked in one pass, the weeks gathered
            // as bits.
            uint64_t toutes = 0;
            for (uint32_t s = premier; s <= dernier; ++s, ++semainesDepart) {
                const uint64_t semaines = semainesDepart->Semaines();
                if (!semaines) continue;
                NoterSurPlace(TypeDomaine::DepuisBits(semaines), s, ACauseDiagno, args);
                toutes |= semaines;
            }
            resultat = TypeDomaine::DepuisBits(toutes);
        } else {
            for (uint32_t s = premier; s <= dernier; ++s, ++semainesDepart)
                resultat.AjouterDomaine(
                    NoterInterdictionSurDomaine(*semainesDepart, s, ACauseDiagno, AGenreDiagno, args));
        }
    }
    if (FDiagnostics && AGererPlageBleue) NotifierPlageBleue(ADomaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno);
    return resultat;
}

namespace {

// AFaire(first, last, weeks) for each run of the start places APremier..ADernier whose weeks
// ASemainesDe(s) are equal and not empty.
template <class S, class F>
void CouperEnSuites(uint32_t APremier, uint32_t ADernier, S ASemainesDe, F AFaire) {
    uint32_t debut = APremier;
    uint64_t courantes = ASemainesDe(APremier);
    for (uint32_t s = APremier + 1; s <= ADernier; ++s) {
        const uint64_t semaines = ASemainesDe(s);
        if (semaines == courantes) continue;
        if (courantes) AFaire(debut, s - 1, courantes);
        debut = s;
        courantes = semaines;
    }
    if (courantes) AFaire(debut, ADernier, courantes);
}

// Bits ADebut..AFin of a row of words set (inline in the span interdictions' runs).
[[gnu::always_inline]] inline void MarquerPlages(uint64_t* AMots, uint32_t ADebut, uint32_t AFin) {
    const uint32_t premier = ADebut >> 6, dernier = AFin >> 6;
    const uint64_t debut = ~uint64_t(0) << (ADebut & 63), fin = ~uint64_t(0) >> (63 - (AFin & 63));
    if (premier == dernier) {
        AMots[premier] |= debut & fin;
        return;
    }
    AMots[premier] |= debut;
    for (uint32_t m = premier + 1; m < dernier; ++m) AMots[m] = ~uint64_t(0);
    AMots[dernier] |= fin;
}

} // namespace

bool TValeursPlaces::InterdictionsGroupables() const {
    if (TracesEnCours()) return false;
    // A relaxed grid without a violable constraint forbids as the plain grid does.
    const TValeursPlacesAssouplies* assouplie = GrilleAssouplie();
    return !assouplie || !assouplie->ContrainteViolable();
}

void TValeursPlaces::InterdireEtendues(std::span<const TypeEtendueInterdite> AEtendues, uint32_t ADuree,
                                       const TMasqueCours* AMasque, TypeGenreDiagnostic AGenreDiagno) {
    // The weeks of each start place are gathered per cause (two at most; a run of more takes the
    // interdictions one by one), then each place is written once per cause. The just-notified
    // sets keep what the last element that empties them and the ones after it noted.
    const uint32_t nombrePlaces = NombrePlaces();
    if (FJustesEtendues.size() < nombrePlaces) {
        for (std::vector<uint64_t>& semaines : FSemainesEtendues) semaines.assign(nombrePlaces, 0);
        FJustesEtendues.assign(nombrePlaces, 0);
        FPlacesEtendues.assign((size_t(nombrePlaces) + 63) / 64, 0);
        FPlacesJustesEtendues.assign((size_t(nombrePlaces) + 63) / 64, 0);
    }
    uint64_t* const touchees = FPlacesEtendues.data();
    // The traversal's weeks of a start place are the span's weeks within the union of the
    // mask's offsets lo..hi - 1 that fall in the span: with a short course those unions are
    // made once for the run (all weeks without a mask), and each start place is one AND. When
    // every offset of the course holds the same weeks, every start place of a span takes them.
    constexpr uint32_t CDecalagesUnions = 8;
    const uint32_t decalages = AMasque ? std::min(ADuree, AMasque->Duree()) : ADuree;
    const bool parUnions = ADuree > 0 && decalages <= CDecalagesUnions;
    std::array<std::array<uint64_t, CDecalagesUnions + 1>, CDecalagesUnions> unions;
    bool uniforme = parUnions && decalages == ADuree;
    if (parUnions)
        for (uint32_t lo = 0; lo < decalages; ++lo) {
            uint64_t u = 0;
            for (uint32_t hi = lo + 1; hi <= decalages; ++hi) {
                u |= AMasque ? AMasque->GetDomaine(hi - 1).Semaines() : MasqueBitsDomaine;
                unions[lo][hi] = u;
            }
            uniforme = uniforme && unions[lo][lo + 1] == unions[0][1];
        }
    // AFaire(first, last, weeks) for each run of the span's start places that take the same
    // weeks (none for no week).
    auto parcourir = [&](const TypeEtendueInterdite& e, auto AFaire) {
        uint32_t premier, dernier;
        if (parUnions) {
            if (!BornesDepart(e.Debut, e.Fin, ADuree, premier, dernier)) return;
            const uint64_t semaines = e.Semaines.Semaines();
            if (uniforme) {
                if (const uint64_t w = semaines & unions[0][1]) AFaire(premier, dernier, w);
                return;
            }
            auto semainesDe = [&](uint32_t s) -> uint64_t {
                const uint32_t lo = e.Debut > s ? e.Debut - s : 0;
                const uint32_t hi = std::min(decalages, e.Fin - s + 1);
                return hi > lo ? semaines & unions[lo][hi] : 0;
            };
            CouperEnSuites(premier, dernier, semainesDe, AFaire);
            return;
        }
        if (!Parcours(e.Semaines, e.Debut, e.Fin, ADuree, AMasque, {}, premier, dernier)) return;
        const TypeDomaine* const semainesDepart = FSemainesDepart.data();
        const uint32_t debutJour = DebutJour(e.Debut);
        CouperEnSuites(premier, dernier,
                       [&](uint32_t s) -> uint64_t { return semainesDepart[s - debutJour].Semaines(); }, AFaire);
    };
    // The causes first (two at most), and from which element the just-notified sets are kept.
    TypeDiagnostic causes[2] = {DiagAucun, DiagAucun};
    size_t depuis = 0;
    bool vider = false, unParUn = false;
    std::vector<uint8_t>& causeDe = FCausesEtendues;
    causeDe.resize(AEtendues.size());
    for (size_t i = 0; i < AEtendues.size() && !unParUn; ++i) {
        const TypeEtendueInterdite& e = AEtendues[i];
        if (e.Cause == DiagAucun || e.Fin < e.Debut) continue;
        if (e.GererPlageBleue) {
            depuis = i;
            vider = true;
            // The collector's blue range is told per interdiction: one by one.
            unParUn = FDiagnostics != nullptr;
        }
        if (e.Cause == causes[0]) {
            causeDe[i] = 0;
        } else if (e.Cause == causes[1]) {
            causeDe[i] = 1;
        } else if (causes[0] == DiagAucun) {
            causes[0] = e.Cause;
            causeDe[i] = 0;
        } else if (causes[1] == DiagAucun) {
            causes[1] = e.Cause;
            causeDe[i] = 1;
        } else {
            unParUn = true; // more than two causes
        }
    }
    if (unParUn || causes[0] == DiagAucun) {
        for (const TypeEtendueInterdite& e : AEtendues)
            Interdire(e.Semaines, e.Debut, e.Fin, ADuree, AMasque, {}, e.Cause, AGenreDiagno, e.GererPlageBleue,
                      std::span<const uint32_t>(&e.Genant, e.Genant != 0), 0, 0);
        return;
    }
    // Emptied before anything is written, as the one-by-one calls would.
    if (vider) ViderPlacesJusteNotifiees();
    const bool toutesJustes = depuis == 0;
    for (size_t i = 0; i < AEtendues.size(); ++i) {
        const TypeEtendueInterdite& e = AEtendues[i];
        if (e.Cause == DiagAucun || e.Fin < e.Debut || e.Semaines.EstVide()) continue;
        const size_t cause = causeDe[i];
        // The run's places take the weeks (their words of places marked at once), and the
        // waiting cause and the course in the way are one record each for the run.
        uint64_t* const semainesCause = FSemainesEtendues[cause].data();
        // Taken inline at each run (the compiler left it a call).
        parcourir(e, [&](uint32_t debut, uint32_t fin, uint64_t semaines) __attribute__((always_inline)) {
            for (uint32_t s = debut; s <= fin; ++s) semainesCause[s] |= semaines;
            MarquerPlages(touchees, debut, fin);
            FSuitesEnAttente.push_back({semaines, debut, fin, e.Cause});
            if (e.Genant) FGenantsEnAttente.push_back({e.Genant, debut, fin - debut + 1, semaines});
        });
    }
    if (FSuitesEnAttente.size() > CSuitesEnAttenteMax) RangerSuitesDansAttentes();
    if (causes[1] == DiagAucun && toutesJustes && !FDiagnostics) {
        // One cause, every place just notified in all its weeks, no collector: each place's
        // gathered weeks are written once with no cause or just-notified weeks of its own.
        EcrireSuitesUneCause();
        return;
    }
    // The just-notified weeks: every place's when no element empties the sets after the first,
    // else those of the elements from the last that empties them.
    uint64_t* const justes = FJustesEtendues.data();
    uint64_t* const avecJustes = FPlacesJustesEtendues.data();
    if (!toutesJustes)
        for (size_t i = depuis; i < AEtendues.size(); ++i) {
            const TypeEtendueInterdite& e = AEtendues[i];
            if (e.Cause == DiagAucun || e.Fin < e.Debut || e.Semaines.EstVide()) continue;
            parcourir(e, [&](uint32_t debut, uint32_t fin, uint64_t semaines) {
                for (uint32_t s = debut; s <= fin; ++s) justes[s] |= semaines;
                MarquerPlages(avecJustes, debut, fin);
            });
        }
    EcrireEtendues(causes, toutesJustes, AGenreDiagno);
}

uint64_t TValeursPlaces::EnsemblesAViderDuMot(size_t AMot, uint64_t APlaces) {
    if (FMotsEnsemblesAEffacer == 0) return 0;
    uint64_t& effacer = FEnsemblesAEffacer[AMot];
    const uint64_t aVider = effacer & APlaces;
    if (aVider) {
        effacer &= ~aVider;
        if (!effacer) --FMotsEnsemblesAEffacer;
    }
    return aVider;
}

namespace {
// AEcrire(place, keep, keep just) for each place of the word AMot of places (bit i: place
// 64 * AIndice + i), ascending: keep is all ones where the place's bit of AVider is 0 and 0
// where it is 1, keep just the same for ANouvelles. Where the places come in long runs that
// share both bits, each run is one plain loop (which the compiler vectorises, AEcrire being
// inlined); scattered places are taken one by one.
template <class F>
inline void PourChaquePlaceDuMot(size_t AIndice, uint64_t AMot, uint64_t AVider, uint64_t ANouvelles, F AEcrire) {
    const size_t base = AIndice * 64;
    // The places that start a run: the place before is not in the word or differs in a bit.
    const uint64_t changements = (AVider ^ (AVider << 1)) | (ANouvelles ^ (ANouvelles << 1));
    const uint64_t debuts = AMot & ~((AMot << 1) & ~changements);
    constexpr uint32_t CLongueurSuites = 8; // places per run, on average, for the loops to pay
    if (TValeursHebdoParPlace::CompterSemaines(AMot) <
        CLongueurSuites * TValeursHebdoParPlace::CompterSemaines(debuts)) {
        for (uint64_t b = AMot; b; b &= b - 1) {
            const uint32_t bit = uint32_t(std::countr_zero(b));
            AEcrire(base + bit, (AVider >> bit & 1) - uint64_t(1), (ANouvelles >> bit & 1) - uint64_t(1));
        }
        return;
    }
    for (uint64_t reste = AMot; reste;) {
        const uint32_t debut = uint32_t(std::countr_zero(reste));
        const uint64_t garder = (AVider >> debut & 1) - uint64_t(1);
        const uint64_t garderJustes = (ANouvelles >> debut & 1) - uint64_t(1);
        const uint64_t suivants = debuts & ~(uint64_t(1) << debut) & (~uint64_t(0) << debut);
        const uint64_t fin = std::min<uint64_t>(suivants ? uint32_t(std::countr_zero(suivants)) : 64,
                                                debut + uint32_t(std::countr_one(reste >> debut)));
        for (size_t s = base + debut; s < base + fin; ++s) AEcrire(s, garder, garderJustes);
        reste = fin >= 64 ? 0 : reste & (~uint64_t(0) << fin);
    }
}
} // namespace

void TValeursPlaces::EcrireSuitesUneCause() {
    uint64_t* const rassemblees = FSemainesEtendues[0].data();
    uint64_t* const touchees = FPlacesEtendues.data();
    TypeDomaine* const impossibles = FPlacesImpossibles.Donnees();
    TypeDomaine* const suspectes = FPlacesSuspectes.Donnees();
    TypeDomaine* const justeImpossibles = FPlacesJusteImpossibles.Donnees();
    TypeDomaine* const justeSuspectes = FPlacesJusteSuspectes.Donnees();
    for (size_t m = 0; m < FPlacesEtendues.size(); ++m) {
        const uint64_t mot = touchees[m];
        if (!mot) continue;
        touchees[m] = 0;
        FGenantsEcrits = true;
        // The word's places noted at once, as PreparerEnsembles and NoterJusteNotifiee note them
        // one by one: a set a clear left to empty, or a just-notified set not yet noted, starts
        // from nothing at its place; the others take the weeks added.
        const uint64_t aVider = EnsemblesAViderDuMot(m, mot);
        uint64_t& notifiees = FJusteNotifiees[m];
        const uint64_t nouvelles = mot & ~notifiees;
        notifiees |= mot;
        uint64_t semainesMot = 0;
        PourChaquePlaceDuMot(m, mot, aVider, nouvelles, [&](size_t s, uint64_t AGarder, uint64_t AGarderJustes) {
            const uint64_t semaines = rassemblees[s];
            rassemblees[s] = 0;
            semainesMot |= semaines;
            AjouterSemainesGardees(impossibles[s], suspectes[s], semaines, AGarder);
            AjouterSemainesGardees(justeImpossibles[s], justeSuspectes[s], semaines, AGarderJustes);
        });
        MarquerMotEcritSaufValeurs(m, mot, semainesMot);
    }
}

void TValeursPlaces::EcrireEtendues(const TypeDiagnostic (&ACauses)[2], bool AToutesJustes,
                                    TypeGenreDiagnostic AGenreDiagno) {
    uint64_t* const un = FSemainesEtendues[0].data();
    uint64_t* const deux = FSemainesEtendues[1].data();
    uint64_t* const justes = FJustesEtendues.data();
    uint64_t* const touchees = FPlacesEtendues.data();
    uint64_t* const avecJustes = FPlacesJustesEtendues.data();
    TypeDomaine* const impossibles = FPlacesImpossibles.Donnees();
    TypeDomaine* const suspectes = FPlacesSuspectes.Donnees();
    TypeDomaine* const justeImpossibles = FPlacesJusteImpossibles.Donnees();
    TypeDomaine* const justeSuspectes = FPlacesJusteSuspectes.Donnees();
    const size_t causes = ACauses[1] == DiagAucun ? 1 : 2;
    for (size_t m = 0; m < FPlacesEtendues.size(); ++m) {
        const uint64_t mot = touchees[m];
        if (!mot) continue;
        touchees[m] = 0;
        FGenantsEcrits = true;
        // The collector's records are unions of weeks too: given per cause in one call.
        if (FDiagnostics)
            for (uint64_t b = mot; b; b &= b - 1) {
                const uint32_t s = uint32_t(m * 64) + uint32_t(std::countr_zero(b));
                for (size_t k = 0; k < causes; ++k)
                    if (const uint64_t w = FSemainesEtendues[k][s]) FDiagnosticsEtendues[k].push_back({s, w});
            }
        // As in EcrireSuitesUneCause, the word's places noted for their sets at once. A place
        // without just-notified weeks is not noted: if it was not already, its just-notified sets
        // are read as empty whatever is written there. Every place touched holds weeks.
        const uint64_t aVider = EnsemblesAViderDuMot(m, mot);
        uint64_t& notifiees = FJusteNotifiees[m];
        const uint64_t nouvelles = mot & ~notifiees;
        notifiees |= AToutesJustes ? mot : avecJustes[m] & mot;
        avecJustes[m] = 0;
        uint64_t semainesMot = 0;
        if (AToutesJustes)
            PourChaquePlaceDuMot(m, mot, aVider, nouvelles, [&](size_t s, uint64_t AGarder, uint64_t AGarderJustes) {
                const uint64_t toutes = un[s] | deux[s];
                un[s] = deux[s] = 0;
                semainesMot |= toutes;
                AjouterSemainesGardees(impossibles[s], suspectes[s], toutes, AGarder);
                AjouterSemainesGardees(justeImpossibles[s], justeSuspectes[s], toutes, AGarderJustes);
            });
        else
            PourChaquePlaceDuMot(m, mot, aVider, nouvelles, [&](size_t s, uint64_t AGarder, uint64_t AGarderJustes) {
                const uint64_t toutes = un[s] | deux[s], j = justes[s];
                un[s] = deux[s] = justes[s] = 0;
                semainesMot |= toutes;
                AjouterSemainesGardees(impossibles[s], suspectes[s], toutes, AGarder);
                AjouterSemainesGardees(justeImpossibles[s], justeSuspectes[s], j, AGarderJustes);
            });
        MarquerMotEcritSaufValeurs(m, mot, semainesMot);
    }
    for (size_t k = 0; k < 2; ++k) {
        if (!FDiagnosticsEtendues[k].empty())
            FDiagnostics->AjouterSurPlaces(FDiagnosticsEtendues[k], ACauses[k], AGenreDiagno);
        FDiagnosticsEtendues[k].clear();
    }
}

bool TValeursPlaces::InterdireSurPlace(uint32_t ASemaine, uint32_t APlace, uint32_t ADuree,
                                       const TMasqueCours* AMasque, TypeDiagnostic ACauseDiagno,
                                       TypeGenreDiagnostic AGenreDiagno, std::span<const uint32_t> AGenants) {
    return Interdire(ASemaine, APlace, APlace, ADuree, AMasque, {}, ACauseDiagno, AGenreDiagno, true, AGenants, 0, 0);
}

TypeDomaine TValeursPlaces::InterdireSurPlace(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                                              const TMasqueCours* AMasque, TypeDiagnostic ACauseDiagno,
                                              TypeGenreDiagnostic AGenreDiagno, std::span<const uint32_t> AGenants) {
    return Interdire(ADomaine, APlace, APlace, ADuree, AMasque, {}, ACauseDiagno, AGenreDiagno, true, AGenants, 0, 0);
}

TypeDomaine TValeursPlaces::InterdireBrut(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                          TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AMatieres) {
    return NoterInterdictionSurDomaine(ADomaine, APlace, ACauseDiagno, AGenreDiagno, AMatieres);
}

void TValeursPlaces::InterdireSurPlageCoursPermutable(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                                      uint32_t ADuree, const TMasqueCours* AMasque,
                                                      TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
    if (ADomaine.EstVide() || ACauseDiagno == DiagAucun) return;
    uint32_t premier, dernier;
    if (Parcours(ADomaine, ADebut, AFin, ADuree, AMasque, {}, premier, dernier)) {
        const uint32_t debutJour = DebutJour(ADebut);
        for (uint32_t s = premier; s <= dernier; ++s)
            if (s != ADebut)
                InterdirePlace(FSemainesDepart[s - debutJour], s, ACauseDiagno, AGenreDiagno, false, {}, 0, 0);
    }
    if (FDiagnostics) FDiagnostics->AjouterPourPlage(ADomaine, ADebut, AFin, ACauseDiagno, AGenreDiagno);
}

void TValeursPlaces::ViderPlacesJusteNotifiees() {
    // A place not noted reads as empty: forgetting the notes empties the sets.
    std::fill(FJusteNotifiees.begin(), FJusteNotifiees.end(), 0);
}

void TValeursPlaces::NotifierPlageBleue(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                        TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
    if (ADomaine.EstVide() || !FDiagnostics) return;
    if (ADuree == 0 && Contexte) ADuree = Contexte->CoursAEvaluer.Duree;
    const bool toute = CauseFermeToutLaPlage(ACauseDiagno);
    for (uint32_t p = ADebut; p <= AFin; ++p) {
        TypeDomaine ferme = ADomaine;
        TypeDomaine suspect = ADomaine;
        if (!toute) {
            uint32_t premier, dernier;
            if (BornesDepart(p, p, ADuree, premier, dernier))
                for (uint32_t s = premier; s <= dernier; ++s) {
                    ferme = ferme * FPlacesJusteImpossibles.GetDomaine(s);
                    suspect = suspect * FPlacesJusteSuspectes.GetDomaine(s);
                }
        }
        FDiagnostics->AjouterPourPlage(ferme, p, p, ACauseDiagno, AGenreDiagno);
        if (G_DiagnosticsAssouplis)
            G_DiagnosticsAssouplis->AjouterPourPlage(suspect - ferme, p, p, ACauseDiagno, AGenreDiagno);
        if (p == UINT32_MAX) break;
    }
}

// ---------------------------------------------------------------------------------------------
// Reading

bool TValeursPlaces::PossibleSansAssouplissement(uint32_t ASemaine, uint32_t APlace) const {
    return ASemaine < 1 || ASemaine > 52 || !(BitsSuspectes(APlace) >> ASemaine & 1);
}

bool TValeursPlaces::PossibleSansAssouplissement(const TypeDomaine& ADomaine, uint32_t APlace) const {
    return (ADomaine.Semaines() & BitsSuspectes(APlace)) == 0;
}

uint32_t TValeursPlaces::NombrePlacesPossibles(const TypeDomaine& ADomaine) const {
    if (ADomaine.EstVide()) return 0;
    uint32_t n = 0;
    for (uint32_t p = 0; p < FInfoBase.PlacesParSemaine && p < NombrePlaces(); ++p) n += Possible(ADomaine, p);
    return n;
}

TypeDomaine TValeursPlaces::DomaineAssoupli(uint32_t APlace) const {
    return TypeDomaine::DepuisBits(BitsSuspectes(APlace)) - DomaineImpossible(APlace);
}

TypeDomaine TValeursPlaces::DomainePossible(const TypeDomainesFrequences& ADomainesFrequencesBase,
                                            uint32_t APlace) const {
    return ADomainesFrequencesBase[H] - DomaineImpossible(APlace);
}

TypeDiagnostics TValeursPlaces::DiagnosticsALaPlace(uint32_t APlace, const TypeDomaine& ADomaine) const {
    TypeDiagnostics resultat;
    const TypeDiagnosticsHebdo& diags = DiagnosticsParPlace(APlace);
    PourChaqueSemaine(ADomaine.Semaines(), [&](uint32_t w) { resultat += diags[w - 1]; });
    if (resultat.Contains(DiagDemiPensionPasDeService)) resultat.Exclude(DiagDemiPensionMaximaDepasses);
    return resultat;
}

TypeDomaine TValeursPlaces::DomainePourEvaluation(TBaseXiBrv* ABaseXiTlx, uint32_t APlace,
                                                  const TypeDomaine& ADomaineEvaluation, bool AEstQuinzaine,
                                                  uint32_t ANumeroCalendrier, bool AFractionnable) const {
    const TypeDomaine evaluation = ADomaineEvaluation * CMasqueDomaine;
    const TypeDomaine impossible = evaluation * DomaineImpossible(APlace);
    TypeDomaine resultat = evaluation - impossible;
    if (impossible.EstVide() || resultat.EstVide()) return resultat;
    const TypeDomainesFrequences& f = ABaseXiTlx->ParametresAnnee()->DomainesFrequences();
    if (AEstQuinzaine) {
        if (impossible.EstDisjoint(f[QZ1])) return evaluation * f[QZ1];
        if (impossible.EstDisjoint(f[QZ2])) return evaluation * f[QZ2];
    }
    if (!AFractionnable) return resultat;
    // Whole periods only: a period that lost a week keeps none. Counted from the weeks left
    // possible, so that an impossible week never comes back through an untouched period.
    std::array<TypeDomaine, 3> candidats{resultat, AEstQuinzaine ? resultat * f[QZ1] : CDomaineVide,
                                         AEstQuinzaine ? resultat * f[QZ2] : CDomaineVide};
    const std::array<TypeFrequencePlace, 3> frequences{H, QZ1, QZ2};
    TXiRelationAlternancePeriodeCalendrierCalendrier* relations =
        ABaseXiTlx->XiRelationAlternancePeriodeCalendrierCalendrier();
    TXiPeriodeCalendrier* periodes = ABaseXiTlx->XiPeriodeCalendrier();
    if (relations && periodes) {
        for (uint32_t numero : relations->NumerosPeriodesDuCalendrier(ANumeroCalendrier, mpcSansAnneeCompleteSiAutres)) {
            TypePeriodeCalendrier periode;
            if (!periodes->TryLireArticle(numero, periode)) continue;
            const TypeDomaine semaines = periode.DomainePeriode * CMasqueDomaine;
            for (size_t k = 0; k < 3; ++k)
                if (!(semaines * f[frequences[k]] - candidats[k]).EstVide()) candidats[k].EnleverDomaine(semaines);
        }
    }
    resultat = candidats[0];
    if (AEstQuinzaine) {
        int32_t meilleur = std::max(CompterSemainesDomaine(resultat * f[QZ1]), CompterSemainesDomaine(resultat * f[QZ2]));
        if (CompterSemainesDomaine(candidats[1]) > meilleur) {
            resultat = candidats[1];
            meilleur = CompterSemainesDomaine(candidats[1]);
        }
        if (CompterSemainesDomaine(candidats[2]) > meilleur) resultat = candidats[2];
    }
    return resultat;
}

TypeDomaine TValeursPlaces::DomainePourEvaluation(TBaseXiBrv* ABaseXiTlx, const TypeDomaine& ADomaineEvaluation,
                                                  bool AEstQuinzaine, uint32_t ANumeroCalendrier,
                                                  bool AFractionnable) const {
    const TypeDomainesFrequences& f = ABaseXiTlx->ParametresAnnee()->DomainesFrequences();
    const TypeDomaine base = ADomaineEvaluation * f[H] * CMasqueDomaine;
    const TypeDomaine quinzaine1 = ADomaineEvaluation * f[QZ1], quinzaine2 = ADomaineEvaluation * f[QZ2];
    TypeDomaine resultat;
    bool quinzaineChoisie = false;
    int32_t meilleur = 0;
    for (uint32_t p = 0; p < NombrePlaces(); ++p) {
        const TypeDomaine d =
            DomainePourEvaluation(ABaseXiTlx, p, base, AEstQuinzaine, ANumeroCalendrier, AFractionnable);
        if (d.EstVide() || d == resultat) continue;
        if (d == base) return base;
        const int32_t n = CompterSemainesDomaine(d);
        if (AEstQuinzaine && (d == quinzaine1 || d == quinzaine2)) {
            if (!quinzaineChoisie || n > meilleur) {
                resultat = d;
                quinzaineChoisie = true;
                meilleur = n;
            }
        } else if (AFractionnable && n > meilleur) {
            resultat = d;
            meilleur = n;
        }
    }
    return resultat;
}

// ---------------------------------------------------------------------------------------------
// Intermediate grids

TValeursIntermediaires* TValeursPlaces::InstancierValeursIntermediaires() {
    if (!G_ReserveVI) G_ReserveVI = std::make_unique<TReserveVI>();
    if (TValeursIntermediaires* vi = G_ReserveVI->ChercherInstance(this)) return vi;
    auto nouvelle = std::make_unique<TValeursIntermediaires>(this);
    TValeursIntermediaires* vi = nouvelle.get();
    G_ReserveVI->AjouterInstance(std::move(nouvelle));
    return vi;
}

void TValeursPlaces::LibererValeursIntermediaires(TValeursIntermediaires*& AVI) {
    if (AVI) AVI->Attacher(nullptr);
    AVI = nullptr;
}

void TValeursPlaces::ViderValeursIntermediaires() { ViderReserveVI(); }

void TValeursPlaces::ViderReserveVI() {
    if (!G_ReserveVI) return;
    if (TraceCalculActive(tcProfilage))
        TracerLigneCalcul(u"UReserveVI.Count avant clear = " + IntToStr(int32_t(G_ReserveVI->Count())));
    G_ReserveVI->Vider();
}
