#pragma once
// The mask of a course: for each offset of its span (0 = its first place), the weeks in which
// the course really occupies that offset, the resources it needs there per week, which course
// (which child of a father) is there per week, and the pedagogical weight and occupied offsets
// per week. The place-value grid reads it to know in which weeks a start place is concerned by
// an interdiction or an increment over a range of places.
//
// Optional resources narrow it: only the links whose resource is in relation with the "before"
// resource enter the mask, and needs count only the links whose resource the "after" resource
// concerns. Built for one course and one set of weeks, read during one evaluation.

#include "data/valuetypes/GenreRessource.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/Set.h"
#include "tables/common/ArrayOfTypeValeur.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TBaseXiBrv;
class TDiagnostics;
struct TypeCours;
struct TypeRessourceParcourue;

// The engine's diagnostics of the course under evaluation, and those of its relaxed weeks;
// made and replaced by their users.
extern std::unique_ptr<TDiagnostics> G_Diagnostics;
extern std::unique_ptr<TDiagnostics> G_DiagnosticsAssouplis;

// A set of places of a day, 0 to 255.
using TypeEnsemblePlacesJour = TSet<uint8_t, 0, 255>;

struct TypeMasqueALaPlace {
    TypeDomaine DomaineALaPlace;
    TFixedArrayOfTypeValeur NombreNecessairesALaPlace;
    // 2147483647 in a week where several courses share the offset; 0 where none.
    TFixedArrayOfTypeValeur NumeroCoursALaPlace;
};

class TMasqueCours {
public:
    static constexpr int32_t CPlusieursCours = 2147483647;
    static constexpr uint32_t CDureeMax = 16384;

    // A missing course, or one with no potential week in ADomaine, gives an empty mask. The
    // current course of the base is put back.
    TMasqueCours(TBaseXiBrv* ABase, uint32_t ANumeroCours, uint32_t ANoRessourceAvant, uint32_t ANoRessourceApres,
                 TypeGenreRessource AGenreRessourceAvant, TypeGenreRessource AGenreRessourceApres,
                 bool ASurUneSeulePlace, const TypeDomaine& ADomaine);
    // A mask of one offset per element, occupied in the element's weeks (within 1 to 52), for
    // no course in particular: for callers that know the weeks of each offset already.
    explicit TMasqueCours(std::span<const TypeDomaine> ADomainesParPlace);

    // The mask the first constructor would build, made in place: the storage of the offsets is
    // kept, so that an evaluation that makes one per resource allocates nothing for it.
    void Reconstruire(TBaseXiBrv* ABase, uint32_t ANumeroCours, uint32_t ANoRessourceAvant,
                      uint32_t ANoRessourceApres, TypeGenreRessource AGenreRessourceAvant,
                      TypeGenreRessource AGenreRessourceApres, bool ASurUneSeulePlace,
                      const TypeDomaine& ADomaine);

    const TypeDomaine& GetDomaine(uint32_t APlace) const { return FTable[APlace].DomaineALaPlace; }
    int32_t GetNombreNecessairesHebdomadaire(uint32_t ASemaine, uint32_t APlace) const {
        return FTable[APlace].NombreNecessairesALaPlace.GetValeurEntiereHebdomadaire(ASemaine);
    }
    // The largest over the weeks; 0 for an empty domain.
    int32_t GetNombreNecessaires(const TypeDomaine& ADomaine, uint32_t APlace) const;
    int32_t GetNumeroCoursHebdomadaire(uint32_t ASemaine, uint32_t APlace) const {
        return FTable[APlace].NumeroCoursALaPlace.GetValeurEntiereHebdomadaire(ASemaine);
    }
    int32_t GetNumeroCours(const TypeDomaine& ADomaine, uint32_t APlace) const;
    // Records the course at the offset in the weeks; answers False (a walk goes on).
    bool Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ANumeroCours, int32_t APoid);
    bool EstVide() const;
    // The places APlaceDebut + i of the offsets i occupied in the week; those above 255 left out.
    TypeEnsemblePlacesJour MasqueHebdomadaire(uint32_t ASemaine, uint32_t APlaceDebut) const;
    // A table of the course numbers per offset and week, for traces.
    String InfosDebug(const TypeDomaine& ADomaine, const String& ATitre) const;

    uint32_t NumeroCours() const { return FNumeroCours; }
    uint32_t Duree() const { return FDuree; }
    const TypeDomaine& Domaine() const { return FDomaine; }
    const TFixedArrayOfTypeValeur& PoidsHebdomadaires() const { return FPoidsHebdomadaires; }
    const TFixedArrayOfTypeValeur& DureesHebdomadaires() const { return FDureesHebdomadaires; }
    const TFixedArrayOfTypeValeur& PlacesDebut() const { return FPlacesDebut; }
    const TFixedArrayOfTypeValeur& PlacesFin() const { return FPlacesFin; }
    bool CoursPere() const { return FCoursPere; }
    bool CoursPereEnHebdo() const { return FCoursPereEnHebdo; }

private:
    // A course (the one masked, or a child of it) with its record, then each of its resources.
    void RemplirMasqueCours(TBaseXiBrv* ABaseXi, uint32_t ANumero, const TypeCours& ACours);
    void RemplirMasquePourRessource(TBaseXiBrv* ABaseXi, uint32_t ANumero, const TypeCours& ACours,
                                    const TypeRessourceParcourue& ARessource);

    // Ajouter for each offset ADebut..AFin - 1 (those beyond the span left out), the first and
    // last places of each week written once.
    void AjouterPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ANumeroCours,
                      int32_t APoid);
    void Remplir(TBaseXiBrv* ABase, uint32_t ANumeroCours, bool ASurUneSeulePlace, const TypeDomaine& ADomaine);

    uint32_t FNumeroCours;
    uint32_t FNoRessourceAvant;
    uint32_t FNoRessourceApres;
    TypeGenreRessource FGenreRessourceAvant;
    TypeGenreRessource FGenreRessourceApres;
    uint32_t FDuree = 0;
    TypeDomaine FDomaine;
    std::vector<TypeMasqueALaPlace> FTable;
    TFixedArrayOfTypeValeur FPoidsHebdomadaires;
    TFixedArrayOfTypeValeur FDureesHebdomadaires;
    TFixedArrayOfTypeValeur FPlacesDebut;
    TFixedArrayOfTypeValeur FPlacesFin;
    bool FCoursPere = false;
    bool FCoursPereEnHebdo = false;
};
