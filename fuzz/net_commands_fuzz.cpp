// Commands received from another process or replayed from a journal: the input as CMD sections
// read by the base's command reader (TLectureEcritureCommandesModifications::LireCommandes) and
// handed to their blocks, on a base of pupils (BasePupillesFuzz.h) holding the articles the
// seeds' journal starts from.

#include "fuzz/BasePupillesFuzz.h"

extern "C" int TLX_FUZZ_ENTREE(net_commands)(const uint8_t* AData, size_t ATaille) {
    TBaseFuzz base;
    TXiPupillesFuzz& pupilles = base.Remplir();
    try {
        base.Net->LectureEcritureCommandes()->LireCommandes(TBytes(AData, AData + ATaille));
        for (uint32_t n : pupilles) pupilles.GetArticleExistant(n)->Contenu().Nom.size();
    } catch (const Exception&) {
    }
    return 0;
}

// The journal as the base's command writer makes it: each command alone, then all in order.
void TLX_FUZZ_GRAINES(net_commands)(std::vector<TGraine>& AGraines) {
    const TBasePupillesEcrite ecrite = EcrireBasePupilles();
    TBytes journal;
    int n = 0;
    for (const TBytes& c : ecrite.Commandes) {
        AGraines.push_back({"commande-" + std::to_string(++n), c});
        journal.insert(journal.end(), c.begin(), c.end());
    }
    AGraines.push_back({"journal", journal});
}
