#include "engine/grid/ParametresEvaluation.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "engine/foundations/BaseMoteur.h"
#include "foundation/text/ChainesRessources.h"
#include "queries/cours/RequetesCours.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_set>

TLX_RESOURCESTRING(ParametresEvaluation, RS_GenrePeriodeQ1, u"Q1")
TLX_RESOURCESTRING(ParametresEvaluation, RS_GenrePeriodeQ2, u"Q2")
TLX_RESOURCESTRING(ParametresEvaluation, RS_GenrePeriodeH, u"H")
TLX_RESOURCESTRING(ParametresEvaluation, RS_GenrePeriodeQ, u"Q")

TypeDomaine G_DomaineSemainesRepresentatives;

// Entry w - 1: the twin of week w.
std::array<uint32_t, 52> g_semainesJumelles{};

namespace {
// Entry w - 1: the representative week of week w (0: not computed, or not a week of the year).
std::array<uint32_t, 52> g_representantes{};
} // namespace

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

// The weeks of a set as a class must see them: a set within one fortnight that holds every week
// of that fortnight over a run of weeks stands for the run, the weeks of the other fortnight
// that pair with its own taken in (the week after each of a first-fortnight set's weeks, the
// week before each of a second-fortnight set's), so that it does not part the weeks of a class
// from their twins; any other set stands for itself.
TypeDomaine SemainesDecoupantes(const TypeDomaine& ASemaines, const TypeDomainesFrequences& AFrequences) {
    const TypeDomaine q1 = AFrequences[QZ1] * CMasqueDomaine, q2 = AFrequences[QZ2] * CMasqueDomaine;
    const bool dansQ1 = (ASemaines * q2).EstVide(), dansQ2 = (ASemaines * q1).EstVide();
    if (ASemaines.EstVide() || dansQ1 == dansQ2) return ASemaines;
    const TypeDomaine& quinzaine = dansQ1 ? q1 : q2;
    uint32_t debut = ASemaines.PremiereSemaine(), fin = ASemaines.DerniereSemaine();
    if (dansQ1) {
        // To the week before the fortnight's next one.
        uint32_t suivante = fin + 1;
        while (suivante <= 52 && !quinzaine.Contient(suivante)) ++suivante;
        fin = suivante - 1;
    } else {
        // From the week after the fortnight's previous one.
        uint32_t precedente = debut - 1;
        while (precedente >= 1 && !quinzaine.Contient(precedente)) --precedente;
        debut = precedente + 1;
    }
    TypeDomaine etendue;
    etendue.AjouterIntervalle(debut, fin);
    return etendue * quinzaine == ASemaines ? etendue : ASemaines;
}

// The weeks over which the courses, their links and the availabilities change, besides the
// periods: a week set of a normal course (its potential and placed weeks), of a course-resource
// link or of an availability row parts the weeks it holds from those it does not, as a period
// does. Each distinct set once, the periods' excluded.
void AjouterSemainesDesDonnees(TBaseXiBrv& ABase, const TypeDomainesFrequences& AFrequences,
                               std::vector<TypeDomaine>& AEnsembles) {
    const TypeDomaine annee = AFrequences[H] * CMasqueDomaine;
    std::unordered_set<uint64_t> vus;
    for (const TypeDomaine& d : AEnsembles) vus.insert((d * annee).Bits());
    auto ajouter = [&](const TypeDomaine& ASemaines) {
        const TypeDomaine d = SemainesDecoupantes(ASemaines * annee, AFrequences);
        // The empty set and the whole year part no week from another.
        if (d.EstVide() || d == annee) return;
        if (vus.insert(d.Bits()).second) AEnsembles.push_back(d);
    };
    auto parcourir = [](const TXi* ATable, auto AProcedure) {
        if (!ATable) return;
        for (uint32_t n : *ATable) AProcedure(ATable->RecordDe(n));
    };
    parcourir(ABase.XiCours(), [&](const void* AR) {
        const TypeCours& c = *static_cast<const TypeCours*>(AR);
        if (c.StatutCours != EnseignementNormal) return;
        ajouter(c.DomainePotentiel);
        ajouter(c.DomaineCours);
    });
    parcourir(ABase.XiRelationCoursRessource(), [&](const void* AR) {
        ajouter(static_cast<const TypeRelationCoursRessource*>(AR)->DomaineRelation);
    });
    parcourir(ABase.XiDisponibilite(), [&](const void* AR) {
        ajouter(static_cast<const TypeDisponibilite*>(AR)->DomaineDisponibilite);
    });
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
    g_representantes.fill(0);
    g_quinzainesSansJumelles.Vider();
}

