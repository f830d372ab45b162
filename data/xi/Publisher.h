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
#include <memory>
#include <span>
#include <vector>

class TPublisher;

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
    void NotifierApi(StringView AObjetRef, int32_t AOperation, void* AArg, uint32_t AArticle);
    // The operation's index; 0 for any other segment.
    static int32_t QuelleOperation(StringView ASegment);
    // The segment as a decimal number; 0 when it is none.
    static uint32_t QuelArticle(StringView ASegment);
    static uint32_t Article(std::span<const String> AEvenement);
    static void OpEtArticle(std::span<const String> AEvenement, int32_t& AOperation, uint32_t& AArticle);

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

namespace evenements {
inline constexpr const char16_t* MONO = u"MONO";
inline constexpr const char16_t* ON = u"ON";
inline constexpr const char16_t* OFF = u"OFF";
inline constexpr const char16_t* API = u"API";
inline constexpr const char16_t* XICS = u"XICS";
inline constexpr const char16_t* PARAMBASE = u"PARAMBASE";
inline constexpr const char16_t* BASE = u"BASE";
inline constexpr const char16_t* APPLICATION = u"APPLICATION";
} // namespace evenements
