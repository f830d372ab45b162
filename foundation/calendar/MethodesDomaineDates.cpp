// The operations of TMethodesDomaine that need the first date of the school year.

#include "foundation/calendar/MethodesCalendrier.h"
#include "foundation/calendar/MethodesDomaine.h"
#include "foundation/calendar/SemaineIso.h"
#include "foundation/calendar/TexteIntervalles.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

int32_t SemaineScolaire(TDateTime ADate, TDateTime APremiereDate) {
    return TMethodesCalendrier::NumeroSemaine(ADate, APremiereDate, false);
}

// ---- Reading a week text ----

// A whole number with an optional sign; its size only matters up to "not a week".
std::optional<int64_t> LireEntier(StringView ATexte) {
    const String texte = Trim(ATexte);
    size_t i = 0;
    bool negatif = false;
    if (i < texte.size() && (texte[i] == u'+' || texte[i] == u'-')) negatif = texte[i++] == u'-';
    if (i == texte.size()) return std::nullopt;
    int64_t valeur = 0;
    for (; i < texte.size(); ++i) {
        if (texte[i] < u'0' || texte[i] > u'9') return std::nullopt;
        valeur = std::min<int64_t>(valeur * 10 + (texte[i] - u'0'), 1'000'000);
    }
    return negatif ? -valeur : valeur;
}

// The numbers a week text lists, in order; nothing when a piece is not a number.
// A range a..b walks a, a + 1, ... through 53 back to 1 until b (calendar weeks across the new
// year); a..a is the single week a, and a range with an end outside 1..53, which that walk
// would never finish, lists nothing.
std::optional<std::vector<int32_t>> NumerosListes(StringView AInterieur) {
    std::vector<int32_t> numeros;
    if (Trim(AInterieur).empty()) return numeros;
    size_t debutElement = 0;
    for (;;) {
        const size_t virgule = AInterieur.find(u',', debutElement);
        const StringView element = AInterieur.substr(debutElement, virgule - debutElement);
        const size_t points = element.find(u"..");
        if (points == StringView::npos) {
            const auto numero = LireEntier(element);
            if (!numero) return std::nullopt;
            if (*numero >= 1 && *numero <= 53) numeros.push_back(int32_t(*numero));
        } else {
            const auto debut = LireEntier(element.substr(0, points));
            const auto fin = LireEntier(element.substr(points + 2));
            if (!debut || !fin) return std::nullopt;
            if (*debut >= 1 && *debut <= 53 && *fin >= 1 && *fin <= 53) {
                for (int32_t numero = int32_t(*debut);; numero = numero == 53 ? 1 : numero + 1) {
                    numeros.push_back(numero);
                    if (numero == *fin) break;
                }
            }
        }
        if (virgule == StringView::npos) return numeros;
        debutElement = virgule + 1;
    }
}

// ---- Date phrases ----

// What a phrase format asks for.
struct TFormatPhrase {
    String T1;
    String T2;
    bool Tiret = false;
    bool AnneeSiDifferente = false;
    int32_t NombreJ = 0; // weekday name
    int32_t NombreD = 0; // day
    int32_t NombreM = 0; // month
    int32_t NombreY = 0; // year
};

bool CommencePar(StringView ATexte, StringView ADebut) {
    return ATexte.substr(0, ADebut.size()) == ADebut;
}

// The run of ALettre at the start of the text, removed with the blanks after it.
int32_t CompterEnTete(String& ATexte, char16_t ALettre) {
    size_t n = 0;
    while (n < ATexte.size() && ATexte[n] == ALettre) ++n;
    ATexte = Trim(StringView(ATexte).substr(n));
    return int32_t(n);
}

TFormatPhrase LireFormatPhrase(StringView AFormatDate, bool APhraseDePeriode, bool AUnSeulJour) {
    TFormatPhrase format;
    String texte = LowerCase(Trim(AFormatDate));
    bool formeLe = false; // forms that say "le" for a single day
    size_t motCle = 0;
    if (APhraseDePeriode) {
        if (CommencePar(texte, u"duau")) {
            format.T1 = RS_DomaineDu;
            format.T2 = RS_DomaineAu;
            formeLe = true;
            motCle = 4;
        } else if (CommencePar(texte, u"au")) {
            format.T2 = RS_DomaineAu;
            motCle = 2;
        } else if (CommencePar(texte, u"entrele")) {
            format.T1 = RS_DomaineEntreLe;
            format.T2 = RS_DomaineEtLe;
            formeLe = true;
            motCle = 7;
        } else if (CommencePar(texte, u"tiret")) {
            format.T2 = u"-";
            format.Tiret = true;
            motCle = 5;
        }
        if (AUnSeulJour) {
            format.T2.clear();
            if (formeLe) format.T1 = RS_DomaineLe;
        }
    } else if (CommencePar(texte, u"le")) {
        format.T1 = RS_DomaineLe;
        motCle = 2;
    }
    if (!format.T1.empty()) format.T1 += u' ';
    if (!format.T2.empty()) format.T2 = u' ' + format.T2 + u' ';

    texte = Trim(StringView(texte).substr(motCle));
    format.NombreJ = CompterEnTete(texte, u'j');
    format.NombreD = CompterEnTete(texte, u'd');
    format.NombreM = CompterEnTete(texte, u'm');
    if (CommencePar(texte, u"fyy"))
        format.AnneeSiDifferente = true;
    else
        format.NombreY = CompterEnTete(texte, u'y');
    return format;
}

