#include "users/ArticlesInitiauxUtilisateurs.h"

#include "foundation/crypto/Aleatoire.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/String.h"
#include "host/ApplicationServeurTlx.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/ConvertisseursDroits.h"
#include "users/ServicesBaseUtilisateurs.h"

using namespace articles_initiaux_utilisateurs;

TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxUTI)
TLX_CLASS_IMPL(TGestionnaireProfilsServeursInitiaux)
TLX_CLASS_IMPL(TGestionnaireProfilsServeursInitiauxMonoProfil)
TLX_CLASS_IMPL(TGestionnaireUtilisateursInitiaux)
TLX_CLASS_IMPL(TGestionnaireUtilisateursInitiauxTlx)
TLX_CLASS_IMPL(TGestionnaireGroupesUtilisateursInitiaux)
TLX_CLASS_IMPL(TGestionnaireGroupesUtilisateursInitiauxBRV)
TLX_CLASS_IMPL(TGestionnaireGroupesUtilisateursInitiauxTlx)
TLX_CLASS_IMPL(TGestionnaireAffectationsUtilisateursInitiaux)
TLX_CLASS_IMPL(TGestionnaireAffectationsUtilisateursInitiauxMonoProfil)
TLX_CLASS_IMPL(TGestionnaireAffectationsUtilisateursInitiauxTlx)
TLX_CLASS_IMPL(TInterventionsBaseUtilisateursBRV)
TLX_CLASS_IMPL(TInterventionsBaseUtilisateursTlx)

namespace articles_initiaux_utilisateurs {
ComPtr<IConversionDroitBUDeBRV> ConvertisseurDroits() {
    if (ComPtr<IConversionDroitBUDeBRV> c = ExtensionDe<IConversionDroitBUDeBRV>()) return c;
    return ComPtr<IConversionDroitBUDeBRV>(new TConvertisseurDroitBUDeBRV);
}
} // namespace articles_initiaux_utilisateurs

namespace {

template <class I>
ComPtr<I> ServiceArticlesInitiaux(TBaseXiUtilisateurs* ABase) {
    return ABase->GetService<I>();
}

// The guest's first password: 16 characters from the secure generator, kept on the base until
// the user-base manager writes it to a private file (never to the journal).
void DonnerMotDePasseInvite(TBaseXiUtilisateurs* ABase, uint32_t ANumero) {
    TXiUtilisateur* utilisateurs = ABase->Utilisateurs();
    TypeUtilisateur invite;
    if (!utilisateurs->LireUtilisateur(ANumero, invite)) return;
    String texte = ChaineAleatoire(16, false, true, true);
    invite.MotDePasse.DeChaine(texte);
    utilisateurs->ModifierArticle(ANumero, invite);
    std::fill(ABase->MotDePasseInviteInitial.begin(), ABase->MotDePasseInviteInitial.end(), u'\0');
    ABase->MotDePasseInviteInitial = std::move(texte);
}

} // namespace

// TGestionnaireArticlesInitiauxUTI ----------------------------------------------------------------------

TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI(TBaseXiUtilisateurs* ABase) : FBase(ABase) {
    if (!ABase) throw Exception(u"Base utilisateurs absente");
}

uint32_t TGestionnaireArticlesInitiauxUTI::ChercherOuCreerProfilServeur(bool ARechercheSeule, const String& ANom,
                                                                        const String& APort) {
    TypeProfilServeur cle;
    cle.Nom = ANom;
    uint32_t numero = FBase->Profils()->IndexNom->Chercher(cle);
    if (numero == 0 && !ARechercheSeule) {
        try {
            if (auto service = ServiceArticlesInitiaux<IServiceProfilServeur>(FBase)) service->Creer(ANom, APort, numero);
        } catch (const Exception&) {
            numero = 0;
        }
    }
    return numero;
}

uint32_t TGestionnaireArticlesInitiauxUTI::ChercherOuCreerUtilisateur(bool ARechercheSeule, TypeGenreUtilisateur AGenre,
                                                                      const String& ALogin, const String& ANom) {
    uint32_t numero = FBase->Utilisateurs()->ChercherParLoginTexte(ALogin);
    if (numero == 0 && !ARechercheSeule) {
        try {
            TypeLoginChiffre login;
            login.DeChaine(ALogin);
            if (auto service = ServiceArticlesInitiaux<IServiceUtilisateur>(FBase))
                service->Creer(String(), ANom, String(), login, AGenre, numero);
        } catch (const Exception&) {
            numero = 0;
        }
    }
    return numero;
}

