#pragma once
// The server pilot without windows: what an administration client asks, through the server's
// file-information service, of the base in service: put another base file in service (a
// backup or an archive restored, under a name to save it as), create an empty base and put it
// in service, tell the full name of the base in memory.
//
// The call only checks and queues; the change runs afterwards on the main thread, one step per
// turn of the loop, as the administration window would run it:
//
//   [backup now] [archive now] -> stop the network server (clients told of a restart)
//     -> restore (or create) the base in service -> put it back in service
//
// A restoration or a creation that fails reopens the base that was in service. Only a base in
// service may be replaced. Either way the event journal ("Application") says who asked (the
// account, connection and address of the order), which base was read and the name it is served
// under, and, for a failure, why. Registered in the service locator at launch (IPilotageServeur).
//
// One replacement at a time: from the call that queues it until the base is back in service,
// another (a restoration, a new base) is refused with the reason, naming who asked for the one
// under way, and the refusal is journalled; the clients are told to retry once the server is
// back. Before the network server stops, what the connections have sent already is handled,
// so that a request that arrived with the first is answered (refused) rather than lost with its
// connection. The backup and archive asked for first are safety copies, which never take the
// name of a file already in their folder (CopieBase.h), made whether or not the periodic copies
// are on; the bases the replacement opens, archived as they open, take no such name either. The
// base read takes the backup counter of the base it replaces under the same name, so that the
// next backups do not come back onto the names of those just made. A new empty base under the
// name of the base in service is preceded by such a safety backup (asked or not), and takes its
// counter the same way.

#include "data/settings/ParametresBrv.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/Set.h"

#include <deque>
#include <functional>

enum TypeActionAFaireAvant : uint8_t { eAAFA_Sauvegarde, eAAFA_Archivage };
TLX_ENUM(TypeActionAFaireAvant, eAAFA_Sauvegarde, eAAFA_Archivage)
using TypesActionAFaireAvant = TSet<TypeActionAFaireAvant>;

namespace pilotage_messages {
inline constexpr const char16_t* SFichierNonLocal = u"Le fichier %s doit être local au serveur";
inline constexpr const char16_t* SRepertoireNonLocal = u"Le répertoire %s doit être local au serveur";
inline constexpr const char16_t* SFichierAbsent = u"Le fichier %s n'existe pas sur le serveur";
inline constexpr const char16_t* SRepertoireAbsent = u"Le répertoire %s n'existe pas sur le serveur";
inline constexpr const char16_t* SInutilisable = u"%s n'est pas utilisable sur le serveur";
// The journal's lines of a replacement of the base in service (category "Application").
inline constexpr const char16_t* SBaseRemplacee = u"Base en service remplacée";
inline constexpr const char16_t* SRemplacementImpossible = u"Changement de la base en service impossible";
inline constexpr const char16_t* SRecitRemplacement = u"%s a mis en service %s, enregistrée sous %s.";
inline constexpr const char16_t* SRecitRefus =
    u"%s a demandé la mise en service de %s, enregistrée sous %s : %s. La base %s est remise en service.";
inline constexpr const char16_t* SCauseOuverture = u"la base n'a pas pu être ouverte";
inline constexpr const char16_t* SBaseVide = u"une nouvelle base vide";
inline constexpr const char16_t* SRemplacementEnCours =
    u"Le remplacement de la base en service demandé par %s (%s) est en cours : réessayez une fois la base remise "
    u"en service.";
inline constexpr const char16_t* SRemplacementRefuse = u"Changement de la base en service refusé";
inline constexpr const char16_t* SRecitDemandeRefusee = u"%s a demandé la mise en service de %s : %s";
inline constexpr const char16_t* SSauvegardeDeSureteImpossible =
    u"la sauvegarde demandée avant le changement n'a pas pu être faite, la base en service est gardée";
inline constexpr const char16_t* SArchiveDeSureteImpossible =
    u"l'archive demandée avant le changement n'a pas pu être faite, la base en service est gardée";
} // namespace pilotage_messages

struct IPilotageServeur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{009E2BFC-7BC4-4E6D-8D18-28AAE5081BE4}");
    // False when no base is in service or both names are empty.
    virtual bool RestaurerBase(const String& AFichierACharger, const String& AFichierEnregistrerSous,
                               TypesActionAFaireAvant AFaireAvant) = 0;
    // False when no base is in service or the name is empty.
    virtual bool CreerNouvelleBase(const String& AFichierEnregistrerSous,
                                   const TypeParametresGrilleNouvelleBase& AGrille) = 0;
    // The full file name of the base of number 0; empty when none.
    virtual void GetNomBase(String& ANom) = 0;
};

class TPilotageServeurSansFenetre : public TObjetInterfacable, public virtual IPilotageServeur {
    TLX_CLASS(TPilotageServeurSansFenetre, TObjetInterfacable)
    TLX_INTERFACES(IPilotageServeur)
public:
    // Reference-counted.
    TPilotageServeurSansFenetre() : TObjetInterfacable(true) {}

    bool RestaurerBase(const String& AFichierACharger, const String& AFichierEnregistrerSous,
                       TypesActionAFaireAvant AFaireAvant) override;
    bool CreerNouvelleBase(const String& AFichierEnregistrerSous,
                           const TypeParametresGrilleNouvelleBase& AGrille) override;
    void GetNomBase(String& ANom) override;

    // The steps still queued.
    size_t EtapesEnAttente() const { return FEtapes.size(); }
    // A replacement is queued or running.
    bool RemplacementEnCours() const { return !FAuteurEnCours.empty(); }

    // The target's full name: the given name when it has a folder part, else the name in the
    // folder of the base in service. Raises when its folder does not exist.
    static String NomCible(const String& ANom);

private:
    using TEtape = std::function<void()>;
    // Refuses (journalled, with the reason) a request while a replacement is under way.
    void VerifierAucunRemplacement(const String& AAuteur, const String& ADemande) const;
    // Queues the steps of a replacement asked by AAuteur for ADemande and posts the first one.
    void Programmer(std::vector<TEtape> AEtapes, const String& AAuteur, const String& ADemande);
    void ExecuterSuivante();

    std::deque<TEtape> FEtapes;
    bool FPostee = false;
    // Who asked for the replacement under way, and for what; empty when none.
    String FAuteurEnCours, FDemandeEnCours;
};

// The registered pilot; null when none.
ComPtr<IPilotageServeur> GetPilotageServeur();
