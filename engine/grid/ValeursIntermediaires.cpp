#include "engine/grid/ValeursIntermediaires.h"

#include "engine/grid/Diagnostics.h"
#include "engine/grid/OutilsGrille.h"
#include "foundation/rtl/String.h"

#include <algorithm>

namespace {

using outils_grille::BitsSemaine;
using outils_grille::PourChaqueSemaine;
using outils_grille::TEnTest;
using outils_grille::TracesEnCours;

// The increment that spends AValeur; the one amount without an opposite spends as much as
// the largest.
inline int32_t MontantOppose(int32_t AValeur) {
    return AValeur == INT32_MIN ? TValeursHebdoParPlace::CValeurMax : -AValeur;
}

// The free accumulations, pushed back empty by Liberer and popped by Instancier.
std::vector<std::unique_ptr<TCumulParPlace>>& PileCumuls() {
    static std::vector<std::unique_ptr<TCumulParPlace>> pile;
    return pile;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TValeursIntermediaires

TValeursIntermediaires::TValeursIntermediaires(TValeursPlaces* AValeursPlaces)
    : TValeursHebdoParPlacePlus(AValeursPlaces->InfoBase()), FValeursPlaces(AValeursPlaces) {
    FGenantsCumul.reserve(64);
}

TValeursIntermediaires::~TValeursIntermediaires() { FValeursPlaces = nullptr; }

void TValeursIntermediaires::Attacher(TValeursPlaces* AValeursPlaces) {
    FValeursPlaces = AValeursPlaces;
    if (!AValeursPlaces) return;
    // A grid of the same number of places may cut its days differently, and the traversal
    // follows the days of the grid it serves.
    FInfoBase = AValeursPlaces->InfoBase();
    Vider();
    DiviserLesDepassements = false;
}

void TValeursIntermediaires::IncrementerVal(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                            int32_t AValeur) {
    if (AValeur == 0 || ADomaine.EstVide()) return;
    for (uint32_t p = ADebut; p <= AFin && p < NombrePlaces(); ++p) IncrementerValeur(ADomaine, p, AValeur);
}

void TValeursIntermediaires::IncrementerBits(uint32_t ASemaine, uint32_t ADebut, uint32_t AFin,
                                             const BitSet& AValeur) {
    const uint32_t bits = TMethodesBitSet::BitSetEnCardinal(AValeur);
    if (bits == 0) return;
    for (uint32_t p = ADebut; p <= AFin && p < NombrePlaces(); ++p) {
        PreparerLigne(p);
        int32_t& v = FValeurs[p][ASemaine - 1];
        v = int32_t(uint32_t(v) | bits);
        OublierBorneValeurs(); // bits make any value
        MarquerEcrit(p, BitsSemaine(ASemaine));
    }
}

int32_t TValeursIntermediaires::Seuil(uint32_t, uint32_t) const { return 1; }

bool TValeursIntermediaires::Decrementer(uint32_t ASemaine, uint32_t APlace, int32_t AValeur) {
    IncrementerValeur(ASemaine, APlace, MontantOppose(AValeur));
    return GetValeur(ASemaine, APlace) < Seuil(ASemaine, APlace) &&
           !FValeursPlaces->PlacesJusteImpossibles().GetDomaine(APlace).Contient(ASemaine);
}

bool TValeursIntermediaires::DecrementerEtInterdire(uint32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                                    TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs) {
    const bool epuisee = Decrementer(ASemaine, APlace, AArgs.Integer);
    if (TracesEnCours()) {
        TEnTest enTest(tcEvaluationDecrementVI, APlace, ACauseDiagno);
        if (TraceCalculActive(tcEvaluationDecrementVI))
            TracerFormatCalcul(u"          décrément VI%s place %u sem %u val %d résultat %d diag %s",
                               {MarqueTrace(), APlace, ASemaine, AArgs.Integer, GetValeur(ASemaine, APlace),
                                DiagnosticEnChaineCourte(ACauseDiagno)});
    }
    if (epuisee)
        FValeursPlaces->InterdirePlace(ASemaine, APlace, ACauseDiagno, AGenreDiagno, false, AArgs.Genants, AArgs.Mat1,
                                       AArgs.Mat2);
    return epuisee;
}

TypeDomaine TValeursIntermediaires::DecrementerEtInterdireSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace,
                                                                     TypeDiagnostic ACauseDiagno,
                                                                     TypeGenreDiagnostic AGenreDiagno,
                                                                     const TypeArgsEtendus& AArgs) {
    const uint64_t semaines = ADomaine.Semaines();
    if (!semaines) return CDomaineVide;
    IncrementerValeur(ADomaine, APlace, MontantOppose(AArgs.Integer));
    const uint64_t justes = FValeursPlaces->PlacesJusteImpossibles().GetDomaine(APlace).Bits();
    uint64_t epuisees = 0;
    PourChaqueSemaine(semaines & ~justes, [&](uint32_t w) {
        if (GetValeur(w, APlace) < Seuil(w, APlace)) epuisees |= BitsSemaine(w);
    });
    if (TracesEnCours()) {
        TEnTest enTest(tcEvaluationDecrementVI, APlace, ACauseDiagno);
        if (TraceCalculActive(tcEvaluationDecrementVI))
            TracerFormatCalcul(u"          décrément VI%s place %u dom %s val %d résultatMin %d diag %s",
                               {MarqueTrace(), APlace, ADomaine.ToString(), AArgs.Integer,
                                GetValeurMoyenneSurDomaine(ADomaine, APlace), DiagnosticEnChaineCourte(ACauseDiagno)});
    }
    const TypeDomaine resultat = TypeDomaine::DepuisBits(epuisees);
    if (epuisees)
        FValeursPlaces->InterdirePlace(resultat, APlace, ACauseDiagno, AGenreDiagno, false, AArgs.Genants, AArgs.Mat1,
                                       AArgs.Mat2);
    return resultat;
}

bool TValeursIntermediaires::EffacerBitsEtInterdire(uint32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                                    TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs) {
    PreparerLigne(APlace);
    int32_t& v = FValeurs[APlace][ASemaine - 1];
    OublierBorneValeurs(); // bits make any value
    const uint32_t avant = uint32_t(v);
    const uint32_t apres = avant & ~uint32_t(AArgs.Integer);
    v = int32_t(apres);
    MarquerEcrit(APlace, BitsSemaine(ASemaine));
    const bool epuisee = avant != 0 && apres == 0;
    if (TracesEnCours()) {
        TEnTest enTest(tcEvaluationDecrementVI, APlace, ACauseDiagno);
        if (TraceCalculActive(tcEvaluationDecrementVI))
            TracerFormatCalcul(
                u"          décrément bits VI%s place %u sem %u valbits $%x avant $%x résultat $%x diag %s",
                {MarqueTrace(), APlace, ASemaine, uint32_t(AArgs.Integer), avant, apres,
                 DiagnosticEnChaineCourte(ACauseDiagno)});
    }
    if (epuisee) FValeursPlaces->InterdirePlace(ASemaine, APlace, ACauseDiagno, AGenreDiagno, false, {}, 0, 0);
    return epuisee;
}

TypeDomaine TValeursIntermediaires::EffacerBitsEtInterdireSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace,
                                                                     TypeDiagnostic ACauseDiagno,
                                                                     TypeGenreDiagnostic AGenreDiagno,
                                                                     const TypeArgsEtendus& AArgs) {
    const uint64_t semaines = ADomaine.Semaines();
    if (!semaines) return CDomaineVide;
    PreparerLigne(APlace);
    TypeValeurIntParSemaine& ligne = FValeurs[APlace];
    OublierBorneValeurs(); // bits make any value
    const uint32_t masque = ~uint32_t(AArgs.Integer);
    uint64_t epuisees = 0;
    PourChaqueSemaine(semaines, [&](uint32_t w) {
        const uint32_t avant = uint32_t(ligne[w - 1]);
        ligne[w - 1] = int32_t(avant & masque);
        if (avant != 0 && (avant & masque) == 0) epuisees |= BitsSemaine(w);
    });
    MarquerEcrit(APlace, semaines);
    const TypeDomaine resultat = TypeDomaine::DepuisBits(epuisees);
    if (epuisees) FValeursPlaces->InterdirePlace(resultat, APlace, ACauseDiagno, AGenreDiagno, false, {}, 0, 0);
    return resultat;
}

