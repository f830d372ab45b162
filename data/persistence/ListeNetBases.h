#pragma once
// The list of open bases: each open base is a couple (net base, base of tables) kept at its
// base number. The list creates couples through the product's base instantiator, publishes
// a base added or removed, and lets any object subscribe, for one base or for all, to those
// events and to the events and work sessions of the bases themselves. The application
// publishes the list as the IListeNetBases extension.

#include "data/persistence/NetBase.h"
#include "data/xi/Publisher.h"
#include "host/Methode.h"

#include <vector>

struct ISessionDeTravail;

struct TypeCoupleBaseXiNetBase {
    TNetBase* NetBase = nullptr;
    TBaseXi* BaseXi = nullptr;
};

// The product's maker of the couple of a base number.
struct IInstanciateurBase : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{EAF7BDD0-5935-4586-9045-79C1E3C4E147}");
    // The list owns both objects of the couple.
    virtual void CreerCouple(int32_t ANumeroBase, TBaseXi*& ABaseXi, TypeCoupleBaseXiNetBase& ACouple) = 0;
    virtual int32_t GetValeur() = 0;
};

// Told of each base of tables added (number, base) and removed (number, nil).
struct IEcouteurListeNetBases : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{3E0B7C52-1A8F-4D0C-9C61-6F2B8E4D7A19}");
    virtual void BaseXiChange(int32_t ANumeroBase, TBaseXi* ABaseXi) = 0;
};

enum TypeEvenementListeBase : uint8_t { ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression };
TLX_ENUM(TypeEvenementListeBase, ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression)

// The list's events go under a path of one element, the event's name; the argument is the
// couple.
class TPublisherListeBases : public TPublisher {
    TLX_CLASS(TPublisherListeBases, TPublisher)
public:
    static std::vector<String> EvenementListeBases(TypeEvenementListeBase AEvenement);
    void NotifierEvenementListeBases(TypeEvenementListeBase AEvenement, TypeCoupleBaseXiNetBase& ACouple);
    // False for a name that is no event.
    static bool QuelEvenementListeBases(StringView AElement, TypeEvenementListeBase& AEvenement);
};

struct IListeNetBases : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{10483759-89F9-4461-B50E-E14FAD1AE106}");
    virtual int32_t GetValeurInstanciateur() = 0;
    virtual IInstanciateurBase* GetInstanciateur() = 0;
    virtual TPublisherListeBases* GetPublisher() = 0;
    // AInstanciateur: nil for the list's own.
    virtual TNetBase* CreerBase(int32_t ANumeroBase, IInstanciateurBase* AInstanciateur) = 0;
    virtual TNetBase* GetNetBase(int32_t ANumeroBase) = 0;
    virtual TBaseXi* GetBaseXi(int32_t ANumeroBase) = 0;
    virtual void SupprimerBase(int32_t ANumeroBase) = 0;
    virtual int32_t IndiceDeNetBase(TNetBase* ANetBase) = 0;
    virtual bool NetBaseExiste(int32_t ANumeroBase) = 0;
    virtual bool NetBaseChargee(int32_t ANumeroBase) = 0;
    virtual bool NetBaseModifiee(int32_t ANumeroBase) = 0;
    virtual String NomCourtNetBase(int32_t ANumeroBase) = 0;
    virtual String NomAffichageNetBase(int32_t ANumeroBase) = 0;
    virtual String RepertoireNetBase(int32_t ANumeroBase) = 0;
    virtual int32_t PremierNumeroLibre() = 0;
    virtual void Vider() = 0;
};

class TListeNetBases : public TObjetInterfacable, public virtual IListeNetBases {
    TLX_CLASS(TListeNetBases, TObjetInterfacable)
    TLX_INTERFACES(IListeNetBases)
public:
    // Reference-counted.
    explicit TListeNetBases(IInstanciateurBase* AInstanciateur);
    ~TListeNetBases() override;

