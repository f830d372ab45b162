#pragma once
// The orders that carry the user base between the server and the programs connected to it. A
// connected program fetches the whole user base (or the server profiles only) with the state of
// the profiles; after each change of its user base the server sends one modification order per
// change, without waiting, and the receiver applies it to its own copy. Every receiver finds its
// user base through the manager registered in the service locator (IGestionNetBaseUtilisateurs).
//
// Request bytes, after those of the network order (OrdreReseau.h); B Bool, I Integer, C Cardinal,
// S string, W Word, D date-time, each as the binary formatter writes it:
//
//   TCommandeRecupererBaseUtilisateurs   ProfilsSeulement B
//     reply, after the order's:          ProfilsSeulement B | the user-base stream (i32 n, n bytes)
//   every modification order             Genre I (its low byte read) | Ident C | unless GM_Suppression:
//     user        Ident C | Civilite S | Nom S | Prenom S | login S, password S (their hexadecimal
//                 text forms) | MDPModifiable B | AdminPotentiel B | GenreUtilisateur I | Email S |
//                 NumTelephoneFixe S | NumTelephonePortable S | IdentifiantLDAP S | IdentifiantCAS S |
//                 ident of the online account C
//     group       Ident C | Nom S | Autorisations I | Droits bytes | DroitsTlx bytes |
//                 DeconnexionAuto B | DelaiDeconnexion C
//     assignment  Ident C | ident of the profile C | of the group C | of the user C
//     profile     Ident C | Nom S | PortTcpEcoute S | BaseAssociee S | PosteHote S | address C |
//                 port W (both as the socket address holds them) | Charge B | EnService B |
//                 Iconifier B | DemarrerEnService B | HeureActivation D
//
// References travel as persistent idents: the writer's user base gives them, the reader's turns
// them back into its own article numbers (0 when it has none). Synchronise, a group's online
// account and the address family are not carried. A change applied by a receiver is told to the
// endpoints' lists of its table (NotifiersChangementUtilisateurs..., EvenementsPointAcces.h).

#include "transport/orders/OrdreReseau.h"
#include "users/TypesUtilisateurs.h"

#include <memory>

class TMemoryStream;
class TNetXiBaseUtilisateurs;

// A command of the user base.
class TCommandeReseauBaseUtilisateurs : public TCommandeReseau {
    TLX_CLASS(TCommandeReseauBaseUtilisateurs, TCommandeReseau)
public:
    using TCommandeReseau::TCommandeReseau;
};

class TCommandeRecupererBaseUtilisateurs : public TCommandeReseauBaseUtilisateurs {
    TLX_CLASS(TCommandeRecupererBaseUtilisateurs, TCommandeReseauBaseUtilisateurs)
public:
    explicit TCommandeRecupererBaseUtilisateurs(bool AvecComptageReferences = false);
    TCommandeRecupererBaseUtilisateurs(IInterlocuteur* AInterlocuteur, bool AProfilsSeulement);
    ~TCommandeRecupererBaseUtilisateurs() override;

    // On the server: the user base written into Flux (EcrireBaseDansFlux).
    void Traiter(ComPtr<IResultat>& AResultat) override;
    // On the requester, the reply read: the user base read from Flux (LireBaseDepuisFlux).
    void TraiterAnnexe(ComPtr<IResultat>& AResultat) override;

    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    bool ProfilsSeulement = false;
    // Made on first use.
    TMemoryStream& Flux();

private:
    std::unique_ptr<TMemoryStream> FFlux;
};

// One change of one article. The base class's Traiter does nothing.
class TOrdreModificationBaseUtilisateurs : public TCommandeReseau {
    TLX_CLASS(TOrdreModificationBaseUtilisateurs, TCommandeReseau)
public:
    explicit TOrdreModificationBaseUtilisateurs(bool AvecComptageReferences = false);
    // An owned order for the interlocutor it is sent to; its behaviour flag is cleared.
    TOrdreModificationBaseUtilisateurs(IInterlocuteur* AInterlocuteur, uint32_t AIdent, TypeGenreModifBU AGenre);

    void Traiter(ComPtr<IResultat>& AResultat) override;
    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // 0 creation, 1 modification, 2 deletion: the kind of the table's change steps.
    int32_t GenreModificationTable() const { return int32_t(Genre); }

