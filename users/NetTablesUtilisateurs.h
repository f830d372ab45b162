#pragma once
// The stored tables of the user base: how each of its five tables is written into its DATA
// section of the user-base file and read back. References cross the file as persistent idents
// (storage/ReferencesStockees.h); the stored layouts (each written field by field, see
// storedtables/pattern/NetXiBrv.h) and the older ones still read:
//
//   "RazeVer"                TypeNetRazeVer: Ident | Email | MotDePasse | Guid | Etat | Details
//   "ProfilServeur"          TypeNetProfilServeur: Ident | Nom | PortTcpEcoute | BaseAssociee |
//                            PosteHote | AdresseHote u32 (network order) | 2 x 10 i32 reserved (0) |
//                            Iconifier | DemarrerEnService         (Charge, EnService not stored)
//   "Utilisateur"            TypeNetUtilisateur: Ident | GenreUtilisateur | Civilite | Nom |
//                            Prenom | LoginUtilisateur | MotDePasse | MDPModifiable |
//                            AdminPotentiel | Email | NumTelephoneFixe | NumTelephonePortable |
//                            IdentifiantLDAP | IdentifiantCAS | IdentRazeVer
//                            before 3.0.3, 3.0.2, 3.0.1: the older layouts below, the login and
//                            password as hexadecimal text of their older fixed-size forms
//   "GroupeUtilisateurs"     TypeNetGroupeUtilisateurs: Ident | Nom | Autorisations u32 | Droits |
//                            DeconnexionAuto | DelaiDeconnexion | IdentRazeVer | DroitsTlx
//                            before 3.0.2 without DroitsTlx, before 3.0.1 without IdentRazeVer
//   "AffectationUtilisateur" TypeNetAffectationUtilisateur: Ident | IdentProfilServeur |
//                            IdentUtilisateur | IdentGroupeUtilisateurs (all required)
//
// The user base is never journalled: after each change of an article the table publishes it,
// then, while the stored base has its file open for writing and is not reading, it saves the
// whole base; a failed save leaves the file as it was. Inside a transaction the failure raises,
// so that the caller's rollback takes the change out of memory too; outside one the change
// stays in memory and reaches the file at the next save.
//
// A table carried in a stream is checked by its count (EcrireControleNombreArticles: i32
// 0x01020304 | i32 count); the profiles add their state: per profile in number order, Ident
// u32 | Charge | EnService | HeureActivation.

#include "storedtables/pattern/NetXiBrv.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/InterventionsBaseUtilisateurs.h"

struct TypeNetUtilisateur {
    uint32_t Ident;
    TypeGenreUtilisateur GenreUtilisateur;
    String Civilite;
    String Nom;
    String Prenom;
    TypeLoginChiffre LoginUtilisateur;
    TypeMotDePasseChiffre MotDePasse;
    bool MDPModifiable;
    bool AdminPotentiel;
    String Email;
    String NumTelephoneFixe;
    String NumTelephonePortable;
    String IdentifiantLDAP;
    String IdentifiantCAS;
    uint32_t IdentRazeVer;
};
TLX_RECORD(TypeNetUtilisateur, Ident, GenreUtilisateur, Civilite, Nom, Prenom, LoginUtilisateur, MotDePasse,
           MDPModifiable, AdminPotentiel, Email, NumTelephoneFixe, NumTelephonePortable, IdentifiantLDAP,
           IdentifiantCAS, IdentRazeVer)

struct TypeNetUtilisateurAvant_3_0_1 {
    uint32_t Ident;
    uint32_t GenreUtilisateur;
    String NomUtilisateur;
    String LoginUtilisateurHexa;
    String MotDePasseHexa;
    bool MDPModifiable;
    bool AdminPotentiel;
    String Email;
    String IdentifiantLDAP;
};
TLX_RECORD(TypeNetUtilisateurAvant_3_0_1, Ident, GenreUtilisateur, NomUtilisateur, LoginUtilisateurHexa, MotDePasseHexa,
           MDPModifiable, AdminPotentiel, Email, IdentifiantLDAP)

struct TypeNetUtilisateurAvant_3_0_2 {
    uint32_t Ident;
    uint32_t GenreUtilisateur;
    String NomUtilisateur;
    String LoginUtilisateurHexa;
    String MotDePasseHexa;
    bool MDPModifiable;
    bool AdminPotentiel;
    String Email;
    String IdentifiantLDAP;
    uint32_t IdentRazeVer;
};
TLX_RECORD(TypeNetUtilisateurAvant_3_0_2, Ident, GenreUtilisateur, NomUtilisateur, LoginUtilisateurHexa, MotDePasseHexa,
           MDPModifiable, AdminPotentiel, Email, IdentifiantLDAP, IdentRazeVer)

