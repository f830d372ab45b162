#include "exchange/framework/ChampsStandards.h"

#include "data/valuetypes/FormateursDuree.h"
#include "exchange/framework/TexteDelimite.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"

#include <algorithm>
#include <cmath>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <vector>

namespace msgstd = champs_std_messages;

TLX_CLASS_IMPL(EExceptionImportStatut)
TLX_CLASS_IMPL(EExceptionImportExportTrim)
TLX_CLASS_IMPL(EExceptionImportExportChaineObligatoireVide)
TLX_CLASS_IMPL(EExceptionImportExportChaineVide)
TLX_CLASS_IMPL(EExceptionImportExportCaractereIncorrect)
TLX_CLASS_IMPL(EExceptionImportExportCaractereControle)
TLX_CLASS_IMPL(EExceptionImportExportPlusieursLignes)
TLX_CLASS_IMPL(EExceptionImportExportNotationScientifique)
TLX_CLASS_IMPL(EExceptionImportExportEnumere)
TLX_CLASS_IMPL(EExceptionImportExportDureeIncorrecte)
TLX_CLASS_IMPL(EExceptionImportExportFormatDate)
TLX_CLASS_IMPL(EExceptionImportExportFormatEntier)
TLX_CLASS_IMPL(EExceptionImportExportFormatDouble)
TLX_CLASS_IMPL(EExceptionImportExportChaineTropLongue)
TLX_CLASS_IMPL(EExceptionImportExportChaineTropCourte)
TLX_CLASS_IMPL(EExceptionImportExportHorsBornes)
TLX_CLASS_IMPL(EExceptionImportExportDureeMultiplePasHoraire)
TLX_CLASS_IMPL(EExceptionImportExportChampsMultiples)
TLX_CLASS_IMPL(TChampImportInteger)
TLX_CLASS_IMPL(TChampImportString)
TLX_CLASS_IMPL(TChampImportSecret)
TLX_CLASS_IMPL(TChampImportDouble)
TLX_CLASS_IMPL(TChampImportDate)
TLX_CLASS_IMPL(TChampImportDuree)
TLX_CLASS_IMPL(TChampImportEnumere)
TLX_CLASS_IMPL(TChampImportBoolean)
TLX_CLASS_IMPL(TChampImportSexe)
TLX_CLASS_IMPL(TChampImportTelephone)
TLX_CLASS_IMPL(TChampExportInteger)
TLX_CLASS_IMPL(TChampExportString)
TLX_CLASS_IMPL(TChampExportDouble)
TLX_CLASS_IMPL(TChampExportDate)
TLX_CLASS_IMPL(TChampExportDuree)
TLX_CLASS_IMPL(TChampExportBoolean)

namespace {

// The user's decimal separator when the program started (durations in decimal form accept it).
const char16_t g_SeparateurDecimalDemarrage = FormatSettings().DecimalSeparator;

bool EnFormatTexte(const TOptionsFormatImportExport* AFormat) {
    return !AFormat || AFormat->FTypeFormat == vqFormatString;
}

bool EstCaractereControle(char16_t c) {
    return c < 0x20 && c != u'\t';
}

bool EstFinDeLigneChamp(char16_t c) {
    return c == u'\r' || c == u'\n';
}

// Every line break (CR LF, a lone CR or LF) as AFin.
String LignesJointesChamp(const String& AValeur, StringView AFin) {
    String r;
    r.reserve(AValeur.size());
    for (size_t i = 0; i < AValeur.size(); ++i) {
        if (!EstFinDeLigneChamp(AValeur[i])) {
            r += AValeur[i];
            continue;
        }
        if (AValeur[i] == u'\r' && i + 1 < AValeur.size() && AValeur[i + 1] == u'\n') ++i;
        r += AFin;
    }
    return r;
}

// A real written with the decimal separator ASeparateur, blanks around ignored.
bool LireReel(const String& ATexte, char16_t ASeparateur, double& AValeur) {
    return TryStrToFloat(SansBlancsDeBord(ATexte), StringView(&ASeparateur, 1), AValeur);
}

String EcrireReel(double AValeur, const char* AFormat, char16_t ASeparateur) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, AFormat, AValeur);
    String r = FromAscii(tampon);
    for (char16_t& c : r)
        if (c == u'.') c = ASeparateur;
    return r;
}

String ReelCourt(double AValeur, char16_t ASeparateur) {
    return EcrireReel(AValeur, "%.15g", ASeparateur);
}

String Entre(const String& AValeur) {
    return u"\"" + AValeur + u"\"";
}

// The empty-value rule; False when the default value applies.
void RegleValeurVide(const TChampImportExport& AChamp, bool AAutoCorrection) {
    if (AChamp.EstObligatoireStrict())
        throw EExceptionImportExportChaineObligatoireVide::Creer(SEI_PasDeSolution, AChamp.Nom());
    if (!AAutoCorrection && AChamp.EstObligatoire())
        throw EExceptionImportExportChaineVide::Creer(SEI_ValeurDefaut, AChamp.Nom());
}