    // Called after each change applied from an order, when set.
    static inline void (*ChangementBaseUtilisateurs)() = nullptr;

    TypeGenreModifBU Genre = GM_Creation;
    uint32_t Ident = 0;

protected:
    // The record of the subclass, after Genre and Ident; not for a deletion.
    virtual void EcrireRecord(IFormatter* AFormateur) { (void)AFormateur; }
    virtual void LireRecord(IFormatter* AFormateur) { (void)AFormateur; }
};

class TOrdreModificationUtilisateur : public TOrdreModificationBaseUtilisateurs {
    TLX_CLASS(TOrdreModificationUtilisateur, TOrdreModificationBaseUtilisateurs)
public:
    using TOrdreModificationBaseUtilisateurs::TOrdreModificationBaseUtilisateurs;
    TOrdreModificationUtilisateur(IInterlocuteur* AInterlocuteur, uint32_t AIdent, TypeGenreModifBU AGenre,
                                  const TypeUtilisateur& AUtilisateur)
        : TOrdreModificationBaseUtilisateurs(AInterlocuteur, AIdent, AGenre), Utilisateur(AUtilisateur) {}

    void Traiter(ComPtr<IResultat>& AResultat) override;
    TypeUtilisateur Utilisateur;

protected:
    void EcrireRecord(IFormatter* AFormateur) override;
    void LireRecord(IFormatter* AFormateur) override;
};

class TOrdreModificationGroupeUtilisateurs : public TOrdreModificationBaseUtilisateurs {
    TLX_CLASS(TOrdreModificationGroupeUtilisateurs, TOrdreModificationBaseUtilisateurs)
public:
    using TOrdreModificationBaseUtilisateurs::TOrdreModificationBaseUtilisateurs;
    TOrdreModificationGroupeUtilisateurs(IInterlocuteur* AInterlocuteur, uint32_t AIdent, TypeGenreModifBU AGenre,
                                         const TypeGroupeUtilisateurs& AGroupe)
        : TOrdreModificationBaseUtilisateurs(AInterlocuteur, AIdent, AGenre), Groupe(AGroupe) {}

    void Traiter(ComPtr<IResultat>& AResultat) override;
    TypeGroupeUtilisateurs Groupe;

protected:
    void EcrireRecord(IFormatter* AFormateur) override;
    void LireRecord(IFormatter* AFormateur) override;
};

class TOrdreModificationAffectationUtilisateur : public TOrdreModificationBaseUtilisateurs {
    TLX_CLASS(TOrdreModificationAffectationUtilisateur, TOrdreModificationBaseUtilisateurs)
public:
    using TOrdreModificationBaseUtilisateurs::TOrdreModificationBaseUtilisateurs;
    TOrdreModificationAffectationUtilisateur(IInterlocuteur* AInterlocuteur, uint32_t AIdent, TypeGenreModifBU AGenre,
                                             const TypeAffectationUtilisateur& AAffectation)
        : TOrdreModificationBaseUtilisateurs(AInterlocuteur, AIdent, AGenre), Affectation(AAffectation) {}

    void Traiter(ComPtr<IResultat>& AResultat) override;
    TypeAffectationUtilisateur Affectation;

protected:
    void EcrireRecord(IFormatter* AFormateur) override;
    void LireRecord(IFormatter* AFormateur) override;
};

class TOrdreModificationProfilServeur : public TOrdreModificationBaseUtilisateurs {
    TLX_CLASS(TOrdreModificationProfilServeur, TOrdreModificationBaseUtilisateurs)
public:
    using TOrdreModificationBaseUtilisateurs::TOrdreModificationBaseUtilisateurs;
    TOrdreModificationProfilServeur(IInterlocuteur* AInterlocuteur, uint32_t AIdent, TypeGenreModifBU AGenre,
                                    const TypeProfilServeur& AProfil)
        : TOrdreModificationBaseUtilisateurs(AInterlocuteur, AIdent, AGenre), Profil(AProfil) {}

    void Traiter(ComPtr<IResultat>& AResultat) override;
    TypeProfilServeur Profil;

protected:
    void EcrireRecord(IFormatter* AFormateur) override;
    void LireRecord(IFormatter* AFormateur) override;
};
