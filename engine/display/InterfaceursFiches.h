#pragma once
// The timetable forms of the administration window (grid zoom, planning, council planning, week
// grid, weekly planning, course sheet, absence entry, solution finder, course editions), as the
// engine reaches them: through the process's registry of form interfacers. Each open form
// registers one interfacer, of a class of its own, under a fixed key; the interfacer holds the
// form's components by name, the treatments the form registered by key and the form's own
// interface. A lookup that finds nothing leaves that form alone: without a window the registry
// holds only the course editions ("EditionsCours"), which the engine registers itself.
//
// The registry and the base of the interfacers are foundation's (InterfaceurDeFiche.h), shared
// with the window layer, which registers its forms there; the forms give their components and
// interfaces through the declared interfaces below (window types never appear here). Main
// thread only.

#include "foundation/objects/InterfaceurDeFiche.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/Object.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

struct IEditionsCours;

// A timetable grid: brackets a course's update (course, False) before and (course, True) after.
struct IGrilleTLX : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{18963434-B999-40E1-9725-8B01EED7A32B}");
    virtual void EncadrerMiseAJourCours(uint32_t ANumeroCours, bool AApres) = 0;
    virtual void MettreAJourCours(uint32_t ANumeroCours) = 0;
};
// A labelled zoom grid: its grid component and the grid's interface.
struct IGrilleZoomAvecLabel : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{F7E9D5E3-1B79-4D56-BA13-1D661E6FE139}");
    virtual ComPtr<IInterface> GrilleZoom() = 0;
    virtual ComPtr<IGrilleTLX> GrilleTLX() = 0;
};
// The form interfaces: the multi-grid forms give the count V (grids 1 to V + 1 exist).
struct IFicheAffGrilleZoom : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{C7622C15-DC5E-4BB1-A317-19D1A6DA9897}");
    virtual int32_t NombreGrilles() = 0;
};
struct IFicheAffPlanning : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{0A946881-7596-456D-8E03-0E75CCC48BC4}");
    // True: the display composition is refreshed once more when the display weeks change.
    virtual bool Etat() = 0;
};
struct IFicheAffPlanningConseil : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{0A2B12C7-C0B5-4909-9215-B723AB40401F}");
};
struct IFicheCours : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{829E7C9A-19D6-40E2-A198-74523CA8C472}");
    virtual bool EstVisible() = 0;
    virtual void Rafraichir() = 0;
};
struct IFicheGrilleTlxSemaine : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{60240A25-A056-4007-A7DB-7429AFE8D53C}");
    virtual int32_t NombreGrilles() = 0;
};

class TInterfaceurDeFicheTLX : public TInterfaceurDeFiche {
    TLX_CLASS(TInterfaceurDeFicheTLX, TInterfaceurDeFiche)
public:
    // Brings one course up to date in the open timetable grids: the first registered of the
    // zoom, planning, week grid, weekly planning and absence-entry forms, then the solution
    // finder's grid when it is registered.
    static void ActualiserCoursDansLesGrilles(uint32_t ANumeroCours);
};

// The two multi-grid forms: grid n (from 1) is the component "GrilleZoomAvecLabel" n.
class TInterfaceurMultiGrilles : public TInterfaceurDeFicheTLX {
    TLX_CLASS(TInterfaceurMultiGrilles, TInterfaceurDeFicheTLX)
public:
    static String NomGrille(int32_t ANumero);
    ComPtr<IInterface> GetGrilleZoomAvecLabel(int32_t ANumero) const { return Composant(NomGrille(ANumero)); }
    ComPtr<IGrilleZoomAvecLabel> GetIGrilleZoomAvecLabel(int32_t ANumero) const {
        return ComposantComme<IGrilleZoomAvecLabel>(NomGrille(ANumero));
    }
    ComPtr<IInterface> GetGrilleZoom(int32_t ANumero) const;
    ComPtr<IGrilleTLX> GetGrilleTLX(int32_t ANumero) const;
};

#define TLX_INTERFACEUR(Nom, Parent)                                                                          \
    class Nom : public Parent {                                                                               \
        TLX_CLASS(Nom, Parent)                                                                                \
    };
TLX_INTERFACEUR(TInterfaceurAffPlanning, TInterfaceurDeFicheTLX)
TLX_INTERFACEUR(TInterfaceurAffPlanningConseil, TInterfaceurDeFicheTLX)
TLX_INTERFACEUR(TInterfaceurAffPlanningHebdomadaire, TInterfaceurDeFicheTLX)
TLX_INTERFACEUR(TInterfaceurFicheCours, TInterfaceurDeFiche)
TLX_INTERFACEUR(TInterfaceurSaisieAbsence, TInterfaceurDeFiche)
TLX_INTERFACEUR(TInterfaceurTrouverSolution, TInterfaceurDeFicheTLX)
#undef TLX_INTERFACEUR

class TInterfaceurAffGrilleZoom : public TInterfaceurMultiGrilles {
    TLX_CLASS(TInterfaceurAffGrilleZoom, TInterfaceurMultiGrilles)
public:
    int32_t NombreGrillesZoom() const;
    ComPtr<IInterface> GetPanelGrilleZoom() const { return Composant(u"PanelGrilleZoom"); }
};

