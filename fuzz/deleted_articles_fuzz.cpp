// The list of deleted articles that the teacher-side product exchanges: the input read as a
// TNetArticlesSupprimes over a base of pupils (BasePupillesFuzz.h), whose table "ELEVES" the
// names may designate; what was read writes again and reads back the same.

#include "fuzz/BasePupillesFuzz.h"
#include "storage/NetParametresBrv_ArticlesSupprimesKelvora.h"

#include <cstdlib>

namespace {

TBytes EcrireListe(TNetArticlesSupprimes& AListe) {
    TMemoryStream flux;
    {
        TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
        AListe.Serialiser(&f, &TFSComplet::ClassInfo);
    }
    return Contenu(flux);
}

void LireListe(TNetArticlesSupprimes& AListe, const uint8_t* AData, size_t ATaille) {
    TPointerStream flux(AData, int64_t(ATaille));
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    AListe.Deserialiser(&f, &TFSComplet::ClassInfo);
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(deleted_articles)(const uint8_t* AData, size_t ATaille) {
    TBaseFuzz base;
    base.Remplir();
    TNetArticlesSupprimes liste(base.Net.get(), false);
    try {
        LireListe(liste, AData, ATaille);
    } catch (const Exception&) {
        return 0;
    }
    try {
        const TBytes ecrite = EcrireListe(liste);
        TNetArticlesSupprimes relue(base.Net.get(), false);
        LireListe(relue, ecrite.data(), ecrite.size());
        if (EcrireListe(relue) != ecrite) std::abort();
    } catch (const Exception&) {
        std::abort(); // what was read always writes and reads back
    }
    return 0;
}

// Lists as the server writes them: none, the pupils of the base.
void TLX_FUZZ_GRAINES(deleted_articles)(std::vector<TGraine>& AGraines) {
    TBaseFuzz base;
    TXiPupillesFuzz& pupilles = base.Remplir();
    TNetArticlesSupprimes vide(base.Net.get(), false);
    AGraines.push_back({"vide", EcrireListe(vide)});
    TNetArticlesSupprimes liste(base.Net.get(), false);
    for (uint32_t n : pupilles) liste.Ajouter(base.Net->GetNetTableParNom(u"ELEVES"), n);
    AGraines.push_back({"eleves", EcrireListe(liste)});
}