String Borne(bool APresente, const String& ATexte) {
    return APresente ? ATexte : String();
}

} // namespace

String SansBlancsDeBord(const String& AValeur) {
    return String(SansBlancsAuxBords(AValeur));
}

String DureeEnHeuresMinutes(TypeDuree ADuree) {
    TFormateurDureeEnHeuresEtMinutes formateur(u"h", u"", String(1, FormatSettings().ThousandSeparator));
    return formateur.DureeEnChaine(ADuree);
}

String TexteListeValeurs(const std::vector<String>& AValeurs) {
    String r;
    for (size_t i = 0; i < AValeurs.size(); ++i) {
        const bool dernier = i + 1 == AValeurs.size();
        r += AValeurs[i] + (dernier ? u"." : u", ");
        if (i != 0 && !dernier && i % 10 == 0) r += msgstd::CRLF;
    }
    return r;
}

// Value errors ---------------------------------------------------------------------------------

EExceptionImportExportTrim EExceptionImportExportTrim::Creer(TypeSolutionErreurImportation S, const String& V) {
    return {S, msgstd::RS_StringTrim, Entre(V)};
}
EExceptionImportExportChaineObligatoireVide EExceptionImportExportChaineObligatoireVide::Creer(
    TypeSolutionErreurImportation S, const String& V) {
    return {S, Format(msgstd::RS_ChampObligatoireVide, V), V};
}
EExceptionImportExportChaineVide EExceptionImportExportChaineVide::Creer(TypeSolutionErreurImportation S,
                                                                         const String& V) {
    return {S, Format(msgstd::RS_StringVide, V), V};
}
EExceptionImportExportCaractereIncorrect EExceptionImportExportCaractereIncorrect::Creer(
    TypeSolutionErreurImportation S, const String& V) {
    return {S, Format(msgstd::RS_CaractereNonNumerique, V), V};
}
EExceptionImportExportCaractereControle EExceptionImportExportCaractereControle::Creer(
    TypeSolutionErreurImportation S, const String& V) {
    String visible;
    for (char16_t c : V) visible += EstCaractereControle(c) ? u'?' : c;
    return {S, Format(msgstd::RS_CaractereControle, visible), visible};
}
EExceptionImportExportPlusieursLignes EExceptionImportExportPlusieursLignes::Creer(
    TypeSolutionErreurImportation S, const String& V) {
    const String visible = LignesJointesChamp(V, u"\u21B5");
    return {S, Format(msgstd::RS_PlusieursLignes, visible), visible};
}
EExceptionImportExportNotationScientifique
EExceptionImportExportNotationScientifique::Creer(TypeSolutionErreurImportation S, const String& V) {
    return {S, Format(msgstd::RS_NotationScientifique, V), V};
}
EExceptionImportExportEnumere EExceptionImportExportEnumere::Creer(TypeSolutionErreurImportation S,
                                                                   const String& AListe) {
    return {S, Format(msgstd::RS_ChampEnumErreur, String(msgstd::CRLF), AListe), AListe};
}
EExceptionImportExportDureeIncorrecte EExceptionImportExportDureeIncorrecte::Creer(TypeSolutionErreurImportation S,
                                                                                   const String& V) {
    const String separateur(1, g_SeparateurDecimalDemarrage);
    return {S, Format(msgstd::RS_ChampDureeErreur, V, String(msgstd::CRLF), String(u"h"), separateur), V};
}
EExceptionImportExportFormatDate EExceptionImportExportFormatDate::Creer(TypeSolutionErreurImportation S,
                                                                         const String& V) {
    return {S, Format(msgstd::RS_FormatDateIncorrect, String(msgstd::CRLF), DateToStr(Date())), V};
}
EExceptionImportExportFormatEntier EExceptionImportExportFormatEntier::Creer(TypeSolutionErreurImportation S,
                                                                             const String& V) {
    return {S, Format(msgstd::RS_FormatEntierIncorrect, V), V};
}
EExceptionImportExportFormatDouble EExceptionImportExportFormatDouble::Creer(TypeSolutionErreurImportation S,
                                                                             const String& V) {
    return {S, Format(msgstd::RS_FormatDoubleIncorrect, V), V};
}

EExceptionImportExportChaineTropLongue::EExceptionImportExportChaineTropLongue(TypeSolutionErreurImportation S,
                                                                               int32_t ALongueurMax, const String& V)
    : EExceptionImportStatut(S, Format(msgstd::RS_ValeurTropLongue, V, ALongueurMax), V), FLongueurMax(ALongueurMax) {}