void TValeursIntermediaires::PreparerPlage(bool AGererPlageBleue) {
    FAvecSurdiagnostic = FValeursPlaces->AvecSurdiagnostic();
    if (AGererPlageBleue) FValeursPlaces->ViderPlacesJusteNotifiees();
}

void TValeursIntermediaires::NotifierPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                           uint32_t ADuree, TypeDiagnostic ACauseDiagno,
                                           TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue) {
    if (AGererPlageBleue && FValeursPlaces->Diagnostics())
        FValeursPlaces->NotifierPlageBleue(ADomaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno);
}

bool TValeursIntermediaires::DecrementerValPlace(uint32_t ASemaine, uint32_t APlace, int32_t AValeur,
                                                 TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                                 bool AGererPlageBleue, std::span<const uint32_t> AGenants,
                                                 uint32_t APourMat1, uint32_t APourMat2) {
    if (AGererPlageBleue) FValeursPlaces->ViderPlacesJusteNotifiees();
    const bool epuisee = DecrementerEtInterdire(ASemaine, APlace, ACauseDiagno, AGenreDiagno,
                                                {AValeur, APourMat1, APourMat2, AGenants});
    if (epuisee)
        NotifierPlage(TypeDomaine::DepuisBits(BitsSemaine(ASemaine)), APlace, APlace, 0, ACauseDiagno, AGenreDiagno,
                      AGererPlageBleue);
    return epuisee;
}

