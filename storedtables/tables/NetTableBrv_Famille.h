#pragma once
// The stored guardians and the lists their records use:
//
//   "RESPONSABLE"  TypeNetResponsable: Ident | Nom, Prenoms | IdentSituation, IdentCivilite,
//                    IdentProfession, IdPrv u32 | EstDelegue, DestinataireInfosGenerales |
//                    3 counts of children u32 | IdentAuthentifiant, IdentAuthentifiantENT,
//                    IdentAuthentifiantCAS, IdentCoordonnees, IdentRazeVer, IdentSconet u32;
//                  before 22 without IdentSconet, before 21 without IdentRazeVer; this
//                    product's 16 to 19 with a stored extraction flag (dropped); before 16 and
//                    the marks product's before 12 with the address, telephones and logins inside
//                    (an address row and login rows are made when read)
//   "CIVILITE"     Ident | OrigineCreation u32 | Nom; older: Ident | name sc20 (marks product
//                    before 12) or sc5 (this product before 16), the origin from the label
//   "LIENPARENTE", "PROFESSION", "SITUATION"
//                  Ident | LibelleLong | LibelleCourt | CodeSconet; older layouts in sc40, sc10,
//                    sc1 or sc2
//   "COORDONNEES"  Ident | Adresse1..4, CodePostal | IdentVille, IdentDepartement, IdentPays |
//                    AdressePrivee | TelephoneFixe | TelephonePortable (Indicatif, Numero) |
//                    SMSAutorise | AutreTelephone | EMail | EMailAutorise |
//                    CourrierPapierAutorise | SiteInternet
//
// Every guardian read from a section or created by a command is marked extracted. The four
// predefined civilities are found or made by the manager of initial articles (a base opened
// only for reading finds them).

#include "foundation/crypto/LoginChiffre.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Situation.h"

class TXiVille;

// RESPONSABLE ------------------------------------------------------------------------------------

#define TLX_MEMBRES_RESPONSABLE_DEBUT                                                                          \
    uint32_t Ident;                                                                                           \
    String Nom;                                                                                               \
    String Prenoms;                                                                                           \
    uint32_t IdentSituation;                                                                                  \
    uint32_t IdentCivilite;
#define TLX_MEMBRES_RESPONSABLE_MILIEU                                                                         \
    uint32_t IdentProfession;                                                                                 \
    uint32_t IdPrv;                                                                                           \
    bool EstDelegue;                                                                                          \
    bool DestinataireInfosGenerales;                                                                          \
    uint32_t NbEnfantsACharge;                                                                                \
    uint32_t NbEnfantsSecondDegre;                                                                            \
    uint32_t NbEnfantsEtablissement;                                                                          \
    uint32_t IdentAuthentifiant;                                                                              \
    uint32_t IdentAuthentifiantENT;                                                                           \
    uint32_t IdentAuthentifiantCAS;                                                                           \
    uint32_t IdentCoordonnees;
#define TLX_CHAMPS_RESPONSABLE_MILIEU                                                                          \
    IdentProfession, IdPrv, EstDelegue, DestinataireInfosGenerales, NbEnfantsACharge, NbEnfantsSecondDegre,    \
        NbEnfantsEtablissement, IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS, IdentCoordonnees

struct TypeNetResponsable {
    TLX_MEMBRES_RESPONSABLE_DEBUT
    TLX_MEMBRES_RESPONSABLE_MILIEU
    uint32_t IdentRazeVer;
    uint32_t IdentSconet;
};
TLX_RECORD(TypeNetResponsable, Ident, Nom, Prenoms, IdentSituation, IdentCivilite, TLX_CHAMPS_RESPONSABLE_MILIEU,
           IdentRazeVer, IdentSconet)

