#include "engine/grid/Diagnostics.h"

#include "engine/grid/ContexteContraintes.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace {

// A hard cause in the total of a place of the span: occupation is not alone in explaining it.
constexpr TypeDiagnostics CDiagnosticsDursPlage{DiagSitesIncompatiblesHeureTransition,
                                                DiagSitesIncompatiblesDureeTrajet,
                                                DiagSitesIncompatiblesNbTransitions,
                                                DiagDemiPensionPasDeService,
                                                DiagDemiPensionMaximaDepasses,
                                                DiagIndisponibiliteDureRessource,
                                                DiagOccupe,
                                                DiagOccupeVerrouilleDure,
                                                DiagPeriodeCloturee,
                                                DiagIndisponibiliteEtablissement,
                                                DiagAbsenceRessource,
                                                DiagJourFerie,
                                                DiagPresenceConseil,
                                                DiagChangementSemaineGAEV};

// A constraint in the total: the constraints are not alone in explaining it.
constexpr TypeDiagnostics ContraintesPlage() {
    TypeDiagnostics r = TypeDiagnostics::Range(DiagRepartitionQuinzaine, DiagMatieresIncompatiblesDeuxJours) +
                        TypeDiagnostics::Range(DiagMaximumHoraireMatiereJourneeAB, DiagPoidsPedagogiquesMatinOuSoir);
    for (TypeDiagnostic d : {DiagIndisponibiliteCours, DiagChoixSemaineCours, DiagOrdreHebdo,
                             DiagJoursEcourtesGarantis, DiagEnchainementImposeJournee,
                             DiagEnchainementImposeDemiJournee})
        r.Include(d);
    return r;
}
constexpr TypeDiagnostics CDiagnosticsContraintesPlage = ContraintesPlage();

} // namespace

// --- TDiagnostic ---

TDiagnostic::TDiagnostic(uint32_t ANombrePlaces, const TypeDomaine& ADomaineFiltre)
    : FDomaineFiltre(ADomaineFiltre), FNombre(ANombrePlaces), FMatieresEcrites((size_t(ANombrePlaces) + 63) / 64, 0) {}

const TypeMatieresParDiagnostic& TDiagnostic::GetMatieres(uint32_t APlace) const {
    static const TypeMatieresParDiagnostic vide{};
    return FMatieres.empty() ? vide : FMatieres[APlace];
}

void TDiagnostic::Initialiser() {
    for (size_t i = 0; i < FDiagnosticsEcrits.size(); ++i)
        for (uint64_t mot = FDiagnosticsEcrits[i]; mot; mot &= mot - 1) {
            const size_t d = i * 64 + size_t(std::countr_zero(mot));
            uint64_t* ligne = FSemaines.data() + d * FNombre;
            std::fill(ligne + FBornes[d].Debut, ligne + FBornes[d].Fin + 1, 0);
        }
    FDiagnosticsEcrits = {};
    for (uint32_t p : FPlacesMatieres) FMatieres[p] = {};
    std::fill(FMatieresEcrites.begin(), FMatieresEcrites.end(), 0);
    FPlacesMatieres.clear();
}

void TDiagnostic::Vider() {
    FDomaineFiltre = CDomaineVide;
    FNombre = 0;
    FSemaines.clear();
    FDiagnosticsEcrits = {};
    FMatieres.clear();
    FMatieresEcrites.clear();
    FPlacesMatieres.clear();
}

void TDiagnostic::AjouterSurPlaces(std::span<const TypeSemainesALaPlaceDiagnostic> APlaces,
                                   TypeDiagnostic ACauseDiagno, uint32_t ADebut, uint32_t AFin) {
    if (ACauseDiagno == DiagAucun || APlaces.empty()) return;
    const uint64_t filtre = FDomaineFiltre.Semaines();
    uint32_t debut = ADebut, fin = AFin;
    if (AFin == UINT32_MAX) {
        debut = FNombre;
        fin = 0;
        for (const TypeSemainesALaPlaceDiagnostic& e : APlaces)
            if (e.Semaines & filtre) {
                debut = std::min(debut, e.Place);
                fin = std::max(fin, e.Place);
            }
    }
    if (debut > fin) return;
    assert(fin < FNombre);
    uint64_t* ligne = Ligne(ACauseDiagno, debut, fin);
    for (const TypeSemainesALaPlaceDiagnostic& e : APlaces) ligne[e.Place] |= e.Semaines & filtre;
}