struct TypeNetUtilisateurAvant_3_0_3 {
    uint32_t Ident;
    uint32_t GenreUtilisateur;
    String Civilite;
    String Nom;
    String Prenom;
    String LoginUtilisateurHexa;
    String MotDePasseHexa;
    bool MDPModifiable;
    bool AdminPotentiel;
    String Email;
    String NumTelephoneFixe;
    String NumTelephonePortable;
    String IdentifiantLDAP;
    String IdentifiantCAS;
    uint32_t IdentRazeVer;
};
TLX_RECORD(TypeNetUtilisateurAvant_3_0_3, Ident, GenreUtilisateur, Civilite, Nom, Prenom, LoginUtilisateurHexa,
           MotDePasseHexa, MDPModifiable, AdminPotentiel, Email, NumTelephoneFixe, NumTelephonePortable,
           IdentifiantLDAP, IdentifiantCAS, IdentRazeVer)

struct TypeNetGroupeUtilisateurs {
    uint32_t Ident;
    String Nom;
    uint32_t Autorisations;
    TBytes Droits;
    bool DeconnexionAuto;
    uint32_t DelaiDeconnexion;
    uint32_t IdentRazeVer;
    TBytes DroitsTlx;
};
TLX_RECORD(TypeNetGroupeUtilisateurs, Ident, Nom, Autorisations, Droits, DeconnexionAuto, DelaiDeconnexion, IdentRazeVer,
           DroitsTlx)

struct TypeNetGroupeUtilisateursAvant_3_0_1 {
    uint32_t Ident;
    String Nom;
    uint32_t Autorisations;
    TBytes Droits;
    bool DeconnexionAuto;
    uint32_t DelaiDeconnexion;
};
TLX_RECORD(TypeNetGroupeUtilisateursAvant_3_0_1, Ident, Nom, Autorisations, Droits, DeconnexionAuto, DelaiDeconnexion)

struct TypeNetGroupeUtilisateursAvant_3_0_2 {
    uint32_t Ident;
    String Nom;
    uint32_t Autorisations;
    TBytes Droits;
    bool DeconnexionAuto;
    uint32_t DelaiDeconnexion;
    uint32_t IdentRazeVer;
};
TLX_RECORD(TypeNetGroupeUtilisateursAvant_3_0_2, Ident, Nom, Autorisations, Droits, DeconnexionAuto, DelaiDeconnexion,
           IdentRazeVer)

struct TypeNetProfilServeur {
    uint32_t Ident;
    String Nom;
    String PortTcpEcoute;
    String BaseAssociee;
    String PosteHote;
    uint32_t AdresseHote; // the IPv4 address as the socket address holds it (network order)
    int32_t Reserve1[10];
    int32_t Reserve2[10];
    bool Iconifier;
    bool DemarrerEnService;
};
TLX_RECORD(TypeNetProfilServeur, Ident, Nom, PortTcpEcoute, BaseAssociee, PosteHote, AdresseHote, Reserve1, Reserve2,
           Iconifier, DemarrerEnService)

struct TypeNetAffectationUtilisateur {
    uint32_t Ident;
    uint32_t IdentProfilServeur;
    uint32_t IdentUtilisateur;
    uint32_t IdentGroupeUtilisateurs;
};
TLX_RECORD(TypeNetAffectationUtilisateur, Ident, IdentProfilServeur, IdentUtilisateur, IdentGroupeUtilisateurs)

struct TypeNetRazeVer {
    uint32_t Ident;
    String Email;
    TypeMotDePasseChiffre MotDePasse;
    String Guid;
    TypeEtatRazeVer Etat;
    String Details;
};
TLX_RECORD(TypeNetRazeVer, Ident, Email, MotDePasse, Guid, Etat, Details)

// What every stored table of the user base adds to the transactional net table.
class TNetXiBaseUtilisateurs : public TNetXiTrans {
    TLX_CLASS(TNetXiBaseUtilisateurs, TNetXiTrans)
public:
    // The base of tables must be a user base.
    TNetXiBaseUtilisateurs(TObject* ANetBase, const TypeVersion& AVersion, INotificationModificationBase* ANotification,
                           const String& ANom, TXiClientServeur_* ATable, TBaseXi* ABaseXi);

    // i32 0x01020304, then the table's article count.
    virtual void EcrireControleNombreArticles(IFormatter* AFormateur);
    // Raises Exception "décalage" for another marker, "décalage entre nombre d'articles" for
    // another count; the tables stay as they are.
    virtual void LireControleNombreArticles(IFormatter* AFormateur);