TypeDomaine TValeursIntermediaires::DecrementerValPlace(const TypeDomaine& ADomaine, uint32_t APlace,
                                                        int32_t AValeur, TypeDiagnostic ACauseDiagno,
                                                        TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue) {
    if (AGererPlageBleue) FValeursPlaces->ViderPlacesJusteNotifiees();
    const TypeDomaine resultat =
        DecrementerEtInterdireSurDomaine(ADomaine, APlace, ACauseDiagno, AGenreDiagno, {AValeur, 0, 0, {}});
    if (!resultat.EstVide()) NotifierPlage(ADomaine, APlace, APlace, 0, ACauseDiagno, AGenreDiagno, AGererPlageBleue);
    return resultat;
}

// The range operations: steps before the walk, the step at each start place concerned (with
// its weeks), and the blue range of the lent grid when some start place ran out.
template <class F>
bool TValeursIntermediaires::SurPlage(uint32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                      const TMasqueCours* AMasque, std::span<const TypeDomaine> AExclus,
                                      TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                      bool AGererPlageBleue, F AEtape) {
    PreparerPlage(AGererPlageBleue);
    const TypeDomaine semaine = TypeDomaine::DepuisBits(BitsSemaine(ASemaine) & MasqueBitsDomaine);
    bool resultat = false;
    uint32_t premier, dernier;
    if (Parcours(semaine, ADebut, AFin, ADuree, AMasque, AExclus, premier, dernier)) {
        const uint32_t debutJour = DebutJour(ADebut);
        for (uint32_t s = premier; s <= dernier; ++s)
            if (FSemainesDepart[s - debutJour].Contient(ASemaine)) resultat |= AEtape(s);
    }
    if (resultat) NotifierPlage(semaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno, AGererPlageBleue);
    return resultat;
}

