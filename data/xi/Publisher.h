#pragma once
// The engine's in-process event bus. An event is a path of segments ("API", an object name,
// an operation, an article number); a notification reaches the handlers subscribed to the
// path and to each shorter prefix of it, deepest first, each with the segments below its
// own node. Parts of the tree can be switched off and on again (nested).
//
//     root ─ "API" ─ "Cours" ─ "ApresCreation"
//        │        └ "Salle"
//        └ "XICS"

#include "foundation/rtl/Object.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

class TBaseXi;
class TParametresBase;
class TPublisher;
class TXi;

// A handler: a function and its object; two handlers are the same when both are.
struct TypeCallbackNotification {
    void (*Code)(void* AObjet, TPublisher* ASender, std::span<const String> AEvenement, void* AArg);
    void* Objet;

    bool operator==(const TypeCallbackNotification&) const = default;
};

class TNoeudEvenement {
public:
    TNoeudEvenement(String AContenu, TNoeudEvenement* AParent);

    String FContenu;
    int32_t FNbDesactivations = 0;
    TNoeudEvenement* FParent;
    int32_t FNiveau;
    uint32_t FHashContenu;
    std::vector<std::unique_ptr<TNoeudEvenement>> FSuffixes;
    std::vector<TypeCallbackNotification> FCallbacks;

    // Length in the top 8 bits, plus the last three characters' codes.
    static uint32_t Hash(StringView ASegment);
    TNoeudEvenement* Suffixe(StringView ASegment, uint32_t AHash) const;
};

class TPublisher : public TObject {
    TLX_CLASS(TPublisher, TObject)
public:
    TPublisher();
    ~TPublisher() override;

    // False (nothing added) when the node already has the handler.
    bool Abonner(std::span<const String> AEvenement, const TypeCallbackNotification& AHandler);
    bool AbonnerATout(const TypeCallbackNotification& AHandler);
    // From the deepest existing node of the path; True when the handler was there.
    bool Desabonner(std::span<const String> AEvenement, const TypeCallbackNotification& AHandler);
    bool AbonnerOuDesabonner(bool AAbonner, std::span<const String> AEvenement,
                             const TypeCallbackNotification& AHandler);
    // Every handler goes; the nodes stay.
    void ViderAbonnes();
    void Notifier(std::span<const String> AEvenement, void* AArg);
    // Switches the path's node on (one step) or off.
    void ActivationEvenement(std::span<const String> AEvenement, bool AActiver);

    TNoeudEvenement* Racine() const { return FRacine.get(); }

private:
    // The deepest node along the path; with AActifsSeulement, nil when the path meets a
    // switched-off node (the root included).
    TNoeudEvenement* Chercher(std::span<const String> AEvenement, bool AActifsSeulement) const;
    TNoeudEvenement* Creer(std::span<const String> AEvenement);
    void Elaguer(TNoeudEvenement* ANoeud);

    std::unique_ptr<TNoeudEvenement> FRacine;
    // A handler may unsubscribe (or switch a path on) during a notification, which prunes
    // nodes that the notification still walks up through: while one runs, pruned nodes are
    // only detached from the tree and freed when the outermost notification ends.
    int32_t FNotificationsEnCours = 0;
    std::vector<std::unique_ptr<TNoeudEvenement>> FNoeudsDetaches;
};

// Operation names of the standard events, by index.
enum TypeOperationEvenement : uint8_t {
    opNotifGenerique,
    opAvantCreation,
    opApresCreation,
    opAvantModification,
    opApresModification,
    opAvantSuppression,
    opApresSuppression
};

// The standard vocabulary: API events, operation names, article numbers, the display
// inhibition and the API blocking counter.
class TPublisherStd : public TPublisher {
    TLX_CLASS(TPublisherStd, TPublisher)
public:
    virtual bool NotificationsSuspendues() = 0;
    virtual void InhiberEvenementsBase();
    virtual void DesinhiberEvenementsBase();

    // "API", the object, then the operation's name and the article when given.
    static std::vector<String> EvenementApi(StringView AObjetRef, int32_t AOperation, uint32_t AArticle);
    // "API" followed by the segments.
    static std::vector<String> EvenementApi(std::span<const String> ASegments);
    void NotifierApi(StringView AObjetRef, int32_t AOperation, void* AArg, uint32_t AArticle);
    // The operation's index; 0 for any other segment.
    static int32_t QuelleOperation(StringView ASegment);
    // The segment as a decimal number; 0 when it is none.
    static uint32_t QuelArticle(StringView ASegment);
    // Readers of the event a handler receives (the segments below its node); a missing
    // segment reads as 0 or empty.
    static uint32_t Article(std::span<const String> AEvenement);
    static void OpEtArticle(std::span<const String> AEvenement, int32_t& AOperation, uint32_t& AArticle);
    static void NetXiOpEtArticle(std::span<const String> AEvenement, String& AObjet, int32_t& AOperation,
                                 uint32_t& AArticle);
    static void OpEtParametre(std::span<const String> AEvenement, int32_t& AOperation, String& AParametre);