String TexteDate(TDateTime ADate, int32_t ANombreJ, int32_t ANombreD, int32_t ANombreM, int32_t ANombreY) {
    const String separateur = ANombreM == 2 ? u"/" : u" ";
    String format = StringOfChar(u'd', size_t(ANombreJ)) + u' ' + StringOfChar(u'd', size_t(ANombreD)) +
                    separateur + StringOfChar(u'm', size_t(ANombreM)) + separateur +
                    StringOfChar(u'y', size_t(ANombreY));
    format = Trim(format);
    if (!format.empty() && format.back() == u'/') format.pop_back();
    return Trim(FormatDateTime(format, ADate));
}

TDateTime JourDeSemaine(TDateTime ADateDebutPremiereSemaine, uint32_t ASemaine, int32_t AIndJour) {
    return std::trunc(ADateDebutPremiereSemaine + 7.0 * (int64_t(ASemaine) - 1) + AIndJour);
}

int32_t AnneeDe(TDateTime ADate) {
    int annee, mois, jour;
    DecodeDate(ADate, annee, mois, jour);
    return annee;
}

int32_t MoisDe(TDateTime ADate) {
    int annee, mois, jour;
    DecodeDate(ADate, annee, mois, jour);
    return mois;
}

} // namespace

TypeDomaine TMethodesDomaine::CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit,
                                              bool ADateComprise) {
    const int32_t semaine = SemaineScolaire(ADate, APremiereDate);
    TypeDomaine domaine;
    if (semaine <= 0) return domaine;
    if (semaine > 52) return AOnRemplit ? CDomainePlein : domaine;
    if (!AOnRemplit)
        domaine.AjouterSemaine(uint32_t(semaine));
    else
        domaine.AjouterIntervalle(1, uint32_t(ADateComprise ? semaine : semaine - 1));
    return domaine;
}

TypeDomaine TMethodesDomaine::CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin,
                                               TDateTime APremiereDate) {
    const int32_t debut = SemaineScolaire(ADateDebut, APremiereDate);
    const int32_t fin = SemaineScolaire(ADateFin, APremiereDate);
    TypeDomaine domaine;
    if (debut < 1 || debut > 52 || fin < 1 || fin > 52) return domaine;
    domaine.AjouterIntervalle(uint32_t(std::min(debut, fin)), uint32_t(std::max(debut, fin)));
    return domaine;
}

TypeDomaine TMethodesDomaine::SemainesDuMois(int32_t AMois, TDateTime APremiereDate) {
    TypeDomaine domaine;
    if (AMois < 1 || AMois > 13) return domaine;
    int32_t debut, fin;
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(AMois, APremiereDate, debut, fin, true);
    if (debut <= fin) domaine.AjouterIntervalle(uint32_t(debut), uint32_t(fin));
    return domaine;
}

String TMethodesDomaine::ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire,
                                      TDateTime APremiereDate) {
    return TexteIntervalles(
        52, [&](int32_t ASemaine) { return ADomaine.Contient(uint32_t(ASemaine)); },
        [&](int32_t ASemaine) {
            return TMethodesCalendrier::NumeroSemaineEnChaine(ASemaine, APremiereDate, ACalendaire);
        });
}

TypeDomaine TMethodesDomaine::CreerDepuisStrDomaine(StringView AValeur, bool ACalendaire,
                                                    TDateTime APremiereDate) {
    TypeDomaine domaine;
    const String texte = Trim(AValeur);
    if (texte.size() < 2 || texte.front() != u'[' || texte.back() != u']') return domaine;
    const auto numeros = NumerosListes(StringView(texte).substr(1, texte.size() - 2));
    if (!numeros) return domaine;
    const int32_t anneePremiereDate = AnneeDe(APremiereDate);
    const int32_t semaineIsoPremiereDate = SemaineIso(APremiereDate);
    for (int32_t numero : *numeros) {
        if (!ACalendaire) {
            if (numero <= 52) domaine.AjouterSemaine(uint32_t(numero));
            continue;
        }
        // Calendar weeks below that of the first date are in the next year.
        TDateTime lundi;
        const int32_t annee = anneePremiereDate + (numero < semaineIsoPremiereDate ? 1 : 0);
        if (TryLundiSemaineIso(annee, numero, lundi))
            domaine.AjouterDomaine(CreerDepuisDates(lundi, lundi, APremiereDate));
    }
    return domaine;
}

