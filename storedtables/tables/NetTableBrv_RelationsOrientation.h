#pragma once
// The stored links of what an establishment offers and where pupils can be oriented: first
// languages ("RELATIONETABLISSEMENTLV1"), options ("RELATIONOPTIONETABLISSEMENT") and specialities
// ("RELATIONSPECIALITEETABLISSEMENT") of an establishment, options of a speciality
// ("RELATIONSPECIALITEOPTION"), orientations of an establishment
// ("RELATIONORIENTATIONETABLISSEMENT") and of a level with their nature
// ("RELATIONORIENTATIONNIVEAU"). Every reference is obligatory but the nature.
//
//   each          Ident u32 | the two idents in the order of the name's rows (12 bytes); the
//                 level link: IdentNiveau | IdentOrientation | IdentNature (16 bytes)
//   VRTAvant12_0_0  (the marks product below 12, the four establishment links) the establishment
//                 an old host one, translated by "SuppressionEtablissementAccueilAvantBrivel"

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/orientation/TableBrv_RelationOptionEtablissement.h"
#include "tables/orientation/TableBrv_RelationOrientationEtablissement.h"
#include "tables/orientation/TableBrv_RelationOrientationNiveau.h"
#include "tables/orientation/TableBrv_RelationSpeEtablissement.h"
#include "tables/orientation/TableBrv_RelationSpeOption.h"
#include "tables/references/TableBrv_RelationEtablissementLV1.h"

// Layouts -------------------------------------------------------------------------------------

struct TypeNetRelationEtablissementLV1 {
    uint32_t Ident;
    uint32_t IdentEtablissement;
    uint32_t IdentLV1;
};
TLX_RECORD(TypeNetRelationEtablissementLV1, Ident, IdentEtablissement, IdentLV1)

struct TypeNetRelationEtablissementLV1VRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentEtablissementAccueil;
    uint32_t IdentLV1;
};
TLX_RECORD(TypeNetRelationEtablissementLV1VRTAvant12_0_0, Ident, IdentEtablissementAccueil, IdentLV1)

struct TypeNetRelationOptionEtablissement {
    uint32_t Ident;
    uint32_t IdentRelationSpecialiteOption;
    uint32_t IdentEtablissement;
};
TLX_RECORD(TypeNetRelationOptionEtablissement, Ident, IdentRelationSpecialiteOption, IdentEtablissement)

struct TypeNetRelationOptionEtablissementAccueilVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentRelationSpecialiteOption;
    uint32_t IdentEtablissementAccueil;
};
TLX_RECORD(TypeNetRelationOptionEtablissementAccueilVRTAvant12_0_0, Ident, IdentRelationSpecialiteOption,
           IdentEtablissementAccueil)

struct TypeNetRelationSpecialiteEtablissement {
    uint32_t Ident;
    uint32_t IdentSpecialite;
    uint32_t IdentEtablissement;
};
TLX_RECORD(TypeNetRelationSpecialiteEtablissement, Ident, IdentSpecialite, IdentEtablissement)

struct TypeNetRelationSpecialiteEtablissementAccueilVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentSpecialite;
    uint32_t IdentEtablissementAccueil;
};
TLX_RECORD(TypeNetRelationSpecialiteEtablissementAccueilVRTAvant12_0_0, Ident, IdentSpecialite,
           IdentEtablissementAccueil)

struct TypeNetRelationSpecialiteOption {
    uint32_t Ident;
    uint32_t IdentSpecialite;
    uint32_t IdentOption;
};
TLX_RECORD(TypeNetRelationSpecialiteOption, Ident, IdentSpecialite, IdentOption)

struct TypeNetRelationOrientationEtablissement {
    uint32_t Ident;
    uint32_t IdentOrientation;
    uint32_t IdentEtablissement;
};
TLX_RECORD(TypeNetRelationOrientationEtablissement, Ident, IdentOrientation, IdentEtablissement)

struct TypeNetRelationOrientationEtablissementAccueilVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentOrientation;
    uint32_t IdentEtablissementAccueil;
};
TLX_RECORD(TypeNetRelationOrientationEtablissementAccueilVRTAvant12_0_0, Ident, IdentOrientation,
           IdentEtablissementAccueil)

struct TypeNetRelationOrientationNiveau {
    uint32_t Ident;
    uint32_t IdentNiveau;
    uint32_t IdentOrientation;
    uint32_t IdentNature;
};
TLX_RECORD(TypeNetRelationOrientationNiveau, Ident, IdentNiveau, IdentOrientation, IdentNature)

