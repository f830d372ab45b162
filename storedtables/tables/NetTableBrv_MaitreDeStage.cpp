#include "storedtables/tables/NetTableBrv_MaitreDeStage.h"

#include "data/persistence/NetBase.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "storedtables/pattern/LoginsLecture.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_FonctionEntreprise.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"

TLX_CLASS_IMPL(TNetMaitreDeStage)
TLX_CLASS_IMPL(TNetMaitreDeStageVRTAvant22_0_0)
TLX_CLASS_IMPL(TNetMaitreDeStageVRTAvantBrivel)
TLX_CLASS_IMPL(TNetMaitreDeStageVRTAvant12_0_0)

namespace {

template <class T>
uint32_t LireMaitreDeStage(TNetXi* ANet, uint32_t AIdent, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, AObligatoire, AErreur);
}
template <class T>
uint32_t EcrireMaitreDeStage(TNetXi* ANet, uint32_t ANumero, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, AObligatoire, AErreur);
}

// The fields the layouts from 20 on share with today's.
template <class S>
void MaitreDeStageDepuis20VersArticle(TNetXi* ANet, const S& AStocke, TypeMaitreDeStage& AArticle, uint8_t AAction,
                                      ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.Prenoms = AStocke.Prenoms;
    AArticle.DestinataireLettre = AStocke.DestinataireLettre;
    AArticle.DestinataireBulletin = AStocke.DestinataireBulletin;
    AArticle.NumeroAuthentifiant = LireMaitreDeStage<TXiAuthentifiant>(ANet, AStocke.IdentAuthentifiant, true, AErreur);
    AArticle.NumeroAuthentifiantENT =
        LireMaitreDeStage<TXiAuthentifiant>(ANet, AStocke.IdentAuthentifiantENT, true, AErreur);
    AArticle.NumeroAuthentifiantCAS =
        LireMaitreDeStage<TXiAuthentifiant>(ANet, AStocke.IdentAuthentifiantCAS, false, AErreur);
    AArticle.NumeroCivilite = LireMaitreDeStage<TXiCivilite>(ANet, AStocke.IdentCivilite, false, AErreur);
    AArticle.NumeroCoordonnees = LireMaitreDeStage<TXiCoordonnees>(ANet, AStocke.IdentCoordonnees, false, AErreur);
    AArticle.NumeroEntreprise = LireMaitreDeStage<TXiEntreprise>(ANet, AStocke.IdentEntreprise, true, AErreur);
    AArticle.NumeroFonctionEntreprise =
        LireMaitreDeStage<TXiFonctionEntreprise>(ANet, AStocke.IdentFonctionEntreprise, false, AErreur);
    if (AAction == 0) AArticle.EstExtrait = true;
}

bool LoginVide(const TypeLoginChiffre& ALogin) {
    try {
        return ALogin.EnChaine().empty();
    } catch (const Exception&) {
        return true;
    }
}
bool MotDePasseVide(const TypeMotDePasseChiffre& AMotDePasse) {
    try {
        return AMotDePasse.EnChaine().empty();
    } catch (const Exception&) {
        return true;
    }
}

// What reading an older contact makes: its address row and its logins. The logins and
// passwords stay enciphered; nothing of them is traced.
class TLectureMaitreDeStageAncien {
public:
    explicit TLectureMaitreDeStageAncien(TNetXi* ANet) : FNet(ANet) {
        auto* base = BaseXiBrvDe(ANet->BaseXi());
        FRequetes = base ? base->RequetesAuthentifiantMaitreDeStage() : nullptr;
        FLogins = TableDeBase<TXiAuthentifiant>(ANet);
    }

    // None when the e-mail, both parts of the mobile, the fax and the fixed phone are empty; 0
    // when the row cannot be made.
    uint32_t Coordonnees(const String& AEmail, const TypeTelephonePortable& APortable, bool ASMS,
                         const String& AFixe, bool AEmailAutorise, const String& AFax) {
        auto* coordonnees = TableDeBase<TXiCoordonnees>(FNet);
        if (!coordonnees || (AEmail.empty() && APortable.Indicatif.empty() && APortable.Numero.empty() &&
                             AFax.empty() && AFixe.empty()))
            return 0;
        try {
            TypeCoordonnees c{};
            coordonnees->RemplirArticleDefaut(c);
            c.Email = AEmail;
            c.TelephonePortable = APortable;
            c.SMSAutorise = ASMS;
            c.TelephoneFixe = AFixe;
            c.EmailAutorise = AEmailAutorise;
            c.AutreTelephone = AFax;
            return coordonnees->CreerArticle(c);
        } catch (const Exception&) {
            return 0;
        }
    }