    void InhiberAffichage();
    void DesinhiberAffichage();
    bool GetBlocageApi() const { return FCompteurBlocageApi > 0; }
    // "MONO", "ON" when the counter leaves 0; "MONO", "OFF" when it comes back to it.
    void BloquerApi();
    void DebloquerApi();

private:
    int32_t FCompteurInhibationAffichage = 0;
    int32_t FCompteurBlocageApi = 0;
};

// Adds the events of the parameter blocks of a base: "PARAMBASE", the block's class name,
// then the operation's name and the parameter's name when given.
class TPublisherParametresBase : public TPublisherStd {
    TLX_CLASS(TPublisherParametresBase, TPublisherStd)
public:
    static std::vector<String> EvenementParametreBase(const TParametresBase* ABloc, int32_t AOperation,
                                                      StringView ANomParametre);
    // Not held back by a base transaction.
    void NotifierParametreBase(const TParametresBase* ABloc, int32_t AOperation, void* AArg,
                               StringView ANomParametre = {});
    bool GestionAbonnementParametreBase(bool AAbonner, const TParametresBase* ABloc, int32_t AOperation,
                                        StringView ANomParametre, const TypeCallbackNotification& AHandler);

    void InhiberEvenementsBase() override;
    void DesinhiberEvenementsBase() override;
};

// The publisher of a base of tables: adds the table events, "XICS", the table's class name
// (none for every table), then the operation's name and the article when given. Nothing is
// published while a base transaction is open.
class TPublisherBaseXi : public TPublisherParametresBase {
    TLX_CLASS(TPublisherBaseXi, TPublisherParametresBase)
public:
    explicit TPublisherBaseXi(TBaseXi* ABase) : FBase(ABase) {}

    static std::vector<String> EvenementTable(const TXi* ATable, int32_t AOperation, uint32_t AArticle);
    // A nil table: every table. Each successful call counts for the table.
    bool AbonnerTable(const TXi* ATable, int32_t AOperation, uint32_t AArticle,
                      const TypeCallbackNotification& AHandler);
    bool DesabonnerTable(const TXi* ATable, int32_t AOperation, uint32_t AArticle,
                         const TypeCallbackNotification& AHandler);
    // Only when someone subscribed for the table or for every table.
    void NotifierTable(const TXi* ATable, int32_t AOperation, void* AArg, uint32_t AArticle = 0);
    // The subscriptions counted for a table (nil: for every table).
    int32_t NombreAbonnements(const TXi* ATable) const;

    // Whether the base is in a transaction.
    bool NotificationsSuspendues() override;
    void InhiberEvenementsBase() override;
    void DesinhiberEvenementsBase() override;

    TBaseXi* Base() const { return FBase; }

private:
    TBaseXi* FBase;
    std::map<const TXi*, int32_t> FAbonnementsParTable;
};

namespace evenements {
inline constexpr const char16_t* MONO = u"MONO";
inline constexpr const char16_t* ON = u"ON";
inline constexpr const char16_t* OFF = u"OFF";
inline constexpr const char16_t* API = u"API";
inline constexpr const char16_t* XICS = u"XICS";
inline constexpr const char16_t* PARAMBASE = u"PARAMBASE";
inline constexpr const char16_t* BASE = u"BASE";
inline constexpr const char16_t* APPLICATION = u"APPLICATION";
inline constexpr const char16_t* APICoursNormal = u"APICoursNormal";
inline constexpr const char16_t* RESSOURCE = u"RESSOURCE";
inline constexpr const char16_t* conseil = u"conseil";
// Opening and closing of a base.
inline constexpr const char16_t* NotifAvantOuverture = u"NotifAvantOuverture";
inline constexpr const char16_t* NotifApresOuverture = u"NotifApresOuverture";
inline constexpr const char16_t* NotifAvantFermeture = u"NotifAvantFermeture";
inline constexpr const char16_t* NotifApresFermeture = u"NotifApresFermeture";
} // namespace evenements
