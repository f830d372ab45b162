#pragma once
// The stored tables of end-of-year orientation: the opinions a council may give
// ("AVISORIENTATION"), the orientation comments ("COMMENTAIREORIENTATION"), the templates of the
// orientation statistics ("MODELEORIENTATION"), the orientations ("ORIENTATION") and the pupils'
// orientation items ("ORIENTATIONELEVE").
//
//   AVISORIENTATION         Ident u32 | Libelle string
//   COMMENTAIREORIENTATION  Ident u32 | Libelle string
//   MODELEORIENTATION       current         Ident u32 | OrigineCreation u8 | Libelle string |
//                                           ranks 15 x u32 | visible 15 x u8 | widths 150 x i32
//                           VRTAvantBrivel  (the marks product below 20) no origin (derived from
//                                           the label), the label a short string of 10
//   ORIENTATION             current         Ident u32 | Libelle string | Cycle u8
//                           BrvAvant2000    (any product below 20) the label a short string of 12
//   ORIENTATIONELEVE        current         Ident | IdentEleve (obligatory) | GenreOrientation u8 |
//                                           Ordre | IdentOrientation | IdentSpecialite |
//                                           IdentEtablissement | IdentOption | Commentaire string |
//                                           IdentZone | AvisConseil u8 | OrigineSaisie u8 |
//                                           AvisDetaille string
//                           Avant22_0_0     (any product below 22) without AvisDetaille
//                           VrtAvantBrivel  (the marks product below 20) the comment an ident in
//                                           the older comments table
//                           VRTAvant12_0_0  (the marks product below 12) also the establishment
//                                           an old host establishment, translated
//
// Every layout carries where an item was entered (OrigineSaisie): it is written and read back.
// The opinions, templates and orientations have managers of initial articles: the six opinions
// are made again whenever missing, the five templates found or made, and an empty orientations
// table is filled from the orientation nomenclature beside the program.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/internships/TableBrv_AvisOrientation.h"
#include "tables/internships/TableBrv_CommentaireOrientation.h"
#include "tables/orientation/TableBrv_ModeleOrientation.h"
#include "tables/orientation/TableBrv_Orientation.h"
#include "tables/orientation/TableBrv_OrientationEleve.h"

// Opinions ------------------------------------------------------------------------------------

struct TypeNetAvisOrientation {
    uint32_t Ident;
    String Libelle;
};
TLX_RECORD(TypeNetAvisOrientation, Ident, Libelle)

using TNetAvisOrientation_Base =
    TNetXiBrvType<TableBrv_AvisOrientation::TypeAvisOrientation, TypeNetAvisOrientation>;