    // Publishes the change, then saves the whole base (see the header).
    void ApresOperation(int32_t AGenre, uint32_t ANumero) override;

    TBaseXiUtilisateurs* BaseUtilisateurs() const { return FBaseUtilisateurs; }
    IInterventionsBaseUtilisateurs* Interventions() const { return FInterventions.get(); }
    void SetInterventions(IInterventionsBaseUtilisateurs* AInterventions) { FInterventions = AInterventions; }
    // The version of the file read (the base's write version) and the version the base writes.
    TypeVersion VersionFichier() const;
    TypeVersion VersionCourante() const;

private:
    TBaseXiUtilisateurs* FBaseUtilisateurs;
    ComPtr<IInterventionsBaseUtilisateurs> FInterventions;
};

template <class TypeX, class TypeNetX>
using TNetXiBaseUtilisateursType = TNetXiStockeCourant<TypeX, TypeNetX, TNetXiBaseUtilisateurs>;
template <class TypeX, class TypeNetXAncien>
using TNetXiBaseUtilisateursTypeAncien = TNetXiStockeAncien<TypeX, TypeNetXAncien, TNetXiBaseUtilisateurs>;

// The conversions of online accounts, shared by the user base's and the school base's tables.
class TGestionNetTableRazeVer {
public:
    TGestionNetTableRazeVer() = delete;
    // The six fields; the row's Synchronise keeps the default record's value.
    static void DeserialiserArticle(const TypeNetRazeVer& AStocke, TypeRazeVer& AArticle, ComPtr<IResultat>& AErreur);
    static void SerialiserArticle(const TypeRazeVer& AArticle, TypeNetRazeVer& AStocke, ComPtr<IResultat>& AErreur);
    // DeserialiserArticle, then an unknown Etat reported against ATable and read as a creation
    // request: what both stored tables read.
    static void LireArticle(const TypeNetRazeVer& AStocke, TypeRazeVer& AArticle, TXiClientServeur_* ATable,
                            ComPtr<IResultat>& AErreur);
};

