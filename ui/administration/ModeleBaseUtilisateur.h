#pragma once
// The server's user base as the administration window shows it: a two-level tree, the user
// groups and under each the users assigned to it in one server profile. The model keeps one
// row per shown object with the stored record it was read from, the deploy level, the rows'
// tree order (the visible order is that order filtered on EstVisible) and two current rows:
// the one selected in the tree, and the one selected in a group's users list.
//
// Rows are numbered by the model (NumeroAffichage, kept for the row's life); a group row's
// NumeroGroupe is its own number, a user row's its group row's. The model never writes the
// user base: the frames change it through its services, then bring the row in line with
// MettreAJourLigne.

#include "ui/utilisateurs/AffichageBaseUtilisateur.h"
#include "users/BasesUtilisateursTlx.h"
#include "users/TypesUtilisateurs.h"

#include <map>
#include <vector>

class TBaseXiUtilisateurs;

// A row with the stored record of its kind (only that one is meaningful).
struct TypeLigneBaseUtilisateur : TypeAffichageBaseUtilisateur {
    TypeUtilisateur Utilisateur;
    TypeGroupeUtilisateurs GroupeUtilisateurs;

    TypeEnumTableDeBaseUtilisateur Table() const { return Article.TableBaseUtilisateur; }
    uint32_t NumeroArticle() const { return Article.NumeroArticle; }
    // The names the drawing reads, from the records.
    void ActualiserNoms();
    String LoginEnClair() const { return Utilisateur.LoginUtilisateur.EnChaineOuVide(); }
};

// "ADMIN", "MODIF", or "CONSULT" for the two other kinds.
String TexteGenreAutorisation(TypeGenreAutorisation AGenre);

class TInfosAffichageBaseUtilisateur {
public:
    using Ligne = TypeLigneBaseUtilisateur;
    using Table = TypeEnumTableDeBaseUtilisateur;

    // ANiveauMax 2; ANiveau 1 (groups only) or 2. AProfil: the profile whose assignments show.
    TInfosAffichageBaseUtilisateur(TBaseXiUtilisateurs* ABase, IAdministrationBaseUtilisateur* AAdministration,
                                   uint32_t AProfil, int32_t ANiveauMax, int32_t ANiveau);

    TBaseXiUtilisateurs* Base() const { return FBase; }
    IAdministrationBaseUtilisateur* Administration() const { return FAdministration; }
    uint32_t Profil() const { return FProfil; }

    void Remplir();
    void Vider();
    int32_t Niveau() const { return FNiveau; }
    int32_t NiveauMax() const { return FNiveauMax; }
    void SetNiveau(int32_t ANiveau);
    // A list row (from 1); false when it is not a row that can be deployed.
    bool Deployer(int32_t ALigne);
    bool Replier(int32_t ALigne);
    // After a change through a service: ALigne's record read again (NumeroArticle 0: the
    // object is gone). A new row gets its number in ALigne.
    void MettreAJourLigne(Ligne& ALigne);

    bool LireLigneVisible(int32_t ALigne, Ligne& ARow) const;
    bool LireLigne(uint32_t ANumero, Ligne& ARow) const;
    bool ChercherLigne(Table ATable, uint32_t ANumeroArticle, Ligne& ARow) const;
    // Its list row in the visible order; 0 when not visible.
    int32_t PositionLigne(const Ligne& ARow) const;
    int32_t NombreLignesVisibles() const { return int32_t(FVisibles.size()); }

    void SetAffichageCourant(uint32_t ANumero) { FCourant = Retenir(ANumero); }
    bool GetAffichageCourant(Ligne& ARow);
    void SetAffichageCourantUtilisateur(uint32_t ANumero) { FCourantUtilisateur = Retenir(ANumero); }
    bool GetAffichageCourantUtilisateur(Ligne& ARow);
    // The group of the current tree row; a blank group row and 0 when none.
    uint32_t GetGroupeCourant(Ligne& AGroupe);
    // The current tree row / users-list row when it is a present user row; else blank and 0.
    uint32_t GetUtilisateurCourant(Ligne& ARow);
    uint32_t GetUtilisateurCourantListe(Ligne& ARow);
    uint32_t LireGroupeDeLigne(const Ligne& ARow, Ligne& AGroupe) const;

    int32_t NombreUtilisateursDuGroupe(const Ligne& AGroupe) const;
    // The I-th (from 1) user row of the group in the group's order (logins without regard to case).
    bool LireUtilisateurDuGroupe(const Ligne& AGroupe, int32_t I, Ligne& ARow) const;
    int32_t RangUtilisateurDansGroupe(const Ligne& AGroupe, const Ligne& AUtilisateur) const;
    void NouvelleLigneUtilisateur(const Ligne& AGroupe, Ligne& ARow) const;
    void InitialiserLigne(Table ATable, Ligne& ARow) const;

    static bool EstLigneGroupe(const Ligne& ARow);
    static bool EstLigneUtilisateur(const Ligne& ARow);
    static bool EstLigneDeLArbre(const Ligne& ARow);
    // The super user and the super group.
    bool EstParDefaut(Table ATable, uint32_t ANumero) const;
    bool EstGroupeAdministration(const Ligne& AGroupe) const;

    // The stored objects.
    uint32_t ChercherGroupeParNom(const String& ANom) const;
    uint32_t ChercherUtilisateurParLogin(const String& ALogin) const;
    // A user whose Nom is ANom and Prenom empty.
    uint32_t ChercherUtilisateurParNom(const String& ANom) const;
    // Reads the record of ARow's kind and number into ARow; false (number 0) when absent.
    bool LireArticle(Ligne& ARow) const;
    std::vector<uint32_t> ListerUtilisateursDuGroupe(uint32_t AGroupe, uint32_t AProfil) const;
    bool GroupeAUtilisateurs(uint32_t AProfil, uint32_t AGroupe) const;
    // The user's assignment in the profile; 0 when none.
    uint32_t ChercherAffectation(uint32_t AProfil, uint32_t AUtilisateur, TypeAffectationUtilisateur& AAffectation) const;

private:
    uint32_t Retenir(uint32_t ANumero) const;
    bool Administrable(const Ligne& ARow) const;
    void Ajouter(Ligne& ARow);
    void AppliquerNiveau(Ligne& ARow) const;
    // The tree order and ranks, the visible order, each group's users.
    void Recalculer();
    // Tree siblings' order (logins with case) and the group order (logins without).
    static bool AvantDansLArbre(const Ligne& A, const Ligne& B);
    static bool AvantDansLeGroupe(const Ligne& A, const Ligne& B);

    TBaseXiUtilisateurs* FBase;
    IAdministrationBaseUtilisateur* FAdministration;
    uint32_t FProfil;
    int32_t FNiveauMax;
    int32_t FNiveau;
    uint32_t FCourant = 0;
    uint32_t FCourantUtilisateur = 0;
    uint32_t FProchainNumero = 1;
    std::map<uint32_t, Ligne> FLignes;
    std::vector<uint32_t> FVisibles;                        // display numbers, list order
    std::map<uint32_t, std::vector<uint32_t>> FParGroupe;   // group row -> its user rows
};
