#pragma once
// Tables of the marks product's older bases that are read only to hand their rows to the readers
// of later tables of the same file: the staff functions, the places (birth towns of pupils) and
// the free-text comments of orientation. Their rows go to temporary tables, added to the base
// when the reader is registered and never written.
//
//   "FONCTION"             VRTAvant12_0_0  (from 9 up to below 12) Ident u32 | Nom short 30 |
//                                          Modifiable bool | GenrePersonnel u8 | GenreFonction u8
//                          each function becomes a staff function (its kind and origin from its
//                          name), a company function, or for inspectors nothing; the translator
//                          "FonctionVrtAvantBrivel" gives the new ident ($FFFFFFFF for inspectors)
//   "LIEUVRTAVANTBRIVEL"   VRTAvant12_0_0  (below 12) Ident u32 | IdentDepartement u32 |
//                                          IdentPays u32 | Libelle short 30 | CodeCommuneInsee short 5
//                          VrtAvantBrivel  (12 up to below 20) the same with strings
//   "COMMENTAIREORIENTATIONVRTAVANTBRIVEL" (below 20) Ident u32 | Libelle short 255 | IdentEleve u32
//   "INFOSAGENT"           any product from 9 up to below 12 (776 bytes) Ident u32 | Adresse1..4 short
//                          32 | CodePostal short 10 | Ville short 32 | IdentPays u32 | NumTelFixe short 20 |
//                          NumTelPort (Indicatif, Numero short 20) | SMSAutorise bool | Email short 60 |
//                          EMailAutorise bool | ExpediteursAutorises u8 set | Login, LoginCAS older
//                          logins | MotDePasseInternet older password | MasquerMDPInternet bool
//                          kept in a temporary table for the agents; each makes an address
//                          ("InfosAgentEnCoordonnees")
//   "AGENT"                any product below 12 (121 bytes) Ident, IdentCivilite u32 | Nom short 30 |
//                          Prenoms short 16 | IdentFonction, IdentInfosAgent, IdentUtilisateur u32 |
//                          AutoriseSanction bool | IdentAutorisation u32
//                          an agent of an inspectors' function becomes an inspector
//                          ("AgentVrtEnInspecteurPedagogique"), any other a staff member
//                          ("AgentVrtEnPersonnel"), each with its own login and its details' address
//   "INFOSPROFESSEUR"      VRTAvant12_0_0  (below 12, 1736 bytes) Ident u32 | Login older login (68) |
//                          MotDePasseInternet older password (28) | MasquerMDPInternet bool |
//                          Adresse1..4 short 32 | CodePostal short 10 | Ville short 32 | NumeroPays u32
//                          (not used) | NumTelFixe short 20 | NumTelPort (Indicatif, Numero short 20) |
//                          SMSAutorise bool | NUMEN short 16 | ParametresInternet short 255 |
//                          LoginENT, LoginCAS (not used) older logins | EMails 3 x (EMail short 60 |
//                          ExpediteursAutorises u8 set) | ConsultationCDTAutorisee bool |
//                          CodeProfesseur short 30 | DateDerniereModificationMotDePasse,
//                          DateDerniereTentativeAuthentification date | TentativeConnexionCompteAvecEchec
//                          11 x u16
//                          each becomes the logins and address of a teacher, kept in the temporary
//                          teacher-information table for the older teachers' reader (a login taken
//                          is replaced by "1RAZ" and random characters)
//   "TEXTE"                VrtAvant1200    (below 12) Ident u32 | Chaine s
//   "ETABLISSEMENTACCUEIL" Avant12_0_0     (below 12, any product) Ident u32 | Code short 8 |
//                                          Nom short 30 | Departement short 2 | Ville short 20 |
//                                          IdentZone u32
//   "ETABLISSEMENTVRTAVANTBRIVEL" (below 12, any product) Ident u32 | Code short 8 |
//                                          Sigle short 6 | Nom short 30 | Lieu short 30
//
// The two establishment tables become establishments of the directory: the one of that national
// code (else, without code, the first of that name in the same town) gains its use (host or
// pupils'), or one is made; the translators "SuppressionEtablissementAccueilAvantBrivel" and
// "SuppressionEtablissementEleveAvantBrivel" give the later readers its ident. Town and department
// come from the labels through the converter "VilleDepartementAvantBrivel"; without it the
// establishment has none and is looked for by its code only.
//
// The pupils of those bases name their birth place by ident (VilleEtPaysDeLieu gives its country
// and a town found by label and department, made when missing); their orientation items name a
// comment by ident (CommentaireOrientationVrtAvantBrivel gives its label); a dozen tables of
// those bases before 12 (lesson books, medical files and visits, competence elements, web items
// and replies, internships, offers, follow-ups, tutors' links, pupils' pillar links) name their
// long texts by ident (LireTexteVrtAvant1200 gives the text).