struct TypeNetResponsableAvant22 {
    TLX_MEMBRES_RESPONSABLE_DEBUT
    TLX_MEMBRES_RESPONSABLE_MILIEU
    uint32_t IdentRazeVer;
};
TLX_RECORD(TypeNetResponsableAvant22, Ident, Nom, Prenoms, IdentSituation, IdentCivilite,
           TLX_CHAMPS_RESPONSABLE_MILIEU, IdentRazeVer)

struct TypeNetResponsableAvant21 {
    TLX_MEMBRES_RESPONSABLE_DEBUT
    TLX_MEMBRES_RESPONSABLE_MILIEU
};
TLX_RECORD(TypeNetResponsableAvant21, Ident, Nom, Prenoms, IdentSituation, IdentCivilite,
           TLX_CHAMPS_RESPONSABLE_MILIEU)

struct TypeNetResponsableTlxAvant2000 {
    TLX_MEMBRES_RESPONSABLE_DEBUT
    uint32_t EstExtrait;
    TLX_MEMBRES_RESPONSABLE_MILIEU
};
TLX_RECORD(TypeNetResponsableTlxAvant2000, Ident, Nom, Prenoms, IdentSituation, IdentCivilite, EstExtrait,
           TLX_CHAMPS_RESPONSABLE_MILIEU)
#undef TLX_MEMBRES_RESPONSABLE_DEBUT
#undef TLX_MEMBRES_RESPONSABLE_MILIEU
#undef TLX_CHAMPS_RESPONSABLE_MILIEU

struct TypeNetResponsableTlxAvant1600 {
    uint32_t Ident;
    TypeChaineCourte20 Nom;
    TypeChaineCourte25 Prenoms;
    TypeChaineCourte32 Adresse1;
    TypeChaineCourte32 Adresse2;
    TypeChaineCourte32 Adresse3;
    TypeChaineCourte32 Adresse4;
    TypeChaineCourte5 CodePostal;
    uint32_t IdentVille;
    uint32_t IdentPays;
    TypeChaineCourte50 EMail;
    bool SeulResponsable;
    bool DestinataireBulletin;
    TypeMotDePasseChiffreV1 MotDePasse;
    TypeChaineCourte20 Telephone;
    TypeChaineCourte20 TelephonePortable;
    TypeChaineCourte20 AutreTelephone;
    uint32_t IdentCivilite;
    uint32_t IdentSituation;
    uint32_t IdentProfession;
    bool AvecSMS;
    int32_t NbEnfantsACharge;
    int32_t NbEnfantsACharge2ndDeg;
    bool EstDelegue;
    bool AdressePrivee;
    uint32_t IdPrv;
};
TLX_RECORD(TypeNetResponsableTlxAvant1600, Ident, Nom, Prenoms, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal,
           IdentVille, IdentPays, EMail, SeulResponsable, DestinataireBulletin, MotDePasse, Telephone,
           TelephonePortable, AutreTelephone, IdentCivilite, IdentSituation, IdentProfession, AvecSMS,
           NbEnfantsACharge, NbEnfantsACharge2ndDeg, EstDelegue, AdressePrivee, IdPrv)

struct TypeNetTelephonePortableAvant12 {
    TypeChaineCourte20 Indicatif;
    TypeChaineCourte20 Numero;
};
TLX_RECORD(TypeNetTelephonePortableAvant12, Indicatif, Numero)