class TInterfaceurAffGrilleTlxSemaine : public TInterfaceurMultiGrilles {
    TLX_CLASS(TInterfaceurAffGrilleTlxSemaine, TInterfaceurMultiGrilles)
public:
    int32_t NombreGrillesSemaine() const;
};

// Holds the course editions' interface.
class TInterfaceurEditionsCours : public TInterfaceurDeFicheTLX {
    TLX_CLASS(TInterfaceurEditionsCours, TInterfaceurDeFicheTLX)
public:
    ComPtr<IEditionsCours> EditionsCours() const;
};

// The keys.
inline constexpr const char16_t* cCleAffGrilleZoom = u"AFicheAffGrilleZoom";
inline constexpr const char16_t* cCleAffPlanning = u"BFicheAffPlanning";
inline constexpr const char16_t* cCleAffCoursDeRessource = u"CFicheAffCoursDeRessource";
inline constexpr const char16_t* cCleAffPlanningConseil = u"DNomFicheAffPlanningConseil";
inline constexpr const char16_t* cClePoidsMatiere = u"HFichePoidsMatiere";
inline constexpr const char16_t* cCleFicheCours = u"JFicheCours";
inline constexpr const char16_t* cCleGrilleTlxSemaine = u"NFicheGrilleTlxSemaine";
inline constexpr const char16_t* cCleAffPlanningHebdomadaire = u"OFicheAffPlanningHebdomadaire";
inline constexpr const char16_t* cCleTrouverSolution = u"QFicTrouv";
inline constexpr const char16_t* cCleSaisieAbsence = u"SNomFicheAffSaisieAbsence";
inline constexpr const char16_t* cCleEditionsCours = u"EditionsCours";


// The interfacer of the key when it is of class T; found says whether it is.
template <class T>
T* InterfaceurDeCle(const String& ACle, bool* ATrouve = nullptr) {
    auto* i = dynamic_cast<T*>(InterfaceurPrincipal().Chercher(ACle));
    if (ATrouve) *ATrouve = i != nullptr;
    return i;
}
inline TInterfaceurAffGrilleZoom* InterfaceurAffGrilleZoom(bool* ATrouve = nullptr) {
    return InterfaceurDeCle<TInterfaceurAffGrilleZoom>(cCleAffGrilleZoom, ATrouve);
}
inline TInterfaceurAffPlanning* InterfaceurAffPlanning(bool* ATrouve = nullptr) {
    return InterfaceurDeCle<TInterfaceurAffPlanning>(cCleAffPlanning, ATrouve);
}
inline TInterfaceurAffPlanningConseil* InterfaceurAffPlanningConseil(bool* ATrouve = nullptr) {
    return InterfaceurDeCle<TInterfaceurAffPlanningConseil>(cCleAffPlanningConseil, ATrouve);
}
inline TInterfaceurAffGrilleTlxSemaine* InterfaceurAffGrilleTlxSemaine(bool* ATrouve = nullptr) {
    return InterfaceurDeCle<TInterfaceurAffGrilleTlxSemaine>(cCleGrilleTlxSemaine, ATrouve);
}
inline TInterfaceurAffPlanningHebdomadaire* InterfaceurAffPlanningHebdomadaire(bool* ATrouve = nullptr) {
    return InterfaceurDeCle<TInterfaceurAffPlanningHebdomadaire>(cCleAffPlanningHebdomadaire, ATrouve);
}
inline TInterfaceurSaisieAbsence* InterfaceurSaisieAbsence(bool* ATrouve = nullptr) {
    return InterfaceurDeCle<TInterfaceurSaisieAbsence>(cCleSaisieAbsence, ATrouve);
}
inline TInterfaceurTrouverSolution* InterfaceurTrouverSolution(bool* ATrouve = nullptr) {
    return InterfaceurDeCle<TInterfaceurTrouverSolution>(cCleTrouverSolution, ATrouve);
}

// Whether the key is registered, whatever its form answers.
bool FicheAffGrilleZoomOuverte();
bool FicheAffPlanningOuverte();
bool FicheAffCoursDeRessourceOuverte();
bool FichePoidsMatiereOuverte();
// The planning form is registered and its form answers True.
bool EtatFicheAffPlanning();

// The component "Grille" of the form as a grid; none when absent or not a grid.
ComPtr<IGrilleTLX> GrilleAffPlanning(const TInterfaceurDeFiche* AInterfaceur);
ComPtr<IGrilleTLX> GrilleAffPlanningHebdomadaire(const TInterfaceurDeFiche* AInterfaceur);
ComPtr<IGrilleTLX> GrilleSaisieAbsence(const TInterfaceurDeFiche* AInterfaceur);
ComPtr<IGrilleTLX> GrilleTrouverSolution(const TInterfaceurDeFiche* AInterfaceur);

// The course-sheet form of a key, and of "JFicheCours" with whether it was found.
ComPtr<IFicheCours> InterfaceFicheCoursDeCle(const String& ACle);
ComPtr<IFicheCours> InterfaceFicheCoursOuverte(bool& ATrouve);

// The editions held under "EditionsCours"; the engine's own are made and registered on first
// request when none is.
ComPtr<IEditionsCours> GetEditionsCours();
// The interfacer under "EditionsCours" and its editions; found says whether they were.
TInterfaceurEditionsCours* InterfaceurEditionsCours(ComPtr<IEditionsCours>& AEditions, bool& ATrouve);