#include "foundation/crypto/LoginChiffre.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/conversion/ConvertisseurVilleDepartement.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "storedtables/tables/NetTableBrv_Famille.h"
#include "storedtables/tables/NetTableBrv_ProfesseurAncien.h"
#include "tables/pattern/TablePattern.h"

#include <map>

class TBaseXi;
class TXiDepartement;
class TXiPays;

// Staff functions ---------------------------------------------------------------------------------

inline constexpr const char16_t* STranslationFonctionVrtAvantBrivel = u"FonctionVrtAvantBrivel";
// What the translator gives for a function of inspectors (they become inspectors, no function).
inline constexpr uint32_t cFonctionInspecteurVrtAvantBrivel = 0xFFFFFFFF;

// Whose function it was, and its kind (stored as bytes: a value beyond the kinds is no kind).
enum TypeGenrePersonnelAvantBrivel : uint8_t { TP_PersonnelEtablissement, TP_IPR, TP_Entreprise };
enum TypeGenreFonctionAvantBrivel : uint8_t { FCT_Aucune, FCT_Direction, FCT_VieScolaire, FCT_Encadrement, FCT_Autre };

struct TypeFonctionVrtAvant12_0_0 {
    uint32_t Ident;
    String Nom;
};
TLX_RECORD(TypeFonctionVrtAvant12_0_0, Ident, Nom)

// Holds nothing: every row read is converted and dropped.
class TXiFonctionVrtAvant12_0_0 : public TXiClientServeur<TypeFonctionVrtAvant12_0_0> {
    TLX_CLASS(TXiFonctionVrtAvant12_0_0, TXiClientServeur<TypeFonctionVrtAvant12_0_0>)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiFonctionVrtAvant12_0_0; }
};

struct TypeNetFonctionVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte30 Nom;
    bool Modifiable;
    uint8_t GenrePersonnel; // TypeGenrePersonnelAvantBrivel
    uint8_t GenreFonction;  // TypeGenreFonctionAvantBrivel
};
TLX_RECORD(TypeNetFonctionVRTAvant12_0_0, Ident, Nom, Modifiable, GenrePersonnel, GenreFonction)

using TNetFonctionVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeFonctionVrtAvant12_0_0, TypeNetFonctionVRTAvant12_0_0>;