// Classes -------------------------------------------------------------------------------------

// A current layout of the file: both conversions.
#define TLX_NET_LIEN_ORIENTATION(CLASSE, LIGNE, STOCKE)                                                              \
    using CLASSE##_Base = TNetXiBrvType<LIGNE, STOCKE>;                                                             \
    class CLASSE : public CLASSE##_Base {                                                                           \
        TLX_CLASS(CLASSE, CLASSE##_Base)                                                                            \
    public:                                                                                                         \
        using CLASSE##_Base::CLASSE##_Base;                                                                         \
        void StockeVersArticle(const STOCKE& AStocke, LIGNE& AArticle, uint8_t AAction,                             \
                               ComPtr<IResultat>& AErreur) override;                                                \
        void ArticleVersStocke(const LIGNE& AArticle, STOCKE& AStocke, uint8_t AIndicateur, uint32_t ANumero,       \
                               ComPtr<IResultat>& AErreur) override;                                                \
    };
// An older layout: read only.
#define TLX_NET_LIEN_ORIENTATION_ANCIEN(CLASSE, LIGNE, STOCKE)                                                       \
    using CLASSE##_Base = TNetXiBrvTypeAncien<LIGNE, STOCKE>;                                                       \
    class CLASSE : public CLASSE##_Base {                                                                           \
        TLX_CLASS(CLASSE, CLASSE##_Base)                                                                            \
    public:                                                                                                         \
        using CLASSE##_Base::CLASSE##_Base;                                                                         \
        void StockeVersArticle(const STOCKE& AStocke, LIGNE& AArticle, uint8_t AAction,                             \
                               ComPtr<IResultat>& AErreur) override;                                                \
    };

TLX_NET_LIEN_ORIENTATION(TNetRelationEtablissementLV1, TypeRelationEtablissementLV1, TypeNetRelationEtablissementLV1)
TLX_NET_LIEN_ORIENTATION_ANCIEN(TNetRelationEtablissementAccueilLV1VRTAvant12_0_0, TypeRelationEtablissementLV1,
                                TypeNetRelationEtablissementLV1VRTAvant12_0_0)
TLX_NET_LIEN_ORIENTATION(TNetRelationOptionEtablissement, TypeRelationOptionEtablissement,
                         TypeNetRelationOptionEtablissement)
TLX_NET_LIEN_ORIENTATION_ANCIEN(TNetRelationOptionEtablissementAccueilVRTAvant12_0_0, TypeRelationOptionEtablissement,
                                TypeNetRelationOptionEtablissementAccueilVRTAvant12_0_0)
TLX_NET_LIEN_ORIENTATION(TNetRelationSpecialiteEtablissement, TypeRelationSpecialiteEtablissement,
                         TypeNetRelationSpecialiteEtablissement)
TLX_NET_LIEN_ORIENTATION_ANCIEN(TNetRelationSpecialiteEtablissementAccueilVRTAvant12_0_0,
                                TypeRelationSpecialiteEtablissement,
                                TypeNetRelationSpecialiteEtablissementAccueilVRTAvant12_0_0)
TLX_NET_LIEN_ORIENTATION(TNetRelationSpecialiteOption, TypeRelationSpecialiteOption, TypeNetRelationSpecialiteOption)
TLX_NET_LIEN_ORIENTATION(TNetRelationOrientationEtablissement, TypeRelationOrientationEtablissement,
                         TypeNetRelationOrientationEtablissement)
TLX_NET_LIEN_ORIENTATION_ANCIEN(TNetRelationOrientationEtablissementAccueilVRTAvant12_0_0,
                                TypeRelationOrientationEtablissement,
                                TypeNetRelationOrientationEtablissementAccueilVRTAvant12_0_0)
TLX_NET_LIEN_ORIENTATION(TNetRelationOrientationNiveau, TypeRelationOrientationNiveau, TypeNetRelationOrientationNiveau)

#undef TLX_NET_LIEN_ORIENTATION
#undef TLX_NET_LIEN_ORIENTATION_ANCIEN

class TInstanciateurRelationEtablissementLV1 {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationOptionEtablissement {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationSpecialiteEtablissement {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationSpecialiteOption {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationOrientationEtablissement {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationOrientationNiveau {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