EExceptionImportExportChaineTropCourte::EExceptionImportExportChaineTropCourte(TypeSolutionErreurImportation S,
                                                                               int32_t ALongueurMin, const String& V)
    : EExceptionImportStatut(S, Format(msgstd::RS_ValeurTropCourte, V, ALongueurMin), V), FLongueurMin(ALongueurMin) {}

EExceptionImportExportHorsBornes::EExceptionImportExportHorsBornes(TypeSolutionErreurImportation S,
                                                                   const String& AMin, const String& AMax,
                                                                   const String& V)
    : EExceptionImportStatut(S, String(), V), FValMax(AMax), FValMin(AMin) {
    String message;
    if (!AMin.empty() && !AMax.empty())
        message = Format(msgstd::RS_HorsBorneMinMax, AMin, AMax);
    else if (!AMin.empty())
        message = Format(msgstd::RS_HorsBorneMin, AMin);
    else if (!AMax.empty())
        message = Format(msgstd::RS_HorsBorneMax, AMax);
    if (!message.empty()) SetMessage(String(msgstd::RS_HorsBorne) + msgstd::CRLF + message);
}

EExceptionImportExportDureeMultiplePasHoraire::EExceptionImportExportDureeMultiplePasHoraire(
    TypeSolutionErreurImportation S, const String& APasHoraire, const String& V)
    : EExceptionImportStatut(S, Format(msgstd::RS_DureeMultiplesPasHoraire, APasHoraire), V), FPasHoraire(APasHoraire) {}

// Whole numbers --------------------------------------------------------------------------------

void TChampImportInteger::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) {
    if (!EnFormatTexte(AFormat)) return;
    if (AVal.empty()) {
        RegleValeurVide(*this, AAutoCorrection);
        FVal = FValDefaut;
        return;
    }
    int32_t valeur = 0;
    if (!TryStrToInt(SansBlancsDeBord(AVal), valeur)) {
        if (!AAutoCorrection) throw EExceptionImportExportFormatEntier::Creer(SEI_ValeurDefaut, AVal);
        FVal = FValDefaut;
        return;
    }
    if ((FValMin != INT32_MIN && valeur < FValMin) || (FValMax != INT32_MAX && valeur > FValMax)) {
        if (!AAutoCorrection)
            throw EExceptionImportExportHorsBornes(SEI_ValeurDefaut, Borne(FValMin != INT32_MIN, IntToStr(FValMin)),
                                                   Borne(FValMax != INT32_MAX, IntToStr(FValMax)), AVal);
        FVal = FValDefaut;
        return;
    }
    FVal = valeur;
}

bool TChampImportInteger::LaValeurEstChangee(int32_t& AOldValue, bool ASSIOldVide) {
    if (!ValeurEstRenseignee() || (ASSIOldVide && AOldValue != FValDefaut) || AOldValue == FVal) return false;
    AOldValue = FVal;
    return true;
}

void TChampExportInteger::GetAs(String& AVal, TOptionsFormatImportExport* AFormat) {
    if (EnFormatTexte(AFormat)) AVal = IntToStr(FVal);
}

// Strings ----------------------------------------------------------------------------------------

namespace {

// Digits, one decimal separator and digits at most, "E" and a signed exponent, as a spreadsheet
// writes it: "1,85012E+14" (the sign tells it from a code with a letter, "123456789E1").
bool EstNotationScientifique(const String& AValeur) {
    size_t i = 0;
    const size_t n = AValeur.size();
    const auto chiffres = [&] {
        const size_t debut = i;
        while (i < n && AValeur[i] >= u'0' && AValeur[i] <= u'9') ++i;
        return i > debut;
    };
    if (i < n && (AValeur[i] == u'+' || AValeur[i] == u'-')) ++i;
    if (!chiffres()) return false;
    if (i < n && (AValeur[i] == u',' || AValeur[i] == u'.')) {
        ++i;
        if (!chiffres()) return false;
    }
    if (i >= n || (AValeur[i] != u'E' && AValeur[i] != u'e')) return false;
    ++i;
    if (i >= n || (AValeur[i] != u'+' && AValeur[i] != u'-')) return false;
    ++i;
    return chiffres() && i == n;
}

// The text composed (NFC). A Mac's programs write an accent decomposed, its letter then its
// mark ("e" U+0301): composed as typed elsewhere, a name keeps the length of its letters (no
// value refused or cut past a mark at its maximum) and equals the same name in the base.
void Composer(String& ATexte) {
    if (std::all_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c < 0x300; })) return;
    UErrorCode erreur = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(erreur);
    if (U_FAILURE(erreur) || ATexte.size() > size_t(INT32_MAX)) return;
    const icu::UnicodeString source(false, ATexte.data(), int32_t(ATexte.size())); // an alias, no copy
    if (nfc->spanQuickCheckYes(source, erreur) == source.length() || U_FAILURE(erreur)) return;
    erreur = U_ZERO_ERROR;
    const icu::UnicodeString compose = nfc->normalize(source, erreur);
    if (U_FAILURE(erreur)) return;
    ATexte.assign(compose.getBuffer(), size_t(compose.length()));
}

} // namespace