class TNetFonctionVRTAvant12_0_0 : public TNetFonctionVRTAvant12_0_0_Base {
    TLX_CLASS(TNetFonctionVRTAvant12_0_0, TNetFonctionVRTAvant12_0_0_Base)
public:
    using TNetFonctionVRTAvant12_0_0_Base::TNetFonctionVRTAvant12_0_0_Base;
    // A function that cannot be made is dropped without a word (its agents get no function).
    void StockeVersArticle(const TypeNetFonctionVRTAvant12_0_0& AStocke, TypeFonctionVrtAvant12_0_0& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurFonctionVrtAvantBrivel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Places -------------------------------------------------------------------------------------------

struct TypeLieu {
    uint32_t Ident;
    uint32_t NumeroDepartement; // 0 for none
    uint32_t NumeroPays;        // 0 for none
    String CodeCommuneInsee;
    String Libelle;
};
TLX_RECORD(TypeLieu, Ident, NumeroDepartement, NumeroPays, CodeCommuneInsee, Libelle)

class TXiLieu : public TXiClientServeur<TypeLieu> {
    TLX_CLASS(TXiLieu, TXiClientServeur<TypeLieu>)
public:
    TXiLieu();
    TXiClientServeur_* CreerTableVide() const override { return new TXiLieu; }
    void Vider() override;

    // The country and town of the place of that stored ident: the town of the base of the
    // place's label and department, made when there is none (a refused creation gives 0); each
    // place's town is looked for once. Nothing is changed for an unknown place, but the town is
    // then 0.
    void VilleEtPaysDeLieu(uint32_t AIdentLieu, TBaseXi* ABase, uint32_t& ANumeroPays, uint32_t& ANumeroVille);

    TIndexComparaison<TypeLieu>* IndexLibelle;

private:
    std::map<uint32_t, uint32_t> FVillesDesLieux; // place number -> town number
};

struct TypeNetLieuVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentDepartement;
    uint32_t IdentPays;
    TypeChaineCourte30 Libelle;
    TypeChaineCourte5 CodeCommuneInsee;
};
TLX_RECORD(TypeNetLieuVRTAvant12_0_0, Ident, IdentDepartement, IdentPays, Libelle, CodeCommuneInsee)

struct TypeNetLieuVrtAvantBrivel {
    uint32_t Ident;
    uint32_t IdentDepartement;
    uint32_t IdentPays;
    String Libelle;
    String CodeCommuneInsee;
};
TLX_RECORD(TypeNetLieuVrtAvantBrivel, Ident, IdentDepartement, IdentPays, Libelle, CodeCommuneInsee)

using TNetLieuVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeLieu, TypeNetLieuVRTAvant12_0_0>;
using TNetLieuVrtAvantBrivel_Base = TNetXiBrvTypeAncien<TypeLieu, TypeNetLieuVrtAvantBrivel>;

class TNetLieuVRTAvant12_0_0 : public TNetLieuVRTAvant12_0_0_Base {
    TLX_CLASS(TNetLieuVRTAvant12_0_0, TNetLieuVRTAvant12_0_0_Base)
public:
    using TNetLieuVRTAvant12_0_0_Base::TNetLieuVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetLieuVRTAvant12_0_0& AStocke, TypeLieu& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetLieuVrtAvantBrivel : public TNetLieuVrtAvantBrivel_Base {
    TLX_CLASS(TNetLieuVrtAvantBrivel, TNetLieuVrtAvantBrivel_Base)
public:
    using TNetLieuVrtAvantBrivel_Base::TNetLieuVrtAvantBrivel_Base;
    void StockeVersArticle(const TypeNetLieuVrtAvantBrivel& AStocke, TypeLieu& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurLieuVrtAvantBrivel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Orientation comments --------------------------------------------------------------------------

struct TypeCommentaireOrientationVrtAvantBrivel {
    uint32_t Ident;
    String Libelle;
    uint32_t NumeroEleve;
};
TLX_RECORD(TypeCommentaireOrientationVrtAvantBrivel, Ident, Libelle, NumeroEleve)

class TXiCommentaireOrientationVrtAvantBrivel : public TXiClientServeur<TypeCommentaireOrientationVrtAvantBrivel> {
    TLX_CLASS(TXiCommentaireOrientationVrtAvantBrivel, TXiClientServeur<TypeCommentaireOrientationVrtAvantBrivel>)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiCommentaireOrientationVrtAvantBrivel; }
};

struct TypeNetCommentaireOrientationVrtAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte255 Libelle;
    uint32_t IdentEleve;
};
TLX_RECORD(TypeNetCommentaireOrientationVrtAvantBrivel, Ident, Libelle, IdentEleve)

using TNetCommentaireOrientationVrtAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeCommentaireOrientationVrtAvantBrivel, TypeNetCommentaireOrientationVrtAvantBrivel>;

class TNetCommentaireOrientationVrtAvantBrivel : public TNetCommentaireOrientationVrtAvantBrivel_Base {
    TLX_CLASS(TNetCommentaireOrientationVrtAvantBrivel, TNetCommentaireOrientationVrtAvantBrivel_Base)
public:
    using TNetCommentaireOrientationVrtAvantBrivel_Base::TNetCommentaireOrientationVrtAvantBrivel_Base;
    void StockeVersArticle(const TypeNetCommentaireOrientationVrtAvantBrivel& AStocke,
                           TypeCommentaireOrientationVrtAvantBrivel& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurCommentaireOrientationVrtAvantBrivel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// The label of the comment of that stored ident; empty for 0, an unknown ident or a base without
// the comments (an unknown ident is reported in AErreur).
String CommentaireOrientationVrtAvantBrivel(TNetXi* ANetTable, uint32_t AIdent, ComPtr<IResultat>& AErreur);

// Texts of bases before 12 ----------------------------------------------------------------------

struct TypeTexteVrtAvant1200 {
    uint32_t Ident;
    String Chaine;
};
TLX_RECORD(TypeTexteVrtAvant1200, Ident, Chaine)

class TXiTexteVrtAvant1200 : public TXiClientServeur<TypeTexteVrtAvant1200> {
    TLX_CLASS(TXiTexteVrtAvant1200, TXiClientServeur<TypeTexteVrtAvant1200>)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiTexteVrtAvant1200; }
};

struct TypeNetTexteVrtAvant1200 {
    uint32_t Ident;
    String Chaine;
};
TLX_RECORD(TypeNetTexteVrtAvant1200, Ident, Chaine)

using TNetTexteVrtAvant1200_Base = TNetXiBrvTypeAncien<TypeTexteVrtAvant1200, TypeNetTexteVrtAvant1200>;

class TNetTexteVrtAvant1200 : public TNetTexteVrtAvant1200_Base {
    TLX_CLASS(TNetTexteVrtAvant1200, TNetTexteVrtAvant1200_Base)
public:
    using TNetTexteVrtAvant1200_Base::TNetTexteVrtAvant1200_Base;
    void StockeVersArticle(const TypeNetTexteVrtAvant1200& AStocke, TypeTexteVrtAvant1200& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurTexteVrtAvant1200 {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// The text of that stored ident; empty for 0, an unknown ident (reported in AErreur) or a base
// without the texts.
String LireTexteVrtAvant1200(TNetXi* ANetTable, uint32_t AIdent, ComPtr<IResultat>& AErreur);

// Establishments of bases before 12 ---------------------------------------------------------------

inline constexpr const char16_t* STranslationEtablissementAccueilAvantBrivel =
    u"SuppressionEtablissementAccueilAvantBrivel";
inline constexpr const char16_t* STranslationEtablissementEleveAvantBrivel = u"SuppressionEtablissementEleveAvantBrivel";
// Holds nothing: every establishment read is converted and dropped.
struct TypeEtablissementAncienVrt {
    uint32_t Ident;
};
TLX_RECORD(TypeEtablissementAncienVrt, Ident)

class TXiEtablissementAccueilAvant12_0_0 : public TXiClientServeur<TypeEtablissementAncienVrt> {
    TLX_CLASS(TXiEtablissementAccueilAvant12_0_0, TXiClientServeur<TypeEtablissementAncienVrt>)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiEtablissementAccueilAvant12_0_0; }
};

class TXiEtablissementVrtAvantBrivel : public TXiClientServeur<TypeEtablissementAncienVrt> {
    TLX_CLASS(TXiEtablissementVrtAvantBrivel, TXiClientServeur<TypeEtablissementAncienVrt>)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiEtablissementVrtAvantBrivel; }
};

struct TypeNetEtablissementAccueilAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte8 Code; // national establishment code
    TypeChaineCourte30 Nom;
    TypeChaineCourte2 Departement; // department code
    TypeChaineCourte20 Ville;      // town label
    uint32_t IdentZone;
};
TLX_RECORD(TypeNetEtablissementAccueilAvant12_0_0, Ident, Code, Nom, Departement, Ville, IdentZone)

struct TypeNetEtablissementVrtAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte8 Code;
    TypeChaineCourte6 Sigle;
    TypeChaineCourte30 Nom;
    TypeChaineCourte30 Lieu; // town label
};
TLX_RECORD(TypeNetEtablissementVrtAvantBrivel, Ident, Code, Sigle, Nom, Lieu)

using TNetEtablissementAccueilAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeEtablissementAncienVrt, TypeNetEtablissementAccueilAvant12_0_0>;
using TNetEtablissementVrtAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeEtablissementAncienVrt, TypeNetEtablissementVrtAvantBrivel>;

class TNetEtablissementAccueilAvant12_0_0 : public TNetEtablissementAccueilAvant12_0_0_Base {
    TLX_CLASS(TNetEtablissementAccueilAvant12_0_0, TNetEtablissementAccueilAvant12_0_0_Base)
public:
    using TNetEtablissementAccueilAvant12_0_0_Base::TNetEtablissementAccueilAvant12_0_0_Base;
    // A refused creation or change is the article's error.
    void StockeVersArticle(const TypeNetEtablissementAccueilAvant12_0_0& AStocke, TypeEtablissementAncienVrt& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetEtablissementVrtAvantBrivel : public TNetEtablissementVrtAvantBrivel_Base {
    TLX_CLASS(TNetEtablissementVrtAvantBrivel, TNetEtablissementVrtAvantBrivel_Base)
public:
    using TNetEtablissementVrtAvantBrivel_Base::TNetEtablissementVrtAvantBrivel_Base;
    void StockeVersArticle(const TypeNetEtablissementVrtAvantBrivel& AStocke, TypeEtablissementAncienVrt& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurEtablissementAccueil {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurEtablissementVrtAvantBrivel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Teachers' details ---------------------------------------------------------------------------------

// Whom a teacher accepted e-mail from (bits of ExpediteursAutorises).
enum TypeExpediteurMailInfosProfesseurVrtAvantBrivel : uint8_t {
    MAIL_FROM_Etablissement,
    MAIL_FROM_ParentsDEleve,
    MAIL_FROM_Eleve,
    MAIL_FROM_MaitreDeStage,
    MAIL_FROM_Professeur
};

struct TypeNetEMailInfosProfesseurAvant12_0_0 {
    TypeChaineCourte60 EMail;
    uint8_t ExpediteursAutorises; // set of TypeExpediteurMailInfosProfesseurVrtAvantBrivel
};
TLX_RECORD(TypeNetEMailInfosProfesseurAvant12_0_0, EMail, ExpediteursAutorises)

struct TypeNetInfosProfesseurAvant12_0_0 {
    uint32_t Ident;
    TypeLoginChiffreV1 Login;
    TypeMotDePasseChiffreV1 MotDePasseInternet;
    bool MasquerMDPInternet;
    TypeChaineCourte32 Adresse1;
    TypeChaineCourte32 Adresse2;
    TypeChaineCourte32 Adresse3;
    TypeChaineCourte32 Adresse4;
    TypeChaineCourte10 CodePostal;
    TypeChaineCourte32 Ville;
    uint32_t NumeroPays; // not used
    TypeChaineCourte20 NumTelFixe;
    TypeNetTelephonePortableAvant12 NumTelPort;
    bool SMSAutorise;
    TypeChaineCourte16 NUMEN;
    TypeChaineCourte255 ParametresInternet;
    TypeLoginChiffreV1 LoginENT;
    TypeLoginChiffreV1 LoginCAS; // not used
    TypeNetEMailInfosProfesseurAvant12_0_0 EMail0; // the only one used
    TypeNetEMailInfosProfesseurAvant12_0_0 EMail1;
    TypeNetEMailInfosProfesseurAvant12_0_0 EMail2;
    bool ConsultationCDTAutorisee;
    TypeChaineCourte30 CodeProfesseur;
    TDateTime DateDerniereModificationMotDePasse;
    TDateTime DateDerniereTentativeAuthentification;
    TypeTentativesConnexion TentativeConnexionCompteAvecEchec;
};
TLX_RECORD(TypeNetInfosProfesseurAvant12_0_0, Ident, Login, MotDePasseInternet, MasquerMDPInternet, Adresse1, Adresse2,
           Adresse3, Adresse4, CodePostal, Ville, NumeroPays, NumTelFixe, NumTelPort, SMSAutorise, NUMEN,
           ParametresInternet, LoginENT, LoginCAS, EMail0, EMail1, EMail2, ConsultationCDTAutorisee, CodeProfesseur,
           DateDerniereModificationMotDePasse, DateDerniereTentativeAuthentification,
           TentativeConnexionCompteAvecEchec)

using TNetInfosProfesseurVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeInfosProfesseurVrtAvantBrivel, TypeNetInfosProfesseurAvant12_0_0>;

class TNetInfosProfesseurVRTAvant12_0_0 : public TNetInfosProfesseurVRTAvant12_0_0_Base {
    TLX_CLASS(TNetInfosProfesseurVRTAvant12_0_0, TNetInfosProfesseurVRTAvant12_0_0_Base)
public:
    using TNetInfosProfesseurVRTAvant12_0_0_Base::TNetInfosProfesseurVRTAvant12_0_0_Base;
    // A login or address that cannot be made is reported; the row is kept with 0 in its place.
    void StockeVersArticle(const TypeNetInfosProfesseurAvant12_0_0& AStocke, TypeInfosProfesseurVrtAvantBrivel& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurInfosProfesseurVrtAvantBrivel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Agents ------------------------------------------------------------------------------------------

inline constexpr const char16_t* STranslationInfosAgentEnCoordonnees = u"InfosAgentEnCoordonnees";
inline constexpr const char16_t* STranslationAgentVrtEnInspecteurPedagogique = u"AgentVrtEnInspecteurPedagogique";
inline constexpr const char16_t* STranslationAgentVrtEnPersonnel = u"AgentVrtEnPersonnel";

// An agent's details as read, for the agents' reader (the older logins copied unchanged).
struct TypeInfosAgentAvantBrivel {
    uint32_t Ident;
    String Adresse1;
    String Adresse2;
    String Adresse3;
    String Adresse4;
    String CodePostal;
    String Ville;
    uint32_t NumeroPays;
    String NumTelFixe;
    TypeTelephonePortable NumTelPort;
    bool SMSAutorise;
    String Email;
    bool EmailAutorise;
    uint8_t ExpediteursAutorises; // set of TypeExpediteurMailInfosProfesseurVrtAvantBrivel
    TypeLoginChiffreV1 Login;
    TypeLoginChiffreV1 LoginCAS;
    TypeMotDePasseChiffreV1 MotDePasseInternet;
    bool MasquerMDPInternet;
};
TLX_RECORD(TypeInfosAgentAvantBrivel, Ident, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville, NumeroPays,
           NumTelFixe, NumTelPort, SMSAutorise, Email, EmailAutorise, ExpediteursAutorises, Login, LoginCAS,
           MotDePasseInternet, MasquerMDPInternet)

class TXiInfosAgentAvantBrivel : public TXiClientServeur<TypeInfosAgentAvantBrivel> {
    TLX_CLASS(TXiInfosAgentAvantBrivel, TXiClientServeur<TypeInfosAgentAvantBrivel>)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiInfosAgentAvantBrivel; }
};

struct TypeNetInfosAgentAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte32 Adresse1;
    TypeChaineCourte32 Adresse2;
    TypeChaineCourte32 Adresse3;
    TypeChaineCourte32 Adresse4;
    TypeChaineCourte10 CodePostal;
    TypeChaineCourte32 Ville;
    uint32_t IdentPays;
    TypeChaineCourte20 NumTelFixe;
    TypeNetTelephonePortableAvant12 NumTelPort;
    bool SMSAutorise;
    TypeChaineCourte60 Email;
    bool EMailAutorise;
    uint8_t ExpediteursAutorises;
    TypeLoginChiffreV1 Login;
    TypeLoginChiffreV1 LoginCAS; // not used
    TypeMotDePasseChiffreV1 MotDePasseInternet;
    bool MasquerMDPInternet;
};
TLX_RECORD(TypeNetInfosAgentAvant12_0_0, Ident, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville, IdentPays,
           NumTelFixe, NumTelPort, SMSAutorise, Email, EMailAutorise, ExpediteursAutorises, Login, LoginCAS,
           MotDePasseInternet, MasquerMDPInternet)

using TNetInfosAgentVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeInfosAgentAvantBrivel, TypeNetInfosAgentAvant12_0_0>;

class TNetInfosAgentVRTAvant12_0_0 : public TNetInfosAgentVRTAvant12_0_0_Base {
    TLX_CLASS(TNetInfosAgentVRTAvant12_0_0, TNetInfosAgentVRTAvant12_0_0_Base)
public:
    using TNetInfosAgentVRTAvant12_0_0_Base::TNetInfosAgentVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetInfosAgentAvant12_0_0& AStocke, TypeInfosAgentAvantBrivel& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurInfosAgentAvantBrivel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

struct TypeAgentAvantBrivel {
    uint32_t Ident;
};
TLX_RECORD(TypeAgentAvantBrivel, Ident)

// Holds nothing: every agent read is converted and dropped.
class TXiAgentAvantBrivel : public TXiClientServeur<TypeAgentAvantBrivel> {
    TLX_CLASS(TXiAgentAvantBrivel, TXiClientServeur<TypeAgentAvantBrivel>)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiAgentAvantBrivel; }
};

struct TypeNetAgentVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentCivilite;
    TypeChaineCourte30 Nom;
    TypeChaineCourte16 Prenoms;
    uint32_t IdentFonction;    // an old function
    uint32_t IdentInfosAgent;  // its details
    uint32_t IdentUtilisateur; // not used
    bool AutoriseSanction;
    uint32_t IdentAutorisation; // not used
};
TLX_RECORD(TypeNetAgentVRTAvant12_0_0, Ident, IdentCivilite, Nom, Prenoms, IdentFonction, IdentInfosAgent,
           IdentUtilisateur, AutoriseSanction, IdentAutorisation)

using TNetAgentVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeAgentAvantBrivel, TypeNetAgentVRTAvant12_0_0>;

class TNetAgentVRTAvant12_0_0 : public TNetAgentVRTAvant12_0_0_Base {
    TLX_CLASS(TNetAgentVRTAvant12_0_0, TNetAgentVRTAvant12_0_0_Base)
public:
    using TNetAgentVRTAvant12_0_0_Base::TNetAgentVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetAgentVRTAvant12_0_0& AStocke, TypeAgentAvantBrivel& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurAgentAvantBrivel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