class TNetAvisOrientation : public TNetAvisOrientation_Base {
    TLX_CLASS(TNetAvisOrientation, TNetAvisOrientation_Base)
public:
    using TNetAvisOrientation_Base::TNetAvisOrientation_Base;
    void StockeVersArticle(const TypeNetAvisOrientation& AStocke, TableBrv_AvisOrientation::TypeAvisOrientation& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TableBrv_AvisOrientation::TypeAvisOrientation& AArticle,
                           TypeNetAvisOrientation& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

// The six opinions, each made again when no row has its label.
class TGestionnaireArticlesInitiauxAvisOrientation : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxAvisOrientation, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void CreerSiVide(uint32_t ANombreAvant) override;

    static const char16_t* const LibellesPredefinis[6];
};

class TInstanciateurAvisOrientation {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Comments ------------------------------------------------------------------------------------

struct TypeNetCommentaireOrientation {
    uint32_t Ident;
    String Libelle;
};
TLX_RECORD(TypeNetCommentaireOrientation, Ident, Libelle)

using TNetCommentaireOrientation_Base = TNetXiBrvType<TypeCommentaireOrientation, TypeNetCommentaireOrientation>;

class TNetCommentaireOrientation : public TNetCommentaireOrientation_Base {
    TLX_CLASS(TNetCommentaireOrientation, TNetCommentaireOrientation_Base)
public:
    using TNetCommentaireOrientation_Base::TNetCommentaireOrientation_Base;
    void StockeVersArticle(const TypeNetCommentaireOrientation& AStocke, TypeCommentaireOrientation& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeCommentaireOrientation& AArticle, TypeNetCommentaireOrientation& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurCommentaireOrientation {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Templates of the statistics -----------------------------------------------------------------

struct TypeNetModeleOrientation {
    uint32_t Ident;
    TypeOrigineCreationModeleOrientation OrigineCreation;
    String Libelle;
    TypeTableauRangColonnesOrientation TabRangCol;
    TypeTableauVisibliteColonnesOrientation TabVisibleCol;
    TypeTableauLargeurColonnesOrientation TabLargeurCol;
};
TLX_RECORD(TypeNetModeleOrientation, Ident, OrigineCreation, Libelle, TabRangCol, TabVisibleCol, TabLargeurCol)

struct TypeNetModeleOrientationVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte10 Libelle;
    TypeTableauRangColonnesOrientation TabRangCol;
    TypeTableauVisibliteColonnesOrientation TabVisibleCol;
    TypeTableauLargeurColonnesOrientation TabLargeurCol;
};
TLX_RECORD(TypeNetModeleOrientationVRTAvantBrivel, Ident, Libelle, TabRangCol, TabVisibleCol, TabLargeurCol)

using TNetModeleOrientation_Base = TNetXiBrvType<TypeModeleOrientation, TypeNetModeleOrientation>;
using TNetModeleOrientationVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeModeleOrientation, TypeNetModeleOrientationVRTAvantBrivel>;

class TNetModeleOrientation : public TNetModeleOrientation_Base {
    TLX_CLASS(TNetModeleOrientation, TNetModeleOrientation_Base)
public:
    using TNetModeleOrientation_Base::TNetModeleOrientation_Base;
    void StockeVersArticle(const TypeNetModeleOrientation& AStocke, TypeModeleOrientation& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeModeleOrientation& AArticle, TypeNetModeleOrientation& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetModeleOrientationVRTAvantBrivel : public TNetModeleOrientationVRTAvantBrivel_Base {
    TLX_CLASS(TNetModeleOrientationVRTAvantBrivel, TNetModeleOrientationVRTAvantBrivel_Base)
public:
    using TNetModeleOrientationVRTAvantBrivel_Base::TNetModeleOrientationVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetModeleOrientationVRTAvantBrivel& AStocke, TypeModeleOrientation& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// The five predefined templates, found or made by the table.
class TGestionnaireArticlesInitiauxModeleOrientation : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxModeleOrientation, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurModeleOrientation {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Orientations --------------------------------------------------------------------------------

struct TypeNetOrientation {
    uint32_t Ident;
    String Libelle;
    TypeCycle Cycle;
};
TLX_RECORD(TypeNetOrientation, Ident, Libelle, Cycle)

struct TypeNetOrientationBrvAvant2000 {
    uint32_t Ident;
    TypeChaineCourte12 Libelle;
    TypeCycle Cycle;
};
TLX_RECORD(TypeNetOrientationBrvAvant2000, Ident, Libelle, Cycle)

using TNetOrientation_Base = TNetXiBrvType<TypeOrientation, TypeNetOrientation>;
using TNetOrientationBrvAvant2000_Base = TNetXiBrvTypeAncien<TypeOrientation, TypeNetOrientationBrvAvant2000>;

class TNetOrientation : public TNetOrientation_Base {
    TLX_CLASS(TNetOrientation, TNetOrientation_Base)
public:
    using TNetOrientation_Base::TNetOrientation_Base;
    void StockeVersArticle(const TypeNetOrientation& AStocke, TypeOrientation& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeOrientation& AArticle, TypeNetOrientation& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetOrientationBrvAvant2000 : public TNetOrientationBrvAvant2000_Base {
    TLX_CLASS(TNetOrientationBrvAvant2000, TNetOrientationBrvAvant2000_Base)
public:
    using TNetOrientationBrvAvant2000_Base::TNetOrientationBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetOrientationBrvAvant2000& AStocke, TypeOrientation& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// An empty orientations table is filled from the nomenclature file.
class TGestionnaireArticlesInitiauxOrientation : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxOrientation, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void CreerSiVide(uint32_t ANombreAvant) override;
};

class TInstanciateurOrientation {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Pupils' orientation items -------------------------------------------------------------------

struct TypeNetOrientationEleve {
    uint32_t Ident;
    uint32_t IdentEleve;
    TypeGenreOrientation GenreOrientation;
    uint32_t Ordre;
    uint32_t IdentOrientation;
    uint32_t IdentSpecialite;
    uint32_t IdentEtablissement;
    uint32_t IdentOption;
    String Commentaire;
    uint32_t IdentZone;
    TypeAvisOrientation AvisConseil;
    TypeOrigineSaisieOrientation OrigineSaisie;
    String AvisDetaille;
};
TLX_RECORD(TypeNetOrientationEleve, Ident, IdentEleve, GenreOrientation, Ordre, IdentOrientation, IdentSpecialite,
           IdentEtablissement, IdentOption, Commentaire, IdentZone, AvisConseil, OrigineSaisie, AvisDetaille)

struct TypeNetOrientationEleveAvant22_0_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    TypeGenreOrientation GenreOrientation;
    uint32_t Ordre;
    uint32_t IdentOrientation;
    uint32_t IdentSpecialite;
    uint32_t IdentEtablissement;
    uint32_t IdentOption;
    String Commentaire;
    uint32_t IdentZone;
    TypeAvisOrientation AvisConseil;
    TypeOrigineSaisieOrientation OrigineSaisie;
};
TLX_RECORD(TypeNetOrientationEleveAvant22_0_0, Ident, IdentEleve, GenreOrientation, Ordre, IdentOrientation,
           IdentSpecialite, IdentEtablissement, IdentOption, Commentaire, IdentZone, AvisConseil, OrigineSaisie)

// Also the layout of the marks product before 12, whose establishment is an old host one.
struct TypeNetOrientationEleveVrtAvantBrivel {
    uint32_t Ident;
    uint32_t IdentEleve;
    TypeGenreOrientation GenreOrientation;
    uint32_t Ordre;
    uint32_t IdentOrientation;
    uint32_t IdentSpecialite;
    uint32_t IdentEtablissement;
    uint32_t IdentOption;
    uint32_t IdentCommentaireOrientation;
    uint32_t IdentZone;
    TypeAvisOrientation AvisConseil;
    TypeOrigineSaisieOrientation OrigineSaisie;
};
TLX_RECORD(TypeNetOrientationEleveVrtAvantBrivel, Ident, IdentEleve, GenreOrientation, Ordre, IdentOrientation,
           IdentSpecialite, IdentEtablissement, IdentOption, IdentCommentaireOrientation, IdentZone, AvisConseil,
           OrigineSaisie)
using TypeNetOrientationEleveVRTAvant12_0_0 = TypeNetOrientationEleveVrtAvantBrivel;

using TNetOrientationEleve_Base = TNetXiBrvType<TypeOrientationEleve, TypeNetOrientationEleve>;
using TNetOrientationEleveVrtAvant22_0_0_Base =
    TNetXiBrvTypeAncien<TypeOrientationEleve, TypeNetOrientationEleveAvant22_0_0>;
using TNetOrientationEleveVrtAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeOrientationEleve, TypeNetOrientationEleveVrtAvantBrivel>;

class TNetOrientationEleve : public TNetOrientationEleve_Base {
    TLX_CLASS(TNetOrientationEleve, TNetOrientationEleve_Base)
public:
    using TNetOrientationEleve_Base::TNetOrientationEleve_Base;
    void StockeVersArticle(const TypeNetOrientationEleve& AStocke, TypeOrientationEleve& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeOrientationEleve& AArticle, TypeNetOrientationEleve& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetOrientationEleveVrtAvant22_0_0 : public TNetOrientationEleveVrtAvant22_0_0_Base {
    TLX_CLASS(TNetOrientationEleveVrtAvant22_0_0, TNetOrientationEleveVrtAvant22_0_0_Base)
public:
    using TNetOrientationEleveVrtAvant22_0_0_Base::TNetOrientationEleveVrtAvant22_0_0_Base;
    void StockeVersArticle(const TypeNetOrientationEleveAvant22_0_0& AStocke, TypeOrientationEleve& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetOrientationEleveVrtAvantBrivel : public TNetOrientationEleveVrtAvantBrivel_Base {
    TLX_CLASS(TNetOrientationEleveVrtAvantBrivel, TNetOrientationEleveVrtAvantBrivel_Base)
public:
    using TNetOrientationEleveVrtAvantBrivel_Base::TNetOrientationEleveVrtAvantBrivel_Base;
    void StockeVersArticle(const TypeNetOrientationEleveVrtAvantBrivel& AStocke, TypeOrientationEleve& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetOrientationEleveVRTAvant12_0_0 : public TNetOrientationEleveVrtAvantBrivel {
    TLX_CLASS(TNetOrientationEleveVRTAvant12_0_0, TNetOrientationEleveVrtAvantBrivel)
public:
    using TNetOrientationEleveVrtAvantBrivel::TNetOrientationEleveVrtAvantBrivel;
    void StockeVersArticle(const TypeNetOrientationEleveVRTAvant12_0_0& AStocke, TypeOrientationEleve& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurOrientationEleve {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