void TDiagnostic::SetMatieres(TypeDiagnostic ADiagnostic, uint32_t APlace, uint32_t AMat1, uint32_t AMat2) {
    if (AMat1 == 0) return;
    if (FMatieres.empty()) FMatieres.resize(FNombre);
    uint64_t& mot = FMatieresEcrites[APlace >> 6];
    const uint64_t bit = uint64_t(1) << (APlace & 63);
    if (!(mot & bit)) {
        mot |= bit;
        FPlacesMatieres.push_back(APlace);
    }
    TypeMatieresDuDiagnostic& m = FMatieres[APlace][ADiagnostic];
    if (m.Mat1 == 0) {
        m.Mat1 = AMat1;
        m.Mat2 = AMat2;
    } else if (m.Mat1Bis == 0 && (m.Mat1 != AMat1 || m.Mat2 != AMat2)) {
        m.Mat1Bis = AMat1;
        m.Mat2Bis = AMat2;
    }
}

TypeDiagnostics TDiagnostic::SansRedondance(TypeDiagnostics AValeur) {
    if (AValeur.Contains(DiagDemiPensionPasDeService)) AValeur.Exclude(DiagDemiPensionMaximaDepasses);
    return AValeur;
}

TypeDiagnostics TDiagnostic::GetDiagnosticsSemaine(uint32_t ASemaine, uint32_t APlace) const {
    if (!FDomaineFiltre.Contient(ASemaine) || ASemaine == 0 || ASemaine > 63) return {};
    TypeDomaine semaine;
    semaine.AjouterSemaine(ASemaine);
    return GetDiagnostics(semaine, APlace);
}

TypeDiagnostics TDiagnostic::GetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace) const {
    const uint64_t d = (ADomaine * FDomaineFiltre).Semaines();
    if (d == 0) return {};
    TypeDiagnostics r;
    // Only the rows written hold weeks.
    for (size_t i = 0; i < FDiagnosticsEcrits.size(); ++i)
        for (uint64_t mot = FDiagnosticsEcrits[i]; mot; mot &= mot - 1) {
            const size_t k = i * 64 + size_t(std::countr_zero(mot));
            if (FSemaines[k * FNombre + APlace] & d) r.Include(TypeDiagnostic(k));
        }
    return SansRedondance(r);
}

void TDiagnostic::SetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace, const TypeDiagnostics& AValeur) {
    const TypeDomaine d = ADomaine * FDomaineFiltre;
    if (d.EstVide()) return;
    for (size_t i = 0; i < FDiagnosticsEcrits.size(); ++i)
        for (uint64_t mot = FDiagnosticsEcrits[i]; mot; mot &= mot - 1)
            FSemaines[(i * 64 + size_t(std::countr_zero(mot))) * FNombre + APlace] = 0;
    if (!FMatieres.empty()) FMatieres[APlace] = {};
    for (TypeDiagnostic diag : AValeur) Ajouter(d, APlace, diag, 0, 0);
}

void TDiagnostic::Duplicate(const TDiagnostic* ASrc, std::unique_ptr<TDiagnostic>& ADest) {
    if (!ASrc) {
        if (ADest) ADest->Vider();
        return;
    }
    if (!ADest)
        ADest = std::make_unique<TDiagnostic>(*ASrc);
    else
        ADest->Assign(*ASrc);
}

// --- TDiagnostics ---

TDiagnostics::TDiagnostics(TBaseXiBrv* ABaseXiBrv, uint32_t ANombrePlaces, const TypeDomaine& ADomaineFiltre)
    : FDomaineFiltre(ADomaineFiltre), FNombrePlaces(ANombrePlaces + 1), FTable(EntreesParPage + 1),
      FBaseXiBrv(ABaseXiBrv) {
    for (uint32_t i = IndiceTotal; i < PremiereRessource; ++i) FTable[i].ODiagnostic = NouveauDiagnostic();
}

std::unique_ptr<TDiagnostics> TDiagnostics::CreateVide(const TDiagnostics& ASrc) {
    return std::make_unique<TDiagnostics>(ASrc.FBaseXiBrv, ASrc.FNombrePlaces - 1, ASrc.FDomaineFiltre);
}