void TChampImportString::AppliquerReglesChaine(bool AAutoCorrection) {
    if (FVal.empty() && EstObligatoireStrict())
        throw EExceptionImportExportChaineObligatoireVide::Creer(SEI_PasDeSolution, Nom());
    if (FVal.empty() && !FAccepterChaineVide) {
        if (AAutoCorrection && !FValDefaut.empty())
            FVal = FValDefaut;
        else
            throw EExceptionImportExportChaineVide::Creer(SEI_ValeurDefaut, Nom());
    }
    // A secret is taken as it was typed.
    if (!EstSecret()) Composer(FVal);
    if (FTrim && !FVal.empty() && (EstBlancDeBord(FVal.front()) || EstBlancDeBord(FVal.back()))) {
        String coupe = SansBlancsDeBord(FVal);
        if (coupe.size() != FVal.size()) {
            if (!AAutoCorrection) throw EExceptionImportExportTrim::Creer(SEI_Modification, FVal);
            FVal = std::move(coupe);
        }
    }
    if (FSansEspacesInternes) std::erase_if(FVal, [](char16_t c) { return c >= u' ' && EstBlancDeBord(c); });
    if (FRefuserNotationScientifique && EstNotationScientifique(FVal)) {
        if (!AAutoCorrection) throw EExceptionImportExportNotationScientifique::Creer(SEI_AIgnorer, FVal);
        FVal = FValDefaut;
    }
    if (std::any_of(FVal.begin(), FVal.end(), EstFinDeLigneChamp)) {
        if (FMultiLigne) {
            FVal = LignesJointesChamp(FVal, u"\r\n");
        } else {
            if (!AAutoCorrection) throw EExceptionImportExportPlusieursLignes::Creer(SEI_AIgnorer, FVal);
            FVal = FValDefaut;
        }
    }
    const auto controle = [this](char16_t c) { return EstCaractereControle(c) && !(FMultiLigne && EstFinDeLigneChamp(c)); };
    if (std::any_of(FVal.begin(), FVal.end(), controle)) {
        if (!AAutoCorrection) throw EExceptionImportExportCaractereControle::Creer(SEI_Modification, FVal);
        std::erase_if(FVal, controle);
    }
    if (FLongueurMax > 0 && int32_t(FVal.size()) > FLongueurMax) {
        if (!AAutoCorrection) throw EExceptionImportExportChaineTropLongue(SEI_Modification, FLongueurMax, FVal);
        FVal.resize(size_t(FLongueurMax));
    }
    if (FLongueurMin > 0 && int32_t(FVal.size()) < FLongueurMin && !(FVal.empty() && FAccepterChaineVide)) {
        if (!AAutoCorrection) throw EExceptionImportExportChaineTropCourte(SEI_AIgnorer, FLongueurMin, FVal);
        FVal = FValDefaut;
    }
}

void TChampImportString::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) {
    if (EnFormatTexte(AFormat)) FVal = AVal;
    AppliquerReglesChaine(AAutoCorrection);
}

bool TChampImportString::LaValeurEstChangee(String& AOldValue, bool ASSIOldVide) {
    if (!ValeurEstRenseignee() || (ASSIOldVide && AOldValue != FValDefaut) || AOldValue == FVal) return false;
    AOldValue = FVal;
    return true;
}

void TChampExportString::GetAs(String& AVal, TOptionsFormatImportExport* AFormat) {
    if (EnFormatTexte(AFormat)) AVal = FVal;
}

void TChampImportTelephone::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) {
    if (!EnFormatTexte(AFormat)) {
        AppliquerReglesChaine(AAutoCorrection);
        return;
    }
    auto numerique = [](char16_t c) { return (c >= u'0' && c <= u'9') || c == u'+'; };
    String valeur = AVal;
    if (!std::all_of(valeur.begin(), valeur.end(), numerique)) {
        if (!AAutoCorrection) throw EExceptionImportExportCaractereIncorrect::Creer(SEI_Modification, AVal);
        std::erase_if(valeur, [&](char16_t c) { return !numerique(c); });
    }
    FVal = valeur;
    AppliquerReglesChaine(AAutoCorrection);
}

// Reals ------------------------------------------------------------------------------------------

void TChampImportDouble::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) {
    if (!EnFormatTexte(AFormat)) return;
    double valeur = 0;
    if (!LireReel(AVal, FormatImport().DecimalSeparator, valeur)) {
        // The user's settings with "," and "." swapped.
        const char16_t separateur = FormatSettings().DecimalSeparator;
        const char16_t echange = separateur == u',' ? u'.' : separateur == u'.' ? u',' : separateur;
        if (!LireReel(AVal, echange, valeur)) {
            if (!AAutoCorrection) throw EExceptionImportExportFormatDouble::Creer(SEI_ValeurDefaut, AVal);
            FVal = FValDefaut;
            return;
        }
    }
    if (valeur < 0 || (FValMax > 0 && valeur > FValMax)) {
        if (!AAutoCorrection)
            throw EExceptionImportExportHorsBornes(SEI_ValeurDefaut, u"0",
                                                   Borne(FValMax > 0, ReelCourt(FValMax, FormatSettings().DecimalSeparator)),
                                                   AVal);
        FVal = FValDefaut;
        return;
    }
    FVal = valeur;
}