    // The own login from the older enciphered forms (compared ignoring case and accents); none
    // when both are empty, nor when another row holds that login (the login is not computed
    // again).
    uint32_t Login(const TypeMaitreDeStage& AArticle, const TypeLoginChiffreV1& ALogin,
                   const TypeMotDePasseChiffreV1& AMotDePasse, bool AMasquerMDP) {
        TypeLoginChiffre login(ALogin);
        TypeMotDePasseChiffre motDePasse(AMotDePasse);
        login.FModeComparaison = 3;
        motDePasse.FModeComparaison = 3;
        if (LoginVide(login) && MotDePasseVide(motDePasse)) return 0;
        return CreerLoginLu(FRequetes, FLogins, AArticle.Nom, AArticle.Prenoms, GAut_Brivel, AMasquerMDP, login,
                            motDePasse, TypeLoginLuPris::Refuser);
    }
    // A new web-space login computed for the contact's names.
    uint32_t LoginENT(const TypeMaitreDeStage& AArticle) {
        return CreerLoginDePersonne(FRequetes, FLogins, GAut_ENT, AArticle.Nom, AArticle.Prenoms);
    }
    // The single sign-on login; none when empty or held by another row.
    uint32_t LoginCAS(const TypeMaitreDeStage& AArticle, const TypeLoginChiffreV1& ALogin) {
        TypeLoginChiffre login(ALogin);
        login.FModeComparaison = 3;
        if (LoginVide(login)) return 0;
        return CreerLoginLu(FRequetes, FLogins, AArticle.Nom, AArticle.Prenoms, GAut_CAS, false, login, {},
                            TypeLoginLuPris::Refuser);
    }

private:
    TNetXi* FNet;
    TRequetesAuthentifiant* FRequetes = nullptr;
    TXiAuthentifiant* FLogins = nullptr;
};

// What both older layouts of the marks product make once the texts are known.
template <class S>
void MaitreDeStageAncienVersArticle(TNetXi* ANet, const S& AStocke, const String& AEmail,
                                    const TypeTelephonePortable& APortable, bool ASMS, const String& AFixe,
                                    const String& AFax, TypeMaitreDeStage& AArticle, uint8_t AAction,
                                    ComPtr<IResultat>& AErreur) {
    AArticle.DestinataireBulletin = AStocke.DestinataireBulletin;
    AArticle.EstResponsableEntreprise = false;
    AArticle.EstMaitreDeStage = true;
    AArticle.NumeroEntreprise = LireMaitreDeStage<TXiEntreprise>(ANet, AStocke.IdentEntreprise, true, AErreur);
    TLectureMaitreDeStageAncien lecture(ANet);
    AArticle.NumeroCoordonnees = lecture.Coordonnees(AEmail, APortable, ASMS, AFixe, AStocke.EmailAutorise, AFax);
    AArticle.NumeroAuthentifiant = lecture.Login(AArticle, AStocke.Login, AStocke.MotDePasse, AStocke.MasquerMDP);
    AArticle.NumeroAuthentifiantENT = lecture.LoginENT(AArticle);
    AArticle.NumeroAuthentifiantCAS = lecture.LoginCAS(AArticle, AStocke.LoginCAS);
    if (AAction == 0) AArticle.EstExtrait = true;
}

} // namespace

void TNetMaitreDeStage::StockeVersArticle(const TypeNetMaitreDeStage& AStocke, TypeMaitreDeStage& AArticle,
                                          uint8_t AAction, ComPtr<IResultat>& AErreur) {
    MaitreDeStageDepuis20VersArticle(Net(), AStocke, AArticle, AAction, AErreur);
    AArticle.EstResponsableEntreprise = AStocke.EstResponsableEntreprise;
    AArticle.EstMaitreDeStage = AStocke.EstMaitreDeStage;
}

