#pragma once
// Descriptors of invocable services: for every operation of a service interface, its name, its
// parameters in order with their direction and the serialiser (SerialisateursParametres.h) that
// writes and reads their values. The marshalling proxy uses them on both sides; the method
// number that travels in an invocation is the position in the descriptor: 0, 1 and 2 are the
// operations of IInterface, the interface's own operations follow in declaration order.
//
// A call is seen as a frame (TCadreAppel): one address per parameter, parameter 0 being the
// result when the operation has one. The frame offsets and stack sizes kept in the descriptor
// are those of the 32-bit stack calling convention of the product's clients, which read them
// from a serialised descriptor; here they are only computed and carried.
//
// Binary form (integers little-endian, strings as the formatter writes them):
//
//   service     GUID (16) | name | Integer method count | each method
//   method      name | Integer stack size | Byte result in register | Integer special
//               authorisations | Integer interface offset | Integer parameter count | each parameter
//   parameter   name | Integer offset | Byte modes (bit 0 in, 1 out, 2 by reference) |
//               serialiser (class identity, then its own description) | Byte do not free |
//               Byte stands for several values
//
// The method number is not written: it is the position.
//
// A descriptor built from a declaration is built once per interface and kept (see
// TInfoServiceInvocableAuto::DeDeclaration); every service of every base gets a copy of it that
// shares its operations' descriptors. An operation's descriptor is copied, within the copy that
// asks for it, the first time it is asked for to be changed (GetInfoMethodeDIndice,
// GetInfoMethodeDeNom); reading goes through GetInfoMethodeLue and copies nothing.

#include "data/persistence/SerialiseurParametre.h"
#include "foundation/objects/DeclarationService.h"
#include "foundation/rtl/Set.h"
#include "foundation/serialisation/ObjetSerialisable.h"
#include "transport/orders/ModesSerialisation.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

enum TypeModeParametre : uint8_t { mpEntrant, mpSortant, mpParReference };
TLX_ENUM(TypeModeParametre, mpEntrant, mpSortant, mpParReference)
using TypeModesParametre = TSet<TypeModeParametre>;

class TInfoParametreServiceInvocable;

// Whether two names of operations or parameters are the same, ignoring case (the locale's
// comparison, with a direct path for plain identifiers).
bool MemesNomsInfoService(const String& A, const String& B);

// Writes, reads, copies and frees the values of one type. The operations of the interface keep
// their order; EcrireValeur and LireValeur of TSerialisateurParametre work on any address.
struct ISerialisateurParametre : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{BAC53061-D6D5-4963-857D-48129418906F}");
    // A container holding an empty value of the type; the caller destroys it with
    // DetruireConteneur.
    virtual TConteneurParametre* CreerConteneur(const String& ANom) = 0;
    virtual void DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) = 0;
    virtual void CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) = 0;
    // Empties the value in place; the objects it references are freed only when asked.
    virtual void ReinitialiserMemoire(void* AValeur, bool ALiberer) = 0;
    virtual void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                        bool ASurPlace) = 0;
    virtual void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                        bool ASurPlace) = 0;
    // The value's size in the product's 32-bit memory layout.
    virtual int32_t TailleMemoire() = 0;
};

// A serialiser made of sub-parameters (records, arrays) answers a path below it.
struct ISerialisateurAvecSousParametres : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{1813DCA9-0DCF-4B26-9565-28A6EE57BDB8}");
    // Appends the descriptors of the path, innermost first; False when it names none.
    virtual bool GetListeInfoParametreDeNom(const String& AChemin,
                                            std::vector<TInfoParametreServiceInvocable*>& AListe) = 0;
};

class TInfoParametreServiceInvocable : public TObject {
    TLX_CLASS(TInfoParametreServiceInvocable, TObject)
public:
    TInfoParametreServiceInvocable() = default;
    TInfoParametreServiceInvocable(String ANom, TypeModesParametre AModes, ISerialisateurParametre* ASerialisateur);

    // Both in and out, not by reference: objects and interfaces passed by value, whose content
    // comes back into the same object.
    bool RetourSurPlace() const;
    // Takes every field of AAutre, sharing its serialiser.
    void CopierDe(const TInfoParametreServiceInvocable& AAutre);
    int32_t TailleMemoireEx() const;
    // TailleMemoireEx rounded up to a multiple of 4.
    int32_t TailleSurPile() const;

