#include "foundation/serialisation/BinaryFormatterWithSize.h"

TLX_CLASS_IMPL(TBinaryFormatterWithSize)

TStream* TBinaryFormatterWithSize::GetStream() {
    return FNiveau > 0 ? (*FTampons)[size_t(FNiveau - 1)].get() : TBinaryFormatter::GetStream();
}

int32_t TBinaryFormatterWithSize::WriteBuffer(const void* ABuffer, int32_t ACount) {
    int32_t total = WriteRaw(&ACount, 4);
    if (total != -1) Cumuler(total, WriteRaw(ABuffer, ACount));
    return total;
}

int32_t TBinaryFormatterWithSize::ReadBuffer(void* ABuffer, int32_t ACount) {
    int32_t taille = 0;
    int32_t total = ReadRaw(&taille, 4);
    if (total == -1) return -1;
    if (taille == ACount) {
        Cumuler(total, ReadRaw(ABuffer, ACount));
        return total;
    }
    if (FStrict) throw EReadError(rtl_messages::SReadError);
    // Skip the block so that the reader stays on the next value; a negative size, which no
    // writer produces, skips nothing rather than going back.
    if (taille > 0) GetStream()->Seek(taille, soCurrent);
    return -1;
}

TMemoryStream& TBinaryFormatterWithSize::Tampon(int32_t AIndex) {
    if (!FTampons) FTampons = std::make_unique<std::vector<std::unique_ptr<TMemoryStream>>>();
    if (FTampons->size() == size_t(AIndex)) {
        FTampons->push_back(std::make_unique<TMemoryStream>());
    } else {
        (*FTampons)[size_t(AIndex)]->Clear();
    }
    return *(*FTampons)[size_t(AIndex)];
}

int32_t TBinaryFormatterWithSize::BeginWriteSection(const String&) {
    Tampon(FNiveau);
    ++FNiveau;
    return 0;
}

int32_t TBinaryFormatterWithSize::EndWriteSection() {
    if (FNiveau == 0) return -1;
    TMemoryStream* tampon = (*FTampons)[size_t(FNiveau - 1)].get();
    --FNiveau;
    return WriteStream(tampon);
}

int32_t TBinaryFormatterWithSize::BeginReadSection(const String&) {
    TMemoryStream& tampon = Tampon(FNiveau);
    int32_t r = ReadStream(&tampon);
    if (r != -1) {
        tampon.SetPosition(0);
        ++FNiveau;
    }
    return r;
}

int32_t TBinaryFormatterWithSize::EndReadSection() {
    if (FNiveau == 0) return -1;
    --FNiveau;
    return 0;
}
