#pragma once
// Why a course cannot go, or is penalised, at a place: for every place and week the causes
// (diagnostics) recorded by the constraints, for the course as a whole and for each resource
// of the course, with the subjects a subject constraint names. The place-value grid writes
// them while the constraints run; the display and the violation analysis read them per place,
// week set and resource.
//
// The records are flat: per diagnostic a row of week words, one per place, and per place one
// pair of subject pairs per diagnostic, so that recording is an OR of 64-bit words and nothing
// is allocated per record; a cause recorded over a run of places is one pass over its row.
//
//     entry 0      every diagnostic (the total)
//     entry 1      the diagnostics of ranges (AjouterPourPlage)
//     entry 2      the diagnostics of the course itself
//     entries 3..  one resource each, made on demand, contiguous (number 0 ends the list)
//
// The table holds pages of ten entries plus entry 0. Every object has one place more than
// the grid: the last one, the location slot, gathers the diagnostics of the course at its own
// location before they are copied to a place.

#include "data/settings/Type_Diagnostic.h"
#include "data/valuetypes/GenreRessource.h"
#include "engine/grid/ContexteContraintes.h"
#include "foundation/calendar/Domaine.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class TBaseXiBrv;
class TContexteContraintes;

inline constexpr size_t NombreDiagnostics = size_t(DiagChangementSemaineGAEV) + 1;

enum TypeGenreDiagnostic : uint8_t { DiagnoPourCours, DiagnoPourRessource };

// The two pairs of subjects named for a diagnostic at a place; 0 for none.
struct TypeMatieresDuDiagnostic {
    uint32_t Mat1 = 0;
    uint32_t Mat2 = 0;
    uint32_t Mat1Bis = 0;
    uint32_t Mat2Bis = 0;
    friend bool operator==(const TypeMatieresDuDiagnostic&, const TypeMatieresDuDiagnostic&) = default;
};
using TypeMatieresParDiagnostic = std::array<TypeMatieresDuDiagnostic, NombreDiagnostics>;

// The weeks of one place, for records of one cause over many places.
struct TypeSemainesALaPlaceDiagnostic {
    uint32_t Place;
    uint64_t Semaines;
};

// The diagnostics of one subject (the course, the ranges, or one resource) over all places.
//
// The weeks are held per diagnostic, a row of every place (diagnostic-major): an interdiction
// records one cause over a run of places, which is then one pass over one row; a place is
// read over the rows of the diagnostics written only.
class TDiagnostic {
public:
    TDiagnostic(uint32_t ANombrePlaces, const TypeDomaine& ADomaineFiltre);
    void Assign(const TDiagnostic& ASrc) { *this = ASrc; }

    // Every case emptied: the places written since the last time, in the rows of the
    // diagnostics written, so that an evaluation that touched few places and kinds costs
    // little to clear.
    void Initialiser();
    // No filter, no place.
    void Vider();
    // Only the weeks of the filter are recorded; DiagAucun never is.
    // Inline: the grid records one case per start place of every interdiction.
    void Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno, uint32_t AMat1,
                 uint32_t AMat2) {
        const uint64_t d = (ADomaine * FDomaineFiltre).Bits();
        if (ACauseDiagno == DiagAucun || d == 0) return;
        assert(APlace < FNombre);
        Ligne(ACauseDiagno, APlace, APlace)[APlace] |= d;
        if (AMat1 != 0) SetMatieres(ACauseDiagno, APlace, AMat1, AMat2);
    }
    // Ajouter for each element (filtered weeks, no subjects); ADebut and AFin, when given, bound
    // the places of the elements whose weeks meet the filter.
    void AjouterSurPlaces(std::span<const TypeSemainesALaPlaceDiagnostic> APlaces, TypeDiagnostic ACauseDiagno,
                          uint32_t ADebut = 0, uint32_t AFin = UINT32_MAX);
    // The first pair when free; else the second when free and the pair differs from the first;
    // later pairs are dropped. Nothing for AMat1 = 0.
    void SetMatieres(TypeDiagnostic ADiagnostic, uint32_t APlace, uint32_t AMat1, uint32_t AMat2);
    // Never both DiagDemiPensionPasDeService and DiagDemiPensionMaximaDepasses: the first
    // explains the second.
    TypeDiagnostics GetDiagnosticsSemaine(uint32_t ASemaine, uint32_t APlace) const;
    TypeDiagnostics GetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace) const;
    const TypeMatieresParDiagnostic& GetMatieres(uint32_t APlace) const;
    // The place's case emptied (every week), then each diagnostic of AValeur added for the
    // weeks; nothing when they are outside the filter.
    void SetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace, const TypeDiagnostics& AValeur);

    // Without a source an existing ADest is emptied; otherwise it is made when missing and
    // copies the source.
    static void Duplicate(const TDiagnostic* ASrc, std::unique_ptr<TDiagnostic>& ADest);

    const TypeDomaine& DomaineFiltre() const { return FDomaineFiltre; }
    void SetDomaineFiltre(const TypeDomaine& ADomaine) { FDomaineFiltre = ADomaine; }
    uint32_t Nombre() const { return FNombre; }

