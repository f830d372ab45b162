#include "engine/grid/ParametresEvaluation.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "engine/foundations/BaseMoteur.h"
#include "foundation/text/ChainesRessources.h"
#include "queries/cours/RequetesCours.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <algorithm>
#include <bit>
#include <cstring>

TLX_RESOURCESTRING(ParametresEvaluation, RS_GenrePeriodeQ1, u"Q1")
TLX_RESOURCESTRING(ParametresEvaluation, RS_GenrePeriodeQ2, u"Q2")
TLX_RESOURCESTRING(ParametresEvaluation, RS_GenrePeriodeH, u"H")
TLX_RESOURCESTRING(ParametresEvaluation, RS_GenrePeriodeQ, u"Q")

TypeDomaine G_DomaineSemainesRepresentatives;

// Entry w - 1: the twin of week w.
std::array<uint32_t, 52> g_semainesJumelles{};

namespace {

TXiQuinzainesSansJumelles g_quinzainesSansJumelles;

// The weeks of every period of the base that can be read, read without moving the table's
// cursor.
std::vector<TypeDomaine> DomainesDesPeriodes(TBaseXiBrv& ABase, std::vector<uint32_t>& ANumeros) {
    std::vector<TypeDomaine> domaines;
    ANumeros.clear();
    TXiPeriodeCalendrier* periodes = ABase.XiPeriodeCalendrier();
    if (!periodes) return domaines;
    std::vector<uint32_t> tous;
    periodes->TousLesNumeros(tous);
    for (uint32_t n : tous) {
        TypePeriodeCalendrier p;
        if (!periodes->TryLireArticle(n, p)) continue;
        domaines.push_back(p.DomainePeriode * CMasqueDomaine);
        ANumeros.push_back(n);
    }
    return domaines;
}

// Each week lands in the class of the weeks that belong to exactly the same periods: the weeks
// of every period that holds w, but of no period that does not. (Keeping only the first
// condition would let a week that also lies in a further period join w's class, and a course
// taught only in that further period would have no representative week.)
TypeDomaine ClasseDeLaSemaine(uint32_t ASemaine, const TypeDomaine& ADomaine,
                              const std::vector<TypeDomaine>& APeriodes) {
    TypeDomaine classe = ADomaine;
    for (const TypeDomaine& p : APeriodes)
        classe = p.Contient(ASemaine) ? classe * p : classe - p;
    return classe;
}

void ReconstruireQuinzainesSansJumelles(TBaseXiBrv& ABase, const TypeDomaine& ARepresentatives,
                                        const TypeDomainesFrequences& AFrequences) {
    g_quinzainesSansJumelles.Vider();
    std::vector<uint32_t> numeros;
    const std::vector<TypeDomaine> periodes = DomainesDesPeriodes(ABase, numeros);
    TXiRelationAlternancePeriodeCalendrierCalendrier* relations =
        ABase.XiRelationAlternancePeriodeCalendrierCalendrier();
    for (size_t i = 0; i < periodes.size() && relations; ++i) {
        const TypeDomaine p = periodes[i] * ARepresentatives;
        if (p.EstVide() || !((p * AFrequences[QZ1]).EstVide() || (p * AFrequences[QZ2]).EstVide())) continue;
        for (uint32_t calendrier : relations->NumerosCalendriersDeLaPeriode(numeros[i]))
            g_quinzainesSansJumelles.Ajouter(calendrier, p);
    }
}

} // namespace

const TypeQuinzainesSansJumelles* TXiQuinzainesSansJumelles::Chercher(uint32_t ANumeroCalendrier) const {
    auto it = std::lower_bound(FArticles.begin(), FArticles.end(), ANumeroCalendrier,
                               [](const TypeQuinzainesSansJumelles& A, uint32_t N) { return A.NumeroCalendrier < N; });
    return it != FArticles.end() && it->NumeroCalendrier == ANumeroCalendrier ? &*it : nullptr;
}

void TXiQuinzainesSansJumelles::Ajouter(uint32_t ANumeroCalendrier, const TypeDomaine& ADomaine) {
    auto it = std::lower_bound(FArticles.begin(), FArticles.end(), ANumeroCalendrier,
                               [](const TypeQuinzainesSansJumelles& A, uint32_t N) { return A.NumeroCalendrier < N; });
    if (it != FArticles.end() && it->NumeroCalendrier == ANumeroCalendrier)
        it->DomaineQuinzainesSansJumelles.AjouterDomaine(ADomaine);
    else
        FArticles.insert(it, TypeQuinzainesSansJumelles{ANumeroCalendrier, ADomaine});
}

void ReinitialiserParametresEvaluation() {
    G_DomaineSemainesRepresentatives.Vider();
    g_semainesJumelles.fill(0);
    g_quinzainesSansJumelles.Vider();
}

void CalculerParametresEvaluation() {
    if (TBaseXiBrv* base = BaseXiMoteur()) CalculerParametresEvaluation(*base);
}