template <class F>
TypeDomaine TValeursIntermediaires::SurPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                             uint32_t ADuree, const TMasqueCours* AMasque,
                                             std::span<const TypeDomaine> AExclus, TypeDiagnostic ACauseDiagno,
                                             TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue, F AEtape) {
    TypeDomaine resultat;
    if (ADomaine.EstVide()) return resultat;
    PreparerPlage(AGererPlageBleue);
    uint32_t premier, dernier;
    if (Parcours(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus, premier, dernier)) {
        const uint32_t debutJour = DebutJour(ADebut);
        for (uint32_t s = premier; s <= dernier; ++s) resultat.AjouterDomaine(AEtape(FSemainesDepart[s - debutJour], s));
    }
    if (!resultat.EstVide()) NotifierPlage(ADomaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno, AGererPlageBleue);
    return resultat;
}

bool TValeursIntermediaires::DecrementerVal(uint32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                            const TMasqueCours* AMasque, int32_t AValeur,
                                            std::span<const TypeDomaine> AExclus, TypeDiagnostic ACauseDiagno,
                                            TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                            std::span<const uint32_t> AGenants, uint32_t APourMat1,
                                            uint32_t APourMat2) {
    const TypeArgsEtendus args{AValeur, APourMat1, APourMat2, AGenants};
    return SurPlage(ASemaine, ADebut, AFin, ADuree, AMasque, AExclus, ACauseDiagno, AGenreDiagno, AGererPlageBleue,
                    [&](uint32_t s) { return DecrementerEtInterdire(ASemaine, s, ACauseDiagno, AGenreDiagno, args); });
}

TypeDomaine TValeursIntermediaires::DecrementerVal(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                                   uint32_t ADuree, const TMasqueCours* AMasque, int32_t AValeur,
                                                   std::span<const TypeDomaine> AExclus, TypeDiagnostic ACauseDiagno,
                                                   TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                                   std::span<const uint32_t> AGenants, uint32_t APourMat1,
                                                   uint32_t APourMat2) {
    const TypeArgsEtendus args{AValeur, APourMat1, APourMat2, AGenants};
    return SurPlage(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus, ACauseDiagno, AGenreDiagno, AGererPlageBleue,
                    [&](const TypeDomaine& ASemaines, uint32_t s) {
                        return DecrementerEtInterdireSurDomaine(ASemaines, s, ACauseDiagno, AGenreDiagno, args);
                    });
}

bool TValeursIntermediaires::DecrementerVal(uint32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                            const TMasqueCours* AMasque, const TCumulParPlace& AValeurs,
                                            std::span<const TypeDomaine> AExclus, TypeDiagnostic ACauseDiagno,
                                            TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                            uint32_t APourMat1, uint32_t APourMat2) {
    return SurPlage(ASemaine, ADebut, AFin, ADuree, AMasque, AExclus, ACauseDiagno, AGenreDiagno, AGererPlageBleue,
                    [&](uint32_t s) {
                        // The courses the accumulation recorded at (s, week), ascending as the
                        // table keeps them.
                        FGenantsCumul.clear();
                        int32_t montant = 0;
                        if (s < AValeurs.NombrePlaces()) {
                            montant = AValeurs.GetValeur(ASemaine, s);
                            for (const TGenant* g = AValeurs.Genants().Genants(int32_t(s)); g; g = g->FGenantSuivant)
                                if (g->ConcerneSemaine(ASemaine)) FGenantsCumul.push_back(g->NumeroGenant);
                        }
                        return DecrementerEtInterdire(ASemaine, s, ACauseDiagno, AGenreDiagno,
                                                      {montant, APourMat1, APourMat2, FGenantsCumul});
                    });
}

bool TValeursIntermediaires::DecrementerBits(uint32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                             const TMasqueCours* AMasque, const BitSet& AValeur,
                                             std::span<const TypeDomaine> AExclus, TypeDiagnostic ACauseDiagno,
                                             TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue) {
    const TypeArgsEtendus args{int32_t(TMethodesBitSet::BitSetEnCardinal(AValeur)), 0, 0, {}};
    return SurPlage(ASemaine, ADebut, AFin, ADuree, AMasque, AExclus, ACauseDiagno, AGenreDiagno, AGererPlageBleue,
                    [&](uint32_t s) { return EffacerBitsEtInterdire(ASemaine, s, ACauseDiagno, AGenreDiagno, args); });
}

