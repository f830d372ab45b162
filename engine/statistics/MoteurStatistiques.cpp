#include "engine/statistics/MoteurStatistiques.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Statistiques.h"
#include "data/valuetypes/MappingImpl.h"
#include "engine/display/UtilitaireMoteurAffichage.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/foundations/TamponChangementsXi.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/occupation/WinOccupationRessource.h"
#include "engine/resources/Clique.h"
#include "foundation/rtl/FormatSettings.h"
#include "queries/schema/BaseXiBrv.h"
#include "data/xi/Publisher.h"
#include "storage/NetXiTrans.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <bit>
#include <cmath>

template struct _TEMPLATE_MAPPING<TypeStatistique, TOrdreStatistique>;

namespace {

constexpr uint64_t cAucuneRessource = ~uint64_t(0);

uint64_t Cle(TypeGenreRessource AGenre, uint32_t ANumero) {
    return uint64_t(AGenre) << 32 | ANumero;
}

// The class of the part the link names; 0 for a link to another genre or to a part gone.
uint32_t ClasseDuLien(TBaseXiBrv* ABase, const TypeRelationCoursRessource& ALien) {
    if (ALien.GenreRessource != PartieDivision) return 0;
    const TArticle<TypePartieDeClasse>* p = ABase->XiPartieDeClasse()->GetArticle(ALien.NumeroRessource, 0);
    return p ? p->Contenu().NumeroClasse : 0;
}

std::unique_ptr<TMoteurStatistiques> g_Moteur;

// Adds ANombre times the measures of one day to the statistic (weeks apart).
void AjouterJour(TypeStatistique& AStats, const TypeStatistique& AJour, uint32_t ANombre) {
    AStats.FTrousGlobal += AJour.FTrousGlobal * ANombre;
    AStats.FTrousDemiHeure += AJour.FTrousDemiHeure * ANombre;
    AStats.FTrous1h += AJour.FTrous1h * ANombre;
    AStats.FTrousNh += AJour.FTrousNh * ANombre;
    AStats.FDureeTrousHeuresPleines += AJour.FDureeTrousHeuresPleines * ANombre;
    AStats.FDureeTrousReliquats += AJour.FDureeTrousReliquats * ANombre;
    AStats.FNbTrousAuMoins1h += AJour.FNbTrousAuMoins1h * ANombre;
    AStats.CoursIsoles += AJour.CoursIsoles * ANombre;
    AStats.DureeInutile += AJour.DureeInutile * ANombre;
    AStats.DJLibres += AJour.DJLibres * ANombre;
    AStats.JoursLibres += AJour.JoursLibres * ANombre;
}

// Calls AFaire(record, weeks) for each group of weeks of day AJour with equal records that
// meets the weeks (bits 1 to 52): the measures of a day are the same in every week of its group.
template <class F>
void PourChaqueGroupeDuJour(const TOccupationRessource& AOccup, uint32_t AJour, uint64_t ASemaines, F AFaire) {
    const TypeGroupesSemainesJour& groupes = AOccup.GroupesSemaines(AJour);
    for (uint32_t g = 0; g < groupes.Nombre; ++g) {
        const uint64_t semaines = groupes.Semaines[g] & ASemaines;
        if (semaines) AFaire(AOccup.GetOccupationJour(uint32_t(std::countr_zero(semaines)), AJour), semaines);
    }
}

// The totals index of a genre; -1 for rooms.
int32_t IndiceTotaux(TypeGenreRessource AGenre) {
    return AGenre <= PartieDivision ? int32_t(AGenre) : -1;
}

// The gaps of a zone [AFirst, ALast]: each run of places neither occupied nor filled between the
// first and the last occupied place of the zone.
void CompterTrousZone(const TypeEnsemblePlacesJour& AOccupees, const TypeEnsemblePlacesJour& ARemplies,
                      uint32_t APremiere, uint32_t ADerniere, uint32_t APlacesParSequence, TypeStatistique& AStats) {
    if (ADerniere == 0) return;
    const uint32_t fin = std::min<uint32_t>(ADerniere, 255);
    int32_t f = -1, l = -1;
    for (uint32_t p = APremiere; p <= fin; ++p)
        if (AOccupees.Contains(uint8_t(p))) {
            if (f < 0) f = int32_t(p);
            l = int32_t(p);
        }
    if (f < 0 || l <= f) return;
    const TypeEnsemblePlacesJour prises = AOccupees + ARemplies;
    uint32_t longueur = 0;
    for (int32_t p = f; p <= l; ++p) {
        if (!prises.Contains(uint8_t(p))) {
            ++longueur;
            continue;
        }
        AStats.AjouterTrou(longueur, APlacesParSequence);
        longueur = 0;
    }
}

TypeEnsemblePlacesJour Plage(uint32_t ADebut, uint32_t AFin) {
    TypeEnsemblePlacesJour s;
    for (uint32_t p = ADebut; p <= AFin && p <= 255; ++p) s.Include(uint8_t(p));
    return s;
}

// The tolerated gaps of the resource's optimisation preferences.
int32_t NbTrousDe(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
    TypePrefsOptim p{};
    ABase->XiPrefsOptim()->PreferencesDeRessource(AGenre, ANumero, p);
    return p.NbTrous;
}

} // namespace