    int32_t GetValeurInstanciateur() override;
    IInstanciateurBase* GetInstanciateur() override { return FInstanciateur.get(); }
    TPublisherListeBases* GetPublisher() override { return FPublisher.get(); }
    TNetBase* CreerBase(int32_t ANumeroBase, IInstanciateurBase* AInstanciateur) override;
    TNetBase* GetNetBase(int32_t ANumeroBase) override;
    TBaseXi* GetBaseXi(int32_t ANumeroBase) override;
    void SupprimerBase(int32_t ANumeroBase) override;
    int32_t IndiceDeNetBase(TNetBase* ANetBase) override;
    bool NetBaseExiste(int32_t ANumeroBase) override;
    bool NetBaseChargee(int32_t ANumeroBase) override;
    bool NetBaseModifiee(int32_t ANumeroBase) override;
    String NomCourtNetBase(int32_t ANumeroBase) override;
    String NomAffichageNetBase(int32_t ANumeroBase) override;
    String RepertoireNetBase(int32_t ANumeroBase) override;
    int32_t PremierNumeroLibre() override;
    // Every base is removed as by SupprimerBase.
    void Vider() override;

    void SetEcouteur(IEcouteurListeNetBases* AEcouteur) { FEcouteur = AEcouteur; }

private:
    // The couple of the number, nil beyond the array.
    TypeCoupleBaseXiNetBase* Couple(int32_t ANumeroBase);
    TNetBase* BaseChargee(int32_t ANumeroBase);
    static void Liberer(TypeCoupleBaseXiNetBase& ACouple);

    std::vector<TypeCoupleBaseXiNetBase> FCouples;
    ComPtr<IInstanciateurBase> FInstanciateur;
    ComPtr<IEcouteurListeNetBases> FEcouteur;
    std::unique_ptr<TPublisherListeBases> FPublisher;
};

// The work-session changes of a base, raised through the base's event manager.
struct TSessionDeTravailChangeEvent {
    using Signature = void(ISessionDeTravail*);
};

using TGestionnaireEvenementListeBase =
    TMethode<void(TypeEvenementListeBase, const TypeCoupleBaseXiNetBase&)>;
using TGestionnaireEvenementNetBase = TMethode<void(TNetBase*, TypeEvenementNetBase)>;
using TGestionnaireSessionDeTravail = TMethode<void(ISessionDeTravail*)>;

// Subscribes, for one base (-1: every base), to the list's events and, while the base is in
// the list, to the base's events and work sessions.
class TAbonneurEvenementListeNetBase : public TObject {
    TLX_CLASS(TAbonneurEvenementListeNetBase, TObject)
public:
    // The list is not owned and must outlive the subscriber. Destroying the subscriber also
    // takes its handlers off the bases it follows, which would otherwise call it freed.
    TAbonneurEvenementListeNetBase(IListeNetBases* AListe, int32_t ANumeroBase,
                                   TGestionnaireSessionDeTravail ASession,
                                   TGestionnaireEvenementNetBase AEvenementBase,
                                   TGestionnaireEvenementListeBase AEvenementListe);
    ~TAbonneurEvenementListeNetBase() override;

private:
    static void SurEvenement(void* AObjet, TPublisher* ASender, std::span<const String> AEvenement,
                             void* AArg);
    void TraiterEvenement(TypeEvenementListeBase AEvenement, const TypeCoupleBaseXiNetBase& ACouple);
    void Suivre(TNetBase* ANetBase, bool ASuivre);

    IListeNetBases* FListe;
    int32_t FNumeroBase;
    TGestionnaireSessionDeTravail FSession;
    TGestionnaireEvenementNetBase FEvenementBase;
    TGestionnaireEvenementListeBase FEvenementListe;
    std::vector<TNetBase*> FBasesSuivies;
};

// Application-wide helpers over the IListeNetBases extension; without a list they answer
// nil, False, an empty text, -1 (NumeroDeNetBase) or 0 (PremierNumeroLibre).
TNetBase* GetNetBase(int32_t ANumeroBase);
TNetBase* GetNetBaseCourante();
void SupprimerNetBase(int32_t ANumeroBase);
int32_t NumeroDeNetBase(TNetBase* ANetBase);
bool NetBaseExiste(int32_t ANumeroBase);
bool NetBaseChargee(int32_t ANumeroBase);
int32_t PremierNumeroLibre();
String NomFichierNetBase(int32_t ANumeroBase);
String NomCourtNetBase(int32_t ANumeroBase);
String RepertoireNetBase(int32_t ANumeroBase);
bool NetBaseModifiee(int32_t ANumeroBase);
// The first base number from 0 to 3 other than AExclu that holds no base; -1 when none (and
// without a list).
int32_t NumeroBaseLibre(int32_t AExclu);
// 0 when base 0 is open, otherwise -1.
int32_t NumeroBasePrincipale();
