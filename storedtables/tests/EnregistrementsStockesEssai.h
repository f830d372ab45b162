#pragma once
// The bytes of one stored record as the record serialiser writes it, the content of a DATA
// section with any count, negative ones included, and a table hook that refuses the rows of
// one label.

#include "data/persistence/SerialiseurParametre.h"
#include "data/persistence/tests/OctetsEssai.h"
#include "data/xi/Xi.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"

#include <vector>

namespace stockes_essai {

template <class TypeNet>
TBytes OctetsEnregistrement(const TypeNet& ARecord) {
    TMemoryStream flux;
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    TSerialiseurParametreRecord(TypeInfo<TypeNet>(), TOperationsValeur::De<TypeNet>()).Ecrire(&ARecord, &f);
    return net_essai::Contenu(flux);
}

// The ident counter, the count as given, then each record behind its canary.
inline TBytes SectionCompteEssai(int32_t ANombre, const std::vector<TBytes>& AArticles) {
    net_essai::Octets o;
    o.U32(100).I32(ANombre);
    for (const TBytes& article : AArticles) o.U32(0x69547241).Bloc(article);
    return o;
}

// Refuses to insert, or to replace with, a row of that label (the table owns it).
template <class T>
class THookRefusLibelleEssai : public THookXi {
public:
    THookRefusLibelleEssai(TXi* ATable, String ALibelle) : THookXi(ATable), FLibelle(std::move(ALibelle)) {}
    bool AvantInsertion(uint32_t, const void* ARecord) override {
        return static_cast<const T*>(ARecord)->Libelle != FLibelle;
    }
    bool AvantRemplacement(uint32_t, const void*, const void* ANouveau) override {
        return static_cast<const T*>(ANouveau)->Libelle != FLibelle;
    }
    THookXi* DebutNiveau() override { return nullptr; }
    void AnnulerNiveau(THookXi*) override {}
    void ValiderNiveau(THookXi*) override {}

private:
    String FLibelle;
};

} // namespace stockes_essai