uint32_t TGestionnaireArticlesInitiauxUTI::ChercherOuCreerGroupe(bool ARechercheSeule, TypeGenreAutorisation AAutorisation,
                                                                 const TBytes& ADroitsTlx, const TBytes& ADroits,
                                                                 const String& ANom) {
    uint32_t numero = 0;
    if (AAutorisation == GA_Admin) {
        TypeGroupeUtilisateurs cle;
        cle.Autorisations = GA_Admin;
        numero = FBase->Groupes()->IndexAutorisations->Chercher(cle);
    }
    if (numero == 0) numero = FBase->Groupes()->ChercherParNom(ANom);
    if (numero == 0 && !ARechercheSeule) {
        try {
            if (auto service = ServiceArticlesInitiaux<IServiceGroupeUtilisateurs>(FBase))
                service->Creer(AAutorisation, ANom, ADroits, ADroitsTlx, numero);
        } catch (const Exception&) {
            numero = 0;
        }
    }
    return numero;
}

uint32_t TGestionnaireArticlesInitiauxUTI::ChercherOuCreerAffectation(bool ARechercheSeule, uint32_t AProfil,
                                                                      uint32_t AGroupe, uint32_t AUtilisateur) {
    TypeAffectationUtilisateur affectation;
    uint32_t numero = FBase->Affectations()->LireAffectation(AUtilisateur, AProfil, affectation);
    if (numero == 0 && !ARechercheSeule) {
        try {
            if (auto service = ServiceArticlesInitiaux<IServiceAffectationUtilisateur>(FBase))
                service->Creer(AProfil, AUtilisateur, AGroupe, numero);
        } catch (const Exception&) {
            numero = 0;
        }
    }
    return numero;
}

uint32_t TGestionnaireArticlesInitiauxUTI::AffecterParNoms(bool ARechercheSeule, uint32_t AProfil,
                                                           const String& ANomGroupe, const String& APrenom,
                                                           const String& ANom) {
    const uint32_t groupe = FBase->Groupes()->ChercherParNom(ANomGroupe);
    TypeUtilisateur cle;
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    const uint32_t utilisateur = FBase->Utilisateurs()->IndexNomPrenom->Chercher(cle);
    if (AProfil == 0 || groupe == 0 || utilisateur == 0 || !FBase->Profils()->Existe(AProfil)) return 0;
    return ChercherOuCreerAffectation(ARechercheSeule, AProfil, groupe, utilisateur);
}

// The managers -------------------------------------------------------------------------------------------

void TGestionnaireProfilsServeursInitiauxMonoProfil::Creer(bool ARechercheSeule) {
    Base()->Profils()->NumeroProfilCourant = ChercherOuCreerProfilServeur(ARechercheSeule, SProfil, SPort);
}

void TGestionnaireUtilisateursInitiaux::Creer(bool ARechercheSeule) {
    TXiUtilisateur* utilisateurs = Base()->Utilisateurs();
    utilisateurs->NumeroSuperUtilisateur = ChercherOuCreerUtilisateur(ARechercheSeule, GU_SuperUtilisateur, u"SPR", SSuperviseur);
    if (utilisateurs->NumeroSuperUtilisateur) utilisateurs->AjouterArticleInitial(utilisateurs->NumeroSuperUtilisateur);
    const bool existait = utilisateurs->ChercherParLoginTexte(u"INV") != 0;
    utilisateurs->NumeroInvite = ChercherOuCreerUtilisateur(ARechercheSeule, GU_Invite, u"INV", SInvite);
    if (utilisateurs->NumeroInvite) {
        utilisateurs->AjouterArticleInitial(utilisateurs->NumeroInvite);
        if (!existait) DonnerMotDePasseInvite(Base(), utilisateurs->NumeroInvite);
    }
}

void TGestionnaireGroupesUtilisateursInitiaux::Creer(bool ARechercheSeule) {
    TXiGroupeUtilisateurs* groupes = Base()->Groupes();
    groupes->NumeroSuperGroupe = ChercherOuCreerGroupe(ARechercheSeule, GA_Admin, DroitsTlxParDefaut(GA_Admin),
                                                       DroitsParDefaut(GA_Admin), SAdministration);
    if (groupes->NumeroSuperGroupe) groupes->AjouterArticleInitial(groupes->NumeroSuperGroupe);
}

TBytes TGestionnaireGroupesUtilisateursInitiauxBRV::DroitsParDefaut(TypeGenreAutorisation AAutorisation) {
    TBytes droits;
    ConvertisseurDroits()->DroitsParDefaut(PVQ_VARENTA, AAutorisation, droits);
    return droits;
}

TBytes TGestionnaireGroupesUtilisateursInitiauxBRV::DroitsTlxParDefaut(TypeGenreAutorisation AAutorisation) {
    TBytes droits;
    ConvertisseurDroits()->DroitsParDefaut(PVQ_TLX, AAutorisation, droits);
    return droits;
}