using TNetRazeVerUTI_Base = TNetXiBaseUtilisateursType<TypeRazeVer, TypeNetRazeVer>;
class TNetRazeVerUTI : public TNetRazeVerUTI_Base {
    TLX_CLASS(TNetRazeVerUTI, TNetRazeVerUTI_Base)
public:
    using TNetRazeVerUTI_Base::TNetRazeVerUTI_Base;
    void StockeVersArticle(const TypeNetRazeVer& AStocke, TypeRazeVer& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRazeVer& AArticle, TypeNetRazeVer& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetProfilServeur_Base = TNetXiBaseUtilisateursType<TypeProfilServeur, TypeNetProfilServeur>;
class TNetProfilServeur : public TNetProfilServeur_Base {
    TLX_CLASS(TNetProfilServeur, TNetProfilServeur_Base)
public:
    using TNetProfilServeur_Base::TNetProfilServeur_Base;
    void StockeVersArticle(const TypeNetProfilServeur& AStocke, TypeProfilServeur& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeProfilServeur& AArticle, TypeNetProfilServeur& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
    // The count check, then the state of each profile.
    void EcrireControleNombreArticles(IFormatter* AFormateur) override;
    // The state of each profile of a known ident is taken; others are read and dropped.
    void LireControleNombreArticles(IFormatter* AFormateur) override;
};

using TNetUtilisateur_Base = TNetXiBaseUtilisateursType<TypeUtilisateur, TypeNetUtilisateur>;
class TNetUtilisateur : public TNetUtilisateur_Base {
    TLX_CLASS(TNetUtilisateur, TNetUtilisateur_Base)
public:
    using TNetUtilisateur_Base::TNetUtilisateur_Base;
    void StockeVersArticle(const TypeNetUtilisateur& AStocke, TypeUtilisateur& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeUtilisateur& AArticle, TypeNetUtilisateur& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetUtilisateurAvant_3_0_1_Base = TNetXiBaseUtilisateursTypeAncien<TypeUtilisateur, TypeNetUtilisateurAvant_3_0_1>;
class TNetUtilisateurAvant_3_0_1 : public TNetUtilisateurAvant_3_0_1_Base {
    TLX_CLASS(TNetUtilisateurAvant_3_0_1, TNetUtilisateurAvant_3_0_1_Base)
public:
    using TNetUtilisateurAvant_3_0_1_Base::TNetUtilisateurAvant_3_0_1_Base;
    void StockeVersArticle(const TypeNetUtilisateurAvant_3_0_1& AStocke, TypeUtilisateur& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetUtilisateurAvant_3_0_2_Base = TNetXiBaseUtilisateursTypeAncien<TypeUtilisateur, TypeNetUtilisateurAvant_3_0_2>;
class TNetUtilisateurAvant_3_0_2 : public TNetUtilisateurAvant_3_0_2_Base {
    TLX_CLASS(TNetUtilisateurAvant_3_0_2, TNetUtilisateurAvant_3_0_2_Base)
public:
    using TNetUtilisateurAvant_3_0_2_Base::TNetUtilisateurAvant_3_0_2_Base;
    void StockeVersArticle(const TypeNetUtilisateurAvant_3_0_2& AStocke, TypeUtilisateur& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetUtilisateurAvant_3_0_3_Base = TNetXiBaseUtilisateursTypeAncien<TypeUtilisateur, TypeNetUtilisateurAvant_3_0_3>;
class TNetUtilisateurAvant_3_0_3 : public TNetUtilisateurAvant_3_0_3_Base {
    TLX_CLASS(TNetUtilisateurAvant_3_0_3, TNetUtilisateurAvant_3_0_3_Base)
public:
    using TNetUtilisateurAvant_3_0_3_Base::TNetUtilisateurAvant_3_0_3_Base;
    void StockeVersArticle(const TypeNetUtilisateurAvant_3_0_3& AStocke, TypeUtilisateur& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetGroupeUtilisateurs_Base = TNetXiBaseUtilisateursType<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateurs>;
class TNetGroupeUtilisateurs : public TNetGroupeUtilisateurs_Base {
    TLX_CLASS(TNetGroupeUtilisateurs, TNetGroupeUtilisateurs_Base)
public:
    using TNetGroupeUtilisateurs_Base::TNetGroupeUtilisateurs_Base;
    void StockeVersArticle(const TypeNetGroupeUtilisateurs& AStocke, TypeGroupeUtilisateurs& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeGroupeUtilisateurs& AArticle, TypeNetGroupeUtilisateurs& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetGroupeUtilisateursAvant_3_0_1_Base = TNetXiBaseUtilisateursTypeAncien<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateursAvant_3_0_1>;
class TNetGroupeUtilisateursAvant_3_0_1 : public TNetGroupeUtilisateursAvant_3_0_1_Base {
    TLX_CLASS(TNetGroupeUtilisateursAvant_3_0_1, TNetGroupeUtilisateursAvant_3_0_1_Base)
public:
    using TNetGroupeUtilisateursAvant_3_0_1_Base::TNetGroupeUtilisateursAvant_3_0_1_Base;
    void StockeVersArticle(const TypeNetGroupeUtilisateursAvant_3_0_1& AStocke, TypeGroupeUtilisateurs& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetGroupeUtilisateursAvant_3_0_2_Base = TNetXiBaseUtilisateursTypeAncien<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateursAvant_3_0_2>;
class TNetGroupeUtilisateursAvant_3_0_2 : public TNetGroupeUtilisateursAvant_3_0_2_Base {
    TLX_CLASS(TNetGroupeUtilisateursAvant_3_0_2, TNetGroupeUtilisateursAvant_3_0_2_Base)
public:
    using TNetGroupeUtilisateursAvant_3_0_2_Base::TNetGroupeUtilisateursAvant_3_0_2_Base;
    void StockeVersArticle(const TypeNetGroupeUtilisateursAvant_3_0_2& AStocke, TypeGroupeUtilisateurs& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetAffectationUtilisateur_Base = TNetXiBaseUtilisateursType<TypeAffectationUtilisateur, TypeNetAffectationUtilisateur>;
class TNetAffectationUtilisateur : public TNetAffectationUtilisateur_Base {
    TLX_CLASS(TNetAffectationUtilisateur, TNetAffectationUtilisateur_Base)
public:
    using TNetAffectationUtilisateur_Base::TNetAffectationUtilisateur_Base;
    void StockeVersArticle(const TypeNetAffectationUtilisateur& AStocke, TypeAffectationUtilisateur& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAffectationUtilisateur& AArticle, TypeNetAffectationUtilisateur& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

// The factories, called by the stored base in this order; each registers its table (no minimum
// version: present in every user-base file), the layout chosen by the version of the file.
class TInstanciateurRazeVer {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurProfilServeur {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurUtilisateur {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurGroupeUtilisateurs {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurAffectationUtilisateur {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

namespace net_utilisateurs_messages {
inline constexpr const char16_t* SDecalage = u"décalage";
inline constexpr const char16_t* SDecalageNombreArticles = u"décalage entre nombre d'articles";
inline constexpr const char16_t* SValeurInconnue = u"Valeur %d inconnue du champ %s";
} // namespace net_utilisateurs_messages
