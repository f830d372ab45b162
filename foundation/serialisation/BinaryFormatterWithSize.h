#pragma once
// The binary encoding with a size in front of every block: WriteBuffer writes int32 N and
// the N bytes, so every fixed-size value carries a 4-byte prefix (WriteInteger(-2) gives
// 04 00 00 00 FE FF FF FF). Strings, streams and class identities are as in
// TBinaryFormatter. Sections nest: a section is written as int32 L and the L bytes that
// were written inside it, once it is closed; its name is not written.
//
//   BeginWriteSection          later writes go to the section's buffer
//   EndWriteSection            int32 L and the buffer go to the enclosing stream
//   BeginReadSection           the section's bytes are read into a buffer, later reads
//                              come from it
//   EndReadSection             what the section held and was not read is dropped

#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"

#include <memory>
#include <vector>

class TBinaryFormatterWithSize : public TBinaryFormatter {
    TLX_CLASS(TBinaryFormatterWithSize, TBinaryFormatter)
public:
    using TBinaryFormatter::TBinaryFormatter;

    // The innermost open section's buffer, else the formatter's stream.
    TStream* GetStream() override;
    int32_t TailleEnteteBloc() override { return 4; }
    int32_t WriteBuffer(const void* ABuffer, int32_t ACount) override;
    // A prefix that differs from ACount raises EReadError when strict; else the block is
    // skipped, the variable left untouched, and the answer is -1.
    int32_t ReadBuffer(void* ABuffer, int32_t ACount) override;
    int32_t BeginWriteSection(const String& AName) override;
    int32_t BeginReadSection(const String& AName) override;
    // -1 without an open section.
    int32_t EndWriteSection() override;
    int32_t EndReadSection() override;

    int32_t Niveau() const { return FNiveau; }

protected:
    // Every value is framed: none is copied directly.
    TCustomMemoryStream* FluxDirect() override { return nullptr; }

private:
    // The buffer of the section at AIndex, created or emptied.
    TMemoryStream& Tampon(int32_t AIndex);

    std::unique_ptr<std::vector<std::unique_ptr<TMemoryStream>>> FTampons;
    int32_t FNiveau = 0;
};
