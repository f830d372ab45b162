#include "services/messaging/RandomObjet.h"

#include "foundation/collections/ListeDe.h"
#include "services/messaging/RandomMot.h"

#include <algorithm>
#include <array>

namespace {

// 243 country codes in alphabetical order, then the other labels (eleven of three letters, eight
// of four, two of six).
constexpr std::array<const char16_t*, 264> kTerminaisonsEmail = {
    u".ad",   u".ae",   u".af",     u".ag",     u".ai",   u".al",   u".am",   u".ao",   u".aq",   u".ar",
    u".as",   u".at",   u".au",     u".aw",     u".ax",   u".az",   u".ba",   u".bb",   u".bd",   u".be",
    u".bf",   u".bg",   u".bh",     u".bi",     u".bj",   u".bm",   u".bn",   u".bo",   u".br",   u".bs",
    u".bt",   u".bw",   u".by",     u".bz",     u".ca",   u".cc",   u".cd",   u".cf",   u".cg",   u".ch",
    u".ci",   u".ck",   u".cl",     u".cm",     u".cn",   u".co",   u".cr",   u".cu",   u".cv",   u".cw",
    u".cx",   u".cy",   u".cz",     u".de",     u".dj",   u".dk",   u".dm",   u".do",   u".dz",   u".ec",
    u".ee",   u".eg",   u".er",     u".es",     u".et",   u".fi",   u".fj",   u".fk",   u".fm",   u".fo",
    u".fr",   u".ga",   u".gb",     u".gd",     u".ge",   u".gf",   u".gg",   u".gh",   u".gi",   u".gl",
    u".gm",   u".gn",   u".gp",     u".gq",     u".gr",   u".gs",   u".gt",   u".gu",   u".gw",   u".gy",
    u".hk",   u".hm",   u".hn",     u".hr",     u".ht",   u".hu",   u".id",   u".ie",   u".il",   u".im",
    u".in",   u".io",   u".iq",     u".ir",     u".is",   u".it",   u".je",   u".jm",   u".jo",   u".jp",
    u".ke",   u".kg",   u".kh",     u".ki",     u".km",   u".kn",   u".kp",   u".kr",   u".kw",   u".ky",
    u".kz",   u".la",   u".lb",     u".lc",     u".li",   u".lk",   u".lr",   u".ls",   u".lt",   u".lu",
    u".lv",   u".ly",   u".ma",     u".mc",     u".md",   u".me",   u".mg",   u".mh",   u".mk",   u".ml",
    u".mm",   u".mn",   u".mo",     u".mp",     u".mq",   u".mr",   u".ms",   u".mt",   u".mu",   u".mv",
    u".mw",   u".mx",   u".my",     u".mz",     u".na",   u".nc",   u".ne",   u".nf",   u".ng",   u".ni",
    u".nl",   u".no",   u".np",     u".nr",     u".nu",   u".nz",   u".om",   u".pa",   u".pe",   u".pf",
    u".pg",   u".ph",   u".pk",     u".pl",     u".pm",   u".pn",   u".pr",   u".ps",   u".pt",   u".pw",
    u".py",   u".qa",   u".re",     u".ro",     u".rs",   u".ru",   u".rw",   u".sa",   u".sb",   u".sc",
    u".sd",   u".se",   u".sg",     u".sh",     u".si",   u".sk",   u".sl",   u".sm",   u".sn",   u".so",
    u".sr",   u".ss",   u".st",     u".sv",     u".sx",   u".sy",   u".sz",   u".tc",   u".td",   u".tf",
    u".tg",   u".th",   u".tj",     u".tk",     u".tl",   u".tm",   u".tn",   u".to",   u".tr",   u".tt",
    u".tv",   u".tw",   u".tz",     u".ua",     u".ug",   u".uk",   u".us",   u".uy",   u".uz",   u".va",
    u".vc",   u".ve",   u".vg",     u".vi",     u".vn",   u".vu",   u".wf",   u".ws",   u".ye",   u".yt",
    u".za",   u".zm",   u".zw",     u".com",    u".net",  u".org",  u".edu",  u".gov",  u".mil",  u".int",
    u".biz",  u".pro",  u".cat",    u".tel",    u".info", u".name", u".aero", u".coop", u".asia", u".jobs",
    u".mobi", u".arpa", u".museum", u".travel",
};

} // namespace

std::span<const char16_t* const> TRandomObjet::TerminaisonsEmail() {
    return kTerminaisonsEmail;
}

uint32_t TRandomObjet::GetCardinal(uint32_t ARange, std::span<const uint32_t> AExclus) {
    TypeListeCardinal exclus;
    exclus.Assign(AExclus);
    uint32_t v;
    do {
        v = TirageEntier(ARange) + 1;
    } while (exclus.Contains(v));
    return v;
}

TypeEnsembleCardinal255 TRandomObjet::GetEnsembleCardinal(uint32_t ARange, uint32_t ACount) {
    TypeEnsembleCardinal255 ensemble;
    for (uint32_t i = 0, n = std::min(ARange, ACount); i < n; ++i) {
        const uint32_t v = TirageEntier(ARange) + 1;
        if (v <= 255) ensemble.Include(uint8_t(v));
    }
    return ensemble;
}

TDateTime TRandomObjet::GetDate(TDateTime ADateAvant, TDateTime ADateApres, int32_t ANombreAppels) {
    int32_t n = std::max(ANombreAppels, 1);
    const TDateTime bas = std::min(ADateAvant, ADateApres), haut = std::max(ADateAvant, ADateApres);
    int ab, mb, jb, ah, mh, jh;
    DecodeDate(bas, ab, mb, jb);
    DecodeDate(haut, ah, mh, jh);
    const int a = ab + int(TirageEntier(uint32_t((ah - ab) / n + 1)));
    const int moisBas = a == ab ? mb : 1, moisHaut = a == ah ? mh : 12;
    if (a != ab && a != ah) n = 1;
    const int m = moisBas + int(TirageEntier(uint32_t((moisHaut - moisBas) / n + 1)));
    const int jourBas = a == ab && m == mb ? jb : 1;
    int jourHaut;
    if (a == ah && m == mh) {
        jourHaut = jh;
    } else {
        jourHaut = DaysInAMonth(a, m);
        n = 1;
    }
    const int j = jourBas + int(TirageEntier(uint32_t((jourHaut - jourBas) / n + 1)));
    return EncodeDate(a, m, j);
}

String TRandomObjet::GetEmail(int32_t ALongueurMax) {
    const String fin = kTerminaisonsEmail[TirageEntier(uint32_t(kTerminaisonsEmail.size()))];
    const int32_t longueurFin = int32_t(fin.size());
    int32_t k = 5;
    if (ALongueurMax > longueurFin + 11)
        k = 5 + int32_t(TirageEntier(uint32_t(ALongueurMax - longueurFin - 11)));
    return TRandomMot::GetMot(k, 0) + u"@" + TRandomMot::GetMot(ALongueurMax - longueurFin - k - 1, 0) + fin;
}

TypeDomaineHebdomadaire TRandomObjet::GetListeSemaines(int32_t ANombreElements) {
    TypeDomaineHebdomadaire semaines;
    for (uint8_t v : GetEnsembleCardinal(52, uint32_t(ANombreElements))) semaines.Include(v);
    return semaines;
}

int32_t TRandomObjet::GetOrdre() {
    return int32_t(TirageEntier(2147483646u)) + 1;
}