    // The serialiser's operations; the "free" arguments are passed on as False when the value
    // must never be freed here.
    TConteneurParametre* CreerConteneurEx() const;
    void DetruireConteneurEx(TConteneurParametre* AConteneur, bool ALibererValeur) const;
    void CopierMemoireEx(const void* ASource, void* ADestination, bool ALibererDestination) const;
    void ReinitialiserMemoireEx(void* AValeur, bool ALiberer) const;
    void EcrireValeurEx(const void* AValeur, IFormatter* AFormateur, bool ASurPlace) const;
    void LireValeurEx(void* AValeur, IFormatter* AFormateur, bool ASurPlace) const;

    void Serialiser(IFormatter* AFormateur) const;
    void Deserialiser(IFormatter* AFormateur);
    void TracerInfoInvocation(IFormatter* AFormateur) const;

    String FNom;
    int32_t FOffset = 0;       // from the 32-bit frame's base; a record field's from the record's start
    size_t FOffsetMemoire = 0; // a record field's place in this process's record
    TypeModesParametre FModes;
    ComPtr<ISerialisateurParametre> FSerialisateur;
    bool FNePasLibererLaValeur = false;
    bool FPlusieursParametres = false;
};

// A list of parameter descriptors. A copy of a method's list shares its descriptors (a service
// changes a few parameters of an operation, and copying the others is most of the cost of making
// a base's services): Propre makes one the list's own before it is changed.
struct TypeListeInfoParametresServiceInvocable {
    std::vector<std::shared_ptr<TInfoParametreServiceInvocable>> FInfoParametres;

    int32_t Nombre() const { return int32_t(FInfoParametres.size()); }
    TInfoParametreServiceInvocable* operator[](int32_t AIndice) const { return FInfoParametres[size_t(AIndice)].get(); }
    // Descriptor AIndice, copied first (CopierDe) when another list shares it.
    TInfoParametreServiceInvocable* Propre(size_t AIndice);
    // Integer count, then each descriptor; reading replaces the list.
    void Serialiser(IFormatter* AFormateur) const;
    void Deserialiser(IFormatter* AFormateur);
    void TracerInfoInvocation(IFormatter* AFormateur) const;
    // The first descriptor named as the path's first part (ignoring case), then the path below
    // it through its serialiser; innermost first. False when the path names none.
    bool GetListeInfoParametreDeNom(const String& AChemin, std::vector<TInfoParametreServiceInvocable*>& AListe) const;
};

class TInfoMethodeServiceInvocable : public TObject {
    TLX_CLASS(TInfoMethodeServiceInvocable, TObject)
public:
    // A descriptor of its own with the same fields, sharing the parameters' descriptors until
    // one is changed (GetInfoParametre).
    std::shared_ptr<TInfoMethodeServiceInvocable> Copie() const;
    // Appends ANombre descriptors; answers the position of the first.
    int32_t CreerInfoParametres(int32_t ANombre);
    int32_t GetNombreParametres() const { return FInfoParametres.Nombre(); }
    TInfoParametreServiceInvocable* GetIEmeInfoParametre(int32_t AIndice) const { return FInfoParametres[AIndice]; }
    bool GetListeInfoParametreDeNom(const String& AChemin, std::vector<TInfoParametreServiceInvocable*>& AListe) const;
    // Raises for a path that names no parameter (a fault of the declaring service). To be
    // changed: the parameter named first is made the method's own; along a path below it, each serialiser
    // made of sub-parameters is first made the method's own (TSerialisateurParametre::Dupliquer), as it may
    // be shared.
    TInfoParametreServiceInvocable* GetInfoParametre(const String& AChemin);
    // The same, to be read only.
    const TInfoParametreServiceInvocable* GetInfoParametre(const String& AChemin) const;
    ComPtr<ISerialisateurParametre> GetSerialisateurParametre(const String& AChemin) const;
    void SetSerialisateurParametre(const String& AChemin, ISerialisateurParametre* ASerialisateur);
    // The interface reference takes the next 4 bytes of the frame.
    void NoterParametreInterface();
    // The address of parameter AIndice in a call's frame.
    void* Adresse(TCadreAppel ACadre, int32_t AIndice) const { return ACadre[AIndice + FDecalageCadre]; }