String TMethodesDomaine::ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                             bool AAvecSemainesCalendaires) {
    const int32_t premiere = int32_t(ADomaine.PremiereSemaine());
    const int32_t derniere = int32_t(ADomaine.DerniereSemaine());
    String texte =
        String(RS_Semaine) + u' ' +
        TMethodesCalendrier::NumeroSemaineEnChaine(premiere, APremiereDate, AAvecSemainesCalendaires);
    if (derniere != premiere)
        texte += u" - " + TMethodesCalendrier::NumeroSemaineEnChaine(derniere, APremiereDate,
                                                                     AAvecSemainesCalendaires);
    return texte;
}

String TMethodesDomaine::ToStrDatePremiereSemaine(const TypeDomaine& ADomaine,
                                                  TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                                                  int32_t AIndJourSemDeb, StringView AFormatDate) {
    if (ADomaine.Semaines() == 0) return u"?";
    const TFormatPhrase f = LireFormatPhrase(AFormatDate, false, false);
    const TDateTime date = std::max(
        JourDeSemaine(ADateDebutPremiereSemaine, ADomaine.PremiereSemaine(), AIndJourSemDeb), ADateMin);
    return f.T1 + TexteDate(date, f.NombreJ, f.NombreD, f.NombreM, f.NombreY);
}

String TMethodesDomaine::ToStrDate(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                   TDateTime ADateMin, TDateTime ADateMax, int32_t AIndJourSemDeb,
                                   int32_t AIndJourSemFin, StringView AFormatDate) {
    if (ADomaine.Semaines() == 0) return u"?";
    const uint32_t premiere = ADomaine.PremiereSemaine(), derniere = ADomaine.DerniereSemaine();
    const bool unSeulJour = premiere == derniere && AIndJourSemDeb == AIndJourSemFin;
    TFormatPhrase f = LireFormatPhrase(AFormatDate, true, unSeulJour);
    const TDateTime debut = std::max<double>(
        JourDeSemaine(ADateDebutPremiereSemaine, premiere, AIndJourSemDeb), std::trunc(ADateMin));
    if (unSeulJour) return f.T1 + TexteDate(debut, f.NombreJ, f.NombreD, f.NombreM, f.NombreY);
    const TDateTime fin = std::min<double>(JourDeSemaine(ADateDebutPremiereSemaine, derniere, AIndJourSemFin),
                                           std::trunc(ADateMax));

    const bool memeAnnee = AnneeDe(debut) == AnneeDe(fin);
    if (f.AnneeSiDifferente && !memeAnnee) f.NombreY = 2;
    const String texteFin = TexteDate(fin, f.NombreJ, f.NombreD, f.NombreM, f.NombreY);
    // What the end date already says is not repeated on the start date.
    int32_t anneeDebut = f.NombreY, moisDebut = f.NombreM;
    if (!f.Tiret && memeAnnee && f.NombreM > 2) {
        if (f.NombreY > 0) anneeDebut = 0;
        if (MoisDe(debut) == MoisDe(fin)) moisDebut = 0;
    }
    return f.T1 + TexteDate(debut, f.NombreJ, f.NombreD, moisDebut, anneeDebut) + f.T2 + texteFin;
}

String TMethodesDomaine::ToStrDatesAvecSeparateur(const TypeDomaine& ADomaine,
                                                  TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                                                  TDateTime ADateMax, int32_t AIndJourSemDeb,
                                                  int32_t AIndJourSemFin, StringView AFormatDate,
                                                  StringView ASeparateur) {
    const String jointure = ASeparateur.empty() ? String(u" ") : u' ' + String(ASeparateur) + u' ';
    String texte;
    for (const TypeDomaine& intervalle : IntervallesDomaine(ADomaine)) {
        if (!texte.empty()) texte += jointure;
        texte += ToStrDate(intervalle, ADateDebutPremiereSemaine, ADateMin, ADateMax, AIndJourSemDeb,
                           AIndJourSemFin, AFormatDate);
    }
    return Trim(texte);
}

String TMethodesDomaine::ToStrDates(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                    TDateTime ADateMin, TDateTime ADateMax, int32_t AIndJourSemDeb,
                                    int32_t AIndJourSemFin, StringView AFormatDate) {
    return ToStrDatesAvecSeparateur(ADomaine, ADateDebutPremiereSemaine, ADateMin, ADateMax, AIndJourSemDeb,
                                    AIndJourSemFin, AFormatDate, StringView());
}
