#pragma once
// The five tables of the user base in memory: online accounts, user groups, users, server
// profiles and assignments. Each is a client-server table of the Xi engine over its row of
// TypesUtilisateurs.h; this unit adds their indexes, references and default records, the
// protection of the initial rows (the super user, the guest, the super group), the special
// rows they remember, the lookups the log-in and the rights rest on, and the synchronisation
// of one user base from another:
//
//     MarquerNonSynchronises   on all five tables
//     SynchroniserDepuis       the other base's tables: rows matched by Ident take the other
//                              row's content, the others are created with their Ident
//     SupprimerNonSynchronises the rows found only here go
//
// each visiting the tables in the order online accounts, users, groups, profiles,
// assignments. Article-number fields of an incoming row are translated through the Idents.
//
// References are declared by DeclarerReferencements (the base calls it once every table
// exists). The user-base mode given to four constructors is kept for the services; the
// tables themselves do not read it.

#include "data/xi/XiTypes.h"
#include "foundation/collections/EnsembleDe.h"
#include "users/TypesUtilisateurs.h"

#include <vector>

// What every table of the user base adds for the synchronisation.
template <class T>
class TXiUtilisateurs_ : public TXiClientServeur<T> {
public:
    using TXiClientServeur<T>::TXiClientServeur;

    // Every row's Synchronise becomes false.
    void MarquerNonSynchronises();
    // Removes every row whose Synchronise is false (without reference checks: rows that
    // reference each other go in the same pass).
    void SupprimerNonSynchronises();
    // Every row of AAutre, its article-number fields translated, modifies the row of the same
    // Ident here or is added with that Ident.
    void SynchroniserDepuis(const TXiUtilisateurs_& AAutre);

protected:
    // Turns the article numbers of a row of AAutre into this base's (0 when absent here).
    virtual void TraduireNumeros(const TXiUtilisateurs_& AAutre, T& ARecord) {
        (void)AAutre;
        (void)ARecord;
    }
};

// The article number, in ATable, of the row whose Ident is that of article ANumero of
// AAutre; 0 when either is absent.
uint32_t TraduireNumero(const TXiClientServeur_& AAutre, uint32_t ANumero, TXiClientServeur_* ATable);

class TXiRazeVer_Base : public TXiUtilisateurs_<TypeRazeVer> {
    TLX_CLASS(TXiRazeVer_Base, TXiUtilisateurs_<TypeRazeVer>)
public:
    TXiRazeVer_Base();

    TIndexComparaison<TypeRazeVer>* IndexEtat;
};

class TXiRazeVer : public TXiRazeVer_Base {
    TLX_CLASS(TXiRazeVer, TXiRazeVer_Base)
public:
    TXiRazeVer() = default;
    TXiClientServeur_* CreerTableVide() const override { return new TXiRazeVer; }
};

class TXiGroupeUtilisateurs : public TXiUtilisateurs_<TypeGroupeUtilisateurs> {
    TLX_CLASS(TXiGroupeUtilisateurs, TXiUtilisateurs_<TypeGroupeUtilisateurs>)
public:
    TXiGroupeUtilisateurs(int32_t AModeBase, TXiRazeVer* ARazeVer);

    void DeclarerReferencements() override;
    TXiClientServeur_* CreerTableVide() const override { return new TXiGroupeUtilisateurs(FModeBase, FRazeVer); }
    // False for an initial row.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;
    // Resets NumeroSuperGroupe (ArticlesInitiaux stays).
    void Vider() override;
    // What the table keeps when it takes over another: NumeroSuperGroupe.
    void ReprendreEtat(const TXiGroupeUtilisateurs& AAutre) { NumeroSuperGroupe = AAutre.NumeroSuperGroupe; }

    void AjouterArticleInitial(uint32_t ANumero) { ArticlesInitiaux.Add(ANumero); }
    // The group of that name; 0 when none.
    uint32_t ChercherParNom(const String& ANom);
    // The group's level is GA_Admin.
    bool EstSuperGroupe(uint32_t ANumero) const;
    bool LireGroupeUtilisateurs(uint32_t ANumero, TypeGroupeUtilisateurs& AGroupe) const {
        return TryLireArticle(ANumero, AGroupe);
    }
    int32_t ModeBase() const { return FModeBase; }

