#pragma once
// The stored simulations ("SIMULATION"), optimisation preferences ("PREFSOPTIM") and named
// preselections of weeks ("PERIODEPERSONNALISEE").
//
//   SIMULATION  current         Ident u32 | Libelle string | IdentProfesseur u32 (none allowed)
//               VRTAvantBrivel  (the marks product below 20) the label a short string of 12
//   PREFSOPTIM  Ident u32 | GenreRessource u8 | IdentRessource u32 (in the table of that kind,
//               obligatory) | Preference u8 | NbTrous i32; one layout since 20
//   PERIODEPERSONNALISEE  Ident u32 | Libelle string | Domaine (7 + 1 bytes), every field copied;
//               stored from 22 in bases of the family's common format
//
// Only teachers and classes have optimisation preferences: a row of another kind is reported
// (reading and writing) and its resource converted all the same.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"
#include "tables/timetable/TableBrv_PreselectionSemaine.h"
#include "tables/timetable/TableBrv_Simulation.h"

struct TypeNetSimulation {
    uint32_t Ident;
    String Libelle;
    uint32_t IdentProfesseur;
};
TLX_RECORD(TypeNetSimulation, Ident, Libelle, IdentProfesseur)

struct TypeNetSimulationVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte12 Libelle;
    uint32_t IdentProfesseur;
};
TLX_RECORD(TypeNetSimulationVRTAvantBrivel, Ident, Libelle, IdentProfesseur)

using TNetSimulation_Base = TNetXiBrvType<TypeSimulation, TypeNetSimulation>;
using TNetSimulationVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeSimulation, TypeNetSimulationVRTAvantBrivel>;

class TNetSimulation : public TNetSimulation_Base {
    TLX_CLASS(TNetSimulation, TNetSimulation_Base)
public:
    using TNetSimulation_Base::TNetSimulation_Base;
    void StockeVersArticle(const TypeNetSimulation& AStocke, TypeSimulation& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSimulation& AArticle, TypeNetSimulation& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetSimulationVRTAvantBrivel : public TNetSimulationVRTAvantBrivel_Base {
    TLX_CLASS(TNetSimulationVRTAvantBrivel, TNetSimulationVRTAvantBrivel_Base)
public:
    using TNetSimulationVRTAvantBrivel_Base::TNetSimulationVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetSimulationVRTAvantBrivel& AStocke, TypeSimulation& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurSimulation {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Optimisation preferences ------------------------------------------------------------------------

struct TypeNetPrefsOptim {
    uint32_t Ident;
    TypeGenreRessource GenreRessource;
    uint32_t IdentRessource;
    TypePrefAmenagementOptim Preference;
    int32_t NbTrous;
};
TLX_RECORD(TypeNetPrefsOptim, Ident, GenreRessource, IdentRessource, Preference, NbTrous)

using TNetPrefsOptim_Base = TNetXiBrvType<TypePrefsOptim, TypeNetPrefsOptim>;

class TNetPrefsOptim : public TNetPrefsOptim_Base {
    TLX_CLASS(TNetPrefsOptim, TNetPrefsOptim_Base)
public:
    using TNetPrefsOptim_Base::TNetPrefsOptim_Base;
    void StockeVersArticle(const TypeNetPrefsOptim& AStocke, TypePrefsOptim& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypePrefsOptim& AArticle, TypeNetPrefsOptim& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurPrefsOptim {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Preselections of weeks --------------------------------------------------------------------------

struct TypeNetPreselectionSemaine {
    uint32_t Ident;
    String Libelle;
    TypeDomaine Domaine;
};
TLX_RECORD(TypeNetPreselectionSemaine, Ident, Libelle, Domaine)

using TNetPreselectionSemaine_Base = TNetXiBrvType<TypePreselectionSemaine, TypeNetPreselectionSemaine>;

class TNetPreselectionSemaine : public TNetPreselectionSemaine_Base {
    TLX_CLASS(TNetPreselectionSemaine, TNetPreselectionSemaine_Base)
public:
    using TNetPreselectionSemaine_Base::TNetPreselectionSemaine_Base;
    void StockeVersArticle(const TypeNetPreselectionSemaine& AStocke, TypePreselectionSemaine& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypePreselectionSemaine& AArticle, TypeNetPreselectionSemaine& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurPreselectionSemaine {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