TDiagnostics::TDiagnostics(const TDiagnostics& ASrc)
    : FDomaineFiltre(ASrc.FDomaineFiltre), FNombrePages(ASrc.FNombrePages), FNombrePlaces(ASrc.FNombrePlaces),
      FIndiceCourant(ASrc.FIndiceCourant), FTable(ASrc.FTable.size()), FContexte(ASrc.FContexte),
      FAvecCouleursPartielles(ASrc.FAvecCouleursPartielles), FBaseXiBrv(ASrc.FBaseXiBrv) {
    for (size_t i = 0; i < FTable.size(); ++i) {
        FTable[i].GenreRessource = ASrc.FTable[i].GenreRessource;
        FTable[i].NumeroArticle = ASrc.FTable[i].NumeroArticle;
        TDiagnostic::Duplicate(ASrc.FTable[i].ODiagnostic.get(), FTable[i].ODiagnostic);
    }
}

TDiagnostics::~TDiagnostics() = default;

std::unique_ptr<TDiagnostic> TDiagnostics::NouveauDiagnostic() {
    if (FReserve.empty()) return std::make_unique<TDiagnostic>(FNombrePlaces, FDomaineFiltre);
    std::unique_ptr<TDiagnostic> d = std::move(FReserve.back());
    FReserve.pop_back();
    d->Initialiser();
    return d;
}

void TDiagnostics::Initialiser(const TContexteContraintes* AContexte) {
    FContexte = AContexte;
    for (uint32_t i = PremiereRessource; i < FTable.size() && FTable[i].ODiagnostic; ++i) {
        FReserve.push_back(std::move(FTable[i].ODiagnostic));
        FTable[i].NumeroArticle = 0;
    }
    FIndiceCourant = 0;
    for (uint32_t i = IndiceTotal; i < PremiereRessource; ++i) FTable[i].ODiagnostic->Initialiser();
    if (FNombrePages > 1) {
        FTable.resize(EntreesParPage + 1);
        FNombrePages = 1;
    }
    if (!AContexte) return;
    const TypeInfoGrilleCalcul& info = AContexte->InfoBase;
    const int64_t duree = AContexte->CoursAEvaluer.Duree;
    for (int64_t jour = 1; jour <= int64_t(info.JoursParSemaine); ++jour) {
        const int64_t fin = jour * int64_t(info.PlacesParJour);
        for (int64_t p = fin - 1; p >= fin - duree + 1; --p) {
            if (p < 0 || p >= int64_t(PlaceEmplacement())) continue;
            FTable[IndiceTotal].ODiagnostic->Ajouter(CMasqueDomaine, uint32_t(p), DiagHorsGrille, 0, 0);
            FTable[IndiceCours].ODiagnostic->Ajouter(CMasqueDomaine, uint32_t(p), DiagHorsGrille, 0, 0);
        }
    }
    FAvecCouleursPartielles = AContexte->AvecCouleursPartielles(AContexte->CoursAEvaluer.Numero);
}

TDiagnostic* TDiagnostics::DiagnosticRessource(TypeGenreRessource AGenre, uint32_t ANumero, bool ACreer) {
    auto correspond = [&](uint32_t i) {
        return FTable[i].NumeroArticle == ANumero && FTable[i].GenreRessource == AGenre;
    };
    if (FIndiceCourant != 0 && FIndiceCourant <= DerniereEntree() && correspond(FIndiceCourant))
        return FTable[FIndiceCourant].ODiagnostic.get();
    uint32_t pos = PremiereRessource;
    while (pos <= DerniereEntree() && FTable[pos].NumeroArticle != 0 && !correspond(pos)) ++pos;
    const bool trouve = pos <= DerniereEntree() && FTable[pos].NumeroArticle != 0;
    if (!trouve) {
        // Number 0 marks a free entry: it can name no resource.
        if (!ACreer || ANumero == 0) return nullptr;
        if (pos > DerniereEntree()) {
            FTable.resize(DerniereEntree() + EntreesParPage + 1);
            ++FNombrePages;
        }
        FTable[pos].GenreRessource = AGenre;
        FTable[pos].NumeroArticle = ANumero;
        FTable[pos].ODiagnostic = NouveauDiagnostic();
    }
    FIndiceCourant = pos;
    return FTable[pos].ODiagnostic.get();
}

