#pragma once
// The stored reference lists with predefined rows: the kinds of establishment
// ("GENREETABLISSEMENT"), the teachers' grades ("GRADE") and statuses ("STATUT"), the holiday
// zones ("ZONE") and the streams of the national statistics ("FILIERE").
//
//   GENREETABLISSEMENT, GRADE  current: Ident | OrigineCreation u8 | Libelle string;
//                              BrvAvant2000: short label; TlxAvant1600: short label, no origin
//   STATUT                     current: Ident | OrigineCreation u8 | Libelle string | Statut u8;
//                              BrvAvant2000: short label; TlxAvant1600: no origin, a default
//                              flag (dropped)
//   ZONE                       current: Ident | OrigineCreation u8 | Libelle string (the display
//                              order is not stored); BrvAvant20_0_0: short label;
//                              VRTAvant12_0_0: short label, no origin
//   FILIERE                    current: Ident | OrigineCreation u8 | Genre u8 | LibelleCourt,
//                              LibelleLong string | Visible bool; VRTAvantBrivel: short labels,
//                              no origin
//
// The oldest layouts did not store the origin of a row: it is recognised from the label, with
// texts that may depend on the program's edition (the recognisers take the distribution
// country). The managers of initial articles find each predefined row by its origin, else by
// its label (the row then takes the origin, also when only looking, except for the streams),
// else make it unless only looking; a row that fails stays alone in failing.

#include "data/settings/ParametresBrv.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/timetable/TableBrv_Filiere.h"

// Kinds of establishment and grades -------------------------------------------------------------------

using TypeNetGenreEtablissement = TypeGenreEtablissement;
using TypeNetGrade = TypeGrade;

template <class E>
struct TypeNetLibelleOrigineBrvAvant2000_ {
    uint32_t Ident;
    E OrigineCreation;
    TypeChaineCourte25 Libelle;
};
using TypeNetGenreEtablissementBrvAvant2000 = TypeNetLibelleOrigineBrvAvant2000_<TypeOrigineCreationGenreEtablissement>;
using TypeNetGradeBrvAvant2000 = TypeNetLibelleOrigineBrvAvant2000_<TypeOrigineCreationGrade>;
TLX_RECORD(TypeNetGenreEtablissementBrvAvant2000, Ident, OrigineCreation, Libelle)
TLX_RECORD(TypeNetGradeBrvAvant2000, Ident, OrigineCreation, Libelle)

template <class E>
struct TypeNetLibelleTlxAvant1600_ {
    uint32_t Ident;
    TypeChaineCourte25 Libelle;
};
using TypeNetGenreEtablissementTlxAvant1600 = TypeNetLibelleTlxAvant1600_<TypeOrigineCreationGenreEtablissement>;
using TypeNetGradeTlxAvant1600 = TypeNetLibelleTlxAvant1600_<TypeOrigineCreationGrade>;
TLX_RECORD(TypeNetGenreEtablissementTlxAvant1600, Ident, Libelle)
TLX_RECORD(TypeNetGradeTlxAvant1600, Ident, Libelle)

using TNetGenreEtablissement_Base = TNetXiBrvType<TypeGenreEtablissement, TypeNetGenreEtablissement>;
using TNetGenreEtablissementBrvAvant2000_Base =
    TNetXiBrvTypeAncien<TypeGenreEtablissement, TypeNetGenreEtablissementBrvAvant2000>;
using TNetGenreEtablissementTlxAvant1600_Base =
    TNetXiBrvTypeAncien<TypeGenreEtablissement, TypeNetGenreEtablissementTlxAvant1600>;
using TNetGrade_Base = TNetXiBrvType<TypeGrade, TypeNetGrade>;
using TNetGradeBrvAvant2000_Base = TNetXiBrvTypeAncien<TypeGrade, TypeNetGradeBrvAvant2000>;
using TNetGradeTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeGrade, TypeNetGradeTlxAvant1600>;