String TChampImportDouble::StrValeur() {
    return ReelCourt(FVal, FormatImport().DecimalSeparator);
}

bool TChampImportDouble::LaValeurEstChangee(double& AOldValue, bool ASSIOldVide) {
    if (!ValeurEstRenseignee() || (ASSIOldVide && AOldValue != FValDefaut) || AOldValue == FVal) return false;
    AOldValue = FVal;
    return true;
}

void TChampExportDouble::GetAs(String& AVal, TOptionsFormatImportExport* AFormat) {
    if (EnFormatTexte(AFormat)) AVal = EcrireReel(FVal, "%.2f", FormatImport().DecimalSeparator);
}

// Dates ------------------------------------------------------------------------------------------

namespace {

// A compact date (digits only) rebuilt with separators in the order of the short date format.
String ConvertirDate(const String& ATexte) {
    const TFormatSettings& format = FormatSettings();
    int64_t nombre = 0;
    if (ATexte.find(format.DateSeparator) != String::npos || !TryStrToInt64(ATexte, nombre) ||
        !std::all_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
        return ATexte;
    // Only six digits (a two-digit year) or eight (a four-digit one) are a compact date. Other
    // counts are refused as they are, no part taken for what it is not: five digits are a
    // spreadsheet's serial number of a date ("30125", 22/06/1982, would read 30/12/2005 with a
    // one-digit year), seven or nine a mistyped or padded date (a year of three digits, or a
    // digit dropped past the year).
    if (ATexte.size() != 6 && ATexte.size() != 8) return ATexte;
    const size_t chiffresAnnee = ATexte.size() == 6 ? 2 : 4;
    const String sep(1, format.DateSeparator);
    if (format.ShortDateFormat.rfind(u"yy", 0) == 0)
        return ATexte.substr(0, chiffresAnnee) + sep + ATexte.substr(chiffresAnnee, 2) + sep +
               ATexte.substr(chiffresAnnee + 2, 2);
    if (chiffresAnnee == 4) {
        // Eight digits that make no date of a four-digit year in the format's order (20110312
        // was 20/11/0312, 19991231 no date at all) are the compact ISO 8601 form other programs
        // write, year first, when they make a date so.
        const auto nombre = [&](size_t APos, size_t ALongueur) {
            int n = 0;
            for (size_t i = APos; i < APos + ALongueur; ++i) n = n * 10 + (ATexte[i] - u'0');
            return n;
        };
        bool moisDAbord = false;
        for (char16_t c : format.ShortDateFormat)
            if (c == u'd' || c == u'D' || c == u'm' || c == u'M') {
                moisDAbord = c == u'm' || c == u'M';
                break;
            }
        TDateTime date;
        const int annee = nombre(4, 4), premier = nombre(0, 2), second = nombre(2, 2);
        const bool dansLOrdre = annee >= 1000 && (moisDAbord ? TryEncodeDate(annee, premier, second, date)
                                                             : TryEncodeDate(annee, second, premier, date));
        if (!dansLOrdre && nombre(0, 4) >= 1000 &&
            TryEncodeDate(nombre(0, 4), nombre(4, 2), nombre(6, 2), date)) {
            const String jour = ATexte.substr(6, 2), mois = ATexte.substr(4, 2);
            return (moisDAbord ? mois + sep + jour : jour + sep + mois) + sep + ATexte.substr(0, 4);
        }
    }
    return ATexte.substr(0, 2) + sep + ATexte.substr(2, 2) + sep + ATexte.substr(4, chiffresAnnee);
}

bool EstChiffreDate(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The digits of ATexte from APos, AMin to AMax of them, as a number.
bool LireChiffresDate(StringView ATexte, size_t& APos, size_t AMin, size_t AMax, int& AValeur) {
    size_t n = 0;
    AValeur = 0;
    while (APos < ATexte.size() && n < AMax && EstChiffreDate(ATexte[APos])) {
        AValeur = AValeur * 10 + (ATexte[APos++] - u'0');
        ++n;
    }
    return n >= AMin;
}

// A time of day as a spreadsheet writes it after a date: h:nn, h:nn:ss, h:nn:ss.zzz.
bool EstHeureDuJour(StringView ATexte) {
    size_t p = 0;
    int h = 0, n = 0, s = 0, z = 0;
    if (!LireChiffresDate(ATexte, p, 1, 2, h) || p >= ATexte.size() || ATexte[p++] != u':' ||
        !LireChiffresDate(ATexte, p, 2, 2, n))
        return false;
    if (p < ATexte.size() && ATexte[p] == u':') {
        ++p;
        if (!LireChiffresDate(ATexte, p, 2, 2, s)) return false;
        if (p < ATexte.size() && (ATexte[p] == u'.' || ATexte[p] == u',')) {
            ++p;
            if (!LireChiffresDate(ATexte, p, 1, 9, z)) return false;
        }
    }
    return p == ATexte.size() && h <= 23 && n <= 59 && s <= 59;
}

// The forms other programs write for a date that the short date format does not read: ISO 8601
// (2026-09-01, 2026-09-01T00:00:00), the day with dots or dashes for the separator (01.09.2026,
// 01-09-2026), and a date-time cell (12/03/2011 00:00:00), whose time a date has no use for. An
// impossible date is refused in these forms as in the others.
bool LireDateAutreForme(const String& ATexte, bool APassee, TDateTime& AValeur) {
    String date = ATexte;
    const size_t t = date.find(u'T');
    const size_t blanc = date.rfind(u' ');
    if (t == 10 && EstHeureDuJour(StringView(date).substr(t + 1)))
        date.resize(t);
    else if (blanc != String::npos && EstHeureDuJour(StringView(date).substr(blanc + 1)))
        date = SansBlancsDeBord(date.substr(0, blanc));
    if (date.empty()) return false;
    if (date.size() >= 8 && date[4] == u'-') {
        size_t p = 0;
        int annee, mois, jour;
        return LireChiffresDate(date, p, 4, 4, annee) && p < date.size() && date[p++] == u'-' &&
               LireChiffresDate(date, p, 1, 2, mois) && p < date.size() && date[p++] == u'-' &&
               LireChiffresDate(date, p, 1, 2, jour) && p == date.size() &&
               TryEncodeDate(annee, mois, jour, AValeur);
    }
    // Dots or dashes only between a day, a month and a year: 1.5 is no 1 May.
    const char16_t separateur = FormatSettings().DateSeparator;
    const auto points = std::count(date.begin(), date.end(), u'.');
    const auto tirets = std::count(date.begin(), date.end(), u'-');
    if (date.find(separateur) == String::npos && points + tirets == 2 && (points == 0 || tirets == 0))
        for (char16_t& c : date)
            if (c == u'.' || c == u'-') c = separateur;
    return APassee ? TryStrToDatePassee(date, AValeur) : TryStrToDate(date, AValeur);
}

} // namespace

void TChampImportDate::SetFrom(const String& AVal, TOptionsFormatImportExport*, bool AAutoCorrection) {
    const String texte = SansBlancsDeBord(AVal);
    if (texte.empty()) {
        RegleValeurVide(*this, AAutoCorrection);
        FVal = FValDefaut;
        return;
    }
    TDateTime valeur;
    const String compacte = ConvertirDate(texte);
    if (!(FDatePassee ? TryStrToDatePassee(compacte, valeur) : TryStrToDate(compacte, valeur)) &&
        !LireDateAutreForme(texte, FDatePassee, valeur)) {
        if (!AAutoCorrection) throw EExceptionImportExportFormatDate::Creer(SEI_ValeurDefaut, texte);
        FVal = FValDefaut;
        return;
    }
    TDateTime minimum = FValMin, maximum = FValMax;
    if (FDatePassee) {
        const TDateTime jour = DateOf(Date());
        if (maximum.Valeur == -1 || maximum.Valeur > jour.Valeur) maximum = jour;
        const TDateTime debut = IncMonth(jour, -12 * FAnneesPassees);
        if (FAnneesPassees > 0 && (minimum.Valeur == -1 || minimum.Valeur < debut.Valeur)) minimum = debut;
    }
    if ((minimum.Valeur != -1 && valeur.Valeur < minimum.Valeur) ||
        (maximum.Valeur != -1 && valeur.Valeur > maximum.Valeur)) {
        if (!AAutoCorrection)
            throw EExceptionImportExportHorsBornes(SEI_ValeurDefaut, Borne(minimum.Valeur != -1, DateToStr(minimum)),
                                                   Borne(maximum.Valeur != -1, DateToStr(maximum)), texte);
        FVal = FValDefaut;
        return;
    }
    FVal = valeur;
}

String TChampImportDate::StrValeur() {
    // An unset date (a text that was no date, corrected to the default 0) reads empty, never as
    // the zero date written out.
    return FVal.Valeur == 0 ? String() : DateToStr(FVal);
}

bool TChampImportDate::LaValeurEstChangee(TDateTime& AOldValue, bool ASSIOldVide) {
    if (!ValeurEstRenseignee() || (ASSIOldVide && AOldValue.Valeur != FValDefaut.Valeur) ||
        AOldValue.Valeur == FVal.Valeur)
        return false;
    AOldValue = FVal;
    return true;
}

void TChampExportDate::GetAs(String& AVal, TOptionsFormatImportExport* AFormat) {
    if (EnFormatTexte(AFormat)) AVal = FVal.Valeur > 0 ? DateToStr(FVal) : String();
}

// Durations --------------------------------------------------------------------------------------

TChampImportDuree::TChampImportDuree(const String& ANom, bool AObligatoire)
    : TChampImport(ANom, AObligatoire), FValMin(TypeDuree::MoinsInfini()), FValMax(TypeDuree::PlusInfini()),
      FDureePasHoraire(TypeDuree::PlusInfini()),
      FValeursSpeciale(std::make_unique<TAssociationStringDouble>(false, -1)) {}

void TChampImportDuree::AjouterValeurSpeciale(const String& AValeur, TypeDuree ADuree) {
    FValeursSpeciale->SetValeur(AValeur, ADuree.FValeur);
}

namespace {

// A duration's text without its leading sign and thousands separators; ASigne gets the sign.
String DureeSansSigne(const String& ATexte, double& ASigne) {
    String texte = ATexte;
    ASigne = 1;
    if (!texte.empty() && (texte[0] == u'+' || texte[0] == u'-')) {
        if (texte[0] == u'-') ASigne = -1;
        // The hours-and-minutes formatter writes a negative duration "- 0h30".
        texte = TrimLeft(StringView(texte).substr(1));
    }
    std::erase(texte, FormatSettings().ThousandSeparator);
    return texte;
}

} // namespace

bool TChampImportDuree::ConvertirDuree(const String& ATexte, TypeDuree& ADuree) const {
    const TFormatSettings& format = FormatSettings();
    double signe = 1;
    String texte = DureeSansSigne(ATexte, signe);
    std::vector<size_t> positions;
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] >= u'0' && texte[i] <= u'9') continue;
        if (positions.size() == 2) return false;
        positions.push_back(i);
    }
    // A spreadsheet writes a time cell with a colon whatever the settings' time separator, and
    // a decimal number with the separator of the machine it was saved on: both are read.
    const auto separateurHeure = [&format](char16_t c) { return c == format.TimeSeparator || c == u':'; };
    if (positions.size() == 2) {
        // Hours, minutes and seconds, a spreadsheet's time cell ("08:30:00").
        const char16_t c = texte[positions[0]];
        if (!separateurHeure(c) || texte[positions[1]] != c) return false;
        const String heures = texte.substr(0, positions[0]);
        const String minutes = texte.substr(positions[0] + 1, positions[1] - positions[0] - 1);
        const String secondes = texte.substr(positions[1] + 1);
        if (heures.empty() || minutes.size() != 2 || secondes.size() != 2) return false;
        const int32_t h = StrToInt(heures), m = StrToInt(minutes), sec = StrToInt(secondes);
        if (m > 59 || sec > 59) return false;
        ADuree = TypeDuree(signe * (3600.0 * h + 60.0 * m + sec) / 86400.0);
        return true;
    }
    const size_t position = positions.empty() ? String::npos : positions[0];
    bool decimal = false;
    if (position != String::npos) {
        const char16_t c = texte[position];
        if (c == u'h' || separateurHeure(c))
            decimal = false;
        else if (c == format.DecimalSeparator || c == g_SeparateurDecimalDemarrage || c == u'.' || c == u',')
            decimal = true;
        else
            return false;
    }
    const String heures = position == String::npos ? texte : texte.substr(0, position);
    const String minutes = position == String::npos ? String() : texte.substr(position + 1);
    if (decimal) {
        // Both parts are whole numbers; the platform's conversion refuses an empty one.
        StrToInt(heures);
        if (!minutes.empty()) StrToInt(minutes);
        double valeur = 0;
        if (!TryStrToFloat(heures + u"." + (minutes.empty() ? String(u"0") : minutes), u".", valeur)) return false;
        ADuree = TypeDuree(signe * CentiemesDHeureEnDuree(valeur * 100).FValeur);
        return true;
    }
    const int32_t h = StrToInt(heures);
    const int32_t m = minutes.empty() ? 0 : StrToInt(minutes);
    if (m > 59) return false;
    ADuree = TypeDuree(signe * (60.0 * h + m) / 1440.0);
    return true;
}