    void Serialiser(IFormatter* AFormateur) const;
    void Deserialiser(IFormatter* AFormateur);
    void TracerInfoInvocation(IFormatter* AFormateur) const;

    String FNom;
    int32_t FTaillePile = 0;
    bool FResultatDansEax = false;
    int32_t FAutorisationsSpeciales = 0;
    int32_t FOffsetInterface = 0;
    // What a connection needs for the server to run it (DeclarationService.h); never written:
    // a descriptor read from a peer keeps NAC_Modification.
    TypeNiveauAcces FNiveauAcces = NAC_Modification;
    TypeListeInfoParametresServiceInvocable FInfoParametres;
    // 0 when parameter 0 is the result, 1 when the operation has none.
    int32_t FDecalageCadre = 1;
    // Calls the operation on an object answering the interface (the pointer its
    // QueryInterface gave), with the values of the frame; null for a descriptor read from a
    // stream.
    void (*FAppeler)(void* ACible, TCadreAppel ACadre) = nullptr;
};

// The call being marshalled: its method and the frame of its values. The marshalling proxy opens
// one while it writes a call's values (the in-parameters on the calling side, the out-parameters
// on the executing side), so that a serialiser whose value depends on another value of the same
// call (an article whose table a genre chooses) finds that value. Scopes nest; one per thread.
class TPorteeCadreAppel {
public:
    TPorteeCadreAppel(const TInfoMethodeServiceInvocable* AMethode, TCadreAppel ACadre);
    ~TPorteeCadreAppel();
    TPorteeCadreAppel(const TPorteeCadreAppel&) = delete;
    TPorteeCadreAppel& operator=(const TPorteeCadreAppel&) = delete;

    // The innermost scope open; null outside any.
    static const TPorteeCadreAppel* Courante();
    // The address of the value of the method's parameter named ANom (ignoring case); null when
    // the method has no such parameter.
    void* AdresseParametre(const String& ANom) const;

private:
    const TInfoMethodeServiceInvocable* FMethode;
    TCadreAppel FCadre;
    const TPorteeCadreAppel* FPrecedente;
};

struct IInfoServiceInvocable : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{9CD0A60C-5742-45A3-9147-B151E1CAF5DB}");
    virtual void GetGuidService(TGUID& AGuid) = 0;
    // Raises for a number outside the descriptor. To be changed: the descriptor's own.
    virtual TInfoMethodeServiceInvocable* GetInfoMethodeDIndice(int32_t ANumero) = 0;
    // The first method of that name, ignoring case; null when none. To be changed, as above.
    virtual TInfoMethodeServiceInvocable* GetInfoMethodeDeNom(const String& ANom) = 0;
    virtual int32_t NombreMethodes() = 0;
    virtual void GetNomService(String& ANom) = 0;
    // No parameter is out; with AStrict False, parameters both in and out are allowed.
    virtual bool AsynchronePossible(bool AStrict) = 0;
    virtual void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void TracerInfoInvocation(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    // As GetInfoMethodeDIndice, to be read only: what calls and checks use.
    virtual const TInfoMethodeServiceInvocable* GetInfoMethodeLue(int32_t ANumero) = 0;
};

class TInfoServiceInvocable : public TObjetInterfacable, public virtual IInfoServiceInvocable {
    TLX_CLASS(TInfoServiceInvocable, TObjetInterfacable)
    TLX_INTERFACES(IInfoServiceInvocable)
public:
    // Reference-counted, empty (read from a stream).
    TInfoServiceInvocable();