TypeDiagnostics TDiagnostics::GetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t AIndice) const {
    return FTable[AIndice].ODiagnostic->GetDiagnostics(ADomaine, APlace);
}

void TDiagnostics::SetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t AIndice,
                                  const TypeDiagnostics& AValeur) {
    FTable[AIndice].ODiagnostic->SetDiagnostics(ADomaine, APlace, AValeur);
}

void TDiagnostics::AjouterAuxEntrees(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                     TypeGenreDiagnostic AGenreDiagno, TypeGenreRessource AGenre, uint32_t ANumero,
                                     uint32_t AMat1, uint32_t AMat2) {
    FTable[IndiceTotal].ODiagnostic->Ajouter(ADomaine, APlace, ACauseDiagno, AMat1, AMat2);
    if (AGenreDiagno == DiagnoPourCours) {
        FTable[IndiceCours].ODiagnostic->Ajouter(ADomaine, APlace, ACauseDiagno, AMat1, AMat2);
        return;
    }
    TDiagnostic* d = DiagnosticCourant(AGenre, ANumero);
    if (!d) d = DiagnosticRessource(AGenre, ANumero, true);
    if (d) d->Ajouter(ADomaine, APlace, ACauseDiagno, AMat1, AMat2);
    if (AGenre != PartieDivision || !FBaseXiBrv || !FBaseXiBrv->XiPartieDeClasse()) return;
    if (TDiagnostic* d = DiagnosticRessource(Classe, FBaseXiBrv->XiPartieDeClasse()->GetNumeroClasse(ANumero), true))
        d->Ajouter(ADomaine, APlace, ACauseDiagno, AMat1, AMat2);
}

void TDiagnostics::Ajouter(uint32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1, uint32_t AMat2) {
    if (!FDomaineFiltre.Contient(ASemaine) || ASemaine == 0 || PlaceExclue(APlace)) return;
    TypeDomaine semaine;
    semaine.AjouterSemaine(ASemaine);
    const TypeRessourceContexte r = FContexte ? FContexte->RessourceAEvaluer : TypeRessourceContexte{};
    AjouterAuxEntrees(semaine, APlace, ACauseDiagno, AGenreDiagno, r.Genre, r.Numero, AMat1, AMat2);
}

void TDiagnostics::Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1, uint32_t AMat2) {
    // The grid calls this for every start place it forbids: the filter first (the cheapest
    // test), then the entries written in place rather than through AjouterPourRessource.
    const TypeDomaine d = ADomaine * FDomaineFiltre;
    if (d.EstVide() || PlaceExclue(APlace)) return;
    const TypeRessourceContexte r = FContexte ? FContexte->RessourceAEvaluer : TypeRessourceContexte{};
    AjouterAuxEntrees(d, APlace, ACauseDiagno, AGenreDiagno, r.Genre, r.Numero, AMat1, AMat2);
}