// The engine's one picture, made again for each resource without a new object.
class TOccupationStatistiques : public TOccupationRessource {
public:
    using TOccupationRessource::TOccupationRessource;
    using TOccupationRessource::Recommencer;
};

// TypeStatistique ------------------------------------------------------------------------------

double TypeStatistique::_GetDureeTrous_Float(uint32_t APlacesParSequence) const {
    if (NBSemaines == 0 || APlacesParSequence == 0) return 0;
    return double(_GetDureeTrous()) / (double(NBSemaines) * double(APlacesParSequence));
}

void TypeStatistique::AjouterTrou(uint32_t ALongueur, uint32_t APlacesParSequence) {
    if (ALongueur == 0) return;
    const uint32_t p = APlacesParSequence ? APlacesParSequence : 1;
    if (ALongueur <= p / 2) {
        ++FTrousDemiHeure;
    } else if (ALongueur <= p) {
        ++FTrous1h;
        ++FNbTrousAuMoins1h;
    } else {
        ++FTrousNh;
        ++FNbTrousAuMoins1h;
    }
    ++FTrousGlobal;
    FDureeTrousHeuresPleines += (ALongueur / p) * p;
    FDureeTrousReliquats += ALongueur % p;
}

String TypeStatistique::GetStrStatistique(uint32_t V) const {
    if (NBSemaines == 0) return {};
    String s = IntToStr(int64_t(V / NBSemaines));
    const uint32_t dixieme = (V % NBSemaines) * 10 / NBSemaines;
    if (dixieme != 0) {
        s += FormatSettings().DecimalSeparator;
        s += IntToStr(int64_t(dixieme));
    }
    return s;
}

String TypeStatistique::GetStrStatistiqueParties(uint32_t A, uint32_t B) const {
    if (A == B) return u"-";
    return String(B > A ? u"-" : u"+") + GetStrStatistique(B > A ? B - A : A - B);
}

int32_t TypeParametreOptimisation::SommeCoeffs() const {
    const int32_t s = DJLibres + Trous + Isoles + Quinzaine;
    return s == 0 ? 1 : s;
}

void CumulerStats(TypeCumulStats& T, const TypeStatistique& S, int32_t ASigne) {
    const int64_t k = ASigne;
    T.TrousGlobal += k * S.FTrousGlobal;
    T.TrousDemiHeure += k * S.FTrousDemiHeure;
    T.Trous1h += k * S.FTrous1h;
    T.TrousNh += k * S.FTrousNh;
    T.DureeTrousHeuresPleines += k * S.FDureeTrousHeuresPleines;
    T.DureeTrousReliquats += k * S.FDureeTrousReliquats;
    T.NbTrousAuMoins1h += k * S.FNbTrousAuMoins1h;
    T.CoursIsoles += k * S.CoursIsoles;
    T.DemiJoursQuinzaine += k * S.DJLibres;
    T.DesequilibreQuinzaine += k * int64_t(S.DesequilibreQuinzaine) * int64_t(S.DesequilibreQuinzaine);
    T.DureeTrousExces += k * S.DureeTrousExces;
    T.NBSemaines += k * S.NBSemaines;
    T.NombreElementsAnalyses += k;
    if (S.NBSemaines == 0) return;
    const uint32_t q = S.DJLibres / S.NBSemaines;
    if (q == 1)
        T.Profs1DemiJour += k;
    else if (q == 2)
        T.Profs2DemiJour += k;
    else if (q == 3)
        T.Profs3DemiJour += k;
    else if (q >= 4)
        T.ProfsNDemiJour += k;
}

void TypeCumulMoyenne::Ajouter(double X) {
    Total += X;
    TotalCarres += X * X;
    ++Nombre;
}

double TypeCumulMoyenne::Moyenne() const {
    return Nombre ? Total / Nombre : 0;
}

double TypeCumulMoyenne::EcartType() const {
    if (!Nombre) return 0;
    const double m = Moyenne();
    const double v = TotalCarres / Nombre - m * m;
    return v > 0 ? std::sqrt(v) : 0;
}

// The cache ------------------------------------------------------------------------------------

void TAssociationRessourceStats::Clear() {
    FStatsGlobales = TypeStatsGlobales{};
    for (TypeMappingCardinalStatistique& m : FStatsParGenre) m.Init(false);
}

TypeStatistique TAssociationRessourceStats::GetStats(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) const {
    return size_t(AGenreRessource) < NombreGenresRessource ? FStatsParGenre[AGenreRessource].GetValue(ANumeroRessource)
                                                           : TypeStatistique();
}

void TAssociationRessourceStats::SetStats(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                          const TypeStatistique& AStats) {
    if (size_t(AGenreRessource) >= NombreGenresRessource) return;
    TypeMappingCardinalStatistique& m = FStatsParGenre[AGenreRessource];
    const int32_t i = IndiceTotaux(AGenreRessource);
    TypeStatistique ancien;
    if (i >= 0 && m.TryGetValue(ANumeroRessource, ancien)) CumulerStats(FStatsGlobales[size_t(i)], ancien, -1);
    m.SetValue(ANumeroRessource, AStats);
    if (i >= 0) CumulerStats(FStatsGlobales[size_t(i)], AStats, 1);
}

