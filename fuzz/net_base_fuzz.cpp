// A base sent whole as one size-prefixed stream (TNetBase::LireBaseDepuisStream), read into an
// empty base of pupils (BasePupillesFuzz.h): the file's sections, then the base's own steps
// (initial articles, converters, verification of the base read).

#include "fuzz/BasePupillesFuzz.h"

extern "C" int TLX_FUZZ_ENTREE(net_base)(const uint8_t* AData, size_t ATaille) {
    TBaseFuzz base;
    TPointerStream envoi(AData, int64_t(ATaille));
    TBinaryFormatterWithSize formateur(nullptr, true, &envoi, false);
    try {
        ComPtr<IResultat> resultat;
        base.Net->LireBaseDepuisStream(&formateur, nullptr, nullptr, resultat);
        if (resultat) TexteResultats(resultat.get(), true, u"\n");
        TXiPupillesFuzz& pupilles = *base.BaseXi->Pupilles;
        for (uint32_t n : pupilles) pupilles.GetArticleExistant(n)->Contenu().Nom.size();
    } catch (const Exception&) {
    }
    return 0;
}

// A base of pupils written in the format, with a journal of every kind of command.
void TLX_FUZZ_GRAINES(net_base)(std::vector<TGraine>& AGraines) {
    const TBasePupillesEcrite ecrite = EcrireBasePupilles();
    TMemoryStream fichier;
    fichier.Write(ecrite.Fichier.data(), int32_t(ecrite.Fichier.size()));
    for (const TBytes& c : ecrite.Commandes) fichier.Write(c.data(), int32_t(c.size()));
    TMemoryStream envoi;
    TBinaryFormatterWithSize(nullptr, true, &envoi, false).WriteStream(&fichier);
    AGraines.push_back({"base", Contenu(envoi)});
}