void TGestionnaireGroupesUtilisateursInitiauxTlx::CreerSiVide(uint32_t ANombreAvant) {
    TBaseXiUtilisateurs* base = Base();
    if (ANombreAvant != 0 || base->ModeBase() != 1) return;
    ComPtr<IServiceGroupeUtilisateurs> service = ServiceArticlesInitiaux<IServiceGroupeUtilisateurs>(base);
    if (!service) return;
    ComPtr<IConversionDroitBUDeBRV> convertisseur = ConvertisseurDroits();
    uint32_t crees[2] = {};
    const struct {
        TypeGenreAutorisation Autorisation;
        const TChaineRessource* Nom;
    } kGroupes[2] = {{GA_Modif, &RS_NomGroupeModification}, {GA_Consult, &RS_NomGroupeConsultation}};
    for (int i = 0; i < 2; ++i) {
        const String nom = LoadResString(*kGroupes[i].Nom);
        TBytes droits, droitsTlx;
        convertisseur->DroitsParDefautDeGroupe(PVQ_VARENTA, kGroupes[i].Autorisation, droits, nom);
        convertisseur->DroitsParDefautDeGroupe(PVQ_TLX, kGroupes[i].Autorisation, droitsTlx, nom);
        crees[i] = ChercherOuCreerGroupe(false, kGroupes[i].Autorisation, droitsTlx, droits, nom);
    }
    for (uint32_t groupe : {crees[0], crees[1], base->Groupes()->NumeroSuperGroupe}) {
        if (groupe == 0) continue;
        try {
            service->ModifierOptionsDeconnexionAutomatique(groupe, true, int32_t(DelaiDeconnexionAuto));
        } catch (const Exception&) {
        }
    }
}

void TGestionnaireAffectationsUtilisateursInitiauxMonoProfil::Creer(bool ARechercheSeule) {
    const uint32_t profil = Base()->Profils()->NumeroProfilCourant;
    AffecterParNoms(ARechercheSeule, profil, SAdministration, String(), SSuperviseur);
    AffecterParNoms(ARechercheSeule, profil, SAdministration, String(), SInvite);
}

// The interventions ----------------------------------------------------------------------------------------

void TInterventionsBaseUtilisateursBRV::InitialiserDroitsGroupeAdministrateur(IInfosNetBase*,
                                                                              TypeGroupeUtilisateurs& AGroupe) {
    ComPtr<IConversionDroitBUDeBRV> convertisseur = ConvertisseurDroits();
    convertisseur->DroitsParDefaut(PVQ_VARENTA, GA_Admin, AGroupe.Droits);
    convertisseur->DroitsParDefaut(PVQ_TLX, GA_Admin, AGroupe.DroitsTlx);
}

void TInterventionsBaseUtilisateursBRV::ConvertirDroitsGroupe(IInfosNetBase* ASourceVersion,
                                                              TypeGroupeUtilisateurs& AGroupe) {
    const TypeVersion version = ASourceVersion ? ASourceVersion->GetVersionEcriture() : TypeVersion();
    ComPtr<IConversionDroitBUDeBRV> convertisseur = ConvertisseurDroits();
    const bool avecDroits = !AGroupe.Droits.empty();
    if (AGroupe.DroitsTlx.empty()) {
        convertisseur->DroitsParDefaut(PVQ_TLX, AGroupe.Autorisations, AGroupe.DroitsTlx);
        if (avecDroits) convertisseur->ConvertirDroits(PVQ_VARENTA, version, AGroupe.Droits, AGroupe);
        return;
    }
    if (avecDroits) convertisseur->ConvertirDroits(PVQ_VARENTA, version, AGroupe.Droits, AGroupe);
    else convertisseur->DroitsParDefaut(PVQ_VARENTA, AGroupe.Autorisations, AGroupe.Droits);
    convertisseur->ConvertirDroits(PVQ_TLX, version, AGroupe.DroitsTlx, AGroupe);
}

void TInterventionsBaseUtilisateursBRV::ConvertirProfilServeur(const TypeVersion& AVersion, TypeProfilServeur& AProfil) {
    if (AVersion < TypeVersion({2}) && AnsiSameText(AProfil.Nom, u"Bidon")) AProfil.Nom = SProfil;
}

void TInterventionsBaseUtilisateursBRV::ApresLectureBase(const TypeVersion& AVersion) {
    if (!(AVersion < TypeVersion({2})) || !BaseXi()) return;
    TBaseXiUtilisateurs* base = BaseXi();
    for (const char16_t* login : {u"ENT", u"SSO"}) {
        const uint32_t utilisateur = base->Utilisateurs()->ChercherParLoginTexte(login);
        if (utilisateur == 0) continue;
        for (uint32_t a : base->Affectations()->AffectationsDeUtilisateur(utilisateur)) base->Affectations()->Retirer(a);
        base->Utilisateurs()->Retirer(utilisateur);
    }
}