bool TAssociationRessourceStats::HasKey(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) const {
    return size_t(AGenreRessource) < NombreGenresRessource && FStatsParGenre[AGenreRessource].HasKey(ANumeroRessource);
}

std::vector<uint32_t> TAssociationRessourceStats::Keys(TypeGenreRessource AGenreRessource) const {
    std::vector<uint32_t> r;
    if (size_t(AGenreRessource) >= NombreGenresRessource) return r;
    const TypeMappingCardinalStatistique& m = FStatsParGenre[AGenreRessource];
    for (int32_t i = 0; i < m.Count(); ++i) r.push_back(m.KeyOfIndex(i));
    return r;
}

int32_t TAssociationRessourceStats::Count(TypeGenreRessource AGenre) const {
    return size_t(AGenre) < NombreGenresRessource ? FStatsParGenre[AGenre].Count() : 0;
}

int32_t TAssociationRessourceStats::Count() const {
    int32_t n = 0;
    for (const TypeMappingCardinalStatistique& m : FStatsParGenre) n += m.Count();
    return n;
}

void TAssociationRessourceStats::DelKey(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) {
    if (size_t(AGenreRessource) >= NombreGenresRessource) return;
    TypeMappingCardinalStatistique& m = FStatsParGenre[AGenreRessource];
    TypeStatistique ancien;
    if (!m.TryGetValue(ANumeroRessource, ancien)) return;
    if (const int32_t i = IndiceTotaux(AGenreRessource); i >= 0) CumulerStats(FStatsGlobales[size_t(i)], ancien, -1);
    m.DelKey(ANumeroRessource);
}

void TAssociationRessourceStats::Import(const TAssociationRessourceStats& ASource) {
    for (int g = 0; g < int(NombreGenresRessource); ++g) {
        const auto genre = TypeGenreRessource(g);
        for (uint32_t cle : ASource.Keys(genre)) SetStats(genre, cle, ASource.GetStats(genre, cle));
    }
}

// The engine ---------------------------------------------------------------------------------

TMoteurStatistiques::TMoteurStatistiques()
    : FDomaineStats(CDomainePlein), FStatistiques(std::make_unique<TAssociationRessourceStats>()),
      FBaseXi(BaseXiMoteur()) {
    AbonnerBase(true);
    FEcouteur = GetEcouteursApplication().AjouterEcouteurBase([this](TBaseXi* ABase, int32_t AEvenement) {
        if (auto* b = dynamic_cast<TBaseXiBrv*>(ABase)) SurEvenementBase(b, AEvenement);
    });
}

TMoteurStatistiques::~TMoteurStatistiques() {
    GetEcouteursApplication().Retirer(FEcouteur);
    // A base no longer current may be gone already (at the process's end, or closed unannounced).
    if (FBaseXi && FBaseXi == BaseXiMoteur()) AbonnerBase(false);
    FBaseXi = nullptr;
}

void TMoteurStatistiques::AbonnerBase(bool AAbonner) {
    // A class or a teacher about to be deleted drops its entries, as the stamps would after it.
    if (!FBaseXi || !FBaseXi->Publisher()) return;
    const TypeCallbackNotification classe{
        [](void* AObjet, TPublisher*, std::span<const String> AEvenement, void*) { static_cast<TMoteurStatistiques*>(AObjet)->SurSuppression(Classe, AEvenement); },
        this};
    const TypeCallbackNotification professeur{
        [](void* AObjet, TPublisher*, std::span<const String> AEvenement, void*) {
            static_cast<TMoteurStatistiques*>(AObjet)->SurSuppression(Professeur, AEvenement);
        },
        this};
    TPublisherBaseXi* publisher = FBaseXi->Publisher();
    if (AAbonner) {
        publisher->AbonnerTable(FBaseXi->XiClasse(), cNotifAvantSuppression, 0, classe);
        publisher->AbonnerTable(FBaseXi->XiProfesseur(), cNotifAvantSuppression, 0, professeur);
    } else {
        publisher->DesabonnerTable(FBaseXi->XiClasse(), cNotifAvantSuppression, 0, classe);
        publisher->DesabonnerTable(FBaseXi->XiProfesseur(), cNotifAvantSuppression, 0, professeur);
    }
}

void TMoteurStatistiques::SurSuppression(TypeGenreRessource AGenre, std::span<const String> AEvenement) {
    if (const uint32_t article = TPublisherStd::Article(AEvenement)) ClearStatsRessource(AGenre, article);
}

void TMoteurStatistiques::SurEvenementBase(TBaseXiBrv* ABase, int32_t AEvenement) {
    if (!ABase) return;
    if (AEvenement == cEvenementBaseCourante) {
        ClearStats();
        AbonnerBase(false);
        FBaseXi = ABase;
        AbonnerBase(true);
    } else if (AEvenement == cEvenementBaseFermee && FBaseXi) {
        ClearStats();
        AbonnerBase(false);
        FBaseXi = nullptr;
    }
}