private:
    static TypeDiagnostics SansRedondance(TypeDiagnostics AValeur);
    bool Ecrit(size_t ADiagnostic) const { return FDiagnosticsEcrits[ADiagnostic >> 6] >> (ADiagnostic & 63) & 1; }
    // The row of the diagnostic, to be written at places ADebut to AFin: noted as written there.
    // The rows are made at the first write: a store that is never written (a base whose
    // diagnostics are never asked for) holds none of them.
    uint64_t* Ligne(TypeDiagnostic ADiagnostic, uint32_t ADebut, uint32_t AFin) {
        if (FSemaines.empty()) FSemaines.resize(NombreDiagnostics * size_t(FNombre));
        const size_t d = size_t(ADiagnostic);
        uint64_t& mot = FDiagnosticsEcrits[d >> 6];
        const uint64_t bit = uint64_t(1) << (d & 63);
        TypeBornes& b = FBornes[d];
        if (!(mot & bit)) {
            mot |= bit;
            b = {ADebut, AFin};
        } else {
            b.Debut = std::min(b.Debut, ADebut);
            b.Fin = std::max(b.Fin, AFin);
        }
        return FSemaines.data() + d * FNombre;
    }

    TypeDomaine FDomaineFiltre;
    uint32_t FNombre;
    // The weeks (a masked week word) of each diagnostic at each place: row d, place p at
    // d * FNombre + p.
    std::vector<uint64_t> FSemaines;
    // The diagnostics written since the last Initialiser (bit d: diagnostic d), and per
    // diagnostic written the places between which it was: the rest of the rows stays empty.
    std::array<uint64_t, (NombreDiagnostics + 63) / 64> FDiagnosticsEcrits{};
    struct TypeBornes {
        uint32_t Debut = 0;
        uint32_t Fin = 0;
    };
    std::array<TypeBornes, NombreDiagnostics> FBornes{};
    // The subjects of each place, made at the first written (most interdictions name none), and
    // the places where they were written since the last Initialiser.
    std::vector<TypeMatieresParDiagnostic> FMatieres;
    std::vector<uint64_t> FMatieresEcrites;
    std::vector<uint32_t> FPlacesMatieres;
};

struct TypeElementTableDiagno {
    TypeGenreRessource GenreRessource = Professeur;
    uint32_t NumeroArticle = 0; // 0: a free entry
    std::unique_ptr<TDiagnostic> ODiagnostic;
};

class TDiagnostics {
public:
    static constexpr uint32_t IndiceTotal = 0;
    static constexpr uint32_t IndicePlages = 1;
    static constexpr uint32_t IndiceCours = 2;
    static constexpr uint32_t PremiereRessource = 3;
    static constexpr uint32_t EntreesParPage = 10;

    // ANombrePlaces: the grid's places (one more is kept for the location slot).
    TDiagnostics(TBaseXiBrv* ABaseXiBrv, uint32_t ANombrePlaces, const TypeDomaine& ADomaineFiltre);
    // A new object (no diagnostic, no resource) with the base, filter and places of the source.
    static std::unique_ptr<TDiagnostics> CreateVide(const TDiagnostics& ASrc);
    // A copy, every entry with its own copy of its diagnostics.
    explicit TDiagnostics(const TDiagnostics& ASrc);
    TDiagnostics& operator=(const TDiagnostics&) = delete;
    ~TDiagnostics();

    // Ready for one evaluation under the context: resource entries freed, entries 0 to 2
    // emptied, one page again, the places past the last start of each day out of the grid.
    void Initialiser(const TContexteContraintes* AContexte);