void CalculerParametresEvaluation() {
    if (TBaseXiBrv* base = BaseXiMoteur()) CalculerParametresEvaluation(*base);
}

void CalculerParametresEvaluation(TBaseXiBrv& ABase) {
    G_DomaineSemainesRepresentatives.Vider();
    g_semainesJumelles.fill(0);
    g_representantes.fill(0);
    const TypeDomainesFrequences& f = ABase.ParametresAnnee()->DomainesFrequences();
    std::vector<uint32_t> numeros;
    std::vector<TypeDomaine> ensembles = DomainesDesPeriodes(ABase, numeros);
    AjouterSemainesDesDonnees(ABase, f, ensembles);
    // Per week, the sets that hold it, a bit each: two weeks of one class have the same bits.
    const size_t mots = std::max<size_t>(1, (ensembles.size() + 63) / 64);
    std::vector<uint64_t> appartenances(53 * mots, 0);
    for (size_t i = 0; i < ensembles.size(); ++i)
        for (uint64_t b = (ensembles[i] * CMasqueDomaine).Semaines(); b; b &= b - 1)
            appartenances[size_t(std::countr_zero(b)) * mots + i / 64] |= uint64_t(1) << (i % 64);
    TypeDomaine reste = f[H] * CMasqueDomaine;
    while (!reste.EstVide()) {
        const uint32_t w = reste.PremiereSemaine();
        // The weeks that belong to exactly the same sets as w: those of every set that holds w,
        // but of no set that does not. (Keeping only the first condition would let a week that
        // also lies in a further period join w's class, and a course taught only in that
        // further period would have no representative week.)
        TypeDomaine classe;
        for (uint64_t b = reste.Semaines(); b; b &= b - 1) {
            const size_t x = size_t(std::countr_zero(b));
            if (std::equal(appartenances.begin() + std::ptrdiff_t(x * mots),
                           appartenances.begin() + std::ptrdiff_t((x + 1) * mots),
                           appartenances.begin() + std::ptrdiff_t(w * mots)))
                classe.AjouterSemaine(uint32_t(x));
        }
        const uint32_t a = (classe * f[QZ1]).PremiereSemaine();
        const uint32_t b = (classe * f[QZ2]).PremiereSemaine();
        if (a) G_DomaineSemainesRepresentatives.AjouterSemaine(a);
        if (b) G_DomaineSemainesRepresentatives.AjouterSemaine(b);
        // Each week stands by the representative of its fortnight (a week of neither by the
        // class's first representative).
        for (uint64_t m = (classe * CMasqueDomaine).Semaines(); m; m &= m - 1) {
            const uint32_t x = uint32_t(std::countr_zero(m));
            const uint32_t r = f[QZ1].Contient(x) && a ? a : f[QZ2].Contient(x) && b ? b : a ? a : b;
            if (x >= 1 && x <= 52) g_representantes[x - 1] = r;
        }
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

TypeDomaine SemainesRepresentantes(const TypeDomaine& ADomaine) {
    TypeDomaine r;
    for (uint64_t m = (ADomaine * CMasqueDomaine).Semaines(); m; m &= m - 1) {
        const uint32_t w = uint32_t(std::countr_zero(m));
        if (w >= 1 && w <= 52 && g_representantes[w - 1]) r.AjouterSemaine(g_representantes[w - 1]);
    }
    return r;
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