void TMoteurStatistiques::OublierSuivi() {
    FSuivi = false;
    FTamponVu = 0;
    FPresencesVues = 0;
    FRessourceDuLien.clear();
    FClasseDuLien.clear();
    FRessourceDeDispo.clear();
}

void TMoteurStatistiques::ClearStats() {
    FStatistiques->Clear();
    OublierSuivi();
}

void TMoteurStatistiques::ClearStatsRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
    TBaseXiBrv* base = FBaseXi;
    if (AGenre == PartieDivision) {
        if (!base || !base->XiPartieDeClasse()->Existe(ANumero)) {
            // A part gone names no class any more; the cliques that held it go with it.
            FStatistiques->DelKey(PartieDivision, ANumero);
            for (uint32_t clique : FStatistiques->Keys(Groupe))
                if (TClique::Get(clique).ListeParties.Contains(ANumero)) FStatistiques->DelKey(Groupe, clique);
            return;
        }
        AGenre = Classe;
        ANumero = base->XiPartieDeClasse()->GetNumeroClasse(ANumero);
    }
    FStatistiques->DelKey(AGenre, ANumero);
    if (AGenre != Classe) return;
    if (base)
        for (uint32_t partie : base->XiPartieDeClasse()->NumerosPartiesDeLaClasse(ANumero))
            FStatistiques->DelKey(PartieDivision, partie);
    // The cliques of the class: entries of genre Groupe.
    for (uint32_t clique : FStatistiques->Keys(Groupe))
        if (TClique::Get(clique).NumeroClasse == ANumero) FStatistiques->DelKey(Groupe, clique);
}

void TMoteurStatistiques::SetDomaineStats(const TypeDomaine& ADomaine) {
    const TypeDomaine d = ADomaine * CDomainePlein;
    if (d == FDomaineStats * CDomainePlein) return;
    FDomaineStats = d;
    ClearStats();
}

void TMoteurStatistiques::SetParametres(const TypeParametresOptimisation& APrefs) {
    Params = APrefs;
    Params[PartieDivision] = Params[Classe];
}

TypeParametresOptimisation TMoteurStatistiques::GetParametres() const {
    TypeParametresOptimisation p = Params;
    if (FBaseXi) {
        const bool etaler = FBaseXi->ParametresCalculateur()->Valeurs().EtalerCoursSurSemaine_Optim;
        p[Professeur].MinimiserDJLibres = etaler;
        p[Classe].MinimiserDJLibres = etaler;
    }
    p[PartieDivision] = p[Classe];
    return p;
}

bool TMoteurStatistiques::EstRessourceEvaluable(TypeGenreRessource AGenre, uint32_t ANumero) const {
    if (AGenre == Professeur) return FBaseXi && FBaseXi->XiProfesseur()->EstProfesseurNonReserve(ANumero) && ANumero;
    return ANumero != 0;
}

TypeDomaine TMoteurStatistiques::SemainesEvaluation() const {
    TypeDomaine d;
    if (FBaseXi) {
        const TypeDomainesFrequences& f = FBaseXi->ParametresAnnee()->DomainesFrequences();
        const TypeDomaine affichage = DomaineAffichage() * CDomainePlein;
        d = (f[QZ1] * affichage) + (f[QZ2] * affichage);
    }
    // The engine's evaluation weeks; every week before they are first computed.
    const TypeDomaine w = G_DomaineSemainesRepresentatives.EstVide() ? CDomainePlein : G_DomaineSemainesRepresentatives;
    return d * w * CDomainePlein;
}

void TMoteurStatistiques::CalculerStatsRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                 TypeStatistique& AStats) {
    AStats.Init();
    TBaseXiBrv* base = FBaseXi;
    if (!base) return;
    std::vector<uint32_t> relations;
    TypeGenreRessource genre = AGenreRessource;
    uint32_t numero = ANumeroRessource;
    const bool clique = AGenreRessource == Groupe;
    if (clique) {
        const TypeClique c = TClique::Get(ANumeroRessource);
        if (c.NumeroClasse == 0) return;
        genre = Classe;
        numero = c.NumeroClasse;
        TXiRelationCoursRessource* liens = base->XiRelationCoursRessource();
        for (uint32_t l : liens->NumerosRelationsDeLaRessource(numero, Classe)) relations.push_back(l);
        for (uint32_t partie : c.ListeParties)
            for (uint32_t l : liens->NumerosRelationsDeLaRessource(partie, PartieDivision)) relations.push_back(l);
    } else {
        TXiClientServeur_* table = base->GetTableRessource(genre);
        if (!table || !table->Existe(numero) || !EstRessourceEvaluable(genre, numero)) return;
    }
    ++FNombreCalculs;
    const uint32_t places = base->ParametresGrille()->PlacesParSemaine();
    if (!FOccupation)
        FOccupation = std::make_unique<TOccupationStatistiques>(places, SemainesEvaluation(), genre, 0);
    else
        FOccupation->Recommencer(places, SemainesEvaluation());
    TOccupationStatistiques* occupation = FOccupation.get();
    occupation->Initialiser(genre, numero);
    occupation->AjouterIndisponibilitesRessource();
    if (clique)
        occupation->AjouterOccupationDesCoursDeRelation(relations);
    else
        occupation->AjouterOccupationDesCoursCousins();
    CalculerStats(DomaineAffichage() * CDomainePlein, *occupation, AStats);
}

