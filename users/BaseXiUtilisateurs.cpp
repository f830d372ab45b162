#include "users/BaseXiUtilisateurs.h"

TLX_CLASS_IMPL(TBaseXiUtilisateurs)

TBaseXiUtilisateurs::TBaseXiUtilisateurs(int32_t ANumeroBase, int32_t AModeBase)
    : TBaseXi(ANumeroBase), FModeBase(AModeBase) {}

void TBaseXiUtilisateurs::CreerTables() {
    AjouterTable(FRazeVer = new TXiRazeVer);
    AjouterTable(FUtilisateurs = new TXiUtilisateur(FModeBase, FRazeVer));
    AjouterTable(FGroupes = new TXiGroupeUtilisateurs(FModeBase, FRazeVer));
    AjouterTable(FProfils = new TXiProfilServeur(FModeBase));
    AjouterTable(FAffectations = new TXiAffectationUtilisateur(FModeBase, FGroupes, FUtilisateurs, FProfils));
}

void TBaseXiUtilisateurs::MarquerNonSynchronises() {
    FRazeVer->MarquerNonSynchronises();
    FUtilisateurs->MarquerNonSynchronises();
    FGroupes->MarquerNonSynchronises();
    FProfils->MarquerNonSynchronises();
    FAffectations->MarquerNonSynchronises();
}

void TBaseXiUtilisateurs::SupprimerNonSynchronises() {
    FRazeVer->SupprimerNonSynchronises();
    FUtilisateurs->SupprimerNonSynchronises();
    FGroupes->SupprimerNonSynchronises();
    FProfils->SupprimerNonSynchronises();
    FAffectations->SupprimerNonSynchronises();
}

void TBaseXiUtilisateurs::SynchroniserDepuis(TBaseXiUtilisateurs& AAutre) {
    FRazeVer->SynchroniserDepuis(*AAutre.FRazeVer);
    FUtilisateurs->SynchroniserDepuis(*AAutre.FUtilisateurs);
    FGroupes->SynchroniserDepuis(*AAutre.FGroupes);
    FProfils->SynchroniserDepuis(*AAutre.FProfils);
    FAffectations->SynchroniserDepuis(*AAutre.FAffectations);
}