void CalculerParametresEvaluation(TBaseXiBrv& ABase) {
    G_DomaineSemainesRepresentatives.Vider();
    g_semainesJumelles.fill(0);
    const TypeDomainesFrequences& f = ABase.ParametresAnnee()->DomainesFrequences();
    std::vector<uint32_t> numeros;
    const std::vector<TypeDomaine> periodes = DomainesDesPeriodes(ABase, numeros);
    TypeDomaine reste = f[H] * CMasqueDomaine;
    while (!reste.EstVide()) {
        const uint32_t w = reste.PremiereSemaine();
        const TypeDomaine classe = ClasseDeLaSemaine(w, reste, periodes);
        const uint32_t a = (classe * f[QZ1]).PremiereSemaine();
        const uint32_t b = (classe * f[QZ2]).PremiereSemaine();
        if (a) G_DomaineSemainesRepresentatives.AjouterSemaine(a);
        if (b) G_DomaineSemainesRepresentatives.AjouterSemaine(b);
        if (a && b) {
            g_semainesJumelles[a - 1] = b;
            g_semainesJumelles[b - 1] = a;
        } else {
            g_semainesJumelles[w - 1] = w;
            // A lone representative is its own twin even when the class starts on a week of
            // neither fortnight.
            if (a | b) g_semainesJumelles[(a | b) - 1] = a | b;
        }
        reste = reste - classe;
    }
    ReconstruireQuinzainesSansJumelles(ABase, G_DomaineSemainesRepresentatives, f);
    if (TRequetesCacheOccupation* cache = ABase.RequetesCacheOccupation()) {
        cache->Vider();
        cache->Initialiser(G_DomaineSemainesRepresentatives);
    }
}

bool QuinzainesSansJumellesDuCalendrier(uint32_t ANumeroCalendrier, TypeDomaine& ADomaine) {
    const TypeQuinzainesSansJumelles* q = g_quinzainesSansJumelles.Chercher(ANumeroCalendrier);
    ADomaine = q ? q->DomaineQuinzainesSansJumelles : CDomaineVide;
    return q != nullptr;
}

TypeDomaine DomaineEvaluationCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AFlag) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base || !base->RequetesCours()) return CDomaineVide;
    return base->RequetesCours()->DomaineEffectifDuCours(ANumeroCours, ADomaine, AFlag, AFlag) *
           G_DomaineSemainesRepresentatives;
}

TypeDomaine DomaineDuGenrePeriode(TypeGenrePeriode AGenre, TBaseXiBrv* ABase) {
    if (!ABase || AGenre == SemaineQ || AGenre > SemaineQ) return CDomaineVide;
    return ABase->ParametresAnnee()->DomainesFrequences()[GenrePeriodeEnFrequencePlace(AGenre)] * CMasqueDomaine;
}

TypeDomaine DomaineDuGenrePeriode(TypeGenrePeriode AGenre) {
    return DomaineDuGenrePeriode(AGenre, BaseXiMoteur());
}

TypeDomaine DomaineDuGenrePeriode(TypeGenrePeriode AGenre, int32_t ANumeroBase) {
    return DomaineDuGenrePeriode(AGenre, BaseXiMoteurDeNumero(ANumeroBase));
}

String LibelleGenrePeriode(TypeGenrePeriode AGenre) {
    switch (AGenre) {
    case SemaineA: return RS_GenrePeriodeQ1;
    case SemaineB: return RS_GenrePeriodeQ2;
    case SemaineAB: return RS_GenrePeriodeH;
    case SemaineQ: return RS_GenrePeriodeQ;
    }
    return String();
}

void UnirPlaces(TypeEnsemblePlacesJour& A, const TypeEnsemblePlacesJour& B) {
    A += B;
}

void EnleverPlaces(TypeEnsemblePlacesJour& A, const TypeEnsemblePlacesJour& B) {
    A -= B;
}

void AjouterPlace(TypeEnsemblePlacesJour& A, uint32_t APlace) {
    if (APlace <= 255) A.Include(uint8_t(APlace));
}

int32_t CompterPlaces(const TypeEnsemblePlacesJour& A) {
    // Word by word, empty words skipped: a day holds a few dozen places at most, so most of the
    // 256 bits are 0. The count is done with shifts and masks, the target having no popcount
    // instruction (a byte-wise count calls the runtime library once per byte).
    static_assert(TypeEnsemblePlacesJour::Size % sizeof(uint64_t) == 0);
    int32_t n = 0;
    for (size_t i = 0; i < TypeEnsemblePlacesJour::Size; i += sizeof(uint64_t)) {
        uint64_t x;
        std::memcpy(&x, A.Data() + i, sizeof x);
        if (x == 0) continue;
        x = x - ((x >> 1) & 0x5555555555555555ULL);
        x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
        x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
        n += int32_t((x * 0x0101010101010101ULL) >> 56);
    }
    return n;
}

void BornesPlaces(const TypeEnsemblePlacesJour& A, int32_t& AMin, int32_t& AMax) {
    AMin = AMax = -1;
    for (uint8_t p : A) {
        if (AMin < 0) AMin = p;
        AMax = p;
    }
}