void TChampImportDuree::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) {
    const String texte = EnFormatTexte(AFormat) ? SansBlancsDeBord(AVal) : String();
    if (texte.empty()) {
        RegleValeurVide(*this, AAutoCorrection);
        FVal = FValDefaut;
        return;
    }
    if (FValeursSpeciale->Existe(texte)) {
        FVal = TypeDuree(FValeursSpeciale->GetValeur(texte));
        return;
    }
    TypeDuree valeur;
    if (!ConvertirDuree(texte, valeur)) {
        if (!AAutoCorrection) {
            double signe = 1;
            throw EExceptionImportExportDureeIncorrecte::Creer(SEI_ValeurDefaut, DureeSansSigne(texte, signe));
        }
        FVal = FValDefaut;
        return;
    }
    const bool avecMin = !FValMin.EstInfinie();
    const bool avecMax = !FValMax.EstInfinie();
    if ((avecMin && valeur < FValMin) || (avecMax && valeur > FValMax)) {
        if (!AAutoCorrection)
            throw EExceptionImportExportHorsBornes(SEI_ValeurDefaut, Borne(avecMin, DureeEnHeuresMinutes(FValMin)),
                                                   Borne(avecMax, DureeEnHeuresMinutes(FValMax)), texte);
        valeur = avecMin && valeur < FValMin ? FValMin : FValMax;
    }
    if (!FDureePasHoraire.EstInfinie() && FDureePasHoraire.FValeur != 0) {
        const double n = std::nearbyint(valeur / FDureePasHoraire);
        const TypeDuree multiple = FDureePasHoraire * n;
        if (!(valeur == multiple)) {
            if (!AAutoCorrection)
                throw EExceptionImportExportDureeMultiplePasHoraire(SEI_Modification,
                                                                    DureeEnHeuresMinutes(FDureePasHoraire), texte);
            valeur = multiple;
        }
    }
    FVal = valeur;
}

