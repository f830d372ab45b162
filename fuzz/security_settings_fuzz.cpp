// The security settings text that the administration sends (TexteParametresSecurite.h): the
// input as UTF-8, read by the administration's form of the text and written back, then applied
// by the settings holder to a blacklist and a presence limiter, whose rules are then asked
// about a few addresses of every kind.

#include "fuzz/CibleFuzz.h"
#include "fuzz/QtFuzz.h"
#include "transport/BlackListageClientServeur.h"
#include "transport/LimitationDemandeDePresence.h"
#include "transport/ParametreSecuriteClientServeur.h"
#include "transport/TexteParametresSecurite.h"

#include <cstdlib>

namespace {

const char16_t* const kAdressesSecuriteFuzz[] = {u"10.0.0.1", u"10.0.0.5", u"192.168.1.20", u"255.255.255.255",
                                                 u"0.0.0.0"};

} // namespace

extern "C" int TLX_FUZZ_ENTREE(security_settings)(const uint8_t* AData, size_t ATaille) {
    ApplicationQtFuzz();
    const String texte = TexteUtf8(AData, ATaille);
    try {
        TParametresSecuriteTexte lu;
        if (lu.Lire(texte)) {
            // What is written reads again.
            TParametresSecuriteTexte relu;
            if (!relu.Lire(lu.Ecrire())) std::abort();
        }
    } catch (const Exception&) {
    }
    try {
        TClassBlackListageClientServeur blacklist;
        TClassLimitationDemandeDePresence limitation;
        ComPtr<TParametreSecuriteClientServeur> parametres(new TParametreSecuriteClientServeur(nullptr, false));
        parametres->DefinirObjets(&blacklist, &limitation);
        try {
            parametres->SetTousParametres(texte);
        } catch (const Exception&) {
        }
        for (const char16_t* adresse : kAdressesSecuriteFuzz) {
            blacklist.EstUneIPClientAutorise(adresse);
            blacklist.EstUneIPServeurAutorise(adresse);
            blacklist.EstUneIPServeurHttpAutorise(adresse);
            blacklist.EstUneIPRelaisAutorise(adresse);
            blacklist.EstUneIPServiceWebAutorise(adresse);
        }
        parametres->GetStatistiques();
        parametres->GetTousParametres();
    } catch (const Exception&) {
    }
    return 0;
}

// Texts as the administration's form writes them: the defaults, ranges of every kind and the
// application interdictions, each level.
void TLX_FUZZ_GRAINES(security_settings)(std::vector<TGraine>& AGraines) {
    int n = 0;
    auto ajouter = [&](const TParametresSecuriteTexte& ATexte) {
        AGraines.push_back({"securite-" + std::to_string(++n), OctetsUtf8(ATexte.Ecrire())});
    };
    TParametresSecuriteTexte t;
    ajouter(t);
    t.FiltrageDesApplications = true;
    t.GererParInterdiction = false;
    for (uint32_t genre = ParametreSecuriteClientServeur_AdresseControlee;
         genre <= ParametreSecuriteClientServeur_AdresseClient; ++genre)
        t.Adresses.push_back({u"10.0." + IntToStr(int32_t(genre)) + u".1", u"10.0." + IntToStr(int32_t(genre)) + u".200",
                              genre, ParametreSecuriteClientServeur_Aucune});
    t.Adresses.push_back({String(), String(), ParametreSecuriteClientServeur_AdresseServeurHttp,
                          ParametreSecuriteClientServeur_AdresseClient});
    t.Adresses.push_back({String(), String(), ParametreSecuriteClientServeur_AdresseRelais,
                          ParametreSecuriteClientServeur_AdresseClient});
    for (int32_t niveau = 1; niveau <= 4; ++niveau) {
        t.NiveauSecurite = niveau;
        ajouter(t);
    }
}
