#include "ui/administration/MotDePasseSuperUtilisateur.h"

#include "ui/utilisateurs/DialoguesMotDePasse.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/TablesUtilisateurs.h"

bool ChangerMotDePasseSuperUtilisateur(bool ADefinir) {
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    TypeUtilisateur spr;
    if (!utilisateurs || !utilisateurs->LireUtilisateur(utilisateurs->NumeroSuperUtilisateur, spr))
        return ChangerMotDePasse(ADefinir ? 1 : 2, nullptr, {});
    const uint32_t numero = utilisateurs->NumeroSuperUtilisateur;
    TypeCompteMotDePasse compte;
    compte.SuperUtilisateur = true;
    compte.Login = spr.LoginUtilisateur;
    compte.MotDePasse = spr.MotDePasse;
    compte.MDPModifiable = spr.MDPModifiable;
    return ChangerMotDePasse(ADefinir ? 1 : 2, &compte, [numero](const TypeMotDePasseChiffre& AActuel, const TypeMotDePasseChiffre& ANouveau) {
        return ChangerMotDePasseUtilisateurVerifie(numero, AActuel, ANouveau);
    });
}