void TMoteurStatistiques::CalculerStats(const TypeDomaine& ADomaine, const TOccupationRessource& AOccup,
                                        TypeStatistique& AStats) const {
    TBaseXiBrv* base = FBaseXi;
    if (!base) return;
    const TParametresGrille& grille = *base->ParametresGrille();
    const uint32_t p = grille.PlacesParSequence();
    const bool autourDP = AOccup.GenreRessource() == Professeur ? base->ParametresStatistiques()->CompterTrousAutourDPProf()
                                                                : base->ParametresStatistiques()->CompterTrousAutourDPClasse();
    const TypePlacesZone& zones = AOccup.PlacesZones();
    const TypeEnsemblePlacesJour repas = Plage(zones[ZDemiPension].Premiere, zones[ZDemiPension].Derniere);
    const bool avecRepas = zones[ZDemiPension].Derniere >= zones[ZDemiPension].Premiere &&
                           zones[ZApresMidi].Premiere > zones[ZDemiPension].Premiere;
    const TypeDomaine semaines = ADomaine * AOccup.DomaineEvaluation() * CDomainePlein;
    const uint32_t jours = grille.JoursParSemaineMoins1();
    const TypeDemiJoursLibres& libres = grille.JoursLibres();
    AStats.NBSemaines += uint32_t(semaines.NombreSemaines());
    for (uint32_t d = 0; d <= jours && d < 7; ++d) {
        const bool matinLibre = libres[Matin][d], apremLibre = libres[ApresMidi][d];
        PourChaqueGroupeDuJour(AOccup, d, semaines.Semaines(), [&](const TypeOccupationParJour& j, uint64_t ASemaines) {
            TypeStatistique jour;
            jour.CoursIsoles = uint32_t(j.CoursIsole[ZMatin]) + uint32_t(j.CoursIsole[ZApresMidi]);
            jour.DJLibres = j.DJLibres(matinLibre, apremLibre);
            jour.JoursLibres = !matinLibre && !apremLibre && j._JourLibre() ? 1 : 0;
            if (autourDP) {
                if (j.NBCours[0] + j.NBCours[1] + j.NBCours[2] >= 2)
                    CompterTrousZone(j.PlacesOccupees, j.Indisponible + (avecRepas ? repas : TypeEnsemblePlacesJour()),
                                     zones[ZMatin].Premiere, zones[ZApresMidi].Derniere, p, jour);
            } else {
                for (TypeZoneJournee z : {ZMatin, ZApresMidi})
                    if (j.NBCours[z] >= 2)
                        CompterTrousZone(j.PlacesOccupees, j.Indisponible, zones[z].Premiere, zones[z].Derniere, p, jour);
            }
            jour.DureeInutile = j.GetDureeInutile();
            AjouterJour(AStats, jour, uint32_t(std::popcount(ASemaines)));
        });
    }
    // The fortnight imbalance.
    const TypeDomainesFrequences& f = base->ParametresAnnee()->DomainesFrequences();
    const TypeDomaine q1 = f[QZ1] * semaines * AOccup.DomaineEvaluation(), q2 = f[QZ2] * semaines * AOccup.DomaineEvaluation();
    if (!q1.EstVide() && !q2.EstVide())
        for (uint32_t d = 0; d <= jours && d < 7; ++d) {
            TypeEnsemblePlacesJour u1, u2;
            PourChaqueGroupeDuJour(AOccup, d, (q1 + q2).Semaines(), [&](const TypeOccupationParJour& j, uint64_t ASemaines) {
                if (ASemaines & q1.Semaines()) u1 += j.PlacesPrises();
                if (ASemaines & q2.Semaines()) u2 += j.PlacesPrises();
            });
            AStats.DesequilibreQuinzaine += uint32_t(((u1 - u2) + (u2 - u1)).Count());
        }
    const uint64_t g = AStats._GetDureeTrous();
    const int64_t t = int64_t(NbTrousDe(base, AOccup.GenreRessource(), AOccup.NumeroRessource())) * p * AStats.NBSemaines;
    AStats.DureeTrousExces = int64_t(g) > t ? uint32_t(int64_t(g) - t) : 0;
}

double TMoteurStatistiques::_Evaluer_Reel(TypeGenreRessource AGenre, uint32_t, const TypeStatistique& S) const {
    if (size_t(AGenre) >= NombreGenresRessource || !FBaseXi) return 0;
    const TypeParametreOptimisation& c = Params[AGenre];
    const TParametresGrille& grille = *FBaseXi->ParametresGrille();
    uint32_t a = uint32_t(int32_t(S._GetDureeTrous()) * c.Trous + c.Quinzaine * int32_t(S.DesequilibreQuinzaine) * int32_t(S.NBSemaines) +
                          c.Isoles * int32_t(S.CoursIsoles));
    if (c.MinimiserDJLibres)
        a += uint32_t((c.DJLibres * int32_t(S.DJLibres) * int32_t(grille.PlacesParJour())) / 2);
    else
        a += uint32_t(c.DJLibres * int32_t(S.DureeInutile));
    double r = double(a) * 100 / c.SommeCoeffs();
    if (c.UnjourLibreAuMax && S.NBSemaines > 0 && S.JoursLibres > S.NBSemaines)
        r += double(S.JoursLibres) * grille.PlacesParSemaine() / S.NBSemaines;
    return r;
}