String TChampImportDuree::StrValeur() {
    return DureeEnHeuresMinutes(FVal);
}

void TChampExportDuree::GetAs(String& AVal, TOptionsFormatImportExport* AFormat) {
    if (!EnFormatTexte(AFormat)) return;
    if (AFormat && AFormat->FDureeEnDecimal) {
        TFormateurDureeEnNombreDecimalDHeures formateur;
        AVal = formateur.DureeEnChaine(FVal);
    } else {
        AVal = DureeEnHeuresMinutes(FVal);
    }
}

// Enumerations and Booleans ----------------------------------------------------------------------

int32_t TChampImportEnumere::IndiceValeur(const String& AValeur) const {
    for (size_t i = 0; i < FListeValeurs.size(); ++i)
        if (AnsiSameText(FListeValeurs[i].first, AValeur)) return int32_t(i);
    return -1;
}

TObject* TChampImportEnumere::GetValeurObjet() const {
    const int32_t i = IndiceValeur(FVal);
    return i < 0 ? nullptr : FListeValeurs[size_t(i)].second;
}

void TChampImportEnumere::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) {
    TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
    if (IndiceValeur(FVal) >= 0) return;
    if (AAutoCorrection) {
        FVal = FValDefaut;
        return;
    }
    std::vector<String> valeurs;
    for (const auto& v : FListeValeurs) valeurs.push_back(v.first);
    throw EExceptionImportExportEnumere::Creer(SEI_ValeurDefaut, TexteListeValeurs(valeurs));
}