    uint32_t NumeroSuperGroupe = 0;
    TypeEnsembleCardinal ArticlesInitiaux;
    TIndexComparaison<TypeGroupeUtilisateurs>* IndexNom;
    TIndexComparaison<TypeGroupeUtilisateurs>* IndexAutorisations;
    TIndexComparaison<TypeGroupeUtilisateurs>* IndexRazeVer;

protected:
    void TraduireNumeros(const TXiUtilisateurs_& AAutre, TypeGroupeUtilisateurs& ARecord) override;

private:
    int32_t FModeBase;
    TXiRazeVer* FRazeVer;
};

class TXiUtilisateur : public TXiUtilisateurs_<TypeUtilisateur> {
    TLX_CLASS(TXiUtilisateur, TXiUtilisateurs_<TypeUtilisateur>)
public:
    TXiUtilisateur(int32_t AModeBase, TXiRazeVer* ARazeVer);

    // GU_Standard, the login enciphered from the empty text (mode 1), the password from the
    // empty text (mode 0), AdminPotentiel and Synchronise true.
    void RemplirArticleDefaut(TypeUtilisateur& ARecord) override;
    void DeclarerReferencements() override;
    TXiClientServeur_* CreerTableVide() const override { return new TXiUtilisateur(FModeBase, FRazeVer); }
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;
    // Resets both special numbers and ArticlesInitiaux.
    void Vider() override;
    void ReprendreEtat(const TXiUtilisateur& AAutre);

    void AjouterArticleInitial(uint32_t ANumero) { ArticlesInitiaux.Add(ANumero); }
    // Through the unique login index (case and accents ignored); a login whose own mode is
    // not 3 must then equal the row's under both modes OR-ed. 0 when none.
    uint32_t ChercherParLogin(const TypeLoginChiffre& ALogin);
    // A login made from the text (mode 1).
    uint32_t ChercherParLoginTexte(const String& ALogin);
    // "Civilite Nom Prenom" trimmed, or the clear login when Nom is empty; empty when the
    // user does not exist.
    String NomAffichage(uint32_t ANumero) const;
    bool LireUtilisateur(uint32_t ANumero, TypeUtilisateur& AUtilisateur) const {
        return TryLireArticle(ANumero, AUtilisateur);
    }
    // Raises EExceptionArticleInexistant when absent.
    void LireUtilisateurExistant(uint32_t ANumero, TypeUtilisateur& AUtilisateur) const {
        LireArticle(ANumero, AUtilisateur);
    }
    int32_t ModeBase() const { return FModeBase; }

    uint32_t NumeroSuperUtilisateur = 0; // "SPR"
    uint32_t NumeroInvite = 0;           // "INV"
    TypeEnsembleCardinal ArticlesInitiaux;
    TIndexComparaison<TypeUtilisateur>* IndexLogin;
    TIndexComparaison<TypeUtilisateur>* IndexNomPrenom;
    TIndexComparaison<TypeUtilisateur>* IndexGenre;
    TIndexComparaison<TypeUtilisateur>* IndexRazeVer;
    TIndexComparaison<TypeUtilisateur>* IndexCAS;

protected:
    void TraduireNumeros(const TXiUtilisateurs_& AAutre, TypeUtilisateur& ARecord) override;

private:
    int32_t FModeBase;
    TXiRazeVer* FRazeVer;
};

class TXiProfilServeur : public TXiUtilisateurs_<TypeProfilServeur> {
    TLX_CLASS(TXiProfilServeur, TXiUtilisateurs_<TypeProfilServeur>)
public:
    explicit TXiProfilServeur(int32_t AModeBase);

    TXiClientServeur_* CreerTableVide() const override { return new TXiProfilServeur(FModeBase); }
    // Resets NumeroProfilCourant.
    void Vider() override;
    // NumeroProfilCourant, only when ConserverProfilCourant is set.
    void ReprendreEtat(const TXiProfilServeur& AAutre) {
        if (ConserverProfilCourant) NumeroProfilCourant = AAutre.NumeroProfilCourant;
    }

