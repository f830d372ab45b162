#pragma once
// Results: the outcome of an operation as a tree of result objects. A result holds child
// results; errors (Erreur.h) are results with a message; a result is raised as an EResultat
// that carries the whole tree. Results and the exceptions that carry them are
// serialisable, so that a refused operation's report travels to the client whole.
//
//     ComPtr<IResultat> rapport(new TResultat);
//     erreur->AjouterA(rapport.get());         // or rapport->AjouterResultat(erreur)
//     if (rapport->NombreResultats() > 0) rapport->Declencher();
//
// Results are always reference-counted and held through ComPtr<IResultat>.
//
// Serialised forms (each child as an interface: its class identity, then its contents):
//
//   TResultat, TResultatAvecTitre   int32 number of children, then each child
//   EResultat, EResultatAnnulation  String message, then the result as an interface ("NIL")

#include "foundation/serialisation/ExceptionSerialisable.h"
#include "foundation/serialisation/ObjetSerialisable.h"

#include <vector>

struct IResultat;
using IResultats = std::vector<ComPtr<IResultat>>;

struct IResultat : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{AC15BF1D-9D54-4066-8558-52E28EF62EC8}");
    virtual void GetLibelle(String& ALibelle) = 0;
    virtual bool EstErreur() = 0;
    virtual bool EstAnnulation() = 0;
    virtual int32_t NombreResultats() = 0;
    // The children.
    virtual void GetResultats(IResultats& AResultats) = 0;
    // Every descendant, each child followed by its own descendants.
    virtual void GetTousResultats(IResultats& AResultats) = 0;
    // Raises the result as an exception: EResultatAnnulation for a cancellation, else EResultat.
    virtual void Declencher() = 0;
    // Appends a child; null is ignored.
    virtual void AjouterResultat(IResultat* AResultat) = 0;
    // Appends this result to ACible as a child; a null target is ignored.
    virtual void AjouterA(IResultat* ACible) = 0;
};

struct IResultatAvecTitre : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{1EAFF3FC-B25F-42B0-81AA-AFA9D7773B01}");
    virtual void GetTitre(String& ATitre) = 0;
};

struct IExceptionAvecResultat : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{C275F90D-68F5-418E-82DF-A3280560C496}");
    virtual void GetResultat(ComPtr<IResultat>& AResultat) = 0;
};

class TResultat : public TObjetSerialisable, public virtual IResultat {
    TLX_CLASS(TResultat, TObjetSerialisable)
    TLX_INTERFACES(IResultat)
public:
    // The virtual constructor of serialisable objects; a result counts its references
    // whatever is asked, as it lives through its IResultat references only.
    explicit TResultat(bool AvecComptageReferences = true);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Appends the children read to those already held. A count of children that the bytes
    // left cannot hold raises EReadError.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // Empty here.
    void GetLibelle(String& ALibelle) override;
    bool EstErreur() override { return false; }
    bool EstAnnulation() override { return false; }
    void Declencher() override;

    int32_t NombreResultats() override { return int32_t(FResultats.size()); }
    void GetResultats(IResultats& AResultats) override { AResultats = FResultats; }
    void GetTousResultats(IResultats& AResultats) override;
    void AjouterResultat(IResultat* AResultat) override;
    void AjouterA(IResultat* ACible) override;

private:
    IResultats FResultats;
};

class TResultatAvecTitre : public TResultat, public virtual IResultatAvecTitre {
    TLX_CLASS(TResultatAvecTitre, TResultat)
    TLX_INTERFACES(IResultatAvecTitre)
public:
    using TResultat::TResultat;
    // Empty here.
    void GetTitre(String& ATitre) override;
};

class EResultat;

// The descriptor of EResultat's hierarchy: it adds the virtual constructor Create(result).
struct TDescripteurEResultat : TDescripteurExceptionSerialisable {
    EResultat* (*FConstructeurResultat)(IResultat* AResultat);

    using TClassInfoAvec<Exception, const String&>::Construire;
    EResultat* Construire(IResultat* AResultat) const {
        return FConstructeurResultat ? FConstructeurResultat(AResultat) : nullptr;
    }

    template <class T>
    static constexpr TDescripteurEResultat Of(const char16_t* name, const TClassInfo* parent) {
        TDescripteurEResultat d{TDescripteurExceptionSerialisable::Of<T>(name, parent), nullptr};
        if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, IResultat*>)
            d.FConstructeurResultat = [](IResultat* AResultat) -> EResultat* { return new T(AResultat); };
        return d;
    }
};

// An exception carrying a result tree; its message is the result's label.
class EResultat : public EExceptionSerialisable, public virtual IExceptionAvecResultat {
public:
    using TDescripteur = TDescripteurEResultat;
    TLX_EXCEPTION(EResultat, EExceptionSerialisable)
    TLX_INTERFACES(IExceptionAvecResultat)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
    EResultat() = default;
    // The message is the result's label; null gives an empty message.
    explicit EResultat(IResultat* AResultat);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The message, then the result: one that is read becomes the result and gives the
    // message; none (or an object that is no result) leaves the message read.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Adds a TInstanciateurEResultat for the class under IInstanciateur.
    static void DeclarerInstanciateurs(TClasseExceptionSerialisable Self, IMetaInfoClasse* AMetaInfo);

    // The current result becomes a child of AParent, which becomes the result and gives the
    // message; a null parent changes nothing.
    void AjouterResultatParent(IResultat* AParent);
    void GetResultat(ComPtr<IResultat>& AResultat) override { AResultat = FResultat; }
    const ComPtr<IResultat>& Resultat() const { return FResultat; }

private:
    void DefinirResultat(ComPtr<IResultat> AResultat);

    ComPtr<IResultat> FResultat;
};

TLX_DECLARE_EXCEPTION(EResultatAnnulation, EResultat)

// Creates an exception of its class on a null result.
class TInstanciateurEResultat : public TCustomInstanciateur {
    TLX_CLASS(TInstanciateurEResultat, TCustomInstanciateur)
public:
    explicit TInstanciateurEResultat(const TDescripteurEResultat* AClasse) : TCustomInstanciateur(AClasse) {}
    TObject* Instancier() override;
};

// The result's label; then, for each of its descendants in order, ASeparateur, (with titles,
// for a result that has one) its title and "\r\n", and its label. Empty for null.
String TexteResultats(IResultat* AResultat, bool AAvecTitres, const String& ASeparateur);