void TDiagnostics::AjouterSurPlaces(std::span<const TypeSemainesALaPlace> APlaces, TypeDiagnostic ACauseDiagno,
                                    TypeGenreDiagnostic AGenreDiagno) {
    // The places the filter or the single place leave out are dropped first (a copy only when
    // some is); each entry then takes the run in one pass.
    const uint64_t filtre = FDomaineFiltre.Semaines();
    const bool placeUnique = FContexte && FContexte->OptionsEvaluation.Contains(oeAvecPlaceUnique);
    uint64_t dedans = 0, dehors = 0;
    // The bounds of the places written, for every entry (their filter is the collector's).
    uint32_t debut = UINT32_MAX, fin = 0;
    for (const TypeSemainesALaPlace& e : APlaces) {
        dedans |= e.Semaines & filtre;
        dehors |= e.Semaines & MasqueBitsDomaine & ~filtre;
        debut = std::min(debut, e.Place);
        fin = std::max(fin, e.Place);
    }
    if (dedans == 0) return;
    if (dehors != 0 || placeUnique) {
        FSurPlaces.clear();
        for (const TypeSemainesALaPlace& e : APlaces)
            if (e.Semaines & filtre && !PlaceExclue(e.Place)) FSurPlaces.push_back({e.Place, e.Semaines & filtre});
        if (FSurPlaces.empty()) return;
        APlaces = FSurPlaces;
        debut = UINT32_MAX;
        fin = 0;
        for (const TypeSemainesALaPlace& e : APlaces) {
            debut = std::min(debut, e.Place);
            fin = std::max(fin, e.Place);
        }
    }
    // An entry whose filter is not the collector's finds its own bounds.
    const auto ajouter = [&](TDiagnostic& AEntree) {
        if (AEntree.DomaineFiltre() == FDomaineFiltre)
            AEntree.AjouterSurPlaces(APlaces, ACauseDiagno, debut, fin);
        else
            AEntree.AjouterSurPlaces(APlaces, ACauseDiagno);
    };
    ajouter(*FTable[IndiceTotal].ODiagnostic);
    if (AGenreDiagno == DiagnoPourCours) {
        ajouter(*FTable[IndiceCours].ODiagnostic);
        return;
    }
    // The entries of the resource (and of a part's class), made when missing, as
    // AjouterAuxEntrees would make them at the first place written.
    const TypeRessourceContexte r = FContexte ? FContexte->RessourceAEvaluer : TypeRessourceContexte{};
    TDiagnostic* ressource = DiagnosticCourant(r.Genre, r.Numero);
    if (!ressource) ressource = DiagnosticRessource(r.Genre, r.Numero, true);
    TDiagnostic* classe = nullptr;
    if (r.Genre == PartieDivision && FBaseXiBrv && FBaseXiBrv->XiPartieDeClasse())
        classe = DiagnosticRessource(Classe, FBaseXiBrv->XiPartieDeClasse()->GetNumeroClasse(r.Numero), true);
    if (ressource) ajouter(*ressource);
    if (classe) ajouter(*classe);
}

void TDiagnostics::AjouterPourRessource(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine,
                                        uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                        TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1, uint32_t AMat2) {
    const TypeDomaine d = ADomaine * FDomaineFiltre;
    if (d.EstVide()) return;
    AjouterAuxEntrees(d, APlace, ACauseDiagno, AGenreDiagno, AGenre, ANumero, AMat1, AMat2);
}

void TDiagnostics::AjouterPourPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                    TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic) {
    const TypeDomaine d = ADomaine * FDomaineFiltre;
    if (d.EstVide() || (FContexte && FContexte->OptionsEvaluation.Contains(oeAvecPlaceUnique))) return;
    TDiagnostic& plages = *FTable[IndicePlages].ODiagnostic;
    for (uint32_t p = ADebut; p <= AFin && p < FNombrePlaces; ++p) plages.Ajouter(d, p, ACauseDiagno, 0, 0);
}

TypeDiagnostics TDiagnostics::DiagnosticsRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource,
                                                                uint32_t ANumeroRessource,
                                                                const TypeDomaine& ADomaine, uint32_t APlace) {
    const TypeDomaine d = ADomaine * FDomaineFiltre;
    if (d.EstVide()) return {};
    const TDiagnostic* diag = DiagnosticRessource(AGenreRessource, ANumeroRessource, false);
    return diag ? diag->GetDiagnostics(d, APlace) : TypeDiagnostics{};
}

TypeDiagnostics TDiagnostics::DiagnosticsRessourceNumeroDuGenrePlusMatieres(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, const TypeDomaine& ADomaine, uint32_t APlace,
    TypeMatieresParDiagnostic& AMatieresParDiag) {
    const TypeDomaine d = ADomaine * FDomaineFiltre;
    if (d.EstVide()) return {};
    const TDiagnostic* diag = DiagnosticRessource(AGenreRessource, ANumeroRessource, false);
    if (!diag) return {};
    AMatieresParDiag = diag->GetMatieres(APlace);
    return diag->GetDiagnostics(d, APlace);
}