    // The entry of a resource; made when missing with ACreer, else nil.
    TDiagnostic* DiagnosticRessource(TypeGenreRessource AGenre, uint32_t ANumero, bool ACreer);
    TypeDiagnostics GetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t AIndice) const;
    void SetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t AIndice,
                        const TypeDiagnostics& AValeur);

    // Records under the context's single place, for the resource under evaluation.
    void Ajouter(uint32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                 uint32_t AMat1 = 0, uint32_t AMat2 = 0);
    void Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                 TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1 = 0, uint32_t AMat2 = 0);
    // The weeks (a week word, filtered here) of each place, one cause: the same as Ajouter for
    // each element, the entries looked up once and each written in one pass.
    using TypeSemainesALaPlace = TypeSemainesALaPlaceDiagnostic;
    void AjouterSurPlaces(std::span<const TypeSemainesALaPlace> APlaces, TypeDiagnostic ACauseDiagno,
                          TypeGenreDiagnostic AGenreDiagno);
    // A class part's record goes to its class too.
    void AjouterPourRessource(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine,
                              uint32_t APlace, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                              uint32_t AMat1 = 0, uint32_t AMat2 = 0);
    // Entry 1, places ADebut to AFin; nothing under a single place.
    void AjouterPourPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, TypeDiagnostic ACauseDiagno,
                          TypeGenreDiagnostic AGenreDiagno);

    // Empty when the resource has no entry (none is made).
    TypeDiagnostics DiagnosticsRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                      const TypeDomaine& ADomaine, uint32_t APlace);
    TypeDiagnostics DiagnosticsRessourceNumeroDuGenrePlusMatieres(TypeGenreRessource AGenreRessource,
                                                                  uint32_t ANumeroRessource,
                                                                  const TypeDomaine& ADomaine, uint32_t APlace,
                                                                  TypeMatieresParDiagnostic& AMatieresParDiag);
    // The union over the resource entries: all, rooms only, all but rooms.
    TypeDiagnostics DiagnosticsCumulRessources(const TypeDomaine& ADomaine, uint32_t APlace);
    TypeDiagnostics DiagnosticsCumulRessourcesSalles(const TypeDomaine& ADomaine, uint32_t APlace);
    TypeDiagnostics DiagnosticsCumulRessourcesNonSalles(const TypeDomaine& ADomaine, uint32_t APlace);

    // Called on entry 2 (its number set to 0 first), then on each resource entry, until it
    // answers True; answers the last answer.
    using TypeParcoursDiagnostics = std::function<bool(TBaseXiBrv* ABase, TypeElementTableDiagno& AElement)>;
    bool ParcourirDiagnosticsBrutsRessources(const TypeParcoursDiagnostics& AFaireCeQuIlFaut);

    void InitialiserDiagnoEmplacement();
    // Every entry but 1: the location slot's diagnostics over the weeks become the place's.
    void RecopierDiagnoEmplacementALaPlace(const TypeDomaine& ADomaine, uint32_t APlace);
    // Every entry but 1 from the same entry (or resource) of the source at the place.
    void RecopierDiagnosticsALaPlace(TDiagnostics& ASource, const TypeDomaine& ADomaine, uint32_t APlace);
    // Whether only hard occupation (DiagOccupe) or only constraints (DiagIndisponibiliteCours)
    // are left to explain a place inside a course's span.
    TypeDiagnostics DiagnosticsPlageAdapte(const TypeDomaine& ADomaine, uint32_t APlace) const;

    uint32_t NombrePages() const { return FNombrePages; }
    uint32_t NombrePlaces() const { return FNombrePlaces; }
    uint32_t PlaceEmplacement() const { return FNombrePlaces - 1; }
    size_t NombreEntrees() const { return FTable.size(); }
    const TypeElementTableDiagno& Entree(uint32_t AIndice) const { return FTable[AIndice]; }
    TDiagnostic& Diagnostic(uint32_t AIndice) { return *FTable[AIndice].ODiagnostic; }
    const TypeDomaine& DomaineFiltre() const { return FDomaineFiltre; }
    const TContexteContraintes* Contexte() const { return FContexte; }

private:
    uint32_t DerniereEntree() const { return FNombrePages * EntreesParPage; }
    bool PlaceExclue(uint32_t APlace) const {
        return FContexte && FContexte->OptionsEvaluation.Contains(oeAvecPlaceUnique) &&
               APlace != FContexte->CoursAEvaluer.PlaceUnique;
    }
    // The entry DiagnosticRessource found last when it names the resource, else nil: recording
    // asks for the same resource place after place.
    TDiagnostic* DiagnosticCourant(TypeGenreRessource AGenre, uint32_t ANumero) const {
        if (FIndiceCourant == 0 || FIndiceCourant > DerniereEntree()) return nullptr;
        const TypeElementTableDiagno& e = FTable[FIndiceCourant];
        return e.NumeroArticle == ANumero && e.GenreRessource == AGenre ? e.ODiagnostic.get() : nullptr;
    }
    void AjouterAuxEntrees(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno, TypeGenreRessource AGenre, uint32_t ANumero,
                           uint32_t AMat1, uint32_t AMat2);
    template <class Filtre>
    TypeDiagnostics Cumul(const TypeDomaine& ADomaine, uint32_t APlace, Filtre AFiltre);
    std::unique_ptr<TDiagnostic> NouveauDiagnostic();

    TypeDomaine FDomaineFiltre;
    uint32_t FNombrePages = 1;
    uint32_t FNombrePlaces;
    uint32_t FIndiceCourant = 0;
    std::vector<TypeElementTableDiagno> FTable;
    const TContexteContraintes* FContexte = nullptr; // not owned
    bool FAvecCouleursPartielles = false;
    TBaseXiBrv* FBaseXiBrv; // not owned
    // The resource entries' objects freed by Initialiser, handed out again before any new one.
    std::vector<std::unique_ptr<TDiagnostic>> FReserve;
    std::vector<TypeSemainesALaPlace> FSurPlaces; // AjouterSurPlaces' places kept, when some are not
};