TypeDomaine TValeursIntermediaires::DecrementerBits(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                                    uint32_t ADuree, const TMasqueCours* AMasque,
                                                    const BitSet& AValeur, std::span<const TypeDomaine> AExclus,
                                                    TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                                    bool AGererPlageBleue) {
    const TypeArgsEtendus args{int32_t(TMethodesBitSet::BitSetEnCardinal(AValeur)), 0, 0, {}};
    return SurPlage(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus, ACauseDiagno, AGenreDiagno, AGererPlageBleue,
                    [&](const TypeDomaine& ASemaines, uint32_t s) {
                        return EffacerBitsEtInterdireSurDomaine(ASemaines, s, ACauseDiagno, AGenreDiagno, args);
                    });
}

bool TValeursIntermediaires::DecrementerValSurPlace(uint32_t ASemaine, uint32_t APlace, uint32_t ADuree,
                                                    const TMasqueCours* AMasque, int32_t AValeur,
                                                    TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
    return DecrementerVal(ASemaine, APlace, APlace, ADuree, AMasque, AValeur, {}, ACauseDiagno, AGenreDiagno, true, {},
                          0, 0);
}

TypeDomaine TValeursIntermediaires::DecrementerValSurPlace(const TypeDomaine& ADomaine, uint32_t APlace,
                                                           uint32_t ADuree, const TMasqueCours* AMasque,
                                                           int32_t AValeur, TypeDiagnostic ACauseDiagno,
                                                           TypeGenreDiagnostic AGenreDiagno) {
    return DecrementerVal(ADomaine, APlace, APlace, ADuree, AMasque, AValeur, {}, ACauseDiagno, AGenreDiagno, true, {},
                          0, 0);
}

bool TValeursIntermediaires::DecrementerValSurPlaceLimitee(uint32_t ASemaine, uint32_t APlace, uint32_t ADuree,
                                                           const TMasqueCours* AMasque, int32_t AValeur,
                                                           TypeDiagnostic ACauseDiagno,
                                                           TypeGenreDiagnostic AGenreDiagno,
                                                           std::span<const uint32_t> AGenants,
                                                           bool AAvecInterdiction) {
    if (AAvecInterdiction) FValeursPlaces->ViderPlacesJusteNotifiees();
    const bool epuisee = Decrementer(ASemaine, APlace, AValeur);
    if (epuisee && AAvecInterdiction) {
        FValeursPlaces->InterdireSurPlace(ASemaine, APlace, ADuree, AMasque, ACauseDiagno, AGenreDiagno, AGenants);
        // An occupation that runs out an allowance is also a peak of occupation.
        if (ACauseDiagno == DiagOccupe || ACauseDiagno == DiagOccupeVerrouilleDure)
            FValeursPlaces->InterdireSurPlace(ASemaine, APlace, ADuree, AMasque, DiagPicOccupation, AGenreDiagno,
                                              AGenants);
    }
    return epuisee;
}

int32_t TValeursIntermediaires::ValeurDepassement(uint32_t ASemaine, uint32_t APlace) const {
    const int32_t v = GetValeur(ASemaine, APlace);
    const int32_t depassement = v <= CValeurAbsorbante ? CValeurMax : 1 - v;
    return DiviserLesDepassements ? (depassement - 1) / 4 + 1 : depassement;
}

const char16_t* TValeursIntermediaires::MarqueTrace() const {
    return FValeursPlaces && G_ValeursPlaces.get() == FValeursPlaces ? u" G_ValeursPlaces" : u"";
}

// ---------------------------------------------------------------------------------------------
// TReserveVI

TReserveVI::TReserveVI() { FGrilles.reserve(4); }

TReserveVI::~TReserveVI() {
    if (TraceCalculActive(tcProfilage))
        TracerLigneCalcul(u"TReserveVI.Count à la destruction = " + IntToStr(int32_t(FGrilles.size())));
}

