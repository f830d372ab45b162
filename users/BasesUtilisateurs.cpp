#include "users/BasesUtilisateurs.h"

#include "users/AccesBaseUtilisateurs.h"
#include "users/TablesUtilisateurs.h"

#include <exception>
#include <memory>

TLX_CLASS_IMPL(TInfoUtilisateurLogue)
TLX_CLASS_IMPL(TBaseUtilisateur)
TLX_CLASS_IMPL(TBaseUtilisateurDApplication)
TLX_CLASS_IMPL(TBaseUtilisateurDeBase)
TLX_CLASS_IMPL(TBaseUtilisateurDeBaseServeurTlx)
TLX_CLASS_IMPL(TBasesUtilisateurs)

namespace {

std::unique_ptr<TBasesUtilisateurs> g_basesUtilisateurs;
TInfoUtilisateurLogue* g_infoParDefautApplication = nullptr;
std::unique_ptr<TInfoUtilisateurLogue> g_infoParDefautRegistre;

int32_t IndexBaseUtilisateurBorne(int32_t AIndex) {
    return AIndex < 0 || AIndex > TBasesUtilisateurs::IndexApplication ? TBasesUtilisateurs::IndexApplication : AIndex;
}

} // namespace

TypeInfosLoginUtilisateur InfosLoginParDefaut(TypeInfosLoginDefaut AGenre) {
    TypeInfosLoginUtilisateur infos;
    infos.ConnexionLocale = AGenre != ILD_SuperUtilisateurAilleurs;
    infos.Login.DeChaine(AGenre == ILD_Personne ? u"" : u"SPR");
    infos.MotDePasse.DeChaine(u"");
    infos.LoginEtendu.DeChaine(u"");
    infos.MotDePasseEtendu.DeChaine(u"");
    return infos;
}

// Logged-user information --------------------------------------------------------------------------

TInfoUtilisateurLogue::TInfoUtilisateurLogue(TBaseUtilisateur*, const TypeInfosLoginUtilisateur& AInfos)
    : TObjetInterfacable(false), FInfos(AInfos) {}

TInfoUtilisateurLogue::TInfoUtilisateurLogue(TBaseUtilisateur*, TypeInfosLoginDefaut AGenre)
    : TObjetInterfacable(false), FInfos(InfosLoginParDefaut(AGenre)) {}

bool TInfoUtilisateurLogue::Attacher(TBaseUtilisateur* ABase) {
    if (ABase->FInfo != this) delete ABase->FInfo;
    FIndexBase = ABase->Index();
    ABase->FInfo = this;
    return true;
}

void TInfoUtilisateurLogue::BasculerConsultation(bool ARetablir) {
    if (!ARetablir && FInfos.ConnexionObtenue != AutoriseConsult) {
        FStatutMemorise = FInfos.ConnexionObtenue;
        FInfos.ConnexionObtenue = AutoriseConsult;
    } else if (ARetablir && FInfos.ConnexionObtenue == AutoriseConsult) {
        FInfos.ConnexionObtenue = FStatutMemorise;
    }
}

const TypeLoginChiffre& TInfoUtilisateurLogue::LoginEffectif() const {
    return FInfos.NumeroProfesseur != 0 ? FInfos.LoginEtendu : FInfos.Login;
}

bool TInfoUtilisateurLogue::EstConnecte() const {
    if (FInfos.ConnexionObtenue == NonAutorise) return false;
    try {
        return !LoginEffectif().EnChaine().empty();
    } catch (const std::exception&) {
        return false;
    }
}

bool TInfoUtilisateurLogue::EstSPR() const {
    try {
        return LoginEffectif().MemeValeurQue(StringView(u"SPR"));
    } catch (const std::exception&) {
        return false;
    }
}

bool TInfoUtilisateurLogue::GroupeSurProfil(uint32_t AProfil, TypeGroupeUtilisateurs& AGroupe) const {
    if (!EstConnecte()) return false;
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
    if (!utilisateurs || !affectations) return false;
    const uint32_t utilisateur = utilisateurs->ChercherParLogin(FInfos.Login);
    return utilisateur != 0 && affectations->LireGroupeDeUtilisateurSurProfil(utilisateur, AProfil, AGroupe) != 0;
}

// User bases -----------------------------------------------------------------------------------------

TBaseUtilisateur::TBaseUtilisateur(int32_t AIndex) : TObjetInterfacable(false), FIndex(AIndex) {}

TBaseUtilisateur::~TBaseUtilisateur() {
    delete FInfo;
    FInfo = nullptr;
    TBasesUtilisateurs::Enlever(FIndex);
}

TInfoUtilisateurLogue* TBaseUtilisateur::LoginDirect() {
    return TBasesUtilisateurs::InfoParDefaut();
}

TInfoUtilisateurLogue* TBaseUtilisateur::LoginDialog(bool, const String&, bool) {
    return TBasesUtilisateurs::InfoParDefaut();
}

TInfoUtilisateurLogue* TBaseUtilisateur::LoginLocal(const String&) {
    return TBasesUtilisateurs::InfoParDefaut();
}

