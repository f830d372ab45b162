#include "services/courses/DroitCours.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "transport/ClientsIP.h"
#include "transport/Serveur.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/DroitDeTlx.h"
#include "users/TablesUtilisateurs.h"

namespace {

// What the rights object asks of the school base the course services work on.
class TBaseDroitsCoursServeur : public TObjetInterfacable, public virtual IBaseDroitsTlx {
    TLX_CLASS(TBaseDroitsCoursServeur, TObjetInterfacable)
    TLX_INTERFACES(IBaseDroitsTlx)
public:
    explicit TBaseDroitsCoursServeur(TBaseXiBrv* ABase) : TObjetInterfacable(true), FBase(ABase) {}

    void RessourcesDuCours(uint32_t ACours, std::vector<uint32_t>& ARessources) override {
        // Only the teacher links: the rights compare these numbers with teachers'.
        ARessources = FBase->XiRelationCoursRessource()->EnsembleProfesseursDuCours(ACours).GetItems();
    }
    bool EstCoursDeRemplacement(uint32_t ACours) override {
        TypeCours c;
        return FBase->XiCours()->TryLireArticle(ACours, c) && c.StatutCours == EnseignementRemplacement;
    }
    uint32_t CoursNormalDuSubstitut(uint32_t ACours) override {
        if (!FBase->XiRelationCoursSubstitut()) return 0;
        const std::vector<uint32_t> normaux = FBase->XiRelationCoursSubstitut()->NumerosCoursNormauxDuSubstitut(ACours);
        return normaux.empty() ? 0 : normaux.front();
    }
    void PrecisionsDuCours(uint32_t ACours, std::vector<TypePrecisionDroitTlx>& APrecisions) override {
        APrecisions.clear();
        TXiPrecisionDroit* precisions = FBase->XiPrecisionDroit();
        if (!precisions) return;
        for (uint32_t numero : precisions->NumerosParCours(ACours)) {
            const TypePrecisionDroit& p = precisions->GetArticleExistant(numero)->Contenu();
            APrecisions.push_back({p.Genre, p.Pour.Genre, p.Pour.NumeroPour});
        }
    }
    bool ExistePrecision(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitSur AGenreSur, uint32_t ANumeroSur,
                         TypeGenrePrecisionDroitPour AGenrePour, uint32_t ANumeroPour) override {
        TXiPrecisionDroit* precisions = FBase->XiPrecisionDroit();
        return precisions && precisions->ChercherPrecision(AGenreSur, ANumeroSur, AGenrePour, ANumeroPour, AGenre) != 0;
    }
    bool PossedePrecision(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitPour AGenrePour,
                          uint32_t ANumeroPour) override {
        TXiPrecisionDroit* precisions = FBase->XiPrecisionDroit();
        return precisions && !precisions->NumerosParPourEtGenre({AGenrePour, ANumeroPour}, AGenre).empty();
    }
    uint32_t GroupeDeLaSalle(uint32_t ASalle) override {
        return FBase->XiRelationSalles() ? FBase->XiRelationSalles()->GroupeDeLaSalle(ASalle) : 0;
    }

private:
    TBaseXiBrv* FBase;
};

TLX_CLASS_IMPL(TBaseDroitsCoursServeur)

// The server profile the connection logged in under: its own record's, else the server's, else
// the user base's current one.
uint32_t NumeroProfilDeLaConnexionCours(int32_t AIdentConnexion) {
    TXiProfilServeur* profils = GetXiProfilServeur();
    if (!profils) return 0;
    uint32_t ident = 0;
    if (ComPtr<IServeur> serveur = ExtensionDe<IServeur>()) {
        if (const TypeClientIP* client = serveur->ClientConnecte(AIdentConnexion)) ident = client->IdentProfilServeur;
        if (ident == 0) ident = serveur->GetIdentProfilServeur();
    }
    return ident ? profils->NumeroDeIdent(ident) : profils->GetNumeroProfilCourant();
}

// A user-base account's rights: its group's on the profile (a group never given rights of its
// own has its level's defaults, as reading a user base gives it), the super user's defaults.
// False when the account or its group cannot be read: no right.
bool DroitsDuCompteConnecte(IGestionUtilisateurConnecte& AContexte, TypeDroitsFonctionnelsTlx& ADroits) {
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
    const uint32_t compte = AContexte.GetNumeroUtilisateur();
    if (!utilisateurs || compte == 0) return false;
    if (compte == utilisateurs->NumeroSuperUtilisateur) {
        ADroits.RemplirParDefaut(GA_Admin);
        ADroits.AdapteSPR();
        return true;
    }
    TypeGroupeUtilisateurs groupe;
    if (!affectations ||
        affectations->LireGroupeDeUtilisateurSurProfil(compte, NumeroProfilDeLaConnexionCours(AContexte.GetIdentConnexion()),
                                                       groupe) == 0)
        return false;
    if (groupe.DroitsTlx.empty()) {
        ADroits.RemplirParDefaut(groupe.Autorisations);
        ADroits.Filtrer(groupe.Autorisations);
        return true;
    }
    return ADroits.DepuisFormatMemoire(groupe.Autorisations, groupe.DroitsTlx);
}

// Who the precisions of rights name for an account: its copy in the school base and that copy's
// group copy; none when it has no copy.
void CopieDuCompteConnecte(TBaseXiBrv* ABase, uint32_t ACompte, uint32_t& APersonne, uint32_t& AGroupe) {
    TXiCopieUtilisateur* copies = ABase->XiCopieUtilisateur();
    const uint32_t copie = copies && ACompte ? copies->ChercherParNumeroOriginal(ACompte) : 0;
    TypeCopieUtilisateur c;
    if (copie == 0 || !copies->TryLireArticle(copie, c)) return;
    APersonne = copie;
    AGroupe = c.NumeroCopieGroupe;
}

// A teacher's rights: his authorisation profile's in the school base.
bool DroitsDuProfesseurConnecte(TBaseXiBrv* ABase, uint32_t AProfesseur, TypeDroitsFonctionnelsTlx& ADroits,
                        uint32_t& AAutorisation) {
    TypeProfesseur professeur;
    TypeAutorisationProfesseur profil;
    if (!ABase->XiProfesseur()->TryLireArticle(AProfesseur, professeur) || !ABase->XiAutorisationProfesseur() ||
        !ABase->XiAutorisationProfesseur()->TryLireArticle(professeur.NumeroAutorisation, profil))
        return false;
    AAutorisation = professeur.NumeroAutorisation;
    return ADroits.DepuisFormatMemoire(GA_Modif, profil.AutTlx);
}

// The rights of the connection whose order is running, as its log-in gives them; nil when no
// connection calls (the server's own work).
ComPtr<IDroitDeTlx> DroitsDeLaConnexion(TBaseXiBrv* ABase) {
    ComPtr<IGestionUtilisateurConnecte> contexte = GetExtensionGestionUtilisateurConnecte();
    if (!contexte || contexte->GetIdentConnexion() == 0) return nullptr;
    ComPtr<TDroitDeTlx> droits(new TDroitDeTlx);
    TypeDroitsFonctionnelsTlx fonctionnels;
    const TypeStatutConnection statut = contexte->GetStatut();
    uint32_t professeur = 0, personne = 0, groupe = 0;
    bool lus = false;
    switch (contexte->GetGenreUtilisateur()) {
    case 0:
        lus = DroitsDuCompteConnecte(*contexte, fonctionnels);
        CopieDuCompteConnecte(ABase, contexte->GetNumeroUtilisateur(), personne, groupe);
        break;
    case GenreUtilisateurProfesseur:
        professeur = ABase->XiProfesseur()->NumeroDeIdent(contexte->GetIdentEtendu());
        lus = professeur != 0 && DroitsDuProfesseurConnecte(ABase, professeur, fonctionnels, groupe);
        break;
    default: break;
    }
    if (!lus) fonctionnels.Clear();
    if (statut == AutoriseConsult) fonctionnels.Filtrer(GA_Consult);
    TypeLoginChiffre login;
    contexte->GetLogin(login);
    ComPtr<IBaseDroitsTlx> base(new TBaseDroitsCoursServeur(ABase));
    droits->Initialiser(statut, fonctionnels, login, base.get(), professeur, {}, personne, groupe);
    return ComPtr<IDroitDeTlx>(droits.get());
}

void VerifierAccesAuCours(TBaseXiBrv* ABase, uint32_t ACours, bool AModification, bool ASuppression) {
    ComPtr<IDroitDeTlx> droits = DroitsDeLaConnexion(ABase);
    if (!droits) return;
    // A consulting connection changes nothing, whatever its rights read.
    if ((AModification || ASuppression) && droits->EstEnConsultation()) LeverDroitsInsuffisants();
    if (!droits->PeutAccederCours(AModification || ASuppression, ACours)) LeverDroitsInsuffisants();
    if (ASuppression && !droits->PrecisionAutorisee(0, ACours)) LeverDroitsInsuffisants();
}

} // namespace

void VerifierDroitCours(TBaseXiBrv* ABase, uint32_t ACours, bool AModification) {
    VerifierAccesAuCours(ABase, ACours, AModification, false);
}

void VerifierDroitSuppressionCours(TBaseXiBrv* ABase, uint32_t ACours) {
    VerifierAccesAuCours(ABase, ACours, true, true);
}
