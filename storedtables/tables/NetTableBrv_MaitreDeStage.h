#pragma once
// The stored contacts of companies, who supervise internships or head their company
// ("MAITREDESTAGE").
//
//   current         Ident | Nom | Prenoms | DestinataireLettre | DestinataireBulletin |
//                   EstResponsableEntreprise | EstMaitreDeStage | IdentAuthentifiant |
//                   IdentAuthentifiantENT | IdentAuthentifiantCAS | IdentCivilite | IdentCoordonnees |
//                   IdentEntreprise | IdentFonctionEntreprise
//   VRTAvant22_0_0  the same without the two roles: every contact supervises, none heads
//   VRTAvantBrivel  the phones, e-mail, login, password and single sign-on login kept inside the
//                   contact; reading makes the address row and the login rows (the enciphered
//                   login and password go to the logins table as they are, never in clear), and
//                   a web-space login computed by the supervisors' login queries
//   VRTAvant12_0_0  the same in short strings
//
// The older layouts are the marks product's only; other products read today's from 20 on.

#include "foundation/crypto/LoginChiffre.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "storedtables/tables/NetTableBrv_Famille.h" // the stored mobile phones
#include "tables/internships/TableBrv_MaitreDeStage.h"

struct TypeNetMaitreDeStage {
    uint32_t Ident;
    String Nom;
    String Prenoms;
    bool DestinataireLettre;
    bool DestinataireBulletin;
    bool EstResponsableEntreprise;
    bool EstMaitreDeStage;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantCAS;
    uint32_t IdentCivilite;
    uint32_t IdentCoordonnees;
    uint32_t IdentEntreprise;
    uint32_t IdentFonctionEntreprise;
};
TLX_RECORD(TypeNetMaitreDeStage, Ident, Nom, Prenoms, DestinataireLettre, DestinataireBulletin,
           EstResponsableEntreprise, EstMaitreDeStage, IdentAuthentifiant, IdentAuthentifiantENT,
           IdentAuthentifiantCAS, IdentCivilite, IdentCoordonnees, IdentEntreprise, IdentFonctionEntreprise)

struct TypeNetMaitreDeStageVRTAvant22_0_0 {
    uint32_t Ident;
    String Nom;
    String Prenoms;
    bool DestinataireLettre;
    bool DestinataireBulletin;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantCAS;
    uint32_t IdentCivilite;
    uint32_t IdentCoordonnees;
    uint32_t IdentEntreprise;
    uint32_t IdentFonctionEntreprise;
};
TLX_RECORD(TypeNetMaitreDeStageVRTAvant22_0_0, Ident, Nom, Prenoms, DestinataireLettre, DestinataireBulletin,
           IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS, IdentCivilite, IdentCoordonnees,
           IdentEntreprise, IdentFonctionEntreprise)

struct TypeNetMaitreDeStageVRTAvantBrivel {
    uint32_t Ident;
    String Nom;
    String Prenoms;
    uint32_t IdentCivilite;
    uint32_t IdentFonctionEntreprise;
    String EMail;
    String TelephoneFixe;
    TypeNetTelephonePortable TelephonePortable;
    bool SMSAutorise;
    uint32_t IdentEntreprise;
    bool DestinataireCourrier;
    bool DestinataireBulletin;
    bool EmailAutorise;
    TypeMotDePasseChiffreV1 MotDePasse;
    bool MasquerMDP;
    TypeLoginChiffreV1 Login;
    TypeLoginChiffreV1 LoginCAS;
    String NumeroFax;
};
TLX_RECORD(TypeNetMaitreDeStageVRTAvantBrivel, Ident, Nom, Prenoms, IdentCivilite, IdentFonctionEntreprise, EMail,
           TelephoneFixe, TelephonePortable, SMSAutorise, IdentEntreprise, DestinataireCourrier,
           DestinataireBulletin, EmailAutorise, MotDePasse, MasquerMDP, Login, LoginCAS, NumeroFax)

struct TypeNetMaitreDeStageVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte25 Nom;
    TypeChaineCourte25 Prenoms;
    uint32_t IdentCivilite;
    uint32_t IdentFonction;
    TypeChaineCourte60 EMail;
    TypeChaineCourte20 TelephoneFixe;
    TypeNetTelephonePortableAvant12 TelephonePortable;
    bool SMSAutorise;
    uint32_t IdentEntreprise;
    bool DestinataireCourrier;
    bool DestinataireBulletin;
    bool EmailAutorise;
    TypeMotDePasseChiffreV1 MotDePasse;
    bool MasquerMDP;
    TypeLoginChiffreV1 Login;
    TypeLoginChiffreV1 LoginCAS;
    TypeChaineCourte20 NumeroFax;
};
TLX_RECORD(TypeNetMaitreDeStageVRTAvant12_0_0, Ident, Nom, Prenoms, IdentCivilite, IdentFonction, EMail,
           TelephoneFixe, TelephonePortable, SMSAutorise, IdentEntreprise, DestinataireCourrier,
           DestinataireBulletin, EmailAutorise, MotDePasse, MasquerMDP, Login, LoginCAS, NumeroFax)

using TNetMaitreDeStage_Base = TNetXiBrvType<TypeMaitreDeStage, TypeNetMaitreDeStage>;
class TNetMaitreDeStage : public TNetMaitreDeStage_Base {
    TLX_CLASS(TNetMaitreDeStage, TNetMaitreDeStage_Base)
public:
    using TNetMaitreDeStage_Base::TNetMaitreDeStage_Base;
    void StockeVersArticle(const TypeNetMaitreDeStage& AStocke, TypeMaitreDeStage& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeMaitreDeStage& AArticle, TypeNetMaitreDeStage& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

#define TLX_NET_MAITREDESTAGE_ANCIEN(Classe, Stocke)                                                         \
    using Classe##_Base = TNetXiBrvTypeAncien<TypeMaitreDeStage, Stocke>;                                     \
    class Classe : public Classe##_Base {                                                                     \
        TLX_CLASS(Classe, Classe##_Base)                                                                      \
    public:                                                                                                   \
        using Classe##_Base::Classe##_Base;                                                                   \
        void StockeVersArticle(const Stocke& AStocke, TypeMaitreDeStage& AArticle, uint8_t AAction,          \
                               ComPtr<IResultat>& AErreur) override;                                          \
    };

TLX_NET_MAITREDESTAGE_ANCIEN(TNetMaitreDeStageVRTAvant22_0_0, TypeNetMaitreDeStageVRTAvant22_0_0)
TLX_NET_MAITREDESTAGE_ANCIEN(TNetMaitreDeStageVRTAvantBrivel, TypeNetMaitreDeStageVRTAvantBrivel)
TLX_NET_MAITREDESTAGE_ANCIEN(TNetMaitreDeStageVRTAvant12_0_0, TypeNetMaitreDeStageVRTAvant12_0_0)

class TInstanciateurMaitreDeStage {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
