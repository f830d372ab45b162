// The import of another user base into the server's.

#include "data/settings/FluxSerialisable.h"
#include "foundation/collections/TranslateurCle.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "server/userbase/ServicesUtilisateurs.h"
#include "transport/EvenementsPointAcces.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/NetBaseUtilisateurs.h"

#include <memory>

namespace {

// A detached pair, freed with its scope: the stored base leaves the user base first.
struct TCoupleImportUtilisateurs {
    ~TCoupleImportUtilisateurs() {
        if (NetBase) NetBase->SetBaseXi(nullptr);
        NetBase.reset();
        BaseXi.reset();
    }
    std::unique_ptr<TBaseXiUtilisateurs> BaseXi;
    std::unique_ptr<TNetBaseUtilisateurs> NetBase;
};

// The local number of a source article of a table, 0 when it has none.
uint32_t TraduireImport(const TTranslateurCle& ATranslateur, TClass ATable, uint32_t ANumero) {
    return ATranslateur.Translater(ATable, ANumero) ? ANumero : 0;
}

} // namespace

void TServiceImportBaseUtilisateurs::DeclarerProxies() {
    EnregistrerService(IServiceImportBaseUtilisateurs::Declaration(), {});
}

ComPtr<IResultat> TServiceImportBaseUtilisateurs::RecupererDonnees(
    TFluxSerialisable* AFluxBaseUtilisateurs, bool ACreer, bool AMettreAJour, uint32_t& ANbGroupesUtilisateursCrees,
    uint32_t& ANbGroupesUtilisateursModifies, uint32_t& ANbUtilisateursCrees, uint32_t& ANbUtilisateursModifies) {
    ANbGroupesUtilisateursCrees = ANbGroupesUtilisateursModifies = ANbUtilisateursCrees = ANbUtilisateursModifies = 0;
    ComPtr<IResultat> resultat(new TResultat);
    ComPtr<IGestionBaseUtilisateurs> gestion = GetGestionBaseUtilisateurs();
    if (!gestion || !AFluxBaseUtilisateurs) return resultat;
    TCoupleImportUtilisateurs source;
    gestion->CreerBaseDeTravail(source.BaseXi, source.NetBase);
    AFluxBaseUtilisateurs->SetPosition(0);
    {
        TBinaryFormatterWithSize formateur(TEncoding::UTF8(), true, AFluxBaseUtilisateurs, false);
        formateur.SetContexte(source.NetBase->Contexte());
        ComPtr<IResultat> lecture;
        source.NetBase->LireBaseDepuisStream(&formateur, nullptr, nullptr, lecture);
    }
    TBaseXiUtilisateurs* locale = Base();
    TBaseXiUtilisateurs* autre = source.BaseXi.get();
    // Source numbers to local numbers, per table class.
    TTranslateurCle translations;
    const TClass profils = autre->Profils()->ClassType();
    const TClass groupes = autre->Groupes()->ClassType();
    const TClass utilisateurs = autre->Utilisateurs()->ClassType();
    translations.AjouterTranslation(profils, autre->Profils()->NumeroProfilCourant,
                                    locale->Profils()->NumeroProfilCourant);

    ComPtr<IServiceGroupeUtilisateurs> serviceGroupes = Service<IServiceGroupeUtilisateurs>();
    ComPtr<IServiceUtilisateur> serviceUtilisateurs = Service<IServiceUtilisateur>();
    ComPtr<IServiceAffectationUtilisateur> serviceAffectations = Service<IServiceAffectationUtilisateur>();

    // Groups: by name.
    for (uint32_t n : *autre->Groupes()) {
        TypeGroupeUtilisateurs groupe;
        if (!autre->Groupes()->LireGroupeUtilisateurs(n, groupe)) continue;
        try {
            uint32_t local = locale->Groupes()->ChercherParNom(groupe.Nom);
            if (local == 0) {
                bool creer = ACreer;
                for (uint32_t u : autre->Affectations()->UtilisateursDuGroupeSurProfil(n, autre->Profils()->NumeroProfilCourant)) {
                    TypeUtilisateur membre;
                    if (!creer && autre->Utilisateurs()->LireUtilisateur(u, membre) &&
                        locale->Utilisateurs()->ChercherParLogin(membre.LoginUtilisateur) != 0)
                        creer = true;
                }
                if (!creer) continue;
                serviceGroupes->Creer(groupe.Autorisations, groupe.Nom, groupe.Droits, groupe.DroitsTlx, local);
                ++ANbGroupesUtilisateursCrees;
                TypeGroupeUtilisateurs ecrit = groupe;
                ecrit.Ident = locale->Groupes()->IdentDeNumero(local);
                locale->Groupes()->ModifierArticle(local, ecrit);
                translations.AjouterTranslation(groupes, n, local);
            } else if (AMettreAJour) {
                translations.AjouterTranslation(groupes, n, local);
                if (groupe.Autorisations == GA_Admin || locale->Groupes()->EstSuperGroupe(local)) continue;
                TypeGroupeUtilisateurs ecrit = groupe;
                ecrit.Ident = locale->Groupes()->IdentDeNumero(local);
                locale->Groupes()->ModifierArticle(local, ecrit);
                NotifiersChangementGroupesUtilisateurs().Notifier(GM_Modification, ecrit.Ident, locale->Groupes());
                ++ANbGroupesUtilisateursModifies;
            }
        } catch (const Exception&) {
        }
    }

    // Users: by login.
    for (uint32_t n : *autre->Utilisateurs()) {
        TypeUtilisateur utilisateur;
        if (!autre->Utilisateurs()->LireUtilisateur(n, utilisateur)) continue;
        try {
            uint32_t local = locale->Utilisateurs()->ChercherParLogin(utilisateur.LoginUtilisateur);
            const bool existant = local != 0;
            if (existant) {
                if (!AMettreAJour || local == locale->Utilisateurs()->NumeroSuperUtilisateur ||
                    local == locale->Utilisateurs()->NumeroInvite)
                    continue;
            } else {
                if (!ACreer) continue;
                serviceUtilisateurs->Creer(utilisateur.Civilite, utilisateur.Nom, utilisateur.Prenom,
                                           utilisateur.LoginUtilisateur, utilisateur.GenreUtilisateur, local);
                ++ANbUtilisateursCrees;
            }
            translations.AjouterTranslation(utilisateurs, n, local);
            TypeUtilisateur ecrit = utilisateur;
            ecrit.Ident = locale->Utilisateurs()->IdentDeNumero(local);
            ecrit.NumeroRazeVer = 0;
            locale->Utilisateurs()->ModifierArticle(local, ecrit);
            NotifiersChangementUtilisateurs().Notifier(GM_Modification, ecrit.Ident, locale->Utilisateurs());
            if (existant) ++ANbUtilisateursModifies;
        } catch (const Exception&) {
        }
    }

    // Assignments: those whose profile, group and user are all mapped.
    for (uint32_t n : *autre->Affectations()) {
        TypeAffectationUtilisateur affectation;
        if (!autre->Affectations()->TryLireArticle(n, affectation)) continue;
        const uint32_t profil = TraduireImport(translations, profils, affectation.NumeroProfilServeur);
        const uint32_t groupe = TraduireImport(translations, groupes, affectation.NumeroGroupeUtilisateurs);
        const uint32_t utilisateur = TraduireImport(translations, utilisateurs, affectation.NumeroUtilisateur);
        if (!profil || !groupe || !utilisateur) continue;
        try {
            TypeAffectationUtilisateur existante;
            if (const uint32_t locale_ = locale->Affectations()->LireAffectation(utilisateur, profil, existante)) {
                if (AMettreAJour && existante.NumeroGroupeUtilisateurs != groupe)
                    serviceAffectations->ModifierGroupe(locale_, groupe);
            } else if (ACreer) {
                uint32_t cree = 0;
                serviceAffectations->Creer(profil, utilisateur, groupe, cree);
            }
        } catch (const Exception&) {
        }
    }
    return resultat;
}