void TMoteurStatistiques::RelireSources() {
    // The resources the links and the availabilities name now, and the stamp they are read at.
    TBaseXiBrv* base = FBaseXi;
    FRessourceDuLien.clear();
    FClasseDuLien.clear();
    FRessourceDeDispo.clear();
    TXiRelationCoursRessource* liens = base->XiRelationCoursRessource();
    FRessourceDuLien.assign(size_t(liens->NombreLogique()) + 1, cAucuneRessource);
    FClasseDuLien.assign(FRessourceDuLien.size(), 0);
    for (uint32_t n : liens->TousLesNumeros()) {
        const TypeRelationCoursRessource& r = liens->GetArticleExistant(n)->Contenu();
        FRessourceDuLien[n] = Cle(r.GenreRessource, r.NumeroRessource);
        FClasseDuLien[n] = ClasseDuLien(base, r);
    }
    TXiDisponibilite* dispos = base->XiDisponibilite();
    FRessourceDeDispo.assign(size_t(dispos->NombreLogique()) + 1, cAucuneRessource);
    for (uint32_t n : dispos->TousLesNumeros()) {
        const TypeDisponibilite& d = dispos->GetArticleExistant(n)->Contenu();
        if (d.GenreArticle == GA_Professeur) FRessourceDeDispo[n] = Cle(Professeur, d.NumeroArticle);
        if (d.GenreArticle == GA_Classe) FRessourceDeDispo[n] = Cle(Classe, d.NumeroArticle);
        if (d.GenreArticle == GA_Salle) FRessourceDeDispo[n] = Cle(Salle, d.NumeroArticle);
    }
}

void TMoteurStatistiques::DebuterSuivi() {
    TBaseXiBrv* base = FBaseXi;
    // Asking the stamps makes the tables followed from now on: the articles' first, so that the
    // stamp kept is later than the one their hooks give every article at their start.
    const bool articles = TamponsArticlesTable(base->XiCours()) && TamponsArticlesTable(base->XiRelationCoursRessource()) &&
                          TamponsArticlesTable(base->XiDisponibilite());
    const uint64_t p = PresencesRessources();
    const uint64_t t = TamponChangementsTables({base->XiCours(), base->XiRelationCoursRessource(), base->XiDisponibilite()});
    FSuivi = t != 0 && p != 0 && articles;
    FTamponVu = t;
    FPresencesVues = p;
    if (FSuivi) RelireSources();
}

