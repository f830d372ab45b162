#pragma once
// The stored pupil files ("DOSSIER"), their objects ("OBJETDOSSIER"), places ("LIEUDOSSIER"),
// actors ("ACTEURDOSSIER") and elements ("ELEMENTDOSSIER").
//
// Bases before 22 number the file categories in an older order (no absenteeism): objects are
// renumbered while read, files after the whole base is read (whatever layout read them). The
// marks product's older layouts keep texts in short strings and recognise the predefined
// objects, places and actors by their texts; before 12 the agent of a file is translated into
// staff. Files and elements of pupils that went to the past years are dropped and noted by the
// pupils' separator.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/xi/BaseXi.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/schoollife/TableBrv_ActeurDossier.h"
#include "tables/schoollife/TableBrv_Dossier.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_LieuDossier.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"

struct TypeNetDossier {
    uint32_t Ident;
    TypeGenreCategorieDossier GenreCategorieDossier;
    uint32_t IdentEleve;
    uint32_t IdentObjetDossier;
    uint32_t IdentPersonnel;
    uint32_t IdentProfesseur;
    uint32_t IdentLieuDossier;
    uint32_t IdentVictime;
    uint32_t IdentTemoin;
    TDateTime DateDossier;
    String Commentaire;
    bool Deploye;
    bool PublicationWeb;
};
TLX_RECORD(TypeNetDossier, Ident, GenreCategorieDossier, IdentEleve, IdentObjetDossier, IdentPersonnel,
           IdentProfesseur, IdentLieuDossier, IdentVictime, IdentTemoin, DateDossier, Commentaire, Deploye,
           PublicationWeb)

struct TypeNetDossierVRTAvantBrivel {
    uint32_t Ident;
    uint8_t GenreCategorieDossier; // older order
    uint32_t IdentEleve;
    uint32_t IdentObjetDossier;
    uint32_t IdentPersonnel;
    uint32_t IdentLieuDossier;
    uint32_t IdentVictime;
    uint32_t IdentTemoin;
    TDateTime DateDossier;
    TypeChaineCourte255 Commentaire;
    bool Deploye;
    bool PublicationWeb;
};
TLX_RECORD(TypeNetDossierVRTAvantBrivel, Ident, GenreCategorieDossier, IdentEleve, IdentObjetDossier,
           IdentPersonnel, IdentLieuDossier, IdentVictime, IdentTemoin, DateDossier, Commentaire, Deploye,
           PublicationWeb)

struct TypeNetDossierVRTAvant12_0_0 {
    uint32_t Ident;
    uint8_t GenreCategorieDossier; // older order
    uint32_t IdentEleve;
    uint32_t IdentObjetDossier;
    uint32_t IdentAgent;
    uint32_t IdentLieuDossier;
    uint32_t IdentVictime;
    uint32_t IdentTemoin;
    TDateTime DateDossier;
    TypeChaineCourte255 Commentaire;
    bool Deploye;
    bool PublicationWeb;
};
TLX_RECORD(TypeNetDossierVRTAvant12_0_0, Ident, GenreCategorieDossier, IdentEleve, IdentObjetDossier,
           IdentAgent, IdentLieuDossier, IdentVictime, IdentTemoin, DateDossier, Commentaire, Deploye,
           PublicationWeb)

struct TypeNetObjetDossier {
    uint32_t Ident;
    uint32_t OrigineCreation;
    uint32_t GenreCategorieDossier;
    String Libelle;
    bool DossierObligatoire;
    int32_t Couleur;
};
TLX_RECORD(TypeNetObjetDossier, Ident, OrigineCreation, GenreCategorieDossier, Libelle, DossierObligatoire,
           Couleur)
using TypeNetObjetDossierVRTAvant22_0_0 = TypeNetObjetDossier;

struct TypeNetObjetDossierVRTAvant12_0_0 {
    uint32_t Ident;
    uint8_t GenreCategorieDossier; // older order
    TypeChaineCourte40 Libelle;
    bool DossierObligatoire;
    int32_t Couleur;
};
TLX_RECORD(TypeNetObjetDossierVRTAvant12_0_0, Ident, GenreCategorieDossier, Libelle, DossierObligatoire,
           Couleur)

struct TypeNetLieuDossier {
    uint32_t Ident;
    uint32_t OrigineCreation;
    uint32_t GenreLieu;
    String Nom;
};
TLX_RECORD(TypeNetLieuDossier, Ident, OrigineCreation, GenreLieu, Nom)

