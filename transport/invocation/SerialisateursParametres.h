#pragma once
// Parameter serialisers: each knows one kind of value well enough to write it to a formatter
// and read it back, copy it, empty it and hold it in a container. They are themselves
// serialisable: their own description travels inside a serialised service descriptor (complete
// form), and they trace themselves (TFSTraceInfoInvocation).
//
//   member                 value here                  written                          own description
//   Raw (N)                N bytes (bool read as 0/1)  the N bytes                      Integer N
//   String, WideString     String                      the formatter's string           nothing
//   Interface (GUID)       ComPtr<I>                   in place: content only; else     the GUID
//                                                      class identity ("NIL") + content
//   Object                 a TObject pointer           as Interface, by object write    nothing
//   Record (size, fields)  a record with TLX_RECORD    each field in declaration order  Integer size, field list
//   TableauDynamique       std::vector<E>              Integer n, then n elements       element descriptor
//                          std::vector<ComPtr<I>>      (elements as Interface)
//   TableauOuvert          std::span<const E>          Integer n - 1, then n elements   element descriptor
//   TableauTailleFixe (n)  E[n], TTableauIndexe        the n elements                   element descriptor, Integer n
//
// Array counts read are refused ("Erreur de lecture du flux") when negative or when count times
// the element's size exceeds four times the whole stream, before anything is allocated.
//
// A serialiser chosen for a declared parameter (CreerSerialisateur) knows this process's type of
// the value and makes containers; one read from a stream knows the wire form only.

#include "transport/invocation/InfoServiceInvocable.h"

struct TDescriptionType;

class TSerialisateurParametre : public TObjetSerialisable,
                                public virtual ISerialisateurParametre,
                                public virtual IFSTraceInfoInvocation {
    TLX_CLASS(TSerialisateurParametre, TObjetSerialisable)
    TLX_INTERFACES(ISerialisateurParametre, IFSTraceInfoInvocation)
public:
    // Always counted: serialisers live behind their interface (read ones too).
    explicit TSerialisateurParametre(bool = true) : TObjetSerialisable(true) {}

    // Raises when the serialiser does not know this process's type (read from a stream).
    TConteneurParametre* CreerConteneur(const String& ANom) override;
    // Empties the value (freeing what it references when asked), then frees the container.
    void DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    // "Classe" holding the class name, then the member's own elements.
    void TracerInfoInvocation(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    virtual void EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool ASurPlace) = 0;
    virtual void LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) = 0;
    // A serialiser of the same values whose sub-parameters' descriptors are its own (records,
    // arrays; their serialisers shared); any other, which nothing changes once made, answers
    // itself.
    virtual ComPtr<ISerialisateurParametre> Dupliquer() { return ComPtr<ISerialisateurParametre>(this); }

    // The C++ type of the values, for containers.
    void SetTypeValeur(const TOperationsValeur& AOperations, size_t ATaille);
    // The same taken from another serialiser of the same values (nothing when it knows none).
    void ReprendreTypeValeur(const TSerialisateurParametre& AAutre) {
        if (AAutre.FTypeConnu) SetTypeValeur(AAutre.FOperations, AAutre.FTailleValeur);
    }

protected:
    virtual void TracerElements(IFormatter*) {}
    // Raises when the serialiser does not know this process's type.
    void VerifierTypeConnu() const;

    TOperationsValeur FOperations{};
    size_t FTailleValeur = 0;
    bool FTypeConnu = false;
};

class TSerialisateurParametreRaw : public TSerialisateurParametre {
    TLX_CLASS(TSerialisateurParametreRaw, TSerialisateurParametre)
public:
    explicit TSerialisateurParametreRaw(bool AvecComptageReferences = true)
        : TSerialisateurParametre(AvecComptageReferences) {}
    // ATaille bytes on the wire out of ATailleMemoire here (an extended real: 10 of 16); a
    // Boolean is read back as 0 or 1.
    TSerialisateurParametreRaw(int32_t ATaille, size_t ATailleMemoire, bool ABooleen = false);