void TMoteurStatistiques::SuivreChangements() {
    // Another base made current, or the base closed, without being told: the entries go and
    // the new base is followed; the old one, which may be gone, is left alone.
    TBaseXiBrv* courante = BaseXiMoteur();
    if (courante != FBaseXi) {
        ClearStats();
        FBaseXi = courante;
        AbonnerBase(true);
    }
    if (!FBaseXi) return;
    if (FStatistiques->Count() == 0) {
        OublierSuivi();
        return;
    }
    if (!FSuivi) {
        ClearStats();
        return;
    }
    TXiCours* cours = FBaseXi->XiCours();
    TXiRelationCoursRessource* liens = FBaseXi->XiRelationCoursRessource();
    TXiDisponibilite* dispos = FBaseXi->XiDisponibilite();
    const uint64_t t = TamponChangementsTables({cours, liens, dispos});
    const uint64_t p = PresencesRessources();
    if (t == FTamponVu && p == FPresencesVues) return;
    const TTamponsArticles* tc = TamponsArticlesTable(cours);
    const TTamponsArticles* tl = TamponsArticlesTable(liens);
    const TTamponsArticles* td = TamponsArticlesTable(dispos);
    if (t == 0 || p == 0 || !tc || !tl || !td) {
        ClearStats();
        return;
    }
    if (p != FPresencesVues) {
        FPresencesVues = p;
        OublierRessourcesDisparues();
    }
    if (t == FTamponVu) return;
    std::vector<uint64_t> aOublier;
    auto oublier = [&](uint64_t ACle) {
        if (ACle != cAucuneRessource) aOublier.push_back(ACle);
    };
    // Links and availabilities: the resource each named before and the one it names now.
    const size_t nLiens = std::max<size_t>(FRessourceDuLien.size(), size_t(liens->NombreLogique()) + 1);
    FRessourceDuLien.resize(nLiens, cAucuneRessource);
    FClasseDuLien.resize(nLiens, 0);
    // A link to a part: the part, and its class, whose picture holds the part's courses.
    auto oublierLien = [&](uint32_t ALien) {
        oublier(FRessourceDuLien[ALien]);
        if (FClasseDuLien[ALien] != 0) oublier(Cle(Classe, FClasseDuLien[ALien]));
    };
    for (uint32_t n = 1; n < nLiens; ++n) {
        if (tl->Article(n) <= FTamponVu) continue;
        oublierLien(n);
        const TArticle<TypeRelationCoursRessource>* a = liens->GetArticle(n, 0);
        FRessourceDuLien[n] = a ? Cle(a->Contenu().GenreRessource, a->Contenu().NumeroRessource) : cAucuneRessource;
        FClasseDuLien[n] = a ? ClasseDuLien(FBaseXi, a->Contenu()) : 0;
        oublierLien(n);
    }
    const size_t nDispos = std::max<size_t>(FRessourceDeDispo.size(), size_t(dispos->NombreLogique()) + 1);
    FRessourceDeDispo.resize(nDispos, cAucuneRessource);
    for (uint32_t n = 1; n < nDispos; ++n) {
        if (td->Article(n) <= FTamponVu) continue;
        oublier(FRessourceDeDispo[n]);
        FRessourceDeDispo[n] = cAucuneRessource;
        if (const TArticle<TypeDisponibilite>* a = dispos->GetArticle(n, 0)) {
            const TypeDisponibilite& d = a->Contenu();
            if (d.GenreArticle == GA_Professeur) FRessourceDeDispo[n] = Cle(Professeur, d.NumeroArticle);
            if (d.GenreArticle == GA_Classe) FRessourceDeDispo[n] = Cle(Classe, d.NumeroArticle);
            if (d.GenreArticle == GA_Salle) FRessourceDeDispo[n] = Cle(Salle, d.NumeroArticle);
        }
        oublier(FRessourceDeDispo[n]);
    }
    // A changed course: the resources of its links; for a father, those of its sessions' links
    // too, since a session's place is its father's plus its own offset.
    auto oublierLiensDuCours = [&](uint32_t ACours) {
        for (uint32_t l : liens->NumerosRelationsDuCours(ACours))
            if (l < FRessourceDuLien.size()) oublierLien(l);
    };
    for (uint32_t n = 1; n <= cours->NombreLogique(); ++n) {
        if (tc->Article(n) <= FTamponVu) continue;
        const TArticle<TypeCours>* a = cours->GetArticle(n, 0);
        if (!a) continue;
        oublierLiensDuCours(n);
        if (a->Contenu().Parente == CoursPere)
            for (uint32_t fils : cours->NumerosCoursFils(n)) oublierLiensDuCours(fils);
    }
    FTamponVu = t;
    for (uint64_t c : aOublier) {
        const auto genre = TypeGenreRessource(c >> 32);
        // A group's courses make no class's picture; the cached Groupe entries are cliques.
        if (genre != Groupe) ClearStatsRessource(genre, uint32_t(c));
    }
}

uint64_t TMoteurStatistiques::PresencesRessources() const {
    uint64_t p = 0;
    for (TypeGenreRessource genre : {Professeur, Classe, PartieDivision, Salle}) {
        const uint64_t q = TamponPresencesTable(FBaseXi->GetTableRessource(genre));
        if (q == 0) return 0;
        p = std::max(p, q);
    }
    return p;
}

void TMoteurStatistiques::OublierRessourcesDisparues() {
    for (TypeGenreRessource genre : {Professeur, Classe, PartieDivision, Salle}) {
        TXiClientServeur_* table = FBaseXi->GetTableRessource(genre);
        for (uint32_t n : FStatistiques->Keys(genre))
            if (!table->Existe(n)) ClearStatsRessource(genre, n);
    }
    for (uint32_t clique : FStatistiques->Keys(Groupe))
        if (!TClique::Existe(clique)) FStatistiques->DelKey(Groupe, clique);
}

const TAssociationRessourceStats& TMoteurStatistiques::Statistiques() {
    SuivreChangements();
    return *FStatistiques;
}

TypeStatistique TMoteurStatistiques::GetStatsRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
    SuivreChangements();
    if (FStatistiques->HasKey(AGenre, ANumero)) return FStatistiques->GetStats(AGenre, ANumero);
    TypeStatistique s;
    if (!FBaseXi) return s;
    const bool existe = AGenre == Groupe ? TClique::Existe(ANumero) : FBaseXi->GetTableRessource(AGenre) &&
                                                                          FBaseXi->GetTableRessource(AGenre)->Existe(ANumero);
    if (!existe || !EstRessourceEvaluable(AGenre, ANumero)) return s;
    if (FStatistiques->Count() == 0) DebuterSuivi();
    CalculerStatsRessource(AGenre, ANumero, s);
    FStatistiques->SetStats(AGenre, ANumero, s);
    return s;
}

uint32_t TMoteurStatistiques::CalculerScoreRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
    const double r = _Evaluer_Reel(AGenre, ANumero, GetStatsRessource(AGenre, ANumero));
    return r > 0 ? uint32_t(std::trunc(r)) : 0;
}