class TNetGenreEtablissement : public TNetGenreEtablissement_Base {
    TLX_CLASS(TNetGenreEtablissement, TNetGenreEtablissement_Base)
public:
    using TNetGenreEtablissement_Base::TNetGenreEtablissement_Base;
    void StockeVersArticle(const TypeNetGenreEtablissement& AStocke, TypeGenreEtablissement& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeGenreEtablissement& AArticle, TypeNetGenreEtablissement& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetGenreEtablissementBrvAvant2000 : public TNetGenreEtablissementBrvAvant2000_Base {
    TLX_CLASS(TNetGenreEtablissementBrvAvant2000, TNetGenreEtablissementBrvAvant2000_Base)
public:
    using TNetGenreEtablissementBrvAvant2000_Base::TNetGenreEtablissementBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetGenreEtablissementBrvAvant2000& AStocke, TypeGenreEtablissement& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetGenreEtablissementTlxAvant1600 : public TNetGenreEtablissementTlxAvant1600_Base {
    TLX_CLASS(TNetGenreEtablissementTlxAvant1600, TNetGenreEtablissementTlxAvant1600_Base)
public:
    using TNetGenreEtablissementTlxAvant1600_Base::TNetGenreEtablissementTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetGenreEtablissementTlxAvant1600& AStocke, TypeGenreEtablissement& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;

    // The empty label; "COLLEGE" and "LYCEE" ("SCUOLA MEDIA" and "LICEO" in Italy), ignoring case.
    static TypeOrigineCreationGenreEtablissement OrigineDepuisLibelle(const String& ALibelle,
                                                                      TypePaysDistribution APays);
};

class TNetGrade : public TNetGrade_Base {
    TLX_CLASS(TNetGrade, TNetGrade_Base)
public:
    using TNetGrade_Base::TNetGrade_Base;
    void StockeVersArticle(const TypeNetGrade& AStocke, TypeGrade& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeGrade& AArticle, TypeNetGrade& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetGradeBrvAvant2000 : public TNetGradeBrvAvant2000_Base {
    TLX_CLASS(TNetGradeBrvAvant2000, TNetGradeBrvAvant2000_Base)
public:
    using TNetGradeBrvAvant2000_Base::TNetGradeBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetGradeBrvAvant2000& AStocke, TypeGrade& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetGradeTlxAvant1600 : public TNetGradeTlxAvant1600_Base {
    TLX_CLASS(TNetGradeTlxAvant1600, TNetGradeTlxAvant1600_Base)
public:
    using TNetGradeTlxAvant1600_Base::TNetGradeTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetGradeTlxAvant1600& AStocke, TypeGrade& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;

    // "PEGC", "AGREGE", "AE", ignoring case.
    static TypeOrigineCreationGrade OrigineDepuisLibelle(const String& ALibelle);
};

// The empty kind (Preparer; the table remembers it) and "COLLEGE", "LYCEE" (Creer).
class TGestionnaireArticlesInitiauxGenreEtablissement : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxGenreEtablissement, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
    void Creer(bool ARechercheSeule) override;
};

class TGestionnaireArticlesInitiauxGrade : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxGrade, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurGenreEtablissement {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurGrade {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Teacher statuses ------------------------------------------------------------------------------------

using TypeNetStatut = TypeStatut;

struct TypeNetStatutBrvAvant20_0_0 {
    uint32_t Ident;
    TypeOrigineCreationStatutProfesseur OrigineCreation;
    TypeChaineCourte50 Libelle;
    TypeStatutProfesseur Statut;
};
TLX_RECORD(TypeNetStatutBrvAvant20_0_0, Ident, OrigineCreation, Libelle, Statut)

struct TypeNetStatutTlxAvant1600 {
    uint32_t Ident;
    TypeChaineCourte50 Libelle;
    TypeStatutProfesseur Statut;
    bool Defaut;
};
TLX_RECORD(TypeNetStatutTlxAvant1600, Ident, Libelle, Statut, Defaut)

using TNetStatut_Base = TNetXiBrvType<TypeStatut, TypeNetStatut>;
using TNetStatutBrvAvant20_0_0_Base = TNetXiBrvTypeAncien<TypeStatut, TypeNetStatutBrvAvant20_0_0>;
using TNetStatutTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeStatut, TypeNetStatutTlxAvant1600>;

class TNetStatut : public TNetStatut_Base {
    TLX_CLASS(TNetStatut, TNetStatut_Base)
public:
    using TNetStatut_Base::TNetStatut_Base;
    void StockeVersArticle(const TypeNetStatut& AStocke, TypeStatut& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeStatut& AArticle, TypeNetStatut& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetStatutBrvAvant20_0_0 : public TNetStatutBrvAvant20_0_0_Base {
    TLX_CLASS(TNetStatutBrvAvant20_0_0, TNetStatutBrvAvant20_0_0_Base)
public:
    using TNetStatutBrvAvant20_0_0_Base::TNetStatutBrvAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetStatutBrvAvant20_0_0& AStocke, TypeStatut& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetStatutTlxAvant1600 : public TNetStatutTlxAvant1600_Base {
    TLX_CLASS(TNetStatutTlxAvant1600, TNetStatutTlxAvant1600_Base)
public:
    using TNetStatutTlxAvant1600_Base::TNetStatutTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetStatutTlxAvant1600& AStocke, TypeStatut& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;

    // The edition's definitive label ("Définitif"; "Titolare" in Italy, "Definitive" in England),
    // else its provisional one ("Provisoire"; "Provvisorio", "Temporary"), ignoring case.
    static TypeOrigineCreationStatutProfesseur OrigineDepuisLibelle(const String& ALibelle,
                                                                    TypePaysDistribution APays);
};

// "Définitif" then "Provisoire", each on its own.
class TGestionnaireArticlesInitiauxStatut : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxStatut, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurStatut {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Zones -------------------------------------------------------------------------------------------

struct TypeNetZone {
    uint32_t Ident;
    TypeOrigineCreationZone OrigineCreation;
    String Libelle;
};
TLX_RECORD(TypeNetZone, Ident, OrigineCreation, Libelle)

struct TypeNetZoneBrvAvant20_0_0 {
    uint32_t Ident;
    TypeOrigineCreationZone OrigineCreation;
    TypeChaineCourte20 Libelle;
};
TLX_RECORD(TypeNetZoneBrvAvant20_0_0, Ident, OrigineCreation, Libelle)

struct TypeNetZoneVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte20 Libelle;
};
TLX_RECORD(TypeNetZoneVRTAvant12_0_0, Ident, Libelle)

using TNetZone_Base = TNetXiBrvType<TypeZone, TypeNetZone>;
using TNetZoneBrvAvant20_0_0_Base = TNetXiBrvTypeAncien<TypeZone, TypeNetZoneBrvAvant20_0_0>;
using TNetZoneVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeZone, TypeNetZoneVRTAvant12_0_0>;

class TNetZone : public TNetZone_Base {
    TLX_CLASS(TNetZone, TNetZone_Base)
public:
    using TNetZone_Base::TNetZone_Base;
    void StockeVersArticle(const TypeNetZone& AStocke, TypeZone& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeZone& AArticle, TypeNetZone& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetZoneBrvAvant20_0_0 : public TNetZoneBrvAvant20_0_0_Base {
    TLX_CLASS(TNetZoneBrvAvant20_0_0, TNetZoneBrvAvant20_0_0_Base)
public:
    using TNetZoneBrvAvant20_0_0_Base::TNetZoneBrvAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetZoneBrvAvant20_0_0& AStocke, TypeZone& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetZoneVRTAvant12_0_0 : public TNetZoneVRTAvant12_0_0_Base {
    TLX_CLASS(TNetZoneVRTAvant12_0_0, TNetZoneVRTAvant12_0_0_Base)
public:
    using TNetZoneVRTAvant12_0_0_Base::TNetZoneVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetZoneVRTAvant12_0_0& AStocke, TypeZone& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;

    // The six predefined zones' labels, ignoring case.
    static TypeOrigineCreationZone OrigineDepuisLibelle(const String& ALibelle);
};

// The six predefined zones, each on its own.
class TGestionnaireArticlesInitiauxZone : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxZone, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurZone {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Streams -----------------------------------------------------------------------------------------

using TypeNetFiliere = TypeFiliere;

struct TypeNetFiliereVRTAvantBrivel {
    uint32_t Ident;
    TypeGenreFiliere Genre;
    TypeChaineCourte80 LibelleCourt;
    TypeChaineCourte80 LibelleLong;
    bool Visible;
};
TLX_RECORD(TypeNetFiliereVRTAvantBrivel, Ident, Genre, LibelleCourt, LibelleLong, Visible)

using TNetFiliere_Base = TNetXiBrvType<TypeFiliere, TypeNetFiliere>;
using TNetFiliereVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeFiliere, TypeNetFiliereVRTAvantBrivel>;

class TNetFiliere : public TNetFiliere_Base {
    TLX_CLASS(TNetFiliere, TNetFiliere_Base)
public:
    using TNetFiliere_Base::TNetFiliere_Base;
    void StockeVersArticle(const TypeNetFiliere& AStocke, TypeFiliere& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeFiliere& AArticle, TypeNetFiliere& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetFiliereVRTAvantBrivel : public TNetFiliereVRTAvantBrivel_Base {
    TLX_CLASS(TNetFiliereVRTAvantBrivel, TNetFiliereVRTAvantBrivel_Base)
public:
    using TNetFiliereVRTAvantBrivel_Base::TNetFiliereVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetFiliereVRTAvantBrivel& AStocke, TypeFiliere& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// The forty streams: by origin, else by kind and short label (then given the origin), else made
// visible with an empty long label; nothing changes when only looking.
class TGestionnaireArticlesInitiauxFiliere : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxFiliere, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurFiliere {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