struct TypeNetResponsableVrtAvant12 {
    uint32_t Ident;
    TypeChaineCourte25 Nom;
    TypeChaineCourte25 Prenoms;
    TypeChaineCourte32 Adresse1;
    TypeChaineCourte32 Adresse2;
    TypeChaineCourte32 Adresse3;
    TypeChaineCourte32 Adresse4;
    TypeChaineCourte10 CodePostal;
    TypeChaineCourte32 Ville;
    uint32_t IdentPays;
    TypeChaineCourte60 Email;
    bool EmailModifie;
    uint32_t IdentSituation;
    uint32_t IdentCivilite;
    TypeMotDePasseChiffreV1 MotDePasse;
    TypeChaineCourte20 TelephoneFixe;
    bool PortableModifie;
    TypeNetTelephonePortableAvant12 TelephonePortable;
    TypeChaineCourte20 TelephoneBureau;
    bool SMSAutorise;
    bool EmailAutorise;
    bool EmailProfAutorise;
    bool MasquerMDP;
    TypeLoginChiffreV1 Login;
    TypeLoginChiffreV1 LoginENT;
    TypeLoginChiffreV1 LoginCAS;
    uint32_t IdentProfession;
    uint32_t IdentSconet;
    bool AdressePrivee;
    uint32_t NbEnfantsACharge;
    uint32_t NbEnfantsSecondDegre;
    uint32_t NbEnfantsEtablissement;
};
TLX_RECORD(TypeNetResponsableVrtAvant12, Ident, Nom, Prenoms, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal,
           Ville, IdentPays, Email, EmailModifie, IdentSituation, IdentCivilite, MotDePasse, TelephoneFixe,
           PortableModifie, TelephonePortable, TelephoneBureau, SMSAutorise, EmailAutorise, EmailProfAutorise,
           MasquerMDP, Login, LoginENT, LoginCAS, IdentProfession, IdentSconet, AdressePrivee, NbEnfantsACharge,
           NbEnfantsSecondDegre, NbEnfantsEtablissement)

