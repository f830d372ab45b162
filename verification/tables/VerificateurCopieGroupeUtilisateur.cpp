#include "verification/tables/VerificateurCopieGroupeUtilisateur.h"

#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/TablesUtilisateurs.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurCopieGroupeUtilisateur_Base)
TLX_CLASS_IMPL(TVerificateurCopieGroupeUtilisateur)
TLX_CLASS_IMPL(TVerificateurCopieGroupeUtilisateurNumeroOriginal)
TLX_CLASS_IMPL(TVerificateurCopieGroupeUtilisateurNom)
TLX_VERIFICATEUR_TABLE(TVerificateurCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur)

void TVerificateurCopieGroupeUtilisateur::AjouterVerificateurs() {
    TVerificateurCopieGroupeUtilisateur_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurCopieGroupeUtilisateurNumeroOriginal);
    AjouterVerificationArticle(new TVerificateurCopieGroupeUtilisateurNom);
}

namespace verificateur_copie_groupe_utilisateur {

// The copied group, when the user base holds it.
bool LireGroupe(uint32_t ANumeroOriginal, TypeGroupeUtilisateurs& AGroupe) {
    TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
    return ANumeroOriginal != 0 && groupes && groupes->LireGroupeUtilisateurs(ANumeroOriginal, AGroupe);
}

} // namespace verificateur_copie_groupe_utilisateur

void TVerificateurCopieGroupeUtilisateurNumeroOriginal::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                               ComPtr<IErreur>& AResultat) {
    const TypeCopieGroupeUtilisateur copie = Article<TypeCopieGroupeUtilisateur>(ANumeroArticle);
    TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
    if (copie.NumeroOriginal == 0 || !groupes || groupes->Existe(copie.NumeroOriginal)) return;
    GenerationErreurStandard(u"NumeroOriginal incorrect", ANumeroArticle, AResultat);
}

void TVerificateurCopieGroupeUtilisateurNumeroOriginal::CorrigerArticle(void* ARecord) {
    static_cast<TypeCopieGroupeUtilisateur*>(ARecord)->NumeroOriginal = 0;
}

void TVerificateurCopieGroupeUtilisateurNom::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                    ComPtr<IErreur>& AResultat) {
    const TypeCopieGroupeUtilisateur copie = Article<TypeCopieGroupeUtilisateur>(ANumeroArticle);
    const String debut = u"La copie groupe utilisateur n°" + IntToStr(int32_t(ANumeroArticle));
    TypeGroupeUtilisateurs groupe;
    if (verificateur_copie_groupe_utilisateur::LireGroupe(copie.NumeroOriginal, groupe) && groupe.Nom != copie.Nom)
        AResultat = new TErreur(debut + u" a un champ nom pas à jour.");
    else if (copie.Nom.empty())
        AResultat = new TErreur(debut + u" a un champ nom non renseigné.");
}

void TVerificateurCopieGroupeUtilisateurNom::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                      ComPtr<IErreur>& AResultat) {
    AOptions.SetArretDemande(true);
    AResultat = nullptr;
    TypeCopieGroupeUtilisateur copie = Article<TypeCopieGroupeUtilisateur>(ANumeroArticle);
    TypeGroupeUtilisateurs groupe;
    ComPtr<IErreur> ecriture;
    if (verificateur_copie_groupe_utilisateur::LireGroupe(copie.NumeroOriginal, groupe) && groupe.Nom != copie.Nom) {
        copie.Nom = groupe.Nom;
        ModificationArticle(ANumeroArticle, &copie, ecriture);
    } else if (copie.Nom.empty() && copie.NumeroOriginal == 0) {
        SuppressionArticle(ANumeroArticle, ecriture);
    }
}