void TNetMaitreDeStage::ArticleVersStocke(const TypeMaitreDeStage& AArticle, TypeNetMaitreDeStage& AStocke, uint8_t,
                                          uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetMaitreDeStage{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.Prenoms = AArticle.Prenoms;
    AStocke.DestinataireLettre = AArticle.DestinataireLettre;
    AStocke.DestinataireBulletin = AArticle.DestinataireBulletin;
    AStocke.EstResponsableEntreprise = AArticle.EstResponsableEntreprise;
    AStocke.EstMaitreDeStage = AArticle.EstMaitreDeStage;
    AStocke.IdentAuthentifiant = EcrireMaitreDeStage<TXiAuthentifiant>(Net(), AArticle.NumeroAuthentifiant, true, AErreur);
    AStocke.IdentAuthentifiantENT =
        EcrireMaitreDeStage<TXiAuthentifiant>(Net(), AArticle.NumeroAuthentifiantENT, true, AErreur);
    AStocke.IdentAuthentifiantCAS =
        EcrireMaitreDeStage<TXiAuthentifiant>(Net(), AArticle.NumeroAuthentifiantCAS, false, AErreur);
    AStocke.IdentCivilite = EcrireMaitreDeStage<TXiCivilite>(Net(), AArticle.NumeroCivilite, false, AErreur);
    AStocke.IdentCoordonnees = EcrireMaitreDeStage<TXiCoordonnees>(Net(), AArticle.NumeroCoordonnees, false, AErreur);
    AStocke.IdentEntreprise = EcrireMaitreDeStage<TXiEntreprise>(Net(), AArticle.NumeroEntreprise, true, AErreur);
    AStocke.IdentFonctionEntreprise =
        EcrireMaitreDeStage<TXiFonctionEntreprise>(Net(), AArticle.NumeroFonctionEntreprise, false, AErreur);
}

void TNetMaitreDeStageVRTAvant22_0_0::StockeVersArticle(const TypeNetMaitreDeStageVRTAvant22_0_0& AStocke,
                                                        TypeMaitreDeStage& AArticle, uint8_t AAction,
                                                        ComPtr<IResultat>& AErreur) {
    MaitreDeStageDepuis20VersArticle(Net(), AStocke, AArticle, AAction, AErreur);
    AArticle.EstResponsableEntreprise = false;
    AArticle.EstMaitreDeStage = true;
}

void TNetMaitreDeStageVRTAvantBrivel::StockeVersArticle(const TypeNetMaitreDeStageVRTAvantBrivel& AStocke,
                                                        TypeMaitreDeStage& AArticle, uint8_t AAction,
                                                        ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.Prenoms = AStocke.Prenoms;
    AArticle.NumeroCivilite = LireMaitreDeStage<TXiCivilite>(Net(), AStocke.IdentCivilite, false, AErreur);
    AArticle.NumeroFonctionEntreprise =
        LireMaitreDeStage<TXiFonctionEntreprise>(Net(), AStocke.IdentFonctionEntreprise, false, AErreur);
    AArticle.DestinataireLettre = false;
    MaitreDeStageAncienVersArticle(Net(), AStocke, AStocke.EMail,
                                   {AStocke.TelephonePortable.Indicatif, AStocke.TelephonePortable.Numero},
                                   AStocke.SMSAutorise, AStocke.TelephoneFixe, AStocke.NumeroFax, AArticle, AAction,
                                   AErreur);
}

void TNetMaitreDeStageVRTAvant12_0_0::StockeVersArticle(const TypeNetMaitreDeStageVRTAvant12_0_0& AStocke,
                                                        TypeMaitreDeStage& AArticle, uint8_t AAction,
                                                        ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.Prenoms = TexteStocke(AStocke.Prenoms);
    // A civility of blank name is no civility: the row keeps its own.
    auto* civilites = TableDeBase<TXiCivilite>(Net());
    const uint32_t civilite = LireMaitreDeStage<TXiCivilite>(Net(), AStocke.IdentCivilite, false, AErreur);
    if (civilites && civilite != 0 && civilites->ANomRenseigne(civilite)) AArticle.NumeroCivilite = civilite;
    AArticle.NumeroFonctionEntreprise = LireMaitreDeStage<TXiFonctionEntreprise>(
        Net(), TranslaterLecture(Net(), u"FonctionVrtAvantBrivel", AStocke.IdentFonction), false, AErreur);
    AArticle.DestinataireLettre = true;
    MaitreDeStageAncienVersArticle(Net(), AStocke, TexteStocke(AStocke.EMail),
                                   {TexteStocke(AStocke.TelephonePortable.Indicatif),
                                    TexteStocke(AStocke.TelephonePortable.Numero)},
                                   true, TexteStocke(AStocke.TelephoneFixe), TexteStocke(AStocke.NumeroFax), AArticle,
                                   AAction, AErreur);
}

TNetXi* TInstanciateurMaitreDeStage::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetMaitreDeStage::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetMaitreDeStageVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetMaitreDeStageVRTAvantBrivel::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {22}))
        classe = &TNetMaitreDeStageVRTAvant22_0_0::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiMaitreDeStage>(), u"MAITREDESTAGE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