using TNetResponsable_Base = TNetXiBrvType<TypeResponsable, TypeNetResponsable>;
class TNetResponsable : public TNetResponsable_Base {
    TLX_CLASS(TNetResponsable, TNetResponsable_Base)
public:
    using TNetResponsable_Base::TNetResponsable_Base;
    void StockeVersArticle(const TypeNetResponsable& AStocke, TypeResponsable& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeResponsable& AArticle, TypeNetResponsable& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

#define TLX_NET_FAMILLE_ANCIEN(Classe, Article, Stocke)                                                       \
    using Classe##_Base = TNetXiBrvTypeAncien<Article, Stocke>;                                               \
    class Classe : public Classe##_Base {                                                                     \
        TLX_CLASS(Classe, Classe##_Base)                                                                      \
    public:                                                                                                   \
        using Classe##_Base::Classe##_Base;                                                                   \
        void StockeVersArticle(const Stocke& AStocke, Article& AArticle, uint8_t AAction,                    \
                               ComPtr<IResultat>& AErreur) override;                                          \
    };

TLX_NET_FAMILLE_ANCIEN(TNetResponsableAvant22, TypeResponsable, TypeNetResponsableAvant22)
TLX_NET_FAMILLE_ANCIEN(TNetResponsableAvant21, TypeResponsable, TypeNetResponsableAvant21)
TLX_NET_FAMILLE_ANCIEN(TNetResponsableTlxAvant2000, TypeResponsable, TypeNetResponsableTlxAvant2000)
TLX_NET_FAMILLE_ANCIEN(TNetResponsableTlxAvant1600, TypeResponsable, TypeNetResponsableTlxAvant1600)
TLX_NET_FAMILLE_ANCIEN(TNetResponsableVRTAvant12_0_0, TypeResponsable, TypeNetResponsableVrtAvant12)

class TInstanciateurResponsable {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// CIVILITE ---------------------------------------------------------------------------------------

struct TypeNetCivilite {
    uint32_t Ident;
    uint32_t OrigineCreation;
    String Nom;
};
TLX_RECORD(TypeNetCivilite, Ident, OrigineCreation, Nom)

struct TypeNetCiviliteVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte20 Nom;
};
TLX_RECORD(TypeNetCiviliteVRTAvant12_0_0, Ident, Nom)

struct TypeNetCiviliteTlxAvant1600 {
    uint32_t Ident;
    TypeChaineCourte5 Libelle;
};
TLX_RECORD(TypeNetCiviliteTlxAvant1600, Ident, Libelle)

using TNetCivilite_Base = TNetXiBrvType<TypeCivilite, TypeNetCivilite>;
class TNetCivilite : public TNetCivilite_Base {
    TLX_CLASS(TNetCivilite, TNetCivilite_Base)
public:
    using TNetCivilite_Base::TNetCivilite_Base;
    void StockeVersArticle(const TypeNetCivilite& AStocke, TypeCivilite& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeCivilite& AArticle, TypeNetCivilite& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

TLX_NET_FAMILLE_ANCIEN(TNetCiviliteVRTAvant12_0_0, TypeCivilite, TypeNetCiviliteVRTAvant12_0_0)
TLX_NET_FAMILLE_ANCIEN(TNetCiviliteTlxAvant1600, TypeCivilite, TypeNetCiviliteTlxAvant1600)

// The four predefined civilities, with the label of "M. et Mme" renewed (ARenommerCouple) for a
// base of this product before 16.
class TGestionnaireArticlesInitiauxCivilite : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxCivilite, TGestionnaireArticlesInitiauxBrivel)
public:
    TGestionnaireArticlesInitiauxCivilite(TBaseXi* ABaseXi, bool ARenommerCouple)
        : TGestionnaireArticlesInitiauxBrivel(ABaseXi), FRenommerCouple(ARenommerCouple) {}
    void Preparer(bool ARechercheSeule) override;

private:
    bool FRenommerCouple;
};

class TInstanciateurCivilite {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// LIENPARENTE, PROFESSION, SITUATION -------------------------------------------------------------

using TypeNetLienParente = TypeLienParente;
using TypeNetProfession = TypeProfession;
using TypeNetSituation = TypeSituation;

// The older layouts of the three lists: long and short labels, and the code in C characters.
template <uint16_t C>
struct TypeNetLibellesSconet_ {
    uint32_t Ident;
    TypeChaineCourte40 LibelleLong;
    TypeChaineCourte10 LibelleCourt;
    TypeChaineCourte<C> CodeSconet;
};
using TypeNetLienParenteBrvAvant2000 = TypeNetLibellesSconet_<1>;
using TypeNetProfessionBrvAvant2000 = TypeNetLibellesSconet_<2>;
using TypeNetProfessionTlxAvant1600 = TypeNetLibellesSconet_<2>; // its code is the administration's
using TypeNetSituationTlxAvant1600 = TypeNetLibellesSconet_<2>;
using TypeNetSituationVRTAvant12_0_0 = TypeNetLibellesSconet_<1>;
TLX_RECORD(TypeNetLibellesSconet_<1>, Ident, LibelleLong, LibelleCourt, CodeSconet)
TLX_RECORD(TypeNetLibellesSconet_<2>, Ident, LibelleLong, LibelleCourt, CodeSconet)

template <class TypeX>
class TNetListeFamille_ : public TNetXiBrvType<TypeX, TypeX> {
public:
    using TNetXiBrvType<TypeX, TypeX>::TNetXiBrvType;
    void StockeVersArticle(const TypeX& AStocke, TypeX& AArticle, uint8_t, ComPtr<IResultat>&) override {
        AArticle = AStocke;
    }
    void ArticleVersStocke(const TypeX& AArticle, TypeX& AStocke, uint8_t, uint32_t, ComPtr<IResultat>&) override {
        AStocke = AArticle;
    }
};

template <class TypeX, uint16_t C>
class TNetListeFamilleAncienne_ : public TNetXiBrvTypeAncien<TypeX, TypeNetLibellesSconet_<C>> {
public:
    using TNetXiBrvTypeAncien<TypeX, TypeNetLibellesSconet_<C>>::TNetXiBrvTypeAncien;
    void StockeVersArticle(const TypeNetLibellesSconet_<C>& AStocke, TypeX& AArticle, uint8_t,
                           ComPtr<IResultat>&) override {
        AArticle.Ident = AStocke.Ident;
        AArticle.LibelleLong = String(AStocke.LibelleLong.Vue());
        AArticle.LibelleCourt = String(AStocke.LibelleCourt.Vue());
        AArticle.CodeSconet = String(AStocke.CodeSconet.Vue());
    }
};

#define TLX_NET_LISTE_FAMILLE(Classe)                                                                         \
    class Classe : public Classe##_Base {                                                                     \
        TLX_CLASS(Classe, Classe##_Base)                                                                      \
    public:                                                                                                   \
        using Classe##_Base::Classe##_Base;                                                                   \
    };

using TNetLienParente_Base = TNetListeFamille_<TypeLienParente>;
TLX_NET_LISTE_FAMILLE(TNetLienParente)
using TNetProfession_Base = TNetListeFamille_<TypeProfession>;
TLX_NET_LISTE_FAMILLE(TNetProfession)
using TNetSituation_Base = TNetListeFamille_<TypeSituation>;
TLX_NET_LISTE_FAMILLE(TNetSituation)
using TNetLienParenteBrvAvant2000_Base = TNetListeFamilleAncienne_<TypeLienParente, 1>;
TLX_NET_LISTE_FAMILLE(TNetLienParenteBrvAvant2000)
using TNetProfessionBrvAvant2000_Base = TNetListeFamilleAncienne_<TypeProfession, 2>;
TLX_NET_LISTE_FAMILLE(TNetProfessionBrvAvant2000)
using TNetProfessionTlxAvant1600_Base = TNetListeFamilleAncienne_<TypeProfession, 2>;
TLX_NET_LISTE_FAMILLE(TNetProfessionTlxAvant1600)
using TNetSituationTlxAvant1600_Base = TNetListeFamilleAncienne_<TypeSituation, 2>;
TLX_NET_LISTE_FAMILLE(TNetSituationTlxAvant1600)
using TNetSituationVRTAvant12_0_0_Base = TNetListeFamilleAncienne_<TypeSituation, 1>;
TLX_NET_LISTE_FAMILLE(TNetSituationVRTAvant12_0_0)
#undef TLX_NET_LISTE_FAMILLE

class TInstanciateurLienParente {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurProfession {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurSituation {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// COORDONNEES ------------------------------------------------------------------------------------

struct TypeNetTelephonePortable {
    String Indicatif;
    String Numero;
};
TLX_RECORD(TypeNetTelephonePortable, Indicatif, Numero)

struct TypeNetCoordonnees {
    uint32_t Ident;
    String Adresse1;
    String Adresse2;
    String Adresse3;
    String Adresse4;
    String CodePostal;
    uint32_t IdentVille;
    uint32_t IdentDepartement;
    uint32_t IdentPays;
    bool AdressePrivee;
    String TelephoneFixe;
    TypeNetTelephonePortable TelephonePortable;
    bool SMSAutorise;
    String AutreTelephone;
    String EMail;
    bool EMailAutorise;
    bool CourrierPapierAutorise;
    String SiteInternet;
};
TLX_RECORD(TypeNetCoordonnees, Ident, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, IdentVille,
           IdentDepartement, IdentPays, AdressePrivee, TelephoneFixe, TelephonePortable, SMSAutorise, AutreTelephone,
           EMail, EMailAutorise, CourrierPapierAutorise, SiteInternet)

using TNetCoordonnees_Base = TNetXiBrvType<TypeCoordonnees, TypeNetCoordonnees>;
class TNetCoordonnees : public TNetCoordonnees_Base {
    TLX_CLASS(TNetCoordonnees, TNetCoordonnees_Base)
public:
    using TNetCoordonnees_Base::TNetCoordonnees_Base;
    void StockeVersArticle(const TypeNetCoordonnees& AStocke, TypeCoordonnees& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeCoordonnees& AArticle, TypeNetCoordonnees& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurCoordonnees {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
#undef TLX_NET_FAMILLE_ANCIEN