template <class Filtre>
TypeDiagnostics TDiagnostics::Cumul(const TypeDomaine& ADomaine, uint32_t APlace, Filtre AFiltre) {
    const TypeDomaine d = ADomaine * FDomaineFiltre;
    if (d.EstVide()) return {};
    TypeDiagnostics r;
    for (FIndiceCourant = PremiereRessource; FIndiceCourant <= DerniereEntree() &&
                                             FTable[FIndiceCourant].NumeroArticle != 0;
         ++FIndiceCourant)
        if (AFiltre(FTable[FIndiceCourant].GenreRessource))
            r += FTable[FIndiceCourant].ODiagnostic->GetDiagnostics(d, APlace);
    return r;
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulRessources(const TypeDomaine& ADomaine, uint32_t APlace) {
    return Cumul(ADomaine, APlace, [](TypeGenreRessource) { return true; });
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulRessourcesSalles(const TypeDomaine& ADomaine, uint32_t APlace) {
    return Cumul(ADomaine, APlace, [](TypeGenreRessource g) { return g == Salle; });
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulRessourcesNonSalles(const TypeDomaine& ADomaine, uint32_t APlace) {
    return Cumul(ADomaine, APlace, [](TypeGenreRessource g) { return g != Salle; });
}

bool TDiagnostics::ParcourirDiagnosticsBrutsRessources(const TypeParcoursDiagnostics& AFaireCeQuIlFaut) {
    FTable[IndiceCours].NumeroArticle = 0;
    bool r = AFaireCeQuIlFaut(FBaseXiBrv, FTable[IndiceCours]);
    for (uint32_t i = PremiereRessource; !r && i <= DerniereEntree() && FTable[i].NumeroArticle != 0; ++i)
        r = AFaireCeQuIlFaut(FBaseXiBrv, FTable[i]);
    return r;
}

void TDiagnostics::InitialiserDiagnoEmplacement() {
    for (uint32_t i = 0; i < FTable.size() && FTable[i].ODiagnostic; ++i)
        FTable[i].ODiagnostic->SetDiagnostics(CMasqueDomaine, PlaceEmplacement(), {});
}

void TDiagnostics::RecopierDiagnoEmplacementALaPlace(const TypeDomaine& ADomaine, uint32_t APlace) {
    const TypeDomaine d = ADomaine * FDomaineFiltre;
    if (d.EstVide()) return;
    for (uint32_t i = 0; i < FTable.size() && FTable[i].ODiagnostic; ++i) {
        if (i == IndicePlages) continue;
        TDiagnostic& diag = *FTable[i].ODiagnostic;
        diag.SetDiagnostics(d, APlace, diag.GetDiagnostics(d, PlaceEmplacement()));
    }
}

void TDiagnostics::RecopierDiagnosticsALaPlace(TDiagnostics& ASource, const TypeDomaine& ADomaine, uint32_t APlace) {
    const TypeDomaine d = ADomaine * FDomaineFiltre;
    if (d.EstVide()) return;
    for (uint32_t i = 0; i < FTable.size() && FTable[i].ODiagnostic; ++i) {
        if (i == IndicePlages) continue;
        const TypeDiagnostics valeur =
            i < PremiereRessource
                ? ASource.GetDiagnostics(d, APlace, i)
                : ASource.DiagnosticsRessourceNumeroDuGenre(FTable[i].GenreRessource, FTable[i].NumeroArticle, d,
                                                            APlace);
        FTable[i].ODiagnostic->SetDiagnostics(d, APlace, valeur);
    }
}

TypeDiagnostics TDiagnostics::DiagnosticsPlageAdapte(const TypeDomaine& ADomaine, uint32_t APlace) const {
    if (FAvecCouleursPartielles) return FTable[IndicePlages].ODiagnostic->GetDiagnostics(ADomaine, APlace);
    TypeDiagnostics r{DiagIndisponibiliteCours, DiagOccupe};
    if (!FContexte) return r;
    const uint32_t parJour = FContexte->InfoBase.PlacesParJour;
    const uint32_t dansJour = parJour ? APlace % parJour : APlace;
    const uint32_t n = std::min(FContexte->CoursAEvaluer.Duree, dansJour + 1);
    const TDiagnostic& total = *FTable[IndiceTotal].ODiagnostic;
    for (uint32_t k = 0; k < n && !r.Empty(); ++k) {
        const TypeDiagnostics t = total.GetDiagnostics(ADomaine, APlace - k);
        if (!t.Contains(DiagHorsGrille) && !(t * CDiagnosticsDursPlage).Empty()) r.Exclude(DiagOccupe);
        if (!(t * CDiagnosticsContraintesPlage).Empty()) r.Exclude(DiagIndisponibiliteCours);
    }
    return r;
}