const TypeStatsGlobales& TMoteurStatistiques::RecalculerStatsGlobales() {
    SuivreChangements();
    ClearStats();
    if (!FBaseXi) return FStatistiques->StatsGlobales();
    DebuterSuivi();
    TypeStatistique s;
    for (uint32_t n : FBaseXi->XiProfesseur()->TousLesNumeros()) {
        if (!EstRessourceEvaluable(Professeur, n)) continue;
        CalculerStatsRessource(Professeur, n, s);
        FStatistiques->SetStats(Professeur, n, s);
    }
    for (uint32_t k : FBaseXi->XiClasse()->TousLesNumeros()) {
        if (!EstRessourceEvaluable(Classe, k)) continue;
        CalculerStatsRessource(Classe, k, s);
        FStatistiques->SetStats(Classe, k, s);
        for (uint32_t partie : FBaseXi->XiPartieDeClasse()->NumerosPartiesDeLaClasse(k)) {
            CalculerStatsRessource(PartieDivision, partie, s);
            FStatistiques->SetStats(PartieDivision, partie, s);
        }
    }
    return FStatistiques->StatsGlobales();
}

void TMoteurStatistiques::PreparerPourOptimisation() {
    RecalculerStatsGlobales();
}

// The newer engine ---------------------------------------------------------------------------

void TMoteurV15::ResetCoeffs() {
    for (MappingCardinalDouble& m : FTrousToleres) m.Init(false);
}

void TMoteurV15::PreparerPourOptimisation() {
    ResetCoeffs();
    if (TBaseXiBrv* base = Base()) {
        for (uint32_t n : base->XiProfesseur()->TousLesNumeros()) SetCoeffProf(n, NbTrousDe(base, Professeur, n));
        for (uint32_t k : base->XiClasse()->TousLesNumeros()) {
            const double v = NbTrousDe(base, Classe, k);
            SetCoeffClasse(k, v);
            for (uint32_t partie : base->XiPartieDeClasse()->NumerosPartiesDeLaClasse(k))
                FTrousToleres[PartieDivision].SetValue(partie, v);
        }
    }
    TMoteurStatistiques::PreparerPourOptimisation();
}

void TMoteurV15::CalculerStats(const TypeDomaine& ADomaine, const TOccupationRessource& AOccup,
                               TypeStatistique& AStats) const {
    TMoteurStatistiques::CalculerStats(ADomaine, AOccup, AStats);
    TBaseXiBrv* base = Base();
    if (!base) return;
    const TypeDomaine semaines = ADomaine * AOccup.DomaineEvaluation() * CDomainePlein;
    const uint32_t jours = base->ParametresGrille()->JoursParSemaineMoins1();
    TypeCumulMoyenne longueurs;
    for (uint32_t d = 0; d <= jours && d < 7; ++d)
        PourChaqueGroupeDuJour(AOccup, d, semaines.Semaines(), [&](const TypeOccupationParJour& j, uint64_t ASemaines) {
            if (j.PlacesOccupees.Empty()) return;
            int32_t premiere = 0, derniere = 0;
            BornesPlaces(j.PlacesOccupees, premiere, derniere);
            for (int32_t n = std::popcount(ASemaines); n > 0; --n) longueurs.Ajouter(double(derniere - premiere + 1));
        });
    AStats.MoyDureeJournee = longueurs.Moyenne();
    AStats.ETDureeJournee = longueurs.EcartType();
}

double TMoteurV15::_Evaluer_Reel(TypeGenreRessource AGenre, uint32_t ANumero, const TypeStatistique& S) const {
    TBaseXiBrv* base = Base();
    if (size_t(AGenre) >= NombreGenresRessource || !base) return 0;
    const TypeParametreOptimisation& c = Params[AGenre];
    const TParametresGrille& grille = *base->ParametresGrille();
    const double p = grille.PlacesParSequence() ? double(grille.PlacesParSequence()) : 1.0;
    const double h = double(S._GetDureeTrous()) / p;
    const double tol = (AGenre <= PartieDivision ? FTrousToleres[AGenre].GetValue(ANumero) : 0.0) * S.NBSemaines;
    const double hp = h > tol ? (h - tol) * 1.25 + tol * 0.25 : h * 0.25;
    double a = c.Trous * hp + c.Quinzaine * (S.DesequilibreQuinzaine / p) * S.NBSemaines + double(c.Isoles) * S.CoursIsoles;
    if (c.MinimiserDJLibres)
        a += c.DJLibres * (double(grille.PlacesParJour()) * S.DJLibres / 2);
    else
        a += c.DJLibres * (S.DureeInutile / p);
    double r = a * 100 / c.SommeCoeffs();
    if (c.UnjourLibreAuMax && S.NBSemaines > 0 && S.JoursLibres > S.NBSemaines)
        r += double(S.JoursLibres) * grille.PlacesParSemaine() / S.NBSemaines;
    return r;
}

TMoteurStatistiques* GetMoteurStatistiques() {
    if (!g_Moteur) {
        auto moteur = std::make_unique<TMoteurV15>();
        TypeParametresOptimisation p{};
        p[Professeur].UnjourLibreAuMax = false;
        p[Classe].UnjourLibreAuMax = false;
        p[PartieDivision].UnjourLibreAuMax = false;
        moteur->SetParametres(p);
        g_Moteur = std::move(moteur);
    }
    return g_Moteur.get();
}

void LibererMoteurStatistiques() {
    g_Moteur.reset();
}