TInfoUtilisateurLogue* TBaseUtilisateur::GetInfoUtilisateurLogue() const {
    return FInfo ? FInfo : TBasesUtilisateurs::InfoParDefaut();
}

TypeStatutConnection TBaseUtilisateur::StatutLoginLocal(const TypeLoginChiffre& ALogin, bool AConsultation,
                                                        const String&) const {
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    if (!utilisateurs || utilisateurs->ChercherParLogin(ALogin) == 0) return NonAutorise;
    return AConsultation ? AutoriseConsult : AutoriseModif;
}

TInfoUtilisateurLogue* TBaseUtilisateur::CreerInfoLogue(TClasseInfoUtilisateurLogue AClasse,
                                                        TypeInfosLoginDefaut AGenre, TBaseUtilisateur* ABase,
                                                        TypeStatutConnection AStatut) {
    TypeInfosLoginUtilisateur infos = InfosLoginParDefaut(AGenre);
    infos.ConnexionObtenue = AStatut;
    TInfoUtilisateurLogue* info = AClasse->FDepuisInfos(ABase, infos);
    if (ABase) info->Attacher(ABase);
    return info;
}

TBaseUtilisateurDApplication::TBaseUtilisateurDApplication(TClasseInfoUtilisateurLogue AClasseInfo)
    : TBaseUtilisateur(TBasesUtilisateurs::IndexApplication) {
    TBasesUtilisateurs::SetInfoParDefaut(AClasseInfo->FDepuisGenre(nullptr, ILD_Personne));
    TBasesUtilisateurs::Ajouter(this);
}

TBaseUtilisateurDApplication::~TBaseUtilisateurDApplication() {
    TInfoUtilisateurLogue* defaut = g_infoParDefautApplication;
    TBasesUtilisateurs::SetInfoParDefaut(nullptr);
    delete defaut;
}

TBaseUtilisateurDeBase::TBaseUtilisateurDeBase(int32_t AIndex) : TBaseUtilisateur(AIndex) {
    TBasesUtilisateurs::Ajouter(this);
}

TBaseUtilisateurDeBaseServeurTlx::TBaseUtilisateurDeBaseServeurTlx(int32_t AIndex)
    : TBaseUtilisateurDeBase(AIndex), FInfosLogin(InfosLoginParDefaut(ILD_Personne)) {}

TInfoUtilisateurLogue* TBaseUtilisateurDeBaseServeurTlx::LoginLocal(const String& AStrMessage) {
    if (Index() != 0) return TBaseUtilisateurDeBase::LoginLocal(AStrMessage);
    TypeLoginChiffre spr;
    spr.DeChaine(u"SPR");
    const TypeStatutConnection statut = StatutLoginLocal(spr, false, AStrMessage);
    return CreerInfoLogue(&TInfoUtilisateurLogue::ClassInfo,
                          statut == NonAutorise ? ILD_Personne : ILD_SuperUtilisateurIci, this, statut);
}

// The registry ---------------------------------------------------------------------------------------

TBasesUtilisateurs& TBasesUtilisateurs::Instance() {
    if (!g_basesUtilisateurs) g_basesUtilisateurs = std::make_unique<TBasesUtilisateurs>();
    return *g_basesUtilisateurs;
}

TBasesUtilisateurs::~TBasesUtilisateurs() {
    for (TBaseUtilisateur*& base : FBases) {
        TBaseUtilisateur* b = base;
        base = nullptr;
        delete b;
    }
}

TInfoUtilisateurLogue* TBasesUtilisateurs::InfoParDefaut() {
    if (g_infoParDefautApplication) return g_infoParDefautApplication;
    if (!g_infoParDefautRegistre) g_infoParDefautRegistre.reset(new TInfoUtilisateurLogue(nullptr, ILD_Personne));
    return g_infoParDefautRegistre.get();
}

void TBasesUtilisateurs::SetInfoParDefaut(TInfoUtilisateurLogue* AInfo) {
    g_infoParDefautApplication = AInfo;
}

bool TBasesUtilisateurs::Ajouter(TBaseUtilisateur* ABase) {
    const int32_t index = ABase->Index();
    if (index < 0 || index > IndexApplication) return false;
    TBasesUtilisateurs& registre = Instance();
    if (TBaseUtilisateur* ancienne = registre.FBases[index]; ancienne && ancienne != ABase) delete ancienne;
    registre.FBases[index] = ABase;
    return index == IndexApplication;
}

void TBasesUtilisateurs::Enlever(int32_t AIndex) {
    if (AIndex < 0 || AIndex > IndexApplication || !g_basesUtilisateurs) return;
    TBaseUtilisateur*(&bases)[5] = g_basesUtilisateurs->FBases;
    if (!bases[AIndex]) return;
    if (AIndex != IndexApplication) {
        TBaseUtilisateur* relais = AIndex == 0 || !bases[0] ? bases[IndexApplication] : bases[0];
        (relais ? relais->GetInfoUtilisateurLogue() : InfoParDefaut())->MemoriserStatut();
    }
    bases[AIndex] = nullptr;
}

