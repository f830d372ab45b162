#pragma once
// The user base in memory: one base of tables that owns the five tables of the user base,
// created and registered in this order:
//
//     TXiRazeVer, TXiUtilisateur, TXiGroupeUtilisateurs, TXiProfilServeur,
//     TXiAffectationUtilisateur
//
// The users and groups tables name online accounts; the assignments name groups, users and
// profiles. Made with TBaseXi::Creer<TBaseXiUtilisateurs>(number, mode); the mode is kept for
// the tables (the server's user base is mode 1).

#include "data/xi/BaseXi.h"
#include "users/TablesUtilisateurs.h"

class TBaseXiUtilisateurs : public TBaseXi {
    TLX_CLASS(TBaseXiUtilisateurs, TBaseXi)
public:
    TBaseXiUtilisateurs(int32_t ANumeroBase, int32_t AModeBase);

    void CreerTables() override;

    // The table operation of that name on the five tables, in the order online accounts,
    // users, groups, profiles, assignments.
    void MarquerNonSynchronises();
    void SupprimerNonSynchronises();
    // Each table from the same table of the other base, in the same order.
    void SynchroniserDepuis(TBaseXiUtilisateurs& AAutre);

    int32_t ModeBase() const { return FModeBase; }
    TXiRazeVer* RazeVer() const { return FRazeVer; }
    TXiUtilisateur* Utilisateurs() const { return FUtilisateurs; }
    TXiGroupeUtilisateurs* Groupes() const { return FGroupes; }
    TXiProfilServeur* Profils() const { return FProfils; }
    TXiAffectationUtilisateur* Affectations() const { return FAffectations; }

    // The guest's first password, drawn when its account was made here, until the user-base
    // manager writes it to its private file (and wipes it); empty otherwise.
    String MotDePasseInviteInitial;

private:
    int32_t FModeBase;
    TXiRazeVer* FRazeVer = nullptr;
    TXiUtilisateur* FUtilisateurs = nullptr;
    TXiGroupeUtilisateurs* FGroupes = nullptr;
    TXiProfilServeur* FProfils = nullptr;
    TXiAffectationUtilisateur* FAffectations = nullptr;
};
