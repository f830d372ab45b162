#pragma once
// A memory stream that can be serialised, so that the contents of a file travel as an
// argument or result of a service operation, or inside a settings change. Its form, after its
// class identity when written as an object:
//
//     Integer size | size bytes from the start (none when empty) | Int64 position
//
//     a stream of 3 bytes 0A 0B 0C positioned at 1:
//     03 00 00 00 | 0A 0B 0C | 01 00 00 00 00 00 00 00
//
// It counts no references: whoever creates or receives it frees it.

#include "foundation/objects/MetaInfo.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/FormatSerialisation.h"

class TFluxSerialisable : public TMemoryStream, public virtual IAvecMetaInfoClasse, public virtual IFSComplet {
    TLX_CLASS(TFluxSerialisable, TMemoryStream)
public:
    TFluxSerialisable() = default;

    HRESULT QueryInterface(const TGUID& IID, void** Obj) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    void GetMetaInfoClasse(ComPtr<IMetaInfoClasse>& AMetaInfo) override;
    // The current position is kept, also when writing fails.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The bytes read go in at the current position; the count is checked against what the
    // formatter's stream holds before anything is copied.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // The class's registry entry, with an instantiator that creates an empty stream.
    static ComPtr<IMetaInfoClasse> DeclarerMetaInfoClasse();
};
