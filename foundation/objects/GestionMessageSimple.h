#pragma once
// Simple messages: how code without a user interface shows a message. The application
// registers a stack of handlers in the service locator; MessageSimple goes to the handler
// on top (the skinned message box of the windowed server, a callback elsewhere). Without a
// stack, or outside the main thread, nothing is shown and the answer is 6 ("yes").

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/Set.h"

#include <vector>

class TControl;

// Kinds of box; any other code shows a box like GMS_Boite.
enum TypeGenreMessageSimple : uint8_t { GMS_Information, GMS_Question, GMS_Boite, GMS_Erreur, GMS_Assistant };
TLX_ENUM(TypeGenreMessageSimple, GMS_Information, GMS_Question, GMS_Boite, GMS_Erreur, GMS_Assistant)

enum TypeBoutonMessageSimple : uint8_t {
    BMS_Oui,
    BMS_Non,
    BMS_Annuler,
    BMS_OK,
    BMS_Reessayer,
    BMS_OuiPourTous = 6,
    BMS_NonPourTous
};
TLX_ENUM_BORNES(TypeBoutonMessageSimple, BMS_Oui, BMS_NonPourTous)
using TypeBoutonsMessageSimple = TSet<TypeBoutonMessageSimple>;

// The answer when no box is shown.
constexpr int32_t cReponseMessageSimpleOui = 6;

struct IGestionMessageSimple : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{EA0808FA-1677-44C4-83C8-C5A7B6E6B68E}");
    // AAfficher False: no box, the kind's default answer. ATitre empty: none. AControle: a
    // control shown inside the box, or null.
    virtual int32_t MessageSimple(bool AAfficher, const String& AMessage, const String& ATitre,
                                  TypeGenreMessageSimple AGenre, TypeBoutonsMessageSimple ABoutons,
                                  TControl* AControle, bool ALargeurAuto, bool AAttendre) = 0;
    // A box that closes by itself after ADelai milliseconds.
    virtual void MessageSimpleSansRetour(const String& AMessage, const String& ATitre, uint32_t ADelai,
                                         TypeGenreMessageSimple AGenre, TypeBoutonsMessageSimple ABoutons,
                                         bool AAttendre) = 0;
    virtual bool GetIndicateur() = 0;
};

struct IPileGestionMessageSimple : virtual IGestionMessageSimple {
    static constexpr TGUID IID = TGUID::Parse("{14D6721D-98EB-431A-AE2A-FBA1A83AA75E}");
    virtual void Empiler(IGestionMessageSimple* AGestion) = 0;
    virtual void Depiler() = 0;
};

// A stack of handlers, the top one answering. Showing a message or popping with no handler
// at all raises EListError "Opération en file d'attente ou pile déséquilibrée".
class TPileGestionMessageSimple : public TObjetInterfacable, public virtual IPileGestionMessageSimple {
    TLX_CLASS(TPileGestionMessageSimple, TObjetInterfacable)
    TLX_INTERFACES(IGestionMessageSimple, IPileGestionMessageSimple)
public:
    explicit TPileGestionMessageSimple(IGestionMessageSimple* AGestion = nullptr);

    int32_t MessageSimple(bool AAfficher, const String& AMessage, const String& ATitre,
                          TypeGenreMessageSimple AGenre, TypeBoutonsMessageSimple ABoutons,
                          TControl* AControle, bool ALargeurAuto, bool AAttendre) override;
    void MessageSimpleSansRetour(const String& AMessage, const String& ATitre, uint32_t ADelai,
                                 TypeGenreMessageSimple AGenre, TypeBoutonsMessageSimple ABoutons,
                                 bool AAttendre) override;
    bool GetIndicateur() override { return false; }
    void Empiler(IGestionMessageSimple* AGestion) override;
    void Depiler() override;

private:
    IGestionMessageSimple* Sommet();

    std::vector<ComPtr<IGestionMessageSimple>> FPile;
};

using TProcMessageSimple = int32_t (*)(const String& AMessage, const String& ATitre,
                                       TypeGenreMessageSimple AGenre);
using TProcMessageSimpleSansRetour = void (*)(const String& AMessage, const String& ATitre,
                                              TypeGenreMessageSimple AGenre);

// A handler over two procedures: without the answering one it answers 6, without the
// other it shows nothing.
class TGestionMessageSimpleCallback : public TObjetInterfacable, public virtual IGestionMessageSimple {
    TLX_CLASS(TGestionMessageSimpleCallback, TObjetInterfacable)
    TLX_INTERFACES(IGestionMessageSimple)
public:
    TGestionMessageSimpleCallback(TProcMessageSimple AProc, bool AIndicateur,
                                  TProcMessageSimpleSansRetour AProcSansRetour);

    int32_t MessageSimple(bool AAfficher, const String& AMessage, const String& ATitre,
                          TypeGenreMessageSimple AGenre, TypeBoutonsMessageSimple ABoutons,
                          TControl* AControle, bool ALargeurAuto, bool AAttendre) override;
    void MessageSimpleSansRetour(const String& AMessage, const String& ATitre, uint32_t ADelai,
                                 TypeGenreMessageSimple AGenre, TypeBoutonsMessageSimple ABoutons,
                                 bool AAttendre) override;
    bool GetIndicateur() override { return FIndicateur; }

private:
    TProcMessageSimple FProc;
    TProcMessageSimpleSansRetour FProcSansRetour;
    bool FIndicateur;
};

// The registered stack; null when none is registered or outside the main thread.
ComPtr<IPileGestionMessageSimple> GetPileGestionMessageSimple();

int32_t MessageSimple(bool AAfficher, const String& AMessage, const String& ATitre,
                      TypeGenreMessageSimple AGenre, TypeBoutonsMessageSimple ABoutons, TControl* AControle,
                      bool ALargeurAuto, bool AAttendre);
void MessageSimpleSansRetour(const String& AMessage, const String& ATitre, uint32_t ADelai,
                             TypeGenreMessageSimple AGenre, TypeBoutonsMessageSimple ABoutons,
                             bool AAttendre);