    uint32_t GetNumeroProfilCourant() const { return NumeroProfilCourant; }
    bool LireProfilServeur(uint32_t ANumero, TypeProfilServeur& AProfil) const {
        return TryLireArticle(ANumero, AProfil);
    }
    int32_t ModeBase() const { return FModeBase; }

    uint32_t NumeroProfilCourant = 0; // the profile this server runs under
    bool ConserverProfilCourant = false;
    TIndexComparaison<TypeProfilServeur>* IndexNom;
    TIndexComparaison<TypeProfilServeur>* IndexPort;
    TIndexComparaison<TypeProfilServeur>* IndexEtat;

private:
    int32_t FModeBase;
};

class TXiAffectationUtilisateur : public TXiUtilisateurs_<TypeAffectationUtilisateur> {
    TLX_CLASS(TXiAffectationUtilisateur, TXiUtilisateurs_<TypeAffectationUtilisateur>)
public:
    TXiAffectationUtilisateur(int32_t AModeBase, TXiGroupeUtilisateurs* AGroupes, TXiUtilisateur* AUtilisateurs,
                              TXiProfilServeur* AProfils);

    void DeclarerReferencements() override;
    TXiClientServeur_* CreerTableVide() const override {
        return new TXiAffectationUtilisateur(FModeBase, FGroupes, FUtilisateurs, FProfils);
    }

    std::vector<uint32_t> AffectationsDeUtilisateur(uint32_t AUtilisateur);
    std::vector<uint32_t> AffectationsDeGroupe(uint32_t AGroupe);
    std::vector<uint32_t> AffectationsDeProfil(uint32_t AProfil);
    // The users that the group's assignments on the profile name.
    std::vector<uint32_t> UtilisateursDuGroupeSurProfil(uint32_t AGroupe, uint32_t AProfil);
    // The assignment of the user on the profile (its number, the record filled), or 0.
    uint32_t LireAffectation(uint32_t AUtilisateur, uint32_t AProfil, TypeAffectationUtilisateur& AAffectation);
    // The super group for the super user; otherwise the group of the user's assignment on
    // the profile, or 0.
    uint32_t GroupeDeUtilisateurSurProfil(uint32_t AUtilisateur, uint32_t AProfil);
    uint32_t LireGroupeDeUtilisateurSurProfil(uint32_t AUtilisateur, uint32_t AProfil,
                                              TypeGroupeUtilisateurs& AGroupe);
    // GA_Consult for an unknown user or without assignment; the super user has the super
    // group's level.
    TypeGenreAutorisation AutorisationDeUtilisateurSurProfil(uint32_t AUtilisateur, uint32_t AProfil);
    // Never the guest; always the super user; otherwise an assignment on the profile to a
    // GA_Admin group.
    bool EstAdministrateurSurProfil(uint32_t AUtilisateur, uint32_t AProfil);
    int32_t ModeBase() const { return FModeBase; }

    TIndexComparaison<TypeAffectationUtilisateur>* IndexProfilUtilisateur;
    TIndexComparaison<TypeAffectationUtilisateur>* IndexGroupe;
    TIndexComparaison<TypeAffectationUtilisateur>* IndexUtilisateur;

protected:
    void TraduireNumeros(const TXiUtilisateurs_& AAutre, TypeAffectationUtilisateur& ARecord) override;

private:
    int32_t FModeBase;
    TXiGroupeUtilisateurs* FGroupes;
    TXiUtilisateur* FUtilisateurs;
    TXiProfilServeur* FProfils;
};

extern template class TXiUtilisateurs_<TypeRazeVer>;
extern template class TXiUtilisateurs_<TypeGroupeUtilisateurs>;
extern template class TXiUtilisateurs_<TypeUtilisateur>;
extern template class TXiUtilisateurs_<TypeProfilServeur>;
extern template class TXiUtilisateurs_<TypeAffectationUtilisateur>;