TBaseUtilisateur* TBasesUtilisateurs::GetBaseUtilisateurS(int32_t AIndex) {
    return Instance().FBases[IndexBaseUtilisateurBorne(AIndex)];
}

TInfoUtilisateurLogue* TBasesUtilisateurs::LoginDirectSPRAppli() {
    TBaseUtilisateur* base = GetBaseUtilisateurS(IndexApplication);
    return base ? base->LoginDirect() : InfoParDefaut();
}

TInfoUtilisateurLogue* TBasesUtilisateurs::LoginDialogSPR(bool AVerifMDPSeulement, const String& AStrMessage,
                                                          int32_t AIxBaseUtilisateur, bool ASilencieuxEtPasse) {
    TBaseUtilisateur* base = GetBaseUtilisateurS(AIxBaseUtilisateur);
    return base ? base->LoginDialog(AVerifMDPSeulement, AStrMessage, ASilencieuxEtPasse) : InfoParDefaut();
}

TInfoUtilisateurLogue* TBasesUtilisateurs::LoginLocalBase(int32_t AIBase, const String& AStrMessage) {
    TBaseUtilisateur* base = AIBase >= 0 && AIBase < IndexApplication ? GetBaseUtilisateurS(AIBase) : nullptr;
    return base ? base->LoginLocal(AStrMessage) : InfoParDefaut();
}

TInfoUtilisateurLogue* TBasesUtilisateurs::GetInfoUtilisateurLogue(int32_t AIndex) {
    TBaseUtilisateur* base = GetBaseUtilisateurS(AIndex);
    return base ? base->GetInfoUtilisateurLogue() : InfoParDefaut();
}

void TBasesUtilisateurs::GetLoginUtilisateur(int32_t AIndex, TypeLoginChiffre& ALogin) {
    GetInfoUtilisateurLogue(AIndex)->GetLogin(ALogin);
}

bool TBasesUtilisateurs::GetDeconnexionAutoUtilisateurConnecte(uint32_t ANumeroProfilServeur,
                                                               int32_t& ADelaiDeconnexion, int32_t AIndex) {
    TInfoUtilisateurLogue* info = GetInfoUtilisateurLogue(AIndex);
    TypeGroupeUtilisateurs groupe;
    if (info->EstProfesseur() || !info->GroupeSurProfil(ANumeroProfilServeur, groupe)) return false;
    ADelaiDeconnexion = groupe.DeconnexionAuto ? int32_t(groupe.DelaiDeconnexion) : 0;
    return true;
}

uint32_t TBasesUtilisateurs::UtilisateurSPR(TypeUtilisateur& AUtilisateur) {
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    if (!utilisateurs || !utilisateurs->LireUtilisateur(utilisateurs->NumeroSuperUtilisateur, AUtilisateur)) return 0;
    return utilisateurs->NumeroSuperUtilisateur;
}

uint32_t TBasesUtilisateurs::UtilisateurSPR() {
    TypeUtilisateur utilisateur;
    return UtilisateurSPR(utilisateur);
}

uint32_t TBasesUtilisateurs::UtilisateurInvite(TypeUtilisateur& AUtilisateur) {
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    if (!utilisateurs || !utilisateurs->LireUtilisateur(utilisateurs->NumeroInvite, AUtilisateur)) return 0;
    return utilisateurs->NumeroInvite;
}

uint32_t TBasesUtilisateurs::UtilisateurInvite() {
    TypeUtilisateur utilisateur;
    return UtilisateurInvite(utilisateur);
}

bool TBasesUtilisateurs::MotDePasseSPRNonVide() {
    TypeUtilisateur spr;
    if (UtilisateurSPR(spr) == 0) return false;
    try {
        return !spr.MotDePasse.EnChaine().empty();
    } catch (const std::exception&) {
        return false;
    }
}

bool TBasesUtilisateurs::MotDePasseSPRSuffisant(const TypeMotDePasseChiffre& AMotDePasse) {
    try {
        return AMotDePasse.EnChaine().size() >= LongueurMinMotDePasseSPR;
    } catch (const std::exception&) {
        return false;
    }
}

bool TBasesUtilisateurs::MotDePasseSPRConforme() {
    TypeUtilisateur spr;
    return UtilisateurSPR(spr) != 0 && MotDePasseSPRSuffisant(spr.MotDePasse);
}

bool TBasesUtilisateurs::ModifierMotDePasseUtilisateur(const TypeLoginChiffre& aLogin,
                                                       const TypeMotDePasseChiffre& ANouveauMotDePasse,
                                                       bool AForcerModification) {
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    const uint32_t numero = utilisateurs ? utilisateurs->ChercherParLogin(aLogin) : 0;
    return numero != 0 && ModifierMotDePasseUtilisateurVerifie(numero, ANouveauMotDePasse, AForcerModification);
}

bool TBasesUtilisateurs::GroupeUtilisateursEstSuperGroupe(const TypeGroupeUtilisateurs& AGroupe) {
    return AGroupe.Autorisations == GA_Admin;
}

void TBasesUtilisateurs::Liberer() {
    g_basesUtilisateurs.reset();
}
