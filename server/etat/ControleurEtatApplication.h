#pragma once
// The application-state controller: what concerns the state of the server rather than one
// base.
//  - The checks to pass before a base is put in service: components register a check, and
//    VerifierAvantMiseEnService runs them all into one result ("Mise en service impossible"
//    when the first result found is an error, "Conseil" otherwise, each result a child).
//  - The application-state events ("ETATAPPLICATION", then the event's name; the first
//    string parameter is the subject): a failed backup or archive becomes a message for the
//    supervisor (or, in journal mode, an entry of the event journal); a backup file written
//    starts the purge of its folder.
//  - The messages waiting for their recipients, kept in the application settings file.
// The server creates it at start-up in message mode and registers it as
// IControleurEtatApplication.

#include "host/ModeCommit.h"
#include "server/etat/MessagesAEnvoyer.h"
#include "server/taches/AgentPurgeRepertoireSauvegarde.h"

#include <functional>
#include <span>
#include <vector>

class TPublisher;
class TXiUtilisateur;

// A check run before a base is put in service: nil when all is well.
struct IControleEtatApplication : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{53FB839D-379D-4C28-9AC4-ECEFD226CBB1}");
    virtual void VerifierEtat(ComPtr<IResultat>& AResultat) = 0;
};

enum TypeRaccourciEvenementEtatApplication : uint8_t {
    ECA_Tous,
    ECA_PurgeRepertoireSauvegarde,
    ECA_EchecArchivage,
    ECA_EchecSauvegarde
};
TLX_ENUM(TypeRaccourciEvenementEtatApplication, ECA_Tous, ECA_PurgeRepertoireSauvegarde, ECA_EchecArchivage,
         ECA_EchecSauvegarde)

// "ETATAPPLICATION", followed by the value's name unless it is ECA_Tous.
std::vector<String> EvenementEtatApplication(TypeRaccourciEvenementEtatApplication AEvenement);
// Publishes the event; its handlers receive the parameters as the notification's argument
// (a const std::vector<String>*).
void PublierEvenementEtatApplication(TPublisher* APublisher, TypeRaccourciEvenementEtatApplication AEvenement,
                                     const std::vector<String>& AParametres);

struct IControleurEtatApplication : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{0B0D7AD1-122B-4870-9C9C-F9B073D607F2}");
    // The check's position in the list.
    virtual int32_t AjouterControle(IControleEtatApplication* AControle) = 0;
    virtual bool RetirerControle(IControleEtatApplication* AControle) = 0;
    // Nil when no check has anything to say.
    virtual void VerifierAvantMiseEnService(ComPtr<IResultat>& AResultat) = 0;
    virtual void Abonner(TPublisher* APublisher) = 0;
    virtual void Desabonner(TPublisher* APublisher) = 0;
    // The messages of the contexts for the recipient, taken out of the store; nil when none.
    virtual ComPtr<TListeMessagesParDestinataire> GetMessages(std::span<const String> AContextes, uint8_t AGenre,
                                                              uint32_t ANumero) = 0;
    // For the supervisor account of the user base; raises "SPR non trouvé !!" when it cannot
    // be read.
    virtual void AjouterMessageSuperviseur(const String& AContexte, IResultat* AMessage) = 0;
    // Never raises.
    virtual void AjouterMessage(const String& AContexte, uint8_t AGenre, uint32_t ANumero, IResultat* AMessage) = 0;
};

class TControleurEtatApplication : public TObjetInterfacable, public virtual IControleurEtatApplication {
    TLX_CLASS(TControleurEtatApplication, TObjetInterfacable)
    TLX_INTERFACES(IControleurEtatApplication)
public:
    // Reference-counted. AModeJournal: failures go to the event journal instead of messages.
    explicit TControleurEtatApplication(bool AModeJournal);
    ~TControleurEtatApplication() override;

    int32_t AjouterControle(IControleEtatApplication* AControle) override;
    bool RetirerControle(IControleEtatApplication* AControle) override;
    void VerifierAvantMiseEnService(ComPtr<IResultat>& AResultat) override;
    void Abonner(TPublisher* APublisher) override;
    void Desabonner(TPublisher* APublisher) override;
    ComPtr<TListeMessagesParDestinataire> GetMessages(std::span<const String> AContextes, uint8_t AGenre,
                                                      uint32_t ANumero) override;
    void AjouterMessageSuperviseur(const String& AContexte, IResultat* AMessage) override;
    void AjouterMessage(const String& AContexte, uint8_t AGenre, uint32_t ANumero, IResultat* AMessage) override;

    // Loads the messages from the settings' root; a persistence that cannot be read is dropped
    // (the messages are then kept in memory only).
    void InitialiserPersistance(IPersistanceParametresApplicatif* APersistance);
    // Writes the settings file, when there is one.
    void Enregistrer();

    // How the supervisor's record is reached: by default the users table of the current user
    // base (GetXiUtilisateur); nil: none.
    void SetTableUtilisateurs(std::function<TXiUtilisateur*()> AAcces) { FTableUtilisateurs = std::move(AAcces); }

    bool ModeJournal() const { return FModeJournal; }
    TListeMessagesAEnvoyer& Messages() { return FMessages; }
    TAgentPurgeRepertoireSauvegarde& AgentPurge() { return FAgentPurge; }
    IPersistanceParametresApplicatif* Persistance() const { return FPersistance.get(); }

private:
    static void SurEchec(void* AObjet, TPublisher* ASender, std::span<const String> AEvenement, void* AArg);
    static void SurPurge(void* AObjet, TPublisher* ASender, std::span<const String> AEvenement, void* AArg);
    void TraiterEchec(TypeRaccourciEvenementEtatApplication AEvenement, const String& ASujet);
    void TraiterPurge(const String& AFichier);

    TListeMessagesAEnvoyer FMessages;
    std::vector<ComPtr<IControleEtatApplication>> FControles;
    ComPtr<IPersistanceParametresApplicatif> FPersistance;
    TAgentPurgeRepertoireSauvegarde FAgentPurge;
    bool FModeJournal;
    std::function<TXiUtilisateur*()> FTableUtilisateurs;
};

// The results of the checks.
class TErreurVerifierAvantMiseEnService : public TErreur {
    TLX_CLASS(TErreurVerifierAvantMiseEnService, TErreur)
public:
    using TErreur::TErreur;
    void GetLibelle(String& ALibelle) override;
};

class TResultatVerifierAvantMiseEnService : public TResultat {
    TLX_CLASS(TResultatVerifierAvantMiseEnService, TResultat)
public:
    using TResultat::TResultat;
    void GetLibelle(String& ALibelle) override;
};

// The backup's folder cannot be written.
class TErrSauvegardeLectureSeule : public TErreur {
    TLX_CLASS(TErrSauvegardeLectureSeule, TErreur)
public:
    using TErreur::TErreur;
    void GetLibelle(String& ALibelle) override;
};

// The archive's folder cannot be written.
class TErrArchivageLectureSeule : public TErreur {
    TLX_CLASS(TErrArchivageLectureSeule, TErreur)
public:
    using TErreur::TErreur;
    void GetLibelle(String& ALibelle) override;
};

namespace controleur_etat_messages {
inline constexpr const char16_t* SEvenementEtatApplication = u"ETATAPPLICATION";
inline constexpr const char16_t* SSuperviseurNonTrouve = u"SPR non trouvé !!";
inline constexpr const char16_t* SCategorieJournal = u"Base";
inline constexpr const char16_t* STexteCourtJournal = u"Echec de l'archivage ou sauvegarde de la base";
} // namespace controleur_etat_messages