TValeursIntermediaires* TReserveVI::ChercherInstance(TValeursPlaces* AValPlaces) {
    const uint32_t places = AValPlaces->NombrePlaces();
    for (const std::unique_ptr<TValeursIntermediaires>& g : FGrilles) {
        if (g->NombrePlaces() > places) break;
        if (g->NombrePlaces() == places && !g->ValeursPlaces()) {
            g->Attacher(AValPlaces);
            return g.get();
        }
    }
    return nullptr;
}

void TReserveVI::AjouterInstance(std::unique_ptr<TValeursIntermediaires> AInstance) {
    const uint32_t places = AInstance->NombrePlaces();
    const auto apres = std::find_if(FGrilles.begin(), FGrilles.end(),
                                    [&](const auto& g) { return g->NombrePlaces() > places; });
    FGrilles.insert(apres, std::move(AInstance));
}

void TReserveVI::Vider() { FGrilles.clear(); }

uint32_t TReserveVI::NombrePretees() const {
    return uint32_t(std::count_if(FGrilles.begin(), FGrilles.end(), [](const auto& g) { return g->ValeursPlaces(); }));
}

// ---------------------------------------------------------------------------------------------
// TCumulParPlace

TCumulParPlace::TCumulParPlace(const TypeInfoGrilleCalcul& AInfosBase)
    : TValeursHebdoParPlace(AInfosBase.PlacesParSemaine), FInfoBase(AInfosBase),
      FGenants(std::make_unique<TGenantsParPlace>(int32_t(AInfosBase.PlacesParSemaine))) {}

TCumulParPlace::~TCumulParPlace() = default;

void TCumulParPlace::Redimensionner(const TypeInfoGrilleCalcul& AInfosBase) {
    if (AInfosBase.PlacesParSemaine != FInfoBase.PlacesParSemaine) {
        FGenants = std::make_unique<TGenantsParPlace>(int32_t(AInfosBase.PlacesParSemaine));
        TValeursHebdoParPlace::Redimensionner(AInfosBase.PlacesParSemaine);
    }
    FInfoBase = AInfosBase;
}

std::unique_ptr<TCumulParPlace> TCumulParPlace::Instancier(const TypeInfoGrilleCalcul& AInfosBase) {
    std::vector<std::unique_ptr<TCumulParPlace>>& pile = PileCumuls();
    if (pile.empty()) return std::make_unique<TCumulParPlace>(AInfosBase);
    std::unique_ptr<TCumulParPlace> cumul = std::move(pile.back());
    pile.pop_back();
    cumul->Redimensionner(AInfosBase);
    return cumul;
}

void TCumulParPlace::Liberer(std::unique_ptr<TCumulParPlace>& AInstance) {
    if (!AInstance) return;
    AInstance->Vider();
    AInstance->FGenants->Vider();
    PileCumuls().push_back(std::move(AInstance));
    AInstance = nullptr;
}

uint32_t TCumulParPlace::NombreLibres() { return uint32_t(PileCumuls().size()); }

std::vector<uint32_t> TCumulParPlace::GetGenants(uint32_t APlace, uint32_t ASemaine) const {
    return FGenants->GetTGenants(int32_t(APlace), ASemaine);
}

void TCumulParPlace::IncrementerValeursSurJourSaufGenants(uint32_t ASemaine, uint32_t AJour,
                                                          std::span<const TypeDomaine> AGenants, int32_t AValeur,
                                                          uint32_t ANumeroCours) {
    const uint32_t debut = AJour * FInfoBase.PlacesParJour;
    for (uint32_t k = 0; k < FInfoBase.PlacesParJour && debut + k < NombrePlaces(); ++k) {
        if (!AGenants.empty() && k < AGenants.size() && AGenants[k].Contient(ASemaine)) continue;
        IncrementerValeur(ASemaine, debut + k, AValeur);
        FGenants->AjouterGenant(ANumeroCours, int32_t(debut + k), ASemaine);
    }
}
