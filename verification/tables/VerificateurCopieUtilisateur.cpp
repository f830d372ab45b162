#include "verification/tables/VerificateurCopieUtilisateur.h"

#include "data/xi/BaseXi.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/TablesUtilisateurs.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurCopieUtilisateur_Base)
TLX_CLASS_IMPL(TVerificateurCopieUtilisateur)
TLX_CLASS_IMPL(TVerificateurCopieUtilisateurNumeroOriginal)
TLX_CLASS_IMPL(TVerificateurCopieUtilisateurNom)
TLX_CLASS_IMPL(TVerificateurCopieUtilisateurPrenom)
TLX_CLASS_IMPL(TVerificateurCopieUtilisateurNumeroCopieGroupe)
TLX_VERIFICATEUR_TABLE(TVerificateurCopieUtilisateur, TXiCopieUtilisateur)

void TVerificateurCopieUtilisateur_Base::AjouterVerificateurs() { DeclarerModifications({u"NumeroCopieGroupe"}); }

void TVerificateurCopieUtilisateur::AjouterVerificateurs() {
    TVerificateurCopieUtilisateur_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurCopieUtilisateurNumeroOriginal);
    AjouterVerificationArticle(new TVerificateurCopieUtilisateurNom);
    AjouterVerificationArticle(new TVerificateurCopieUtilisateurPrenom);
    AjouterVerificationArticle(new TVerificateurCopieUtilisateurNumeroCopieGroupe);
}

namespace verificateur_copie_utilisateur {

// The copied user, when the user base holds it.
bool LireUtilisateur(uint32_t ANumeroOriginal, TypeUtilisateur& AUtilisateur) {
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    return ANumeroOriginal != 0 && utilisateurs && utilisateurs->LireUtilisateur(ANumeroOriginal, AUtilisateur);
}

String Debut(uint32_t ANumero) { return u"La copie utilisateur n°" + IntToStr(int32_t(ANumero)); }

} // namespace verificateur_copie_utilisateur

void TVerificateurCopieUtilisateurNumeroOriginal::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                         ComPtr<IErreur>& AResultat) {
    const TypeCopieUtilisateur copie = Article<TypeCopieUtilisateur>(ANumeroArticle);
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    if (copie.NumeroOriginal == 0 || !utilisateurs || utilisateurs->Existe(copie.NumeroOriginal)) return;
    GenerationErreurStandard(u"NumeroOriginal incorrect", ANumeroArticle, AResultat);
}

void TVerificateurCopieUtilisateurNumeroOriginal::CorrigerArticle(void* ARecord) {
    static_cast<TypeCopieUtilisateur*>(ARecord)->NumeroOriginal = 0;
}

void TVerificateurCopieUtilisateurNom::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                              ComPtr<IErreur>& AResultat) {
    const TypeCopieUtilisateur copie = Article<TypeCopieUtilisateur>(ANumeroArticle);
    TypeUtilisateur utilisateur;
    if (verificateur_copie_utilisateur::LireUtilisateur(copie.NumeroOriginal, utilisateur) && utilisateur.Nom != copie.Nom)
        AResultat = new TErreur(verificateur_copie_utilisateur::Debut(ANumeroArticle) + u" a un champ nom pas à jour.");
    else if (copie.Nom.empty())
        AResultat = new TErreur(verificateur_copie_utilisateur::Debut(ANumeroArticle) + u" a un champ nom non renseigné.");
}

void TVerificateurCopieUtilisateurNom::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                ComPtr<IErreur>& AResultat) {
    AOptions.SetArretDemande(true);
    AResultat = nullptr;
    TypeCopieUtilisateur copie = Article<TypeCopieUtilisateur>(ANumeroArticle);
    TypeUtilisateur utilisateur;
    ComPtr<IErreur> ecriture;
    if (verificateur_copie_utilisateur::LireUtilisateur(copie.NumeroOriginal, utilisateur) && utilisateur.Nom != copie.Nom) {
        copie.Nom = utilisateur.Nom;
        ModificationArticle(ANumeroArticle, &copie, ecriture);
    } else if (copie.Nom.empty() && copie.NumeroOriginal == 0) {
        SuppressionArticle(ANumeroArticle, ecriture);
    }
}

void TVerificateurCopieUtilisateurPrenom::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                 ComPtr<IErreur>& AResultat) {
    const TypeCopieUtilisateur copie = Article<TypeCopieUtilisateur>(ANumeroArticle);
    TypeUtilisateur utilisateur;
    if (verificateur_copie_utilisateur::LireUtilisateur(copie.NumeroOriginal, utilisateur) && utilisateur.Prenom != copie.Prenom)
        AResultat = new TErreur(verificateur_copie_utilisateur::Debut(ANumeroArticle) + u" a un champ prenom pas à jour.");
}

void TVerificateurCopieUtilisateurPrenom::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                   ComPtr<IErreur>& AResultat) {
    AOptions.SetArretDemande(true);
    AResultat = nullptr;
    TypeCopieUtilisateur copie = Article<TypeCopieUtilisateur>(ANumeroArticle);
    TypeUtilisateur utilisateur;
    if (!verificateur_copie_utilisateur::LireUtilisateur(copie.NumeroOriginal, utilisateur) || utilisateur.Prenom == copie.Prenom) return;
    copie.Prenom = utilisateur.Prenom;
    ComPtr<IErreur> ecriture;
    ModificationArticle(ANumeroArticle, &copie, ecriture);
}

void TVerificateurCopieUtilisateurNumeroCopieGroupe::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                            ComPtr<IErreur>& AResultat) {
    const TypeCopieUtilisateur copie = Article<TypeCopieUtilisateur>(ANumeroArticle);
    TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
    TXiProfilServeur* profils = GetXiProfilServeur();
    if (copie.NumeroOriginal == 0 || copie.NumeroCopieGroupe == 0 || !affectations || !profils) return;
    const uint32_t groupe = affectations->GroupeDeUtilisateurSurProfil(copie.NumeroOriginal, profils->GetNumeroProfilCourant());
    auto* copiesGroupes = BaseXi()->GetTableDeClasse<TXiCopieGroupeUtilisateur>();
    TypeCopieGroupeUtilisateur copieGroupe{};
    if (copiesGroupes->TryLireArticle(copie.NumeroCopieGroupe, copieGroupe) && copieGroupe.NumeroOriginal == groupe)
        return;
    FCopieGroupeAttendue = copiesGroupes->ChercherParNumeroOriginal(groupe);
    AResultat = new TErreur(verificateur_copie_utilisateur::Debut(ANumeroArticle) + u" a un champ NumeroCopieGroupe pas à jour.");
}

void TVerificateurCopieUtilisateurNumeroCopieGroupe::CorrigerArticle(void* ARecord) {
    static_cast<TypeCopieUtilisateur*>(ARecord)->NumeroCopieGroupe = FCopieGroupeAttendue;
}