struct TypeNetLieuDossierVRTAvant12_0_0 {
    uint32_t Ident;
    TypeGenreLieuDossier GenreLieu;
    TypeChaineCourte40 Nom;
};
TLX_RECORD(TypeNetLieuDossierVRTAvant12_0_0, Ident, GenreLieu, Nom)

struct TypeNetActeurDossier {
    uint32_t Ident;
    uint32_t OrigineCreation;
    String Nom;
};
TLX_RECORD(TypeNetActeurDossier, Ident, OrigineCreation, Nom)

struct TypeNetActeurDossierVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte40 Nom;
};
TLX_RECORD(TypeNetActeurDossierVRTAvant12_0_0, Ident, Nom)

struct TypeNetElementDossier {
    uint32_t Ident;
    uint32_t IdentDossier;
    TypeGenreElementDossier GenreElement;
    uint32_t IdentElement;
    bool PublicationWeb;
};
TLX_RECORD(TypeNetElementDossier, Ident, IdentDossier, GenreElement, IdentElement, PublicationWeb)
using TypeNetElementDossierVRTAvantBrivel = TypeNetElementDossier;

// The current category of a category of the older order; a value beyond stays as it is.
uint8_t CategorieDossierDepuisAvant22(uint8_t AAncienne);

using TNetDossier_Base = TNetXiBrvType<TypeDossier, TypeNetDossier>;
class TNetDossier : public TNetDossier_Base {
    TLX_CLASS(TNetDossier, TNetDossier_Base)
public:
    using TNetDossier_Base::TNetDossier_Base;
    void StockeVersArticle(const TypeNetDossier& AStocke, TypeDossier& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeDossier& AArticle, TypeNetDossier& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetDossierVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeDossier, TypeNetDossierVRTAvantBrivel>;
class TNetDossierVRTAvantBrivel : public TNetDossierVRTAvantBrivel_Base {
    TLX_CLASS(TNetDossierVRTAvantBrivel, TNetDossierVRTAvantBrivel_Base)
public:
    using TNetDossierVRTAvantBrivel_Base::TNetDossierVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetDossierVRTAvantBrivel& AStocke, TypeDossier& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetDossierVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeDossier, TypeNetDossierVRTAvant12_0_0>;
class TNetDossierVRTAvant12_0_0 : public TNetDossierVRTAvant12_0_0_Base {
    TLX_CLASS(TNetDossierVRTAvant12_0_0, TNetDossierVRTAvant12_0_0_Base)
public:
    using TNetDossierVRTAvant12_0_0_Base::TNetDossierVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetDossierVRTAvant12_0_0& AStocke, TypeDossier& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetObjetDossier_Base = TNetXiBrvType<TypeObjetDossier, TypeNetObjetDossier>;
class TNetObjetDossier : public TNetObjetDossier_Base {
    TLX_CLASS(TNetObjetDossier, TNetObjetDossier_Base)
public:
    using TNetObjetDossier_Base::TNetObjetDossier_Base;
    void StockeVersArticle(const TypeNetObjetDossier& AStocke, TypeObjetDossier& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeObjetDossier& AArticle, TypeNetObjetDossier& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetObjetDossierVRTAvant22_0_0_Base =
    TNetXiBrvTypeAncien<TypeObjetDossier, TypeNetObjetDossierVRTAvant22_0_0>;
class TNetObjetDossierVRTAvant22_0_0 : public TNetObjetDossierVRTAvant22_0_0_Base {
    TLX_CLASS(TNetObjetDossierVRTAvant22_0_0, TNetObjetDossierVRTAvant22_0_0_Base)
public:
    using TNetObjetDossierVRTAvant22_0_0_Base::TNetObjetDossierVRTAvant22_0_0_Base;
    void StockeVersArticle(const TypeNetObjetDossierVRTAvant22_0_0& AStocke, TypeObjetDossier& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetObjetDossierVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeObjetDossier, TypeNetObjetDossierVRTAvant12_0_0>;
class TNetObjetDossierVRTAvant12_0_0 : public TNetObjetDossierVRTAvant12_0_0_Base {
    TLX_CLASS(TNetObjetDossierVRTAvant12_0_0, TNetObjetDossierVRTAvant12_0_0_Base)
public:
    using TNetObjetDossierVRTAvant12_0_0_Base::TNetObjetDossierVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetObjetDossierVRTAvant12_0_0& AStocke, TypeObjetDossier& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetLieuDossier_Base = TNetXiBrvType<TypeLieuDossier, TypeNetLieuDossier>;
class TNetLieuDossier : public TNetLieuDossier_Base {
    TLX_CLASS(TNetLieuDossier, TNetLieuDossier_Base)
public:
    using TNetLieuDossier_Base::TNetLieuDossier_Base;
    void StockeVersArticle(const TypeNetLieuDossier& AStocke, TypeLieuDossier& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeLieuDossier& AArticle, TypeNetLieuDossier& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetLieuDossierVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeLieuDossier, TypeNetLieuDossierVRTAvant12_0_0>;
class TNetLieuDossierVRTAvant12_0_0 : public TNetLieuDossierVRTAvant12_0_0_Base {
    TLX_CLASS(TNetLieuDossierVRTAvant12_0_0, TNetLieuDossierVRTAvant12_0_0_Base)
public:
    using TNetLieuDossierVRTAvant12_0_0_Base::TNetLieuDossierVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetLieuDossierVRTAvant12_0_0& AStocke, TypeLieuDossier& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetActeurDossier_Base = TNetXiBrvType<TypeActeurDossier, TypeNetActeurDossier>;
class TNetActeurDossier : public TNetActeurDossier_Base {
    TLX_CLASS(TNetActeurDossier, TNetActeurDossier_Base)
public:
    using TNetActeurDossier_Base::TNetActeurDossier_Base;
    void StockeVersArticle(const TypeNetActeurDossier& AStocke, TypeActeurDossier& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeActeurDossier& AArticle, TypeNetActeurDossier& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetActeurDossierVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeActeurDossier, TypeNetActeurDossierVRTAvant12_0_0>;
class TNetActeurDossierVRTAvant12_0_0 : public TNetActeurDossierVRTAvant12_0_0_Base {
    TLX_CLASS(TNetActeurDossierVRTAvant12_0_0, TNetActeurDossierVRTAvant12_0_0_Base)
public:
    using TNetActeurDossierVRTAvant12_0_0_Base::TNetActeurDossierVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetActeurDossierVRTAvant12_0_0& AStocke, TypeActeurDossier& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetElementDossier_Base = TNetXiBrvType<TypeElementDossier, TypeNetElementDossier>;
class TNetElementDossier : public TNetElementDossier_Base {
    TLX_CLASS(TNetElementDossier, TNetElementDossier_Base)
public:
    using TNetElementDossier_Base::TNetElementDossier_Base;
    void StockeVersArticle(const TypeNetElementDossier& AStocke, TypeElementDossier& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeElementDossier& AArticle, TypeNetElementDossier& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetElementDossierVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeElementDossier, TypeNetElementDossierVRTAvantBrivel>;
class TNetElementDossierVRTAvantBrivel : public TNetElementDossierVRTAvantBrivel_Base {
    TLX_CLASS(TNetElementDossierVRTAvantBrivel, TNetElementDossierVRTAvantBrivel_Base)
public:
    using TNetElementDossierVRTAvantBrivel_Base::TNetElementDossierVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetElementDossierVRTAvantBrivel& AStocke, TypeElementDossier& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// The predefined objects: the letter-sending and the two absenteeism reports always, the
// nineteen examples in an empty table.
class TGestionnaireArticlesInitiauxObjetDossier : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxObjetDossier, TGestionnaireArticlesInitiauxBrivel)
public:
    TGestionnaireArticlesInitiauxObjetDossier(TBaseXi* ABaseXi, bool ARenommerEnvoiCourrier)
        : TGestionnaireArticlesInitiauxBrivel(ABaseXi), FRenommerEnvoiCourrier(ARenommerEnvoiCourrier) {}
    void Preparer(bool ARechercheSeule) override;
    void CreerSiVide(uint32_t ANombreArticlesAvant) override;

private:
    bool FRenommerEnvoiCourrier;
};

// The example places and actors, in an empty table.
class TGestionnaireArticlesInitiauxLieuDossier : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxLieuDossier, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void CreerSiVide(uint32_t ANombreArticlesAvant) override;
};

class TGestionnaireArticlesInitiauxActeurDossier : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxActeurDossier, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void CreerSiVide(uint32_t ANombreArticlesAvant) override;
};

// After a base before 22 is read: every file's category renumbered from the older order.
class TConvertisseurTypeGenreCategoriePourDossierBRVAvant22 : public TObjetInterfacable,
                                                              public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurTypeGenreCategoriePourDossierBRVAvant22, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    static constexpr const char16_t* Nom = u"C_Cvt_TypeGenreDossierPourDossierBRVAvant22";
    explicit TConvertisseurTypeGenreCategoriePourDossierBRVAvant22(TBaseXi* ABaseXi)
        : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    TBaseXi* FBaseXi;
};

class TInstanciateurDossier {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurObjetDossier {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurLieuDossier {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurActeurDossier {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurElementDossier {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
