// Sets of numbers typed by users, for the input as UTF-8: the text form of byte sets of the
// options ("[1..3,5]"), week domains in school or calendar weeks, and the 52-character form.
// What is read without a fault writes back to a text that reads the same set again.

#include "foundation/calendar/Domaine.h"
#include "foundation/calendar/MethodesDomaine.h"
#include "foundation/properties/EncodageSetOf.h"
#include "foundation/rtl/Exceptions.h"
#include "fuzz/CibleFuzz.h"

#include <cstdlib>

namespace {

const TDateTime kRentreeEnsembles = 41155; // Monday 3 September 2012

void Verifier(bool ACondition) {
    if (!ACondition) std::abort();
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(number_sets)(const uint8_t* AData, size_t ATaille) {
    const String texte = TexteUtf8(AData, ATaille);
    try {
        TProprietes::TypeByteSet ensemble, relu;
        if (TEncodageSetOf::DecoderChaineEnSetOf(texte, ensemble)) {
            String ecrit;
            TEncodageSetOf::EncoderSetOfEnCHaine(ecrit, ensemble);
            Verifier(TEncodageSetOf::DecoderChaineEnSetOf(ecrit, relu) && relu == ensemble);
        }
        TypeDomaine domaine, domaineRelu;
        if (domaine.FromString(texte))
            Verifier(domaineRelu.FromString(domaine.ToString()) && domaineRelu == domaine);
        for (bool calendaire : {false, true}) {
            const TypeDomaine d =
                TMethodesDomaine::CreerDepuisStrDomaine(texte, calendaire, kRentreeEnsembles);
            const String ecrit = TMethodesDomaine::ToStrDomaine(d, calendaire, kRentreeEnsembles);
            Verifier(TMethodesDomaine::CreerDepuisStrDomaine(ecrit, calendaire, kRentreeEnsembles) == d);
        }
        TMethodesDomaine::CreerDepuisString(texte);
    } catch (const Exception&) {
    }
    return 0;
}

// Sets as the program writes them.
void TLX_FUZZ_GRAINES(number_sets)(std::vector<TGraine>& AGraines) {
    int n = 0;
    auto ajouter = [&](const String& ATexte) {
        AGraines.push_back({"set-" + std::to_string(++n), OctetsUtf8(ATexte)});
    };
    TProprietes::TypeByteSet ensemble{0, 1, 2, 3, 5, 7, 8, 200, 255};
    String texte;
    TEncodageSetOf::EncoderSetOfEnCHaine(texte, ensemble);
    ajouter(texte);
    TEncodageSetOf::EncoderSetOfEnCHaine(texte, TProprietes::TypeByteSet{});
    ajouter(texte);
    for (const char16_t* d : {u"[1..5,8]", u"[15..19,30,52]", u"[1..52]"}) {
        TypeDomaine domaine;
        domaine.FromString(d);
        ajouter(domaine.ToString());
        ajouter(TMethodesDomaine::ToStrDomaine(domaine, true, kRentreeEnsembles));
        ajouter(TMethodesDomaine::ToStringWithoutBracket(domaine));
    }
}
