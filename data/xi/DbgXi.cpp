#include "data/xi/DbgXi.h"

#include "data/xi/IndexXi.h"
#include "foundation/serialisation/DebugStream.h"
#include "foundation/serialisation/InfosChamps.h"

#include <cstring>
#include <functional>

TLX_CLASS_IMPL(TDbgXi)

namespace {

constexpr TypeModeFiltreChamps Filtre = mfStd;

void EcrireUInt32(uint8_t* ADestination, uint32_t AValeur) {
    for (int i = 0; i < 4; ++i) ADestination[i] = uint8_t(AValeur >> (8 * i));
}

// The block of a dump built by ARemplir; empty when building it raised.
TBytes Bloc(const std::function<void(TDebugStream&)>& ARemplir) {
    try {
        TDebugStream texte;
        ARemplir(texte);
        const size_t taille = size_t(texte.Size());
        TBytes bloc(8 + taille);
        EcrireUInt32(bloc.data(), TDbgXi::Marqueur);
        EcrireUInt32(bloc.data() + 4, uint32_t(taille));
        if (taille > 0) std::memcpy(bloc.data() + 8, texte.Memory(), taille);
        return bloc;
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

TBytes TDbgXi::NomsChamps(const TXi* ATable) {
    return Bloc([&](TDebugStream& ATexte) {
        TInfosChamps(ATable->InfosArticle().TypeInfo).AjouterNomsChamps(ATexte, Filtre);
    });
}

TBytes TDbgXi::Articles(TXi* ATable, int32_t ARangDebut, int32_t ANombre, TIndexXi* AIndex) {
    return Bloc([&](TDebugStream& ATexte) {
        const TInfosChamps infos(ATable->InfosArticle().TypeInfo);
        TIndexXi* index = AIndex ? AIndex : ATable->IndexNaturel();
        for (int32_t rang = ARangDebut; rang < ARangDebut + ANombre; ++rang) {
            const uint32_t numero = index->NumeroDeRang(rang);
            ATexte.AjouterChaine(UIntToStr(numero));
            if (ATable->Existe(numero))
                infos.AjouterStrContenu(ATable->RecordDe(numero), ATexte, Filtre);
            else
                infos.AjouterContenuInexistant(ATexte, Filtre);
        }
    });
}
