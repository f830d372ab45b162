#pragma once
// The serialisation modes of orders and service invocation (FormatSerialisation.h tells what a
// mode is). Each hands the object to its own interface, passing itself on, and falls back on
// the complete form (TFSComplet) for an object without that interface; a typed parameter,
// which answers IFSComplet only, is therefore always written complete, while an order nested
// in an order is written in the same mode as its container.
//
//   mode                        interface                   write                  read
//   TFSModeRequete              IFSModeRequete              the request part       the request part
//   TFSModeReponse              IFSModeReponse              the reply part         the reply part
//   TFSTraceInfoInvocation      IFSTraceInfoInvocation      the invocation trace   nothing
//   TFSJustePourTailleMemoire   IFSJustePourTailleMemoire   the memory size only   the memory size only
//
// Every mode class is in the meta-information registry from the program's start.

#include "foundation/serialisation/FormatSerialisation.h"

struct IFSModeRequete : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{3F828176-B7DA-4D94-90E9-EB1D10C367B5}");
    virtual void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSModeReponse : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{6B787D55-DE66-44C9-B1AD-CD53F57D8B4D}");
    virtual void SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSTraceInfoInvocation : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{D4A6F564-CD4E-408B-98B6-96CCB6025934}");
    virtual void TracerInfoInvocation(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSJustePourTailleMemoire : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{DBEA9D74-394D-432C-9693-05C901AE209B}");
    virtual void SerialiserTailleMemoire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserTailleMemoire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

class TFSModeRequete : public TFSComplet {
    TLX_CLASS(TFSModeRequete, TFSComplet)
public:
    static void Serialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur);
    static void Deserialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur);
};

class TFSModeReponse : public TFSComplet {
    TLX_CLASS(TFSModeReponse, TFSComplet)
public:
    static void Serialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur);
    static void Deserialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur);
};

class TFSTraceInfoInvocation : public TFSComplet {
    TLX_CLASS(TFSTraceInfoInvocation, TFSComplet)
public:
    static void Serialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur);
    // Reads nothing: a trace is not read back.
    static void Deserialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur);
};

class TFSJustePourTailleMemoire : public TFSComplet {
    TLX_CLASS(TFSJustePourTailleMemoire, TFSComplet)
public:
    static void Serialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur);
    static void Deserialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur);
};