TChampImportBoolean::TChampImportBoolean(const String& ANom, bool AObligatoire)
    : TChampImport(ANom, AObligatoire),
      FListeValeurs{{u"1", true},    {u"0", false},    {u"OUI", true}, {u"NON", false}, {u"O", true},
                    {u"N", false},   {u"VRAI", true},  {u"FAUX", false}, {u"V", true}, {u"F", false}} {}

void TChampImportBoolean::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) {
    if (!EnFormatTexte(AFormat)) return;
    const String texte = SansBlancsDeBord(AVal);
    for (const auto& [mot, valeur] : FListeValeurs)
        if (AnsiSameText(mot, texte)) {
            FVal = valeur;
            return;
        }
    if (AAutoCorrection) {
        FVal = FValDefaut;
        return;
    }
    std::vector<String> mots;
    for (const auto& v : FListeValeurs) mots.push_back(v.first);
    throw EExceptionImportExportEnumere::Creer(SEI_ValeurDefaut, TexteListeValeurs(mots));
}

bool TChampImportBoolean::LaValeurEstChangee(bool& AOldValue, bool ASSIOldVide) {
    if (!ValeurEstRenseignee() || (ASSIOldVide && AOldValue != FValDefaut) || AOldValue == FVal) return false;
    AOldValue = FVal;
    return true;
}

TChampImportSexe::TChampImportSexe(const String& ANom, bool AObligatoire) : TChampImportBoolean(ANom, AObligatoire) {
    FListeValeurs = {{u"F", true},       {u"M", false},     {u"G", false},       {u"H", false},
                     {u"Feminin", true}, {u"Masculin", false}, {u"Féminin", true}, {u"Fille", true},
                     {u"Garçon", false}, {u"2", true},      {u"1", false}};
}

void TChampExportBoolean::GetAs(String& AVal, TOptionsFormatImportExport* AFormat) {
    if (EnFormatTexte(AFormat)) AVal = FEstRenseignee ? (FVal ? u"O" : u"N") : String();
}