    void GetGuidService(TGUID& AGuid) override { AGuid = FGuidService; }
    TInfoMethodeServiceInvocable* GetInfoMethodeDIndice(int32_t ANumero) override;
    TInfoMethodeServiceInvocable* GetInfoMethodeDeNom(const String& ANom) override;
    const TInfoMethodeServiceInvocable* GetInfoMethodeLue(int32_t ANumero) override;
    int32_t NombreMethodes() override {
        FaireChangementsEnAttente();
        return int32_t(FMethodes->size());
    }
    void GetNomService(String& ANom) override { ANom = NomService(); }
    bool AsynchronePossible(bool AStrict) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void TracerInfoInvocation(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // The declaration the descriptor was built from; null for one read from a stream.
    const TDeclarationService* Declaration() const { return FDeclaration; }

    // Changes of the descriptor (the parameters of a service's operations) made the first time
    // its operations are asked for, read or written, rather than now: a base makes every
    // service's descriptor, most of which no client ever calls. A failure of the changes is
    // raised then, and again at every later use. Replaces changes not yet made.
    void ChangerAuPremierUsage(std::function<void(IInfoServiceInvocable*)> AChangements);

protected:
    // Makes the changes waiting, once (the other threads wait for them).
    void FaireChangementsEnAttente() {
        if (FChangementsEnAttente.load(std::memory_order_acquire)) FaireChangements();
    }
    // The operations are put in place by FaireMethodes the first time they are asked for,
    // before the changes waiting.
    void AttendreMethodes();
    virtual void FaireMethodes() {}
    // The descriptor's own method AIndice, copied first when another descriptor shares it.
    TInfoMethodeServiceInvocable* MethodePropre(size_t AIndice);

    // The declaration's name when built from one (every copy refers to it), else its own.
    std::u16string_view NomService() const {
        return FDeclaration ? std::u16string_view(FDeclaration->Nom) : FNomService;
    }

    TGUID FGuidService{};
    String FNomService;
    using TMethodes = std::vector<std::shared_ptr<TInfoMethodeServiceInvocable>>;
    // The list of methods of its own (copied first when shared), each still shared until changed.
    TMethodes& MethodesPropres();

    // Shared with the copies of the same descriptor until one changes; each method, too.
    std::shared_ptr<TMethodes> FMethodes = AucuneMethode();
    const TDeclarationService* FDeclaration = nullptr;
    // Looked up by a view of the name in lower case, made without allocating.
    struct THachageNomMethode {
        using is_transparent = void;
        size_t operator()(std::u16string_view ANom) const { return std::hash<std::u16string_view>()(ANom); }
    };
    using TIndexNomsMethodes = std::unordered_map<String, size_t, THachageNomMethode, std::equal_to<>>;
    // The methods' names in lower case to their first position, when every name is a plain
    // identifier (see MemesNomsInfoService); shared with the copies, null otherwise.
    std::shared_ptr<const TIndexNomsMethodes> FIndexNoms;

private:
    void FaireChangements();
    // The empty list that descriptors start with.
    static std::shared_ptr<TMethodes> AucuneMethode();

    std::atomic<bool> FChangementsEnAttente = false;
    bool FMethodesEnAttente = false; // under FVerrouChangements
    // Recursive: the changes use the descriptor's own operations.
    std::recursive_mutex FVerrouChangements;
    std::function<void(IInfoServiceInvocable*)> FChangements;
    std::exception_ptr FEchecChangements;
};

// Built from a service's declaration (foundation/objects/DeclarationService.h): the three operations of
// IInterface, then each declared operation with its parameters placed as the 32-bit stack
// convention places them.
class TInfoServiceInvocableAuto : public TInfoServiceInvocable {
    TLX_CLASS(TInfoServiceInvocableAuto, TInfoServiceInvocable)
public:
    explicit TInfoServiceInvocableAuto(const TDeclarationService& ADeclaration);
    // A descriptor of the declaration: a copy of the one built once for its interface (kept for
    // the process's life), sharing its operations until one is changed; the model is built, and
    // its operations taken, the first time the descriptor's operations are asked for. A
    // declaration other than the one registered for its GUID gets a model of its own.
    static ComPtr<IInfoServiceInvocable> DeDeclaration(const TDeclarationService& ADeclaration);
    // The same for the declaration registered for AGuid; raises "Service non recensé %s" when
    // there is none.
    static ComPtr<IInfoServiceInvocable> Creer(const TGUID& AGuid);

protected:
    void FaireMethodes() override;

private:
    // A descriptor of the declaration whose operations are its model's, taken when first used.
    explicit TInfoServiceInvocableAuto(const TDeclarationService* ADeclaration);
};