    void CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) override;
    void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
    int32_t TailleMemoire() override { return FTaille; }
    void EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    void LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    void TracerElements(IFormatter* AFormateur) override;

private:
    int32_t FTaille = 0;
    size_t FTailleMemoire = 0;
    bool FBooleen = false;
};

class TSerialisateurParametreString : public TSerialisateurParametre {
    TLX_CLASS(TSerialisateurParametreString, TSerialisateurParametre)
public:
    explicit TSerialisateurParametreString(bool AvecComptageReferences = true);
    void CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) override;
    void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
    int32_t TailleMemoire() override { return 4; }
    void EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    void LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
};

// The system has one kind of text: a wide string is a String.
class TSerialisateurParametreWideString : public TSerialisateurParametreString {
    TLX_CLASS(TSerialisateurParametreWideString, TSerialisateurParametreString)
public:
    using TSerialisateurParametreString::TSerialisateurParametreString;
};

class TSerialisateurParametreInterface : public TSerialisateurParametre {
    TLX_CLASS(TSerialisateurParametreInterface, TSerialisateurParametre)
public:
    explicit TSerialisateurParametreInterface(bool AvecComptageReferences = true)
        : TSerialisateurParametre(AvecComptageReferences) {}
    explicit TSerialisateurParametreInterface(const TDescriptionType& AType);

    void CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) override;
    void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
    int32_t TailleMemoire() override { return 4; }
    void EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    // Not in place, a read object that does not answer the GUID leaves the value unchanged.
    void LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    const TGUID& Guid() const { return FGuid; }

protected:
    void TracerElements(IFormatter* AFormateur) override;

private:
    TGUID FGuid{};
    const TDescriptionType* FType = nullptr;
};

class TSerialisateurParametreObject : public TSerialisateurParametre {
    TLX_CLASS(TSerialisateurParametreObject, TSerialisateurParametre)
public:
    explicit TSerialisateurParametreObject(bool AvecComptageReferences = true)
        : TSerialisateurParametre(AvecComptageReferences) {}
    explicit TSerialisateurParametreObject(const TDescriptionType& AType);

    // When the objects differ: the destination's freed if asked, then replaced.
    void CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) override;
    void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
    int32_t TailleMemoire() override { return 4; }
    void EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    // Not in place, the object read replaces the value without freeing the former one; an
    // object of another class is freed and refused (EReadError).
    void LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;

private:
    TObject* Objet(const void* AValeur) const;
    const TDescriptionType* FType = nullptr;
};

class TSerialisateurParametreRecord : public TSerialisateurParametre,
                                      public virtual ISerialisateurAvecSousParametres,
                                      public virtual IFSJustePourTailleMemoire {
    TLX_CLASS(TSerialisateurParametreRecord, TSerialisateurParametre)
    TLX_INTERFACES(ISerialisateurAvecSousParametres, IFSJustePourTailleMemoire)
public:
    explicit TSerialisateurParametreRecord(bool AvecComptageReferences = true)
        : TSerialisateurParametre(AvecComptageReferences) {}
    // The record's size in the 32-bit layout and its field descriptors (owned).
    TSerialisateurParametreRecord(int32_t ATaille, TypeListeInfoParametresServiceInvocable AChamps);

    void CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) override;
    void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
    int32_t TailleMemoire() override { return FTaille; }
    void EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    void LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserTailleMemoire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTailleMemoire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    bool GetListeInfoParametreDeNom(const String& AChemin,
                                    std::vector<TInfoParametreServiceInvocable*>& AListe) override;
    const TypeListeInfoParametresServiceInvocable& Champs() const { return FChamps; }
    ComPtr<ISerialisateurParametre> Dupliquer() override;

protected:
    void TracerElements(IFormatter* AFormateur) override;

private:
    int32_t FTaille = 0;
    TypeListeInfoParametresServiceInvocable FChamps;
};

