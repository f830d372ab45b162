#pragma once
// The user-base manager: it owns the user base of the running program and its stored base,
// opens or creates the file "Tlx2012.profils", saves it, replaces it by another file, and
// writes the user base into a stream for a connected program or reads it back. Registered in
// the service locator under IGestionBaseUtilisateurs and IGestionNetBaseUtilisateurs.
//
//     no base --CreerBase--> built (no file) --Ouvrir--> open (read or created, locked)
//       ^                                                   |
//       '------------------------LibererBase----------------'
//
// The file lives in a folder of this user alone (created 0700; a folder that is a link,
// another user's, or writable by others is refused) and is created 0600; every save replaces
// it whole (temporary file, sync, rename, folder sync), so a failed save leaves the old file.
// A replacement is written beside it first and renamed over it only once whole.
//
// User-base stream (EcrireBaseDansFlux), size-prefixed (TBinaryFormatterWithSize):
//   int32 n | n bytes: the file, or with AProfilsSeulement its copy without "RazeVer",
//   "GroupeUtilisateurs", "Utilisateur" and "AffectationUtilisateur"
//   then the state of the profiles (NetTablesUtilisateurs.h)

#include "data/persistence/NetBase.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/InstanciateurBaseUtilisateurs.h"

class TGestionnaireInvocateursMultiples;

// The file, in the user base's folder, that receives the guest's first password when the guest
// account is made (a new user base, or one read without it): private to the service's account.
inline constexpr const char* cNomFichierMotDePasseInvite = "mot-de-passe-invite";

// Turns a failed lock of the user-base file into the error of EExceptionVerrouillageFichier.
struct IGestionResultatVerrouillageFichier : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{07A57DA9-114D-4937-9740-AE1461CDF69C}");
    // Nothing when the lock was obtained; otherwise raises with the file's state.
    virtual void TraiterResultatVerrouillage(TNetBase* ANetBase, const String& ANomFichier, bool AVerrouille) = 0;
};

class TGestionnaireResultatVerrouillageFichierUTI : public TObjetInterfacable,
                                                    public virtual IGestionResultatVerrouillageFichier {
    TLX_CLASS(TGestionnaireResultatVerrouillageFichierUTI, TObjetInterfacable)
    TLX_INTERFACES(IGestionResultatVerrouillageFichier)
public:
    TGestionnaireResultatVerrouillageFichierUTI() : TObjetInterfacable(true) {}
    // "Le fichier %s est en lecture seule." (exists, not writable), "Le fichier %s est en cours
    // d'utilisation." (exists), "Vous ne possédez pas les droits permettant d'écrire le fichier
    // %s" (could not be created); %s the name without its folder.
    void TraiterResultatVerrouillage(TNetBase* ANetBase, const String& ANomFichier, bool AVerrouille) override;
};

class TGestionBaseUtilisateurs : public TObjetInterfacable, public virtual IGestionNetBaseUtilisateurs {
    TLX_CLASS(TGestionBaseUtilisateurs, TObjetInterfacable)
    TLX_INTERFACES(IGestionNetBaseUtilisateurs, IGestionBaseUtilisateurs)
public:
    static constexpr const char16_t* SNomFichier = u"Tlx2012.profils";

    // Reference-counted. A relative file name is placed in ARepertoire (empty: the program's
    // data folder, RepertoireParDefaut).
    TGestionBaseUtilisateurs(IInstanciateurBaseUtilisateurs* AInstanciateur, const String& ANomFichier,
                             TGestionnaireInvocateursMultiples* AInvocateurs, const String& ARepertoire = String());
    ~TGestionBaseUtilisateurs() override;

    // The application's common data folder of the product when the application information is
    // registered, else the data folder of the platform.
    static String RepertoireParDefaut();

    TBaseXiUtilisateurs* GetBaseXi() override { return FBaseXi.get(); }
    TNetBaseUtilisateurs* GetNetBase() override { return FNetBase.get(); }
    String GetNomFichier() override { return FNomFichier; }
    void SetNomFichier(const String& ANom) override { FNomFichier = ANom; }
    void CreerBase() override;
    void LibererBase() override;
    void CreerBaseDeTravail(std::unique_ptr<TBaseXiUtilisateurs>& ABaseXi,
                            std::unique_ptr<TNetBaseUtilisateurs>& ANetBase) override;
    // Never raises: a failure shows its message (MessageSimple) and answers False.
    bool Ouvrir(bool ASauvegarder) override;
    void EcrireBaseDansFlux(TStream* AFlux, bool AProfilsSeulement) override;
    void LireBaseDepuisFlux(TStream* AFlux, bool AProfilsSeulement) override;
    bool Remplacer(const String& ANomFichier) override;
    bool Sauvegarder() override;
    void RechargerDepuisFormatter(TBinaryFormatterWithSize* AFormateur) override;
    TStream* GetFluxFichier() override;

    IGestionResultatVerrouillageFichier* GestionnaireVerrouillage() const { return FVerrouillage.get(); }

private:
    // Reads AFichier into the stored base with the modes; the message of a failure, empty on
    // success. ANomMessage: the name the failure message shows.
    String Lire(const String& AFichier, const TModesOuvertureFichier& AModes, const String& ANomMessage);
    // The message of a failed open: the lock handler's, else "Lecture ... impossible".
    String MessageEchec(const Exception& AException, const String& AFichier, const String& ANomMessage);

    ComPtr<IInstanciateurBaseUtilisateurs> FInstanciateur;
    String FNomFichier;
    TGestionnaireInvocateursMultiples* FInvocateurs;
    std::unique_ptr<TBaseXiUtilisateurs> FBaseXi;
    std::unique_ptr<TNetBaseUtilisateurs> FNetBase;
    ComPtr<IGestionResultatVerrouillageFichier> FVerrouillage;
};

// The user base of the server at its start: a manager of "Tlx2012.profils" over this server's
// instantiator, registered under both interfaces, its base built and opened (and saved).
// Raises Exception "Pb sur le fichier profil" when it cannot be opened (the manager stays
// registered).
ComPtr<IGestionBaseUtilisateurs> DemarrerBaseUtilisateursServeur(TGestionnaireInvocateursMultiples* AInvocateurs,
                                                                 const String& ARepertoire = String());

namespace gestion_utilisateurs_messages {
inline constexpr const char16_t* SLectureImpossible = u"Lecture de la base utilisateurs %s impossible";
inline constexpr const char16_t* SRelectureRemplacement = u"Erreur relecture fichier profils suite à remplacement";
inline constexpr const char16_t* SProblemeFichierProfil = u"Pb sur le fichier profil";
inline constexpr const char16_t* SLectureSeule = u"Le fichier %s est en lecture seule.";
inline constexpr const char16_t* SEnCoursUtilisation = u"Le fichier %s est en cours d'utilisation.";
inline constexpr const char16_t* SDroitsEcriture = u"Vous ne possédez pas les droits permettant d'écrire le fichier %s";
inline constexpr const char16_t* SMotDePasseInviteEcrit = u"Mot de passe initial du compte invité \"INV\" dans %s";
inline constexpr const char16_t* SMotDePasseInviteNonEcrit =
    u"Mot de passe initial du compte invité \"INV\" non écrit dans %s : %s";
} // namespace gestion_utilisateurs_messages
