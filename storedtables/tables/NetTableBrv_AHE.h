#pragma once
// The stored activities of teachers outside teaching ("AHE") and the copies of the base that
// teachers take away and bring back ("BASESPROFESSEURS").
//
//   AHE              current: Ident | Code, Libelle, LibelleLong string | Genre u8 | DepuisGEP
//                    bool; BRVAvant20_0_0 (any product below 20): short strings of 4, 10 and 40
//   BASESPROFESSEURS current: Ident | IdentProfesseur (required) | NoGeneration u32 | Vecteur
//                    u8 | InfosRecuperees: for the import then the export, NbDevoirs, NbNotes,
//                    NbAppreciations, NbOrientationsEleve u32, Date f64, NomExecuteur string;
//                    VRTAvantBrivel (the marks product below 20): NomExecuteur a short string
//                    of 30

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/remaining/TableBrv_BasesProfesseurs.h"

// Activities outside teaching ---------------------------------------------------------------------

using TypeNetAHE = TypeAHE;

struct TypeNetAHEBRVAvant20_0_0 {
    uint32_t Ident;
    TypeChaineCourte4 Code;
    TypeChaineCourte10 Libelle;
    TypeChaineCourte40 LibelleLong;
    TypeGenreAHE Genre;
    bool DepuisGEP;
};
TLX_RECORD(TypeNetAHEBRVAvant20_0_0, Ident, Code, Libelle, LibelleLong, Genre, DepuisGEP)

using TNetAHE_Base = TNetXiBrvType<TypeAHE, TypeNetAHE>;
using TNetAHEBRVAvant20_0_0_Base = TNetXiBrvTypeAncien<TypeAHE, TypeNetAHEBRVAvant20_0_0>;

class TNetAHE : public TNetAHE_Base {
    TLX_CLASS(TNetAHE, TNetAHE_Base)
public:
    using TNetAHE_Base::TNetAHE_Base;
    void StockeVersArticle(const TypeNetAHE& AStocke, TypeAHE& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAHE& AArticle, TypeNetAHE& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetAHEBRVAvant20_0_0 : public TNetAHEBRVAvant20_0_0_Base {
    TLX_CLASS(TNetAHEBRVAvant20_0_0, TNetAHEBRVAvant20_0_0_Base)
public:
    using TNetAHEBRVAvant20_0_0_Base::TNetAHEBRVAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetAHEBRVAvant20_0_0& AStocke, TypeAHE& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurAHE {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Teachers' copies of the base ---------------------------------------------------------------------

template <class SNom>
struct TypeNbInfosRecupereesNet_ {
    uint32_t NbDevoirs;
    uint32_t NbNotes;
    uint32_t NbAppreciations;
    uint32_t NbOrientationsEleve;
    TDateTime Date;
    SNom NomExecuteur;
};
using TypeNbInfosRecupereesVRTAvantBrivel = TypeNbInfosRecupereesNet_<TypeChaineCourte30>;
TLX_RECORD(TypeNbInfosRecupereesVRTAvantBrivel, NbDevoirs, NbNotes, NbAppreciations, NbOrientationsEleve, Date,
           NomExecuteur)
using TypeTableauInfosRecupereesVRTAvantBrivel =
    TTableauIndexe<TypeGenreImportExport, TypeNbInfosRecupereesVRTAvantBrivel>;

template <class TTableau>
struct TypeNetBasesProfesseurs_ {
    uint32_t Ident;
    uint32_t IdentProfesseur;
    uint32_t NoGeneration;
    TypeVecteurBaseProfesseur Vecteur;
    TTableau InfosRecuperees;
};
using TypeNetBasesProfesseurs = TypeNetBasesProfesseurs_<TypeTableauInfosRecuperees>;
using TypeNetBasesProfesseursVRTAvantBrivel = TypeNetBasesProfesseurs_<TypeTableauInfosRecupereesVRTAvantBrivel>;
TLX_RECORD(TypeNetBasesProfesseurs, Ident, IdentProfesseur, NoGeneration, Vecteur, InfosRecuperees)
TLX_RECORD(TypeNetBasesProfesseursVRTAvantBrivel, Ident, IdentProfesseur, NoGeneration, Vecteur, InfosRecuperees)

using TNetBasesProfesseurs_Base = TNetXiBrvType<TypeBasesProfesseurs, TypeNetBasesProfesseurs>;
using TNetBasesProfesseursVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeBasesProfesseurs, TypeNetBasesProfesseursVRTAvantBrivel>;

class TNetBasesProfesseurs : public TNetBasesProfesseurs_Base {
    TLX_CLASS(TNetBasesProfesseurs, TNetBasesProfesseurs_Base)
public:
    using TNetBasesProfesseurs_Base::TNetBasesProfesseurs_Base;
    void StockeVersArticle(const TypeNetBasesProfesseurs& AStocke, TypeBasesProfesseurs& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeBasesProfesseurs& AArticle, TypeNetBasesProfesseurs& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetBasesProfesseursVRTAvantBrivel : public TNetBasesProfesseursVRTAvantBrivel_Base {
    TLX_CLASS(TNetBasesProfesseursVRTAvantBrivel, TNetBasesProfesseursVRTAvantBrivel_Base)
public:
    using TNetBasesProfesseursVRTAvantBrivel_Base::TNetBasesProfesseursVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetBasesProfesseursVRTAvantBrivel& AStocke, TypeBasesProfesseurs& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurBasesProfesseurs {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