// The arrays' common part: one element descriptor "Elements", which stands for several values.
class TSerialisateurParametreTableau : public TSerialisateurParametre,
                                       public virtual ISerialisateurAvecSousParametres {
    TLX_CLASS(TSerialisateurParametreTableau, TSerialisateurParametre)
    TLX_INTERFACES(ISerialisateurAvecSousParametres)
public:
    explicit TSerialisateurParametreTableau(bool AvecComptageReferences = true);
    // AElement: the elements' serialiser; ATailleElement: an element's size here.
    TSerialisateurParametreTableau(ISerialisateurParametre* AElement, size_t ATailleElement);

    // The element descriptor in its binary form.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // "Elements", and what lies below it.
    bool GetListeInfoParametreDeNom(const String& AChemin,
                                    std::vector<TInfoParametreServiceInvocable*>& AListe) override;
    TInfoParametreServiceInvocable& Elements() { return FElements; }

protected:
    void TracerElements(IFormatter* AFormateur) override;
    // The element descriptor (its serialiser duplicated), the element's size and the values' type
    // go to ACopie; answers it.
    ComPtr<ISerialisateurParametre> CopierTableauVers(TSerialisateurParametreTableau* ACopie) const;
    // Raises "Erreur de lecture du flux" when the count is negative or its elements cannot fit.
    void VerifierNombreLu(int64_t ANombre, IFormatter* AFormateur) const;

    TInfoParametreServiceInvocable FElements;
    size_t FTailleElement = 0; // here; 0 when read from a stream
};

class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
    TLX_CLASS(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)
public:
    using TSerialisateurParametreTableau::TSerialisateurParametreTableau;
    // ATableau: the type information of the std::vector.
    TSerialisateurParametreTableauDynamique(ISerialisateurParametre* AElement, const TTypeInfo* ATableau);

    void CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) override;
    void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
    int32_t TailleMemoire() override { return 4; }
    void EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    void LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    ComPtr<ISerialisateurParametre> Dupliquer() override;

private:
    const TTypeInfo& Tableau() const;
    const TTypeInfo* FTableau = nullptr;
};

class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableau {
    TLX_CLASS(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableau)
public:
    using TSerialisateurParametreTableau::TSerialisateurParametreTableau;
    TSerialisateurParametreTableauOuvert(ISerialisateurParametre* AElement, const TDescriptionType& AType);

    // An open array is a view of the caller's elements: it is not copied (EInvalidOperation).
    void CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) override;
    void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
    int32_t TailleMemoire() override { return 8; }
    void EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    void LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    ComPtr<ISerialisateurParametre> Dupliquer() override;

private:
    const TDescriptionType* FType = nullptr;
};

class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
    TLX_CLASS(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)
public:
    using TSerialisateurParametreTableau::TSerialisateurParametreTableau;
    TSerialisateurParametreTableauTailleFixe(ISerialisateurParametre* AElement, size_t ATailleElement,
                                             int32_t ANombre);

    void CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) override;
    void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
    int32_t TailleMemoire() override;
    void EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    void LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    ComPtr<ISerialisateurParametre> Dupliquer() override;

protected:
    void TracerElements(IFormatter* AFormateur) override;

private:
    int32_t FNombre = 0;
};

// The serialiser of a declared parameter's type, chosen by its kind: integers, characters,
// enumerations, reals, sets, GUIDs and 64-bit integers raw; strings; records field by field
// (a record named "TypeQuantiteViolation" raw); static and dynamic arrays over their element's
// serialiser; open arrays; interfaces; objects. A kind with no serialiser raises.
ComPtr<ISerialisateurParametre> CreerSerialisateur(const TDescriptionType& AType);
// TSerialisateurParametre::Dupliquer of a serialiser of this process; any other one itself.
ComPtr<ISerialisateurParametre> DupliquerSerialisateur(ISerialisateurParametre* ASerialisateur);
// The same for a value described by its type information alone (record fields, elements).
ComPtr<ISerialisateurParametre> CreerSerialisateurDeType(const TTypeInfo* AType);
